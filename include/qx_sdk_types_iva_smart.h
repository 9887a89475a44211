/*
 * qx_sdk_ipc: the structure types of smart analysis: the smart OSD, the smart traffic
 * configuration and the smart rule with its parameter union.
 */
#ifndef QX_SDK_TYPES_IVA_SMART_H
#define QX_SDK_TYPES_IVA_SMART_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_iva_rule.h"
#include "qx_sdk_types_iva_light.h"
#include "qx_sdk_types_iva_picture.h"

/* One sub-OSD of the smart analysis. */
typedef struct QUVO_QX_SMART_OSD_S
{
    BOOL_T bEnable;
    ULONG ulSubOSDType;
    CHAR szContext[64];
} QUVO_QX_SMART_OSD_S;

/* The smart analysis OSD ("SDK-GetSmartOSDCfg", "SDK-SetSmartOSDCfg"). */
typedef struct QUVO_QX_SMART_OSD_CFG_S
{
    ULONG ulQuality;
    QUVO_QX_SMART_OSD_S astSubOSD[5];
} QUVO_QX_SMART_OSD_CFG_S;

/* The traffic detection rule of the smart analysis. */
typedef struct QUVO_QX_SMART_TRAFFIC_RULE_S
{
    BOOL_T bEnable;
    ULONG ulDetectType;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
} QUVO_QX_SMART_TRAFFIC_RULE_S;

/* One driveway of the smart traffic configuration. */
typedef struct QUVO_QX_SMART_SINGLE_DRIVEWAY_INFO_S
{
    UCHAR ucDrivewayID;
    UCHAR ucDrivingDirection;
    UCHAR aucReserved[2];
    ULONG ulDrivewayType;
} QUVO_QX_SMART_SINGLE_DRIVEWAY_INFO_S;

/* The driveways of the smart traffic configuration. */
typedef struct QUVO_QX_SMART_DRIVEWAY_CFG_S
{
    ULONG ulDrivewayNum;
    QUVO_QX_SMART_SINGLE_DRIVEWAY_INFO_S astWayInfo[4];
} QUVO_QX_SMART_DRIVEWAY_CFG_S;

/* The smart traffic configuration ("SDK-GetSmartTrafficCfg", "SDK-SetSmartTrafficCfg"). */
typedef struct QUVO_QX_SMART_TRAFFIC_CFG_S
{
    QUVO_QX_SMART_TRAFFIC_RULE_S stTrafficRule;
    QUVO_QX_SMART_DRIVEWAY_CFG_S stDriveWay;
    QUVO_QX_DRIVEWAYLINE_CFG_S stDriveWayLine;
    QUVO_QX_PLATE_IDENTIFY_CFG_S stPlateCfg;
} QUVO_QX_SMART_TRAFFIC_CFG_S;

/* One trip wire. */
typedef struct QUVO_QX_SMART_TRIP_WIRE_RULE_S
{
    BOOL_T bValid;
    ULONG ulRuleID;
    ULONG ulSensitivity;
    ULONG ulTriggerDirec;
    QUVO_QX_LINE_S stLine;
} QUVO_QX_SMART_TRIP_WIRE_RULE_S;

/* Trip-wire rules. */
typedef struct QUVO_QX_SMART_TRIP_WIRE_PARAM_S
{
    BOOL_T bEnable;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
    QUVO_QX_SMART_TRIP_WIRE_RULE_S astTripWireRule[4];
} QUVO_QX_SMART_TRIP_WIRE_PARAM_S;

/* One area of an area rule. */
typedef struct QUVO_QX_SMART_AREA_RULE_S
{
    BOOL_T bValid;
    ULONG ulRuleID;
    ULONG ulSensitivity;
    ULONG ulTimeThreshold;
    ULONG ulAreaPercent;
    QUVO_QX_POLYGON_S stPolygon;
} QUVO_QX_SMART_AREA_RULE_S;

/* Area rules. */
typedef struct QUVO_QX_SMART_AREA_PARAM_S
{
    BOOL_T bEnable;
    ULONG ulTriggerDirec;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
    QUVO_QX_SMART_AREA_RULE_S astAreaRule[4];
} QUVO_QX_SMART_AREA_PARAM_S;

/* Face rule. */
typedef struct QUVO_QX_SMART_FACE_PARAM_S
{
    BOOL_T bEnable;
    ULONG ulRuleID;
    BOOL_T bDynamicMode;
    ULONG ulSensitivity;
    BOOL_T bDetectiveZone;
    QUVO_QX_POLYGON_S stPolygon;
    QUVO_QX_POLYGON_S stCalibPoly;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
} QUVO_QX_SMART_FACE_PARAM_S;

/* Scene rule. */
typedef struct QUVO_QX_SMART_SCENE_PARAM_S
{
    BOOL_T bValid;
    BOOL_T bEnable;
    ULONG ulRuleID;
    ULONG ulSensitivity;
    QUVO_QX_IVA_RULE_LINKAGE_S stRuleLinkage;
} QUVO_QX_SMART_SCENE_PARAM_S;

/* The parameters of a smart rule, one member per rule kind. */
typedef union QUVO_QX_SMART_RULE_U
{
    QUVO_QX_SMART_TRIP_WIRE_PARAM_S stPicketLine;
    QUVO_QX_SMART_AREA_PARAM_S stPicketArea;
    QUVO_QX_SMART_FACE_PARAM_S stFace;
    QUVO_QX_SMART_SCENE_PARAM_S stScene;
} QUVO_QX_SMART_RULE_U;

/* One smart analysis rule ("SDK-GetSmartRuleCfg", "SDK-SetSmartRuleCfg");
 * lUnionSelector: 1 stPicketLine, 2 stPicketArea, 3 stFace, 4 stScene, 0 none. */
typedef struct QUVO_QX_SMART_RULE_S
{
    ULONG ulRuleType;
    ULONG ulCurrentRuleNum;
    int lUnionSelector;
    QUVO_QX_SMART_RULE_U unParam;
} QUVO_QX_SMART_RULE_S;

#endif
