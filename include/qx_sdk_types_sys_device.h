/*
 * qx_sdk_ipc: device identity and state, single image and device settings, timed tasks,
 * traffic statistics, queue lengths, the PTZ and coil states of the device status, volume
 * entries and 3D cover positions.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_DEVICE_H
#define QX_SDK_TYPES_SYS_DEVICE_H

#include "qx_sdk_types_base.h"

/* How the device is installed ("QUVO-QX-DEVICE-INSATLLATION-INFO-S", sent and received) */
typedef struct QUVO_QX_DEVICE_INSATLLATION_INFO_S
{
    ULONG ulHeight; /* installation height */
    ULONG ulReserve1; /* reserved */
    ULONG ulReserve2; /* reserved */
} QUVO_QX_DEVICE_INSATLLATION_INFO_S;

/* Clear-fog setting of a channel ("QUVO-QX-CLEAR-FOG-CFG-S", sent and received) */
typedef struct QUVO_QX_CLEAR_FOG_CFG_S
{
    ULONG ulMode; /* clear-fog mode code */
    ULONG ulReserve1; /* reserved */
    ULONG ulReserve2; /* reserved */
    ULONG ulReserve3; /* reserved */
} QUVO_QX_CLEAR_FOG_CFG_S;

/* Two-stage defog setting ("QUVO-QX-DEFOG-CFG-S", sent and received) */
typedef struct QUVO_QX_DEFOG_CFG_S
{
    ULONG ulStage1Time; /* time of the first stage */
    ULONG ulStage2Time; /* time of the second stage */
    ULONG ulStage2Level; /* level of the second stage */
} QUVO_QX_DEFOG_CFG_S;

/* View mode of a channel ("QUVO-QX-VIEW-MODE-S", sent and received) */
typedef struct QUVO_QX_VIEW_MODE_S
{
    ULONG ulViewMode; /* view mode code */
} QUVO_QX_VIEW_MODE_S;

/* Noise reduction of a channel ("QUVO-QX-NOISE-REDUCTION-CFG-S", sent and received) */
typedef struct QUVO_QX_NOISE_REDUCTION_CFG_S
{
    BOOL_T bEnable; /* noise reduction on */
    ULONG ulMode; /* mode code */
    ULONG ulStrenth; /* strength */
} QUVO_QX_NOISE_REDUCTION_CFG_S;

/* Echo cancellation of a channel ("QUVO-QX-AEC-CFG-S", sent and received) */
typedef struct QUVO_QX_AEC_CFG_S
{
    ULONG ulEnable; /* echo cancellation on */
} QUVO_QX_AEC_CFG_S;

/* DC power output of a channel ("QUVO-QX-DCOUT-CFG-S", sent and received) */
typedef struct QUVO_QX_DCOUT_CFG_S
{
    ULONG ulEnable; /* DC output on */
} QUVO_QX_DCOUT_CFG_S;

/* One timed task ("QUVO-QX-SINGLE-TASK-CFG-S", sent and received) */
typedef struct QUVO_QX_SINGLE_TASK_CFG_S
{
    ULONG ulEnable; /* task on */
    ULONG ulTaskType; /* task type code */
    ULONG ulFrequency; /* frequency */
    QUVO_QX_TIME_SECTION_S stTimeSection; /* when the task runs */
} QUVO_QX_SINGLE_TASK_CFG_S;

/* Up to eight timed tasks ("QUVO-QX-TIMING-TASK-S", sent and received) */
typedef struct QUVO_QX_TIMING_TASK_S
{
    ULONG ulTaskNum; /* number of tasks in astTaskInfo */
    QUVO_QX_SINGLE_TASK_CFG_S astTaskInfo[8]; /* the tasks */
} QUVO_QX_TIMING_TASK_S;

/* The camera module's version ("QUVO-QX-CAMERA-MODULE-INFO-S", received only) */
typedef struct QUVO_QX_CAMERA_MODULE_INFO_S
{
    CHAR szCameraVersion[256]; /* camera module version */
} QUVO_QX_CAMERA_MODULE_INFO_S;

/* The device's identity ("QUVO-QX-BASIC-DEVICE-INFO-S", received only) */
typedef struct QUVO_QX_BASIC_DEVICE_INFO_S
{
    CHAR szManufacturer[256]; /* manufacturer */
    CHAR szDeviceModel[256]; /* device model */
    CHAR szSerialNumber[256]; /* serial number */
    CHAR szDeviceMAC[256]; /* MAC address */
    CHAR szFirmwareVersion[256]; /* firmware version */
    CHAR szHardwareID[256]; /* hardware ID */
    CHAR szPCBVersion[256]; /* circuit board version */
    CHAR szUbootVersion[256]; /* boot loader version */
} QUVO_QX_BASIC_DEVICE_INFO_S;

/* State of the PTZ unit ("QUVO-QX-PTZ-STATUS-S", received only) */
typedef struct QUVO_QX_PTZ_STATUS_S
{
    ULONG ulPtzStatus; /* PTZ state code */
    ULONG ulStatusPara1; /* first parameter of the state */
    ULONG ulStatusPara2; /* second parameter of the state */
} QUVO_QX_PTZ_STATUS_S;

/* State of one detection coil ("QUVO-QX-COIL-STATE-S", received only) */
typedef struct QUVO_QX_COIL_STATE_S
{
    ULONG ulDetectorID; /* vehicle detector ID */
    ULONG ulCoilID; /* coil ID */
    ULONG ulState; /* state code */
} QUVO_QX_COIL_STATE_S;

/* Traffic statistics of one lane ("QUVO-QX-TRAFFIC-PARA-S", received only) */
typedef struct QUVO_QX_TRAFFIC_PARA_S
{
    ULONG ulLaneID; /* lane ID */
    ULONG ulTrafficFlow; /* traffic flow */
    ULONG ulAveSpeed; /* average speed */
    FLOAT fAveHeadTime; /* average headway time */
    FLOAT fAveTimOcupyRat; /* average time occupancy ratio */
    FLOAT fAveHeadSpac; /* average headway spacing */
    FLOAT fVehQueueLen; /* vehicle queue length */
    FLOAT fAveSpaOcupyRat; /* average space occupancy ratio */
    ULONG ulWayStat; /* lane state code */
    ULONG aulCarTypeCount[12]; /* vehicle count per vehicle type */
    ULONG aulLPRColorCount[5]; /* vehicle count per plate colour */
    ULONG aulSpeedCarCount[2];
    ULONG ulVehicles; /* number of vehicles */
    ULONG ulVehicleLength; /* vehicle length */
    ULONG ulDensity; /* density */
    ULONG ulVolume; /* volume */
    ULONG ulFlowRate; /* flow rate */
    ULONG ulBackOfQueue; /* back of queue */
    ULONG ulDelay; /* delay */
} QUVO_QX_TRAFFIC_PARA_S;

/* Traffic statistics of up to eight lanes for one period ("QUVO-QX-TRAFFIC-PARA-RSLT-S", received only) */
typedef struct QUVO_QX_TRAFFIC_PARA_RSLT_S
{
    CHAR szStartTime[18]; /* start of the period, as text */
    ULONG ulDriveWayNum; /* number of lanes in astTrParaRslt */
    QUVO_QX_TRAFFIC_PARA_S astTrParaRslt[8]; /* statistics per lane */
} QUVO_QX_TRAFFIC_PARA_RSLT_S;

/* Queue lengths of up to eight lanes ("QUVO-QX-VEHICLE-QUEUE-LEN-S", received only) */
typedef struct QUVO_QX_VEHICLE_QUEUE_LEN_S
{
    ULONG ulDriveWayNum; /* number of lanes used */
    FLOAT afVehQueueLen[8]; /* queue length per lane */
    UCHAR aucLaneID[8]; /* lane ID per entry */
} QUVO_QX_VEHICLE_QUEUE_LEN_S;

/* One volume entry ("QUVO-QX-SINGLE-VOLUME-S", received only) */
typedef struct QUVO_QX_SINGLE_VOLUME_S
{
    BOOL_T bAlarmOn; /* alarm on */
    ULONG ulVolume; /* volume */
} QUVO_QX_SINGLE_VOLUME_S;

/* Position of one 3D cover area ("QUVO-QX-OSD-3DCOVER-POSITION-S", received only) */
typedef struct QUVO_QX_OSD_3DCOVER_POSITION_S
{
    ULONG ulAreaID; /* cover area ID */
    QUVO_QX_RECTANGLE_S stCoverPosition; /* covered rectangle */
} QUVO_QX_OSD_3DCOVER_POSITION_S;

#endif
