// The transport-stream muxer, packet by packet, against bytes written out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>

#include "ts_test_util.h"
#include "tsmux.h"

using namespace qx::tsmux;
using namespace tstest;

namespace {

// Feeds records built from Rec fields to the muxer and compares the TS packets that come out with
// bytes and counts worked out by hand. The fixture gives each test a new context bound to a fixed
// clock; Put builds one record, passes it to QX_SDK_TS_PutPacket and returns the output, which
// tests compare raw or split with ReadTs. The context keeps state between calls: held-back bytes,
// continuity counters, the place in the frame and the frame's time. The order of the Put calls in
// a test is therefore part of what it checks.
struct Clock {
  uint64_t sec = 1000;
  uint32_t msec = 500;
  static void Now(void* user, uint64_t* sec, uint32_t* msec) {
    auto* c = static_cast<Clock*>(user);
    *sec = c->sec;
    *msec = c->msec;
  }
};

class Muxer : public ::testing::Test {
 protected:
  // Sets the context up in place, so a test may call it again to start over with other stream
  // types. A failed ASSERT here leaves only this helper, not the test that called it.
  void Create(uint32_t video = kTsVideoH264, uint32_t audio = kTsAudioDefault) {
    ASSERT_EQ(kTsOk, QX_SDK_TS_CreateContext(ctx.get(), video, audio, WallClock{&clock, Clock::Now}));
  }
  void SetUp() override { Create(); }

  // Muxes one record packet; the TS bytes it produced, or nothing on an error (in rc).
  Bytes Put(const Rec& r, uint32_t* rc = nullptr) {
    const Bytes pkt = Packet(r);
    const uint8_t* out = nullptr;
    // 123 is neither 0 nor a multiple of 188, so the length checks below pass only if the call
    // itself has written len, on success and on error alike.
    size_t len = 123;
    const uint32_t result = QX_SDK_TS_PutPacket(ctx.get(), pkt.data(), pkt.size(), &out, &len);
    if (rc != nullptr) *rc = result;
    if (result != kTsOk) {
      EXPECT_EQ(nullptr, out);
      EXPECT_EQ(0u, len);
      return {};
    }
    EXPECT_EQ(0u, len % 188);
    return Bytes(out, out + len);
  }

  // The context is given the address of this member, so it has to live as long as ctx does. It
  // stands at 1000 s and 500 ms.
  Clock clock;
  std::unique_ptr<QX_SDK_TS_CONTEXT_S> ctx = std::make_unique<QX_SDK_TS_CONTEXT_S>();
};

// The two PATs differ only in the PMT PID, 0x62 or 0xA2, and in the CRC, which changes with it.
const Bytes kPatH264 = Hex("47 40 00 10 00 00 B0 0D 00 01 C1 00 00 00 01 E0 62 9F C7 62 58");
const Bytes kPatH265 = Hex("47 40 00 10 00 00 B0 0D 00 01 C1 00 00 00 01 E0 A2 C2 4D F2 C1");
// The PCR PID is the video PID here, 0x65 or 0xA5, while the audio entry on PID 0x44 is the same
// in both tables.
const Bytes kPmtH264 = Hex(
    "47 40 62 10 00 02 B0 17 00 01 C1 00 00 E0 65 F0 00 1B E0 65 F0 00 81 E0 44 F0 00 E4 26 FE 08");
const Bytes kPmtH265 = Hex(
    "47 40 A2 10 00 02 B0 17 00 01 C1 00 00 E0 A5 F0 00 24 E0 A5 F0 00 81 E0 44 F0 00 B8 C6 52 94");

// The packet's first bytes, then 0xFF to the end.
void ExpectPsi(const uint8_t* ts, const Bytes& head) {
  EXPECT_EQ(Bytes(ts, ts + head.size()), head);
  // ASSERT rather than EXPECT, so that one wrong filler byte ends the loop instead of reporting up
  // to 167 of them.
  for (size_t i = head.size(); i < 188; ++i) ASSERT_EQ(0xFF, ts[i]) << "at " << i;
}

TEST(TsCrc, Mpeg2Crc32) {
  // No input gives back the starting value, which shows that no final inversion is applied; with
  // length 0 the null pointer is not an error.
  EXPECT_EQ(0xFFFFFFFFu, QX_SDK_TS_Crc32(nullptr, 0));
  const char* check = "123456789";
  EXPECT_EQ(0x0376E6E7u, QX_SDK_TS_Crc32(reinterpret_cast<const uint8_t*>(check), 9));
}

TEST(TsContext, CreationByStreamTypes) {
  struct Row {
    uint32_t video, audio, rc;
  } rows[] = {{3, 1, kTsOk}, {6, 2, kTsOk}, {3, 4, kTsOk}, {7, 1, kTsBadArgument},
              {3, 6, kTsBadArgument}, {0, 0, kTsBadArgument}, {0, 1, kTsOk}};
  // One context serves all the rows, so creation also has to work on a context that was set up
  // before or was refused in the row above.
  auto ctx = std::make_unique<QX_SDK_TS_CONTEXT_S>();
  for (const Row& r : rows) {
    EXPECT_EQ(r.rc, QX_SDK_TS_CreateContext(ctx.get(), r.video, r.audio, WallClock{nullptr, nullptr}))
        << r.video << "/" << r.audio;
  }
  EXPECT_EQ(kTsBadArgument, QX_SDK_TS_CreateContext(nullptr, 3, 1, WallClock{nullptr, nullptr}));
}

TEST_F(Muxer, PatAndPmtForH264AndH265) {
  // A frame start puts out the PAT, the PMT and then the video, hence three packets for a payload
  // that fits the first video packet.
  Bytes ts = Put(Rec{});
  ASSERT_EQ(3 * 188u, ts.size());
  ExpectPsi(&ts[0], kPatH264);
  ExpectPsi(&ts[188], kPmtH264);

  Create(kTsVideoH265);
  Rec r;
  r.media = 9;
  ts = Put(r);
  ASSERT_EQ(3 * 188u, ts.size());
  ExpectPsi(&ts[0], kPatH265);
  ExpectPsi(&ts[188], kPmtH265);
  EXPECT_EQ(0xA5, ReadTs(ts)[2].pid);
}

TEST_F(Muxer, AudioOnlyProgramUsesTheAudioPids) {
  Create(0, 2);
  Rec r;
  r.flags = 0x01;
  const Bytes ts = Put(r);
  ASSERT_EQ(188u, ts.size()); // audio frames carry no PAT or PMT
  EXPECT_EQ(0x101, ReadTs(ts)[0].pid);
  // The tables the context would send: PMT on 0xFF with the audio PID as PCR PID.
  ExpectPsi(ctx->aucPat, Hex("47 40 00 10 00 00 B0 0D 00 01 C1 00 00 00 01 E0 FF 8B 17 DF 15"));
  ExpectPsi(ctx->aucPmt,
            Hex("47 40 FF 10 00 02 B0 12 00 01 C1 00 00 E1 01 F0 00 80 E1 01 F0 00 5B 7C 9A 3A"));
}

TEST_F(Muxer, PesStartPacketWithPcrAndPrivateData) {
  Rec r;
  // Expected private byte: (0x11 << 3) | 5 = 0x8D, from priv and the middle bits of the flags.
  r.flags = 0xD2; // part 0, first and last packet, private bits 5
  r.priv = 0x11;
  r.dts = 0x12345;
  r.pts = 0x12400;
  r.payload = 100;
  const Bytes ts = Put(r);
  ASSERT_EQ(3 * 188u, ts.size());
  // Adaptation length 0x40 is 64: 9 bytes of flags, PCR and private data, plus 55 of stuffing.
  // With 4 header bytes, the length byte, a 19-byte PES header and 100 payload bytes that makes
  // 188. Without stuffing the same sum leaves room for 155 payload bytes, the figure used
  // throughout these tests. Stamps go out doubled: dts 0x12345 becomes 0x2468A.
  Bytes want = Hex("47 60 65 30  40 72  00 01 23 45 7E 00  01 8D");
  want.insert(want.end(), 55, 0xFF);
  Append(want, Hex("00 00 01 E0 00 00 80 C0 0A  31 00 09 90 01  11 00 09 8D 15"));
  for (size_t i = 0; i < 100; ++i) want.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(want, Bytes(ts.begin() + 376, ts.end()));
}

TEST_F(Muxer, LaterPartStartHasNoTablesAndOtherFlags) {
  Rec r;
  r.flags = 0x02; // part 0, first packet, more to come
  r.payload = 1000;
  // Leaves 1000 - 155 - 4 x 182 = 117 bytes held back. The adaptation length checked at the end
  // shows that part 1 does not carry them: its own 400 bytes account for the whole output.
  Put(r);
  r.flags = 0x02 | 0x04 | 0x80; // part 1
  r.payload = 400;
  const Bytes ts = Put(r);
  const auto pkts = ReadTs(ts);
  ASSERT_EQ(3u, pkts.size()); // 155 + 182 + 63
  EXPECT_EQ(0x12, pkts[0].afFlags);
  EXPECT_TRUE(pkts[0].pusi);
  EXPECT_EQ(0x00, pkts[1].afFlags);
  EXPECT_EQ(0x00, pkts[2].afFlags);
  EXPECT_FALSE(pkts[1].priority);
  EXPECT_TRUE(pkts[2].priority);
  EXPECT_EQ(1 + 182 - 63, pkts[2].afLen);
}

// Video packets of one frame part: packet layout, stuffing, priority and what is held back.
TEST_F(Muxer, VideoPacketisation) {
  struct Row {
    const char* name;
    size_t payload;
    bool last;
    size_t packets;      // TS packets produced, PAT and PMT included
    int lastAfLen;       // adaptation field length of the last one
    uint32_t pending;    // bytes held back
    // A packet that had to be stuffed has the priority bit even without the last flag (the empty
    // row), whereas a start packet filled exactly has it only with the flag (the two rows of 155
    // bytes).
    std::vector<int> priority; // indexes of the packets with transport_priority
  } rows[] = {
      {"100 bytes", 100, true, 3, 9 + 55, 0, {2}},
      {"155 bytes, last", 155, true, 3, 9, 0, {2}},
      {"155 bytes, not last", 155, false, 3, 9, 0, {}},
      {"1247 bytes, last", 1247, true, 9, 1, 0, {8}},
      {"1247 bytes, not last", 1247, false, 9, 1, 0, {}},
      {"200 bytes, last", 200, true, 4, 1 + 182 - 45, 0, {3}},
      {"200 bytes, not last", 200, false, 3, 9, 45, {}},
      {"empty", 0, false, 3, 9 + 155, 0, {2}},
  };
  // A packet after the start has 188 - 4 - 2 = 182 payload bytes. So 1247 is 155 + 6 x 182 with
  // nothing over, and 200 leaves 45, which are stuffed into a packet of their own when the record
  // is the last and held back when it is not.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Create();
    Rec r;
    r.flags = static_cast<uint8_t>(0x02 | (row.last ? 0x80 : 0));
    r.payload = row.payload;
    const Bytes ts = Put(r);
    const auto pkts = ReadTs(ts);
    ASSERT_EQ(row.packets, pkts.size());
    EXPECT_EQ(row.lastAfLen, pkts.back().afLen);
    EXPECT_EQ(row.pending, ctx->ulPendingLen);
    std::vector<int> priority;
    for (size_t i = 0; i < pkts.size(); ++i) {
      if (pkts[i].priority) priority.push_back(static_cast<int>(i));
      // Indexes 0 to 2 are PAT, PMT and the start packet; from 3 on come the plain continuation
      // packets of part 0.
      if (i >= 3) {
        EXPECT_EQ(0x20, pkts[i].afFlags);
        EXPECT_FALSE(pkts[i].pusi);
      }
    }
    EXPECT_EQ(row.priority, priority);
    const Bytes pkt = Packet(r);
    // The payload begins after the 20-byte record header. Leaving off the pending bytes at the end
    // gives exactly what must have gone out so far.
    EXPECT_EQ(Bytes(pkt.begin() + 20, pkt.end() - row.pending), EsOf(pkts, 0x65));
  }
}

// Bytes held back from one record packet go out first with the next one.
TEST_F(Muxer, CarriedRemainder) {
  struct Row {
    const char* name;
    size_t next;
    bool last;
    size_t packets;
    int firstAfLen;
    uint32_t pending;
    bool firstPriority;
  } rows[] = {
      {"short, stuffed whatever the flag", 10, false, 1, 1 + 182 - 55, 0, true},
      {"fills one packet exactly", 137, false, 1, 1, 0, true},
      {"one and a remainder, last", 300, true, 2, 1, 0, false},
      {"one and a remainder, not last", 300, false, 1, 1, 163, false},
  };
  // The 45 held-back bytes count towards the first packet: 45 + 137 fills 182, and 45 + 300 = 345
  // gives one full packet and 163 over. When everything fits one packet it is sent at once with
  // the priority bit, even without the last flag.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Create();
    Rec r;
    r.flags = 0x02;
    r.payload = 200; // 45 bytes held back
    Put(r);
    ASSERT_EQ(45u, ctx->ulPendingLen);
    r.flags = row.last ? 0x80 : 0x00;
    r.idx = 1;
    r.payload = row.next;
    // Starting the new payload at 200 continues the byte values of the first record, so the join
    // can be read off the output.
    r.fill = 200;
    const Bytes ts = Put(r);
    const auto pkts = ReadTs(ts);
    ASSERT_EQ(row.packets, pkts.size());
    EXPECT_EQ(row.firstAfLen, pkts[0].afLen);
    EXPECT_EQ(row.firstPriority, pkts[0].priority);
    EXPECT_EQ(row.pending, ctx->ulPendingLen);
    // The held-back bytes (155..199) come first, then the new payload (200...).
    const uint8_t* payload = pkts[0].raw + pkts[0].payloadAt;
    EXPECT_EQ(155, payload[0]);
    EXPECT_EQ(199, payload[44]);
    EXPECT_EQ(200, payload[45]);
  }
}

TEST_F(Muxer, FrameStartDropsHeldBackBytes) {
  Rec r;
  r.flags = 0x02;
  r.payload = 200;
  Put(r);
  ASSERT_EQ(45u, ctx->ulPendingLen);
  // 0x82 is a first and a last packet in one: a new frame begins although the old one never had
  // its last packet.
  r.flags = 0x82;
  r.payload = 10;
  EXPECT_EQ(3u, ReadTs(Put(r)).size());
  EXPECT_EQ(0u, ctx->ulPendingLen);
}

TEST_F(Muxer, ContinuityCountersRunPerPid) {
  Rec video;
  video.flags = 0x02;
  video.payload = 1247;
  Rec audio;
  audio.flags = 0x01;
  audio.payload = 400;
  Bytes all;
  // Twenty frames take even the PAT and PMT, with one packet a frame, past the counter's wrap from
  // 15 to 0.
  for (int frame = 0; frame < 20; ++frame) {
    video.flags = 0x02;
    video.idx = 0;
    Append(all, Put(video));
    video.flags = 0x80;
    video.idx = 1;
    Append(all, Put(video));
    Append(all, Put(audio));
  }
  std::map<uint16_t, int> next;
  std::map<uint16_t, int> count;
  for (const TsPacket& t : ReadTs(all)) {
    // The first packet of a PID has nothing to be compared with; from then on each must follow the
    // last one of the same PID, whatever came between.
    if (next.count(t.pid)) {
      EXPECT_EQ(next[t.pid], t.cc) << "PID " << t.pid;
    }
    next[t.pid] = (t.cc + 1) & 0x0F;
    ++count[t.pid];
  }
  EXPECT_EQ(20, count[0x00]);
  EXPECT_EQ(20, count[0x62]);
  EXPECT_EQ(20 * 14, count[0x65]); // 155 + 6 x 182, then 6 x 182 + 155 stuffed
  EXPECT_EQ(20 * 3, count[0x44]);
}

TEST_F(Muxer, AudioPackets) {
  Rec r;
  r.flags = 0x01;
  r.media = 1;
  r.dts = 0x12345;
  r.pts = 0x12400;
  r.payload = 100;
  Bytes ts = Put(r);
  ASSERT_EQ(188u, ts.size());
  // Audio has no private data, so its fixed adaptation part is 7 bytes instead of 9 and the first
  // packet holds 157. PES_packet_length is filled in here: 13 header bytes after the field plus
  // 100 are 0x71.
  Bytes want = Hex("47 60 44 30  40 30  00 01 23 45 7E 00");
  want.insert(want.end(), 57, 0xFF);
  Append(want, Hex("00 00 01 C0 00 71 80 C0 0A  31 00 09 90 01  11 00 09 8D 15"));
  for (size_t i = 0; i < 100; ++i) want.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(want, ts);

  r.payload = 400; // 157 + 182 + 61
  ts = Put(r);
  const auto pkts = ReadTs(ts);
  ASSERT_EQ(3u, pkts.size());
  EXPECT_EQ(7, pkts[0].afLen);
  EXPECT_EQ(0x01, pkts[0].raw[16]); // PES_packet_length 13 + 400 = 0x019D
  EXPECT_EQ(0x9D, pkts[0].raw[17]);
  EXPECT_EQ(1, pkts[1].afLen);
  EXPECT_EQ(0x00, pkts[1].afFlags);
  EXPECT_EQ(1 + 182 - 61, pkts[2].afLen);
  EXPECT_FALSE(pkts[0].priority);
  EXPECT_FALSE(pkts[1].priority);
  EXPECT_TRUE(pkts[2].priority);
  // The first call used counter 0 on this PID, so the second goes on with 1.
  EXPECT_EQ(1u, pkts[0].cc);
  const Bytes pkt = Packet(r);
  EXPECT_EQ(Bytes(pkt.begin() + 20, pkt.end()), EsOf(pkts, 0x44));
}

TEST_F(Muxer, FrameMismatchIsRefusedUntilTheNextFrameStart) {
  Rec r;
  r.flags = 0x02;
  r.payload = 300;
  Put(r);
  uint32_t rc = 0;
  r.flags = 0x00;
  // The wrong index does more than fail this one call: it takes the context out of the frame,
  // which the next two attempts show.
  r.idx = 2; // skips index 1
  EXPECT_TRUE(Put(r, &rc).empty());
  EXPECT_EQ(kTsNotInFrame, rc);
  r.idx = 1; // would have been right: the frame is left
  EXPECT_TRUE(Put(r, &rc).empty());
  EXPECT_EQ(kTsNotInFrame, rc);
  r.flags = 0x06; // a later part's start is refused too
  r.idx = 0;
  Put(r, &rc);
  EXPECT_EQ(kTsNotInFrame, rc);
  r.flags = 0x82; // the next frame start is muxed: tables, 155 bytes, 145 stuffed
  EXPECT_EQ(4u, Put(r, &rc).size() / 188);
  EXPECT_EQ(kTsOk, rc);

  r.flags = 0x06; // a later part of another media type
  r.media = 9;
  Put(r, &rc);
  EXPECT_EQ(kTsNotInFrame, rc);
}

TEST_F(Muxer, TimeStampsFromPacketOrWallClock) {
  struct Row {
    uint8_t media;
    uint32_t dts, pts;
    // Packet stamps are doubled into 33-bit values: 0xFFFFFFFF becomes 0x1FFFFFFFE, which 32-bit
    // arithmetic would cut. Types 7 and 0 take the wall clock instead: 1000.5 s x 90000 =
    // 90045000.
    uint64_t wantPts, wantDts, wantPcr;
  } rows[] = {
      {8, 0x1000, 0x2000, 0x4000, 0x2000, 0x2000},
      {9, 0xFFFFFFFF, 0x80000000, 0x100000000ull, 0x1FFFFFFFEull, 0x1FFFFFFFEull},
      {7, 0x1000, 0x2000, 90045000, 90045000, 90045000}, // 1000 s and 500 ms
      {0, 0x1000, 0x2000, 90045000, 90045000, 90045000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(int(row.media));
    Create(row.media == 9 ? kTsVideoH265 : kTsVideoH264);
    Rec r;
    r.media = row.media;
    r.dts = row.dts;
    r.pts = row.pts;
    const Bytes ts = Put(r);
    // Skips the PAT and the PMT, 2 x 188 bytes, to reach the video start packet.
    const uint8_t* p = &ts[376];
    EXPECT_EQ(row.wantPcr, PcrBase(p + 6));
    EXPECT_EQ(0, ((p[10] & 1) << 8) | p[11]); // extension
    // The PES header starts behind the adaptation field, whose length p[4] does not count its own
    // byte.
    const uint8_t* pes = p + 4 + 1 + p[4];
    EXPECT_EQ(row.wantPts, Stamp(pes + 9));
    EXPECT_EQ(row.wantDts, Stamp(pes + 14));
    EXPECT_EQ(0x3, pes[9] >> 4);
    EXPECT_EQ(0x1, pes[14] >> 4);
  }
}

TEST_F(Muxer, AudioStampsComeFromThePacketButItsPcrFollowsTheFrame) {
  Rec v;
  v.media = 7; // a frame without stamps of its own
  Put(v);
  Rec a;
  a.flags = 0x01;
  a.dts = 0x1000;
  a.pts = 0x1100;
  const Bytes ts = Put(a);
  // 1000.5 s x 90000: the PCR still has the time of the video frame, though the audio record
  // brings stamps of its own, doubled below to 0x2200 and 0x2000.
  EXPECT_EQ(90045000u, PcrBase(&ts[6]));
  const uint8_t* pes = &ts[4 + 1 + ts[4]];
  EXPECT_EQ(0x2200u, Stamp(pes + 9));
  EXPECT_EQ(0x2000u, Stamp(pes + 14));
}

TEST_F(Muxer, RefusesPacketsWhosePayloadIsNotInside) {
  Rec r;
  r.lenField = 101; // one byte more than the packet holds
  uint32_t rc = 0;
  EXPECT_TRUE(Put(r, &rc).empty());
  EXPECT_EQ(kTsBadArgument, rc);
  const Bytes pkt = Packet(Rec{});
  const uint8_t* out = nullptr;
  size_t len = 0;
  // 19 bytes is one short of the record header, so not even the length field may be relied on.
  EXPECT_EQ(kTsBadArgument, QX_SDK_TS_PutPacket(ctx.get(), pkt.data(), 19, &out, &len));
  EXPECT_EQ(kTsBadArgument, QX_SDK_TS_PutPacket(ctx.get(), pkt.data(), pkt.size(), nullptr, &len));
  EXPECT_EQ(kTsBadArgument, QX_SDK_TS_PutPacket(nullptr, pkt.data(), pkt.size(), &out, &len));
}

TEST_F(Muxer, LargestPayloadFitsTheOutputArea) {
  Rec r;
  r.flags = 0x02;
  r.payload = 181;
  Put(r); // 26 bytes held back
  r.flags = 0x80;
  r.idx = 1;
  r.payload = kMaxRecPayload;
  const Bytes ts = Put(r);
    const auto pkts = ReadTs(ts);
  // Rounded up to whole packets of 182 bytes; the record is the last of its frame, so the
  // remainder is stuffed and sent too.
  EXPECT_EQ((26 + kMaxRecPayload + 181) / 182, pkts.size());
  EXPECT_LE(pkts.size() * 188, kTsOutSize);
}

} // namespace
