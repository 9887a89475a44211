/*
 * Voice talk and voice broadcast set-up, and picture capture: one private operation
 * each on the session's device.
 */
#include <cstring>

#include "qx_ops.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_ipc_transfer.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"

namespace
{
/* What tells talk and broadcast apart: the rows and calls of start and stop. The
 * broadcast's start has a check text without the arguments, logged on its own. */
struct VoiceRow
{
    // A NULL check text in this row makes start_voice log a fixed text in place of log_check.
    qx::CallRow stStart;
    int (*pfStart)(struct soap *, const char *, const char *, const char *, const QUVO_QX_ADDR_S *, QUVO_QX_ADDR_S *);
    qx::CallRow stStop;
    int (*pfStop)(struct soap *, const char *, const char *, const char *, int *);
};

constexpr VoiceRow kTalk = {
    {"input param invalid pcUserID[%p] pstClientAddr[%p] pstVoiceTalkAddr[%p]", qx::kNoUser,
     " soap_call_SDK_StartVoiceTalk fail "},
    soap_call_SDK_StartVoiceTalk,
    {" input param invalid: pcUserID[%p]", qx::kNoUser, "soap_call_SDK_StopVoiceTalk fail "},
    soap_call_SDK_StopVoiceTalk};
constexpr VoiceRow kBroadcast = {
    {nullptr, qx::kNoUserBlank, " soap_call_SDK_StartVoiceBroadcast fail "},
    soap_call_SDK_StartVoiceBroadcast,
    {"Input param invalid: pcUserID[%p]", qx::kNoUser, "soap_call_SDK_StopVoiceBroadcast fail "},
    soap_call_SDK_StopVoiceBroadcast};

// pstClientAddr works in both directions: its address and port are filled in here, sent to the
// device and left for the caller, who has to receive on them. pstVoiceTalkAddr is handed to the
// operation for the device's answer.
ULONG start_voice(const VoiceRow &row, const char *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                  QUVO_QX_ADDR_S *pstVoiceTalkAddr)
{
    if (!pcUserID || !pstClientAddr || !pstVoiceTalkAddr)
    {
        // The talk row's text has three %p conversions, for the user ID and the two pointers in
        // the list. The broadcast row has no such text, so it must not get to log_check.
        if (row.stStart.pcCheck)
            qx::log_check(row.stStart, pcUserID, {pstClientAddr, pstVoiceTalkAddr});
        else
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid");
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The frame is opened and run in separate steps, unlike the single device_call of stop_voice,
    // because the client address must be filled in between: it comes from the session, which is
    // available only after open() succeeds.
    qx::CallFrame frame(row.stStart);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    qx::copy_field(pstClientAddr->szIPAddr, frame.session().szClientIP);
    USHORT usPort = 0;
    // The port goes into a local first, so a failed search leaves the caller's usPort as it was.
    // szIPAddr has already been overwritten by then.
    ulRet = QX_SDK_GetUsablePort(QX_SDK_SOCK_UDP, qx::kVoiceScope,
                                 qx::kVoiceScope + qx::kPortScopeSize /* one past the last port */, &usPort);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "get usable port fail");
        return ulRet;
    }
    pstClientAddr->usPort = usPort;
    // The operation runs inside run(), which is why the lambda can capture the locals and the row
    // by reference.
    return frame.run(
        [&](qx::CallOp &op) { return row.pfStart(OP_ARGS, pcUserID, pstClientAddr, pstVoiceTalkAddr); });
}

ULONG stop_voice(const VoiceRow &row, const char *pcUserID)
{
    // The empty list means that there is no pointer to check besides the user ID, in line with the
    // single %p of both stop texts. The device's result goes to op.result.
    return qx::device_call(row.stStop, pcUserID, {},
                           [&](qx::CallOp &op) { return row.pfStop(OP_ARGS, pcUserID, op.result); });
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

constexpr qx::CallRow kCapture{"Input param invalid: pcUserID[%p]", qx::kNoUser, "soap_call_SDK_Capture fail "};
// pulPicBuffSize may be NULL, in which case the device is sent a size of 0; otherwise the value it
// points at is sent. pReserved is not read.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Capture(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulPicBuffSize,
                                              VOID *pReserved)
{
    QX_SDK_CAPTURE_PICTURE_S stPicture;
    std::memset(&stPicture, 0, sizeof stPicture);
    return qx::device_call(kCapture, pcUserID, {}, [&](qx::CallOp &op) {
        return soap_call_SDK_Capture(OP_ARGS, pcUserID, ulChlId, pulPicBuffSize ? *pulPicBuffSize : 0, &stPicture);
    });
}

} /* extern "C" */
