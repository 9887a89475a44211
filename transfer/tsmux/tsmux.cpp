// MPEG-2 transport-stream muxer (ISO/IEC 13818-1) for record packets.
#include "tsmux.h"

#include <array>
#include <cstring>

namespace qx::tsmux
{
namespace
{

// One video stream type: the PID of its packets, the PID its PMT travels on and the stream_type
// byte the PMT announces. CreateContext copies the two PIDs into the context and MakePmt reads the
// rest. A usPid of 0 marks an empty row, and PutPacket refuses packets for such a stream.
struct VideoTypeRow
{
    uint16_t usPid, usPmtPid;
    uint8_t ucStreamType;
};
// The audio counterpart. Its usPmtPid counts only when there is no video: types 3 and 1 together
// use PMT PID 0x62 from the video row, not 0x42 from this one.
struct AudioTypeRow
{
    uint16_t usPid, usPmtPid;
    uint8_t ucStreamType;
};

// Indexed by the video type (0-7) and the audio type (0-5); empty rows are 0.
constexpr VideoTypeRow kVideoTypes[8] = {
    {0, 0, 0},          {0x45, 0x42, 0x02}, {0x100, 0xFF, 0x10}, {0x65, 0x62, 0x1B},
    {0x85, 0x82, 0x90}, {0, 0, 0},          {0xA5, 0xA2, 0x24},  {0, 0, 0},
};
constexpr AudioTypeRow kAudioTypes[6] = {
    {0, 0, 0}, {0x44, 0x42, 0x81}, {0x101, 0xFF, 0x80}, {0x64, 0x62, 0x82}, {0x84, 0x82, 0x03}, {0, 0, 0},
};

// Entry i is what remains of byte i after eight shifts through the polynomial, so that Crc32 can
// take a whole byte per step. Entry 1 reaches the top bit after seven shifts and the eighth leaves
// 0x04C11DB7.
constexpr std::array<uint32_t, 256> MakeCrcTable()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i)
    {
        uint32_t crc = i << 24;
        for (int bit = 0; bit < 8; ++bit)
        {
            // The top bit is tested on the old value because the shift pushes it out.
            crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
        table[i] = crc;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

constexpr uint8_t kTsSync = 0x47;
constexpr uint8_t kTsPusi = 0x40;     // payload_unit_start_indicator, header byte 1
constexpr uint8_t kTsPriority = 0x20; // transport_priority, header byte 1
constexpr uint8_t kTsAfAndPayload = 0x30;
constexpr uint8_t kTsPayloadOnly = 0x10;
constexpr size_t kPesHeadSize = 19;
constexpr size_t kVideoFirstPayload = 155; // 188 - 4 - 10 (adaptation field) - 19
constexpr size_t kAudioFirstPayload = 157; // 188 - 4 - 8 (adaptation field) - 19
constexpr size_t kNextPayload = 182;       // 188 - 4 - 2 (adaptation field)
// PCR base, PTS and DTS are 33-bit fields, so times are kept modulo this value.
constexpr uint64_t kClockWrap = 1ull << 33;

// A 33-bit 90-kHz value and its 9-bit extension.
struct Clock90k
{
    uint64_t ullBase;
    // In units of the 27-MHz clock, 0 to 299; 300 of them make one step of ullBase.
    uint32_t ulExt;
};

Clock90k WallClockNow(const QX_SDK_TS_CONTEXT_S &ctx)
{
    uint64_t sec = 0;
    uint32_t msec = 0;
    if (ctx.stClock.pfNow != nullptr)
    {
        ctx.stClock.pfNow(ctx.stClock.pvUser, &sec, &msec);
    }
    // The base starts over about every 26.5 hours. 100000 s and 500 ms give 9000045000 ticks,
    // which wraps to 410110408.
    const uint64_t base = (sec * 90000u + uint64_t{msec} * 90u) % kClockWrap;
    return {base, static_cast<uint32_t>((uint64_t{msec} * 27000u) % 300u)};
}

// Twice a 45-kHz stamp from the record header, as 33 bits.
uint64_t Double45k(uint32_t ulStamp)
{
    // Widening before the shift keeps the top bit: 0xFFFFFFFF becomes 0x1FFFFFFFE, which still
    // fits in 33 bits.
    return (uint64_t{ulStamp} << 1) & (kClockWrap - 1);
}

// The clock reference: the packet's decode stamp, or the wall clock.
Clock90k QX_SDK_TS_GetTimeStamp(const QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head)
{
    // The choice is made at each frame's part 0 start in PutPacket and holds until the next one;
    // audio packets in between follow it for their PCR too.
    if (ctx.ucUseStamp)
    {
        return {Double45k(head.ulDts), 0};
    }
    return WallClockNow(ctx);
}

// The context holds the index expected next, since PutPacket counts up after each muxed video
// packet. A lost, repeated or reordered packet therefore fails the comparison.
bool QX_SDK_TS_IsSameFrame(const QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head)
{
    return head.ucMediaType == ctx.ucFrameType && ((head.ucFlags & kRecFlagPartMask) >> 2) == ctx.ucFramePart &&
           head.usPktIdx == ctx.usPktIdx;
}

// Spreads the 33-bit base over four bytes and the top bit of the fifth, then six reserved bits set
// to 1 and the 9-bit extension. Base 1 with extension 0 gives 00 00 00 00 FE 00.
uint8_t *PutPcr(uint8_t *p, Clock90k clk)
{
    p[0] = static_cast<uint8_t>(clk.ullBase >> 25);
    p[1] = static_cast<uint8_t>(clk.ullBase >> 17);
    p[2] = static_cast<uint8_t>(clk.ullBase >> 9);
    p[3] = static_cast<uint8_t>(clk.ullBase >> 1);
    p[4] = static_cast<uint8_t>(((clk.ullBase & 1) << 7) | 0x7E | ((clk.ulExt >> 8) & 1));
    p[5] = static_cast<uint8_t>(clk.ulExt);
    return p + 6;
}

// Splits the stamp into 3, 15 and 15 bits, each group closed by a marker bit of 1. Prefix 3 with
// stamp 90000 gives 31 00 05 BF 21.
uint8_t *PutStamp(uint8_t *p, uint8_t ucPrefix, uint64_t ullStamp)
{
    p[0] = static_cast<uint8_t>((ucPrefix << 4) | ((ullStamp >> 29) & 0x0E) | 1);
    p[1] = static_cast<uint8_t>(ullStamp >> 22);
    p[2] = static_cast<uint8_t>(((ullStamp >> 14) & 0xFE) | 1);
    p[3] = static_cast<uint8_t>(ullStamp >> 7);
    p[4] = static_cast<uint8_t>(((ullStamp << 1) & 0xFE) | 1);
    return p + 5;
}

// 19-byte PES header with PTS and DTS.
uint8_t *QX_SDK_TS_MakePesHeader(uint8_t *p, uint8_t ucStreamId, uint16_t usPesLen, uint64_t ullPts, uint64_t ullDts)
{
    p[0] = 0x00;
    p[1] = 0x00;
    p[2] = 0x01;
    p[3] = ucStreamId;
    p[4] = static_cast<uint8_t>(usPesLen >> 8);
    p[5] = static_cast<uint8_t>(usPesLen);
    p[6] = 0x80;
    // Announces both PTS and DTS. This must agree with the header length of 10 below it (two
    // stamps of 5 bytes) and with the prefixes 3 and 1.
    p[7] = 0xC0;
    p[8] = 10;
    p = PutStamp(p + 9, 0x3, ullPts);
    return PutStamp(p, 0x1, ullDts);
}

// The PID's top five bits share byte 1 with the flags. Each PID needs its own ulCC, as receivers
// detect loss per PID; the counter runs freely and only its low four bits are sent, so 15 is
// followed by 0.
uint8_t *PutTsHeader(uint8_t *p, uint8_t ucByte1, uint16_t usPid, uint8_t ucControl, uint32_t &ulCC)
{
    p[0] = kTsSync;
    p[1] = static_cast<uint8_t>(ucByte1 | ((usPid >> 8) & 0x1F));
    p[2] = static_cast<uint8_t>(usPid);
    p[3] = static_cast<uint8_t>(ucControl | (ulCC & 0x0F));
    ++ulCC;
    return p + 4;
}

// Builds the PAT once as a template. The counter here is a throwaway, because PutPsi sets the real
// one in each copy. That leaves the CRC valid, since it covers the section and not the TS header.
void QX_SDK_TS_MakePat(QX_SDK_TS_CONTEXT_S &ctx)
{
    uint8_t *p = ctx.aucPat;
    uint32_t cc = 0;
    p = PutTsHeader(p, kTsPusi, 0, kTsPayloadOnly, cc);
    *p++ = 0x00; // pointer_field
    uint8_t *section = p;
    // The third byte is the section length: the 9 bytes after it in this array plus 4 CRC bytes
    // make 13 (0x0D). Adding fields here means changing it too.
    const uint8_t body[] = {0x00,
                            0xB0,
                            0x0D,
                            0x00,
                            0x01,
                            0xC1,
                            0x00,
                            0x00,
                            0x00,
                            0x01,
                            static_cast<uint8_t>(0xE0 | (ctx.usPmtPid >> 8)),
                            static_cast<uint8_t>(ctx.usPmtPid)};
    std::memcpy(p, body, sizeof body);
    p += sizeof body;
    ctx.ulPatCrc = QX_SDK_TS_Crc32(section, sizeof body);
    // The CRC goes out high byte first, so that a receiver running the same CRC over the section
    // and these four bytes ends at 0.
    for (int shift = 24; shift >= 0; shift -= 8)
        *p++ = static_cast<uint8_t>(ctx.ulPatCrc >> shift);
    std::memset(p, 0xFF, static_cast<size_t>(ctx.aucPat + kTsPacketSize - p));
}

// Builds the PMT template the same way, listing the streams whose type is not 0. With both streams
// the section length is 9 + 10 + 4 = 23; the 9 covers the fixed fields after the length byte.
void QX_SDK_TS_MakePmt(QX_SDK_TS_CONTEXT_S &ctx)
{
    const VideoTypeRow &video = kVideoTypes[ctx.ucVideoType];
    const AudioTypeRow &audio = kAudioTypes[ctx.ucAudioType];
    const int streams = (ctx.ucVideoType != 0) + (ctx.ucAudioType != 0);
    // The PMT names one PID as the clock source: the video stream when there is one, otherwise the
    // audio stream.
    const uint16_t pcrPid = ctx.ucVideoType != 0 ? video.usPid : audio.usPid;
    uint8_t *p = ctx.aucPmt;
    uint32_t cc = 0;
    p = PutTsHeader(p, kTsPusi, ctx.usPmtPid, kTsPayloadOnly, cc);
    *p++ = 0x00; // pointer_field
    uint8_t *section = p;
    *p++ = 0x02;
    *p++ = 0xB0;
    *p++ = static_cast<uint8_t>(9 + 5 * streams + 4);
    *p++ = 0x00;
    *p++ = 0x01;
    *p++ = 0xC1;
    *p++ = 0x00;
    *p++ = 0x00;
    *p++ = static_cast<uint8_t>(0xE0 | (pcrPid >> 8));
    *p++ = static_cast<uint8_t>(pcrPid);
    *p++ = 0xF0;
    *p++ = 0x00;
    // Writes exactly five bytes, the last two being an empty descriptor list. The section length
    // above relies on that 5.
    auto putStream = [&p](uint8_t ucType, uint16_t usPid) {
        *p++ = ucType;
        *p++ = static_cast<uint8_t>(0xE0 | (usPid >> 8));
        *p++ = static_cast<uint8_t>(usPid);
        *p++ = 0xF0;
        *p++ = 0x00;
    };
    if (ctx.ucVideoType != 0)
        putStream(video.ucStreamType, video.usPid);
    if (ctx.ucAudioType != 0)
        putStream(audio.ucStreamType, audio.usPid);
    ctx.ulPmtCrc = QX_SDK_TS_Crc32(section, static_cast<size_t>(p - section));
    for (int shift = 24; shift >= 0; shift -= 8)
        *p++ = static_cast<uint8_t>(ctx.ulPmtCrc >> shift);
    std::memset(p, 0xFF, static_cast<size_t>(ctx.aucPmt + kTsPacketSize - p));
}

// Appends a copy of a prebuilt PSI packet with the next continuity counter.
void PutPsi(QX_SDK_TS_CONTEXT_S &ctx, const uint8_t *pucPacket, uint32_t &ulCC)
{
    uint8_t *out = ctx.aucOut + ctx.ulOutLen;
    std::memcpy(out, pucPacket, kTsPacketSize);
    // Only the copy is changed. Tables are repeated with each frame, so their counters must
    // advance although the content stays the same.
    out[3] = static_cast<uint8_t>(kTsPayloadOnly | (ulCC & 0x0F));
    ++ulCC;
    ctx.ulOutLen += kTsPacketSize;
}

// One TS packet without payload_unit_start_indicator: a 1-byte adaptation field (the flags), then
// ulLen <= 182 bytes from up to two sources, stuffed in front when short.
void PutNextPacket(QX_SDK_TS_CONTEXT_S &ctx, uint16_t usPid, uint32_t &ulCC, uint8_t ucAfFlags, bool bPriority,
                   const uint8_t *pucA, size_t ulLenA, const uint8_t *pucB, size_t ulLenB)
{
    uint8_t *p = ctx.aucOut + ctx.ulOutLen;
    const size_t len = ulLenA + ulLenB;
    p = PutTsHeader(p, bPriority ? kTsPriority : 0, usPid, kTsAfAndPayload, ulCC);
    // The sum of both sources must not exceed kNextPayload, or this unsigned difference wraps.
    // With 100 bytes, 82 are stuffed and the length byte is 83: 4 + 1 + 83 + 100 = 188.
    const size_t stuffing = kNextPayload - len;
    *p++ = static_cast<uint8_t>(1 + stuffing);
    *p++ = ucAfFlags;
    std::memset(p, 0xFF, stuffing);
    p += stuffing;
    if (ulLenA != 0)
        std::memcpy(p, pucA, ulLenA);
    // Callers with a single source pass a null pucB, which memcpy must not be given even for zero
    // bytes.
    if (ulLenB != 0)
        std::memcpy(p + ulLenA, pucB, ulLenB);
    ctx.ulOutLen += kTsPacketSize;
}

// The payload after a frame part's first TS packet: full packets, then a remainder that goes out
// stuffed at the part's last packet or waits in the carry area for the next record packet.
void PackRest(QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head, const uint8_t *pucData, size_t ulLen)
{
    // Part 0 of a frame is marked with the elementary stream priority bit in all its packets.
    const uint8_t afFlags = ctx.ucFramePart == 0 ? 0x20 : 0x00;
    const bool last = (head.ucFlags & kRecFlagPartEnd) != 0;
    while (ulLen >= kNextPayload)
    {
        // Transport priority marks the packet that closes the part. An exact multiple of 182
        // closes with a full packet here and leaves no remainder.
        const bool final = ulLen == kNextPayload;
        PutNextPacket(ctx, ctx.usVideoPid, ctx.ulVideoCC, afFlags, final && last, pucData, kNextPayload, nullptr, 0);
        pucData += kNextPayload;
        ulLen -= kNextPayload;
    }
    if (ulLen == 0)
        return;
    if (last)
    {
        PutNextPacket(ctx, ctx.usVideoPid, ctx.ulVideoCC, afFlags, true, pucData, ulLen, nullptr, 0);
    }
    else
    {
        // At most 181 bytes are left, which fits the carry area. It is empty at this point:
        // PutPacket clears it at a part start and PackVideoNext before calling here. When the
        // whole payload lands here, the record packet yields no output.
        std::memcpy(ctx.aucPending, pucData, ulLen);
        ctx.ulPendingLen = static_cast<uint32_t>(ulLen);
    }
}

void QX_SDK_TS_PackVideoStart(QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head, const uint8_t *pucData)
{
    const size_t len = head.usPayloadLen;
    // Repeating the tables in front of each frame's part 0 lets a player start decoding at any
    // frame.
    if (ctx.ucFramePart == 0)
    {
        PutPsi(ctx, ctx.aucPat, ctx.ulPatCC);
        PutPsi(ctx, ctx.aucPmt, ctx.ulPmtCC);
    }
    uint64_t pts, dts;
    if (ctx.ucUseStamp)
    {
        pts = Double45k(head.ulPts);
        dts = Double45k(head.ulDts);
    }
    else
    {
        pts = dts = WallClockNow(ctx).ullBase;
    }
    const Clock90k pcr = QX_SDK_TS_GetTimeStamp(ctx, head);
    const size_t first = len < kVideoFirstPayload ? len : kVideoFirstPayload;
    // A payload under 155 bytes gets the priority bit whether or not the part end flag is set; one
    // of exactly 155 needs the flag. For longer ones PackRest decides.
    const bool priority =
        len < kVideoFirstPayload || (len == kVideoFirstPayload && (head.ucFlags & kRecFlagPartEnd) != 0);
    // The padding goes into the adaptation field. A payload of 100 gives 55 stuffing bytes and a
    // field length of 64: 4 + 1 + 64 + 19 + 100 = 188.
    const size_t stuffing = kVideoFirstPayload - first;

    uint8_t *p = ctx.aucOut + ctx.ulOutLen;
    p = PutTsHeader(p, static_cast<uint8_t>(kTsPusi | (priority ? kTsPriority : 0)), ctx.usVideoPid, kTsAfAndPayload,
                    ctx.ulVideoCC);
    *p++ = static_cast<uint8_t>(9 + stuffing);
    *p++ = ctx.ucFramePart == 0 ? 0x72 : 0x12;
    // Field order is fixed by the flags byte: PCR, then the private data, then stuffing. The
    // private byte takes the low five bits of ucPrivate above flag bits 4-6: ucPrivate 3 with
    // flags 0x52 gives 0x1D.
    p = PutPcr(p, pcr);
    *p++ = 1; // transport_private_data_length
    *p++ = static_cast<uint8_t>((head.ucPrivate << 3) | ((head.ucFlags >> 4) & 7));
    std::memset(p, 0xFF, stuffing);
    p += stuffing;
    // The PES length is 0, meaning unbounded, which transport streams allow for video; the part's
    // total size is not known at its first packet.
    p = QX_SDK_TS_MakePesHeader(p, 0xE0, 0, pts, dts);
    std::memcpy(p, pucData, first);
    ctx.ulOutLen += kTsPacketSize;

    PackRest(ctx, head, pucData + first, len - first);
}

// Sends the bytes held back from the previous record packet ahead of the new payload. With 100
// pending and 300 new bytes, 82 complete the first TS packet and the other 218 go to PackRest.
void QX_SDK_TS_PackVideoNext(QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head, const uint8_t *pucData)
{
    size_t len = head.usPayloadLen;
    if (ctx.ulPendingLen != 0)
    {
        const size_t pending = ctx.ulPendingLen;
        const uint8_t afFlags = ctx.ucFramePart == 0 ? 0x20 : 0x00;
        // Cleared before the data is used, because PackRest may store a new remainder further
        // down.
        ctx.ulPendingLen = 0;
        if (pending + len >= kNextPayload)
        {
            const size_t take = kNextPayload - pending;
            const bool ends = take == len;
            PutNextPacket(ctx, ctx.usVideoPid, ctx.ulVideoCC, afFlags, ends, ctx.aucPending, pending, pucData, take);
            if (ends)
                return;
            pucData += take;
            len -= take;
        }
        else
        {
            // Old and new bytes together do not fill a packet, so they go out stuffed at once,
            // whatever the part end flag says. Held-back bytes thus never wait for more than one
            // further record packet.
            PutNextPacket(ctx, ctx.usVideoPid, ctx.ulVideoCC, afFlags, true, ctx.aucPending, pending, pucData, len);
            return;
        }
    }
    PackRest(ctx, head, pucData, len);
}

// Turns one audio record packet into one complete PES packet. Nothing is carried over and the
// video frame state is left alone, so audio may arrive in the middle of a video frame.
void QX_SDK_TS_PackAudioFrame(QX_SDK_TS_CONTEXT_S &ctx, const QX_SDK_REC_PKT_HEAD_S &head, const uint8_t *pucData)
{
    size_t len = head.usPayloadLen;
    const Clock90k pcr = QX_SDK_TS_GetTimeStamp(ctx, head);
    const size_t first = len < kAudioFirstPayload ? len : kAudioFirstPayload;
    const size_t stuffing = kAudioFirstPayload - first;
    // The PES length counts what follows its own field: 3 flag and length bytes, 10 stamp bytes
    // and the payload. Above 65535, from a payload of 65523 on, it is sent as 0.
    const size_t pesLen = 13 + len;

    uint8_t *p = ctx.aucOut + ctx.ulOutLen;
    p = PutTsHeader(p, static_cast<uint8_t>(kTsPusi | (len <= kAudioFirstPayload ? kTsPriority : 0)), ctx.usAudioPid,
                    kTsAfAndPayload, ctx.ulAudioCC);
    *p++ = static_cast<uint8_t>(7 + stuffing);
    *p++ = 0x30;
    p = PutPcr(p, pcr);
    std::memset(p, 0xFF, stuffing);
    p += stuffing;
    p = QX_SDK_TS_MakePesHeader(p, 0xC0, pesLen > 0xFFFF ? 0 : static_cast<uint16_t>(pesLen), Double45k(head.ulPts),
                                Double45k(head.ulDts));
    std::memcpy(p, pucData, first);
    ctx.ulOutLen += kTsPacketSize;
    pucData += first;
    len -= first;
    // The rest goes out in full packets with the last one stuffed. Of 500 bytes, 157 went into the
    // first packet, then come 182 and 161 with 21 stuffing bytes.
    while (len != 0)
    {
        const size_t take = len < kNextPayload ? len : kNextPayload;
        PutNextPacket(ctx, ctx.usAudioPid, ctx.ulAudioCC, 0x00, take == len, pucData, take, nullptr, 0);
        pucData += take;
        len -= take;
    }
}

} // namespace

// Reads byte by byte, so pucPkt needs no alignment and the host's byte order does not matter. The
// length is not checked here; callers must have made sure of kRecHeadSize bytes.
QX_SDK_REC_PKT_HEAD_S parse_head(const uint8_t *p) noexcept
{
    QX_SDK_REC_PKT_HEAD_S head;
    head.ulDts = QX_SDK_TS_GetUlong(p);
    head.ulPts = QX_SDK_TS_GetUlong(p + 4);
    head.ucFlags = p[8];
    head.ucPrivate = p[9];
    head.usPktIdx = static_cast<uint16_t>(p[10] | (p[11] << 8));
    head.ucReserved = p[12];
    head.ucMediaType = p[13];
    head.usPayloadLen = static_cast<uint16_t>(p[14] | (p[15] << 8));
    head.ulFrameTimeStamp = QX_SDK_TS_GetUlong(p + 16);
    return head;
}

uint32_t QX_SDK_TS_GetUlong(const uint8_t *p) noexcept
{
    // Each byte is widened first, as shifting a promoted int by 24 could reach its sign bit.
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint32_t QX_SDK_TS_Crc32(const uint8_t *pucBuf, size_t ulLen) noexcept
{
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < ulLen; ++i)
    {
        // Bytes enter at the top, matching the table's unreflected layout.
        crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ pucBuf[i]) & 0xFF];
    }
    return crc;
}

uint32_t QX_SDK_TS_CreateContext(QX_SDK_TS_CONTEXT_S *pstCtx, uint32_t ulVideoType, uint32_t ulAudioType,
                                 WallClock stClock) noexcept
{
    // These bounds keep the types within the tables. Row 7 of the video table is never reached.
    if (pstCtx == nullptr || ulVideoType >= 7 || ulAudioType >= 6 || (ulVideoType == 0 && ulAudioType == 0))
    {
        return kTsBadArgument;
    }
    QX_SDK_TS_CONTEXT_S &ctx = *pstCtx;
    // Everything but the output area starts at zero; the output area is written before it is read.
    std::memset(&ctx, 0, offsetof(QX_SDK_TS_CONTEXT_S, aucOut));
    ctx.ucVideoType = static_cast<uint8_t>(ulVideoType);
    ctx.ucAudioType = static_cast<uint8_t>(ulAudioType);
    // Audio that comes before the first video frame takes its PCR from its own stamps.
    ctx.ucUseStamp = 1;
    ctx.stClock = stClock;
    ctx.usVideoPid = kVideoTypes[ulVideoType].usPid;
    ctx.usAudioPid = kAudioTypes[ulAudioType].usPid;
    ctx.usPmtPid = ulVideoType != 0 ? kVideoTypes[ulVideoType].usPmtPid : kAudioTypes[ulAudioType].usPmtPid;
    // Both builders read the types and PIDs from the context, so they must run after the
    // assignments above.
    QX_SDK_TS_MakePat(ctx);
    QX_SDK_TS_MakePmt(ctx);
    return kTsOk;
}

// Sorts the packet into audio, start of a video part or continuation, and tracks the video frame
// in the context. After a break in the sequence, video is refused until the next part 0 start.
uint32_t QX_SDK_TS_PutPacket(QX_SDK_TS_CONTEXT_S *pstCtx, const uint8_t *pucPkt, size_t ulPktLen,
                             const uint8_t **ppucOut, size_t *pulOutLen) noexcept
{
    if (ppucOut != nullptr)
        *ppucOut = nullptr;
    if (pulOutLen != nullptr)
        *pulOutLen = 0;
    if (pstCtx == nullptr || pucPkt == nullptr || ppucOut == nullptr || pulOutLen == nullptr || ulPktLen < kRecHeadSize)
    {
        return kTsBadArgument;
    }
    QX_SDK_TS_CONTEXT_S &ctx = *pstCtx;
    const QX_SDK_REC_PKT_HEAD_S head = parse_head(pucPkt);
    // The header size check above keeps this subtraction from wrapping.
    if (head.usPayloadLen > ulPktLen - kRecHeadSize)
    {
        return kTsBadArgument;
    }
    const uint8_t *data = pucPkt + kRecHeadSize;
    // Output restarts at the front of aucOut, so the bytes returned by the previous call are
    // overwritten.
    ctx.ulOutLen = 0;

    if (head.ucFlags & kRecFlagAudio)
    {
        if (ctx.usAudioPid == 0)
            return kTsBadArgument;
        QX_SDK_TS_PackAudioFrame(ctx, head, data);
    }
    else
    {
        if (ctx.usVideoPid == 0)
            return kTsBadArgument;
        const uint8_t part = static_cast<uint8_t>((head.ucFlags & kRecFlagPartMask) >> 2);
        if (head.ucFlags & kRecFlagPartStart)
        {
            // A new part never continues the old one's bytes; whatever was still held back is
            // dropped.
            ctx.ulPendingLen = 0;
            if (part == 0)
            {
                ctx.ucFrameType = head.ucMediaType;
                ctx.ucFramePart = 0;
                ctx.ulFrameTimeStamp = head.ulFrameTimeStamp;
                ctx.usPktIdx = 0;
                ctx.usInFrame = 1;
                // Media types from 8 up use the stamps in their headers, lower ones the wall
                // clock.
                ctx.ucUseStamp = head.ucMediaType >= 8;
            }
            else
            {
                if (!ctx.usInFrame)
                    return kTsNotInFrame;
                ++ctx.ulFrameTimeStamp;
                // Part and index are set before the comparison, which then comes down to two
                // conditions: the media type is that of the frame's part 0 and the packet's own
                // index is 0.
                ctx.ucFramePart = part;
                ctx.usPktIdx = 0;
                if (!QX_SDK_TS_IsSameFrame(ctx, head))
                {
                    ctx.usInFrame = 0;
                    return kTsNotInFrame;
                }
            }
            QX_SDK_TS_PackVideoStart(ctx, head, data);
        }
        else
        {
            if (!ctx.usInFrame)
                return kTsNotInFrame;
            if (!QX_SDK_TS_IsSameFrame(ctx, head))
            {
                // Leaving the frame makes later continuations fail as well, even if their index
                // happens to match.
                ctx.usInFrame = 0;
                return kTsNotInFrame;
            }
            QX_SDK_TS_PackVideoNext(ctx, head, data);
        }
        // Reached only by video packets that were muxed. A start leaves 1 here, so the next packet
        // of the part must carry index 1.
        ++ctx.usPktIdx;
    }
    *ppucOut = ctx.aucOut;
    *pulOutLen = ctx.ulOutLen;
    return kTsOk;
}

} // namespace qx::tsmux
