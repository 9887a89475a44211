/*
 * System, time and maintenance: one row and one call per export (qx_sdk_ipc_system.h);
 * the commands with a failure text of their own, the device status, the message
 * pass-throughs, the operation log, the upgrade progress and the keep-alive pause depart
 * from the common body at the end of the file.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "qx_api_engine.h"
#include "qx_api_list.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_user_list.h"

using namespace qx::api;

extern "C" {

constexpr Row kGetSysLogServerInfo{"input param invalid: pcUserID[%p], pstSysLogServerInfo[%p].", kNoUser, "soap_call_SDK_GetSysLogServerInfo fail"};
// The get exports that go through call pass the caller's own pointer as the response argument, so
// the answer is decoded into the caller's record. The few that need a check or a conversion first,
// such as the device status, use a local structure instead.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysLogServerInfo(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_SYSLOG_SERVER_INFO_S *pstSysLogServerInfo)
{
    return call(kGetSysLogServerInfo, pcUserID, {pstSysLogServerInfo}, [&](Op &op) { return soap_call_SDK_GetSysLogServerInfo(OP_ARGS, pcUserID, ulChlId, pstSysLogServerInfo); });
}

constexpr Row kSetSysLogServerInfo{"input param invalid: pcUserID[%p], pstSysLogServerInfo[%p].", kNoUser, " soap_call_SDK_SetSysLogServerInfo fail"};
// In a set the record is input and op.result takes the response place. The const in the signature
// is what tells the two directions apart at the interface.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysLogServerInfo(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_SYSLOG_SERVER_INFO_S *pstSysLogServerInfo)
{
    return call(kSetSysLogServerInfo, pcUserID, {pstSysLogServerInfo}, [&](Op &op) { return soap_call_SDK_SetSysLogServerInfo(OP_ARGS, pcUserID, ulChlId, pstSysLogServerInfo, op.result); });
}

constexpr Row kGetSysLangInfo{"input param invalid: pcUserID[%p] pulSysLanguage[%p]", kNoUser, "soap_call_SDK_GetSysLangInfo fail"};
// The language is a bare ULONG written through the pointer. It is not compared with a list of
// known languages here, so the caller has to expect values it does not know.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysLangInfo(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulSysLanguage)
{
    return call(kGetSysLangInfo, pcUserID, {pulSysLanguage}, [&](Op &op) { return soap_call_SDK_GetSysLangInfo(OP_ARGS, pcUserID, ulChlId, pulSysLanguage); });
}

constexpr Row kSetSysLangInfo{"input param invalid: pcUserID[%p] pulSysLanguage[%p]", kNoUser, "soap_call_SDK_SetSysLangInfo fail"};
// The pointer goes out as it is, without being read here; SetDDRFrequencyCfg further down differs
// in this.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysLangInfo(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulSysLanguage)
{
    return call(kSetSysLangInfo, pcUserID, {pulSysLanguage}, [&](Op &op) { return soap_call_SDK_SetSysLangInfo(OP_ARGS, pcUserID, ulChlId, pulSysLanguage, op.result); });
}

constexpr Row kGetDevInstallInfo{"input param invalid: pcUserID[%p] pstDevInstallInfo[%p]", kNoUser, "soap_call_SDK_GetDevInstallInfo fail"};
// There is no channel argument: the request identifies the session and nothing below it. The
// timing task and the device information exports work the same way.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDevInstallInfo(const CHAR *pcUserID, QUVO_QX_DEVICE_INSATLLATION_INFO_S *pstDevInstallInfo)
{
    return call(kGetDevInstallInfo, pcUserID, {pstDevInstallInfo}, [&](Op &op) { return soap_call_SDK_GetDevInstallInfo(OP_ARGS, pcUserID, pstDevInstallInfo); });
}

constexpr Row kSetDevInstallInfo{"input param invalid: pcUserID[%p] pstDevInstallInfo[%p]", kNoUser, "soap_call_SDK_SetDevInstallInfo fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDevInstallInfo(const CHAR *pcUserID, const QUVO_QX_DEVICE_INSATLLATION_INFO_S *pstDevInstallInfo)
{
    return call(kSetDevInstallInfo, pcUserID, {pstDevInstallInfo}, [&](Op &op) { return soap_call_SDK_SetDevInstallInfo(OP_ARGS, pcUserID, pstDevInstallInfo, op.result); });
}

constexpr Row kGetClientSYNCTime{"input param invalid: pcUserID[%p] pstClientSYNCTime[%p]", kNoUser, "soap_call_SDK_GetClientSYNCTime fail"};
// ulChannel takes the same place in the soap call as ulChlId in the exports above; the two names
// do not mark a difference in handling.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetClientSYNCTime(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CLIENT_SYNCTIME_CFG_S *pstClientSYNCTime)
{
    return call(kGetClientSYNCTime, pcUserID, {pstClientSYNCTime}, [&](Op &op) { return soap_call_SDK_GetClientSYNCTime(OP_ARGS, pcUserID, ulChannel, pstClientSYNCTime); });
}

constexpr Row kSetClientSYNCTime{"input param invalid: pcUserID[%p] pstClientSYNCTime[%p]", kNoUser, "soap_call_SDK_SetClientSYNCTime fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetClientSYNCTime(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CLIENT_SYNCTIME_CFG_S *pstClientSYNCTime)
{
    return call(kSetClientSYNCTime, pcUserID, {pstClientSYNCTime}, [&](Op &op) { return soap_call_SDK_SetClientSYNCTime(OP_ARGS, pcUserID, ulChannel, pstClientSYNCTime, op.result); });
}

constexpr Row kGetTimingTaskCfg{"input param invalid: pcUserID[%p] pstTimingTaskCfg[%p]", kNoUser, "soap_call_SDK_GetTimingTaskCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTimingTaskCfg(const CHAR *pcUserID, QUVO_QX_TIMING_TASK_S *pstTimingTaskCfg)
{
    return call(kGetTimingTaskCfg, pcUserID, {pstTimingTaskCfg}, [&](Op &op) { return soap_call_SDK_GetTimingTaskCfg(OP_ARGS, pcUserID, pstTimingTaskCfg); });
}

constexpr Row kSetTimingTaskCfg{"input param invalid: pcUserID[%p] pstTimingTaskCfg[%p]", kNoUser, "soap_call_SDK_SetTimingTaskCfg fail"};
// The complete task record is sent each time, so a caller who wants to change one field should
// read the record first and send it back with that field altered.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTimingTaskCfg(const CHAR *pcUserID, const QUVO_QX_TIMING_TASK_S *pstTimingTaskCfg)
{
    return call(kSetTimingTaskCfg, pcUserID, {pstTimingTaskCfg}, [&](Op &op) { return soap_call_SDK_SetTimingTaskCfg(OP_ARGS, pcUserID, pstTimingTaskCfg, op.result); });
}

constexpr Row kGetPemtarCheckCfg{" input param invalid pcUserID[%p] pulCheck[%p]", kNoUser, "soap_call_SDK_GetPemtarCheckCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPemtarCheckCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulCheck)
{
    return call(kGetPemtarCheckCfg, pcUserID, {pulCheck}, [&](Op &op) { return soap_call_SDK_GetPemtarCheckCfg(OP_ARGS, pcUserID, ulChlId, pulCheck); });
}

constexpr Row kSetPemtarCheckCfg{"input param invalid: pcUserID[%p] pulCheck[%p]", kNoUserTight, " soap_call_SDK_SetPemtarCheckCfg fail "};
// The set uses kNoUserTight where its get uses kNoUser. The text for a missing session is chosen
// row by row, so a pair need not share it, and neither constant can be swapped in without looking
// at the log wording.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPemtarCheckCfg(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulCheck)
{
    return call(kSetPemtarCheckCfg, pcUserID, {pulCheck}, [&](Op &op) { return soap_call_SDK_SetPemtarCheckCfg(OP_ARGS, pcUserID, ulChlId, pulCheck, op.result); });
}

// The %s of the failure text takes the user ID, so a failure can be traced to a session when
// several are open. The rows above leave it out.
constexpr Row kGetDeviceRunInfo{"input param invalid, pcUserID[%p] pstDevRunInfo[%p]", kNoUserBlank, "soap_call_SDK_GetDeviceRunInfo fail, pcUserID[%s]"};
// This and the next five exports only read: the device reports these values, and there is no
// matching set among them.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceRunInfo(const CHAR *pcUserID, QUVO_QX_DEVICE_RUN_INFO_S *pstDevRunInfo)
{
    return call(kGetDeviceRunInfo, pcUserID, {pstDevRunInfo}, [&](Op &op) { return soap_call_SDK_GetDeviceRunInfo(OP_ARGS, pcUserID, pstDevRunInfo); });
}

constexpr Row kGetDDNSInfo{"input param invalid, pcUserID[%p] pstDDNSInfo[%p]", kNoUserBlank, "soap_call_SDK_GetDDNSInfo fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSInfo(const CHAR *pcUserID, QUVO_QX_DDNS_INFO_S *pstDDNSInfo)
{
    return call(kGetDDNSInfo, pcUserID, {pstDDNSInfo}, [&](Op &op) { return soap_call_SDK_GetDDNSInfo(OP_ARGS, pcUserID, pstDDNSInfo); });
}

constexpr Row kGetParkStatusInfo{"input param invalid, pcUserID[%p] pstParkStausInfo[%p]", kNoUserBlank, "soap_call_SDK_GetParkStatusInfo fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetParkStatusInfo(const CHAR *pcUserID, QUVO_QX_PARK_STATUS_ALL_S *pstParkStausInfo)
{
    return call(kGetParkStatusInfo, pcUserID, {pstParkStausInfo}, [&](Op &op) { return soap_call_SDK_GetParkStatusInfo(OP_ARGS, pcUserID, pstParkStausInfo); });
}

constexpr Row kGetBasicDeviceInfo{"input param invalid, pcUserID[%p] pstBasicDeviceInfo[%p]", kNoUser, "soap_call_SDK_GetBasicDeviceInfo fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBasicDeviceInfo(const CHAR *pcUserID, QUVO_QX_BASIC_DEVICE_INFO_S *pstBasicDeviceInfo)
{
    return call(kGetBasicDeviceInfo, pcUserID, {pstBasicDeviceInfo}, [&](Op &op) { return soap_call_SDK_GetBasicDeviceInfo(OP_ARGS, pcUserID, pstBasicDeviceInfo); });
}

constexpr Row kGetNetworkInterfaceInfo{"input param invalid, pcUserID[%p] pstQxNetworkIFInfo[%p]", kNoUser, "soap_call_SDK_GetNetworkInterfaceInfo fail"};
// Of these read-only queries this is the one that takes a channel; it is forwarded without a range
// test.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetworkInterfaceInfo(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NETWORK_INTERFACE_INFO_S *pstQxNetworkIFInfo)
{
    return call(kGetNetworkInterfaceInfo, pcUserID, {pstQxNetworkIFInfo}, [&](Op &op) { return soap_call_SDK_GetNetworkInterfaceInfo(OP_ARGS, pcUserID, ulChannel, pstQxNetworkIFInfo); });
}

constexpr Row kGetCameraModuleInfo{"input param invalid: pcUserID[%p], pstCameraModuleInfo[%p].", kNoUser, "soap_call_SDK_GetCameraModuleInfo fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCameraModuleInfo(const CHAR *pcUserID, QUVO_QX_CAMERA_MODULE_INFO_S *pstCameraModuleInfo)
{
    return call(kGetCameraModuleInfo, pcUserID, {pstCameraModuleInfo}, [&](Op &op) { return soap_call_SDK_GetCameraModuleInfo(OP_ARGS, pcUserID, pstCameraModuleInfo); });
}

constexpr Row kGetDDRFrequencyCfg{"input param invalid: pcUserID[%p], pulDDRFrequency[%p].", kNoUser, "soap_call_SDK_GetDDRFrequencyCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDRFrequencyCfg(const CHAR *pcUserID, ULONG *pulDDRFrequency)
{
    return call(kGetDDRFrequencyCfg, pcUserID, {pulDDRFrequency}, [&](Op &op) { return soap_call_SDK_GetDDRFrequencyCfg(OP_ARGS, pcUserID, pulDDRFrequency); });
}

constexpr Row kSetDDRFrequencyCfg{"input param invalid: pcUserID[%p], pulDDRFrequency[%p].", kNoUser, "soap_call_SDK_SetDDRFrequencyCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDRFrequencyCfg(const CHAR *pcUserID, const ULONG *pulDDRFrequency)
{
    // The soap call wants the frequency as a value, so the pointer is read here. The read sits
    // inside the lambda on purpose: it must not happen before the pointer named in the braces has
    // been checked, and moving it in front of the call would fault on NULL.
    return call(kSetDDRFrequencyCfg, pcUserID, {pulDDRFrequency}, [&](Op &op) { return soap_call_SDK_SetDDRFrequencyCfg(OP_ARGS, pcUserID, *pulDDRFrequency, op.result); });
}

constexpr Row kGetSysTime{"input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", kNoUserBlank, "soap_call_SDK_GetSysTime fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysTime(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo)
{
    return call(kGetSysTime, pcUserID, {pstQxSysTimeInfo}, [&](Op &op) { return soap_call_SDK_GetSysTime(OP_ARGS, pcUserID, ulChannel, pstQxSysTimeInfo); });
}

constexpr Row kSetSysTime{"input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", kNoUserBlank, "soap_call_SDK_SetSysTime fail"};
// The time record is passed on untested. System time, feast days and DST each have an export and a
// request of their own, so a caller changing more than one must check each result, as an earlier
// change stays when a later one fails.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysTime(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo)
{
    return call(kSetSysTime, pcUserID, {pstQxSysTimeInfo}, [&](Op &op) { return soap_call_SDK_SetSysTime(OP_ARGS, pcUserID, ulChannel, pstQxSysTimeInfo, op.result); });
}

constexpr Row kGetFeastCfg{"input param invalid, pcUserID[%p] pstFeastCfg[%p]", kNoUserBlank, "soap_call_SDK_GetFeastCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFeastCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_FEAST_DAY_S *pstFeastCfg)
{
    return call(kGetFeastCfg, pcUserID, {pstFeastCfg}, [&](Op &op) { return soap_call_SDK_GetFeastCfg(OP_ARGS, pcUserID, ulChannel, pstFeastCfg); });
}

constexpr Row kSetFeastCfg{"input param invalid, pcUserID[%p] pstFeastCfg[%p]", kNoUserBlank, "soap_call_SDK_SetFeastCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFeastCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_FEAST_DAY_S *pstFeastCfg)
{
    return call(kSetFeastCfg, pcUserID, {pstFeastCfg}, [&](Op &op) { return soap_call_SDK_SetFeastCfg(OP_ARGS, pcUserID, ulChannel, pstFeastCfg, op.result); });
}

constexpr Row kGetDSTCfg{"input param invalid, pcUserID[%p] pstDSTCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDSTCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDSTCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DST_CFG_S *pstDSTCfg)
{
    return call(kGetDSTCfg, pcUserID, {pstDSTCfg}, [&](Op &op) { return soap_call_SDK_GetDSTCfg(OP_ARGS, pcUserID, ulChannel, pstDSTCfg); });
}

constexpr Row kSetDSTCfg{"input param invalid, pcUserID[%p] pstDSTCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDSTCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDSTCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DST_CFG_S *pstDSTCfg)
{
    return call(kSetDSTCfg, pcUserID, {pstDSTCfg}, [&](Op &op) { return soap_call_SDK_SetDSTCfg(OP_ARGS, pcUserID, ulChannel, pstDSTCfg, op.result); });
}

// The log text uses the parameter's name, pstCamCodeCfg, although the record is of the device name
// type. Renaming the parameter alone would leave the log and the signature out of step.
constexpr Row kGetDeviceNameCfg{"input param invalid, pcUserID[%p] pstCamCodeCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDeviceNameCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceNameCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DEVICE_NAME_CFG_S *pstCamCodeCfg)
{
    return call(kGetDeviceNameCfg, pcUserID, {pstCamCodeCfg}, [&](Op &op) { return soap_call_SDK_GetDeviceNameCfg(OP_ARGS, pcUserID, ulChannel, pstCamCodeCfg); });
}

constexpr Row kSetDeviceNameCfg{"input param invalid, pcUserID[%p] pstCamCodeCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDeviceNameCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDeviceNameCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DEVICE_NAME_CFG_S *pstCamCodeCfg)
{
    return call(kSetDeviceNameCfg, pcUserID, {pstCamCodeCfg}, [&](Op &op) { return soap_call_SDK_SetDeviceNameCfg(OP_ARGS, pcUserID, ulChannel, pstCamCodeCfg, op.result); });
}

constexpr Row kGetSubDeviceSwitchCfg{"input param invalid, pcUserID[%p] pstSubDeviceSwitchCfg[%p]", kNoUserBlank, "soap_call_SDK_GetSubDeviceSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubDeviceSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_SUBDEVICE_SWITCH_CFG_S *pstSubDeviceSwitchCfg)
{
    return call(kGetSubDeviceSwitchCfg, pcUserID, {pstSubDeviceSwitchCfg}, [&](Op &op) { return soap_call_SDK_GetSubDeviceSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstSubDeviceSwitchCfg); });
}

constexpr Row kSetSubDeviceSwitchCfg{"input param invalid, pcUserID[%p] pstSubDeviceSwitchCfg[%p]", kNoUserBlank, "soap_call_SDK_SetSubDeviceSwitchCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubDeviceSwitchCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SUBDEVICE_SWITCH_CFG_S *pstSubDeviceSwitchCfg)
{
    return call(kSetSubDeviceSwitchCfg, pcUserID, {pstSubDeviceSwitchCfg}, [&](Op &op) { return soap_call_SDK_SetSubDeviceSwitchCfg(OP_ARGS, pcUserID, ulChannel, pstSubDeviceSwitchCfg, op.result); });
}

constexpr Row kGetSubDeviceSwitchExpandCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetSubDeviceSwitchExpandCfg fail"};
// The expanded switch settings have their own record type and their own soap call;
// QX_SDK_GetSubDeviceSwitchCfg does not return them, and its set does not change them.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubDeviceSwitchExpandCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S *pstCfg)
{
    return call(kGetSubDeviceSwitchExpandCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetSubDeviceSwitchExpandCfg(OP_ARGS, pcUserID, ulChannel, pstCfg); });
}

constexpr Row kSetSubDeviceSwitchExpandCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetSubDeviceSwitchExpandCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubDeviceSwitchExpandCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S *pstCfg)
{
    return call(kSetSubDeviceSwitchExpandCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetSubDeviceSwitchExpandCfg(OP_ARGS, pcUserID, ulChannel, pstCfg, op.result); });
}

constexpr Row kGetDebugCfg{"input param invalid, pcUserID[%p] pstQxDebugCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDebugCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDebugCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DEBUG_CFG_S *pstQxDebugCfg)
{
    return call(kGetDebugCfg, pcUserID, {pstQxDebugCfg}, [&](Op &op) { return soap_call_SDK_GetDebugCfg(OP_ARGS, pcUserID, ulChannel, pstQxDebugCfg); });
}

constexpr Row kSetDebugCfg{"input param invalid, pcUserID[%p] pstQxDebugCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDebugCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDebugCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DEBUG_CFG_S *pstQxDebugCfg)
{
    return call(kSetDebugCfg, pcUserID, {pstQxDebugCfg}, [&](Op &op) { return soap_call_SDK_SetDebugCfg(OP_ARGS, pcUserID, ulChannel, pstQxDebugCfg, op.result); });
}

constexpr Row kGetDebugExtendCfg{"input param invalid, pcUserID[%p] pstQxDebugExCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDebugExtendCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDebugExtendCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DEBUG_EP_EXTEND_CFG_S *pstQxDebugExCfg)
{
    return call(kGetDebugExtendCfg, pcUserID, {pstQxDebugExCfg}, [&](Op &op) { return soap_call_SDK_GetDebugExtendCfg(OP_ARGS, pcUserID, ulChannel, pstQxDebugExCfg); });
}

constexpr Row kSetDebugExtendCfg{"input param invalid, pcUserID[%p] pstQxDebugExCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDebugExtendCfg fail"};
// As with the sub-device switches, the extended debug settings travel apart from the plain ones,
// so writing a QUVO_QX_DEBUG_CFG_S through QX_SDK_SetDebugCfg sends none of these fields.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDebugExtendCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DEBUG_EP_EXTEND_CFG_S *pstQxDebugExCfg)
{
    return call(kSetDebugExtendCfg, pcUserID, {pstQxDebugExCfg}, [&](Op &op) { return soap_call_SDK_SetDebugExtendCfg(OP_ARGS, pcUserID, ulChannel, pstQxDebugExCfg, op.result); });
}

constexpr Row kGeUpdateSupport{"Input param invalid, pcUserID[%p] pstSupport[%p]", kNoUserBlank, " soap_call_SDK_GetUpdateSupport fail"};
// The export is spelled without the t that its soap call has. With C linkage the name is what
// applications link against, so correcting it would break them.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GeUpdateSupport(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_UPDATE_SUPPORT_CAP_S *pstSupport)
{
    return call(kGeUpdateSupport, pcUserID, {pstSupport}, [&](Op &op) { return soap_call_SDK_GetUpdateSupport(OP_ARGS, pcUserID, ulChannel, pstSupport); });
}
constexpr Row kMemoryCardFormat{"Input param invalid: pcUserID[%p]", kNoUser, "soap_call_SDK_MemoryCardFormat fail "};
// The user ID is the only argument: no card can be chosen and no confirmation is asked for. An
// application that wants one has to ask before calling, since formatting discards what is on the
// card.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_MemoryCardFormat(const CHAR *pcUserID)
{
    return call(kMemoryCardFormat, pcUserID, {}, [&](Op &op) { return soap_call_SDK_MemoryCardFormat(OP_ARGS, pcUserID, op.result); });
}

constexpr Row kDelInnerConfig{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_DelInnerConfig fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulChannel)
{
    // The command type comes before the channel here, the reverse of the usual channel-first
    // order. Both are ULONG, so a swap would go unnoticed by the compiler and delete something
    // else.
    return call(kDelInnerConfig, pcUserID, {}, [&](Op &op) { return soap_call_SDK_DelInnerConfig(OP_ARGS, pcUserID, ulCmdType, ulChannel, op.result); });
}

/* ------------------------------------------------------------------------- */
/* Departures                                                                */
/* ------------------------------------------------------------------------- */

/* The reset's failure names the channel and the parameter type. */
constexpr Row kRestoreDefaultParam{"input param invalid, pcUserID[%p]", kNoUserBlank, nullptr};
// The third text of the row is nullptr, which leaves the failure line to this function. It does by
// hand what call does for the others because the line has to show two values beside the user ID.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_RestoreDefaultParam(const CHAR *pcUserID, ULONG ulChannel, ULONG ulParamType)
{
    // The check has to come first, as the frame takes the user ID for its session lookup and the
    // failure text later prints it with %s.
    if (!pcUserID)
    {
        log_check(kRestoreDefaultParam, pcUserID, {});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kRestoreDefaultParam);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    ulRet = frame.run([&](Op &op) {
        return soap_call_SDK_RestoreDefaultParam(OP_ARGS, pcUserID, ulChannel, ulParamType, op.result);
    });
    // Only a failure of the operation itself is logged here. A failure to open the session has
    // already returned above, so it does not show up as a failed reset.
    if (ulRet != ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_ERROR, ulRet,
                   "soap_call_SDK_RestoreDefaultParam fail, pcUserID[%s] ulChannel[%lu] ulParamType[%lu] ", pcUserID,
                   static_cast<unsigned long>(ulChannel), static_cast<unsigned long>(ulParamType));
    // The code is returned as the operation gave it; logging does not replace it.
    return ulRet;
}

} // extern "C"

namespace
{
/* The bytes of the status item of each type; 0 for a type the export does not know. */
std::size_t status_item_bytes(ULONG ulStatType)
{
    // The sizes are written out as numbers because the caller's pStatusParam is a VOID pointer and
    // nothing else says how much may be written to it. Callers must provide at least the bytes
    // listed for their type. The bare numbers 101 to 105 must stay distinct from the named
    // constants, or the switch does not compile.
    switch (ulStatType)
    {
    case QX_SDK_STATUS_VM_SERVER:
    case QX_SDK_STATUS_PHOTO_SERVER:
    case 103:
    case 104:
    case 105:
    case QX_SDK_STATUS_RADAR:
    case QX_SDK_STATUS_POLARIZER:
    case QX_SDK_STATUS_LED_STROBE:
    case QX_SDK_STATUS_ND_FILTER:
    case QX_SDK_STATUS_TRAFFIC_LIGHT:
    case QX_SDK_STATUS_SD:
    case QX_SDK_STATUS_TRAFFIC_PARAM:
    case QX_SDK_STATUS_LID:
    case QX_SDK_STATUS_IVA_PARK_OUT_LED_STAT:
        return 4;
    case QX_SDK_STATUS_PTZ:
    case 101:
        return 12;
    case 102:
        return 8;
    case QX_SDK_STATUS_COIL:
        // The largest item of the table. The static_assert in QX_SDK_GetDeviceStatus checks the
        // union against this number, so a larger item added here means raising it there too.
        return 96;
    case QX_SDK_STATUS_TRAFFIC_LIGHT_COLOUR:
        return 3;
    case QX_SDK_STATUS_VEHICLE_QUEUE_LEN:
        return 44;
    default:
        // Zero cannot be a real item size, so the caller can use it as the mark for an unknown
        // type. Every new type needs a case, otherwise it is refused after the device has
        // answered.
        return 0;
    }
}

/* The most data bytes a pass-through message carries either way. */
constexpr ULONG kMsgDataMax = sizeof(QUVO_QX_DEBUG_MSG_S::szMsgData);
// pass_through copies by kMsgDataMax for both record types and in both directions. These
// comparisons make that valid: if one of the data fields changed its size, a copy could run over
// the end of the smaller one, and the build stops here instead.
static_assert(sizeof(QUVO_QX_EQUIPMENT_MSG_S) == sizeof(QUVO_QX_DEBUG_MSG_S) &&
                  sizeof(QX_SDK_EQUIPMENT_MSG_DATA_S::szData) == kMsgDataMax &&
                  sizeof(QX_SDK_DEBUGU_MSG_DATA_S::szData) == kMsgDataMax,
              "the two pass-throughs share one layout");

/* The first three ULONGs of a message's data, as the polarizer command traces them. */
struct Trace
{
    // The values are kept as unsigned long, not ULONG, so that they match the %lu slots of the
    // trace texts whatever the width of ULONG is.
    unsigned long aul[3];
};

Trace trace_of(const XSD_BYTE *pData)
{
    ULONG aul[3];
    // memcpy is used because the data field is an array of bytes with no promise of alignment for
    // a ULONG. It reads three times sizeof(ULONG) from pData, so the field must be at least that
    // long.
    std::memcpy(aul, pData, sizeof aul);
    return Trace{{aul[0], aul[1], aul[2]}};
}

/* What a pass-through does beside the common steps. */
struct PassThrough
{
    bool bWholeField;        /* the whole data field goes out, whatever the type and length say */
    bool bTrace;             /* the polarizer command (14) is traced before and after */
};

// Compared with ulMsgCmd, and only where PassThrough asks for tracing; the equipment test may use
// the same command number without being traced.
constexpr ULONG kTracedCmd = 14;
constexpr ShortText kPassThroughShort{"buffer size[%lu] less than need[%lu]"};

/* One pass-through: Msg the caller's record, Data the answer. fn(op, request, answer)
 * runs the operation. */
template <class Msg, class Data, class Fn>
ULONG pass_through(const Row &row, const PassThrough &how, const char *pcCheck, const char *pcUserID, Msg *pstMsg,
                   Fn &&fn)
{
    // Only the record is checked here, since its fields are read to build the request. The user ID
    // is passed to the frame unchecked.
    if (!pstMsg)
    {
        // The text comes from the caller of the template because the name of the parameter differs
        // between the two exports. It must have exactly one %p slot.
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, pcCheck, static_cast<const void *>(pstMsg));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The row supplies the texts for a missing session and a failed operation. Its check text is
    // nullptr in both exports, as the check above has its own.
    Frame frame(row);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    Msg stRequest;
    // The request is built in a cleared copy instead of sending the caller's record. Data bytes
    // that are not copied below go out as zeros, so whatever the caller's buffer still holds from
    // earlier is not sent along.
    std::memset(&stRequest, 0, sizeof stRequest);
    stRequest.ulMsgType = pstMsg->ulMsgType;
    stRequest.ulMsgCmd = pstMsg->ulMsgCmd;
    stRequest.ulChannel = pstMsg->ulChannel;
    stRequest.ulSubChannel = pstMsg->ulSubChannel;
    stRequest.Reserved = pstMsg->Reserved;
    // For a message with data this is the number of bytes sent; for a query it is the room the
    // caller has for the answer. The same field is later given to give_length as the caller's
    // length.
    stRequest.ulMsgLen = pstMsg->ulMsgLen;
    // Three cases follow. With bWholeField the full field is copied. Otherwise type 1 copies as
    // many bytes as ulMsgLen says, at most kMsgDataMax: a length of 20 copies 20 bytes and the
    // rest stays zero. Any other type, a query included, sends a zeroed data field. std::min needs
    // both arguments of one type, which is why kMsgDataMax is a ULONG.
    if (how.bWholeField)
        std::memcpy(stRequest.szMsgData, pstMsg->szMsgData, kMsgDataMax);
    else if (pstMsg->ulMsgType == 1)
        std::memcpy(stRequest.szMsgData, pstMsg->szMsgData, std::min(pstMsg->ulMsgLen, kMsgDataMax));

    // Decided once, because the same answer is needed before the operation and again after it.
    const bool bTraced = how.bTrace && pstMsg->ulMsgCmd == kTracedCmd;
    if (bTraced)
    {
        // The trace reads the caller's record, not the request. For a query it therefore shows
        // what the caller left in the field, although zeros are sent.
        const Trace t = trace_of(pstMsg->szMsgData);
        QX_API_LOG(QX_SDK_LOG_INFO, 0,
                   "begin soap_call_SDK_DebugMessageProcess, ulPolarizer[%lu] ulTmieInterval[%lu] ulOperNum[%lu]",
                   t.aul[0], t.aul[1], t.aul[2]);
    }
    Data stAnswer;
    // With a cleared answer ulDataLen is 0 if the device does not state it, instead of whatever
    // was on the stack.
    std::memset(&stAnswer, 0, sizeof stAnswer);
    ulRet = frame.run([&](Op &op) { return fn(op, &stRequest, &stAnswer); });
    // This is two exits in one: a failure returns its code, and a success ends here for every
    // message type but 0. In both cases the caller's record is untouched, so only a query can
    // change ulMsgLen or szMsgData.
    if (ulRet != ERR_SDK_SUCCEED || pstMsg->ulMsgType != 0)
        return ulRet;

    /* A query: the answer's length is what the caller needs. */
    const ULONG ulNeed = stAnswer.ulDataLen;
    // The device's length has to be checked against the field size on its own. The comparison with
    // the caller's ulMsgLen is not enough, because the caller may state more room than szMsgData
    // has; memcpy would then read past stAnswer.szData and write past the record.
    if (ulNeed > kMsgDataMax)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "answer data length[%lu] more than the max[%lu]",
                   static_cast<unsigned long>(ulNeed), static_cast<unsigned long>(kMsgDataMax));
        return ERR_SDK_COMMON_FAIL;
    }
    // ulMsgLen is the length being negotiated, so the caller finds the answer's length in the
    // field where it had put its room. The LengthRow is built on the spot because the row is a
    // parameter here, while the list exports have theirs as constants.
    return give_length(LengthRow(kPassThroughShort, FitLength::Need, row), &pstMsg->ulMsgLen, ulNeed, [&] {
        // Only ulNeed bytes are replaced. Behind a short answer the field keeps what the caller
        // had there, so the data is valid only up to the returned length.
        std::memcpy(pstMsg->szMsgData, stAnswer.szData, ulNeed);
        if (bTraced)
        {
            // Read from the caller's record after the copy. If the answer is shorter than three
            // ULONGs, the later values shown are the caller's earlier bytes and not part of the
            // answer.
            const Trace t = trace_of(pstMsg->szMsgData);
            QX_API_LOG(QX_SDK_LOG_INFO, 0,
                       " end soap_call_SDK_DebugMessageProcess ok, ulPolarizer[%lu] ulTmieInterval[%lu] ulOperNum[%lu]",
                       t.aul[0], t.aul[1], t.aul[2]);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

/* A bounded copy of a received text field into the caller's field of the same size, which
 * is zero behind the text. */
template <std::size_t N> void copy_bounded(CHAR (&acDst)[N], const CHAR (&acSrc)[N])
{
    // The array references make both fields the same N, so fields of different sizes do not
    // compile. A source that fills all N bytes is copied whole, and then no zero follows; a
    // shorter one relies on the destination having been cleared before. Like pass_through, this
    // template has to stand outside extern "C", since templates cannot have C linkage.
    std::memcpy(acDst, acSrc, strnlen(acSrc, N));
}
} // namespace

extern "C" {

/* The type is checked after the call, against the table of item sizes: the device has
 * been asked already when an unknown type is refused. */
constexpr Row kGetDeviceStatus{"input param invalid pcUserID[%p] pStatusParam[%p]", kNoUser, "soap_call_SDK_GetDeviceStatus fail"};
// ulStatType decides how many bytes are written to pStatusParam, from 3 to 96. The function has no
// length argument, so the size of the caller's buffer cannot be checked here.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulStatType,
                                                      VOID *pStatusParam)
{
    // The answer is received into a local structure because its union is large enough for each
    // item, while the caller's buffer need hold only the one it asked for.
    QX_SDK_STATUS_PARAM_S stStatus;
    std::memset(&stStatus, 0, sizeof stStatus);
    // pStatusParam is listed for the check although the operation does not write to it. Without it
    // a NULL would be noticed only at the copy at the end.
    ULONG ulRet = call(kGetDeviceStatus, pcUserID, {pStatusParam}, [&](Op &op) {
        return soap_call_SDK_GetDeviceStatus(OP_ARGS, pcUserID, ulChannel, ulStatType, &stStatus);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const std::size_t ulBytes = status_item_bytes(ulStatType);
    // Nothing has been written to the caller's buffer at this point, so an unknown type leaves it
    // as it was.
    if (ulBytes == 0)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "ulStateType[%lu] invalid",
                   static_cast<unsigned long>(ulStatType));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    static_assert(sizeof stStatus.unParam >= 96, "every item fits the union");
    // The item starts at the beginning of the union whatever its type. For type 102, for example,
    // the table gives 8 and the first 8 bytes of the union are copied; the rest of the caller's
    // buffer is not touched.
    std::memcpy(pStatusParam, &stStatus.unParam, ulBytes);
    return ERR_SDK_SUCCEED;
}

/* A NULL user ID is left to the session lookup (459). */
constexpr Row kDebugMessageProcess{nullptr, kNoUserBlank, " soap_call_SDK_DebugMessageProcess fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DebugMessageProcess(const CHAR *pcUserID, QUVO_QX_DEBUG_MSG_S *pstDebugMsg)
{
    // The two template types are stated because Data appears in no function argument and cannot be
    // deduced. PassThrough{false, true} means that data is copied by type and length, and that the
    // polarizer command is traced.
    return pass_through<QUVO_QX_DEBUG_MSG_S, QX_SDK_DEBUGU_MSG_DATA_S>(
        kDebugMessageProcess, PassThrough{false, true}, "input param invalid, pstDebugMsg[%p]", pcUserID, pstDebugMsg,
        [&](Op &op, const QUVO_QX_DEBUG_MSG_S *pstRequest, QX_SDK_DEBUGU_MSG_DATA_S *pstAnswer) {
            return soap_call_SDK_DebugMessageProcess(OP_ARGS, pcUserID, pstRequest, pstAnswer);
        });
}

/* The equipment test sends the whole data field, traces nothing and logs no failure. */
constexpr Row kEquipmentTestProcess{nullptr, kNoUserBlank, nullptr};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EquipmentTestProcess(const CHAR *pcUserID, QUVO_QX_EQUIPMENT_MSG_S *pstEquipmentMsg)
{
    // PassThrough{true, false} sends the field even for a query. The answer is still handled by
    // message type, so only type 0 brings data back to the caller.
    return pass_through<QUVO_QX_EQUIPMENT_MSG_S, QX_SDK_EQUIPMENT_MSG_DATA_S>(
        kEquipmentTestProcess, PassThrough{true, false}, "input param invalid, pstEquipmentMsg[%p]", pcUserID,
        pstEquipmentMsg, [&](Op &op, const QUVO_QX_EQUIPMENT_MSG_S *pstRequest, QX_SDK_EQUIPMENT_MSG_DATA_S *pstAnswer) {
            return soap_call_SDK_EquipmentTestProcess(OP_ARGS, pcUserID, pstRequest, pstAnswer);
        });
}

/* The operation log: no size query; the block is cleared behind ulStartIndex, which stays
 * as the caller set it, and each record is copied field by field. */
constexpr Row kGetOperateLog{"Input Param Invalid: pcUserID[%p] pstOpLogFilter[%p] pulBufferLen[%p] pstOpLogList[%p]", kNoUser,
                             "soap_call_SDK_GetOperateLog fail pcUserID[%s]"};
// FitLength::Need is chosen here, where the RTSP multicast get in the stream exports has
// FitLength::Kept, so the caller's length is treated differently after a fitting answer.
constexpr LengthRow kOperateLogLength{"buffer size[%lu] less than need[%lu]", FitLength::Need, kGetOperateLog};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOperateLog(const CHAR *pcUserID, const QUVO_QX_OPERATE_LOG_FILTER_S *pstOpLogFilter,
                                                    ULONG *pulBufferLen, QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S *pstOpLogList)
{
    // The order of the tests matters: pulBufferLen is known to be valid when it is read. A length
    // of 0 is refused as an argument error and not taken as a question for the size.
    if (!pcUserID || !pstOpLogFilter || !pulBufferLen || !pstOpLogList || *pulBufferLen == 0)
    {
        log_check(kGetOperateLog, pcUserID, {pstOpLogFilter, pulBufferLen, pstOpLogList});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kGetOperateLog);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The value sent with the request is fixed here, before give_length gets the pointer and may
    // change what is behind it.
    const ULONG ulLen = *pulBufferLen;
    QX_SDK_OPERATE_LOG_LIST_INFO_S stList;
    std::memset(&stList, 0, sizeof stList);
    // The soap call takes the length before the filter, the reverse of this export's own parameter
    // order. The answer goes to stList because its records hang on a pointer, while the caller's
    // block holds them in place.
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetOperateLog(OP_ARGS, pcUserID, ulLen, pstOpLogFilter, &stList); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    // The offset of the array is used as the header size, not a sum of the members in front of it,
    // so padding between them is counted.
    constexpr std::size_t ulHeader = offsetof(QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S, astOpLogInfoList);
    constexpr std::size_t ulElement = sizeof(QUVO_QX_OPERATE_LOG_INFO_S);
    const ULONG ulStated = stList.ulListOpLogNum;
    // The need follows the count the device states. A list that states more records than it
    // carries therefore asks for more room than the copied records fill.
    const std::uint64_t ullNeed = list_need(ulHeader, ulElement, ulStated);
    ulRet = give_length(kOperateLogLength, pulBufferLen, ullNeed, [&] {
        // The loop below must go by this count: ulStated is the device's claim, and
        // __sizeOpLogInfoList is the length of the array that arrived.
        const ULONG ulCopied = list_copied(ulStated, stList.pstOpLogInfoList, stList.__sizeOpLogInfoList);
        unsigned char *pucBlock = reinterpret_cast<unsigned char *>(pstOpLogList);
        // Everything the answer needs is cleared except ulStartIndex, which has to be the first
        // member for this arithmetic to hold. If ullNeed is 308 and ulStartIndex takes 4 bytes,
        // 304 bytes are cleared from offset 4. The clear must precede the copies, as copy_bounded
        // writes no terminator of its own.
        std::memset(pucBlock + sizeof pstOpLogList->ulStartIndex, 0,
                    static_cast<std::size_t>(ullNeed) - sizeof pstOpLogList->ulStartIndex);
        // The two counts mean different things: ulOpLogNumSum is passed on as the device gave it,
        // and ulListOpLogNum is the number of records in this block.
        pstOpLogList->ulOpLogNumSum = stList.ulOpLogNumSum;
        pstOpLogList->ulListOpLogNum = ulCopied;
        for (ULONG i = 0; i < ulCopied; ++i)
        {
            const QUVO_QX_OPERATE_LOG_INFO_S &stIn = stList.pstOpLogInfoList[i];
            QUVO_QX_OPERATE_LOG_INFO_S &stOut = pstOpLogList->astOpLogInfoList[i];
            // Numbers are assigned and texts go through copy_bounded, so bytes behind the
            // terminator of a received text do not reach the caller. A member added to the record
            // must be added here too, otherwise it stays zero.
            stOut.ulOperateLogType = stIn.ulOperateLogType;
            stOut.ulOperateLogSubType = stIn.ulOperateLogSubType;
            copy_bounded(stOut.szDay, stIn.szDay);
            copy_bounded(stOut.szIPAddr, stIn.szIPAddr);
            copy_bounded(stOut.szLogDesc, stIn.szLogDesc);
            copy_bounded(stOut.szTime, stIn.szTime);
            copy_bounded(stOut.szUserName, stIn.szUserName);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
    // A list that states records but brings no array is turned into a failure. The test comes
    // after give_length, so the result for a buffer that is too short is returned first. By now
    // the block has been cleared and its counts written, so after this error the caller must not
    // expect its old contents.
    if (ulRet == ERR_SDK_SUCCEED && !stList.pstOpLogInfoList && ulStated != 0)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Param invalid pstOpLogList->ulListOpLogNum[%lu]",
                   static_cast<unsigned long>(ulStated));
        return ERR_SDK_COMMON_FAIL;
    }
    // Success with a stated count of 0 also ends here; an empty log is a valid answer and not an
    // error.
    return ulRet;
}

/* The upgrade progress is asked on the device's port 82; neither a missing session nor a
 * failure is logged. */
constexpr Row kGetUpgradeProgress{"input param invalid pcUserID[%p] pulUpgradeStatus[%p]", nullptr, nullptr, Timeouts{}, 0, qx::kUpgradeDevicePort};
// The port is the last value of the row and the values are given by position, so the two in front
// of it have to be written out. The two nullptr texts suit a query that an application repeats
// while the upgrade runs.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUpgradeProgress(const CHAR *pcUserID, ULONG *pulUpgradeStatus)
{
    return call(kGetUpgradeProgress, pcUserID, {pulUpgradeStatus}, [&](Op &op) { return soap_call_SDK_GetUpgradeProgress(OP_ARGS, pcUserID, pulUpgradeStatus); });
}

/* The pause tells the device to stop checking the session's keep-alive and makes the
 * keep-alive thread skip the session, both through the core's keep-alive switch. The
 * session's failure count is left as it is: the pause has no time limit of its own, so
 * ulTime is not used. */
constexpr Row kStopUserKeepAlive{"input param invalid, pcUserID[%p]", kNoUser, "Stop keep alive fail, userID[%s] "};
// No frame is opened and no soap call is made here, unlike in the other exports; the request to
// the device happens inside KeepAlivePause.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopUserKeepAlive(const CHAR *pcUserID, ULONG ulTime)
{
    (void)ulTime;
    if (!pcUserID)
    {
        log_check(kStopUserKeepAlive, pcUserID, {});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The record is looked up only to tell a missing session from a failed pause. The pointer is
    // not used any further, and the pause finds the session again by its ID.
    QX_SDK_USER_INFO_S *pstUserInfo = QX_SDK_GetUserByUserID(pcUserID);
    if (!pstUserInfo)
    {
        log_no_user(kStopUserKeepAlive, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    // The KeepAlivePause object is a temporary and is gone at the end of this statement. The pause
    // must therefore not be tied to the object's lifetime: a destructor that resumed the
    // keep-alive would undo it at once.
    const ULONG ulRet = qx::KeepAlivePause(pcUserID).pause(); /* left in force: this pause has no end of its own */
    if (ulRet != ERR_SDK_SUCCEED)
    {
        // The log gets the real code while the caller gets ERR_SDK_COMMON_FAIL for each failure of
        // the pause, so the log is the place to look for the cause.
        log_fail(kStopUserKeepAlive, ulRet, pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

} // extern "C"
