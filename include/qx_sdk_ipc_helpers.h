/*
 * qx_sdk_ipc: small helpers for the application (media URIs with credentials, PTZ
 * coordinate conversion, local folder paths, address texts).
 */
#ifndef QX_SDK_IPC_HELPERS_H
#define QX_SDK_IPC_HELPERS_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_EXTERN_C_END

#endif
