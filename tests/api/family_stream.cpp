/* Streams, encoding and audio settings: the structures their exports take and one
 * invoker per export of the table. */
#include "config_harness.h"

// Describes, through the harness macros, which members of each stream, encoder, capture and audio
// structure are of interest, then ties the exports to the case table stream.cases under the family
// name stream. A member given with QX_API_F is only named, while QX_API_FV adds two explicit
// values, as with bMute and its 0 and 1. A member may be a path into a nested structure, as
// stVideoStreamCfg.ulFrameRate shows. The exports are listed as Get and Set pairs, apart from
// QX_SDK_ChangeStreamMode, which stands alone. A new export needs its invoker in the family list,
// and a structure not yet described here needs its own entry above that list.
QX_API_TYPE(QUVO_QX_JPEG_CFG_S, QX_API_F(QUVO_QX_JPEG_CFG_S, ulJPEGSize), QX_API_F(QUVO_QX_JPEG_CFG_S, ulTGSyntJPEGSize))
QX_API_TYPE(QUVO_QX_VIDEO_STREAM_CONF_S, QX_API_FV(QUVO_QX_VIDEO_STREAM_CONF_S, bIsEnable, 1, 0),
            QX_API_F(QUVO_QX_VIDEO_STREAM_CONF_S, ulBitRate), QX_API_F(QUVO_QX_VIDEO_STREAM_CONF_S, ulSmoothValue))
QX_API_TYPE(QUVO_QX_ENCODER_CFG_EX_S, QX_API_F(QUVO_QX_ENCODER_CFG_EX_S, ulStreamID),
            QX_API_F(QUVO_QX_ENCODER_CFG_EX_S, ulStreamMode),
            QX_API_F(QUVO_QX_ENCODER_CFG_EX_S, stVideoStreamCfg.ulFrameRate))
QX_API_TYPE(QUVO_QX_CAPTURE_ENCODE_CFG_S, QX_API_F(QUVO_QX_CAPTURE_ENCODE_CFG_S, ulType))
QX_API_TYPE(QUVO_QX_GB_TCP_STREAM_CFG_S, QX_API_FV(QUVO_QX_GB_TCP_STREAM_CFG_S, bHasRTPHead, 1, 0),
            QX_API_F(QUVO_QX_GB_TCP_STREAM_CFG_S, ulConnectMode))
QX_API_TYPE(QUVO_QX_AUDIO_IN_CFG_S, QX_API_F(QUVO_QX_AUDIO_IN_CFG_S, ulEncFormat),
            QX_API_FV(QUVO_QX_AUDIO_IN_CFG_S, bMute, 0, 1), QX_API_F(QUVO_QX_AUDIO_IN_CFG_S, ulInputPlus))
QX_API_TYPE(QUVO_QX_AUDIO_DEVICE_CFG_S, QX_API_F(QUVO_QX_AUDIO_DEVICE_CFG_S, ulAudioInDevice),
            QX_API_F(QUVO_QX_AUDIO_DEVICE_CFG_S, ulAudioOutDevice))
QX_API_TYPE(QUVO_QX_AEC_CFG_S, QX_API_F(QUVO_QX_AEC_CFG_S, ulEnable))
QX_API_TYPE(QUVO_QX_NOISE_REDUCTION_CFG_S, QX_API_FV(QUVO_QX_NOISE_REDUCTION_CFG_S, bEnable, 1, 0),
            QX_API_F(QUVO_QX_NOISE_REDUCTION_CFG_S, ulStrenth))

QX_API_FAMILY(stream, "stream.cases", QX_API_INVOKER(QX_SDK_GetJPEGCfg), QX_API_INVOKER(QX_SDK_SetJPEGCfg),
              QX_API_INVOKER(QX_SDK_GetVideoStreamCfg), QX_API_INVOKER(QX_SDK_SetVideoStreamCfg),
              QX_API_INVOKER(QX_SDK_GetVideoStreamCfgEx), QX_API_INVOKER(QX_SDK_SetVideoStreamCfgEx),
              QX_API_INVOKER(QX_SDK_GetLowDelayCfg), QX_API_INVOKER(QX_SDK_SetLowDelayCfg),
              QX_API_INVOKER(QX_SDK_GetVKDLowDelayCfg), QX_API_INVOKER(QX_SDK_SetVKDLowDelayCfg),
              QX_API_INVOKER(QX_SDK_ChangeStreamMode), QX_API_INVOKER(QX_SDK_GetCaptureImageCfg),
              QX_API_INVOKER(QX_SDK_SetCaptureImageCfg), QX_API_INVOKER(QX_SDK_GetRtspAuthMode),
              QX_API_INVOKER(QX_SDK_SetRtspAuthMode), QX_API_INVOKER(QX_SDK_GetH264PayloadTypeCfg),
              QX_API_INVOKER(QX_SDK_SetH264PayloadTypeCfg), QX_API_INVOKER(QX_SDK_GetGBTCPStreamCfg),
              QX_API_INVOKER(QX_SDK_SetGBTCPStreamCfg), QX_API_INVOKER(QX_SDK_GetAudioInCfg),
              QX_API_INVOKER(QX_SDK_SetAudioInCfg), QX_API_INVOKER(QX_SDK_GetAudioDevice),
              QX_API_INVOKER(QX_SDK_SetAudioDevice), QX_API_INVOKER(QX_SDK_GetAecCfg), QX_API_INVOKER(QX_SDK_SetAecCfg),
              QX_API_INVOKER(QX_SDK_GetNRCfg), QX_API_INVOKER(QX_SDK_SetNRCfg));
