// Transport-stream files checked from outside: tshark (section CRCs, continuity), ffprobe
// (program, PIDs, stream types) and ffmpeg (the video taken back out unchanged). The tools'
// paths come from the compile definitions QX_TSHARK, QX_FFPROBE and QX_FFMPEG.
#ifndef QX_TESTS_TSMUX_TS_TOOLS_CHECK_H
#define QX_TESTS_TSMUX_TS_TOOLS_CHECK_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tstools {

namespace fs = std::filesystem;

inline std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs a command line; its exit status, with standard output and error in *out.
inline int Shell(const std::string& cmd, const fs::path& log, std::string* out = nullptr) {
  const int rc = std::system((cmd + " >'" + log.string() + "' 2>&1 </dev/null").c_str());
  if (out != nullptr) *out = ReadText(log);
  return rc;
}

inline std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

inline bool ToolsFound() {
  return !std::string(QX_TSHARK).empty() && !std::string(QX_FFPROBE).empty() &&
         !std::string(QX_FFMPEG).empty();
}

// The TS packets of a file as a capture of link type MPEG-2 TS, one packet per frame. tshark's
// own reader of .ts files guesses the bit rate from the first two PCRs and gives up on the file
// when they are equal, which they are for the parts of one frame; the dissector is the same.
inline void WritePcap(const fs::path& ts, const fs::path& pcap) {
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

// Small elementary streams of 40 frames without B-frames (decode order is presentation order)
// in dir: es.h264 and es.h265, with the logs gen264.log and gen265.log.
inline void MakeElementaryStreams(const fs::path& dir) {
  const std::string src = std::string(QX_FFMPEG) +
                          " -nostdin -hide_banner -loglevel error -y -f lavfi"
                          " -i testsrc=size=176x144:rate=25 -frames:v 40 -pix_fmt yuv420p -g 12 ";
  Shell(src + "-c:v libx264 -bf 0 " + Q(dir / "es.h264"), dir / "gen264.log");
  Shell(src + "-c:v libx265 -x265-params bframes=0:log-level=error " + Q(dir / "es.h265"),
        dir / "gen265.log");
}

// ts is one program without section CRC or continuity errors, with the PIDs and stream types of
// its video kind, whose video stream gives back es byte for byte. name names the files made
// beside it in dir.
inline void ExpectCleanTs(const fs::path& ts, const fs::path& dir, const std::string& name, bool h265,
                          const std::string& es) {
  ASSERT_GT(fs::file_size(ts), 0u);
  EXPECT_EQ(0u, fs::file_size(ts) % 188);

  std::string log;
  const fs::path pcap = dir / (name + ".pcap");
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
  ASSERT_EQ(0, Shell(std::string(QX_FFPROBE) + " -v error -show_entries " +
                         "program=pmt_pid,pcr_pid:stream=id,codec_name,codec_tag -of compact " + Q(ts),
                     dir / "ffprobe.log", &log))
      << log;
  if (h265) {
    EXPECT_NE(std::string::npos, log.find("program|pmt_pid=162|pcr_pid=165")) << log;
    EXPECT_NE(std::string::npos, log.find("stream|codec_name=hevc|codec_tag=0x0024|id=0xa5")) << log;
  } else {
    EXPECT_NE(std::string::npos, log.find("program|pmt_pid=98|pcr_pid=101")) << log;
    EXPECT_NE(std::string::npos, log.find("stream|codec_name=h264|codec_tag=0x001b|id=0x65")) << log;
  }
  EXPECT_NE(std::string::npos, log.find("codec_tag=0x0081|id=0x44")) << log;

  // The video elementary stream comes back out byte for byte.
  const fs::path back = dir / (name + ".back");
  ASSERT_EQ(0, Shell(std::string(QX_FFMPEG) + " -nostdin -v error -y -i " + Q(ts) + " -map 0:v -c copy -f " +
                         (h265 ? "hevc " : "h264 ") + Q(back),
                     dir / "ffmpeg.log", &log))
      << log;
  EXPECT_TRUE(ReadText(back) == es) << "video differs: " << fs::file_size(back) << " bytes back, " << es.size()
                                    << " in";
}

}  // namespace tstools

#endif
