/*
 * Image settings: exposure, white balance, enhancement, infrared, region of interest,
 * video input mode, defog and clear fog, direction, view and light modes, reversal,
 * digital zoom, the electronic PTZ area and the Corvi eye and gun settings.
 *
 * Each function makes one request to the device of the session pcUserID. A Get fills
 * the caller's structure with the device's answer; a Set sends the caller's structure.
 * Results: 0, ERR_SDK_INPUT_PARAM_INVALID for a NULL argument, ERR_SDK_USER_NOT_EXIST
 * for an unknown session, or the code of the device's failure. Every call waits up to
 * 40 s for the device unless its comment says otherwise.
 */
#ifndef QX_SDK_IPC_IMAGE_H
#define QX_SDK_IPC_IMAGE_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* The image Gets address their setting by channel and sub-channel; the Sets by channel. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetExposureCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                     QUVO_QX_EXPOSURE_CFG_S *pstExposureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetExposureCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QUVO_QX_EXPOSURE_CFG_S *pstExposureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWhiteBalanceCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                         QUVO_QX_WHITE_BALANCE_CFG_S *pstWhiteBalanceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWhiteBalanceCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                         const QUVO_QX_WHITE_BALANCE_CFG_S *pstWhiteBalanceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageEnhanceCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                         QUVO_QX_IMAGE_ENHANCE_CFG_S *pstImageEnhanceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageEnhanceCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                         const QUVO_QX_IMAGE_ENHANCE_CFG_S *pstImageEnhanceCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageMiscCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                      QUVO_QX_IMAGE_MISC_CFG_S *pstImageMiscCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageMiscCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                      const QUVO_QX_IMAGE_MISC_CFG_S *pstImageMiscCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIrCtrlCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                   QUVO_QX_IR_CTRL_CFG_S *pstIrCtrlCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIrCtrlCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                   const QUVO_QX_IR_CTRL_CFG_S *pstIrCtrlCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIrCtrlCfgEx(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                     QUVO_QX_IR_CTRL_CFG_EX_S *pstIrCtrlCfgEx);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIrCtrlCfgEx(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QUVO_QX_IR_CTRL_CFG_EX_S *pstIrCtrlCfgEx);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetROI(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_ROI_S *pstROI);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetROI(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_ROI_S *pstROI);

/* The Set waits at most 30 s for the device's answer (the device may restart its video
 * input first); the Get waits the usual 40 s. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoInModeCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        QUVO_QX_VIDEOIN_MODE_CFG_S *pstVideoInMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoInModeCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        const QUVO_QX_VIDEOIN_MODE_CFG_S *pstVideoInMode);

/* The defog setting has no channel. A NULL pstDefogCfg (or pcUserID) gives
 * ERR_SDK_USER_NOT_EXIST, not ERR_SDK_INPUT_PARAM_INVALID. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefogCfg(const CHAR *pcUserID, QUVO_QX_DEFOG_CFG_S *pstDefogCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefogCfg(const CHAR *pcUserID, const QUVO_QX_DEFOG_CFG_S *pstDefogCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetClearFogCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_CLEAR_FOG_CFG_S *pstClearFogCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetClearFogCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_CLEAR_FOG_CFG_S *pstClearFogCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDirectionCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_DIRECTION_CFG_S *pstQxDirectionCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDirectionCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_DIRECTION_CFG_S *pstQxDirectionCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetViewMode(const CHAR *pcUserID, ULONG ulChannel,
                                                  QUVO_QX_VIEW_MODE_S *pstQxViewMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetViewMode(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_VIEW_MODE_S *pstQxViewMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLightMode(const CHAR *pcUserID, ULONG ulChannel,
                                                   QUVO_QX_LIGHT_MODE_S *pstQxLightMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLightMode(const CHAR *pcUserID, ULONG ulChannel,
                                                   const QUVO_QX_LIGHT_MODE_S *pstQxLightMode);

/* Image reversal of channel 0. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetImageReverseCfg(const CHAR *pcUserID, BOOL_T *pbEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetImageReverseCfg(const CHAR *pcUserID, const BOOL_T *pbEnable);

/* The digital zoom factor; the Set sends the value that pulDigitalZoom points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDigitalZoomCfg(const CHAR *pcUserID, ULONG *pulDigitalZoom);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDigitalZoomCfg(const CHAR *pcUserID, const ULONG *pulDigitalZoom);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPTZArea(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EPTZ_AREA_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPTZArea(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_EPTZ_AREA_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviEyeCommonCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           QUVO_QX_CORVI_EYE_COMMON_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviEyeCommonCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_CORVI_EYE_COMMON_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviEyeSetupCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                          QUVO_QX_CORVI_EYE_SETUP_CFG_S *pulSetupMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviEyeSetupCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                          const QUVO_QX_CORVI_EYE_SETUP_CFG_S *pulSetupMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCorviGunMode(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCorviGunMode(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulMode);

QX_SDK_EXTERN_C_END

#endif
