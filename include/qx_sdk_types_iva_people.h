/*
 * qx_sdk_ipc: the structure types of people counting, person counting and face detection.
 */
#ifndef QX_SDK_TYPES_IVA_PEOPLE_H
#define QX_SDK_TYPES_IVA_PEOPLE_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_iva_rule.h"

/* Switch, scene name, thresholds and linkage of people counting. */
typedef struct QUVO_QX_PEOPLE_COUNT_COMMON_RULE_S
{
    BOOL_T bEnable;
    CHAR szSceneName[64];
    ULONG ulSensitivity;
    ULONG ulAlarmNum;
    ULONG ulReportTime;
    QUVO_QX_IVA_RULE_LINKAGE_S stLinkage;
} QUVO_QX_PEOPLE_COUNT_COMMON_RULE_S;

/* A counting line and the crossing direction that counts. */
typedef struct QUVO_QX_IVA_DETECT_LINE_S
{
    BOOL_T bValid;
    ULONG ulTrigDirec;
    QUVO_QX_LINE_S stLine;
} QUVO_QX_IVA_DETECT_LINE_S;

/* A detection area. */
typedef struct QUVO_QX_IVA_DETECT_AREA_S
{
    BOOL_T bValid;
    QUVO_QX_POLYGON_S stDetArea;
} QUVO_QX_IVA_DETECT_AREA_S;

/* Counting line, entering direction and area of people counting. */
typedef struct QUVO_QX_PEOPLE_COUNT_DETECT_RULE_S
{
    QUVO_QX_IVA_DETECT_LINE_S stLine;
    QUVO_QX_LINE_S stInDirec;
    QUVO_QX_IVA_DETECT_AREA_S stArea;
} QUVO_QX_PEOPLE_COUNT_DETECT_RULE_S;

/* When the people counters are reset. */
typedef struct QUVO_QX_PEOPLE_COUNT_RESET_RULE
{
    BOOL_T bReset;
    BOOL_T bTimeReset;
    CHAR szResetTime[12];
} QUVO_QX_PEOPLE_COUNT_RESET_RULE;

/* Object size calibrated by a shoulder-width line. */
typedef struct QUVO_QX_IVA_SHOULDER_CALIB_S
{
    QUVO_QX_LINE_S stShoulderCalibLine;
} QUVO_QX_IVA_SHOULDER_CALIB_S;

/* Object size calibrated by the largest and the smallest object. */
typedef struct QUVO_QX_IVA_MIN_MAX_CALIB_S
{
    ULONG ulMaxWidth;
    ULONG ulMaxHeight;
    ULONG ulMinWidth;
    ULONG ulMinHeight;
} QUVO_QX_IVA_MIN_MAX_CALIB_S;

/* Object size calibrated by a middle-sized object. */
typedef struct QUVO_QX_IVA_MID_CALIB_S
{
    ULONG ulMidWidth;
    ULONG ulMidHeight;
} QUVO_QX_IVA_MID_CALIB_S;

/* The calibration data, one member per calibration method. */
typedef union QUVO_QX_PEOPLE_COUNT_CALIB_U
{
    QUVO_QX_IVA_SHOULDER_CALIB_S stShoulderCalib;
    QUVO_QX_IVA_MIN_MAX_CALIB_S stMinMaxCalib;
    QUVO_QX_IVA_MID_CALIB_S stMidCalib;
} QUVO_QX_PEOPLE_COUNT_CALIB_U;

/* Calibration of the object size (1 stShoulderCalib, 2 stMinMaxCalib, 3 stMidCalib). */
typedef struct QUVO_QX_PEOPLE_COUNT_CALIB
{
    BOOL_T bValid;
    int lUnionSelector;
    QUVO_QX_PEOPLE_COUNT_CALIB_U unParam;
} QUVO_QX_PEOPLE_COUNT_CALIB;

/* The people counting configuration ("SDK-GetPeopleCntCfg", "SDK-SetPeopleCntCfg"). */
typedef struct QUVO_QX_PEOPLE_COUNT_CFG_S
{
    QUVO_QX_PEOPLE_COUNT_COMMON_RULE_S stCommonRule;
    QUVO_QX_PEOPLE_COUNT_DETECT_RULE_S stDetectRule;
    QUVO_QX_PEOPLE_COUNT_RESET_RULE stResetRule;
    QUVO_QX_PEOPLE_COUNT_CALIB stCalib;
} QUVO_QX_PEOPLE_COUNT_CFG_S;

/* Size filter of detected faces or counted persons. */
typedef struct QUVO_QX_IVA_FD_POINT_S
{
    ULONG ulMaxWidth;
    ULONG ulMaxHeight;
    ULONG ulMidWidth;
    ULONG ulMidHeight;
    ULONG ulMinWidth;
    ULONG ulMinHeight;
} QUVO_QX_IVA_FD_POINT_S;

/* What the device does on a face detection or person count. */
typedef struct QUVO_QX_IVA_FD_LINKAGE_S
{
    BOOL_T bReportAlarm;
    BOOL_T bFeatureCapture;
    BOOL_T bSwitchOut;
    BOOL_T bFaceCapture;
} QUVO_QX_IVA_FD_LINKAGE_S;

/* The analysis person count ("SDK-GetIVAPersonCountCfg", "SDK-SetIVAPersonCountCfg"). */
typedef struct QUVO_QX_IVA_PERSON_COUNT_CFG_S
{
    CHAR szSceneName[64];
    ULONG ulSensitivity;
    ULONG ulAlarmNum;
    ULONG ulReportTime;
    QUVO_QX_LINE_S stStepInDirec;
    QUVO_QX_POLYGON_S stDetcArea;
    QUVO_QX_IVA_FD_LINKAGE_S stLinkage;
    QUVO_QX_IVA_FD_POINT_S stDetcFilter;
    ULONG ulDetecMode;
} QUVO_QX_IVA_PERSON_COUNT_CFG_S;

/* Face detection ("SDK-GetIVAFDConfig", "SDK-SetIVAFDConfig"); all four areas travel,
 * whatever ulAreaNum says. */
typedef struct QUVO_QX_IVA_FD_CFG_S
{
    BOOL_T bFullArea;
    ULONG ulSensitivity;
    ULONG ulAreaNum;
    QUVO_QX_POLYGON_S astFDArea[4];
    QUVO_QX_IVA_FD_LINKAGE_S stLinkage;
    QUVO_QX_IVA_FD_POINT_S stFDPoint;
    ULONG ulCaptureMode;
    ULONG ulCaptureNum;
    BOOL_T bFaceCount;
} QUVO_QX_IVA_FD_CFG_S;

/* A person-count result reported by the device. */
typedef struct QUVO_QX_PERSON_COUNT_INFO_S
{
    CHAR szCamID[32];
    CHAR szTollgateID[32];
    CHAR szPlaceName[256];
    CHAR szBeginPassTime[18];
    CHAR szEndPassTime[18];
    ULONG ulCountIn;
    ULONG ulCountOut;
    ULONG ulTotalIn;
    ULONG ulTotalOut;
} QUVO_QX_PERSON_COUNT_INFO_S;

#endif
