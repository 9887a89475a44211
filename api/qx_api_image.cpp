/*
 * Image settings: one row and one call per export (qx_sdk_ipc_image.h); the defog pair
 * departs from the common body at the end of the file.
 */
#include "qx_api_engine.h"

using namespace qx::api;

extern "C" {

// Reads and writes image settings, most exports giving call a row, the pointers to check and a
// lambda with one SOAP request. The first pairs name a channel and, for reading, a sub-channel;
// later ones send one channel number, a fixed 0 or none at all, so the arguments of a neighbour
// cannot simply be copied. The defog pair has no check text and drives a Frame itself, with open
// before run.
constexpr Row kGetExposureCfg{"input param invalid: pcUserID[%p], pstExposureCfg[%p].", kNoUserTight, "soap_call_SDK_GetExposureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetExposureCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_EXPOSURE_CFG_S *pstExposureCfg)
{
    // Neither channel number is tested here. Both have the same type, so swapping them would
    // compile; the order is channel, then sub-channel, with the structure last because it takes
    // the response.
    return call(kGetExposureCfg, pcUserID, {pstExposureCfg}, [&](Op &op) { return soap_call_SDK_GetExposureCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstExposureCfg); });
}

constexpr Row kSetExposureCfg{"input param invalid: pcUserID[%p], pstExposureCfg[%p].", kNoUserTight, "soap_call_SDK_SetExposureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetExposureCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_EXPOSURE_CFG_S *pstExposureCfg)
{
    // The Set has no sub-channel, so what it writes is addressed by ulChlId alone. The response
    // goes to op.result, which takes the last place that the structure has in the Get.
    return call(kSetExposureCfg, pcUserID, {pstExposureCfg}, [&](Op &op) { return soap_call_SDK_SetExposureCfg(OP_ARGS, pcUserID, ulChlId, pstExposureCfg, op.result); });
}

constexpr Row kGetWhiteBalanceCfg{"input param invalid: pcUserID[%p], pstWhiteBalanceCfg[%p].", kNoUserTight, "soap_call_SDK_GetWhiteBalanceCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWhiteBalanceCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_WHITE_BALANCE_CFG_S *pstWhiteBalanceCfg)
{
    return call(kGetWhiteBalanceCfg, pcUserID, {pstWhiteBalanceCfg}, [&](Op &op) { return soap_call_SDK_GetWhiteBalanceCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstWhiteBalanceCfg); });
}

constexpr Row kSetWhiteBalanceCfg{"input param invalid: pcUserID[%p], pstWhiteBalanceCfg[%p].", kNoUserTight, "soap_call_SDK_SetWhiteBalanceCfg fail"};
// Sends the complete structure with no read before it. To change one value, fill the structure
// through QX_SDK_GetWhiteBalanceCfg and pass it back; that read wants a ulSubChlId, which has no
// counterpart here.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWhiteBalanceCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_WHITE_BALANCE_CFG_S *pstWhiteBalanceCfg)
{
    return call(kSetWhiteBalanceCfg, pcUserID, {pstWhiteBalanceCfg}, [&](Op &op) { return soap_call_SDK_SetWhiteBalanceCfg(OP_ARGS, pcUserID, ulChlId, pstWhiteBalanceCfg, op.result); });
}

constexpr Row kGetImageEnhanceCfg{"input param invalid: pcUserID[%p], pstImageEnhanceCfg[%p].", kNoUserTight, "soap_call_SDK_GetImageEnhanceCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageEnhanceCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_IMAGE_ENHANCE_CFG_S *pstImageEnhanceCfg)
{
    // The lambda refers to the export's parameters instead of copying them, so it is good only
    // until the export returns and must not be kept for later.
    return call(kGetImageEnhanceCfg, pcUserID, {pstImageEnhanceCfg}, [&](Op &op) { return soap_call_SDK_GetImageEnhanceCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstImageEnhanceCfg); });
}

constexpr Row kSetImageEnhanceCfg{"input param invalid: pcUserID[%p], pstImageEnhanceCfg[%p].", kNoUserTight, "soap_call_SDK_SetImageEnhanceCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageEnhanceCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_IMAGE_ENHANCE_CFG_S *pstImageEnhanceCfg)
{
    // The structure is handed over for checking by address only; the values in it are not compared
    // with any range here.
    return call(kSetImageEnhanceCfg, pcUserID, {pstImageEnhanceCfg}, [&](Op &op) { return soap_call_SDK_SetImageEnhanceCfg(OP_ARGS, pcUserID, ulChlId, pstImageEnhanceCfg, op.result); });
}

constexpr Row kGetImageMiscCfg{"input param invalid: pcUserID[%p], pstImageMiscCfg[%p].", kNoUserTight, "soap_call_SDK_GetImageMiscCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageMiscCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_IMAGE_MISC_CFG_S *pstImageMiscCfg)
{
    return call(kGetImageMiscCfg, pcUserID, {pstImageMiscCfg}, [&](Op &op) { return soap_call_SDK_GetImageMiscCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstImageMiscCfg); });
}

constexpr Row kSetImageMiscCfg{"input param invalid: pcUserID[%p], pstImageMiscCfg[%p].", kNoUserTight, "soap_call_SDK_SetImageMiscCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageMiscCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_IMAGE_MISC_CFG_S *pstImageMiscCfg)
{
    // A failed Set is reported through the return value alone, as the structure is const.
    return call(kSetImageMiscCfg, pcUserID, {pstImageMiscCfg}, [&](Op &op) { return soap_call_SDK_SetImageMiscCfg(OP_ARGS, pcUserID, ulChlId, pstImageMiscCfg, op.result); });
}

constexpr Row kGetIrCtrlCfg{"input param invalid: pcUserID[%p], pstIrCtrlCfg[%p].", kNoUserTight, "soap_call_SDK_GetIrCtrlCfg fail"};
// Two IR pairs stand side by side. This one uses QUVO_QX_IR_CTRL_CFG_S, the Ex pair
// QUVO_QX_IR_CTRL_CFG_EX_S, each with its own request, so take care to pair a structure with the
// right export.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIrCtrlCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_IR_CTRL_CFG_S *pstIrCtrlCfg)
{
    return call(kGetIrCtrlCfg, pcUserID, {pstIrCtrlCfg}, [&](Op &op) { return soap_call_SDK_GetIrCtrlCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstIrCtrlCfg); });
}

constexpr Row kSetIrCtrlCfg{"input param invalid: pcUserID[%p], pstIrCtrlCfg[%p].", kNoUserTight, "soap_call_SDK_SetIrCtrlCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIrCtrlCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_IR_CTRL_CFG_S *pstIrCtrlCfg)
{
    return call(kSetIrCtrlCfg, pcUserID, {pstIrCtrlCfg}, [&](Op &op) { return soap_call_SDK_SetIrCtrlCfg(OP_ARGS, pcUserID, ulChlId, pstIrCtrlCfg, op.result); });
}

constexpr Row kGetIrCtrlCfgEx{"input param invalid: pcUserID[%p], pstIrCtrlCfgEx[%p].", kNoUserTight, "soap_call_SDK_GetIrCtrlCfgEx fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIrCtrlCfgEx(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_IR_CTRL_CFG_EX_S *pstIrCtrlCfgEx)
{
    return call(kGetIrCtrlCfgEx, pcUserID, {pstIrCtrlCfgEx}, [&](Op &op) { return soap_call_SDK_GetIrCtrlCfgEx(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstIrCtrlCfgEx); });
}

constexpr Row kSetIrCtrlCfgEx{"input param invalid: pcUserID[%p], pstIrCtrlCfgEx[%p].", kNoUserTight, "soap_call_SDK_SetIrCtrlCfgEx fail"};
// Makes its own request and does not go through QX_SDK_SetIrCtrlCfg, so a change made in that
// function does not reach this one.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIrCtrlCfgEx(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_IR_CTRL_CFG_EX_S *pstIrCtrlCfgEx)
{
    return call(kSetIrCtrlCfgEx, pcUserID, {pstIrCtrlCfgEx}, [&](Op &op) { return soap_call_SDK_SetIrCtrlCfgEx(OP_ARGS, pcUserID, ulChlId, pstIrCtrlCfgEx, op.result); });
}

constexpr Row kGetROI{"Input param invalid, pcUserID[%p] pstROI[%p]", kNoUserBlank, "soap_call_SDK_GetROI fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetROI(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_ROI_S *pstROI)
{
    // From this pair on, the Gets take no sub-channel.
    return call(kGetROI, pcUserID, {pstROI}, [&](Op &op) { return soap_call_SDK_GetROI(OP_ARGS, pcUserID, ulChlId, pstROI); });
}

constexpr Row kSetROI{"input param invalid: pcUserID[%p], pstROI[%p].", kNoUserTight, "soap_call_SDK_SetROI fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetROI(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_ROI_S *pstROI)
{
    return call(kSetROI, pcUserID, {pstROI}, [&](Op &op) { return soap_call_SDK_SetROI(OP_ARGS, pcUserID, ulChlId, pstROI, op.result); });
}

constexpr Row kGetVideoInModeCfg{"input param invalid pcUserID[%p] pstVideoInMode[%p]", kNoUserTight, "soap_call_SDK_GetVideoInModeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoInModeCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_VIDEOIN_MODE_CFG_S *pstVideoInMode)
{
    return call(kGetVideoInModeCfg, pcUserID, {pstVideoInMode}, [&](Op &op) { return soap_call_SDK_GetVideoInModeCfg(OP_ARGS, pcUserID, ulChlId, pstVideoInMode); });
}

// The only row in this file with a fourth entry. It gives both values of Timeouts as
// qx::kVideoInModeTimeout for this Set alone; the matching Get leaves the entry out and has the
// default of a Row. Dropping it would put this request on that default too.
constexpr Row kSetVideoInModeCfg{"input param invalid pcUserID[%p] pstVideoInMode[%p]", kNoUserTight, "soap_call_SDK_SetVideoInModeCfg fail", Timeouts{qx::kVideoInModeTimeout, qx::kVideoInModeTimeout}};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoInModeCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_VIDEOIN_MODE_CFG_S *pstVideoInMode)
{
    return call(kSetVideoInModeCfg, pcUserID, {pstVideoInMode}, [&](Op &op) { return soap_call_SDK_SetVideoInModeCfg(OP_ARGS, pcUserID, ulChlId, pstVideoInMode, op.result); });
}

constexpr Row kGetClearFogCfg{"input param invalid, pcUserID[%p] pstClearFogCfg[%p]", kNoUserBlank, "soap_call_SDK_GetClearFogCfg fail"};
// Not the defog pair at the end of the file: clear fog takes a channel and goes through call,
// while defog has no channel, another structure type and a Frame of its own.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetClearFogCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CLEAR_FOG_CFG_S *pstClearFogCfg)
{
    return call(kGetClearFogCfg, pcUserID, {pstClearFogCfg}, [&](Op &op) { return soap_call_SDK_GetClearFogCfg(OP_ARGS, pcUserID, ulChannel, pstClearFogCfg); });
}

constexpr Row kSetClearFogCfg{"input param invalid, pcUserID[%p] pstClearFogCfg[%p]", kNoUserBlank, "soap_call_SDK_SetClearFogCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetClearFogCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CLEAR_FOG_CFG_S *pstClearFogCfg)
{
    return call(kSetClearFogCfg, pcUserID, {pstClearFogCfg}, [&](Op &op) { return soap_call_SDK_SetClearFogCfg(OP_ARGS, pcUserID, ulChannel, pstClearFogCfg, op.result); });
}

constexpr Row kGetDirectionCfg{"input param invalid, pcUserID[%p] pstQxDirectionCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDirectionCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDirectionCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DIRECTION_CFG_S *pstQxDirectionCfg)
{
    return call(kGetDirectionCfg, pcUserID, {pstQxDirectionCfg}, [&](Op &op) { return soap_call_SDK_GetDirectionCfg(OP_ARGS, pcUserID, ulChannel, pstQxDirectionCfg); });
}

constexpr Row kSetDirectionCfg{"input param invalid, pcUserID[%p] pstQxDirectionCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDirectionCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDirectionCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DIRECTION_CFG_S *pstQxDirectionCfg)
{
    // The soap_call name stands in the row as text and here as code. Only this one is checked by
    // the compiler, so when a pair is copied for a new setting, the row has to be corrected by
    // hand.
    return call(kSetDirectionCfg, pcUserID, {pstQxDirectionCfg}, [&](Op &op) { return soap_call_SDK_SetDirectionCfg(OP_ARGS, pcUserID, ulChannel, pstQxDirectionCfg, op.result); });
}

constexpr Row kGetViewMode{"Input param invalid, pcUserID[%p] pstQxViewMode[%p]", kNoUserTight, "soap_call_SDK_GetViewMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetViewMode(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_VIEW_MODE_S *pstQxViewMode)
{
    return call(kGetViewMode, pcUserID, {pstQxViewMode}, [&](Op &op) { return soap_call_SDK_GetViewMode(OP_ARGS, pcUserID, ulChannel, pstQxViewMode); });
}

constexpr Row kSetViewMode{"Input param invalid, pcUserID[%p] pstQxViewMode[%p]", kNoUserTight, "soap_call_SDK_SetViewMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetViewMode(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_VIEW_MODE_S *pstQxViewMode)
{
    // The mode travels inside a structure, not as a bare number as in QX_SDK_SetCorviGunMode
    // below.
    return call(kSetViewMode, pcUserID, {pstQxViewMode}, [&](Op &op) { return soap_call_SDK_SetViewMode(OP_ARGS, pcUserID, ulChannel, pstQxViewMode, op.result); });
}

constexpr Row kGetLightMode{"Input param invalid, pcUserID[%p] pstQxLightMode[%p]", kNoUserTight, "soap_call_SDK_GetLightMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLightMode(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_LIGHT_MODE_S *pstQxLightMode)
{
    // The caller provides the structure and keeps it; this function allocates nothing and passes
    // the pointer on.
    return call(kGetLightMode, pcUserID, {pstQxLightMode}, [&](Op &op) { return soap_call_SDK_GetLightMode(OP_ARGS, pcUserID, ulChannel, pstQxLightMode); });
}

constexpr Row kSetLightMode{"Input param invalid, pcUserID[%p] pstQxLightMode[%p]", kNoUserTight, "soap_call_SDK_SetLightMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLightMode(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_LIGHT_MODE_S *pstQxLightMode)
{
    return call(kSetLightMode, pcUserID, {pstQxLightMode}, [&](Op &op) { return soap_call_SDK_SetLightMode(OP_ARGS, pcUserID, ulChannel, pstQxLightMode, op.result); });
}

constexpr Row kGetEPTZArea{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetEPTZArea fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPTZArea(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EPTZ_AREA_CFG_S *pstCfg)
{
    return call(kGetEPTZArea, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetEPTZArea(OP_ARGS, pcUserID, ulChannel, pstCfg); });
}

constexpr Row kSetEPTZArea{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetEPTZArea fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPTZArea(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_EPTZ_AREA_CFG_S *pstCfg)
{
    // Limits on the area are not tested here, so bad values go out with the request and can show
    // only in its result.
    return call(kSetEPTZArea, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetEPTZArea(OP_ARGS, pcUserID, ulChannel, pstCfg, op.result); });
}

constexpr Row kGetCorviEyeCommonCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetCorviEyeCommonCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviEyeCommonCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CORVI_EYE_COMMON_CFG_S *pstCfg)
{
    return call(kGetCorviEyeCommonCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetCorviEyeCommonCfg(OP_ARGS, pcUserID, ulChannel, pstCfg); });
}

constexpr Row kSetCorviEyeCommonCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetCorviEyeCommonCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviEyeCommonCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CORVI_EYE_COMMON_CFG_S *pstCfg)
{
    // Common and setup settings are separate requests, so when a caller changes both, the first
    // can succeed and the second still fail.
    return call(kSetCorviEyeCommonCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetCorviEyeCommonCfg(OP_ARGS, pcUserID, ulChannel, pstCfg, op.result); });
}

constexpr Row kGetCorviEyeSetupCfg{"input param invalid, pcUserID[%p] pulSetupMode[%p]", kNoUserBlank, "soap_call_SDK_GetCorviEyeSetupCfg fail"};
// Despite its pul prefix, pulSetupMode points to a structure, not to a ULONG. The name also stands
// in the row's check text, so a renaming touches both.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviEyeSetupCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CORVI_EYE_SETUP_CFG_S *pulSetupMode)
{
    return call(kGetCorviEyeSetupCfg, pcUserID, {pulSetupMode}, [&](Op &op) { return soap_call_SDK_GetCorviEyeSetupCfg(OP_ARGS, pcUserID, ulChannel, pulSetupMode); });
}

constexpr Row kSetCorviEyeSetupCfg{"input param invalid, pcUserID[%p] pulSetupMode[%p]", kNoUserBlank, "soap_call_SDK_SetCorviEyeSetupCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviEyeSetupCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CORVI_EYE_SETUP_CFG_S *pulSetupMode)
{
    return call(kSetCorviEyeSetupCfg, pcUserID, {pulSetupMode}, [&](Op &op) { return soap_call_SDK_SetCorviEyeSetupCfg(OP_ARGS, pcUserID, ulChannel, pulSetupMode, op.result); });
}

constexpr Row kGetCorviGunMode{"input param invalid, pcUserID[%p] pulMode[%p]", kNoUserBlank, "soap_call_SDK_GetCorviGunMode fail"};
// Here the pointer is to a single ULONG, which receives the mode as the response.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviGunMode(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulMode)
{
    return call(kGetCorviGunMode, pcUserID, {pulMode}, [&](Op &op) { return soap_call_SDK_GetCorviGunMode(OP_ARGS, pcUserID, ulChannel, pulMode); });
}

constexpr Row kSetCorviGunMode{"input param invalid, pcUserID[%p] pulMode[%p]", kNoUserBlank, "soap_call_SDK_SetCorviGunMode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviGunMode(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulMode)
{
    // The pointer itself is handed on, so the SOAP call takes the mode by address;
    // QX_SDK_SetDigitalZoomCfg below hands over the value instead.
    return call(kSetCorviGunMode, pcUserID, {pulMode}, [&](Op &op) { return soap_call_SDK_SetCorviGunMode(OP_ARGS, pcUserID, ulChannel, pulMode, op.result); });
}

constexpr Row kGetImageReverseCfg{"Input param invalid, pcUserID[%p] pbEnable[%p]", kNoUserTight, "soap_call_SDK_GetImageReverseCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageReverseCfg(const CHAR *pcUserID, BOOL_T *pbEnable)
{
    // Sent with a literal 0 as the channel, since the signature has none. The %s in the failure
    // text is the user ID, and as no extra argument follows the lambda, call has to supply it.
    return call(kGetImageReverseCfg, pcUserID, {pbEnable}, [&](Op &op) { return soap_call_SDK_GetImageReverseCfg(OP_ARGS, pcUserID, 0, pbEnable); });
}

constexpr Row kSetImageReverseCfg{"Input param invalid, pcUserID[%p] pbEnable[%p]", kNoUserTight, "soap_call_SDK_SetImageReverseCfg fail:pcUserID[%s]"};
// The flag comes by pointer, which keeps a missing argument apart from a false one: null can be
// refused, while a pointer to a false value is ordinary input.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageReverseCfg(const CHAR *pcUserID, const BOOL_T *pbEnable)
{
    return call(kSetImageReverseCfg, pcUserID, {pbEnable}, [&](Op &op) { return soap_call_SDK_SetImageReverseCfg(OP_ARGS, pcUserID, 0, pbEnable, op.result); });
}

constexpr Row kGetDigitalZoomCfg{"input param invalid: pcUserID[%p], pulDigitalZoom[%p].", kNoUserTight, "soap_call_SDK_GetDigitalZoomCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDigitalZoomCfg(const CHAR *pcUserID, ULONG *pulDigitalZoom)
{
    // No channel is sent at all, not even the 0 of the image-reverse pair, so the request has one
    // argument fewer.
    return call(kGetDigitalZoomCfg, pcUserID, {pulDigitalZoom}, [&](Op &op) { return soap_call_SDK_GetDigitalZoomCfg(OP_ARGS, pcUserID, pulDigitalZoom); });
}

constexpr Row kSetDigitalZoomCfg{"input param invalid: pcUserID[%p], pulDigitalZoom[%p].", kNoUserTight, "soap_call_SDK_SetDigitalZoomCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDigitalZoomCfg(const CHAR *pcUserID, const ULONG *pulDigitalZoom)
{
    // The zoom goes out by value, so the pointer is read here. The read has to stay inside the
    // lambda; moved in front of call, it would happen before a null pointer could be refused.
    return call(kSetDigitalZoomCfg, pcUserID, {pulDigitalZoom}, [&](Op &op) { return soap_call_SDK_SetDigitalZoomCfg(OP_ARGS, pcUserID, *pulDigitalZoom, op.result); });
}

/* Defog has no argument check of its own: the user ID goes to the lookup as it is, and
 * a missing structure counts as a missing session. The failure names the export; the
 * Get always traces the stages after the call. */
constexpr Row kGetDefogCfg{nullptr, kNoUserBlank, "QX_SDK_GetDefogCfg fail: pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefogCfg(const CHAR *pcUserID, QUVO_QX_DEFOG_CFG_S *pstDefogCfg)
{
    Frame frame(kGetDefogCfg);
    // The second argument turns the null test into a flag: true for a given structure, false for
    // null. The trace after the request reads the structure without another test, so it depends on
    // open not succeeding when the flag is false.
    ULONG ulRet = frame.open(pcUserID, pstDefogCfg != nullptr);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The result is kept rather than returned at once, because the trace that follows needs both
    // the code and the filled structure.
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetDefogCfg(OP_ARGS, pcUserID, pstDefogCfg); });
    // Written whether or not the request succeeded; ulRet tells the two apart. The stage values
    // are read after run, so on success they are those the response brought. The casts make the
    // arguments match %lu whatever type ULONG is.
    QX_API_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_GetDefogCfg S1T[%lu] S2T[%lu] S2L[%lu]",
               static_cast<unsigned long>(pstDefogCfg->ulStage1Time),
               static_cast<unsigned long>(pstDefogCfg->ulStage2Time),
               static_cast<unsigned long>(pstDefogCfg->ulStage2Level));
    return ulRet;
}

constexpr Row kSetDefogCfg{nullptr, kNoUserBlank, "QX_SDK_SetDefogCfg fail: pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefogCfg(const CHAR *pcUserID, const QUVO_QX_DEFOG_CFG_S *pstDefogCfg)
{
    Frame frame(kSetDefogCfg);
    // Opens as the Get does. pcUserID has had no null test in this function, so judging it is left
    // entirely to open.
    ULONG ulRet = frame.open(pcUserID, pstDefogCfg != nullptr);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // No trace follows, so the result of run is returned directly. op.result takes the response
    // and the const structure is only read.
    return frame.run([&](Op &op) { return soap_call_SDK_SetDefogCfg(OP_ARGS, pcUserID, pstDefogCfg, op.result); });
}

} // extern "C"
