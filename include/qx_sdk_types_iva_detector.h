/*
 * qx_sdk_ipc: the structure types of sensors and sub-devices: vehicle detectors, radars,
 * lasers and the sub-device switches.
 */
#ifndef QX_SDK_TYPES_IVA_DETECTOR_H
#define QX_SDK_TYPES_IVA_DETECTOR_H

#include "qx_sdk_types_base.h"

/* Settings of an H vehicle detector. */
typedef struct QUVO_QX_VEHICLE_DETECTOR_H_S
{
    ULONG ulPullIntoSensitivity;
    ULONG ulPullOutSensitivity;
    ULONG ulTrigMode;
} QUVO_QX_VEHICLE_DETECTOR_H_S;

/* Settings of an X vehicle detector. */
typedef struct QUVO_QX_VEHICLE_DETECTOR_X_S
{
    UCHAR ucFrontLoopCoilSnapMode;
    UCHAR ucBackLoopCoilSnapMode;
    UCHAR ucFrontLoopCoilDelayType;
    UCHAR ucBackLoopCoilDelayType;
    ULONG ulFrontLoopCoilDelayTime;
    ULONG ulBackLoopCoilDelayTime;
    ULONG ulFrontLoopCoilDelayDistance;
    ULONG ulBackLoopCoilDelayDistance;
} QUVO_QX_VEHICLE_DETECTOR_X_S;

/* The settings of a vehicle detector, by detector kind. */
typedef union QUVO_QX_VEHICLE_DETECTOR_CFG_U
{
    QUVO_QX_VEHICLE_DETECTOR_H_S astVehicleDetectorH[8];
    QUVO_QX_VEHICLE_DETECTOR_X_S astVehicleDetectorX[4];
} QUVO_QX_VEHICLE_DETECTOR_CFG_U;

/* Vehicle detector configuration ("SDK-GetVehicleDetectorCfg", "SDK-SetVehicleDetectorCfg");
 * lUnionSelector: 1 astVehicleDetectorH, 2 astVehicleDetectorX, 0 none. */
typedef struct QUVO_QX_VEHICLE_DETECTOR_CFG_S
{
    ULONG ulVehicleDetectorID;
    int lUnionSelector;
    QUVO_QX_VEHICLE_DETECTOR_CFG_U unParam;
} QUVO_QX_VEHICLE_DETECTOR_CFG_S;

/* Settings of a C radar. */
typedef struct QUVO_QX_RADAR_C_CFG_S
{
    UCHAR ucRadarID;
    FLOAT fTriggerDistance;
    UCHAR ucTriggerThreshold;
    UCHAR ucAngleVerify;
    UCHAR ucSensitivity;
    UCHAR ucLowerSpeedLimit;
    ULONG ulWorkMode;
    ULONG ulDirectionFilter;
    ULONG ulSpeedFormat;
    CHAR szRadarVersion[256];
} QUVO_QX_RADAR_C_CFG_S;

/* The settings of one radar. */
typedef union QUVO_QX_RADAR_INFO_U
{
    QUVO_QX_RADAR_C_CFG_S stRadarC;
} QUVO_QX_RADAR_INFO_U;

/* One radar: nothing but the union (1 stRadarC, 0 an unused entry). */
typedef struct QUVO_QX_RADAR_INFO_S
{
    int lUnionSelector;
    QUVO_QX_RADAR_INFO_U unParam;
} QUVO_QX_RADAR_INFO_S;

/* Radar configuration ("SDK-GetRadarCfg", "SDK-SetRadarCfg"); all five entries travel. */
typedef struct QUVO_QX_RADAR_CFG_S
{
    ULONG ulRadarType;
    ULONG ulRadarNum;
    QUVO_QX_RADAR_INFO_S astRadarInfo[5];
} QUVO_QX_RADAR_CFG_S;

/* Laser parameters. */
typedef struct QUVO_QX_LASER_PARAM_S
{
    USHORT usFarThreshold;
    USHORT usInstallHeight;
    USHORT usLeverTrigger;
    USHORT usAveMaxDistance;
    USHORT usTriggerHeightEnter;
    USHORT usTriggerHeightExit;
    USHORT usOutlineMaxChange;
    USHORT usActivePulse;
    USHORT usInvalidPulseNum;
    USHORT usMeasureMode;
    USHORT usMeasureWay;
    USHORT usExportMode;
    USHORT usLaserLog;
    USHORT usReserve;
    ULONG ulRS232Speed;
    FLOAT fMinStayTime;
    FLOAT fTimeInterval;
} QUVO_QX_LASER_PARAM_S;

/* The settings of a laser. */
typedef union QUVO_QX_LASER_CFG_U
{
    QUVO_QX_LASER_PARAM_S stLaser;
} QUVO_QX_LASER_CFG_U;

/* Laser configuration ("SDK-GetLaserCfg", "SDK-SetLaserCfg"); lUnionSelector 1 stLaser, 0 none. */
typedef struct QUVO_QX_LASER_CFG_S
{
    ULONG ulLaserID;
    int lUnionSelector;
    QUVO_QX_LASER_CFG_U unParam;
} QUVO_QX_LASER_CFG_S;

/* Trigger device and its switch. */
typedef struct QUVO_QX_TRIGGER_DEVICE_S
{
    ULONG ulDeviceType;
    ULONG ulDeviceSwitch;
} QUVO_QX_TRIGGER_DEVICE_S;

/* Sub-device switches ("SDK-GetSubDeviceSwitchCfg", "SDK-SetSubDeviceSwitchCfg"). */
typedef struct QUVO_QX_SUBDEVICE_SWITCH_CFG_S
{
    QUVO_QX_TRIGGER_DEVICE_S stTriggerSwitch;
    ULONG ulLEDStrobe;
    ULONG ulPolarizer;
    ULONG ulNDFilter;
} QUVO_QX_SUBDEVICE_SWITCH_CFG_S;

/* Further sub-device switches ("SDK-GetSubDeviceSwitchExpandCfg", "SDK-SetSubDeviceSwitchExpandCfg"). */
typedef struct QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S
{
    ULONG ulWiperSwitch;
    ULONG ulStrobeMode;
    ULONG aulReserved[31];
} QUVO_QX_SUBDEVICE_SWITCH_EXPAND_CFG_S;

#endif
