/* Analysis rules and switches: the structures their exports take and one invoker per
 * export of the table. */
#include "config_harness.h"

// Describes the analysis structures to the generic invokers and pairs those with the rows of
// analysis.cases. Where the default numbers are not used, the "in" and "out" values still differ,
// because a Get's structure is filled with "in" before the call: bValid starts as 1 and is
// answered with 0, so an export that never wrote its output would leave the 1 behind. Paths reach
// into nested structures and arrays, and astSubOSD[1] picks the second item, so its value arrives
// only if the items are placed correctly. Each description is a function-local static built on
// first use, so it is ready whenever an invoker asks for it.
QX_API_TYPE(QUVO_QX_SMART_RULE_S, QX_API_FV(QUVO_QX_SMART_RULE_S, ulRuleType, 4, 1024),
            QX_API_F(QUVO_QX_SMART_RULE_S, ulCurrentRuleNum))
QX_API_TYPE(QUVO_QX_PEOPLE_COUNT_CFG_S, QX_API_F(QUVO_QX_PEOPLE_COUNT_CFG_S, stCommonRule.ulSensitivity),
            QX_API_F(QUVO_QX_PEOPLE_COUNT_CFG_S, stCommonRule.ulAlarmNum))
QX_API_TYPE(QUVO_QX_SMART_TRAFFIC_CFG_S, QX_API_F(QUVO_QX_SMART_TRAFFIC_CFG_S, stTrafficRule.ulDetectType),
            QX_API_FV(QUVO_QX_SMART_TRAFFIC_CFG_S, stDriveWay.ulDrivewayNum, 2, 3))
QX_API_TYPE(QUVO_QX_SMART_OSD_CFG_S, QX_API_F(QUVO_QX_SMART_OSD_CFG_S, ulQuality),
            QX_API_F(QUVO_QX_SMART_OSD_CFG_S, astSubOSD[1].ulSubOSDType))
QX_API_TYPE(QUVO_QX_IVA_ILLEGAL_CFG_S, QX_API_F(QUVO_QX_IVA_ILLEGAL_CFG_S, astCodeCfg[0].ulIllegalCode),
            QX_API_FV(QUVO_QX_IVA_ILLEGAL_CFG_S, stEvidenceCfg.bNeedApproachCupture, 1, 0))
QX_API_TYPE(QUVO_QX_IVA_SIMILAR_LP_FILTER_S, QX_API_F(QUVO_QX_IVA_SIMILAR_LP_FILTER_S, ulIVASimilarLPFilter))
QX_API_TYPE(QUVO_QX_IVA_LP_CHECK_S, QX_API_F(QUVO_QX_IVA_LP_CHECK_S, ulIVALPCheck))
QX_API_TYPE(QUVO_QX_IVA_FD_CFG_S, QX_API_F(QUVO_QX_IVA_FD_CFG_S, ulSensitivity),
            QX_API_F(QUVO_QX_IVA_FD_CFG_S, stFDPoint.ulMinWidth), QX_API_F(QUVO_QX_IVA_FD_CFG_S, ulCaptureNum))
QX_API_TYPE(QUVO_QX_IVA_PERSON_COUNT_CFG_S, QX_API_F(QUVO_QX_IVA_PERSON_COUNT_CFG_S, ulSensitivity),
            QX_API_F(QUVO_QX_IVA_PERSON_COUNT_CFG_S, ulDetecMode))
QX_API_TYPE(QUVO_QX_IVA_BREAK_RULE_CFG_S, QX_API_FV(QUVO_QX_IVA_BREAK_RULE_CFG_S, bBreakRuleWarning, 1, 0))
QX_API_TYPE(QUVO_QX_IVA_CUSTOM_CFG_S, QX_API_FV(QUVO_QX_IVA_CUSTOM_CFG_S, bValid, 1, 0))
QX_API_TYPE(QUVO_QX_IVA_DEBUG_CFG_S, QX_API_F(QUVO_QX_IVA_DEBUG_CFG_S, ulSnapPicID))

/* The list blocks: the count, then entries. */
QX_API_LIST_TYPE(QX_SDK_IVA_RULE_LIST_BLOCK_S, "QX-SDK-IVA-RULE-LIST-S", ulNum, "ulNum", astIVARule, "pstIVARule", ({}),
                 QX_API_ITEM(QUVO_QX_IVA_RULE_S, ulRuleID), QX_API_ITEM(QUVO_QX_IVA_RULE_S, ulSceneID))
QX_API_LIST_TYPE(QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, "QX-SDK-IVA-STAY-TIME-LIST-S", ulNum, "ulNum", astIVAStayTimeCfg,
                 "pstIVAStayTimeCfg", ({}), QX_API_ITEM(QUVO_QX_IVA_STAY_TIME_S, ulRuleID),
                 QX_API_ITEM(QUVO_QX_IVA_STAY_TIME_S, ulAllowStayTime))

QX_API_FAMILY(analysis, "analysis.cases", QX_API_INVOKER(QX_SDK_GetIVARuleCfg), QX_API_INVOKER(QX_SDK_SetIVARuleCfg),
              QX_API_INVOKER(QX_SDK_GetSmartRuleCfg), QX_API_INVOKER(QX_SDK_SetSmartRuleCfg),
              QX_API_INVOKER(QX_SDK_GetPeopleCntCfg), QX_API_INVOKER(QX_SDK_SetPeopleCntCfg),
              QX_API_INVOKER(QX_SDK_GetSmartTrafficCfg), QX_API_INVOKER(QX_SDK_SetSmartTrafficCfg),
              QX_API_INVOKER(QX_SDK_GetSmartOSDCfg), QX_API_INVOKER(QX_SDK_SetSmartOSDCfg),
              QX_API_INVOKER(QX_SDK_GetIllegalCfg), QX_API_INVOKER(QX_SDK_SetIllegalCfg),
              QX_API_INVOKER(QX_SDK_GetIVAEnable), QX_API_INVOKER(QX_SDK_SetIVAEnable),
              QX_API_INVOKER(QX_SDK_GetIVALinkStorSwitch), QX_API_INVOKER(QX_SDK_SetIVALinkStorSwitch),
              QX_API_INVOKER(QX_SDK_GetIVASimilarLPFilter), QX_API_INVOKER(QX_SDK_SetIVASimilarLPFilter),
              QX_API_INVOKER(QX_SDK_GetIVALPCheck), QX_API_INVOKER(QX_SDK_SetIVALPCheck),
              QX_API_INVOKER(QX_SDK_GetIVAFDConfig), QX_API_INVOKER(QX_SDK_SetIVAFDConfig),
              QX_API_INVOKER(QX_SDK_GetIVAPersonCountCfg), QX_API_INVOKER(QX_SDK_SetIVAPersonCountCfg),
              QX_API_INVOKER(QX_SDK_GetIVAMode), QX_API_INVOKER(QX_SDK_SetIVAMode),
              QX_API_INVOKER(QX_SDK_GetIVABreakRuleProcCfg), QX_API_INVOKER(QX_SDK_SetIVABreakRuleProcCfg),
              QX_API_INVOKER(QX_SDK_GetIVACheckRepeat), QX_API_INVOKER(QX_SDK_SetIVACheckRepeat),
              QX_API_INVOKER(QX_SDK_GetIVAStayTime), QX_API_INVOKER(QX_SDK_SetIVAStayTime),
              QX_API_INVOKER(QX_SDK_GetIVAGunSubMode), QX_API_INVOKER(QX_SDK_SetIVAGunSubMode),
              QX_API_INVOKER(QX_SDK_GetIVACustomCfg), QX_API_INVOKER(QX_SDK_SetIVACustomCfg),
              QX_API_INVOKER(QX_SDK_GetIVADebugCfg), QX_API_INVOKER(QX_SDK_SetIVADebugCfg));
