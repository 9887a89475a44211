/*
 * qx_sdk_ipc: the structure types of lane lines, trigger lines, traffic lights and the
 * red-light stop time.
 */
#ifndef QX_SDK_TYPES_IVA_LIGHT_H
#define QX_SDK_TYPES_IVA_LIGHT_H

#include "qx_sdk_types_base.h"

/* One lane line. */
typedef struct QUVO_QX_DRIVEWAY_LINE_S
{
    ULONG ulLineID;
    BOOL_T bEnable;
    ULONG ulLineType;
    BOOL_T bEnableCoverDetect;
    BOOL_T bDetectOverline;
    FLOAT fSensitivity;
    QUVO_QX_LINE_S stLine;
} QUVO_QX_DRIVEWAY_LINE_S;

/* The lane lines ("SDK-GetDrivewayLineCfg", "SDK-SetDrivewayLineCfg"); all nine travel. */
typedef struct QUVO_QX_DRIVEWAYLINE_CFG_S
{
    ULONG ulLineNum;
    QUVO_QX_DRIVEWAY_LINE_S astDrivewayLine[9];
} QUVO_QX_DRIVEWAYLINE_CFG_S;

/* One trigger line. */
typedef struct QUVO_QX_TRIGGERLINE_S
{
    ULONG ulLineID;
    BOOL_T bEnable;
    ULONG ulLineType;
    ULONG ulTriggerDelay;
    QUVO_QX_LINE_S stLine;
} QUVO_QX_TRIGGERLINE_S;

/* The trigger lines ("SDK-GetTriggerLineCfg", "SDK-SetTriggerLineCfg"). */
typedef struct QUVO_QX_TRIGGERLINE_CFG_S
{
    ULONG ulLineNum;
    QUVO_QX_TRIGGERLINE_S astTriggerLine[16];
} QUVO_QX_TRIGGERLINE_CFG_S;

/* Red-light correction. */
typedef struct QUVO_QX_REDLIGHT_ADJUST_S
{
    ULONG ulMaxExpansion;
    ULONG ulBeginInvalidTime;
    ULONG ulEndInvaildTime;
    ULONG aulMaxDuration[3];
} QUVO_QX_REDLIGHT_ADJUST_S;

/* One traffic light. */
typedef struct QUVO_QX_LIGHT_STATUS_S
{
    ULONG ulDirection;
    ULONG ulColor;
    ULONG ulShape;
    ULONG ulIOPort;
    ULONG ulYellowTime;
} QUVO_QX_LIGHT_STATUS_S;

/* One group of traffic lights. */
typedef struct QUVO_QX_TRAFFICLIGHT_GROUP_S
{
    ULONG ulGroupID;
    ULONG ulArrange;
    ULONG ulLightNum;
    ULONG ulSaturation;
    ULONG ulConfid;
    ULONG ulSearchRange;
    QUVO_QX_LIGHT_STATUS_S astLightStatus[8];
    QUVO_QX_QUADRANGLE_S stQxLightGroupLocation;
} QUVO_QX_TRAFFICLIGHT_GROUP_S;

/* The traffic lights ("SDK-GetTrafficLightCfg", "SDK-SetTrafficLightCfg"). */
typedef struct QUVO_QX_TRAFFICLIGHT_CFG_S
{
    ULONG ulIdentifyMode;
    ULONG ulLightType;
    ULONG ulRunRedLightDetect;
    QUVO_QX_REDLIGHT_ADJUST_S stRedLightAdjust;
    ULONG ulTrafficLightNum;
    QUVO_QX_TRAFFICLIGHT_GROUP_S astLightGroup[8];
    QUVO_QX_TIME_SECTION_S stYellowBlinkTimeSection;
} QUVO_QX_TRAFFICLIGHT_CFG_S;

/* Break-rule parameters ("SDK-GetBreakRuleParamCfg", "SDK-SetBreakRuleParamCfg"). */
typedef struct QUVO_QX_BREAKRULE_PARAM_CFG_S
{
    ULONG ulStopRedLightTime;
    ULONG aulReserved[60];
} QUVO_QX_BREAKRULE_PARAM_CFG_S;

#endif
