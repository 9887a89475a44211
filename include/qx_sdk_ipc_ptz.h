/*
 * PTZ control, tracks and cruise plans: the PTZ protocol settings, the guard preset, the
 * physical parameters and pan-tilt limits, the direction, PTZ commands, movement with a
 * controlled angular speed, position correction and resets, cruise tracks, the weekly
 * cruise plan with its dated plans, the plan status and the analysis cruise plan.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_PTZ_H
#define QX_SDK_IPC_PTZ_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PTZ_CFG_S *pstPtzCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PTZ_CFG_S *pstPtzCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetGuardPresetCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_GUARD_PRESET_CFG_S *pstGuardPresetCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetGuardPresetCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_GUARD_PRESET_CFG_S *pstGuardPresetCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PtzCommand(const CHAR *pcUserID, ULONG ulChannel,
                                                 const QUVO_QX_PTZ_COMMAND_S *pstPtzCommand);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzPhyparamCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        QUVO_QX_PTZ_PHYPARAM_CFG_S *pstPtzPhyParam);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzPhyparamCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                        const QUVO_QX_PTZ_PHYPARAM_CFG_S *pstPtzPhyParam);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzPhyPtCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     QUVO_QX_PTZ_PHY_PT_CFG_S *pstPtzPhyPtCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzPhyPtCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_PTZ_PHY_PT_CFG_S *pstPtzPhyPtCfg);
/* Sends the value its pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzDirectionCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const ULONG *pulPtzDirectionCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZMoveWithControledAngularSpeed(
    const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CONTROLED_ZOOM_S *pstControledZoom,
    const QUVO_QX_CONTROLED_POSITION_S *pstControledPosition);

/* Commands that check no argument: a NULL pcUserID gives ERR_SDK_USER_NOT_EXIST. A NULL
 * pcTrackName is sent as no name. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZCruiseControl(const CHAR *pcUserID, ULONG ulChannel, ULONG ulOper,
                                                       ULONG ulTrackId);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ResetPT(const CHAR *pcUserID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ResetLensMotor(const CHAR *pcUserID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CorrectPTZPosition(const CHAR *pcUserID, ULONG ulZoomNum);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZTrackRecord(const CHAR *pcUserID, ULONG ulChannel, ULONG ulOper,
                                                     ULONG ulTrackId, const CHAR *pcTrackName);

/* Sends one track: at most QX_SDK_TRACK_POINT_MAX points (more give
 * ERR_SDK_INPUT_PARAM_INVALID, nothing sent); the name is read up to its NUL or its 64
 * characters. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZSetTrack(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QX_SDK_TRACK_RECORD_S *pstTrackInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZDelTrack(const CHAR *pcUserID, ULONG ulChannel, ULONG ulTrackId);

/* The tracks of the channel as a list block (a length of 0 with a NULL block asks for the
 * length). Each track holds at most QX_SDK_TRACK_POINT_MAX points; the block is cleared
 * before it is filled. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruiseTrackCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize,
                                                        QX_SDK_CRUISE_TRACK_CFG_BLOCK_S *pstCruiseTrackCfg);

/* The cruise plan: the week (4 sections a day) and the dated plans as a list block. The
 * Get needs a block (no size query) and clears it before it is filled; sections without
 * both times are left out. The Set sends all 4 sections of all 7 days and ulExPlanNum
 * dated plans. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize,
                                                       QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *pstQxCruisePlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *pstQxCruisePlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruisePlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulPlanStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCruisePlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPlanStatus);

/* The analysis cruise plan. pulBufferSize must not be NULL; it is not used otherwise. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize,
                                                          QUVO_QX_IVA_CRUISE_PLAN_CFG_S *pstQxCruisePlanCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                          const QUVO_QX_IVA_CRUISE_PLAN_CFG_S *pstQxCruisePlanCfg);

QX_SDK_EXTERN_C_END

#endif
