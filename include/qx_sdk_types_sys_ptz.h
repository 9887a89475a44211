/*
 * qx_sdk_ipc: PTZ commands and the command relation table, track points, absolute
 * positions and zooms, dome coordinates, moves at controlled angular speed, physical pan,
 * tilt and zoom settings, the guard preset and the zoom limit switch.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_PTZ_H
#define QX_SDK_TYPES_SYS_PTZ_H

#include "qx_sdk_types_base.h"

/* One PTZ command with three parameters ("QUVO-QX-PTZ-COMMAND-S", sent and received) */
typedef struct QUVO_QX_PTZ_COMMAND_S
{
    ULONG ulPTZCmdID; /* command code */
    LONG lPTZCmdPara1; /* first parameter */
    LONG lPTZCmdPara2; /* second parameter */
    LONG lPTZCmdPara3; /* third parameter */
} QUVO_QX_PTZ_COMMAND_S;

/* One row of the command relation table: a command code and the PTZ command it is converted to
 * ("QUVO-QX-CMD-RELATION-TABLE-S", sent and received) */
typedef struct QUVO_QX_CMD_RELATION_TABLE_S
{
    ULONG ulOriginalCmd; /* the command code to be converted */
    QUVO_QX_PTZ_COMMAND_S stConvertPtzCmd; /* the PTZ command it becomes */
} QUVO_QX_CMD_RELATION_TABLE_S;

/* One point of a PTZ track ("QUVO-QX-TRACK-POINT-INFO-S", sent and received) */
typedef struct QUVO_QX_TRACK_POINT_INFO_S
{
    ULONG ulAction; /* action at the point */
    ULONG ulStayTime; /* stay time */
    ULONG ulDuration; /* duration */
    ULONG ulSpeed; /* speed */
} QUVO_QX_TRACK_POINT_INFO_S;

/* An absolute PTZ position and the speed of the move to it ("QUVO-QX-PTZ-ABSPOSITION-S", sent and received) */
typedef struct QUVO_QX_PTZ_ABSPOSITION_S
{
    FLOAT fLatitude; /* latitude of the position */
    FLOAT fLongitude; /* longitude of the position */
    FLOAT fMoveSpeed; /* speed of the move */
} QUVO_QX_PTZ_ABSPOSITION_S;

/* An absolute zoom and its speed ("QUVO-QX-PTZ-ABSZOOM-S", sent and received) */
typedef struct QUVO_QX_PTZ_ABSZOOM_S
{
    FLOAT fPtzZoomNum; /* zoom value */
    FLOAT fPtzZoomSpeed; /* zoom speed */
} QUVO_QX_PTZ_ABSZOOM_S;

/* The coordinate state of a dome: absolute position, absolute zoom and a midpoint ("QUVO-QX-PTZ-DOME-CSYS-S", sent and
 * received) */
typedef struct QUVO_QX_PTZ_DOME_CSYS_S
{
    QUVO_QX_PTZ_ABSPOSITION_S stAbsPos; /* absolute position */
    QUVO_QX_PTZ_ABSZOOM_S stAbsZoom; /* absolute zoom */
    USHORT usMidPointX; /* horizontal coordinate of the midpoint */
    USHORT usMidPointY; /* vertical coordinate of the midpoint */
} QUVO_QX_PTZ_DOME_CSYS_S;

/* A target position with separate pan and tilt speeds (no type name, sent only) */
typedef struct QUVO_QX_CONTROLED_POSITION_S
{
    FLOAT fLatitude; /* latitude of the target */
    FLOAT fLongitude; /* longitude of the target */
    FLOAT fPanSpeed; /* pan speed */
    FLOAT fTiltSpeed; /* tilt speed */
} QUVO_QX_CONTROLED_POSITION_S;

/* Physical pan and tilt settings of a dome ("QUVO-QX-PTZ-PHY-PT-CFG-S", sent and received) */
typedef struct QUVO_QX_PTZ_PHY_PT_CFG_S
{
    ULONG ulMaxSpeed; /* highest speed */
    ULONG ulMinSpeed; /* lowest speed */
    ULONG ulHorLockForce; /* horizontal locking force */
    ULONG ulVerLockForce; /* vertical locking force */
    LONG lMaxVerAng; /* largest vertical angle (signed) */
    ULONG ulAccelMode; /* acceleration mode */
} QUVO_QX_PTZ_PHY_PT_CFG_S;

/* Physical parameters of a dome's movement and zoom ("QUVO-QX-PTZ-PHYPARAM-CFG-S", sent and received) */
typedef struct QUVO_QX_PTZ_PHYPARAM_CFG_S
{
    BOOL_T bEnableAreaZoom; /* area zoom on (1) or off (0) */
    ULONG ulLevelAngleSpeed; /* horizontal angular speed */
    ULONG ulApeakAngleSpeed; /* vertical angular speed */
    ULONG ulLevelSceneAngleView; /* horizontal angle of view of the scene */
    ULONG ulApeakSceneAngleView; /* vertical angle of view of the scene */
    ULONG ulZoomTime; /* zoom time */
    ULONG ulZoomMul; /* zoom multiple */
    USHORT usLevelRunAdjustModulus; /* adjustment factor of horizontal movement */
    USHORT usApeakRunAdjustModulus; /* adjustment factor of vertical movement */
    USHORT usZoomAdjustModulus; /* adjustment factor of the zoom */
    UCHAR ucReserve[2]; /* reserved */
} QUVO_QX_PTZ_PHYPARAM_CFG_S;

/* The guard preset of a dome and its delay ("QUVO-QX-GUARD-PRESET-CFG-S", sent and received) */
typedef struct QUVO_QX_GUARD_PRESET_CFG_S
{
    ULONG ulGuardPreset; /* number of the guard preset */
    ULONG ulDelaySecond; /* delay, in seconds */
} QUVO_QX_GUARD_PRESET_CFG_S;

/* The zoom limit switch ("QUVO-QX-ZOOM-LIMIT-SWITCH-S", sent and received) */
typedef struct QUVO_QX_ZOOM_LIMIT_SWITCH_S
{
    BOOL_T bEnable; /* zoom limit on (1) or off (0) */
} QUVO_QX_ZOOM_LIMIT_SWITCH_S;

/* The zoom part of a PTZ move at a controlled angular speed (no type name, sent only) */
typedef struct QUVO_QX_CONTROLED_ZOOM_S
{
    FLOAT fPtzZoomNum; /* zoom value of the PTZ */
    FLOAT fSpeed; /* speed */
} QUVO_QX_CONTROLED_ZOOM_S;

#endif
