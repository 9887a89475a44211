// The ceiling for qx_tsmux: reads INPUT and writes the same bytes to OUTPUT with the same block
// size and streams as qx_tsmux, without muxing.
#include <cstdio>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tsmux_copy INPUT OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  if (!in || !out) return 1;
  std::vector<char> block(1 << 20);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    if (in.gcount() > 0) out.write(block.data(), in.gcount());
  }
  out.close();
  return out ? 0 : 1;
}
