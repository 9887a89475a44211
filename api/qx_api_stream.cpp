/*
 * Streams, encoding and audio: one row and one call per export (qx_sdk_ipc_stream.h);
 * the three stream lists, the media stream information and the stop of a media stream
 * at the end of the file.
 */
#include "qx_api_list.h"

using namespace qx::api;

extern "C" {

// A Row holds the log texts of one export by position: the first for a refused argument, the
// second for a user ID without a session, the third for a failed operation. The %p slots of the
// first text take pcUserID and then the pointers in the braces of the call below, in that order,
// so a pointer added there needs a slot here. Being constexpr at namespace scope, the rows stay
// private to this source file even inside extern "C".
constexpr Row kGetJPEGCfg{"input param invalid pcUserID[%p] pstJPEGCfg[%p]", kNoUserTight, "soap_call_SDK_GetJPEGCfg fail"};
// A get hands the caller's record straight to the soap call as its last argument, which is where
// gSOAP delivers the response. No local copy is made here, so the caller's memory must stay valid
// until the function returns.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetJPEGCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_JPEG_CFG_S *pstJPEGCfg)
{
    // The lambda captures the arguments by reference, so it may run only while this function is
    // still active. Keeping it for later use would leave it with dangling references.
    return call(kGetJPEGCfg, pcUserID, {pstJPEGCfg}, [&](Op &op) { return soap_call_SDK_GetJPEGCfg(OP_ARGS, pcUserID, ulChlId, pstJPEGCfg); });
}

constexpr Row kSetJPEGCfg{"input param invalid pcUserID[%p] pstJPEGCfg[%p]", kNoUserTight, "soap_call_SDK_SetJPEGCfg fail"};
// A set has no data to hand back, so op.result fills the response place at the end of the argument
// list and the caller's record is const input.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetJPEGCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_JPEG_CFG_S *pstJPEGCfg)
{
    return call(kSetJPEGCfg, pcUserID, {pstJPEGCfg}, [&](Op &op) { return soap_call_SDK_SetJPEGCfg(OP_ARGS, pcUserID, ulChlId, pstJPEGCfg, op.result); });
}

constexpr Row kGetVideoStreamCfg{"input param invalid pcUserID[%p] pstVideoStreamCfg[%p]", kNoUserTight, "soap_call_SDK_GetVideoStreamCfg fail"};
// ulChlId and ulSubChl are forwarded as given; this function tests no range, only the two pointers
// are named for checking.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoStreamCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl, QUVO_QX_VIDEO_STREAM_CONF_S *pstVideoStreamCfg)
{
    return call(kGetVideoStreamCfg, pcUserID, {pstVideoStreamCfg}, [&](Op &op) { return soap_call_SDK_GetVideoStreamCfg(OP_ARGS, pcUserID, ulChlId, ulSubChl, pstVideoStreamCfg); });
}

constexpr Row kSetVideoStreamCfg{"input param invalid: pcUserID[%p] pstVideoStreamCfg[%p]", kNoUserTight, "soap_call_SDK_SetVideoStreamCfg fail"};
// The soap call expects channel, sub-channel, record. The two indexes are both ULONG, so swapping
// them would still compile and would address another stream.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoStreamCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl, const QUVO_QX_VIDEO_STREAM_CONF_S *pstVideoStreamCfg)
{
    return call(kSetVideoStreamCfg, pcUserID, {pstVideoStreamCfg}, [&](Op &op) { return soap_call_SDK_SetVideoStreamCfg(OP_ARGS, pcUserID, ulChlId, ulSubChl, pstVideoStreamCfg, op.result); });
}

constexpr Row kGetVideoStreamCfgEx{"input param invalid pcUserID[%p] pstEncoderCfgEx[%p]", kNoUserTight, "soap_call_SDK_GetVideoStreamCfgEx fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoStreamCfgEx(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChl, QUVO_QX_VIDEO_STREAM_CONF_S *pstEncoderCfgEx)
{
    return call(kGetVideoStreamCfgEx, pcUserID, {pstEncoderCfgEx}, [&](Op &op) { return soap_call_SDK_GetVideoStreamCfgEx(OP_ARGS, pcUserID, ulChlId, ulSubChl, pstEncoderCfgEx); });
}

constexpr Row kSetVideoStreamCfgEx{"input param invalid: pcUserID[%p] pstEncoderCfgEx[%p]", kNoUserTight, "soap_call_SDK_SetVideoStreamCfgEx fail"};
// Unlike QX_SDK_SetVideoStreamCfg this set has no channel or sub-channel argument; the user ID and
// the record are all the caller supplies.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoStreamCfgEx(const CHAR *pcUserID, const QUVO_QX_ENCODER_CFG_EX_S *pstEncoderCfgEx)
{
    return call(kSetVideoStreamCfgEx, pcUserID, {pstEncoderCfgEx}, [&](Op &op) { return soap_call_SDK_SetVideoStreamCfgEx(OP_ARGS, pcUserID, pstEncoderCfgEx, op.result); });
}

constexpr Row kGetLowDelayCfg{"input param invalid pcUserID[%p] pulLowDelayCfg[%p]", kNoUserTight, "soap_call_SDK_GetLowDelayCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLowDelayCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulLowDelayCfg)
{
    return call(kGetLowDelayCfg, pcUserID, {pulLowDelayCfg}, [&](Op &op) { return soap_call_SDK_GetLowDelayCfg(OP_ARGS, pcUserID, ulChlId, pulLowDelayCfg); });
}

constexpr Row kSetLowDelayCfg{"input param invalid: pcUserID[%p] pulLowDelayCfg[%p]", kNoUserTight, "soap_call_SDK_SetLowDelayCfg fail"};
// The value comes by pointer although it is a single ULONG. That lets it be listed in the braces
// like a record, and the pointer itself goes to the soap call without being read here.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLowDelayCfg(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulLowDelayCfg)
{
    return call(kSetLowDelayCfg, pcUserID, {pulLowDelayCfg}, [&](Op &op) { return soap_call_SDK_SetLowDelayCfg(OP_ARGS, pcUserID, ulChlId, pulLowDelayCfg, op.result); });
}

// This failure text has a slot, unlike the ones above it. The %s takes the user ID, which reaches
// the log without being passed as an extra argument below.
constexpr Row kGetVKDLowDelayCfg{"input param invalid, pcUserID[%p] pulLowDelay[%p]", kNoUserBlank, "soap_call_SDK_GetVKDLowDelayCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVKDLowDelayCfg(const CHAR *pcUserID, ULONG *pulLowDelay)
{
    return call(kGetVKDLowDelayCfg, pcUserID, {pulLowDelay}, [&](Op &op) { return soap_call_SDK_GetVKDLowDelayCfg(OP_ARGS, pcUserID, pulLowDelay); });
}

constexpr Row kSetVKDLowDelayCfg{"input param invalid, pcUserID[%p] pulLowDelay[%p]", kNoUserBlank, "soap_call_SDK_SetVKDLowDelayCfg fail, pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVKDLowDelayCfg(const CHAR *pcUserID, const ULONG *pulLowDelay)
{
    return call(kSetVKDLowDelayCfg, pcUserID, {pulLowDelay}, [&](Op &op) { return soap_call_SDK_SetVKDLowDelayCfg(OP_ARGS, pcUserID, pulLowDelay, op.result); });
}

constexpr Row kChangeStreamMode{"Input param invalid, pcUserID[%p]", kNoUserTight, "soap_call_SDK_ChangeStreamMode fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ChangeStreamMode(const CHAR *pcUserID, ULONG ulStreamID, ULONG ulStreamMode)
{
    // The empty braces mean that pcUserID is the only pointer to check, which is why the check
    // text has a single slot. The stream ID and mode are plain values and go out untested by this
    // function.
    return call(kChangeStreamMode, pcUserID, {}, [&](Op &op) { return soap_call_SDK_ChangeStreamMode(OP_ARGS, pcUserID, ulStreamID, ulStreamMode, op.result); });
}

constexpr Row kGetCaptureImageCfg{"input param invalid, pcUserID[%p] pstCaptureImageCfg[%p]", kNoUserBlank, "soap_call_SDK_GetCaptureImageCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCaptureImageCfg(const CHAR *pcUserID, QUVO_QX_CAPTURE_ENCODE_CFG_S *pstCaptureImageCfg)
{
    return call(kGetCaptureImageCfg, pcUserID, {pstCaptureImageCfg}, [&](Op &op) { return soap_call_SDK_GetCaptureImageCfg(OP_ARGS, pcUserID, pstCaptureImageCfg); });
}

constexpr Row kSetCaptureImageCfg{"input param invalid: pcUserID[%p], pstCaptureImageCfg[%p].", kNoUserTight, "soap_call_SDK_SetCaptureImageCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCaptureImageCfg(const CHAR *pcUserID, const QUVO_QX_CAPTURE_ENCODE_CFG_S *pstCaptureImageCfg)
{
    return call(kSetCaptureImageCfg, pcUserID, {pstCaptureImageCfg}, [&](Op &op) { return soap_call_SDK_SetCaptureImageCfg(OP_ARGS, pcUserID, pstCaptureImageCfg, op.result); });
}

constexpr Row kGetRtspAuthMode{"Input param invalid, pcUserID[%p] pulMode[%p]", kNoUserTight, "soap_call_SDK_GetRtspAuthMode fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRtspAuthMode(const CHAR *pcUserID, ULONG *pulMode)
{
    // The literal 0 stands where the exports above pass ulChlId, so the caller has no say in the
    // channel. The set below and the two pairs after it pass the same 0; a get and its set must
    // agree on it to address the same setting.
    return call(kGetRtspAuthMode, pcUserID, {pulMode}, [&](Op &op) { return soap_call_SDK_GetRtspAuthMode(OP_ARGS, pcUserID, 0, pulMode); });
}

constexpr Row kSetRtspAuthMode{"Input param invalid, pcUserID[%p] pulMode[%p]", kNoUserTight, "soap_call_SDK_SetRtspAuthMode fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRtspAuthMode(const CHAR *pcUserID, const ULONG *pulMode)
{
    return call(kSetRtspAuthMode, pcUserID, {pulMode}, [&](Op &op) { return soap_call_SDK_SetRtspAuthMode(OP_ARGS, pcUserID, 0, pulMode, op.result); });
}

constexpr Row kGetH264PayloadTypeCfg{"Input param invalid, pcUserID[%p] pulPayloadType[%p]", kNoUserTight, "soap_call_SDK_GetH264PayloadTypeCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetH264PayloadTypeCfg(const CHAR *pcUserID, ULONG *pulPayloadType)
{
    return call(kGetH264PayloadTypeCfg, pcUserID, {pulPayloadType}, [&](Op &op) { return soap_call_SDK_GetH264PayloadTypeCfg(OP_ARGS, pcUserID, 0, pulPayloadType); });
}

constexpr Row kSetH264PayloadTypeCfg{"Input param invalid, pcUserID[%p] pulPayloadType[%p]", kNoUserTight, "soap_call_SDK_SetH264PayloadTypeCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetH264PayloadTypeCfg(const CHAR *pcUserID, const ULONG *pulPayloadType)
{
    // The payload type is not read or range-checked here; the pointer is forwarded, and the value
    // behind it must not change until the call returns.
    return call(kSetH264PayloadTypeCfg, pcUserID, {pulPayloadType}, [&](Op &op) { return soap_call_SDK_SetH264PayloadTypeCfg(OP_ARGS, pcUserID, 0, pulPayloadType, op.result); });
}

constexpr Row kGetGBTCPStreamCfg{"Input param invalid, pcUserID[%p] pstGBTCPStreamCfg[%p]", kNoUserTight, "soap_call_SDK_GetGBTCPStreamCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetGBTCPStreamCfg(const CHAR *pcUserID, QUVO_QX_GB_TCP_STREAM_CFG_S *pstGBTCPStreamCfg)
{
    return call(kGetGBTCPStreamCfg, pcUserID, {pstGBTCPStreamCfg}, [&](Op &op) { return soap_call_SDK_GetGBTCPStreamCfg(OP_ARGS, pcUserID, 0, pstGBTCPStreamCfg); });
}

constexpr Row kSetGBTCPStreamCfg{"Input param invalid, pcUserID[%p] pstGBTCPStreamCfg[%p]", kNoUserTight, "soap_call_SDK_SetGBTCPStreamCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetGBTCPStreamCfg(const CHAR *pcUserID, const QUVO_QX_GB_TCP_STREAM_CFG_S *pstGBTCPStreamCfg)
{
    return call(kSetGBTCPStreamCfg, pcUserID, {pstGBTCPStreamCfg}, [&](Op &op) { return soap_call_SDK_SetGBTCPStreamCfg(OP_ARGS, pcUserID, 0, pstGBTCPStreamCfg, op.result); });
}

// The failure text now has two slots: %s for the user ID and %lu for the channel. Each %lu needs a
// value behind the lambda in the call, as the audio exports from here on show.
constexpr Row kGetAudioInCfg{"input param invalid, pcUserID[%p] pstAudioInCfg[%p]", kNoUserBlank, "soap_call_SDK_GetAudioInCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioInCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AUDIO_IN_CFG_S *pstAudioInCfg)
{
    // ulChannel appears twice for different purposes: inside the lambda it is part of the request,
    // and behind the lambda it only feeds the %lu of the failure text. Dropping the second one
    // would leave that slot without a value.
    return call(kGetAudioInCfg, pcUserID, {pstAudioInCfg}, [&](Op &op) { return soap_call_SDK_GetAudioInCfg(OP_ARGS, pcUserID, ulChannel, pstAudioInCfg); }, ulChannel);
}

constexpr Row kSetAudioInCfg{"input param invalid, pcUserID[%p] pstAudioInCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAudioInCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioInCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_AUDIO_IN_CFG_S *pstAudioInCfg)
{
    return call(kSetAudioInCfg, pcUserID, {pstAudioInCfg}, [&](Op &op) { return soap_call_SDK_SetAudioInCfg(OP_ARGS, pcUserID, ulChannel, pstAudioInCfg, op.result); }, ulChannel);
}

constexpr Row kGetAudioDevice{"input param invalid, pcUserID[%p] pstAudioDevice[%p]", kNoUserBlank, "soap_call_SDK_GetAudioDevice fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAudioDevice(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AUDIO_DEVICE_CFG_S *pstAudioDevice)
{
    return call(kGetAudioDevice, pcUserID, {pstAudioDevice}, [&](Op &op) { return soap_call_SDK_GetAudioDevice(OP_ARGS, pcUserID, ulChannel, pstAudioDevice); }, ulChannel);
}

constexpr Row kSetAudioDevice{"input param invalid, pcUserID[%p] pstAudioDevice[%p]", kNoUserBlank, "soap_call_SDK_SetAudioDevice fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAudioDevice(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_AUDIO_DEVICE_CFG_S *pstAudioDevice)
{
    // The set passes the channel for the log in the same way as the get, so a failed pair can be
    // told apart by channel in the log; op.result still has to be the last soap argument.
    return call(kSetAudioDevice, pcUserID, {pstAudioDevice}, [&](Op &op) { return soap_call_SDK_SetAudioDevice(OP_ARGS, pcUserID, ulChannel, pstAudioDevice, op.result); }, ulChannel);
}

constexpr Row kGetAecCfg{"input param invalid, pcUserID[%p] pstAecCfg[%p]", kNoUserBlank, "soap_call_SDK_GetAecCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAecCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_AEC_CFG_S *pstAecCfg)
{
    return call(kGetAecCfg, pcUserID, {pstAecCfg}, [&](Op &op) { return soap_call_SDK_GetAecCfg(OP_ARGS, pcUserID, ulChannel, pstAecCfg); }, ulChannel);
}

constexpr Row kSetAecCfg{"input param invalid, pcUserID[%p] pstAecCfg[%p]", kNoUserBlank, "soap_call_SDK_SetAecCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAecCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_AEC_CFG_S *pstAecCfg)
{
    return call(kSetAecCfg, pcUserID, {pstAecCfg}, [&](Op &op) { return soap_call_SDK_SetAecCfg(OP_ARGS, pcUserID, ulChannel, pstAecCfg, op.result); }, ulChannel);
}

constexpr Row kGetNRCfg{"input param invalid, pcUserID[%p] pstNRCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNRCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNRCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NOISE_REDUCTION_CFG_S *pstNRCfg)
{
    return call(kGetNRCfg, pcUserID, {pstNRCfg}, [&](Op &op) { return soap_call_SDK_GetNRCfg(OP_ARGS, pcUserID, ulChannel, pstNRCfg); }, ulChannel);
}

constexpr Row kSetNRCfg{"input param invalid, pcUserID[%p] pstNRCfg[%p]", kNoUserBlank, "soap_call_SDK_SetNRCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNRCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_NOISE_REDUCTION_CFG_S *pstNRCfg)
{
    return call(kSetNRCfg, pcUserID, {pstNRCfg}, [&](Op &op) { return soap_call_SDK_SetNRCfg(OP_ARGS, pcUserID, ulChannel, pstNRCfg, op.result); }, ulChannel);
}

/* Automatically sent streams: the entries received, the caller's length kept. */
constexpr ListShape<QX_SDK_AUTOSEND_STREAM_CFG_S, QUVO_QX_AUTOSEND_STREAM_INFO_S> kAutoSendList{
    &QX_SDK_AUTOSEND_STREAM_CFG_S::ulStreamNum,
    &QX_SDK_AUTOSEND_STREAM_CFG_S::__sizeAutoSendStream,
    &QX_SDK_AUTOSEND_STREAM_CFG_S::pstAutoSendStream,
    offsetof(QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S, ulStreamNum),
    offsetof(QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S, astAutoSendStream),
    NoArray::Empty,
    false,
    true};
// The two slots are the length the caller offered and the length needed, in that order. Only this
// first text is given; kMutiVideoTexts below adds a second one for an absent array.
constexpr ListTexts kAutoSendTexts{"ulBufferLen[%lu] less than need[%lu]"};

constexpr Row kGetAutoSendStreamCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstStreamCfg[%p]",
                                    kNoUserBlank, "soap_call_SDK_GetAutoSendStreamCfg fail"};
// pulBufferLen points to the size in bytes of the block at pstStreamCfg, and is an in-out
// argument. The block is one flat piece of memory, a header followed by its entries, whereas the
// wire structure holds a pointer to a separate array; kAutoSendList describes how the one maps to
// the other.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetAutoSendStreamCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                           QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *pstStreamCfg)
{
    // There is no check of the pointers before this call, in contrast to
    // QX_SDK_GetMutiVideoStreamCfg, so list_get alone decides what a NULL block means.
    return list_get(kGetAutoSendStreamCfg, kAutoSendTexts, kAutoSendList, pcUserID, pulBufferLen, pstStreamCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_AUTOSEND_STREAM_CFG_S *pstWire) {
                        // The lambda gets the length as a value and sends it with the request.
                        // pstWire is the wire form supplied by list_get, not the caller's block.
                        return soap_call_SDK_GetAutoSendStreamCfg(OP_ARGS, pcUserID, ulChannel, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetAutoSendStreamCfg{"input param invalid, pcUserID[%p] pstStreamCfg[%p]", kNoUserBlank,
                                    "soap_call_SDK_SetAutoSendStreamCfg fail"};
// No length argument accompanies the block, so its ulStreamNum is the only statement of how many
// entries follow. The caller must really have that many entries behind the header.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAutoSendStreamCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *pstStreamCfg)
{
    // The shape and the texts are the same objects the get uses. A change to the layout of the
    // block or the wire structure is therefore made once, in kAutoSendList, and reaches both
    // directions.
    return list_set(kSetAutoSendStreamCfg, kAutoSendTexts, kAutoSendList, pcUserID, pstStreamCfg,
                    [&](Op &op, QX_SDK_AUTOSEND_STREAM_CFG_S *pstWire) {
                        return soap_call_SDK_SetAutoSendStreamCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result);
                    });
}

/* Multiple video streams of channel 0: the block is required even for a size query. */
constexpr ListShape<QX_SDK_MUTIVIDEO_ENCODER_CFG_S, QUVO_QX_VIDEO_ENCODER_CFG_S> kMutiVideoList{
    &QX_SDK_MUTIVIDEO_ENCODER_CFG_S::ulStreamNum,
    &QX_SDK_MUTIVIDEO_ENCODER_CFG_S::__sizeVideoEncoderCfg,
    &QX_SDK_MUTIVIDEO_ENCODER_CFG_S::pstVideoEncoderCfg,
    offsetof(QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S, ulStreamNum),
    offsetof(QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S, astVideoEncoderCfg),
    NoArray::Fails};
// The second text reports the array pointer itself, hence the %p; it goes with NoArray::Fails in
// the shape above, where an answer without an array counts as a failure.
constexpr ListTexts kMutiVideoTexts{"ulBufferLen[%lu] less than need[%lu]", "param invalid, pstVideoEncoderCfg[%p]"};

constexpr Row kGetMutiVideoStreamCfg{"Input param invalid, pcUserID[%p] pstMutiVideoCfg[%p]", kNoUserTight,
                                     "soap_call_SDK_GetMutiVideoStreamCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMutiVideoStreamCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                            QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *pstMutiVideoCfg)
{
    // This check comes before list_get so that a NULL block is refused here, before a session is
    // looked up or the device is asked. A caller who only wants the size must still pass a block.
    if (!pcUserID || !pulBufferLen || !pstMutiVideoCfg)
    {
        // The row's text has two slots, so just the user ID and the block are handed over,
        // although pulBufferLen is tested as well. The list in the braces must match the slots,
        // not the condition.
        log_check(kGetMutiVideoStreamCfg, pcUserID, {pstMutiVideoCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return list_get(kGetMutiVideoStreamCfg, kMutiVideoTexts, kMutiVideoList, pcUserID, pulBufferLen, pstMutiVideoCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_MUTIVIDEO_ENCODER_CFG_S *pstWire) {
                        // The 0 is the fixed channel, followed by the length from list_get. The
                        // RTSP counterpart below has no such length in its request and therefore
                        // cannot use list_get in this form.
                        return soap_call_SDK_GetMutiVideoStreamCfg(OP_ARGS, pcUserID, 0, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetMutiVideoStreamCfg{"Input param invalid, pcUserID[%p] pstMutiVideoCfg[%p]", kNoUserTight,
                                     "soap_call_SDK_SetMutiVideoStreamCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMutiVideoStreamCfg(const CHAR *pcUserID,
                                                            const QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *pstMutiVideoCfg)
{
    return list_set(kSetMutiVideoStreamCfg, kMutiVideoTexts, kMutiVideoList, pcUserID, pstMutiVideoCfg,
                    [&](Op &op, QX_SDK_MUTIVIDEO_ENCODER_CFG_S *pstWire) {
                        // The channel is again the fixed 0, so the set writes to the same place
                        // the get reads from.
                        return soap_call_SDK_SetMutiVideoStreamCfg(OP_ARGS, pcUserID, 0, pstWire, op.result);
                    });
}

/* RTSP multicast addresses of channel 0: the request carries no length, an answer
 * without addresses fails before anything is written, and a fitting answer keeps the
 * caller's length. */
constexpr ListShape<QX_SDK_RTSP_MULTICAST_ADDR_CFG_S, QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S> kRtspMulticastList{
    &QX_SDK_RTSP_MULTICAST_ADDR_CFG_S::ulMulticastAddrNum,
    &QX_SDK_RTSP_MULTICAST_ADDR_CFG_S::__sizeMulticastAddrParam,
    &QX_SDK_RTSP_MULTICAST_ADDR_CFG_S::pstMulticastAddrParam,
    offsetof(QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S, ulMulticastAddrNum),
    offsetof(QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S, astMulticastAddrParam),
    NoArray::Fails};
constexpr ListTexts kRtspMulticastTexts{"ulBufferLen[%lu] less than need[%lu]"};

constexpr Row kGetRTSPMulticastAddrCfg{"Input param invalid, pcUserID[%p] pstRTSPMulticastAddrCfg[%p]", kNoUserTight,
                                       "Get RTSP MulticastAddrCfg fail"};
// The length handling is described apart from the list shape because the get below works without
// list_get. It borrows the short-buffer text from kRtspMulticastTexts and the row from the line
// above, so it must be declared after both.
constexpr LengthRow kRtspMulticastLength{kRtspMulticastTexts.stShort, FitLength::Kept, kGetRTSPMulticastAddrCfg};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRTSPMulticastAddrCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                              QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *pstRTSPMulticastAddrCfg)
{
    // All three pointers are required, so there is no way to ask for the size with a NULL block.
    // The test stands before the frame is opened, so a bad argument never reaches the session
    // lookup.
    if (!pcUserID || !pulBufferLen || !pstRTSPMulticastAddrCfg)
    {
        log_check(kGetRTSPMulticastAddrCfg, pcUserID, {pstRTSPMulticastAddrCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // From here the steps of a list get are spelled out: open the session, run the operation, work
    // out the need, then copy. The frame has to outlive the copy, since stWire is filled through
    // it and read until the return.
    Frame frame(kGetRTSPMulticastAddrCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_RTSP_MULTICAST_ADDR_CFG_S stWire;
    // Clearing the wire structure first means that a field the answer leaves out reads as 0 or
    // NULL. The NULL test on pstMulticastAddrParam below depends on this.
    std::memset(&stWire, 0, sizeof stWire);
    // The answer goes into stWire, not into the caller's block, because the wire form has a
    // pointer to its array where the block has the elements themselves.
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetRTSPMulticastAddrCfg(OP_ARGS, pcUserID, 0, &stWire); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const ULONG ulStated = stWire.ulMulticastAddrNum;
    // The need is worked out from the count the answer states, not from the count of elements it
    // carries, and in 64 bits so that a large stated count is compared at its true size.
    const std::uint64_t ullNeed = list_need(kRtspMulticastList.ulHeader, sizeof(QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S), ulStated);
    // The lambda is the step that writes to the caller's block; give_length gets it together with
    // the need and the caller's length, so that it can decide about the room before anything is
    // copied.
    return give_length(kRtspMulticastLength, pulBufferLen, ullNeed, [&] {
        if (!stWire.pstMulticastAddrParam)
        {
            QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "pstMulticastAddrParam is Null");
            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
        }
        // The stated count and the carried count, __sizeMulticastAddrParam, come from the device
        // as separate numbers and may differ. ulCopied is the one to use for reading the array, as
        // reading by ulStated alone could run past its end.
        const ULONG ulCopied = list_copied(ulStated, stWire.pstMulticastAddrParam, stWire.__sizeMulticastAddrParam);
        // The caller sees the number of elements really copied, so the count in the block and the
        // entries behind it agree.
        pstRTSPMulticastAddrCfg->ulMulticastAddrNum = ulCopied;
        std::memcpy(pstRTSPMulticastAddrCfg->astMulticastAddrParam, stWire.pstMulticastAddrParam,
                    sizeof(QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S) * ulCopied);
        // Both returns are cast to ULONG because the return type of the lambda is deduced and has
        // to be the same on each path.
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr Row kSetRTSPMulticastAddrCfg{"Input param invalid, pcUserID[%p] pstRTSPMulticastAddrCfg[%p]", kNoUserTight,
                                       "soap_call_SDK_SetRTSPMulticastAddrCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRTSPMulticastAddrCfg(const CHAR *pcUserID,
                                                              const QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *pstRTSPMulticastAddrCfg)
{
    // The set needs none of the special steps of the get, so it goes through list_set with the
    // shared shape; there is no length to negotiate when the caller's block is the input.
    return list_set(kSetRTSPMulticastAddrCfg, kRtspMulticastTexts, kRtspMulticastList, pcUserID,
                    pstRTSPMulticastAddrCfg, [&](Op &op, QX_SDK_RTSP_MULTICAST_ADDR_CFG_S *pstWire) {
                        return soap_call_SDK_SetRTSPMulticastAddrCfg(OP_ARGS, pcUserID, 0, pstWire, op.result);
                    });
}

/* The device's media streams: a fixed need a stream and no header; the session's device
 * address handed back beside them. */
constexpr Row kGetMediaStreamInfo{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstStream[%p] pcDeviceIP[%p]",
                                  kNoUserBlank, "soap_call_SDK_GetMediaStreamInfo fail"};
constexpr LengthRow kMediaStreamLength{"Buffer size[%lu] less than need[%lu]", FitLength::Need, kGetMediaStreamInfo};
// The caller's pcDeviceIP must have room for this many bytes, since the export clears the whole of
// it and receives no length for it.
constexpr std::size_t kDeviceIPSize = 64;
// ulBufferLen covers only the array at pstStream. The array starts at the first byte of the
// buffer, with no count in front of it.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMediaStreamInfo(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                         QX_SDK_STREAM_INFO_S *pstStream, CHAR *pcDeviceIP)
{
    if (!pcUserID || !pulBufferLen || !pstStream || !pcDeviceIP)
    {
        log_check(kGetMediaStreamInfo, pcUserID, {pulBufferLen, pstStream, pcDeviceIP});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::api::Frame frame(kGetMediaStreamInfo);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_VIDEO_STREAM_S stWire;
    std::memset(&stWire, 0, sizeof stWire);
    // The length is read once, before the request, and this value is sent to the device;
    // *pulBufferLen itself is left for give_length to compare and update.
    const ULONG ulLen = *pulBufferLen;
    ulRet = frame.run(
        [&](Op &op) { return soap_call_SDK_GetMediaStreamInfo(OP_ARGS, pcUserID, ulChannel, ulLen, &stWire); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const ULONG ulStated = stWire.ulStreamNum;
    // The cast comes before the multiplication, so the product is formed in 64 bits. Casting the
    // finished product instead could let it wrap first where ULONG has 32 bits, and a huge answer
    // would then seem to fit.
    const std::uint64_t ullNeed = static_cast<std::uint64_t>(QX_SDK_MEDIA_STREAM_NEED) * ulStated;
    return give_length(kMediaStreamLength, pulBufferLen, ullNeed, [&] {
        /* The streams that arrived; slots the answer stated but did not carry stay empty. */
        const ULONG ulCopied = list_copied(ulStated, stWire.pstStreamInfo, stWire.__sizeStreamInfo);
        // The clear goes by sizeof(QX_SDK_STREAM_INFO_S) while the need above counts
        // QX_SDK_MEDIA_STREAM_NEED a stream. The room checked covers the room written only as long
        // as that constant is not below the structure's size.
        std::memset(pstStream, 0, sizeof(QX_SDK_STREAM_INFO_S) * ulStated);
        // With nothing to copy the memcpy is skipped, as pstStreamInfo may then be NULL and memcpy
        // must not be given a NULL pointer even for zero bytes.
        if (ulCopied)
            std::memcpy(pstStream, stWire.pstStreamInfo, sizeof(QX_SDK_STREAM_INFO_S) * ulCopied);
        // The address is the one stored in the session's login data, not something from the
        // device's answer, which is why the frame is still needed here.
        const CHAR *pcServerIP = frame.session().stLoginInfo.szServerIP;
        std::memset(pcDeviceIP, 0, kDeviceIPSize); /* always terminated */
        // At most 63 characters are copied, so the last of the 64 cleared bytes stays zero. An
        // address of 9 characters copies 9 bytes and leaves 55 zeros; a text of 70 would be cut to
        // 63.
        std::memcpy(pcDeviceIP, pcServerIP, strnlen(pcServerIP, kDeviceIPSize - 1));
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

/* Stops the device stream of an application's stream handle; the record stays. */
constexpr Row kStopMediaStream{"input param invalid, pcUserID[%p]", kNoUserBlank,
                               "soap_call_SDK_StopMediaStream fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopMediaStream(const CHAR *pcUserID, ULONG ulStreamHandle)
{
    if (!pcUserID)
    {
        log_check(kStopMediaStream, pcUserID, {});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The common call cannot be used because the handle has to be translated between opening the
    // session and running the operation. With this order a missing session is reported before an
    // unknown handle.
    Frame frame(kStopMediaStream);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The lookup writes the device's stream name here: up to 48 characters and the terminating
    // zero. The buffer must not be made smaller than what QX_SDK_GetDevStreamByHandle may write.
    CHAR szDevStream[48 + 1] = {0};
    // The handle is the application's own number and the device knows its stream by name, so
    // nothing can be sent without this translation. Whatever error the lookup gives, the caller
    // gets ERR_SDK_DEV_STREAM_NOT_EXIST.
    if (QX_SDK_GetDevStreamByHandle(ulStreamHandle, szDevStream) != ERR_SDK_SUCCEED)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_DEV_STREAM_NOT_EXIST, "Find stream from List fail, ulStreamHandle[%lu]",
                   static_cast<unsigned long>(ulStreamHandle));
        return ERR_SDK_DEV_STREAM_NOT_EXIST;
    }
    // Only the name goes to the device; the handle stays on this side. The result of the operation
    // is returned unchanged.
    return frame.run([&](Op &op) { return soap_call_SDK_StopMediaStream(OP_ARGS, pcUserID, szDevStream, op.result); });
}

} // extern "C"
