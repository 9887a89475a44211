/*
 * What the client core needs of the event client.
 */
#ifndef QX_SDK_EVENT_H
#define QX_SDK_EVENT_H

#include "qx_sdk_ipc_defs.h"

/* Starts the event server thread and waits up to 2 s for it to be ready. 0, or 466 when
 * the thread cannot be created. The thread answers the stop request of the library. */
ULONG QX_SDK_EVENT_StartServer();

/* Right after a login: subscribes the new session to the device's status topics. */
void QX_SDK_EVENT_OnLogin(const char *pcUserID);

/* Before a logout: cancels the session's subscriptions on the device, best effort. */
void QX_SDK_EVENT_OnLogout(const char *pcUserID);

#endif
