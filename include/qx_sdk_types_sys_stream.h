/*
 * qx_sdk_ipc: stream encoding, the video input mode, picture sizes, TCP streams,
 * multicast addresses, streams sent by the device itself, the region of interest and the
 * audio devices and input.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_STREAM_H
#define QX_SDK_TYPES_SYS_STREAM_H

#include "qx_sdk_types_base.h"

/* A picture size ("QUVO-QX-RESOLUTION-S", sent and received) */
typedef struct QUVO_QX_RESOLUTION_S
{
    ULONG ulWidth; /* width */
    ULONG ulHeight; /* height */
} QUVO_QX_RESOLUTION_S;

/* The encoding settings of one video stream ("QUVO-QX-VIDEO-STREAM-CONF-S", sent and received) */
typedef struct QUVO_QX_VIDEO_STREAM_CONF_S
{
    BOOL_T bIsEnable; /* stream on (1) or off (0) */
    ULONG ulEncodeFmt; /* encoding format */
    QUVO_QX_RESOLUTION_S stResolution; /* picture size */
    ULONG ulBitRate; /* bit rate */
    ULONG ulFrameRate; /* frame rate */
    ULONG ulGopType; /* GOP type */
    ULONG ulIInterval; /* I-frame interval */
    ULONG ulEncMode; /* encoding mode */
    ULONG ulQuality; /* quality */
    ULONG ulSmoothValue; /* smoothing value */
} QUVO_QX_VIDEO_STREAM_CONF_S;

/* The encoding settings of a stream named by its number and mode (no type name, sent only) */
typedef struct QUVO_QX_ENCODER_CFG_EX_S
{
    ULONG ulStreamID; /* stream number */
    ULONG ulStreamMode; /* stream mode */
    QUVO_QX_VIDEO_STREAM_CONF_S stVideoStreamCfg; /* the stream's encoding settings */
} QUVO_QX_ENCODER_CFG_EX_S;

/* The video input mode: picture size and frame rate of the input ("QUVO-QX-VIDEOIN-MODE-CFG-S", sent and received) */
typedef struct QUVO_QX_VIDEOIN_MODE_CFG_S
{
    QUVO_QX_RESOLUTION_S stResolution; /* picture size */
    ULONG ulFrameRate; /* frame rate */
} QUVO_QX_VIDEOIN_MODE_CFG_S;

/* The form of a stream sent over TCP ("QUVO-QX-GB-TCP-STREAM-CFG-S", sent and received) */
typedef struct QUVO_QX_GB_TCP_STREAM_CFG_S
{
    BOOL_T bHasRTPHead; /* stream carries an RTP header (1) or not (0) */
    ULONG ulConnectMode; /* connection mode */
} QUVO_QX_GB_TCP_STREAM_CFG_S;

/* The multicast address of one RTSP stream ("QUVO-QX-RTSP-MULTICAST-ADDR-PARAM-S", sent and received) */
typedef struct QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S
{
    ULONG ulStreamID; /* stream number */
    QUVO_QX_ADDR_S stMulticastAddr; /* multicast address and port */
} QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S;

/* One stream that the device sends by itself to a receiver ("QUVO-QX-AUTOSEND-STREAM-INFO-S", sent and received) */
typedef struct QUVO_QX_AUTOSEND_STREAM_INFO_S
{
    ULONG ulStreamID; /* stream number */
    ULONG ulTransMode; /* transport mode */
    CHAR szIPAddr[64]; /* IP address of the receiver, as text */
    USHORT usPort; /* port of the receiver */
    USHORT usReserved; /* reserved */
} QUVO_QX_AUTOSEND_STREAM_INFO_S;

/* A region of interest of the encoding ("QUVO-QX-ROI-S", sent and received) */
typedef struct QUVO_QX_ROI_S
{
    BOOL_T bEnable; /* region on (1) or off (0) */
    QUVO_QX_RECTANGLE_S stArea; /* the region */
} QUVO_QX_ROI_S;

/* The audio input and output devices of a channel ("QUVO-QX-AUDIO-DEVICE-CFG-S", sent and received) */
typedef struct QUVO_QX_AUDIO_DEVICE_CFG_S
{
    ULONG ulAudioInDevice; /* audio input device */
    ULONG ulAudioOutDevice; /* audio output device */
} QUVO_QX_AUDIO_DEVICE_CFG_S;

/* The audio input's encoding ("QUVO-QX-AUDIO-IN-CFG-S", sent and received) */
typedef struct QUVO_QX_AUDIO_IN_CFG_S
{
    ULONG ulEncFormat; /* encoding format */
    ULONG ulSampling; /* sampling */
    ULONG ulBitRate; /* bit rate */
    BOOL_T bMute; /* muted (1) or not (0) */
    ULONG ulInputPlus;
} QUVO_QX_AUDIO_IN_CFG_S;

#endif
