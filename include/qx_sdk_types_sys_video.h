/*
 * qx_sdk_ipc: per-stream encoder settings, cover and extended information OSDs, the
 * Corvi-eye settings, the EPTZ area, and the list wrappers of motion detection, activity,
 * volume, multicast addresses, streams, OSDs and 3D cover positions.
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_VIDEO_H
#define QX_SDK_TYPES_SYS_VIDEO_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_alarm.h"
#include "qx_sdk_types_sys_stream.h"
#include "qx_sdk_types_sys_osd.h"
#include "qx_sdk_types_sys_device.h"

/* Motion-detection areas ("QX-SDK-VIDEO-MOTION-CFG-S", sent and received) */
typedef struct QX_SDK_VIDEO_MOTION_CFG_S
{
    ULONG ulAreaNum; /* number of areas */
    int __sizeMotionDetectParam; /* entries in pstMotionDetectParam (not on the wire) */
    QUVO_QX_MOTION_DETECT_PARAM_S *pstMotionDetectParam; /* the areas; count in ulAreaNum */
} QX_SDK_VIDEO_MOTION_CFG_S;

/* Motion-detection lines ("QX-SDK-VIDEO-MOTION-LINE-CFG-S", sent and received) */
typedef struct QX_SDK_VIDEO_MOTION_LINE_CFG_S
{
    ULONG ulLineNum; /* number of lines */
    int __sizeMotionDetectLineParam; /* entries in pstMotionDetectLineParam (not on the wire) */
    QUVO_QX_MOTION_DETECT_LINE_PARAM_S *pstMotionDetectLineParam; /* the lines; count in ulLineNum */
} QX_SDK_VIDEO_MOTION_LINE_CFG_S;

/* Measured motion activity; answer of "SDK-GetMotionActivity" ("QX-SDK-MOTION-ACTIVITY-S", received only) */
typedef struct QX_SDK_MOTION_ACTIVITY_S
{
    ULONG ulSampleNum; /* number of samples */
    int __sizeActivity; /* entries in pstActivity (not on the wire) */
    QUVO_QX_DETECTED_ACTIVITY_S *pstActivity; /* the samples (alarm flag and activity value); count in ulSampleNum */
} QX_SDK_MOTION_ACTIVITY_S;

/* Measured audio volume; answer of "SDK-GetVolumeInfo" ("QX-SDK-VOLUME-INFO-S", received only) */
typedef struct QX_SDK_VOLUME_INFO_S
{
    ULONG ulFrameNum; /* number of frames */
    int __sizeVolumeInfo; /* entries in pstVolumeInfo (not on the wire) */
    QUVO_QX_SINGLE_VOLUME_S *pstVolumeInfo; /* the frames (alarm flag and volume); count in ulFrameNum */
} QX_SDK_VOLUME_INFO_S;

/* RTSP multicast addresses per stream ("QX-SDK-RTSP-MULTICAST-ADDR-CFG-S", sent and received) */
typedef struct QX_SDK_RTSP_MULTICAST_ADDR_CFG_S
{
    ULONG ulMulticastAddrNum; /* number of addresses */
    int __sizeMulticastAddrParam; /* entries in pstMulticastAddrParam (not on the wire) */
    QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S
        *pstMulticastAddrParam; /* stream ID and multicast address of each; count in ulMulticastAddrNum */
} QX_SDK_RTSP_MULTICAST_ADDR_CFG_S;

/* The encoder settings of one stream ("QUVO-QX-VIDEO-ENCODER-CFG-S", sent and received) */
typedef struct QUVO_QX_VIDEO_ENCODER_CFG_S
{
    ULONG ulStreamID; /* number of the stream */
    QUVO_QX_VIDEO_STREAM_CONF_S stVideoStreamCfg; /* the stream's encoder settings */
} QUVO_QX_VIDEO_ENCODER_CFG_S;

/* Encoder settings of several streams ("QX-SDK-MUTIVIDEO-ENCODER-CFG-S", sent and received) */
typedef struct QX_SDK_MUTIVIDEO_ENCODER_CFG_S
{
    ULONG ulStreamNum; /* number of streams */
    int __sizeVideoEncoderCfg; /* entries in pstVideoEncoderCfg (not on the wire) */
    QUVO_QX_VIDEO_ENCODER_CFG_S *pstVideoEncoderCfg; /* stream ID and encoder settings of each; count in ulStreamNum */
} QX_SDK_MUTIVIDEO_ENCODER_CFG_S;

/* Streams that the device sends by itself ("QX-SDK-AUTOSEND-STREAM-CFG-S", sent and received) */
typedef struct QX_SDK_AUTOSEND_STREAM_CFG_S
{
    ULONG ulStreamNum; /* number of streams */
    int __sizeAutoSendStream; /* entries in pstAutoSendStream (not on the wire) */
    QUVO_QX_AUTOSEND_STREAM_INFO_S *pstAutoSendStream; /* the streams; count in ulStreamNum */
} QX_SDK_AUTOSEND_STREAM_CFG_S;

/* Picture types of synthesized pictures ("QX-SDK-SYN-PIC-TYPE-CFG-S", sent and received) */
typedef struct QX_SDK_SYN_PIC_TYPE_CFG_S
{
    ULONG ulNum; /* number of picture types */
    int __sizeSynTypeBaseCfg; /* entries in pstSynTypeBaseCfg (not on the wire) */
    QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S *pstSynTypeBaseCfg; /* the picture types; count in ulNum */
} QX_SDK_SYN_PIC_TYPE_CFG_S;

/* Switches of the sub-OSDs ("QX-SDK-SUB-OSD-CFG-S", sent and received) */
typedef struct QX_SDK_SUB_OSD_CFG_S
{
    ULONG ulNum; /* number of sub-OSDs */
    int __sizeSubOSD; /* entries in pstSubOSD (not on the wire) */
    QUVO_QX_SUB_OSD_S *pstSubOSD; /* sub-OSD type and whether it is on; count in ulNum */
} QX_SDK_SUB_OSD_CFG_S;

/* Base settings of the sub-OSDs ("QX-SDK-SUB-OSD-EXPAND-CFG-S", sent and received) */
typedef struct QX_SDK_SUB_OSD_EXPAND_CFG_S
{
    ULONG ulNum; /* number of entries */
    int __sizeSubOSDBase; /* entries in pstSubOSDBase (not on the wire) */
    QUVO_QX_SUB_OSD_BASE_CFG_S *pstSubOSDBase; /* the base settings; count in ulNum */
} QX_SDK_SUB_OSD_EXPAND_CFG_S;

/* Positions of the 3D cover areas; answer of "SDK-Get3DCoverPos" ("QX-SDK-OSD-3DCOVER-POS-S", received only) */
typedef struct QX_SDK_OSD_3DCOVER_POS_S
{
    ULONG ulNum; /* number of areas */
    int __sizeCoverPos; /* entries in pstCoverPos (not on the wire) */
    QUVO_QX_OSD_3DCOVER_POSITION_S *pstCoverPos; /* area ID and cover position of each; count in ulNum */
} QX_SDK_OSD_3DCOVER_POS_S;

/* Zoom ratios of the cover OSDs ("QX-SDK-COVER-OSD-ZOOM-CFG-S", sent and received) */
typedef struct QX_SDK_COVER_OSD_ZOOM_CFG_S
{
    ULONG ulNum; /* number of entries */
    int __sizeCoverOsdZoom; /* entries in pstCoverOsdZoom (not on the wire) */
    QUVO_QX_COVER_OSD_ZOOM_S *pstCoverOsdZoom; /* index and zoom ratio of each; count in ulNum */
} QX_SDK_COVER_OSD_ZOOM_CFG_S;

/* One cover area that masks part of the picture ("QUVO-QX-COVER-OSD-S", sent and received) */
typedef struct QUVO_QX_COVER_OSD_S
{
    ULONG ulIndex; /* number of the cover area */
    BOOL_T bEnable; /* area switched on */
    CHAR szName[64]; /* name of the area */
    QUVO_QX_RECTANGLE_S stArea; /* the covered area */
} QUVO_QX_COVER_OSD_S;

/* Cover (privacy) OSDs ("QX-SDK-COVER-OSD-CFG-S", sent and received) */
typedef struct QX_SDK_COVER_OSD_CFG_S
{
    ULONG ulNum; /* number of cover OSDs */
    int __sizeCoverOSD; /* entries in pstCoverOSD (not on the wire) */
    QUVO_QX_COVER_OSD_S *pstCoverOSD; /* the cover OSDs; count in ulNum */
} QX_SDK_COVER_OSD_CFG_S;

/* One item of an extended information OSD block; the item type of astInfoParam in QUVO_QX_INFO_OSD_EX_S
 * ("QUVO-QX-OSD-INFO-EX-PARAM-S", sent and received) */
typedef struct QUVO_QX_OSD_INFO_EX_PARAM_S
{
    ULONG ulInfoType; /* kind of information shown */
    CHAR szValue[96]; /* text of the item */
} QUVO_QX_OSD_INFO_EX_PARAM_S;

/* One extended information OSD block of up to eight items ("QUVO-QX-INFO-OSD-EX-S", sent and received) */
typedef struct QUVO_QX_INFO_OSD_EX_S
{
    ULONG ulIndex; /* number of the block */
    BOOL_T bEnable; /* block switched on */
    QUVO_QX_OSD_INFO_EX_PARAM_S astInfoParam[8]; /* the items of the block */
    QUVO_QX_RECTANGLE_S stArea; /* place of the block in the picture */
} QUVO_QX_INFO_OSD_EX_S;

/* Information OSDs, extended form ("QX-SDK-INFO-OSD-EX-CFG-S", sent and received) */
typedef struct QX_SDK_INFO_OSD_EX_CFG_S
{
    ULONG ulNum; /* number of information OSDs */
    int __sizeInfoOSD; /* entries in pstInfoOSD (not on the wire) */
    QUVO_QX_INFO_OSD_EX_S *pstInfoOSD; /* the information OSDs; count in ulNum */
} QX_SDK_INFO_OSD_EX_CFG_S;

/* Information OSDs ("QX-SDK-INFO-OSD-CFG-S", sent and received) */
typedef struct QX_SDK_INFO_OSD_CFG_S
{
    ULONG ulNum; /* number of information OSDs */
    int __sizeInfoOSD; /* entries in pstInfoOSD (not on the wire) */
    QUVO_QX_INFO_OSD_S *pstInfoOSD; /* the information OSDs; count in ulNum */
} QX_SDK_INFO_OSD_CFG_S;

/* One media stream, read only as an entry "pstStreamInfo" of QX_SDK_VIDEO_STREAM_S ("QX-SDK-STREAM-INFO-S", received
 * only) */
typedef struct QX_SDK_STREAM_INFO_S
{
    CHAR szDevStream[48]; /* the device's stream name */
    ULONG ulStreamID; /* stream ID */
    ULONG ulTransMode; /* transport mode */
    XSD_BYTE szIPAddr[64]; /* IP address */
    USHORT usPort; /* port */
    USHORT usReserved; /* reserved */
} QX_SDK_STREAM_INFO_S;

/* The device's media streams; answer of "SDK-GetMediaStreamInfo" ("QX-SDK-VIDEO-STREAM-S", received only) */
typedef struct QX_SDK_VIDEO_STREAM_S
{
    ULONG ulStreamNum; /* number of streams */
    int __sizeStreamInfo; /* entries in pstStreamInfo (not on the wire) */
    QX_SDK_STREAM_INFO_S *pstStreamInfo; /* the streams; count in ulStreamNum */
} QX_SDK_VIDEO_STREAM_S;

/* How a Corvi-eye camera is set up ("QUVO-QX-CORVI-EYE-SETUP-CFG-S", sent and received) */
typedef struct QUVO_QX_CORVI_EYE_SETUP_CFG_S
{
    ULONG ulSetupMode; /* set-up mode */
    ULONG ulAngle; /* angle */
    UCHAR aucReserve[64]; /* reserved */
} QUVO_QX_CORVI_EYE_SETUP_CFG_S;

/* The common settings of a Corvi-eye camera ("QUVO-QX-CORVI-EYE-COMMON-CFG-S", sent and received) */
typedef struct QUVO_QX_CORVI_EYE_COMMON_CFG_S
{
    ULONG ulLiveMode; /* live-view mode */
    UCHAR aucReserve[128]; /* reserved */
} QUVO_QX_CORVI_EYE_COMMON_CFG_S;

/* The area of the electronic PTZ view, a shape of up to four points ("QUVO-QX-EPTZ-AREA-CFG-S", sent and received) */
typedef struct QUVO_QX_EPTZ_AREA_CFG_S
{
    ULONG ulNum; /* number of points used */
    QUVO_QX_POINT_S astPoints[4]; /* the points */
} QUVO_QX_EPTZ_AREA_CFG_S;

#endif
