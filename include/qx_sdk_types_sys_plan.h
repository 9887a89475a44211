/*
 * qx_sdk_ipc: the PTZ command relation table, cruise tracks, cruise plans, defence plans
 * and alarm linkage, held as counted lists (some plan entries hold lists without a count
 * member: the list size alone tells their number).
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_PLAN_H
#define QX_SDK_TYPES_SYS_PLAN_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_ptz.h"
#include "qx_sdk_types_sys_alarm.h"

/* The PTZ command relation table ("QX-SDK-CMD-RELATION-CFG-S", sent and received) */
typedef struct QX_SDK_CMD_RELATION_CFG_S
{
    ULONG ulNum; /* number of relations */
    int __sizeCmdRtTable; /* entries in pstCmdRtTable (not on the wire) */
    QUVO_QX_CMD_RELATION_TABLE_S
        *pstCmdRtTable; /* the relations (a source command and the PTZ command it converts to); count in ulNum */
} QX_SDK_CMD_RELATION_CFG_S;

/* One cruise track with its points ("QX-SDK-TRACK-POINTS-CFG-S", sent and received) */
typedef struct QX_SDK_TRACK_POINTS_CFG_S
{
    ULONG ulTrackId; /* track ID */
    char *pcTrackName; /* track name */
    ULONG ulPointNum; /* number of points */
    int __sizeTrackPoints; /* entries in pstTrackPoints (not on the wire) */
    QUVO_QX_TRACK_POINT_INFO_S
        *pstTrackPoints; /* the points (action, stay time, duration, speed); count in ulPointNum */
} QX_SDK_TRACK_POINTS_CFG_S;

/* The cruise tracks of a channel; answer of "SDK-GetCruiseTrackCfg" ("QX-SDK-CRUISE-TRACK-CFG-S", received only) */
typedef struct QX_SDK_CRUISE_TRACK_CFG_S
{
    ULONG ulTrackNum; /* number of tracks */
    int __sizeTrackPointsCfg; /* entries in pstTrackPointsCfg (not on the wire) */
    QX_SDK_TRACK_POINTS_CFG_S *pstTrackPointsCfg; /* the tracks; count in ulTrackNum */
} QX_SDK_CRUISE_TRACK_CFG_S;

/* One time section, carried as the member "stTimeSection" of QX_SDK_SCHEDULE_TRACK_S and as the entries
 * "pstTimeSection" ("QX-SDK-TIME-SECTION-S", sent and received) */
typedef struct QX_SDK_TIME_SECTION_S
{
    char *pcStartTime; /* start time */
    char *pcEndTime; /* end time */
} QX_SDK_TIME_SECTION_S;

/* One scheduled track, carried as an entry "pstScheduleTrack" ("QX-SDK-SCHEDULE-TRACK-S", sent and received) */
typedef struct QX_SDK_SCHEDULE_TRACK_S
{
    ULONG ulTrackId; /* track to run */
    QX_SDK_TIME_SECTION_S stTimeSection; /* when it runs */
} QX_SDK_SCHEDULE_TRACK_S;

/* The tracks of one day ("QX-SDK-CRUISE-PLAN-TIME-S", sent and received) */
typedef struct QX_SDK_CRUISE_PLAN_TIME_S
{
    int __sizeScheduleTrack; /* entries in pstScheduleTrack (not on the wire) */
    QX_SDK_SCHEDULE_TRACK_S *pstScheduleTrack; /* the scheduled tracks of the day; without count member */
} QX_SDK_CRUISE_PLAN_TIME_S;

/* One feast-day entry, carried as an entry "pstExPlanTime" ("QX-SDK-CRUISE-EXPLAN-TIME-S", sent and received) */
typedef struct QX_SDK_CRUISE_EXPLAN_TIME_S
{
    char *pcFeastDay; /* the feast day */
    QX_SDK_CRUISE_PLAN_TIME_S stPlanTime; /* the tracks of that day */
} QX_SDK_CRUISE_EXPLAN_TIME_S;

/* The cruise plan ("QX-SDK-CRUISE-PLAN-CFG-S", sent and received) */
typedef struct QX_SDK_CRUISE_PLAN_CFG_S
{
    ULONG ulPlanNum; /* number of weekly entries */
    int __sizePlanTime; /* entries in pstPlanTime (not on the wire) */
    QX_SDK_CRUISE_PLAN_TIME_S *pstPlanTime; /* the weekly entries, one a day of the week; count in ulPlanNum */
    ULONG ulExPlanNum; /* number of feast-day entries */
    int __sizeExPlanTime; /* entries in pstExPlanTime (not on the wire) */
    QX_SDK_CRUISE_EXPLAN_TIME_S *pstExPlanTime; /* the feast-day entries; count in ulExPlanNum */
} QX_SDK_CRUISE_PLAN_CFG_S;

/* The time sections of one day, carried as an entry "pstPlanTime" of QX_SDK_PLAN_TIME_S ("QX-SDK-PLAN-WEEKTIME-S", sent
 * and received) */
typedef struct QX_SDK_PLAN_WEEKTIME_S
{
    int __sizeTimeSection; /* entries in pstTimeSection (not on the wire) */
    QX_SDK_TIME_SECTION_S *pstTimeSection; /* the time sections; without count member */
} QX_SDK_PLAN_WEEKTIME_S;

/* The time sections of one extra date, carried as an entry "pstExPlanTime" of QX_SDK_PLAN_TIME_S
 * ("QX-SDK-EXPLAN-TIME-S", sent and received) */
typedef struct QX_SDK_EXPLAN_TIME_S
{
    char *pcExtDate; /* the date */
    int __sizeTimeSection; /* entries in pstTimeSection (not on the wire) */
    QX_SDK_TIME_SECTION_S *pstTimeSection; /* the time sections; without count member */
} QX_SDK_EXPLAN_TIME_S;

/* The defence plan ("QX-SDK-PLAN-TIME-S", sent and received) */
typedef struct QX_SDK_PLAN_TIME_S
{
    int __sizePlanTime; /* entries in pstPlanTime (not on the wire) */
    QX_SDK_PLAN_WEEKTIME_S *pstPlanTime; /* the weekly entries, one a day of the week; without count member */
    ULONG ulPlanExtTimeNum; /* number of extra-date entries */
    int __sizeExPlanTime; /* entries in pstExPlanTime (not on the wire) */
    QX_SDK_EXPLAN_TIME_S *pstExPlanTime; /* the extra-date entries; count in ulPlanExtTimeNum */
} QX_SDK_PLAN_TIME_S;

/* The actions linked to an alarm ("QX-SDK-ALARM-LINK-PARAM-S", sent and received) */
typedef struct QX_SDK_ALARM_LINK_PARAM_S
{
    ULONG ulActNum; /* number of actions */
    int __sizeAlarmActCfg; /* entries in pstAlarmActCfg (not on the wire) */
    QUVO_QX_ACT_CFG_S *pstAlarmActCfg; /* the actions; count in ulActNum */
} QX_SDK_ALARM_LINK_PARAM_S;

#endif
