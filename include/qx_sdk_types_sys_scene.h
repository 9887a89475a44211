/*
 * qx_sdk_ipc: the analysis cruise plan over scenes, scenes with their switching triggers,
 * the current value of a condition and the illegal-act detection report.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_SCENE_H
#define QX_SDK_TYPES_SYS_SCENE_H

#include "qx_sdk_types_base.h"

/* One time slot of the analysis cruise: scenes, stay times, and the slot's start and end
 * ("QUVO-QX-PTZ-IVA-SCHEDULE-TRACK-S", sent and received) */
typedef struct QUVO_QX_PTZ_IVA_SCHEDULE_TRACK_S
{
    ULONG ulSceneNum; /* number of scenes in use; never compared with the arrays */
    ULONG aulSceneID[16]; /* numbers of the scenes */
    ULONG aulStayTime[16]; /* stay times */
    CHAR szStartTime[12]; /* start of the slot, as text in the device's form */
    CHAR szEndTime[12]; /* end of the slot */
} QUVO_QX_PTZ_IVA_SCHEDULE_TRACK_S;

/* One day of the analysis cruise plan: twelve time slots ("QUVO-QX-IVA-CRUISE-PLAN-TIME-S", sent and received) */
typedef struct QUVO_QX_IVA_CRUISE_PLAN_TIME_S
{
    QUVO_QX_PTZ_IVA_SCHEDULE_TRACK_S astIVAScheduleTrack[12]; /* the day's time slots */
} QUVO_QX_IVA_CRUISE_PLAN_TIME_S;

/* The analysis cruise plan of a channel: a mode, a single scene and a weekly plan of time slots
 * ("QUVO-QX-IVA-CRUISE-PLAN-CFG-S", sent and received) */
typedef struct QUVO_QX_IVA_CRUISE_PLAN_CFG_S
{
    ULONG ulMode; /* cruise mode */
    ULONG ulSingleSceneID; /* number of the single scene */
    QUVO_QX_IVA_CRUISE_PLAN_TIME_S astPlanTime[7]; /* one item per day of the week */
} QUVO_QX_IVA_CRUISE_PLAN_CFG_S;

/* One condition of a scene trigger: its type and three parameters ("QUVO-QX-CONDITION-CFG-EX-S", sent and received) */
typedef struct QUVO_QX_CONDITION_CFG_EX_S
{
    ULONG ulType; /* condition type */
    LONG lParam1; /* first parameter */
    LONG lParam2; /* second parameter */
    LONG lParam3; /* third parameter */
} QUVO_QX_CONDITION_CFG_EX_S;

/* One trigger of a scene: up to four conditions and a time window ("QUVO-QX-SCENE-TRIGGER-EX-S", sent and received) */
typedef struct QUVO_QX_SCENE_TRIGGER_EX_S
{
    ULONG ulConditionNum; /* number of conditions in use; never compared with the array */
    QUVO_QX_CONDITION_CFG_EX_S astConditionCfg[4]; /* the conditions */
    CHAR szStartTime[12]; /* start of the time window, as text in the device's form */
    CHAR szEndTime[12]; /* end of the time window */
} QUVO_QX_SCENE_TRIGGER_EX_S;

/* One scene of a channel with its triggers for automatic switching ("QUVO-QX-SCENE-CFG-EX2-S", sent and received) */
typedef struct QUVO_QX_SCENE_CFG_EX2_S
{
    ULONG ulSceneID; /* number of the scene */
    ULONG ulSceneType; /* scene type */
    CHAR szSceneName[64]; /* name of the scene */
    BOOL_T bAutoSwitch; /* automatic switching on (1) or off (0) */
    ULONG ulPriority; /* priority */
    QUVO_QX_SCENE_TRIGGER_EX_S astTrigger[4]; /* the triggers */
} QUVO_QX_SCENE_CFG_EX2_S;

/* The current value of one condition type ("QUVO-QX-CONDITION-INFO-S", received only) */
typedef struct QUVO_QX_CONDITION_INFO_S
{
    ULONG ulType; /* condition type */
    ULONG ulValue; /* current value */
} QUVO_QX_CONDITION_INFO_S;

/* A report of the analysis's illegal-act detection: object, report type, vehicle plate, time, scene and rule
 * ("QUVO-QX-IVA-ILLEGAL-DETECT-REPORT-S", received only) */
typedef struct QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S
{
    ULONG ulObjId; /* number of the object */
    ULONG ulReportType; /* report type */
    CHAR szCarPlate[32]; /* vehicle plate, as text */
    TIME_T stDevtTime; /* time of the report */
    CHAR szSceneName[68]; /* name of the scene */
    CHAR szRuleName[68]; /* name of the rule */
} QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S;

#endif
