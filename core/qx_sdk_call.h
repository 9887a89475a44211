/*
 * The frame of every device call of the library: a SOAP context of the call's own (on
 * the heap, torn down when the frame goes) with the call's time-outs, and the endpoint
 * "http://<device address>:<port>" of the device in a login record. SessionCall adds
 * the session: its details copied under its entry's lock.
 */
#ifndef QX_CORE_CALL_H
#define QX_CORE_CALL_H

#include <memory>

#include "qx_sdk_user_list.h"
#include "qx_soap_context.h"

namespace qx
{
class DeviceCall
{
public:
    /* The context, every time-out at iTimeoutSeconds, and the device's endpoint: 0, or
     * 359 when no context can be had. */
    ULONG open(const QX_SDK_USER_LOGIN_INFO_S &stLogin, int iTimeoutSeconds = kDefaultTimeoutSeconds);
    /* The context with its receive and send time-outs (connect and accept at the
     * default) and the endpoint (on usPort of the device when it is not 0, else on the
     * login record's port): 0, or 359. */
    ULONG prepare(const QX_SDK_USER_LOGIN_INFO_S &stLogin, int iRecvSeconds, int iSendSeconds, USHORT usPort = 0);

    struct soap *soap() const { return m_pCtx->get(); }
    SoapContext &context() { return *m_pCtx; }
    const char *endpoint() const { return m_szEndpoint; }

private:
    std::unique_ptr<SoapContext> m_pCtx;
    char m_szEndpoint[128] = {0};
};

class SessionCall : public DeviceCall
{
public:
    /* Finds the session (459, logged "User not exist:pcUserID[%s] ", when there is none)
     * and prepares the context (359 when it cannot be had). */
    ULONG open(const char *pcUserID, int iTimeoutSeconds = kDefaultTimeoutSeconds);

    /* The two steps of open() for callers with texts of their own: find() copies the
     * session and logs nothing; prepare() makes the context as DeviceCall::prepare does,
     * on the session's login record. */
    bool find(const char *pcUserID);
    using DeviceCall::prepare;
    ULONG prepare(int iRecvSeconds = kDefaultTimeoutSeconds, int iSendSeconds = kDefaultTimeoutSeconds,
                  USHORT usPort = 0);

    const Session &session() const { return m_stSession; }

private:
    Session m_stSession{};
};
} // namespace qx

#endif
