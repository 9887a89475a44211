/*
 * Text helpers shared by the wire code and the library: fixed CHAR fields, words
 * compared without regard to case, endpoints and bounded decimal numbers. A field
 * received from a device may fill its whole array without a terminating zero: every use
 * of one as text is bounded by its size.
 */
#ifndef QX_TEXT_H
#define QX_TEXT_H

#include <cstddef>
#include <cstdio>
#include <cstring>

namespace qx
{
/* ASCII words equal without regard to letter case ("Content-Length", "INF"). */
inline bool same_word(const char *a, const char *b)
{
    for (; *a && *b; ++a, ++b)
    {
        unsigned char x = static_cast<unsigned char>(*a), y = static_cast<unsigned char>(*b);
        if (x != y && !(x >= 'A' && x <= 'Z' && x + 32 == y) && !(y >= 'A' && y <= 'Z' && y + 32 == x))
            return false;
    }
    return *a == *b;
}

/* The field holds exactly the text (the field may lack its terminator). */
inline bool field_equals(const char *pcField, size_t ulSize, const char *pcText)
{
    size_t n = strnlen(pcField, ulSize);
    return std::strlen(pcText) == n && std::memcmp(pcField, pcText, n) == 0;
}

template <size_t N> bool field_equals(const char (&acField)[N], const char *pcText)
{
    return field_equals(acField, N, pcText);
}

/* How many bytes of a text of ulLen bytes a copy of at most ulMax keeps: all of them
 * when they fit; otherwise ulMax, moved back to the start of the UTF-8 sequence that a
 * cut there would split (a lead byte before the cut whose sequence goes on past it with
 * continuation bytes, as far as the text reaches). Bytes that form no such sequence are
 * cut where the limit falls, as are texts in any other coding. Out of line: inlined into
 * a copy from a small array, the look past the limit (which only a longer text reaches)
 * reads to the compiler as a read past the array. */
[[gnu::noinline]] inline size_t cut_length(const char *pcText, size_t ulLen, size_t ulMax)
{
    if (ulLen <= ulMax)
        return ulLen;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pcText);
    auto continuation = [p](size_t i) { return (p[i] & 0xC0) == 0x80; };
    size_t i = ulMax;
    while (i > 0 && ulMax - i < 3 && continuation(i - 1))
        --i;
    if (i == 0 || continuation(i - 1))
        return ulMax; /* no lead byte within a sequence's reach */
    const size_t ulLead = i - 1;
    const unsigned char c = p[ulLead];
    const size_t ulSeq = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 1;
    if (ulLead + ulSeq <= ulMax)
        return ulMax; /* the sequence ends before the cut */
    for (size_t k = ulMax; k < ulLead + ulSeq && k < ulLen; ++k)
        if (!continuation(k))
            return ulMax; /* broken off in the text itself */
    return ulLead;
}

/* The first n bytes of pcSrc into a zero-filled destination of ulDstSize bytes (n at
 * most ulDstSize). */
inline void copy_prefix(char *pcDst, size_t ulDstSize, const char *pcSrc, size_t n)
{
    std::memset(pcDst, 0, ulDstSize);
    std::memcpy(pcDst, pcSrc, n);
}

/* Copies at most ulMax characters of a text (or of a field of ulSrcSize bytes) into a
 * zero-filled destination of ulDstSize bytes. The destination is terminated whenever
 * ulMax is below its size; an ulMax of its size lets a text fill a field of the device's
 * records whole, without a terminator, as those fields allow. A text that fits is copied
 * byte for byte; one that does not is cut before a character, never inside one
 * (cut_length). */
inline void copy_text(char *pcDst, size_t ulDstSize, const char *pcSrc, size_t ulSrcSize, size_t ulMax)
{
    if (ulDstSize == 0)
        return;
    const size_t ulLimit = ulMax < ulDstSize ? ulMax : ulDstSize;
    copy_prefix(pcDst, ulDstSize, pcSrc, cut_length(pcSrc, strnlen(pcSrc, ulSrcSize), ulLimit));
}

/* The same for bytes that are cut exactly at ulMax, whatever they hold: a local path,
 * whose cut names another file anyway, keeps the bytes the caller gave. */
inline void copy_bytes(char *pcDst, size_t ulDstSize, const char *pcSrc, size_t ulSrcSize, size_t ulMax)
{
    if (ulDstSize == 0)
        return;
    const size_t ulLimit = ulMax < ulDstSize ? ulMax : ulDstSize;
    const size_t n = strnlen(pcSrc, ulSrcSize);
    copy_prefix(pcDst, ulDstSize, pcSrc, n < ulLimit ? n : ulLimit);
}

/* A field into an array: at most ulMax characters (by default one less than the array
 * holds, so that it is terminated), never more than fit. */
template <size_t M, size_t N>
void copy_field(char (&acDst)[M], const char (&acSrc)[N], size_t ulMax = M - 1)
{
    copy_text(acDst, M, acSrc, N, ulMax);
}

/* A C text into a terminated array. */
template <size_t M> void copy_string(char (&acDst)[M], const char *pcSrc)
{
    copy_text(acDst, M, pcSrc, M, M - 1);
}

/* The endpoint "http://<host>:<port>" into pcBuf, cut to its size; the host is a text or
 * a field of ulHostSize bytes. */
inline void make_endpoint(char *pcBuf, size_t ulSize, const char *pcHost, size_t ulHostSize, unsigned usPort)
{
    if (ulSize == 0)
        return;
    int n = std::snprintf(pcBuf, ulSize, "http://%.*s:%u", static_cast<int>(strnlen(pcHost, ulHostSize)), pcHost,
                          usPort);
    if (n < 0)
        pcBuf[0] = '\0';
}

/* Reads the decimal digits at *ps, at least one, into *pullValue while the number stays
 * at most ullMax; *ps then points past them. The digits end at the first other character
 * or at pcEnd (NULL: at the text's terminator). False, with *ps unchanged, when no digit
 * stands there or the number exceeds ullMax. */
inline bool read_decimal(const char **ps, const char *pcEnd, unsigned long long ullMax,
                         unsigned long long *pullValue)
{
    const char *s = *ps;
    if (s == pcEnd || *s < '0' || *s > '9')
        return false;
    unsigned long long v = 0;
    for (; s != pcEnd && *s >= '0' && *s <= '9'; ++s)
    {
        unsigned d = static_cast<unsigned>(*s - '0');
        if (d > ullMax || v > (ullMax - d) / 10)
            return false;
        v = v * 10 + d;
    }
    *pullValue = v;
    *ps = s;
    return true;
}

inline bool read_decimal(const char **ps, unsigned long long ullMax, unsigned long long *pullValue)
{
    return read_decimal(ps, nullptr, ullMax, pullValue);
}

/* An optional sign ('+' or '-') and the decimal digits right after it, as read_decimal
 * reads them: the magnitude into *pullMagnitude, at most ullMax, or ullMaxNegative after
 * a minus; *pbNegative tells the sign. False, with *ps unchanged, when no digit follows
 * the sign or the magnitude exceeds its bound. */
inline bool read_signed_decimal(const char **ps, unsigned long long ullMax, unsigned long long ullMaxNegative,
                                bool *pbNegative, unsigned long long *pullMagnitude)
{
    const char *s = *ps;
    const bool bNegative = *s == '-';
    if (*s == '+' || *s == '-')
        ++s;
    if (!read_decimal(&s, bNegative ? ullMaxNegative : ullMax, pullMagnitude))
        return false;
    *pbNegative = bNegative;
    *ps = s;
    return true;
}
} // namespace qx

#endif
