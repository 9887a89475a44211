// Reassembly of record packets from the download's bytes, the acceptance check, and what a
// download reports; hostile input included.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "record_gen.h"
#include "record_writer.h"
#include "ts_test_util.h"

using namespace qx::tsmux;
using namespace tstest;

namespace {

struct Capture {
  Bytes ts;
  size_t blocks = 0;
  size_t failAfter = SIZE_MAX; // blocks accepted before the sink fails
  static bool Write(void* user, const uint8_t* data, size_t len) {
    auto* c = static_cast<Capture*>(user);
    if (c->blocks >= c->failAfter) return false;
    ++c->blocks;
    c->ts.insert(c->ts.end(), data, data + len);
    return true;
  }
};

void FixedNow(void*, uint64_t* sec, uint32_t* msec) {
  *sec = 1700000000;
  *msec = 250;
}

struct Download {
  explicit Download(uint32_t header = 0)
      : writer(RecordWriter::Create(RecordSink{&out, Capture::Write}, WallClock{nullptr, FixedNow},
                                    header)) {}
  Download& Feed(const Bytes& b) {
    writer->Write(b.data(), b.size());
    return *this;
  }
  RecordResult Finish() { return writer->Finish(); }
  Capture out;
  std::unique_ptr<RecordWriter> writer;
};

// A stream of frames with audio, several parts per frame and stray bytes between packets.
Bytes SampleStream(unsigned frames = 12, size_t garbage = 7) {
  Bytes es;
  for (unsigned f = 0; f < frames; ++f) {
    // One access unit per frame: an IDR or a non-IDR slice NAL of varying size.
    Append(es, f == 0 ? Hex("00 00 00 01 67 42 00 1E 00 00 00 01 68 CE 3C 80 00 00 01 65 88")
                      : Hex("00 00 01 41 9A"));
    for (size_t i = 0; i < 300 + 517 * f; ++i) es.push_back(static_cast<uint8_t>(0x20 + i % 91));
  }
  qx::recgen::Options opt;
  opt.uiParts = 3;
  opt.uiAudioEvery = 2;
  opt.ulGarbage = garbage;
  Bytes stream;
  qx::recgen::Generate(es.data(), es.size(), opt,
                       [&](const uint8_t* d, size_t n) { stream.insert(stream.end(), d, d + n); });
  return stream;
}

Bytes MuxAll(const Bytes& stream, RecordResult* result = nullptr) {
  Download d;
  d.Feed(stream);
  const RecordResult r = d.Finish();
  if (result != nullptr) *result = r;
  return d.out.ts;
}

// Which record packets pass, by their length and their payload length field.
TEST(RecordAcceptance, LengthFieldsDecideWhichPacketsPass) {
  struct Row {
    size_t payload;   // bytes present after the header
    long lenField;    // the header's payload length
    size_t padding;   // bytes after the payload
    bool accepted;
  } rows[] = {
      {1275, 1275, 0, true},    // 1295 bytes
      {1275, 1275, 5, false},   // 1300 bytes
      {1274, 1274, 0, true},    // 1294 bytes
      {1274, 1274, 1, false},   // 1295 bytes, one spare
      {1000, 1000, 274, true},  // spare bytes after the payload of a short packet
      {100, 100, 50, true},
      {2000, 2000, 100, false}, // spare bytes after a long payload
      {100, 1000, 0, false},    // payload beyond the packet's end
      {100, 101, 0, false},
      {0, 0, 0, true},          // header only
      {2980, 2980, 0, true},
      {60000, 60000, 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.payload + row.padding + 20);
    Download d;
    Rec r;
    r.payload = row.payload;
    r.lenField = row.lenField;
    r.padding = row.padding;
    d.Feed(Framed(r));
    EXPECT_EQ(RecordResult::kOk, d.Finish());
    EXPECT_EQ(row.accepted, !d.out.ts.empty());
    EXPECT_EQ(row.accepted ? 0u : 1u, d.writer->Stats().ullRefused);
    if (row.accepted) {
      const auto pkts = ReadTs(d.out.ts);
      Bytes payload = Packet(r);
      payload.erase(payload.begin(), payload.begin() + 20);
      payload.resize(row.payload);
      EXPECT_EQ(payload, EsOf(pkts, 0x65));
    }
  }
}

// A frame start refused for its lengths still creates the muxer context (a later audio packet is
// muxed); one whose payload runs past its end is not looked at.
TEST(RecordAcceptance, FrameStartCreatesTheContextBeforeTheLengthCheck) {
  struct Row {
    const char* name;
    long lenField;
    size_t padding;
    bool context;
  } rows[] = {
      {"1275 in 1300", 1275, 5, true},
      {"payload beyond the end", 1300, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rec start;
    start.payload = 1275;
    start.lenField = row.lenField;
    start.padding = row.padding;
    Rec audio;
    audio.flags = 0x01;
    audio.media = 1;
    Download d;
    d.Feed(Framed(start)).Feed(Framed(audio));
    EXPECT_EQ(RecordResult::kOk, d.Finish());
    EXPECT_EQ(1u, d.writer->Stats().ullRefused);
    EXPECT_EQ(row.context ? 0u : 1u, d.writer->Stats().ullUnmuxed);
    EXPECT_EQ(row.context, !d.out.ts.empty());
  }
}

TEST(RecordAcceptance, PacketsTooShortForAHeaderAreRefused) {
  for (size_t len : {0, 1, 8, 19}) {
    Download d;
    Bytes pkt = Packet(Rec{});
    pkt.resize(len);
    d.Feed(Framed(pkt)).Feed(Framed(Rec{}));
    EXPECT_EQ(RecordResult::kOk, d.Finish());
    EXPECT_EQ(1u, d.writer->Stats().ullRefused) << len;
    EXPECT_EQ(3u * 188, d.out.ts.size());
  }
}

TEST(RecordAcceptance, VideoMediaTypesFromSixteenAreRefused) {
  Download d;
  Rec r;
  r.media = 16;
  d.Feed(Framed(r));
  r.media = 8;
  r.flags = 0x00; // a continuation of the refused frame start: out of frame
  r.idx = 1;
  d.Feed(Framed(r));
  d.Finish();
  EXPECT_EQ(1u, d.writer->Stats().ullRefused);
  EXPECT_EQ(1u, d.writer->Stats().ullOutOfFrame);
  EXPECT_TRUE(d.out.ts.empty());
}

TEST(RecordStream, OutputDependsOnTheBytesNotOnHowTheyArrive) {
  const Bytes stream = SampleStream();
  const Bytes whole = MuxAll(stream);
  ASSERT_FALSE(whole.empty());

  Download bytewise;
  for (uint8_t b : stream) bytewise.writer->Write(&b, 1);
  bytewise.Finish();
  EXPECT_EQ(whole, bytewise.out.ts);

  std::mt19937 rng(5);
  Download pieces;
  for (size_t at = 0; at < stream.size();) {
    const size_t n = std::min<size_t>(rng() % 5000, stream.size() - at);
    pieces.writer->Write(stream.data() + at, n);
    at += n;
  }
  pieces.Finish();
  EXPECT_EQ(whole, pieces.out.ts);
}

TEST(RecordStream, StrayBytesBetweenPacketsAreSkipped) {
  EXPECT_EQ(MuxAll(SampleStream(12, 0)), MuxAll(SampleStream(12, 333)));
}

TEST(RecordStream, APacketSplitAcrossChunksIsMuxedOnceComplete) {
  Rec r;
  r.payload = 1200;
  const Bytes framed = Framed(r); // 1228 bytes: its end marker lies in the second chunk
  Download d;
  d.Feed(Bytes(framed.begin(), framed.begin() + 700));
  d.Feed(Bytes(framed.begin() + 700, framed.end()));
  EXPECT_TRUE(d.out.ts.empty());
  d.Finish();
  EXPECT_EQ(9u * 188, d.out.ts.size()); // tables, 155, 5 x 182 and 135 stuffed
}

TEST(RecordStream, FileHeaderIsDroppedUnread) {
  const Bytes stream = SampleStream();
  Bytes withHeader = SampleStream(); // packets inside the header are not looked at
  withHeader.resize(kRecordHeaderBytes, 0x42);
  Append(withHeader, stream);
  Download d(kRecordHeaderBytes);
  d.Feed(withHeader);
  EXPECT_EQ(RecordResult::kOk, d.Finish());
  EXPECT_EQ(MuxAll(stream), d.out.ts);
}

TEST(RecordStream, FullBufferDropsWhatItHoldsAndGoesOn) {
  const Bytes tail = SampleStream();
  const Bytes expected = MuxAll(tail);
  struct Row {
    const char* name;
    Bytes lead;
  } rows[] = {
      {"a start marker without an end", Hex("57 13 00 00")},
      {"bytes without markers", Bytes{}},
  };
  for (Row& row : rows) {
    SCOPED_TRACE(row.name);
    Bytes input = row.lead;
    input.resize(70 * 1024, 0x11); // more than the buffer holds
    // The drop happens at the chunk that would fill the buffer; start the stream on a chunk.
    input.resize((input.size() + kRecordChunkSize - 1) / kRecordChunkSize * kRecordChunkSize, 0x11);
    Append(input, tail);
    Download d;
    d.Feed(input);
    EXPECT_EQ(RecordResult::kOk, d.Finish());
    EXPECT_GT(d.writer->Stats().ullDroppedBytes, 0u);
    EXPECT_EQ(expected, d.out.ts);
  }
}

// Three packets of one frame part, the first without its end marker.
Bytes FrameWithoutFirstEnd(size_t payload, Rec* second, Rec* third) {
  Rec first;
  first.payload = payload;
  Bytes input = Framed(first);
  input.resize(input.size() - 4); // no end marker
  *second = first;
  second->flags = 0x00;
  second->idx = 1;
  second->fill = 7;
  Append(input, Framed(*second));
  *third = *second;
  third->flags = 0x80;
  third->idx = 2;
  third->fill = 9;
  Append(input, Framed(*third));
  return input;
}

Bytes PayloadOf(const Rec& r) {
  const Bytes pkt = Packet(r);
  return Bytes(pkt.begin() + 20, pkt.begin() + 20 + static_cast<long>(r.payload));
}

TEST(RecordStream, MissingEndMarkerOfALongPacketLosesThatPacketOnly) {
  Rec second, third;
  const Bytes input = FrameWithoutFirstEnd(1300, &second, &third);
  Download d;
  d.Feed(Framed(Rec{})).Feed(input);
  d.Finish();
  // The first closes at the second's end marker, holding both, and is refused; its bytes stay
  // and are scanned again, which finds the second.
  EXPECT_EQ(1u, d.writer->Stats().ullRefused);
  Bytes es = PayloadOf(Rec{});
  for (const Rec& r : {second, third}) Append(es, PayloadOf(r));
  EXPECT_EQ(es, EsOf(ReadTs(d.out.ts), 0x65));
}

TEST(RecordStream, MissingEndMarkerOfAShortPacketSwallowsTheNext) {
  Rec second, third;
  const Bytes input = FrameWithoutFirstEnd(400, &second, &third);
  Download d;
  d.Feed(Framed(Rec{})).Feed(input);
  d.Finish();
  // The first closes at the second's end marker and passes with the second as spare bytes; the
  // third then does not continue the frame.
  EXPECT_EQ(0u, d.writer->Stats().ullRefused);
  EXPECT_EQ(1u, d.writer->Stats().ullOutOfFrame);
  Rec first;
  first.payload = 400;
  Bytes es = PayloadOf(Rec{});
  Append(es, PayloadOf(first));
  EXPECT_EQ(es, EsOf(ReadTs(d.out.ts), 0x65));
}

// An audio packet of type 6 before the first frame start leaves the download without a muxer
// context; that download reports it, and the next download is not affected.
TEST(RecordDownload, FailedContextFailsThatDownloadOnly) {
  Rec audio6;
  audio6.flags = 0x01;
  audio6.media = 6;
  Bytes input = Framed(audio6);
  Append(input, Framed(Rec{}));
  Download first;
  first.Feed(input);
  EXPECT_EQ(RecordResult::kNoContext, first.Finish());
  EXPECT_TRUE(first.out.ts.empty());
  EXPECT_EQ(1u, first.writer->Stats().ullContextFailures);

  Download second;
  second.Feed(Framed(Rec{}));
  EXPECT_EQ(RecordResult::kOk, second.Finish());
  EXPECT_EQ(3u * 188, second.out.ts.size());

  // Within the download, an audio packet of type 1 lets a later frame start create it.
  Rec audio1 = audio6;
  audio1.media = 1;
  Append(input, Framed(audio1));
  Append(input, Framed(Rec{}));
  Download third;
  third.Feed(input);
  EXPECT_EQ(RecordResult::kNoContext, third.Finish());
  EXPECT_EQ(3u * 188, third.out.ts.size());
}

TEST(RecordDownload, PacketsBeforeTheFirstFrameStartAreLost) {
  Rec cont;
  cont.flags = 0x80;
  cont.idx = 1;
  Rec audio;
  audio.flags = 0x01;
  Bytes input = Framed(cont);
  Append(input, Framed(audio));
  Append(input, Framed(Rec{}));
  Download d;
  d.Feed(input);
  EXPECT_EQ(RecordResult::kOk, d.Finish());
  EXPECT_EQ(2u, d.writer->Stats().ullUnmuxed);
  EXPECT_EQ(3u * 188, d.out.ts.size());
}

TEST(RecordDownload, H265FrameStartSetsTheVideoType) {
  Rec r;
  r.media = 9;
  Download d;
  d.Feed(Framed(r));
  d.Finish();
  const auto pkts = ReadTs(d.out.ts);
  ASSERT_EQ(3u, pkts.size());
  EXPECT_EQ(0xA2, pkts[1].pid);
  EXPECT_EQ(0xA5, pkts[2].pid);
}

TEST(RecordDownload, FailedWriteIsReportedAndEndsTheOutput) {
  const Bytes stream = SampleStream();
  Download d;
  d.out.failAfter = 3;
  d.Feed(stream);
  EXPECT_EQ(RecordResult::kWriteFailed, d.Finish());
  EXPECT_EQ(3u, d.out.blocks);
}

TEST(RecordDownload, WallClockComesFromTheCaller) {
  Rec r;
  r.media = 7;
  Download a, b;
  a.Feed(Framed(r)).Finish();
  b.Feed(Framed(r)).Finish();
  ASSERT_EQ(3u * 188, a.out.ts.size());
  EXPECT_EQ(a.out.ts, b.out.ts);
  const uint64_t want = (1700000000ull * 90000 + 250 * 90) % (1ull << 33);
  EXPECT_EQ(want, PcrBase(&a.out.ts[376 + 6]));
}

// Random bytes with markers and plausible headers sprinkled in: every output is whole TS packets
// and, under the sanitizers, nothing reads or writes outside a buffer.
TEST(RecordHostile, RandomInputStaysInBounds) {
  std::mt19937 rng(1234);
  for (int round = 0; round < 300; ++round) {
    Bytes input;
    const size_t target = 1000 + rng() % 40000;
    while (input.size() < target) {
      switch (rng() % 6) {
        case 0: Append(input, Hex("57 13 00 00")); break;
        case 1: Append(input, Hex("58 13 00 00")); break;
        case 2: {
          Rec r;
          r.flags = static_cast<uint8_t>(rng());
          r.media = static_cast<uint8_t>(rng() % 20);
          r.idx = static_cast<uint16_t>(rng() % 4);
          r.payload = rng() % 2000;
          r.lenField = rng() % 3 == 0 ? static_cast<long>(rng() % 65536) : -1;
          Append(input, rng() % 2 ? Framed(r) : Packet(r));
          break;
        }
        default:
          for (size_t n = rng() % 300; n != 0; --n) input.push_back(static_cast<uint8_t>(rng()));
      }
    }
    Download d;
    for (size_t at = 0; at < input.size();) {
      const size_t n = std::min<size_t>(1 + rng() % 3000, input.size() - at);
      d.writer->Write(input.data() + at, n);
      at += n;
    }
    d.Finish();
    ASSERT_EQ(0u, d.out.ts.size() % 188);
    ASSERT_EQ(d.out.ts.size() / 188, ReadTs(d.out.ts).size());
  }
}

} // namespace
