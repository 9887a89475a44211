/*
 * Interfaces, security, wireless and device ports: one row and one call per export
 * (qx_sdk_ipc_interface.h); the IP filter list and the WiFi scan at the end of the file.
 */
#include "qx_api_list.h"

using namespace qx::api;

extern "C" {

// Exports C entry points that read or write a device's network, ARP, WiFi, serial and I/O port
// settings, each by one SOAP request. Most pass a constexpr row of log texts, the user ID, the
// pointers to check and a lambda holding the request to call, and return its result. The IP filter
// goes through list_get and list_set, because its entries lie inline in the caller's block but
// behind a pointer in the SOAP structure. The WiFi scan works with Frame directly: check, open,
// run, then a bounded copy into the caller's block. Nothing here keeps state between calls.
constexpr Row kGetNetInterfaceCfg{"input param invalid, pcUserID[%p] pstNetInterfaceCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNetInterfaceCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetInterfaceCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NETWORK_INTERFACE_CFG_S *pstNetInterfaceCfg)
{
    // The lambda captures the parameters by reference, so it must have run by the time this export
    // returns. A Get passes the caller's own structure as the last argument, and the reply is
    // decoded straight into it.
    return call(kGetNetInterfaceCfg, pcUserID, {pstNetInterfaceCfg}, [&](Op &op) { return soap_call_SDK_GetNetInterfaceCfg(OP_ARGS, pcUserID, ulChannel, pstNetInterfaceCfg); });
}

// The failure text has two placeholders but only ulChannel follows the lambda below; the user ID
// for %s is not passed again. Adding or removing a placeholder after the first means changing the
// trailing arguments too, in the same order and with matching types.
constexpr Row kSetNetInterfaceCfg{"input param invalid, pcUserID[%p] pstNetInterfaceCfg[%p]", kNoUserBlank, "soap_call_SDK_SetNetInterfaceCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetInterfaceCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_NETWORK_INTERFACE_CFG_S *pstNetInterfaceCfg)
{
    // A Set has no data to bring back, so op.result stands where a Get passes the caller's output
    // structure, and the caller's settings stay const.
    return call(kSetNetInterfaceCfg, pcUserID, {pstNetInterfaceCfg}, [&](Op &op) { return soap_call_SDK_SetNetInterfaceCfg(OP_ARGS, pcUserID, ulChannel, pstNetInterfaceCfg, op.result); }, ulChannel);
}

constexpr Row kGetZEBCfg{"input param invalid, pcUserID[%p] pstL2TPCfg[%p]", kNoUserBlank, "soap_call_SDK_GetZEBCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetZEBCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ZEB_CFG_S *pstL2TPCfg)
{
    return call(kGetZEBCfg, pcUserID, {pstL2TPCfg}, [&](Op &op) { return soap_call_SDK_GetZEBCfg(OP_ARGS, pcUserID, ulChannel, pstL2TPCfg); });
}

constexpr Row kSetZEBCfg{"input param invalid, pcUserID[%p] pstL2TPCfg[%p]", kNoUserBlank, "soap_call_SDK_SetZEBCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetZEBCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ZEB_CFG_S *pstL2TPCfg)
{
    // The failure text has no placeholder here, so ulChannel goes into the request but is not
    // repeated after the lambda.
    return call(kSetZEBCfg, pcUserID, {pstL2TPCfg}, [&](Op &op) { return soap_call_SDK_SetZEBCfg(OP_ARGS, pcUserID, ulChannel, pstL2TPCfg, op.result); });
}

constexpr Row kGetStaticArpCfg{"input param invalid: pcUserID[%p], pstStaticArp[%p].", kNoUser, "soap_call_SDK_GetStaticArpCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetStaticArpCfg(const CHAR *pcUserID, QUVO_QX_STATIC_ARP_CFG_S *pstStaticArp)
{
    // There is no channel parameter: the user ID alone selects the target, and the request carries
    // none either.
    return call(kGetStaticArpCfg, pcUserID, {pstStaticArp}, [&](Op &op) { return soap_call_SDK_GetStaticArpCfg(OP_ARGS, pcUserID, pstStaticArp); });
}

constexpr Row kSetStaticArpCfg{"input param invalid: pcUserID[%p], pstStaticArp[%p].", kNoUser, "soap_call_SDK_SetStaticArpCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetStaticArpCfg(const CHAR *pcUserID, const QUVO_QX_STATIC_ARP_CFG_S *pstStaticArp)
{
    return call(kSetStaticArpCfg, pcUserID, {pstStaticArp}, [&](Op &op) { return soap_call_SDK_SetStaticArpCfg(OP_ARGS, pcUserID, pstStaticArp, op.result); });
}

constexpr Row kGetWiFiLinkStatus{"input param invalid, pcUserID[%p] pstQxWifiLinkStatus[%p]", kNoUserBlank, "soap_call_SDK_GetWiFiLinkStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiLinkStatus(const CHAR *pcUserID, QUVO_QX_WIFI_LINK_STATUS_S *pstQxWifiLinkStatus)
{
    return call(kGetWiFiLinkStatus, pcUserID, {pstQxWifiLinkStatus}, [&](Op &op) { return soap_call_SDK_GetWiFiLinkStatus(OP_ARGS, pcUserID, pstQxWifiLinkStatus); });
}

constexpr Row kGetWiFiCfg{"input param invalid, pcUserID[%p] pstQxWifiCfg[%p]", kNoUserBlank, "soap_call_SDK_GetWiFiCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiCfg(const CHAR *pcUserID, QUVO_QX_WIFI_CFG_S *pstQxWifiCfg)
{
    return call(kGetWiFiCfg, pcUserID, {pstQxWifiCfg}, [&](Op &op) { return soap_call_SDK_GetWiFiCfg(OP_ARGS, pcUserID, pstQxWifiCfg); });
}

constexpr Row kSetWiFiCfg{"input param invalid, pcUserID[%p] pstQxWiFiCfg[%p]", kNoUserBlank, "soap_call_SDK_SetWiFiCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWiFiCfg(const CHAR *pcUserID, const QUVO_QX_WIFI_CFG_S *pstQxWiFiCfg)
{
    return call(kSetWiFiCfg, pcUserID, {pstQxWiFiCfg}, [&](Op &op) { return soap_call_SDK_SetWiFiCfg(OP_ARGS, pcUserID, pstQxWiFiCfg, op.result); });
}

constexpr Row kGetSerialCfg{"input param invalid: pcUSerID[%p],pstSerialCfg[%p] !", kNoUserBlankEnd, "soap_call_SDK_GetSerialCfg fail."};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSerialCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_SERIAL_CFG_S *pstSerialCfg)
{
    return call(kGetSerialCfg, pcUserID, {pstSerialCfg}, [&](Op &op) { return soap_call_SDK_GetSerialCfg(OP_ARGS, pcUserID, ulChlId, pstSerialCfg); });
}

// The argument text is the same as in kGetSerialCfg, so only the failure text tells the two
// operations apart. The structure types differ as well, which means neither row nor request can
// stand in for the other.
constexpr Row kGetMultiSerialCfg{"input param invalid: pcUSerID[%p],pstSerialCfg[%p] !", kNoUserBlankEnd, "soap_call_SDK_GetMultiSerialCfg fail."};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMultiSerialCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_MULTI_SERIAL_CFG_S *pstSerialCfg)
{
    return call(kGetMultiSerialCfg, pcUserID, {pstSerialCfg}, [&](Op &op) { return soap_call_SDK_GetMultiSerialCfg(OP_ARGS, pcUserID, ulChlId, pstSerialCfg); });
}

constexpr Row kSetSerialCfg{"input param invalid: pcUserID[%p], pstSerialCfg[%p].", kNoUser, " soap_call_SDK_SetSerialCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSerialCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_SERIAL_CFG_S *pstSerialCfg)
{
    return call(kSetSerialCfg, pcUserID, {pstSerialCfg}, [&](Op &op) { return soap_call_SDK_SetSerialCfg(OP_ARGS, pcUserID, ulChlId, pstSerialCfg, op.result); });
}

constexpr Row kSetMultiSerialCfg{"input param invalid: pcUserID[%p], pstSerialCfg[%p].", kNoUser, " soap_call_SDK_SetMultiSerialCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMultiSerialCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_MULTI_SERIAL_CFG_S *pstSerialCfg)
{
    return call(kSetMultiSerialCfg, pcUserID, {pstSerialCfg}, [&](Op &op) { return soap_call_SDK_SetMultiSerialCfg(OP_ARGS, pcUserID, ulChlId, pstSerialCfg, op.result); });
}

constexpr Row kGetIOPortCfg{"input param invalid, pcUserID[%p] pstIOPortCfg[%p]", kNoUserBlank, "soap_call_SDK_GetIOPortCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIOPortCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IO_PORT_CFG_S *pstIOPortCfg)
{
    return call(kGetIOPortCfg, pcUserID, {pstIOPortCfg}, [&](Op &op) { return soap_call_SDK_GetIOPortCfg(OP_ARGS, pcUserID, ulChannel, pstIOPortCfg); });
}

// Get and Set cannot share a row: besides the operation name in the failure text, the argument
// text and the no-user member differ from those of kGetIOPortCfg.
constexpr Row kSetIOPortCfg{"input param invalid: pcUserID[%p], pstIOPortCfg[%p].", kNoUser, "soap_call_SDK_SetIOPortCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIOPortCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IO_PORT_CFG_S *pstIOPortCfg)
{
    return call(kSetIOPortCfg, pcUserID, {pstIOPortCfg}, [&](Op &op) { return soap_call_SDK_SetIOPortCfg(OP_ARGS, pcUserID, ulChannel, pstIOPortCfg, op.result); });
}

constexpr Row kImportCustomerDeviceType{"Input param invalid, pcUserID[%p] pstDeviceName[%p]", kNoUser, "soap_call_SDK_ImportCustomerDeviceType fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCustomerDeviceType(const CHAR *pcUserID, const QUVO_QX_DEVICE_NAME_CFG_S *pstDeviceName)
{
    // The SOAP operation takes one argument more than this export offers, so a constant 0 is sent
    // between the user ID and the structure. Callers have no way to choose another value.
    return call(kImportCustomerDeviceType, pcUserID, {pstDeviceName}, [&](Op &op) { return soap_call_SDK_ImportCustomerDeviceType(OP_ARGS, pcUserID, 0, pstDeviceName, op.result); });
}

/* The IP filter: a list whose header also holds the switch and the filter type. */
constexpr ListShape<QX_SDK_IPFILTER_INFO_S, QUVO_QX_IPFILTER_IP_INFO_S> kIpFilterList{
    &QX_SDK_IPFILTER_INFO_S::ulIPFilterNum,
    &QX_SDK_IPFILTER_INFO_S::__sizeFilterInfos,
    &QX_SDK_IPFILTER_INFO_S::pstFilterInfos,
    offsetof(QX_SDK_IPFILTER_INFO_BLOCK_S, ulIPFilterNum),
    offsetof(QX_SDK_IPFILTER_INFO_BLOCK_S, astFilterInfos),
    NoArray::FailsUnlessEmpty,
    true};

// Three pointers are printed here, one more than in the Set row, since the Get also takes
// pulBufferLen. They are handed to list_get in the order in which the text names them.
constexpr Row kGetIpFilterCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstIpFilterCfg[%p]",
                              kNoUserBracket, "soap_call_SDK_GetIpFilterCfg fail"};
constexpr ListTexts kGetIpFilterTexts{"BufferLen[%lu] < need[%lu]", "param invalid, pstIpFilterCfg[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIpFilterCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                     QX_SDK_IPFILTER_INFO_BLOCK_S *pstIpFilterCfg)
{
    // The shape describes both layouts by member pointers and offsets, which covers the count and
    // the entries. The two header fields outside it are copied by the second lambda, so a new
    // header field has to be added there and in the Set's lambda.
    return list_get(
        kGetIpFilterCfg, kGetIpFilterTexts, kIpFilterList, pcUserID, pulBufferLen, pstIpFilterCfg,
        [&](Op &op, ULONG ulBufferLen, QX_SDK_IPFILTER_INFO_S *pstWire) {
            // The length arrives as an argument from list_get, so this export does not dereference
            // pulBufferLen itself.
            return soap_call_SDK_GetIpFilterCfg(OP_ARGS, pcUserID, ulChlId, ulBufferLen, pstWire);
        },
        [](const QX_SDK_IPFILTER_INFO_S &stWire, void *pvBlock) {
            // The block comes in without its type. The cast must name the same structure that the
            // offsets in kIpFilterList were taken from, or the fields would land in the wrong
            // place.
            auto *pstBlock = static_cast<QX_SDK_IPFILTER_INFO_BLOCK_S *>(pvBlock);
            pstBlock->bIsEnable = stWire.bIsEnable;
            pstBlock->bIPFilterType = stWire.bIPFilterType;
        });
}

constexpr Row kSetIpFilterCfg{"input param invalid: pcUserID[%p] pstIpFilterCfg[%p]", kNoUserLead,
                              "soap_call_SDK_SetIpFilterCfg fail"};
constexpr ListTexts kSetIpFilterTexts{"BufferLen[%lu] < need[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIpFilterCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QX_SDK_IPFILTER_INFO_BLOCK_S *pstIpFilterCfg)
{
    // Without a length parameter, the size of the list has to come from the count in the caller's
    // block, which the shape locates through its first offset.
    return list_set(
        kSetIpFilterCfg, kSetIpFilterTexts, kIpFilterList, pcUserID, pstIpFilterCfg,
        [&](Op &op, QX_SDK_IPFILTER_INFO_S *pstWire) {
            return soap_call_SDK_SetIpFilterCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result);
        },
        [](QX_SDK_IPFILTER_INFO_S *pstWire, const void *pvBlock) {
            auto *pstBlock = static_cast<const QX_SDK_IPFILTER_INFO_BLOCK_S *>(pvBlock);
            // This is the mirror of the Get's header copy: if a field were left out here, the
            // request would not carry the caller's value for it.
            pstWire->bIsEnable = pstBlock->bIsEnable;
            pstWire->bIPFilterType = pstBlock->bIPFilterType;
        });
}

/* The WiFi scan: as many access points as arrived (the stated count is not used), at
 * most as many as the caller's block holds. */
constexpr Row kGetWiFiScanningInfo{"input param invalid, pcUserID[%p]", kNoUserBlank,
                                   " soap_call_SDK_GetWiFiScanningInfo fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiScanningInfo(const CHAR *pcUserID,
                                                          QX_SDK_WIFI_SCANNING_INFO_BLOCK_S *pstWiFiScanningInfo)
{
    // Both pointers are tested before a frame exists, so a bad call costs no session lookup and no
    // request.
    if (!pcUserID || !pstWiFiScanningInfo)
    {
        log_check(kGetWiFiScanningInfo, pcUserID, {pstWiFiScanningInfo});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kGetWiFiScanningInfo);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The reply goes into a local structure because its access points sit behind a pointer, while
    // the caller's block holds them inline. Zeroing it first means that a reply without the array
    // leaves a null pointer and a size of 0.
    QX_SDK_WIFI_SCANNING_INFO_S stWire;
    std::memset(&stWire, 0, sizeof stWire);
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetWiFiScanningInfo(OP_ARGS, pcUserID, &stWire); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // A size without an array counts as nothing arrived, so the copy below cannot read through a
    // null pointer.
    const int iArrived = stWire.pstWiFiAPInfo ? stWire.__sizeWiFiAPInfo : 0;
    // The test comes before the first write to the caller's block, so a refused reply leaves it
    // unchanged. One entry more than QX_SDK_WIFI_SCAN_MAX_AP fails the whole scan instead of
    // shortening it. The negative case matters because the cast to size_t below would turn -1 into
    // a huge length.
    if (iArrived < 0 || iArrived > QX_SDK_WIFI_SCAN_MAX_AP)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "AP NUM[%d] invalid", iArrived);
        return ERR_SDK_COMMON_FAIL;
    }
    pstWiFiScanningInfo->ulScanNum = static_cast<ULONG>(iArrived);
    // With 3 access points ulScanNum becomes 3 and three entries are copied; later entries keep
    // their old content, so callers must go by ulScanNum. With 0 the copy is skipped, as memcpy
    // must not be given a null source. The copy happens while frame is alive, since gSOAP manages
    // the memory of decoded arrays.
    if (iArrived)
        std::memcpy(pstWiFiScanningInfo->astWiFiAPInfo, stWire.pstWiFiAPInfo,
                    sizeof(QUVO_QX_WIFI_AP_INFO_S) * static_cast<std::size_t>(iArrived));
    return ERR_SDK_SUCCEED;
}

} // extern "C"
