/*
 * Servers and storage targets: one row and one call per export (qx_sdk_ipc_server.h);
 * the FTP pair (the newer operation first, the older one after a failure) and the
 * management-server pair (converted, with the password coded for the wire) at the end.
 */
#include <cstring>

#include "qx_api_engine.h"
#include "qx_api_list.h"
#include "qx_sdk_password.h"
#include "qx_text.h"

using namespace qx::api;

extern "C" {

// Row texts are literal log text. The leading blank, and elsewhere the colon or full stop, belongs
// to the single row and is no shared format.
constexpr Row kGetBasicFtp{"input param invalid, pcUserID[%p] pstBasicFtpCfg[%p]", kNoUserBlank, " soap_call_SDK_GetBasicFTPCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBasicFtp(const CHAR *pcUserID, QUVO_QX_BASIC_FTP_CFG_S *pstBasicFtpCfg)
{
    // The export has no channel parameter, so the fixed 0 fills the operation's channel place.
    return call(kGetBasicFtp, pcUserID, {pstBasicFtpCfg}, [&](Op &op) { return soap_call_SDK_GetBasicFTPCfg(OP_ARGS, pcUserID, 0, pstBasicFtpCfg); });
}

constexpr Row kSetBasicFtp{"input param invalid, pcUserID[%p] pstBasicFtpCfg[%p]", kNoUserBlank, " soap_call_SDK_SetBasicFTPCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBasicFtp(const CHAR *pcUserID, const QUVO_QX_BASIC_FTP_CFG_S *pstBasicFtpCfg)
{
    return call(kSetBasicFtp, pcUserID, {pstBasicFtpCfg}, [&](Op &op) { return soap_call_SDK_SetBasicFTPCfg(OP_ARGS, pcUserID, 0, pstBasicFtpCfg, op.result); });
}

constexpr Row kGetSNMPV3Cfg{"input param invalid, pcUserID[%p] pstSNMPV3Cfg[%p]", kNoUserBlank, " soap_call_SDK_GetSNMPV3Cfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSNMPV3Cfg(const CHAR *pcUserID, QUVO_QX_SNMP_V3_CFG_S *pstSNMPV3Cfg)
{
    return call(kGetSNMPV3Cfg, pcUserID, {pstSNMPV3Cfg}, [&](Op &op) { return soap_call_SDK_GetSNMPV3Cfg(OP_ARGS, pcUserID, 0, pstSNMPV3Cfg); });
}

constexpr Row kSetSNMPV3Cfg{"input param invalid, pcUserID[%p] pstSNMPV3Cfg[%p]", kNoUserBlank, " soap_call_SDK_SetSNMPV3Cfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSNMPV3Cfg(const CHAR *pcUserID, const QUVO_QX_SNMP_V3_CFG_S *pstSNMPV3Cfg)
{
    return call(kSetSNMPV3Cfg, pcUserID, {pstSNMPV3Cfg}, [&](Op &op) { return soap_call_SDK_SetSNMPV3Cfg(OP_ARGS, pcUserID, 0, pstSNMPV3Cfg, op.result); });
}

constexpr Row kGetEmailCfg{"input param invalid, pcUserID[%p] pstEmailCfg[%p]", kNoUserBlank, "soap_call_SDK_GetEmailCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetEmailCfg(const CHAR *pcUserID, QUVO_QX_EMAIL_CFG_S *pstEmailCfg)
{
    // The e-mail operations have no channel place at all: the structure follows pcUserID directly.
    // A 0 copied in from a neighbouring call would not fit the argument list.
    return call(kGetEmailCfg, pcUserID, {pstEmailCfg}, [&](Op &op) { return soap_call_SDK_GetEmailCfg(OP_ARGS, pcUserID, pstEmailCfg); });
}

constexpr Row kSetEmailCfg{"input param invalid: pcUserID[%p], pstEmailCfg[%p].", kNoUser, " soap_call_SDK_SetEmailCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetEmailCfg(const CHAR *pcUserID, const QUVO_QX_EMAIL_CFG_S *pstEmailCfg)
{
    return call(kSetEmailCfg, pcUserID, {pstEmailCfg}, [&](Op &op) { return soap_call_SDK_SetEmailCfg(OP_ARGS, pcUserID, pstEmailCfg, op.result); });
}

constexpr Row kGetManageServerExCfg{"input param invalid, pcUserID[%p] pstManageServerExCfg[%p]", kNoUserBlank, "soap_call_SDK_GetManageServerExCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetManageServerExCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_MANAGE_SERVER_EX_CFG_S *pstManageServerExCfg)
{
    // Here the caller's channel goes out unchanged, and this export does no range check of its own
    // on it.
    return call(kGetManageServerExCfg, pcUserID, {pstManageServerExCfg}, [&](Op &op) { return soap_call_SDK_GetManageServerExCfg(OP_ARGS, pcUserID, ulChannel, pstManageServerExCfg); });
}

constexpr Row kSetManageServerExCfg{"input param invalid, pcUserID[%p] pstManageServerExCfg[%p]", kNoUserBlank, "soap_call_SDK_SetManageServerExCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetManageServerExCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_MANAGE_SERVER_EX_CFG_S *pstManageServerExCfg)
{
    return call(kSetManageServerExCfg, pcUserID, {pstManageServerExCfg}, [&](Op &op) { return soap_call_SDK_SetManageServerExCfg(OP_ARGS, pcUserID, ulChannel, pstManageServerExCfg, op.result); });
}

constexpr Row kGetKZServerCfg{"input param invalid, pcUserID[%p] pstKZServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetKZServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetKZServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_KZ_SERVER_CFG_S *pstKZServerCfg)
{
    return call(kGetKZServerCfg, pcUserID, {pstKZServerCfg}, [&](Op &op) { return soap_call_SDK_GetKZServerCfg(OP_ARGS, pcUserID, ulChannel, pstKZServerCfg); });
}

constexpr Row kSetKZServerCfg{"input param invalid, pcUserID[%p] pstKZServerCfg[%p]", kNoUserBlank, "soap_call_SDK_SetKZServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetKZServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_KZ_SERVER_CFG_S *pstKZServerCfg)
{
    return call(kSetKZServerCfg, pcUserID, {pstKZServerCfg}, [&](Op &op) { return soap_call_SDK_SetKZServerCfg(OP_ARGS, pcUserID, ulChannel, pstKZServerCfg, op.result); });
}

constexpr Row kGetRemoteCtrlServerCfg{"input param invalid, pcUserID[%p] pstRemoteCtrlServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetRemoteCtrlServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRemoteCtrlServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_REMOTE_CTRL_SERVER_CFG_S *pstRemoteCtrlServerCfg)
{
    return call(kGetRemoteCtrlServerCfg, pcUserID, {pstRemoteCtrlServerCfg}, [&](Op &op) { return soap_call_SDK_GetRemoteCtrlServerCfg(OP_ARGS, pcUserID, ulChannel, pstRemoteCtrlServerCfg); });
}

constexpr Row kSetRemoteCtrlServerCfg{"input param invalid, pcUserID[%p] pstRemoteCtrlServerCfg[%p]", kNoUserBlank, "soap_call_SDK_SetRemoteCtrlServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRemoteCtrlServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_REMOTE_CTRL_SERVER_CFG_S *pstRemoteCtrlServerCfg)
{
    return call(kSetRemoteCtrlServerCfg, pcUserID, {pstRemoteCtrlServerCfg}, [&](Op &op) { return soap_call_SDK_SetRemoteCtrlServerCfg(OP_ARGS, pcUserID, ulChannel, pstRemoteCtrlServerCfg, op.result); });
}

constexpr Row kGetNTPServerCfg{"input param invalid, pcUserID[%p] pstNTPServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNTPServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNTPServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NTP_SERVER_CFG_S *pstNTPServerCfg)
{
    return call(kGetNTPServerCfg, pcUserID, {pstNTPServerCfg}, [&](Op &op) { return soap_call_SDK_GetNTPServerCfg(OP_ARGS, pcUserID, ulChannel, pstNTPServerCfg); });
}

constexpr Row kSetNTPServerCfg{"input param invalid, pcUserID[%p] pstNTPServerCfg[%p]", kNoUserBlank, "soap_call_SDK_SetNTPServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNTPServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_NTP_SERVER_CFG_S *pstNTPServerCfg)
{
    return call(kSetNTPServerCfg, pcUserID, {pstNTPServerCfg}, [&](Op &op) { return soap_call_SDK_SetNTPServerCfg(OP_ARGS, pcUserID, ulChannel, pstNTPServerCfg, op.result); });
}

constexpr Row kGetMCCServerCfg{"input param invalid, pcUserID[%p] pstMCCServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetMCCServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetMCCServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_MULTI_CAMARE_CFG_S *pstMCCServerCfg)
{
    // ulChannel is accepted but not used, and 0 goes out, so channels 1 and 2 read the same
    // settings. The operation is GetMCCCfg, although the export is named after the MCC server.
    return call(kGetMCCServerCfg, pcUserID, {pstMCCServerCfg}, [&](Op &op) { return soap_call_SDK_GetMCCCfg(OP_ARGS, pcUserID, 0, pstMCCServerCfg); });
}

constexpr Row kSetMCCServerCfg{"input param invalid: pcUserID[%p], pstMCCServerCfg[%p].", kNoUser, " soap_call_SDK_SetMCCCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetMCCServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_MULTI_CAMARE_CFG_S *pstMCCServerCfg)
{
    return call(kSetMCCServerCfg, pcUserID, {pstMCCServerCfg}, [&](Op &op) { return soap_call_SDK_SetMCCCfg(OP_ARGS, pcUserID, 0, pstMCCServerCfg, op.result); });
}

constexpr Row kGetBNEQServerCfg{"input param invalid, pcUserID[%p] pstBNEQServerCfg[%p]", kNoUserBlank, "soap_call_SDK_GetBNEQServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetBNEQServerCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_BNEQ_SERVER_NUM_S *pstBNEQServerCfg)
{
    return call(kGetBNEQServerCfg, pcUserID, {pstBNEQServerCfg}, [&](Op &op) { return soap_call_SDK_GetBNEQServerCfg(OP_ARGS, pcUserID, 0, pstBNEQServerCfg); });
}

constexpr Row kSetBNEQServerCfg{"input param invalid: pcUserID[%p], pstBNEQServerCfg[%p].", kNoUser, " soap_call_SDK_SetBNEQServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetBNEQServerCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_BNEQ_SERVER_NUM_S *pstBNEQServerCfg)
{
    // As with the MCC pair, the channel stops here: a write for channel 2 goes to the same place
    // as one for channel 0.
    return call(kSetBNEQServerCfg, pcUserID, {pstBNEQServerCfg}, [&](Op &op) { return soap_call_SDK_SetBNEQServerCfg(OP_ARGS, pcUserID, 0, pstBNEQServerCfg, op.result); });
}

constexpr Row kGetLocalStorCfg{"input param invalid pcUserID[%p] pstLocalStorCfg[%p]", kNoUser, " soap_call_SDK_GetLocalStorCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLocalStorCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LOCAL_STOR_INFO_S *pstLocalStorCfg)
{
    return call(kGetLocalStorCfg, pcUserID, {pstLocalStorCfg}, [&](Op &op) { return soap_call_SDK_GetLocalStorCfg(OP_ARGS, pcUserID, ulChlId, pstLocalStorCfg); });
}

constexpr Row kSetLocalStorCfg{"input param invalid: pcUserID[%p], pstLocalStorCfg[%p].", kNoUser, " soap_call_SDK_SetLocalStorCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLocalStorCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LOCAL_STOR_INFO_S *pstLocalStorCfg)
{
    return call(kSetLocalStorCfg, pcUserID, {pstLocalStorCfg}, [&](Op &op) { return soap_call_SDK_SetLocalStorCfg(OP_ARGS, pcUserID, ulChlId, pstLocalStorCfg, op.result); });
}

constexpr Row kGetNASStorCfg{"input param invalid, pcUserID[%p] pstNASCfg[%p]", kNoUserBlank, "soap_call_SDK_GetNASStorCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetNASStorCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_NAS_STOR_CFG_S *pstNASCfg)
{
    return call(kGetNASStorCfg, pcUserID, {pstNASCfg}, [&](Op &op) { return soap_call_SDK_GetNASStorCfg(OP_ARGS, pcUserID, ulChannel, pstNASCfg); });
}

constexpr Row kSetNASStorCfg{"input param invalid: pcUserID[%p], pstNASCfg[%p].", kNoUser, " soap_call_SDK_SetNASStorCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetNASStorCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_NAS_STOR_CFG_S *pstNASCfg)
{
    return call(kSetNASStorCfg, pcUserID, {pstNASCfg}, [&](Op &op) { return soap_call_SDK_SetNASStorCfg(OP_ARGS, pcUserID, ulChannel, pstNASCfg, op.result); });
}

constexpr Row kGetStorPlanCfg{"input param invalid, pcUserID[%p] pstStorPlanCfg[%p]", kNoUserBlank, "soap_call_SDK_GetStorPlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetStorPlanCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_FRONT_STOR_PLAN_CFG_S *pstStorPlanCfg)
{
    // The operation has Front in its name, while this export and its failure text do not. Search
    // for both names when following a log entry to the operation.
    return call(kGetStorPlanCfg, pcUserID, {pstStorPlanCfg}, [&](Op &op) { return soap_call_SDK_GetFrontStorPlanCfg(OP_ARGS, pcUserID, ulChannel, pstStorPlanCfg); });
}

constexpr Row kSetFrontStorPlanCfg{"input param invalid: pcUserID[%p], pstStorPlanCfg[%p].", kNoUser, " soap_call_SDK_SetStorPlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFrontStorPlanCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_FRONT_STOR_PLAN_CFG_S *pstStorPlanCfg)
{
    return call(kSetFrontStorPlanCfg, pcUserID, {pstStorPlanCfg}, [&](Op &op) { return soap_call_SDK_SetFrontStorPlanCfg(OP_ARGS, pcUserID, ulChannel, pstStorPlanCfg, op.result); });
}

constexpr Row kGetSdStorPlanStatus{"input param invalid, pcUserID[%p] pulEnable[%p]", kNoUserBlank, "soap_call_SDK_GetSdStorPlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSdStorPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulEnable)
{
    // The answer is a single ULONG written through pulEnable, not a structure, so the pointer is
    // checked like any other output.
    return call(kGetSdStorPlanStatus, pcUserID, {pulEnable}, [&](Op &op) { return soap_call_SDK_GetSdStorPlanStatus(OP_ARGS, pcUserID, ulChannel, pulEnable); });
}

// One %p only: the new status arrives by value, which leaves no pointer to check besides pcUserID.
constexpr Row kSetSdStorPlanStatus{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetSdStorPlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSdStorPlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPlanStatus)
{
    // The empty braces match the single %p of the row. The operation wants the status by address,
    // so it gets the address of the parameter itself, which lives until the export returns. A
    // status of 0 is therefore sent like any other value.
    return call(kSetSdStorPlanStatus, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetSdStorPlanStatus(OP_ARGS, pcUserID, ulChannel, &ulPlanStatus, op.result); });
}

constexpr Row kGetOnvifDisconStoreCfg{"input param invalid, pcUserID[%p] pstOnvifDisconStoreCfg[%p]", kNoUserBlank, "soap_call_SDK_GetOnvifDisconStoreCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOnvifDisconStoreCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S *pstOnvifDisconStoreCfg)
{
    return call(kGetOnvifDisconStoreCfg, pcUserID, {pstOnvifDisconStoreCfg}, [&](Op &op) { return soap_call_SDK_GetOnvifDisconStoreCfg(OP_ARGS, pcUserID, ulChannel, pstOnvifDisconStoreCfg); });
}

constexpr Row kSetOnvifDisconStoreCfg{"input param invalid: pcUserID[%p], pstOnvifDisconStoreCfg[%p].", kNoUser, " soap_call_SDK_SetOnvifDisconStoreCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOnvifDisconStoreCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_ONVIF_DISCONNECT_STORE_CFG_S *pstOnvifDisconStoreCfg)
{
    return call(kSetOnvifDisconStoreCfg, pcUserID, {pstOnvifDisconStoreCfg}, [&](Op &op) { return soap_call_SDK_SetOnvifDisconStoreCfg(OP_ARGS, pcUserID, ulChannel, pstOnvifDisconStoreCfg, op.result); });
}

/* The FTP block: the settings up to the advanced names (the header), then the names. */
constexpr std::size_t kFtpHeader = offsetof(QUVO_QX_FTP_CFG_S, astFTPPicAdvanceName);
// One advanced name takes this many bytes. The names follow one another without gaps from
// kFtpHeader on, so entry n starts at kFtpHeader + n * kFtpEntry: entry 2 stands at 2336 + 144 =
// 2480.
constexpr std::size_t kFtpEntry = sizeof(QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S);
// The sizes are part of the binary interface, and a changed field or packing stops the build here.
// 2336 + 72 = 2408 also shows that the declared structure holds exactly one name, with no padding
// after it; further names need a caller's buffer larger than the structure.
static_assert(kFtpHeader == 2336 && kFtpEntry == 72 && sizeof(QUVO_QX_FTP_CFG_S) == 2408, "FTP block");

// Both rows share the check text and differ in the failure text, so the log tells which of the two
// operations failed.
constexpr Row kGetFTPCfg{"input param invalid, pcUserID[%p] pstFTPCfg[%p]", kNoUserBlank,
                         "soap_call_SDK_GetNewFTPCfg fail"};
constexpr Row kGetFTPCfgOlder{"input param invalid, pcUserID[%p] pstFTPCfg[%p]", kNoUserBlank,
                              "soap_call_SDK_GetFTPCfg fail"};
/* A list that fits keeps the caller's length; the older form needs one whole entry. */
constexpr LengthRow kFtpLength{"BufferLen[%lu] less than need[%lu]", FitLength::Kept, kGetFTPCfg};
// pstFTPCfg is the start of a buffer of *pulBufferLen bytes, not necessarily one plain structure.
// The newer operation is read into a wire structure and then converted, while the older one writes
// directly into the caller's block.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFTPCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferLen,
                                                QUVO_QX_FTP_CFG_S *pstFTPCfg)
{
    // Three pointers are tested by hand because the length is read and written here as well. The
    // row prints only two of them, so a log entry showing two good pointers means that
    // pulBufferLen was null.
    if (!pcUserID || !pulBufferLen || !pstFTPCfg)
    {
        log_check(kGetFTPCfg, pcUserID, {pstFTPCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // One frame serves the whole export: it is opened once, and both the newer and the older
    // operation run on it. It must stay in scope until the names have been copied out.
    Frame frame(kGetFTPCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The length is read once before anything can change *pulBufferLen, and this value goes out
    // with the request.
    const ULONG ulLen = *pulBufferLen;
    // The wire form has a count and a pointer to the names where the caller's block has them
    // inline, so the answer cannot be read straight into the block. Zeroing leaves a count of 0
    // and a null pointer for whatever the answer does not fill.
    QX_SDK_FTP_CFG_S stWire;
    std::memset(&stWire, 0, sizeof stWire);
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetNewFTPCfg(OP_ARGS, pcUserID, ulChannel, ulLen, &stWire); });
    if (ulRet != ERR_SDK_SUCCEED && !frame.device_answered())
        return ulRet; /* no device answer: asking again would only wait again */
    if (ulRet != ERR_SDK_SUCCEED)
    {
        /* A device without the advanced list answers the older form with a fault: one
         * entry, read straight into the block, which must hold it. */
        return give_length(kFtpLength, pulBufferLen, sizeof(QUVO_QX_FTP_CFG_S), [&] {
            // The same frame runs again, but under the older row, so a failure is reported with
            // the older operation's name. Its result replaces that of the newer one.
            return frame.run_as(kGetFTPCfgOlder,
                                [&](Op &op) { return soap_call_SDK_GetFTPCfg(OP_ARGS, pcUserID, ulChannel, pstFTPCfg); });
        });
    }
    // Only a successful newer call gets this far. The count the device states sets the room asked
    // for, whatever number of entries came with it.
    const ULONG ulStated = stWire.ulNum;
    // The copying is handed over as a lambda together with the need, so the length can be judged
    // before the caller's block is written. Three names end at 2336 + 3 * 72 = 2552, so a buffer
    // of 2408 bytes would be too short.
    return give_length(kFtpLength, pulBufferLen, list_need(kFtpHeader, kFtpEntry, ulStated), [&] {
        // The stated count, the pointer and the size of the received array all go into the number
        // to copy. The buffer was measured by ulStated, so this number must not become larger than
        // that.
        const ULONG ulCopied = list_copied(ulStated, stWire.pstFTPPicNameAdvanceCfg, stWire.__sizeFTPPicNameAdvanceCfg);
        pstFTPCfg->bAdvance = stWire.bAdvance;
        // The caller gets the number of names really copied, not the stated one, so a loop over
        // ulElementNum stays within what was written.
        pstFTPCfg->ulElementNum = ulCopied;
        pstFTPCfg->stFTPBaseCfg = stWire.stFTPBaseCfg;
        pstFTPCfg->stFTPPicName = stWire.stFTPPicName;
        pstFTPCfg->stFTPEPPicName = stWire.stFTPEPPicName;
        // The size is that of the wire array, here and in the next line, so the caller's arrays
        // must not be smaller.
        std::memcpy(pstFTPCfg->astFTPPhotoPath, stWire.astFTPPhotoPath, sizeof stWire.astFTPPhotoPath);
        std::memcpy(pstFTPCfg->astFTPEPPhotoPath, stWire.astFTPEPPhotoPath, sizeof stWire.astFTPEPPhotoPath);
        // With no names the pointer may be null, and memcpy must not be given a null pointer even
        // for 0 bytes. The target is reached by byte offset from the block's start because the
        // names may run past the one-entry array the structure declares.
        if (ulCopied)
            std::memcpy(reinterpret_cast<unsigned char *>(pstFTPCfg) + kFtpHeader, stWire.pstFTPPicNameAdvanceCfg,
                        kFtpEntry * ulCopied);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr Row kSetFTPCfg{"input param invalid: pcUserID[%p], pstFTPCfg[%p].", kNoUser,
                         " soap_call_SDK_SetNewFTPCfg fail"};
constexpr Row kSetFTPCfgOlder{"input param invalid: pcUserID[%p], pstFTPCfg[%p].", kNoUser,
                              " soap_call_SDK_SetFTPCfg fail"};
// The advanced form is tried first and the older one only after a refusal. The structure carries
// no buffer length, so the block must really hold ulElementNum names.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFTPCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_FTP_CFG_S *pstFTPCfg)
{
    if (!pcUserID || !pstFTPCfg)
    {
        log_check(kSetFTPCfg, pcUserID, {pstFTPCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kSetFTPCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    /* The advanced names go out where they stand in the caller's block. */
    QX_SDK_FTP_CFG_S stWire;
    // Zeroed so that a wire field not set below goes out as 0 and not as leftover stack content.
    std::memset(&stWire, 0, sizeof stWire);
    stWire.bAdvance = pstFTPCfg->bAdvance;
    stWire.stFTPBaseCfg = pstFTPCfg->stFTPBaseCfg;
    stWire.stFTPPicName = pstFTPCfg->stFTPPicName;
    stWire.stFTPEPPicName = pstFTPCfg->stFTPEPPicName;
    // Sized by the target, so the wire arrays are filled exactly and the caller's arrays must be
    // at least as long.
    std::memcpy(stWire.astFTPPhotoPath, pstFTPCfg->astFTPPhotoPath, sizeof stWire.astFTPPhotoPath);
    std::memcpy(stWire.astFTPEPPhotoPath, pstFTPCfg->astFTPEPPhotoPath, sizeof stWire.astFTPEPPhotoPath);
    stWire.ulNum = pstFTPCfg->ulElementNum;
    // The array size is an int on the wire side, so a larger count is capped before the cast:
    // 3000000000 becomes 2147483647 and not a negative size. ulNum above keeps the caller's count
    // as it was given.
    stWire.__sizeFTPPicNameAdvanceCfg =
        pstFTPCfg->ulElementNum > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(pstFTPCfg->ulElementNum);
    // The wire structure has no const pointer, hence the cast; the names are only read for
    // sending. They still belong to the caller and must not be freed through stWire.
    stWire.pstFTPPicNameAdvanceCfg = const_cast<QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S *>(pstFTPCfg->astFTPPicAdvanceName);
    ulRet = frame.run(
        [&](Op &op) { return soap_call_SDK_SetNewFTPCfg(OP_ARGS, pcUserID, ulChannel, &stWire, op.result); });
    if (ulRet == ERR_SDK_SUCCEED || !frame.device_answered())
        return ulRet; /* the older form only for a device that refused the newer one */
    // The older operation gets the caller's block itself instead of stWire, because it uses the
    // public structure. What it returns is the final result, and the newer operation's refusal is
    // not passed on.
    return frame.run_as(kSetFTPCfgOlder,
                        [&](Op &op) { return soap_call_SDK_SetFTPCfg(OP_ARGS, pcUserID, ulChannel, pstFTPCfg, op.result); });
}

/* The management server: the wire form carries the password in the login's text coding. */
constexpr Row kGetManageServerCfg{"input param invalid, pcUserID[%p] pstManageServerCfg[%p]", kNoUserBlank,
                                  "soap_call_SDK_GetManageServerCfg fail"};
// The caller's structure stays untouched if an argument is null or the frame does not open. Once
// the operation has run, it is overwritten even on failure, so a caller cannot count on its former
// content after an error.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetManageServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         QUVO_QX_MANAGE_SERVER_CFG_S *pstManageServerCfg)
{
    if (!pcUserID || !pstManageServerCfg)
    {
        log_check(kGetManageServerCfg, pcUserID, {pstManageServerCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kGetManageServerCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_MANAGE_SERVER_CFG_S stWire;
    // The conversion below does not look at ulRet, so the wire structure must hold defined values
    // before the call. Without this, a failed call would hand stack content to the caller.
    std::memset(&stWire, 0, sizeof stWire);
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetManageServerCfg(OP_ARGS, pcUserID, ulChannel, &stWire); });

    /* Converted whatever came back: after a failure that is an empty answer. */
    pstManageServerCfg->ulProtocol = stWire.ulProtocol;
    qx::copy_field(pstManageServerCfg->szDeviceID, stWire.szDeviceID);
    pstManageServerCfg->stServerAddr = stWire.stServerAddr;
    qx::copy_field(pstManageServerCfg->szServerID, stWire.szServerID);
    // One byte more than the wire field, so coded text that fills the field to its last byte still
    // has room for a terminating zero before it is decoded.
    char szCoded[sizeof stWire.szEncPassword + 1];
    qx::copy_field(szCoded, stWire.szEncPassword);
    // The decoder writes into a buffer of its own size limit, not into the caller's field, which
    // may have another length. It starts as an empty string, so if the decoder writes nothing, an
    // empty password is handed out.
    char szPassword[qx::kPasswordDecodedMax] = {0};
    (void)QX_SDK_DecryptPassword(szCoded, szPassword);
    qx::copy_field(pstManageServerCfg->szPassword, szPassword);
    std::memset(szPassword, 0, sizeof szPassword);

    // The address was taken over with the whole stServerAddr and may fill its field without a
    // zero. The copy has one byte more, so that %s finds an end.
    char szAddr[sizeof pstManageServerCfg->stServerAddr.szIPAddr + 1];
    qx::copy_field(szAddr, pstManageServerCfg->stServerAddr.szIPAddr);
    QX_API_LOG(QX_SDK_LOG_ERROR, 0, "get szDeviceID(%s) stServerAddr(%s:%hu) fail.", pstManageServerCfg->szDeviceID,
               szAddr, pstManageServerCfg->stServerAddr.usPort);
    // This is the result of the operation alone; that of the password decoding is dropped above
    // and does not reach the caller.
    return ulRet;
}

constexpr Row kSetManageServerCfg{"input param invalid, pcUserID[%p] pstManageServerCfg[%p]", kNoUserBlank,
                                  "soap_call_SDK_SetManageServerCfg fail"};
// The password is coded before the operation runs, so a coding failure ends the export with
// nothing of the configuration sent.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetManageServerCfg(const CHAR *pcUserID, ULONG ulChannel,
                                                         const QUVO_QX_MANAGE_SERVER_CFG_S *pstManageServerCfg)
{
    if (!pcUserID || !pstManageServerCfg)
    {
        log_check(kSetManageServerCfg, pcUserID, {pstManageServerCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kSetManageServerCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_MANAGE_SERVER_CFG_S stWire;
    std::memset(&stWire, 0, sizeof stWire);
    // Exactly as long as the wire field, without the extra byte of the read side, because it is
    // copied whole into that field. The zeros fill whatever the coded text leaves over.
    char szCoded[sizeof stWire.szEncPassword] = {0};
    const char *pcPassword = pstManageServerCfg->szPassword;
    // The search for the end stops at the field's size, so a password that fills the field without
    // a terminating zero is taken in full. An empty password gives length 0 and still goes through
    // the coding.
    const ULONG ulLen = static_cast<ULONG>(strnlen(pcPassword, sizeof pstManageServerCfg->szPassword));
    // The last argument is the room in szCoded, and so the room on the wire. A failure comes back
    // as ERR_SDK_COMMON_FAIL, whatever code the coding itself gave.
    if (QX_SDK_EncryptPassword(szCoded, pcPassword, ulLen, sizeof szCoded) != ERR_SDK_SUCCEED)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Encrypt Password Failed.");
        return ERR_SDK_COMMON_FAIL;
    }
    std::memcpy(stWire.szEncPassword, szCoded, sizeof stWire.szEncPassword);
    stWire.ulProtocol = pstManageServerCfg->ulProtocol;
    // The lengths come from the wire fields, for the device ID as for the server ID below, so the
    // public fields must not be shorter. Whole fields are copied, which also takes over text that
    // has no terminating zero.
    std::memcpy(stWire.szDeviceID, pstManageServerCfg->szDeviceID, sizeof stWire.szDeviceID);
    stWire.stServerAddr = pstManageServerCfg->stServerAddr;
    std::memcpy(stWire.szServerID, pstManageServerCfg->szServerID, sizeof stWire.szServerID);
    // stWire is only borrowed for the call and must keep its content until run returns; that is
    // why it is cleared after this step and not before.
    ulRet = frame.run(
        [&](Op &op) { return soap_call_SDK_SetManageServerCfg(OP_ARGS, pcUserID, ulChannel, &stWire, op.result); });
    std::memset(&stWire, 0, sizeof stWire); /* the coded password goes with the call */
    return ulRet;
}

} // extern "C"
