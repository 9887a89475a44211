/*
 * The ONVIF policy of the call engine's frame and the small pieces the exports share.
 */
#include <cstring>

#include "qx_onvif.h"

namespace qx
{
namespace onvif
{
namespace
{
/* The readying of the ONVIF policy: the session's user token into the context's header. */
ULONG add_user_token(const qx::CallRow &row, const QX_SDK_USER_LOGIN_INFO_S &stLogin, struct soap *soap,
                     const char *pcUserID)
{
    if (QX_SDK_ONVIF_SetUserInfo(&stLogin, soap) == ERR_SDK_SUCCEED)
        return ERR_SDK_SUCCEED;
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, row.pcSource, row.uLine,
                    "set onvif userinfo fail, pcUserID[%s] ", shown(pcUserID));
    return ERR_SDK_COMMON_FAIL;
}
} // namespace

const qx::FramePolicy kOnvifCalls{QX_SDK_ONVIF_GetErrorNum, add_user_token, false};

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
    if (!pcText)
        return false;
    const char *s = pcText;
    unsigned long long ullValue = 0;
    if (!qx::read_decimal(&s, 0xFFFFFFFFull, &ullValue) || *s != '\0' || s - pcText > 10)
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
