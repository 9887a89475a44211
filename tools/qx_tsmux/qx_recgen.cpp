// qx_recgen: builds a device record stream from an H.264 / H.265 elementary stream, the input
// that qx_tsmux takes, for checks and benchmarks of the muxer.
//
//   qx_recgen [--h265] [--parts N] [--media TYPE] [--audio-every N] [--repeat N] ES OUTPUT
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "record_gen.h"

int main(int argc, char** argv) {
  qx::recgen::Options opt;
  unsigned repeat = 1;
  bool mediaGiven = false;
  int arg = 1;
  // The bound arg + 1 < argc means that an option with a value has a next argument to read, so
  // ++arg below stays inside argv.
  for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; ++arg) {
    const std::string name = argv[arg];
    if (name == "--h265") {
      opt.bH265 = true;
      continue;
    }
    // Text without digits gives 0 here: "--parts x" then fails its range test and ends as a bad
    // option, while "--audio-every x" means no audio.
    const unsigned long value = std::strtoul(argv[++arg], nullptr, 10);
    if (name == "--parts" && value >= 1 && value <= 4) {
      opt.uiParts = unsigned(value);
    } else if (name == "--media" && value < 16) {
      opt.ucMediaType = uint8_t(value);
      mediaGiven = true;
    } else if (name == "--audio-every") {
      opt.uiAudioEvery = unsigned(value);
    } else if (name == "--repeat" && value >= 1) {
      repeat = unsigned(value);
    } else {
      std::fprintf(stderr, "qx_recgen: bad option %s\n", name.c_str());
      return 2;
    }
  }
  if (argc - arg != 2) {
    std::fprintf(stderr,
                 "usage: qx_recgen [--h265] [--parts N] [--media TYPE] [--audio-every N] "
                 "[--repeat N] ES OUTPUT\n");
    return 2;
  }
  // Decided after the loop so that the order of --h265 and --media does not matter; a type given
  // explicitly wins.
  if (opt.bH265 && !mediaGiven) opt.ucMediaType = 9;
  std::ifstream in(argv[arg], std::ios::binary);
  std::vector<uint8_t> es((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.is_open() || es.empty()) {
    std::fprintf(stderr, "qx_recgen: cannot read %s\n", argv[arg]);
    return 1;
  }
  std::ofstream out(argv[arg + 1], std::ios::binary | std::ios::trunc);
  std::vector<char> buf;
  // Collects the small packet pieces and writes them out once 1 MiB has gathered; the rest is
  // written after the last copy.
  auto sink = [&](const uint8_t* data, size_t len) {
    buf.insert(buf.end(), data, data + len);
    if (buf.size() >= (1u << 20)) {
      out.write(buf.data(), std::streamsize(buf.size()));
      buf.clear();
    }
  };
  for (unsigned i = 0; i < repeat; ++i) {
    const size_t frames = qx::recgen::Generate(es.data(), es.size(), opt, sink);
    // With the default step of 1800, 250 frames move the next copy's first stamp on by 450000.
    opt.ulFirstDts += uint32_t(frames) * opt.ulDtsStep; // the copies follow on in time
  }
  out.write(buf.data(), std::streamsize(buf.size()));
  // Closed before the test because closing flushes the stream, and a failure there must count too.
  // A failed open also ends up here.
  out.close();
  if (!out) {
    std::fprintf(stderr, "qx_recgen: cannot write %s\n", argv[arg + 1]);
    return 1;
  }
  return 0;
}
