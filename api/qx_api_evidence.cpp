/*
 * Snapshots, evidence, plates and parking: one row and one call per export
 * (qx_sdk_ipc_evidence.h); the violation-code list and the evidence OSD, a fixed part
 * in front of its list, at the end of the file.
 */
#include "qx_api_list.h"

using namespace qx::api;

extern "C" {

// Reads and writes snapshot, evidence, plate and parking settings, with single structures going
// through call as one SOAP request. The two lists at the end go through list_get and list_set
// instead, because the caller's block holds its entries in line while the wire form points to
// them; a ListShape tells the list code where count and entries sit in either form. The evidence
// OSD adds a step that copies the fixed part.
constexpr Row kGetIVAManualSnapCommonCfg{"Input param invalid, pcUserID[%p] pstCfg[%p]", kNoUser, "soap_call_SDK_GetIVAManualSnapCommonCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAManualSnapCommonCfg(const CHAR *pcUserID, QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S *pstCfg)
{
    // The signature has no channel, so a literal 0 is sent where other exports pass ulChannel. The
    // %s in the failure text stands for the user ID; no extra argument follows the lambda, so call
    // has to supply it from pcUserID.
    return call(kGetIVAManualSnapCommonCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_GetIVAManualSnapCommonCfg(OP_ARGS, pcUserID, 0, pstCfg); });
}

constexpr Row kSetIVAManualSnapCommonCfg{"Input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIVAManualSnapCommonCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAManualSnapCommonCfg(const CHAR *pcUserID, const QUVO_QX_IVA_MANUAL_SNAP_COMMON_CFG_S *pstCfg)
{
    return call(kSetIVAManualSnapCommonCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetIVAManualSnapCommonCfg(OP_ARGS, pcUserID, 0, pstCfg, op.result); });
}

constexpr Row kSetIVAManualSnapObjMarkCfg{"Input param invalid, pcUserID[%p] pstCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIVAManualSnapObjMarkCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAManualSnapObjMarkCfg(const CHAR *pcUserID, const QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S *pstCfg)
{
    return call(kSetIVAManualSnapObjMarkCfg, pcUserID, {pstCfg}, [&](Op &op) { return soap_call_SDK_SetIVAManualSnapObjMarkCfg(OP_ARGS, pcUserID, 0, pstCfg, op.result); });
}

constexpr Row kGetIllegalOSDCfg{"Input param invalid, pcUserID[%p] pstOSDCfg[%p]", kNoUser, "soap_call_SDK_GetIllegalOSDCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIllegalOSDCfg(const CHAR *pcUserID, QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S *pstOSDCfg)
{
    return call(kGetIllegalOSDCfg, pcUserID, {pstOSDCfg}, [&](Op &op) { return soap_call_SDK_GetIllegalOSDCfg(OP_ARGS, pcUserID, 0, pstOSDCfg); });
}

constexpr Row kSetIllegalOSDCfg{"Input param invalid, pcUserID[%p] pstOSDCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIllegalOSDCfg fail"};
// Takes the channel from the caller, whereas QX_SDK_GetIllegalOSDCfg asks for channel 0, so the
// two address the same channel only when ulChannel is 0.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIllegalOSDCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ILLEGAL_IMAGE_OSD_CFG_S *pstOSDCfg)
{
    return call(kSetIllegalOSDCfg, pcUserID, {pstOSDCfg}, [&](Op &op) { return soap_call_SDK_SetIllegalOSDCfg(OP_ARGS, pcUserID, ulChannel, pstOSDCfg, op.result); });
}

constexpr Row kGetIVALPRCfg{"Input param invalid, pcUserID[%p] pstLPRCfg[%p]", kNoUser, "soap_call_SDK_GetIVALPRCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALPRCfg(const CHAR *pcUserID, QUVO_QX_IVA_LPR_CFG_S *pstLPRCfg)
{
    return call(kGetIVALPRCfg, pcUserID, {pstLPRCfg}, [&](Op &op) { return soap_call_SDK_GetIVALPRCfg(OP_ARGS, pcUserID, 0, pstLPRCfg); });
}

constexpr Row kSetIVALPRCfg{"Input param invalid, pcUserID[%p] pstLPRCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIVALPRCfg fail"};
// Follows the illegal OSD pair: the Get is fixed on channel 0 and the Set lets the caller choose.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALPRCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_LPR_CFG_S *pstLPRCfg)
{
    return call(kSetIVALPRCfg, pcUserID, {pstLPRCfg}, [&](Op &op) { return soap_call_SDK_SetIVALPRCfg(OP_ARGS, pcUserID, ulChannel, pstLPRCfg, op.result); });
}

constexpr Row kGetCarPortCfg{"Input param invalid, pcUserID[%p] pstCarPortInfo[%p]", kNoUser, "soap_call_SDK_GetCarPortCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCarPortCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_CARPORT_INFO_S *pstCarPortInfo)
{
    return call(kGetCarPortCfg, pcUserID, {pstCarPortInfo}, [&](Op &op) { return soap_call_SDK_GetCarPortCfg(OP_ARGS, pcUserID, ulChannel, pstCarPortInfo); });
}

constexpr Row kSetCarPortCfg{"input param invalid, pcUserID[%p] pstCarPortInfo[%p]", kNoUserBlank, "soap_call_SDK_SetCarPortCfg fail"};
// Sends the whole structure without reading first, so start from what QX_SDK_GetCarPortCfg
// returned when only one field is to change.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCarPortCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_CARPORT_INFO_S *pstCarPortInfo)
{
    return call(kSetCarPortCfg, pcUserID, {pstCarPortInfo}, [&](Op &op) { return soap_call_SDK_SetCarPortCfg(OP_ARGS, pcUserID, ulChannel, pstCarPortInfo, op.result); });
}

constexpr Row kGetPlateDetectCfg{"Input param invalid, pcUserID[%p] pstPlateDetectCfg[%p]", kNoUser, "soap_call_SDK_GetPlateDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPlateDetectCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_PLATE_DETECT_CFG_S *pstPlateDetectCfg)
{
    return call(kGetPlateDetectCfg, pcUserID, {pstPlateDetectCfg}, [&](Op &op) { return soap_call_SDK_GetPlateDetectCfg(OP_ARGS, pcUserID, ulChannel, pstPlateDetectCfg); });
}

constexpr Row kSetPlateDetectCfg{"input param invalid, pcUserID[%p] pstPlateDetectCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPlateDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPlateDetectCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_PLATE_DETECT_CFG_S *pstPlateDetectCfg)
{
    return call(kSetPlateDetectCfg, pcUserID, {pstPlateDetectCfg}, [&](Op &op) { return soap_call_SDK_SetPlateDetectCfg(OP_ARGS, pcUserID, ulChannel, pstPlateDetectCfg, op.result); });
}

constexpr Row kGetLedCtrlCfg{"Input param invalid, pcUserID[%p] pstLedCtrlCfg[%p]", kNoUser, "soap_call_SDK_GetLedCtrlCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLedCtrlCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_LED_PARAM_S *pstLedCtrlCfg)
{
    return call(kGetLedCtrlCfg, pcUserID, {pstLedCtrlCfg}, [&](Op &op) { return soap_call_SDK_GetLedCtrlCfg(OP_ARGS, pcUserID, ulChannel, pstLedCtrlCfg); });
}

constexpr Row kSetLedCtrlCfg{"input param invalid, pcUserID[%p] pstLedCtrlCfg[%p]", kNoUserBlank, "soap_call_SDK_SetLedCtrlCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLedCtrlCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_LED_PARAM_S *pstLedCtrlCfg)
{
    // The response goes to op.result and the caller's structure is const, so the returned ULONG is
    // the only sign of failure the caller gets from this function.
    return call(kSetLedCtrlCfg, pcUserID, {pstLedCtrlCfg}, [&](Op &op) { return soap_call_SDK_SetLedCtrlCfg(OP_ARGS, pcUserID, ulChannel, pstLedCtrlCfg, op.result); });
}

/* Violation codes of channel 0. */
constexpr ListShape<QX_SDK_IVA_ILLEGAL_CODE_LIST_S, QUVO_QX_IVA_ILLEGAL_CODE_CFG_S> kIllegalCodeList{
    &QX_SDK_IVA_ILLEGAL_CODE_LIST_S::ulNum,
    &QX_SDK_IVA_ILLEGAL_CODE_LIST_S::__sizeCodeCfg,
    &QX_SDK_IVA_ILLEGAL_CODE_LIST_S::pstCodeCfg,
    offsetof(QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, ulNum),
    offsetof(QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, astCodeCfg),
    NoArray::Fails};
// The first text takes the given length and then the needed one, the second the entry pointer.
// Both the Get and the Set hand over these texts, so a change of wording shows in both.
constexpr ListTexts kIllegalCodeTexts{"BufferLen[%lu] less than need[%lu]", "param invalid, pstCodeCfg[%p]"};

constexpr Row kGetIVAIllegalCode{"Input param invalid, pcUserID[%p] pstIllegalCodeCfg[%p]", kNoUser,
                                 "soap_call_SDK_GetIVAIllegalCode fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAIllegalCode(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                        QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S *pstIllegalCodeCfg)
{
    /* the check text names the block, not the length */
    if (!pcUserID || !pulBufferLen || (*pulBufferLen != 0 && !pstIllegalCodeCfg))
    {
        // A length of 0 may come without a block and goes on to list_get; a length of 64 with a
        // null block stops here. The length pointer is tested before it is read. Since the text
        // has room for the ID and the block only, a log line in which both are non-null means that
        // pulBufferLen was the missing one.
        log_check(kGetIVAIllegalCode, pcUserID, {pstIllegalCodeCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return list_get(kGetIVAIllegalCode, kIllegalCodeTexts, kIllegalCodeList, pcUserID, pulBufferLen, pstIllegalCodeCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_ILLEGAL_CODE_LIST_S *pstWire) {
                        // The length sent is the ulBufferLen that list_get hands in, not
                        // *pulBufferLen, so the choice of length stays with list_get. The response
                        // goes into the wire form, not straight into the caller's block.
                        return soap_call_SDK_GetIVAIllegalCode(OP_ARGS, pcUserID, 0, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVAIllegalCode{"Input param invalid, pcUserID[%p] pstIllegalCode[%p]", kNoUser,
                                 "soap_call_SDK_SetIVAIllegalCode fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAIllegalCode(const CHAR *pcUserID,
                                                        const QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S *pstIllegalCode)
{
    // There is no null test here; the user ID and block go to list_set as they came. The shape is
    // the one the Get uses, so both directions agree on where count and entries lie.
    return list_set(kSetIVAIllegalCode, kIllegalCodeTexts, kIllegalCodeList, pcUserID, pstIllegalCode,
                    [&](Op &op, QX_SDK_IVA_ILLEGAL_CODE_LIST_S *pstWire) {
                        // Traced from inside the lambda, since ahead of list_set a null pcUserID
                        // would reach %s untested.
                        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA Illegal Code", pcUserID);
                        return soap_call_SDK_SetIVAIllegalCode(OP_ARGS, pcUserID, 0, pstWire, op.result);
                    });
}

/* The evidence OSD of channel 0: the fixed part travels as it is, the sub-OSD switches
 * as the list. */
constexpr ListShape<QX_SDK_IVA_EVIDENCE_OSD_LIST_S, QUVO_QX_SUB_OSD_S> kEvidenceOsdList{
    &QX_SDK_IVA_EVIDENCE_OSD_LIST_S::ulComposOSDNum,
    &QX_SDK_IVA_EVIDENCE_OSD_LIST_S::__sizeSubOSD,
    &QX_SDK_IVA_EVIDENCE_OSD_LIST_S::pstSubOSD,
    offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, ulComposOSDNum),
    offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, astSubOSD),
    NoArray::Fails};
constexpr ListTexts kEvidenceOsdTexts{"BufferLen[%lu] less than need[%lu]", "param invalid, pstSubOSD[%p]"};
// The number of bytes ahead of the count. If the count sat at offset 40, bytes 0 to 39 would be
// copied as one piece and the count left to the list code.
constexpr std::size_t kEvidenceFixedPart = offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, ulComposOSDNum);
// Stops the build when the two forms put the count at different offsets, because one memcpy length
// serves both. Only offsets are compared, so the members ahead of the count must be kept in the
// same order and types by hand.
static_assert(offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_S, ulComposOSDNum) == kEvidenceFixedPart,
              "the wire form and the block share the fixed part");

constexpr Row kGetIVAEvidenceOsdCfg{"Input param invalid, pcUserID[%p] pstEviOsdCfg[%p]", kNoUser,
                                    "soap_call_SDK_GetIVAEvidenceOSDCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAEvidenceOsdCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                           QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S *pstEviOsdCfg)
{
    if (!pcUserID || !pulBufferLen || (*pulBufferLen != 0 && !pstEviOsdCfg))
    {
        // The rule is that of the violation codes: a null block is accepted only together with a
        // length of 0.
        log_check(kGetIVAEvidenceOsdCfg, pcUserID, {pstEviOsdCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return list_get(
        kGetIVAEvidenceOsdCfg, kEvidenceOsdTexts, kEvidenceOsdList, pcUserID, pulBufferLen, pstEviOsdCfg,
        [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_EVIDENCE_OSD_LIST_S *pstWire) {
            // The SOAP name spells OSD where the export has Osd, so a case-sensitive search for
            // one misses the other.
            return soap_call_SDK_GetIVAEvidenceOSDCfg(OP_ARGS, pcUserID, 0, ulBufferLen, pstWire);
        },
        [](const QX_SDK_IVA_EVIDENCE_OSD_LIST_S &stWire, void *pvBlock) {
            // Copies from the wire form to the start of the block and stops short of
            // ulComposOSDNum, leaving count and entries to list_get. The copy is bytewise, so a
            // pointer added to the fixed part would arrive as a bare address, without what it
            // points to.
            std::memcpy(pvBlock, &stWire, kEvidenceFixedPart);
        });
}

constexpr Row kSetIVAEvidenceOsdCfg{"Input param invalid, pcUserID[%p], pstEviOsdCfg[%p]", kNoUser,
                                    "soap_call_SDK_SetIVAEvidenceOSDCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAEvidenceOsdCfg(const CHAR *pcUserID,
                                                           const QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S *pstEviOsdCfg)
{
    return list_set(
        kSetIVAEvidenceOsdCfg, kEvidenceOsdTexts, kEvidenceOsdList, pcUserID, pstEviOsdCfg,
        [&](Op &op, QX_SDK_IVA_EVIDENCE_OSD_LIST_S *pstWire) {
            return soap_call_SDK_SetIVAEvidenceOSDCfg(OP_ARGS, pcUserID, 0, pstWire, op.result);
        },
        [](QX_SDK_IVA_EVIDENCE_OSD_LIST_S *pstWire, const void *pvBlock) {
            // The same copy in the sending direction. One byte more would already overwrite part
            // of the wire form's count, which is described by kEvidenceOsdList and not by this
            // step.
            std::memcpy(pstWire, pvBlock, kEvidenceFixedPart);
        });
}

} // extern "C"
