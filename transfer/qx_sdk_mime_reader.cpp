/*
 * The attachments of an answer, read after its envelope straight from the context's
 * receive buffer: each buffer is searched for the part's delimiter with memchr and
 * memcmp and handed on in one piece, so that a part costs one write callback per receive
 * instead of a comparison per byte.
 */
#include "qx_sdk_mime_reader.h"

#include <cstring>
#include <string>

#include "soapH.h"

namespace
{
/* The search for the delimiter that ends a part, CR LF "--" boundary, over the blocks of
 * a stream. Bytes that may begin the delimiter at the end of one block are held back
 * (they are always the delimiter's own first bytes, so only their count is kept) until
 * the next block shows whether they do. */
class DelimiterScan
{
public:
    explicit DelimiterScan(const char *pcBoundary) : m_strDelimiter(std::string("\r\n--") + pcBoundary) {}

    bool found() const { return m_bFound; }
    void restart()
    {
        m_ulHeld = 0;
        m_bFound = false;
    }

    /* Hands the part's bytes of the block to emit (bool emit(const char *, size_t), false
     * stops) and returns how many bytes of the block it took: all of them, or those up to
     * the end of the delimiter once it is found. */
    template <class Emit> size_t feed(const char *p, size_t n, Emit &&emit)
    {
        const char *d = m_strDelimiter.data();
        const size_t L = m_strDelimiter.size();
        if (m_ulHeld > 0)
        {
            /* The held bytes d[0..held) go on in this block, or a later start among them
             * does (d[j..held) equal to d[0..held-j)); else they were part data. */
            size_t j = 0;
            for (; j < m_ulHeld; ++j)
            {
                const size_t h = m_ulHeld - j;
                const size_t m = L - h < n ? L - h : n;
                if (std::memcmp(d + j, d, h) == 0 && std::memcmp(p, d + h, m) == 0)
                    break;
            }
            if (j > 0 && !emit(d, j))
                return 0;
            if (j < m_ulHeld)
            {
                const size_t h = m_ulHeld - j;
                if (n >= L - h)
                {
                    m_ulHeld = 0;
                    m_bFound = true;
                    return L - h;
                }
                m_ulHeld = h + n;
                return n;
            }
            m_ulHeld = 0;
        }
        for (size_t at = 0; at < n;)
        {
            const char *r = static_cast<const char *>(std::memchr(p + at, d[0], n - at));
            if (!r)
                break;
            const size_t pos = static_cast<size_t>(r - p);
            const size_t m = L < n - pos ? L : n - pos;
            if (std::memcmp(r, d, m) == 0)
            {
                if (pos > 0 && !emit(p, pos))
                    return 0;
                if (m == L)
                {
                    m_bFound = true;
                    return pos + L;
                }
                m_ulHeld = m; /* the block ends inside what may be the delimiter */
                return n;
            }
            at = pos + 1;
        }
        if (n > 0 && !emit(p, n))
            return 0;
        return n;
    }

private:
    std::string m_strDelimiter;
    size_t m_ulHeld = 0;
    bool m_bFound = false;
};

/* Reads the stream up to and through the next delimiter, handing the bytes before it to
 * the write callback with handle (none: they are dropped). SOAP_OK, the write callback's
 * error, or the runtime's end-of-stream error when the stream ends first. */
int read_to_delimiter(struct soap *soap, DelimiterScan &scan, void *handle)
{
    auto emit = [soap, handle](const char *p, size_t n) {
        if (!handle || !soap->fmimewrite)
            return true;
        const int iErr = soap->fmimewrite(soap, handle, p, n);
        if (iErr)
            soap->error = iErr;
        return iErr == SOAP_OK;
    };
    scan.restart();
    if (soap->ahead)
    {
        /* a character that the runtime has taken out of the buffer already */
        if (static_cast<int>(soap->ahead) == EOF)
            return soap->error = SOAP_CHK_EOF;
        const char c = static_cast<char>(soap->ahead);
        soap->ahead = 0;
        (void)scan.feed(&c, 1, emit);
        if (soap->error)
            return soap->error;
    }
    while (!scan.found())
    {
        if (soap->bufidx >= soap->buflen && soap_recv(soap))
            return soap->error = SOAP_CHK_EOF;
        const size_t ulTaken = scan.feed(soap->buf + soap->bufidx, soap->buflen - soap->bufidx, emit);
        if (soap->error)
            return soap->error;
        soap->bufidx += ulTaken;
    }
    return SOAP_OK;
}

/* Padding after a delimiter, as the runtime's own reader takes it: any control byte or
 * blank. */
bool is_blank(soap_wchar c)
{
    return c >= 0 && c <= 32;
}

/* After a delimiter: true for the closing one ("--"), false with the next part's header
 * read into soap->mime.last, or the error. */
int read_after_delimiter(struct soap *soap, bool *pbClosing)
{
    soap_wchar c = soap_getchar(soap);
    while (c == 0)
        c = soap_getchar(soap); /* the runtime's reader passes over NUL bytes here too */
    *pbClosing = c == '-' && soap_getchar(soap) == '-';
    if (*pbClosing)
        return SOAP_OK;
    while (c != '\r' && is_blank(c))
        c = soap_getchar(soap);
    if (c != '\r' || soap_getchar(soap) != '\n')
        return soap->error = soap->error ? soap->error : SOAP_MIME_ERROR;
    return soap_getmimehdr(soap);
}

int read_parts(struct soap *soap)
{
    if (!soap->mime.boundary)
        return soap->error = SOAP_MIME_ERROR;
    DelimiterScan scan(soap->mime.boundary);
    /* the rest of the root part, after the envelope */
    if (read_to_delimiter(soap, scan, nullptr))
        return soap->error;
    for (;;)
    {
        bool bClosing = false;
        if (read_after_delimiter(soap, &bClosing))
            return soap->error;
        if (bClosing)
            return SOAP_OK;
        const struct soap_multipart *pstPart = soap->mime.last;
        void *handle = soap->fmimewriteopen ? soap->fmimewriteopen(soap, nullptr, pstPart->id, pstPart->type,
                                                                    pstPart->description, pstPart->encoding)
                                            : nullptr;
        if (!handle)
            return soap->error = soap->error ? soap->error : SOAP_MIME_ERROR; /* never kept in memory */
        (void)read_to_delimiter(soap, scan, handle);
        if (soap->fmimewriteclose)
            soap->fmimewriteclose(soap, handle);
        if (soap->error)
            return soap->error;
    }
}
} // namespace

void qx::defer_attachments(struct soap *soap)
{
    soap_post_check_mime_attachments(soap);
}

int qx::read_attachments(struct soap *soap)
{
    if (!soap->error && (soap->mode & SOAP_ENC_MIME) && (soap->mode & SOAP_MIME_POSTCHECK))
        (void)read_parts(soap);
    soap->mode &= ~SOAP_ENC_MIME;
    soap->imode &= ~SOAP_MIME_POSTCHECK;
    soap->keep_alive = 0; /* the runtime kept the connection open for this reader */
    return soap_closesock(soap);
}
