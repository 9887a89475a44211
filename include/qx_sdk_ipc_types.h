/*
 * qx_sdk_ipc: every public structure type. These are also the types of the camera's
 * private schema; the schema bindings are generated from the headers included here,
 * in this order.
 */
#ifndef QX_SDK_IPC_TYPES_H
#define QX_SDK_IPC_TYPES_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys.h"
#include "qx_sdk_types_iva.h"
#include "qx_sdk_types_sys_late.h"

#endif
