/*
 * qx_sdk_ipc: the structure types of analysis rules: the rule with its parameter union and
 * the linkage that rules share.
 */
#ifndef QX_SDK_TYPES_IVA_RULE_H
#define QX_SDK_TYPES_IVA_RULE_H

#include "qx_sdk_types_base.h"

/* What the device does when a rule fires. */
typedef struct QUVO_QX_IVA_RULE_LINKAGE_S
{
    BOOL_T bReportAlarm;
    BOOL_T bAutoTrack;
    BOOL_T bFeatureCapture;
    BOOL_T bSwitchOut;
    BOOL_T bFtpCapture;
    BOOL_T bEmailCapture;
    BOOL_T bLight;
    BOOL_T bOSD;
} QUVO_QX_IVA_RULE_LINKAGE_S;

/* Parameters of a line-crossing rule (rule type 1). */
typedef struct QUVO_QX_IVA_PICKET_LINE_PARAM_S
{
    ULONG ulTriggerDirec;
    QUVO_QX_LINE_S stLine;
} QUVO_QX_IVA_PICKET_LINE_PARAM_S;

/* Parameters of an area rule (rule type 2). */
typedef struct QUVO_QX_IVA_PICKET_AREA_PARAM_S
{
    ULONG ulTriggerDirec;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_IVA_PICKET_AREA_PARAM_S;

/* Parameters of a stay-in-area rule (rule type 4). */
typedef struct QUVO_QX_IVA_AREA_STAY_PARAM_S
{
    ULONG ulTriggerTime;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_IVA_AREA_STAY_PARAM_S;

/* Parameters of an object-status rule (rule type 8). */
typedef struct QUVO_QX_IVA_OBJECT_STATUS_PARAM_S
{
    ULONG ulTriggerType;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_IVA_OBJECT_STATUS_PARAM_S;

/* Parameters of an illegal-parking rule (rule type 256). */
typedef struct QUVO_QX_IVA_ILLEGAL_PARKING_PRRAM_S
{
    ULONG ulTriggerTime;
    ULONG ulDirection;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_IVA_ILLEGAL_PARKING_PRRAM_S;

/* Parameters of a press-line rule (rule type 16). */
typedef struct QUVO_QX_IVA_PRESS_LINE_RULE_PARAM_S
{
    QUVO_QX_LINE_S stLine;
} QUVO_QX_IVA_PRESS_LINE_RULE_PARAM_S;

/* Parameters of a wrong-way rule (rule type 32). */
typedef struct QUVO_QX_IVA_CONVERSE_RULE_PARAM_S
{
    ULONG ulTriggerDirec;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_IVA_CONVERSE_RULE_PARAM_S;

/* The parameters of an analysis rule, one member per rule kind. */
typedef union QUVO_QX_IVA_RULE_U
{
    QUVO_QX_IVA_PICKET_LINE_PARAM_S stPicketLine;
    QUVO_QX_IVA_PICKET_AREA_PARAM_S stPicketArea;
    QUVO_QX_IVA_AREA_STAY_PARAM_S stAreaStay;
    QUVO_QX_IVA_OBJECT_STATUS_PARAM_S stObjectStatus;
    QUVO_QX_IVA_ILLEGAL_PARKING_PRRAM_S stIllegalParking;
    QUVO_QX_IVA_PRESS_LINE_RULE_PARAM_S stPressLine;
    QUVO_QX_IVA_CONVERSE_RULE_PARAM_S stConverseCfg;
} QUVO_QX_IVA_RULE_U;

/* One analysis rule; the entries of QX_SDK_IVA_RULE_LIST_S.
 * lUnionSelector names the member of unParam (1 stPicketLine ... 7 stConverseCfg, 0 none);
 * it does not travel: only the chosen member goes on the wire. */
typedef struct QUVO_QX_IVA_RULE_S
{
    BOOL_T bValid;
    BOOL_T bEnable;
    ULONG ulRuleID;
    ULONG ulSceneID;
    ULONG ulRuleType;
    CHAR szRuleName[64];
    int lUnionSelector;
    QUVO_QX_IVA_RULE_U unParam;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
} QUVO_QX_IVA_RULE_S;

#endif
