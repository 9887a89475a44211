/*
 * Analysis scenes: the scene list, the scene configurations by scene ID (plain, extended
 * and second extension), the scene in use and the default scene, the switching condition,
 * the automatic scene switch, the extended scene list and the press lines of the scenes.
 *
 * Each function makes one request to the device of the session pcUserID for the channel
 * ulChannel (results as in qx_sdk_ipc_image.h); every call waits up to 40 s for the
 * device, the list Gets 20 s for the answer. The list functions take a block of the list
 * (qx_sdk_ipc_lists.h) with its size in *pulBufferLen.
 */
#ifndef QX_SDK_IPC_SCENE_H
#define QX_SDK_IPC_SCENE_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVASceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                     QX_SDK_IVA_SCENE_LIST_BLOCK_S *pstQxSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVASceneCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QX_SDK_IVA_SCENE_LIST_BLOCK_S *pstQxSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID,
                                                  QUVO_QX_SCENE_CFG_S *pstQxSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                  const QUVO_QX_SCENE_CFG_S *pstQxSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneExCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID,
                                                    QUVO_QX_SCENE_CFG_EX_S *pstQxSceneExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneExCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                    const QUVO_QX_SCENE_CFG_EX_S *pstQxSceneExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneEx2Cfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID,
                                                     QUVO_QX_SCENE_CFG_EX2_S *pstQxSceneEx2Cfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneEx2Cfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QUVO_QX_SCENE_CFG_EX2_S *pstQxSceneEx2Cfg);
/* The Sets send the value their pointer points to. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUsingSceneID(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulUsingID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetUsingSceneID(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulUsingID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefaultSceneID(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulDefaultID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefaultSceneID(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulDefaultID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetConditionInfo(const CHAR *pcUserID, ULONG ulChannel,
                                                       QUVO_QX_CONDITION_INFO_S *pstQxCondInfo);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneSwitchStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulSwitchStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneSwitchStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSwitchStatus);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAExSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                       QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S *pstQxExSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAExSceneCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S *pstQxExSceneCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAPressLineCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                         QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S *pstPressLineCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAPressLineCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S *pstPressLineCfg);

QX_SDK_EXTERN_C_END

#endif
