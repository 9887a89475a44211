#include "qx_call_state.h"

#include <chrono>
#include <climits>
#include <new>

#include "qx_sdk_ipc_errno.h"
#include "qx_limits.h"
#include "qx_soap_context.h"

namespace
{
using Clock = std::chrono::steady_clock;
using RecvPf = size_t (*)(struct soap *, char *, size_t);
using SendPf = int (*)(struct soap *, const char *, size_t);
using PreparePf = int (*)(struct soap *);

/* How often a waiting read or connect looks whether the library is stopping. */
using qx::kStopPollMs;

/* The phase of the message in progress, for its deadline. */
enum class Phase
{
    Idle, /* a message is being prepared: its deadline starts with its first byte written */
    Send,
    Recv
};

/* The plug-in: what the call keeps on its context. */
struct CallState
{
    /* the message deadline (setup_call_state) */
    bool bDeadline = false;
    PreparePf pfInitSend = nullptr; /* the context's hooks before ours */
    PreparePf pfInitRecv = nullptr;
    Phase enPhase = Phase::Idle;
    bool bLimited = false; /* the message in progress has a deadline */
    Clock::time_point tEnd{};
    /* the stop (stop_calls_with) */
    bool bStoppable = false;
    QUVO_SDK_SEM_S *pstStop = nullptr;
    RecvPf pfStopRecv = nullptr; /* the receive function that does the reading */
    /* the call in flight that receives attachments, innermost first */
    qx::InboundCall *pstInbound = nullptr;
};
const char kCallStateId[] = "qx-call";

CallState *state_of(const struct soap *soap)
{
    return static_cast<CallState *>(soap_lookup_plugin(const_cast<struct soap *>(soap), kCallStateId));
}

void delete_state(struct soap *, struct soap_plugin *p)
{
    delete static_cast<CallState *>(p->data);
}

int create_state(struct soap *, struct soap_plugin *p, void *)
{
    p->id = kCallStateId;
    p->data = new (std::nothrow) CallState;
    p->fdelete = delete_state;
    return p->data ? SOAP_OK : SOAP_EOM;
}

/* The context's call state, registered on first use; NULL when the context cannot take it. */
CallState *attach_state(struct soap *soap)
{
    if (CallState *pstState = state_of(soap))
        return pstState;
    if (soap_register_plugin_arg(soap, create_state, nullptr) != SOAP_OK)
    {
        soap->error = SOAP_OK;
        return nullptr;
    }
    return state_of(soap);
}

/* ------------------------------------------------------------------------- */
/* The message deadline                                                       */
/* ------------------------------------------------------------------------- */

/* The runtime's own socket reads and writes, taken from the first context set up (every
 * context is set up fresh, before anything changes them). */
RecvPf g_pfRuntimeRecv = nullptr;
SendPf g_pfRuntimeSend = nullptr;

std::atomic<long long> gllDeadlineCapMs{0};

/* Starts the deadline of a message: the receive time-out as it stands now (the call may
 * have changed it since the context was made). */
void begin_message(struct soap *soap, CallState *pstState, Phase enPhase)
{
    pstState->enPhase = enPhase;
    long long llMs = soap->recv_timeout ? qx::toolkit_timeout_ms(soap->recv_timeout) : 0;
    const long long llCap = gllDeadlineCapMs.load();
    if (llMs > 0 && llCap > 0 && llCap < llMs)
        llMs = llCap;
    const bool bCarriesFiles = soap->fmimereadopen || soap->fmimewriteopen;
    pstState->bLimited = llMs > 0 && !bCarriesFiles;
    if (pstState->bLimited)
        pstState->tEnd = Clock::now() + std::chrono::milliseconds(llMs);
}

/* The toolkit's hook at the start of every message it prepares for sending. */
int on_init_send(struct soap *soap)
{
    CallState *pstState = state_of(soap);
    if (!pstState)
        return SOAP_OK;
    pstState->enPhase = Phase::Idle;
    return pstState->pfInitSend ? pstState->pfInitSend(soap) : SOAP_OK;
}

/* The toolkit's hook at the start of every receive phase. */
int on_init_recv(struct soap *soap)
{
    CallState *pstState = state_of(soap);
    if (!pstState)
        return SOAP_OK;
    begin_message(soap, pstState, Phase::Recv);
    return pstState->pfInitRecv ? pstState->pfInitRecv(soap) : SOAP_OK;
}

/* A wait of the platform in milliseconds, at most INT_MAX. */
int platform_ms(long long llMs)
{
    return llMs < INT_MAX ? static_cast<int>(llMs) : INT_MAX;
}

/* A message with a deadline on a plain socket is read and written here, each wait for the
 * peer cut to what remains; everything else goes through the runtime's own functions. */
bool bounded(struct soap *soap, const CallState *pstState, bool bStream)
{
    return pstState && pstState->bLimited && pstState->enPhase != Phase::Idle && !bStream &&
           !(soap->omode & SOAP_IO_UDP);
}

/* After a read or write that moved nothing (bFailed: with an error): waits for the peer
 * when the socket would have blocked. True when it is worth trying again, else false with
 * soap->errnum set (0 when the time is up). */
bool await_peer(struct soap *soap, LONG lSocket, bool bSend, bool bFailed, long long llMs, const qx::PeerWaits &stWaits)
{
    if (bFailed)
    {
        const int iErr = qxp::socket_last_error();
        if (!qxp::socket_would_block(iErr))
        {
            soap->errnum = iErr;
            return false;
        }
    }
    const int iWait = stWaits.pfWait(soap, lSocket, bSend, llMs);
    if (iWait > 0)
        return true; /* ready or failed: the next read or write tells which */
    soap->errnum = iWait < 0 ? qxp::socket_last_error() : 0;
    return false;
}

/* The waits of a message with a deadline. What remains of it is looked at before every
 * read and write (a peer whose data is always there, or that always takes it, must not
 * outlast it; it is never without limit, the message has a deadline), and each wait lasts
 * no longer than that. */
int deadline_wait(struct soap *, LONG lSocket, bool bSend, long long llMs)
{
    return bSend ? qxp::socket_wait_writable(lSocket, platform_ms(llMs))
                 : qxp::socket_wait_readable(lSocket, platform_ms(llMs));
}
const qx::PeerWaits kDeadlineWaits = {qx::peer_wait_ms, deadline_wait};

/* As the runtime's receive: the count, or 0 at the end, on a failure (errnum) and when the
 * time is up (errnum 0). */
size_t deadline_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    const SOAP_SOCKET sk = soap_valid_socket(soap->recvsk) ? soap->recvsk : soap->socket;
    if (!bounded(soap, state_of(soap), soap->is || !soap_valid_socket(sk)))
        return g_pfRuntimeRecv(soap, pcBuf, ulLen);
    return qx::peer_recv(soap, static_cast<LONG>(sk), pcBuf, ulLen, kDeadlineWaits);
}

/* As the runtime's send: SOAP_OK, or SOAP_EOF on a failure (errnum) and when the time is
 * up (errnum 0). */
int deadline_send(struct soap *soap, const char *pcBuf, size_t ulLen)
{
    CallState *pstState = state_of(soap);
    if (pstState && pstState->enPhase != Phase::Send)
        begin_message(soap, pstState, Phase::Send);
    const SOAP_SOCKET sk = soap_valid_socket(soap->sendsk) ? soap->sendsk : soap->socket;
    if (!bounded(soap, pstState, soap->os || !soap_valid_socket(sk)))
        return g_pfRuntimeSend(soap, pcBuf, ulLen);
    return qx::peer_send(soap, static_cast<LONG>(sk), pcBuf, ulLen, kDeadlineWaits);
}

/* ------------------------------------------------------------------------- */
/* The stop                                                                   */
/* ------------------------------------------------------------------------- */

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

/* The wait for the answer ends as soon as the stop is pending, as a receive time-out
 * would end it (nothing read, no error number). It lasts no longer than the receive
 * time-out and what remains of the message's deadline. */
size_t stoppable_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    const CallState *pstState = state_of(soap);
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
        const qx::InputWait enWait = qx::wait_input(soap, llMs, pstState->pstStop);
        if (enWait == qx::InputWait::Ready)
            return pstState->pfStopRecv(soap, pcBuf, ulLen);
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
    LONG lSocket = qx::connect_until_stop(soap, pcHost, iPort, state_of(soap)->pstStop);
    return lSocket == QX_INVALID_SOCKET ? SOAP_INVALID_SOCKET : static_cast<SOAP_SOCKET>(lSocket);
}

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

namespace qx
{
bool setup_call_state(struct soap *soap)
{
    static const bool s_bTaken = (g_pfRuntimeRecv = soap->frecv, g_pfRuntimeSend = soap->fsend, true);
    (void)s_bTaken;
    CallState *pstState = attach_state(soap);
    if (!pstState)
        return false;
    if (pstState->bDeadline)
        return true;
    pstState->bDeadline = true;
    pstState->pfInitSend = soap->fprepareinitsend;
    pstState->pfInitRecv = soap->fprepareinitrecv;
    soap->fprepareinitsend = on_init_send;
    soap->fprepareinitrecv = on_init_recv;
    soap->frecv = deadline_recv;
    soap->fsend = deadline_send;
    return true;
}

long long peer_wait_ms(struct soap *soap, bool bSend)
{
    const int iTimeout = bSend ? soap->send_timeout : soap->recv_timeout;
    long long llMs = iTimeout ? toolkit_timeout_ms(iTimeout) : -1;
    const CallState *pstState = state_of(soap);
    if (pstState && pstState->bLimited && pstState->enPhase != Phase::Idle)
    {
        const long long llLeft =
            std::chrono::duration_cast<std::chrono::milliseconds>(pstState->tEnd - Clock::now()).count();
        const long long llRemains = llLeft > 0 ? llLeft : 0;
        if (llMs < 0 || llRemains < llMs)
            llMs = llRemains;
    }
    return llMs;
}

size_t runtime_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    return g_pfRuntimeRecv(soap, pcBuf, ulLen);
}

int runtime_send(struct soap *soap, const char *pcBuf, size_t ulLen)
{
    return g_pfRuntimeSend(soap, pcBuf, ulLen);
}

void set_message_deadline_cap(long long llMilliseconds)
{
    gllDeadlineCapMs = llMilliseconds > 0 ? llMilliseconds : 0;
}

size_t peer_recv(struct soap *soap, LONG lSocket, char *pcBuf, size_t ulLen, const PeerWaits &stWaits)
{
    soap->errnum = 0;
    for (;;)
    {
        const long long llMs = stWaits.pfLimit(soap, false);
        if (llMs == 0)
            return 0;
        const long r = qxp::socket_recv_now(lSocket, pcBuf, ulLen);
        if (r >= 0)
            return static_cast<size_t>(r);
        if (!await_peer(soap, lSocket, false, true, llMs, stWaits))
            return 0;
    }
}

int peer_send(struct soap *soap, LONG lSocket, const char *pcBuf, size_t ulLen, const PeerWaits &stWaits)
{
    soap->errnum = 0;
    while (ulLen > 0)
    {
        const long long llMs = stWaits.pfLimit(soap, true);
        if (llMs == 0)
            return SOAP_EOF;
        const long r = qxp::socket_send_now(lSocket, pcBuf, ulLen);
        if (r > 0)
        {
            pcBuf += r;
            ulLen -= static_cast<size_t>(r);
            continue;
        }
        if (!await_peer(soap, lSocket, true, r < 0, llMs, stWaits))
            return SOAP_EOF;
    }
    return SOAP_OK;
}

QUVO_SDK_SEM_S *call_stop_of(struct soap *soap)
{
    const CallState *pstState = soap ? state_of(soap) : nullptr;
    return pstState && pstState->bStoppable ? pstState->pstStop : nullptr;
}

ULONG stop_calls_with(struct soap *soap, QUVO_SDK_SEM_S *pstStop)
{
    if (!soap)
        return ERR_SDK_INPUT_PARAM_INVALID;
    CallState *pstState = attach_state(soap);
    if (!pstState)
        return ERR_SDK_NO_MEMORY;
    pstState->pstStop = pstStop;
    if (pstState->bStoppable)
        return ERR_SDK_SUCCEED; /* made stoppable before: only the stop changes */
    pstState->bStoppable = true;
    pstState->pfStopRecv = soap->frecv;
    soap->frecv = stoppable_recv;
    soap->fopen = stoppable_open;
    return ERR_SDK_SUCCEED;
}

bool stop_pending(QUVO_SDK_SEM_S *pstStop)
{
    if (!pstStop || QUVO_SDK_sem_timedwait(pstStop, 0, 0) != 0)
        return false;
    (void)QUVO_SDK_sem_post(pstStop); /* left for the thread's own loop to take */
    return true;
}

InputWait wait_input(struct soap *soap, long long llMs, QUVO_SDK_SEM_S *pstStop, std::atomic<unsigned long> *pulSlices)
{
    SOAP_SOCKET sk = soap_valid_socket(soap->recvsk) ? soap->recvsk : soap->socket;
    if (!soap_valid_socket(sk))
        return InputWait::Ready; /* an input stream: read as given */
    return wait_readable(static_cast<LONG>(sk), llMs, pstStop, pulSlices);
}

InputWait wait_readable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop, std::atomic<unsigned long> *pulSlices)
{
    return wait_sliced(qxp::socket_wait_readable, lSocket, llMs, pstStop, pulSlices);
}

InputWait wait_writable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop)
{
    return wait_sliced(qxp::socket_wait_writable, lSocket, llMs, pstStop, nullptr);
}

LONG connect_until_stop(struct soap *soap, const char *pcHost, int iPort, QUVO_SDK_SEM_S *pstStop)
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

/* ------------------------------------------------------------------------- */
/* The inbound call                                                           */
/* ------------------------------------------------------------------------- */

InboundCall::InboundCall(struct soap *soap, const char *pcUserID, WriteOpen pfOpen, Write pfWrite, WriteClose pfClose)
    : m_pstSoap(soap), m_pcUserID(pcUserID), m_pfOpen(pfOpen), m_pstOuter(nullptr)
{
    soap->fmimewriteopen = open;
    soap->fmimewrite = pfWrite;
    soap->fmimewriteclose = pfClose;
    if (CallState *pstState = attach_state(soap))
    {
        m_pstOuter = pstState->pstInbound;
        pstState->pstInbound = this;
    }
}

InboundCall::~InboundCall()
{
    CallState *pstState = state_of(m_pstSoap);
    if (pstState && pstState->pstInbound == this)
        pstState->pstInbound = m_pstOuter;
}

InboundCall *InboundCall::of(const struct soap *soap)
{
    const CallState *pstState = soap ? state_of(soap) : nullptr;
    return pstState ? pstState->pstInbound : nullptr;
}

const char *InboundCall::user_id(const struct soap *soap)
{
    const InboundCall *p = of(soap);
    return p ? p->m_pcUserID : nullptr;
}

void *InboundCall::open(struct soap *soap, void *handle, const char *id, const char *type, const char *description,
                        enum soap_mime_encoding encoding)
{
    InboundCall *pstCall = of(soap);
    void *pResult = pstCall ? pstCall->m_pfOpen(soap, handle, id, type, description, encoding) : nullptr;
    if (pResult)
        ++pstCall->m_ulOpened;
    else if (soap && !soap->error)
        soap->error = -1; /* a refusal must never let the runtime keep the data in memory */
    return pResult;
}
} // namespace qx
