/*
 * System, time and maintenance: the syslog server, the system language, installation
 * data, client time synchronisation, timed tasks, the test-institute check, the device's
 * run, DDNS, parking, basic, network-interface and camera-module information, the DDR
 * frequency, the system time, holidays and daylight saving, the device name, sub-device
 * switches, the debug settings, the upgrade capability and progress, parameter reset,
 * memory-card format, removal of an inner configuration, the device status items, the
 * operation log, the debug and equipment-test message pass-throughs and the pause of the
 * library's keep-alive.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_SYSTEM_H
#define QX_SDK_IPC_SYSTEM_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysLogServerInfo(const CHAR *pcUserID, ULONG ulChlId,
                                                          QUVO_QX_SYSLOG_SERVER_INFO_S *pstSysLogServerInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysLogServerInfo(const CHAR *pcUserID, ULONG ulChlId,
                                                          const QUVO_QX_SYSLOG_SERVER_INFO_S *pstSysLogServerInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysLangInfo(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulSysLanguage);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysLangInfo(const CHAR *pcUserID, ULONG ulChlId,
                                                     const ULONG *pulSysLanguage);

/* Installation data and timed tasks have no channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDevInstallInfo(const CHAR *pcUserID,
                                                        QUVO_QX_DEVICE_INSATLLATION_INFO_S *pstDevInstallInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDevInstallInfo(const CHAR *pcUserID,
                                                        const QUVO_QX_DEVICE_INSATLLATION_INFO_S *pstDevInstallInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetClientSYNCTime(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_CLIENT_SYNCTIME_CFG_S *pstClientSYNCTime);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetClientSYNCTime(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_CLIENT_SYNCTIME_CFG_S *pstClientSYNCTime);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTimingTaskCfg(const CHAR *pcUserID, QUVO_QX_TIMING_TASK_S *pstTimingTaskCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTimingTaskCfg(const CHAR *pcUserID,
                                                       const QUVO_QX_TIMING_TASK_S *pstTimingTaskCfg);

/* The test-institute check mode. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPemtarCheckCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulCheck);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPemtarCheckCfg(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulCheck);

/* Device information, read only. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceRunInfo(const CHAR *pcUserID, QUVO_QX_DEVICE_RUN_INFO_S *pstDevRunInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDNSInfo(const CHAR *pcUserID, QUVO_QX_DDNS_INFO_S *pstDDNSInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetParkStatusInfo(const CHAR *pcUserID,
                                                        QUVO_QX_PARK_STATUS_ALL_S *pstParkStausInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBasicDeviceInfo(const CHAR *pcUserID,
                                                         QUVO_QX_BASIC_DEVICE_INFO_S *pstBasicDeviceInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNetworkInterfaceInfo(const CHAR *pcUserID, ULONG ulChannel,
                                                              QUVO_QX_NETWORK_INTERFACE_INFO_S *pstQxNetworkIFInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCameraModuleInfo(const CHAR *pcUserID,
                                                          QUVO_QX_CAMERA_MODULE_INFO_S *pstCameraModuleInfo);

/* The Set sends the value its pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDDRFrequencyCfg(const CHAR *pcUserID, ULONG *pulDDRFrequency);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDDRFrequencyCfg(const CHAR *pcUserID, const ULONG *pulDDRFrequency);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSysTime(const CHAR *pcUserID, ULONG ulChannel,
                                                 QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSysTime(const CHAR *pcUserID, ULONG ulChannel,
                                                 const QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFeastCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_FEAST_DAY_S *pstFeastCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFeastCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_FEAST_DAY_S *pstFeastCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDSTCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DST_CFG_S *pstDSTCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDSTCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DST_CFG_S *pstDSTCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceNameCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       QUVO_QX_DEVICE_NAME_CFG_S *pstCamCodeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDeviceNameCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QUVO_QX_DEVICE_NAME_CFG_S *pstCamCodeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubDeviceSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                            QUVO_QX_SUBDEVICE_SWITCH_CFG_S *pstSubDeviceSwitchCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubDeviceSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                            const QUVO_QX_SUBDEVICE_SWITCH_CFG_S *pstSubDeviceSwitchCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubDeviceSwitchExpandCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                                  QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubDeviceSwitchExpandCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                                  const QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDebugCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DEBUG_CFG_S *pstQxDebugCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDebugCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_DEBUG_CFG_S *pstQxDebugCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDebugExtendCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_DEBUG_EP_EXTEND_CFG_S *pstQxDebugExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDebugExtendCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_DEBUG_EP_EXTEND_CFG_S *pstQxDebugExCfg);

/* The upgrade capability (ucSupportUboot 1: the device takes a boot-loader image). The
 * name is spelled so. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GeUpdateSupport(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_UPDATE_SUPPORT_CAP_S *pstSupport);

/* Maintenance commands. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_RestoreDefaultParam(const CHAR *pcUserID, ULONG ulChannel, ULONG ulParamType);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_MemoryCardFormat(const CHAR *pcUserID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulChannel);

/* One status item of type ulStatType (QX_SDK_STATUS_*), copied into pStatusParam, which
 * must have room for it: 4 bytes for the one-value types (50, 51, 103 to 105, 150, 152
 * to 156, 164, 165, 167), 12 for 100 and 101, 8 for 102, 96 for 151, 3 for 158, 44 for
 * 166. Any other type gives ERR_SDK_INPUT_PARAM_INVALID after the device was asked, and
 * nothing is written. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDeviceStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulStatType,
                                                      VOID *pStatusParam);

/* Message pass-throughs. ulMsgType 1 sends ulMsgLen bytes of szMsgData (at most 4096);
 * ulMsgType 0 is a query: on entry ulMsgLen is the room in szMsgData, on return the
 * length of the answer, which is copied into szMsgData when it fits (else
 * ERR_SDK_BUFFER_NOT_ENOUGH and szMsgData untouched). The equipment test always sends
 * the whole 4096-byte field. An answer that states more than 4096 bytes gives
 * ERR_SDK_COMMON_FAIL. A NULL pcUserID gives ERR_SDK_USER_NOT_EXIST. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DebugMessageProcess(const CHAR *pcUserID, QUVO_QX_DEBUG_MSG_S *pstDebugMsg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EquipmentTestProcess(const CHAR *pcUserID,
                                                           QUVO_QX_EQUIPMENT_MSG_S *pstEquipmentMsg);

/* The entries of the operation log that the filter selects, as a list block (header:
 * ulStartIndex, left as the caller set it, ulOpLogNumSum, ulListOpLogNum). The length
 * must not be 0: there is no size query; too small a block gives
 * ERR_SDK_BUFFER_NOT_ENOUGH with the length needed. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOperateLog(const CHAR *pcUserID, const QUVO_QX_OPERATE_LOG_FILTER_S *pstOpLogFilter,
                                                    ULONG *pulBufferLen,
                                                    QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S *pstOpLogList);

/* The progress of a running upgrade, asked on the device's port 82 whatever port the
 * session uses. Logs nothing on failure. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUpgradeProgress(const CHAR *pcUserID, ULONG *pulUpgradeStatus);

/* Pauses the session's keep-alive: the device stops checking it and the library stops
 * sending keep-alives for it, so a long silence does not drop the session. The pause has
 * no time limit of its own: ulTime is not used, and the session's failure count is kept.
 * A pause the device refuses gives ERR_SDK_COMMON_FAIL and the keep-alives go on. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopUserKeepAlive(const CHAR *pcUserID, ULONG ulTime);

QX_SDK_EXTERN_C_END

#endif
