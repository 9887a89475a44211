/*
 * Fuzz target for what a device's names and archives can do to the disk: the input is
 * taken as a name (reduced to a safe base name) and as a zip archive (unpacked into a
 * folder). Whatever it holds, a base name holds no separator and is no "." or "..", and
 * the unpacking leaves nothing but plain files directly inside its folder.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "qx_platform.h"

namespace
{
void check_name(const uint8_t *data, size_t size)
{
    std::string name(reinterpret_cast<const char *>(data), size);
    name = name.c_str(); /* up to the first NUL, as a C text */
    char out[QUVO_SDK_PATH_LEN];
    if (qxp::safe_base_name(name.c_str(), out, sizeof out) != qxp::NameFault::None)
        return;
    const std::string base = out;
    if (base.empty() || base == "." || base == ".." || base.find('/') != std::string::npos ||
        base.find('\\') != std::string::npos)
        std::abort();
}

/* Only plain files directly in the folder (a link is none). */
bool only_plain_files(const std::string &folder)
{
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec)
        return false;
    for (const std::filesystem::directory_entry &e : it)
        if (!std::filesystem::is_regular_file(e.symlink_status(ec)))
            return false;
    return true;
}

size_t entries(const std::string &folder)
{
    std::error_code ec;
    size_t n = 0;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        ++n;
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check_name(data, size);

    static std::string work;
    if (work.empty())
    {
        char root[QUVO_SDK_PATH_LEN];
        if (QUVO_SDK_getFreePathAccess(sizeof root, root) != 0)
            std::abort();
        work = std::string(root) + "fuzz_archive";
    }
    (void)QUVO_SDK_rmdir(work.c_str());
    if (QUVO_SDK_mkdir(work.c_str(), QUVO_SDK_MODE_PRIVATE) != 0 ||
        QUVO_SDK_mkdir((work + "/out").c_str(), QUVO_SDK_MODE_PRIVATE) != 0)
        std::abort();
    const std::string archive = work + "/in.zip";
    std::FILE *f = std::fopen(archive.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
        std::abort();
    (void)QUVO_SDK_Uncompress(archive.c_str(), (work + "/out").c_str());
    /* the folder holds the archive and the target, the target plain files only */
    if (entries(work) != 2 || !only_plain_files(work + "/out"))
        std::abort();
    (void)QUVO_SDK_rmdir(work.c_str());
    return 0;
}
