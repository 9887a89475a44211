/*
 * qx_sdk_ipc: the structure types of plate detection and recognition, parking spaces and
 * their LEDs, evidence picture composition, press lines, extended scenes and manual
 * snapshots.
 */
#ifndef QX_SDK_TYPES_IVA_PLATE_H
#define QX_SDK_TYPES_IVA_PLATE_H

#include "qx_sdk_types_base.h"

/* Plate detection ("SDK-GetPlateDetectCfg", "SDK-SetPlateDetectCfg"). */
typedef struct QUVO_QX_IVA_PLATE_DETECT_CFG_S
{
    BOOL_T bUnlicensedCarSnap;
    ULONG ulInstallationHeight;
    ULONG ulHorizontalDistance;
    UCHAR ucDefaultProvince;
    UCHAR ucDefaultLetter;
    UCHAR aucReserve[2];
    BOOL_T bAcrossDetEnableFlag;
    ULONG ulAcrossDetectSensitivity;
} QUVO_QX_IVA_PLATE_DETECT_CFG_S;

/* One parking space. */
typedef struct QUVO_QX_IVA_PARK_AREA_INFO_S
{
    ULONG ulParkDetstaus;
    ULONG ulParkAreaID;
    QUVO_QX_POLYGON_S stParkAreaLocation;
} QUVO_QX_IVA_PARK_AREA_INFO_S;

/* The parking spaces that a camera watches ("SDK-GetCarPortCfg", "SDK-SetCarPortCfg"). */
typedef struct QUVO_QX_IVA_CARPORT_INFO_S
{
    CHAR szArea[64];
    QUVO_QX_IVA_PARK_AREA_INFO_S astParkAreaInfo[6];
} QUVO_QX_IVA_CARPORT_INFO_S;

/* One LED setting of a parking-space indicator. */
typedef struct QUVO_QX_IVA_LED_INFO_S
{
    ULONG ulLEDStatus;
    ULONG ulLEDColour;
} QUVO_QX_IVA_LED_INFO_S;

/* The parking-space indicator LEDs per state ("SDK-GetLedCtrlCfg", "SDK-SetLedCtrlCfg"). */
typedef struct QUVO_QX_IVA_LED_PARAM_S
{
    QUVO_QX_IVA_LED_INFO_S stFreeLEDCfg;
    QUVO_QX_IVA_LED_INFO_S stUsedLEDCfg;
    QUVO_QX_IVA_LED_INFO_S stFaultLEDCfg;
    QUVO_QX_IVA_LED_INFO_S stCrossLEDCfg;
} QUVO_QX_IVA_LED_PARAM_S;

/* Plate recognition defaults. */
typedef struct QUVO_QX_IVA_LPR_PARAM_S
{
    ULONG ulDefProvince;
    ULONG ulDefLetter;
} QUVO_QX_IVA_LPR_PARAM_S;

/* Plate recognition of the analysis ("SDK-GetIVALPRCfg", "SDK-SetIVALPRCfg"). */
typedef struct QUVO_QX_IVA_LPR_CFG_S
{
    QUVO_QX_IVA_LPR_PARAM_S stLPRParam;
    ULONG ulCheckRepeatTime;
} QUVO_QX_IVA_LPR_CFG_S;

/* Composition of evidence pictures. */
typedef struct QUVO_QX_IVA_COMPOS_CFG_S
{
    BOOL_T bIPCCompos;
    ULONG ulPicNum;
    ULONG ulComposStyle;
    ULONG astIVAPicType[6];
    ULONG ulComposeFlag;
} QUVO_QX_IVA_COMPOS_CFG_S;

/* A press line or a plate size. */
typedef union QUVO_QX_IVA_PRESS_LINE_PARAM_U
{
    QUVO_QX_LINE_S stPressLine;
    QUVO_QX_RECTANGLE_S stPlateSize;
} QUVO_QX_IVA_PRESS_LINE_PARAM_U;

/* One press-line setting (1 stPressLine, 2 stPlateSize). */
typedef struct QUVO_QX_IVA_PRESS_LINE_PARAM_S
{
    BOOL_T bValid;
    BOOL_T bEnable;
    ULONG ulCfgType;
    int lUnionSelector;
    QUVO_QX_IVA_PRESS_LINE_PARAM_U unParam;
    CHAR acReserved[32];
} QUVO_QX_IVA_PRESS_LINE_PARAM_S;

/* The press lines of one analysis scene; the entries of QX_SDK_IVA_PRESS_LINE_LIST_S. */
typedef struct QUVO_QX_IVA_SCENE_PRESS_LINE_S
{
    ULONG ulSceneID;
    QUVO_QX_IVA_PRESS_LINE_PARAM_S astScenePressLine[6];
    CHAR acReserved[64];
} QUVO_QX_IVA_SCENE_PRESS_LINE_S;

/* Extended settings of one analysis scene; the entries of QX_SDK_IVA_EX_SCENE_CFG_LIST_S. */
typedef struct QUVO_QX_IVA_EX_SCENE_CFG_S
{
    ULONG ulSceneID;
    BOOL_T bEnable;
    ULONG ulCruiseOverTime;
    ULONG ulWorkMode;
    ULONG ulZoomRatio;
    CHAR acReserved[24];
} QUVO_QX_IVA_EX_SCENE_CFG_S;

/* Common settings of manual snapshots. */
typedef struct QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S
{
    BOOL_T bManualSnapPlateValid;
    ULONG ulManualSnapTimeOut;
    ULONG ulManualSnapPicNum;
    ULONG aulManualSnapIntervalTime[6];
} QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S;

/* The object mark of a manual snapshot (sent only). */
typedef struct QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S
{
    QUVO_QX_RECTANGLE_S stMarkArea;
} QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S;

/* The state of one parking space, as the device reports it. */
typedef struct QUVO_QX_PARK_STATUS_S
{
    CHAR szCamID[32];
    LONG lParkID;
    CHAR szSampleTime[18];
    CHAR cReserved[2];
    LONG lParkingLotStatus;
    CHAR szCarPlate[32];
    LONG lLEDStatus;
    LONG lLEDColor;
    LONG lCrossAlarm;
} QUVO_QX_PARK_STATUS_S;

/* The state of all watched parking spaces ("SDK-GetParkStatusInfo"). */
typedef struct QUVO_QX_PARK_STATUS_ALL_S
{
    ULONG ulParkNum;
    QUVO_QX_PARK_STATUS_S astParkSatus[6];
} QUVO_QX_PARK_STATUS_ALL_S;

/* A parking alarm reported by the device. */
typedef struct QUVO_QX_PARK_ALARM_S
{
    CHAR szCamID[32];
    CHAR szAlarmTime[18];
    CHAR cReserved[2];
    LONG lAlarmType;
} QUVO_QX_PARK_ALARM_S;

#endif
