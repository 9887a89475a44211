/*
 * A SOAP context as every device call of the library uses it: allocated on the heap
 * (the toolkit's context is large), set up with the library's namespace table, reading
 * and writing modes, time-outs, input limits and the message deadline, and torn down
 * (destroy, end, done) when it goes out of scope.
 *
 * The message deadline: the receive and send time-outs bound each wait for the peer, so a
 * peer that sends (or takes) a byte before every wait ends would hold a call for as long
 * as it liked. Each message that such a context sends or receives therefore has, as a
 * whole, the context's receive time-out as it stands when the message starts (an answer
 * from the start of its receive phase, a request from its first byte written), and every
 * wait for the peer within it lasts no longer than what remains. A context that carries
 * files (its attachment callbacks are set, soap->fmimereadopen or fmimewriteopen) keeps
 * the time-outs of each wait alone: a large file may take long as long as it moves.
 */
#ifndef QX_SOAP_CONTEXT_H
#define QX_SOAP_CONTEXT_H

#include <cstddef>

#include "qx_limits.h"

struct soap;

namespace qx
{
class SoapContext
{
public:
    explicit SoapContext(int iTimeoutSeconds = kDefaultTimeoutSeconds);
    ~SoapContext();
    SoapContext(const SoapContext &) = delete;
    SoapContext &operator=(const SoapContext &) = delete;

    /* NULL when the context could not be allocated. */
    struct soap *get() const { return m_pstSoap; }
    explicit operator bool() const { return m_pstSoap != nullptr; }

    /* Sets the receive, send, connect and accept time-outs, in seconds. */
    void set_timeouts(int iRecv, int iSend, int iConnect, int iAccept);
    void set_connect_timeout(int iSeconds);

    /* Memory that lives until the context goes; NULL when there is none. */
    void *alloc(size_t ulBytes);

private:
    struct soap *m_pstSoap;
};

/* Prepares a context that the caller allocated: namespaces, modes, time-outs, limits and
 * the message deadline. False when the context cannot take the deadline (no memory); the
 * context is then to be freed unused. */
bool setup_context(struct soap *soap, int iTimeoutSeconds);

/* A time-out of the toolkit (seconds, or microseconds when negative) in milliseconds; a
 * time-out below a millisecond is one. */
long long toolkit_timeout_ms(int iTimeout);

/* How long one wait for the peer may take now on the context, in milliseconds: its receive
 * time-out (bSend: send time-out), no longer than what remains of the deadline of the
 * message in progress. 0 once that deadline has passed (the wait is over: end the read or
 * write as a time-out would), -1 for a wait without limit (time-out 0 and no deadline).
 * For the receive functions of the library's own that wait for the socket themselves. */
long long peer_wait_ms(struct soap *soap, bool bSend = false);

/* Bounds the deadline of every message to at most llMilliseconds (0: the receive time-out
 * alone, as in production). Only tests shorten it, to see long time-outs end quickly. */
void set_message_deadline_cap(long long llMilliseconds);
} // namespace qx

#endif
