/*
 * Gives a call its SOAP context and device endpoint, from a login record passed in or copied out
 * of a session. Opening and preparing both end in DeviceCall::open. SessionCall::prepare reads the
 * stored session, so a find must have succeeded first.
 */
#include "qx_sdk_call.h"

#include <new>

ULONG qx::DeviceCall::open(const QX_SDK_USER_LOGIN_INFO_S &stLogin, int iTimeoutSeconds)
{
    m_pCtx.reset(new (std::nothrow) SoapContext(iTimeoutSeconds));
    if (!m_pCtx || !*m_pCtx)
        return ERR_SDK_NO_MEMORY;
    make_endpoint(&stLogin, m_szEndpoint, sizeof m_szEndpoint);
    return ERR_SDK_SUCCEED;
}

ULONG qx::SessionCall::open(const char *pcUserID, int iTimeoutSeconds)
{
    ULONG ulRet = lookup_session(pcUserID, &m_stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    return DeviceCall::open(m_stSession.stLoginInfo, iTimeoutSeconds);
}

bool qx::SessionCall::find(const char *pcUserID)
{
    return get_session(pcUserID, &m_stSession);
}

ULONG qx::DeviceCall::prepare(const QX_SDK_USER_LOGIN_INFO_S &stLogin, int iRecvSeconds, int iSendSeconds,
                              USHORT usPort)
{
    // The port override changes a local copy, so the caller's record keeps its own port.
    QX_SDK_USER_LOGIN_INFO_S stDevice = stLogin;
    if (usPort != 0)
        stDevice.usServerPort = usPort;
    // Context first: set_timeouts works on the object that open creates.
    ULONG ulRet = open(stDevice);
    if (ulRet == ERR_SDK_SUCCEED)
        context().set_timeouts(iRecvSeconds, iSendSeconds, kDefaultTimeoutSeconds, kDefaultTimeoutSeconds);
    return ulRet;
}

ULONG qx::SessionCall::prepare(int iRecvSeconds, int iSendSeconds, USHORT usPort)
{
    return DeviceCall::prepare(m_stSession.stLoginInfo, iRecvSeconds, iSendSeconds, usPort);
}
