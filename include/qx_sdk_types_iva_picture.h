/*
 * qx_sdk_ipc: the structure types of picture output: JPEG sizes, FTP upload and naming,
 * capture encoding and plate identification.
 */
#ifndef QX_SDK_TYPES_IVA_PICTURE_H
#define QX_SDK_TYPES_IVA_PICTURE_H

#include "qx_sdk_types_sys.h"

/* JPEG sizes and qualities of the pictures ("SDK-GetJPEGCfg", "SDK-SetJPEGCfg"). */
typedef struct QUVO_QX_JPEG_CFG_S
{
    ULONG ulJPEGSize;
    ULONG ulSyntQuality;
    ULONG ulSyntJPEGSize;
    ULONG ulProcQuality;
    ULONG ulProcJPEGSize;
    ULONG aulReserved[4];
    ULONG ulTGSyntQuality;
    ULONG ulTGSyntJPEGSize;
    QUVO_QX_RESOLUTION_S stCloseupResolution;
} QUVO_QX_JPEG_CFG_S;

/* Advanced picture naming of FTP uploads. */
typedef struct QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S
{
    CHAR szFormatCtrl[36];
    CHAR szUnKnowStr[36];
} QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S;

/* FTP upload configuration ("SDK-GetFTPCfg", "SDK-SetFTPCfg"). Callers extend
 * astFTPPicAdvanceName behind the structure to ulElementNum entries. */
typedef struct QUVO_QX_FTP_CFG_S
{
    BOOL_T bAdvance;
    ULONG ulElementNum;
    QUVO_QX_FTP_BASE_CFG_S stFTPBaseCfg;
    QUVO_QX_FTP_PIC_NAME_S stFTPPicName;
    QUVO_QX_FTP_PIC_NAME_S stFTPEPPicName;
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPPhotoPath[3];
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPEPPhotoPath[3];
    QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S astFTPPicAdvanceName[1];
} QUVO_QX_FTP_CFG_S;

/* Encoding of event capture pictures; szResolution is a size, not a text. */
typedef struct QUVO_QX_CAPTURE_ENCODE_PARAM_S
{
    BOOL_T bEnable;
    ULONG ulFormat;
    QUVO_QX_RESOLUTION_S szResolution;
    ULONG ulQuality;
    ULONG ulCaptureInterval;
    ULONG ulCaptureNumber;
} QUVO_QX_CAPTURE_ENCODE_PARAM_S;

/* Capture picture encoding ("SDK-GetCaptureImageCfg", "SDK-SetCaptureImageCfg"). */
typedef struct QUVO_QX_CAPTURE_ENCODE_CFG_S
{
    ULONG ulType;
    QUVO_QX_CAPTURE_ENCODE_PARAM_S stEventCapture;
} QUVO_QX_CAPTURE_ENCODE_CFG_S;

/* One plate identification area. */
typedef struct QUVO_QX_IDENTIFY_AREA_S
{
    ULONG ulAreaID;
    QUVO_QX_QUADRANGLE_S stIdentifyArea;
} QUVO_QX_IDENTIFY_AREA_S;

/* Plate identification ("SDK-GetPlateIdentifyCfg", "SDK-SetPlateIdentifyCfg"). */
typedef struct QUVO_QX_PLATE_IDENTIFY_CFG_S
{
    USHORT usMinLprWidthPix;
    USHORT usMaxLprWidthPix;
    ULONG ulAreaNum;
    QUVO_QX_IDENTIFY_AREA_S astIdentifyArea[4];
    BOOL_T bNorthKoreaPlate;
    BOOL_T bAgroPlate;
    BOOL_T bVehicleLogo;
    BOOL_T bVehicleColor;
    UCHAR ucDefaultProvince;
    UCHAR ucDefaultLetter;
    UCHAR aucReserve[2];
    ULONG ulSpecialPlate;
    CHAR szFilterPlateString[128];
    ULONG ulPlateParam;
    ULONG ulCheckRepeatTime;
    ULONG ulNewPlateParam;
    ULONG ulMultiPlateIdentifyMode;
} QUVO_QX_PLATE_IDENTIFY_CFG_S;

#endif
