/*
 * Plays the camera's event side in both directions. As a service, it answers Subscribe and
 * Unsubscribe through handlers on a Device, which recompute the password digest from the nonce and
 * time in the request and return a fault when the check fails. As a producer, it turns
 * NotifyMessage values into XML, wraps them in a SOAP 1.2 envelope and posts that over a plain
 * socket, collecting the answer until the peer closes or the time runs out. The notification
 * fragments use namespace prefixes that only the envelope declares, so the two must go out
 * together.
 */
#include "fakedev_events.h"

#include "fakedev_net.h"

#if defined(_WIN32)
#include <windows.h>
#include <bcrypt.h>
#include <wincrypt.h>
#else
#include <openssl/evp.h>
#endif

#include <cstring>
#include <stdexcept>

namespace fakedev
{
// The extern declarations in the header give these const arrays external linkage; without them a
// const at namespace scope would be private to this source file.
const char kAlarmDialect[] = "http://www.onvif.org/ver10/tev/topicExpression/ConcreteSet";
const char kStatusDialect[] = "http://www.onvif.org/ver10/tev/topicExpression/ConcreteSet/Status";

namespace
{
// Compared in full with the Password element's Type attribute, so a plain-text password type or a
// shortened URI is refused.
const char kPasswordDigestType[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest";

#if defined(_WIN32)
// Two calls: the first, without a buffer, asks for the size including the terminating zero, the
// second fills the buffer. A 20-byte digest asks for 29 characters and ends up as 28. NOCRLF
// matters because a line break in the result would make the digest comparison fail.
std::string base64_encode(const std::string &bytes)
{
    DWORD n = 0;
    const BYTE *p = reinterpret_cast<const BYTE *>(bytes.data());
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    if (!CryptBinaryToStringA(p, static_cast<DWORD>(bytes.size()), flags, nullptr, &n))
        return "";
    std::string out(n, '\0');
    if (!CryptBinaryToStringA(p, static_cast<DWORD>(bytes.size()), flags, &out[0], &n))
        return "";
    // The second call has set n to the length without the terminating zero, so this drops that
    // zero from the string.
    out.resize(n);
    return out;
}

// Leaves *bytes untouched on failure. Empty text and lengths that are not a multiple of 4 are
// refused up front, in both platform variants.
bool base64_decode(const std::string &text, std::string *bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // n goes in as the buffer's capacity and comes back as the decoded length. Decoded data is
    // shorter than its Base64 text, so the text's size is always enough.
    DWORD n = static_cast<DWORD>(text.size());
    std::string out(n, '\0');
    if (!CryptStringToBinaryA(text.data(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                              reinterpret_cast<BYTE *>(&out[0]), &n, nullptr, nullptr))
        return false;
    out.resize(n);
    *bytes = out;
    return true;
}

std::string sha1(const std::string &input)
{
    BCRYPT_ALG_HANDLE alg = nullptr;
    BCRYPT_HASH_HANDLE hash = nullptr;
    unsigned char md[20];
    // The chain stops at the first failure, and handles that were not reached stay null, which is
    // what the cleanup below tests. The buffer size must be exactly the 20 bytes of a SHA-1 hash
    // for the last call to succeed.
    bool ok = BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&alg, BCRYPT_SHA1_ALGORITHM, nullptr, 0)) &&
              BCRYPT_SUCCESS(BCryptCreateHash(alg, &hash, nullptr, 0, nullptr, 0, 0)) &&
              BCRYPT_SUCCESS(BCryptHashData(hash, reinterpret_cast<PUCHAR>(const_cast<char *>(input.data())),
                                            static_cast<ULONG>(input.size()), 0)) &&
              BCRYPT_SUCCESS(BCryptFinishHash(hash, md, sizeof md, 0));
    // The hash goes before the provider it was created from, and both are released before the
    // throw so that a failure leaks neither.
    if (hash)
        BCryptDestroyHash(hash);
    if (alg)
        BCryptCloseAlgorithmProvider(alg, 0);
    if (!ok)
        throw std::runtime_error("fakedev: SHA-1");
    return std::string(reinterpret_cast<char *>(md), sizeof md);
}
#else
std::string base64_encode(const std::string &bytes)
{
    // Four characters for each started group of 3 bytes, plus one for the zero that
    // EVP_EncodeBlock appends: 20 bytes give 4 * 7 + 1 = 29. The call returns 28, and the resize
    // cuts the zero off.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char *>(&out[0]),
                            reinterpret_cast<const unsigned char *>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

bool base64_decode(const std::string &text, std::string *bytes)
{
    if (text.empty() || text.size() % 4 != 0)
        return false;
    // Every 4 characters decode to 3 bytes here, padding included, so 8 characters need room for
    // 6.
    std::string out(text.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char *>(&out[0]),
                            reinterpret_cast<const unsigned char *>(text.data()), static_cast<int>(text.size()));
    if (n < 0)
        return false;
    // EVP_DecodeBlock counts padded positions as zero bytes, which would change the digest if they
    // stayed in the nonce. "TQ==" returns 3 and loses 2, leaving one byte; "TWE=" returns 3 and
    // loses 1.
    size_t pad = text[text.size() - 1] == '=' ? (text[text.size() - 2] == '=' ? 2 : 1) : 0;
    out.resize(static_cast<size_t>(n) - pad);
    *bytes = out;
    return true;
}

std::string sha1(const std::string &input)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(input.data(), input.size(), md, &len, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("fakedev: SHA-1");
    return std::string(reinterpret_cast<char *>(md), len);
}
#endif

// Finds an attribute by its local name whatever the prefix: "Id" matches both "wsu:Id" and a bare
// "Id". The attributes come from a map, so with several matches the first in key order wins, not
// the first in the document. Returns "" when none matches.
std::string attr_ending(const Node &n, const std::string &local)
{
    for (const auto &a : n.attrs)
    {
        size_t c = a.first.rfind(':');
        if ((c == std::string::npos ? a.first : a.first.substr(c + 1)) == local)
            return a.second;
    }
    return "";
}
} // namespace

// The nonce goes in as decoded bytes, not as its Base64 text, and the three parts are joined
// without separators. The result is 28 characters long.
std::string password_digest(const std::string &nonce_bytes, const std::string &created, const std::string &password)
{
    return base64_encode(sha1(nonce_bytes + created + password));
}

// Reports every failure through why and leaves ok false; only the last branch of the checks sets
// it. A request body that does not parse ends here too, since the exception's text becomes the
// reason.
TokenCheck check_password_digest(const Request &req, const std::string &user, const std::string &password)
{
    TokenCheck r;
    try
    {
        Node env = req.envelope();
        const Node *header = env.child("Header");
        const Node *security = header ? header->child("Security") : nullptr;
        const Node *token = security ? security->child("UsernameToken") : nullptr;
        if (!token)
        {
            r.why = "no wsse:Security/wsse:UsernameToken in the header";
            return r;
        }
        // The id and then the user name are recorded before the checks that follow, so a caller
        // can still see whose token was refused.
        r.id = attr_ending(*token, "Id");
        const Node *name = token->child("Username");
        const Node *pw = token->child("Password");
        const Node *nonce = token->child("Nonce");
        const Node *created = token->child("Created");
        if (!name || !pw || !nonce || !created)
        {
            r.why = "the token lacks Username, Password, Nonce or Created";
            return r;
        }
        r.username = name->text;
        std::string nonce_bytes;
        // The order decides which reason is reported when several things are wrong, and the nonce
        // must be decoded before the digest branch uses its bytes. Created is hashed as the
        // characters that were sent; it is not parsed as a time.
        if (pw->attrs.count("Type") == 0 || pw->attrs.at("Type") != kPasswordDigestType)
            r.why = "the password is not a PasswordDigest";
        else if (!base64_decode(nonce->text, &nonce_bytes))
            r.why = "the nonce is not Base64";
        else if (name->text != user)
            r.why = "unknown user " + name->text;
        else if (pw->text != password_digest(nonce_bytes, created->text, password))
            r.why = "the digest does not match";
        else
            r.ok = true;
    }
    catch (const std::exception &e)
    {
        r.why = e.what();
    }
    return r;
}

// Declares its own prefixes, so it does not depend on what the surrounding envelope declares. The
// address is escaped because it may carry a query with "&". Both times are constants, so equal
// addresses give equal answers.
std::string subscribe_response(const std::string &address)
{
    return "<wsnt:SubscribeResponse xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" "
           "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\"><wsnt:SubscriptionReference><wsa:Address>" +
           xml_escape(address) +
           "</wsa:Address></wsnt:SubscriptionReference><wsnt:CurrentTime>2026-01-01T00:00:00Z</wsnt:CurrentTime>"
           "<wsnt:TerminationTime>2036-01-01T00:00:00Z</wsnt:TerminationTime></wsnt:SubscribeResponse>";
}

std::string unsubscribe_response()
{
    return "<wsnt:UnsubscribeResponse xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\"></wsnt:UnsubscribeResponse>";
}

// Builds the whole HTTP answer itself, with status 400. extra_xmlns is pasted in as attribute
// text, unescaped, and is needed when a subcode uses a prefix other than env or ter.
Reply onvif_fault(const std::string &subcode, const std::string &subcode2, const std::string &extra_xmlns)
{
    // The second-level subcode nests inside the first-level Subcode, behind its Value; an empty
    // one adds no element.
    std::string inner = subcode2.empty() ? std::string()
                                         : "<env:Subcode><env:Value>" + xml_escape(subcode2) + "</env:Value></env:Subcode>";
    std::string body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "
                       "xmlns:ter=\"http://www.onvif.org/ver10/error\"" +
                       (extra_xmlns.empty() ? std::string() : " " + extra_xmlns) +
                       "><env:Body><env:Fault><env:Code><env:Value>env:Sender</env:Value><env:Subcode><env:Value>" +
                       xml_escape(subcode) + "</env:Value>" + inner +
                       "</env:Subcode></env:Code><env:Reason><env:Text xml:lang=\"en\">fault</env:Text></env:Reason>"
                       "</env:Fault></env:Body></env:Envelope>";
    return Reply::raw("HTTP/1.1 400 Bad Request\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
                      std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
}

// Both handlers keep copies of the configuration, so cfg need not outlive this call. The default
// address prefix takes the device's port at this moment.
void install_event_service(Device &dev, const EventServiceConfig &cfg)
{
    std::string prefix = cfg.address_prefix.empty()
                             ? "http://127.0.0.1:" + std::to_string(dev.port()) + "/onvif/Events/SubManager?Idx="
                             : cfg.address_prefix;
    // Handlers are stored in a copyable std::function, and an atomic cannot be copied, so the
    // copies share one counter through the pointer. Each installation starts again at 1.
    auto next = std::make_shared<std::atomic<int>>(1);
    dev.on("Subscribe", [cfg, prefix, next](const Request &r) {
        if (!check_password_digest(r, cfg.user, cfg.password).ok)
            return onvif_fault("ter:NotAuthorized");
        // The counter moves only after the check has passed: a refused Subscribe uses up no
        // number, and the first two accepted ones get addresses ending in 1 and 2.
        return Reply::soap(subscribe_response(prefix + std::to_string((*next)++)));
    });
    // Does not look at which subscription is meant; a valid token is enough for the positive
    // answer.
    dev.on("Unsubscribe", [cfg](const Request &r) {
        if (!check_password_digest(r, cfg.user, cfg.password).ok)
            return onvif_fault("ter:NotAuthorized");
        return Reply::soap(unsubscribe_response());
    });
}

/* ========================================================================= */
/* Notifications                                                             */
/* ========================================================================= */
namespace
{
// Names the values by position, counting from 1: {"a", "b"} becomes Item1=a and Item2=b.
std::vector<Item> value_items(const std::vector<std::string> &values)
{
    std::vector<Item> items;
    int n = 0;
    for (const std::string &v : values)
        items.push_back({"Item" + std::to_string(++n), v});
    return items;
}

// An unset attribute is omitted, while one set to an empty string is written as Value="", so tests
// can send either form. The name is pasted in unescaped and must be a plain element name.
std::string item_list(const char *name, const std::vector<Item> &items)
{
    std::string out = std::string("<tt:") + name + ">";
    for (const Item &i : items)
    {
        out += "<tt:SimpleItem";
        if (i.name)
            out += " Name=\"" + xml_escape(*i.name) + "\"";
        if (i.value)
            out += " Value=\"" + xml_escape(*i.value) + "\"";
        out += "/>";
    }
    return out + "</tt:" + name + ">";
}
} // namespace

// The source is set even when values is empty, which yields an empty tt:Source element; data stays
// unset, so no tt:Data appears.
NotifyMessage status_message(const std::string &address, const std::string &topic,
                             const std::vector<std::string> &values)
{
    NotifyMessage m;
    m.address = address;
    m.dialect = kStatusDialect;
    m.topic = topic;
    m.utc_time = "2026-03-04T05:06:07Z";
    m.source = value_items(values);
    return m;
}

// Differs from a status message in the dialect and the optional data. An empty data list counts as
// none; for an empty tt:Data element, set the field on the result.
NotifyMessage alarm_message(const std::string &address, const std::string &topic,
                            const std::vector<std::string> &values, const std::vector<Item> &data)
{
    NotifyMessage m = status_message(address, topic, values);
    m.dialect = kAlarmDialect;
    if (!data.empty())
        m.data = data;
    return m;
}

// The wsnt, wsa and tt prefixes are not declared here, so the result must sit inside
// soap12_envelope to be namespace-correct.
std::string notification_xml(const NotifyMessage &msg)
{
    std::string out = "<wsnt:NotificationMessage>";
    if (msg.address)
        out += "<wsnt:SubscriptionReference><wsa:Address>" + xml_escape(*msg.address) +
               "</wsa:Address></wsnt:SubscriptionReference>";
    // Either part is enough to write the element: a dialect alone gives an empty Topic, and a
    // topic alone gives one without a Dialect.
    if (msg.dialect || msg.topic)
    {
        out += "<wsnt:Topic";
        if (msg.dialect)
            out += " Dialect=\"" + xml_escape(*msg.dialect) + "\"";
        out += ">" + (msg.topic ? xml_escape(*msg.topic) : std::string()) + "</wsnt:Topic>";
    }
    out += "<wsnt:ProducerReference><wsa:Address>http://127.0.0.1/onvif/event_service</wsa:Address>"
           "</wsnt:ProducerReference>";
    // With has_message false, the time, source and data are dropped as well, even when they are
    // set.
    if (msg.has_message)
    {
        out += "<wsnt:Message><tt:Message";
        if (msg.utc_time)
            out += " UtcTime=\"" + xml_escape(*msg.utc_time) + "\"";
        out += " PropertyOperation=\"Changed\">";
        if (msg.source)
            out += item_list("Source", *msg.source);
        out += "<tt:Key><tt:SimpleItem Name=\"Token\" Value=\"0\"/></tt:Key>";
        if (msg.data)
            out += item_list("Data", *msg.data);
        out += "</tt:Message></wsnt:Message>";
    }
    return out + "</wsnt:NotificationMessage>";
}

// body_content is pasted in as it stands, so its text must already be escaped. tns1 is declared
// for topic expressions, which use the prefix in text rather than in element names. The Action
// names Notify whatever the body holds.
std::string soap12_envelope(const std::string &body_content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<env:Envelope xmlns:env=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\" xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" "
           "xmlns:tt=\"http://www.onvif.org/ver10/schema\" xmlns:tns1=\"http://www.onvif.org/ver10/topics\" "
           "xmlns:tev=\"http://www.onvif.org/ver10/events/wsdl\">"
           "<env:Header><wsa:Action env:mustUnderstand=\"true\">"
           "http://docs.oasis-open.org/wsn/bw-2/NotificationConsumer/Notify</wsa:Action>"
           "<wsa:To env:mustUnderstand=\"true\">http://127.0.0.1/</wsa:To></env:Header><env:Body>" +
           body_content + "</env:Body></env:Envelope>";
}

// An empty list still gives a well-formed envelope, with an empty Notify element.
std::string notify_envelope(const std::vector<NotifyMessage> &msgs)
{
    std::string body = "<wsnt:Notify>";
    for (const NotifyMessage &m : msgs)
        body += notification_xml(m);
    return soap12_envelope(body + "</wsnt:Notify>");
}

PostResult post_raw(uint16_t port, const std::string &bytes, std::chrono::milliseconds timeout,
                    const std::string &from)
{
    PostResult r;
    // Taken before connecting, so the connection time counts towards both the timeout and elapsed.
    auto start = std::chrono::steady_clock::now();
    int fd = connect_local(port, from);
    if (fd < 0)
        return r;
    // A failed send does not end the exchange: a peer may answer and stop reading before it has
    // taken every byte, and that answer is still collected below.
    r.connected = true;
    (void)send_all(fd, bytes);
    auto deadline = start + timeout;
    char buf[4096];
    for (;;)
    {
        // Recomputed on every pass, so the timeout bounds the whole exchange and a peer that sends
        // single bytes cannot extend it. Less than a full millisecond left rounds down to 0 and
        // ends the loop.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (net_wait_readable(fd, static_cast<int>(left.count())) <= 0)
            break;
        int n = static_cast<int>(::recv(fd, buf, sizeof buf, 0));
        // Zero is an orderly end and a negative result an error such as a reset; both count as
        // closed. Leaving the loop through the timeout keeps closed false.
        if (n <= 0)
        {
            r.closed = true;
            break;
        }
        r.response.append(buf, static_cast<size_t>(n));
    }
    net_close(fd);
    r.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // The comparison also holds for an empty or short response, which simply does not match and
    // leaves status at 0. In "HTTP/1.1 200 OK" the first blank is at index 8, so the number is
    // read from index 9 and stops at the next blank.
    if (r.response.compare(0, 5, "HTTP/") == 0)
    {
        size_t sp = r.response.find(' ');
        if (sp != std::string::npos)
            r.status = std::atoi(r.response.c_str() + sp + 1);
    }
    return r;
}

// Content-Length counts bytes, not characters. "Connection: close" asks the peer to hang up after
// its answer, which matters because post_raw reads until the close and does not interpret the
// answer's own length.
std::string post_request(uint16_t port, const std::string &envelope)
{
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
           "\r\nContent-Type: application/soap+xml; charset=utf-8\r\nContent-Length: " +
           std::to_string(envelope.size()) + "\r\nConnection: close\r\n\r\n" + envelope;
}

PostResult post_soap(uint16_t port, const std::string &envelope, std::chrono::milliseconds timeout,
                     const std::string &from)
{
    return post_raw(port, post_request(port, envelope), timeout, from);
}

// A failed connect does not throw; it leaves the descriptor at -1, which connected() reports.
// Empty first_bytes give a connection that has sent nothing at all.
StalledConnection::StalledConnection(uint16_t port, const std::string &first_bytes, const std::string &from)
{
    m_fd = connect_local(port, from);
    if (m_fd >= 0 && !first_bytes.empty())
        (void)send_all(m_fd, first_bytes);
}

StalledConnection::~StalledConnection()
{
    release();
}

bool StalledConnection::closed_by_peer(std::chrono::milliseconds timeout) const
{
    if (m_fd < 0)
        return false;
    char c;
    // Readable can mean data or an end, so one byte is peeked to tell them apart: a positive count
    // is data, gives false and stays queued for a later read.
    return net_wait_readable(m_fd, static_cast<int>(timeout.count())) > 0 && ::recv(m_fd, &c, 1, MSG_PEEK) <= 0; /* an end or a reset */
}

void StalledConnection::release()
{
    if (m_fd >= 0)
        net_close(m_fd);
    // Marks the connection as released, so a second call or the destructor does not close a
    // descriptor number that the system may have given to another socket by then.
    m_fd = -1;
}
} // namespace fakedev
