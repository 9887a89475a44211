/*
 * The list engine: the variable-length lists of the configuration exports on top of the
 * call engine, one wire-list shape per list.
 *
 * A list Get hands the device the caller's buffer length, reads the answer into a wire
 * list of the call's own and hands it to the caller through the length protocol
 * (core/qx_sdk_lengths.h: 467 with the needed length when the block is too small, a
 * length of 0 with no block asks for the length), copying it into the caller's block (a
 * header ending with the count, then the elements); 357 when the answer carries no
 * element array (or only for a non-empty list, as the list says), with the length and
 * the count written. A list Set or Del sends the caller's elements as a counted wire
 * list.
 *
 * Counts from the device never drive a copy beyond what arrived or beyond the caller's
 * block, and the count written is the number of elements copied; sizes are computed in
 * 64 bits.
 */
#ifndef QX_API_LIST_H
#define QX_API_LIST_H

#include <cstdint>
#include <cstring>

#include "qx_api_engine.h"
#include "qx_sdk_lengths.h"

namespace qx
{
namespace api
{
using qx::length_args_given;
using qx::FitLength;
using qx::give_length;
using qx::LengthRow;
using qx::list_need;
using qx::ShortShows;
using qx::ShortText;

/* The texts of a list export beside those of its row. */
struct ListTexts
{
    ShortText stShort;      /* 467: the caller's length and the need */
    const char *pcNoArray;  /* 357: nothing, the received array ("%p"), or the stated count and the array ("%lu", "%p") */
    const char *pcNoMemory; /* 359: the byte count ("%d") */
    bool bNoArrayCount;     /* pcNoArray shows the stated count first */

    constexpr ListTexts(ShortText short_text, const char *no_array = "param invalid, pstList[%p]",
                        const char *no_memory = "malloc fail, size[%d]")
        : stShort(short_text),
          pcNoArray(format_fits(no_array, "p") || format_fits(no_array, "") || format_fits(no_array, "up")
                        ? no_array
                        : throw "the missing-array text shows nothing, one %p, or one %lu and one %p"),
          pcNoMemory(format_fits(no_memory, "d") ? no_memory : throw "the memory text shows one %d"),
          bNoArrayCount(format_fits(no_array, "up"))
    {
    }
};

/* What an answer without its element array gives. */
enum class NoArray
{
    Fails,            /* 357, an empty list too */
    FailsUnlessEmpty, /* 357 only when the device stated elements */
    Empty             /* an empty list, whatever the device stated */
};

/* One list: the wire list W with its count, its arrived length and its elements E, and
 * where the caller's block holds the count and the first element. */
template <class W, class E> struct ListShape
{
    ULONG W::*pulCount;
    int W::*piArrived;
    E *W::*ppItems;
    std::size_t ulCountAt; /* offset of the count in the caller's block */
    std::size_t ulHeader;  /* offset of the first element */
    NoArray enNoArray;
    bool bSendInPlace = false; /* a Set sends the caller's elements where they stand, no copy */
    bool bLengthKept = false; /* a Get that fits leaves the caller's length as it was (else: the need) */
};

/* The elements to copy of a received list: as many as the device stated, never more than
 * arrived (none without an array). */
inline ULONG list_copied(ULONG ulStated, const void *pvItems, int iArrived)
{
    if (!pvItems || iArrived <= 0)
        return 0;
    return static_cast<ULONG>(iArrived) < ulStated ? static_cast<ULONG>(iArrived) : ulStated;
}

void log_no_array(const ListTexts &texts, const Row &row, ULONG ulStated, const void *pvArray);
void log_no_memory(const ListTexts &texts, const Row &row, std::uint64_t ullBytes);

/* The call of a Get whose arguments were checked: the session, then fn(op, answer) into
 * a cleared answer of type W; then(answer) hands it over while the call's context, which
 * holds what the answer points to, is still open. */
template <class W, class Fn, class Then>
ULONG answered_get(const Row &row, const char *pcUserID, Fn &&fn, Then &&then)
{
    Frame frame(row);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    W stAnswer;
    std::memset(&stAnswer, 0, sizeof stAnswer);
    ulRet = frame.run([&](Op &op) { return fn(op, &stAnswer); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    return then(static_cast<const W &>(stAnswer));
}

/* The same for a Get that takes the length of the caller's buffer, with the check of the
 * user ID, the length and the buffer (a length of 0 with no buffer asks for the need);
 * fn(op, ulBufferLen, answer) runs the operation. */
template <class W, class Fn, class Then>
ULONG length_get(const Row &row, const char *pcUserID, ULONG *pulBufferLen, const void *pvBuffer, Fn &&fn,
                 Then &&then)
{
    if (!length_args_given(row, pcUserID, pulBufferLen, pvBuffer))
        return ERR_SDK_INPUT_PARAM_INVALID;
    const ULONG ulLen = *pulBufferLen;
    return answered_get<W>(row, pcUserID, [&](Op &op, W *pstAnswer) { return fn(op, ulLen, pstAnswer); }, then);
}

/* A list Get: fn(op, ulBufferLen, wire) runs the operation; fill(wire, block), when
 * given, fills the header fields beyond the count. */
template <class W, class E, class Fn, class Fill>
ULONG list_get(const Row &row, const ListTexts &texts, const ListShape<W, E> &shape, const char *pcUserID,
               ULONG *pulBufferLen, void *pvBlock, Fn &&fn, Fill &&fill)
{
    return length_get<W>(row, pcUserID, pulBufferLen, pvBlock, fn, [&](const W &stWire) -> ULONG {
        const ULONG ulStated = stWire.*shape.pulCount;
        const E *pstItems = stWire.*shape.ppItems;
        const LengthRow stLength(texts.stShort, shape.bLengthKept ? FitLength::Kept : FitLength::Need, row);
        const ULONG ulRet = give_length(stLength, pulBufferLen, list_need(shape.ulHeader, sizeof(E), ulStated), [&] {
            const ULONG ulCopied = list_copied(ulStated, pstItems, stWire.*shape.piArrived);
            unsigned char *pucBlock = static_cast<unsigned char *>(pvBlock);
            std::memcpy(pucBlock + shape.ulCountAt, &ulCopied, sizeof ulCopied);
            fill(stWire, pvBlock);
            if (ulCopied)
                std::memcpy(pucBlock + shape.ulHeader, pstItems, sizeof(E) * ulCopied);
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        });
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
        if (!pstItems && (shape.enNoArray == NoArray::Fails || (shape.enNoArray == NoArray::FailsUnlessEmpty && ulStated != 0)))
        {
            log_no_array(texts, row, ulStated, pstItems);
            return ERR_SDK_COMMON_FAIL;
        }
        return ERR_SDK_SUCCEED;
    });
}

template <class W, class E, class Fn>
ULONG list_get(const Row &row, const ListTexts &texts, const ListShape<W, E> &shape, const char *pcUserID,
               ULONG *pulBufferLen, void *pvBlock, Fn &&fn)
{
    return list_get(row, texts, shape, pcUserID, pulBufferLen, pvBlock, fn, [](const W &, void *) {});
}

/* A list Set or Del: the caller's elements, as many as its header counts, go out as the
 * wire list that fn(op, wire) sends; fill(wire, block), when given, copies the header
 * fields beyond the count. */
template <class W, class E, class Fn, class Fill>
ULONG list_set(const Row &row, const ListTexts &texts, const ListShape<W, E> &shape, const char *pcUserID,
               const void *pvBlock, Fn &&fn, Fill &&fill)
{
    if (!pcUserID || !pvBlock)
    {
        log_check(row, pcUserID, {pvBlock});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(row);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const unsigned char *pucBlock = static_cast<const unsigned char *>(pvBlock);
    ULONG ulCount = 0;
    std::memcpy(&ulCount, pucBlock + shape.ulCountAt, sizeof ulCount);
    const std::uint64_t ullBytes = static_cast<std::uint64_t>(ulCount) * sizeof(E);

    W stWire;
    std::memset(&stWire, 0, sizeof stWire);
    stWire.*shape.pulCount = ulCount;
    if (ulCount && shape.bSendInPlace)
    {
        stWire.*shape.ppItems = const_cast<E *>(reinterpret_cast<const E *>(pucBlock + shape.ulHeader));
        stWire.*shape.piArrived = ulCount <= 0x7FFFFFFFu ? static_cast<int>(ulCount) : 0x7FFFFFFF;
    }
    else if (ulCount)
    {
        /* The wire list's length is an int: a count beyond it cannot be sent. */
        void *pvItems = ulCount <= 0x7FFFFFFFu && ullBytes <= SIZE_MAX ? frame.alloc(ullBytes) : nullptr;
        if (!pvItems)
        {
            log_no_memory(texts, row, ullBytes);
            return ERR_SDK_NO_MEMORY;
        }
        std::memcpy(pvItems, pucBlock + shape.ulHeader, ullBytes);
        stWire.*shape.ppItems = static_cast<E *>(pvItems);
        stWire.*shape.piArrived = static_cast<int>(ulCount);
    }
    fill(&stWire, pvBlock);
    return frame.run([&](Op &op) { return fn(op, &stWire); });
}

template <class W, class E, class Fn>
ULONG list_set(const Row &row, const ListTexts &texts, const ListShape<W, E> &shape, const char *pcUserID,
               const void *pvBlock, Fn &&fn)
{
    return list_set(row, texts, shape, pcUserID, pvBlock, fn, [](W *, const void *) {});
}
} // namespace api
} // namespace qx

#endif
