/*
 * How the library's service threads learn of a stop while they wait for a peer: a read
 * or a connect waits for its connection in short slices and looks between them whether
 * the stop has been asked, so that no peer or device can hold up QX_SDK_Cleanup.
 */
#include <new>

#include "qx_sdk_ipc.h"
#include "qx_sdk_stop.h"
#include "qx_soap_context.h"
#include "stdsoap2.h"

namespace
{
/* How often a waiting read or connect looks whether the library is stopping. */
using qx::kStopPollMs;

/* Ends a failed connect as the toolkit's own connect does: the socket closed, the
 * context's error SOAP_TCP_ERROR with the reason as its fault string. */
LONG connect_failed(struct soap *soap, LONG lSocket, const char *pcReason, const char *pcWhere)
{
    if (lSocket != QX_INVALID_SOCKET)
        (void)soap->fclosesocket(soap, static_cast<SOAP_SOCKET>(lSocket));
    soap->socket = SOAP_INVALID_SOCKET;
    (void)soap_set_receiver_error(soap, pcReason, pcWhere, SOAP_TCP_ERROR);
    return QX_INVALID_SOCKET;
}

/* The same, with the system's text for the error number. */
LONG connect_error(struct soap *soap, LONG lSocket, int iErr, const char *pcWhere)
{
    soap->errnum = iErr;
    return connect_failed(soap, lSocket, qxp::error_text(iErr, soap->msgbuf, sizeof soap->msgbuf), pcWhere);
}

/* What a stoppable context keeps beside it (a plug-in of the context, freed with it): the
 * stop and the receive function that does the reading. */
using RecvPf = size_t (*)(struct soap *, char *, size_t);
struct CallStop
{
    QUVO_SDK_SEM_S *pstStop;
    RecvPf pfRecv;
};
const char kCallStopId[] = "qx-call-stop";

CallStop *call_stop(struct soap *soap)
{
    return static_cast<CallStop *>(soap_lookup_plugin(soap, kCallStopId));
}

void delete_call_stop(struct soap *, struct soap_plugin *p)
{
    delete static_cast<CallStop *>(p->data);
}

int create_call_stop(struct soap *, struct soap_plugin *p, void *pArg)
{
    p->id = kCallStopId;
    p->data = new (std::nothrow) CallStop(*static_cast<const CallStop *>(pArg));
    p->fdelete = delete_call_stop;
    return p->data ? SOAP_OK : SOAP_EOM;
}

/* The wait for the answer ends as soon as the stop is pending, as a receive time-out
 * would end it (nothing read, no error number). It lasts no longer than the receive
 * time-out and what remains of the message's deadline. */
size_t stoppable_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    const CallStop *pstCall = call_stop(soap);
    const long long llLimit = qx::peer_wait_ms(soap);
    if (llLimit == 0)
    {
        soap->errnum = 0;
        return 0; /* the message's time is up */
    }
    const bool bLimited = llLimit > 0; /* else it waits without limit, in slices */
    const long long llMs = bLimited ? llLimit : kStopPollMs;
    for (;;)
    {
        const qx::InputWait enWait = qx::wait_input(soap, llMs, pstCall->pstStop);
        if (enWait == qx::InputWait::Ready)
            return pstCall->pfRecv(soap, pcBuf, ulLen);
        if (enWait == qx::InputWait::Stopped || bLimited)
        {
            soap->errnum = 0;
            return 0;
        }
    }
}

/* The connect: the wait for the handshake ends as soon as the stop is pending. */
SOAP_SOCKET stoppable_open(struct soap *soap, const char *, const char *pcHost, int iPort)
{
    LONG lSocket = qx::connect_until_stop(soap, pcHost, iPort, call_stop(soap)->pstStop);
    return lSocket == QX_INVALID_SOCKET ? SOAP_INVALID_SOCKET : static_cast<SOAP_SOCKET>(lSocket);
}
} // namespace

QUVO_SDK_SEM_S *qx::call_stop_of(struct soap *soap)
{
    const CallStop *pstCall = soap ? call_stop(soap) : nullptr;
    return pstCall ? pstCall->pstStop : nullptr;
}

ULONG qx::stop_calls_with(struct soap *soap, QUVO_SDK_SEM_S *pstStop)
{
    if (!soap)
        return ERR_SDK_INPUT_PARAM_INVALID;
    if (CallStop *pstCall = call_stop(soap))
    {
        pstCall->pstStop = pstStop; /* made stoppable before: only the stop changes */
        return ERR_SDK_SUCCEED;
    }
    CallStop stCall = {pstStop, soap->frecv};
    if (soap_register_plugin_arg(soap, create_call_stop, &stCall) != SOAP_OK || !call_stop(soap))
    {
        soap->error = SOAP_OK;
        return ERR_SDK_NO_MEMORY;
    }
    soap->frecv = stoppable_recv;
    soap->fopen = stoppable_open;
    return ERR_SDK_SUCCEED;
}

bool qx::stop_pending(QUVO_SDK_SEM_S *pstStop)
{
    if (!pstStop || QUVO_SDK_sem_timedwait(pstStop, 0, 0) != 0)
        return false;
    (void)QUVO_SDK_sem_post(pstStop); /* left for the thread's own loop to take */
    return true;
}

qx::InputWait qx::wait_input(struct soap *soap, long long llMs, QUVO_SDK_SEM_S *pstStop,
                             std::atomic<unsigned long> *pulSlices)
{
    SOAP_SOCKET sk = soap_valid_socket(soap->recvsk) ? soap->recvsk : soap->socket;
    if (!soap_valid_socket(sk))
        return InputWait::Ready; /* an input stream: read as given */
    return wait_readable(static_cast<LONG>(sk), llMs, pstStop, pulSlices);
}

namespace
{
/* Waits up to llMs in slices with pfWait, looking between them whether a stop is pending. */
qx::InputWait wait_sliced(int (*pfWait)(LONG, int), LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop,
                          std::atomic<unsigned long> *pulSlices)
{
    using qx::InputWait;
    while (llMs > 0)
    {
        int iSlice = static_cast<int>(llMs < kStopPollMs ? llMs : kStopPollMs);
        if (pfWait(lSocket, iSlice) != 0)
            return InputWait::Ready; /* ready, or an error: the read or write that follows tells which */
        if (pulSlices)
            ++*pulSlices;
        if (qx::stop_pending(pstStop))
            return InputWait::Stopped;
        llMs -= iSlice;
    }
    return InputWait::TimedOut;
}
} // namespace

qx::InputWait qx::wait_readable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop,
                                std::atomic<unsigned long> *pulSlices)
{
    return wait_sliced(qxp::socket_wait_readable, lSocket, llMs, pstStop, pulSlices);
}

qx::InputWait qx::wait_writable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop)
{
    return wait_sliced(qxp::socket_wait_writable, lSocket, llMs, pstStop, nullptr);
}

LONG qx::connect_until_stop(struct soap *soap, const char *pcHost, int iPort, QUVO_SDK_SEM_S *pstStop)
{
    static const char kWhere[] = "connect failed in tcp_connect()";
    soap->errnum = 0;
    soap->errmode = 0;
    if (soap_valid_socket(soap->socket))
    {
        (void)soap->fclosesocket(soap, soap->socket);
        soap->socket = SOAP_INVALID_SOCKET;
    }
    uint32_t ulAddr = 0;
    if (!qxp::ipv4_parse(pcHost, &ulAddr) || iPort <= 0 || iPort > 65535)
        return connect_failed(soap, QX_INVALID_SOCKET, "Host not found", "get host by name failed in tcp_connect()");
    LONG lSocket = qxp::socket_open(qxp::SockKind::Tcp);
    if (lSocket == QX_INVALID_SOCKET)
        return connect_error(soap, lSocket, qxp::socket_last_error(), "socket failed in tcp_connect()");
    if (int iErr = qxp::socket_set_nodelay(lSocket))
        return connect_error(soap, lSocket, iErr, "setsockopt TCP_NODELAY failed in tcp_connect()");

    switch (qxp::socket_connect_start(lSocket, ulAddr, static_cast<unsigned short>(iPort)))
    {
    case qxp::ConnectStart::Connected:
        return lSocket;
    case qxp::ConnectStart::Failed:
        return connect_error(soap, lSocket, qxp::socket_last_error(), kWhere);
    case qxp::ConnectStart::Pending:
        break;
    }
    long long llMs = toolkit_timeout_ms(soap->connect_timeout);
    const bool bLimited = soap->connect_timeout != 0; /* 0 waits without limit */
    for (;;)
    {
        if (bLimited && llMs <= 0)
            return connect_failed(soap, lSocket, "Timeout", kWhere);
        int iSlice = static_cast<int>(bLimited && llMs < kStopPollMs ? llMs : kStopPollMs);
        int r = qxp::socket_wait_connected(lSocket, iSlice);
        if (r > 0)
            break;
        if (r < 0)
            return connect_error(soap, lSocket, qxp::socket_last_error(), kWhere);
        if (stop_pending(pstStop))
            return connect_failed(soap, lSocket, "Timeout", kWhere); /* as a time-out would end it */
        llMs -= iSlice;
    }
    if (int iErr = qxp::socket_connect_result(lSocket))
        return connect_error(soap, lSocket, iErr, kWhere);
    return lSocket;
}
