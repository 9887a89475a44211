/*
 * Servers and storage targets: FTP upload (with its advanced picture-name list), SNMPv3,
 * e-mail, the management server (with its password), the KZ, remote-control, NTP,
 * multi-camera and BNEQ servers, local and NAS storage, the storage plans and the storage
 * while the ONVIF client is away.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_SERVER_H
#define QX_SDK_IPC_SERVER_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* The FTP settings: a block of QUVO_QX_FTP_CFG_S whose astFTPPicAdvanceName holds
 * ulElementNum entries (room for at least one: QX_SDK_FTP_CFG_NEED(n) bytes). The Get
 * writes the size needed into *pulBufferLen when the block is too small
 * (ERR_SDK_BUFFER_NOT_ENOUGH). Devices without the advanced list answer with their one
 * entry: then the block must hold QX_SDK_FTP_CFG_NEED(1) bytes and *pulBufferLen is left
 * as it was. */
#define QX_SDK_FTP_CFG_NEED(n)                                                                                         \
    (sizeof(QUVO_QX_FTP_CFG_S) + sizeof(QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S) * ((n) > 1 ? (size_t)(n)-1 : 0u))
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFTPCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                QUVO_QX_FTP_CFG_S *pstFTPCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFTPCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_FTP_CFG_S *pstFTPCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBasicFtp(const CHAR *pcUserID, QUVO_QX_BASIC_FTP_CFG_S *pstBasicFtpCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBasicFtp(const CHAR *pcUserID, const QUVO_QX_BASIC_FTP_CFG_S *pstBasicFtpCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSNMPV3Cfg(const CHAR *pcUserID, QUVO_QX_SNMP_V3_CFG_S *pstSNMPV3Cfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSNMPV3Cfg(const CHAR *pcUserID, const QUVO_QX_SNMP_V3_CFG_S *pstSNMPV3Cfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEmailCfg(const CHAR *pcUserID, QUVO_QX_EMAIL_CFG_S *pstEmailCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEmailCfg(const CHAR *pcUserID, const QUVO_QX_EMAIL_CFG_S *pstEmailCfg);

/* The management server the device registers with; szPassword in plain text (the
 * library codes it for the wire). */
typedef struct QUVO_QX_MANAGE_SERVER_CFG_S
{
    ULONG ulProtocol;
    CHAR szDeviceID[52];
    CHAR szPassword[20];
    QUVO_QX_ADDR_S stServerAddr;
    CHAR szServerID[52];
} QUVO_QX_MANAGE_SERVER_CFG_S;

/* The Get converts whatever it received, also after a failed call (then numbers 0 and
 * texts empty). The Set gives ERR_SDK_COMMON_FAIL for a password that cannot be coded. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetManageServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_MANAGE_SERVER_CFG_S *pstManageServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetManageServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_MANAGE_SERVER_CFG_S *pstManageServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetManageServerExCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           QUVO_QX_MANAGE_SERVER_EX_CFG_S *pstManageServerExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetManageServerExCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_MANAGE_SERVER_EX_CFG_S *pstManageServerExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetKZServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_KZ_SERVER_CFG_S *pstKZServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetKZServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_KZ_SERVER_CFG_S *pstKZServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRemoteCtrlServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             QUVO_QX_REMOTE_CTRL_SERVER_CFG_S *pstRemoteCtrlServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRemoteCtrlServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             const QUVO_QX_REMOTE_CTRL_SERVER_CFG_S *pstRemoteCtrlServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNTPServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_NTP_SERVER_CFG_S *pstNTPServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNTPServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_NTP_SERVER_CFG_S *pstNTPServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMCCServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_MULTI_CAMARE_CFG_S *pstMCCServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMCCServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_MULTI_CAMARE_CFG_S *pstMCCServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBNEQServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       QUVO_QX_BNEQ_SERVER_NUM_S *pstBNEQServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBNEQServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QUVO_QX_BNEQ_SERVER_NUM_S *pstBNEQServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLocalStorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                      QUVO_QX_LOCAL_STOR_INFO_S *pstLocalStorCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLocalStorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                      const QUVO_QX_LOCAL_STOR_INFO_S *pstLocalStorCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNASStorCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NAS_STOR_CFG_S *pstNASCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNASStorCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_NAS_STOR_CFG_S *pstNASCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetStorPlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_FRONT_STOR_PLAN_CFG_S *pstStorPlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFrontStorPlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                          const QUVO_QX_FRONT_STOR_PLAN_CFG_S *pstStorPlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSdStorPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSdStorPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPlanStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOnvifDisconStoreCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S *pstOnvifDisconStoreCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOnvifDisconStoreCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                             const QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S *pstOnvifDisconStoreCfg);

QX_SDK_EXTERN_C_END

#endif
