/*
 * Network services and ports: dynamic DNS, HTTPS, the service ports and a port check,
 * UPnP port mapping, DNS servers, network detection, the media transport ports, PTZ over
 * the network, telnet, and two ONVIF switches; and the NAT port of a session.
 *
 * Each function but QX_SDK_NotifyNatPort makes one request to the device of the session
 * pcUserID (results as in qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_NETWORK_H
#define QX_SDK_IPC_NETWORK_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSCfg(const CHAR *pcUserID, QUVO_QX_DDNS_CFG_S *pstDDNSCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSCfg(const CHAR *pcUserID, const QUVO_QX_DDNS_CFG_S *pstDDNSCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSInfoCfg(const CHAR *pcUserID, QUVO_QX_DDNS_INFO_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSInfoCfg(const CHAR *pcUserID, const QUVO_QX_DDNS_INFO_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSDomainCheckCfg(const CHAR *pcUserID,
                                                            QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDNSDomainCheckCfg(const CHAR *pcUserID,
                                                            const QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetHttpsCfg(const CHAR *pcUserID, QUVO_QX_HTTPS_CFG_S *pstHttpsCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetHttpsCfg(const CHAR *pcUserID, const QUVO_QX_HTTPS_CFG_S *pstHttpsCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPortCfg(const CHAR *pcUserID, QUVO_QX_PORT_CFG_S *pstPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPortCfg(const CHAR *pcUserID, const QUVO_QX_PORT_CFG_S *pstPortCfg);

/* Asks the device to check the port that pusPort points to; 0 when it raised no fault. The
 * device's own verdict (the result member of its answer) is not read. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CheckPortCfg(const CHAR *pcUserID, const USHORT *pusPort);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPortMapCfg(const CHAR *pcUserID, QUVO_QX_UPNP_PORT_MAP_INFO_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPortMapCfg(const CHAR *pcUserID, const QUVO_QX_UPNP_PORT_MAP_INFO_S *pstCfg);
/* UPnP switch and DNS servers of channel 0. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUpnpSwitch(const CHAR *pcUserID, QUVO_QX_UPNP_SWITCH_S *pstSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetUpnpSwitch(const CHAR *pcUserID, const QUVO_QX_UPNP_SWITCH_S *pstSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDnsServerCfg(const CHAR *pcUserID, QUVO_QX_DNS_SERVER_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDnsServerCfg(const CHAR *pcUserID, const QUVO_QX_DNS_SERVER_CFG_S *pstCfg);

/* Records, in the library only, the port under which the session's device is reached
 * through NAT (ulType 2; any other type gives ERR_SDK_INPUT_PARAM_INVALID). The ONVIF
 * stream address then uses it. Sends nothing. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_NotifyNatPort(const CHAR *pcUserID, ULONG ulType, USHORT usPort);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetDetectCfg(const CHAR *pcUserID, QUVO_QX_NET_DETECT_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetDetectCfg(const CHAR *pcUserID, const QUVO_QX_NET_DETECT_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTransPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_TRANSPORT_CFG_S *pstTransPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTransPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_TRANSPORT_CFG_S *pstTransPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMultiTransPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           QUVO_QX_MULTI_TRANSPORT_CFG_S *pstMultiTransPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMultiTransPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_MULTI_TRANSPORT_CFG_S *pstMultiTransPortCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetContrlPTZ(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_NET_CONTRL_PTZ_CFG_S *pstNetContrlPTZCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNetContrlPTZCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_NET_CONTRL_PTZ_CFG_S *pstNetContrlPTZCfg);

/* Telnet. A device that cannot process the request (ERR_SDK_NOT_PROCESSED) counts as
 * success; the Get then leaves 0 in *pbTelnetEnable. The Set sends *pbTelnetEnable. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTelnetEnableCfg(const CHAR *pcUserID, BOOL_T *pbTelnetEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTelnetEnableCfg(const CHAR *pcUserID, const BOOL_T *pbTelnetEnable);

/* ONVIF registration without brand; the Set sends *pbNoBrandRegisterEnable. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOnvifNoBrandRegisterEnable(const CHAR *pcUserID, ULONG ulChlId,
                                                                    BOOL_T *pbNoBrandRegisterEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOnvifNoBrandRegisterEnable(const CHAR *pcUserID, ULONG ulChlId,
                                                                    const BOOL_T *pbNoBrandRegisterEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetONVIFDebugCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       QUVO_QX_ONVIF_DEBUG_CFG_S *pstOnvifDebugCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetONVIFDebugCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QUVO_QX_ONVIF_DEBUG_CFG_S *pstOnvifDebugCfg);

QX_SDK_EXTERN_C_END

#endif
