#include "qx_sdk_call.h"

#include <new>

ULONG QxSessionCall::open(const char *pcUserID, int iTimeoutSeconds)
{
    if (!QX_SDK_GetSession(pcUserID, &m_stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, "User not exist:pcUserID[%s] ", pcUserID ? pcUserID : "");
        return ERR_SDK_USER_NOT_EXIST;
    }
    m_pCtx.reset(new (std::nothrow) qx::SoapContext(iTimeoutSeconds));
    if (!m_pCtx || !*m_pCtx)
        return ERR_SDK_NO_MEMORY;
    QX_SDK_MakeEndpoint(&m_stSession.stLoginInfo, m_szEndpoint, sizeof m_szEndpoint);
    return ERR_SDK_SUCCEED;
}
