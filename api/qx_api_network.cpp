/*
 * Network services and ports: one row and one call per export (qx_sdk_ipc_network.h);
 * the NAT port notice, which talks to no device, at the end of the file.
 */
#include "qx_api_engine.h"

using namespace qx::api;

extern "C" {

// The three texts serve refused arguments, an unknown user ID and a failed operation, in that
// order. The first has one "%p" for the user ID and one for the pointer the export lists in
// braces, so a pointer added there needs its own placeholder in the text.
constexpr Row kGetDDNSCfg{"input param invalid, pcUserID[%p] pstDDNSCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDDNSCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSCfg(const CHAR *pcUserID, QUVO_QX_DDNS_CFG_S *pstDDNSCfg)
{
    // A Get hands the caller's struct to the operation as its last argument, so the answer needs
    // no copying step here, unlike the list exports, which read into a wire struct of their own
    // first.
    return call(kGetDDNSCfg, pcUserID, {pstDDNSCfg}, [&](Op &op) { return soap_call_SDK_GetDDNSCfg(OP_ARGS, pcUserID, pstDDNSCfg); });
}

constexpr Row kSetDDNSCfg{"input param invalid, pcUserID[%p] pstDDNSCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDDNSCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSCfg(const CHAR *pcUserID, const QUVO_QX_DDNS_CFG_S *pstDDNSCfg)
{
    // A Set has nothing to give back but its return code, so op.result takes the last place, where
    // the Get passes the caller's struct. The lambda captures the parameters by reference and is
    // therefore valid only while this export is still running.
    return call(kSetDDNSCfg, pcUserID, {pstDDNSCfg}, [&](Op &op) { return soap_call_SDK_SetDDNSCfg(OP_ARGS, pcUserID, pstDDNSCfg, op.result); });
}

constexpr Row kGetDDNSInfoCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetDDNSInfoCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSInfoCfg(const CHAR *pcUserID, QUVO_QX_DDNS_INFO_CFG_S *pstCfg)
{
    // Uses another struct and another operation than QX_SDK_GetDDNSCfg; the two pairs of exports
    // cannot be mixed, although their names differ by one word.
    return call(kGetDDNSInfoCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetDDNSInfoCfg(OP_ARGS, pcUserID, pstCfg); });
}

constexpr Row kSetDDNSInfoCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDDNSInfoCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSInfoCfg(const CHAR *pcUserID, const QUVO_QX_DDNS_INFO_CFG_S *pstCfg)
{
    return call(kSetDDNSInfoCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetDDNSInfoCfg(OP_ARGS, pcUserID, pstCfg, op.result); });
}

constexpr Row kGetHttpsCfg{"input param invalid, pcUserID[%p] pstHttpsCfg[%p]", kNoUserBlank, "soap_call_SDK_GetHttpsCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetHttpsCfg(const CHAR *pcUserID, QUVO_QX_HTTPS_CFG_S *pstHttpsCfg)
{
    // Keep the lambda's parameter named op: OP_ARGS is written without arguments, so it has no way
    // to learn a different name.
    return call(kGetHttpsCfg, pcUserID, {pstHttpsCfg}, [&](Op &op) { return soap_call_SDK_GetHttpsCfg(OP_ARGS, pcUserID, pstHttpsCfg); });
}

constexpr Row kSetHttpsCfg{"input param invalid, pcUserID[%p] pstHttpsCfg[%p]", kNoUserBlank, "soap_call_SDK_SetHttpsCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetHttpsCfg(const CHAR *pcUserID, const QUVO_QX_HTTPS_CFG_S *pstHttpsCfg)
{
    return call(kSetHttpsCfg, pcUserID, {pstHttpsCfg}, [&](Op &op) { return soap_call_SDK_SetHttpsCfg(OP_ARGS, pcUserID, pstHttpsCfg, op.result); });
}

constexpr Row kGetPortCfg{"input param invalid, pcUserID[%p] pstPortCfg[%p]", kNoUserBlank, "soap_call_SDK_GetPortCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPortCfg(const CHAR *pcUserID, QUVO_QX_PORT_CFG_S *pstPortCfg)
{
    return call(kGetPortCfg, pcUserID, {pstPortCfg}, [&](Op &op) { return soap_call_SDK_GetPortCfg(OP_ARGS, pcUserID, pstPortCfg); });
}

constexpr Row kSetPortCfg{"input param invalid, pcUserID[%p] pstPortCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPortCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPortCfg(const CHAR *pcUserID, const QUVO_QX_PORT_CFG_S *pstPortCfg)
{
    // The struct goes out as the caller filled it; this export looks at none of the port values
    // itself.
    return call(kSetPortCfg, pcUserID, {pstPortCfg}, [&](Op &op) { return soap_call_SDK_SetPortCfg(OP_ARGS, pcUserID, pstPortCfg, op.result); });
}

constexpr Row kGetPortMapCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetPortMapCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPortMapCfg(const CHAR *pcUserID, QUVO_QX_UPNP_PORT_MAP_INFO_S *pstCfg)
{
    return call(kGetPortMapCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetPortMapCfg(OP_ARGS, pcUserID, pstCfg); });
}

constexpr Row kSetPortMapCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPortMapCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPortMapCfg(const CHAR *pcUserID, const QUVO_QX_UPNP_PORT_MAP_INFO_S *pstCfg)
{
    return call(kSetPortMapCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetPortMapCfg(OP_ARGS, pcUserID, pstCfg, op.result); });
}

constexpr Row kGetNetDetectCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNetDetectCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetDetectCfg(const CHAR *pcUserID, QUVO_QX_NET_DETECT_CFG_S *pstCfg)
{
    return call(kGetNetDetectCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetNetDetectCfg(OP_ARGS, pcUserID, pstCfg); });
}

constexpr Row kSetNetDetectCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetNetDetectCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetDetectCfg(const CHAR *pcUserID, const QUVO_QX_NET_DETECT_CFG_S *pstCfg)
{
    return call(kSetNetDetectCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetNetDetectCfg(OP_ARGS, pcUserID, pstCfg, op.result); });
}

// The failure text names the export, while its neighbours name the soap_call_ function, so a log
// search for the latter does not find failures of this Get.
constexpr Row kGetDDNSDomainCheckCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "QX_SDK_GetDDNSDomainCheckCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSDomainCheckCfg(const CHAR *pcUserID, QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S *pstCfg)
{
    return call(kGetDDNSDomainCheckCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetDDNSDomainCheckCfg(OP_ARGS, pcUserID, pstCfg); });
}

constexpr Row kSetDDNSDomainCheckCfg{"input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetDDNSDomainCheaktCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSDomainCheckCfg(const CHAR *pcUserID, const QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S *pstCfg)
{
    return call(kSetDDNSDomainCheckCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetDDNSDomainCheckCfg(OP_ARGS, pcUserID, pstCfg, op.result); });
}

// The failure text names no operation, and the UPnP and DNS server rows, Get and Set alike, all
// share it: the text alone does not tell which of the four calls failed.
constexpr Row kGetUpnpSwitch{"Input param invalid, pcUserID[%p] pstSwitch[%p]", kNoUser, " fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUpnpSwitch(const CHAR *pcUserID, QUVO_QX_UPNP_SWITCH_S *pstSwitch)
{
    // The operation takes one more number between the user ID and the struct, where other exports
    // pass ulChannel. This export has no parameter for it, so it is fixed at 0, and the Set below
    // passes the same 0.
    return call(kGetUpnpSwitch, pcUserID, {pstSwitch}, [&](Op &op) { return soap_call_SDK_GetUpnpSwitch(OP_ARGS, pcUserID, 0, pstSwitch); });
}

constexpr Row kSetUpnpSwitch{"Input param invalid, pcUserID[%p] pstSwitch[%p]", kNoUser, " fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetUpnpSwitch(const CHAR *pcUserID, const QUVO_QX_UPNP_SWITCH_S *pstSwitch)
{
    return call(kSetUpnpSwitch, pcUserID, {pstSwitch}, [&](Op &op) { return soap_call_SDK_SetUpnpSwitch(OP_ARGS, pcUserID, 0, pstSwitch, op.result); });
}

constexpr Row kGetDnsServerCfg{"Input param invalid, pcUserID[%p] pstCfg[%p]", kNoUser, " fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDnsServerCfg(const CHAR *pcUserID, QUVO_QX_DNS_SERVER_CFG_S *pstCfg)
{
    // As with the UPnP switch, a constant 0 fills the place before the struct, here and in the
    // matching Set, so callers cannot select anything but 0.
    return call(kGetDnsServerCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetDnsServerCfg(OP_ARGS, pcUserID, 0, pstCfg); });
}

constexpr Row kSetDnsServerCfg{"Input param invalid, pcUserID[%p] pstCfg[%p]", kNoUser, " fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDnsServerCfg(const CHAR *pcUserID, const QUVO_QX_DNS_SERVER_CFG_S *pstCfg)
{
    return call(kSetDnsServerCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetDnsServerCfg(OP_ARGS, pcUserID, 0, pstCfg, op.result); });
}

// The failure text ends in "%lu" for the channel, so the export must hand ulChannel to call as an
// extra argument after the lambda. Text and extra argument have to change together, or the log
// would read a value that was not passed.
constexpr Row kGetTransPortCfg{"input param invalid, pcUserID[%p] pstTransPortCfg[%p]", kNoUserBlank, "soap_call_SDK_GetTransPortCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTransPortCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRANSPORT_CFG_S *pstTransPortCfg)
{
    // ulChannel appears twice for two purposes: inside the lambda it goes to the operation, after
    // the lambda it only fills the failure text. For channel 1 that text ends in "ulChannel[1]".
    // Its range is not checked here.
    return call(kGetTransPortCfg, pcUserID, {pstTransPortCfg}, [&](Op &op) { return soap_call_SDK_GetTransPortCfg(OP_ARGS, pcUserID, ulChannel, pstTransPortCfg); }, ulChannel);
}

constexpr Row kSetTransPortCfg{"input param invalid, pcUserID[%p] pstTransPortCfg[%p]", kNoUserBlank, "soap_call_SDK_SetTransPortCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTransPortCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRANSPORT_CFG_S *pstTransPortCfg)
{
    return call(kSetTransPortCfg, pcUserID, {pstTransPortCfg}, [&](Op &op) { return soap_call_SDK_SetTransPortCfg(OP_ARGS, pcUserID, ulChannel, pstTransPortCfg, op.result); }, ulChannel);
}

constexpr Row kGetMultiTransPortCfg{"input param invalid, pcUserID[%p] pstMultiTransPortCfg[%p]", kNoUserBlank, "soap_call_SDK_GetMultiTransPortCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMultiTransPortCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_MULTI_TRANSPORT_CFG_S *pstMultiTransPortCfg)
{
    // Takes the multi-transport struct, a different type from the one of QX_SDK_GetTransPortCfg,
    // with its own operation; the handling of the channel is the same.
    return call(kGetMultiTransPortCfg, pcUserID, {pstMultiTransPortCfg}, [&](Op &op) { return soap_call_SDK_GetMultiTransPortCfg(OP_ARGS, pcUserID, ulChannel, pstMultiTransPortCfg); }, ulChannel);
}

constexpr Row kSetMultiTransPortCfg{"input param invalid, pcUserID[%p] pstMultiTransPortCfg[%p]", kNoUserBlank, "soap_call_SDK_SetMultiTransPortCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMultiTransPortCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_MULTI_TRANSPORT_CFG_S *pstMultiTransPortCfg)
{
    return call(kSetMultiTransPortCfg, pcUserID, {pstMultiTransPortCfg}, [&](Op &op) { return soap_call_SDK_SetMultiTransPortCfg(OP_ARGS, pcUserID, ulChannel, pstMultiTransPortCfg, op.result); }, ulChannel);
}

constexpr Row kGetNetContrlPTZ{"input param invalid, pcUserID[%p] pstNetContrlPTZCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNetContrlPTZ fail, pcUserID[%s] ulChannel[%lu]"};
// The name has no Cfg ending, unlike its Set counterpart, and the soap_call_ names differ in the
// same way, yet both work on the same struct type.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetContrlPTZ(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NET_CONTRL_PTZ_CFG_S *pstNetContrlPTZCfg)
{
    return call(kGetNetContrlPTZ, pcUserID, {pstNetContrlPTZCfg}, [&](Op &op) { return soap_call_SDK_GetNetContrlPTZ(OP_ARGS, pcUserID, ulChannel, pstNetContrlPTZCfg); }, ulChannel);
}

constexpr Row kSetNetContrlPTZCfg{"input param invalid, pcUserID[%p] pstNetContrlPTZCfg[%p]", kNoUserBlank, "soap_call_SDK_SetNetContrlPTZCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetContrlPTZCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_NET_CONTRL_PTZ_CFG_S *pstNetContrlPTZCfg)
{
    return call(kSetNetContrlPTZCfg, pcUserID, {pstNetContrlPTZCfg}, [&](Op &op) { return soap_call_SDK_SetNetContrlPTZCfg(OP_ARGS, pcUserID, ulChannel, pstNetContrlPTZCfg, op.result); }, ulChannel);
}

constexpr Row kCheckPortCfg{"input param invalid, pcUserID[%p] pusPort[%p]", kNoUserBlank, "soap_call_SDK_CheckPortCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CheckPortCfg(const CHAR *pcUserID, const USHORT *pusPort)
{
    // The port is input only and there is no output parameter, so the return code is all the
    // caller learns from the check. The pointer itself is passed on, not the value it points to.
    return call(kCheckPortCfg, pcUserID, {pusPort}, [&](Op &op) { return soap_call_SDK_CheckPortCfg(OP_ARGS, pcUserID, pusPort, op.result); });
}

// Row values are given by position, so Timeouts{} has to be written out to reach the one after it,
// ERR_SDK_NOT_PROCESSED. Only the two Telnet rows in this group of exports go beyond the three
// texts.
constexpr Row kGetTelnetEnableCfg{"input param invalid: pcUserID[%p], pbTelnetEnable[%p].", kNoUser, "soap_call_SDK_GetTelnetEnableCfg fail", Timeouts{}, ERR_SDK_NOT_PROCESSED};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTelnetEnableCfg(const CHAR *pcUserID, BOOL_T *pbTelnetEnable)
{
    return call(kGetTelnetEnableCfg, pcUserID, {pbTelnetEnable}, [&](Op &op) { return soap_call_SDK_GetTelnetEnableCfg(OP_ARGS, pcUserID, pbTelnetEnable); });
}

constexpr Row kSetTelnetEnableCfg{"input param invalid: pcUserID[%p], pbTelnetEnable[%p].", kNoUser, "soap_call_SDK_SetTelnetEnableCfg fail", Timeouts{}, ERR_SDK_NOT_PROCESSED};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTelnetEnableCfg(const CHAR *pcUserID, const BOOL_T *pbTelnetEnable)
{
    // This operation takes the flag by value. The dereference stands inside the lambda so that it
    // waits until call runs it; written as a direct argument of call, it would read through
    // pbTelnetEnable before call could look at the pointer.
    return call(kSetTelnetEnableCfg, pcUserID, {pbTelnetEnable}, [&](Op &op) { return soap_call_SDK_SetTelnetEnableCfg(OP_ARGS, pcUserID, *pbTelnetEnable, op.result); });
}

constexpr Row kGetOnvifNoBrandRegisterEnable{" input param invalid pcUserID[%p] pbNoBrandRegisterEnable[%p]", kNoUser, "soap_call_SDK_GetOnvifNoBrandRegisterEnable fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOnvifNoBrandRegisterEnable(const CHAR *pcUserID, ULONG ulChlId, BOOL_T *pbNoBrandRegisterEnable)
{
    // ulChlId goes to the operation but is not repeated after the lambda, because the failure text
    // has no placeholder for it. The log therefore does not show which channel failed.
    return call(kGetOnvifNoBrandRegisterEnable, pcUserID, {pbNoBrandRegisterEnable}, [&](Op &op) { return soap_call_SDK_GetOnvifNoBrandRegisterEnable(OP_ARGS, pcUserID, ulChlId, pbNoBrandRegisterEnable); });
}

constexpr Row kSetOnvifNoBrandRegisterEnable{"input param invalid: pcUserID[%p] pbNoBrandRegisterEnable[%p]", kNoUserTight, " soap_call_SDK_SetOnvifNoBrandRegisterEnable fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOnvifNoBrandRegisterEnable(const CHAR *pcUserID, ULONG ulChlId, const BOOL_T *pbNoBrandRegisterEnable)
{
    // The flag is passed on as a pointer here, whereas QX_SDK_SetTelnetEnableCfg passes the value;
    // the two operations are declared differently, so one line cannot be copied from the other.
    return call(kSetOnvifNoBrandRegisterEnable, pcUserID, {pbNoBrandRegisterEnable}, [&](Op &op) { return soap_call_SDK_SetOnvifNoBrandRegisterEnable(OP_ARGS, pcUserID, ulChlId, pbNoBrandRegisterEnable, op.result); });
}

constexpr Row kGetONVIFDebugCfg{"input param invalid, pcUserID[%p] pstOnvifDebugCfg[%p]", kNoUserBlank, "soap_call_SDK_GetOnvifDebugCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetONVIFDebugCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ONVIF_DEBUG_CFG_S *pstOnvifDebugCfg)
{
    // The channel reaches the operation only; the row's failure text is fixed, so nothing follows
    // the lambda.
    return call(kGetONVIFDebugCfg, pcUserID, {pstOnvifDebugCfg}, [&](Op &op) { return soap_call_SDK_GetOnvifDebugCfg(OP_ARGS, pcUserID, ulChannel, pstOnvifDebugCfg); });
}

constexpr Row kSetONVIFDebugCfg{"input param invalid, pcUserID[%p] pstOnvifDebugCfg[%p]", kNoUserBlank, "soap_call_SDK_SetOnvifDebugCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetONVIFDebugCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ONVIF_DEBUG_CFG_S *pstOnvifDebugCfg)
{
    return call(kSetONVIFDebugCfg, pcUserID, {pstOnvifDebugCfg}, [&](Op &op) { return soap_call_SDK_SetOnvifDebugCfg(OP_ARGS, pcUserID, ulChannel, pstOnvifDebugCfg, op.result); });
}

/* The port under which the device is reached through NAT: kept in the session for the
 * ONVIF stream address, never sent. */
constexpr ULONG kNatPortType = 2;

// Does its own checks and logging because there is no operation to run through call. The order
// decides the code returned: arguments first, then the session, then the type, so a type of 3
// gives ERR_SDK_USER_NOT_EXIST for an unknown user and ERR_SDK_INPUT_PARAM_INVALID for a known
// one. Nothing is stored unless all three pass.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_NotifyNatPort(const CHAR *pcUserID, ULONG ulType, USHORT usPort)
{
    // Port 0 is refused as no usable port; the upper end needs no test, since USHORT ends the
    // range at 65535.
    if (!pcUserID || usPort == 0)
    {
        // The cast is there because "%p" expects a void pointer, while a char pointer would
        // suggest a string; usPort is promoted to int in a variadic call, which is why "%d" fits
        // it.
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pcUserID[%p], usPort[%d]",
                   static_cast<const void *>(pcUserID), usPort);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Only the outcome of the lookup counts; the fields of stSession are not read afterwards.
    qx::Session stSession;
    if (!qx::get_session(pcUserID, &stSession))
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, kNoUser, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    // Just one type, 2, is accepted. Any other value is an argument error and leaves the session's
    // port as it was.
    if (ulType != kNatPortType)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, ulType[%lu]",
                   static_cast<unsigned long>(ulType));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The port is stored by user ID, not through stSession, so this is a second lookup that can
    // fail although the first succeeded. Its result has to be checked, or a port that was never
    // kept would be reported as success.
    if (!qx::set_nat_port(pcUserID, usPort))
    {
        /* logged out meanwhile */
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, kNoUser, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    return ERR_SDK_SUCCEED;
}

} // extern "C"
