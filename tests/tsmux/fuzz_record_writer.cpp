// libFuzzer target: arbitrary bytes as a record stream, in pieces whose sizes the input picks.
// Every block that reaches the sink must be whole TS packets.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "record_writer.h"

namespace {

bool CheckBlock(void*, const uint8_t* data, size_t len) {
  if (len == 0 || len % 188 != 0) std::abort();
  for (size_t at = 0; at < len; at += 188) {
    if (data[at] != 0x47) std::abort();
  }
  return true;
}

void Now(void*, uint64_t* sec, uint32_t* msec) {
  *sec = 1;
  *msec = 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const size_t step = 1 + (size_t{data[0]} << 4 | data[1]);
  const auto writer = qx::tsmux::RecordWriter::Create(qx::tsmux::RecordSink{nullptr, CheckBlock},
                                           qx::tsmux::WallClock{nullptr, Now}, 0);
  if (!writer) return 0;
  for (size_t at = 2; at < size; at += step) {
    writer->Write(data + at, size - at < step ? size - at : step);
  }
  writer->Finish();
  return 0;
}
