/*
 * The keep-alive: one keep-alive call, the switch of the device's keep-alive check, and
 * the thread that sweeps the sessions.
 */
#ifndef QX_CORE_KEEPALIVE_H
#define QX_CORE_KEEPALIVE_H

#include "qx_sdk_user_list.h"

ULONG QX_SDK_UserKeepAlive(const QX_SDK_USER_LOGIN_INFO_S *pstLogin);
ULONG QX_SDK_ChangeKeepAliveCheck(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo);
ULONG QX_SDK_KeepAliveThreadProc(void *pArg);
namespace qx
{
/* QX_SDK_ChangeKeepAliveCheck for a service thread: the call to the device gives up
 * when a stop is pending on pstStop (NULL: never), as stop_calls_with says. */
ULONG change_keepalive_check(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo, QUVO_SDK_SEM_S *pstStop);

/* The wait between keep-alive sweeps (10 s; 0 restores it). Only tests shorten it. */
void set_keepalive_interval(ULONG ulMilliseconds);
/* The number of keep-alive sweeps finished since the library was loaded: tests wait for a
 * sweep boundary instead of sleeping. */
unsigned long keepalive_sweep_count();
} // namespace qx

#endif
