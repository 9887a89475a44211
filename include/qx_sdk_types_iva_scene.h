/*
 * qx_sdk_ipc: the structure types of analysis scenes and the scene configurations.
 */
#ifndef QX_SDK_TYPES_IVA_SCENE_H
#define QX_SDK_TYPES_IVA_SCENE_H

#include "qx_sdk_types_sys.h"

/* Size bounds of an analysed object. */
typedef struct QUVO_QX_IVA_OBJ_SIZE_S
{
    QUVO_QX_RECTANGLE_S stMin;
    QUVO_QX_RECTANGLE_S stMax;
} QUVO_QX_IVA_OBJ_SIZE_S;

/* Object filter of an analysis scene. */
typedef struct QUVO_QX_IVA_OBJ_FILTER_S
{
    ULONG ulFilterSizeType;
    ULONG ulFilterType;
    ULONG ulNum;
    QUVO_QX_IVA_OBJ_SIZE_S astObjSize[6];
} QUVO_QX_IVA_OBJ_FILTER_S;

/* Advanced detection parameters of an analysis scene. */
typedef struct QUVO_QX_IVA_SCENE_ADVANCE_PARAM_S
{
    BOOL_T bShadowRemove;
    LONG lFgDetectSense;
    LONG lBgUpdateSpeed;
    FLOAT fFgBlendTime;
    FLOAT fLostKeepTime;
    LONG lMinTrackDistance;
    FLOAT fOscTrigTime;
    FLOAT fOscAlarmTime;
    ULONG ulObjTriggerType;
} QUVO_QX_IVA_SCENE_ADVANCE_PARAM_S;

/* One tracking limit. */
typedef struct QUVO_QX_IVA_TRACK_LIMIT_POS_S
{
    BOOL_T bValid;
    QUVO_QX_PTZ_ABSPOSITION_S stPtzAbsPos;
    QUVO_QX_PTZ_ABSZOOM_S stPtzAbsZoom;
} QUVO_QX_IVA_TRACK_LIMIT_POS_S;

/* Tracking parameters of an analysis scene. */
typedef struct QUVO_QX_IVA_TRACK_PARAM_S
{
    BOOL_T bContinuously;
    ULONG ulTimeout;
    ULONG ulTrackZoom;
    QUVO_QX_IVA_TRACK_LIMIT_POS_S stLimitLeft;
    QUVO_QX_IVA_TRACK_LIMIT_POS_S stLimitRight;
    QUVO_QX_IVA_TRACK_LIMIT_POS_S stLimitUp;
    QUVO_QX_IVA_TRACK_LIMIT_POS_S stLimitDown;
} QUVO_QX_IVA_TRACK_PARAM_S;

/* One magnification point. */
typedef struct QUVO_QX_IVA_MAGNIFICATION_POINT_S
{
    QUVO_QX_POINT_S stLPCenter;
    QUVO_QX_PTZ_ABSPOSITION_S stPtzAbsPos;
    QUVO_QX_PTZ_ABSZOOM_S stPtzAbsZoom;
} QUVO_QX_IVA_MAGNIFICATION_POINT_S;

/* Magnification points of an analysis scene. */
typedef struct QUVO_QX_IVA_MAGNIFICATION_S
{
    ULONG ulNum;
    QUVO_QX_IVA_MAGNIFICATION_POINT_S astPointInfo[6];
} QUVO_QX_IVA_MAGNIFICATION_S;

/* Areas that the analysis ignores. */
typedef struct QUVO_QX_IVA_IGNORE_AREA_S
{
    ULONG ulNum;
    QUVO_QX_POLYGON_S astPolygon[4];
} QUVO_QX_IVA_IGNORE_AREA_S;

/* The parameters of an analysis scene. */
typedef struct QUVO_QX_IVA_SCENE_PARAM_S
{
    QUVO_QX_IVA_OBJ_FILTER_S stObjFilter;
    QUVO_QX_IVA_SCENE_ADVANCE_PARAM_S stAdvanceParam;
    QUVO_QX_IVA_TRACK_PARAM_S stTrackParam;
    QUVO_QX_IVA_MAGNIFICATION_S stMagnification;
    QUVO_QX_IVA_IGNORE_AREA_S stIgnoreArea;
} QUVO_QX_IVA_SCENE_PARAM_S;

/* One analysis scene; the entries of QX_SDK_IVA_SCENE_LIST_S. */
typedef struct QUVO_QX_IVA_SCENE_S
{
    BOOL_T bValid;
    ULONG ulSceneID;
    ULONG ulPresetID;
    CHAR szSceneName[160];
    QUVO_QX_IVA_SCENE_PARAM_S stSceneParam;
} QUVO_QX_IVA_SCENE_S;

/* One trigger of a scene configuration. */
typedef struct QUVO_QX_SCENE_TRIGGER_S
{
    CHAR szStartTime[12];
    CHAR szEndTime[12];
    ULONG ulType;
    ULONG ulMin;
    ULONG ulMax;
} QUVO_QX_SCENE_TRIGGER_S;

/* A scene configuration ("SDK-GetSceneCfg", "SDK-SetSceneCfg"). */
typedef struct QUVO_QX_SCENE_CFG_S
{
    ULONG ulSceneID;
    CHAR szSceneName[64];
    BOOL_T bAutoSwitch;
    ULONG ulPriority;
    QUVO_QX_SCENE_TRIGGER_S astTrigger[4];
} QUVO_QX_SCENE_CFG_S;

/* The extended scene configuration ("SDK-GetSceneExCfg", "SDK-SetSceneExCfg"). */
typedef struct QUVO_QX_SCENE_CFG_EX_S
{
    ULONG ulSceneID;
    CHAR szSceneName[64];
    BOOL_T bAutoSwitch;
    ULONG ulPriority;
    QUVO_QX_SCENE_TRIGGER_EX_S astTrigger[4];
} QUVO_QX_SCENE_CFG_EX_S;

#endif
