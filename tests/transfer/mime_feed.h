/* A context positioned as the runtime leaves it after an answer's envelope when it defers
 * the attachments: the multipart stream after the envelope comes from a string, in reads
 * of a chosen size, plain or in HTTP chunks; the write callbacks record what they get.
 * Shared by the attachment reader's tests and its fuzz target. */
#ifndef QX_MIME_FEED_H
#define QX_MIME_FEED_H

#include <cstdio>
#include <cstring>
#include <string>
#include <deque>

#include "qx_sdk_mime_reader.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace mimefeed
{
struct Part
{
    std::string id, type, data;
    bool closed = false;
};

struct Feed
{
    std::string stream;
    size_t at = 0;
    size_t read_size = 1;
    int fail_write_at = -1; /* the write call (0, 1, ...) that fails; -1: none */
    bool refuse_open = false;
    int writes = 0;
    std::deque<Part> parts; /* handles stay valid as parts are added */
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
    f->parts.push_back(Part{id ? id : "", type ? type : "", "", false});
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

/* Runs the reader over f.stream (already chunked when chunked is set) with boundary. */
inline int run(Feed &f, const std::string &boundary, bool chunked_stream = false)
{
    qx::SoapContext ctx;
    struct soap *soap = ctx.get();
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
    return err;
}
} // namespace mimefeed

#endif
