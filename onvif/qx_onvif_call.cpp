/*
 * The frame of the ONVIF exports and the small pieces they share.
 */
#include <cstring>

#include "qx_onvif.h"

namespace qx
{
namespace onvif
{
ULONG Call::open(const char *pcUserID, const char *pcNoUser, int iTimeoutSeconds)
{
    if (!m_call.find(pcUserID))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, pcNoUser, shown(pcUserID));
        return ERR_SDK_USER_NOT_EXIST;
    }
    ULONG ulRet = m_call.prepare(iTimeoutSeconds, iTimeoutSeconds);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    if (QX_SDK_ONVIF_SetUserInfo(&m_call.session().stLoginInfo, soap()) != ERR_SDK_SUCCEED)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "set onvif userinfo fail, pcUserID[%s] ", pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

bool args_given(const char *pcCheck, std::initializer_list<const void *> apv)
{
    bool bGiven = true;
    const void *apvShown[4] = {nullptr, nullptr, nullptr, nullptr};
    size_t i = 0;
    for (const void *pv : apv)
    {
        bGiven = bGiven && pv;
        if (i < 4)
            apvShown[i++] = pv;
    }
    if (!bGiven) /* the text shows as many pointers as were given; the others are not read */
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, pcCheck, apvShown[0], apvShown[1], apvShown[2],
                     apvShown[3]);
    return bGiven;
}

bool copy_distinct_name(char *pcField, size_t ulSize, size_t ulMax, const char *pcText,
                        const std::vector<const char *> &apcTexts)
{
    const size_t ulLen = std::strlen(pcText);
    const size_t ulCut = qx::cut_length(pcText, ulLen, ulMax);
    if (ulCut < ulLen)
    {
        /* a cut never looks more than three bytes past its limit */
        for (const char *pcOther : apcTexts)
            if (pcOther && pcOther != pcText &&
                qx::cut_length(pcOther, strnlen(pcOther, ulMax + 4), ulMax) == ulCut &&
                std::memcmp(pcOther, pcText, ulCut) == 0)
                return false;
    }
    qx::copy_text(pcField, ulSize, pcText, ulLen, ulMax);
    return true;
}

bool parse_decimal(const char *pcText, ULONG *pulValue)
{
    if (!pcText || !*pcText)
        return false;
    unsigned long long ullValue = 0;
    size_t ulDigits = 0;
    for (const char *p = pcText; *p; ++p, ++ulDigits)
    {
        if (*p < '0' || *p > '9' || ulDigits >= 10)
            return false;
        ullValue = ullValue * 10 + static_cast<unsigned>(*p - '0');
    }
    if (ullValue > 0xFFFFFFFFull)
        return false;
    *pulValue = static_cast<ULONG>(ullValue);
    return true;
}

bool store_password(const qx::Session &stSession, const char *pcPassword, size_t ulMax)
{
    return qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stInfo) {
        /* byte for byte what the request carried, so that the digests go on verifying */
        char(&szStored)[sizeof stInfo.stLoginInfo.szPassword] = stInfo.stLoginInfo.szPassword;
        qx::copy_bytes(szStored, sizeof szStored, pcPassword, ulMax, ulMax);
    });
}

} // namespace onvif
} // namespace qx
