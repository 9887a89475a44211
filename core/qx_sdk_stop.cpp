/*
 * How the library's service threads learn of a stop while they wait for a peer: a read
 * waits for its connection in short slices and looks between them whether the stop has
 * been asked, so that no peer or device can hold up QX_SDK_Cleanup.
 */
#include "qx_sdk_core.h"
#include "stdsoap2.h"

namespace
{
/* How often a waiting read looks whether the library is stopping. */
constexpr int kStopPollMs = 100;
} // namespace

bool qx::stop_pending(QUVO_SDK_SEM_S *pstStop)
{
    if (!pstStop || QUVO_SDK_sem_timedwait(pstStop, 0, 0) != 0)
        return false;
    (void)QUVO_SDK_sem_post(pstStop); /* left for the thread's own loop to take */
    return true;
}

qx::InputWait qx::wait_input(struct soap *soap, long long llMs, QUVO_SDK_SEM_S *pstStop)
{
    SOAP_SOCKET sk = soap_valid_socket(soap->recvsk) ? soap->recvsk : soap->socket;
    if (!soap_valid_socket(sk))
        return InputWait::Ready; /* an input stream: read as given */
    while (llMs > 0)
    {
        int iSlice = static_cast<int>(llMs < kStopPollMs ? llMs : kStopPollMs);
        if (qxp::socket_wait_readable(static_cast<LONG>(sk), iSlice) != 0)
            return InputWait::Ready; /* data, the end, or an error: the toolkit's receive tells which */
        if (stop_pending(pstStop))
            return InputWait::Stopped;
        llMs -= iSlice;
    }
    return InputWait::TimedOut;
}
