/*
 * qx_sdk_ipc: device events: the alarm callback and the event subscriptions.
 */
#ifndef QX_SDK_IPC_EVENT_H
#define QX_SDK_IPC_EVENT_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_EXTERN_C_END

#endif
