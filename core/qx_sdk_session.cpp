/*
 * Login, logout, DDNS logout, the capability text and the password text coding.
 */
#include <cstdint>
#include <cstring>

#include "qx_ops.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_layers.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_log.h"
#include "qx_sdk_password.h"
#include "qx_sdk_user_list.h"
#include "qx_text.h"
#include "soapH.h"

namespace
{
/* Sends "SDK-Logout" for a user ID on the device; returns the mapped code. */
ULONG device_logout(const QX_SDK_USER_LOGIN_INFO_S &stLogin, const char *pcUserID)
{
    qx::DeviceCall call;
    if (call.open(stLogin) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    call.context().set_connect_timeout(qx::kLogoutConnectTimeout);
    int lResult = 0;
    (void)soap_call_SDK_Logout(call.soap(), call.endpoint(), nullptr, pcUserID, &lResult);
    return QX_SDK_GetSoapErrCode(call.soap());
}

/* The four-bit value that a letter of the password coding stands for, or -1 for any
 * other character. */
int code_letter_value(char c)
{
    for (int v = 0; v < 16; ++v)
        if (c == static_cast<char>(qx::kPasswordCodeBase + v * qx::kPasswordCodeStep))
            return v;
    return -1;
}
} // namespace

ULONG QX_SDK_EncryptPassword(char *pcOut, const char *pcPassword, ULONG ulLen, ULONG ulOutSize)
{
    if (!pcOut || !pcPassword || static_cast<unsigned long long>(ulOutSize) < 2ull * ulLen + 1)
        return static_cast<ULONG>(-1);
    if (ulLen == 0)
    {
        if (ulOutSize < sizeof qx::kEmptyPasswordMarker)
            return static_cast<ULONG>(-1);
        std::memcpy(pcOut, qx::kEmptyPasswordMarker, sizeof qx::kEmptyPasswordMarker);
        return 0;
    }
    unsigned char ucKey = qx::kPasswordCodeKey;
    for (ULONG i = 0; i < ulLen; ++i)
    {
        unsigned char v = static_cast<unsigned char>(pcPassword[i]) ^ ucKey;
        pcOut[2 * i] = static_cast<char>(qx::kPasswordCodeBase + (v >> 4) * qx::kPasswordCodeStep);
        pcOut[2 * i + 1] = static_cast<char>(qx::kPasswordCodeBase + (v & 0x0F) * qx::kPasswordCodeStep);
        ucKey = static_cast<unsigned char>(~ucKey);
    }
    pcOut[2 * ulLen] = '\0';
    return 0;
}

ULONG QX_SDK_DecryptPassword(const char *pcCoded, char *pcOut)
{
    if (!pcCoded || !pcOut)
        return static_cast<ULONG>(-1);
    size_t ulLen = std::strlen(pcCoded);
    if (ulLen / 2 + 1 > qx::kPasswordDecodedMax || ulLen % 2 != 0)
        return static_cast<ULONG>(-1);
    if (std::strcmp(pcCoded, qx::kEmptyPasswordMarker) == 0)
    {
        std::memset(pcOut, 0, qx::kPasswordDecodedMax);
        return 0;
    }
    unsigned char ucKey = qx::kPasswordCodeKey;
    size_t n = 0;
    for (size_t i = 0; i < ulLen; i += 2, ++n)
    {
        /* The text comes from the device: a character that is none of the coding's
         * sixteen letters ends the output before anything is computed from it. */
        int hi = code_letter_value(pcCoded[i]);
        int lo = code_letter_value(pcCoded[i + 1]);
        if (hi < 0 || lo < 0)
        {
            pcOut[n] = '\0';
            return ERR_SDK_COMMON_FAIL;
        }
        unsigned char b = static_cast<unsigned char>(((hi << 4) | lo) ^ ucKey);
        if (b < 0x20 || b > 0x7E)
        {
            pcOut[n] = '\0';
            return static_cast<ULONG>(-1);
        }
        pcOut[n] = static_cast<char>(b);
        ucKey = static_cast<unsigned char>(~ucKey);
    }
    pcOut[n] = '\0';
    return 0;
}

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Login(QX_SDK_USER_LOGIN_INFO_S *pstLoginInfo)
{
    if (!pstLoginInfo)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid: pstLoginInfo[%p].",
               static_cast<void *>(pstLoginInfo));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    char szServerIP[sizeof pstLoginInfo->szServerIP];
    char szUserName[sizeof pstLoginInfo->szUserName];
    qx::copy_field(szServerIP, pstLoginInfo->szServerIP);
    qx::copy_field(szUserName, pstLoginInfo->szUserName);

    uint32_t ulAddr = 0;
    if (!qxp::ipv4_parse(szServerIP, &ulAddr) || ulAddr == 0 || ulAddr == 0xFFFFFFFFu)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "szServerIP[%s] is invalid ip addr.", szServerIP);
        return ERR_SDK_COMMON_FAIL;
    }

    /* The request travels with a copy: the caller's record keeps its plain password. */
    QX_SDK_USER_LOGIN_INFO_S stRequest = *pstLoginInfo;
    char szCoded[65] = {0};
    size_t ulPwLen = strnlen(pstLoginInfo->szPassword, sizeof pstLoginInfo->szPassword);
    if (QX_SDK_EncryptPassword(szCoded, pstLoginInfo->szPassword, static_cast<ULONG>(ulPwLen), sizeof szCoded) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Encrypt Password Failed.");
        return ERR_SDK_COMMON_FAIL;
    }
    qx::copy_field(stRequest.szPassword, szCoded, sizeof stRequest.szPassword); /* a coded text may fill it whole */

    QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "usServerPort[%d] ", pstLoginInfo->usServerPort);
    if (pstLoginInfo->usServerPort == 0)
        pstLoginInfo->usServerPort = qx::kDefaultDevicePort;
    stRequest.usServerPort = pstLoginInfo->usServerPort;

    QX_SDK_USER_LOGIN_INFO_S stAnswer;
    std::memset(&stAnswer, 0, sizeof stAnswer);
    {
        qx::DeviceCall call;
        if (call.open(stRequest) != ERR_SDK_SUCCEED)
            return ERR_SDK_NO_MEMORY;
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "szServerAddr[%s] ", call.endpoint());
        call.context().set_connect_timeout(qx::kLoginConnectTimeout);
        (void)soap_call_SDK_Login(call.soap(), call.endpoint(), nullptr, &stRequest, &stAnswer);
        ULONG ulRet = QX_SDK_GetLoginErrCode(call.soap());
        if (ulRet != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Login Failed: szUserName[%s], szServerIP[%s].", szUserName, szServerIP);
            return ulRet;
        }
    }
    std::memset(&stRequest, 0, sizeof stRequest); /* drop the coded password */

    char szUserID[sizeof pstLoginInfo->szUserID];
    qx::copy_field(szUserID, stAnswer.szUserID, qx::kUserIdMaxLen);
    if (!szUserID[0])
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Login answer holds no user ID: szUserName[%s], szServerIP[%s].",
               szUserName, szServerIP);
        return ERR_SDK_COMMON_FAIL;
    }

    /* The caller's record gets the ID only once the session is in the table: an ID that
     * was refused may name another device's session. */
    QX_SDK_USER_INFO_S stUser;
    std::memset(&stUser, 0, sizeof stUser);
    stUser.stLoginInfo = *pstLoginInfo;
    qx::copy_field(stUser.stLoginInfo.szUserID, szUserID);
    qx::copy_field(stUser.szClientIP, stAnswer.szServerIP);
    for (QX_SDK_SUBSCRIBE_SLOT_S &stSlot : stUser.astSubscribe)
        stSlot.ulInstance = qx::kSubscribeFree;

    ULONG ulRet = QX_SDK_AddUser2List(&stUser);
    std::memset(&stUser, 0, sizeof stUser);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Add user to list fail: szUserName[%s], szUserID[%s], szServerIP[%s].",
               szUserName, szUserID, szServerIP);
        /* the device opened a session that no one could use or end: end it there */
        (void)device_logout(*pstLoginInfo, szUserID);
        return ulRet;
    }
    qx::copy_field(pstLoginInfo->szUserID, szUserID);
    QX_LOG(QX_SDK_LOG_INFO, 0, "Login Succeed: szUserName[%s], szUserID[%s], szServerIP[%s].", szUserName, szUserID,
           szServerIP);

    qx::layers_on_login(szUserID);
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Logout(const CHAR *pcUserID)
{
    qx::Session stSession;
    if (qx::lookup_session(pcUserID, &stSession) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    qx::layers_on_logout(pcUserID);
    ULONG ulRet = device_logout(stSession.stLoginInfo, pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_Logout fail, pcUserID[%s] ", pcUserID);
    if (QX_SDK_DelUserFromList(pcUserID) != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_WARNING, 0, "Delete user from list fail: pcUserID[%s]", pcUserID);
    (void)QX_SDK_DelStreamInfoByUserID(pcUserID);
    return ERR_SDK_SUCCEED;
}

constexpr qx::CallRow kDDNSLogout{"input param invalid: pcUserID[%p]", qx::kNoUser,
                                  "soap_call_SDK_DDNSLogout fail, pcUserID[%s] "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DDNSLogout(const CHAR *pcUserID)
{
    return qx::device_call(kDDNSLogout, pcUserID, {},
                           [&](qx::CallOp &op) { return soap_call_SDK_DDNSLogout(OP_ARGS, pcUserID, op.result); });
}

constexpr qx::CallRow kGetCapability{"Input Param Invalid: pcUserID[%p] pulLen[%p]", qx::kNoUser,
                                     "soap_call_SDK_GetCapability fail, pcUserID[%s] "};
/* The text's length plus its terminating zero is the need; the 467 line shows the text's. */
constexpr qx::LengthRow kCapabilityLength{{"input buflen [%lu] less than realsize[%lu] ", qx::ShortShows::LengthText},
                                          qx::FitLength::Need, kGetCapability};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCapability(const CHAR *pcUserID, ULONG ulCapType, ULONG *pulLen,
                                                    CHAR *pcCapInfo)
{
    /* The text lives in the frame's context: copied out before it goes. */
    qx::CallFrame frame(kGetCapability);
    QX_SDK_GET_DATA_S stData;
    std::memset(&stData, 0, sizeof stData);
    ULONG ulRet = frame.call(pcUserID, {pulLen}, [&](qx::CallOp &op) {
        return soap_call_SDK_GetCapability(OP_ARGS, pcUserID, ulCapType, *pulLen, &stData);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_LOG(QX_SDK_LOG_INFO, 0, "soap_call_SDK_GetCapability ok, pcUserID[%s] ", pcUserID);

    /* The stated length may be anything, up to 0xFFFFFFFF. A size query comes without a
     * buffer; a buffer is needed once the text fits. */
    const std::uint64_t ullNeed = static_cast<std::uint64_t>(stData.ulDataLen) + 1;
    return qx::give_length(kCapabilityLength, pulLen, ullNeed, [&] {
        if (!pcCapInfo)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcCapInfo[%p] ulLen[%lu]",
                   static_cast<void *>(pcCapInfo), static_cast<unsigned long>(*pulLen));
            return static_cast<ULONG>(ERR_SDK_INPUT_PARAM_INVALID);
        }
        const char *pcText = stData.pcData ? stData.pcData : ""; /* a missing text reads as empty */
        size_t ulCopy = strnlen(pcText, stData.ulDataLen);
        std::memcpy(pcCapInfo, pcText, ulCopy);
        std::memset(pcCapInfo + ulCopy, 0, stData.ulDataLen - ulCopy + 1);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

} /* extern "C" */
