/* Servers and storage targets: the structures their exports take and one invoker per
 * export of the table. */
#include "config_harness.h"

// Chooses the compared fields for server and storage structures and collects their exports under
// server.cases. Flags carry an explicit pair, mostly 1 and 0; the NTP flag has it reversed, 0 and
// 1. The server number structure samples entries 0 and 4, which needs an array of at least five
// and reaches past the first element. NAS storage has an empty field list, so a numeric member
// added to it later would go unsampled until it is named here. The storage plan is read and
// written through exports whose names do not match, GetStorPlanCfg and SetFrontStorPlanCfg, and
// the SD plan status uses no structure registered here.
QX_API_TYPE(QUVO_QX_BASIC_FTP_CFG_S, QX_API_FV(QUVO_QX_BASIC_FTP_CFG_S, bUploadPic, 1, 0),
            QX_API_F(QUVO_QX_BASIC_FTP_CFG_S, stFTPBaseCfg.ulDataType))
QX_API_TYPE(QUVO_QX_SNMP_V3_CFG_S, QX_API_FV(QUVO_QX_SNMP_V3_CFG_S, bEnable, 1, 0),
            QX_API_F(QUVO_QX_SNMP_V3_CFG_S, ulSecurityLevel))
QX_API_TYPE(QUVO_QX_EMAIL_CFG_S, QX_API_FV(QUVO_QX_EMAIL_CFG_S, bEnable, 1, 0),
            QX_API_F(QUVO_QX_EMAIL_CFG_S, ulSmtpServerPort), QX_API_F(QUVO_QX_EMAIL_CFG_S, ulCaptureIntervals))
QX_API_TYPE(QUVO_QX_MANAGE_SERVER_EX_CFG_S, QX_API_F(QUVO_QX_MANAGE_SERVER_EX_CFG_S, ulExpire))
QX_API_TYPE(QUVO_QX_KZ_SERVER_CFG_S, QX_API_F(QUVO_QX_KZ_SERVER_CFG_S, ulIsUploadEnable))
QX_API_TYPE(QUVO_QX_REMOTE_CTRL_SERVER_CFG_S, QX_API_FV(QUVO_QX_REMOTE_CTRL_SERVER_CFG_S, bRemoteCtrlEnable, 1, 0))
QX_API_TYPE(QUVO_QX_NTP_SERVER_CFG_S, QX_API_FV(QUVO_QX_NTP_SERVER_CFG_S, bEnable, 0, 1),
            QX_API_F(QUVO_QX_NTP_SERVER_CFG_S, ulSyncInterval))
QX_API_TYPE(QUVO_QX_MULTI_CAMARE_CFG_S, QX_API_F(QUVO_QX_MULTI_CAMARE_CFG_S, ulDevConNum),
            QX_API_F(QUVO_QX_MULTI_CAMARE_CFG_S, ulTransMode))
QX_API_TYPE(QUVO_QX_BNEQ_SERVER_NUM_S, QX_API_F(QUVO_QX_BNEQ_SERVER_NUM_S, astBNEQServerNum[0].ulServerID),
            QX_API_F(QUVO_QX_BNEQ_SERVER_NUM_S, astBNEQServerNum[4].ulServerID))
QX_API_TYPE(QUVO_QX_LOCAL_STOR_INFO_S, QX_API_F(QUVO_QX_LOCAL_STOR_INFO_S, stStorResourceCfg.ulStorType),
            QX_API_F(QUVO_QX_LOCAL_STOR_INFO_S, stStorResourceCfg.ulSpareMemory))
/* Texts and 16-bit port only. */
QX_API_TYPE(QUVO_QX_NAS_STOR_CFG_S, )
QX_API_TYPE(QUVO_QX_FRONT_STOR_PLAN_CFG_S, QX_API_F(QUVO_QX_FRONT_STOR_PLAN_CFG_S, ulStorCmd))
QX_API_TYPE(QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S, QX_API_FV(QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S, bEnable, 1, 0))

QX_API_FAMILY(server, "server.cases", QX_API_INVOKER(QX_SDK_GetBasicFtp), QX_API_INVOKER(QX_SDK_SetBasicFtp),
              QX_API_INVOKER(QX_SDK_GetSNMPV3Cfg), QX_API_INVOKER(QX_SDK_SetSNMPV3Cfg),
              QX_API_INVOKER(QX_SDK_GetEmailCfg), QX_API_INVOKER(QX_SDK_SetEmailCfg),
              QX_API_INVOKER(QX_SDK_GetManageServerExCfg), QX_API_INVOKER(QX_SDK_SetManageServerExCfg),
              QX_API_INVOKER(QX_SDK_GetKZServerCfg), QX_API_INVOKER(QX_SDK_SetKZServerCfg),
              QX_API_INVOKER(QX_SDK_GetRemoteCtrlServerCfg), QX_API_INVOKER(QX_SDK_SetRemoteCtrlServerCfg),
              QX_API_INVOKER(QX_SDK_GetNTPServerCfg), QX_API_INVOKER(QX_SDK_SetNTPServerCfg),
              QX_API_INVOKER(QX_SDK_GetMCCServerCfg), QX_API_INVOKER(QX_SDK_SetMCCServerCfg),
              QX_API_INVOKER(QX_SDK_GetBNEQServerCfg), QX_API_INVOKER(QX_SDK_SetBNEQServerCfg),
              QX_API_INVOKER(QX_SDK_GetLocalStorCfg), QX_API_INVOKER(QX_SDK_SetLocalStorCfg),
              QX_API_INVOKER(QX_SDK_GetNASStorCfg), QX_API_INVOKER(QX_SDK_SetNASStorCfg),
              QX_API_INVOKER(QX_SDK_GetStorPlanCfg), QX_API_INVOKER(QX_SDK_SetFrontStorPlanCfg),
              QX_API_INVOKER(QX_SDK_GetSdStorPlanStatus), QX_API_INVOKER(QX_SDK_SetSdStorPlanStatus),
              QX_API_INVOKER(QX_SDK_GetOnvifDisconStoreCfg), QX_API_INVOKER(QX_SDK_SetOnvifDisconStoreCfg));
