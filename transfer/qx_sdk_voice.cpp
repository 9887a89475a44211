/*
 * Voice talk and voice broadcast set-up, and picture capture: one private operation
 * each on the session's device.
 */
#include <cstring>

#include "qx_ops.h"
#include "qx_sdk_call.h"
#include "qx_sdk_core.h"
#include "qx_sdk_ipc_transfer.h"

namespace
{
/* The local port scope of voice talk and broadcast: 53000-53999. */
constexpr ULONG kVoicePortFirst = 53000;
constexpr ULONG kVoicePortEnd = 54000; /* one past the last port */

/* What tells talk and broadcast apart. */
struct VoiceRow
{
    bool bTalk; /* the talk texts name the arguments */
    const char *pcNoUserText;
    int (*pfStart)(struct soap *, const char *, const char *, const char *, const QUVO_QX_ADDR_S *, QUVO_QX_ADDR_S *);
    const char *pcStartFail;
    const char *pcStopCheck;
    int (*pfStop)(struct soap *, const char *, const char *, const char *, int *);
    const char *pcStopFail;
};

const VoiceRow kTalk = {true, "User not exist:pcUserID[%s] ", soap_call_SDK_StartVoiceTalk,
                        " soap_call_SDK_StartVoiceTalk fail ", " input param invalid: pcUserID[%p]",
                        soap_call_SDK_StopVoiceTalk, "soap_call_SDK_StopVoiceTalk fail "};
const VoiceRow kBroadcast = {false, "User not exist: pcUserID[%s]", soap_call_SDK_StartVoiceBroadcast,
                             " soap_call_SDK_StartVoiceBroadcast fail ", "Input param invalid: pcUserID[%p]",
                             soap_call_SDK_StopVoiceBroadcast, "soap_call_SDK_StopVoiceBroadcast fail "};

ULONG start_voice(const VoiceRow &row, const char *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                  QUVO_QX_ADDR_S *pstVoiceTalkAddr)
{
    if (!pcUserID || !pstClientAddr || !pstVoiceTalkAddr)
    {
        if (row.bTalk)
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
                   "input param invalid pcUserID[%p] pstClientAddr[%p] pstVoiceTalkAddr[%p]",
                   static_cast<const void *>(pcUserID), static_cast<void *>(pstClientAddr),
                   static_cast<void *>(pstVoiceTalkAddr));
        else
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid");
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::SessionCall call;
    if (!call.find(pcUserID))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, row.pcNoUserText, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    std::memset(pstClientAddr->szIPAddr, 0, sizeof pstClientAddr->szIPAddr);
    std::memcpy(pstClientAddr->szIPAddr, call.session().szClientIP,
                strnlen(call.session().szClientIP, sizeof pstClientAddr->szIPAddr - 1));
    USHORT usPort = 0;
    ULONG ulRet = QX_SDK_GetUsablePort(QX_SDK_SOCK_UDP, kVoicePortFirst, kVoicePortEnd, &usPort);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "get usable port fail");
        return ulRet;
    }
    pstClientAddr->usPort = usPort;
    ulRet = call.prepare();
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    (void)row.pfStart(call.soap(), call.endpoint(), nullptr, pcUserID, pstClientAddr, pstVoiceTalkAddr);
    ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "%s", row.pcStartFail);
    return ulRet;
}

ULONG stop_voice(const VoiceRow &row, const char *pcUserID)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, row.pcStopCheck, static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::SessionCall call;
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    int lResult = 0;
    (void)row.pfStop(call.soap(), call.endpoint(), nullptr, pcUserID, &lResult);
    ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "%s", row.pcStopFail);
    return ulRet;
}
} // namespace

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StartVoiceTalk(const CHAR *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                                                     QUVO_QX_ADDR_S *pstVoiceTalkAddr)
{
    return start_voice(kTalk, pcUserID, pstClientAddr, pstVoiceTalkAddr);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopVoiceTalk(const CHAR *pcUserID)
{
    return stop_voice(kTalk, pcUserID);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StartVoiceBroadcast(const CHAR *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                                                          QUVO_QX_ADDR_S *pstVoiceTalkAddr)
{
    return start_voice(kBroadcast, pcUserID, pstClientAddr, pstVoiceTalkAddr);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopVoiceBroadcast(const CHAR *pcUserID)
{
    return stop_voice(kBroadcast, pcUserID);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Capture(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulPicBuffSize,
                                              VOID *pReserved)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid: pcUserID[%p]",
               static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    const ULONG ulPicBuffSize = pulPicBuffSize ? *pulPicBuffSize : 0;
    qx::SessionCall call;
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_CAPTURE_PICTURE_S stPicture;
    std::memset(&stPicture, 0, sizeof stPicture);
    (void)soap_call_SDK_Capture(call.soap(), call.endpoint(), nullptr, pcUserID, ulChlId, ulPicBuffSize, &stPicture);
    ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_Capture fail ");
    return ulRet;
}

} /* extern "C" */
