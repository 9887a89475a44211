/*
 * qx_sdk_ipc: the structure types of sessions, files, system, network, storage, PTZ,
 * streams, audio, OSD, image settings and device information.
 */
#ifndef QX_SDK_TYPES_SYS_H
#define QX_SDK_TYPES_SYS_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_device.h"
#include "qx_sdk_types_sys_scene.h"

#endif
