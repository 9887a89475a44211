/*
 * Interfaces, security, wireless and device ports: the network interface, the ZEB
 * tunnel, the gateway's static ARP entry, the IP address filter, the WiFi scan, link and
 * settings, the serial and IO ports, and the customer device type name.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_INTERFACE_H
#define QX_SDK_IPC_INTERFACE_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetInterfaceCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_NETWORK_INTERFACE_CFG_S *pstNetInterfaceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetInterfaceCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_NETWORK_INTERFACE_CFG_S *pstNetInterfaceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetZEBCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ZEB_CFG_S *pstL2TPCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetZEBCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ZEB_CFG_S *pstL2TPCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetStaticArpCfg(const CHAR *pcUserID, QUVO_QX_STATIC_ARP_CFG_S *pstStaticArp);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetStaticArpCfg(const CHAR *pcUserID, const QUVO_QX_STATIC_ARP_CFG_S *pstStaticArp);

/* The IP address filter, a list: *pulBufferLen is the block's size on entry and the size
 * the list needs on return (12 + 64 bytes an address, room for at least one); a size of 0
 * with a NULL block asks for it. The Set sends pstIpFilterCfg->ulIPFilterNum addresses. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIpFilterCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                     QX_SDK_IPFILTER_INFO_BLOCK_S *pstIpFilterCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIpFilterCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QX_SDK_IPFILTER_INFO_BLOCK_S *pstIpFilterCfg);

/* The access points of a scan, at most QX_SDK_WIFI_SCAN_MAX_AP (more give
 * ERR_SDK_COMMON_FAIL and leave the block as it was). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiScanningInfo(const CHAR *pcUserID,
                                                          QX_SDK_WIFI_SCANNING_INFO_BLOCK_S *pstWiFiScanningInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiLinkStatus(const CHAR *pcUserID,
                                                        QUVO_QX_WIFI_LINK_STATUS_S *pstQxWifiLinkStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWiFiCfg(const CHAR *pcUserID, QUVO_QX_WIFI_CFG_S *pstQxWifiCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWiFiCfg(const CHAR *pcUserID, const QUVO_QX_WIFI_CFG_S *pstQxWiFiCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSerialCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_SERIAL_CFG_S *pstSerialCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSerialCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                   const QUVO_QX_SERIAL_CFG_S *pstSerialCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMultiSerialCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        QUVO_QX_MULTI_SERIAL_CFG_S *pstSerialCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMultiSerialCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        const QUVO_QX_MULTI_SERIAL_CFG_S *pstSerialCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIOPortCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IO_PORT_CFG_S *pstIOPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIOPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                   const QUVO_QX_IO_PORT_CFG_S *pstIOPortCfg);

/* Sends the customer's device type name (channel 0). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCustomerDeviceType(const CHAR *pcUserID,
                                                               const QUVO_QX_DEVICE_NAME_CFG_S *pstDeviceName);

QX_SDK_EXTERN_C_END

#endif
