/* Interfaces, security, wireless and device ports: the structures their exports take and
 * one invoker per export. */
#include "config_harness.h"

/* The entries are texts only: the count and the entries sent are compared. */
QX_API_LIST_TYPE(QX_SDK_IPFILTER_INFO_BLOCK_S, "QX-SDK-IPFILTER-INFO-S", ulIPFilterNum, "ulIPFilterNum", astFilterInfos,
                 "pstFilterInfos",
                 ({QX_API_F(QX_SDK_IPFILTER_INFO_BLOCK_S, bIsEnable), QX_API_F(QX_SDK_IPFILTER_INFO_BLOCK_S, bIPFilterType)}))
QX_API_TYPE(QUVO_QX_NETWORK_INTERFACE_CFG_S, QX_API_F(QUVO_QX_NETWORK_INTERFACE_CFG_S, ulIPGetType),
            QX_API_FT(QUVO_QX_NETWORK_INTERFACE_CFG_S, stPPPoE.szUserName),
            QX_API_F(QUVO_QX_NETWORK_INTERFACE_CFG_S, ulMTULen),
            QX_API_FT(QUVO_QX_NETWORK_INTERFACE_CFG_S, szIpGateway),
            QX_API_F(QUVO_QX_NETWORK_INTERFACE_CFG_S, ulWorkMode))
QX_API_TYPE(QUVO_QX_ZEB_CFG_S, QX_API_FV(QUVO_QX_ZEB_CFG_S, bEnable, 1, 0), QX_API_FT(QUVO_QX_ZEB_CFG_S, szAddress),
            QX_API_FV(QUVO_QX_ZEB_CFG_S, bIdentify, 0, 1), QX_API_FT(QUVO_QX_ZEB_CFG_S, szUserName))
QX_API_TYPE(QUVO_QX_STATIC_ARP_CFG_S, QX_API_FV(QUVO_QX_STATIC_ARP_CFG_S, bEnabel, 1, 0),
            QX_API_FV(QUVO_QX_STATIC_ARP_CFG_S, bAuto, 0, 1), QX_API_FT(QUVO_QX_STATIC_ARP_CFG_S, stGateWay.szMacAddr))
QX_API_TYPE(QUVO_QX_WIFI_LINK_STATUS_S, QX_API_F(QUVO_QX_WIFI_LINK_STATUS_S, ulWifiLinkStatus),
            QX_API_FT(QUVO_QX_WIFI_LINK_STATUS_S, szSSID), QX_API_FT(QUVO_QX_WIFI_LINK_STATUS_S, szGateWay))
QX_API_TYPE(QUVO_QX_WIFI_CFG_S, QX_API_FV(QUVO_QX_WIFI_CFG_S, bEnable, 1, 0), QX_API_FT(QUVO_QX_WIFI_CFG_S, szSSID),
            QX_API_F(QUVO_QX_WIFI_CFG_S, ulNetworkType), QX_API_F(QUVO_QX_WIFI_CFG_S, ulEncrypType))
QX_API_TYPE(QUVO_QX_SERIAL_CFG_S, QX_API_F(QUVO_QX_SERIAL_CFG_S, ulSerialType),
            QX_API_F(QUVO_QX_SERIAL_CFG_S, ulSerialMode),
            QX_API_F(QUVO_QX_SERIAL_CFG_S, stSerialParam.ulBaudRate))
/* Every one of the 20 ports travels whatever the count says; the second port stands for them. */
QX_API_TYPE(QUVO_QX_MULTI_SERIAL_CFG_S, QX_API_FV(QUVO_QX_MULTI_SERIAL_CFG_S, ulSerialNum, 2, 3),
            QX_API_F(QUVO_QX_MULTI_SERIAL_CFG_S, astSingSerialCfg[1].ulChannelID),
            QX_API_F(QUVO_QX_MULTI_SERIAL_CFG_S, astSingSerialCfg[1].stSerialCfg.stSerialParam.ulBaudRate))
QX_API_TYPE(QUVO_QX_IO_PORT_CFG_S, QX_API_FV(QUVO_QX_IO_PORT_CFG_S, ulPortNum, 3, 4),
            QX_API_F(QUVO_QX_IO_PORT_CFG_S, astIOPortBaseCfg[2].ulLevelType))
/* Registered with the system family's device name exports. */
template <> const qx_api_test::TypeInfo &qx_api_test::type_info<QUVO_QX_DEVICE_NAME_CFG_S>();

// The name device import relies on a type_info specialization that is declared above but not
// defined here, so a definition must be linked in, and registering that structure again in this
// family would define it twice. The declaration has to come before any use that would instantiate
// the template. The sampled array entries fit the counts given with them: ulSerialNum is 2 or 3
// and the sample is index 1, the second port; ulPortNum is 3 or 4 and the sample is index 2, the
// third. Lowering a count means moving the index too. The wireless link status has a Get invoker
// only.
QX_API_FAMILY(interface, "interface.cases", QX_API_INVOKER(QX_SDK_GetIpFilterCfg), QX_API_INVOKER(QX_SDK_SetIpFilterCfg),
              QX_API_INVOKER(QX_SDK_GetNetInterfaceCfg), QX_API_INVOKER(QX_SDK_SetNetInterfaceCfg),
              QX_API_INVOKER(QX_SDK_GetZEBCfg), QX_API_INVOKER(QX_SDK_SetZEBCfg),
              QX_API_INVOKER(QX_SDK_GetStaticArpCfg), QX_API_INVOKER(QX_SDK_SetStaticArpCfg), QX_API_INVOKER(QX_SDK_GetWiFiLinkStatus),
              QX_API_INVOKER(QX_SDK_GetWiFiCfg), QX_API_INVOKER(QX_SDK_SetWiFiCfg), QX_API_INVOKER(QX_SDK_GetSerialCfg),
              QX_API_INVOKER(QX_SDK_SetSerialCfg), QX_API_INVOKER(QX_SDK_GetMultiSerialCfg),
              QX_API_INVOKER(QX_SDK_SetMultiSerialCfg), QX_API_INVOKER(QX_SDK_GetIOPortCfg),
              QX_API_INVOKER(QX_SDK_SetIOPortCfg), QX_API_INVOKER(QX_SDK_ImportCustomerDeviceType));
