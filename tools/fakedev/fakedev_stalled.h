/* A peer on 127.0.0.1 that never completes a TCP handshake, nor refuses one: a listener
 * with a backlog of 0 whose accept queue one connection, never accepted, already fills,
 * so that the system drops every further connection attempt until the caller's connect
 * time-out. */
#ifndef QX_FAKEDEV_STALLED_H
#define QX_FAKEDEV_STALLED_H

#include <chrono>
#include <cstdint>

namespace fakedev
{
class StalledListener
{
public:
    StalledListener();
    ~StalledListener();
    StalledListener(const StalledListener &) = delete;
    StalledListener &operator=(const StalledListener &) = delete;

    /* 0 when the listener could not be set up. */
    uint16_t port() const { return m_port; }

    /* Whether a socket on this machine is waiting for the listener's half of a handshake. */
    bool connect_pending() const;
    /* Waits up to timeout until a connect to the listener is under way. */
    bool wait_connect_pending(std::chrono::milliseconds timeout) const;

private:
    int m_fd = -1;
    int m_filler = -1;
    uint16_t m_port = 0;
};
} // namespace fakedev

#endif
