/*
 * qx_sdk_ipc: the system types that hold analysis and traffic types (lists of them,
 * and the device status answer).
 */
#ifndef QX_SDK_TYPES_SYS_LATE_H
#define QX_SDK_TYPES_SYS_LATE_H

#include "qx_sdk_types_iva.h"

#endif
