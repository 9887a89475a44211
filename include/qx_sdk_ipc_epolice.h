/*
 * Electronic-police configuration: the camera's basic settings, the driveways with their
 * speed limits and forbidden-turn times, video detection and its expansion, detection areas,
 * trigger and driveway lines, traffic lights and their image intensification, vehicle
 * tracking, the tollgate capture count, the violations to capture, the processing of capture
 * images and the break-rule parameters.
 *
 * Each function makes one request to the device of the session pcUserID for the channel
 * ulChannel (results as in qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 */
#ifndef QX_SDK_IPC_EPOLICE_H
#define QX_SDK_IPC_EPOLICE_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCamBasicCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CAMERA_BASIC_CFG_S *pstQxCamBasicCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCamBasicCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CAMERA_BASIC_CFG_S *pstQxCamBasicCfg);
/* The Set sends each of the first ulDrivewayNum lanes (at most 8) with the speed limit its
 * ulSpeedLimitMode names (0 per lane, 1 per vehicle type) and leaves that choice in the
 * lane's lUnionSelector; another mode, or more than 8 lanes, gives
 * ERR_SDK_INPUT_PARAM_INVALID and nothing is sent. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPDrivewayCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_DRIVEWAY_CFG_S *pstQxDrivewayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPDrivewayCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_DRIVEWAY_CFG_S *pstQxDrivewayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEPVideoDetectCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_VIDEODETECT_CFG_S *pstEPVideoDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEPVideoDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_EP_VIDEODETECT_CFG_S *pstEPVideoDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEpVideoDetectExpandCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEpVideoDetectExpandCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S *pstCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDetectAreaCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DETECTAREA_CFG_S *pstDetectAreaCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDetectAreaCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DETECTAREA_CFG_S *pstDetectAreaCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTriggerLineCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRIGGERLINE_CFG_S *pstTriggerLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTriggerLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRIGGERLINE_CFG_S *pstTriggerLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDrivewayLineCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_DRIVEWAYLINE_CFG_S *pstDrivewayLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDrivewayLineCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_DRIVEWAYLINE_CFG_S *pstDrivewayLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficLightCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFICLIGHT_CFG_S *pstQxTrafficLightCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficLightCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRAFFICLIGHT_CFG_S *pstQxTrafficLightCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVehicleTrackCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_VEHICLETRACK_CFG_S *pstQxVehicleTrackCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVehicleTrackCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_VEHICLETRACK_CFG_S *pstQxVehicleTrackCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTollgateCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TOLLGATE_CFG_S *pstQxTollgateCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTollgateCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TOLLGATE_CFG_S *pstQxTollgateCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyCaptureCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_CAPTURE_CFG_S *pstQxPeccancyCaptureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyCaptureCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_CAPTURE_CFG_S *pstQxPeccancyCaptureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyWayCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_WAY_CFG_S *pstQxPeccancyWayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyWayCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_WAY_CFG_S *pstQxPeccancyWayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeccancyModeCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PECCANCY_MODE_CFG_S *pstQxPeccancyModeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeccancyModeCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PECCANCY_MODE_CFG_S *pstQxPeccancyModeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCaptureImgProcCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CAPTURE_IMGPROC_CFG_S *pstQxCaptureImgProcCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCaptureImgProcCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CAPTURE_IMGPROC_CFG_S *pstQxCaptureImgProcCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetTrafficlightIntensifyCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_TRAFFICLIGHT_INTENSIFY_S *pConfigDataBuf);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetTrafficlightIntensifyCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_TRAFFICLIGHT_INTENSIFY_S *pConfigDataBuf);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBreakRuleParamCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_BREAKRULE_PARAM_CFG_S *pConfigDataBuf);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBreakRuleParamCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_BREAKRULE_PARAM_CFG_S *pConfigDataBuf);

QX_SDK_EXTERN_C_END

#endif
