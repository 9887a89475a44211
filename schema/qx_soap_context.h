/*
 * A SOAP context as every device call of the library uses it: allocated on the heap
 * (the toolkit's context is large), set up with the library's namespace table, reading
 * and writing modes, time-outs, input limits and its call state (qx_call_state.h: the
 * message deadline, the stop, the inbound call), and torn down (destroy, end, done) when
 * it goes out of scope.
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
 * the call state with the message deadline. False when the context cannot take the call
 * state (no memory); the context is then to be freed unused. */
bool setup_context(struct soap *soap, int iTimeoutSeconds);

/* A time-out of the toolkit (seconds, or microseconds when negative) in milliseconds; a
 * time-out below a millisecond is one. */
long long toolkit_timeout_ms(int iTimeout);
} // namespace qx

#endif
