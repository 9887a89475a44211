/*
 * qx_sdk_ipc: the structure types of video detection: virtual coils, the electronic-police
 * detection set-up, detection areas and lane parameters.
 */
#ifndef QX_SDK_TYPES_IVA_DETECT_H
#define QX_SDK_TYPES_IVA_DETECT_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_iva_speed.h"
#include "qx_sdk_types_iva_driveway.h"

/* A virtual coil, given as a line. */
typedef struct QUVO_QX_VIRTUAL_COIL_LOCATION_S
{
    ULONG ulVirtualCoilID;
    QUVO_QX_LINE_S stVirtualCoil;
} QUVO_QX_VIRTUAL_COIL_LOCATION_S;

/* Size filter of the virtual coils. */
typedef struct QUVO_QX_VIRTUAL_COIL_FILTER_S
{
    BOOL_T bFilterEnable;
    USHORT usMinWidth;
    USHORT usMaxWidth;
} QUVO_QX_VIRTUAL_COIL_FILTER_S;

/* Video detection ("SDK-GetVideoDetectCfg", "SDK-SetVideoDetectCfg"). */
typedef struct QUVO_QX_VIDEO_DETECT_CFG_S
{
    ULONG ulFocus;
    FLOAT fPoleHeight;
    FLOAT fLaneLength;
    FLOAT afWidth[4];
    ULONG ulExDevTimeout;
    QUVO_QX_TIME_SECTION_S astTimeSection[4];
    ULONG ulCoilSensitivity;
    QUVO_QX_VIRTUAL_COIL_FILTER_S stSizeFilter;
    ULONG ulVCoilSwitch;
    ULONG ulVCoilNum;
    QUVO_QX_VIRTUAL_COIL_LOCATION_S astCoilLocation[8];
    BOOL_T BVideoDetectSpeedInure;
    ULONG ulRadarSpeedTimeRange;
    ULONG ulTGType;
    ULONG ulVehicleMinWidth;
    ULONG ulDrivewayNum;
    FLOAT fRoadWidth;
    ULONG ulFocusType;
    ULONG ulIrregularExit;
    ULONG ulWaitTime;
} QUVO_QX_VIDEO_DETECT_CFG_S;

/* The virtual coils of the electronic-police video detection. */
typedef struct QUVO_QX_VIRCOIL_CFG_S
{
    ULONG ulSensitivity;
    ULONG ulSwitch;
    QUVO_QX_VIRTUAL_COIL_FILTER_S stSizeFilter;
    ULONG ulVirtualCoilNum;
    QUVO_QX_VIRTUAL_COIL_LOCATION_S astLocation[8];
} QUVO_QX_VIRCOIL_CFG_S;

/* The two horizontal reference lines. */
typedef struct QUVO_QX_HORIZONTAL_LINE_S
{
    QUVO_QX_LINE_S astLine[2];
    ULONG ulInterval;
} QUVO_QX_HORIZONTAL_LINE_S;

/* Electronic-police video detection ("SDK-GetEPVideoDetectCfg", "SDK-SetEPVideoDetectCfg"). */
typedef struct QUVO_QX_EP_VIDEODETECT_CFG_S
{
    ULONG ulParkingTime;
    ULONG ulFocus;
    FLOAT fPoleHeight;
    FLOAT fLaneLength;
    FLOAT afWidth[8];
    QUVO_QX_VIRCOIL_CFG_S stVirtualCoil;
    QUVO_QX_HORIZONTAL_LINE_S stHorizontal;
    ULONG ulDrivewayNum;
    ULONG ulFocusType;
    FLOAT fRoadWidth;
} QUVO_QX_EP_VIDEODETECT_CFG_S;

/* Electronic-police type ("SDK-GetEpVideoDetectExpandCfg", "SDK-SetEpVideoDetectExpandCfg"). */
typedef struct QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S
{
    ULONG ulEPType;
    ULONG aulReserved[32];
} QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S;

/* One detection area. */
typedef struct QUVO_QX_DETECTAREA_S
{
    ULONG ulAreaType;
    BOOL_T bEnable;
    ULONG ulDetectMode;
    ULONG ulPointNum;
    QUVO_QX_POINT_S astPoint[16];
} QUVO_QX_DETECTAREA_S;

/* The detection areas ("SDK-GetDetectAreaCfg", "SDK-SetDetectAreaCfg"). */
typedef struct QUVO_QX_DETECTAREA_CFG_S
{
    ULONG ulAreaNum;
    QUVO_QX_DETECTAREA_S astArea[8];
} QUVO_QX_DETECTAREA_CFG_S;

/* The parameters of one electronic-police lane. */
typedef struct QUVO_QX_DRIVEWAY_PARAM_S
{
    ULONG ulDrivewayID;
    ULONG ulDrivewayCode;
    BOOL_T bUsable;
    ULONG ulLPRAreaID;
    ULONG aulVirtualCoilID[2];
    ULONG aulDrivewayLineID[2];
    ULONG aulTriggerLineID[16];
    ULONG ulDrivewayType;
    ULONG ulVehicleDetectType;
    ULONG ulDrivingDetectType;
    QUVO_QX_TIME_SECTION_S astTimeSection[4];
    ULONG ulDrivingDirection;
    ULONG ulDrivingType;
    QUVO_QX_VEHICLE_DRV_CFG_S astDrvCfg[4];
    BOOL_T bOnlyCapHead;
    BOOL_T bSupportWaiting;
    ULONG ulTrafficLightGroupID;
    LONG lSpeedAdjustFactor;
    QUVO_QX_SPEEDLIMIT_CFG_S stSpeedLimit;
    FLOAT fStopLineSensitivity;
    FLOAT fDistFromPoleToStopLine;
    CHAR cDetectNum;
    CHAR acReserved[7];
    ULONG aulReserved[8];
    CHAR szLaneDescription[128];
} QUVO_QX_DRIVEWAY_PARAM_S;

/* The electronic-police lanes ("SDK-GetEPDrivewayCfg", "SDK-SetEPDrivewayCfg"). */
typedef struct QUVO_QX_EP_DRIVEWAY_CFG_S
{
    ULONG ulDrivewayNum;
    QUVO_QX_DRIVEWAY_PARAM_S astDrivewayParam[8];
    QUVO_QX_TIME_SECTION_S astForbidLeftTime[4];
    QUVO_QX_TIME_SECTION_S astForbidStraightTime[4];
    QUVO_QX_TIME_SECTION_S astForbidRightTime[4];
} QUVO_QX_EP_DRIVEWAY_CFG_S;

#endif
