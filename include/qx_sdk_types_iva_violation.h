/*
 * qx_sdk_ipc: the structure types of violation capture: violations per lane and per time
 * mode, violation coding, capture processing, checkpoints, holidays and traffic-light
 * templates.
 */
#ifndef QX_SDK_TYPES_IVA_VIOLATION_H
#define QX_SDK_TYPES_IVA_VIOLATION_H

#include "qx_sdk_types_sys.h"

/* Debugging switches of the electronic police ("SDK-GetDebugExtendCfg", "SDK-SetDebugExtendCfg"). */
typedef struct QUVO_QX_DEBUG_EP_EXTEND_CFG_S
{
    BOOL_T bShowDetectArea;
    BOOL_T bQueueLenManual;
} QUVO_QX_DEBUG_EP_EXTEND_CFG_S;

/* Enhancement of the traffic lights in the picture. */
typedef struct QUVO_QX_TRAFFICLIGHT_INTENSIFY_S
{
    SHORT sEnable;
    SHORT sImageParamY;
    SHORT sImageParamU;
    SHORT sImageParamV;
    SHORT sExpandEnable;
} QUVO_QX_TRAFFICLIGHT_INTENSIFY_S;

/* One traffic-light template; the entries of QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S. */
typedef struct QUVO_QX_TRAFFICLIGHT_TEMPLATE_S
{
    CHAR szTemplate[36];
    ULONG ulTemplateType;
    ULONG ulTrafficLightGroupID;
    QUVO_QX_RESOLUTION_S stTemplateSize;
} QUVO_QX_TRAFFICLIGHT_TEMPLATE_S;

/* Break-rule warning of the analysis. */
typedef struct QUVO_QX_IVA_BREAK_RULE_CFG_S
{
    BOOL_T bBreakRuleWarning;
} QUVO_QX_IVA_BREAK_RULE_CFG_S;

/* Processing of the capture pictures ("SDK-GetCaptureImgProcCfg", "SDK-SetCaptureImgProcCfg"). */
typedef struct QUVO_QX_CAPTURE_IMGPROC_CFG_S
{
    ULONG ulRunRedLightMode;
    ULONG ulMultiBreakRule;
    BOOL_T bDiscardOfLack;
    ULONG ulCaptureNum;
    ULONG ulCaptureInterval;
    ULONG ulTwoComposite;
    ULONG ulThreeComposite;
    ULONG ulScale;
    ULONG ulQuality;
    BOOL_T bSaved[3];
    BOOL_T bSnapNoPlateBreak;
    ULONG aulReserverd[5];
    ULONG ulEnLeftWaitRunRedLight;
    ULONG aulReserver2[52];
    ULONG ulCoordinateFromPicIndex;
    ULONG ulCrossLineDisBfr;
    ULONG ulCrossLineDisAft;
    ULONG ulEnableBreaklawRecord;
    ULONG ulTimeBeforeBreakLawRecord;
    ULONG ulTimeAfterBreakLawRecord;
    BOOL_T bLinkCapture;
} QUVO_QX_CAPTURE_IMGPROC_CFG_S;

/* Holidays and exchanged days. */
typedef struct QUVO_QX_FEAST_DAY_S
{
    CHAR szFeastDay[240];
    CHAR szChangeDay[240];
} QUVO_QX_FEAST_DAY_S;

/* The violations detected on one lane. */
typedef struct QUVO_QX_SINGLEWAY_PECCANCY_CFG_S
{
    ULONG ulEnablePeccancyNum;
    ULONG aulPeccancyType[64];
} QUVO_QX_SINGLEWAY_PECCANCY_CFG_S;

/* Violations per lane ("SDK-GetPeccancyWayCfg", "SDK-SetPeccancyWayCfg"). */
typedef struct QUVO_QX_PECCANCY_WAY_CFG_S
{
    BOOL_T bWayModeEnable;
    ULONG ulEnablePeccancyWayNum;
    QUVO_QX_SINGLEWAY_PECCANCY_CFG_S astSingleWayPeccancyCfg[4];
} QUVO_QX_PECCANCY_WAY_CFG_S;

/* One time mode of the violation detection. */
typedef struct QUVO_QX_PECCANCY_SINGMODE_CFG_S
{
    BOOL_T bSingModeEnable;
    ULONG ulEnablePeccancyNum;
    ULONG aulPeccancyType[64];
    ULONG ulEnableWeekday;
    QUVO_QX_TIME_SECTION_S astTimeSection[6];
} QUVO_QX_PECCANCY_SINGMODE_CFG_S;

/* Violations per time mode ("SDK-GetPeccancyModeCfg", "SDK-SetPeccancyModeCfg"). */
typedef struct QUVO_QX_PECCANCY_MODE_CFG_S
{
    BOOL_T bTimeModeEnable;
    QUVO_QX_PECCANCY_SINGMODE_CFG_S astSingMode[6];
} QUVO_QX_PECCANCY_MODE_CFG_S;

/* Coding and capture of one violation type. */
typedef struct QUVO_QX_PECCANCY_CAPTURE_PARAM_S
{
    ULONG ulPeccancyType;
    BOOL_T bEnable;
    ULONG ulPeccancyCode;
    ULONG ulPriority;
    ULONG ulProcessNum;
    CHAR szPeccancyCode[20];
    CHAR szPeccancyName[64];
} QUVO_QX_PECCANCY_CAPTURE_PARAM_S;

/* Coding and capture of the violation types ("SDK-GetPeccancyCaptureCfg", "SDK-SetPeccancyCaptureCfg"). */
typedef struct QUVO_QX_PECCANCY_CAPTURE_CFG_S
{
    ULONG ulPeccancyTypeNum;
    QUVO_QX_PECCANCY_CAPTURE_PARAM_S astPeccancy[32];
} QUVO_QX_PECCANCY_CAPTURE_CFG_S;

/* Checkpoint capture. */
typedef struct QUVO_QX_TOLLGATE_CFG_S
{
    ULONG ulCaptureNum;
} QUVO_QX_TOLLGATE_CFG_S;

/* Vehicle tracking. */
typedef struct QUVO_QX_VEHICLETRACK_CFG_S
{
    ULONG ulWidthMin;
    ULONG ulWidthMax;
} QUVO_QX_VEHICLETRACK_CFG_S;

#endif
