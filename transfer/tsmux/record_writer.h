// Reassembly of record packets from the bytes of a record download's attachment, and the writing
// of each accepted packet through the transport-stream muxer.
//
// One RecordWriter per download: it holds the reassembly buffer, the muxer context and the stream
// types, so downloads running side by side never share state. The download's attachment write
// callback hands every chunk to Write, its write-close calls Finish; any result but kOk is a
// failure of that download. It does no I/O of its own (the TS
// bytes go to the sink it is given), allocates nothing after construction and throws nothing.
#ifndef QX_TSMUX_RECORD_WRITER_H
#define QX_TSMUX_RECORD_WRITER_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "tsmux.h"

namespace qx::tsmux
{

// Where the TS bytes go. pfWrite gets each block that one record packet produced and returns
// false when the block could not be written in full.
struct RecordSink
{
    void *pvUser;
    bool (*pfWrite)(void *pvUser, const uint8_t *pucData, size_t ulLen);
};

// The record stream's reassembly: what these two sizes decide (which chunks are dropped, how the
// header is counted) is part of the files written, so they are the format's, not limits.
// !checksrc! limit: the record stream's reassembly buffer, whose fill decides which chunks are dropped
constexpr size_t kRecordBufSize = 65536; // reassembly limit: a chunk that would fill it is dropped
// !checksrc! limit: the record stream's reassembly step, which also counts its header
constexpr size_t kRecordChunkSize = 1024; // the stream is reassembled in steps of this many bytes
constexpr uint32_t kRecordHeaderChunks = 336;
// The record file header in front of the packets, dropped unread.
constexpr uint32_t kRecordHeaderBytes = kRecordHeaderChunks * kRecordChunkSize;

// Marker words around each record packet (little-endian on the wire).
constexpr uint32_t kRecordStartMarker = 0x1357;
constexpr uint32_t kRecordEndMarker = 0x1358;

// Packets of at most this payload (and this plus the header in all) may carry bytes after their
// payload; a longer packet's payload must end where the packet does.
constexpr size_t kRecShortPayload = 1274;

enum class RecordResult : uint32_t
{
    kOk = 0,
    kNoContext = 1,   // a muxer context could not be created for the stream's types
    kWriteFailed = 2, // the sink refused a block; nothing more was written
};

struct RecordStats
{
    uint64_t ullPackets = 0;    // packets found between markers
    uint64_t ullRefused = 0;    // refused by the length or media-type checks
    uint64_t ullUnmuxed = 0;    // accepted but arriving while no context existed
    uint64_t ullOutOfFrame = 0; // refused by the muxer (do not continue the frame)
    uint64_t ullContextFailures = 0;
    uint64_t ullDroppedBytes = 0; // buffered and incoming bytes dropped on a full buffer
    uint64_t ullTsBytes = 0;      // TS bytes handed to the sink
};

class RecordWriter
{
public:
    // ulHeaderBytes: bytes at the start of the input to drop unread (kRecordHeaderBytes for the
    // attachment of a record download, 0 for a stream that starts after the header).
    RecordWriter(RecordSink stSink, WallClock stClock, uint32_t ulHeaderBytes = kRecordHeaderBytes) noexcept;
    RecordWriter(const RecordWriter &) = delete;
    RecordWriter &operator=(const RecordWriter &) = delete;

    // The writer is large (its buffers are inline); this allocates it once per download.
    // nullptr when memory runs out.
    static std::unique_ptr<RecordWriter> Create(RecordSink stSink, WallClock stClock,
                                                uint32_t ulHeaderBytes = kRecordHeaderBytes) noexcept;

    // Takes the next ulLen bytes of the stream, in pieces of any size.
    void Write(const uint8_t *pucData, size_t ulLen) noexcept;

    // Ends the stream: reassembles what is still staged and returns the download's result. Write
    // must not be called afterwards.
    RecordResult Finish() noexcept;

    // Checks one reassembled packet (header and payload, without markers) and writes what the muxer
    // makes of it to the sink. Returns 1 when the packet is done with (a block was written, or the
    // muxer refused it), 0 otherwise; the reassembly keeps the bytes of a packet that gave 0.
    uint32_t QX_SDK_WriteDownloadPacket(const uint8_t *pucPkt, size_t ulLen) noexcept;

    const RecordStats &Stats() const noexcept { return m_stStats; }

private:
    void Chunk(const uint8_t *pucData, size_t ulLen) noexcept;
    void Scan() noexcept;

    RecordSink m_stSink;
    WallClock m_stClock;
    uint32_t m_ulHeaderLeft;
    bool m_bWriteFailed = false;
    bool m_bHaveContext = false;

    // Stream types, kept for the whole download.
    uint32_t m_ulVideoType = kTsVideoH264;
    uint32_t m_ulAudioType = kTsAudioDefault;

    // The buffered bytes are m_aucBuf[m_ulStart, m_ulStart + m_ulFill). The scan resumes at
    // m_ulScanPos (relative to m_ulStart) in the state it had.
    size_t m_ulStart = 0;
    size_t m_ulFill = 0;
    size_t m_ulScanPos = 0;
    size_t m_ulPktStart = 0;
    bool m_bInPacket = false;

    size_t m_ulStageLen = 0;
    uint8_t m_aucStage[kRecordChunkSize];

    RecordStats m_stStats;
    QX_SDK_TS_CONTEXT_S m_stCtx;
    uint8_t m_aucBuf[2 * kRecordBufSize];
};

} // namespace qx::tsmux

#endif
