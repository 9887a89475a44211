/* Snapshots, evidence, plates and parking: the structures their exports take and one
 * invoker per export of the table. */
#include "config_harness.h"

// Ties each structure of the evidence exports to the few fields the harness looks at, then gathers
// one invoker per export under evidence.cases. A registration that ends in an empty argument names
// no field, so nothing in its entry covers that structure's members. The illegal code list picks
// two fields per entry and has no fixed part, hence the ({}). The evidence OSD list adds ulPicNum
// and aulReserved[51], an index that needs an array of at least 52 elements. The parentheses
// around those braces keep the preprocessor from splitting the argument at the inner comma. Object
// marks have a Set invoker but no Get.
QX_API_TYPE(QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S,
            QX_API_FV(QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S, bManualSnapPlateValid, 1, 0),
            QX_API_F(QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S, ulManualSnapTimeOut),
            QX_API_F(QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S, ulManualSnapPicNum))
QX_API_TYPE(QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S, )
QX_API_TYPE(QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S, )
QX_API_TYPE(QUVO_QX_IVA_LPR_CFG_S, QX_API_F(QUVO_QX_IVA_LPR_CFG_S, ulCheckRepeatTime))
QX_API_TYPE(QUVO_QX_IVA_CARPORT_INFO_S, )
QX_API_TYPE(QUVO_QX_IVA_PLATE_DETECT_CFG_S, QX_API_FV(QUVO_QX_IVA_PLATE_DETECT_CFG_S, bUnlicensedCarSnap, 1, 0),
            QX_API_F(QUVO_QX_IVA_PLATE_DETECT_CFG_S, ulInstallationHeight),
            QX_API_F(QUVO_QX_IVA_PLATE_DETECT_CFG_S, ulHorizontalDistance))
QX_API_TYPE(QUVO_QX_IVA_LED_PARAM_S, )

/* The list blocks: the count (behind the fixed part in the evidence OSD), then entries. */
QX_API_LIST_TYPE(QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, "QX-SDK-IVA-ILLEGAL-CODE-LIST-S", ulNum, "ulNum", astCodeCfg,
                 "pstCodeCfg", ({}), QX_API_ITEM(QUVO_QX_IVA_ILLEGAL_CODE_CFG_S, ulIllegalType),
                 QX_API_ITEM(QUVO_QX_IVA_ILLEGAL_CODE_CFG_S, ulIllegalCode))
QX_API_LIST_TYPE(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, "QX-SDK-IVA-EVIDENCE-OSD-LIST-S", ulComposOSDNum,
                 "ulComposOSDNum", astSubOSD, "pstSubOSD",
                 ({QX_API_F(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, stIVAOSDComposCfg.ulPicNum),
                   QX_API_F(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, aulReserved[51])}),
                 QX_API_ITEM(QUVO_QX_SUB_OSD_S, ulSubOSDType))

QX_API_FAMILY(evidence, "evidence.cases", QX_API_INVOKER(QX_SDK_GetIVAManualSnapCommonCfg),
              QX_API_INVOKER(QX_SDK_SetIVAManualSnapCommonCfg), QX_API_INVOKER(QX_SDK_SetIVAManualSnapObjMarkCfg),
              QX_API_INVOKER(QX_SDK_GetIllegalOSDCfg), QX_API_INVOKER(QX_SDK_SetIllegalOSDCfg),
              QX_API_INVOKER(QX_SDK_GetIVALPRCfg), QX_API_INVOKER(QX_SDK_SetIVALPRCfg),
              QX_API_INVOKER(QX_SDK_GetCarPortCfg), QX_API_INVOKER(QX_SDK_SetCarPortCfg),
              QX_API_INVOKER(QX_SDK_GetPlateDetectCfg), QX_API_INVOKER(QX_SDK_SetPlateDetectCfg),
              QX_API_INVOKER(QX_SDK_GetLedCtrlCfg), QX_API_INVOKER(QX_SDK_SetLedCtrlCfg),
              QX_API_INVOKER(QX_SDK_GetIVAIllegalCode), QX_API_INVOKER(QX_SDK_SetIVAIllegalCode),
              QX_API_INVOKER(QX_SDK_GetIVAEvidenceOsdCfg), QX_API_INVOKER(QX_SDK_SetIVAEvidenceOsdCfg));
