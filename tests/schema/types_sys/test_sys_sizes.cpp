/* Layouts that the configuration functions rely on: the element sizes of the callers'
 * list blocks, the status items copied out by size, the fixed answer blocks. Sizes are
 * those of the 32-bit target; only structures without pointers are checked, whose layout
 * is the same on every target (the scalar typedefs have fixed sizes). The checks are
 * compile-time: a wrong layout fails the build of the suite. */
#include <cstddef>

#include "qx_sdk_ipc_types.h"

#define QX_SIZE(T, n) static_assert(sizeof(T) == (n), #T " must be " #n " bytes")

/* Entries of the callers' list blocks. */
QX_SIZE(QUVO_QX_AUTOSEND_STREAM_INFO_S, 76);
QX_SIZE(QUVO_QX_VIDEO_ENCODER_CFG_S, 48);
QX_SIZE(QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S, 72);
QX_SIZE(QX_SDK_STREAM_INFO_S, 124);
QX_SIZE(QUVO_QX_OSD_3DCOVER_POSITION_S, 20);
QX_SIZE(QUVO_QX_INFO_OSD_EX_S, 824);
QX_SIZE(QUVO_QX_INFO_OSD_S, 568);
QX_SIZE(QUVO_QX_COVER_OSD_S, 88);
QX_SIZE(QUVO_QX_COVER_OSD_ZOOM_S, 8);
QX_SIZE(QUVO_QX_SUB_OSD_S, 8);
QX_SIZE(QUVO_QX_SUB_OSD_BASE_CFG_S, 104);
QX_SIZE(QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S, 40);
QX_SIZE(QUVO_QX_CMD_RELATION_TABLE_S, 20);
QX_SIZE(QUVO_QX_TRACK_POINT_INFO_S, 16);
QX_SIZE(QUVO_QX_ACT_CFG_S, 16);
QX_SIZE(QUVO_QX_MOTION_DETECT_PARAM_S, 36);
QX_SIZE(QUVO_QX_MOTION_DETECT_LINE_PARAM_S, 36);
QX_SIZE(QUVO_QX_DETECTED_ACTIVITY_S, 8);
QX_SIZE(QUVO_QX_SINGLE_VOLUME_S, 8);
QX_SIZE(QUVO_QX_OPERATE_LOG_INFO_S, 196);
QX_SIZE(QUVO_QX_IPFILTER_IP_INFO_S, 64);
QX_SIZE(QUVO_QX_WIFI_AP_INFO_S, 136);
QX_SIZE(QUVO_QX_RECORD_TIME_INFO_S, 32);

/* Fixed answers read under the length protocol, and the maintenance messages. */
QX_SIZE(QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S, 8);
QX_SIZE(QUVO_QX_EQUIPMENT_MSG_S, 24 + 4096);
QX_SIZE(QUVO_QX_DEBUG_MSG_S, 24 + 4096);
QX_SIZE(QX_SDK_EQUIPMENT_MSG_DATA_S, 4 + 4096);
QX_SIZE(QX_SDK_DEBUGU_MSG_DATA_S, 4 + 4096);
static_assert(offsetof(QUVO_QX_EQUIPMENT_MSG_S, szMsgData) == offsetof(QUVO_QX_DEBUG_MSG_S, szMsgData),
              "the two maintenance messages share one layout");

/* Status items, copied out of the status answer by their size. */
QX_SIZE(QUVO_QX_PTZ_STATUS_S, 12);
QX_SIZE(QUVO_QX_PTZ_ABSPOSITION_S, 12);
QX_SIZE(QUVO_QX_PTZ_ABSZOOM_S, 8);
QX_SIZE(QUVO_QX_COIL_STATE_S[8], 96);
QX_SIZE(QUVO_QX_VEHICLE_QUEUE_LEN_S, 44);

/* The pieces of the FTP settings block (header of 2336 bytes before its entries). */
QX_SIZE(QUVO_QX_FTP_PHOTOPATH_PICNAME_S, 40);
QX_SIZE(QUVO_QX_FTP_PIC_NAME_S, 804);
QX_SIZE(QUVO_QX_FTP_BASE_CFG_S, 480);
