/*
 * Electronic-police configuration: one row and one call per export
 * (qx_sdk_ipc_epolice.h); the driveway Set, which chooses each lane's speed limit from
 * its mode, and the intensification Set, which reports what it sends, at the end.
 */
#include "qx_api_engine.h"

using namespace qx::api;

extern "C" {

// Turns each electronic-police export into one SOAP request: the export hands call its row, the
// user ID, the pointers to check and a lambda that makes the request, and returns the ULONG it
// gets back. The driveway Set does its own null check and then opens and runs a Frame, since it
// must look into the structure between opening and sending. A row's first text has two %p, filled
// by pcUserID and then the pointer in the braces, so text and arguments have to change together.
constexpr Row kGetCamBasicCfg{"input param invalid, pcUserID[%p] pstQxCamBasicCfg[%p]", kNoUserBlank, nullptr};
// The row above is the only one in this file with a null failure text, so a failed read has no
// wording of its own, and whatever uses a row's third entry has to accept null.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCamBasicCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CAMERA_BASIC_CFG_S *pstQxCamBasicCfg)
{
    // The last parameter of a gSOAP call receives the response, so a Get passes the caller's
    // structure there. The lambda captures the parameters by reference and is good only while this
    // export is running, so it must not be stored. OP_ARGS takes no arguments and can reach the
    // operation only by name, so the lambda's parameter has to stay op.
    return call(kGetCamBasicCfg, pcUserID, {pstQxCamBasicCfg}, [&](Op &op) { return soap_call_SDK_GetCamBasicCfg(OP_ARGS, pcUserID, ulChannel, pstQxCamBasicCfg); });
}

constexpr Row kSetCamBasicCfg{"input param invalid, pcUserID[%p] pstQxCamBasicCfg[%p]", kNoUserBlank, "soap_call_SDK_SetCamBasicCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCamBasicCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CAMERA_BASIC_CFG_S *pstQxCamBasicCfg)
{
    // The response of a Set lands in op.result, the extra last argument, because the caller's
    // structure is input only and comes in as const. A Get has no such argument: there the
    // structure itself takes the response.
    return call(kSetCamBasicCfg, pcUserID, {pstQxCamBasicCfg}, [&](Op &op) { return soap_call_SDK_SetCamBasicCfg(OP_ARGS, pcUserID, ulChannel, pstQxCamBasicCfg, op.result); });
}

constexpr Row kGetEPDrivewayCfg{"input param invalid, pcUserID[%p] pstQxDrivewayCfg[%p]", kNoUserBlank, "soap_call_SDK_GetEPDrivewayCfg fail"};
// Lane count, modes and limits are handed back as the request delivers them. The selector work in
// QX_SDK_SetEPDrivewayCfg belongs to the sending direction alone.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPDrivewayCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_DRIVEWAY_CFG_S *pstQxDrivewayCfg)
{
    return call(kGetEPDrivewayCfg, pcUserID, {pstQxDrivewayCfg}, [&](Op &op) { return soap_call_SDK_GetEPDrivewayCfg(OP_ARGS, pcUserID, ulChannel, pstQxDrivewayCfg); });
}

constexpr Row kGetEPVideoDetectCfg{"input param invalid, pcUserID[%p] pstEPVideoDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_GetEPVideoDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPVideoDetectCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_VIDEODETECT_CFG_S *pstEPVideoDetectCfg)
{
    return call(kGetEPVideoDetectCfg, pcUserID, {pstEPVideoDetectCfg}, [&](Op &op) { return soap_call_SDK_GetEPVideoDetectCfg(OP_ARGS, pcUserID, ulChannel, pstEPVideoDetectCfg); });
}

constexpr Row kSetEPVideoDetectCfg{"input param invalid, pcUserID[%p] pstEPVideoDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_SetEPVideoDetectCfg fail"};
// Only addresses are given for checking, the user ID and the structure. Field values go out as the
// caller left them, so a value outside its range is not caught in this function.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPVideoDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_EP_VIDEODETECT_CFG_S *pstEPVideoDetectCfg)
{
    return call(kSetEPVideoDetectCfg, pcUserID, {pstEPVideoDetectCfg}, [&](Op &op) { return soap_call_SDK_SetEPVideoDetectCfg(OP_ARGS, pcUserID, ulChannel, pstEPVideoDetectCfg, op.result); });
}

constexpr Row kGetEpVideoDetectExpandCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetEpVideoDetectExpandCfg fail"};
// Uses a structure type and a request of its own, so a read here does not fill
// QUVO_QX_EP_VIDEODETECT_CFG_S; a caller that needs both makes both calls.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEpVideoDetectExpandCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S *pstCfg)
{
    return call(kGetEpVideoDetectExpandCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetEpVideoDetectExpandCfg(OP_ARGS, pcUserID, ulChannel, pstCfg); });
}

// Differs from its Get in ways that show in a log: other punctuation in the check text, kNoUser
// for the user text, and a space at the start of the failure text. An exact search has to allow
// for that.
constexpr Row kSetEpVideoDetectExpandCfg{"input param invalid: pcUserID[%p], pstCfg[%p].", kNoUser, " soap_call_SDK_SetEpVideoDetectExpandCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEpVideoDetectExpandCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S *pstCfg)
{
    return call(kSetEpVideoDetectExpandCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetEpVideoDetectExpandCfg(OP_ARGS, pcUserID, ulChannel, pstCfg, op.result); });
}

constexpr Row kGetDetectAreaCfg{"input param invalid, pcUserID[%p] pstDetectAreaCfg[%p]", kNoUserBlank, " soap_call_SDK_GetDetectAreaCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDetectAreaCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DETECTAREA_CFG_S *pstDetectAreaCfg)
{
    return call(kGetDetectAreaCfg, pcUserID, {pstDetectAreaCfg}, [&](Op &op) { return soap_call_SDK_GetDetectAreaCfg(OP_ARGS, pcUserID, ulChannel, pstDetectAreaCfg); });
}

constexpr Row kSetDetectAreaCfg{"input param invalid, pcUserID[%p] pstDetectAreaCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDetectAreaCfg fail"};
// Sends the whole structure and reads nothing first, so nothing is merged with the values in
// force. To change one field, fill the structure with QX_SDK_GetDetectAreaCfg, alter that field
// and pass it back.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDetectAreaCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DETECTAREA_CFG_S *pstDetectAreaCfg)
{
    return call(kSetDetectAreaCfg, pcUserID, {pstDetectAreaCfg}, [&](Op &op) { return soap_call_SDK_SetDetectAreaCfg(OP_ARGS, pcUserID, ulChannel, pstDetectAreaCfg, op.result); });
}

constexpr Row kGetTriggerLineCfg{"input param invalid, pcUserID[%p] pstTriggerLineCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTriggerLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTriggerLineCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRIGGERLINE_CFG_S *pstTriggerLineCfg)
{
    // ulChannel is forwarded as given. It is not among the arguments handed over for checking and
    // does not appear in the row's texts, so a wrong channel can show only in the outcome of the
    // request.
    return call(kGetTriggerLineCfg, pcUserID, {pstTriggerLineCfg}, [&](Op &op) { return soap_call_SDK_GetTriggerLineCfg(OP_ARGS, pcUserID, ulChannel, pstTriggerLineCfg); });
}

constexpr Row kSetTriggerLineCfg{"input param invalid, pcUserID[%p] pstTriggerLineCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTriggerLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTriggerLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRIGGERLINE_CFG_S *pstTriggerLineCfg)
{
    return call(kSetTriggerLineCfg, pcUserID, {pstTriggerLineCfg}, [&](Op &op) { return soap_call_SDK_SetTriggerLineCfg(OP_ARGS, pcUserID, ulChannel, pstTriggerLineCfg, op.result); });
}

constexpr Row kGetDrivewayLineCfg{"input param invalid, pcUserID[%p] pstDrivewayLineCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDrivewayLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDrivewayLineCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DRIVEWAYLINE_CFG_S *pstDrivewayLineCfg)
{
    return call(kGetDrivewayLineCfg, pcUserID, {pstDrivewayLineCfg}, [&](Op &op) { return soap_call_SDK_GetDrivewayLineCfg(OP_ARGS, pcUserID, ulChannel, pstDrivewayLineCfg); });
}

constexpr Row kSetDrivewayLineCfg{"input param invalid, pcUserID[%p] pstDrivewayLineCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDrivewayLineCfg fail"};
// The structure goes out exactly as given, in contrast to QX_SDK_SetEPDrivewayCfg, which writes a
// selector into each counted lane and so cannot take a const pointer.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDrivewayLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DRIVEWAYLINE_CFG_S *pstDrivewayLineCfg)
{
    return call(kSetDrivewayLineCfg, pcUserID, {pstDrivewayLineCfg}, [&](Op &op) { return soap_call_SDK_SetDrivewayLineCfg(OP_ARGS, pcUserID, ulChannel, pstDrivewayLineCfg, op.result); });
}

constexpr Row kGetTrafficLightCfg{"input param invalid, pcUserID[%p] pstQxTrafficLightCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTrafficLightCfg fail"};
// Easily confused with QX_SDK_GetTrafficlightIntensifyCfg: this one fills
// QUVO_QX_TRAFFICLIGHT_CFG_S, that one QUVO_QX_TRAFFICLIGHT_INTENSIFY_S, through separate
// requests.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficLightCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFICLIGHT_CFG_S *pstQxTrafficLightCfg)
{
    return call(kGetTrafficLightCfg, pcUserID, {pstQxTrafficLightCfg}, [&](Op &op) { return soap_call_SDK_GetTrafficLightCfg(OP_ARGS, pcUserID, ulChannel, pstQxTrafficLightCfg); });
}

constexpr Row kSetTrafficLightCfg{"input param invalid, pcUserID[%p] pstQxTrafficLightCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTrafficLightCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficLightCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRAFFICLIGHT_CFG_S *pstQxTrafficLightCfg)
{
    return call(kSetTrafficLightCfg, pcUserID, {pstQxTrafficLightCfg}, [&](Op &op) { return soap_call_SDK_SetTrafficLightCfg(OP_ARGS, pcUserID, ulChannel, pstQxTrafficLightCfg, op.result); });
}

constexpr Row kGetVehicleTrackCfg{"input param invalid, pcUserID[%p] pstQxVehicleTrackCfg[%p]", kNoUserBlank, "soap_call_SDK_GetVehicleTrackCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVehicleTrackCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_VEHICLETRACK_CFG_S *pstQxVehicleTrackCfg)
{
    return call(kGetVehicleTrackCfg, pcUserID, {pstQxVehicleTrackCfg}, [&](Op &op) { return soap_call_SDK_GetVehicleTrackCfg(OP_ARGS, pcUserID, ulChannel, pstQxVehicleTrackCfg); });
}

constexpr Row kSetVehicleTrackCfg{"input param invalid, pcUserID[%p] pstQxVehicleTrackCfg[%p]", kNoUserBlank, "soap_call_SDK_SetVehicleTrackCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVehicleTrackCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_VEHICLETRACK_CFG_S *pstQxVehicleTrackCfg)
{
    return call(kSetVehicleTrackCfg, pcUserID, {pstQxVehicleTrackCfg}, [&](Op &op) { return soap_call_SDK_SetVehicleTrackCfg(OP_ARGS, pcUserID, ulChannel, pstQxVehicleTrackCfg, op.result); });
}

constexpr Row kGetTollgateCfg{"input param invalid, pcUserID[%p] pstQxTollgateCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTollgateCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTollgateCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TOLLGATE_CFG_S *pstQxTollgateCfg)
{
    return call(kGetTollgateCfg, pcUserID, {pstQxTollgateCfg}, [&](Op &op) { return soap_call_SDK_GetTollgateCfg(OP_ARGS, pcUserID, ulChannel, pstQxTollgateCfg); });
}

constexpr Row kSetTollgateCfg{"input param invalid, pcUserID[%p] pstQxTollgateCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTollgateCfg fail"};
// The soap_call name occurs twice for each export like this one, as text in the row and as code in
// the lambda. The compiler checks only the second, so a copied row that keeps the old name would
// blame the wrong request in the log.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTollgateCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TOLLGATE_CFG_S *pstQxTollgateCfg)
{
    return call(kSetTollgateCfg, pcUserID, {pstQxTollgateCfg}, [&](Op &op) { return soap_call_SDK_SetTollgateCfg(OP_ARGS, pcUserID, ulChannel, pstQxTollgateCfg, op.result); });
}

constexpr Row kGetPeccancyWayCfg{"input param invalid, pcUserID[%p] pstQxPeccancyWayCfg[%p]", kNoUserBlank, "soap_call_SDK_GetPeccancyWayCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyWayCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_WAY_CFG_S *pstQxPeccancyWayCfg)
{
    return call(kGetPeccancyWayCfg, pcUserID, {pstQxPeccancyWayCfg}, [&](Op &op) { return soap_call_SDK_GetPeccancyWayCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyWayCfg); });
}

constexpr Row kSetPeccancyWayCfg{"input param invalid, pcUserID[%p] pstQxPeccancyWayCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPeccancyWayCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyWayCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_WAY_CFG_S *pstQxPeccancyWayCfg)
{
    return call(kSetPeccancyWayCfg, pcUserID, {pstQxPeccancyWayCfg}, [&](Op &op) { return soap_call_SDK_SetPeccancyWayCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyWayCfg, op.result); });
}

constexpr Row kGetPeccancyModeCfg{"input param invalid, pcUserID[%p] pstQxPeccancyModeCfg[%p]", kNoUserBlank, "soap_call_SDK_GetPeccancyModeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyModeCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_MODE_CFG_S *pstQxPeccancyModeCfg)
{
    return call(kGetPeccancyModeCfg, pcUserID, {pstQxPeccancyModeCfg}, [&](Op &op) { return soap_call_SDK_GetPeccancyModeCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyModeCfg); });
}

constexpr Row kSetPeccancyModeCfg{"input param invalid, pcUserID[%p] pstQxPeccancyModeCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPeccancyModeCfg fail"};
// Way, mode and capture settings are three separate requests, so a caller that changes all three
// can see one succeed and a later one fail; nothing here takes the earlier one back.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyModeCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_MODE_CFG_S *pstQxPeccancyModeCfg)
{
    return call(kSetPeccancyModeCfg, pcUserID, {pstQxPeccancyModeCfg}, [&](Op &op) { return soap_call_SDK_SetPeccancyModeCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyModeCfg, op.result); });
}

constexpr Row kGetCaptureImgProcCfg{"input param invalid, pcUserID[%p] pstQxCaptureImgProcCfg[%p]", kNoUserBlank, "soap_call_SDK_GetCaptureImgProcCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCaptureImgProcCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CAPTURE_IMGPROC_CFG_S *pstQxCaptureImgProcCfg)
{
    return call(kGetCaptureImgProcCfg, pcUserID, {pstQxCaptureImgProcCfg}, [&](Op &op) { return soap_call_SDK_GetCaptureImgProcCfg(OP_ARGS, pcUserID, ulChannel, pstQxCaptureImgProcCfg); });
}

constexpr Row kSetCaptureImgProcCfg{"input param invalid, pcUserID[%p] pstQxCaptureImgProcCfg[%p]", kNoUserBlank, "soap_call_SDK_SetCaptureImgProcCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCaptureImgProcCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CAPTURE_IMGPROC_CFG_S *pstQxCaptureImgProcCfg)
{
    return call(kSetCaptureImgProcCfg, pcUserID, {pstQxCaptureImgProcCfg}, [&](Op &op) { return soap_call_SDK_SetCaptureImgProcCfg(OP_ARGS, pcUserID, ulChannel, pstQxCaptureImgProcCfg, op.result); });
}

// The failure text names the export itself, while most rows in this file name the soap_call
// function, so a search of the log has to cover both forms.
constexpr Row kGetPeccancyCaptureCfg{"input param invalid, pcUserID[%p] pstQxPeccancyCaptureCfg[%p]", kNoUserBlank, "QX_SDK_GetPeccancyCaptureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyCaptureCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_CAPTURE_CFG_S *pstQxPeccancyCaptureCfg)
{
    return call(kGetPeccancyCaptureCfg, pcUserID, {pstQxPeccancyCaptureCfg}, [&](Op &op) { return soap_call_SDK_GetPeccancyCaptureCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyCaptureCfg); });
}

constexpr Row kSetPeccancyCaptureCfg{"input param invalid, pcUserID[%p] pstQxPeccancyCaptureCfg[%p]", kNoUserBlank, "QX_SDK_SetPeccancyCaptureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyCaptureCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_CAPTURE_CFG_S *pstQxPeccancyCaptureCfg)
{
    return call(kSetPeccancyCaptureCfg, pcUserID, {pstQxPeccancyCaptureCfg}, [&](Op &op) { return soap_call_SDK_SetPeccancyCaptureCfg(OP_ARGS, pcUserID, ulChannel, pstQxPeccancyCaptureCfg, op.result); });
}

constexpr Row kGetTrafficlightIntensifyCfg{"Input param invalid, pcUserID[%p] pConfigDataBuf[%p]", kNoUser, "soap_call_SDK_GetTrafficlightIntensifyCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficlightIntensifyCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFICLIGHT_INTENSIFY_S *pConfigDataBuf)
{
    return call(kGetTrafficlightIntensifyCfg, pcUserID, {pConfigDataBuf}, [&](Op &op) { return soap_call_SDK_GetTrafficlightIntensifyCfg(OP_ARGS, pcUserID, ulChannel, pConfigDataBuf); });
}

// The failure text has a space after SDK and no soap_call prefix, so a search for the full name of
// the function does not find it.
constexpr Row kGetBreakRuleParamCfg{"Input param invalid, pcUserID[%p] pConfigDataBuf[%p]", kNoUser, "SDK GetBreakRuleParamCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBreakRuleParamCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_BREAKRULE_PARAM_CFG_S *pConfigDataBuf)
{
    return call(kGetBreakRuleParamCfg, pcUserID, {pConfigDataBuf}, [&](Op &op) { return soap_call_SDK_GetBreakRuleParamCfg(OP_ARGS, pcUserID, ulChannel, pConfigDataBuf); });
}

constexpr Row kSetBreakRuleParamCfg{"input param invalid, pcUserID[%p] pConfigDataBuf[%p]", kNoUserBlank, "soap_call_SDK_SetBreakRuleParamCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBreakRuleParamCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_BREAKRULE_PARAM_CFG_S *pConfigDataBuf)
{
    return call(kSetBreakRuleParamCfg, pcUserID, {pConfigDataBuf}, [&](Op &op) { return soap_call_SDK_SetBreakRuleParamCfg(OP_ARGS, pcUserID, ulChannel, pConfigDataBuf, op.result); });
}

/* The speed-limit mode of a lane: 0 one limit for the lane, 1 limits per vehicle type. */
constexpr SelectorRow kSpeedLimitModes[] = {
    {0, 1}, /* ulDrivewaySpeedLimit */
    {1, 2}, /* astVehicleTypeSpeedLimit */
};

constexpr Row kSetEPDrivewayCfg{"input param invalid, pcUserID[%p] pstQxDrivewayCfg[%p]", kNoUserBlank,
                                "soap_call_SDK_SetEPDrivewayCfg fail"};
// Fills in the union selector of each counted lane before sending, which is why the structure is
// not const: the caller's own copy is changed. The order is null check, open, lane count, lane
// modes, run, and the mode loop relies on the count having been tested.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPDrivewayCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       QUVO_QX_EP_DRIVEWAY_CFG_S *pstQxDrivewayCfg)
{
    // The structure is read for its lane count further down, so the null test comes first. This
    // exit lies ahead of the Frame, so nothing has been opened yet.
    if (!pcUserID || !pstQxDrivewayCfg)
    {
        log_check(kSetEPDrivewayCfg, pcUserID, {pstQxDrivewayCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kSetEPDrivewayCfg);
    ULONG ulRet = frame.open(pcUserID);
    // An unsuccessful open ends the call with its own code before the lanes are looked at, so a
    // caller with both a bad session and a bad lane count hears about the session.
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    /* More lanes than the structure holds cannot be looked at: refused whole. */
    constexpr ULONG ulMax = sizeof pstQxDrivewayCfg->astDrivewayParam / sizeof pstQxDrivewayCfg->astDrivewayParam[0];
    // ulMax comes from the array's size at compile time, so it follows the structure if that
    // grows, and sizeof does not read through the pointer. Equal is allowed: with room for 8
    // lanes, a count of 8 passes and 9 is refused. Without this test the loop below could index
    // past astDrivewayParam.
    if (pstQxDrivewayCfg->ulDrivewayNum > ulMax)
    {
        // %lu wants an unsigned long, and variable arguments are not converted to suit the format,
        // so the cast keeps the two in step whatever type ULONG is.
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, ulDrivewayNum[%lu]",
                   static_cast<unsigned long>(pstQxDrivewayCfg->ulDrivewayNum));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // A count of 0 skips the loop and the request still goes out. Entries from ulDrivewayNum on
    // are not visited, so their selectors stay as the caller left them.
    for (ULONG i = 0; i < pstQxDrivewayCfg->ulDrivewayNum; ++i)
    {
        // A reference, not a copy: the selector written through it must land in the structure that
        // is sent afterwards.
        QUVO_QX_SPEEDLIMIT_CFG_S &stLimit = pstQxDrivewayCfg->astDrivewayParam[i].stSpeedLimit;
        // Mode 0 matches the row {0, 1} and gives selector 1; mode 1 gives selector 2. The
        // selector says which union member is in use, so it has to agree with the mode. A mode
        // without a row, such as 2, is refused.
        if (!selector_of(kSpeedLimitModes, stLimit.ulSpeedLimitMode, &stLimit.lUnionSelector))
        {
            QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, ulSpeedLimitMode[%lu]",
                       static_cast<unsigned long>(stLimit.ulSpeedLimitMode));
            // The first bad lane ends the call and nothing is sent, not even for the lanes before
            // it; those keep the selectors already written to them.
            return ERR_SDK_INPUT_PARAM_INVALID;
        }
    }
    return frame.run(
        [&](Op &op) { return soap_call_SDK_SetEPDrivewayCfg(OP_ARGS, pcUserID, ulChannel, pstQxDrivewayCfg, op.result); });
}

// The failure text needs a user ID and a channel. The channel is the extra last argument of the
// call below, so the %lu and that argument must be added or removed together.
constexpr Row kSetTrafficlightIntensifyCfg{"Input param invalid, pcUserID[%p] pConfigDataBuf[%p]", kNoUser,
                                           "soap_call_SDK_SetTrafficlightIntensifyCfg fail, UserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficlightIntensifyCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                                  const QUVO_QX_TRAFFICLIGHT_INTENSIFY_S *pConfigDataBuf)
{
    return call(
        kSetTrafficlightIntensifyCfg, pcUserID, {pConfigDataBuf},
        [&](Op &op) {
            // Inside the lambda, so the fields are read only when the request is being made.
            // Placed ahead of call, this would read through pConfigDataBuf before anything had
            // tested it for null.
            QX_API_LOG(QX_SDK_LOG_TRACE, 0, "Set TrafficlightIntensify Config, sEnable[%d] sImageParamYUV[%d, %d, %d]",
                       pConfigDataBuf->sEnable, pConfigDataBuf->sImageParamY, pConfigDataBuf->sImageParamU,
                       pConfigDataBuf->sImageParamV);
            return soap_call_SDK_SetTrafficlightIntensifyCfg(OP_ARGS, pcUserID, ulChannel, pConfigDataBuf, op.result);
        },
        ulChannel);
}

} // extern "C"
