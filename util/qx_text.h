/*
 * Text helpers shared by the wire code and the library: fixed CHAR fields and words
 * compared without regard to case. A field received from a device may fill its whole
 * array without a terminating zero: every use of one as text is bounded by its size.
 */
#ifndef QX_TEXT_H
#define QX_TEXT_H

#include <cstddef>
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

/* Copies at most ulMax characters of a text (or of a field of ulSrcSize bytes) into a
 * zero-filled destination of ulDstSize bytes, always leaving a terminator. */
inline void copy_text(char *pcDst, size_t ulDstSize, const char *pcSrc, size_t ulSrcSize, size_t ulMax)
{
    if (ulDstSize == 0)
        return;
    size_t n = strnlen(pcSrc, ulSrcSize);
    if (n > ulMax)
        n = ulMax;
    if (n > ulDstSize - 1)
        n = ulDstSize - 1;
    std::memset(pcDst, 0, ulDstSize);
    std::memcpy(pcDst, pcSrc, n);
}

/* A field into a terminated array: at most ulMax characters, never more than fit. */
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
} // namespace qx

#endif
