/*
 * qx_sdk_ipc: the system types that hold analysis and traffic types (lists of them,
 * and the device status answer).
 */
#ifndef QX_SDK_TYPES_SYS_LATE_H
#define QX_SDK_TYPES_SYS_LATE_H

#include "qx_sdk_types_iva.h"
#include "qx_sdk_types_sys_status.h"
#include "qx_sdk_types_sys_iva_list.h"
#include "qx_sdk_types_sys_is.h"
#include "qx_sdk_types_sys_server.h"

#endif
