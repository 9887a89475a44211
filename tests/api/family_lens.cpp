/* Lens, focus and camera peripherals: the structures their exports take and one invoker
 * per export. */
#include "config_harness.h"

// Lists which fields stand for each lens and peripheral structure, then attaches the exports to
// lens.cases. Most structures need one or two plain fields, the outer ulImageType plus a member of
// the nested block where there is one. The laser number is the exception and gets its values
// spelled out, 8 and 508, because an arbitrary number would not pass the Set; a change to the
// first value would turn that case into a refusal. Back focus control, automatic back focus, the
// standard back focus position and one-time focus are actions with a single invoker, while the
// other exports come as Get and Set pairs.
QX_API_TYPE(QUVO_QX_LENSTYPEABF_S, QX_API_F(QUVO_QX_LENSTYPEABF_S, ulLensType))
QX_API_TYPE(QUVO_QX_FOCUS_CFG_S, QX_API_F(QUVO_QX_FOCUS_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_FOCUS_CFG_S, stFocus.ulAutoFocusSense))
QX_API_TYPE(QUVO_QX_FOCUS_SCENE_CFG_S, QX_API_F(QUVO_QX_FOCUS_SCENE_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_FOCUS_SCENE_CFG_S, ulFocusSceneCfg))
QX_API_TYPE(QUVO_QX_ZOOM_LIMIT_SWITCH_S, QX_API_F(QUVO_QX_ZOOM_LIMIT_SWITCH_S, bEnable))
QX_API_TYPE(QUVO_QX_LENS_IF_MODE_S, QX_API_F(QUVO_QX_LENS_IF_MODE_S, ulLensIfMode))
QX_API_TYPE(QUVO_QX_LENS_CFG_S, QX_API_F(QUVO_QX_LENS_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_LENS_CFG_S, stLensParam.ulIrisValue))
/* The Set accepts only laser 8. */
QX_API_TYPE(QUVO_QX_LASER_CFG_S, QX_API_FV(QUVO_QX_LASER_CFG_S, ulLaserID, 8, 508))
QX_API_TYPE(QUVO_QX_POLARIZER_CFG_S, QX_API_F(QUVO_QX_POLARIZER_CFG_S, ulOffThreshold),
            QX_API_F(QUVO_QX_POLARIZER_CFG_S, ulFluctuation))
QX_API_TYPE(QUVO_QX_ND_FILTER_CFG_S, QX_API_F(QUVO_QX_ND_FILTER_CFG_S, ulOffThreshold),
            QX_API_F(QUVO_QX_ND_FILTER_CFG_S, ulFluctuation))
QX_API_TYPE(QUVO_QX_DCOUT_CFG_S, QX_API_F(QUVO_QX_DCOUT_CFG_S, ulEnable))

QX_API_FAMILY(lens, "lens.cases", QX_API_INVOKER(QX_SDK_GetLensTypeABF), QX_API_INVOKER(QX_SDK_SetLensTypeABF),
              QX_API_INVOKER(QX_SDK_ManualBackFocusCtrl), QX_API_INVOKER(QX_SDK_SetAutoBackFocus),
              QX_API_INVOKER(QX_SDK_SetStandardBackFocusPos), QX_API_INVOKER(QX_SDK_GetFocusCfg),
              QX_API_INVOKER(QX_SDK_SetFocusCfg), QX_API_INVOKER(QX_SDK_OneTimeFocus),
              QX_API_INVOKER(QX_SDK_GetFocusSceneCfg), QX_API_INVOKER(QX_SDK_SetFocusSceneCfg),
              QX_API_INVOKER(QX_SDK_GetZoomLimitSwitch), QX_API_INVOKER(QX_SDK_SetZoomLimitSwitch),
              QX_API_INVOKER(QX_SDK_GetLensIfMode), QX_API_INVOKER(QX_SDK_SetLensIfMode),
              QX_API_INVOKER(QX_SDK_GetLensCfg), QX_API_INVOKER(QX_SDK_SetLensCfg),
              QX_API_INVOKER(QX_SDK_GetSendMode), QX_API_INVOKER(QX_SDK_SetSendMode),
              QX_API_INVOKER(QX_SDK_GetLaserCfg), QX_API_INVOKER(QX_SDK_SetLaserCfg),
              QX_API_INVOKER(QX_SDK_GetPolarizerCfg), QX_API_INVOKER(QX_SDK_SetPolarizerCfg),
              QX_API_INVOKER(QX_SDK_GetNDFilterCfg), QX_API_INVOKER(QX_SDK_SetNDFilterCfg),
              QX_API_INVOKER(QX_SDK_GetDCOutCfg), QX_API_INVOKER(QX_SDK_SetDCOutCfg),
              QX_API_INVOKER(QX_SDK_GetBrushCtrlModeCfg), QX_API_INVOKER(QX_SDK_SetBrushCtrlModeCfg),
              QX_API_INVOKER(QX_SDK_GetBrushSwitchCfg), QX_API_INVOKER(QX_SDK_SetBrushSwitchCfg));
