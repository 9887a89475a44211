/*
 * qx_sdk_ipc: the list wrappers of the analysis and traffic settings: evidence-picture
 * OSD layout, illegal-behaviour codes, stay times, rules, press lines, extended scenes,
 * scenes and traffic-light templates.
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_IVA_LIST_H
#define QX_SDK_TYPES_SYS_IVA_LIST_H

#include "qx_sdk_types_iva.h"

/* The OSD layout of analysis evidence pictures ("QX-SDK-IVA-EVIDENCE-OSD-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_EVIDENCE_OSD_LIST_S
{
    QUVO_QX_IVA_COMPOS_CFG_S stIVAOSDComposCfg; /* composition of the evidence picture */
    QUVO_QX_IVA_CUSTOM_CFG_S stIVAOSDCustomCfg; /* custom OSD text ("bValid", "szCustomInfo") */
    QUVO_QX_SUB_OSD_BASE_CFG_S astSubOSDBaseCfg[3]; /* base settings of three sub-OSDs */
    ULONG aulReserved[52]; /* reserved */
    QUVO_QX_IVA_PHOTO_OSD_CFG_S stSingleOSDContent; /* content switches of the single-picture OSD */
    ULONG ulComposOSDNum; /* number of composed-picture sub-OSD entries */
    int __sizeSubOSD; /* entries in pstSubOSD (not on the wire) */
    QUVO_QX_SUB_OSD_S *pstSubOSD; /* sub-OSD type and switch of each; count in ulComposOSDNum */
} QX_SDK_IVA_EVIDENCE_OSD_LIST_S;

/* Codes of illegal behaviours ("QX-SDK-IVA-ILLEGAL-CODE-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_ILLEGAL_CODE_LIST_S
{
    ULONG ulNum; /* number of codes */
    int __sizeCodeCfg; /* entries in pstCodeCfg (not on the wire) */
    QUVO_QX_IVA_ILLEGAL_CODE_CFG_S *pstCodeCfg; /* the codes; count in ulNum */
} QX_SDK_IVA_ILLEGAL_CODE_LIST_S;

/* Allowed stay time per rule ("QX-SDK-IVA-STAY-TIME-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_STAY_TIME_LIST_S
{
    ULONG ulNum; /* number of entries */
    int __sizeIVAStayTimeCfg; /* entries in pstIVAStayTimeCfg (not on the wire) */
    QUVO_QX_IVA_STAY_TIME_S *pstIVAStayTimeCfg; /* rule ID and allowed stay time of each; count in ulNum */
} QX_SDK_IVA_STAY_TIME_LIST_S;

/* Analysis rules ("QX-SDK-IVA-RULE-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_RULE_LIST_S
{
    ULONG ulNum; /* number of rules */
    int __sizeIVARule; /* entries in pstIVARule (not on the wire) */
    QUVO_QX_IVA_RULE_S *pstIVARule; /* the rules; count in ulNum */
} QX_SDK_IVA_RULE_LIST_S;

/* Press lines per scene ("QX-SDK-IVA-PRESS-LINE-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_PRESS_LINE_LIST_S
{
    ULONG ulNum; /* number of scenes */
    int __sizePressLine; /* entries in pstPressLine (not on the wire) */
    QUVO_QX_IVA_SCENE_PRESS_LINE_S *pstPressLine; /* the press lines of each scene; count in ulNum */
} QX_SDK_IVA_PRESS_LINE_LIST_S;

/* Extended scene settings ("QX-SDK-IVA-EX-SCENE-CFG-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_EX_SCENE_CFG_LIST_S
{
    ULONG ulNum; /* number of scenes */
    int __sizeIVAExScene; /* entries in pstIVAExScene (not on the wire) */
    QUVO_QX_IVA_EX_SCENE_CFG_S *pstIVAExScene; /* the extended settings of each scene; count in ulNum */
} QX_SDK_IVA_EX_SCENE_CFG_LIST_S;

/* Analysis scenes ("QX-SDK-IVA-SCENE-LIST-S", sent and received) */
typedef struct QX_SDK_IVA_SCENE_LIST_S
{
    ULONG ulNum; /* number of scenes */
    int __sizeIVAScene; /* entries in pstIVAScene (not on the wire) */
    QUVO_QX_IVA_SCENE_S *pstIVAScene; /* the scenes; count in ulNum */
} QX_SDK_IVA_SCENE_LIST_S;

/* Traffic-light templates ("QX-SDK-TRAFFICLIGHT-TEMPLATE-CFG-S", sent and received) */
typedef struct QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S
{
    ULONG ulTemplateNum; /* number of templates */
    int __sizeTemplate; /* entries in pstTemplate (not on the wire) */
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *pstTemplate; /* the templates; count in ulTemplateNum */
} QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S;

#endif
