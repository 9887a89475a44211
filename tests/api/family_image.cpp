/* Image settings: the structures their exports take and one invoker per export. */
#include "config_harness.h"

// Registers a small sample of fields for each image structure, then binds the Get and Set exports,
// here always in pairs, to image.cases. Where a structure carries ulImageType, it is sampled
// together with one member of the nested block, so both the outer and the inner level are touched.
// The area structure samples the X of one corner and the Y of the opposite one. Array samples have
// to stay inside the count beside them: ulNum is given 2 and 3, and astPoints[1] is the second
// point, present under both; ulDirectionNum is 1 on both sides, so astDirection[0] is the one
// entry it covers.
QX_API_TYPE(QUVO_QX_EXPOSURE_CFG_S, QX_API_F(QUVO_QX_EXPOSURE_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_EXPOSURE_CFG_S, stExposure.ulShutter))
QX_API_TYPE(QUVO_QX_WHITE_BALANCE_CFG_S, QX_API_F(QUVO_QX_WHITE_BALANCE_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_WHITE_BALANCE_CFG_S, stWhiteBalance.ulMode))
QX_API_TYPE(QUVO_QX_IMAGE_ENHANCE_CFG_S, QX_API_F(QUVO_QX_IMAGE_ENHANCE_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_IMAGE_ENHANCE_CFG_S, stImageEnhance.ulContrast))
QX_API_TYPE(QUVO_QX_IMAGE_MISC_CFG_S, QX_API_F(QUVO_QX_IMAGE_MISC_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_IMAGE_MISC_CFG_S, stImageMisc.bImageFreeze))
QX_API_TYPE(QUVO_QX_IR_CTRL_CFG_S, QX_API_F(QUVO_QX_IR_CTRL_CFG_S, ulImageType),
            QX_API_F(QUVO_QX_IR_CTRL_CFG_S, stIrCtrl.ulFarIrLed))
QX_API_TYPE(QUVO_QX_IR_CTRL_CFG_EX_S, QX_API_F(QUVO_QX_IR_CTRL_CFG_EX_S, ulImageType),
            QX_API_F(QUVO_QX_IR_CTRL_CFG_EX_S, stIrCtrlEx.ulIrCtrlMode))
QX_API_TYPE(QUVO_QX_ROI_S, QX_API_F(QUVO_QX_ROI_S, stArea.stTopLeft.ulX), QX_API_F(QUVO_QX_ROI_S, stArea.stBotRight.ulY))
QX_API_TYPE(QUVO_QX_VIDEOIN_MODE_CFG_S, QX_API_F(QUVO_QX_VIDEOIN_MODE_CFG_S, stResolution.ulHeight),
            QX_API_F(QUVO_QX_VIDEOIN_MODE_CFG_S, ulFrameRate))
QX_API_TYPE(QUVO_QX_DEFOG_CFG_S, QX_API_F(QUVO_QX_DEFOG_CFG_S, ulStage1Time), QX_API_F(QUVO_QX_DEFOG_CFG_S, ulStage2Time),
            QX_API_F(QUVO_QX_DEFOG_CFG_S, ulStage2Level))
QX_API_TYPE(QUVO_QX_CLEAR_FOG_CFG_S, QX_API_F(QUVO_QX_CLEAR_FOG_CFG_S, ulMode),
            QX_API_F(QUVO_QX_CLEAR_FOG_CFG_S, ulReserve3))
QX_API_TYPE(QUVO_QX_DIRECTION_CFG_S, QX_API_FV(QUVO_QX_DIRECTION_CFG_S, ulDirectionNum, 1, 1),
            QX_API_F(QUVO_QX_DIRECTION_CFG_S, astDirection[0].ulCameraNum))
QX_API_TYPE(QUVO_QX_VIEW_MODE_S, QX_API_F(QUVO_QX_VIEW_MODE_S, ulViewMode))
QX_API_TYPE(QUVO_QX_LIGHT_MODE_S, QX_API_F(QUVO_QX_LIGHT_MODE_S, ulLightMode))
QX_API_TYPE(QUVO_QX_EPTZ_AREA_CFG_S, QX_API_FV(QUVO_QX_EPTZ_AREA_CFG_S, ulNum, 2, 3),
            QX_API_F(QUVO_QX_EPTZ_AREA_CFG_S, astPoints[1].ulY))
QX_API_TYPE(QUVO_QX_CORVI_EYE_COMMON_CFG_S, QX_API_F(QUVO_QX_CORVI_EYE_COMMON_CFG_S, ulLiveMode))
QX_API_TYPE(QUVO_QX_CORVI_EYE_SETUP_CFG_S, QX_API_F(QUVO_QX_CORVI_EYE_SETUP_CFG_S, ulSetupMode),
            QX_API_F(QUVO_QX_CORVI_EYE_SETUP_CFG_S, ulAngle))

QX_API_FAMILY(image, "image.cases", QX_API_INVOKER(QX_SDK_GetExposureCfg), QX_API_INVOKER(QX_SDK_SetExposureCfg),
              QX_API_INVOKER(QX_SDK_GetWhiteBalanceCfg), QX_API_INVOKER(QX_SDK_SetWhiteBalanceCfg),
              QX_API_INVOKER(QX_SDK_GetImageEnhanceCfg), QX_API_INVOKER(QX_SDK_SetImageEnhanceCfg),
              QX_API_INVOKER(QX_SDK_GetImageMiscCfg), QX_API_INVOKER(QX_SDK_SetImageMiscCfg),
              QX_API_INVOKER(QX_SDK_GetIrCtrlCfg), QX_API_INVOKER(QX_SDK_SetIrCtrlCfg),
              QX_API_INVOKER(QX_SDK_GetIrCtrlCfgEx), QX_API_INVOKER(QX_SDK_SetIrCtrlCfgEx),
              QX_API_INVOKER(QX_SDK_GetROI), QX_API_INVOKER(QX_SDK_SetROI),
              QX_API_INVOKER(QX_SDK_GetVideoInModeCfg), QX_API_INVOKER(QX_SDK_SetVideoInModeCfg),
              QX_API_INVOKER(QX_SDK_GetDefogCfg), QX_API_INVOKER(QX_SDK_SetDefogCfg),
              QX_API_INVOKER(QX_SDK_GetClearFogCfg), QX_API_INVOKER(QX_SDK_SetClearFogCfg),
              QX_API_INVOKER(QX_SDK_GetDirectionCfg), QX_API_INVOKER(QX_SDK_SetDirectionCfg),
              QX_API_INVOKER(QX_SDK_GetViewMode), QX_API_INVOKER(QX_SDK_SetViewMode),
              QX_API_INVOKER(QX_SDK_GetLightMode), QX_API_INVOKER(QX_SDK_SetLightMode),
              QX_API_INVOKER(QX_SDK_GetImageReverseCfg), QX_API_INVOKER(QX_SDK_SetImageReverseCfg),
              QX_API_INVOKER(QX_SDK_GetDigitalZoomCfg), QX_API_INVOKER(QX_SDK_SetDigitalZoomCfg),
              QX_API_INVOKER(QX_SDK_GetEPTZArea), QX_API_INVOKER(QX_SDK_SetEPTZArea),
              QX_API_INVOKER(QX_SDK_GetCorviEyeCommonCfg), QX_API_INVOKER(QX_SDK_SetCorviEyeCommonCfg),
              QX_API_INVOKER(QX_SDK_GetCorviEyeSetupCfg), QX_API_INVOKER(QX_SDK_SetCorviEyeSetupCfg),
              QX_API_INVOKER(QX_SDK_GetCorviGunMode), QX_API_INVOKER(QX_SDK_SetCorviGunMode));
