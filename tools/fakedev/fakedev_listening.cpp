#include "fakedev_listening.h"

#if defined(_WIN32)
#include <winsock2.h>
#else
#include <dirent.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#endif

namespace fakedev
{
#if defined(_WIN32)
/* The system's TCP table would name each socket's process, but under wine it names none
 * (the wine server holds the sockets): the process's own handles are asked instead, each
 * small handle value in turn, for a socket bound to the port that listens. */
bool this_process_listens_on(uint16_t port)
{
    constexpr uintptr_t kHandleLimit = 0x10000;
    for (uintptr_t h = 4; h < kHandleLimit; h += 4)
    {
        const SOCKET s = static_cast<SOCKET>(h);
        sockaddr_in a{};
        int len = sizeof a;
        if (::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len) != 0 || a.sin_family != AF_INET ||
            ntohs(a.sin_port) != port)
            continue;
        BOOL listening = FALSE;
        int size = sizeof listening;
        if (::getsockopt(s, SOL_SOCKET, SO_ACCEPTCONN, reinterpret_cast<char *>(&listening), &size) == 0 && listening)
            return true;
    }
    return false;
}
#else
bool this_process_listens_on(uint16_t port)
{
    /* the inodes of this process's sockets */
    std::set<std::string> inodes;
    if (DIR *d = ::opendir("/proc/self/fd"))
    {
        while (dirent *e = ::readdir(d))
        {
            char target[64] = {0};
            std::string link = std::string("/proc/self/fd/") + e->d_name;
            ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
            std::string t(target, n > 0 ? static_cast<size_t>(n) : 0);
            if (t.rfind("socket:[", 0) == 0)
                inodes.insert(t.substr(8, t.size() - 9));
        }
        ::closedir(d);
    }
    std::ifstream tcp("/proc/self/net/tcp");
    std::string line;
    std::getline(tcp, line); /* the column names */
    while (std::getline(tcp, line))
    {
        std::istringstream in(line);
        std::string sl, local, remote, state, queues, timer, retr, uid, timeout, inode;
        in >> sl >> local >> remote >> state >> queues >> timer >> retr >> uid >> timeout >> inode;
        unsigned long local_port = std::stoul(local.substr(local.find(':') + 1), nullptr, 16);
        if (local_port == port && state == "0A" /* LISTEN */ && inodes.count(inode))
            return true;
    }
    return false;
}
#endif
} // namespace fakedev
