/*
 * The blocks in which the list functions hand a list to the caller and take one from it:
 * a header that ends with the element count, then the elements back to back. Each block
 * type shows the header and room for one element; a list of n elements needs
 * QX_SDK_LIST_NEED(type, member, n) bytes (header + one element for n = 0 or 1).
 *
 * A list Get takes the block's size in *pulBufferLen and writes back the size the list
 * needs; a size of 0 with a NULL block asks for it (ERR_SDK_BUFFER_NOT_ENOUGH).
 *
 * The length protocol, the same for every function that takes the length of the
 * caller's buffer by pointer (the lists here, texts, files, pass-through data): after a
 * successful device call, a length below what the answer needs gives
 * ERR_SDK_BUFFER_NOT_ENOUGH with the needed length written back and nothing else
 * written; call again with a buffer of that length. A length that fits gets the answer;
 * the length then holds the need, or stays as given, as each function says. A need
 * beyond 32 bits is written back as 0xFFFFFFFF and never fits, not even a length of
 * 0xFFFFFFFF: such an answer cannot be taken, and no smaller need is ever reported.
 */
#ifndef QX_SDK_IPC_LISTS_H
#define QX_SDK_IPC_LISTS_H

#include <stddef.h>

#include "qx_sdk_ipc_types.h"

/* The bytes a block of that type, with its elements in member, needs for n elements. */
#define QX_SDK_LIST_NEED(type, member, n) \
    (offsetof(type, member) + sizeof(((type *)0)->member[0]) * ((n) > 1 ? (size_t)(n) : 1u))

/* The caller's block of QX_SDK_INFO_OSD_EX_CFG_S. */
typedef struct QX_SDK_INFO_OSD_EX_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_INFO_OSD_EX_S astInfoOSD[1]; /* the elements, ulNum of them */
} QX_SDK_INFO_OSD_EX_CFG_BLOCK_S;

/* The caller's block of QX_SDK_INFO_OSD_CFG_S. */
typedef struct QX_SDK_INFO_OSD_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_INFO_OSD_S astInfoOSD[1]; /* the elements, ulNum of them */
} QX_SDK_INFO_OSD_CFG_BLOCK_S;

/* The caller's block of QX_SDK_COVER_OSD_CFG_S. */
typedef struct QX_SDK_COVER_OSD_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_COVER_OSD_S astCoverOSD[1]; /* the elements, ulNum of them */
} QX_SDK_COVER_OSD_CFG_BLOCK_S;

/* The caller's block of QX_SDK_COVER_OSD_ZOOM_CFG_S. */
typedef struct QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_COVER_OSD_ZOOM_S astCoverOsdZoom[1]; /* the elements, ulNum of them */
} QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S;

/* The caller's block of QX_SDK_SUB_OSD_CFG_S. */
typedef struct QX_SDK_SUB_OSD_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_SUB_OSD_S astSubOSD[1]; /* the elements, ulNum of them */
} QX_SDK_SUB_OSD_CFG_BLOCK_S;

/* The caller's block of QX_SDK_SYN_PIC_TYPE_CFG_S. */
typedef struct QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S astSynTypeBaseCfg[1]; /* the elements, ulNum of them */
} QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S;

/* The caller's block of QX_SDK_SUB_OSD_EXPAND_CFG_S. */
typedef struct QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_SUB_OSD_BASE_CFG_S astSubOSDBase[1]; /* the elements, ulNum of them */
} QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S;

/* The caller's block of QX_SDK_CMD_RELATION_CFG_S. */
typedef struct QX_SDK_CMD_RELATION_CFG_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_CMD_RELATION_TABLE_S astCmdRtTable[1]; /* the elements, ulNum of them */
} QX_SDK_CMD_RELATION_CFG_BLOCK_S;

/* The most 3D cover areas that QX_SDK_Get3DCoverPos hands back. */
#define QX_SDK_3DCOVER_POS_MAX 24

/* The caller's block of QX_SDK_OSD_3DCOVER_POS_S: of fixed size (484 bytes), no length
 * travels with it. */
typedef struct QX_SDK_OSD_3DCOVER_POS_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_OSD_3DCOVER_POSITION_S astCoverPos[QX_SDK_3DCOVER_POS_MAX]; /* the elements, ulNum of them */
} QX_SDK_OSD_3DCOVER_POS_BLOCK_S;

/* The caller's block of QX_SDK_ALARM_LINK_PARAM_S. */
typedef struct QX_SDK_ALARM_LINK_PARAM_BLOCK_S
{
    ULONG ulAlarmType; /* the alarm whose actions these are */
    ULONG ulActNum; /* number of elements */
    QUVO_QX_ACT_CFG_S astAlarmActCfg[1]; /* the elements, ulActNum of them */
} QX_SDK_ALARM_LINK_PARAM_BLOCK_S;

/* The caller's block of QX_SDK_VIDEO_MOTION_CFG_S. */
typedef struct QX_SDK_VIDEO_MOTION_CFG_BLOCK_S
{
    ULONG ulAreaNum; /* number of elements */
    QUVO_QX_MOTION_DETECT_PARAM_S astMotionDetectParam[1]; /* the elements, ulAreaNum of them */
} QX_SDK_VIDEO_MOTION_CFG_BLOCK_S;

/* The caller's block of QX_SDK_VIDEO_MOTION_LINE_CFG_S. */
typedef struct QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S
{
    ULONG ulLineNum; /* number of elements */
    QUVO_QX_MOTION_DETECT_LINE_PARAM_S astMotionDetectLineParam[1]; /* the elements, ulLineNum of them */
} QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S;

/* The caller's block of QX_SDK_AUTOSEND_STREAM_CFG_S. */
typedef struct QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S
{
    ULONG ulStreamNum; /* number of elements */
    QUVO_QX_AUTOSEND_STREAM_INFO_S astAutoSendStream[1]; /* the elements, ulStreamNum of them */
} QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S;

/* The caller's block of QX_SDK_IVA_SCENE_LIST_S. */
typedef struct QX_SDK_IVA_SCENE_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_SCENE_S astIVAScene[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_SCENE_LIST_BLOCK_S;

/* The caller's block of QX_SDK_IVA_RULE_LIST_S. */
typedef struct QX_SDK_IVA_RULE_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_RULE_S astIVARule[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_RULE_LIST_BLOCK_S;

/* The caller's block of QX_SDK_IVA_STAY_TIME_LIST_S. */
typedef struct QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_STAY_TIME_S astIVAStayTimeCfg[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S;

/* The caller's block of QX_SDK_IVA_EX_SCENE_CFG_LIST_S. */
typedef struct QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_EX_SCENE_CFG_S astIVAExScene[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S;

/* The caller's block of QX_SDK_IVA_PRESS_LINE_LIST_S. */
typedef struct QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_SCENE_PRESS_LINE_S astPressLine[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S;

/* The caller's block of QX_SDK_IVA_ILLEGAL_CODE_LIST_S. */
typedef struct QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S
{
    ULONG ulNum; /* number of elements */
    QUVO_QX_IVA_ILLEGAL_CODE_CFG_S astCodeCfg[1]; /* the elements, ulNum of them */
} QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S;

/* The caller's block of QX_SDK_MUTIVIDEO_ENCODER_CFG_S. */
typedef struct QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S
{
    ULONG ulStreamNum; /* number of elements */
    QUVO_QX_VIDEO_ENCODER_CFG_S astVideoEncoderCfg[1]; /* the elements, ulStreamNum of them */
} QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S;

/* The caller's block of QX_SDK_RTSP_MULTICAST_ADDR_CFG_S. */
typedef struct QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S
{
    ULONG ulMulticastAddrNum; /* number of elements */
    QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S astMulticastAddrParam[1]; /* the elements, ulMulticastAddrNum of them */
} QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S;

/* The caller's block of QX_SDK_OPERATE_LOG_LIST_INFO_S. */
typedef struct QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S
{
    ULONG ulStartIndex; /* index of the first entry of the page */
    ULONG ulOpLogNumSum; /* total number of log entries */
    ULONG ulListOpLogNum; /* number of elements */
    QUVO_QX_OPERATE_LOG_INFO_S astOpLogInfoList[1]; /* the elements, ulListOpLogNum of them */
} QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S;

/* The caller's block of QX_SDK_IPFILTER_INFO_S. */
typedef struct QX_SDK_IPFILTER_INFO_BLOCK_S
{
    BOOL_T bIsEnable; /* filter on */
    BOOL_T bIPFilterType; /* filter type */
    ULONG ulIPFilterNum; /* number of elements */
    QUVO_QX_IPFILTER_IP_INFO_S astFilterInfos[1]; /* the elements, ulIPFilterNum of them */
} QX_SDK_IPFILTER_INFO_BLOCK_S;

/* The caller's block of a WiFi scan: room for the most access points a scan gives. */
#define QX_SDK_WIFI_SCAN_MAX_AP 40
typedef struct QX_SDK_WIFI_SCANNING_INFO_BLOCK_S
{
    ULONG ulScanNum;                                         /* access points found */
    QUVO_QX_WIFI_AP_INFO_S astWiFiAPInfo[QX_SDK_WIFI_SCAN_MAX_AP]; /* ulScanNum of them */
} QX_SDK_WIFI_SCANNING_INFO_BLOCK_S;
/* ------------------------------------------------------------------------- */
/* Cruise tracks and cruise plans                                            */
/* ------------------------------------------------------------------------- */

/* The most points of a track. */
#define QX_SDK_TRACK_POINT_MAX 64

/* One track as the caller holds it: QX_SDK_PTZSetTrack sends one, QX_SDK_GetCruiseTrackCfg
 * returns a list of them. */
typedef struct QX_SDK_TRACK_RECORD_S
{
    ULONG ulTrackId;                                                /* track ID */
    CHAR szTrackName[64];                                           /* track name */
    ULONG ulPointNum;                                               /* number of points, at most 64 */
    QUVO_QX_TRACK_POINT_INFO_S astTrackPoints[QX_SDK_TRACK_POINT_MAX]; /* the points, ulPointNum of them */
} QX_SDK_TRACK_RECORD_S;

/* The caller's block of QX_SDK_CRUISE_TRACK_CFG_S. */
typedef struct QX_SDK_CRUISE_TRACK_CFG_BLOCK_S
{
    ULONG ulTrackNum;                    /* number of elements */
    QX_SDK_TRACK_RECORD_S astTracks[1]; /* the elements, ulTrackNum of them */
} QX_SDK_CRUISE_TRACK_CFG_BLOCK_S;

/* One time section of a cruise plan: the track run from the start to the end time. */
typedef struct QX_SDK_CRUISE_SECTION_S
{
    ULONG ulTrackId;       /* track to run */
    CHAR szStartTime[12];  /* start time, as text */
    CHAR szEndTime[12];    /* end time, as text */
} QX_SDK_CRUISE_SECTION_S;

/* The sections of one day of the week. */
typedef struct QX_SDK_CRUISE_DAY_S
{
    QX_SDK_CRUISE_SECTION_S astSections[4];
} QX_SDK_CRUISE_DAY_S;

/* A dated plan: a date and its sections. */
typedef struct QX_SDK_CRUISE_EXPLAN_S
{
    CHAR szFeastDay[12];                    /* the date, as text */
    QX_SDK_CRUISE_SECTION_S astSections[4];
} QX_SDK_CRUISE_EXPLAN_S;

/* The caller's block of QX_SDK_CRUISE_PLAN_CFG_S: the week (the header with the count),
 * then the dated plans. */
typedef struct QX_SDK_CRUISE_PLAN_CFG_BLOCK_S
{
    QX_SDK_CRUISE_DAY_S astWeek[7];      /* the days of the week */
    ULONG ulExPlanNum;                   /* number of elements */
    QX_SDK_CRUISE_EXPLAN_S astExPlans[1]; /* the elements, ulExPlanNum of them */
} QX_SDK_CRUISE_PLAN_CFG_BLOCK_S;

/* ------------------------------------------------------------------------- */
/* The defence plan of an alarm (QX_SDK_GetDefendPlanCfg, QX_SDK_SetDefendPlanCfg)   */
/* ------------------------------------------------------------------------- */

/* The length of every text of the defence plan, in characters. A Get copies the device's
 * texts cut at that length: a text that fills its field is not terminated. A Set sends
 * at most one character less (the text is cut there and terminated). */
#define QX_SDK_DEFEND_TEXT_LEN 12
#define QX_SDK_DEFEND_DAYS 7
#define QX_SDK_DEFEND_SECTIONS 4

/* One time section: start and end time as the device writes them. */
typedef struct QX_SDK_DEFEND_TIME_SECTION_S
{
    CHAR szStartTime[QX_SDK_DEFEND_TEXT_LEN];
    CHAR szEndTime[QX_SDK_DEFEND_TEXT_LEN];
} QX_SDK_DEFEND_TIME_SECTION_S;

/* One dated extension plan: the date and its sections. */
typedef struct QX_SDK_DEFEND_EXPLAN_S
{
    CHAR szExtDate[QX_SDK_DEFEND_TEXT_LEN];
    QX_SDK_DEFEND_TIME_SECTION_S astTimeSection[QX_SDK_DEFEND_SECTIONS];
} QX_SDK_DEFEND_EXPLAN_S;

/* The caller's block of QX_SDK_PLAN_TIME_S: the week plan (day after day, section after
 * section), the number of extension plans, then the extension plans back to back. */
typedef struct QX_SDK_PLAN_TIME_BLOCK_S
{
    QX_SDK_DEFEND_TIME_SECTION_S astPlanTime[QX_SDK_DEFEND_DAYS][QX_SDK_DEFEND_SECTIONS];
    ULONG ulPlanExtTimeNum; /* number of extension plans */
    QX_SDK_DEFEND_EXPLAN_S astExPlanTime[1]; /* the extension plans, ulPlanExtTimeNum of them */
} QX_SDK_PLAN_TIME_BLOCK_S;

/* The length QX_SDK_GetDefendPlanCfg asks for n extension plans: 680 + 108 x max(n, 1)
 * bytes, as the devices' clients count it (4 bytes more than the block itself needs). */
#define QX_SDK_DEFEND_PLAN_NEED(n) (680u + 108u * ((n) > 1 ? (size_t)(n) : 1u))

/* ------------------------------------------------------------------------- */
/* Live readings of fixed capacity (QX_SDK_GetMotionActivity, QX_SDK_GetVolumeInfo)  */
/* ------------------------------------------------------------------------- */

#define QX_SDK_MOTION_ACTIVITY_MAX 60
#define QX_SDK_VOLUME_INFO_MAX 30

/* The caller's block of QX_SDK_MOTION_ACTIVITY_S: the area asked for, then the samples. */
typedef struct QX_SDK_MOTION_ACTIVITY_BLOCK_S
{
    ULONG ulAreaID; /* in: the area whose activity is asked for */
    ULONG ulSampleNum; /* out: number of samples */
    QUVO_QX_DETECTED_ACTIVITY_S astActivity[QX_SDK_MOTION_ACTIVITY_MAX];
} QX_SDK_MOTION_ACTIVITY_BLOCK_S;

/* The caller's block of QX_SDK_VOLUME_INFO_S. */
typedef struct QX_SDK_VOLUME_INFO_BLOCK_S
{
    ULONG ulFrameNum; /* number of entries */
    QUVO_QX_SINGLE_VOLUME_S astVolumeInfo[QX_SDK_VOLUME_INFO_MAX];
} QX_SDK_VOLUME_INFO_BLOCK_S;

/* The caller's block of the evidence-picture OSD: the fixed part, then the sub-OSD
 * switches. */
typedef struct QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S
{
    QUVO_QX_IVA_COMPOS_CFG_S stIVAOSDComposCfg;
    QUVO_QX_IVA_CUSTOM_CFG_S stIVAOSDCustomCfg;
    QUVO_QX_SUB_OSD_BASE_CFG_S astSubOSDBaseCfg[3];
    ULONG aulReserved[52];
    QUVO_QX_IVA_PHOTO_OSD_CFG_S stSingleOSDContent;
    ULONG ulComposOSDNum;        /* number of elements */
    QUVO_QX_SUB_OSD_S astSubOSD[1]; /* the elements, ulComposOSDNum of them */
} QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S;

#endif
