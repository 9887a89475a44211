/* Alarm, detection and arming: the structures its table rows take and one invoker per row. */
#include "config_harness.h"

// Registers the structures behind the alarm rows, then hands one invoker per export to
// load_family, which pairs them with alarm.cases; an export on only one side becomes a failing
// case. Each registration specialises type_info, so it must stand before the invokers that deduce
// that structure from a parameter list, and a second one in another linked family would define the
// same function twice. Values default by field order: bEnable goes in as 41 and is answered with
// 541, ulRunMode with 42 and 542. Members not listed stay zero in the caller's structure, as in
// the list blocks, whose empty header list leaves only count and elements described.
QX_API_TYPE(QUVO_QX_INPUT_SWITCH_CFG_S, QX_API_F(QUVO_QX_INPUT_SWITCH_CFG_S, bEnable),
            QX_API_F(QUVO_QX_INPUT_SWITCH_CFG_S, ulRunMode))
QX_API_TYPE(QUVO_QX_INPUT_SWITCH_EXPAND_S, QX_API_F(QUVO_QX_INPUT_SWITCH_EXPAND_S, aulReserved[0]))
QX_API_TYPE(QUVO_QX_OUTPUT_SWITCH_CFG_S, QX_API_F(QUVO_QX_OUTPUT_SWITCH_CFG_S, ulRunMode),
            QX_API_F(QUVO_QX_OUTPUT_SWITCH_CFG_S, ulDurationSec))
QX_API_TYPE(QUVO_QX_OUT_SWITCH_PLAN_S, QX_API_F(QUVO_QX_OUT_SWITCH_PLAN_S, bEnable))
QX_API_TYPE(QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S, QX_API_F(QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S, bEnable),
            QX_API_F(QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S, ulReturnTime))
QX_API_TYPE(QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S, QX_API_F(QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S, lIntervalTime),
            QX_API_F(QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S, lDejitter))
QX_API_TYPE(QUVO_QX_ALARM_LINKSTOR_CFG_S, QX_API_F(QUVO_QX_ALARM_LINKSTOR_CFG_S, ulPreTime),
            QX_API_F(QUVO_QX_ALARM_LINKSTOR_CFG_S, ulPastTime))
QX_API_TYPE(QUVO_QX_AUDIO_DETECT_CFG_S, QX_API_F(QUVO_QX_AUDIO_DETECT_CFG_S, bEnable),
            QX_API_F(QUVO_QX_AUDIO_DETECT_CFG_S, ulThreshold))
QX_API_TYPE(QUVO_QX_TAMPER_DETECT_CFG_S, QX_API_F(QUVO_QX_TAMPER_DETECT_CFG_S, ulAreaNum))
QX_API_TYPE(QUVO_QX_TEMPERATURE_CFG_S, QX_API_F(QUVO_QX_TEMPERATURE_CFG_S, lLowTemp),
            QX_API_F(QUVO_QX_TEMPERATURE_CFG_S, lHighTemp))

/* The list blocks: the count (after the alarm type in the alarm link), then entries. */
QX_API_LIST_TYPE(QX_SDK_ALARM_LINK_PARAM_BLOCK_S, "QX-SDK-ALARM-LINK-PARAM-S", ulActNum, "ulActNum", astAlarmActCfg,
                 "pstAlarmActCfg", ({}), QX_API_ITEM(QUVO_QX_ACT_CFG_S, ulActID), QX_API_ITEM(QUVO_QX_ACT_CFG_S, ulActCmd))
QX_API_LIST_TYPE(QX_SDK_VIDEO_MOTION_CFG_BLOCK_S, "QX-SDK-VIDEO-MOTION-CFG-S", ulAreaNum, "ulAreaNum", astMotionDetectParam,
                 "pstMotionDetectParam", ({}), QX_API_ITEM(QUVO_QX_MOTION_DETECT_PARAM_S, ulAreaID),
                 QX_API_ITEM(QUVO_QX_MOTION_DETECT_PARAM_S, ulSensitivity))
QX_API_LIST_TYPE(QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S, "QX-SDK-VIDEO-MOTION-LINE-CFG-S", ulLineNum, "ulLineNum",
                 astMotionDetectLineParam, "pstMotionDetectLineParam", ({}),
                 QX_API_ITEM(QUVO_QX_MOTION_DETECT_LINE_PARAM_S, ulLineID))

QX_API_FAMILY(alarm, "alarm.cases", QX_API_INVOKER(QX_SDK_GetInputSwitchCfg), QX_API_INVOKER(QX_SDK_SetInputSwitchCfg),
              QX_API_INVOKER(QX_SDK_GetInputSwitchExpand), QX_API_INVOKER(QX_SDK_SetInputSwitchExpand),
              QX_API_INVOKER(QX_SDK_GetOutputSwitchCfg), QX_API_INVOKER(QX_SDK_SetOutputSwitchCfg),
              QX_API_INVOKER(QX_SDK_SetOutputSwitchStatusCfg), QX_API_INVOKER(QX_SDK_GetOutputSwitchPlanCfg),
              QX_API_INVOKER(QX_SDK_SetOutputSwitchPlanCfg), QX_API_INVOKER(QX_SDK_ChangeOutSwitchState),
              QX_API_INVOKER(QX_SDK_GetMotionAreaLinkPre), QX_API_INVOKER(QX_SDK_SetMotionAreaLinkPre),
              QX_API_INVOKER(QX_SDK_SetMotionDetectInterval), QX_API_INVOKER(QX_SDK_SetMotionDetectLineInterval),
              QX_API_INVOKER(QX_SDK_GetAlarmLinkStorCfg), QX_API_INVOKER(QX_SDK_SetAlarmLinkStorCfg),
              QX_API_INVOKER(QX_SDK_GetAudioDetectCfg), QX_API_INVOKER(QX_SDK_SetAudioDetectCfg),
              QX_API_INVOKER(QX_SDK_GetTamperDetectCfg), QX_API_INVOKER(QX_SDK_SetTamperDetectCfg),
              QX_API_INVOKER(QX_SDK_GetAlarmTemperatureCfg), QX_API_INVOKER(QX_SDK_SetAlarmTemperatureCfg),
              QX_API_INVOKER(QX_SDK_GetDefendPlanStatus), QX_API_INVOKER(QX_SDK_SetDefendPlanStatus),
              QX_API_INVOKER(QX_SDK_SetMdDataReport), QX_API_INVOKER(QX_SDK_GetMdDataReport),
              QX_API_INVOKER(QX_SDK_GetAlarmLinkCfg), QX_API_INVOKER(QX_SDK_SetAlarmLinkCfg), QX_API_INVOKER(QX_SDK_DelAlarmLinkCfg),
              QX_API_INVOKER(QX_SDK_SetMotionDetectCfg), QX_API_INVOKER(QX_SDK_DelMotionDetectCfg),
              QX_API_INVOKER(QX_SDK_SetMotionDetectLineCfg), QX_API_INVOKER(QX_SDK_DelMotionDetectLineCfg));
