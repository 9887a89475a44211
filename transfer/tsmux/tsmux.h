// MPEG-2 transport-stream muxer for the device's record packets.
//
// One context per record download. Each call takes one record packet (header and payload) and
// produces the 188-byte TS packets for it in the context's output area; the caller writes them
// out before the next call. The muxer does no I/O, allocates nothing and keeps no state outside
// the context it is given. No function throws.
#ifndef QX_TSMUX_TSMUX_H
#define QX_TSMUX_TSMUX_H

#include <cstddef>
#include <cstdint>

namespace qx::tsmux
{

constexpr size_t kTsPacketSize = 188;
constexpr size_t kRecHeadSize = 20;      // bytes of QX_SDK_REC_PKT_HEAD_S on the wire
constexpr size_t kMaxRecPayload = 65535; // the header's 16-bit payload length

// Results of QX_SDK_TS_CreateContext and QX_SDK_TS_PutPacket.
constexpr uint32_t kTsOk = 0;
constexpr uint32_t kTsNoMemory = 1;
constexpr uint32_t kTsBadArgument = 2;
constexpr uint32_t kTsNotInFrame = 0x1B01; // 6913: the video packet does not continue the frame

// Stream types of the context (the indexes of the PID tables).
constexpr uint32_t kTsVideoH264 = 3;
constexpr uint32_t kTsVideoH265 = 6;
constexpr uint32_t kTsAudioDefault = 1;

// Record packet flags (header byte 8).
constexpr uint8_t kRecFlagAudio = 0x01;
constexpr uint8_t kRecFlagPartStart = 0x02;
constexpr uint8_t kRecFlagPartMask = 0x0C;
constexpr uint8_t kRecFlagPartEnd = 0x80;

// The 20-byte little-endian header in front of every record packet's payload.
struct QX_SDK_REC_PKT_HEAD_S
{
    uint32_t ulDts;    // 1/45000 s; doubled into the 90-kHz clock
    uint32_t ulPts;    // same units
    uint8_t ucFlags;   // kRecFlag*; bits 4-6 go into the private data byte
    uint8_t ucPrivate; // the rest of the private data byte
    uint16_t usPktIdx; // index of the packet within its frame part
    uint8_t ucReserved;
    uint8_t ucMediaType; // video: 9 H.265, else H.264; >= 8 carries its own time stamps
    uint16_t usPayloadLen;
    uint32_t ulFrameTimeStamp;
};

// Decodes the header at the front of a record packet of at least kRecHeadSize bytes.
QX_SDK_REC_PKT_HEAD_S parse_head(const uint8_t *pucPkt) noexcept;

// Wall clock for the frames whose media type carries no time stamps of their own: seconds and
// milliseconds since the epoch. The caller supplies it, so that the muxer's output is a function
// of its input and the clock alone.
struct WallClock
{
    void *pvUser;
    void (*pfNow)(void *pvUser, uint64_t *pullSec, uint32_t *pulMsec);
};

// TS packets that one record packet can produce: PAT, PMT, the PES start packet and the rest of
// the largest payload, with up to 181 held-back bytes in front of it.
constexpr size_t kTsOutPackets = 2 + 1 + (kMaxRecPayload + 181 + 181) / 182 + 1;
constexpr size_t kTsOutSize = kTsOutPackets * kTsPacketSize;
constexpr size_t kTsPendingSize = 184;

struct QX_SDK_TS_CONTEXT_S
{
    uint8_t ucVideoType;
    uint8_t ucAudioType;
    uint16_t usInFrame;
    uint32_t ulPatCC, ulPmtCC, ulVideoCC, ulAudioCC;
    uint32_t ulPatCrc, ulPmtCrc;
    uint8_t ucFrameType;
    uint8_t ucFramePart;
    uint16_t usPktIdx;
    uint32_t ulFrameTimeStamp;
    uint8_t ucUseStamp;
    uint16_t usVideoPid, usAudioPid, usPmtPid;
    uint32_t ulPendingLen;
    uint8_t aucPending[kTsPendingSize];
    WallClock stClock;
    uint8_t aucPat[kTsPacketSize]; // built once; only the continuity counter changes
    uint8_t aucPmt[kTsPacketSize];
    size_t ulOutLen;
    uint8_t aucOut[kTsOutSize];
};

// 4 bytes little-endian.
uint32_t QX_SDK_TS_GetUlong(const uint8_t *pucBuf) noexcept;

// CRC-32/MPEG-2 (polynomial 0x04C11DB7, initial 0xFFFFFFFF, not reflected, no final XOR).
uint32_t QX_SDK_TS_Crc32(const uint8_t *pucBuf, size_t ulLen) noexcept;

// Initialises *pstCtx for one download with the given stream types. kTsOk, or kTsBadArgument when
// the video type is 7 or more, the audio type 6 or more, or both are 0 (the context is then not
// usable). A clock without pfNow reads as time 0.
uint32_t QX_SDK_TS_CreateContext(QX_SDK_TS_CONTEXT_S *pstCtx, uint32_t ulVideoType, uint32_t ulAudioType,
                                 WallClock stClock) noexcept;

// Muxes one record packet of ulPktLen bytes (header and payload; the header's payload length must
// fit in it). On kTsOk *ppucOut / *pulOutLen give the TS bytes produced, possibly none; both are
// cleared first. kTsNotInFrame for a video packet that does not continue the frame being muxed,
// kTsBadArgument for a missing argument or a packet whose lengths disagree.
uint32_t QX_SDK_TS_PutPacket(QX_SDK_TS_CONTEXT_S *pstCtx, const uint8_t *pucPkt, size_t ulPktLen,
                             const uint8_t **ppucOut, size_t *pulOutLen) noexcept;

} // namespace qx::tsmux

#endif
