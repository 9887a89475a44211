/*
 * qx_sdk_ipc: the structure types of driveways (lanes) and their expansion settings.
 */
#ifndef QX_SDK_TYPES_IVA_DRIVEWAY_H
#define QX_SDK_TYPES_IVA_DRIVEWAY_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_iva_speed.h"

/* The settings of one driveway. */
typedef struct QUVO_QX_SINGLE_DRIVEWAY_INFO_S
{
    UCHAR ucDrivewayID;
    UCHAR ucDrivewayCode;
    UCHAR ucFrontLoopCoil;
    UCHAR ucBackLoopCoil;
    ULONG ulLoopCoilInterval;
    UCHAR ucFrontVirtualCoil;
    UCHAR ucBackVirtualCoil;
    UCHAR ucDayFlashLightID;
    UCHAR ucNightFlashLightID;
    ULONG ulSpeedLimit;
    SHORT sSpeedVerify;
    UCHAR ucLPRArea;
    UCHAR ucDrivewayAttribute;
    ULONG ulDrivewayType;
    BOOL_T bOnlyCapHead;
    QUVO_QX_TIME_SECTION_S astTimeSection[4];
    UCHAR ucDrivingDirection;
    UCHAR ucDrivingType;
    UCHAR ucRadarID;
    UCHAR ucDetectorID;
    QUVO_QX_SPEEDLIMIT_CFG_S stSpeedLimit;
    QUVO_QX_LIMITED_SPEED astLimitedSpeed[5];
    CHAR szLaneDescription[128];
} QUVO_QX_SINGLE_DRIVEWAY_INFO_S;

/* The driveway configuration ("SDK-GetDriveWayCfg", "SDK-SetDriveWayCfg"). */
typedef struct QUVO_QX_DRIVEWAY_CFG_S
{
    ULONG ulDrivewayNum;
    QUVO_QX_SINGLE_DRIVEWAY_INFO_S astWayInfo[4];
    QUVO_QX_TIME_SECTION_S astSpecialWayEnableTime[4][4];
    ULONG aulVehicleDetectType[4];
} QUVO_QX_DRIVEWAY_CFG_S;

/* A driving direction and the time section in which it applies. */
typedef struct QUVO_QX_VEHICLE_DRV_CFG_S
{
    ULONG ulDrivingDirection;
    QUVO_QX_TIME_SECTION_S stTimeSection;
} QUVO_QX_VEHICLE_DRV_CFG_S;

/* Driving directions by time section. */
typedef struct QUVO_QX_DRIVE_EXPAND_PARAM_S
{
    QUVO_QX_VEHICLE_DRV_CFG_S astDrvCfg[4];
} QUVO_QX_DRIVE_EXPAND_PARAM_S;

/* Serial IDs of the driveway expansion. */
typedef struct QUVO_QX_DRIVE_EXPAND_SERIAL_PARAM_S
{
    ULONG aulSerialID[4];
} QUVO_QX_DRIVE_EXPAND_SERIAL_PARAM_S;

/* A driveway type and the time section in which it applies. */
typedef struct QUVO_QX_DRIVE_WAY_TYPE_S
{
    ULONG ulWayType;
    QUVO_QX_TIME_SECTION_S stTimeSection;
} QUVO_QX_DRIVE_WAY_TYPE_S;

/* A speed limit and the time section in which it applies. */
typedef struct QUVO_QX_SINGEL_SPEED_LIMIT_S
{
    ULONG ulLimitSpeed;
    QUVO_QX_TIME_SECTION_S stTimeSection;
} QUVO_QX_SINGEL_SPEED_LIMIT_S;

/* Speed limits of a driveway. */
typedef struct QUVO_QX_WAY_SPEED_LIMIT_S
{
    ULONG ulDrivewayMinSpeedLimit;
    ULONG ulDrivewaySpeedLimit;
    QUVO_QX_SINGEL_SPEED_LIMIT_S astWaySpeedLimit[6];
} QUVO_QX_WAY_SPEED_LIMIT_S;

/* Speed limits of one vehicle type. */
typedef struct QUVO_QX_CAR_SPEED_LIMIT_S
{
    ULONG ulVehicleType;
    ULONG ulMinSpeedLimit;
    ULONG ulSpeed;
    QUVO_QX_SINGEL_SPEED_LIMIT_S astCarSpeedLimit[6];
} QUVO_QX_CAR_SPEED_LIMIT_S;

/* Speed limits by driveway or by vehicle type. */
typedef union QUVO_QX_SING_DRIV_WAY_EXP_CFG_U
{
    QUVO_QX_WAY_SPEED_LIMIT_S stWaySpeedLimit;
    QUVO_QX_CAR_SPEED_LIMIT_S astVehicleTypeSpeedLimit[8];
} QUVO_QX_SING_DRIV_WAY_EXP_CFG_U;

/* Expansion settings of one driveway (1 stWaySpeedLimit, 2 astVehicleTypeSpeedLimit). */
typedef struct QUVO_QX_SING_DRIV_WAY_EXP_CFG_S
{
    ULONG ulDriDirection;
    QUVO_QX_VEHICLE_DRV_CFG_S astDriDirection[6];
    ULONG ulDriWayType;
    QUVO_QX_DRIVE_WAY_TYPE_S astDrivWayType[6];
    ULONG ulExeSpeedAdjustFactor;
    ULONG ulSpeedLimitMode;
    int lUnionSelector;
    QUVO_QX_SING_DRIV_WAY_EXP_CFG_U unParam;
} QUVO_QX_SING_DRIV_WAY_EXP_CFG_S;

/* The driveway expansion configuration ("SDK-GetDriveWayExpandCfg", "SDK-SetDriveWayExpandCfg"). */
typedef struct QUVO_QX_DRIVEWAY_EXPAND_CFG_S
{
    QUVO_QX_DRIVE_EXPAND_PARAM_S astDrivewayExpandParam[4];
    QUVO_QX_DRIVE_EXPAND_SERIAL_PARAM_S stDrivewayExpandSerialParam;
    QUVO_QX_SING_DRIV_WAY_EXP_CFG_S astSingDrivWayExpCfg[4];
    ULONG aulPPort[4];
} QUVO_QX_DRIVEWAY_EXPAND_CFG_S;

#endif
