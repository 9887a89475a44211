#include "fakedev_open_files.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dirent.h>
#include <unistd.h>
#endif

namespace fakedev
{
#if defined(_WIN32)
/* A handle that shares nothing cannot be had while another one is open: the library's
 * files are opened with read and write sharing only. */
bool file_held_open(const std::string &path)
{
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(h);
    return false;
}
#else
/* One of the process's descriptors points at the path. */
bool file_held_open(const std::string &path)
{
    DIR *d = opendir("/proc/self/fd");
    bool open = false;
    while (dirent *e = d ? readdir(d) : nullptr)
    {
        char target[4096];
        ssize_t n = readlinkat(dirfd(d), e->d_name, target, sizeof target - 1);
        open = open || (n > 0 && std::string(target, static_cast<size_t>(n)) == path);
    }
    if (d)
        closedir(d);
    return open;
}
#endif
} // namespace fakedev
