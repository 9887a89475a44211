/*
 * What a call keeps on its SOAP context: one plug-in of the context ("qx-call", freed with
 * it), made when the context is set up (setup_context), with three parts.
 *
 * The message deadline: the receive and send time-outs bound each wait for the peer, so a
 * peer that sends (or takes) a byte before every wait ends would hold a call for as long
 * as it liked. Each message that a set-up context sends or receives therefore has, as a
 * whole, the context's receive time-out as it stands when the message starts (an answer
 * from the start of its receive phase, a request from its first byte written), and every
 * wait for the peer within it lasts no longer than what remains. A context that carries
 * files (its attachment callbacks are set, soap->fmimereadopen or fmimewriteopen) keeps
 * the time-outs of each wait alone: a large file may take long as long as it moves.
 *
 * The stop: the calls of a library's service thread give up their connect and their waits
 * for the peer as soon as the library stops (stop_calls_with): each waits in short slices
 * and looks between them whether the stop has been asked, so that no peer or device can
 * hold up QX_SDK_Cleanup.
 *
 * The inbound call: the call in flight that receives attachments on the context
 * (InboundCall), through which a write callback finds the call's session when the device
 * does not echo the user token.
 */
#ifndef QX_CALL_STATE_H
#define QX_CALL_STATE_H

#include <atomic>
#include <cstddef>

#include "qx_platform.h"
#include "qx_sdk_ipc_defs.h"
#include "stdsoap2.h"

namespace qx
{
/* Gives a context that setup_context prepares its call state with the message deadline.
 * False when the context cannot take it (no memory). */
bool setup_call_state(struct soap *soap);

/* ------------------------------------------------------------------------- */
/* The message deadline                                                       */
/* ------------------------------------------------------------------------- */

/* How long one wait for the peer may take now on the context, in milliseconds: its receive
 * time-out (bSend: send time-out), no longer than what remains of the deadline of the
 * message in progress. 0 once that deadline has passed (the wait is over: end the read or
 * write as a time-out would), -1 for a wait without limit (time-out 0 and no deadline).
 * For the receive functions of the library's own that wait for the socket themselves. */
long long peer_wait_ms(struct soap *soap, bool bSend = false);

/* Bounds the deadline of every message to at most llMilliseconds (0: the receive time-out
 * alone, as in production). Only tests shorten it, to see long time-outs end quickly. */
void set_message_deadline_cap(long long llMilliseconds);

/* ------------------------------------------------------------------------- */
/* The library's own socket reads and writes                                  */
/* ------------------------------------------------------------------------- */

/* The toolkit's own socket read and write, as a fresh context has them (taken from the
 * first context setup_call_state prepares, before the deadline's functions replace them):
 * for a receive or send function of the library's own, on what is no plain socket. */
size_t runtime_recv(struct soap *soap, char *pcBuf, size_t ulLen);
int runtime_send(struct soap *soap, const char *pcBuf, size_t ulLen);

/* How a receive or send function of the library's own waits for the peer. */
struct PeerWaits
{
    /* Looked at before every read or write: how long a wait for the peer may last from
     * now, in milliseconds; 0 ends the read or write as a time-out would. */
    long long (*pfLimit)(struct soap *soap, bool bSend);
    /* Waits up to llMs until the socket has something to read (bSend: room to write):
     * > 0 then (or for a failure that the next read or write tells), 0 when the time ran
     * out or the wait was given up, < 0 when the wait failed (the socket's last error). */
    int (*pfWait)(struct soap *soap, LONG lSocket, bool bSend, long long llMs);
};

/* Reads from a socket as the runtime's receive does, taking at once what the socket has
 * and waiting (stWaits) only when it has nothing: the count, or 0 at the end, on a
 * failure (soap->errnum) and when the time is up (errnum 0). */
size_t peer_recv(struct soap *soap, LONG lSocket, char *pcBuf, size_t ulLen, const PeerWaits &stWaits);
/* Writes all of pcBuf to a socket as the runtime's send does, waiting (stWaits) only when
 * the socket has no room: SOAP_OK, or SOAP_EOF on a failure (soap->errnum) and when the
 * time is up (errnum 0). */
int peer_send(struct soap *soap, LONG lSocket, const char *pcBuf, size_t ulLen, const PeerWaits &stWaits);

/* ------------------------------------------------------------------------- */
/* The stop                                                                   */
/* ------------------------------------------------------------------------- */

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

/* ------------------------------------------------------------------------- */
/* The inbound call                                                           */
/* ------------------------------------------------------------------------- */

/* A receive of attachments on a context for the length of one call: installs a write set
 * on the context, names the session of the call in flight (its write-open callback finds
 * that session when the device does not echo the user token in its answer) and counts
 * the attachments that were opened. Lives within the context's lifetime; calls on the
 * same context nest, the innermost is the one in flight. */
class InboundCall
{
public:
    using WriteOpen = void *(*)(struct soap *, void *, const char *, const char *, const char *,
                                enum soap_mime_encoding);
    using Write = int (*)(struct soap *, void *, const char *, size_t);
    using WriteClose = void (*)(struct soap *, void *);

    InboundCall(struct soap *soap, const char *pcUserID, WriteOpen pfOpen, Write pfWrite, WriteClose pfClose);
    ~InboundCall();
    InboundCall(const InboundCall &) = delete;
    InboundCall &operator=(const InboundCall &) = delete;

    size_t opened() const { return m_ulOpened; }
    /* The user ID of the call in flight on the context, or NULL. */
    static const char *user_id(const struct soap *soap);

private:
    static InboundCall *of(const struct soap *soap);
    static void *open(struct soap *soap, void *handle, const char *id, const char *type, const char *description,
                      enum soap_mime_encoding encoding);

    struct soap *m_pstSoap;
    const char *m_pcUserID;
    WriteOpen m_pfOpen;
    size_t m_ulOpened = 0;
    InboundCall *m_pstOuter;
};
} // namespace qx

#endif
