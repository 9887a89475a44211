/*
 * The sensor hub (the ports of the sensor terminals, their status, the hub's extended
 * settings) and the traffic-parameter statistics with their server.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device unless said otherwise.
 */
#ifndef QX_SDK_IPC_SENSORHUB_H
#define QX_SDK_IPC_SENSORHUB_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsPortsStat(const CHAR *pcUserID, QUVO_QX_PORTS_STAT_S *pstIsPortsStat);

/* Reads the port whose number the caller put in pstIsPortInfo->stPortTypeInfo.ulPortId;
 * waits at most 20 s for the answer. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsPortCfg(const CHAR *pcUserID, QUVO_QX_IS_PORT_INFO_S *pstIsPortInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIsPortCfg(const CHAR *pcUserID, const QUVO_QX_IS_PORT_INFO_S *pstPortInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIsTypeCfg(const CHAR *pcUserID, const QUVO_QX_IS_PORT_TYPE_S *pstIsTypeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIsStatus(const CHAR *pcUserID, QUVO_QX_IS_OSD_ALL_CFG_S *pstIsOsdInfo);

/* The hub's extended settings. These two use the cdecl convention (undecorated names on
 * Windows); the Set is spelled without the s of its Get. */
QX_SDK_API ULONG QX_SDK_CDECL QX_SDK_GetIsCfgEx(const CHAR *pcUserID, QUVO_QX_IS_CFG_EX_S *pstIsCfgEx);
QX_SDK_API ULONG QX_SDK_CDECL QX_SDK_SetICfgEx(const CHAR *pcUserID, const QUVO_QX_IS_CFG_EX_S *pstIsCfgEx);

/* Traffic parameters. ulChannel is not read: the device is always asked for channel 0. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficParaCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_TRAFFIC_PARAM_CFG_S *pstTrafficParaCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficParaCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_TRAFFIC_PARAM_CFG_S *pstTrafficParaCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrParaServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S *pstTrParaServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrParaServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S *pstTrParaServerCfg);

QX_SDK_EXTERN_C_END

#endif
