/* A peer on 127.0.0.1 that never completes a TCP handshake, nor refuses one: a listener
 * with a backlog of 0 whose accept queue one connection, never accepted, already fills,
 * so that the system drops every further connection attempt until the caller's connect
 * time-out. */
#ifndef QX_FAKEDEV_STALLED_H
#define QX_FAKEDEV_STALLED_H

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace fakedev
{
class StalledListener
{
public:
    StalledListener()
    {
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
    ~StalledListener()
    {
        ::close(m_filler);
        ::close(m_fd);
    }
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    /* 0 when the listener could not be set up. */
    uint16_t port() const { return m_port; }

    /* Whether a socket on this machine is waiting for the listener's half of a handshake. */
    bool connect_pending() const
    {
        std::ifstream tcp("/proc/self/net/tcp");
        std::string line;
        std::getline(tcp, line); /* the column names */
        while (std::getline(tcp, line))
        {
            std::istringstream in(line);
            std::string sl, local, remote, state;
            in >> sl >> local >> remote >> state;
            if (state == "02" /* SYN_SENT */ && std::stoul(remote.substr(remote.find(':') + 1), nullptr, 16) == m_port)
                return true;
        }
        return false;
    }
    /* Waits up to timeout until a connect to the listener is under way. */
    bool wait_connect_pending(std::chrono::milliseconds timeout) const
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (!connect_pending())
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

private:
    int m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int m_filler = ::socket(AF_INET, SOCK_STREAM, 0);
    uint16_t m_port = 0;
};
} // namespace fakedev

#endif
