/*
 * qx_sdk_ipc: storage plans with their weekly schedules, storage while the stream
 * connection is lost, network storage, local storage shares, alarm-linked recording and
 * recorded stretches.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_STORAGE_H
#define QX_SDK_TYPES_SYS_STORAGE_H

#include "qx_sdk_types_base.h"

/* One day of a weekly schedule: four time sections ("QUVO-QX-PLAN-WEEKTIME-S", sent and received) */
typedef struct QUVO_QX_PLAN_WEEKTIME_S
{
    QUVO_QX_TIME_SECTION_S astTimeSection[4]; /* the day's time sections */
} QUVO_QX_PLAN_WEEKTIME_S;

/* An extra schedule for one date ("QUVO-QX-EXPLAN-TIME-S", sent and received) */
typedef struct QUVO_QX_EXPLAN_TIME_S
{
    CHAR szExtDate[12]; /* the date, as text in the device's form */
    QUVO_QX_TIME_SECTION_S astTimeSection[4]; /* that date's time sections */
} QUVO_QX_EXPLAN_TIME_S;

/* A weekly schedule with one extra dated schedule; the member stAlarmDefendTime of QUVO_QX_FRONT_STOR_PLAN_CFG_S
 * ("QUVO-QX-PLAN-TIME-S", sent and received) */
typedef struct QUVO_QX_PLAN_TIME_S
{
    QUVO_QX_PLAN_WEEKTIME_S astPlanTime[7]; /* one item per day of the week */
    ULONG ulPlanExtTimeNum; /* number of extra dated schedules in use; never compared with the array */
    QUVO_QX_EXPLAN_TIME_S astExPlanTime[1]; /* the extra dated schedule (always exactly one item) */
} QUVO_QX_PLAN_TIME_S;

/* The storage plan of a channel on the device itself: a storage command and the schedule in which it applies
 * ("QUVO-QX-FRONT-STOR-PLAN-CFG-S", sent and received) */
typedef struct QUVO_QX_FRONT_STOR_PLAN_CFG_S
{
    ULONG ulStorCmd; /* storage command */
    QUVO_QX_PLAN_TIME_S stAlarmDefendTime; /* the schedule of the plan */
} QUVO_QX_FRONT_STOR_PLAN_CFG_S;

/* One recorded stretch found by a record-time search ("QUVO-QX-RECORD-TIME-INFO-S", received only) */
typedef struct QUVO_QX_RECORD_TIME_INFO_S
{
    QUVO_QX_TIME_S stSartTime; /* start of the stretch */
    QUVO_QX_TIME_S stEndTime; /* end of the stretch */
} QUVO_QX_RECORD_TIME_INFO_S;

/* Storage on the device while the ONVIF stream connection is lost ("QUVO-QX-ONVIF-DISCONNECT-STORE-CFG-S", sent and
 * received) */
typedef struct QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S
{
    BOOL_T bEnable; /* on (1) or off (0) */
    CHAR szStreamIPAddr[64]; /* IP address of the stream, as text */
} QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S;

/* A network storage target: server, path and login ("QUVO-QX-NAS-STOR-CFG-S", sent and received) */
typedef struct QUVO_QX_NAS_STOR_CFG_S
{
    QUVO_QX_ADDR_S stAddr; /* address and port of the storage server */
    CHAR szPath[256]; /* storage path on the server */
    CHAR szUserName[36]; /* login user name */
    CHAR szPassword[36]; /* login password, as the caller gives it */
} QUVO_QX_NAS_STOR_CFG_S;

/* The local storage medium; the member stStorResourceCfg of QUVO_QX_LOCAL_STOR_INFO_S ("QUVO-QX-STOR-RESOURCE-CFG-S",
 * sent and received) */
typedef struct QUVO_QX_STOR_RESOURCE_CFG_S
{
    ULONG ulStorType; /* storage type */
    ULONG ulTotalMemory; /* total capacity */
    ULONG ulSpareMemory; /* free capacity */
} QUVO_QX_STOR_RESOURCE_CFG_S;

/* The share of local storage given to pictures; the member stPicStorCfg of QUVO_QX_LOCAL_STOR_INFO_S
 * ("QUVO-QX-LOCAL-PIC-STORCFG-S", sent and received) */
typedef struct QUVO_QX_LOCAL_PIC_STORCFG_S
{
    ULONG ulAllocPercent; /* allotted share, in percent */
    ULONG ulAllocMemory; /* allotted capacity */
    ULONG ulSpareMemory; /* free capacity */
    ULONG ulCurrentFileNum; /* current number of files */
    ULONG ulSpareFileNum; /* number of spare files */
    ULONG ulStorPolicy; /* storage policy */
    ULONG ulStorMode; /* storage mode */
} QUVO_QX_LOCAL_PIC_STORCFG_S;

/* The share of local storage given to video recording; the member stVideoStorCfg of QUVO_QX_LOCAL_STOR_INFO_S
 * ("QUVO-QX-LOCAL-VIDEO-STORCFG-S", sent and received) */
typedef struct QUVO_QX_LOCAL_VIDEO_STORCFG_S
{
    ULONG ulAllocPercent; /* allotted share, in percent */
    ULONG ulAllocMemory; /* allotted capacity */
    ULONG ulPlanStreamID; /* stream recorded by the schedule */
    ULONG ulManualStreamID; /* stream recorded on a manual start */
    ULONG ulEventStreamID; /* stream recorded on events */
    ULONG ulStorPolicy; /* storage policy */
    ULONG ulStorMode; /* storage mode */
} QUVO_QX_LOCAL_VIDEO_STORCFG_S;

/* Local storage of a channel: the medium and its shares for pictures and video ("QUVO-QX-LOCAL-STOR-INFO-S", sent and
 * received) */
typedef struct QUVO_QX_LOCAL_STOR_INFO_S
{
    QUVO_QX_STOR_RESOURCE_CFG_S stStorResourceCfg; /* the medium */
    QUVO_QX_LOCAL_PIC_STORCFG_S stPicStorCfg; /* the picture share */
    QUVO_QX_LOCAL_VIDEO_STORCFG_S stVideoStorCfg; /* the video share */
} QUVO_QX_LOCAL_STOR_INFO_S;

/* Recording linked to an alarm: how long before and after the alarm is recorded ("QUVO-QX-ALARM-LINKSTOR-CFG-S", sent
 * and received) */
typedef struct QUVO_QX_ALARM_LINKSTOR_CFG_S
{
    ULONG ulPreTime; /* time recorded before the alarm */
    ULONG ulPastTime; /* time recorded after the alarm */
} QUVO_QX_ALARM_LINKSTOR_CFG_S;

#endif
