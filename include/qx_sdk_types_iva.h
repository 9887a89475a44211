/*
 * qx_sdk_ipc: the structure types of intelligent analysis and traffic enforcement.
 *
 * Like every public structure, these are types of the camera's private schema: fields
 * stand in the order in which they travel, fixed arrays travel whole whatever a count
 * beside them says, and a union travels as its chosen member only. The member is named
 * by the int lUnionSelector right before the union (1 for the first member, 0 for none);
 * the selector itself never travels.
 */
#ifndef QX_SDK_TYPES_IVA_H
#define QX_SDK_TYPES_IVA_H

#include "qx_sdk_types_sys.h"
#include "qx_sdk_types_iva_rule.h"
#include "qx_sdk_types_iva_people.h"
#include "qx_sdk_types_iva_plate.h"
#include "qx_sdk_types_iva_evidence.h"
#include "qx_sdk_types_iva_light.h"
#include "qx_sdk_types_iva_picture.h"
#include "qx_sdk_types_iva_smart.h"
#include "qx_sdk_types_iva_scene.h"
#include "qx_sdk_types_iva_violation.h"
#include "qx_sdk_types_iva_speed.h"
#include "qx_sdk_types_iva_driveway.h"
#include "qx_sdk_types_iva_detect.h"
#include "qx_sdk_types_iva_camera.h"
#include "qx_sdk_types_iva_detector.h"
#include "qx_sdk_types_iva_device.h"

#endif
