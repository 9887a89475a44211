/*
 * Snapshots, evidence, plates and parking: the manual snapshot settings and object mark,
 * the OSD of violation pictures, the violation codes, the OSD of evidence pictures, plate
 * recognition, parking spaces, plate detection and the parking-space LEDs.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device. The list functions
 * take a block of the list (qx_sdk_ipc_lists.h) with its size in *pulBufferLen.
 */
#ifndef QX_SDK_IPC_EVIDENCE_H
#define QX_SDK_IPC_EVIDENCE_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAManualSnapCommonCfg(const CHAR *pcUserID,
                                                                QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAManualSnapCommonCfg(const CHAR *pcUserID,
                                                                const QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAManualSnapObjMarkCfg(const CHAR *pcUserID,
                                                                 const QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S *pstCfg);

/* The Get reads channel 0, the Set writes the caller's channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIllegalOSDCfg(const CHAR *pcUserID, QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S *pstOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIllegalOSDCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S *pstOSDCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAIllegalCode(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                        QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S *pstIllegalCodeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAIllegalCode(const CHAR *pcUserID,
                                                        const QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S *pstIllegalCode);

/* The fixed part is delivered also when the answer carries no sub-OSD switches
 * (ERR_SDK_COMMON_FAIL then). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAEvidenceOsdCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                           QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S *pstEviOsdCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAEvidenceOsdCfg(const CHAR *pcUserID,
                                                           const QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S *pstEviOsdCfg);

/* The Get reads channel 0, the Set writes the caller's channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALPRCfg(const CHAR *pcUserID, QUVO_QX_IVA_LPR_CFG_S *pstLPRCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALPRCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_LPR_CFG_S *pstLPRCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCarPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    QUVO_QX_IVA_CARPORT_INFO_S *pstCarPortInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCarPortCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_IVA_CARPORT_INFO_S *pstCarPortInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPlateDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_IVA_PLATE_DETECT_CFG_S *pstPlateDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPlateDetectCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_IVA_PLATE_DETECT_CFG_S *pstPlateDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLedCtrlCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_LED_PARAM_S *pstLedCtrlCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLedCtrlCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_IVA_LED_PARAM_S *pstLedCtrlCfg);

QX_SDK_EXTERN_C_END

#endif
