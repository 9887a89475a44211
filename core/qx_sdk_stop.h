/*
 * How the library's service threads learn of a stop while they wait for a peer: the stop
 * pending on a thread's semaphore, the waits for a socket or a context's connection that
 * look at it every 0.1 s, and the connect and the calls that give up on it.
 */
#ifndef QX_CORE_STOP_H
#define QX_CORE_STOP_H

#include <atomic>

#include "qx_platform.h"

struct soap;

namespace qx
{
/* Whether a stop is pending on the semaphore that a service thread takes its stop from
 * (looked at and left for the thread); false for NULL. */
bool stop_pending(QUVO_SDK_SEM_S *pstStop);

enum class InputWait
{
    Ready,    /* something to read: data, the end of the connection or an error */
    TimedOut, /* nothing came within the time */
    Stopped   /* a stop is pending on the semaphore */
};
/* Waits up to llMs for the context's connection to have something to read, looking every
 * 0.1 s whether a stop is pending on pstStop. A context that reads no socket is ready.
 * pulSlices, when given, counts the slices that went by without input. */
InputWait wait_input(struct soap *soap, long long llMs, QUVO_SDK_SEM_S *pstStop,
                     std::atomic<unsigned long> *pulSlices = nullptr);
/* The same for a socket of the caller's: something to read, or for a listening socket a
 * connection to accept. */
InputWait wait_readable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop,
                        std::atomic<unsigned long> *pulSlices = nullptr);
/* The same until the socket can take data (Ready: room, or an error). */
InputWait wait_writable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop);
/* Connects the context to the device at pcHost (dotted IPv4) and iPort as the toolkit's
 * own connect does, but waits for the handshake in 0.1-s slices up to the context's
 * connect time-out and gives up as soon as a stop is pending on pstStop (reported as a
 * time-out). The socket, or QX_INVALID_SOCKET with the context's error set as the
 * toolkit sets it. For the connect hook of a service thread's calls. */
LONG connect_until_stop(struct soap *soap, const char *pcHost, int iPort, QUVO_SDK_SEM_S *pstStop);
/* Makes the calls of the context stoppable: its connect (connect_until_stop) and each
 * wait for the peer's answer (wait_input) give up as soon as a stop is pending on
 * pstStop, as their time-outs would end them. The receive function the context has now
 * still does the reading, so a context that reads through a function of its own sets
 * that first. 0, or 359 when the context cannot take it. For the calls of the library's
 * service threads, whose waits the library's stop must not outlast. */
ULONG stop_calls_with(struct soap *soap, QUVO_SDK_SEM_S *pstStop);
/* The stop of a context that stop_calls_with made stoppable, else NULL: for a receive or
 * send function of the context's own that waits for the peer itself. */
QUVO_SDK_SEM_S *call_stop_of(struct soap *soap);
} // namespace qx

#endif
