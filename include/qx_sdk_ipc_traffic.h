/*
 * Traffic devices and driveways: the photo servers, flash lights, vehicle detectors,
 * radars, capture settings, video detection, plate identification, the driveways with
 * their expansion, and the speed limits.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device. The Sets of the
 * detectors, radars, driveways and speed limits choose the union member to send from the
 * structure's kind fields and leave that choice (lUnionSelector) in the caller's structure.
 */
#ifndef QX_SDK_IPC_TRAFFIC_H
#define QX_SDK_IPC_TRAFFIC_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        QUVO_QX_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        const QUVO_QX_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWqPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          QUVO_QX_WQ_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWqPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          const QUVO_QX_WQ_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetKOTRPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                            QUVO_QX_KOTR_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetKOTRPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                            const QUVO_QX_KOTR_PHOTO_SERVER_CFG_S *pstPhotoServerCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFlashLightCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_FLASH_LIGHT_CFG_S *pstFlashLightCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFlashLightCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       const QUVO_QX_FLASH_LIGHT_CFG_S *pstFlashLightCfg);

/* Detector 5 sends its H-kind entries, detector 33 its X-kind ones; any other ID gives
 * ERR_SDK_COMMON_FAIL and sends nothing. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVehicleDetectorCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                            QUVO_QX_VEHICLE_DETECTOR_CFG_S *pstVehicleDetectorCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVehicleDetectorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                            QUVO_QX_VEHICLE_DETECTOR_CFG_S *pstVehicleDetectorCfg);
/* Radar types 7, 15 and 31; the first ulRadarNum (at most 5) radars are sent. Any other
 * type, or more than 5 radars, gives ERR_SDK_INPUT_PARAM_INVALID and sends nothing. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRadarCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId,
                                                  QUVO_QX_RADAR_CFG_S *pstRadarCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRadarCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_RADAR_CFG_S *pstRadarCfg);

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCamCaptureCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_CAMERA_CAPTURE_CFG_S *pstCamCaptureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCamCaptureCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       const QUVO_QX_CAMERA_CAPTURE_CFG_S *pstCamCaptureCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoDetectCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        QUVO_QX_VIDEO_DETECT_CFG_S *pstVideoDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoDetectCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        const QUVO_QX_VIDEO_DETECT_CFG_S *pstVideoDetectCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPlateIdentifyCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          QUVO_QX_PLATE_IDENTIFY_CFG_S *pstPlateIdentifyCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPlateIdentifyCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                          const QUVO_QX_PLATE_IDENTIFY_CFG_S *pstPlateIdentifyCfg);

/* The speed-limit mode of each lane or entry chooses what is sent: 0 the limit per lane,
 * 1 the limits per vehicle type, any other mode neither. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDriveWayCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     QUVO_QX_DRIVEWAY_CFG_S *pstDriveWayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDriveWayCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     QUVO_QX_DRIVEWAY_CFG_S *pstDriveWayCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDriveWayExpandCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                           QUVO_QX_DRIVEWAY_EXPAND_CFG_S *pstDriveWayExpandCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDriveWayExpandCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                           QUVO_QX_DRIVEWAY_EXPAND_CFG_S *pstDriveWayExpandCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSpeedLimitCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_SPEED_LIMIT_CFG_S *pstSpdLmt);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSpeedLimitCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_SPEED_LIMIT_CFG_S *pstSpdLmt);

QX_SDK_EXTERN_C_END

#endif
