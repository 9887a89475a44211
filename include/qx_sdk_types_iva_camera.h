/*
 * qx_sdk_ipc: the structure types of traffic camera settings: capture and basic camera
 * configuration.
 */
#ifndef QX_SDK_TYPES_IVA_CAMERA_H
#define QX_SDK_TYPES_IVA_CAMERA_H

#include "qx_sdk_types_sys.h"

/* Capture configuration of a traffic camera ("SDK-GetCamCaptureCfg", "SDK-SetCamCaptureCfg"). */
typedef struct QUVO_QX_CAMERA_CAPTURE_CFG_S
{
    /* Text is held inside the structure, so as a zero-terminated string it can have at most 103
       characters; a longer one would run into szDirection. */
    CHAR szRoadInfo[104];
    CHAR szDirection[68];
    BOOL_T bFaceCarHead;
    BOOL_T bEnableSingleCoilTrig;
    BOOL_T bReverseDetect;
    BOOL_T bKeepCaptureFrame;
    BOOL_T bDoubleCapture;
    BOOL_T bConverseCapture2;
    BOOL_T bPressLineCapture2;
    BOOL_T bSpecailDrivewayCapture2;
    ULONG ulCapturePeccancyType;
    ULONG ulCaptureInterval;
    /* Has the same type as ulCaptureInterval, so the compiler does not notice if the two are
       swapped. */
    ULONG ulCaptureTimeInterval;
    ULONG ulTgCaptureNum;
    ULONG ulTgCaptureTimeInterval;
    ULONG ulMinCaptureWeight;
} QUVO_QX_CAMERA_CAPTURE_CFG_S;

/* Video source settings. */
typedef struct QUVO_QX_VIDEOSRC_COMMON_CFG_S
{
    ULONG ulEncodeFormat;
    QUVO_QX_RESOLUTION_S stResolution;
    ULONG ulFrameRate;
    ULONG ulImgQuality;
    ULONG ulImgRotate;
    ULONG ulImgType;
    ULONG ulImgColorSpace;
} QUVO_QX_VIDEOSRC_COMMON_CFG_S;

/* AC synchronisation. */
typedef struct QUVO_QX_ACSYNC_CFG_S
{
    BOOL_T bEnableACSynchronism;
    /* Neither this array nor astACSyncTime has a count beside it, so the structure alone cannot
       tell how many of the four entries are in use. */
    ULONG aulACSyncPhase[4];
    QUVO_QX_TIME_SECTION_S astACSyncTime[4];
} QUVO_QX_ACSYNC_CFG_S;

/* Basic camera configuration ("SDK-GetCamBasicCfg", "SDK-SetCamBasicCfg"). */
typedef struct QUVO_QX_CAMERA_BASIC_CFG_S
{
    ULONG ulCameraID;
    ULONG ulDirection;
    ULONG ulVideoSrcType;
    CHAR szCameraCode[68];
    /* Holds the address as text; even the longest IPv6 notation, 45 characters plus the
       terminating zero, fits. */
    CHAR szIPAddr[64];
    CHAR szDirPath[256];
    BOOL_T bLoopPlayback;
    /* Embedded by value, so its storage lives and ends with this structure and needs no separate
       allocation. */
    QUVO_QX_VIDEOSRC_COMMON_CFG_S stVideoSrcCfg;
    QUVO_QX_ACSYNC_CFG_S stACSyncCfg;
} QUVO_QX_CAMERA_BASIC_CFG_S;

#endif
