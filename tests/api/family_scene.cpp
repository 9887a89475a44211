/* Analysis scenes: the structures their exports take and one invoker per export of the
 * table. */
#include "config_harness.h"

// Registers the scene structures, flat ones first and counted lists after them, and ties their
// exports to scene.cases. The three scene configuration variants share ulSceneID and ulPriority as
// samples; the second adds bAutoSwitch with the explicit pair 1 and 0, the third adds ulSceneType.
// The lists have no fixed part, so their ({}) stays empty, and one or two fields are named per
// entry: scene and preset numbers, scene number and cruise overtime, or the scene number alone for
// press lines. Condition information is read only, with a Get invoker and no Set, and the scene
// number and switch exports use no structure registered here.
QX_API_TYPE(QUVO_QX_SCENE_CFG_S, QX_API_F(QUVO_QX_SCENE_CFG_S, ulSceneID), QX_API_F(QUVO_QX_SCENE_CFG_S, ulPriority))
QX_API_TYPE(QUVO_QX_SCENE_CFG_EX_S, QX_API_F(QUVO_QX_SCENE_CFG_EX_S, ulSceneID),
            QX_API_FV(QUVO_QX_SCENE_CFG_EX_S, bAutoSwitch, 1, 0), QX_API_F(QUVO_QX_SCENE_CFG_EX_S, ulPriority))
QX_API_TYPE(QUVO_QX_SCENE_CFG_EX2_S, QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulSceneID),
            QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulSceneType), QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulPriority))
QX_API_TYPE(QUVO_QX_CONDITION_INFO_S, QX_API_F(QUVO_QX_CONDITION_INFO_S, ulType),
            QX_API_F(QUVO_QX_CONDITION_INFO_S, ulValue))

/* The list blocks: the count, then entries. */
QX_API_LIST_TYPE(QX_SDK_IVA_SCENE_LIST_BLOCK_S, "QX-SDK-IVA-SCENE-LIST-S", ulNum, "ulNum", astIVAScene, "pstIVAScene", ({}),
                 QX_API_ITEM(QUVO_QX_IVA_SCENE_S, ulSceneID), QX_API_ITEM(QUVO_QX_IVA_SCENE_S, ulPresetID))
QX_API_LIST_TYPE(QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S, "QX-SDK-IVA-EX-SCENE-CFG-LIST-S", ulNum, "ulNum", astIVAExScene,
                 "pstIVAExScene", ({}), QX_API_ITEM(QUVO_QX_IVA_EX_SCENE_CFG_S, ulSceneID),
                 QX_API_ITEM(QUVO_QX_IVA_EX_SCENE_CFG_S, ulCruiseOverTime))
QX_API_LIST_TYPE(QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S, "QX-SDK-IVA-PRESS-LINE-LIST-S", ulNum, "ulNum", astPressLine,
                 "pstPressLine", ({}), QX_API_ITEM(QUVO_QX_IVA_SCENE_PRESS_LINE_S, ulSceneID))

QX_API_FAMILY(scene, "scene.cases", QX_API_INVOKER(QX_SDK_GetSceneCfg), QX_API_INVOKER(QX_SDK_SetSceneCfg),
              QX_API_INVOKER(QX_SDK_GetSceneExCfg), QX_API_INVOKER(QX_SDK_SetSceneExCfg),
              QX_API_INVOKER(QX_SDK_GetSceneEx2Cfg), QX_API_INVOKER(QX_SDK_SetSceneEx2Cfg),
              QX_API_INVOKER(QX_SDK_GetUsingSceneID), QX_API_INVOKER(QX_SDK_SetUsingSceneID),
              QX_API_INVOKER(QX_SDK_GetDefaultSceneID), QX_API_INVOKER(QX_SDK_SetDefaultSceneID),
              QX_API_INVOKER(QX_SDK_GetConditionInfo), QX_API_INVOKER(QX_SDK_GetSceneSwitchStatus),
              QX_API_INVOKER(QX_SDK_SetSceneSwitchStatus), QX_API_INVOKER(QX_SDK_GetIVASceneCfg),
              QX_API_INVOKER(QX_SDK_SetIVASceneCfg), QX_API_INVOKER(QX_SDK_GetIVAExSceneCfg),
              QX_API_INVOKER(QX_SDK_SetIVAExSceneCfg), QX_API_INVOKER(QX_SDK_GetIVAPressLineCfg),
              QX_API_INVOKER(QX_SDK_SetIVAPressLineCfg));
