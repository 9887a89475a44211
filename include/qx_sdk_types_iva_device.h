/*
 * qx_sdk_ipc: the structure types of device settings of traffic cameras: directions,
 * servers, debug switches, IO ports, filters and flash light; DNS, UPnP, upgrade
 * capability, font files and the device name.
 */
#ifndef QX_SDK_TYPES_IVA_DEVICE_H
#define QX_SDK_TYPES_IVA_DEVICE_H

#include "qx_sdk_types_base.h"

/* DNS servers. */
typedef struct QUVO_QX_DNS_SERVER_CFG_S
{
    CHAR szIpAddr[64];
    CHAR szIpAddrBak[64];
} QUVO_QX_DNS_SERVER_CFG_S;

/* The UPnP switch. */
typedef struct QUVO_QX_UPNP_SWITCH_S
{
    BOOL_T bEnable;
} QUVO_QX_UPNP_SWITCH_S;

/* Upgrade capability of the device (received only). */
typedef struct QUVO_QX_UPDATE_SUPPORT_CAP_S
{
    UCHAR ucSupportUboot;
    UCHAR aucReserve[3];
} QUVO_QX_UPDATE_SUPPORT_CAP_S;

/* Description of a font file to be imported (sent only). */
typedef struct QUVO_QX_FONT_INFO_S
{
    ULONG ulFontType;
    ULONG ulFontFileSize;
} QUVO_QX_FONT_INFO_S;

/* The device name. */
typedef struct QUVO_QX_DEVICE_NAME_CFG_S
{
    CHAR szDeviceName[68];
} QUVO_QX_DEVICE_NAME_CFG_S;

/* One direction with its driveway and camera counts and camera IDs. */
typedef struct QUVO_QX_DIRECTION_INFO_S
{
    ULONG ulDirection;
    BOOL_T bEnable;
    ULONG ulDrivewayNum;
    ULONG ulCameraNum;
    ULONG aulCameraID[8];
} QUVO_QX_DIRECTION_INFO_S;

/* The direction configuration ("SDK-GetDirectionCfg", "SDK-SetDirectionCfg"). */
typedef struct QUVO_QX_DIRECTION_CFG_S
{
    ULONG ulDirectionNum;
    QUVO_QX_DIRECTION_INFO_S astDirection[1];
} QUVO_QX_DIRECTION_CFG_S;

/* The traffic-parameter server ("SDK-GetTrParaServerCfg", "SDK-SetTrParaServerCfg"). */
typedef struct QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S
{
    QUVO_QX_ADDR_S stServerAdd;
    ULONG ulEnableTrPara;
    CHAR szTollgateID[36];
} QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S;

/* Traffic-parameter reporting ("SDK-GetTrafficParaCfg", "SDK-SetTrafficParaCfg"). */
typedef struct QUVO_QX_TRAFFIC_PARAM_CFG_S
{
    ULONG ulTrParamTime;
    BOOL_T bTrParamEnable;
    BOOL_T bVehicleStatEnable;
    BOOL_T bVehQueueLenEnable;
} QUVO_QX_TRAFFIC_PARAM_CFG_S;

/* ONVIF debug switches. */
typedef struct QUVO_QX_ONVIF_DEBUG_CFG_S
{
    BOOL_T bOnvifEnable;
    BOOL_T bAuthEnable;
    BOOL_T bDiscoveryEnbalbe;
    BOOL_T bOnvifTestEnable;
} QUVO_QX_ONVIF_DEBUG_CFG_S;

/* Capture debug setting. */
typedef struct QUVO_QX_DEBUG_CFG_S
{
    ULONG ulCaptureOSD;
} QUVO_QX_DEBUG_CFG_S;

/* Photo server ("SDK-GetPhotoServerCfg", "SDK-SetPhotoServerCfg"). */
typedef struct QUVO_QX_PHOTO_SERVER_CFG_S
{
    ULONG ulProtocol;
    CHAR szCameraID[36];
    CHAR szTollgateID[36];
    CHAR szDrivewayID[36];
    CHAR szDirectionID[36];
    CHAR szDeviceID[36];
    CHAR szPassword[36];
    CHAR szUserName[36];
    CHAR szServerPassword[36];
    QUVO_QX_ADDR_S stServerAddr;
} QUVO_QX_PHOTO_SERVER_CFG_S;

/* KOTR photo server ("SDK-GetKOTRPhotoServerCfg", "SDK-SetKOTRPhotoServerCfg"). */
typedef struct QUVO_QX_KOTR_PHOTO_SERVER_CFG_S
{
    ULONG ulRoadMetre;
    CHAR szCollectDepCode[36];
    CHAR szCollectDepLevel[36];
    CHAR szAreaCode[36];
} QUVO_QX_KOTR_PHOTO_SERVER_CFG_S;

/* Wq photo server ("SDK-GetWqPhotoServerCfg", "SDK-SetWqPhotoServerCfg"). */
typedef struct QUVO_QX_WQ_PHOTO_SERVER_CFG_S
{
    CHAR szPassword[68];
    CHAR szIPAddr[64];
    CHAR szWQNasPath[256];
    CHAR szWQNasUrl[256];
} QUVO_QX_WQ_PHOTO_SERVER_CFG_S;

/* One IO port. */
typedef struct QUVO_QX_IO_PORT_BASE_CFG_S
{
    BOOL_T bEnable;
    ULONG ulApplyType;
    ULONG ulLevelType;
    ULONG ulFlSysWidth;
} QUVO_QX_IO_PORT_BASE_CFG_S;

/* The IO ports ("SDK-GetIOPortCfg", "SDK-SetIOPortCfg"). */
typedef struct QUVO_QX_IO_PORT_CFG_S
{
    ULONG ulPortNum;
    QUVO_QX_IO_PORT_BASE_CFG_S astIOPortBaseCfg[16];
} QUVO_QX_IO_PORT_CFG_S;

/* Thresholds of the ND filter. */
typedef struct QUVO_QX_ND_FILTER_CFG_S
{
    ULONG ulOffThreshold;
    ULONG ulFluctuation;
} QUVO_QX_ND_FILTER_CFG_S;

/* Thresholds of the polarizer. */
typedef struct QUVO_QX_POLARIZER_CFG_S
{
    ULONG ulOffThreshold;
    ULONG ulFluctuation;
} QUVO_QX_POLARIZER_CFG_S;

/* Thresholds of the flash light. */
typedef struct QUVO_QX_FLASH_LIGHT_CFG_S
{
    ULONG ulFlSysWidth;
    ULONG ulLeadTime;
    ULONG ulLightIntensity;
    ULONG ulOpenFlStrThreshold;
    ULONG ulCloseFlStrThreshold;
    ULONG ulFluctuation;
} QUVO_QX_FLASH_LIGHT_CFG_S;

#endif
