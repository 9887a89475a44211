/*
 * Analysis rules and switches: the rule list and the smart rule (whose union members are
 * chosen from the rule type), people counting, smart traffic and smart OSD, the violation
 * settings, the analysis switch and mode, the link-storage switch, the similar-plate
 * filter, the plate check, face detection, person counting, break-rule processing, repeat
 * checking, the stay-time list, the gun sub-mode, the custom settings and the debug
 * setting.
 *
 * Each function makes one request to the device of the session pcUserID for channel 0
 * (the custom settings: ulChannel) (results as in qx_sdk_ipc_image.h); every call waits
 * up to 40 s for the device, the list Gets, the smart rule and the custom settings 20 s
 * for the answer. The list functions take a block of the list (qx_sdk_ipc_lists.h) with
 * its size in *pulBufferLen.
 */
#ifndef QX_SDK_IPC_ANALYSIS_H
#define QX_SDK_IPC_ANALYSIS_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* The Set chooses each rule's union member from its ulRuleType (1 line, 2 area, 4 stay,
 * 8 object status, 16 press line, 32 converse, 256 illegal parking) and leaves that
 * choice in the caller's rules; other types keep the caller's selector. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVARuleCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                    QX_SDK_IVA_RULE_LIST_BLOCK_S *pstIVARuleCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVARuleCfg(const CHAR *pcUserID, QX_SDK_IVA_RULE_LIST_BLOCK_S *pstIVARuleCfg);
/* The Get asks for the rule of pstIVARuleCfg->ulRuleType (and, for types 2 and 8, the
 * trigger direction of its area member); *pulBufferLen is only sent. The Set chooses the
 * union member from ulRuleType as the rule list does. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartRuleCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                      QUVO_QX_SMART_RULE_S *pstIVARuleCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartRuleCfg(const CHAR *pcUserID, QUVO_QX_SMART_RULE_S *pstIVARuleCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAStayTime(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                     QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S *pstIVAStayTime);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAStayTime(const CHAR *pcUserID,
                                                     const QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S *pstIVAStayTime);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeopleCntCfg(const CHAR *pcUserID, QUVO_QX_PEOPLE_COUNT_CFG_S *pstPeopleCountcfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeopleCntCfg(const CHAR *pcUserID, const QUVO_QX_PEOPLE_COUNT_CFG_S *pstPeopleCountcfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartTrafficCfg(const CHAR *pcUserID, QUVO_QX_SMART_TRAFFIC_CFG_S *pstTrafficCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartTrafficCfg(const CHAR *pcUserID, const QUVO_QX_SMART_TRAFFIC_CFG_S *pstTrafficCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartOSDCfg(const CHAR *pcUserID, QUVO_QX_SMART_OSD_CFG_S *pstOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartOSDCfg(const CHAR *pcUserID, const QUVO_QX_SMART_OSD_CFG_S *pstOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIllegalCfg(const CHAR *pcUserID, QUVO_QX_IVA_ILLEGAL_CFG_S *pstIllegalCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIllegalCfg(const CHAR *pcUserID, const QUVO_QX_IVA_ILLEGAL_CFG_S *pstIllegalCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAEnable(const CHAR *pcUserID, BOOL_T *pbIVAEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAEnable(const CHAR *pcUserID, BOOL_T bIVAEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALinkStorSwitch(const CHAR *pcUserID, BOOL_T *pbIVALinkStorSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALinkStorSwitch(const CHAR *pcUserID, BOOL_T bIVALinkStorSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVASimilarLPFilter(const CHAR *pcUserID, QUVO_QX_IVA_SIMILAR_LP_FILTER_S *pstIVASimilarLPFilter);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVASimilarLPFilter(const CHAR *pcUserID, QUVO_QX_IVA_SIMILAR_LP_FILTER_S stIVASimilarLPFilter);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALPCheck(const CHAR *pcUserID, QUVO_QX_IVA_LP_CHECK_S *pstIVALPCheck);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALPCheck(const CHAR *pcUserID, QUVO_QX_IVA_LP_CHECK_S stIVALPCheck);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAFDConfig(const CHAR *pcUserID, QUVO_QX_IVA_FD_CFG_S *pulIVAFDConfig);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAFDConfig(const CHAR *pcUserID, QUVO_QX_IVA_FD_CFG_S stIVAFDConfig);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAPersonCountCfg(const CHAR *pcUserID, QUVO_QX_IVA_PERSON_COUNT_CFG_S *pstIVAPCConfig);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAPersonCountCfg(const CHAR *pcUserID, QUVO_QX_IVA_PERSON_COUNT_CFG_S stIVAPCConfig);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAMode(const CHAR *pcUserID, ULONG *pulIVAMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAMode(const CHAR *pcUserID, ULONG ulIVAMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVABreakRuleProcCfg(const CHAR *pcUserID, QUVO_QX_IVA_BREAK_RULE_CFG_S *pstIVABreakRuleProcCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVABreakRuleProcCfg(const CHAR *pcUserID, const QUVO_QX_IVA_BREAK_RULE_CFG_S *pstIVABreakRuleProcCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACheckRepeat(const CHAR *pcUserID, ULONG *pulIVACheckTime);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACheckRepeat(const CHAR *pcUserID, ULONG ulIVACheckTime);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAGunSubMode(const CHAR *pcUserID, ULONG *pulIVAGunSubMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAGunSubMode(const CHAR *pcUserID, ULONG ulIVAGunSubMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACustomCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_CUSTOM_CFG_S *pstQxCustomCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACustomCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_CUSTOM_CFG_S *pstQxCustomCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVADebugCfg(const CHAR *pcUserID, QUVO_QX_IVA_DEBUG_CFG_S *pstIVADebugCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVADebugCfg(const CHAR *pcUserID, QUVO_QX_IVA_DEBUG_CFG_S stIVADebugCfg);

QX_SDK_EXTERN_C_END

#endif
