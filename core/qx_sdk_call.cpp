#include "qx_sdk_call.h"

#include <new>

ULONG qx::SessionCall::open(const char *pcUserID, int iTimeoutSeconds)
{
    ULONG ulRet = qx::lookup_session(pcUserID, &m_stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    ulRet = prepare(iTimeoutSeconds, iTimeoutSeconds);
    if (ulRet == ERR_SDK_SUCCEED)
        m_pCtx->set_timeouts(iTimeoutSeconds, iTimeoutSeconds, iTimeoutSeconds, iTimeoutSeconds);
    return ulRet;
}

bool qx::SessionCall::find(const char *pcUserID)
{
    return qx::get_session(pcUserID, &m_stSession);
}

ULONG qx::SessionCall::prepare(int iRecvSeconds, int iSendSeconds)
{
    m_pCtx.reset(new (std::nothrow) qx::SoapContext());
    if (!m_pCtx || !*m_pCtx)
        return ERR_SDK_NO_MEMORY;
    m_pCtx->set_timeouts(iRecvSeconds, iSendSeconds, qx::kDefaultTimeoutSeconds, qx::kDefaultTimeoutSeconds);
    qx::make_endpoint(&m_stSession.stLoginInfo, m_szEndpoint, sizeof m_szEndpoint);
    return ERR_SDK_SUCCEED;
}
