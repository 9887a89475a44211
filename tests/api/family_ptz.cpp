/* PTZ control, tracks and cruise plans: the structures their exports take and one
 * invoker per export of the table. */
#include "config_harness.h"

// Names the fields that represent each PTZ structure and connects the exports to ptz.cases. The
// samples are plain fields without chosen values, and the two controlled movement structures name
// none, so their entries say nothing about individual members. Many of these exports are commands
// rather than settings, such as the resets, the track recording and the position correction, and
// they have one invoker instead of a Get and Set pair. The cruise plan itself has only a Set here,
// while its status has both directions.
QX_API_TYPE(QUVO_QX_PTZ_CFG_S, QX_API_F(QUVO_QX_PTZ_CFG_S, ulAddr), QX_API_F(QUVO_QX_PTZ_CFG_S, ulPtzMode))
QX_API_TYPE(QUVO_QX_GUARD_PRESET_CFG_S, QX_API_F(QUVO_QX_GUARD_PRESET_CFG_S, ulGuardPreset),
            QX_API_F(QUVO_QX_GUARD_PRESET_CFG_S, ulDelaySecond))
QX_API_TYPE(QUVO_QX_PTZ_COMMAND_S, QX_API_F(QUVO_QX_PTZ_COMMAND_S, ulPTZCmdID), QX_API_F(QUVO_QX_PTZ_COMMAND_S, lPTZCmdPara3))
QX_API_TYPE(QUVO_QX_PTZ_PHYPARAM_CFG_S, QX_API_F(QUVO_QX_PTZ_PHYPARAM_CFG_S, ulLevelAngleSpeed),
            QX_API_F(QUVO_QX_PTZ_PHYPARAM_CFG_S, ulApeakSceneAngleView))
QX_API_TYPE(QUVO_QX_PTZ_PHY_PT_CFG_S, QX_API_F(QUVO_QX_PTZ_PHY_PT_CFG_S, ulMaxSpeed),
            QX_API_F(QUVO_QX_PTZ_PHY_PT_CFG_S, ulVerLockForce))
QX_API_TYPE(QUVO_QX_CONTROLED_ZOOM_S, )
QX_API_TYPE(QUVO_QX_CONTROLED_POSITION_S, )
QX_API_TYPE(QUVO_QX_IVA_CRUISE_PLAN_CFG_S, QX_API_F(QUVO_QX_IVA_CRUISE_PLAN_CFG_S, ulMode),
            QX_API_F(QUVO_QX_IVA_CRUISE_PLAN_CFG_S, ulSingleSceneID))

QX_API_FAMILY(ptz, "ptz.cases", QX_API_INVOKER(QX_SDK_GetPtzCfg), QX_API_INVOKER(QX_SDK_SetPtzCfg),
              QX_API_INVOKER(QX_SDK_GetGuardPresetCfg), QX_API_INVOKER(QX_SDK_SetGuardPresetCfg),
              QX_API_INVOKER(QX_SDK_PtzCommand), QX_API_INVOKER(QX_SDK_GetPtzPhyparamCfg),
              QX_API_INVOKER(QX_SDK_SetPtzPhyparamCfg), QX_API_INVOKER(QX_SDK_GetPtzPhyPtCfg),
              QX_API_INVOKER(QX_SDK_SetPtzPhyPtCfg), QX_API_INVOKER(QX_SDK_SetPtzDirectionCfg),
              QX_API_INVOKER(QX_SDK_PTZMoveWithControledAngularSpeed), QX_API_INVOKER(QX_SDK_PTZCruiseControl),
              QX_API_INVOKER(QX_SDK_ResetPT), QX_API_INVOKER(QX_SDK_ResetLensMotor),
              QX_API_INVOKER(QX_SDK_CorrectPTZPosition), QX_API_INVOKER(QX_SDK_PTZTrackRecord),
              QX_API_INVOKER(QX_SDK_PTZDelTrack), QX_API_INVOKER(QX_SDK_GetCruisePlanStatus),
              QX_API_INVOKER(QX_SDK_SetCruisePlanStatus), QX_API_INVOKER(QX_SDK_SetIVACruisePlanCfg));
