/*
 * qx_sdk_ipc: picture tuning: enhancement, exposure, white balance, focus, infrared,
 * further picture settings, the lens, the lens interface, the light mode and the ABF lens
 * type. Most settings are an outer structure (the image type and one nested member) and
 * the inner settings.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_IMAGE_H
#define QX_SDK_TYPES_SYS_IMAGE_H

#include "qx_sdk_types_base.h"

/* Sharpening; the member stSharpness of QUVO_QX_IMAGE_ENHANCE_S ("QUVO-QX-SHARPNESS-S", sent and received) */
typedef struct QUVO_QX_SHARPNESS_S
{
    ULONG ulMode; /* sharpness mode */
    ULONG ulSharpness; /* sharpness */
} QUVO_QX_SHARPNESS_S;

/* Noise reduction; the member stDenoise of QUVO_QX_IMAGE_ENHANCE_S ("QUVO-QX-DENOISE-S", sent and received) */
typedef struct QUVO_QX_DENOISE_S
{
    ULONG ul2DLevel; /* level of the 2D noise reduction */
    ULONG ul3DLevel; /* level of the 3D noise reduction */
} QUVO_QX_DENOISE_S;

/* The picture enhancement settings; the member stImageEnhance of QUVO_QX_IMAGE_ENHANCE_CFG_S
 * ("QUVO-QX-IMAGE-ENHANCE-S", sent and received) */
typedef struct QUVO_QX_IMAGE_ENHANCE_S
{
    ULONG ulBrightness; /* brightness */
    ULONG ulContrast; /* contrast */
    ULONG ulSaturation; /* saturation */
    ULONG ulHue; /* hue */
    QUVO_QX_SHARPNESS_S stSharpness; /* sharpening */
    QUVO_QX_DENOISE_S stDenoise; /* noise reduction */
    ULONG ulMirrorMode; /* mirror mode */
} QUVO_QX_IMAGE_ENHANCE_S;

/* Picture enhancement of one image type ("QUVO-QX-IMAGE-ENHANCE-CFG-S", sent and received) */
typedef struct QUVO_QX_IMAGE_ENHANCE_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_IMAGE_ENHANCE_S stImageEnhance; /* the settings */
} QUVO_QX_IMAGE_ENHANCE_CFG_S;

/* The limits of a custom exposure; the member stCustomExposure of QUVO_QX_EXPOSURE_S ("QUVO-QX-CUSTOM-EXPOSURE-S", sent
 * and received) */
typedef struct QUVO_QX_CUSTOM_EXPOSURE_S
{
    ULONG ulMaxIris; /* largest iris */
    ULONG ulMinIris; /* smallest iris */
    ULONG ulSlowShutter; /* slowest shutter */
    ULONG ulFastShutter; /* fastest shutter */
    ULONG ulMaxGain; /* largest gain */
    ULONG ulMinGain; /* smallest gain */
} QUVO_QX_CUSTOM_EXPOSURE_S;

/* The slow shutter; the member stSlowShutter of QUVO_QX_EXPOSURE_S ("QUVO-QX-SLOW-SHUTTER-S", sent and received) */
typedef struct QUVO_QX_SLOW_SHUTTER_S
{
    BOOL_T bEnable; /* slow shutter on (1) or off (0) */
    ULONG ulMaxSlowShutter; /* slowest shutter allowed */
} QUVO_QX_SLOW_SHUTTER_S;

/* Wide dynamic range; the member stWDR of QUVO_QX_EXPOSURE_S ("QUVO-QX-WDR-S", sent and received) */
typedef struct QUVO_QX_WDR_S
{
    ULONG ulMode; /* WDR mode */
    ULONG ulExpRatio; /* exposure ratio */
} QUVO_QX_WDR_S;

/* Light metering; the member stMetering of QUVO_QX_EXPOSURE_S ("QUVO-QX-METERING-S", sent and received) */
typedef struct QUVO_QX_METERING_S
{
    ULONG ulMode; /* metering mode */
    QUVO_QX_RECTANGLE_S stArea; /* metering area */
} QUVO_QX_METERING_S;

/* The day and night switching; the member stDayNight of QUVO_QX_EXPOSURE_S ("QUVO-QX-DAYNIGHT-S", sent and received) */
typedef struct QUVO_QX_DAYNIGHT_S
{
    ULONG ulMode; /* day and night mode */
    ULONG ulSensitivity; /* switching sensitivity */
} QUVO_QX_DAYNIGHT_S;

/* The exposure settings; the member stExposure of QUVO_QX_EXPOSURE_CFG_S ("QUVO-QX-EXPOSURE-S", sent and received) */
typedef struct QUVO_QX_EXPOSURE_S
{
    ULONG ulMode; /* exposure mode */
    LONG lExpCompensate; /* exposure compensation (signed) */
    ULONG ulIris; /* iris */
    ULONG ulShutter; /* shutter */
    ULONG ulGain; /* gain */
    QUVO_QX_CUSTOM_EXPOSURE_S stCustomExposure; /* custom exposure limits */
    QUVO_QX_SLOW_SHUTTER_S stSlowShutter; /* slow shutter */
    QUVO_QX_WDR_S stWDR; /* wide dynamic range */
    QUVO_QX_METERING_S stMetering; /* metering */
    QUVO_QX_DAYNIGHT_S stDayNight; /* day and night switching */
} QUVO_QX_EXPOSURE_S;

/* Exposure of one image type ("QUVO-QX-EXPOSURE-CFG-S", sent and received) */
typedef struct QUVO_QX_EXPOSURE_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_EXPOSURE_S stExposure; /* the settings */
} QUVO_QX_EXPOSURE_CFG_S;

/* White balance; the member stWhiteBalance of QUVO_QX_WHITE_BALANCE_CFG_S ("QUVO-QX-WHITE-BALANCE-S", sent and
 * received) */
typedef struct QUVO_QX_WHITE_BALANCE_S
{
    ULONG ulMode; /* white balance mode */
    LONG lBlueOffset; /* blue offset (signed) */
    LONG lRedOffset; /* red offset (signed) */
} QUVO_QX_WHITE_BALANCE_S;

/* White balance of one image type ("QUVO-QX-WHITE-BALANCE-CFG-S", sent and received) */
typedef struct QUVO_QX_WHITE_BALANCE_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_WHITE_BALANCE_S stWhiteBalance; /* the settings */
} QUVO_QX_WHITE_BALANCE_CFG_S;

/* Focusing; the member stFocus of QUVO_QX_FOCUS_CFG_S ("QUVO-QX-FOCUS-S", sent and received) */
typedef struct QUVO_QX_FOCUS_S
{
    ULONG ulFocusMode; /* focus mode */
    ULONG ulAutoFocusSense; /* auto-focus sensitivity */
    ULONG ulManualFocusMinDistance; /* shortest focus distance in manual focus */
} QUVO_QX_FOCUS_S;

/* Focusing of one image type ("QUVO-QX-FOCUS-CFG-S", sent and received) */
typedef struct QUVO_QX_FOCUS_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_FOCUS_S stFocus; /* the settings */
} QUVO_QX_FOCUS_CFG_S;

/* The focus scene of one image type ("QUVO-QX-FOCUS-SCENE-CFG-S", sent and received) */
typedef struct QUVO_QX_FOCUS_SCENE_CFG_S
{
    ULONG ulImageType; /* image type */
    ULONG ulFocusSceneCfg; /* focus scene */
} QUVO_QX_FOCUS_SCENE_CFG_S;

/* Infrared illumination; the member stIrCtrl of QUVO_QX_IR_CTRL_CFG_S ("QUVO-QX-IR-CTRL-S", sent and received) */
typedef struct QUVO_QX_IR_CTRL_S
{
    ULONG ulIrCtrlMode; /* infrared control mode */
    ULONG ulNearIrLed; /* near infrared LEDs */
    ULONG ulMiddleIrLed; /* middle infrared LEDs */
    ULONG ulFarIrLed; /* far infrared LEDs */
    ULONG ulLaserAngle; /* laser angle */
} QUVO_QX_IR_CTRL_S;

/* Infrared illumination of one image type ("QUVO-QX-IR-CTRL-CFG-S", sent and received) */
typedef struct QUVO_QX_IR_CTRL_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_IR_CTRL_S stIrCtrl; /* the settings */
} QUVO_QX_IR_CTRL_CFG_S;

/* Infrared illumination with a switch; the member stIrCtrlEx of QUVO_QX_IR_CTRL_CFG_EX_S ("QUVO-QX-IR-CTRL-EX-S", sent
 * and received) */
typedef struct QUVO_QX_IR_CTRL_EX_S
{
    BOOL_T bIrCtrlEnable; /* infrared control on (1) or off (0) */
    ULONG ulIrCtrlMode; /* infrared control mode */
    ULONG ulNearIrLed; /* near infrared LEDs */
    ULONG ulMiddleIrLed; /* middle infrared LEDs */
    ULONG ulFarIrLed; /* far infrared LEDs */
    ULONG ulLaserAngle; /* laser angle */
} QUVO_QX_IR_CTRL_EX_S;

/* Infrared illumination with a switch, of one image type ("QUVO-QX-IR-CTRL-CFG-EX-S", sent and received) */
typedef struct QUVO_QX_IR_CTRL_CFG_EX_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_IR_CTRL_EX_S stIrCtrlEx; /* the settings */
} QUVO_QX_IR_CTRL_CFG_EX_S;

/* Further picture settings; the member stImageMisc of QUVO_QX_IMAGE_MISC_CFG_S ("QUVO-QX-IMAGE-MISC-S", sent and
 * received) */
typedef struct QUVO_QX_IMAGE_MISC_S
{
    BOOL_T bImageFreeze; /* picture frozen (1) or not (0) */
} QUVO_QX_IMAGE_MISC_S;

/* Further picture settings of one image type ("QUVO-QX-IMAGE-MISC-CFG-S", sent and received) */
typedef struct QUVO_QX_IMAGE_MISC_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_IMAGE_MISC_S stImageMisc; /* the settings */
} QUVO_QX_IMAGE_MISC_CFG_S;

/* The lens and its iris; the member stLensParam of QUVO_QX_LENS_CFG_S ("QUVO-QX-LENS-PARAM-S", sent and received) */
typedef struct QUVO_QX_LENS_PARAM_S
{
    ULONG ulLensID; /* lens identifier */
    ULONG ulIrisMode; /* iris mode */
    ULONG ulIrisValue; /* iris value */
} QUVO_QX_LENS_PARAM_S;

/* The lens of one image type ("QUVO-QX-LENS-CFG-S", sent and received) */
typedef struct QUVO_QX_LENS_CFG_S
{
    ULONG ulImageType; /* image type */
    QUVO_QX_LENS_PARAM_S stLensParam; /* the settings */
} QUVO_QX_LENS_CFG_S;

/* The lens interface mode ("QUVO-QX-LENS-IF-MODE-S", sent and received) */
typedef struct QUVO_QX_LENS_IF_MODE_S
{
    ULONG ulLensIfMode; /* lens interface mode */
} QUVO_QX_LENS_IF_MODE_S;

/* The light mode ("QUVO-QX-LIGHT-MODE-S", sent and received) */
typedef struct QUVO_QX_LIGHT_MODE_S
{
    ULONG ulLightMode; /* light mode */
} QUVO_QX_LIGHT_MODE_S;

/* The lens type for ABF ("QUVO-QX-LENSTYPEABF-S", sent and received) */
typedef struct QUVO_QX_LENSTYPEABF_S
{
    ULONG ulLensType; /* lens type */
} QUVO_QX_LENSTYPEABF_S;

#endif
