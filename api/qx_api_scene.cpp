/*
 * Analysis scenes: one row and one call per export (qx_sdk_ipc_scene.h); the three scene
 * lists, on the list engine with a 20-s receive time-out for their Gets, at the end.
 */
#include "qx_api_list.h"

using namespace qx::api;

namespace
{
// Passes analysis-scene requests to soap calls in two ways. Single structures and values go
// through call() with a Row of texts and a lambda, and reach the soap call unconverted. The three
// lists go through list_get and list_set, guided by a ListShape that tells where the count, array
// size and array pointer sit in the wire structure and where the count and first item sit in the
// caller's flat block. A list's Get and Set share their shape and texts, so a change to one of
// those constants reaches both directions.
constexpr const char *kListShort = "BufferLen[%lu] less than need[%lu]";

// Builds a shape from the naming pattern the list structures share. With IVAScene as items it
// names W::ulNum, W::__sizeIVAScene, W::pstIVAScene and the block's astIVAScene, so a structure
// that departs from the pattern fails to compile. The initialisers are positional and have to
// follow the member order of ListShape.
#define QX_SCENE_LIST(W, E, items, BLOCK)                                                                              \
    ListShape<W, E>                                                                                                    \
    {                                                                                                                  \
        &W::ulNum, &W::__size##items, &W::pst##items, offsetof(BLOCK, ulNum), offsetof(BLOCK, ast##items),             \
            NoArray::Fails                                                                                             \
    }
constexpr auto kSceneList = QX_SCENE_LIST(QX_SDK_IVA_SCENE_LIST_S, QUVO_QX_IVA_SCENE_S, IVAScene, QX_SDK_IVA_SCENE_LIST_BLOCK_S);
constexpr auto kExSceneList = QX_SCENE_LIST(QX_SDK_IVA_EX_SCENE_CFG_LIST_S, QUVO_QX_IVA_EX_SCENE_CFG_S, IVAExScene,
                                            QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S);
// The items argument here is PressLine, without the IVA of the other two, because it has to repeat
// the member names and not the type name. The element type is a separate argument for the same
// reason.
constexpr auto kPressLineList = QX_SCENE_LIST(QX_SDK_IVA_PRESS_LINE_LIST_S, QUVO_QX_IVA_SCENE_PRESS_LINE_S, PressLine,
                                              QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S);
#undef QX_SCENE_LIST
} // namespace

extern "C" {

constexpr Row kGetSceneCfg{"input param invalid, pcUserID[%p] pstQxSceneCfg[%p]", kNoUserBlank, "soap_call_SDK_GetSceneCfg fail"};
// The scene ID selects what is read and is passed as a number beside the structure, so it plays no
// part in the pointer check.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID, QUVO_QX_SCENE_CFG_S *pstQxSceneCfg)
{
    return call(kGetSceneCfg, pcUserID, {pstQxSceneCfg}, [&](Op &op) { return soap_call_SDK_GetSceneCfg(OP_ARGS, pcUserID, ulChannel, ulSceneID, pstQxSceneCfg); });
}

constexpr Row kSetSceneCfg{"input param invalid, pcUserID[%p] pstQxSceneCfg[%p]", kNoUserBlank, "soap_call_SDK_SetSceneCfg fail"};
// There is no separate scene ID as in the Get; the soap call receives nothing but the channel and
// the structure to go by.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SCENE_CFG_S *pstQxSceneCfg)
{
    return call(kSetSceneCfg, pcUserID, {pstQxSceneCfg}, [&](Op &op) { return soap_call_SDK_SetSceneCfg(OP_ARGS, pcUserID, ulChannel, pstQxSceneCfg, op.result); });
}

constexpr Row kGetSceneExCfg{"input param invalid, pcUserID[%p] pstQxSceneExCfg[%p]", kNoUserBlank, "soap_call_SDK_GetSceneExCfg fail"};
// Ex and Ex2 are requests of their own, each with its own structure and soap call. A new member in
// one structure therefore calls for no change in the exports of the others.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneExCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID, QUVO_QX_SCENE_CFG_EX_S *pstQxSceneExCfg)
{
    return call(kGetSceneExCfg, pcUserID, {pstQxSceneExCfg}, [&](Op &op) { return soap_call_SDK_GetSceneExCfg(OP_ARGS, pcUserID, ulChannel, ulSceneID, pstQxSceneExCfg); });
}

constexpr Row kSetSceneExCfg{"input param invalid, pcUserID[%p] pstQxSceneExCfg[%p]", kNoUserBlank, "soap_call_SDK_SetSceneExCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneExCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SCENE_CFG_EX_S *pstQxSceneExCfg)
{
    return call(kSetSceneExCfg, pcUserID, {pstQxSceneExCfg}, [&](Op &op) { return soap_call_SDK_SetSceneExCfg(OP_ARGS, pcUserID, ulChannel, pstQxSceneExCfg, op.result); });
}

constexpr Row kGetSceneEx2Cfg{"input param invalid, pcUserID[%p] pstQxSceneEx2Cfg[%p]", kNoUserBlank, "soap_call_SDK_GetSceneEx2Cfg fail"};
// Same path as the two scene Gets before it. The pointer's type has to agree with the soap call,
// which the compiler checks, while the names inside the row's texts are plain strings and have to
// be kept right by hand.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneEx2Cfg(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSceneID, QUVO_QX_SCENE_CFG_EX2_S *pstQxSceneEx2Cfg)
{
    return call(kGetSceneEx2Cfg, pcUserID, {pstQxSceneEx2Cfg}, [&](Op &op) { return soap_call_SDK_GetSceneEx2Cfg(OP_ARGS, pcUserID, ulChannel, ulSceneID, pstQxSceneEx2Cfg); });
}

constexpr Row kSetSceneEx2Cfg{"input param invalid, pcUserID[%p] pstQxSceneEx2Cfg[%p]", kNoUserBlank, "soap_call_SDK_SetSceneEx2Cfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneEx2Cfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_SCENE_CFG_EX2_S *pstQxSceneEx2Cfg)
{
    return call(kSetSceneEx2Cfg, pcUserID, {pstQxSceneEx2Cfg}, [&](Op &op) { return soap_call_SDK_SetSceneEx2Cfg(OP_ARGS, pcUserID, ulChannel, pstQxSceneEx2Cfg, op.result); });
}

constexpr Row kGetUsingSceneID{"input param invalid, pcUserID[%p] pulUsingID[%p]", kNoUserBlank, "soap_call_SDK_GetUsingSceneID fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUsingSceneID(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulUsingID)
{
    return call(kGetUsingSceneID, pcUserID, {pulUsingID}, [&](Op &op) { return soap_call_SDK_GetUsingSceneID(OP_ARGS, pcUserID, ulChannel, pulUsingID); });
}

constexpr Row kSetUsingSceneID{"input param invalid, pcUserID[%p] pulUsingID[%p]", kNoUserBlank, "soap_call_SDK_SetUsingSceneID fail"};
// The ID is passed by pointer even though it is an input, so NULL is caught by the check while an
// ID of 0 goes through. QX_SDK_SetDefaultSceneID follows the same rule.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetUsingSceneID(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulUsingID)
{
    return call(kSetUsingSceneID, pcUserID, {pulUsingID}, [&](Op &op) { return soap_call_SDK_SetUsingSceneID(OP_ARGS, pcUserID, ulChannel, pulUsingID, op.result); });
}

constexpr Row kGetDefaultSceneID{"input param invalid, pcUserID[%p] pulDefaultID[%p]", kNoUserBlank, "soap_call_SDK_GetDefaultSceneID fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDefaultSceneID(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulDefaultID)
{
    return call(kGetDefaultSceneID, pcUserID, {pulDefaultID}, [&](Op &op) { return soap_call_SDK_GetDefaultSceneID(OP_ARGS, pcUserID, ulChannel, pulDefaultID); });
}

constexpr Row kSetDefaultSceneID{"input param invalid, pcUserID[%p] pulDefaultID[%p]", kNoUserBlank, "soap_call_SDK_SetDefaultSceneID fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDefaultSceneID(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulDefaultID)
{
    return call(kSetDefaultSceneID, pcUserID, {pulDefaultID}, [&](Op &op) { return soap_call_SDK_SetDefaultSceneID(OP_ARGS, pcUserID, ulChannel, pulDefaultID, op.result); });
}

constexpr Row kGetConditionInfo{"input param invalid, pcUserID[%p] pstQxCondInfo[%p]", kNoUserBlank, "soap_call_SDK_GetConditionInfo fail"};
// The structure is filled by the soap call directly, with no temporary copy here, so after a
// failure the caller should not rely on its content.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetConditionInfo(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_CONDITION_INFO_S *pstQxCondInfo)
{
    return call(kGetConditionInfo, pcUserID, {pstQxCondInfo}, [&](Op &op) { return soap_call_SDK_GetConditionInfo(OP_ARGS, pcUserID, ulChannel, pstQxCondInfo); });
}

constexpr Row kGetSceneSwitchStatus{"input param invalid, pcUserID[%p] pulSwitchStatus[%p]", kNoUserBlank, "soap_call_SDK_GetSceneSwitchStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSceneSwitchStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulSwitchStatus)
{
    return call(kGetSceneSwitchStatus, pcUserID, {pulSwitchStatus}, [&](Op &op) { return soap_call_SDK_GetSceneSwitchStatus(OP_ARGS, pcUserID, ulChannel, pulSwitchStatus); });
}

constexpr Row kSetSceneSwitchStatus{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetSceneSwitchStatus fail"};
// The status comes by value, unlike the scene IDs, so the brace list is empty and the check text
// has one %p, for the user ID.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSceneSwitchStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulSwitchStatus)
{
    // The soap call wants a pointer, and the address of the parameter serves as long as the
    // request is made within call().
    return call(kSetSceneSwitchStatus, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetSceneSwitchStatus(OP_ARGS, pcUserID, ulChannel, &ulSwitchStatus, op.result); });
}

// kSlowRead is an extra last member of the row, and it gives the long receive time-out. The three
// list Gets set it; the Sets and the single-structure rows leave it out and keep the row's
// default.
constexpr Row kGetIVASceneCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstQxSceneCfg[%p]", kNoUserBlank,
                              "soap_call_SDK_GetIVASceneCfg fail", kSlowRead};
// The first text reports a short buffer, with the caller's length before the need. The second
// prints one pointer, the list's array. QX_SDK_SetIVASceneCfg uses the same pair, so rewording it
// changes the log of both.
constexpr ListTexts kGetIVASceneTexts{kListShort, "param invalid, pstQxSceneCfg[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVASceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                     QX_SDK_IVA_SCENE_LIST_BLOCK_S *pstQxSceneCfg)
{
    // The lambda does nothing but the request; length handling and copying into the block are left
    // to list_get and the shape. ulBufferLen is a parameter of the lambda, so list_get decides
    // which length goes out, and *pulBufferLen should not be read here instead.
    return list_get(kGetIVASceneCfg, kGetIVASceneTexts, kSceneList, pcUserID, pulBufferLen, pstQxSceneCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_SCENE_LIST_S *pstWire) {
                        return soap_call_SDK_GetIVASceneCfg(OP_ARGS, pcUserID, ulChannel, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVASceneCfg{"input param invalid, pcUserID[%p] pstQxSceneCfg[%p]", kNoUserBlank,
                              "soap_call_SDK_SetIVASceneCfg fail"};
// No buffer length comes with the block, so its extent is known from its own count alone. The
// caller has to provide as many items behind the header as that count states.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVASceneCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QX_SDK_IVA_SCENE_LIST_BLOCK_S *pstQxSceneCfg)
{
    // list_set turns the flat block into pstWire by way of kSceneList, and the lambda sends that
    // wire form, not the caller's pointer. The shape has to match the block type, since its
    // offsets are plain numbers taken from that type.
    return list_set(kSetIVASceneCfg, kGetIVASceneTexts, kSceneList, pcUserID, pstQxSceneCfg,
                    [&](Op &op, QX_SDK_IVA_SCENE_LIST_S *pstWire) {
                        return soap_call_SDK_SetIVASceneCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result);
                    });
}

constexpr Row kGetIVAExSceneCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstQxExSceneCfg[%p]", kNoUserBlank,
                                "soap_call_SDK_GetIVAExSceneCfg fail", kSlowRead};
constexpr ListTexts kGetIVAExSceneTexts{kListShort, "param invalid, pstIVAExScene[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAExSceneCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                       QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S *pstQxExSceneCfg)
{
    // Row, texts, shape, block type and wire type belong together as one set. A mismatched wire
    // type in the lambda is a compile error, but a row or text taken from another list would
    // merely log under the wrong name.
    return list_get(kGetIVAExSceneCfg, kGetIVAExSceneTexts, kExSceneList, pcUserID, pulBufferLen, pstQxExSceneCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_EX_SCENE_CFG_LIST_S *pstWire) {
                        return soap_call_SDK_GetIVAExSceneCfg(OP_ARGS, pcUserID, ulChannel, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVAExSceneCfg{"input param invalid, pcUserID[%p] pstQxExSceneCfg[%p]", kNoUserBlank,
                                "soap_call_SDK_SetIVAExSceneCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAExSceneCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                       const QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S *pstQxExSceneCfg)
{
    // Takes its texts from the Get's constant and its row from its own, so the failure line names
    // the Set while the message for the array is common to both.
    return list_set(kSetIVAExSceneCfg, kGetIVAExSceneTexts, kExSceneList, pcUserID, pstQxExSceneCfg,
                    [&](Op &op, QX_SDK_IVA_EX_SCENE_CFG_LIST_S *pstWire) {
                        return soap_call_SDK_SetIVAExSceneCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result);
                    });
}

constexpr Row kGetIVAPressLineCfg{"input param invalid, pcUserID[%p] pulBufferLen[%p] pstPressLineCfg[%p]", kNoUserBlank,
                                  "soap_call_SDK_GetIVAPressLineCfg fail", kSlowRead};
// The pointer named here is the wire structure's array, whereas pstPressLineCfg in the row is the
// caller's block. Keeping the names apart shows in a log whether the caller or the list was at
// fault.
constexpr ListTexts kGetIVAPressLineTexts{kListShort, "param invalid, pstPressLine[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAPressLineCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                         QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S *pstPressLineCfg)
{
    return list_get(kGetIVAPressLineCfg, kGetIVAPressLineTexts, kPressLineList, pcUserID, pulBufferLen, pstPressLineCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_PRESS_LINE_LIST_S *pstWire) {
                        return soap_call_SDK_GetIVAPressLineCfg(OP_ARGS, pcUserID, ulChannel, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVAPressLineCfg{"input param invalid, pcUserID[%p] pstPressLineCfg[%p]", kNoUserBlank,
                                  "soap_call_SDK_SetIVAPressLineCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAPressLineCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S *pstPressLineCfg)
{
    // The item count and array in pstWire are prepared before this lambda is run, so it must not
    // change them. op.result comes last, as in the other Sets.
    return list_set(kSetIVAPressLineCfg, kGetIVAPressLineTexts, kPressLineList, pcUserID, pstPressLineCfg,
                    [&](Op &op, QX_SDK_IVA_PRESS_LINE_LIST_S *pstWire) {
                        return soap_call_SDK_SetIVAPressLineCfg(OP_ARGS, pcUserID, ulChannel, pstWire, op.result);
                    });
}

} // extern "C"
