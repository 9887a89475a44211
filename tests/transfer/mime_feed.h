/* A context positioned as the runtime leaves it after an answer's envelope when it defers
 * the attachments: the envelope's references (xop:Include hrefs) pending, the multipart
 * stream after the envelope from a string, in reads of a chosen size, plain or in HTTP
 * chunks; the write callbacks record what they get. Shared by the attachment reader's
 * tests and its fuzz target. */
#ifndef QX_MIME_FEED_H
#define QX_MIME_FEED_H

#include <cstdio>
#include <cstring>
#include <string>
#include <deque>
#include <vector>

#include "qx_sdk_mime_reader.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace mimefeed
{
struct Part
{
    std::string id, type, data;
    bool has_id = true; /* the part carried a Content-ID */
    bool closed = false;
};

struct Feed
{
    std::string stream;
    size_t at = 0;
    size_t read_size = 1;
    int fail_write_at = -1; /* the write call (0, 1, ...) that fails; -1: none */
    bool refuse_open = false;
    std::vector<std::string> refs; /* the envelope's references, in document order */
    int writes = 0;
    std::deque<Part> parts; /* handles stay valid as parts are added */
    size_t unanswered = 0;  /* references that no part answered */
};

inline size_t feed_recv(struct soap *soap, char *buf, size_t len)
{
    Feed *f = static_cast<Feed *>(soap->user);
    size_t n = f->stream.size() - f->at;
    n = n < len ? n : len;
    n = n < f->read_size ? n : f->read_size;
    std::memcpy(buf, f->stream.data() + f->at, n);
    f->at += n;
    return n;
}

inline void *feed_open(struct soap *soap, void *, const char *id, const char *type, const char *,
                       enum soap_mime_encoding)
{
    Feed *f = static_cast<Feed *>(soap->user);
    if (f->refuse_open)
        return nullptr;
    f->parts.push_back(Part{id ? id : "", type ? type : "", "", id != nullptr, false});
    return &f->parts.back();
}

inline int feed_write(struct soap *soap, void *handle, const char *buf, size_t len)
{
    Feed *f = static_cast<Feed *>(soap->user);
    if (f->writes++ == f->fail_write_at)
        return SOAP_EOF;
    static_cast<Part *>(handle)->data.append(buf, len);
    return SOAP_OK;
}

inline void feed_close(struct soap *soap, void *handle)
{
    (void)soap;
    static_cast<Part *>(handle)->closed = true;
}

/* The bytes in HTTP chunks of chunk bytes each, with the closing chunk. */
inline std::string chunked(const std::string &s, size_t chunk)
{
    std::string out;
    char head[32];
    for (size_t i = 0; i < s.size(); i += chunk)
    {
        const size_t n = s.size() - i < chunk ? s.size() - i : chunk;
        std::snprintf(head, sizeof head, "%zx\r\n", n);
        out += head + s.substr(i, n) + "\r\n";
    }
    return out + "0\r\n\r\n";
}

/* A reference of the envelope, kept by the context as the runtime keeps an xop:Include
 * until the parts are read. */
inline void refer(struct soap *soap, const std::string &href)
{
    struct Target
    {
        unsigned char *ptr;
        int size;
        char *id, *type, *options;
    };
    Target *t = static_cast<Target *>(soap_malloc(soap, sizeof(Target)));
    std::snprintf(soap->href, sizeof soap->href, "%s", href.c_str());
    (void)soap_attachment_forward(soap, &t->ptr, &t->size, &t->id, &t->type, &t->options);
    soap->href[0] = '\0';
}

/* Runs the reader over f.stream (already chunked when chunked is set) with boundary. */
inline int run(Feed &f, const std::string &boundary, bool chunked_stream = false)
{
    qx::SoapContext ctx;
    struct soap *soap = ctx.get();
    for (const std::string &r : f.refs)
        refer(soap, r);
    soap->user = &f;
    soap->frecv = feed_recv;
    soap->fmimewriteopen = feed_open;
    soap->fmimewrite = feed_write;
    soap->fmimewriteclose = feed_close;
    soap->recv_maxlength = 0;
    soap->mode |= SOAP_ENC_MIME | SOAP_MIME_POSTCHECK | (chunked_stream ? SOAP_IO_CHUNK : 0);
    soap->mime.boundary = soap_strdup(soap, boundary.c_str());
    soap->bufidx = soap->buflen = soap->chunksize = soap->chunkbuflen = 0;
    soap->ahead = 0;
    soap->error = SOAP_OK;
    const int err = qx::read_attachments(soap);
    soap->user = nullptr;
    f.unanswered = 0;
    for (const struct soap_xlist *x = soap->xlist; x; x = x->next)
        ++f.unanswered;
    return err;
}
} // namespace mimefeed

#endif
