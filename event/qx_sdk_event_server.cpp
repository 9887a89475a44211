/*
 * The event server: one thread that listens on a local port of the 52000 scope, accepts
 * one connection at a time, reads one request from it and hands a Notify to the
 * notification handling. Every alarm and status callback runs on this thread.
 *
 * A connection from a host that is no logged-in session's device is closed unread. A
 * device's connection has 40 s for its request; a stop of the library ends the wait for a
 * connection or for a peer within a tenth of a second.
 */
#include <cstring>

#include "qx_call_state.h"
#include "qx_sdk_event.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_context.h"
#include "qx_text.h"
#include "soapH.h"

std::atomic<USHORT> gusEventServerPort{0};

namespace
{
constexpr ULONG kScopeStart = qx::kEventServerScope;
constexpr ULONG kScopeEnd = qx::kEventServerScope + qx::kPortScopeSize - 1;
/* The most one connection may send, and the longest it may take to send it: a device's
 * notification is a few kilobytes, and while one connection is served no other is. */
constexpr size_t kMaxRequestBytes = qx::kMaxEventRequestBytes;
constexpr int kMaxRequestSeconds = qx::kEventRequestTimeout;

std::atomic<unsigned long> gulAcceptRounds{0};
std::atomic<unsigned long> gulConnections{0};
std::atomic<unsigned long> gulReadWaits{0};

/* What the start-up of the thread came to, for QX_SDK_EVENT_StartServer. */
enum : int
{
    kStartPending,
    kStartListening,
    kStartFailed
};
std::atomic<int> giStartState{kStartPending};

/* Requests of the event service that the consumer receives only by mistake: read and
 * answered with a fault. */
const char *const kForeignRequests[] = {"wsnt:Subscribe",
                                        "wsnt:Renew",
                                        "wsnt:Unsubscribe",
                                        "tev:CreatePullPointSubscription",
                                        "tev:GetEventProperties",
                                        "tev:PullMessages",
                                        "tev:SetSynchronizationPoint"};

bool is_foreign_request(struct soap *soap)
{
    for (const char *pcTag : kForeignRequests)
        if (soap_match_tag(soap, soap->tag, pcTag) == SOAP_OK)
            return true;
    return false;
}

/* The toolkit's generic fault: no fault text of the library's own. */
int send_generic_fault(struct soap *soap)
{
    soap->error = SOAP_CLI_FAULT;
    return soap_send_fault(soap);
}

int read_to_end(struct soap *soap)
{
    if (soap_body_end_in(soap) || soap_envelope_end_in(soap) || soap_end_recv(soap))
        return soap->error;
    return SOAP_OK;
}

/* The reads of a request. The time one connection has for its whole request is the
 * context's message deadline: the receive time-out alone would apply to each read, and the
 * toolkit reads on after a read that timed out (it takes the end of the input for the end
 * of the HTTP header), so a peer that stops sending would hold the server for several
 * time-outs. Each wait here lasts no longer than what remains of the request's time, looks
 * every 0.1 s whether the library stops, and once the time is up every further read ends
 * at once. */
using RecvPf = size_t (*)(struct soap *, char *, size_t);
RecvPf g_pfRequestRecv = nullptr; /* the context's receive before this one */

size_t request_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    const long long llMs = qx::peer_wait_ms(soap);
    const qx::InputWait enWait =
        llMs > 0 ? qx::wait_input(soap, llMs, gpstReqEventServerTrdExit, &gulReadWaits) : qx::InputWait::TimedOut;
    if (enWait != qx::InputWait::Ready)
    {
        if (enWait == qx::InputWait::Stopped) /* the peer gets no answer */
            (void)soap->fshutdownsocket(soap, soap->socket, SOAP_SHUT_RDWR);
        soap->errnum = 0;
        return 0;
    }
    return g_pfRequestRecv(soap, pcBuf, ulLen);
}

/* The toolkit's own header parser, the same for every context. */
using QxParseHeaderPf = int (*)(struct soap *, const char *, const char *);
std::atomic<QxParseHeaderPf> gpfParseHeader{nullptr};

/* The toolkit takes the memory for a body that it reads whole by the length the peer
 * states: a stated length beyond what the server reads at all is refused with the header. */
int bounded_parse_header(struct soap *soap, const char *pcKey, const char *pcValue)
{
    if (pcKey && pcValue && qx::same_word(pcKey, "Content-Length"))
    {
        const char *p = pcValue;
        unsigned long long ullLength = 0;
        /* digits that are there but do not fit: a length beyond the bound */
        if (!qx::read_decimal(&p, kMaxRequestBytes, &ullLength) && *p >= '0' && *p <= '9')
            return soap->error = 413; /* Payload Too Large */
    }
    return gpfParseHeader.load()(soap, pcKey, pcValue);
}

void setup_server_context(struct soap *soap)
{
    qx::event_prepare_request_context(soap);
    soap->recv_timeout = kMaxRequestSeconds; /* and so the deadline of each request */
    soap->accept_timeout = qx::kEventAcceptTimeout;
    soap->bind_flags = qxp::socket_listen_bind_option();
    g_pfRequestRecv = soap->frecv;
    soap->frecv = request_recv;
}

/* Obtains a port and binds it; the port, or 0 with the failure logged and in *pulRet. */
USHORT bind_listening_port(struct soap *soap, ULONG *pulRet)
{
    for (int i = 0; i < qx::kEventBindTries; ++i)
    {
        USHORT usPort = 0;
        if (QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, kScopeStart, kScopeEnd, &usPort) != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "get usable port fail");
            *pulRet = ERR_SDK_COMMON_FAIL;
            return 0;
        }
        QUVO_SDK_msleep(1);
        /* every local IPv4 address, explicitly: the devices are IPv4 peers */
        if (soap_valid_socket(soap_bind(soap, "0.0.0.0", usPort, qx::kEventListenBacklog)))
            return usPort;
    }
    QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_PORT_UNAVAILABLE, "QX_SDK_EVENT_Server soap_bind fail");
    *pulRet = ERR_SDK_PORT_UNAVAILABLE;
    return 0;
}

/* Polled after every accept: a wait here would be paid by every notification. */
bool exit_requested()
{
    return QUVO_SDK_sem_timedwait(gpstReqEventServerTrdExit, 0, 0) == 0;
}

/* Whether the peer of the accepted connection is the device of a logged-in session: only
 * those are read, so that no other host can hold the one connection that is served. */
bool peer_is_session_device(struct soap *soap)
{
    char szPeer[sizeof soap->host];
    qx::copy_field(szPeer, soap->host);
    uint32_t ulPeer = 0;
    return qxp::ipv4_parse(szPeer, &ulPeer) && qx::is_session_device(ulPeer);
}

void serve(struct soap *soap)
{
    for (;;)
    {
        /* the wait for a connection looks for a stop every 0.1 s, as the reads do */
        qx::InputWait enWait = qx::wait_readable(static_cast<LONG>(soap->master),
                                                 qx::toolkit_timeout_ms(soap->accept_timeout), gpstReqEventServerTrdExit);
        SOAP_SOCKET sk = enWait == qx::InputWait::Ready ? soap_accept(soap) : SOAP_INVALID_SOCKET;
        if (soap_valid_socket(sk))
            ++gulConnections;
        ++gulAcceptRounds;
        if (exit_requested())
            return; /* a connection accepted just now is closed unserved */
        if (!soap_valid_socket(sk))
        {
            if (enWait == qx::InputWait::Ready && soap->errnum != 0) /* not the accept time-out */
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "QX_SDK_EVENT_Server soap_accept fail, errno[%d]",
                       soap->errnum);
                QUVO_SDK_msleep(qx::kEventAcceptErrorPauseMs);
            }
            continue;
        }
        if (!peer_is_session_device(soap))
        {
            soap_closesock(soap); /* closed unread */
            continue;
        }
        (void)qx::event_serve_request(soap);
        soap_destroy(soap);
        soap_end(soap);
        if (exit_requested())
            return;
    }
}

} // namespace

unsigned long qx::event_server_accept_rounds()
{
    return gulAcceptRounds.load();
}

unsigned long qx::event_server_connections()
{
    return gulConnections.load();
}

unsigned long qx::event_server_read_waits()
{
    return gulReadWaits.load();
}

namespace
{
/* The thread: start-up, the serving loop, and the exit answer in every case. */
ULONG QX_SDK_EVENT_Server(void *)
{
    ULONG ulRet = ERR_SDK_SUCCEED;
    {
        qx::SoapContext ctx;
        USHORT usPort = 0;
        if (!ctx)
            ulRet = ERR_SDK_NO_MEMORY;
        else
        {
            setup_server_context(ctx.get());
            usPort = bind_listening_port(ctx.get(), &ulRet);
        }
        if (usPort == 0)
        {
            giStartState = kStartFailed;
            (void)QUVO_SDK_sem_post(gpstEventServerTrdReady);
        }
        else
        {
            gusEventServerPort = usPort; /* announced to devices only once it listens */
            giStartState = kStartListening;
            (void)QUVO_SDK_sem_post(gpstEventServerTrdReady);
            serve(ctx.get());
            gusEventServerPort = 0;
        }
    } /* the listening socket is closed before the stop is answered */
    if (QUVO_SDK_sem_post(gpstEventServerTrdExitRsp) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SetEvent(gpstEventServerTrdExitRsp) fail");
        return ERR_SDK_COMMON_FAIL;
    }
    return ulRet;
}
} // namespace

void qx::event_prepare_request_context(struct soap *soap)
{
    static const QxParseHeaderPf s_pfDefault = soap->fparsehdr; /* taken before any context is changed */
    gpfParseHeader = s_pfDefault;
    soap->recv_maxlength = kMaxRequestBytes;
    soap->fparsehdr = bounded_parse_header;
}

int qx::event_serve_request(struct soap *soap)
{
    soap_begin(soap);
    if (soap_begin_recv(soap) || soap_envelope_begin_in(soap) || soap_recv_header(soap) ||
        soap_body_begin_in(soap) || soap_peek_element(soap))
        return soap_send_fault(soap);

    if (soap_match_tag(soap, soap->tag, "wsnt:Notify") == SOAP_OK)
    {
        _wsnt__Notify *pstNotify = soap_in__wsnt__Notify(soap, "wsnt:Notify", nullptr, "");
        if (!pstNotify || read_to_end(soap) != SOAP_OK)
            return soap_send_fault(soap);
        char szPeer[sizeof soap->host];
        qx::copy_field(szPeer, soap->host);
        if (QX_SDK_EVENT_ProcNotify(soap, pstNotify, szPeer))
            return soap_closesock(soap); /* one-way: no answer */
        return send_generic_fault(soap);
    }
    if (is_foreign_request(soap))
    {
        if (soap_ignore_element(soap) || read_to_end(soap) != SOAP_OK)
            return soap_send_fault(soap);
        return send_generic_fault(soap);
    }
    soap->error = SOAP_NO_METHOD;
    return soap_send_fault(soap);
}

ULONG QX_SDK_EVENT_StartServer()
{
    giStartState = kStartPending;
    if (QUVO_SDK_thr_create(QX_SDK_EVENT_Server, nullptr, 0, 0, 0, 0) < 0)
        return ERR_SDK_CREATE_THREAD_FAIL;
    bool bReady = QUVO_SDK_sem_timedwait(gpstEventServerTrdReady, qx::kEventServerReadyWaitMs, 0) == 0;
    if (bReady && giStartState.load() == kStartListening)
        return ERR_SDK_SUCCEED;
    /* No server to announce to devices: the start fails, and the thread has ended (or is
     * told to end) before the caller frees what it uses. */
    if (!bReady)
        (void)QUVO_SDK_sem_post(gpstReqEventServerTrdExit);
    (void)QUVO_SDK_sem_timedwait(gpstEventServerTrdExitRsp, 0, 1);
    return ERR_SDK_PORT_UNAVAILABLE;
}
