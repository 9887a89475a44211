/* Traffic devices and driveways: the structures their exports take and one invoker per
 * export of the table. The detector ID and the radar type go in as values the Sets accept. */
#include "config_harness.h"

// Describes the members of the photo server, flash, detector, radar, capture and driveway
// structures, then binds a Get and a Set for each of them to the case table traffic.cases. Members
// whose range matters carry two explicit values through QX_API_FV: the detector ID uses 5 and 33,
// the radar type 7 and 15. The others are only named. Array members are given by single elements,
// such as aulPPort[0] and aulPPort[3], so a change to those array sizes must keep these indexes
// valid. A structure without such members keeps an empty list, and its entry still has to be
// there.
QX_API_TYPE(QUVO_QX_PHOTO_SERVER_CFG_S, QX_API_F(QUVO_QX_PHOTO_SERVER_CFG_S, ulProtocol))
/* Texts only. */
QX_API_TYPE(QUVO_QX_WQ_PHOTO_SERVER_CFG_S, )
QX_API_TYPE(QUVO_QX_KOTR_PHOTO_SERVER_CFG_S, QX_API_F(QUVO_QX_KOTR_PHOTO_SERVER_CFG_S, ulRoadMetre))
QX_API_TYPE(QUVO_QX_FLASH_LIGHT_CFG_S, QX_API_F(QUVO_QX_FLASH_LIGHT_CFG_S, ulLeadTime),
            QX_API_F(QUVO_QX_FLASH_LIGHT_CFG_S, ulFluctuation))
QX_API_TYPE(QUVO_QX_VEHICLE_DETECTOR_CFG_S, QX_API_FV(QUVO_QX_VEHICLE_DETECTOR_CFG_S, ulVehicleDetectorID, 5, 33))
QX_API_TYPE(QUVO_QX_RADAR_CFG_S, QX_API_FV(QUVO_QX_RADAR_CFG_S, ulRadarType, 7, 15),
            QX_API_FV(QUVO_QX_RADAR_CFG_S, ulRadarNum, 1, 2))
QX_API_TYPE(QUVO_QX_CAMERA_CAPTURE_CFG_S, QX_API_FV(QUVO_QX_CAMERA_CAPTURE_CFG_S, bFaceCarHead, 1, 0),
            QX_API_F(QUVO_QX_CAMERA_CAPTURE_CFG_S, ulCaptureInterval),
            QX_API_F(QUVO_QX_CAMERA_CAPTURE_CFG_S, ulMinCaptureWeight))
QX_API_TYPE(QUVO_QX_VIDEO_DETECT_CFG_S, QX_API_F(QUVO_QX_VIDEO_DETECT_CFG_S, ulFocus),
            QX_API_F(QUVO_QX_VIDEO_DETECT_CFG_S, ulWaitTime))
QX_API_TYPE(QUVO_QX_PLATE_IDENTIFY_CFG_S, QX_API_F(QUVO_QX_PLATE_IDENTIFY_CFG_S, ulSpecialPlate),
            QX_API_F(QUVO_QX_PLATE_IDENTIFY_CFG_S, ulMultiPlateIdentifyMode))
QX_API_TYPE(QUVO_QX_DRIVEWAY_CFG_S, QX_API_FV(QUVO_QX_DRIVEWAY_CFG_S, ulDrivewayNum, 1, 2),
            QX_API_F(QUVO_QX_DRIVEWAY_CFG_S, aulVehicleDetectType[3]))
QX_API_TYPE(QUVO_QX_DRIVEWAY_EXPAND_CFG_S, QX_API_F(QUVO_QX_DRIVEWAY_EXPAND_CFG_S, aulPPort[0]),
            QX_API_F(QUVO_QX_DRIVEWAY_EXPAND_CFG_S, aulPPort[3]))
QX_API_TYPE(QUVO_QX_SPEED_LIMIT_CFG_S, QX_API_FV(QUVO_QX_SPEED_LIMIT_CFG_S, bNeedCompatible, 1, 0))

QX_API_FAMILY(traffic, "traffic.cases", QX_API_INVOKER(QX_SDK_GetPhotoServerCfg),
              QX_API_INVOKER(QX_SDK_SetPhotoServerCfg), QX_API_INVOKER(QX_SDK_GetWqPhotoServerCfg),
              QX_API_INVOKER(QX_SDK_SetWqPhotoServerCfg), QX_API_INVOKER(QX_SDK_GetKOTRPhotoServerCfg),
              QX_API_INVOKER(QX_SDK_SetKOTRPhotoServerCfg), QX_API_INVOKER(QX_SDK_GetFlashLightCfg),
              QX_API_INVOKER(QX_SDK_SetFlashLightCfg), QX_API_INVOKER(QX_SDK_GetVehicleDetectorCfg),
              QX_API_INVOKER(QX_SDK_SetVehicleDetectorCfg), QX_API_INVOKER(QX_SDK_GetRadarCfg),
              QX_API_INVOKER(QX_SDK_SetRadarCfg), QX_API_INVOKER(QX_SDK_GetCamCaptureCfg),
              QX_API_INVOKER(QX_SDK_SetCamCaptureCfg), QX_API_INVOKER(QX_SDK_GetVideoDetectCfg),
              QX_API_INVOKER(QX_SDK_SetVideoDetectCfg), QX_API_INVOKER(QX_SDK_GetPlateIdentifyCfg),
              QX_API_INVOKER(QX_SDK_SetPlateIdentifyCfg), QX_API_INVOKER(QX_SDK_GetDriveWayCfg),
              QX_API_INVOKER(QX_SDK_SetDriveWayCfg), QX_API_INVOKER(QX_SDK_GetDriveWayExpandCfg),
              QX_API_INVOKER(QX_SDK_SetDriveWayExpandCfg), QX_API_INVOKER(QX_SDK_GetSpeedLimitCfg),
              QX_API_INVOKER(QX_SDK_SetSpeedLimitCfg));
