/*
 * qx_sdk_ipc: OSD style, sub-OSDs, composite picture types, cover OSD zoom, information
 * OSDs and the OSD font sizes.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_OSD_H
#define QX_SDK_TYPES_SYS_OSD_H

#include "qx_sdk_types_base.h"

/* The style of a channel's OSD texts: font, size, colour, transparency and the time and date formats
 * ("QUVO-QX-OSD-STYLE-CFG-S", sent and received) */
typedef struct QUVO_QX_OSD_STYLE_CFG_S
{
    ULONG ulFontStyle; /* font style */
    ULONG ulFontSize; /* font size */
    ULONG ulFontType; /* font type */
    ULONG ulColor; /* colour */
    ULONG ulAlpha; /* transparency */
    ULONG ulTimeFormat; /* time format */
    ULONG ulDateFormat; /* date format */
} QUVO_QX_OSD_STYLE_CFG_S;

/* Further OSD style settings: alignment of the texts and a margin ("QUVO-QX-OSD-STYLE-EX-CFG-S", sent and received) */
typedef struct QUVO_QX_OSD_STYLE_EX_CFG_S
{
    ULONG aulFontAlign[8]; /* alignment of the texts, eight entries */
    ULONG ulMargin; /* margin */
    ULONG ulReserve1; /* reserved */
    ULONG ulReserve2; /* reserved */
    ULONG ulReserve3; /* reserved */
    ULONG ulReserve4; /* reserved */
} QUVO_QX_OSD_STYLE_EX_CFG_S;

/* One sub-OSD: its type and whether it is shown ("QUVO-QX-SUB-OSD-S", sent and received) */
typedef struct QUVO_QX_SUB_OSD_S
{
    ULONG ulSubOSDType; /* type of the sub-OSD */
    BOOL_T bEnable; /* shown (1) or not (0) */
} QUVO_QX_SUB_OSD_S;

/* The base settings of one sub-OSD: its kind, mode, position and style ("QUVO-QX-SUB-OSD-BASE-CFG-S", sent and
 * received) */
typedef struct QUVO_QX_SUB_OSD_BASE_CFG_S
{
    ULONG ulBaseCfgType; /* kind of the base settings */
    ULONG ulMode; /* mode */
    ULONG ulPosition; /* position */
    ULONG aulReserved[16]; /* reserved */
    QUVO_QX_OSD_STYLE_CFG_S stOSDStyle; /* style of the sub-OSD */
} QUVO_QX_SUB_OSD_BASE_CFG_S;

/* One type of synthesized (composite) picture: its shape, rate and order ("QUVO-QX-SYN-PIC-TYPE-BASE-CFG-S", sent and
 * received) */
typedef struct QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S
{
    ULONG ulShape; /* shape */
    ULONG ulRate; /* rate */
    ULONG aulOrderType[8]; /* order types, eight entries */
} QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S;

/* The zoom ratio of one cover OSD ("QUVO-QX-COVER-OSD-ZOOM-S", sent and received) */
typedef struct QUVO_QX_COVER_OSD_ZOOM_S
{
    ULONG ulIndex; /* number of the cover OSD */
    ULONG ulZoomRatio; /* zoom ratio */
} QUVO_QX_COVER_OSD_ZOOM_S;

/* One piece of information that an information OSD shows; the item type of astInfoParam in QUVO_QX_INFO_OSD_S
 * ("QUVO-QX-OSD-INFO-PARAM-S", sent and received) */
typedef struct QUVO_QX_OSD_INFO_PARAM_S
{
    ULONG ulInfoType; /* kind of information */
    CHAR szValue[64]; /* the text */
} QUVO_QX_OSD_INFO_PARAM_S;

/* One information OSD: up to eight pieces of information in an area of the picture ("QUVO-QX-INFO-OSD-S", sent and
 * received) */
typedef struct QUVO_QX_INFO_OSD_S
{
    ULONG ulIndex; /* number of the information OSD */
    BOOL_T bEnable; /* shown (1) or not (0) */
    QUVO_QX_OSD_INFO_PARAM_S astInfoParam[8]; /* the pieces of information */
    QUVO_QX_RECTANGLE_S stArea; /* area of the OSD in the picture */
} QUVO_QX_INFO_OSD_S;

/* The OSD font sizes for one resolution level; the item type of stLumoOSDFontSizeCfg in
 * QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S ("QUVO-QX-LUMO-OSD-FONT-SIZE-CFG-S", sent and received) */
typedef struct QUVO_QX_LUMO_OSD_FONT_SIZE_CFG_S
{
    ULONG ulResolutionLevel; /* resolution level */
    ULONG ulFontSizeSuperLarge; /* super-large font size */
    ULONG ulFontSizeLarge; /* large font size */
    ULONG ulFontSizeMiddle; /* middle font size */
    ULONG ulFontSizeSmall; /* small font size */
} QUVO_QX_LUMO_OSD_FONT_SIZE_CFG_S;

/* The OSD font sizes of five resolution levels ("QUVO-QX-LUMO-CUSTOM-OSD-FONT-SIZE-CFG-S", sent and received) */
typedef struct QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S
{
    QUVO_QX_LUMO_OSD_FONT_SIZE_CFG_S stLumoOSDFontSizeCfg[5]; /* one item per resolution level */
} QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S;

#endif
