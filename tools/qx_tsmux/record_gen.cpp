/*
 * Cuts an elementary stream into access units and writes each one as a run of marker-framed
 * packets to a callback. Generate drives it: SplitAccessUnits finds the units by their start
 * codes, each unit is divided into parts and these into payloads, and PutPacket frames every
 * payload. Audio packets and stray bytes go in between on request. No state is kept between calls,
 * so a caller that continues a stream has to move the first time stamp on itself. MadeUpH264
 * supplies input when there is no real stream.
 */
#include "record_gen.h"

namespace qx::recgen {
namespace {

// Offsets of the NAL units' first header bytes (after their start codes).
std::vector<size_t> NalStarts(const uint8_t* p, size_t n) {
  std::vector<size_t> starts;
  // Written as i + 3 <= n because n - 3 would wrap for inputs shorter than three bytes. A
  // four-byte start code is found by its last three: 00 00 00 01 67 matches at i = 1 and gives
  // offset 4.
  for (size_t i = 0; i + 3 <= n; ++i) {
    if (p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1) {
      starts.push_back(i + 3);
      i += 2;
    }
  }
  return starts;
}

// Where the NAL unit whose header is at h begins, its start code (3 or 4 bytes) included.
size_t NalBegin(const uint8_t* p, size_t h) {
  // h comes from NalStarts and is therefore at least 3.
  return (h >= 4 && p[h - 4] == 0) ? h - 4 : h - 3;
}

} // namespace

// A cut is made only once the current unit has a slice, so SPS, PPS and IDR slice stay together
// and the next parameter set or first slice opens a new unit. Bytes before the first start code go
// to the first unit.
std::vector<std::pair<size_t, size_t>> SplitAccessUnits(const uint8_t* p, size_t n, bool bH265) {
  std::vector<size_t> cuts{0};
  bool sawVcl = false;
  for (size_t h : NalStarts(p, n)) {
    // The header tests read up to p[h + 2]. A NAL unit too short for that stays in the last unit,
    // which runs to n.
    if (h + 2 >= n) break;
    bool vcl, firstSlice, opensUnit;
    if (bH265) {
      const unsigned type = (p[h] >> 1) & 0x3F;
      vcl = type < 32;
      // The bit after the two-byte H.265 header marks the first slice segment of a picture.
      firstSlice = vcl && (p[h + 2] & 0x80);
      opensUnit = (type >= 32 && type <= 40) || (type >= 41 && type <= 44) || (type >= 48 && type <= 55);
    } else {
      const unsigned type = p[h] & 0x1F;
      vcl = type >= 1 && type <= 5;
      // H.264 codes the slice's first macroblock as Exp-Golomb, where 0 is a single 1 bit; a set
      // top bit thus means the slice starts the picture.
      firstSlice = vcl && (p[h + 1] & 0x80);
      opensUnit = (type >= 6 && type <= 9) || (type >= 14 && type <= 18);
    }
    if (sawVcl && (opensUnit || firstSlice)) {
      const size_t begin = NalBegin(p, h);
      if (begin > cuts.back()) cuts.push_back(begin);
      sawVcl = false;
    }
    if (vcl) sawVcl = true;
  }
  std::vector<std::pair<size_t, size_t>> units;
  for (size_t i = 0; i < cuts.size(); ++i) {
    const size_t end = i + 1 < cuts.size() ? cuts[i + 1] : n;
    if (end > cuts[i]) units.emplace_back(cuts[i], end - cuts[i]);
  }
  return units;
}

// Integers are little-endian, so the opening marker is 57 13 00 00 in the stream. The length field
// has 16 bits: ulLen must not exceed 65535.
void PutPacket(const Out& out, uint32_t ulDts, uint32_t ulPts, uint8_t ucFlags, uint8_t ucPrivate,
               uint16_t usIdx, uint8_t ucMediaType, const uint8_t* pucPayload, size_t ulLen,
               uint32_t ulFrameStamp) {
  uint8_t head[4 + 20];
  auto le32 = [](uint8_t* d, uint32_t v) {
    d[0] = uint8_t(v);
    d[1] = uint8_t(v >> 8);
    d[2] = uint8_t(v >> 16);
    d[3] = uint8_t(v >> 24);
  };
  le32(head, 0x1357);
  le32(head + 4, ulDts);
  le32(head + 8, ulPts);
  head[12] = ucFlags;
  head[13] = ucPrivate;
  head[14] = uint8_t(usIdx);
  head[15] = uint8_t(usIdx >> 8);
  head[16] = 0;
  head[17] = ucMediaType;
  head[18] = uint8_t(ulLen);
  head[19] = uint8_t(ulLen >> 8);
  le32(head + 20, ulFrameStamp);
  out(head, sizeof head);
  if (ulLen != 0) out(pucPayload, ulLen);
  static const uint8_t tail[4] = {0x58, 0x13, 0x00, 0x00};
  out(tail, sizeof tail);
}

std::vector<uint8_t> MadeUpH264(unsigned uiFrames) {
  std::vector<uint8_t> es;
  // A fixed seed makes every run produce the same bytes.
  uint32_t x = 12345;
  auto nal = [&](uint8_t head, size_t len) {
    es.insert(es.end(), {0, 0, 0, 1, head, 0x80}); // 0x80: the frame's first slice
    for (size_t i = 0; i < len; ++i) {
      x = x * 1103515245u + 12345u;
      es.push_back(uint8_t(1 + (x >> 16) % 255));
    }
  };
  for (unsigned f = 0; f < uiFrames; ++f) {
    if (f % 10 == 0) {
      nal(0x67, 12);
      nal(0x68, 4);
      nal(0x65, 6000 + 37 * f);
    } else {
      nal(0x41, 900 + 53 * f);
    }
  }
  return es;
}

size_t Generate(const uint8_t* pucEs, size_t ulLen, const Options& opt, const Out& out) {
  const auto units = SplitAccessUnits(pucEs, ulLen, opt.bH265);
  std::vector<uint8_t> garbage(opt.ulGarbage);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(0xA0 + i % 16); // no 0x57/0x58
  std::vector<uint8_t> audio(opt.ulAudioLen);
  for (size_t i = 0; i < audio.size(); ++i) audio[i] = uint8_t(i * 7 + 1);
  auto stray = [&] {
    if (!garbage.empty()) out(garbage.data(), garbage.size());
  };

  uint32_t dts = opt.ulFirstDts;
  size_t frame = 0;
  for (const auto& [offset, length] : units) {
    const uint8_t* data = pucEs + offset;
    const unsigned parts = opt.uiParts == 0 ? 1 : opt.uiParts;
    for (unsigned part = 0; part < parts; ++part) {
      // Computed from the whole length so that the parts meet without gaps: 100 bytes in 3 parts
      // give 0-33, 33-66 and 66-100.
      const size_t from = length * part / parts;
      const size_t to = length * (part + 1) / parts;
      size_t pos = from;
      uint16_t idx = 0;
      // Runs at least once, so an empty part still gets a packet, with the first and last flags
      // both set. ulMaxPayload must be above 0 or pos would not advance. At 1274, a part of 3000
      // bytes becomes 1274, 1274 and 452.
      do {
        const size_t take = to - pos < opt.ulMaxPayload ? to - pos : opt.ulMaxPayload;
        // Bits 2 and 3 carry the part number, 0x02 marks the first packet of a part and 0x80 the
        // last: part 1 in a single packet has 0x86.
        uint8_t flags = uint8_t((part & 3) << 2);
        if (idx == 0) flags |= 0x02;
        if (pos + take == to) flags |= 0x80;
        PutPacket(out, dts, dts, flags, uint8_t(frame & 0x1F), idx, opt.ucMediaType, data + pos,
                  take, uint32_t(frame));
        stray();
        pos += take;
        ++idx;
      } while (pos < to);
    }
    ++frame;
    // frame is already counted up, so with 3 the audio follows the third, sixth and ninth frame.
    if (opt.uiAudioEvery != 0 && frame % opt.uiAudioEvery == 0) {
      PutPacket(out, dts, dts + 900, 0x01 | 0x02 | 0x80, 0, 0, opt.ucAudioType, audio.data(),
                audio.size(), uint32_t(frame));
      stray();
    }
    dts += opt.ulDtsStep;
  }
  return frame;
}

} // namespace qx::recgen
