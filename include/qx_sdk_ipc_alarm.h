/*
 * Alarms, detection and arming: the alarm inputs and outputs (switches) with their plans
 * and states, the actions linked to an alarm, motion detection by areas and by lines with
 * their intervals and preset links, storage on alarm, audio, tamper and temperature
 * detection, the arming (defence) week plans and their status, the live motion activity
 * and volume readings and the motion data report switch.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device. The list functions
 * follow qx_sdk_ipc_lists.h, with the differences told at each.
 */
#ifndef QX_SDK_IPC_ALARM_H
#define QX_SDK_IPC_ALARM_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* Alarm inputs and outputs. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_INPUT_SWITCH_CFG_S *pstInputSwichCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_INPUT_SWITCH_CFG_S *pstInputSwichCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInputSwitchExpand(const CHAR *pcUserID, ULONG ulChannel,
                                                           QUVO_QX_INPUT_SWITCH_EXPAND_S *pstInputSwitchExpand);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInputSwitchExpand(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_INPUT_SWITCH_EXPAND_S *pstInputSwitchExpand);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOutputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_OUTPUT_SWITCH_CFG_S *pstOutputSwichCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_OUTPUT_SWITCH_CFG_S *pstOutputSwichCfg);
/* Sets the status of the output switch ulChannel (the channel travels to the device). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchStatusCfg(const CHAR *pcUserID, ULONG ulChannel);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOutputSwitchPlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             QUVO_QX_OUT_SWITCH_PLAN_S *pstOutputSwitchPlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOutputSwitchPlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             const QUVO_QX_OUT_SWITCH_PLAN_S *pstOutputSwichPlanCfg);
/* Toggles the output switch ulSwitchID. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ChangeOutSwitchState(const CHAR *pcUserID, ULONG ulSwitchID);

/* The actions linked to the alarm that the block's ulAlarmType names. The Get needs the
 * block even to ask for the length; a list without actions is a success with ulActNum 0. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                      QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelAlarmLinkCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pstAlarmLinkCfg);

/* Motion detection areas and lines (36-byte elements). A Get that fits leaves
 * *pulBufferLen as it was; a list without areas or lines fails (ERR_SDK_COMMON_FAIL). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                         QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelMotionDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *pstMotionDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectLineCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             ULONG *pulBufferLen,
                                                             QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectLineCfg(
    const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelMotionDetectLineCfg(
    const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *pstMotionDetectLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionAreaLinkPre(const CHAR *pcUserID, ULONG ulChannel,
                                                           QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S *pstMotionAreaLinkPreCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionAreaLinkPre(
    const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S *pstMotionAreaLinkPreCfg);

/* Motion detection intervals: the Gets need a length of at least 8 (else
 * ERR_SDK_BUFFER_NOT_ENOUGH with 8 written back and the structure untouched) and leave
 * the length as it was. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectInterval(const CHAR *pcUserID, ULONG ulChannel,
                                                              ULONG *pulBufferLen,
                                                              QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectInterval);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectInterval(
    const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectInterval);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionDetectLineInterval(
    const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
    QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectLineInterval);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMotionDetectLineInterval(
    const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *pstMotionDetectLineInterval);

/* Storage on alarm; audio, tamper and temperature detection. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmLinkStorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          QUVO_QX_ALARM_LINKSTOR_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmLinkStorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          const QUVO_QX_ALARM_LINKSTOR_CFG_S *pstAlarmLinkStorCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_AUDIO_DETECT_CFG_S *pstAudioDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_AUDIO_DETECT_CFG_S *pstAudioDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTamperDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_TAMPER_DETECT_CFG_S *pstTamperDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTamperDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_TAMPER_DETECT_CFG_S *pstTamperDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAlarmTemperatureCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             QUVO_QX_TEMPERATURE_CFG_S *pstAlarmTemperatrueCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAlarmTemperatureCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             const QUVO_QX_TEMPERATURE_CFG_S *pstAlarmTemperatrueCfg);

/* The defence plan of alarm ulAlarmType (QX_SDK_PLAN_TIME_BLOCK_S). The Get needs the
 * block even to ask for the length (QX_SDK_DEFEND_PLAN_NEED); it clears the week plan and
 * the extension plans it fills, copies each text cut at QX_SDK_DEFEND_TEXT_LEN characters
 * (not terminated when it fills its field) and leaves sections the device does not send
 * empty. The Set sends the whole week (4 sections a day) and ulPlanExtTimeNum extension
 * plans, which the block must hold; each text at most QX_SDK_DEFEND_TEXT_LEN - 1
 * characters. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefendPlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                       ULONG *pulBufferLen, QX_SDK_PLAN_TIME_BLOCK_S *pstDefendPlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefendPlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                       const QX_SDK_PLAN_TIME_BLOCK_S *pstDefendPlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefendPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                          ULONG *pulPlanStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefendPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAlarmType,
                                                          ULONG ulPlanStatus);

/* Live readings into blocks of fixed capacity: the motion activity of the block's
 * ulAreaID (at most QX_SDK_MOTION_ACTIVITY_MAX samples) and the volume (at most
 * QX_SDK_VOLUME_INFO_MAX entries). More than that, or an answer without entries, gives
 * ERR_SDK_COMMON_FAIL and copies nothing. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMotionActivity(const CHAR *pcUserID, ULONG ulChannel,
                                                        QX_SDK_MOTION_ACTIVITY_BLOCK_S *pstMotionActivity);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVolumeInfo(const CHAR *pcUserID, ULONG ulChannel,
                                                    QX_SDK_VOLUME_INFO_BLOCK_S *pstVolumeInfo);

/* The motion data report switch. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMdDataReport(const CHAR *pcUserID, BOOL_T bEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMdDataReport(const CHAR *pcUserID, BOOL_T *pbEnable);

QX_SDK_EXTERN_C_END

#endif
