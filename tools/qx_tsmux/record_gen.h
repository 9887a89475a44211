// Builds a device record stream from an H.264 or H.265 elementary stream: each access unit
// becomes one frame of marker-framed record packets, optionally in several parts, with audio
// packets and stray bytes between them. Used by the tests and the benchmark of the muxer.
#ifndef QX_TSMUX_RECORD_GEN_H
#define QX_TSMUX_RECORD_GEN_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace qx::recgen {

struct Options {
  bool bH265 = false;            // how the elementary stream is split into access units
  uint8_t ucMediaType = 8;       // video media type (8: H.264, 9: H.265, < 8: no own stamps)
  unsigned uiParts = 1;          // parts per frame
  size_t ulMaxPayload = 1274;    // payload bytes per record packet
  uint32_t ulDtsStep = 1800;     // 1/45000 s per frame (25 frames/s)
  uint32_t ulFirstDts = 90000;
  unsigned uiAudioEvery = 0;     // an audio packet after every N frames; 0 for none
  size_t ulAudioLen = 320;
  uint8_t ucAudioType = 1;
  size_t ulGarbage = 0;          // stray bytes (no marker in them) after every packet
};

using Out = std::function<void(const uint8_t*, size_t)>;

// Splits an Annex B elementary stream into access units (offset, length), covering every byte.
std::vector<std::pair<size_t, size_t>> SplitAccessUnits(const uint8_t* pucEs, size_t ulLen, bool bH265);

// Writes one record packet with its markers.
void PutPacket(const Out& out, uint32_t ulDts, uint32_t ulPts, uint8_t ucFlags, uint8_t ucPrivate,
               uint16_t usIdx, uint8_t ucMediaType, const uint8_t* pucPayload, size_t ulLen,
               uint32_t ulFrameStamp);

// An H.264 elementary stream of made-up frames, for tests without an encoder: parameter sets
// and an IDR slice every ten frames, a P slice in each other one. The slice bytes hold no zero,
// so no start code hides in them.
std::vector<uint8_t> MadeUpH264(unsigned uiFrames);

// Writes the record stream for the whole elementary stream; returns the number of frames.
size_t Generate(const uint8_t* pucEs, size_t ulLen, const Options& opt, const Out& out);

} // namespace qx::recgen

#endif
