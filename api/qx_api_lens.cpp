/*
 * Lens, focus and camera peripherals: one row and one call per export
 * (qx_sdk_ipc_lens.h); the departures (one-shot focus, laser, the information lines of
 * the polarizer and the neutral-density filter) at the end of the file.
 */
#include "qx_api_engine.h"

using namespace qx::api;

extern "C" {

// Exports C entry points for a camera's lens, focus, zoom limit, laser, brush, polarizer and
// neutral-density filter, each turned into one SOAP request. Nearly all pass a row of log texts,
// the user ID, the pointers to check and a request lambda to call. One-shot focus and the laser
// Set use Frame themselves: open must succeed before run sends anything, and the first error is
// returned unchanged. The polarizer and filter exports also write a trace line, after a successful
// Get or just before a Set is sent. No state is shared between exports.
constexpr Row kGetLensTypeABF{"input param invalid: pcUserID[%p], pstLensTypeABF[%p].", kNoUserTight, "soap_call_SDK_GetLensTypeABF fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensTypeABF(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LENSTYPEABF_S *pstLensTypeABF)
{
    // The reply is decoded directly into the caller's structure, so its content is meaningful only
    // when the export returns ERR_SDK_SUCCEED.
    return call(kGetLensTypeABF, pcUserID, {pstLensTypeABF}, [&](Op &op) { return soap_call_SDK_GetLensTypeABF(OP_ARGS, pcUserID, ulChlId, pstLensTypeABF); });
}

constexpr Row kSetLensTypeABF{"input param invalid: pcUserID[%p], pstLensTypeABF[%p].", kNoUserTight, "soap_call_SDK_SetLensTypeABF fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensTypeABF(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LENSTYPEABF_S *pstLensTypeABF)
{
    // The reply of a Set ends up in op.result and not in anything the caller owns; the caller
    // learns the outcome from the return value alone.
    return call(kSetLensTypeABF, pcUserID, {pstLensTypeABF}, [&](Op &op) { return soap_call_SDK_SetLensTypeABF(OP_ARGS, pcUserID, ulChlId, pstLensTypeABF, op.result); });
}

constexpr Row kManualBackFocusCtrl{"input param invalid: pcUserID[%p]", kNoUserTight, "soap_call_SDK_ManualBackFocusCtrl fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ManualBackFocusCtrl(const CHAR *pcUserID, ULONG ulCmdType)
{
    // The pointer list is empty because the command is passed by value, which fits the single %p
    // in the row. ulCmdType is forwarded as given, so its meaning and range are for the device to
    // judge.
    return call(kManualBackFocusCtrl, pcUserID, {}, [&](Op &op) { return soap_call_SDK_ManualBackFocusCtrl(OP_ARGS, pcUserID, ulCmdType, op.result); });
}

constexpr Row kSetAutoBackFocus{"Input param invalid, pcUserID[%p] pulAssistFocus[%p]", kNoUserTight, "soap_call_SDK_SetAutoBackFocus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAutoBackFocus(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulAssistFocus)
{
    // Although it is a single number, the value travels as a pointer: the SOAP operation takes
    // pulAssistFocus itself. The brush Sets further down differ in this and pass the number.
    return call(kSetAutoBackFocus, pcUserID, {pulAssistFocus}, [&](Op &op) { return soap_call_SDK_SetAutoBackFocus(OP_ARGS, pcUserID, ulChannel, pulAssistFocus, op.result); });
}

constexpr Row kSetStandardBackFocusPos{"Input param invalid, pcUserID[%p] pulStandardPos[%p]", kNoUserTight, "soap_call_SDK_SetStandardBackFocusPos fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetStandardBackFocusPos(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulStandardPos)
{
    return call(kSetStandardBackFocusPos, pcUserID, {pulStandardPos}, [&](Op &op) { return soap_call_SDK_SetStandardBackFocusPos(OP_ARGS, pcUserID, ulChannel, pulStandardPos, op.result); });
}

constexpr Row kGetFocusCfg{"input param invalid: pcUserID[%p], pstFocusCfg[%p].", kNoUserTight, "soap_call_SDK_GetFocusCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFocusCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_FOCUS_CFG_S *pstFocusCfg)
{
    // Reading names a sub-channel as well as a channel, while the matching Set takes the channel
    // only. A caller that reads, edits and writes back therefore cannot say in the Set's arguments
    // which sub-channel the values came from.
    return call(kGetFocusCfg, pcUserID, {pstFocusCfg}, [&](Op &op) { return soap_call_SDK_GetFocusCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstFocusCfg); });
}

constexpr Row kSetFocusCfg{"input param invalid: pcUserID[%p], pstFocusCfg[%p].", kNoUserTight, "soap_call_SDK_SetFocusCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFocusCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_FOCUS_CFG_S *pstFocusCfg)
{
    return call(kSetFocusCfg, pcUserID, {pstFocusCfg}, [&](Op &op) { return soap_call_SDK_SetFocusCfg(OP_ARGS, pcUserID, ulChlId, pstFocusCfg, op.result); });
}

// The user ID in the failure text needs no argument after the lambda; only placeholders beyond it
// do, as in kSetPolarizerCfg.
constexpr Row kGetFocusSceneCfg{"Input param invalid, pcUserID[%p] pstFocusSceneCfg[%p]", kNoUserTight, "soap_call_SDK_GetFocusSceneCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFocusSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSubChlId, QUVO_QX_FOCUS_SCENE_CFG_S *pstFocusSceneCfg)
{
    return call(kGetFocusSceneCfg, pcUserID, {pstFocusSceneCfg}, [&](Op &op) { return soap_call_SDK_GetFocusSceneCfg(OP_ARGS, pcUserID, ulChannel, ulSubChlId, pstFocusSceneCfg); });
}

constexpr Row kSetFocusSceneCfg{"Input param invalid, pcUserID[%p] pstFocusSceneCfg[%p]", kNoUserTight, "soap_call_SDK_SetFocusSceneCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFocusSceneCfg(const CHAR *pcUserID, const QUVO_QX_FOCUS_SCENE_CFG_S *pstFocusSceneCfg)
{
    // The export has no channel parameter, so 0 is sent where the Get sends ulChannel. Settings
    // read from another channel are thus not written back to that channel.
    return call(kSetFocusSceneCfg, pcUserID, {pstFocusSceneCfg}, [&](Op &op) { return soap_call_SDK_SetFocusSceneCfg(OP_ARGS, pcUserID, 0, pstFocusSceneCfg, op.result); });
}

constexpr Row kGetZoomLimitSwitch{"Input param invalid, pcUserID[%p] pstSwitch[%p]", kNoUserTight, "soap_call_SDK_GetZoomLimitSwitch fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetZoomLimitSwitch(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ZOOM_LIMIT_SWITCH_S *pstSwitch)
{
    return call(kGetZoomLimitSwitch, pcUserID, {pstSwitch}, [&](Op &op) { return soap_call_SDK_GetZoomLimitSwitch(OP_ARGS, pcUserID, ulChannel, pstSwitch); });
}

constexpr Row kSetZoomLimitSwitch{"Input param invalid, pcUserID[%p] pstSwitch[%p]", kNoUserTight, "soap_call_SDK_SetZoomLimitSwitch fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetZoomLimitSwitch(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ZOOM_LIMIT_SWITCH_S *pstSwitch)
{
    return call(kSetZoomLimitSwitch, pcUserID, {pstSwitch}, [&](Op &op) { return soap_call_SDK_SetZoomLimitSwitch(OP_ARGS, pcUserID, ulChannel, pstSwitch, op.result); });
}

constexpr Row kGetLensIfMode{"Input param invalid, pcUserID[%p] pstQxLensIfMode[%p]", kNoUserTight, "soap_call_SDK_GetLensIfMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensIfMode(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_LENS_IF_MODE_S *pstQxLensIfMode)
{
    return call(kGetLensIfMode, pcUserID, {pstQxLensIfMode}, [&](Op &op) { return soap_call_SDK_GetLensIfMode(OP_ARGS, pcUserID, ulChannel, pstQxLensIfMode); });
}

constexpr Row kSetLensIfMode{"Input param invalid, pcUserID[%p] pstQxLensIfMode[%p]", kNoUserTight, "soap_call_SDK_SetLensIfMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensIfMode(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_LENS_IF_MODE_S *pstQxLensIfMode)
{
    return call(kSetLensIfMode, pcUserID, {pstQxLensIfMode}, [&](Op &op) { return soap_call_SDK_SetLensIfMode(OP_ARGS, pcUserID, ulChannel, pstQxLensIfMode, op.result); });
}

constexpr Row kGetDCOutCfg{"Input param invalid, pcUserID[%p] pstQxDCOutCfg[%p]", kNoUserTight, "soap_call_SDK_GetDCOutCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDCOutCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DCOUT_CFG_S *pstQxDCOutCfg)
{
    return call(kGetDCOutCfg, pcUserID, {pstQxDCOutCfg}, [&](Op &op) { return soap_call_SDK_GetDCOutCfg(OP_ARGS, pcUserID, ulChannel, pstQxDCOutCfg); });
}

constexpr Row kSetDCOutCfg{"Input param invalid, pcUserID[%p] pstQxDCOutCfg[%p]", kNoUserTight, "soap_call_SDK_SetDCOutCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDCOutCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DCOUT_CFG_S *pstQxDCOutCfg)
{
    return call(kSetDCOutCfg, pcUserID, {pstQxDCOutCfg}, [&](Op &op) { return soap_call_SDK_SetDCOutCfg(OP_ARGS, pcUserID, ulChannel, pstQxDCOutCfg, op.result); });
}

constexpr Row kGetLensCfg{"Input param invalid, pcUserID[%p] pstQxLensCfg[%p]", kNoUserTight, "soap_call_SDK_GetLensCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_LENS_CFG_S *pstQxLensCfg)
{
    // Both channel numbers are ULONG and stand next to each other, so the compiler would not
    // notice if they were swapped. The order is channel first, then sub-channel, as in the focus
    // Gets.
    return call(kGetLensCfg, pcUserID, {pstQxLensCfg}, [&](Op &op) { return soap_call_SDK_GetLensCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstQxLensCfg); });
}

constexpr Row kSetLensCfg{"Input param invalid, pcUserID[%p] pstQxLensCfg[%p]", kNoUserTight, "soap_call_SDK_SetLensCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LENS_CFG_S *pstQxLensCfg)
{
    // As with the focus settings, the sub-channel exists only on the Get side.
    return call(kSetLensCfg, pcUserID, {pstQxLensCfg}, [&](Op &op) { return soap_call_SDK_SetLensCfg(OP_ARGS, pcUserID, ulChlId, pstQxLensCfg, op.result); });
}

constexpr Row kGetSendMode{"Input param invalid, pcUserID[%p] pulSendMode[%p]", kNoUserTight, "soap_call_SDK_GetSendMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSendMode(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulSendMode)
{
    // The mode is a bare ULONG written through the caller's pointer, which must stay valid until
    // the export returns.
    return call(kGetSendMode, pcUserID, {pulSendMode}, [&](Op &op) { return soap_call_SDK_GetSendMode(OP_ARGS, pcUserID, ulChannel, pulSendMode); });
}

constexpr Row kSetSendMode{"Input param invalid, pcUserID[%p] pulSendMode[%p]", kNoUserTight, "soap_call_SDK_SetSendMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSendMode(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulSendMode)
{
    // The pointer goes on to the SOAP operation as it is, so the number is read while the request
    // is built and must not be changed by another thread meanwhile.
    return call(kSetSendMode, pcUserID, {pulSendMode}, [&](Op &op) { return soap_call_SDK_SetSendMode(OP_ARGS, pcUserID, ulChannel, pulSendMode, op.result); });
}

constexpr Row kGetLaserCfg{"input param invalid, pcUserID[%p] pstQxLaserCfg[%p]", kNoUserBlank, "soap_call_SDK_GetLaserCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLaserCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSubChannel, QUVO_QX_LASER_CFG_S *pstQxLaserCfg)
{
    // Reading goes through call like the other Gets and does not look at the laser ID. The Set is
    // stricter and is written out by hand near the end of the file.
    return call(kGetLaserCfg, pcUserID, {pstQxLaserCfg}, [&](Op &op) { return soap_call_SDK_GetLaserCfg(OP_ARGS, pcUserID, ulChannel, ulSubChannel, pstQxLaserCfg); });
}

constexpr Row kGetBrushCtrlModeCfg{"input param invalid: pcUserID[%p], pulBrushMode[%p].", kNoUserTight, "soap_call_SDK_GetBrushCtrlModeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBrushCtrlModeCfg(const CHAR *pcUserID, ULONG *pulBrushMode)
{
    return call(kGetBrushCtrlModeCfg, pcUserID, {pulBrushMode}, [&](Op &op) { return soap_call_SDK_GetBrushCtrlModeCfg(OP_ARGS, pcUserID, pulBrushMode); });
}

constexpr Row kSetBrushCtrlModeCfg{"input param invalid: pcUserID[%p], pulBrushMode[%p].", kNoUserTight, "soap_call_SDK_SetBrushCtrlModeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBrushCtrlModeCfg(const CHAR *pcUserID, const ULONG *pulBrushMode)
{
    // Here the operation takes the number itself, so the pointer is dereferenced inside the
    // lambda. That relies on call refusing a null pulBrushMode before it runs the lambda; moving
    // the dereference in front of call would lose that protection.
    return call(kSetBrushCtrlModeCfg, pcUserID, {pulBrushMode}, [&](Op &op) { return soap_call_SDK_SetBrushCtrlModeCfg(OP_ARGS, pcUserID, *pulBrushMode, op.result); });
}

constexpr Row kGetBrushSwitchCfg{"input param invalid: pcUserID[%p], pulBrushSwitch[%p].", kNoUserTight, "soap_call_SDK_GetBrushSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBrushSwitchCfg(const CHAR *pcUserID, ULONG *pulBrushSwitch)
{
    return call(kGetBrushSwitchCfg, pcUserID, {pulBrushSwitch}, [&](Op &op) { return soap_call_SDK_GetBrushSwitchCfg(OP_ARGS, pcUserID, pulBrushSwitch); });
}

constexpr Row kSetBrushSwitchCfg{"input param invalid: pcUserID[%p], pulBrushSwitch[%p].", kNoUserTight, "soap_call_SDK_SetBrushSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBrushSwitchCfg(const CHAR *pcUserID, const ULONG *pulBrushSwitch)
{
    // As with the brush mode, the value is read inside the lambda, after the argument check, and
    // sent by value.
    return call(kSetBrushSwitchCfg, pcUserID, {pulBrushSwitch}, [&](Op &op) { return soap_call_SDK_SetBrushSwitchCfg(OP_ARGS, pcUserID, *pulBrushSwitch, op.result); });
}

/* The one-shot focus has no argument check: a NULL user ID finds no session. */
constexpr Row kOneTimeFocus{nullptr, kNoUserBlank, "soap_call_SDK_OneTimeFocus fail: pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_OneTimeFocus(const CHAR *pcUserID)
{
    // The row holds a null argument text, so it must not be handed to log_check. If a check is
    // ever added here, the row needs a text first.
    Frame frame(kOneTimeFocus);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // Run is reached only with an opened session. Its result is returned directly, as there is no
    // output to copy or log.
    return frame.run([&](Op &op) { return soap_call_SDK_OneTimeFocus(OP_ARGS, pcUserID, op.result); });
}

/* The laser Set accepts laser 8 only, and selects the union's one member in the caller's
 * structure, so that it is written. */
constexpr ULONG kLaserID = 8;
// The selector is what tells the serializer which union member to write, so it has to agree with
// the member the caller filled in. With a single member there is just one usable value.
constexpr int kLaserSelector = 1;

constexpr Row kSetLaserCfg{"input param invalid, pcUserID[%p] pstQxLaserCfg[%p]", kNoUserBlank,
                           "soap_call_SDK_SetLaserCfg fail"};
// The structure is not const, unlike in the other Sets, because the selector is written into it.
// Callers therefore need a writable structure and get it back changed.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLaserCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  QUVO_QX_LASER_CFG_S *pstQxLaserCfg)
{
    // The check is written out because the laser ID test has to sit between opening the session
    // and sending, a place that call offers no hook for other than the request itself.
    if (!pcUserID || !pstQxLaserCfg)
    {
        log_check(kSetLaserCfg, pcUserID, {pstQxLaserCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kSetLaserCfg);
    // Opening comes before the laser ID test, so a call with both an unknown user and a wrong
    // laser ID reports the error from open.
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // A ulLaserID of 7, for example, is logged and refused with the same code as a null pointer.
    // Nothing has been sent by then and the caller's structure is still as it was, because the
    // selector is set only afterwards.
    if (pstQxLaserCfg->ulLaserID != kLaserID)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invalid LaserID: %lu",
                   static_cast<unsigned long>(pstQxLaserCfg->ulLaserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // This has to happen before run, as the request is serialized there. The value stays in the
    // caller's structure even if the request then fails.
    pstQxLaserCfg->lUnionSelector = kLaserSelector;
    return frame.run(
        [&](Op &op) { return soap_call_SDK_SetLaserCfg(OP_ARGS, pcUserID, ulChannel, pstQxLaserCfg, op.result); });
}

/* Polarizer and neutral-density filter: a Get reports what it received, a Set what it is
 * about to send (whether or not the device then takes it). */
constexpr Row kGetPolarizerCfg{"Input param invalid, pcUserID[%p] pstPolarizerCfg[%p]", kNoUserTight,
                               "soap_call_SDK_GetPolarizerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPolarizerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_POLARIZER_CFG_S *pstPolarizerCfg)
{
    ULONG ulRet = call(kGetPolarizerCfg, pcUserID, {pstPolarizerCfg}, [&](Op &op) {
        return soap_call_SDK_GetPolarizerCfg(OP_ARGS, pcUserID, ulChannel, pstPolarizerCfg);
    });
    // The fields are read only after success. On failure the pointer may be null or the structure
    // not filled, so logging unconditionally could crash or show stale numbers.
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get Polarizer Config ok, ulFluctuation[%lu] ulOffThreshold[%lu]",
                   pcUserID, static_cast<unsigned long>(pstPolarizerCfg->ulFluctuation),
                   static_cast<unsigned long>(pstPolarizerCfg->ulOffThreshold));
    return ulRet;
}

// Besides the user ID the text holds a %lu for the channel, which is why the call below ends with
// ulChannel after the lambda. Both have to change together.
constexpr Row kSetPolarizerCfg{"Input param invalid, pcUserID[%p] pstPolarizerCfg[%p]", kNoUserTight,
                               "soap_call_SDK_SetPolarizerCfg fail, UserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPolarizerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_POLARIZER_CFG_S *pstPolarizerCfg)
{
    return call(
        kSetPolarizerCfg, pcUserID, {pstPolarizerCfg},
        [&](Op &op) {
            // The line is written inside the lambda because that is past the argument check; in
            // front of call, a null pstPolarizerCfg would be dereferenced. The casts match the
            // arguments to %lu whatever integer type ULONG stands for, since variadic arguments
            // are not converted to fit the format.
            QX_API_LOG(QX_SDK_LOG_TRACE, 0, "Set Polarizer Config, ulFluctuation[%lu] ulOffThreshold[%lu]",
                       static_cast<unsigned long>(pstPolarizerCfg->ulFluctuation),
                       static_cast<unsigned long>(pstPolarizerCfg->ulOffThreshold));
            return soap_call_SDK_SetPolarizerCfg(OP_ARGS, pcUserID, ulChannel, pstPolarizerCfg, op.result);
        },
        ulChannel);
}

constexpr Row kGetNDFilterCfg{"Input param invalid, pcUserID[%p] pstNDFilterCfg[%p]", kNoUserTight,
                              "soap_call_SDK_GetNDFilterCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNDFilterCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_ND_FILTER_CFG_S *pstNDFilterCfg)
{
    // The result is kept in a variable instead of being returned at once, so that the trace line
    // can be written in between without altering what the caller gets.
    ULONG ulRet = call(kGetNDFilterCfg, pcUserID, {pstNDFilterCfg}, [&](Op &op) {
        return soap_call_SDK_GetNDFilterCfg(OP_ARGS, pcUserID, ulChannel, pstNDFilterCfg);
    });
    // A failed request skips this line, so its presence in the log means that the two numbers
    // really came from the device.
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get NDFilter Config ok, ulFluctuation[%lu] ulOffThreshold[%lu]",
                   pcUserID, static_cast<unsigned long>(pstNDFilterCfg->ulFluctuation),
                   static_cast<unsigned long>(pstNDFilterCfg->ulOffThreshold));
    return ulRet;
}

constexpr Row kSetNDFilterCfg{"Input param invalid, pcUserID[%p] pstNDFilterCfg[%p]", kNoUserTight,
                              "soap_call_SDK_SetNDFilterCfg fail, UserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNDFilterCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_ND_FILTER_CFG_S *pstNDFilterCfg)
{
    // This follows the polarizer Set step by step, but with its own structure type and SOAP
    // operation. A change to the order of logging and sending should be made in both.
    return call(
        kSetNDFilterCfg, pcUserID, {pstNDFilterCfg},
        [&](Op &op) {
            // The trace comes before the request, so a log can show these values and then the
            // failure text for the same call. It records an attempt, not a setting in force.
            QX_API_LOG(QX_SDK_LOG_TRACE, 0, "Set NDFilter Config, ulFluctuation[%lu] ulOffThreshold[%lu]",
                       static_cast<unsigned long>(pstNDFilterCfg->ulFluctuation),
                       static_cast<unsigned long>(pstNDFilterCfg->ulOffThreshold));
            return soap_call_SDK_SetNDFilterCfg(OP_ARGS, pcUserID, ulChannel, pstNDFilterCfg, op.result);
        },
        ulChannel);
}

} // extern "C"
