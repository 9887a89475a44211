/*
 * Lens, focus and camera peripherals: lens type and back focus, focus settings and
 * scenes, the zoom limit switch, the lens interface and parameters, the send mode, the
 * laser, the polarizer and neutral-density filter, the DC power output and the wiper.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_LENS_H
#define QX_SDK_IPC_LENS_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensTypeABF(const CHAR *pcUserID, ULONG ulChlId,
                                                     QUVO_QX_LENSTYPEABF_S *pstLensTypeABF);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensTypeABF(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QUVO_QX_LENSTYPEABF_S *pstLensTypeABF);

/* Back-focus commands; the Sets send the value their pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ManualBackFocusCtrl(const CHAR *pcUserID, ULONG ulCmdType);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetAutoBackFocus(const CHAR *pcUserID, ULONG ulChannel,
                                                       const ULONG *pulAssistFocus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetStandardBackFocusPos(const CHAR *pcUserID, ULONG ulChannel,
                                                              const ULONG *pulStandardPos);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFocusCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                  QUVO_QX_FOCUS_CFG_S *pstFocusCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFocusCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                  const QUVO_QX_FOCUS_CFG_S *pstFocusCfg);

/* Focuses once. A NULL pcUserID gives ERR_SDK_USER_NOT_EXIST. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_OneTimeFocus(const CHAR *pcUserID);

/* The Get reads channel and sub-channel; the Set writes channel 0. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFocusSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSubChlId,
                                                       QUVO_QX_FOCUS_SCENE_CFG_S *pstFocusSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFocusSceneCfg(const CHAR *pcUserID,
                                                       const QUVO_QX_FOCUS_SCENE_CFG_S *pstFocusSceneCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetZoomLimitSwitch(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_ZOOM_LIMIT_SWITCH_S *pstSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetZoomLimitSwitch(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_ZOOM_LIMIT_SWITCH_S *pstSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensIfMode(const CHAR *pcUserID, ULONG ulChannel,
                                                    QUVO_QX_LENS_IF_MODE_S *pstQxLensIfMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensIfMode(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_LENS_IF_MODE_S *pstQxLensIfMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLensCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                 QUVO_QX_LENS_CFG_S *pstQxLensCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLensCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                 const QUVO_QX_LENS_CFG_S *pstQxLensCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSendMode(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulSendMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSendMode(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulSendMode);

/* The laser: the Set accepts only ulLaserID 8 (else ERR_SDK_INPUT_PARAM_INVALID, nothing
 * sent) and sets lUnionSelector of the caller's structure to 1 (the stLaser member). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLaserCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSubChannel,
                                                  QUVO_QX_LASER_CFG_S *pstQxLaserCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLaserCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  QUVO_QX_LASER_CFG_S *pstQxLaserCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPolarizerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      QUVO_QX_POLARIZER_CFG_S *pstPolarizerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPolarizerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                      const QUVO_QX_POLARIZER_CFG_S *pstPolarizerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNDFilterCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_ND_FILTER_CFG_S *pstNDFilterCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNDFilterCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_ND_FILTER_CFG_S *pstNDFilterCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDCOutCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  QUVO_QX_DCOUT_CFG_S *pstQxDCOutCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDCOutCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_DCOUT_CFG_S *pstQxDCOutCfg);

/* The wiper; the Sets send the value their pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBrushCtrlModeCfg(const CHAR *pcUserID, ULONG *pulBrushMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBrushCtrlModeCfg(const CHAR *pcUserID, const ULONG *pulBrushMode);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBrushSwitchCfg(const CHAR *pcUserID, ULONG *pulBrushSwitch);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBrushSwitchCfg(const CHAR *pcUserID, const ULONG *pulBrushSwitch);

QX_SDK_EXTERN_C_END

#endif
