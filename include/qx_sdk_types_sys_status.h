/*
 * qx_sdk_ipc: the device status answer: one status value of 34 kinds behind a selector,
 * and the record of a user that left.
 *
 * The answer holds the selector lUnionSelector (not on the wire: the number of the member
 * read, 1 to 34 in the order of QX_SDK_STATUS_PARAM_U, 0 for none) and the union; only
 * the member that the selector names is meaningful.
 */
#ifndef QX_SDK_TYPES_SYS_STATUS_H
#define QX_SDK_TYPES_SYS_STATUS_H

#include "qx_sdk_types_iva.h"

/* A user that left: the member "stQxQuitUserInfo" of the status union ("QX-SDK-QUIT-USERINFO", received only) */
typedef struct QX_SDK_QUIT_USERINFO
{
    CHAR szQuitUserID[48]; /* user ID of the user that left */
    ULONG ulQuitStatus; /* quit status */
} QX_SDK_QUIT_USERINFO;

/* The 34 status values; lUnionSelector numbers them from 1 in this order */
typedef union QX_SDK_STATUS_PARAM_U
{
    BOOL_T bVMServerOnline; /* video-management server online */
    BOOL_T bPhotoServerOnline; /* photo server online */
    ULONG ulRadarState; /* radar state */
    QUVO_QX_COIL_STATE_S astCoilStates[8]; /* states of the coils */
    ULONG ulPolarizerState; /* polarizer state */
    ULONG ulLEDStrobeState; /* LED strobe state */
    QUVO_QX_PTZ_STATUS_S stPtzStatus; /* PTZ status */
    QUVO_QX_PTZ_ABSPOSITION_S stPtzAbsPostion; /* absolute PTZ position */
    QUVO_QX_PTZ_ABSZOOM_S stPtzAbsZoom; /* absolute zoom */
    ULONG ulIpChangeStatus; /* IP address change status */
    ULONG ulSceneCurrent; /* current scene */
    ULONG ulSnowModeStatus; /* snow mode status */
    ULONG ulMemoryFormatRet; /* result of a storage format */
    ULONG ulNASMountRet; /* result of a NAS mount */
    ULONG ulVKDUpgradeRet; /* result of a VKD module upgrade */
    QX_SDK_QUIT_USERINFO stQxQuitUserInfo; /* a user that left */
    ULONG ulNDFilterState; /* ND filter state */
    ULONG ulTrafficLightStatus; /* traffic light status */
    ULONG ulPtzPresetStatus; /* PTZ preset status */
    ULONG ulSDState; /* SD card state */
    ULONG ulCaptureType; /* capture type */
    UCHAR aucTrafficLightColour[4]; /* traffic light colours */
    ULONG ulDefogStatus; /* defog status */
    BOOL_T bOutledStat; /* outer LED state */
    QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S stIVADetecReportInfo; /* analysis detection report */
    BOOL_T bUpnpPortMapChange; /* UPnP port mapping changed */
    BOOL_T bDDNSDomainCheakResult; /* result of the DDNS domain check */
    QUVO_QX_PARK_STATUS_S stParkStatus; /* parking status */
    QUVO_QX_PARK_ALARM_S stParkAlarm; /* parking alarm */
    QUVO_QX_PERSON_COUNT_INFO_S stPersonCountResult; /* people-counting result */
    CHAR szCOMOSD[644]; /* serial-port OSD text */
    QUVO_QX_TRAFFIC_PARA_RSLT_S stTrafficParamReslt; /* traffic parameter result */
    ULONG ulLidState; /* lid state */
    QUVO_QX_VEHICLE_QUEUE_LEN_S stVehQueueLen; /* vehicle queue lengths */
} QX_SDK_STATUS_PARAM_U;

/* The answer of "SDK-GetDeviceStatus" ("QX-SDK-STATUS-PARAM-S", received only) */
typedef struct QX_SDK_STATUS_PARAM_S
{
    int lUnionSelector; /* the member read, 1 to 34; 0 when none; not on the wire */
    QX_SDK_STATUS_PARAM_U unParam; /* the status value */
} QX_SDK_STATUS_PARAM_S;

#endif
