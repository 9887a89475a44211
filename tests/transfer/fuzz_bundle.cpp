/*
 * Fuzz target for the picture bundle, a file that the device writes: the input is taken
 * as a bundle and as vehicle information. Whatever it holds, nothing outside it is read,
 * and a bundle the parser accepts is laid out exactly: at most the table's pictures,
 * each inside the bundle, the pictures and their length words ending right before the
 * tail.
 */
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "qx_sdk_bundle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 0x7FFFFFFF)
        return 0;
    /* an exact copy, so that a read past the end is caught */
    std::vector<UCHAR> bundle(data, data + size);
    /* the whole input as vehicle information, too */
    ULONG ulFlag = 0;
    LONG lIndex = 0;
    (void)QX_SDK_GetImageIndex(reinterpret_cast<const CHAR *>(bundle.data()), static_cast<ULONG>(size), &ulFlag,
                               &lIndex);
    if (ulFlag > 1)
        std::abort();
    ULONG ulStart = 0, ulNum = 0, ulIsTs = 0;
    LONG lTsIndex = 0;
    ULONG aulLen[qx::kMaxBundlePictures];
    if (QX_SDK_ParseJpegBundle(bundle.empty() ? nullptr : bundle.data(), static_cast<LONG>(size), &ulIsTs, &lTsIndex,
                               &ulStart, &ulNum, aulLen) != 0)
        return 0;
    if (ulNum > qx::kMaxBundlePictures)
        std::abort();
    uint64_t ullEnd = ulStart;
    for (ULONG i = 0; i < ulNum; ++i)
        ullEnd += aulLen[i] + (i + 1 < ulNum ? 4u : 0u);
    if (ulNum > 0 && ullEnd + 4 != size)
        std::abort();
    if (ulIsTs > 1)
        std::abort();
    return 0;
}
