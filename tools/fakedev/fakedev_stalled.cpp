/*
 * Ties up a loopback port so that a connect to it hangs, and tells when one is hanging. The
 * constructor binds, listens and connects a filler socket of its own; the port is set only once
 * all of that has worked, so a failed set-up leaves 0 and the queries then find nothing pending.
 * They look for a match in the system's TCP table, through a lookup built per platform, and the
 * wait repeats it until a match or the deadline.
 */
#include "fakedev_stalled.h"

#include "fakedev_net.h"

#if defined(_WIN32)
#include <iphlpapi.h>

#include <vector>
#else
#include <fstream>
#include <sstream>
#include <string>
#endif

#include <thread>

namespace fakedev
{
namespace
{
/* Whether the system's table of TCP connections holds one in the SYN-SENT state towards
 * the port on this machine. */
#if defined(_WIN32)
bool syn_sent_to(uint16_t port)
{
    std::vector<unsigned char> buf(16 * 1024);
    for (int tries = 0; tries < 4; ++tries)
    {
        DWORD size = static_cast<DWORD>(buf.size());
        const DWORD rc = ::GetExtendedTcpTable(buf.data(), &size, FALSE, AF_INET, TCP_TABLE_BASIC_ALL, 0);
        if (rc == ERROR_INSUFFICIENT_BUFFER)
        {
            // The table may grow before the next call, so the reported size gets 4096 bytes of
            // slack.
            buf.resize(size + 4096);
            continue;
        }
        if (rc != NO_ERROR)
            return false;
        const auto *table = reinterpret_cast<const MIB_TCPTABLE *>(buf.data());
        for (DWORD i = 0; i < table->dwNumEntries; ++i)
        {
            const MIB_TCPROW &row = table->table[i];
            /* the port is kept in network order in the low 16 bits */
            if (row.dwState == MIB_TCP_STATE_SYN_SENT && ntohs(static_cast<u_short>(row.dwRemotePort)) == port)
                return true;
        }
        return false;
    }
    return false;
}
#else
bool syn_sent_to(uint16_t port)
{
    std::ifstream tcp("/proc/self/net/tcp");
    std::string line;
    std::getline(tcp, line); /* the column names */
    while (std::getline(tcp, line))
    {
        std::istringstream in(line);
        std::string sl, local, remote, state;
        in >> sl >> local >> remote >> state;
        // The remote column holds address and port in hex: in 0100007F:1F90 the part after the
        // colon reads as 8080.
        if (state == "02" /* SYN_SENT */ && std::stoul(remote.substr(remote.find(':') + 1), nullptr, 16) == port)
            return true;
    }
    return false;
}
#endif
} // namespace

StalledListener::StalledListener()
{
    net_start();
    m_fd = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
    m_filler = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
    if (m_fd < 0 || m_filler < 0)
        return;
    // sin_port stays 0, so bind picks a free port and getsockname writes it back into a for the
    // connect below.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_fd, 0) != 0 ||
        ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
        return;
    if (::connect(m_filler, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) /* fills the queue */
        m_port = ntohs(a.sin_port);
}

StalledListener::~StalledListener()
{
    // Either descriptor may still be -1 after an early return from the constructor.
    if (m_filler >= 0)
        net_close(m_filler);
    if (m_fd >= 0)
        net_close(m_fd);
}

bool StalledListener::connect_pending() const
{
    return m_port != 0 && syn_sent_to(m_port);
}

bool StalledListener::wait_connect_pending(std::chrono::milliseconds timeout) const
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!connect_pending())
    {
        // Tested after a look at the table, so even a zero timeout gets one check.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace fakedev
