/*
 * The length protocol: the one step of every Get whose answer has a length of its own (a
 * list, a text, a file, the data of a pass-through). The caller states the size of its
 * buffer in a ULONG that it passes by pointer; after a successful device call the export
 * compares it with what the answer needs:
 *
 *   constexpr CallRow kGetCapability{"Input Param Invalid: pcUserID[%p] pulLen[%p]", kNoUser, "..."};
 *   constexpr LengthRow kCapabilityLength{{"input buflen [%lu] less than realsize[%lu] ", ShortShows::LengthText},
 *                                         FitLength::Need, kGetCapability};
 *   ... return give_length(kCapabilityLength, pulLen, ullNeed, [&] { ...the copy...; return ERR_SDK_SUCCEED; });
 *
 * - A length of 0 with no buffer asks for the need (buffer_given()): the call runs and
 *   ends in 467 with the need written back.
 * - A length below the need: the row's 467 line (level 4, code 467, the caller's length
 *   and the need as its text shows them), the need written back, 467. Nothing else of the
 *   caller's is written.
 * - Otherwise the copy runs; once it has succeeded the need is written back, unless the
 *   row keeps the caller's length (the copy may then write a length of its own). A copy
 *   that fails (with its code, which it has logged) leaves the length as it was.
 * - A need beyond 32 bits follows the one rule that include/qx_sdk_ipc_lists.h gives the
 *   callers: the need is computed and compared in 64 bits, and written back (and shown
 *   by the 467 line) as as_length() holds it.
 *
 * A buffer of fixed size that the caller does not state (the 256 bytes of a stream
 * address) takes the same step without a length to write back: give_room().
 *
 * Every 467 text is checked at compile time: it shows two numbers, each "%lu" or "%d".
 */
#ifndef QX_CORE_LENGTHS_H
#define QX_CORE_LENGTHS_H

#include <cstdint>

#include "qx_sdk_call_engine.h"

namespace qx
{
/* A need as the caller's 32-bit length holds it: a need beyond 32 bits as 0xFFFFFFFF. */
constexpr ULONG as_length(std::uint64_t ullNeed)
{
    return ullNeed > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<ULONG>(ullNeed);
}

/* The bytes a list block needs for n elements: the header and room for at least one. */
constexpr std::uint64_t list_need(std::uint64_t ulHeader, std::uint64_t ulElement, std::uint64_t n)
{
    return ulHeader + ulElement * (n > 1 ? n : 1);
}

/* True when the caller's buffer is given, or its length is 0: a size query. */
constexpr bool buffer_given(ULONG ulLen, const void *pvBuffer)
{
    return ulLen == 0 || pvBuffer != nullptr;
}

/* True when pcUserID, the length pointer and the buffer are given (no buffer with a length
 * of 0: a size query); else logs the row's check text with the length pointer and the
 * buffer and gives false. */
inline bool length_args_given(const CallRow &row, const char *pcUserID, const ULONG *pulLen, const void *pvBuffer)
{
    if (pcUserID && pulLen && buffer_given(*pulLen, pvBuffer))
        return true;
    log_check(row, pcUserID, {pulLen, pvBuffer});
    return false;
}

/* What a 467 text shows, in its order. */
enum class ShortShows : unsigned char
{
    LengthNeed, /* the caller's length, then the need: "BufferLen[%lu] less than need[%lu]" */
    NeedLength, /* the need, then the caller's length: "ulRealSize[%lu] > ulBufferLen[%lu]" */
    LengthText  /* the caller's length, then the length of the text, the need less its terminating zero */
};

/* The conversion of the n-th number of a 467 text: 'u' (%lu) or 'd' (%d). */
constexpr char short_conversion(const char *f, int n)
{
    std::size_t i = 0;
    const char c0 = next_conversion(f, i);
    const char c1 = next_conversion(f, i);
    const char c2 = next_conversion(f, i);
    return (c0 == 'u' || c0 == 'd') && (c1 == 'u' || c1 == 'd') && c2 == '\0'
               ? (n == 0 ? c0 : c1)
               : throw "a 467 text shows two numbers, each %lu or %d";
}

/* A 467 text and what it shows. */
struct ShortText
{
    const char *pcText;
    ShortShows enShows;
    char cFirst;  /* 'u': the first number as %lu; 'd': as %d */
    char cSecond; /* the same for the second */

    constexpr ShortText(const char *f, ShortShows shows = ShortShows::LengthNeed)
        : pcText(f), enShows(shows), cFirst(short_conversion(f, 0)), cSecond(short_conversion(f, 1))
    {
    }
};

/* What a Get that fits leaves in the caller's length. */
enum class FitLength : unsigned char
{
    Need, /* the need, once the copy has succeeded */
    Kept  /* the length as the caller gave it, or what the copy writes there */
};

/* One export's length protocol: its 467 text, what a fit leaves in the length, and the
 * source name and line that the 467 line is logged with: the export's row's, when the
 * row is given, else the file and line where this row stands. Declare rows constexpr:
 * a 467 text that does not fit its numbers then fails the build. */
struct LengthRow
{
    ShortText stShort;
    FitLength enFit;
    const char *pcSource;
    unsigned uLine;

    constexpr LengthRow(ShortText short_text, FitLength fit = FitLength::Need, const char *source = __builtin_FILE(),
                        unsigned line = __builtin_LINE())
        : stShort(short_text), enFit(fit), pcSource(source), uLine(line)
    {
    }
    constexpr LengthRow(ShortText short_text, FitLength fit, const CallRow &row)
        : stShort(short_text), enFit(fit), pcSource(row.pcSource), uLine(row.uLine)
    {
    }
};

/* Logs the row's 467 line for the caller's length and the need. */
void log_short(const LengthRow &row, ULONG ulLen, std::uint64_t ullNeed);

/* The length protocol after a successful answer that needs ullNeed bytes: 467 (logged,
 * the need written back) when *pulLen is less; else copy()'s code, and the need written
 * back when the copy succeeded and the row writes it. */
template <class Copy> ULONG give_length(const LengthRow &row, ULONG *pulLen, std::uint64_t ullNeed, Copy &&copy)
{
    if (*pulLen < ullNeed)
    {
        log_short(row, *pulLen, ullNeed);
        *pulLen = as_length(ullNeed);
        return ERR_SDK_BUFFER_NOT_ENOUGH;
    }
    const ULONG ulRet = copy();
    if (ulRet == ERR_SDK_SUCCEED && row.enFit == FitLength::Need)
        *pulLen = as_length(ullNeed);
    return ulRet;
}

/* The same for a buffer of ulRoom bytes that the caller does not state: 467 (logged)
 * when the need is larger, else copy()'s code. */
template <class Copy> ULONG give_room(const LengthRow &row, ULONG ulRoom, std::uint64_t ullNeed, Copy &&copy)
{
    if (ulRoom < ullNeed)
    {
        log_short(row, ulRoom, ullNeed);
        return ERR_SDK_BUFFER_NOT_ENOUGH;
    }
    return copy();
}
} // namespace qx

#endif
