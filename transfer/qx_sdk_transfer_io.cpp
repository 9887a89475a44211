#include "qx_sdk_transfer_io.h"

#include <climits>

#include "qx_platform.h"
#include "qx_sdk_stop.h"
#include "soapH.h"

namespace
{
using RecvFn = size_t (*)(struct soap *, char *, size_t);
using SendFn = int (*)(struct soap *, const char *, size_t);

/* The runtime's own functions, for what is no plain socket (streams). */
RecvFn g_pfRuntimeRecv = nullptr;
SendFn g_pfRuntimeSend = nullptr;

bool plain_socket(const struct soap *soap)
{
    return !soap->is && !soap->os && soap_valid_socket(soap->socket);
}

/* A time-out of the context in milliseconds: seconds when positive, microseconds when
 * negative, none (as long as it takes) when 0. */
int wait_ms(int iTimeout)
{
    if (iTimeout > 0)
        return iTimeout < INT_MAX / 1000 ? iTimeout * 1000 : INT_MAX;
    if (iTimeout < 0)
        return -iTimeout / 1000 > 0 ? -iTimeout / 1000 : 1;
    return INT_MAX;
}

size_t transfer_recv(struct soap *soap, char *s, size_t n)
{
    if (!plain_socket(soap))
        return g_pfRuntimeRecv(soap, s, n);
    soap->errnum = 0;
    for (;;)
    {
        const long r = qxp::socket_recv_now(soap->socket, s, n);
        if (r >= 0)
            return static_cast<size_t>(r);
        const int iErr = qxp::socket_last_error();
        if (!qxp::socket_would_block(iErr))
        {
            soap->errnum = iErr;
            return 0;
        }
        /* ready or failed: the next read tells which */
        if (qx::wait_readable(static_cast<LONG>(soap->socket), wait_ms(soap->recv_timeout), qx::call_stop_of(soap)) !=
            qx::InputWait::Ready)
            return 0; /* timed out, or the stop */
    }
}

int transfer_send(struct soap *soap, const char *s, size_t n)
{
    if (!plain_socket(soap))
        return g_pfRuntimeSend(soap, s, n);
    while (n > 0)
    {
        const long r = qxp::socket_send_now(soap->socket, s, n);
        if (r > 0)
        {
            s += r;
            n -= static_cast<size_t>(r);
            continue;
        }
        const int iErr = r < 0 ? qxp::socket_last_error() : 0;
        if (r < 0 && !qxp::socket_would_block(iErr))
        {
            soap->errnum = iErr;
            return SOAP_EOF;
        }
        /* room or failed: the next write tells which */
        if (qx::wait_writable(static_cast<LONG>(soap->socket), wait_ms(soap->send_timeout), qx::call_stop_of(soap)) !=
            qx::InputWait::Ready)
        {
            soap->errnum = 0; /* timed out, or the stop */
            return SOAP_EOF;
        }
    }
    return SOAP_OK;
}
} // namespace

void qx::use_transfer_io(struct soap *soap)
{
    /* taken once, from a context that still has them */
    static const bool s_bTaken = (g_pfRuntimeRecv = soap->frecv, g_pfRuntimeSend = soap->fsend, true);
    (void)s_bTaken;
    if (soap->frecv == transfer_recv)
        return;
    soap->frecv = transfer_recv;
    soap->fsend = transfer_send;
}
