// qx_tsmux checked from outside: the files it writes, read by tshark (section CRCs, continuity),
// ffprobe (program, PIDs, stream types) and ffmpeg (the video taken back out unchanged).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "record_gen.h"

namespace fs = std::filesystem;

namespace {

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a command line; its exit status, with standard output and error in *out.
int Shell(const std::string& cmd, const fs::path& log, std::string* out = nullptr) {
  const int rc = std::system((cmd + " >'" + log.string() + "' 2>&1 </dev/null").c_str());
  if (out != nullptr) *out = ReadText(log);
  return rc;
}

std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

// The TS packets of a file as a capture of link type MPEG-2 TS, one packet per frame. tshark's
// own reader of .ts files guesses the bit rate from the first two PCRs and gives up on the file
// when they are equal, which they are for the parts of one frame; the dissector is the same.
void WritePcap(const fs::path& ts, const fs::path& pcap) {
  const std::string data = ReadText(ts);
  std::ofstream out(pcap, std::ios::binary);
  auto le32 = [&out](uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
  };
  le32(0xA1B2C3D4);
  le32(0x00040002);  // version 2.4
  le32(0);
  le32(0);
  le32(65535);
  le32(243);  // LINKTYPE_MPEG_2_TS
  for (size_t at = 0; at + 188 <= data.size(); at += 188) {
    le32(uint32_t(at / 188));
    le32(0);
    le32(188);
    le32(188);
    out.write(data.data() + at, 188);
  }
}

class TsmuxTools : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("qx_tsmux_tools_" + std::to_string(rd()));
    fs::create_directories(dir);
    if (std::string(QX_FFMPEG).empty()) return;
    // Small elementary streams without B-frames, so that decode order is presentation order.
    const std::string src = std::string(QX_FFMPEG) +
                            " -nostdin -hide_banner -loglevel error -y -f lavfi"
                            " -i testsrc=size=176x144:rate=25 -frames:v 40 -pix_fmt yuv420p -g 12 ";
    Shell(src + "-c:v libx264 -bf 0 " + Q(dir / "es.h264"), dir / "gen264.log");
    Shell(src + "-c:v libx265 -x265-params bframes=0:log-level=error " + Q(dir / "es.h265"),
          dir / "gen265.log");
  }
  static void TearDownTestSuite() {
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
  const Case cases[] = {
      {"h264_single", false, 1, 0, 8},     {"h264_parts_audio", false, 3, 2, 8},
      {"h264_wallclock", false, 2, 3, 7},  {"h265_single", true, 1, 0, 9},
      {"h265_parts_audio", true, 4, 1, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path es = dir / (c.h265 ? "es.h265" : "es.h264");
    const std::string esBytes = ReadText(es);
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
      std::ofstream out(rec, std::ios::binary);
      const size_t frames =
          qx::recgen::Generate(reinterpret_cast<const uint8_t*>(esBytes.data()), esBytes.size(),
                               opt, [&](const uint8_t* d, size_t n) {
                                 out.write(reinterpret_cast<const char*>(d), std::streamsize(n));
                               });
      ASSERT_EQ(40u, frames);
    }
    std::string log;
    ASSERT_EQ(0, Shell(std::string(QX_TSMUX) + " --clock 1700000000.250 " + Q(rec) + " " + Q(ts),
                       dir / "tsmux.log", &log))
        << log;
    ASSERT_GT(fs::file_size(ts), 0u);
    EXPECT_EQ(0u, fs::file_size(ts) % 188);

    // No section CRC error, no continuity error, nothing malformed.
    const fs::path pcap = dir / (std::string(c.name) + ".pcap");
    WritePcap(ts, pcap);
    ASSERT_EQ(0, Shell(std::string(QX_TSHARK) + " -n -r " + Q(pcap) +
                           " -o mpeg_sect.verify_crc:TRUE -q -z expert",
                       dir / "tshark.log", &log))
        << log;
    EXPECT_EQ(std::string::npos, log.find("Errors")) << log;
    EXPECT_EQ(std::string::npos, log.find("Warns")) << log;
    EXPECT_EQ(std::string::npos, log.find("missing")) << log;
    EXPECT_EQ(std::string::npos, log.find("CRC")) << log;

    // One program: PMT and PCR PIDs, the video stream and the audio stream the PMT always lists.
    ASSERT_EQ(
        0, Shell(std::string(QX_FFPROBE) + " -v error -show_entries " +
                     "program=pmt_pid,pcr_pid:stream=id,codec_name,codec_tag -of compact " + Q(ts),
                 dir / "ffprobe.log", &log))
        << log;
    if (c.h265) {
      EXPECT_NE(std::string::npos, log.find("program|pmt_pid=162|pcr_pid=165")) << log;
      EXPECT_NE(std::string::npos, log.find("stream|codec_name=hevc|codec_tag=0x0024|id=0xa5"))
          << log;
    } else {
      EXPECT_NE(std::string::npos, log.find("program|pmt_pid=98|pcr_pid=101")) << log;
      EXPECT_NE(std::string::npos, log.find("stream|codec_name=h264|codec_tag=0x001b|id=0x65"))
          << log;
    }
    EXPECT_NE(std::string::npos, log.find("codec_tag=0x0081|id=0x44")) << log;

    // The video elementary stream comes back out byte for byte.
    const fs::path back = dir / (std::string(c.name) + ".back");
    ASSERT_EQ(0, Shell(std::string(QX_FFMPEG) + " -nostdin -v error -y -i " + Q(ts) +
                           " -map 0:v -c copy -f " + (c.h265 ? "hevc " : "h264 ") + Q(back),
                       dir / "ffmpeg.log", &log))
        << log;
    EXPECT_TRUE(ReadText(back) == esBytes)
        << "video differs: " << fs::file_size(back) << " bytes back, " << esBytes.size() << " in";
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
  ASSERT_GT(data.size(), 188u * 8);
  data[17] = char(data[17] ^ 0xFF);                    // PAT CRC
  data[188 * 4 + 3] = char(data[188 * 4 + 3] ^ 0x05);  // a video packet's counter
  const fs::path bad = dir / "broken.ts";
  std::ofstream(bad, std::ios::binary) << data;
  WritePcap(bad, dir / "broken.pcap");
  Shell(std::string(QX_TSHARK) + " -n -r " + Q(dir / "broken.pcap") +
            " -o mpeg_sect.verify_crc:TRUE -q -z expert",
        dir / "tshark.log", &log);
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
    qx::recgen::PutPacket(put, 0, 0, 0x82, 0, 0, 8, payload, sizeof payload, 0);
  }
  std::string log;
  EXPECT_NE(0, Shell(std::string(QX_TSMUX) + " " + Q(rec) + " " + Q(dir / "noctx.ts"),
                     dir / "noctx.log", &log));
  EXPECT_NE(std::string::npos, log.find("no muxer context")) << log;
}

}  // namespace
