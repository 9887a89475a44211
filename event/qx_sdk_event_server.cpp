/*
 * The event server thread. Until notifications are served, the thread only keeps the
 * library's start and stop protocol: it signals that it is ready and answers the stop.
 */
#include "qx_sdk_core.h"
#include "qx_sdk_event.h"

namespace
{
constexpr ULONG kReadyWaitMs = 2000;

ULONG event_server_proc(void *)
{
    (void)QUVO_SDK_sem_post(gpstEventServerTrdReady);
    (void)QUVO_SDK_sem_timedwait(gpstReqEventServerTrdExit, 0, 1);
    (void)QUVO_SDK_sem_post(gpstEventServerTrdExitRsp);
    return ERR_SDK_SUCCEED;
}
} // namespace

ULONG QX_SDK_EVENT_StartServer()
{
    if (QUVO_SDK_thr_create(event_server_proc, nullptr, 0, 0, 0, 0) < 0)
        return ERR_SDK_CREATE_THREAD_FAIL;
    (void)QUVO_SDK_sem_timedwait(gpstEventServerTrdReady, kReadyWaitMs, 0);
    return ERR_SDK_SUCCEED;
}

void QX_SDK_EVENT_OnLogin(const char *)
{
}

void QX_SDK_EVENT_OnLogout(const char *)
{
}
