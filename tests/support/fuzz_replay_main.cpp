/* Runs a libFuzzer target's entry point over files, as an ordinary program: each argument
 * is a file or a folder of files (a corpus, crashers included), each file one input. Built
 * with gcc and the sanitizers of the build in place of libFuzzer, so that every corpus
 * replays in the normal test run. Fails when an argument cannot be read or holds nothing. */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace
{
bool run_file(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        std::fprintf(stderr, "cannot read %s\n", path.string().c_str()); /* a wide text on Windows */
        return false;
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    (void)LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    size_t runs = 0;
    for (int i = 1; i < argc; ++i)
    {
        const std::filesystem::path arg(argv[i]);
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec))
        {
            for (const auto &entry : std::filesystem::directory_iterator(arg, ec))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            std::sort(files.begin(), files.end());
        }
        else
        {
            files.push_back(arg);
        }
        if (files.empty())
        {
            std::fprintf(stderr, "no input in %s\n", argv[i]);
            return 1;
        }
        for (const auto &f : files)
        {
            if (!run_file(f))
                return 1;
            ++runs;
        }
    }
    std::printf("%zu inputs replayed\n", runs);
    return runs ? 0 : 1;
}
