/*
 * Local port allocation from fixed scopes of 1000 ports, each with its own cursor.
 */
#include "qx_limits.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"

namespace
{
// Finds a free local port by binding a new socket to candidates from one scope, starting at that
// scope's cursor. A successful bind moves the cursor on, so successive calls spread over the
// range. QX_SDK_OpenSocketServer hands over the bound socket, while QX_SDK_GetUsablePort runs the
// same search and keeps only the number. The cursors are shared by the callers and are used under
// gpstPortMutex.
struct PortScope
{
    USHORT usStartPort;
    USHORT usNextPort; /* the next port to try; starts at the scope's first port */
};

/* The cursors live for the process; the library start does not reset them. */
constexpr USHORT scope_first(unsigned k)
{
    return static_cast<USHORT>(qx::kPortScopeFirst + k * qx::kPortScopeSize);
}
// The list needs one entry for each scope: a missing one would be zero-filled and match start port
// 0.
PortScope gastPortScopes[qx::kPortScopeCount] = {{scope_first(0), scope_first(0)},
                                                 {scope_first(1), scope_first(1)},
                                                 {scope_first(2), scope_first(2)},
                                                 {scope_first(3), scope_first(3)},
                                                 {scope_first(4), scope_first(4)}};
constexpr ULONG kScopeSize = qx::kPortScopeSize;

// Only a scope's first port matches; a port from its middle gives NULL.
PortScope *find_scope(ULONG ulStartPort)
{
    for (PortScope &stScope : gastPortScopes)
        if (stScope.usStartPort == ulStartPort)
            return &stScope;
    return nullptr;
}
} // namespace

extern "C" {

// On success the caller owns the socket and must close it; on failure neither output is written.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_OpenSocketServer(ULONG ulSockType, ULONG ulStartPort, ULONG ulEndPort,
                                                       USHORT *pusPort, LONG *plSocket)
{
    if (!pusPort || !plSocket)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pusPort[%p] plSocket[%p].",
               static_cast<void *>(pusPort), static_cast<void *>(plSocket));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    if (ulSockType != QX_SDK_SOCK_UDP && ulSockType != QX_SDK_SOCK_TCP)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, ulSockType[%lu].",
               static_cast<unsigned long>(ulSockType));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    /* The ports tried lie from the start port up to one below the end port, inside the
     * start port's scope: an end port that is not above the start, or beyond the scope,
     * leaves nothing sound to try. */
    PortScope *pstScope = find_scope(ulStartPort);
    // The end port is exclusive and may equal start + kScopeSize. Requiring it above the start
    // also keeps the modulus n at 1 or more.
    if (!pstScope || ulEndPort <= ulStartPort || ulEndPort > ulStartPort + kScopeSize)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_PORT_UNAVAILABLE, "unknown port(%d - %d) scope", static_cast<int>(ulStartPort),
               static_cast<int>(ulEndPort));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }

    LONG lSocket = qxp::socket_open(ulSockType == QX_SDK_SOCK_TCP ? qxp::SockKind::Tcp : qxp::SockKind::Udp);
    if (lSocket == QX_INVALID_SOCKET)
        return ERR_SDK_PORT_UNAVAILABLE;
    int bOptVal = 0;
    // Has to come before the bind to take effect; a failure is only logged and the search goes on.
    int iErr = qxp::socket_set_exclusive(lSocket, &bOptVal);
    if (iErr != 0)
        QX_LOG(QX_SDK_LOG_INFO, 0, "Set SO_EXCLUSIVEADDRUSE : ON fail, err: %d", iErr);
    QX_LOG(QX_SDK_LOG_INFO, 0, "get SO_EXCLUSIVEADDRUSE :bOptVal: %d", bOptVal);

    const ULONG n = ulEndPort - ulStartPort;
    bool bBound = false;
    USHORT usPort = 0;
    {
        // Held from reading the cursor to storing it, so two threads do not start from the same
        // position.
        qx::Lock lock(gpstPortMutex);
        // May exceed n if an earlier call used a wider range; the modulo below folds it back.
        const ULONG ulCursor = pstScope->usNextPort - ulStartPort;
        // Tries every second port and wraps: with n = 10 and cursor offset 4, the offsets are 4,
        // 6, 8, 0, 2.
        for (ULONG i = 0; i < n; i += 2)
        {
            usPort = static_cast<USHORT>(ulStartPort + (ulCursor + i) % n);
            if (qxp::socket_bind_any(lSocket, usPort) == 0)
            {
                bBound = true;
                break;
            }
        }
        // With n = 10, a bind at offset 8 sets the cursor back to offset 0. A failed search leaves
        // it unchanged.
        if (bBound)
            pstScope->usNextPort = static_cast<USHORT>(ulStartPort + (usPort - ulStartPort + 2) % n);
    }
    if (!bBound)
    {
        QUVO_SDK_closesocket(lSocket);
        return ERR_SDK_PORT_UNAVAILABLE;
    }
    *pusPort = usPort;
    *plSocket = lSocket;
    return ERR_SDK_SUCCEED;
}

// The port was free during the call but is not reserved afterwards. The cursor has moved on, so
// the next call starts at another port when the range allows it.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUsablePort(ULONG ulSockType, ULONG ulStartPort, ULONG ulEndPort,
                                                    USHORT *pusPort)
{
    if (!pusPort)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid: pusPort[%p]",
               static_cast<void *>(pusPort));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    USHORT usPort = 0;
    LONG lSocket = QX_INVALID_SOCKET;
    ULONG ulRet = QX_SDK_OpenSocketServer(ulSockType, ulStartPort, ulEndPort, &usPort, &lSocket);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "get usable port fail: usPort[%hu]", usPort);
        return ulRet;
    }
    // Releases the port so that the caller can bind it.
    QUVO_SDK_closesocket(lSocket);
    *pusPort = usPort;
    return ERR_SDK_SUCCEED;
}

} /* extern "C" */
