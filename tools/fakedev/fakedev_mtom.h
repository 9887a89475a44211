/*
 * The fake camera's attachment side: its own reader and writer of MTOM messages
 * (multipart/related with an application/xop+xml root part), independent of the
 * library's bindings.
 */
#ifndef QX_FAKEDEV_MTOM_H
#define QX_FAKEDEV_MTOM_H

#include <string>
#include <vector>

#include "fakedev.h"

namespace fakedev
{
struct MimePart
{
    std::vector<std::pair<std::string, std::string>> headers; /* in order, names as sent */
    std::string body;

    std::string header(const std::string &name) const;
    /* The Content-ID as sent (brackets included when it has them). */
    std::string content_id() const { return header("Content-ID"); }
    std::string content_type() const { return header("Content-Type"); }
};

/* The parameter of a header value ("boundary" of a Content-Type), quotes removed; "". */
std::string header_param(const std::string &value, const std::string &name);

/* Splits a multipart body by its boundary; false when it is not well formed. */
bool parse_multipart(const std::string &body, const std::string &boundary, std::vector<MimePart> *parts);

/* The parts of an MTOM request (root first); false when the request is no multipart. */
bool request_parts(const Request &r, std::vector<MimePart> *parts);

/* One attachment of an answer. */
struct Attachment
{
    std::string id;   /* written as the Content-ID, bracketed or not (see MtomForm) */
    std::string type; /* the part's Content-Type */
    std::string data;
};

struct MtomForm
{
    bool bracketed_ids = true; /* "Content-ID: <id>" (false: "Content-ID: id") */
    bool chunked = false;      /* HTTP chunked body instead of a Content-Length */
    size_t chunk_size = 4096;
};

/* A SOAP 1.1 answer as MTOM: the envelope (header_content in its Header, when not empty,
 * and body_content in its Body) as root part, then the attachments. */
Reply mtom_answer(const std::string &header_content, const std::string &body_content,
                  const std::vector<Attachment> &attachments, const MtomForm &form = MtomForm());

/* Any whole envelope as the root part of an MTOM answer, then the attachments; the root
 * part's type is the envelope's own (start_info: "text/xml" for SOAP 1.1,
 * "application/soap+xml" for SOAP 1.2). */
Reply mtom_envelope_answer(const std::string &envelope, const std::vector<Attachment> &attachments,
                           const MtomForm &form = MtomForm(), const std::string &start_info = "text/xml");

/* The security header that the device echoes: a UsernameToken whose wsu:Id is user_id. */
std::string user_token_header(const std::string &user_id);

/* An HTTP 200 answer holding body with the content type, in the form asked for. */
std::string http_answer(const std::string &content_type, const std::string &body, bool chunked, size_t chunk_size);
} // namespace fakedev

#endif
