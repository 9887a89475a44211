/*
 * Reads and writes multipart/related messages held entirely in strings. For a request,
 * request_parts checks the Content-Type, takes the boundary from it through header_param, and
 * parse_multipart cuts the body into parts. For an answer, mtom_answer wraps its content in a SOAP
 * 1.1 envelope, mtom_envelope_answer joins envelope and attachments with a fixed boundary, and
 * http_answer adds the HTTP framing. Nothing is kept between calls.
 */
#include "fakedev_mtom.h"

#include "fakedev_net.h" /* strcasecmp */

#include <algorithm>
#include <cstdio>

namespace fakedev
{
namespace
{
constexpr char kBoundary[] = "==fake-camera-mime-boundary==";

std::string trim(const std::string &s)
{
    // For an empty or blank string both positions are npos, so b must be tested before substr,
    // which would throw.
    size_t b = s.find_first_not_of(" \t");
    size_t e = s.find_last_not_of(" \t");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}
} // namespace

std::string MimePart::header(const std::string &name) const
{
    for (const auto &h : headers)
        if (strcasecmp(h.first.c_str(), name.c_str()) == 0)
            return h.second;
    return "";
}

std::string header_param(const std::string &value, const std::string &name)
{
    // The search starts behind the first semicolon, so the media type itself is no parameter. In
    // a/b; boundary="xy" the "=" is at 13 and the quotes at 14 and 17, which gives the 2
    // characters from 15: xy.
    size_t pos = 0;
    while ((pos = value.find(';', pos)) != std::string::npos)
    {
        ++pos;
        size_t eq = value.find('=', pos);
        if (eq == std::string::npos)
            return "";
        std::string key = trim(value.substr(pos, eq - pos));
        size_t vstart = eq + 1;
        std::string v;
        if (vstart < value.size() && value[vstart] == '"')
        {
            size_t vend = value.find('"', vstart + 1);
            v = value.substr(vstart + 1, vend == std::string::npos ? std::string::npos : vend - vstart - 1);
        }
        else
        {
            size_t vend = value.find(';', vstart);
            v = trim(value.substr(vstart, vend == std::string::npos ? std::string::npos : vend - vstart));
        }
        if (strcasecmp(key.c_str(), name.c_str()) == 0)
            return v;
    }
    return "";
}

// True only when the closing delimiter is reached after at least one part. On failure, parts keeps
// what was read up to that point.
bool parse_multipart(const std::string &body, const std::string &boundary, std::vector<MimePart> *parts)
{
    parts->clear();
    if (boundary.empty())
        return false;
    const std::string delim = "--" + boundary;
    size_t pos = body.find(delim);
    if (pos == std::string::npos)
        return false;
    for (;;)
    {
        // Each round starts with pos on the first hyphen of a delimiter. The delimiter was found
        // whole, so pos cannot pass the body's end here and compare cannot throw.
        pos += delim.size();
        if (body.compare(pos, 2, "--") == 0)
            return !parts->empty(); /* the closing delimiter */
        if (body.compare(pos, 2, "\r\n") != 0)
            return false;
        pos += 2;
        size_t hend = body.find("\r\n\r\n", pos);
        if (hend == std::string::npos)
            return false;
        MimePart part;
        size_t hp = pos;
        while (hp < hend)
        {
            size_t e = body.find("\r\n", hp);
            if (e == std::string::npos || e > hend)
                e = hend;
            std::string line = body.substr(hp, e - hp);
            size_t c = line.find(':');
            if (c != std::string::npos)
                part.headers.emplace_back(line.substr(0, c), trim(line.substr(c + 1)));
            // For the last header line e equals hend, so this step goes past hend and ends the
            // loop.
            hp = e + 2;
        }
        size_t data = hend + 4;
        // The line break before a delimiter belongs to the delimiter, not to the data. The data
        // may therefore hold line breaks of its own, and an empty part gives next == data.
        size_t next = body.find("\r\n" + delim, data);
        if (next == std::string::npos)
            return false;
        part.body = body.substr(data, next - data);
        parts->push_back(std::move(part));
        pos = next + 2;
    }
}

bool request_parts(const Request &r, std::vector<MimePart> *parts)
{
    const std::string ct = r.header("Content-Type");
    // A failure here leaves parts untouched, whereas parse_multipart clears it first.
    if (strncasecmp(ct.c_str(), "multipart/related", 17) != 0)
        return false;
    return parse_multipart(r.body, header_param(ct, "boundary"), parts);
}

std::string http_answer(const std::string &content_type, const std::string &body, bool chunked, size_t chunk_size)
{
    std::string out = "HTTP/1.1 200 OK\r\nServer: fake-camera\r\nContent-Type: " + content_type + "\r\n";
    if (!chunked)
        return out + "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    out += "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    char size_text[32];
    // chunk_size must not be 0, or p would never advance. Ten bytes in chunks of 4 go out as 4, 4
    // and 2, and sizes are hexadecimal: 4096 is written as 1000.
    for (size_t p = 0; p < body.size(); p += chunk_size)
    {
        const size_t n = std::min(chunk_size, body.size() - p);
        std::snprintf(size_text, sizeof size_text, "%zx\r\n", n);
        out += size_text;
        out.append(body, p, n);
        out += "\r\n";
    }
    return out + "0\r\n\r\n";
}

std::string user_token_header(const std::string &user_id)
{
    return "<wsse:Security SOAP-ENV:mustUnderstand=\"1\"><wsse:UsernameToken wsu:Id=\"" + xml_escape(user_id) +
           "\"><wsse:Username>admin</wsse:Username></wsse:UsernameToken></wsse:Security>";
}

Reply mtom_answer(const std::string &header_content, const std::string &body_content,
                  const std::vector<Attachment> &attachments, const MtomForm &form)
{
    // Both contents are inserted unescaped, so they must be finished XML; they may use the
    // prefixes declared here, as user_token_header does.
    std::string env = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                      "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
                      "xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" "
                      "xmlns:xmime4=\"http://www.w3.org/2004/11/xmlmime\" "
                      "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
                      "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">";
    if (!header_content.empty())
        env += "<SOAP-ENV:Header>" + header_content + "</SOAP-ENV:Header>";
    env += "<SOAP-ENV:Body>" + body_content + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return mtom_envelope_answer(env, attachments, form);
}

Reply mtom_envelope_answer(const std::string &env, const std::vector<Attachment> &attachments, const MtomForm &form,
                           const std::string &start_info)
{
    const std::string delim = std::string("--") + kBoundary;
    std::string body = delim + "\r\nContent-Type: application/xop+xml; charset=utf-8; type=\"" + start_info +
                       "\"\r\nContent-Transfer-Encoding: binary\r\nContent-ID: <root.message@fake-camera>\r\n\r\n" +
                       env;
    for (const Attachment &a : attachments)
    {
        body += "\r\n" + delim + "\r\nContent-Type: " + a.type + "\r\nContent-Transfer-Encoding: binary\r\nContent-ID: " +
                (form.bracketed_ids ? "<" + a.id + ">" : a.id) + "\r\n\r\n";
        body += a.data;
    }
    body += "\r\n" + delim + "--\r\n";
    // The boundary contains "=", so it needs the quotes. start must equal the root part's
    // Content-ID above.
    const std::string ct = std::string("multipart/related; charset=utf-8; boundary=\"") + kBoundary +
                           "\"; type=\"application/xop+xml\"; start=\"<root.message@fake-camera>\"; "
                           "start-info=\"" + start_info + "\"";
    return Reply::raw(http_answer(ct, body, form.chunked, form.chunk_size));
}
} // namespace fakedev
