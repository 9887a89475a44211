#include "qx_soap_context.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <new>

#include "qx_namespaces.h"
#include "qx_platform.h"
#include "soapH.h"

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0
#endif

namespace
{
using Clock = std::chrono::steady_clock;
using RecvPf = size_t (*)(struct soap *, char *, size_t);
using SendPf = int (*)(struct soap *, const char *, size_t);
using PreparePf = int (*)(struct soap *);

/* The runtime's own socket reads and writes, taken from the first context set up (every
 * context is set up fresh, before anything changes them). */
RecvPf g_pfRuntimeRecv = nullptr;
SendPf g_pfRuntimeSend = nullptr;

std::atomic<long long> gllDeadlineCapMs{0};

/* The message deadline of a context: a plug-in of the context, freed with it. */
enum class Phase
{
    Idle, /* a message is being prepared: its deadline starts with its first byte written */
    Send,
    Recv
};
struct MessageDeadline
{
    PreparePf pfInitSend; /* the context's hooks before ours */
    PreparePf pfInitRecv;
    Phase enPhase;
    bool bLimited; /* the message in progress has a deadline */
    Clock::time_point tEnd;
};
const char kMessageDeadlineId[] = "qx-message-deadline";

MessageDeadline *deadline_of(struct soap *soap)
{
    return static_cast<MessageDeadline *>(soap_lookup_plugin(soap, kMessageDeadlineId));
}

void delete_deadline(struct soap *, struct soap_plugin *p)
{
    delete static_cast<MessageDeadline *>(p->data);
}

int create_deadline(struct soap *soap, struct soap_plugin *p, void *)
{
    p->id = kMessageDeadlineId;
    p->data = new (std::nothrow) MessageDeadline{soap->fprepareinitsend, soap->fprepareinitrecv, Phase::Idle, false, {}};
    p->fdelete = delete_deadline;
    return p->data ? SOAP_OK : SOAP_EOM;
}

/* Starts the deadline of a message: the receive time-out as it stands now (the call may
 * have changed it since the context was made). */
void begin_message(struct soap *soap, MessageDeadline *pstDeadline, Phase enPhase)
{
    pstDeadline->enPhase = enPhase;
    long long llMs = soap->recv_timeout ? qx::toolkit_timeout_ms(soap->recv_timeout) : 0;
    const long long llCap = gllDeadlineCapMs.load();
    if (llMs > 0 && llCap > 0 && llCap < llMs)
        llMs = llCap;
    const bool bCarriesFiles = soap->fmimereadopen || soap->fmimewriteopen;
    pstDeadline->bLimited = llMs > 0 && !bCarriesFiles;
    if (pstDeadline->bLimited)
        pstDeadline->tEnd = Clock::now() + std::chrono::milliseconds(llMs);
}

/* The toolkit's hook at the start of every message it prepares for sending. */
int on_init_send(struct soap *soap)
{
    MessageDeadline *pstDeadline = deadline_of(soap);
    if (!pstDeadline)
        return SOAP_OK;
    pstDeadline->enPhase = Phase::Idle;
    return pstDeadline->pfInitSend ? pstDeadline->pfInitSend(soap) : SOAP_OK;
}

/* The toolkit's hook at the start of every receive phase. */
int on_init_recv(struct soap *soap)
{
    MessageDeadline *pstDeadline = deadline_of(soap);
    if (!pstDeadline)
        return SOAP_OK;
    begin_message(soap, pstDeadline, Phase::Recv);
    return pstDeadline->pfInitRecv ? pstDeadline->pfInitRecv(soap) : SOAP_OK;
}

/* A wait of the platform in milliseconds, at most INT_MAX. */
int platform_ms(long long llMs)
{
    return llMs < INT_MAX ? static_cast<int>(llMs) : INT_MAX;
}

/* A message with a deadline on a plain socket is read and written here, each wait for the
 * peer cut to what remains; everything else goes through the runtime's own functions. */
bool bounded(struct soap *soap, const MessageDeadline *pstDeadline, bool bStream)
{
    return pstDeadline && pstDeadline->bLimited && pstDeadline->enPhase != Phase::Idle && !bStream &&
           !(soap->omode & SOAP_IO_UDP);
}

/* As the runtime's receive: the count, or 0 at the end, on a failure (errnum) and when the
 * time is up (errnum 0). */
size_t deadline_recv(struct soap *soap, char *pcBuf, size_t ulLen)
{
    const SOAP_SOCKET sk = soap_valid_socket(soap->recvsk) ? soap->recvsk : soap->socket;
    if (!bounded(soap, deadline_of(soap), soap->is || !soap_valid_socket(sk)))
        return g_pfRuntimeRecv(soap, pcBuf, ulLen);
    soap->errnum = 0;
    for (;;)
    {
        /* looked at before every read: a peer whose data is always there must not outlast it */
        const long long llMs = qx::peer_wait_ms(soap); /* never without limit: the message has a deadline */
        if (llMs == 0)
            return 0;
        const long r = qxp::socket_recv_now(static_cast<LONG>(sk), pcBuf, ulLen);
        if (r >= 0)
            return static_cast<size_t>(r);
        const int iErr = qxp::socket_last_error();
        if (!qxp::socket_would_block(iErr))
        {
            soap->errnum = iErr;
            return 0;
        }
        const int iWait = qxp::socket_wait_readable(static_cast<LONG>(sk), platform_ms(llMs));
        if (iWait == 0)
            return 0;
        if (iWait < 0)
        {
            soap->errnum = qxp::socket_last_error();
            return 0;
        }
    }
}

/* As the runtime's send: SOAP_OK, or SOAP_EOF on a failure (errnum) and when the time is
 * up (errnum 0). */
int deadline_send(struct soap *soap, const char *pcBuf, size_t ulLen)
{
    MessageDeadline *pstDeadline = deadline_of(soap);
    if (pstDeadline && pstDeadline->enPhase != Phase::Send)
        begin_message(soap, pstDeadline, Phase::Send);
    const SOAP_SOCKET sk = soap_valid_socket(soap->sendsk) ? soap->sendsk : soap->socket;
    if (!bounded(soap, pstDeadline, soap->os || !soap_valid_socket(sk)))
        return g_pfRuntimeSend(soap, pcBuf, ulLen);
    soap->errnum = 0;
    while (ulLen > 0)
    {
        const long long llMs = qx::peer_wait_ms(soap, true); /* before every write, as before every read */
        if (llMs == 0)
            return SOAP_EOF;
        const long r = qxp::socket_send_now(static_cast<LONG>(sk), pcBuf, ulLen);
        if (r > 0)
        {
            pcBuf += r;
            ulLen -= static_cast<size_t>(r);
            continue;
        }
        const int iErr = r < 0 ? qxp::socket_last_error() : 0;
        if (r < 0 && !qxp::socket_would_block(iErr))
        {
            soap->errnum = iErr;
            return SOAP_EOF;
        }
        const int iWait = qxp::socket_wait_writable(static_cast<LONG>(sk), platform_ms(llMs));
        if (iWait == 0)
            return SOAP_EOF;
        if (iWait < 0)
        {
            soap->errnum = qxp::socket_last_error();
            return SOAP_EOF;
        }
    }
    return SOAP_OK;
}

bool use_message_deadline(struct soap *soap)
{
    static const bool s_bTaken = (g_pfRuntimeRecv = soap->frecv, g_pfRuntimeSend = soap->fsend, true);
    (void)s_bTaken;
    if (deadline_of(soap))
        return true;
    if (soap_register_plugin_arg(soap, create_deadline, nullptr) != SOAP_OK || !deadline_of(soap))
    {
        soap->error = SOAP_OK;
        return false;
    }
    soap->fprepareinitsend = on_init_send;
    soap->fprepareinitrecv = on_init_recv;
    soap->frecv = deadline_recv;
    soap->fsend = deadline_send;
    return true;
}
} // namespace

namespace qx
{
bool setup_context(struct soap *soap, int iTimeoutSeconds)
{
    soap_set_imode(soap, SOAP_XML_IGNORENS | SOAP_XML_TREE | SOAP_C_UTFSTRING | SOAP_C_NOIOB);
    soap_set_omode(soap, SOAP_XML_TREE | SOAP_C_UTFSTRING);
    soap_set_namespaces(soap, kNamespaces);
    soap->recv_timeout = soap->send_timeout = soap->connect_timeout = soap->accept_timeout = iTimeoutSeconds;
    soap->socket_flags = MSG_NOSIGNAL; /* a peer that resets must not raise SIGPIPE in the application */
    soap->recv_maxlength = kMaxAnswerBytes;
    soap->maxlevel = 64;
    return use_message_deadline(soap);
}

long long toolkit_timeout_ms(int iTimeout)
{
    if (iTimeout >= 0)
        return 1000LL * iTimeout;
    long long llMs = -static_cast<long long>(iTimeout) / 1000;
    return llMs > 0 ? llMs : 1;
}

long long peer_wait_ms(struct soap *soap, bool bSend)
{
    const int iTimeout = bSend ? soap->send_timeout : soap->recv_timeout;
    long long llMs = iTimeout ? toolkit_timeout_ms(iTimeout) : -1;
    const MessageDeadline *pstDeadline = deadline_of(soap);
    if (pstDeadline && pstDeadline->bLimited && pstDeadline->enPhase != Phase::Idle)
    {
        const long long llLeft =
            std::chrono::duration_cast<std::chrono::milliseconds>(pstDeadline->tEnd - Clock::now()).count();
        const long long llRemains = llLeft > 0 ? llLeft : 0;
        if (llMs < 0 || llRemains < llMs)
            llMs = llRemains;
    }
    return llMs;
}

void set_message_deadline_cap(long long llMilliseconds)
{
    gllDeadlineCapMs = llMilliseconds > 0 ? llMilliseconds : 0;
}

SoapContext::SoapContext(int iTimeoutSeconds) : m_pstSoap(soap_new())
{
    if (m_pstSoap && !setup_context(m_pstSoap, iTimeoutSeconds))
    {
        soap_free(m_pstSoap);
        m_pstSoap = nullptr;
    }
}

SoapContext::~SoapContext()
{
    if (m_pstSoap)
    {
        soap_destroy(m_pstSoap);
        soap_end(m_pstSoap);
        soap_free(m_pstSoap); /* soap_done, then the context itself */
    }
}

void SoapContext::set_timeouts(int iRecv, int iSend, int iConnect, int iAccept)
{
    m_pstSoap->recv_timeout = iRecv;
    m_pstSoap->send_timeout = iSend;
    m_pstSoap->connect_timeout = iConnect;
    m_pstSoap->accept_timeout = iAccept;
}

void *SoapContext::alloc(size_t ulBytes)
{
    return soap_malloc(m_pstSoap, ulBytes);
}

void SoapContext::set_connect_timeout(int iSeconds)
{
    m_pstSoap->connect_timeout = iSeconds;
}
} // namespace qx
