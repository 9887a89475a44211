/*
 * The sensor hub and the traffic parameters: one row and one call per export
 * (qx_sdk_ipc_sensorhub.h). The hub's exports have no channel and send channel 0; the
 * traffic-parameter exports take a channel but always send 0.
 */
#include "qx_api_engine.h"

using namespace qx::api;

extern "C" {

// The first text of a row is a printf-style format for the argument check: its %p places stand for
// pcUserID and then for the pointers the export lists in braces. A pointer added to that list
// needs one more place here, in the same order.
constexpr Row kGetIsPortsStat{"Input param invalid, pcUserID[%p] pstIsPortsStat[%p]", kNoUser, "soap_call_SDK_GetIsPortsStat fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsPortsStat(const CHAR *pcUserID, QUVO_QX_PORTS_STAT_S *pstIsPortsStat)
{
    // The lambda holds only the operation and its arguments. It captures by reference, so it must
    // run before the export returns, and the answer is written straight into the caller's
    // structure.
    return call(kGetIsPortsStat, pcUserID, {pstIsPortsStat}, [&](Op &op) { return soap_call_SDK_GetIsPortsStat(OP_ARGS, pcUserID, 0, pstIsPortsStat); });
}

constexpr Row kSetIsPortCfg{"Input param invalid, pcUserID[%p] pstPortInfo[%p]", kNoUser, "soap_call_SDK_SetIsPortCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIsPortCfg(const CHAR *pcUserID, const QUVO_QX_IS_PORT_INFO_S *pstPortInfo)
{
    // A write hands over op.result as its last argument, where a read has none. The caller's
    // structure is const and serves as input here, so the operation's answer needs a place of its
    // own.
    return call(kSetIsPortCfg, pcUserID, {pstPortInfo}, [&](Op &op) { return soap_call_SDK_SetIsPortCfg(OP_ARGS, pcUserID, 0, pstPortInfo, op.result); });
}

constexpr Row kSetIsTypeCfg{"Input param invalid, pcUserID[%p] pstIsTypeCfg[%p]", kNoUser, "soap_call_SDK_SetIsTypeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIsTypeCfg(const CHAR *pcUserID, const QUVO_QX_IS_PORT_TYPE_S *pstIsTypeCfg)
{
    return call(kSetIsTypeCfg, pcUserID, {pstIsTypeCfg}, [&](Op &op) { return soap_call_SDK_SetIsTypeCfg(OP_ARGS, pcUserID, 0, pstIsTypeCfg, op.result); });
}

constexpr Row kGetIsStatus{"Input param invalid, pcUserID[%p] pstIsOsdInfo[%p]", kNoUser, "soap_call_SDK_GetIsStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsStatus(const CHAR *pcUserID, QUVO_QX_IS_OSD_ALL_CFG_S *pstIsOsdInfo)
{
    return call(kGetIsStatus, pcUserID, {pstIsOsdInfo}, [&](Op &op) { return soap_call_SDK_GetIsStatus(OP_ARGS, pcUserID, 0, pstIsOsdInfo); });
}

constexpr Row kGetIsCfgEx{"Input param invalid, pcUserID[%p] pstIsCfgEx[%p]", kNoUser, "soap_call_SDK_GetIsCfgEx fail"};
// The two CfgEx exports are cdecl, the others in this file stdcall. On 32-bit Windows the
// convention decides whether caller or callee clears the stack, so it must stay what callers were
// built against.
QX_SDK_API ULONG QX_SDK_CDECL QX_SDK_GetIsCfgEx(const CHAR *pcUserID, QUVO_QX_IS_CFG_EX_S *pstIsCfgEx)
{
    return call(kGetIsCfgEx, pcUserID, {pstIsCfgEx}, [&](Op &op) { return soap_call_SDK_GetIsCfgEx(OP_ARGS, pcUserID, 0, pstIsCfgEx); });
}

constexpr Row kSetICfgEx{"Input param invalid, pcUserID[%p] pstIsCfgEx[%p]", kNoUser, "soap_call_SDK_SetIsCfgEx fail"};
// The exported name has no "s" after the I, while the operation is SetIsCfgEx. With C linkage the
// name is what callers link to, so correcting the spelling would break them.
QX_SDK_API ULONG QX_SDK_CDECL QX_SDK_SetICfgEx(const CHAR *pcUserID, const QUVO_QX_IS_CFG_EX_S *pstIsCfgEx)
{
    return call(kSetICfgEx, pcUserID, {pstIsCfgEx}, [&](Op &op) { return soap_call_SDK_SetIsCfgEx(OP_ARGS, pcUserID, 0, pstIsCfgEx, op.result); });
}

constexpr Row kGetTrafficParaCfg{"input param invalid, pcUserID[%p] pstTrafficParaCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTrafficParaCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficParaCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFIC_PARAM_CFG_S *pstTrafficParaCfg)
{
    // ulChannel is neither checked nor refused: a caller passing 3 reads the same parameters as
    // one passing 0.
    return call(kGetTrafficParaCfg, pcUserID, {pstTrafficParaCfg}, [&](Op &op) { return soap_call_SDK_GetTrafficParaCfg(OP_ARGS, pcUserID, 0, pstTrafficParaCfg); });
}

constexpr Row kSetTrafficParaCfg{"input param invalid, pcUserID[%p] pstTrafficParaCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTrafficParaCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficParaCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRAFFIC_PARAM_CFG_S *pstTrafficParaCfg)
{
    // As the channel is dropped, a write made for channel 2 replaces one made for channel 1.
    return call(kSetTrafficParaCfg, pcUserID, {pstTrafficParaCfg}, [&](Op &op) { return soap_call_SDK_SetTrafficParaCfg(OP_ARGS, pcUserID, 0, pstTrafficParaCfg, op.result); });
}

constexpr Row kGetTrParaServerCfg{"input param invalid, pcUserID[%p] pstTrParaServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTrParaServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrParaServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S *pstTrParaServerCfg)
{
    return call(kGetTrParaServerCfg, pcUserID, {pstTrParaServerCfg}, [&](Op &op) { return soap_call_SDK_GetTrParaServerCfg(OP_ARGS, pcUserID, 0, pstTrParaServerCfg); });
}

constexpr Row kSetTrParaServerCfg{"input param invalid, pcUserID[%p] pstTrParaServerCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTrParaServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrParaServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S *pstTrParaServerCfg)
{
    return call(kSetTrParaServerCfg, pcUserID, {pstTrParaServerCfg}, [&](Op &op) { return soap_call_SDK_SetTrParaServerCfg(OP_ARGS, pcUserID, 0, pstTrParaServerCfg, op.result); });
}

/* One port, named by the caller's structure; the answer replaces it. */
constexpr Row kGetIsPortCfg{"Input param invalid, pcUserID[%p] pstIsPortInfo[%p]", kNoUser,
                            "soap_call_SDK_GetIsPortCfg fail", kSlowRead};
// The caller must set stPortTypeInfo.ulPortId before the call.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsPortCfg(const CHAR *pcUserID, QUVO_QX_IS_PORT_INFO_S *pstIsPortInfo)
{
    return call(kGetIsPortCfg, pcUserID, {pstIsPortInfo}, [&](Op &op) {
        // The port ID is read inside the lambda, not ahead of call, so a null pstIsPortInfo can be
        // caught before anything is read through it.
        return soap_call_SDK_GetIsPortCfg(OP_ARGS, pcUserID, 0, pstIsPortInfo->stPortTypeInfo.ulPortId, pstIsPortInfo);
    });
}

} // extern "C"
