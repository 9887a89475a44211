/*
 * The few socket calls of the fake camera that differ between POSIX and Winsock, so that
 * the camera also runs inside the tests of the Windows build. Sockets are ints on both (a
 * Winsock handle of the 32-bit system fits one).
 */
#ifndef FAKEDEV_NET_H
#define FAKEDEV_NET_H

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>

#include <mutex>

#ifndef SHUT_RDWR
#define SHUT_RDWR SD_BOTH
#endif
#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0
#endif

namespace fakedev
{
/* Starts Winsock once for the process; it stays started. */
inline void net_start()
{
    static std::once_flag once;
    std::call_once(once, [] {
        WSADATA data;
        (void)WSAStartup(MAKEWORD(2, 2), &data);
    });
}
inline int net_close(int fd)
{
    return ::closesocket(static_cast<SOCKET>(fd));
}
/* 1 when the socket has something to read (data, its end or an error), 0 when the time
 * ran out, -1 on failure. */
inline int net_wait_readable(int fd, int ms)
{
    WSAPOLLFD p{};
    p.fd = static_cast<SOCKET>(fd);
    p.events = POLLRDNORM;
    return ::WSAPoll(&p, 1, ms);
}
} // namespace fakedev
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace fakedev
{
inline void net_start() {}
inline int net_close(int fd)
{
    return ::close(fd);
}
inline int net_wait_readable(int fd, int ms)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms);
}
} // namespace fakedev
#endif

#endif
