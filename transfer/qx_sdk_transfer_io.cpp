#include "qx_sdk_transfer_io.h"

#include <climits>

#include "qx_call_state.h"
#include "qx_platform.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
bool plain_socket(const struct soap *soap)
{
    return !soap->is && !soap->os && soap_valid_socket(soap->socket);
}

/* How long one wait for the peer may last: the context's time-out (seconds when positive,
 * microseconds when negative), as long as it takes when 0. */
long long timeout_ms(struct soap *soap, bool bSend)
{
    const int iTimeout = bSend ? soap->send_timeout : soap->recv_timeout;
    return iTimeout ? qx::toolkit_timeout_ms(iTimeout) : INT_MAX;
}

/* The wait, in slices that look whether the context's stop is pending. */
int stoppable_wait(struct soap *soap, LONG lSocket, bool bSend, long long llMs)
{
    QUVO_SDK_SEM_S *pstStop = qx::call_stop_of(soap);
    const qx::InputWait enWait =
        bSend ? qx::wait_writable(lSocket, llMs, pstStop) : qx::wait_readable(lSocket, llMs, pstStop);
    return enWait == qx::InputWait::Ready ? 1 : 0; /* else timed out, or the stop */
}

const qx::PeerWaits kTransferWaits = {timeout_ms, stoppable_wait};

size_t transfer_recv(struct soap *soap, char *s, size_t n)
{
    if (!plain_socket(soap))
        return qx::runtime_recv(soap, s, n);
    return qx::peer_recv(soap, static_cast<LONG>(soap->socket), s, n, kTransferWaits);
}

int transfer_send(struct soap *soap, const char *s, size_t n)
{
    if (!plain_socket(soap))
        return qx::runtime_send(soap, s, n);
    return qx::peer_send(soap, static_cast<LONG>(soap->socket), s, n, kTransferWaits);
}
} // namespace

void qx::use_transfer_io(struct soap *soap)
{
    if (soap->frecv == transfer_recv)
        return;
    soap->frecv = transfer_recv;
    soap->fsend = transfer_send;
}
