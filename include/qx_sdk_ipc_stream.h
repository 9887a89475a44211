/*
 * Streams, encoding and audio: JPEG and video stream encoding, low delay, capture
 * encoding, RTSP authentication, the H.264 payload type, GB TCP streams, stream modes,
 * the lists of automatically sent streams, multiple video streams and RTSP multicast
 * addresses, the device's media streams, and the audio input, device, echo cancellation
 * and noise reduction.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device. The list functions
 * take a block of the list (qx_sdk_ipc_lists.h) with its size in *pulBufferLen.
 */
#ifndef QX_SDK_IPC_STREAM_H
#define QX_SDK_IPC_STREAM_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetJPEGCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_JPEG_CFG_S *pstJPEGCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetJPEGCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_JPEG_CFG_S *pstJPEGCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoStreamCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl,
                                                        QUVO_QX_VIDEO_STREAM_CONF_S *pstVideoStreamCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoStreamCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl,
                                                        const QUVO_QX_VIDEO_STREAM_CONF_S *pstVideoStreamCfg);
/* Answers the plain stream setting of the channel and sub-channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoStreamCfgEx(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl,
                                                          QUVO_QX_VIDEO_STREAM_CONF_S *pstEncoderCfgEx);
/* The stream named by pstEncoderCfgEx->ulStreamID, without a channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoStreamCfgEx(const CHAR *pcUserID,
                                                          const QUVO_QX_ENCODER_CFG_EX_S *pstEncoderCfgEx);
/* Low delay; the Sets send the value their pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLowDelayCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulLowDelayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLowDelayCfg(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulLowDelayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVKDLowDelayCfg(const CHAR *pcUserID, ULONG *pulLowDelay);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVKDLowDelayCfg(const CHAR *pcUserID, const ULONG *pulLowDelay);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ChangeStreamMode(const CHAR *pcUserID, ULONG ulStreamID, ULONG ulStreamMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCaptureImageCfg(const CHAR *pcUserID,
                                                         QUVO_QX_CAPTURE_ENCODE_CFG_S *pstCaptureImageCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCaptureImageCfg(const CHAR *pcUserID,
                                                         const QUVO_QX_CAPTURE_ENCODE_CFG_S *pstCaptureImageCfg);
/* Channel 0; the Sets send the value their pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRtspAuthMode(const CHAR *pcUserID, ULONG *pulMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRtspAuthMode(const CHAR *pcUserID, const ULONG *pulMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetH264PayloadTypeCfg(const CHAR *pcUserID, ULONG *pulPayloadType);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetH264PayloadTypeCfg(const CHAR *pcUserID, const ULONG *pulPayloadType);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetGBTCPStreamCfg(const CHAR *pcUserID, QUVO_QX_GB_TCP_STREAM_CFG_S *pstGBTCPStreamCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetGBTCPStreamCfg(const CHAR *pcUserID,
                                                        const QUVO_QX_GB_TCP_STREAM_CFG_S *pstGBTCPStreamCfg);

/* The automatically sent streams: on success *pulBufferLen keeps the caller's value and
 * ulStreamNum holds the entries received. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAutoSendStreamCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                           QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *pstStreamCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAutoSendStreamCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *pstStreamCfg);
/* Multiple video streams of channel 0: the block is required also to ask for the size. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMutiVideoStreamCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                            QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *pstMutiVideoCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMutiVideoStreamCfg(const CHAR *pcUserID,
                                                            const QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *pstMutiVideoCfg);
/* RTSP multicast addresses of channel 0; an answer without addresses gives
 * ERR_SDK_COMMON_FAIL and leaves the block and *pulBufferLen as they were. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRTSPMulticastAddrCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                              QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *pstRTSPMulticastAddrCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRTSPMulticastAddrCfg(const CHAR *pcUserID,
                                                              const QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *pstRTSPMulticastAddrCfg);

/* The device's media streams: QX_SDK_MEDIA_STREAM_NEED bytes a stream (no header), the
 * entries written one after another from pstStream; *pulBufferLen / QX_SDK_MEDIA_STREAM_NEED
 * is their number. pcDeviceIP (64 bytes) receives the session's device address. */
#define QX_SDK_MEDIA_STREAM_NEED 148
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMediaStreamInfo(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                         QX_SDK_STREAM_INFO_S *pstStream, CHAR *pcDeviceIP);
/* Stops the device stream registered under ulStreamHandle (QX_SDK_AddStream2List);
 * ERR_SDK_DEV_STREAM_NOT_EXIST for an unknown handle. The record stays registered. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopMediaStream(const CHAR *pcUserID, ULONG ulStreamHandle);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioInCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AUDIO_IN_CFG_S *pstAudioInCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioInCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_AUDIO_IN_CFG_S *pstAudioInCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioDevice(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_AUDIO_DEVICE_CFG_S *pstAudioDevice);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioDevice(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_AUDIO_DEVICE_CFG_S *pstAudioDevice);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAecCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AEC_CFG_S *pstAecCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAecCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_AEC_CFG_S *pstAecCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNRCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NOISE_REDUCTION_CFG_S *pstNRCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNRCfg(const CHAR *pcUserID, ULONG ulChannel,
                                               const QUVO_QX_NOISE_REDUCTION_CFG_S *pstNRCfg);

QX_SDK_EXTERN_C_END

#endif
