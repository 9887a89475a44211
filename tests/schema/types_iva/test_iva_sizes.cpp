/* Layouts that the configuration functions rely on: the element sizes of the callers'
 * list blocks, the structures passed by value on the argument list, the selectors that
 * the set functions fill in, the FTP block that callers extend. Sizes are those of the
 * 32-bit target; these structures hold no pointers, so their layout is the same on every
 * target (the scalar typedefs have fixed sizes). */
#include <cstddef>

#include "qx_sdk_ipc_types.h"

#define QX_SIZE(T, n) static_assert(sizeof(T) == (n), #T " must be " #n " bytes")
#define QX_OFFSET(T, m, n) static_assert(offsetof(T, m) == (n), #T "." #m " must stand at " #n)

/* Elements of the callers' list blocks. */
QX_SIZE(QUVO_QX_IVA_RULE_S, 228);
QX_SIZE(QUVO_QX_IVA_SCENE_S, 1096);
QX_SIZE(QUVO_QX_IVA_STAY_TIME_S, 8);
QX_SIZE(QUVO_QX_IVA_EX_SCENE_CFG_S, 44);
QX_SIZE(QUVO_QX_IVA_SCENE_PRESS_LINE_S, 452);
QX_SIZE(QUVO_QX_IVA_ILLEGAL_CODE_CFG_S, 92);
QX_SIZE(QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S, 72);

/* Passed by value on the argument list of the by-value set functions. */
QX_SIZE(QUVO_QX_IVA_FD_CFG_S, 464);
QX_SIZE(QUVO_QX_IVA_PERSON_COUNT_CFG_S, 236);
QX_SIZE(QUVO_QX_IVA_SIMILAR_LP_FILTER_S, 4);
QX_SIZE(QUVO_QX_IVA_LP_CHECK_S, 4);
QX_SIZE(QUVO_QX_IVA_DEBUG_CFG_S, 68);

/* The FTP block: a fixed header, then the advanced picture-name entries back to back,
 * of which the structure itself declares one. */
QX_OFFSET(QUVO_QX_FTP_CFG_S, astFTPPicAdvanceName, 2336);
QX_SIZE(QUVO_QX_FTP_CFG_S, 2408);

/* Selectors that the set functions fill in: each right before its union. */
QX_OFFSET(QUVO_QX_IVA_RULE_S, lUnionSelector, offsetof(QUVO_QX_IVA_RULE_S, szRuleName) + 64);
QX_OFFSET(QUVO_QX_IVA_RULE_S, unParam, offsetof(QUVO_QX_IVA_RULE_S, lUnionSelector) + 4);
QX_OFFSET(QUVO_QX_RADAR_INFO_S, lUnionSelector, 0);
QX_OFFSET(QUVO_QX_RADAR_INFO_S, unParam, 4);

/* A union is as large as its largest member. */
QX_SIZE(QUVO_QX_IVA_RULE_U, sizeof(QUVO_QX_IVA_ILLEGAL_PARKING_PRRAM_S));
QX_SIZE(QUVO_QX_GEN_SPEED_LIMIT_PARAM_U, 2 * 4 * sizeof(QUVO_QX_SPEED_LIMIT_PARAM_S));
QX_SIZE(QUVO_QX_SPEEDLIMIT_CFG_U, 8 * sizeof(QUVO_QX_SPEED_LIMIT_S));
QX_SIZE(QUVO_QX_VEHICLE_DETECTOR_CFG_U, 8 * sizeof(QUVO_QX_VEHICLE_DETECTOR_H_S));
