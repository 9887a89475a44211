/*
 * Alarms, detection and arming: one row and one call per export (qx_sdk_ipc_alarm.h);
 * the motion and alarm-link lists on the list engine. Departures at the end of the
 * file: the alarm-link Get (the block names the alarm), the motion intervals (a fixed
 * answer under the length protocol), the defence plan conversions and the capped live
 * readings.
 */
#include <cstdint>
#include <cstring>

#include "qx_api_list.h"
#include "qx_sdk_log.h"
#include "qx_text.h"

using namespace qx::api;

namespace
{
using AlarmLinkWire = QX_SDK_ALARM_LINK_PARAM_S;
using AlarmLinkBlock = QX_SDK_ALARM_LINK_PARAM_BLOCK_S;
using MotionWire = QX_SDK_VIDEO_MOTION_CFG_S;
using MotionBlock = QX_SDK_VIDEO_MOTION_CFG_BLOCK_S;
using MotionLineWire = QX_SDK_VIDEO_MOTION_LINE_CFG_S;
using MotionLineBlock = QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S;

/* The alarm type sits before the count in the caller's block; an alarm without actions
 * is a valid answer. */
constexpr ListShape<AlarmLinkWire, QUVO_QX_ACT_CFG_S> kAlarmLinkList{
    &AlarmLinkWire::ulActNum, &AlarmLinkWire::__sizeAlarmActCfg, &AlarmLinkWire::pstAlarmActCfg,
    offsetof(AlarmLinkBlock, ulActNum), offsetof(AlarmLinkBlock, astAlarmActCfg), NoArray::FailsUnlessEmpty};
// Three log texts, for a buffer that is too small, a bad count and array, and memory that ran out.
// In the first one the need comes before the caller's length, the reverse of kMotionShort, and
// ShortShows::NeedLength states that order. Both places are %lu, so a swap would still compile and
// only show the two numbers the wrong way round.
constexpr ListTexts kAlarmLinkTexts{{"no enough buffer size, ulRealSize[%lu] > ulBufferLen[%lu]", ShortShows::NeedLength},
                                    "param invalid, ulActNum[%lu] pstAlarmActCfg[%p]", "soap malloc fail, size[%d]"};

/* The motion lists keep the caller's length when they fit, and log a missing array with
 * the Get's failure text. */
constexpr ListShape<MotionWire, QUVO_QX_MOTION_DETECT_PARAM_S> kMotionList{
    &MotionWire::ulAreaNum, &MotionWire::__sizeMotionDetectParam, &MotionWire::pstMotionDetectParam,
    offsetof(MotionBlock, ulAreaNum), offsetof(MotionBlock, astMotionDetectParam), NoArray::Fails,
    /* sent in place */ false, /* length kept */ true};
// The lines follow the same pattern as the areas: three members of the wire struct (stated count,
// arrived length, array), then the byte offsets of the count and of the first entry in the
// caller's block. The member pointers tie the shape to MotionLineWire, so it cannot be paired with
// the area wire struct by mistake.
constexpr ListShape<MotionLineWire, QUVO_QX_MOTION_DETECT_LINE_PARAM_S> kMotionLineList{
    &MotionLineWire::ulLineNum, &MotionLineWire::__sizeMotionDetectLineParam,
    &MotionLineWire::pstMotionDetectLineParam, offsetof(MotionLineBlock, ulLineNum),
    offsetof(MotionLineBlock, astMotionDetectLineParam), NoArray::Fails,
    /* sent in place */ false, /* length kept */ true};
// Shared by both motion lists and, through kIntervalShort, by the two interval Gets. The caller's
// length comes first and the need second.
constexpr const char *kMotionShort = "ulBufferLen[%lu] less than need[%lu]";
// The second text is word for word the failure text in the row of QX_SDK_GetMotionDetectCfg, so
// the wording alone does not tell a missing array from a failed call.
constexpr ListTexts kMotionTexts{kMotionShort, "soap_call_SDK_GetMotionDetectCfg fail"};
// Of the same type as kMotionTexts, so using the wrong one compiles and only shows up as a log
// line that names the other operation.
constexpr ListTexts kMotionLineTexts{kMotionShort, "soap_call_SDK_GetMotionDetectLineCfg fail"};
} // namespace

extern "C" {

// A row holds the text for bad arguments, the way a missing user is reported and the text for a
// failed operation. The %p places of the first text take the user ID and then the pointers in the
// order of the braces given to call().
constexpr Row kGetInputSwitchCfg{"input param invalid, pcUserID[%p] pstInputSwichCfg[%p]", kNoUserBlank, "soap_call_SDK_GetInputSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_INPUT_SWITCH_CFG_S *pstInputSwichCfg)
{
    // The caller's structure is handed to the operation as the place for its answer, so no copy is
    // made in this function. The lambda captures by reference, which is enough because it is used
    // within this call().
    return call(kGetInputSwitchCfg, pcUserID, {pstInputSwichCfg}, [&](Op &op) { return soap_call_SDK_GetInputSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstInputSwichCfg); });
}

constexpr Row kSetInputSwitchCfg{"input param invalid, pcUserID[%p] pstInputSwichCfg[%p]", kNoUserBlank, "soap_call_SDK_SetInputSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_INPUT_SWITCH_CFG_S *pstInputSwichCfg)
{
    // A Set has no answer structure of its own, so op.result takes the last place in the argument
    // list, where a Get has its output pointer.
    return call(kSetInputSwitchCfg, pcUserID, {pstInputSwichCfg}, [&](Op &op) { return soap_call_SDK_SetInputSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstInputSwichCfg, op.result); });
}

constexpr Row kGetInputSwitchExpand{"input param invalid, pcUserID[%p] pstInputSwitchExpand[%p]", kNoUserBlank, "soap_call_SDK_GetInputSwitchExpand fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInputSwitchExpand(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_INPUT_SWITCH_EXPAND_S *pstInputSwitchExpand)
{
    // The same pattern as the plain switch Get: the pointer in the braces is the one the operation
    // fills, so the two must stay the same variable.
    return call(kGetInputSwitchExpand, pcUserID, {pstInputSwitchExpand}, [&](Op &op) { return soap_call_SDK_GetInputSwitchExpand(OP_ARGS, pcUserID, ulChannel, pstInputSwitchExpand); });
}

constexpr Row kSetInputSwitchExpand{"input param invalid, pcUserID[%p] pstInputSwitchExpand[%p]", kNoUserBlank, "soap_call_SDK_SetInputSwitchExpand fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInputSwitchExpand(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_INPUT_SWITCH_EXPAND_S *pstInputSwitchExpand)
{
    return call(kSetInputSwitchExpand, pcUserID, {pstInputSwitchExpand}, [&](Op &op) { return soap_call_SDK_SetInputSwitchExpand(OP_ARGS, pcUserID, ulChannel, pstInputSwitchExpand, op.result); });
}

constexpr Row kGetOutputSwitchCfg{"input param invalid, pcUserID[%p] pstOutputSwichCfg[%p]", kNoUserBlank, "soap_call_SDK_GetOutputSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOutputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_OUTPUT_SWITCH_CFG_S *pstOutputSwichCfg)
{
    // The channel goes to the operation as it came; no range is tested in this function.
    return call(kGetOutputSwitchCfg, pcUserID, {pstOutputSwichCfg}, [&](Op &op) { return soap_call_SDK_GetOutputSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstOutputSwichCfg); });
}

constexpr Row kSetOutputSwitchCfg{"input param invalid, pcUserID[%p] pstOutputSwichCfg[%p]", kNoUserBlank, "soap_call_SDK_SetOutputSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_OUTPUT_SWITCH_CFG_S *pstOutputSwichCfg)
{
    return call(kSetOutputSwitchCfg, pcUserID, {pstOutputSwichCfg}, [&](Op &op) { return soap_call_SDK_SetOutputSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstOutputSwichCfg, op.result); });
}

constexpr Row kGetOutputSwitchPlanCfg{"input param invalid, pcUserID[%p] pstOutputSwitchPlanCfg[%p]", kNoUserBlank, "soap_call_SDK_GetOutputSwitchPlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOutputSwitchPlanCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_OUT_SWITCH_PLAN_S *pstOutputSwitchPlanCfg)
{
    return call(kGetOutputSwitchPlanCfg, pcUserID, {pstOutputSwitchPlanCfg}, [&](Op &op) { return soap_call_SDK_GetOutputSwitchPlanCfg(OP_ARGS, pcUserID, ulChannel, pstOutputSwitchPlanCfg); });
}

// The text carries the parameter name as this function spells it, pstOutputSwichPlanCfg, while the
// Get's text says pstOutputSwitchPlanCfg. A search through the logs has to allow for both
// spellings.
constexpr Row kSetOutputSwitchPlanCfg{"input param invalid, pcUserID[%p] pstOutputSwichPlanCfg[%p]", kNoUserBlank, "soap_call_SDK_SetOutputSwitchPlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchPlanCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_OUT_SWITCH_PLAN_S *pstOutputSwichPlanCfg)
{
    return call(kSetOutputSwitchPlanCfg, pcUserID, {pstOutputSwichPlanCfg}, [&](Op &op) { return soap_call_SDK_SetOutputSwitchPlanCfg(OP_ARGS, pcUserID, ulChannel, pstOutputSwichPlanCfg, op.result); });
}

constexpr Row kGetMotionAreaLinkPre{"input param invalid, pcUserID[%p] pstMotionAreaLinkPreCfg[%p]", kNoUserBlank, "soap_call_SDK_GetMotionAreaLinkPre fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionAreaLinkPre(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S *pstMotionAreaLinkPreCfg)
{
    return call(kGetMotionAreaLinkPre, pcUserID, {pstMotionAreaLinkPreCfg}, [&](Op &op) { return soap_call_SDK_GetMotionAreaLinkPre(OP_ARGS, pcUserID, ulChannel, pstMotionAreaLinkPreCfg); });
}

constexpr Row kSetMotionAreaLinkPre{"input param invalid, pcUserID[%p] pstMotionAreaLinkPreCfg[%p]", kNoUserBlank, "soap_call_SDK_SetMotionAreaLinkPre fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionAreaLinkPre(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S *pstMotionAreaLinkPreCfg)
{
    return call(kSetMotionAreaLinkPre, pcUserID, {pstMotionAreaLinkPreCfg}, [&](Op &op) { return soap_call_SDK_SetMotionAreaLinkPre(OP_ARGS, pcUserID, ulChannel, pstMotionAreaLinkPreCfg, op.result); });
}

constexpr Row kSetMotionDetectInterval{"input param invalid, pcUserID[%p] pstMotionDetectInterval[%p]", kNoUserBlank, "soap_call_SDK_SetMotionDetectInterval fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectInterval(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectInterval)
{
    // Only this direction is a plain call. The matching Get takes a buffer length as well and goes
    // through interval_get further down.
    return call(kSetMotionDetectInterval, pcUserID, {pstMotionDetectInterval}, [&](Op &op) { return soap_call_SDK_SetMotionDetectInterval(OP_ARGS, pcUserID, ulChannel, pstMotionDetectInterval, op.result); });
}

constexpr Row kSetMotionDetectLineInterval{"input param invalid, pcUserID[%p] pstMotionDetectLineInterval[%p]", kNoUserBlank, "soap_call_SDK_SetMotionDetectLineInterval fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectLineInterval(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectLineInterval)
{
    // It takes the same structure type as the area interval, so only the row and the operation
    // keep the two apart; handing one to the other's function would compile.
    return call(kSetMotionDetectLineInterval, pcUserID, {pstMotionDetectLineInterval}, [&](Op &op) { return soap_call_SDK_SetMotionDetectLineInterval(OP_ARGS, pcUserID, ulChannel, pstMotionDetectLineInterval, op.result); });
}

constexpr Row kGetAlarmLinkStorCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetAlarmLinkStorCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmLinkStorCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_ALARM_LINKSTOR_CFG_S *pstCfg)
{
    return call(kGetAlarmLinkStorCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetAlarmLinkStorCfg(OP_ARGS, pcUserID, ulChlId, pstCfg); });
}

constexpr Row kSetAlarmLinkStorCfg{"input param invalid, pcUserID[%p] pstAlarmLinkStorCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAlarmLinkStorCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmLinkStorCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_ALARM_LINKSTOR_CFG_S *pstAlarmLinkStorCfg)
{
    return call(kSetAlarmLinkStorCfg, pcUserID, {pstAlarmLinkStorCfg}, [&](Op &op) { return soap_call_SDK_SetAlarmLinkStorCfg(OP_ARGS, pcUserID, ulChlId, pstAlarmLinkStorCfg, op.result); });
}

constexpr Row kGetAudioDetectCfg{"input param invalid, pcUserID[%p] pstAudioDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_GetAudioDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioDetectCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AUDIO_DETECT_CFG_S *pstAudioDetectCfg)
{
    return call(kGetAudioDetectCfg, pcUserID, {pstAudioDetectCfg}, [&](Op &op) { return soap_call_SDK_GetAudioDetectCfg(OP_ARGS, pcUserID, ulChannel, pstAudioDetectCfg); });
}

constexpr Row kSetAudioDetectCfg{"input param invalid, pcUserID[%p] pstAudioDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAudioDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_AUDIO_DETECT_CFG_S *pstAudioDetectCfg)
{
    return call(kSetAudioDetectCfg, pcUserID, {pstAudioDetectCfg}, [&](Op &op) { return soap_call_SDK_SetAudioDetectCfg(OP_ARGS, pcUserID, ulChannel, pstAudioDetectCfg, op.result); });
}

constexpr Row kGetTamperDetectCfg{"input param invalid, pcUserID[%p] pstTamperDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTamperDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTamperDetectCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TAMPER_DETECT_CFG_S *pstTamperDetectCfg)
{
    return call(kGetTamperDetectCfg, pcUserID, {pstTamperDetectCfg}, [&](Op &op) { return soap_call_SDK_GetTamperDetectCfg(OP_ARGS, pcUserID, ulChannel, pstTamperDetectCfg); });
}

constexpr Row kSetTamperDetectCfg{"input param invalid, pcUserID[%p] pstTamperDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTamperDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTamperDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TAMPER_DETECT_CFG_S *pstTamperDetectCfg)
{
    return call(kSetTamperDetectCfg, pcUserID, {pstTamperDetectCfg}, [&](Op &op) { return soap_call_SDK_SetTamperDetectCfg(OP_ARGS, pcUserID, ulChannel, pstTamperDetectCfg, op.result); });
}

constexpr Row kGetAlarmTemperatureCfg{"input param invalid, pcUserID[%p] pstAlarmTemperatrueCfg[%p]", kNoUserBlank, "soap_call_SDK_GetAlarmTemperatureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmTemperatureCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TEMPERATURE_CFG_S *pstAlarmTemperatrueCfg)
{
    return call(kGetAlarmTemperatureCfg, pcUserID, {pstAlarmTemperatrueCfg}, [&](Op &op) { return soap_call_SDK_GetAlarmTemperatureCfg(OP_ARGS, pcUserID, ulChannel, pstAlarmTemperatrueCfg); });
}

constexpr Row kSetAlarmTemperatureCfg{"input param invalid, pcUserID[%p] pstAlarmTemperatrueCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAlarmTemperatureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmTemperatureCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TEMPERATURE_CFG_S *pstAlarmTemperatrueCfg)
{
    return call(kSetAlarmTemperatureCfg, pcUserID, {pstAlarmTemperatrueCfg}, [&](Op &op) { return soap_call_SDK_SetAlarmTemperatureCfg(OP_ARGS, pcUserID, ulChannel, pstAlarmTemperatrueCfg, op.result); });
}

/* The output switch commands check only the user ID; the status Set sends its channel. */
constexpr Row kSetOutputSwitchStatusCfg{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetOutputSwitchStatusCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchStatusCfg(const CHAR *pcUserID, ULONG ulChannel)
{
    // The empty braces mean that there is no pointer to check besides the user ID, which is why
    // the check text has a single %p. A pointer added to this export has to go into the braces
    // too.
    return call(kSetOutputSwitchStatusCfg, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetOutputSwitchStatusCfg(OP_ARGS, pcUserID, ulChannel, op.result); });
}

constexpr Row kChangeOutSwitchState{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_ChangeOutSwitchState fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ChangeOutSwitchState(const CHAR *pcUserID, ULONG ulSwitchID)
{
    // The number sent here is a switch ID and not a channel, although both are ULONG and the
    // compiler would accept either.
    return call(kChangeOutSwitchState, pcUserID, {}, [&](Op &op) { return soap_call_SDK_ChangeOutSwitchState(OP_ARGS, pcUserID, ulSwitchID, op.result); });
}

constexpr Row kGetDefendPlanStatus{"input param invalid, pcUserID[%p] pulPlanStatus[%p]", kNoUserBlank, "soap_call_SDK_GetDefendPlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefendPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType, ULONG *pulPlanStatus)
{
    // Channel and alarm type together select the plan whose status is asked for. The answer is a
    // single ULONG written through pulPlanStatus, so that pointer goes into the braces like a
    // structure would.
    return call(kGetDefendPlanStatus, pcUserID, {pulPlanStatus}, [&](Op &op) { return soap_call_SDK_GetDefendPlanStatus(OP_ARGS, pcUserID, ulChannel, ulAlarmType, pulPlanStatus); });
}

constexpr Row kSetDefendPlanStatus{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetDefendPlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefendPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType, ULONG ulPlanStatus)
{
    // The new status travels by value, so the braces stay empty; the value is passed on without a
    // range test in this function.
    return call(kSetDefendPlanStatus, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetDefendPlanStatus(OP_ARGS, pcUserID, ulChannel, ulAlarmType, ulPlanStatus, op.result); });
}

// Unlike the rows above, this one uses kNoUser and its failure text has a %s for the user ID. The
// two reporting rows share this form.
constexpr Row kSetMdDataReport{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetMdDataReport fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMdDataReport(const CHAR *pcUserID, BOOL_T bEnable)
{
    // The switch is passed by value, so only the user ID can be missing here.
    return call(kSetMdDataReport, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetMdDataReport(OP_ARGS, pcUserID, bEnable, op.result); });
}

/* The check text names only the user ID; the output pointer is checked too. */
constexpr Row kGetMdDataReport{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_GetMdDataReport fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMdDataReport(const CHAR *pcUserID, BOOL_T *pbEnable)
{
    // Because pbEnable is listed in the braces, a null one is refused although the log line shows
    // only the user ID. Such a line with a valid user ID therefore points at the output pointer.
    return call(kGetMdDataReport, pcUserID, {pbEnable}, [&](Op &op) { return soap_call_SDK_GetMdDataReport(OP_ARGS, pcUserID, pbEnable); });
}

constexpr Row kGetMotionDetectCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstMotionDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_GetMotionDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen, QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg)
{
    // The operation fills a wire struct with a counted list, and list_get turns it into the
    // caller's flat block by the offsets in kMotionList. The lambda also gets the buffer length,
    // because this operation sends it to the device.
    return list_get(kGetMotionDetectCfg, kMotionTexts, kMotionList, pcUserID, pulBufferLen, pstMotionDetectCfg, [&](Op &op, ULONG ulLen, MotionWire *pstWire) { return soap_call_SDK_GetMotionDetectCfg(OP_ARGS, pcUserID, ulChannel, ulLen, pstWire); });
}

constexpr Row kSetMotionDetectCfg{"input param invalid, pcUserID[%p] pstMotionDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_SetMotionDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg)
{
    // Here the conversion runs the other way: list_set builds the wire struct from the count and
    // entries in the caller's block, and the lambda only sends it. The count in the block must
    // therefore match the entries that follow it.
    return list_set(kSetMotionDetectCfg, kMotionTexts, kMotionList, pcUserID, pstMotionDetectCfg, [&](Op &op, const MotionWire *pstWire) { return soap_call_SDK_SetMotionDetectCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result); });
}

constexpr Row kDelMotionDetectCfg{"input param invalid, pcUserID[%p] pstMotionDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_DelMotionDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg)
{
    // A delete takes the same block as the Set and goes through the same conversion, so the
    // entries in the block are what the operation receives. Only the row and the operation differ.
    return list_set(kDelMotionDetectCfg, kMotionTexts, kMotionList, pcUserID, pstMotionDetectCfg, [&](Op &op, const MotionWire *pstWire) { return soap_call_SDK_DelMotionDetectCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result); });
}

constexpr Row kGetMotionDetectLineCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstMotionDetectLineCfg[%p]", kNoUserBlank, "soap_call_SDK_GetMotionDetectLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectLineCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen, QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg)
{
    // Row, texts, shape and wire type all have to be the line variants. A wrong shape or wire type
    // is caught by the compiler, a wrong row or text is not.
    return list_get(kGetMotionDetectLineCfg, kMotionLineTexts, kMotionLineList, pcUserID, pulBufferLen, pstMotionDetectLineCfg, [&](Op &op, ULONG ulLen, MotionLineWire *pstWire) { return soap_call_SDK_GetMotionDetectLineCfg(OP_ARGS, pcUserID, ulChannel, ulLen, pstWire); });
}

constexpr Row kSetMotionDetectLineCfg{"input param invalid, pcUserID[%p] pstMotionDetectLineCfg[%p]", kNoUserBlank, "soap_call_SDK_SetMotionDetectLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg)
{
    // The block is const and the wire struct reaches the lambda as const, so the operation sends
    // the list without changing it.
    return list_set(kSetMotionDetectLineCfg, kMotionLineTexts, kMotionLineList, pcUserID, pstMotionDetectLineCfg, [&](Op &op, const MotionLineWire *pstWire) { return soap_call_SDK_SetMotionDetectLineCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result); });
}

constexpr Row kDelMotionDetectLineCfg{"input param invalid, pcUserID[%p] pstMotionDetectLineCfg[%p]", kNoUserBlank, "soap_call_SDK_DelMotionDetectLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelMotionDetectLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg)
{
    // As with the areas, the delete sends a list and not just a channel; the caller has to fill in
    // a count and entries for it.
    return list_set(kDelMotionDetectLineCfg, kMotionLineTexts, kMotionLineList, pcUserID, pstMotionDetectLineCfg, [&](Op &op, const MotionLineWire *pstWire) { return soap_call_SDK_DelMotionDetectLineCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result); });
}

/* The alarm type of the caller's block travels as a member of its own. */
constexpr Row kSetAlarmLinkCfg{"input param invalid, pcUserID[%p] pstAlarmLinkCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAlarmLinkCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg)
{
    // The alarm type is not part of AlarmLinkWire, so it is read from the caller's block and sent
    // as a separate argument. The read sits inside the lambda, so this function does not touch the
    // block before list_set has started its work.
    return list_set(kSetAlarmLinkCfg, kAlarmLinkTexts, kAlarmLinkList, pcUserID, pstAlarmLinkCfg, [&](Op &op, const AlarmLinkWire *pstWire) { return soap_call_SDK_SetAlarmLinkCfg(OP_ARGS, pcUserID, ulChannel, pstAlarmLinkCfg->ulAlarmType, pstWire, op.result); });
}

constexpr Row kDelAlarmLinkCfg{"input param invalid, pcUserID[%p] pstAlarmLinkCfg[%p]", kNoUserBlank, "soap_call_SDK_DelAlarmLinkCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg)
{
    // The delete needs the alarm type as well as the list, and takes both from the same block as
    // the Set.
    return list_set(kDelAlarmLinkCfg, kAlarmLinkTexts, kAlarmLinkList, pcUserID, pstAlarmLinkCfg, [&](Op &op, const AlarmLinkWire *pstWire) { return soap_call_SDK_DelAlarmLinkCfg(OP_ARGS, pcUserID, ulChannel, pstAlarmLinkCfg->ulAlarmType, pstWire, op.result); });
}

/* ------------------------------------------------------------------------- */
/* Departures                                                                  */
/* ------------------------------------------------------------------------- */

/* The alarm-link Get: the block names the alarm whose actions are asked for, so it is
 * needed even to ask for the length; the alarm type stays in the block. */
constexpr Row kGetAlarmLinkCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstAlarmLinkCfg[%p]", kNoUserBlank,
                               "soap_call_SDK_GetAlarmLinkCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                      QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg)
{
    // The check is made here and not left to list_get, because the alarm type is read from the
    // block before list_get is called. Without it a null block would be dereferenced two
    // statements further on.
    if (!pcUserID || !pulBufferLen || !pstAlarmLinkCfg)
    {
        // The pointers are given in the order of the %p places in the row's text, the length
        // before the block.
        log_check(kGetAlarmLinkCfg, pcUserID, {pulBufferLen, pstAlarmLinkCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Copied out before list_get starts to work on the block, so the operation is sent the type
    // the caller put there.
    const ULONG ulAlarmType = pstAlarmLinkCfg->ulAlarmType;
    return list_get(kGetAlarmLinkCfg, kAlarmLinkTexts, kAlarmLinkList, pcUserID, pulBufferLen, pstAlarmLinkCfg,
                    [&](Op &op, ULONG, AlarmLinkWire *pstWire) {
                        // The length parameter of the lambda is unnamed because this operation,
                        // unlike the motion Gets, does not take the buffer length. The alarm type
                        // is sent in its stead.
                        return soap_call_SDK_GetAlarmLinkCfg(OP_ARGS, pcUserID, ulChannel, ulAlarmType, pstWire);
                    });
}

extern "C++" {
namespace
{
using Interval = QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S;
// The interval Gets reuse the text of the motion lists, with the length shown before the need.
// This block is wrapped in extern "C++" because interval_get is a template, and a template cannot
// have the C linkage of the block around it.
constexpr ShortText kIntervalShort{kMotionShort};

/* A motion interval Get: the length protocol on a fixed 8-byte answer, which reaches the
 * caller's structure only when the stated length holds it; the length is written back
 * only when it is too small. fn(op, ulBufferLen, answer) runs the operation. */
template <class Fn>
ULONG interval_get(const Row &row, const char *pcUserID, ULONG *pulBufferLen, Interval *pstInterval, Fn &&fn)
{
    // The operation writes into an answer that length_get hands on, not into the caller's
    // structure. That is why a structure too small for the answer can be left alone: the copy is
    // decided on only after the call.
    return length_get<Interval>(row, pcUserID, pulBufferLen, pstInterval, fn, [&](const Interval &stAnswer) {
        // With a stated length of 4 the log shows ulBufferLen[4] and need[8], the caller finds 8
        // in *pulBufferLen and nothing is copied. With 16 the answer is copied and the 16 stays as
        // it is, which is what FitLength::Kept asks for.
        return give_length(LengthRow(kIntervalShort, FitLength::Kept, row), pulBufferLen, sizeof(Interval), [&] {
            *pstInterval = stAnswer;
            // The cast fixes the return type of the lambda to ULONG, whatever type the constant
            // has.
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        });
    });
}
} // namespace
} // extern "C++"

constexpr Row kGetMotionDetectInterval{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstMotionDetectInterval[%p]",
                                       kNoUserBlank, "soap_call_SDK_GetMotionDetectInterval fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectInterval(const CHAR *pcUserID, ULONG ulChannel,
                                                              ULONG *pulBufferLen,
                                                              QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectInterval)
{
    // The length goes two ways: interval_get compares it with the size of the answer, and the
    // lambda passes it on to the device.
    return interval_get(kGetMotionDetectInterval, pcUserID, pulBufferLen, pstMotionDetectInterval,
                        [&](Op &op, ULONG ulLen, Interval *pstAnswer) {
                            return soap_call_SDK_GetMotionDetectInterval(OP_ARGS, pcUserID, ulChannel, ulLen, pstAnswer);
                        });
}

constexpr Row kGetMotionDetectLineInterval{
    "input param invalid, pcUserID[%p] pulBufferLen[%p] pstMotionDetectLineInterval[%p]", kNoUserBlank,
    "soap_call_SDK_GetMotionDetectLineInterval fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectLineInterval(
    const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
    QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectLineInterval)
{
    // Nothing but the row and the operation differs from the area interval, so a change to the
    // length protocol belongs in interval_get and then holds for both.
    return interval_get(kGetMotionDetectLineInterval, pcUserID, pulBufferLen, pstMotionDetectLineInterval,
                        [&](Op &op, ULONG ulLen, Interval *pstAnswer) {
                            return soap_call_SDK_GetMotionDetectLineInterval(OP_ARGS, pcUserID, ulChannel, ulLen,
                                                                             pstAnswer);
                        });
}

/* The defence plan: the caller's flat block of fixed-length texts on one side, the
 * device's week of counted section lists and its list of dated plans on the other. */
extern "C++" {
namespace
{
using Section = QX_SDK_DEFEND_TIME_SECTION_S;
using ExPlan = QX_SDK_DEFEND_EXPLAN_S;
using PlanBlock = QX_SDK_PLAN_TIME_BLOCK_S;

/* The need counts a header of 680 bytes (the week, the count and 4 bytes more). */
constexpr std::uint64_t kPlanNeedHeader = 680;
// The short text shows the caller's length and then the need. The last text is the one reserve()
// logs while the Set builds its wire form.
constexpr ListTexts kDefendPlanTexts{"ulBufferSize[%lu] less than need: ulRealSize[%lu]", "", "soap_malloc fail, size[%d]"};

/* The entries of a received list that are there: its length, 0 without the array, and
 * never more than max. */
std::size_t present(const void *pvArray, int iSize, std::size_t ulMax)
{
    // A negative length is refused before the cast below, which would turn it into a huge unsigned
    // number.
    if (!pvArray || iSize <= 0)
        return 0;
    // With room for 4, a length of 6 gives 4 and a length of 2 gives 2. The result can be used as
    // a loop bound on both sides, as it exceeds neither the received array nor the destination.
    return static_cast<std::size_t>(iSize) < ulMax ? static_cast<std::size_t>(iSize) : ulMax;
}

/* A received text into its field, cut at the field's length before a character
 * (unterminated when full). */
void take_text(CHAR (&acField)[QX_SDK_DEFEND_TEXT_LEN], const char *pcText)
{
    // The field is taken as a reference to an array, so sizeof gives its full size; with a plain
    // pointer parameter it would give the size of a pointer. As a full field has no terminator,
    // readers must stop at QX_SDK_DEFEND_TEXT_LEN.
    qx::copy_text(acField, sizeof acField, pcText, sizeof acField + 1, sizeof acField);
}

/* The sections of a received day or plan, as many as the caller has room for; a section
 * is taken only with both of its texts. */
void take_sections(Section (&astSections)[QX_SDK_DEFEND_SECTIONS], const QX_SDK_TIME_SECTION_S *pstWire, int iSize)
{
    // Sections beyond QX_SDK_DEFEND_SECTIONS are dropped without a log line or an error.
    const std::size_t n = present(pstWire, iSize, QX_SDK_DEFEND_SECTIONS);
    // Source and destination share the index, so a skipped section leaves a gap and does not move
    // the later ones up. If section 1 lacks its end time, slot 1 stays blank and section 2 still
    // lands in slot 2. The gap is blank only because the caller has zeroed the block beforehand.
    for (std::size_t i = 0; i < n; ++i)
        if (pstWire[i].pcStartTime && pstWire[i].pcEndTime)
        {
            take_text(astSections[i].szStartTime, pstWire[i].pcStartTime);
            take_text(astSections[i].szEndTime, pstWire[i].pcEndTime);
        }
}

/* Memory of the call for the wire form, logged as the Set's memory failure when there is
 * none. */
template <class T> T *reserve(Frame &frame, const Row &row, std::uint64_t n)
{
    // The count is 64 bits wide, so the product is formed in 64 bits even where size_t has 32. It
    // is used for an allocation only after the count has passed the test below, and also serves as
    // the size in the log line.
    const std::uint64_t ullBytes = n * sizeof(T);
    // The count limit is the largest int, because wire lists keep their length in an int. The
    // second test matters where size_t has 32 bits: 0x7FFFFFFF entries of 8 bytes need 17179869176
    // bytes, more than the 4294967295 such a size_t can hold.
    void *pv = n <= 0x7FFFFFFFu && ullBytes <= SIZE_MAX ? frame.alloc(ullBytes) : nullptr;
    // A count that is too large and an allocation that failed end up here alike, so callers have
    // just one case to test for: null.
    if (!pv)
        log_no_memory(kDefendPlanTexts, row, ullBytes);
    // The memory belongs to the frame, so the functions below neither free it nor have to undo
    // anything on an early return. It must not be used once the frame is gone.
    return static_cast<T *>(pv);
}

/* A field as a terminated text of the call, at most one character shorter than the field. */
char *give_text(Frame &frame, const Row &row, const CHAR (&acField)[QX_SDK_DEFEND_TEXT_LEN])
{
    // The copy needs the full field length and no more, because copy_field leaves room for the
    // terminator. A field that take_text filled to its last character is therefore sent back one
    // character shorter.
    char *pc = reserve<char>(frame, row, QX_SDK_DEFEND_TEXT_LEN);
    // copy_field wants an array of the field's size as its destination, so the plain pointer is
    // viewed as one. This holds only while the allocation above uses the same length.
    if (pc)
        qx::copy_field(*reinterpret_cast<char(*)[QX_SDK_DEFEND_TEXT_LEN]>(pc), acField);
    return pc;
}

/* The four sections of a day or plan in their wire form; false when memory ran out. */
bool give_sections(Frame &frame, const Row &row, const Section (&astSections)[QX_SDK_DEFEND_SECTIONS],
                   QX_SDK_TIME_SECTION_S *&pstWire, int &iSize)
{
    // pstWire and iSize are references to members of the wire struct, so the results are written
    // straight into the day or plan being built.
    pstWire = reserve<QX_SDK_TIME_SECTION_S>(frame, row, QX_SDK_DEFEND_SECTIONS);
    if (!pstWire)
        return false;
    // The length is fixed: unused sections are sent too, with whatever their fields hold, so the
    // position of a section is kept.
    iSize = QX_SDK_DEFEND_SECTIONS;
    for (std::size_t i = 0; i < QX_SDK_DEFEND_SECTIONS; ++i)
    {
        // The end time is requested only when the start time was obtained and is null otherwise.
        // The single test on pcEndTime below therefore covers a failure of either text.
        pstWire[i].pcStartTime = give_text(frame, row, astSections[i].szStartTime);
        pstWire[i].pcEndTime = pstWire[i].pcStartTime ? give_text(frame, row, astSections[i].szEndTime) : nullptr;
        if (!pstWire[i].pcEndTime)
            return false;
    }
    // A false return leaves the sections partly filled. Callers must give up the whole Set then
    // and not send the struct, as QX_SDK_SetDefendPlanCfg does.
    return true;
}
} // namespace
} // extern "C++"

constexpr Row kGetDefendPlanCfg{"input param invalid, pcUserID[%p] pstDefendPlanCfg[%p]", kNoUserBlank,
                                "soap_call_SDK_GetDefendPlanCfg fail"};
// Ties the short text and the row together for give_length. FitLength::Need is the opposite choice
// to the intervals' Kept, so the caller's length does not simply stay as it was when the plan
// fits.
constexpr LengthRow kDefendPlanLength{kDefendPlanTexts.stShort, FitLength::Need, kGetDefendPlanCfg};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefendPlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                       ULONG *pulBufferLen, QX_SDK_PLAN_TIME_BLOCK_S *pstDefendPlanCfg)
{
    // All three pointers are needed before anything is sent, as the length is read and the block
    // written after the answer has come.
    if (!pcUserID || !pstDefendPlanCfg || !pulBufferLen)
    {
        // The row's text has places for the user ID and the block only, so the length pointer is
        // not listed. A log line in which both pointers are set means that pulBufferLen was null.
        log_check(kGetDefendPlanCfg, pcUserID, {pstDefendPlanCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The frame stays in scope until the function returns, because the lists behind stWire are
    // still read during the conversion, well after the operation itself has ended.
    Frame frame(kGetDefendPlanCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_PLAN_TIME_S stWire;
    // An answer that leaves out a list must read as a null array with length 0, which present()
    // turns into no entries. Without the zeroing those members would hold stack garbage.
    std::memset(&stWire, 0, sizeof stWire);
    ulRet = frame.run([&](Op &op) {
        return soap_call_SDK_GetDefendPlanCfg(OP_ARGS, pcUserID, ulChannel, ulAlarmType, &stWire);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    // Taken before give_length, which gets the pointer and may store another length through it.
    // The room for plans below has to be worked out from the caller's own number.
    const ULONG ulLen = *pulBufferLen;
    // The need is based on the number of plans the device states, not on the number that arrived.
    // With no dated plans it comes down to the 680 bytes of the header.
    const std::uint64_t ullNeed = list_need(kPlanNeedHeader, sizeof(ExPlan), stWire.ulPlanExtTimeNum);
    // The lambda fills the block once the length has been found large enough. That length is then
    // at least 680, beyond the offset of astExPlanTime, so the subtraction in the first step
    // cannot wrap to a huge unsigned value.
    return give_length(kDefendPlanLength, pulBufferLen, ullNeed, [&] {
        /* As many plans as were stated, arrived and fit the caller's length. */
        const std::size_t ulRoom = (ulLen - offsetof(PlanBlock, astExPlanTime)) / sizeof(ExPlan);
        // The smallest of three numbers wins. With 5 plans stated, 3 arrived and room for 6,
        // present() gives 3 and the room does not lower it. The room is tested separately because
        // it is counted from the real offset and not from the fixed header size.
        std::size_t ulPlans = present(stWire.pstExPlanTime, stWire.__sizeExPlanTime, stWire.ulPlanExtTimeNum);
        if (ulPlans > ulRoom)
            ulPlans = ulRoom;

        // Clears the header and just the plans about to be filled, so bytes of the caller's buffer
        // behind them stay untouched. It has to come before the sections are taken, as skipped
        // texts and missing days depend on their fields being blank already.
        std::memset(pstDefendPlanCfg, 0, offsetof(PlanBlock, astExPlanTime) + ulPlans * sizeof(ExPlan));
        // Days beyond QX_SDK_DEFEND_DAYS are dropped, and days that did not arrive stay blank from
        // the clearing above. Day d of the answer goes to day d of the block.
        const std::size_t ulDays = present(stWire.pstPlanTime, stWire.__sizePlanTime, QX_SDK_DEFEND_DAYS);
        for (std::size_t d = 0; d < ulDays; ++d)
            take_sections(pstDefendPlanCfg->astPlanTime[d], stWire.pstPlanTime[d].pstTimeSection,
                          stWire.pstPlanTime[d].__sizeTimeSection);
        // The count tells how many plans were really written, which can be fewer than the device
        // stated. It must be stored after the clearing, which covers this member too.
        pstDefendPlanCfg->ulPlanExtTimeNum = static_cast<ULONG>(ulPlans);
        for (std::size_t p = 0; p < ulPlans; ++p)
        {
            const QX_SDK_EXPLAN_TIME_S &stPlan = stWire.pstExPlanTime[p];
            ExPlan &stOut = pstDefendPlanCfg->astExPlanTime[p];
            // A plan without a date is kept with a blank date and still takes its place in the
            // count. A section with a missing text, in contrast, is left out as a whole.
            if (stPlan.pcExtDate)
                take_text(stOut.szExtDate, stPlan.pcExtDate);
            take_sections(stOut.astTimeSection, stPlan.pstTimeSection, stPlan.__sizeTimeSection);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr Row kSetDefendPlanCfg{"input param invalid, pcUserID[%p] pstDefendPlanCfg[%p]", kNoUserBlank,
                                "soap_call_SDK_SetDefendPlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefendPlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                       const QX_SDK_PLAN_TIME_BLOCK_S *pstDefendPlanCfg)
{
    if (!pcUserID || !pstDefendPlanCfg)
    {
        // Both places in the row's text are filled here: the user ID first, then the block.
        log_check(kSetDefendPlanCfg, pcUserID, {pstDefendPlanCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The frame has to be open before the wire form is built, because each array and text of it is
    // reserved from this frame.
    Frame frame(kSetDefendPlanCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_PLAN_TIME_S stWire;
    // Clears the plan list and its length, which are set further down only when the block states
    // at least one plan.
    std::memset(&stWire, 0, sizeof stWire);

    stWire.pstPlanTime = reserve<QX_SDK_PLAN_WEEKTIME_S>(frame, kSetDefendPlanCfg, QX_SDK_DEFEND_DAYS);
    if (!stWire.pstPlanTime)
        return ERR_SDK_NO_MEMORY;
    // Set only after the array exists, so the length never claims entries behind a null pointer.
    stWire.__sizePlanTime = QX_SDK_DEFEND_DAYS;
    // Each day gets its own array of sections, written straight into the member pair of that day.
    // When memory runs out the function returns before anything is sent.
    for (std::size_t d = 0; d < QX_SDK_DEFEND_DAYS; ++d)
        if (!give_sections(frame, kSetDefendPlanCfg, pstDefendPlanCfg->astPlanTime[d],
                           stWire.pstPlanTime[d].pstTimeSection, stWire.pstPlanTime[d].__sizeTimeSection))
            return ERR_SDK_NO_MEMORY;

    // The block comes without a length, so this count is the only bound on the reads below. The
    // caller must have laid out that many plans behind the header.
    const ULONG ulPlans = pstDefendPlanCfg->ulPlanExtTimeNum;
    stWire.ulPlanExtTimeNum = ulPlans;
    // With a count of 0 the plan list stays null with length 0, and only the week is sent.
    if (ulPlans)
    {
        // An oversized count is stopped here: reserve() returns null above 0x7FFFFFFF, so the loop
        // is not entered.
        stWire.pstExPlanTime = reserve<QX_SDK_EXPLAN_TIME_S>(frame, kSetDefendPlanCfg, ulPlans);
        if (!stWire.pstExPlanTime)
            return ERR_SDK_NO_MEMORY;
        // The cast cannot lose anything, because reserve() has already refused a count that does
        // not fit an int.
        stWire.__sizeExPlanTime = static_cast<int>(ulPlans);
        for (ULONG p = 0; p < ulPlans; ++p)
        {
            const ExPlan &stPlan = pstDefendPlanCfg->astExPlanTime[p];
            QX_SDK_EXPLAN_TIME_S &stOut = stWire.pstExPlanTime[p];
            // The date is tested before the sections are built, and the || below stops at a
            // missing one. Either failure ends the whole Set, so no plan is sent in part.
            stOut.pcExtDate = give_text(frame, kSetDefendPlanCfg, stPlan.szExtDate);
            if (!stOut.pcExtDate ||
                !give_sections(frame, kSetDefendPlanCfg, stPlan.astTimeSection, stOut.pstTimeSection,
                               stOut.__sizeTimeSection))
                return ERR_SDK_NO_MEMORY;
        }
    }
    // The operation is the last step, after the complete wire form exists. The frame that holds
    // its memory is still open while the request is sent.
    return frame.run([&](Op &op) {
        return soap_call_SDK_SetDefendPlanCfg(OP_ARGS, pcUserID, ulChannel, ulAlarmType, &stWire, op.result);
    });
}

/* The live readings: blocks of fixed capacity; a count above it, or an answer without
 * entries, copies nothing. */
extern "C++" {
namespace
{
struct CappedTexts
{
    const char *pcInvalid; /* 357: the stated count ("%d") */
    // The texts below are constexpr, so the constructor runs in the compiler. Reaching the throw
    // is not allowed there, and a text that does not take one %d stops the build instead of
    // misreading its argument at run time.
    constexpr explicit CappedTexts(const char *text)
        : pcInvalid(format_fits(text, "d") ? text : throw "the count text shows one %d")
    {
    }
};

// Checks the pointers, runs the operation into a wire struct of type W and copies count and
// entries into the block by the offsets of the shape. ulCap is the number of entries the block has
// room for, so it must match the array in the block type the caller passes; pvBlock is untyped and
// the compiler cannot compare them.
template <class W, class E, class Fn>
ULONG capped_get(const Row &row, const CappedTexts &texts, const ListShape<W, E> &shape, std::size_t ulCap,
                 const char *pcUserID, void *pvBlock, Fn &&fn)
{
    if (!pcUserID || !pvBlock)
    {
        // The block is passed along although the check texts of both readings show just the user
        // ID.
        log_check(row, pcUserID, {pvBlock});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The return type is spelled out because the lambda returns different constants, whose types
    // need not agree. W is given explicitly, as it is the type of the answer the operation fills.
    return answered_get<W>(row, pcUserID, fn, [&](const W &stWire) -> ULONG {
        const ULONG ulStated = stWire.*shape.pulCount;
        const E *pstItems = stWire.*shape.ppItems;
        // A count equal to the capacity is still accepted. A count of 0 succeeds when an array
        // came with it and fails without one.
        if (ulStated > ulCap || !pstItems)
        {
            // A missing array is logged with the same text as an excessive count, so the number
            // shown can look perfectly valid. The cast matches the %d that CappedTexts demands.
            QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, kSource, row.uLine, texts.pcInvalid,
                            static_cast<int>(ulStated));
            return ERR_SDK_COMMON_FAIL;
        }
        // If 10 entries are stated and 7 arrived, 7 are copied and 7 is the count the caller sees.
        // Copying by the stated number would read past the received array.
        const ULONG ulCopied = static_cast<ULONG>(present(pstItems, stWire.*shape.piArrived, ulStated));
        unsigned char *pucBlock = static_cast<unsigned char *>(pvBlock);
        // The count is stored as bytes at its offset because the block is only known as raw memory
        // here. The member at that offset must be a ULONG.
        std::memcpy(pucBlock + shape.ulCountAt, &ulCopied, sizeof ulCopied);
        // The count was limited to the capacity, so the copy ends inside the block's array.
        // Entries behind it and other members, such as ulAreaID, keep what the caller had there.
        std::memcpy(pucBlock + shape.ulHeader, pstItems, sizeof(E) * ulCopied);
        return ERR_SDK_SUCCEED;
    });
}

using ActivityWire = QX_SDK_MOTION_ACTIVITY_S;
using ActivityBlock = QX_SDK_MOTION_ACTIVITY_BLOCK_S;
using VolumeWire = QX_SDK_VOLUME_INFO_S;
using VolumeBlock = QX_SDK_VOLUME_INFO_BLOCK_S;
// The two trailing flags of the motion lists are left at their defaults. capped_get uses just the
// members and offsets of a shape and makes its own decision about a missing array.
constexpr ListShape<ActivityWire, QUVO_QX_DETECTED_ACTIVITY_S> kActivityList{
    &ActivityWire::ulSampleNum, &ActivityWire::__sizeActivity, &ActivityWire::pstActivity,
    offsetof(ActivityBlock, ulSampleNum), offsetof(ActivityBlock, astActivity), NoArray::Fails};
// Here the count is a number of frames, but it plays the same part as the sample count above.
constexpr ListShape<VolumeWire, QUVO_QX_SINGLE_VOLUME_S> kVolumeList{
    &VolumeWire::ulFrameNum, &VolumeWire::__sizeVolumeInfo, &VolumeWire::pstVolumeInfo,
    offsetof(VolumeBlock, ulFrameNum), offsetof(VolumeBlock, astVolumeInfo), NoArray::Fails};
// The stated count fills the %d, so a rejected answer shows the number the device sent and not the
// capacity it was compared with.
constexpr CappedTexts kActivityTexts{"Activity Num[%d] invalid"};
constexpr CappedTexts kVolumeTexts{"Frame Num[%d] invalid"};
} // namespace
} // extern "C++"

/* The check texts name only the user ID; the block is checked too. */
constexpr Row kGetMotionActivity{"input param invalid, pcUserID[%p]", kNoUserBlank, " soap_call_SDK_GetMotionActivity fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionActivity(const CHAR *pcUserID, ULONG ulChannel,
                                                        QX_SDK_MOTION_ACTIVITY_BLOCK_S *pstMotionActivity)
{
    // The capacity passed here belongs to the activity block and has to change together with the
    // size of astActivity.
    return capped_get(kGetMotionActivity, kActivityTexts, kActivityList, QX_SDK_MOTION_ACTIVITY_MAX, pcUserID,
                      pstMotionActivity, [&](Op &op, ActivityWire *pstWire) {
                          // The block serves as input too: the caller must set ulAreaID before the
                          // call, as it selects what is read. It is dereferenced inside the
                          // lambda, which runs after capped_get has refused a null block.
                          return soap_call_SDK_GetMotionActivity(OP_ARGS, pcUserID, ulChannel,
                                                                 pstMotionActivity->ulAreaID, pstWire);
                      });
}

constexpr Row kGetVolumeInfo{"input param invalid, pcUserID[%p]", kNoUserBlank, " soap_call_SDK_GetVolumeInfo fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVolumeInfo(const CHAR *pcUserID, ULONG ulChannel,
                                                    QX_SDK_VOLUME_INFO_BLOCK_S *pstVolumeInfo)
{
    // Nothing in this block is read as input; the channel alone goes with the request, and the
    // block is written only after a valid answer.
    return capped_get(kGetVolumeInfo, kVolumeTexts, kVolumeList, QX_SDK_VOLUME_INFO_MAX, pcUserID, pstVolumeInfo,
                      [&](Op &op, VolumeWire *pstWire) {
                          return soap_call_SDK_GetVolumeInfo(OP_ARGS, pcUserID, ulChannel, pstWire);
                      });
}

} // extern "C"
