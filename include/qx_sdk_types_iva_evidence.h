/*
 * qx_sdk_ipc: the structure types of violation evidence: the OSD of violation pictures,
 * violation codes, evidence settings and the small analysis settings.
 */
#ifndef QX_SDK_TYPES_IVA_EVIDENCE_H
#define QX_SDK_TYPES_IVA_EVIDENCE_H

#include "qx_sdk_types_sys.h"
#include "qx_sdk_types_iva_plate.h"

/* Placement of the OSD of violation pictures. */
typedef struct QUVO_QX_OSD_PLACE_CFG_S
{
    BOOL_T bSnapOsdOutLay;
    ULONG ulOsdLocation;
    ULONG ulMode;
    ULONG ulUpRange;
    ULONG ulLeftRange;
    ULONG UlNewlinePlace;
    ULONG ulBackColor;
    ULONG ulReserved1;
    ULONG ulReserved2;
    ULONG ulReserved3;
    ULONG ulReserved4;
} QUVO_QX_OSD_PLACE_CFG_S;

/* The OSD of violation pictures ("SDK-GetIllegalOSDCfg", "SDK-SetIllegalOSDCfg"). */
typedef struct QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S
{
    QUVO_QX_OSD_PLACE_CFG_S stOSDPlace;
    QUVO_QX_OSD_STYLE_CFG_S stOSDStyle;
    QUVO_QX_OSD_STYLE_EX_CFG_S stOSDExStyle;
} QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S;

/* One violation code; the entries of QX_SDK_IVA_ILLEGAL_CODE_LIST_S. */
typedef struct QUVO_QX_IVA_ILLEGAL_CODE_CFG_S
{
    ULONG ulIllegalType;
    ULONG ulIllegalCode;
    CHAR szIllegalCode[20];
    CHAR szIllegalName[64];
} QUVO_QX_IVA_ILLEGAL_CODE_CFG_S;

/* Evidence settings. */
typedef struct QUVO_QX_IVA_EVIDENCE_CFG_S
{
    BOOL_T bNeedApproachCupture;
} QUVO_QX_IVA_EVIDENCE_CFG_S;

/* Which items are printed on evidence pictures. */
typedef struct QUVO_QX_IVA_PHOTO_OSD_CFG_S
{
    BOOL_T bTime;
    BOOL_T bSceneName;
    BOOL_T bDirect;
    BOOL_T bRuleType;
    BOOL_T bCarPlate;
    BOOL_T bPlateColor;
    BOOL_T bDevID;
    BOOL_T bSecurityCode;
    BOOL_T bPressLine;
    BOOL_T bRuleName;
    BOOL_T bEvidenceNum;
    BOOL_T bCarType;
    BOOL_T bCarColor;
    BOOL_T bSpeed;
} QUVO_QX_IVA_PHOTO_OSD_CFG_S;

/* Violation settings of the analysis ("SDK-GetIllegalCfg", "SDK-SetIllegalCfg"). */
typedef struct QUVO_QX_IVA_ILLEGAL_CFG_S
{
    QUVO_QX_IVA_ILLEGAL_CODE_CFG_S astCodeCfg[1];
    QUVO_QX_IVA_EVIDENCE_CFG_S stEvidenceCfg;
    QUVO_QX_IVA_PHOTO_OSD_CFG_S stPhotoOsdCfg;
    QUVO_QX_IVA_LPR_PARAM_S stLPRParam;
} QUVO_QX_IVA_ILLEGAL_CFG_S;

/* Custom text of the analysis. */
typedef struct QUVO_QX_IVA_CUSTOM_CFG_S
{
    BOOL_T bValid;
    CHAR szCustomInfo[64];
} QUVO_QX_IVA_CUSTOM_CFG_S;

/* Analysis debug setting. */
typedef struct QUVO_QX_IVA_DEBUG_CFG_S
{
    ULONG ulSnapPicID;
    CHAR acReserved[64];
} QUVO_QX_IVA_DEBUG_CFG_S;

/* Allowed stay time of one rule; the entries of QX_SDK_IVA_STAY_TIME_LIST_S. */
typedef struct QUVO_QX_IVA_STAY_TIME_S
{
    ULONG ulRuleID;
    ULONG ulAllowStayTime;
} QUVO_QX_IVA_STAY_TIME_S;

/* Similar-plate filter. */
typedef struct QUVO_QX_IVA_SIMILAR_LP_FILTER_S
{
    ULONG ulIVASimilarLPFilter;
} QUVO_QX_IVA_SIMILAR_LP_FILTER_S;

/* Plate check. */
typedef struct QUVO_QX_IVA_LP_CHECK_S
{
    ULONG ulIVALPCheck;
} QUVO_QX_IVA_LP_CHECK_S;

#endif
