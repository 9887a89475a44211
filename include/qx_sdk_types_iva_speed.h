/*
 * qx_sdk_ipc: the structure types of speed limits.
 */
#ifndef QX_SDK_TYPES_IVA_SPEED_H
#define QX_SDK_TYPES_IVA_SPEED_H

#include "qx_sdk_types_base.h"

/* One speed limit and the time section in which it applies. */
typedef struct QUVO_QX_SPEED_LIMIT_PARAM_S
{
    QUVO_QX_TIME_SECTION_S stTimeSection;
    ULONG ulValue;
} QUVO_QX_SPEED_LIMIT_PARAM_S;

/* Speed limits by lane or by vehicle type. */
typedef union QUVO_QX_GEN_SPEED_LIMIT_PARAM_U
{
    QUVO_QX_SPEED_LIMIT_PARAM_S astLaneSpdLmtPm[4];
    QUVO_QX_SPEED_LIMIT_PARAM_S astVehicleTypeSpdLmtPm[2][4];
} QUVO_QX_GEN_SPEED_LIMIT_PARAM_U;

/* One entry of the speed-limit configuration (1 astLaneSpdLmtPm, 2 astVehicleTypeSpdLmtPm). */
typedef struct QUVO_QX_GEN_SPEED_LIMIT_PARAM_S
{
    LONG lExeSpdAdjust;
    ULONG ulMode;
    int lUnionSelector;
    QUVO_QX_GEN_SPEED_LIMIT_PARAM_U unParam;
} QUVO_QX_GEN_SPEED_LIMIT_PARAM_S;

/* The speed-limit configuration ("SDK-GetSpeedLimitCfg", "SDK-SetSpeedLimitCfg"). */
typedef struct QUVO_QX_SPEED_LIMIT_CFG_S
{
    BOOL_T bNeedCompatible;
    QUVO_QX_GEN_SPEED_LIMIT_PARAM_S astGenSpdLmtPm[8];
} QUVO_QX_SPEED_LIMIT_CFG_S;

/* The speed limit of one vehicle type. */
typedef struct QUVO_QX_SPEED_LIMIT_S
{
    ULONG ulVehicleType;
    ULONG ulSpeed;
} QUVO_QX_SPEED_LIMIT_S;

/* One speed limit for the driveway, or limits by vehicle type. */
typedef union QUVO_QX_SPEEDLIMIT_CFG_U
{
    ULONG ulDrivewaySpeedLimit;
    QUVO_QX_SPEED_LIMIT_S astVehicleTypeSpeedLimit[8];
} QUVO_QX_SPEEDLIMIT_CFG_U;

/* The speed-limit scheme of a driveway (1 ulDrivewaySpeedLimit, 2 astVehicleTypeSpeedLimit). */
typedef struct QUVO_QX_SPEEDLIMIT_CFG_S
{
    LONG lExeSpeedAdjustFactor;
    ULONG ulSpeedLimitMode;
    int lUnionSelector;
    QUVO_QX_SPEEDLIMIT_CFG_U unParam;
} QUVO_QX_SPEEDLIMIT_CFG_S;

/* A limited-speed entry of a driveway. */
typedef struct QUVO_QX_LIMITED_SPEED
{
    BOOL_T BEnable;
    ULONG ulMinSpeed;
    ULONG ulMaxSpeed;
    LONG lSpeedAdjust;
} QUVO_QX_LIMITED_SPEED;

#endif
