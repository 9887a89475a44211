#include "qx_sdk_call.h"

#include <new>

ULONG QxSessionCall::open(const char *pcUserID, int iTimeoutSeconds)
{
    ULONG ulRet = QX_SDK_LookupSession(pcUserID, &m_stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    m_pCtx.reset(new (std::nothrow) qx::SoapContext(iTimeoutSeconds));
    if (!m_pCtx || !*m_pCtx)
        return ERR_SDK_NO_MEMORY;
    QX_SDK_MakeEndpoint(&m_stSession.stLoginInfo, m_szEndpoint, sizeof m_szEndpoint);
    return ERR_SDK_SUCCEED;
}
