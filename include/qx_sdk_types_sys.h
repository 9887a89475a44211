/*
 * qx_sdk_ipc: the structure types of sessions, files, system, network, storage, PTZ,
 * streams, audio, OSD, image settings and device information.
 */
#ifndef QX_SDK_TYPES_SYS_H
#define QX_SDK_TYPES_SYS_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_storage.h"
#include "qx_sdk_types_sys_device.h"
#include "qx_sdk_types_sys_scene.h"
#include "qx_sdk_types_sys_ptz.h"
#include "qx_sdk_types_sys_alarm.h"
#include "qx_sdk_types_sys_plan.h"
#include "qx_sdk_types_sys_stream.h"
#include "qx_sdk_types_sys_osd.h"
#include "qx_sdk_types_sys_video.h"
#include "qx_sdk_types_sys_image.h"
#include "qx_sdk_types_sys_serial.h"
#include "qx_sdk_types_sys_network.h"
#include "qx_sdk_types_sys_session.h"

#endif
