// qx_tsmux: turns a record stream (the bytes that follow the record file header of a record
// download) into the transport-stream file that the record download writes from it.
//
//   qx_tsmux [--clock SECONDS[.MILLISECONDS]] INPUT OUTPUT
//
// --clock fixes the wall clock that frames without time stamps of their own are stamped with
// (default: the system clock), for output that can be compared byte for byte.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "record_writer.h"

namespace {

using qx::tsmux::RecordResult;
using qx::tsmux::RecordSink;
using qx::tsmux::RecordWriter;
using qx::tsmux::WallClock;

constexpr size_t kIoBlock = 1 << 20;

// Gathers the muxer's output into large file writes. buf must have its size before the first
// Write, and used never exceeds that size.
struct Output {
  std::ofstream file;
  std::vector<char> buf;
  size_t used = 0;
  bool ok = true;

  // used goes back to 0 even after a failure, so the buffer has room again. Once ok is false
  // nothing more is written from the buffer, and main reports the failure at the end.
  bool Flush() {
    if (used != 0 && ok) {
      ok = static_cast<bool>(file.write(buf.data(), static_cast<std::streamsize>(used)));
    }
    used = 0;
    return ok;
  }
  // Static, with the Output passed as user, to fit the sink's plain function pointer. With 1048000
  // of 1048576 bytes used, a block of 1316 does not fit: the buffer is flushed and the block goes
  // to its start.
  static bool Write(void* user, const uint8_t* data, size_t len) {
    auto* out = static_cast<Output*>(user);
    if (out->used + len > out->buf.size() && !out->Flush()) return false;
    // A block larger than the whole buffer goes straight to the file. The test above has already
    // flushed what came earlier, so the byte order holds.
    if (len > out->buf.size()) {
      return out->ok = static_cast<bool>(out->file.write(reinterpret_cast<const char*>(data),
                                                         static_cast<std::streamsize>(len)));
    }
    std::memcpy(out->buf.data() + out->used, data, len);
    out->used += len;
    return true;
  }
};

// Gives the same time on each call. The WallClock holds only a pointer to it, so it has to outlive
// the writer.
struct FixedClock {
  uint64_t sec;
  uint32_t msec;
  static void Now(void* user, uint64_t* sec, uint32_t* msec) {
    const auto* clock = static_cast<const FixedClock*>(user);
    *sec = clock->sec;
    *msec = clock->msec;
  }
};

// Splits one reading, so both parts belong together: 1700000000123 ms gives 1700000000 s and 123
// ms.
void SystemNow(void*, uint64_t* sec, uint32_t* msec) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  *sec = static_cast<uint64_t>(ms / 1000);
  *msec = static_cast<uint32_t>(ms % 1000);
}

// The digits after the dot are a number of milliseconds, not a decimal fraction: "12.050" is 12 s
// and 50 ms, "12.5" is 12 s and 5 ms. "12." and "12.1000" are refused. *clock is written only on
// success.
bool ParseClock(const char* text, FixedClock* clock) {
  char* end = nullptr;
  const unsigned long long sec = std::strtoull(text, &end, 10);
  if (end == text) return false;
  unsigned long msec = 0;
  if (*end == '.') {
    const char* frac = end + 1;
    msec = std::strtoul(frac, &end, 10);
    if (end == frac || msec > 999) return false;
  }
  if (*end != '\0') return false;
  clock->sec = sec;
  clock->msec = static_cast<uint32_t>(msec);
  return true;
}

int Usage() {
  std::fprintf(stderr, "usage: qx_tsmux [--clock SECONDS[.MILLISECONDS]] INPUT OUTPUT\n");
  return 2;
}

} // namespace

int main(int argc, char** argv) {
  FixedClock fixed{};
  WallClock clock{nullptr, SystemNow};
  int arg = 1;
  if (arg < argc && std::strcmp(argv[arg], "--clock") == 0) {
    if (arg + 1 >= argc || !ParseClock(argv[arg + 1], &fixed)) return Usage();
    clock = WallClock{&fixed, FixedClock::Now};
    arg += 2;
  }
  if (argc - arg != 2) return Usage();
  const char* inPath = argv[arg];
  const char* outPath = argv[arg + 1];

  std::ifstream in(inPath, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "qx_tsmux: cannot open %s\n", inPath);
    return 1;
  }
  Output out;
  out.buf.resize(kIoBlock);
  out.file.open(outPath, std::ios::binary | std::ios::trunc);
  if (!out.file) {
    std::fprintf(stderr, "qx_tsmux: cannot create %s\n", outPath);
    return 1;
  }

  // The writer's sink points to out, which is declared earlier and therefore destroyed later.
  std::unique_ptr<RecordWriter> writer =
      RecordWriter::Create(RecordSink{&out, Output::Write}, clock, 0);
  if (!writer) {
    std::fprintf(stderr, "qx_tsmux: out of memory\n");
    return 1;
  }
  std::vector<char> block(kIoBlock);
  // The last, short read sets the end and fail bits but still reports its bytes through gcount, so
  // they are written before the loop condition ends the loop.
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const std::streamsize got = in.gcount();
    if (got <= 0) break;
    writer->Write(reinterpret_cast<const uint8_t*>(block.data()), static_cast<size_t>(got));
  }
  // Reaching the end also sets the fail bit; only bad() tells a real read error from it.
  if (in.bad()) {
    std::fprintf(stderr, "qx_tsmux: cannot read %s\n", inPath);
    return 1;
  }
  // Finish comes before Flush so that anything it still sends to the sink reaches the file.
  const RecordResult result = writer->Finish();
  out.Flush();
  out.file.close();
  if (!out.ok || !out.file) {
    std::fprintf(stderr, "qx_tsmux: cannot write %s\n", outPath);
    return 1;
  }
  const qx::tsmux::RecordStats& st = writer->Stats();
  if (result == RecordResult::kNoContext) {
    std::fprintf(stderr, "qx_tsmux: no muxer context for the stream's types (%llu failures)\n",
                 static_cast<unsigned long long>(st.ullContextFailures));
    return 1;
  }
  if (result == RecordResult::kWriteFailed) {
    std::fprintf(stderr, "qx_tsmux: cannot write %s\n", outPath);
    return 1;
  }
  return 0;
}
