// qx_tsmux checked from outside: the files it writes, read by tshark (section CRCs, continuity),
// ffprobe (program, PIDs, stream types) and ffmpeg (the video taken back out unchanged).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "record_gen.h"
#include "ts_tools_check.h"

namespace fs = std::filesystem;
using namespace tstools;

namespace {

// Takes generated video through the whole chain: ffmpeg makes elementary streams, the record
// generator wraps them, the qx_tsmux program turns the records into a .ts file, and ExpectCleanTs
// has outside tools judge it. Two more tests show that the tshark check does report damage and
// that the program fails when it gets no context. The streams are made once for the suite in a
// directory with a random name, which all tests share and which is removed at the end. A missing
// tool fails each test in SetUp, before its body runs.
class TsmuxTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("qx_tsmux_tools_" + std::to_string(rd()));
    fs::create_directories(dir);
    // Without ffmpeg there is nothing to make; SetUp then reports the missing tool.
    if (std::string(QX_FFMPEG).empty()) return;
    MakeElementaryStreams(dir);
  }
  static void TearDownTestSuite() {
    // With an error code remove_all does not throw, so a file that cannot be deleted does not
    // disturb the test result.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void SetUp() override {
    for (const char* tool : {QX_TSHARK, QX_FFPROBE, QX_FFMPEG}) {
      ASSERT_FALSE(std::string(tool).empty())
          << "tshark, ffprobe and ffmpeg are needed (Debian packages tshark and ffmpeg)";
    }
  }
  static fs::path dir;
};
fs::path TsmuxTools::dir;

struct Case {
  const char* name;
  bool h265;
  unsigned parts;
  unsigned audioEvery;
  uint8_t media;
};

TEST_F(TsmuxTools, FilesAreValidAndGiveBackTheVideo) {
  // Media type 7 is the one that takes its stamps from the wall clock, which is why the program is
  // run with a fixed --clock value.
  const Case cases[] = {
      {"h264_single", false, 1, 0, 8},     {"h264_parts_audio", false, 3, 2, 8},
      {"h264_wallclock", false, 2, 3, 7},  {"h265_single", true, 1, 0, 9},
      {"h265_parts_audio", true, 4, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path es = dir / (c.h265 ? "es.h265" : "es.h264");
    const std::string esBytes = ReadText(es);
    // MakeElementaryStreams ignores ffmpeg's exit status, so a failed encoder shows up only here,
    // as a file that is missing or too small; its log tells why.
    ASSERT_GT(esBytes.size(), 1000u) << ReadText(dir / (c.h265 ? "gen265.log" : "gen264.log"));

    qx::recgen::Options opt;
    opt.bH265 = c.h265;
    opt.ucMediaType = c.media;
    opt.uiParts = c.parts;
    opt.uiAudioEvery = c.audioEvery;
    opt.ulGarbage = 3;
    const fs::path rec = dir / (std::string(c.name) + ".rec");
    const fs::path ts = dir / (std::string(c.name) + ".ts");
    {
      // The inner block closes the file, so that all records are on disk before the program reads
      // them.
      std::ofstream out(rec, std::ios::binary);
      const size_t frames =
          qx::recgen::Generate(reinterpret_cast<const uint8_t*>(esBytes.data()), esBytes.size(),
                               opt, [&](const uint8_t* d, size_t n) {
                                 out.write(reinterpret_cast<const char*>(d), std::streamsize(n));
                               });
      // As many frames as MakeElementaryStreams asks ffmpeg for.
      ASSERT_EQ(40u, frames);
    }
    std::string log;
    ASSERT_EQ(0, Shell(std::string(QX_TSMUX) + " --clock 1700000000.250 " + Q(rec) + " " + Q(ts),
                       dir / "tsmux.log", &log))
        << log;
    ExpectCleanTs(ts, dir, c.name, c.h265, esBytes);
  }
}

// The check above sees what it looks for: a file with a broken PAT CRC and a skipped counter.
TEST_F(TsmuxTools, TsharkCheckCatchesCrcAndContinuityErrors) {
  const std::string es = ReadText(dir / "es.h264");
  ASSERT_FALSE(es.empty());
  const fs::path rec = dir / "good.rec";
  const fs::path ts = dir / "good.ts";
  {
    std::ofstream out(rec, std::ios::binary);
    qx::recgen::Generate(reinterpret_cast<const uint8_t*>(es.data()), es.size(),
                         qx::recgen::Options{}, [&](const uint8_t* d, size_t n) {
                           out.write(reinterpret_cast<const char*>(d), std::streamsize(n));
                         });
  }
  std::string log;
  ASSERT_EQ(0, Shell(std::string(QX_TSMUX) + " " + Q(rec) + " " + Q(ts), dir / "tsmux.log", &log))
      << log;
  std::string data = ReadText(ts);
  // Makes sure that both offsets changed below, 17 and 755, lie inside the file.
  ASSERT_GT(data.size(), 188u * 8);
  // The PAT is the first packet and its CRC takes up bytes 17 to 20.
  data[17] = char(data[17] ^ 0xFF);                    // PAT CRC
  // Byte 3 has the counter in its low four bits, so XOR with 5 alters nothing else; a counter of 2
  // would become 7.
  data[188 * 4 + 3] = char(data[188 * 4 + 3] ^ 0x05);  // a video packet's counter
  const fs::path bad = dir / "broken.ts";
  // The temporary stream is closed at the end of this statement, before WritePcap reads the file.
  std::ofstream(bad, std::ios::binary) << data;
  WritePcap(bad, dir / "broken.pcap");
  Shell(std::string(QX_TSHARK) + " -n -r " + Q(dir / "broken.pcap") +
            " -o mpeg_sect.verify_crc:TRUE -q -z expert",
        dir / "tshark.log", &log);
  // These messages contain "missing" and "CRC", the words ExpectCleanTs wants absent, so its
  // silence on a good file means something.
  EXPECT_NE(std::string::npos, log.find("missing TS frames")) << log;
  EXPECT_NE(std::string::npos, log.find("Invalid CRC")) << log;
}

TEST_F(TsmuxTools, ToolReportsADownloadWithoutContext) {
  // An audio packet of type 6 ahead of every frame start: no context, so the tool fails.
  const fs::path rec = dir / "noctx.rec";
  {
    std::ofstream out(rec, std::ios::binary);
    auto put = [&](const uint8_t* d, size_t n) {
      out.write(reinterpret_cast<const char*>(d), std::streamsize(n));
    };
    const uint8_t payload[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    qx::recgen::PutPacket(put, 0, 0, 0x01, 0, 0, 6, payload, sizeof payload, 0);
    // A normal video frame start follows, but the run has to fail all the same.
    qx::recgen::PutPacket(put, 0, 0, 0x82, 0, 0, 8, payload, sizeof payload, 0);
  }
  std::string log;
  EXPECT_NE(0, Shell(std::string(QX_TSMUX) + " " + Q(rec) + " " + Q(dir / "noctx.ts"),
                     dir / "noctx.log", &log));
  EXPECT_NE(std::string::npos, log.find("no muxer context")) << log;
}

}  // namespace
