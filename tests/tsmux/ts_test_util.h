// Helpers of the muxer tests: record packets built byte by byte, and a small TS packet reader.
#ifndef QX_TESTS_TSMUX_TS_TEST_UTIL_H
#define QX_TESTS_TSMUX_TS_TEST_UTIL_H

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace tstest {

using Bytes = std::vector<uint8_t>;

// "47 40 00 10" -> bytes.
inline Bytes Hex(const std::string& text) {
  Bytes out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\n') {
      ++i;
      continue;
    }
    out.push_back(static_cast<uint8_t>(std::strtoul(text.substr(i, 2).c_str(), nullptr, 16)));
    i += 2;
  }
  return out;
}

inline void Le32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
inline void Le16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

struct Rec {
  uint32_t dts = 0x1000;
  uint32_t pts = 0x1000;
  uint8_t flags = 0x82; // video, part 0, first and last packet
  uint8_t priv = 0;
  uint16_t idx = 0;
  uint8_t media = 8;
  uint32_t frameStamp = 0;
  size_t payload = 100;
  long lenField = -1;    // payload length field; -1: the payload's size
  size_t padding = 0;    // bytes after the payload inside the packet
  uint8_t fill = 0;      // first payload byte; the rest counts up
};

// Header and payload of one record packet, without markers.
inline Bytes Packet(const Rec& r) {
  Bytes b;
  Le32(b, r.dts);
  Le32(b, r.pts);
  b.push_back(r.flags);
  b.push_back(r.priv);
  Le16(b, r.idx);
  b.push_back(0);
  b.push_back(r.media);
  Le16(b, static_cast<uint16_t>(r.lenField < 0 ? r.payload : static_cast<size_t>(r.lenField)));
  Le32(b, r.frameStamp);
  for (size_t i = 0; i < r.payload; ++i) b.push_back(static_cast<uint8_t>(r.fill + i));
  b.insert(b.end(), r.padding, 0xEE);
  return b;
}

// The packet with its start and end markers.
inline Bytes Framed(const Bytes& pkt) {
  Bytes b{0x57, 0x13, 0x00, 0x00};
  b.insert(b.end(), pkt.begin(), pkt.end());
  b.insert(b.end(), {0x58, 0x13, 0x00, 0x00});
  return b;
}
inline Bytes Framed(const Rec& r) { return Framed(Packet(r)); }

inline void Append(Bytes& to, const Bytes& from) { to.insert(to.end(), from.begin(), from.end()); }

struct TsPacket {
  uint16_t pid = 0;
  bool pusi = false;
  bool priority = false;
  uint8_t cc = 0;
  uint8_t control = 0;     // adaptation_field_control
  int afLen = -1;          // -1 without adaptation field
  uint8_t afFlags = 0;
  size_t payloadAt = 0;    // offset of the payload in the packet
  const uint8_t* raw = nullptr;
};

// Splits a run of TS bytes into packets; an empty list when it is not whole 0x47 packets.
inline std::vector<TsPacket> ReadTs(const uint8_t* data, size_t len) {
  std::vector<TsPacket> out;
  if (len % 188 != 0) return out;
  for (size_t off = 0; off < len; off += 188) {
    const uint8_t* p = data + off;
    if (p[0] != 0x47) return {};
    TsPacket t;
    t.raw = p;
    t.pusi = p[1] & 0x40;
    t.priority = p[1] & 0x20;
    t.pid = static_cast<uint16_t>(((p[1] & 0x1F) << 8) | p[2]);
    t.control = (p[3] >> 4) & 3;
    t.cc = p[3] & 0x0F;
    t.payloadAt = 4;
    if (t.control & 2) {
      t.afLen = p[4];
      t.afFlags = t.afLen > 0 ? p[5] : 0;
      t.payloadAt = 5 + static_cast<size_t>(t.afLen);
    }
    out.push_back(t);
  }
  return out;
}
inline std::vector<TsPacket> ReadTs(const Bytes& b) { return ReadTs(b.data(), b.size()); }

// 33-bit value of a 5-byte PTS / DTS field.
inline uint64_t Stamp(const uint8_t* p) {
  return (uint64_t(p[0] & 0x0E) << 29) | (uint64_t(p[1]) << 22) | (uint64_t(p[2] & 0xFE) << 14) |
         (uint64_t(p[3]) << 7) | (uint64_t(p[4]) >> 1);
}
// 33-bit base of a 6-byte PCR field.
inline uint64_t PcrBase(const uint8_t* p) {
  return (uint64_t(p[0]) << 25) | (uint64_t(p[1]) << 17) | (uint64_t(p[2]) << 9) |
         (uint64_t(p[3]) << 1) | (p[4] >> 7);
}

// Elementary-stream bytes of one PID: the payloads with the PES headers taken off.
inline Bytes EsOf(const std::vector<TsPacket>& pkts, uint16_t pid) {
  Bytes es;
  for (const TsPacket& t : pkts) {
    if (t.pid != pid) continue;
    size_t at = t.payloadAt;
    if (t.pusi) at += 9 + t.raw[at + 8];
    es.insert(es.end(), t.raw + at, t.raw + 188);
  }
  return es;
}

} // namespace tstest

#endif
