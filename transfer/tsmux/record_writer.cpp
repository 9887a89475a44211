// Record stream reassembly: marker-framed packets out of the attachment bytes.
#include "record_writer.h"

#include <cstring>
#include <new>

namespace qx::tsmux
{
namespace
{

constexpr uint8_t kMarkerTail[3] = {0x13, 0x00, 0x00}; // the bytes after 0x57 / 0x58
constexpr uint8_t kStartByte = kRecordStartMarker & 0xFF;
constexpr uint8_t kEndByte = kRecordEndMarker & 0xFF;

// First offset in [ulFrom, ulEnd) whose word is the marker beginning with ucFirst, or ulEnd.
// The buffer holds at least three bytes past ulEnd - 1.
size_t FindMarker(const uint8_t *pucBuf, size_t ulFrom, size_t ulEnd, uint8_t ucFirst)
{
    while (ulFrom < ulEnd)
    {
        const void *hit = std::memchr(pucBuf + ulFrom, ucFirst, ulEnd - ulFrom);
        if (hit == nullptr)
            return ulEnd;
        const size_t at = static_cast<size_t>(static_cast<const uint8_t *>(hit) - pucBuf);
        if (std::memcmp(pucBuf + at + 1, kMarkerTail, sizeof kMarkerTail) == 0)
            return at;
        ulFrom = at + 1;
    }
    return ulEnd;
}

} // namespace

RecordWriter::RecordWriter(RecordSink stSink, WallClock stClock, uint32_t ulHeaderBytes) noexcept
    : m_stSink(stSink), m_stClock(stClock), m_ulHeaderLeft(ulHeaderBytes)
{
}

std::unique_ptr<RecordWriter> RecordWriter::Create(RecordSink stSink, WallClock stClock,
                                                   uint32_t ulHeaderBytes) noexcept
{
    return std::unique_ptr<RecordWriter>(new (std::nothrow) RecordWriter(stSink, stClock, ulHeaderBytes));
}

void RecordWriter::Write(const uint8_t *pucData, size_t ulLen) noexcept
{
    if (pucData == nullptr)
        return;
    if (m_ulHeaderLeft != 0)
    {
        const size_t skip = ulLen < m_ulHeaderLeft ? ulLen : m_ulHeaderLeft;
        m_ulHeaderLeft -= static_cast<uint32_t>(skip);
        pucData += skip;
        ulLen -= skip;
    }
    // The stream is cut into chunks of kRecordChunkSize bytes counted from its start, whatever
    // pieces it arrives in, so that the result depends on the bytes alone.
    while (ulLen != 0 && !m_bWriteFailed)
    {
        if (m_ulStageLen == 0 && ulLen >= kRecordChunkSize)
        {
            Chunk(pucData, kRecordChunkSize);
            pucData += kRecordChunkSize;
            ulLen -= kRecordChunkSize;
            continue;
        }
        const size_t take = kRecordChunkSize - m_ulStageLen < ulLen ? kRecordChunkSize - m_ulStageLen : ulLen;
        std::memcpy(m_aucStage + m_ulStageLen, pucData, take);
        m_ulStageLen += take;
        pucData += take;
        ulLen -= take;
        if (m_ulStageLen == kRecordChunkSize)
        {
            m_ulStageLen = 0;
            Chunk(m_aucStage, kRecordChunkSize);
        }
    }
}

RecordResult RecordWriter::Finish() noexcept
{
    if (m_ulStageLen != 0 && !m_bWriteFailed)
    {
        const size_t len = m_ulStageLen;
        m_ulStageLen = 0;
        Chunk(m_aucStage, len);
    }
    if (m_bWriteFailed)
        return RecordResult::kWriteFailed;
    if (m_stStats.ullContextFailures != 0)
        return RecordResult::kNoContext;
    return RecordResult::kOk;
}

void RecordWriter::Chunk(const uint8_t *pucData, size_t ulLen) noexcept
{
    if (m_ulFill + ulLen >= kRecordBufSize)
    {
        m_stStats.ullDroppedBytes += m_ulFill + ulLen;
        m_ulStart = m_ulFill = m_ulScanPos = 0;
        m_bInPacket = false;
        return;
    }
    if (m_ulStart + m_ulFill + ulLen > sizeof m_aucBuf)
    {
        std::memmove(m_aucBuf, m_aucBuf + m_ulStart, m_ulFill);
        m_ulStart = 0;
    }
    std::memcpy(m_aucBuf + m_ulStart + m_ulFill, pucData, ulLen);
    m_ulFill += ulLen;
    if (m_ulFill < 9)
        return;
    Scan();
}

// Looks for packets at every offset not yet scanned. A closed packet goes to the packet writer;
// once one has closed, the bytes before the consumed position are dropped and the next scan
// starts afresh at the new front, outside a packet.
void RecordWriter::Scan() noexcept
{
    const uint8_t *buf = m_aucBuf + m_ulStart;
    const size_t end = m_ulFill - 3; // offsets whose 4-byte word is complete
    size_t pos = m_ulScanPos;
    bool closed = false;
    size_t consumed = 0;
    while (pos < end && !m_bWriteFailed)
    {
        if (!m_bInPacket)
        {
            const size_t at = FindMarker(buf, pos, end, kStartByte);
            if (at == end)
            {
                pos = end;
                break;
            }
            m_bInPacket = true;
            m_ulPktStart = at + 4;
            // The three words overlapping the marker cannot be an end marker.
            pos = at + 4;
        }
        else
        {
            const size_t at = FindMarker(buf, pos, end, kEndByte);
            if (at == end)
            {
                pos = end;
                break;
            }
            m_bInPacket = false;
            const uint32_t done = QX_SDK_WriteDownloadPacket(buf + m_ulPktStart, at - m_ulPktStart);
            consumed = done != 0 ? at + 4 : m_ulPktStart;
            closed = true;
            pos = at + 4;
        }
    }
    if (closed)
    {
        m_ulStart += consumed;
        m_ulFill -= consumed;
        m_ulScanPos = 0;
        m_bInPacket = false;
    }
    else
    {
        m_ulScanPos = pos;
    }
}

uint32_t RecordWriter::QX_SDK_WriteDownloadPacket(const uint8_t *pucPkt, size_t ulLen) noexcept
{
    ++m_stStats.ullPackets;
    // A packet that cannot hold its header, or whose payload would run past its end, is refused
    // before anything of it is used.
    if (ulLen < kRecHeadSize)
    {
        ++m_stStats.ullRefused;
        return 0;
    }
    const QX_SDK_REC_PKT_HEAD_S head = parse_head(pucPkt);
    if (head.usPayloadLen > ulLen - kRecHeadSize)
    {
        ++m_stStats.ullRefused;
        return 0;
    }
    // The first video frame start creates the muxer context, whatever the checks below make of it.
    const bool audio = (head.ucFlags & kRecFlagAudio) != 0;
    if (!m_bHaveContext && !audio && (head.ucFlags & 0x0F) == kRecFlagPartStart)
    {
        m_ulVideoType = head.ucMediaType == 9 ? kTsVideoH265 : kTsVideoH264;
        if (QX_SDK_TS_CreateContext(&m_stCtx, m_ulVideoType, m_ulAudioType, m_stClock) == kTsOk)
        {
            m_bHaveContext = true;
        }
        else
        {
            ++m_stStats.ullContextFailures;
        }
    }
    // Short packets may carry bytes after their payload; longer ones must end with it.
    const bool fits = head.usPayloadLen <= kRecShortPayload && ulLen <= kRecShortPayload + kRecHeadSize;
    if (!fits && head.usPayloadLen != static_cast<uint16_t>(ulLen - kRecHeadSize))
    {
        ++m_stStats.ullRefused;
        return 0;
    }
    if (!audio && head.ucMediaType >= 16)
    {
        ++m_stStats.ullRefused;
        return 0;
    }
    if (audio && (head.ucMediaType == 1 || head.ucMediaType == 2 || head.ucMediaType == 6))
    {
        m_ulAudioType = head.ucMediaType;
    }
    if (!m_bHaveContext)
    {
        ++m_stStats.ullUnmuxed;
        return 0;
    }
    const uint8_t *out = nullptr;
    size_t outLen = 0;
    if (QX_SDK_TS_PutPacket(&m_stCtx, pucPkt, ulLen, &out, &outLen) != kTsOk)
    {
        ++m_stStats.ullOutOfFrame;
        return 1;
    }
    if (outLen == 0)
        return 0;
    if (!m_stSink.pfWrite(m_stSink.pvUser, out, outLen))
    {
        m_bWriteFailed = true;
        return 0;
    }
    m_stStats.ullTsBytes += outLen;
    return 1;
}

} // namespace qx::tsmux
