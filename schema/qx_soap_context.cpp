/*
 * Prepares toolkit contexts for device calls and releases them with all they hold. The constructor
 * allocates a context and passes it to setup_context, which also serves contexts that a caller
 * allocated. If either step fails the object holds NULL, so callers test it before they change
 * time-outs. The time-outs keep the toolkit's own units, which toolkit_timeout_ms turns into
 * milliseconds.
 */
#include "qx_soap_context.h"

#include "qx_call_state.h"
#include "qx_namespaces.h"
#include "soapH.h"

#ifndef MSG_NOSIGNAL
// Where the platform lacks the flag, zero leaves the socket calls unchanged.
#define MSG_NOSIGNAL 0
#endif

namespace qx
{
bool setup_context(struct soap *soap, int iTimeoutSeconds)
{
    // SOAP_C_NOIOB keeps surplus elements of a fixed-size array from failing the whole message.
    soap_set_imode(soap, SOAP_XML_IGNORENS | SOAP_XML_TREE | SOAP_C_UTFSTRING | SOAP_C_NOIOB);
    soap_set_omode(soap, SOAP_XML_TREE | SOAP_C_UTFSTRING);
    soap_set_namespaces(soap, kNamespaces);
    soap->recv_timeout = soap->send_timeout = soap->connect_timeout = soap->accept_timeout = iTimeoutSeconds;
    soap->socket_flags = MSG_NOSIGNAL; /* a peer that resets must not raise SIGPIPE in the application */
    soap->recv_maxlength = kMaxAnswerBytes;
    // Bounds the nesting depth of elements, so deeply nested input ends in an error instead of
    // exhausting the stack.
    soap->maxlevel = 64;
    return setup_call_state(soap);
}

long long toolkit_timeout_ms(int iTimeout)
{
    if (iTimeout >= 0)
        return 1000LL * iTimeout;
    // Widened before the negation, so that even the lowest int has a positive counterpart. -2500
    // microseconds gives 2 ms; -400 gives 0, which the next line raises to 1, as 0 is the result
    // for a time-out of 0, meaning no limit.
    long long llMs = -static_cast<long long>(iTimeout) / 1000;
    return llMs > 0 ? llMs : 1;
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
        // Order matters: C++ objects managed by the context are destroyed first, then its
        // remaining memory, including what alloc returned, is released.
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
