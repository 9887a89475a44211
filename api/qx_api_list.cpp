/*
 * Gives the list templates of qx_api_list.h their two log writers and checks, at compile time, the
 * block layouts that lists are copied through. list_get calls log_no_array when an answer came
 * without its elements, and list_set calls log_no_memory when it has no buffer for its copy; both
 * only log, and the template picks the code it returns. The assertions matter because the
 * templates reach a caller's block by byte offset and memcpy, so a moved field or changed packing
 * would shift data without any type error. No state is kept here.
 */
#include "qx_api_list.h"

#include <climits>

#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_log.h"

namespace qx
{
namespace api
{
// list_get comes here only after the length hand-over succeeded, so the caller already has its
// length, and a zero count if it gave a block. pvArray is null on that path and is logged as such;
// ulStated is the count the device claimed.
void log_no_array(const ListTexts &texts, const Row &row, ULONG ulStated, const void *pvArray)
{
    // The flag was worked out from the text itself in the ListTexts constructor, so the arguments
    // follow the placeholders: "%lu" then "%p" here, at most one "%p" in the other branch. The
    // cast makes the variadic argument match "%lu" whatever type ULONG is.
    if (texts.bNoArrayCount)
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, kSource, row.uLine, texts.pcNoArray,
                        static_cast<unsigned long>(ulStated), pvArray);
    else
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, kSource, row.uLine, texts.pcNoArray, pvArray);
}

// Also reached when list_set refuses a count above 0x7FFFFFFF without trying to allocate, so
// ullBytes can be far more than was ever requested.
void log_no_memory(const ListTexts &texts, const Row &row, std::uint64_t ullBytes)
{
    // The text shows the size with "%d", so a larger value is capped instead of wrapping to a
    // negative one: 30,000,000 elements of 228 bytes are 6,840,000,000 bytes and are logged as
    // 2147483647.
    const int iBytes = ullBytes > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(ullBytes);
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, kSource, row.uLine, texts.pcNoMemory, iBytes);
}
} // namespace api
} // namespace qx

/* The header and element sizes of the list blocks, as the device and the callers count them. */

static_assert(offsetof(QX_SDK_INFO_OSD_EX_CFG_BLOCK_S, astInfoOSD) == 4 && sizeof(QUVO_QX_INFO_OSD_EX_S) == 824, "QX_SDK_INFO_OSD_EX_CFG_BLOCK_S");
// The element size is also the step between elements: the third one here starts at 4 + 2 x 568 =
// 1140, so a size that is off by a little misplaces every element after the first.
static_assert(offsetof(QX_SDK_INFO_OSD_CFG_BLOCK_S, astInfoOSD) == 4 && sizeof(QUVO_QX_INFO_OSD_S) == 568, "QX_SDK_INFO_OSD_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_COVER_OSD_CFG_BLOCK_S, astCoverOSD) == 4 && sizeof(QUVO_QX_COVER_OSD_S) == 88, "QX_SDK_COVER_OSD_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S, astCoverOsdZoom) == 4 && sizeof(QUVO_QX_COVER_OSD_ZOOM_S) == 8, "QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_SUB_OSD_CFG_BLOCK_S, astSubOSD) == 4 && sizeof(QUVO_QX_SUB_OSD_S) == 8, "QX_SDK_SUB_OSD_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S, astSynTypeBaseCfg) == 4 && sizeof(QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S) == 40, "QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S, astSubOSDBase) == 4 && sizeof(QUVO_QX_SUB_OSD_BASE_CFG_S) == 104, "QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_CMD_RELATION_CFG_BLOCK_S, astCmdRtTable) == 4 && sizeof(QUVO_QX_CMD_RELATION_TABLE_S) == 20, "QX_SDK_CMD_RELATION_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_OSD_3DCOVER_POS_BLOCK_S, astCoverPos) == 4 && sizeof(QUVO_QX_OSD_3DCOVER_POSITION_S) == 20, "QX_SDK_OSD_3DCOVER_POS_BLOCK_S");
static_assert(sizeof(QX_SDK_OSD_3DCOVER_POS_BLOCK_S) == 484, "QX_SDK_OSD_3DCOVER_POS_BLOCK_S holds 24 areas");
// Elements start at 8 here, and at 12 in the operate log and IP filter blocks, so a header length
// cannot be assumed to be 4.
static_assert(offsetof(QX_SDK_ALARM_LINK_PARAM_BLOCK_S, astAlarmActCfg) == 8 && sizeof(QUVO_QX_ACT_CFG_S) == 16, "QX_SDK_ALARM_LINK_PARAM_BLOCK_S");
static_assert(offsetof(QX_SDK_VIDEO_MOTION_CFG_BLOCK_S, astMotionDetectParam) == 4 && sizeof(QUVO_QX_MOTION_DETECT_PARAM_S) == 36, "QX_SDK_VIDEO_MOTION_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S, astMotionDetectLineParam) == 4 && sizeof(QUVO_QX_MOTION_DETECT_LINE_PARAM_S) == 36, "QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S, astAutoSendStream) == 4 && sizeof(QUVO_QX_AUTOSEND_STREAM_INFO_S) == 76, "QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_SCENE_LIST_BLOCK_S, astIVAScene) == 4 && sizeof(QUVO_QX_IVA_SCENE_S) == 1096, "QX_SDK_IVA_SCENE_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_RULE_LIST_BLOCK_S, astIVARule) == 4 && sizeof(QUVO_QX_IVA_RULE_S) == 228, "QX_SDK_IVA_RULE_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, astIVAStayTimeCfg) == 4 && sizeof(QUVO_QX_IVA_STAY_TIME_S) == 8, "QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S, astIVAExScene) == 4 && sizeof(QUVO_QX_IVA_EX_SCENE_CFG_S) == 44, "QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S, astPressLine) == 4 && sizeof(QUVO_QX_IVA_SCENE_PRESS_LINE_S) == 452, "QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, astCodeCfg) == 4 && sizeof(QUVO_QX_IVA_ILLEGAL_CODE_CFG_S) == 92, "QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S");
static_assert(offsetof(QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S, astVideoEncoderCfg) == 4 && sizeof(QUVO_QX_VIDEO_ENCODER_CFG_S) == 48, "QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S, astMulticastAddrParam) == 4 && sizeof(QUVO_QX_RTSP_MULTICAST_ADDR_PARAM_S) == 72, "QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S");
static_assert(offsetof(QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S, astOpLogInfoList) == 12 && sizeof(QUVO_QX_OPERATE_LOG_INFO_S) == 196, "QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S");
static_assert(offsetof(QX_SDK_IPFILTER_INFO_BLOCK_S, astFilterInfos) == 12 && sizeof(QUVO_QX_IPFILTER_IP_INFO_S) == 64, "QX_SDK_IPFILTER_INFO_BLOCK_S");
// 5444 bytes are 40 records of 136 bytes plus 4.
static_assert(sizeof(QX_SDK_WIFI_SCANNING_INFO_BLOCK_S) == 5444 && sizeof(QUVO_QX_WIFI_AP_INFO_S) == 136, "QX_SDK_WIFI_SCANNING_INFO_BLOCK_S");
static_assert(sizeof(QX_SDK_TRACK_RECORD_S) == 1096 && offsetof(QX_SDK_CRUISE_TRACK_CFG_BLOCK_S, astTracks) == 4, "QX_SDK_CRUISE_TRACK_CFG_BLOCK_S");
// These sizes build on each other: 4 x 28 = 112 for a day, 112 + 12 = 124 for an extra plan, and 7
// x 112 + 4 = 788 where the extra plans start. Growing a section breaks all of them.
static_assert(sizeof(QX_SDK_CRUISE_SECTION_S) == 28 && sizeof(QX_SDK_CRUISE_DAY_S) == 112 && sizeof(QX_SDK_CRUISE_EXPLAN_S) == 124 && offsetof(QX_SDK_CRUISE_PLAN_CFG_BLOCK_S, astExPlans) == 788, "QX_SDK_CRUISE_PLAN_CFG_BLOCK_S");
/* The defence plan: 24-byte sections, 7 x 4 of them, the count, then 108-byte plans; its
 * need counts a 680-byte header. */
static_assert(sizeof(QX_SDK_DEFEND_TIME_SECTION_S) == 24 && sizeof(QX_SDK_DEFEND_EXPLAN_S) == 108, "defence plan texts");
static_assert(offsetof(QX_SDK_PLAN_TIME_BLOCK_S, ulPlanExtTimeNum) == 672 && offsetof(QX_SDK_PLAN_TIME_BLOCK_S, astExPlanTime) == 676, "QX_SDK_PLAN_TIME_BLOCK_S");
// Zero plans need as much as one, 680 + 108 = 788; three need 680 + 3 x 108 = 1004.
static_assert(QX_SDK_DEFEND_PLAN_NEED(0) == 788 && QX_SDK_DEFEND_PLAN_NEED(1) == 788 && QX_SDK_DEFEND_PLAN_NEED(3) == 1004, "defence plan need");
static_assert(QX_SDK_DEFEND_PLAN_NEED(1) >= sizeof(QX_SDK_PLAN_TIME_BLOCK_S), "the need covers the block");
/* The live readings: 8 + 60 x 8 and 4 + 30 x 8 bytes. */
static_assert(offsetof(QX_SDK_MOTION_ACTIVITY_BLOCK_S, astActivity) == 8 && sizeof(QUVO_QX_DETECTED_ACTIVITY_S) == 8 && sizeof(QX_SDK_MOTION_ACTIVITY_BLOCK_S) == 488, "QX_SDK_MOTION_ACTIVITY_BLOCK_S");
static_assert(offsetof(QX_SDK_VOLUME_INFO_BLOCK_S, astVolumeInfo) == 4 && sizeof(QUVO_QX_SINGLE_VOLUME_S) == 8 && sizeof(QX_SDK_VOLUME_INFO_BLOCK_S) == 244, "QX_SDK_VOLUME_INFO_BLOCK_S");
// The count stands at 684, directly before the elements, not at the start of the block; ListShape
// keeps the two offsets apart, which allows such a layout.
static_assert(offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, ulComposOSDNum) == 684 &&
                  offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, astSubOSD) == 688 && sizeof(QUVO_QX_SUB_OSD_S) == 8,
              "QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S");
