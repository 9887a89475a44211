/*
 * On-screen display: one row and one call per export (qx_sdk_ipc_osd.h); the list
 * exports on the list engine, one shape per list. Departures at the end of the file:
 * the fixed-capacity 3D cover list and the 3D cover position with its information line.
 */
#include "qx_api_list.h"

using namespace qx::api;

namespace
{
/* The 467 text of every OSD list. */
constexpr const char *kShort = "BufferLen[%lu] less than need[%lu]";

// The three member pointers name the count, the gSOAP size field and the array pointer of the wire
// struct; the two offsets name the count and the inline array of the caller's block. The second
// template argument is the element type of the list. The get, set and delete calls for this list
// share the shape, so a change here reaches all three.
constexpr ListShape<QX_SDK_INFO_OSD_EX_CFG_S, QUVO_QX_INFO_OSD_EX_S> kInfoOSDExList{&QX_SDK_INFO_OSD_EX_CFG_S::ulNum, &QX_SDK_INFO_OSD_EX_CFG_S::__sizeInfoOSD, &QX_SDK_INFO_OSD_EX_CFG_S::pstInfoOSD, offsetof(QX_SDK_INFO_OSD_EX_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_INFO_OSD_EX_CFG_BLOCK_S, astInfoOSD), NoArray::Fails};
// The first text goes with a block that is too small and has two %lu places, the length given and
// then the length needed. The second goes with a missing array and prints its pointer under the
// wire member's name, which is why texts are kept for each list.
constexpr ListTexts kInfoOSDExTexts{kShort, "param invalid, pstInfoOSD[%p]"};
// A wrong wire struct in the three member pointers would not compile, because they are typed by
// the first template argument. The offsets are plain numbers, so taking them from another list's
// block would compile and address the wrong bytes.
constexpr ListShape<QX_SDK_INFO_OSD_CFG_S, QUVO_QX_INFO_OSD_S> kInfoOSDList{&QX_SDK_INFO_OSD_CFG_S::ulNum, &QX_SDK_INFO_OSD_CFG_S::__sizeInfoOSD, &QX_SDK_INFO_OSD_CFG_S::pstInfoOSD, offsetof(QX_SDK_INFO_OSD_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_INFO_OSD_CFG_BLOCK_S, astInfoOSD), NoArray::Fails};
constexpr ListTexts kInfoOSDTexts{kShort, "param invalid, pstInfoOSD[%p]"};
// gSOAP takes the number of elements behind the pointer from the __size field, not from ulNum, so
// the shape has to name both. A list of 4 needs ulNum 4 and __sizeCoverOSD 4; with the size field
// at 0 gSOAP would serialize no element.
constexpr ListShape<QX_SDK_COVER_OSD_CFG_S, QUVO_QX_COVER_OSD_S> kCoverOSDList{&QX_SDK_COVER_OSD_CFG_S::ulNum, &QX_SDK_COVER_OSD_CFG_S::__sizeCoverOSD, &QX_SDK_COVER_OSD_CFG_S::pstCoverOSD, offsetof(QX_SDK_COVER_OSD_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_COVER_OSD_CFG_BLOCK_S, astCoverOSD), NoArray::Fails};
constexpr ListTexts kCoverOSDTexts{kShort, "param invalid, pstCoverOSD[%p]"};
// NoArray::Fails, the choice for every list here, makes a list that comes without its array an
// error; the second text of the matching ListTexts belongs to that case.
constexpr ListShape<QX_SDK_COVER_OSD_ZOOM_CFG_S, QUVO_QX_COVER_OSD_ZOOM_S> kCoverOsdZoomList{&QX_SDK_COVER_OSD_ZOOM_CFG_S::ulNum, &QX_SDK_COVER_OSD_ZOOM_CFG_S::__sizeCoverOsdZoom, &QX_SDK_COVER_OSD_ZOOM_CFG_S::pstCoverOsdZoom, offsetof(QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S, astCoverOsdZoom), NoArray::Fails};
constexpr ListTexts kCoverOsdZoomTexts{kShort, "param invalid, pstCoverOsdZoom[%p]"};
constexpr ListShape<QX_SDK_SUB_OSD_CFG_S, QUVO_QX_SUB_OSD_S> kSubOSDList{&QX_SDK_SUB_OSD_CFG_S::ulNum, &QX_SDK_SUB_OSD_CFG_S::__sizeSubOSD, &QX_SDK_SUB_OSD_CFG_S::pstSubOSD, offsetof(QX_SDK_SUB_OSD_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_SUB_OSD_CFG_BLOCK_S, astSubOSD), NoArray::Fails};
constexpr ListTexts kSubOSDTexts{kShort, "param invalid, pstSubOSD[%p]"};
// The elements are the BASE_CFG type and the members end in SubOSDBase, so this shape cannot stand
// in for kSubOSDList although the block names look alike.
constexpr ListShape<QX_SDK_SUB_OSD_EXPAND_CFG_S, QUVO_QX_SUB_OSD_BASE_CFG_S> kSubOSDExpandList{&QX_SDK_SUB_OSD_EXPAND_CFG_S::ulNum, &QX_SDK_SUB_OSD_EXPAND_CFG_S::__sizeSubOSDBase, &QX_SDK_SUB_OSD_EXPAND_CFG_S::pstSubOSDBase, offsetof(QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S, astSubOSDBase), NoArray::Fails};
constexpr ListTexts kSubOSDExpandTexts{kShort, "param invalid, pstSubOSDBase[%p]"};
// The offset of the array is taken on its own and not worked out from the size of the count,
// because padding may lie between them. If the count took 4 bytes and the entries needed 8-byte
// alignment, the array would begin at 8, not at 4.
constexpr ListShape<QX_SDK_SYN_PIC_TYPE_CFG_S, QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S> kSynPicTypeList{&QX_SDK_SYN_PIC_TYPE_CFG_S::ulNum, &QX_SDK_SYN_PIC_TYPE_CFG_S::__sizeSynTypeBaseCfg, &QX_SDK_SYN_PIC_TYPE_CFG_S::pstSynTypeBaseCfg, offsetof(QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S, astSynTypeBaseCfg), NoArray::Fails};
constexpr ListTexts kSynPicTypeTexts{kShort, "param invalid, pstSynTypeBaseCfg[%p]"};
constexpr ListShape<QX_SDK_CMD_RELATION_CFG_S, QUVO_QX_CMD_RELATION_TABLE_S> kCmdRelationList{&QX_SDK_CMD_RELATION_CFG_S::ulNum, &QX_SDK_CMD_RELATION_CFG_S::__sizeCmdRtTable, &QX_SDK_CMD_RELATION_CFG_S::pstCmdRtTable, offsetof(QX_SDK_CMD_RELATION_CFG_BLOCK_S, ulNum), offsetof(QX_SDK_CMD_RELATION_CFG_BLOCK_S, astCmdRtTable), NoArray::Fails};
constexpr ListTexts kCmdRelationTexts{kShort, "param invalid, pstCmdRtTable[%p]"};
} // namespace

extern "C" {

// The first text is a printf format with one %p for the user ID and then one for each pointer in
// the braces of the call, in that order; here two in all. The compiler does not compare the two
// lists, so change them together. The last text is for a stub call that fails.
constexpr Row kGetOSDStyleCfg{"input param invalid: pcUserID[%p] pstOSDStyleCfg[%p]", kNoUserLead, "soap_call_SDK_GetOSDStyleCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOSDStyleCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_OSD_STYLE_CFG_S *pstOSDStyleCfg)
{
    // The lambda captures the parameters by reference, so it has to run before this function
    // returns. OP_ARGS supplies the leading arguments of the gSOAP stub, and the last argument is
    // the output, here the caller's own struct.
    return call(kGetOSDStyleCfg, pcUserID, {pstOSDStyleCfg}, [&](Op &op) { return soap_call_SDK_GetOSDStyleCfg(OP_ARGS, pcUserID, ulChlId, pstOSDStyleCfg); });
}

// The second field is not the one the getter's row uses, even though both check the same pointers.
// Choose it for each row when copying one.
constexpr Row kSetOSDStyleCfg{"input param invalid: pcUserID[%p] pstOSDStyleCfg[%p]", kNoUserBlankEnd, "soap_call_SDK_SetOSDStyleCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOSDStyleCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_OSD_STYLE_CFG_S *pstOSDStyleCfg)
{
    // A gSOAP stub takes its response as the last parameter. A setter has no data to bring back,
    // so op.result fills that place and the caller's struct before it is the request.
    return call(kSetOSDStyleCfg, pcUserID, {pstOSDStyleCfg}, [&](Op &op) { return soap_call_SDK_SetOSDStyleCfg(OP_ARGS, pcUserID, ulChlId, pstOSDStyleCfg, op.result); });
}

constexpr Row kGetOSDStyleEXCfg{"input param invalid: pcUserID[%p] pstOSDStyleEXCfg[%p]", kNoUserLead, "soap_call_SDK_GetOSDStyleEXCfg fail"};
// The EX style has a struct and a stub of its own. Neither this call nor the plain one falls back
// to the other, so the caller has to pick the form the device supports.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOSDStyleEXCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_OSD_STYLE_EX_CFG_S *pstOSDStyleEXCfg)
{
    return call(kGetOSDStyleEXCfg, pcUserID, {pstOSDStyleEXCfg}, [&](Op &op) { return soap_call_SDK_GetOSDStyleEXCfg(OP_ARGS, pcUserID, ulChlId, pstOSDStyleEXCfg); });
}

constexpr Row kSetOSDStyleEXCfg{"input param invalid: pcUserID[%p] pstOSDStyleEXCfg[%p]", kNoUserBlankEnd, "soap_call_SDK_SetOSDStyleEXCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOSDStyleEXCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_OSD_STYLE_EX_CFG_S *pstOSDStyleEXCfg)
{
    return call(kSetOSDStyleEXCfg, pcUserID, {pstOSDStyleEXCfg}, [&](Op &op) { return soap_call_SDK_SetOSDStyleEXCfg(OP_ARGS, pcUserID, ulChlId, pstOSDStyleEXCfg, op.result); });
}

// List getters check two pointers besides the user ID, the buffer length and the block, so the
// format has three %p places in the order of the parameters.
constexpr Row kGetInfoOSDExCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstInfoOSDExCfg[%p]", kNoUserLead, "soap_call_SDK_GetInfoOSDExCfg fail"};
// The caller sets *pulBufferLen to the size of its block in bytes before the call. With 1000 given
// and 1200 needed, the message would read BufferLen[1000] less than need[1200].
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg)
{
    // The stub works on pstWire, the struct with the array pointer, and never sees the caller's
    // block; list_get goes between the two by the shape. The length reaches the device through the
    // lambda's ulLen parameter, so the lambda does not read *pulBufferLen itself.
    return list_get(kGetInfoOSDExCfg, kInfoOSDExTexts, kInfoOSDExList, pcUserID, pulBufferLen, pstInfoOSDExCfg, [&](Op &op, ULONG ulLen, QX_SDK_INFO_OSD_EX_CFG_S *pstWire) { return soap_call_SDK_GetInfoOSDExCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetInfoOSDExCfg{"input param invalid: pcUserID[%p] pstInfoOSDExCfg[%p]", kNoUserLead, "soap_call_SDK_SetInfoOSDExCfg fail"};
// No length comes with the block, so its ulNum is the only statement of how many entries follow.
// The caller must have that many in place: with ulNum 3, entries 0 to 2 of astInfoOSD have to be
// filled in.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg)
{
    return list_set(kSetInfoOSDExCfg, kInfoOSDExTexts, kInfoOSDExList, pcUserID, pstInfoOSDExCfg, [&](Op &op, const QX_SDK_INFO_OSD_EX_CFG_S *pstWire) { return soap_call_SDK_SetInfoOSDExCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kDelInfoOSDExCfg{"input param invalid: pcUserID[%p] pstInfoOSDExCfg[%p]", kNoUserLead, "soap_call_SDK_DelInfoOSDExCfg fail"};
// Deleting takes the same block type as setting, with the same rule for ulNum. Nothing here picks
// entries out by an ID; the list goes to the delete stub as the caller built it.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg)
{
    // The set and delete stubs accept the same argument types, so exchanging them would still
    // compile. The row and the stub name are the only things that tell this call from the setter.
    return list_set(kDelInfoOSDExCfg, kInfoOSDExTexts, kInfoOSDExList, pcUserID, pstInfoOSDExCfg, [&](Op &op, const QX_SDK_INFO_OSD_EX_CFG_S *pstWire) { return soap_call_SDK_DelInfoOSDExCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kGetInfoOSDCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstInfoOSDCfg[%p]", kNoUserLead, "soap_call_SDK_GetInfoOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg)
{
    // The lambda's wire type has to be the one named first in kInfoOSDList. The EX struct has
    // members of the same names but is a different type, so the shape, the block and the stub
    // change together.
    return list_get(kGetInfoOSDCfg, kInfoOSDTexts, kInfoOSDList, pcUserID, pulBufferLen, pstInfoOSDCfg, [&](Op &op, ULONG ulLen, QX_SDK_INFO_OSD_CFG_S *pstWire) { return soap_call_SDK_GetInfoOSDCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetInfoOSDCfg{"input param invalid: pcUserID[%p] pstInfoOSDCfg[%p]", kNoUserLead, "soap_call_SDK_SetInfoOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg)
{
    // The wire struct is const for the stub: a set only sends the list, and the answer comes back
    // through op.result and the returned code.
    return list_set(kSetInfoOSDCfg, kInfoOSDTexts, kInfoOSDList, pcUserID, pstInfoOSDCfg, [&](Op &op, const QX_SDK_INFO_OSD_CFG_S *pstWire) { return soap_call_SDK_SetInfoOSDCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kDelInfoOSDCfg{"input param invalid: pcUserID[%p] pstInfoOSDCfg[%p]", kNoUserLead, "soap_call_SDK_DelInfoOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg)
{
    return list_set(kDelInfoOSDCfg, kInfoOSDTexts, kInfoOSDList, pcUserID, pstInfoOSDCfg, [&](Op &op, const QX_SDK_INFO_OSD_CFG_S *pstWire) { return soap_call_SDK_DelInfoOSDCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

// The no-user field differs from the one in the info list getters, although the pointers checked
// are of the same kind and number.
constexpr Row kGetCoverOSDCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstCoverOSDCfg[%p]", kNoUserBracket, "soap_call_SDK_GetCoverOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg)
{
    // All parts of the call must speak of the same list: the row, the texts, the shape, the block
    // and the stub. Types guard the last three, but the row and the texts are plain strings, and a
    // wrong one shows only in the log.
    return list_get(kGetCoverOSDCfg, kCoverOSDTexts, kCoverOSDList, pcUserID, pulBufferLen, pstCoverOSDCfg, [&](Op &op, ULONG ulLen, QX_SDK_COVER_OSD_CFG_S *pstWire) { return soap_call_SDK_GetCoverOSDCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetCoverOSDCfg{"input param invalid: pcUserID[%p] pstCoverOSDCfg[%p]", kNoUserLead, "soap_call_SDK_SetCoverOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg)
{
    return list_set(kSetCoverOSDCfg, kCoverOSDTexts, kCoverOSDList, pcUserID, pstCoverOSDCfg, [&](Op &op, const QX_SDK_COVER_OSD_CFG_S *pstWire) { return soap_call_SDK_SetCoverOSDCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kDelCoverOSDCfg{"input param invalid: pcUserID[%p] pstCoverOSDCfg[%p]", kNoUserLead, "soap_call_SDK_DelCoverOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg)
{
    // Shares shape and texts with the cover getter and setter, so a missing array is reported in
    // the same words by all three; the row's own texts tell the operations apart.
    return list_set(kDelCoverOSDCfg, kCoverOSDTexts, kCoverOSDList, pcUserID, pstCoverOSDCfg, [&](Op &op, const QX_SDK_COVER_OSD_CFG_S *pstWire) { return soap_call_SDK_DelCoverOSDCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kGetCoverOsdZoomCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstCoverOsdZoomCfg[%p]", kNoUserBracket, "soap_call_SDK_GetCoverOsdZoomCfg fail"};
// The zoom covers are a list apart from the plain covers, with their own block. A buffer sized for
// one cannot be assumed to fit the other, so size it from QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCoverOsdZoomCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S *pstCoverOsdZoomCfg)
{
    return list_get(kGetCoverOsdZoomCfg, kCoverOsdZoomTexts, kCoverOsdZoomList, pcUserID, pulBufferLen, pstCoverOsdZoomCfg, [&](Op &op, ULONG ulLen, QX_SDK_COVER_OSD_ZOOM_CFG_S *pstWire) { return soap_call_SDK_GetCoverOsdZoomCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetCoverOsdZoomCfg{"input param invalid: pcUserID[%p] pstCoverOsdZoomCfg[%p]", kNoUserLead, "soap_call_SDK_SetCoverOsdZoomCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCoverOsdZoomCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S *pstCoverOsdZoomCfg)
{
    return list_set(kSetCoverOsdZoomCfg, kCoverOsdZoomTexts, kCoverOsdZoomList, pcUserID, pstCoverOsdZoomCfg, [&](Op &op, const QX_SDK_COVER_OSD_ZOOM_CFG_S *pstWire) { return soap_call_SDK_SetCoverOsdZoomCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kGetSubOSDCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstSubOSDCfg[%p]", kNoUserBracket, "soap_call_SDK_GetSubOSDCfg fail"};
// This list has a getter and a setter here but no delete call, unlike the info and cover lists.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_SUB_OSD_CFG_BLOCK_S *pstSubOSDCfg)
{
    return list_get(kGetSubOSDCfg, kSubOSDTexts, kSubOSDList, pcUserID, pulBufferLen, pstSubOSDCfg, [&](Op &op, ULONG ulLen, QX_SDK_SUB_OSD_CFG_S *pstWire) { return soap_call_SDK_GetSubOSDCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetSubOSDCfg{"input param invalid: pcUserID[%p] pstSubOSDCfg[%p]", kNoUserLead, "soap_call_SDK_SetSubOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubOSDCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_SUB_OSD_CFG_BLOCK_S *pstSubOSDCfg)
{
    return list_set(kSetSubOSDCfg, kSubOSDTexts, kSubOSDList, pcUserID, pstSubOSDCfg, [&](Op &op, const QX_SDK_SUB_OSD_CFG_S *pstWire) { return soap_call_SDK_SetSubOSDCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kGetSubOSDExpandCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstSubOSDExpandCfg[%p]", kNoUserBracket, "soap_call_SDK_GetSubOSDExpandCfg fail"};
// The block is the EXPAND type, whose array holds base entries; size the buffer from that block
// and not from the plain sub OSD block.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubOSDExpandCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S *pstSubOSDExpandCfg)
{
    return list_get(kGetSubOSDExpandCfg, kSubOSDExpandTexts, kSubOSDExpandList, pcUserID, pulBufferLen, pstSubOSDExpandCfg, [&](Op &op, ULONG ulLen, QX_SDK_SUB_OSD_EXPAND_CFG_S *pstWire) { return soap_call_SDK_GetSubOSDExpandCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetSubOSDExpandCfg{"input param invalid: pcUserID[%p] pstSubOSDExpandCfg[%p]", kNoUserLead, "soap_call_SDK_SetSubOSDExpandCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubOSDExpandCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S *pstSubOSDExpandCfg)
{
    return list_set(kSetSubOSDExpandCfg, kSubOSDExpandTexts, kSubOSDExpandList, pcUserID, pstSubOSDExpandCfg, [&](Op &op, const QX_SDK_SUB_OSD_EXPAND_CFG_S *pstWire) { return soap_call_SDK_SetSubOSDExpandCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

// The format uses the parameter name pstSynTypeCfg, without the Pic of the function name, so that
// the log matches what the caller sees in the signature.
constexpr Row kGetSynPicTypeCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstSynTypeCfg[%p]", kNoUserBracket, "soap_call_SDK_GetSynPicTypeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSynPicTypeCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S *pstSynTypeCfg)
{
    return list_get(kGetSynPicTypeCfg, kSynPicTypeTexts, kSynPicTypeList, pcUserID, pulBufferLen, pstSynTypeCfg, [&](Op &op, ULONG ulLen, QX_SDK_SYN_PIC_TYPE_CFG_S *pstWire) { return soap_call_SDK_GetSynPicTypeCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetSynPicTypeCfg{"input param invalid: pcUserID[%p] pstSynTypeCfg[%p]", kNoUserLead, "soap_call_SDK_SetSynPicTypeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSynPicTypeCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S *pstSynTypeCfg)
{
    return list_set(kSetSynPicTypeCfg, kSynPicTypeTexts, kSynPicTypeList, pcUserID, pstSynTypeCfg, [&](Op &op, const QX_SDK_SYN_PIC_TYPE_CFG_S *pstWire) { return soap_call_SDK_SetSynPicTypeCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

constexpr Row kGetCmdRelationCfg{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstCmdRtCfg[%p]", kNoUserBracket, "soap_call_SDK_GetCmdRelationCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCmdRelationCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen, QX_SDK_CMD_RELATION_CFG_BLOCK_S *pstCmdRtCfg)
{
    // The command relation list needs no handling of its own: its entries pass through the same
    // list engine as the display lists, and only the shape and the stub are particular to it.
    return list_get(kGetCmdRelationCfg, kCmdRelationTexts, kCmdRelationList, pcUserID, pulBufferLen, pstCmdRtCfg, [&](Op &op, ULONG ulLen, QX_SDK_CMD_RELATION_CFG_S *pstWire) { return soap_call_SDK_GetCmdRelationCfg(OP_ARGS, pcUserID, ulChlId, ulLen, pstWire); });
}

constexpr Row kSetCmdRelationCfg{"input param invalid: pcUserID[%p] pstCmdRtCfg[%p]", kNoUserLead, "soap_call_QX_SDK_SetCmdRelationCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCmdRelationCfg(const CHAR *pcUserID, ULONG ulChlId, const QX_SDK_CMD_RELATION_CFG_BLOCK_S *pstCmdRtCfg)
{
    return list_set(kSetCmdRelationCfg, kCmdRelationTexts, kCmdRelationList, pcUserID, pstCmdRtCfg, [&](Op &op, const QX_SDK_CMD_RELATION_CFG_S *pstWire) { return soap_call_SDK_SetCmdRelationCfg(OP_ARGS, pcUserID, ulChlId, pstWire, op.result); });
}

/* The Lumo edition's switch travels as a pointer on both ways. */
constexpr Row kGetLumoInvertOSDEnable{" input param invalid pcUserID[%p] bInvertOSDEnable[%p]", kNoUser, "soap_call_SDK_GetLumoInvertOSDEnable fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoInvertOSDEnable(const CHAR *pcUserID, ULONG ulChlId, ULONG *bInvertOSDEnable)
{
    // The caller's ULONG is the stub's output, so it is listed in the braces for the check before
    // gSOAP can write to it.
    return call(kGetLumoInvertOSDEnable, pcUserID, {bInvertOSDEnable}, [&](Op &op) { return soap_call_SDK_GetLumoInvertOSDEnable(OP_ARGS, pcUserID, ulChlId, bInvertOSDEnable); });
}

constexpr Row kSetLumoInvertOSDEnable{"input param invalid: pcUserID[%p] bInvertOSDEnable[%p]", kNoUserTight, " soap_call_SDK_SetLumoInvertOSDEnable fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoInvertOSDEnable(const CHAR *pcUserID, ULONG ulChlId, const ULONG *bInvertOSDEnable)
{
    // The pointer goes to the stub as it is and its value is not read here, unlike the serial
    // report setter further down, which passes the value itself.
    return call(kSetLumoInvertOSDEnable, pcUserID, {bInvertOSDEnable}, [&](Op &op) { return soap_call_SDK_SetLumoInvertOSDEnable(OP_ARGS, pcUserID, ulChlId, bInvertOSDEnable, op.result); });
}

constexpr Row kGetLumoDefaultOSDFontSizeCfg{"input param invalid: pcUserID[%p] pstLumoDefaultOSDFontSizeCfg[%p]", kNoUserLead, "soap_call_SDK_GetLumoDefaultOSDFontSizeCfg fail"};
// The default and the custom font sizes share one struct type. The compiler therefore cannot tell
// a default stub from a custom one, and only the stub name decides which set is read.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoDefaultOSDFontSizeCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoDefaultOSDFontSizeCfg)
{
    return call(kGetLumoDefaultOSDFontSizeCfg, pcUserID, {pstLumoDefaultOSDFontSizeCfg}, [&](Op &op) { return soap_call_SDK_GetLumoDefaultOSDFontSizeCfg(OP_ARGS, pcUserID, ulChlId, pstLumoDefaultOSDFontSizeCfg); });
}

constexpr Row kSetLumoDefaultOSDFontSizeCfg{"input param invalid: pcUserID[%p] pstLumoDefaultOSDFontSizeCfg[%p]", kNoUserBlankEnd, "soap_call_SDK_SetLumoDefaultOSDFontSizeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoDefaultOSDFontSizeCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoDefaultOSDFontSizeCfg)
{
    return call(kSetLumoDefaultOSDFontSizeCfg, pcUserID, {pstLumoDefaultOSDFontSizeCfg}, [&](Op &op) { return soap_call_SDK_SetLumoDefaultOSDFontSizeCfg(OP_ARGS, pcUserID, ulChlId, pstLumoDefaultOSDFontSizeCfg, op.result); });
}

constexpr Row kGetLumoCustomOSDFontSizeCfg{"input param invalid: pcUserID[%p] pstLumoCustomOSDFontSizeCfg[%p]", kNoUserLead, "soap_call_SDK_GetLumoCustomOSDFontSizeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoCustomOSDFontSizeCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoCustomOSDFontSizeCfg)
{
    return call(kGetLumoCustomOSDFontSizeCfg, pcUserID, {pstLumoCustomOSDFontSizeCfg}, [&](Op &op) { return soap_call_SDK_GetLumoCustomOSDFontSizeCfg(OP_ARGS, pcUserID, ulChlId, pstLumoCustomOSDFontSizeCfg); });
}

/* The device takes the custom sizes under the default sizes' member name (the operation's row). */
constexpr Row kSetLumoCustomOSDFontSizeCfg{"input param invalid: pcUserID[%p] pstLumoCustomOSDFontSizeCfg[%p]", kNoUserBlankEnd, "soap_call_SDK_SetLumoCustomOSDFontSizeCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoCustomOSDFontSizeCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoCustomOSDFontSizeCfg)
{
    // The struct goes out unchanged from the caller. Because its type also fits the default
    // setter's stub, check the stub name whenever these two functions are edited side by side.
    return call(kSetLumoCustomOSDFontSizeCfg, pcUserID, {pstLumoCustomOSDFontSizeCfg}, [&](Op &op) { return soap_call_SDK_SetLumoCustomOSDFontSizeCfg(OP_ARGS, pcUserID, ulChlId, pstLumoCustomOSDFontSizeCfg, op.result); });
}

// One %p place only, for the user ID: the other parameters are numbers, so the call's braces are
// empty and nothing else is printed.
constexpr Row kLocation3DCoverOSD{"input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_Location3DCoverOSD fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Location3DCoverOSD(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAreaID)
{
    // Channel and area are both ULONG, so exchanging them would compile and aim at another area.
    // Neither is range-checked here; they go to the device as given.
    return call(kLocation3DCoverOSD, pcUserID, {}, [&](Op &op) { return soap_call_SDK_Location3DCoverOSD(OP_ARGS, pcUserID, ulChannel, ulAreaID, op.result); });
}

constexpr Row kGetSerialOSDReportEnableCfg{"input param invalid: pcUserID[%p], pbReportEnable[%p].", kNoUser, "soap_call_SDK_GetSerialOSDReportEnableCfg fail"};
// There is no channel parameter, so the setting is addressed to the user's device as a whole and
// not to one of its channels.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSerialOSDReportEnableCfg(const CHAR *pcUserID, ULONG *pbReportEnable)
{
    return call(kGetSerialOSDReportEnableCfg, pcUserID, {pbReportEnable}, [&](Op &op) { return soap_call_SDK_GetSerialOSDReportEnableCfg(OP_ARGS, pcUserID, pbReportEnable); });
}

constexpr Row kSetSerialOSDReportEnableCfg{"input param invalid: pcUserID[%p], pbReportEnable[%p].", kNoUser, "soap_call_SDK_SetSerialOSDReportEnableCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSerialOSDReportEnableCfg(const CHAR *pcUserID, const ULONG *pbReportEnable)
{
    // The stub takes the value, not the pointer, so the pointer is followed here. This has to stay
    // inside the lambda, which is to run only after the pointers in the braces have been checked;
    // reading it before the call would crash on a null argument.
    return call(kSetSerialOSDReportEnableCfg, pcUserID, {pbReportEnable}, [&](Op &op) { return soap_call_SDK_SetSerialOSDReportEnableCfg(OP_ARGS, pcUserID, *pbReportEnable, op.result); });
}

/* The position of one 3D cover area (the area travels as the sub-channel), reported
 * once it has been read. */
constexpr Row kGet3DCoverPosition{"input param invalid, pcUserID[%p] pstOSD3DCoverPosition[%p]", kNoUser,
                                  "soap_call_SDK_Get3DCoverPosition fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Get3DCoverPosition(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAreaID,
                                                         QUVO_QX_OSD_3DCOVER_POSITION_S *pstOSD3DCoverPosition)
{
    // The result is kept and not returned at once, because the position can be logged only when
    // the reply has filled the caller's struct.
    ULONG ulRet = call(kGet3DCoverPosition, pcUserID, {pstOSD3DCoverPosition}, [&](Op &op) {
        return soap_call_SDK_Get3DCoverPosition(OP_ARGS, pcUserID, ulChannel, ulAreaID, pstOSD3DCoverPosition);
    });
    // On failure the struct may hold nothing of use and the pointer may be null, so the block
    // below must not run then.
    if (ulRet == ERR_SDK_SUCCEED)
    {
        const QUVO_QX_RECTANGLE_S &stArea = pstOSD3DCoverPosition->stCoverPosition;
        // ULONG may differ in width from unsigned long, while %lu demands exactly the latter in a
        // variable argument list, hence the casts. Area 2 from (10, 20) to (300, 400) is logged as
        // ulAreaID[2] area:[10, 20] X [300, 400]: two corners, not a corner and a size.
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "SDK Get 3DCover Position ok, ulAreaID[%lu] area:[%lu, %lu] X [%lu, %lu] ",
                   static_cast<unsigned long>(ulAreaID), static_cast<unsigned long>(stArea.stTopLeft.ulX),
                   static_cast<unsigned long>(stArea.stTopLeft.ulY), static_cast<unsigned long>(stArea.stBotRight.ulX),
                   static_cast<unsigned long>(stArea.stBotRight.ulY));
    }
    return ulRet;
}

/* All 3D cover areas into a block of fixed capacity: the device is told the block's
 * size, and no length comes back to the caller (more areas than the block holds give
 * 467 and leave it as it was). */
constexpr ULONG kCoverPosBytes = sizeof(QX_SDK_OSD_3DCOVER_POS_BLOCK_S);
// The shape is the ordinary one; the fixed capacity is not expressed here but comes from the
// length that QX_SDK_Get3DCoverPos passes in.
constexpr ListShape<QX_SDK_OSD_3DCOVER_POS_S, QUVO_QX_OSD_3DCOVER_POSITION_S> kCoverPosList{
    &QX_SDK_OSD_3DCOVER_POS_S::ulNum, &QX_SDK_OSD_3DCOVER_POS_S::__sizeCoverPos,
    &QX_SDK_OSD_3DCOVER_POS_S::pstCoverPos, offsetof(QX_SDK_OSD_3DCOVER_POS_BLOCK_S, ulNum),
    offsetof(QX_SDK_OSD_3DCOVER_POS_BLOCK_S, astCoverPos), NoArray::Fails};
constexpr ListTexts kCoverPosTexts{kShort, "param invalid, pstCoverPos[%p]"};

// Only two %p places, unlike the rows of the other list getters, since the caller gives no buffer
// length. The function therefore makes its own check before list_get.
constexpr Row kGet3DCoverPos{"input param invalid: pcUserID[%p] pstCoverPos[%p]", kNoUserBracket,
                             "soap_call_SDK_Get3DCoverPos fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Get3DCoverPos(const CHAR *pcUserID, ULONG ulChannel,
                                                    QX_SDK_OSD_3DCOVER_POS_BLOCK_S *pstCoverPos)
{
    // list_get is also given the address of the local length, for which this row has no place:
    // reported from there, that address would be printed as pstCoverPos. Catching both null
    // pointers first keeps the row's two places in step with their values.
    if (!pcUserID || !pstCoverPos)
    {
        // The pointer list matches the row: the user ID fills the first place and pstCoverPos the
        // second.
        log_check(kGet3DCoverPos, pcUserID, {pstCoverPos});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // list_get wants a pointer to a modifiable length, which the constant cannot give, so a local
    // copy is passed. Whatever is written to it ends with this function. It counts the bytes of
    // the whole block, the leading count included, not the number of areas.
    ULONG ulLen = kCoverPosBytes;
    return list_get(kGet3DCoverPos, kCoverPosTexts, kCoverPosList, pcUserID, &ulLen, pstCoverPos,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_OSD_3DCOVER_POS_S *pstWire) {
                        // The device gets the length through ulBufferLen, which list_get hands to
                        // the lambda, as in the other list getters.
                        return soap_call_SDK_Get3DCoverPos(OP_ARGS, pcUserID, ulChannel, ulBufferLen, pstWire);
                    });
}

} // extern "C"
