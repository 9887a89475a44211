/*
 * The picture bundle: its parser, the search for the clip marker, and the write-close
 * callback that splits a stored bundle into picture and clip files.
 */
#include "qx_sdk_bundle.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "qx_sdk_attach.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "soapH.h"

namespace
{
constexpr uint32_t kHead = 0x77AA77AAu;
constexpr uint32_t kTail = 0x77AB77ABu;
/* Head, data length, two words, V: the bytes before the vehicle information. */
constexpr uint64_t kFixedHead = 20;
/* The fixed words around the pictures: the head's five, N and the tail. */
constexpr uint64_t kFixedWords = 28;

constexpr char kClipMarker[] = "<ImageType>50</ImageType>";
constexpr char kClipMarkerOther[] = "<ImageType>51</ImageType>";
constexpr char kIndexTag[] = "<ImageIndex>";

/* The suffix of the file that a single picture is written to before it replaces the
 * bundle. */
constexpr char kPartSuffix[] = ".part";

uint32_t be_word(const UCHAR *p)
{
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

const UCHAR *find_text(const UCHAR *pucData, ULONG ulLen, const char *pcText, size_t ulTextLen, ULONG *pulOffset)
{
    return QX_SDK_MemFind(pucData, ulLen, reinterpret_cast<const UCHAR *>(pcText), static_cast<ULONG>(ulTextLen),
                          pulOffset);
}

/* A decimal number as a text-to-integer conversion reads it (white space, an optional
 * sign, the digits), within [p, end); saturated at the limits of LONG, 0 without digits. */
LONG read_integer(const UCHAR *p, const UCHAR *end)
{
    const char *s = reinterpret_cast<const char *>(p);
    const char *pcEnd = reinterpret_cast<const char *>(end);
    while (s < pcEnd && (*s == ' ' || (*s >= '\t' && *s <= '\r')))
        ++s;
    bool bNegative = false;
    if (s < pcEnd && (*s == '+' || *s == '-'))
        bNegative = *s++ == '-';
    const unsigned long long ullLimit = bNegative ? 0x80000000ull : 0x7FFFFFFFull;
    unsigned long long ullValue = 0;
    if (!qx::read_decimal(&s, pcEnd, ullLimit, &ullValue) && s < pcEnd && *s >= '0' && *s <= '9')
        ullValue = ullLimit; /* beyond the limit: saturated */
    const long long llValue = static_cast<long long>(ullValue);
    return static_cast<LONG>(bNegative ? -llValue : llValue);
}

struct FileCloser
{
    void operator()(std::FILE *p) const { std::fclose(p); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/* Writes one picture to its own file; false (logged) when it cannot be written whole.
 * *pbOpened tells whether the file was opened (and so may hold part of it). */
bool write_piece(const std::string &strName, const UCHAR *pucData, ULONG ulLen, bool *pbOpened = nullptr)
{
    File pstFile(std::fopen(strName.c_str(), "wb+"));
    if (pbOpened)
        *pbOpened = pstFile != nullptr;
    if (!pstFile)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file[%s] failed, errno[%d]", strName.c_str(),
               qxp::file_last_error());
        return false;
    }
    if (std::fseek(pstFile.get(), 0, SEEK_SET) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "fseek err, file[%s] errno[%d]", strName.c_str(),
               qxp::file_last_error());
        return false;
    }
    if (std::fwrite(pucData, 1, ulLen, pstFile.get()) != ulLen || std::fclose(pstFile.release()) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "fwrite err, file[%s] errno[%d]", strName.c_str(),
               qxp::file_last_error());
        return false;
    }
    return true;
}

/* Replaces the file strTo by strFrom. */
bool replace_file(const std::string &strFrom, const std::string &strTo)
{
    if (std::rename(strFrom.c_str(), strTo.c_str()) == 0)
        return true;
    /* a system whose rename keeps an existing target */
    (void)std::remove(strTo.c_str());
    return std::rename(strFrom.c_str(), strTo.c_str()) == 0;
}

/* What the parser found in a bundle. */
struct Bundle
{
    const UCHAR *pucData;
    ULONG ulStart;
    ULONG ulNum;
    ULONG aulLen[qx::kMaxBundlePictures];
    ULONG ulIsTs;
    LONG lTsIndex;
};

/* Writes the pictures of the bundle stored as strBase + ".jpg": a single picture
 * replaces the bundle; several go to strBase_k.jpg (the clip to strBase_k.ts), and the
 * bundle is deleted once every one of them was written. False when one could not be
 * written; the bundle then stays. */
bool split_bundle(const std::string &strBase, const Bundle &stBundle)
{
    const std::string strBundle = strBase + ".jpg";
    if (stBundle.ulNum == 0)
        return true;
    if (stBundle.ulNum == 1)
    {
        if (stBundle.ulIsTs && stBundle.lTsIndex == 1 && stBundle.aulLen[0] == 0)
            return true; /* an empty clip gets no file */
        /* written beside the bundle first, so that a failed write leaves the bundle whole */
        const std::string strPart = strBundle + kPartSuffix;
        bool bOpened = false;
        if (!write_piece(strPart, stBundle.pucData + stBundle.ulStart, stBundle.aulLen[0], &bOpened))
        {
            if (bOpened)
                (void)std::remove(strPart.c_str());
            return false;
        }
        if (!replace_file(strPart, strBundle))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Rename file[%s] to [%s] failed, errno[%d]", strPart.c_str(),
                   strBundle.c_str(), qxp::file_last_error());
            return false;
        }
        return true;
    }
    uint64_t ullOffset = stBundle.ulStart;
    for (ULONG k = 1; k <= stBundle.ulNum; ++k)
    {
        if (k >= 2)
            ullOffset += static_cast<uint64_t>(stBundle.aulLen[k - 2]) + 4;
        const bool bClip = stBundle.ulIsTs && stBundle.lTsIndex == static_cast<LONG>(k);
        if (bClip && stBundle.aulLen[k - 1] == 0)
            continue; /* an empty clip gets no file */
        const std::string strName =
            strBase + "_" + std::to_string(static_cast<unsigned long>(k)) + (bClip && k >= 2 ? ".ts" : ".jpg");
        if (!write_piece(strName, stBundle.pucData + ullOffset, stBundle.aulLen[k - 1]))
            return false;
    }
    (void)std::remove(strBundle.c_str());
    return true;
}
} // namespace

const UCHAR *QX_SDK_MemFind(const UCHAR *pucData, ULONG ulDataLen, const UCHAR *pucPattern, ULONG ulPatternLen,
                            ULONG *pulOffset)
{
    if (!pucData || !pucPattern || ulPatternLen == 0 || ulPatternLen > ulDataLen)
        return nullptr;
    /* from the end: the first match found is the last one */
    for (ULONG i = ulDataLen - ulPatternLen + 1; i-- > 0;)
        if (std::memcmp(pucData + i, pucPattern, ulPatternLen) == 0)
        {
            if (pulOffset)
                *pulOffset = i;
            return pucData + i;
        }
    return nullptr;
}

ULONG QX_SDK_GetImageIndex(const CHAR *pcVehicleInfo, ULONG ulInfoLen, ULONG *pulIsTs, LONG *plTsIndex)
{
    ULONG ulIsTs = 0;
    LONG lIndex = 0;
    ULONG ulRet = 0;
    const UCHAR *pucText = reinterpret_cast<const UCHAR *>(pcVehicleInfo);
    const ULONG ulLen = pcVehicleInfo ? static_cast<ULONG>(strnlen(pcVehicleInfo, ulInfoLen)) : 0;
    ULONG ulMarker = 0;
    if (find_text(pucText, ulLen, kClipMarker, sizeof kClipMarker - 1, &ulMarker) ||
        find_text(pucText, ulLen, kClipMarkerOther, sizeof kClipMarkerOther - 1, &ulMarker))
    {
        ULONG ulTag = 0;
        if (find_text(pucText, ulMarker, kIndexTag, sizeof kIndexTag - 1, &ulTag))
        {
            lIndex = read_integer(pucText + ulTag + sizeof kIndexTag - 1, pucText + ulLen);
            ulIsTs = 1;
        }
        else
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get <ImageIndex> node fail!");
            ulRet = 1;
        }
    }
    if (pulIsTs)
        *pulIsTs = ulIsTs;
    if (plTsIndex && ulIsTs)
        *plTsIndex = lIndex;
    return ulRet;
}

ULONG QX_SDK_ParseJpegBundle(const UCHAR *pcJpegDataBuf, LONG lBufflen, ULONG *pulIsTs, LONG *plTsIndex,
                             ULONG *pulStart, ULONG *pulJpegNum, ULONG (&aulJpegLen)[qx::kMaxBundlePictures])
{
    if (!pcJpegDataBuf || !pulStart || !pulJpegNum)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pcJpegDataBuf[%p] pulStart[%p] pulJpegNum[%p]",
               static_cast<const void *>(pcJpegDataBuf), static_cast<void *>(pulStart),
               static_cast<void *>(pulJpegNum));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    /* Every size below is counted in 64 bits: no length word can wrap a sum. */
    const uint64_t ullLen = lBufflen > 0 ? static_cast<uint64_t>(lBufflen) : 0;
    auto too_short = [lBufflen](uint64_t ullNeed) {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Bufflen invalid, lBufflen[%ld] Less than need[%ld]",
               static_cast<long>(lBufflen), static_cast<long>(ullNeed));
        return ERR_SDK_INPUT_PARAM_INVALID;
    };
    /* head and data length are read first, the tail then from the end */
    if (ullLen < 8)
        return too_short(kFixedHead);
    const uint32_t ulHead = be_word(pcJpegDataBuf);
    if (ulHead != kHead)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invaild Head[%x]", static_cast<unsigned>(ulHead));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    const uint32_t ulDataLen = be_word(pcJpegDataBuf + 4);
    if (ulDataLen > ullLen)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invaild DataLen[%x]", static_cast<unsigned>(ulDataLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    const uint32_t ulTail = be_word(pcJpegDataBuf + ullLen - 4);
    if (ulTail != kTail)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invaild Tail[%x]", static_cast<unsigned>(ulTail));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    if (ullLen < kFixedHead)
        return too_short(kFixedHead);
    const uint32_t ulInfoLen = be_word(pcJpegDataBuf + 16);
    if (ulInfoLen > ullLen)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "VehicleInfoLen Invaild[%lu]",
               static_cast<unsigned long>(ulInfoLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    uint64_t ullTotal = kFixedWords + ulInfoLen;
    if (ullTotal > ullLen)
        return too_short(ullTotal);

    ULONG ulIsTs = 0;
    LONG lTsIndex = 0;
    (void)QX_SDK_GetImageIndex(reinterpret_cast<const CHAR *>(pcJpegDataBuf + kFixedHead), ulInfoLen, &ulIsTs,
                               &lTsIndex);

    uint64_t ullPos = kFixedHead + ulInfoLen;
    const uint32_t ulNum = be_word(pcJpegDataBuf + ullPos);
    ullPos += 4;
    QX_LOG(QX_SDK_LOG_INFO, 0, "ulJpegNum:%lu", static_cast<unsigned long>(ulNum));
    if (ulNum > ullLen)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "ulJpegNum Invaild[%lu]",
               static_cast<unsigned long>(ulNum));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    if (ulNum > qx::kMaxBundlePictures)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "ulJpegNum[%lu] more than the bundle may hold[%lu]",
               static_cast<unsigned long>(ulNum), static_cast<unsigned long>(qx::kMaxBundlePictures));
        return ERR_SDK_COMMON_FAIL;
    }
    ULONG aulLen[qx::kMaxBundlePictures] = {0};
    for (uint32_t i = 0; i < ulNum; ++i)
    {
        /* the running total so far covers this length word: it lies inside the bundle */
        const uint32_t ulJpegLen = be_word(pcJpegDataBuf + ullPos);
        QX_LOG(QX_SDK_LOG_INFO, 0, "ulJpegLen:%lu", static_cast<unsigned long>(ulJpegLen));
        if (ulJpegLen > ullLen)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "[%lu] ulJpegLen Invaild[%lu]",
                   static_cast<unsigned long>(i), static_cast<unsigned long>(ulJpegLen));
            return ERR_SDK_INPUT_PARAM_INVALID;
        }
        ullTotal += static_cast<uint64_t>(ulJpegLen) + 4;
        if (ullTotal > ullLen)
            return too_short(ullTotal);
        aulLen[i] = ulJpegLen;
        ullPos += static_cast<uint64_t>(ulJpegLen) + 4;
    }
    if (ullTotal != ullLen)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Jpeg datalen invalid, lTempRealen[%lu] lBufflen[%ld]",
               static_cast<unsigned long>(ullTotal), static_cast<long>(lBufflen));
        return ERR_SDK_COMMON_FAIL;
    }
    std::memcpy(aulJpegLen, aulLen, sizeof aulLen);
    *pulStart = static_cast<ULONG>(kFixedWords + ulInfoLen);
    *pulJpegNum = ulNum;
    if (pulIsTs)
        *pulIsTs = ulIsTs;
    if (plTsIndex)
        *plTsIndex = lTsIndex;
    return ERR_SDK_SUCCEED;
}

void QX_SDK_MimeWriteClosePicture(struct soap *soap, void *handle)
{
    QX_LOG(QX_SDK_LOG_TRACE, 0, "Closing streaming inbound MIME channel.");
    if (!qx::storage_close_args(soap, handle))
        return;
    File pstFile(static_cast<std::FILE *>(handle));
    QX_SDK_USER_INFO_S *pstUser = qx::callback_session(soap, "User unknown, pcUserID == NULL", nullptr);
    if (!pstUser)
        return;
    /* The write-open callback left folder and name (without ".jpg") in szSavePath. */
    char szBase[QUVO_SDK_PATH_LEN];
    qx::copy_folder(pstUser->szSavePath, szBase);
    qx::cut_to_folder(pstUser->szSavePath);

    int64_t llSize = 0;
    if (std::fflush(pstFile.get()) != 0 || !qxp::file_size(pstFile.get(), &llSize))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get stor file stat fail. errno[%d]", qxp::file_last_error());
        return;
    }
    if (llSize <= 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "File size invalid, st_size[%d]", static_cast<int>(llSize));
        if (!soap->error)
            soap->error = -1;
        return;
    }
    /* the parser counts the bundle's length as a LONG */
    std::unique_ptr<UCHAR[]> pucData(llSize < INT32_MAX ? new (std::nothrow) UCHAR[llSize + 1]() : nullptr);
    if (!pucData)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "malloc fail, len[%d].", static_cast<int>(llSize + 1));
        return;
    }
    if (std::fseek(pstFile.get(), 0, SEEK_SET) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Fseek err, errno[%d] ", qxp::file_last_error());
        return;
    }
    if (std::fread(pucData.get(), 1, static_cast<size_t>(llSize), pstFile.get()) != static_cast<size_t>(llSize))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "feof , errno [%d]", qxp::file_last_error());
        return;
    }
    pstFile.reset();

    Bundle stBundle = {};
    stBundle.pucData = pucData.get();
    if (QX_SDK_ParseJpegBundle(pucData.get(), static_cast<LONG>(llSize), &stBundle.ulIsTs, &stBundle.lTsIndex,
                               &stBundle.ulStart, &stBundle.ulNum, stBundle.aulLen) != ERR_SDK_SUCCEED)
        return; /* the bundle stays as it was received */
    if (!split_bundle(szBase, stBundle))
        (void)soap_receiver_fault(soap, "Cannot save data to file", szBase);
}
