/* Interfaces, security, wireless and device ports: the structures their exports take and
 * one invoker per export. */
#include "config_harness.h"

/* The entries are texts only: the count and the entries sent are compared. */
QX_API_LIST_TYPE(QX_SDK_IPFILTER_INFO_BLOCK_S, "QX-SDK-IPFILTER-INFO-S", ulIPFilterNum, "ulIPFilterNum", astFilterInfos,
                 "pstFilterInfos",
                 ({QX_API_F(QX_SDK_IPFILTER_INFO_BLOCK_S, bIsEnable), QX_API_F(QX_SDK_IPFILTER_INFO_BLOCK_S, bIPFilterType)}))

QX_API_FAMILY(interface, "interface.cases", QX_API_INVOKER(QX_SDK_GetIpFilterCfg), QX_API_INVOKER(QX_SDK_SetIpFilterCfg));
