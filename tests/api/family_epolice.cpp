/* Electronic police: the structures their exports take and one invoker per export of the
 * table. The driveway count goes in as 0, which the Set's mode check accepts. */
#include "config_harness.h"

// Supplies the electronic police structures and invokers that epolice.cases is run against. Counts
// get small explicit values, such as ulAreaNum going in as 2 and answered with 3, instead of the
// default 41 and 541; a driveway count of 0 equals the zero fill, so only its answer of 1 shows a
// write. High indexes such as aulReserved[59] test a position far into the structure. A Field
// describes a ULONG or a CHAR array, so a 16-bit member listed with QX_API_F would be handled
// together with its neighbour; the type with an empty field list is registered only so that its
// pointer compiles, and has no field values to compare.
QX_API_TYPE(QUVO_QX_CAMERA_BASIC_CFG_S, QX_API_F(QUVO_QX_CAMERA_BASIC_CFG_S, ulCameraID),
            QX_API_F(QUVO_QX_CAMERA_BASIC_CFG_S, ulVideoSrcType))
QX_API_TYPE(QUVO_QX_EP_DRIVEWAY_CFG_S, QX_API_FV(QUVO_QX_EP_DRIVEWAY_CFG_S, ulDrivewayNum, 0, 1))
QX_API_TYPE(QUVO_QX_EP_VIDEODETECT_CFG_S, QX_API_F(QUVO_QX_EP_VIDEODETECT_CFG_S, ulParkingTime),
            QX_API_F(QUVO_QX_EP_VIDEODETECT_CFG_S, ulFocus))
QX_API_TYPE(QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S, QX_API_F(QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S, ulEPType),
            QX_API_F(QUVO_QX_EP_VIDEODETECT_EXPAND_CFG_S, aulReserved[31]))
QX_API_TYPE(QUVO_QX_DETECTAREA_CFG_S, QX_API_FV(QUVO_QX_DETECTAREA_CFG_S, ulAreaNum, 2, 3))
QX_API_TYPE(QUVO_QX_TRIGGERLINE_CFG_S, QX_API_FV(QUVO_QX_TRIGGERLINE_CFG_S, ulLineNum, 2, 3))
QX_API_TYPE(QUVO_QX_DRIVEWAYLINE_CFG_S, QX_API_FV(QUVO_QX_DRIVEWAYLINE_CFG_S, ulLineNum, 2, 3))
QX_API_TYPE(QUVO_QX_TRAFFICLIGHT_CFG_S, QX_API_F(QUVO_QX_TRAFFICLIGHT_CFG_S, ulIdentifyMode),
            QX_API_F(QUVO_QX_TRAFFICLIGHT_CFG_S, ulRunRedLightDetect))
QX_API_TYPE(QUVO_QX_VEHICLETRACK_CFG_S, QX_API_F(QUVO_QX_VEHICLETRACK_CFG_S, ulWidthMin),
            QX_API_F(QUVO_QX_VEHICLETRACK_CFG_S, ulWidthMax))
QX_API_TYPE(QUVO_QX_TOLLGATE_CFG_S, QX_API_F(QUVO_QX_TOLLGATE_CFG_S, ulCaptureNum))
QX_API_TYPE(QUVO_QX_PECCANCY_CAPTURE_CFG_S, QX_API_FV(QUVO_QX_PECCANCY_CAPTURE_CFG_S, ulPeccancyTypeNum, 2, 3))
QX_API_TYPE(QUVO_QX_PECCANCY_WAY_CFG_S, QX_API_FV(QUVO_QX_PECCANCY_WAY_CFG_S, bWayModeEnable, 1, 0),
            QX_API_FV(QUVO_QX_PECCANCY_WAY_CFG_S, ulEnablePeccancyWayNum, 2, 3))
QX_API_TYPE(QUVO_QX_PECCANCY_MODE_CFG_S, QX_API_FV(QUVO_QX_PECCANCY_MODE_CFG_S, bTimeModeEnable, 1, 0))
QX_API_TYPE(QUVO_QX_CAPTURE_IMGPROC_CFG_S, QX_API_F(QUVO_QX_CAPTURE_IMGPROC_CFG_S, ulRunRedLightMode),
            QX_API_F(QUVO_QX_CAPTURE_IMGPROC_CFG_S, ulScale))
/* 16-bit fields only: the Set's information line shows zeros. */
QX_API_TYPE(QUVO_QX_TRAFFICLIGHT_INTENSIFY_S, )
QX_API_TYPE(QUVO_QX_BREAKRULE_PARAM_CFG_S, QX_API_F(QUVO_QX_BREAKRULE_PARAM_CFG_S, ulStopRedLightTime),
            QX_API_F(QUVO_QX_BREAKRULE_PARAM_CFG_S, aulReserved[59]))

QX_API_FAMILY(epolice, "epolice.cases", QX_API_INVOKER(QX_SDK_GetCamBasicCfg), QX_API_INVOKER(QX_SDK_SetCamBasicCfg), QX_API_INVOKER(QX_SDK_GetEPDrivewayCfg),
              QX_API_INVOKER(QX_SDK_SetEPDrivewayCfg), QX_API_INVOKER(QX_SDK_GetEPVideoDetectCfg),
              QX_API_INVOKER(QX_SDK_SetEPVideoDetectCfg), QX_API_INVOKER(QX_SDK_GetEpVideoDetectExpandCfg),
              QX_API_INVOKER(QX_SDK_SetEpVideoDetectExpandCfg), QX_API_INVOKER(QX_SDK_GetDetectAreaCfg),
              QX_API_INVOKER(QX_SDK_SetDetectAreaCfg), QX_API_INVOKER(QX_SDK_GetTriggerLineCfg),
              QX_API_INVOKER(QX_SDK_SetTriggerLineCfg), QX_API_INVOKER(QX_SDK_GetDrivewayLineCfg),
              QX_API_INVOKER(QX_SDK_SetDrivewayLineCfg), QX_API_INVOKER(QX_SDK_GetTrafficLightCfg),
              QX_API_INVOKER(QX_SDK_SetTrafficLightCfg), QX_API_INVOKER(QX_SDK_GetVehicleTrackCfg),
              QX_API_INVOKER(QX_SDK_SetVehicleTrackCfg), QX_API_INVOKER(QX_SDK_GetTollgateCfg),
              QX_API_INVOKER(QX_SDK_SetTollgateCfg), QX_API_INVOKER(QX_SDK_GetPeccancyCaptureCfg),
              QX_API_INVOKER(QX_SDK_SetPeccancyCaptureCfg), QX_API_INVOKER(QX_SDK_GetPeccancyWayCfg),
              QX_API_INVOKER(QX_SDK_SetPeccancyWayCfg), QX_API_INVOKER(QX_SDK_GetPeccancyModeCfg),
              QX_API_INVOKER(QX_SDK_SetPeccancyModeCfg), QX_API_INVOKER(QX_SDK_GetCaptureImgProcCfg),
              QX_API_INVOKER(QX_SDK_SetCaptureImgProcCfg), QX_API_INVOKER(QX_SDK_GetTrafficlightIntensifyCfg),
              QX_API_INVOKER(QX_SDK_SetTrafficlightIntensifyCfg), QX_API_INVOKER(QX_SDK_GetBreakRuleParamCfg),
              QX_API_INVOKER(QX_SDK_SetBreakRuleParamCfg));
