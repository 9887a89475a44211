/*
 * The event client's place in the library: the core starts and stops the event server
 * and tells the client of every login and logout through the hooks registered here.
 */
#include "qx_sdk_event.h"
#include "qx_sdk_layers.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"

namespace
{
void request_stop()
{
    if (QUVO_SDK_sem_post(gpstReqEventServerTrdExit) != 0)
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SetEvent(gpstReqEventServerTrdExit) fail");
}

void wait_stopped()
{
    (void)QUVO_SDK_sem_timedwait(gpstEventServerTrdExitRsp, 0, 1);
}

const qx::LayerHooks kEventHooks = {QX_SDK_EVENT_StartServer, request_stop, wait_stopped, qx::event_on_login,
                                    qx::event_on_logout};
[[maybe_unused]] const bool gbRegistered = (qx::register_layer(&kEventHooks), true);
} // namespace
