/*
 * The attachments of an answer, read after its envelope: what the runtime's receive
 * buffer still holds, then the socket's bytes in blocks of kTransferBlockBytes read
 * straight into a block of the reader's own. Each block is searched for the part's
 * delimiter with memchr and memcmp and handed on in one piece, so that a part costs one
 * write callback per receive instead of a comparison per byte.
 */
#include "qx_sdk_mime_reader.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "qx_limits.h"
#include "qx_sdk_log.h"
#include "soapH.h"

namespace
{
using RecvFn = size_t (*)(struct soap *, char *, size_t);

/* The reader's own receive block. It reads past the runtime's buffer only where the
 * runtime itself would read plain message bytes next: anywhere in a body sent with a
 * length, inside an HTTP chunk whose rest the runtime's buffer does not hold; the chunk
 * headers are left to the runtime. The bytes of a block that follow a part's end are
 * handed back: the context's receive function, while the block is in use, gives them
 * before the socket's next ones, so that the runtime reads the next part's header as it
 * would have from the socket, with its counts and chunk state as they would have been. */
class BlockSource
{
public:
    explicit BlockSource(struct soap *soap)
        : m_pstSoap(soap), m_pfRecv(soap->frecv), m_pcBlock(new (std::nothrow) char[qx::kTransferBlockBytes]),
          m_pstOuter(t_pstSources)
    {
        soap->frecv = recv_given_back;
        t_pstSources = this;
    }
    ~BlockSource()
    {
        m_pstSoap->frecv = m_pfRecv;
        t_pstSources = m_pstOuter;
    }
    BlockSource(const BlockSource &) = delete;
    BlockSource &operator=(const BlockSource &) = delete;

    /* The next bytes of the stream, read into the block once the runtime's buffer is
     * used up: their count with *pp set, 0 when the runtime must read next, -1 at the
     * end of the stream. */
    long read(const char **pp)
    {
        struct soap *soap = m_pstSoap;
        if (!m_pcBlock || soap->fpreparerecv || (soap->mode & (SOAP_ENC_DIME | SOAP_ENC_ZLIB)))
            return 0;
        size_t ulWant = qx::kTransferBlockBytes;
        if (chunked())
        {
            if (soap->chunksize == 0 || soap->chunkbuflen != 0)
                return 0; /* a chunk header comes next */
            ulWant = soap->chunksize < ulWant ? soap->chunksize : ulWant;
        }
        const size_t n = soap->frecv(soap, m_pcBlock.get(), ulWant);
        if (n == 0)
            return -1;
        if (chunked())
            soap->chunksize -= n;
        soap->count += n;
        if (soap->recv_maxlength && soap->count > soap->recv_maxlength)
            return -1;
        *pp = m_pcBlock.get();
        return static_cast<long>(n);
    }

    /* Hands the last n bytes of the block last read, from p on, back to the stream. */
    void give_back(const char *p, size_t n)
    {
        m_pcBack = p;
        m_ulBack = n;
        if (chunked())
            m_pstSoap->chunksize += n;
        m_pstSoap->count -= n;
    }

private:
    bool chunked() const { return (m_pstSoap->mode & SOAP_IO) == SOAP_IO_CHUNK; }

    static size_t recv_given_back(struct soap *soap, char *s, size_t n)
    {
        BlockSource *p = t_pstSources;
        while (p && p->m_pstSoap != soap)
            p = p->m_pstOuter;
        if (!p)
            return 0;
        if (p->m_ulBack == 0)
            return p->m_pfRecv(soap, s, n);
        const size_t k = n < p->m_ulBack ? n : p->m_ulBack;
        std::memmove(s, p->m_pcBack, k); /* s may be the block itself */
        p->m_pcBack += k;
        p->m_ulBack -= k;
        return k;
    }

    static thread_local BlockSource *t_pstSources; /* the blocks in use on this thread, innermost first */

    struct soap *m_pstSoap;
    RecvFn m_pfRecv;
    std::unique_ptr<char[]> m_pcBlock;
    const char *m_pcBack = nullptr;
    size_t m_ulBack = 0;
    BlockSource *m_pstOuter;
};
thread_local BlockSource *BlockSource::t_pstSources = nullptr;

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
int read_to_delimiter(struct soap *soap, BlockSource &source, DelimiterScan &scan, void *handle)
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
        if (soap->bufidx < soap->buflen)
        {
            const size_t ulTaken = scan.feed(soap->buf + soap->bufidx, soap->buflen - soap->bufidx, emit);
            if (soap->error)
                return soap->error;
            soap->bufidx += ulTaken;
            continue;
        }
        const char *pcBlock = nullptr;
        const long lRead = source.read(&pcBlock);
        if (lRead < 0)
            return soap->error = SOAP_CHK_EOF;
        if (lRead == 0)
        {
            if (soap_recv(soap))
                return soap->error = SOAP_CHK_EOF;
            continue;
        }
        const size_t n = static_cast<size_t>(lRead);
        const size_t ulTaken = scan.feed(pcBlock, n, emit);
        if (soap->error)
            return soap->error;
        if (ulTaken < n)
            source.give_back(pcBlock + ulTaken, n - ulTaken);
    }
    return SOAP_OK;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

/* Whether a reference names the part with the Content-ID pcPartID, as the runtime pairs
 * them: the same text, or the reference without its "cid:" (as it is or with its %XX
 * escapes decoded) equal to the Content-ID without its angle brackets. */
bool names_part(const char *pcRef, const char *pcPartID)
{
    if (!pcRef)
        return false;
    if (std::strcmp(pcRef, pcPartID) == 0)
        return true;
    if (std::strncmp(pcRef, "cid:", 4) == 0)
        pcRef += 4;
    size_t ulLen = std::strlen(pcPartID);
    if (ulLen >= 2 && pcPartID[0] == '<' && pcPartID[ulLen - 1] == '>')
    {
        ++pcPartID;
        ulLen -= 2;
    }
    if (std::strlen(pcRef) == ulLen && std::strncmp(pcRef, pcPartID, ulLen) == 0)
        return true;
    std::string strDecoded;
    for (const char *c = pcRef; *c; ++c)
    {
        const int hi = *c == '%' ? hex_digit(c[1]) : -1;
        const int lo = hi >= 0 ? hex_digit(c[2]) : -1;
        if (lo >= 0)
        {
            strDecoded += static_cast<char>(hi * 16 + lo);
            c += 2;
        }
        else
        {
            strDecoded += *c;
        }
    }
    return strDecoded.size() == ulLen && std::memcmp(strDecoded.data(), pcPartID, ulLen) == 0;
}

/* Takes the answer's references (its xop:Include elements, which the runtime keeps in
 * soap->xlist until the parts are read) that the part's Content-ID answers, as the
 * runtime's own reader does; true when there was one. */
bool take_references(struct soap *soap, const char *pcPartID)
{
    if (!pcPartID)
        return false;
    bool bNamed = false;
    for (struct soap_xlist **pp = &soap->xlist; *pp;)
    {
        struct soap_xlist *pstRef = *pp;
        if (names_part(pstRef->id, pcPartID))
        {
            *pp = pstRef->next;
            SOAP_FREE(soap, pstRef);
            bNamed = true;
        }
        else
        {
            pp = &pstRef->next;
        }
    }
    return bNamed;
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
    BlockSource source(soap);
    /* the rest of the root part, after the envelope */
    if (read_to_delimiter(soap, source, scan, nullptr))
        return soap->error;
    for (;;)
    {
        bool bClosing = false;
        if (read_after_delimiter(soap, &bClosing))
            return soap->error;
        if (bClosing)
            return SOAP_OK;
        const struct soap_multipart *pstPart = soap->mime.last;
        if (!take_references(soap, pstPart->id))
        {
            /* a part that the envelope does not refer to is no file of the answer */
            QX_LOG(QX_SDK_LOG_WARNING, 0, "Dropped attachment id=%s: the answer does not refer to it.",
                   pstPart->id ? pstPart->id : "");
            if (read_to_delimiter(soap, source, scan, nullptr))
                return soap->error;
            continue;
        }
        void *handle = soap->fmimewriteopen ? soap->fmimewriteopen(soap, nullptr, pstPart->id, pstPart->type,
                                                                    pstPart->description, pstPart->encoding)
                                            : nullptr;
        if (!handle)
            return soap->error = soap->error ? soap->error : SOAP_MIME_ERROR; /* never kept in memory */
        (void)read_to_delimiter(soap, source, scan, handle);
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
