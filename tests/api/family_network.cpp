/* Network services and ports: the structures their exports take and one invoker per
 * export of the table. */
#include "config_harness.h"

// Pairs the network structures with the fields to be compared and hands their exports to
// network.cases. Where two flags of one structure are sampled, they get opposite pairs: bIsEnable
// has 1 and 0 while bIsMapAuto has 0 and 1, so on either side the two flags differ and a swap
// between them would show. Keep that contrast when changing values. The multi-port transport
// structure has a count of 1 or 2 and samples index 0, which both counts cover. The port check has
// one invoker of its own, and the telnet and ONVIF registration switches use no structure
// registered here.
QX_API_TYPE(QUVO_QX_DDNS_CFG_S, QX_API_FV(QUVO_QX_DDNS_CFG_S, bEnable, 1, 0))
QX_API_TYPE(QUVO_QX_DDNS_INFO_CFG_S, QX_API_FV(QUVO_QX_DDNS_INFO_CFG_S, bEnable, 0, 1),
            QX_API_F(QUVO_QX_DDNS_INFO_CFG_S, ulUsedType))
/* Texts only: the request and answer elements are compared. */
QX_API_TYPE(QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S, )
QX_API_TYPE(QUVO_QX_HTTPS_CFG_S, QX_API_FV(QUVO_QX_HTTPS_CFG_S, bEnable, 1, 0))
/* 16-bit ports only. */
QX_API_TYPE(QUVO_QX_PORT_CFG_S, )
QX_API_TYPE(QUVO_QX_UPNP_PORT_MAP_INFO_S, QX_API_FV(QUVO_QX_UPNP_PORT_MAP_INFO_S, bIsEnable, 1, 0),
            QX_API_FV(QUVO_QX_UPNP_PORT_MAP_INFO_S, bIsMapAuto, 0, 1))
QX_API_TYPE(QUVO_QX_UPNP_SWITCH_S, QX_API_FV(QUVO_QX_UPNP_SWITCH_S, bEnable, 1, 0))
QX_API_TYPE(QUVO_QX_DNS_SERVER_CFG_S, )
QX_API_TYPE(QUVO_QX_NET_DETECT_CFG_S, QX_API_FV(QUVO_QX_NET_DETECT_CFG_S, bEnable, 1, 0),
            QX_API_FV(QUVO_QX_NET_DETECT_CFG_S, bReset, 0, 1))
QX_API_TYPE(QUVO_QX_TRANSPORT_CFG_S, QX_API_F(QUVO_QX_TRANSPORT_CFG_S, ulSerialID),
            QX_API_F(QUVO_QX_TRANSPORT_CFG_S, ulTransMode))
QX_API_TYPE(QUVO_QX_MULTI_TRANSPORT_CFG_S, QX_API_FV(QUVO_QX_MULTI_TRANSPORT_CFG_S, ulTransPortNum, 1, 2),
            QX_API_F(QUVO_QX_MULTI_TRANSPORT_CFG_S, astSingTransPortCfg[0].ulChannelID))
QX_API_TYPE(QUVO_QX_NET_CONTRL_PTZ_CFG_S, QX_API_FV(QUVO_QX_NET_CONTRL_PTZ_CFG_S, bEnable, 1, 0),
            QX_API_F(QUVO_QX_NET_CONTRL_PTZ_CFG_S, ulPort))
QX_API_TYPE(QUVO_QX_ONVIF_DEBUG_CFG_S, QX_API_FV(QUVO_QX_ONVIF_DEBUG_CFG_S, bOnvifEnable, 1, 0),
            QX_API_FV(QUVO_QX_ONVIF_DEBUG_CFG_S, bOnvifTestEnable, 0, 1))

QX_API_FAMILY(network, "network.cases", QX_API_INVOKER(QX_SDK_GetDDNSCfg), QX_API_INVOKER(QX_SDK_SetDDNSCfg),
              QX_API_INVOKER(QX_SDK_GetDDNSInfoCfg), QX_API_INVOKER(QX_SDK_SetDDNSInfoCfg),
              QX_API_INVOKER(QX_SDK_GetDDNSDomainCheckCfg), QX_API_INVOKER(QX_SDK_SetDDNSDomainCheckCfg),
              QX_API_INVOKER(QX_SDK_GetHttpsCfg), QX_API_INVOKER(QX_SDK_SetHttpsCfg),
              QX_API_INVOKER(QX_SDK_GetPortCfg), QX_API_INVOKER(QX_SDK_SetPortCfg), QX_API_INVOKER(QX_SDK_CheckPortCfg),
              QX_API_INVOKER(QX_SDK_GetPortMapCfg), QX_API_INVOKER(QX_SDK_SetPortMapCfg),
              QX_API_INVOKER(QX_SDK_GetUpnpSwitch), QX_API_INVOKER(QX_SDK_SetUpnpSwitch),
              QX_API_INVOKER(QX_SDK_GetDnsServerCfg), QX_API_INVOKER(QX_SDK_SetDnsServerCfg),
              QX_API_INVOKER(QX_SDK_GetNetDetectCfg), QX_API_INVOKER(QX_SDK_SetNetDetectCfg),
              QX_API_INVOKER(QX_SDK_GetTransPortCfg), QX_API_INVOKER(QX_SDK_SetTransPortCfg),
              QX_API_INVOKER(QX_SDK_GetMultiTransPortCfg), QX_API_INVOKER(QX_SDK_SetMultiTransPortCfg),
              QX_API_INVOKER(QX_SDK_GetNetContrlPTZ), QX_API_INVOKER(QX_SDK_SetNetContrlPTZCfg),
              QX_API_INVOKER(QX_SDK_GetTelnetEnableCfg), QX_API_INVOKER(QX_SDK_SetTelnetEnableCfg),
              QX_API_INVOKER(QX_SDK_GetOnvifNoBrandRegisterEnable),
              QX_API_INVOKER(QX_SDK_SetOnvifNoBrandRegisterEnable), QX_API_INVOKER(QX_SDK_GetONVIFDebugCfg),
              QX_API_INVOKER(QX_SDK_SetONVIFDebugCfg));
