/*
 * qx_sdk_ipc: the structure types of intelligent analysis and traffic enforcement.
 */
#ifndef QX_SDK_TYPES_IVA_H
#define QX_SDK_TYPES_IVA_H

#include "qx_sdk_types_sys.h"

#endif
