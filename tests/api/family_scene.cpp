/* Analysis scenes: the structures their exports take and one invoker per export of the
 * table. */
#include "config_harness.h"

QX_API_TYPE(QUVO_QX_SCENE_CFG_S, QX_API_F(QUVO_QX_SCENE_CFG_S, ulSceneID), QX_API_F(QUVO_QX_SCENE_CFG_S, ulPriority))
QX_API_TYPE(QUVO_QX_SCENE_CFG_EX_S, QX_API_F(QUVO_QX_SCENE_CFG_EX_S, ulSceneID),
            QX_API_FV(QUVO_QX_SCENE_CFG_EX_S, bAutoSwitch, 1, 0), QX_API_F(QUVO_QX_SCENE_CFG_EX_S, ulPriority))
QX_API_TYPE(QUVO_QX_SCENE_CFG_EX2_S, QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulSceneID),
            QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulSceneType), QX_API_F(QUVO_QX_SCENE_CFG_EX2_S, ulPriority))
QX_API_TYPE(QUVO_QX_CONDITION_INFO_S, QX_API_F(QUVO_QX_CONDITION_INFO_S, ulType),
            QX_API_F(QUVO_QX_CONDITION_INFO_S, ulValue))

QX_API_FAMILY(scene, "scene.cases", QX_API_INVOKER(QX_SDK_GetSceneCfg), QX_API_INVOKER(QX_SDK_SetSceneCfg),
              QX_API_INVOKER(QX_SDK_GetSceneExCfg), QX_API_INVOKER(QX_SDK_SetSceneExCfg),
              QX_API_INVOKER(QX_SDK_GetSceneEx2Cfg), QX_API_INVOKER(QX_SDK_SetSceneEx2Cfg),
              QX_API_INVOKER(QX_SDK_GetUsingSceneID), QX_API_INVOKER(QX_SDK_SetUsingSceneID),
              QX_API_INVOKER(QX_SDK_GetDefaultSceneID), QX_API_INVOKER(QX_SDK_SetDefaultSceneID),
              QX_API_INVOKER(QX_SDK_GetConditionInfo), QX_API_INVOKER(QX_SDK_GetSceneSwitchStatus),
              QX_API_INVOKER(QX_SDK_SetSceneSwitchStatus));
