/*
 * Plays a camera over real sockets for tests: it takes one HTTP request per connection, records
 * it, picks a handler by the name of the SOAP operation and sends the handler's Reply before
 * closing. One thread accepts connections and a detached thread serves each of them, with the
 * handlers, the recorded requests, the open sockets and the pace shared under one mutex. Handlers
 * run outside that mutex and may run at the same time. A handler has to be registered before the
 * client calls its operation, or the fallback answers with a fault. A small XML parser feeds the
 * lookup and the tests, and install_camera registers the basic session calls.
 */
#include "fakedev.h"
#include "fakedev_mtom.h"
#include "qx_limits.h"

#include "fakedev_net.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace fakedev
{
/* ========================================================================= */
/* XML                                                                       */
/* ========================================================================= */
namespace
{
// Cuts up to the last colon, so SOAP-ENV:Body gives Body and a name without a prefix comes back
// unchanged.
std::string local_of(const std::string &name)
{
    size_t c = name.rfind(':');
    return c == std::string::npos ? name : name.substr(c + 1);
}

// Recursive descent over one string. m_i is the offset of the next unread character, and each
// reading method leaves it just behind what it consumed. Malformed input ends in a runtime_error
// that names this offset. Prefixes stay part of the names and are not resolved to namespaces.
class Parser
{
public:
    explicit Parser(const std::string &s) : m_s(s) {}

    Node document()
    {
        skip_misc();
        Node root = element();
        skip_misc();
        return root;
    }

private:
    [[noreturn]] void fail(const char *what)
    {
        throw std::runtime_error(std::string("xml: ") + what + " at offset " + std::to_string(m_i));
    }
    // May be called at the end of the input, where nothing is left to compare and the answer is
    // false.
    bool starts(const char *t) const { return m_s.compare(m_i, std::strlen(t), t) == 0; }
    void skip_ws()
    {
        while (m_i < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_i])))
            ++m_i;
    }
    void skip_misc()
    {
        for (;;)
        {
            skip_ws();
            if (starts("<?"))
            {
                size_t e = m_s.find("?>", m_i);
                if (e == std::string::npos)
                    fail("unterminated declaration");
                m_i = e + 2;
            }
            else if (starts("<!--"))
            {
                size_t e = m_s.find("-->", m_i);
                if (e == std::string::npos)
                    fail("unterminated comment");
                m_i = e + 3;
            }
            else
                return;
        }
    }
    // Reads element names, end tags and attribute names alike. A colon does not end a name, so the
    // prefix is kept, and an empty name is an error.
    std::string name()
    {
        size_t b = m_i;
        while (m_i < m_s.size() && !std::isspace(static_cast<unsigned char>(m_s[m_i])) && m_s[m_i] != '>' &&
               m_s[m_i] != '/' && m_s[m_i] != '=')
            ++m_i;
        if (b == m_i)
            fail("name expected");
        return m_s.substr(b, m_i - b);
    }
    // Turns one piece of text or one attribute value back into plain characters, so a&lt;b becomes
    // a<b. After an entity i is set to its semicolon and the loop steps past it, so a decoded
    // ampersand is not decoded a second time.
    std::string decode(const std::string &t)
    {
        std::string out;
        for (size_t i = 0; i < t.size(); ++i)
        {
            if (t[i] != '&')
            {
                out += t[i];
                continue;
            }
            size_t e = t.find(';', i);
            if (e == std::string::npos)
                fail("bad entity");
            std::string ent = t.substr(i + 1, e - i - 1);
            if (ent == "amp")
                out += '&';
            else if (ent == "lt")
                out += '<';
            else if (ent == "gt")
                out += '>';
            else if (ent == "quot")
                out += '"';
            else if (ent == "apos")
                out += '\'';
            else if (!ent.empty() && ent[0] == '#')
            {
                // Takes hexadecimal after x and decimal otherwise: &#x41; and &#65; both give the
                // letter A.
                long v = (ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X')) ? std::strtol(ent.c_str() + 2, nullptr, 16)
                                                                             : std::strtol(ent.c_str() + 1, nullptr, 10);
                out += static_cast<char>(v);
            }
            else
                fail("unknown entity");
            i = e;
        }
        return out;
    }
    // Entered at the opening bracket and left just behind the end tag or the closing slash and
    // bracket. It calls itself for children, so the depth of the document is the depth of the
    // recursion.
    Node element()
    {
        if (!starts("<"))
            fail("element expected");
        ++m_i;
        Node n;
        n.name = name();
        for (;;)
        {
            skip_ws();
            if (starts("/>"))
            {
                m_i += 2;
                return n;
            }
            if (starts(">"))
            {
                ++m_i;
                break;
            }
            std::string an = name();
            skip_ws();
            if (!starts("="))
                fail("= expected");
            ++m_i;
            skip_ws();
            if (m_i >= m_s.size() || (m_s[m_i] != '"' && m_s[m_i] != '\''))
                fail("quote expected");
            // The value ends at the same kind of quote that opened it, so the other kind may stand
            // inside.
            char q = m_s[m_i++];
            size_t e = m_s.find(q, m_i);
            if (e == std::string::npos)
                fail("unterminated attribute");
            // Attributes are stored under their full name with the prefix, and a repeated name
            // keeps the last value.
            n.attrs[an] = decode(m_s.substr(m_i, e - m_i));
            m_i = e + 1;
        }
        for (;;)
        {
            if (m_i >= m_s.size())
                fail("unterminated element");
            // The end tag, the comment and the CDATA section have to be tested before the plain
            // bracket further down, which would take them for child elements.
            if (starts("</"))
            {
                m_i += 2;
                std::string end = name();
                // Compared with the prefix, so a start tag and an end tag that differ just in the
                // prefix are an error.
                if (end != n.name)
                    fail("mismatched end tag");
                skip_ws();
                if (!starts(">"))
                    fail("> expected");
                ++m_i;
                return n;
            }
            if (starts("<!--"))
            {
                size_t e = m_s.find("-->", m_i);
                if (e == std::string::npos)
                    fail("unterminated comment");
                m_i = e + 3;
                continue;
            }
            if (starts("<![CDATA["))
            {
                size_t e = m_s.find("]]>", m_i);
                if (e == std::string::npos)
                    fail("unterminated CDATA");
                // Skips the 9 characters of the CDATA opening and appends the content as it
                // stands, without decoding entities.
                n.text += m_s.substr(m_i + 9, e - m_i - 9);
                m_i = e + 3;
                continue;
            }
            if (starts("<"))
            {
                n.children.push_back(element());
                continue;
            }
            size_t e = m_s.find('<', m_i);
            if (e == std::string::npos)
                fail("unterminated text");
            // The pieces of text between children are joined into one string, and blanks and line
            // breaks are kept. An indented element with children therefore has its indentation as
            // text.
            n.text += decode(m_s.substr(m_i, e - m_i));
            m_i = e;
        }
    }

    // A reference, so the text has to outlive the parser; parse_xml keeps both alive for the
    // length of its call.
    const std::string &m_s;
    size_t m_i = 0;
};
} // namespace

std::string Node::local() const
{
    return local_of(name);
}

// Looks at direct children and returns the first match, or nullptr. The pointer leads into this
// node, so the node must be kept in a variable while the pointer is used.
const Node *Node::child(const std::string &local_name) const
{
    for (const Node &c : children)
        if (c.local() == local_name)
            return &c;
    return nullptr;
}

std::vector<std::string> Node::child_names() const
{
    std::vector<std::string> out;
    for (const Node &c : children)
        out.push_back(c.local());
    return out;
}

// Reads each child's text as a decimal number, whatever the child is called; text that is no
// number counts as 0.
std::vector<int> Node::items() const
{
    std::vector<int> out;
    for (const Node &c : children)
        out.push_back(std::atoi(c.text.c_str()));
    return out;
}

// Reverses char_array: the items 72, 105, 0, 0 give Hi, as the first zero ends the text. Negative
// items become bytes above 127 again, so -61 gives 0xC3.
std::string Node::item_text() const
{
    std::string out;
    for (int v : items())
    {
        if (v == 0)
            break;
        out += static_cast<char>(v);
    }
    return out;
}

// Throws a runtime_error for malformed text, so a caller that may meet other content has to catch
// it.
Node parse_xml(const std::string &text)
{
    Parser p(text);
    return p.document();
}

/* ========================================================================= */
/* Requests and replies                                                      */
/* ========================================================================= */
std::string Request::header(const std::string &name) const
{
    // Names are compared without regard to case and the first match wins. A missing header and an
    // empty one both give an empty string; has_header tells them apart.
    for (const auto &h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0)
            return h.second;
    return "";
}

bool Request::has_header(const std::string &name) const
{
    for (const auto &h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0)
            return true;
    return false;
}

// Parses the request anew on every call and throws when the content is not XML.
Node Request::envelope() const
{
    /* An MTOM request carries its envelope in the root part. */
    std::vector<MimePart> parts;
    if (request_parts(*this, &parts))
        return parse_xml(parts.front().body);
    return parse_xml(body);
}

// Returns a copy because the envelope is local to this call. Without a Body, or with an empty one,
// the result is a node with an empty name.
Node Request::operation_node() const
{
    Node env = envelope();
    const Node *b = env.child("Body");
    if (!b || b->children.empty())
        return Node();
    return b->children.front();
}

// A request that is not XML gives an empty name in place of an exception, so the device can still
// record it and find a handler for it.
std::string Request::operation() const
{
    try
    {
        return operation_node().local();
    }
    catch (const std::exception &)
    {
        return "";
    }
}

// Opens a SOAP 1.1 envelope that the caller has to close. The arrays written by char_array rely on
// the xsi and SOAP-ENC prefixes declared here.
std::string envelope_open()
{
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">";
}

namespace
{
// The length is counted in bytes of the finished body. The close header matches the device, which
// ends the connection after one reply.
std::string http_response(int status, const std::string &body, const std::string &content_type)
{
    const char *reason = status == 200 ? "OK" : status == 500 ? "Internal Server Error" : "Status";
    return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nServer: fake-camera\r\nContent-Type: " +
           content_type + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
} // namespace

// The content is pasted in as XML, so callers escape their own text before they pass it.
Reply Reply::soap(const std::string &body_content, int status)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + envelope_open() + "<SOAP-ENV:Body>" +
                       body_content + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return raw(http_response(status, body, "text/xml; charset=utf-8"));
}

// A SOAP 1.1 fault travels with HTTP status 500. The fault string is escaped, while the code is
// pasted as it is and has to be a plain qualified name.
Reply Reply::fault11(const std::string &faultstring, const std::string &faultcode)
{
    return soap("<SOAP-ENV:Fault><faultcode>" + faultcode + "</faultcode><faultstring>" + xml_escape(faultstring) +
                    "</faultstring></SOAP-ENV:Fault>",
                500);
}

// SOAP 1.2 needs its own envelope namespace and content type, so this cannot go through soap. The
// Subcode element is left out when the subcode is empty, and one with the ter prefix resolves
// through the declaration here.
Reply Reply::fault12(const std::string &subcode, const std::string &reason, const std::string &code)
{
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
                       "xmlns:SOAP-ENC=\"http://www.w3.org/2003/05/soap-encoding\" "
                       "xmlns:ter=\"http://www.onvif.org/ver10/error\">"
                       "<SOAP-ENV:Body><SOAP-ENV:Fault><SOAP-ENV:Code><SOAP-ENV:Value>" +
                       code + "</SOAP-ENV:Value>";
    if (!subcode.empty())
        body += "<SOAP-ENV:Subcode><SOAP-ENV:Value>" + xml_escape(subcode) + "</SOAP-ENV:Value></SOAP-ENV:Subcode>";
    body += "</SOAP-ENV:Code><SOAP-ENV:Reason><SOAP-ENV:Text xml:lang=\"en\">" + xml_escape(reason) +
            "</SOAP-ENV:Text></SOAP-ENV:Reason></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return raw(http_response(500, body, "application/soap+xml; charset=utf-8"));
}

// The bytes go out exactly as given, so the caller supplies the whole HTTP response, and a test
// can send a broken one.
Reply Reply::raw(const std::string &bytes)
{
    Reply r;
    r.kind = Kind::Bytes;
    r.bytes = bytes;
    return r;
}

Reply Reply::silence()
{
    Reply r;
    r.kind = Kind::Silence;
    return r;
}

Reply Reply::close()
{
    Reply r;
    r.kind = Kind::Close;
    return r;
}

// Sends one byte at a time with a pause after each: 100 bytes at 10 ms take at least a second.
Reply Reply::drip(const std::string &bytes, int ms)
{
    Reply r;
    r.kind = Kind::Drip;
    r.bytes = bytes;
    r.drip_ms = ms;
    return r;
}

// The head goes out at once, and after it a blank follows for every pause of ms. Unlike drip it
// goes on until the peer closes or sends something, a send fails or the device stops.
Reply Reply::trickle(const std::string &head, int ms)
{
    Reply r = drip(head, ms);
    r.kind = Kind::Trickle;
    return r;
}

// Promises a body of 1000000 bytes that trickle fills with single blanks. At 100 ms each that
// would take more than 27 hours, so a client has to give up by a limit on the whole call, as the
// steady bytes keep an idle timeout from firing.
std::string Reply::trickle_head()
{
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml; charset=utf-8\r\nContent-Length: 1000000\r\n"
           "Connection: close\r\n\r\n";
}

// Works through the source one character at a time, so the ampersands it writes are not escaped
// again: a<b&c becomes a&lt;b&amp;c.
std::string xml_escape(const std::string &s)
{
    std::string out;
    for (char c : s)
    {
        switch (c)
        {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Writes exactly n items: Hi with n = 4 gives 72, 105, 0, 0, and a longer text is cut at n. A text
// of n or more characters leaves no closing zero.
std::string char_array(const std::string &name, const std::string &text, size_t n)
{
    std::string out = "<" + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[" + std::to_string(n) + "]\">";
    for (size_t i = 0; i < n; ++i)
    {
        // Codes are written as signed characters, so the byte 0xC3 goes out as -61.
        int v = i < text.size() ? static_cast<signed char>(text[i]) : 0;
        out += "<item>" + std::to_string(v) + "</item>";
    }
    return out + "</" + name + ">";
}

/* ========================================================================= */
/* The device                                                                */
/* ========================================================================= */
Device::Device(uint16_t port)
{
    // Listens on the loopback address and throws when the socket cannot be set up. The accepting
    // thread starts as the last step, when the port and the fallback handler are already set.
    net_start();
    m_listen_fd = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
    if (m_listen_fd < 0)
        throw std::runtime_error("fakedev: socket");
    int one = 1;
    ::setsockopt(m_listen_fd, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const char *>(&one), sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::bind(m_listen_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_listen_fd, 64) != 0)
    {
        net_close(m_listen_fd);
        throw std::runtime_error("fakedev: bind/listen on 127.0.0.1:" + std::to_string(port));
    }
    // With port 0 the system picks a free port, so the real number is read back here for the
    // clients.
    socklen_t len = sizeof a;
    ::getsockname(m_listen_fd, reinterpret_cast<sockaddr *>(&a), &len);
    m_port = ntohs(a.sin_port);
    m_otherwise = [](const Request &r) {
        return Reply::fault11("unknown operation " + r.operation(), "SOAP-ENV:Client");
    };
    m_acceptor = std::thread([this] { accept_loop(); });
}

// The order matters. The stop flag is set before the listening socket closes, so the accepting
// thread leaves when accept fails. Once it is joined no new connection can be added, and the open
// sockets are shut down to wake their threads. Those threads are detached and use this object, so
// the destructor waits until the last has finished.
Device::~Device()
{
    m_stop = true;
    ::shutdown(m_listen_fd, SHUT_RDWR);
    net_close(m_listen_fd);
    if (m_acceptor.joinable())
        m_acceptor.join();
    std::unique_lock<std::mutex> lock(m_mutex);
    for (int fd : m_open_fds)
        ::shutdown(fd, SHUT_RDWR);
    m_cond.wait(lock, [this] { return m_active == 0; });
}

// Replaces an earlier handler of the same operation. It may be called while the device runs and
// counts for requests looked up afterwards.
void Device::on(const std::string &operation, Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_handlers[operation] = std::move(handler);
}

// The pace is read once at the start of a connection, so connections already being served keep
// their old one.
void Device::take_slowly(size_t bytes, int ms)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pace_bytes = bytes;
    m_pace_ms = ms;
}

void Device::otherwise(Handler handler)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_otherwise = std::move(handler);
}

// Returns a copy made under the lock, so the caller can go through it while connections add
// further requests.
std::vector<Request> Device::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Copies the list first and parses the copies without holding the lock, so slow parsing does not
// hold up the connections.
std::vector<Request> Device::requests(const std::string &operation) const
{
    std::vector<Request> out;
    for (const Request &r : requests())
        if (r.operation() == operation)
            out.push_back(r);
    return out;
}

size_t Device::count(const std::string &operation) const
{
    return requests(operation).size();
}

// count takes the mutex itself, so it has to run before the lock below. A request that arrives
// between the two would go unnoticed, which is why the wait is cut to 20 ms and the count
// repeated. The check after the deadline catches a request from the last wait.
bool Device::wait_for(const std::string &operation, size_t n, std::chrono::milliseconds timeout) const
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline)
    {
        if (count(operation) >= n)
            return true;
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cond.wait_for(lock, std::chrono::milliseconds(20));
    }
    return count(operation) >= n;
}

// Forgets the recorded requests; handlers, pace and open connections stay.
void Device::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

void Device::go_silent(bool silent)
{
    m_silent = silent;
}

void Device::accept_loop()
{
    while (!m_stop)
    {
        sockaddr_in peer{};
        socklen_t len = sizeof peer;
        int fd = static_cast<int>(::accept(m_listen_fd, reinterpret_cast<sockaddr *>(&peer), &len));
        if (fd < 0)
        {
            if (m_stop)
                return;
            continue;
        }
        // While silent, the device closes new connections at once and records nothing of them.
        // Connections accepted earlier go on.
        if (m_silent)
        {
            net_close(fd);
            continue;
        }
        char buf[INET_ADDRSTRLEN] = {0};
        ::inet_ntop(AF_INET, &peer.sin_addr, buf, sizeof buf);
        std::lock_guard<std::mutex> lock(m_mutex);
        // The socket and the count are entered before the thread starts, so the thread cannot sign
        // off before it was signed on and the destructor cannot overlook it.
        m_open_fds.push_back(fd);
        ++m_active;
        std::thread([this, fd, p = std::string(buf)] { serve(fd, p); }).detach();
    }
}

namespace
{
/* How fast a request is taken: at most bytes per read, a pause of ms after each (0: as
 * fast as it comes). */
struct Pace
{
    size_t bytes = 0;
    int ms = 0;
};

/* Reads what has come (waiting for it), until the peer closes or the device stops. */
bool read_more(int fd, std::string &buf, const std::atomic<bool> &stop, const Pace &pace = Pace())
{
    char chunk[64 * 1024];
    // A pace larger than the buffer is cut to its size, so 100000 bytes become 65536.
    const size_t want = pace.bytes > 0 ? std::min(pace.bytes, sizeof chunk) : 4096;
    while (!stop)
    {
        // Waits in slices of 100 ms so that the stop flag is noticed even when the peer sends
        // nothing.
        int r = net_wait_readable(fd, 100);
        if (r == 0)
            continue;
        if (r < 0)
            return false;
        int n = static_cast<int>(::recv(fd, chunk, static_cast<int>(want), 0));
        if (n <= 0)
            return false;
        buf.append(chunk, static_cast<size_t>(n));
        if (pace.ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pace.ms));
        return true;
    }
    return false;
}

// Gathers all bytes in req.raw and picks the parts out of it. Returns false when the peer closes
// early, the device stops or the request line lacks its two blanks; the caller then closes without
// recording anything.
bool parse_request(int fd, Request &req, const std::atomic<bool> &stop, const Pace &pace)
{
    std::string &buf = req.raw;
    size_t hend;
    while ((hend = buf.find("\r\n\r\n")) == std::string::npos)
        if (!read_more(fd, buf, stop, pace))
            return false;
    std::string head = buf.substr(0, hend);
    size_t eol = head.find("\r\n");
    std::string line = head.substr(0, eol);
    // Splits at the first and the last blank, so POST /path HTTP/1.1 gives the method, the target
    // and the version. If both searches find the same blank, a part is missing.
    size_t s1 = line.find(' '), s2 = line.rfind(' ');
    if (s1 == std::string::npos || s2 == s1)
        return false;
    req.method = line.substr(0, s1);
    req.target = line.substr(s1 + 1, s2 - s1 - 1);
    req.version = line.substr(s2 + 1);
    size_t pos = eol == std::string::npos ? head.size() : eol + 2;
    while (pos < head.size())
    {
        size_t e = head.find("\r\n", pos);
        if (e == std::string::npos)
            e = head.size();
        std::string h = head.substr(pos, e - pos);
        size_t c = h.find(':');
        if (c != std::string::npos)
        {
            std::string v = h.substr(c + 1);
            // Removes the blanks after the colon; a value of nothing but blanks becomes empty.
            v.erase(0, v.find_first_not_of(' '));
            req.headers.emplace_back(h.substr(0, c), v);
        }
        pos = e + 2;
    }
    size_t body_start = hend + 4;
    std::string te = req.header("Transfer-Encoding");
    // Chunked coding is tested first and ends the function itself, so a Content-Length sent along
    // with it is not used.
    if (strcasecmp(te.c_str(), "chunked") == 0)
    {
        size_t p = body_start;
        for (;;)
        {
            size_t le;
            while ((le = buf.find("\r\n", p)) == std::string::npos)
                if (!read_more(fd, buf, stop, pace))
                    return false;
            // The number ends at the first character that is no hexadecimal digit, so 1a;x means
            // 26 bytes and the extension is ignored.
            size_t size = std::strtoul(buf.substr(p, le - p).c_str(), nullptr, 16);
            while (buf.size() < le + 2 + size + 2)
                if (!read_more(fd, buf, stop, pace))
                    return false;
            req.body.append(buf, le + 2, size);
            p = le + 2 + size + 2;
            if (size == 0)
                break;
        }
        return true;
    }
    // Without the header the text is empty and the length 0, so the body is empty and no further
    // read takes place.
    size_t length = std::strtoul(req.header("Content-Length").c_str(), nullptr, 10);
    while (buf.size() < body_start + length)
        if (!read_more(fd, buf, stop, pace))
            return false;
    req.body = buf.substr(body_start, length);
    return true;
}

} // namespace

// Repeats because send may take just a part of the data. MSG_NOSIGNAL turns a peer that has gone
// into an ordinary error, where POSIX systems would otherwise raise a signal that ends the process
// by default.
bool send_all(int fd, const char *p, size_t n)
{
    while (n > 0)
    {
        int w = static_cast<int>(::send(fd, p, static_cast<int>(n), MSG_NOSIGNAL));
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Occupies a port on all interfaces; without listen it is taken but accepts no connection. The
// caller owns the returned socket and gets -1 on failure. With port 0 the system chooses and
// local_port tells the number.
int bind_tcp(uint16_t port, bool listen)
{
    net_start();
    int fd = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
    if (fd < 0)
        return -1;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || (listen && ::listen(fd, 1) != 0))
    {
        net_close(fd);
        return -1;
    }
    return fd;
}

uint16_t local_port(int fd)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) != 0 || a.sin_family != AF_INET)
        return 0;
    return ntohs(a.sin_port);
}

// Ignores negative values, so the result of a failed bind_tcp or connect_local can be passed on
// unchecked.
void close_socket(int fd)
{
    if (fd >= 0)
        (void)net_close(fd);
}

// Tries to bind the port and releases it at once, so the answer holds for that moment and another
// process may take the port afterwards. False also means that no socket could be made.
bool udp_port_free(uint16_t port)
{
    net_start();
    int fd = static_cast<int>(::socket(AF_INET, SOCK_DGRAM, 0));
    if (fd < 0)
        return false;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    a.sin_port = htons(port);
    const bool free = ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0;
    net_close(fd);
    return free;
}

int connect_local(uint16_t port, const std::string &from)
{
    net_start();
    int fd = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
    if (fd < 0)
        return -1;
    // A given source address has to be bound before connecting. Its port stays 0, so the system
    // picks one, and text that is no IPv4 address makes the call fail.
    if (!from.empty())
    {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        if (::inet_pton(AF_INET, from.c_str(), &local.sin_addr) != 1 ||
            ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0)
        {
            net_close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
    {
        net_close(fd);
        return -1;
    }
    return fd;
}

void Device::serve(int fd, std::string peer)
{
    Request req;
    req.peer = std::move(peer);
    Pace pace;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        pace.bytes = m_pace_bytes;
        pace.ms = m_pace_ms;
    }
    if (parse_request(fd, req, m_stop, pace))
    {
        Handler h;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the handler runs, so wait_for can report a request whose answer is
            // still on its way.
            m_requests.push_back(req);
            auto it = m_handlers.find(req.operation());
            // The handler is copied and called after the lock is released, so it may itself use
            // the device, and a replacement by another thread does not disturb the running call.
            h = it != m_handlers.end() ? it->second : m_otherwise;
        }
        m_cond.notify_all();
        Reply r;
        try
        {
            r = h(req);
        }
        catch (const std::exception &e)
        {
            // An exception that left this thread would end the whole process, so it becomes a
            // fault that carries the message to the client.
            r = Reply::fault11(std::string("fake device handler failed: ") + e.what());
        }
        switch (r.kind)
        {
        case Reply::Kind::Bytes: (void)send_all(fd, r.bytes.data(), r.bytes.size()); break;
        case Reply::Kind::Drip:
            for (char c : r.bytes)
            {
                if (m_stop)
                    break;
                (void)send_all(fd, &c, 1);
                std::this_thread::sleep_for(std::chrono::milliseconds(r.drip_ms));
            }
            break;
        case Reply::Kind::Trickle:
            if (!send_all(fd, r.bytes.data(), r.bytes.size()))
                break;
            /* a blank whenever the pause passes without the peer closing */
            while (!m_stop && net_wait_readable(fd, r.drip_ms) == 0 && send_all(fd, " ", 1))
            {
            }
            break;
        case Reply::Kind::Silence:
        {
            // Takes whatever the client sends and throws it away, so the client sees an open
            // connection without an answer. Clearing keeps the buffer small.
            std::string sink;
            while (read_more(fd, sink, m_stop))
                sink.clear();
            break;
        }
        case Reply::Kind::Close: break;
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    std::lock_guard<std::mutex> lock(m_mutex);
    // The socket leaves the list before it is closed, all under one lock. The system may give the
    // same number to a new socket right after the close, and the destructor must not shut that one
    // down.
    m_open_fds.erase(std::remove(m_open_fds.begin(), m_open_fds.end(), fd), m_open_fds.end());
    net_close(fd);
    // Signing off comes last because the destructor waits for it. The notification is sent with
    // the lock still held, so the condition variable cannot be destroyed before it is done.
    --m_active;
    m_cond.notify_all();
}

/* ========================================================================= */
/* The camera                                                                */
/* ========================================================================= */
bool decode_password(const std::string &coded, std::string *plain)
{
    // Cleared first, so the marker for an empty password yields an empty text. After a false
    // return the output may hold the bytes decoded so far.
    plain->clear();
    if (coded == qx::kEmptyPasswordMarker)
        return true;
    if (coded.size() % 2 != 0)
        return false;
    unsigned char key = qx::kPasswordCodeKey;
    for (size_t i = 0; i < coded.size(); i += 2)
    {
        // Two characters carry one byte, high half first. Each is the base plus 0 to 15 steps, so
        // base + 4 steps and base + 1 step give 0x41 before the key is applied.
        int hi = (coded[i] - qx::kPasswordCodeBase) / qx::kPasswordCodeStep;
        int lo = (coded[i + 1] - qx::kPasswordCodeBase) / qx::kPasswordCodeStep;
        if (hi < 0 || hi > 15 || lo < 0 || lo > 15)
            return false;
        *plain += static_cast<char>(((hi << 4) | lo) ^ key);
        // The key is inverted after every byte: the first and third bytes use it as defined, the
        // second and fourth its complement.
        key = static_cast<unsigned char>(~key);
    }
    return true;
}

namespace
{
// The text arrays have fixed lengths, and the password goes back empty. The user id given here is
// the one the later calls have to repeat.
std::string login_record(const CameraConfig &cfg)
{
    return "<QX-SDK-USER-LOGIN-INFO-S>" + char_array("szUserName", cfg.user, 64) + char_array("szPassword", "", 64) +
           char_array("szUserID", cfg.user_id, 48) + char_array("szServerIP", cfg.client_ip, 64) +
           "<usServerPort>0</usServerPort></QX-SDK-USER-LOGIN-INFO-S>";
}

std::string wrapper(const std::string &op, const std::string &member, const std::string &value)
{
    return "<SDK-" + op + "Response><" + member + ">" + value + "</" + member + "></SDK-" + op + "Response>";
}
} // namespace

// The handlers hold copies of the configuration, so the caller's object may go away and later
// changes to it have no effect. Installing again replaces the handlers.
void install_camera(Device &dev, const CameraConfig &cfg)
{
    dev.on("SDK-Login", [cfg](const Request &r) {
        Node op = r.operation_node();
        const Node *info = op.child("pstUserLoginInfo");
        // Missing fields are answered before anything is read from them, which keeps the lookups
        // below from meeting a null pointer. The user is checked before the password, so a wrong
        // user gets its own fault whatever the password is.
        if (!info || !info->child("szUserName") || !info->child("szPassword"))
            return Reply::fault11("SOAP-ENC:InputParamInvalid");
        std::string plain;
        if (info->child("szUserName")->item_text() != cfg.user)
            return Reply::fault11("SOAP-ENC:sdk user invalid");
        if (!decode_password(info->child("szPassword")->item_text(), &plain) || plain != cfg.password)
            return Reply::fault11("SOAP-ENC:user password invalid");
        return Reply::soap(login_record(cfg));
    });
    // The id arrives as plain text, unlike the character arrays of the login. No login state is
    // kept: the configured id is accepted before a login and after a logout, and a request without
    // an id is refused.
    auto session_check = [cfg](const Request &r) {
        Node op = r.operation_node();
        const Node *id = op.child("pcUserID");
        return id && id->text == cfg.user_id;
    };
    dev.on("SDK-UserKeepAlive", [session_check](const Request &r) {
        return session_check(r) ? Reply::soap(wrapper("UserKeepAlive", "plResult", "0"))
                                : Reply::fault11("SOAP-ENC:sdk user invalid");
    });
    dev.on("SDK-Logout", [session_check](const Request &r) {
        return session_check(r) ? Reply::soap(wrapper("Logout", "plResult", "0"))
                                : Reply::fault11("SOAP-ENC:sdk user invalid");
    });
    dev.on("SDK-DDNSLogout", [session_check](const Request &r) {
        return session_check(r) ? Reply::soap(wrapper("DDNSLogout", "pulRet", "0"))
                                : Reply::fault11("SOAP-ENC:sdk user invalid");
    });
    dev.on("SDK-ChangeKeepAliveCheck", [session_check](const Request &r) {
        return session_check(r) ? Reply::soap(wrapper("ChangeKeepAliveCheck", "pulResult", "0"))
                                : Reply::fault11("SOAP-ENC:sdk user invalid");
    });
    // The length counts the text before escaping, which is what the client has after decoding: a<b
    // counts 3 although it travels as 6 characters.
    dev.on("SDK-GetCapability", [cfg, session_check](const Request &r) {
        if (!session_check(r))
            return Reply::fault11("SOAP-ENC:sdk user invalid");
        return Reply::soap("<QX-SDK-GET-DATA-S><ulDataLen>" + std::to_string(cfg.capability.size()) +
                           "</ulDataLen><pcData>" + xml_escape(cfg.capability) + "</pcData></QX-SDK-GET-DATA-S>");
    });
}
} // namespace fakedev
