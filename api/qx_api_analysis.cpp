/*
 * Analysis rules and switches: one row and one call per export (qx_sdk_ipc_analysis.h);
 * the rule list, the smart rule and the stay-time list, with their check texts that show
 * the caller's length and the union members chosen from the rule type, at the end.
 */
#include "qx_api_list.h"
#include "qx_sdk_log.h"

using namespace qx::api;

namespace
{
/* The union member each rule type of the rule list sends. */
constexpr SelectorRow kRuleKinds[] = {
    {1, 1},   /* stPicketLine */
    {2, 2},   /* stPicketArea */
    {4, 3},   /* stAreaStay */
    {8, 4},   /* stObjectStatus */
    {256, 5}, /* stIllegalParking */
    {16, 6},  /* stPressLine */
    {32, 7},  /* stConverseCfg */
};

/* The union member each rule type of the smart rule sends. */
constexpr SelectorRow kSmartRuleKinds[] = {
    {1, 1},                                                                  /* stPicketLine */
    {2, 2},    {4, 2},    {8, 2},   {512, 2}, {4096, 2}, {8192, 2}, {16384, 2}, /* stPicketArea */
    {64, 3},                                                                 /* stFace */
    {1024, 4}, {2048, 4},                                                    /* stScene */
};

/* The rule types whose request names the trigger direction of the area member. */
bool sends_trigger_direction(ULONG ulRuleType)
{
    // This set is narrower than the rows of kSmartRuleKinds that map to the area member. Type 4,
    // for example, also selects stPicketArea but gets false here, so its Get request carries
    // direction 0. A new area type therefore needs a row in the map and, if its direction has to
    // reach the device, a place in this test too.
    return ulRuleType == 2 || ulRuleType == 8;
}

/* The check of a list Get whose text shows the length the caller gave (0 without one). */
bool list_args_valid(const char *pcText, const char *pcUserID, const ULONG *pulBufferLen, const void *pvBlock)
{
    // The order of the tests matters: pulBufferLen has to be known non-null before it is read. A
    // length of 0 passes without a block, whereas any other length needs one. With a user, length
    // 0 and a null block the result is true; with length 512 and a null block the failure is
    // logged with 512 and the result is false.
    if (pcUserID && pulBufferLen && (*pulBufferLen == 0 || pvBlock))
        return true;
    // The three values after the text go through variadic arguments, which are not converted to
    // match a format, hence the casts to void pointer and unsigned long. Each text handed to this
    // function has to name them in this order: user as %p, block as %p, length as %lu. The logged
    // line is the one in this helper, so the text is what tells the exports apart.
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, kSource, __LINE__, pcText,
                    static_cast<const void *>(pcUserID), pvBlock,
                    static_cast<unsigned long>(pulBufferLen ? *pulBufferLen : 0));
    return false;
}

// Ties two layouts of the same list together. The wire structure holds a count, a gSOAP __size
// field and a pointer to the entries, while the caller's block holds its entries inline and is
// described by offsets. The member pointers are checked by type, but an offset is a plain number,
// so one taken from the wrong block structure would still compile.
constexpr ListShape<QX_SDK_IVA_RULE_LIST_S, QUVO_QX_IVA_RULE_S> kRuleList{
    &QX_SDK_IVA_RULE_LIST_S::ulNum,         &QX_SDK_IVA_RULE_LIST_S::__sizeIVARule,
    &QX_SDK_IVA_RULE_LIST_S::pstIVARule,    offsetof(QX_SDK_IVA_RULE_LIST_BLOCK_S, ulNum),
    offsetof(QX_SDK_IVA_RULE_LIST_BLOCK_S, astIVARule), NoArray::Fails};
// Same pairing as kRuleList, for the stay-time entries. Both the count offset and the array offset
// must come from the stay-time block, because its layout need not match that of the rule block.
constexpr ListShape<QX_SDK_IVA_STAY_TIME_LIST_S, QUVO_QX_IVA_STAY_TIME_S> kStayTimeList{
    &QX_SDK_IVA_STAY_TIME_LIST_S::ulNum,    &QX_SDK_IVA_STAY_TIME_LIST_S::__sizeIVAStayTimeCfg,
    &QX_SDK_IVA_STAY_TIME_LIST_S::pstIVAStayTimeCfg, offsetof(QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, ulNum),
    offsetof(QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, astIVAStayTimeCfg), NoArray::Fails};
// Shared by the texts of both lists. The two %lu stand for the length given and the length needed,
// in that order, so both arguments have to be unsigned long.
constexpr const char *kListShort = "BufferLen[%lu] less than need[%lu]";
} // namespace

extern "C" {

// The check text has one %p for the user and one for each pointer in the braces of the matching
// call, in the same order. Adding a pointer to that list means adding a placeholder here. The row
// also records its own source line for the log, so moving it changes the line that is reported.
constexpr Row kGetPeopleCntCfg{"Input param invalid, pcUserID[%p] pstPeopleCountcfg[%p]", kNoUser, "soap_call_SDK_GetPeopleCntCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPeopleCntCfg(const CHAR *pcUserID, QUVO_QX_PEOPLE_COUNT_CFG_S *pstPeopleCountcfg)
{
    // The 0 after pcUserID is the channel, the position where the custom configuration calls pass
    // ulChannel. As is usual with gSOAP, the last argument is where the answer goes, here the
    // caller's own structure. The lambda captures by reference, so it is valid only while this
    // function is running.
    return call(kGetPeopleCntCfg, pcUserID, {pstPeopleCountcfg}, [&](Op &op) { return soap_call_SDK_GetPeopleCntCfg(OP_ARGS, pcUserID, 0, pstPeopleCountcfg); });
}

constexpr Row kSetPeopleCntCfg{"Input param invalid, pcUserID[%p] pstPeopleCountcfg[%p]", kNoUser, "soap_call_SDK_SetPeopleCntCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPeopleCntCfg(const CHAR *pcUserID, const QUVO_QX_PEOPLE_COUNT_CFG_S *pstPeopleCountcfg)
{
    // A Set has no structure to fill for the caller, so the answer goes to op.result in the last
    // position, and the caller's structure moves one place forward as pure input.
    return call(kSetPeopleCntCfg, pcUserID, {pstPeopleCountcfg}, [&](Op &op) { return soap_call_SDK_SetPeopleCntCfg(OP_ARGS, pcUserID, 0, pstPeopleCountcfg, op.result); });
}

constexpr Row kGetSmartTrafficCfg{"Input param invalid, pcUserID[%p] pstTrafficCfg[%p]", kNoUser, "soap_call_SDK_GetSmartTrafficCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartTrafficCfg(const CHAR *pcUserID, QUVO_QX_SMART_TRAFFIC_CFG_S *pstTrafficCfg)
{
    // The structure is listed in the braces as well as captured by the lambda: the list is what
    // gets checked for null, and the capture is what the operation uses. Leaving it out of the
    // list would let a null pointer reach the operation unchecked.
    return call(kGetSmartTrafficCfg, pcUserID, {pstTrafficCfg}, [&](Op &op) { return soap_call_SDK_GetSmartTrafficCfg(OP_ARGS, pcUserID, 0, pstTrafficCfg); });
}

constexpr Row kSetSmartTrafficCfg{"Input param invalid, pcUserID[%p] pstTrafficCfg[%p]", kNoUser, "soap_call_SDK_SetSmartTrafficCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartTrafficCfg(const CHAR *pcUserID, const QUVO_QX_SMART_TRAFFIC_CFG_S *pstTrafficCfg)
{
    return call(kSetSmartTrafficCfg, pcUserID, {pstTrafficCfg}, [&](Op &op) { return soap_call_SDK_SetSmartTrafficCfg(OP_ARGS, pcUserID, 0, pstTrafficCfg, op.result); });
}

constexpr Row kGetSmartOSDCfg{"Input param invalid, pcUserID[%p] pstOSDCfg[%p]", kNoUser, "soap_call_SDK_GetSmartOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartOSDCfg(const CHAR *pcUserID, QUVO_QX_SMART_OSD_CFG_S *pstOSDCfg)
{
    return call(kGetSmartOSDCfg, pcUserID, {pstOSDCfg}, [&](Op &op) { return soap_call_SDK_GetSmartOSDCfg(OP_ARGS, pcUserID, 0, pstOSDCfg); });
}

constexpr Row kSetSmartOSDCfg{"Input param invalid, pcUserID[%p] pstOSDCfg[%p]", kNoUser, "soap_call_SDK_SetSmartOSDCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartOSDCfg(const CHAR *pcUserID, const QUVO_QX_SMART_OSD_CFG_S *pstOSDCfg)
{
    return call(kSetSmartOSDCfg, pcUserID, {pstOSDCfg}, [&](Op &op) { return soap_call_SDK_SetSmartOSDCfg(OP_ARGS, pcUserID, 0, pstOSDCfg, op.result); });
}

// The failure text has a %s for the user, unlike the plain texts of the rows above. A row may use
// either form, as the failure text is independent of the check text.
constexpr Row kGetIllegalCfg{"Input param invalid, pcUserID[%p] pstIllegalCfg[%p]", kNoUser, "soap_call_SDK_GetIllegalCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIllegalCfg(const CHAR *pcUserID, QUVO_QX_IVA_ILLEGAL_CFG_S *pstIllegalCfg)
{
    // The outcome is held in a variable instead of being returned at once, so that the trace line
    // below can depend on it.
    ULONG ulRet = call(kGetIllegalCfg, pcUserID, {pstIllegalCfg}, [&](Op &op) { return soap_call_SDK_GetIllegalCfg(OP_ARGS, pcUserID, 0, pstIllegalCfg); });
    // Reached with a usable pcUserID for the %s, since a null one is refused by the argument check
    // and does not end in success. The line is an extra trace and leaves the returned code as it
    // is.
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get Illegal Config ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIllegalCfg{"Input param invalid, pcUserID[%p] pstIllegalCfg[%p]", kNoUser, "soap_call_SDK_SetIllegalCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIllegalCfg(const CHAR *pcUserID, const QUVO_QX_IVA_ILLEGAL_CFG_S *pstIllegalCfg)
{
    return call(kSetIllegalCfg, pcUserID, {pstIllegalCfg}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set Illegal Config ok", pcUserID);
        return soap_call_SDK_SetIllegalCfg(OP_ARGS, pcUserID, 0, pstIllegalCfg, op.result);
    });
}

constexpr Row kGetIVAEnable{"Input param invalid, pcUserID[%p] pbIVAEnable[%p]", kNoUser, "soap_call_SDK_GetIVAEnable fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAEnable(const CHAR *pcUserID, BOOL_T *pbIVAEnable)
{
    // Here the answer is a single BOOL_T written through the caller's pointer, so that pointer is
    // checked in the same way as a structure would be.
    ULONG ulRet = call(kGetIVAEnable, pcUserID, {pbIVAEnable}, [&](Op &op) { return soap_call_SDK_GetIVAEnable(OP_ARGS, pcUserID, 0, pbIVAEnable); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA Enable ok", pcUserID);
    return ulRet;
}

// The new value is passed by value and cannot be null, so the text has a %p for the user alone and
// the call passes an empty list. Text and list have to stay in step: a second %p here would have
// no argument to print.
constexpr Row kSetIVAEnable{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVAEnable fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAEnable(const CHAR *pcUserID, BOOL_T bIVAEnable)
{
    return call(kSetIVAEnable, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA Enable ok, Enable[%lu]", pcUserID, static_cast<unsigned long>(bIVAEnable));
        return soap_call_SDK_SetIVAEnable(OP_ARGS, pcUserID, 0, bIVAEnable, op.result);
    });
}

constexpr Row kGetIVALinkStorSwitch{"Input param invalid, pcUserID[%p] pbIVALinkStorSwitch[%p]", kNoUser, "soap_call_SDK_GetIVALinkStorSwitch fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALinkStorSwitch(const CHAR *pcUserID, BOOL_T *pbIVALinkStorSwitch)
{
    ULONG ulRet = call(kGetIVALinkStorSwitch, pcUserID, {pbIVALinkStorSwitch}, [&](Op &op) { return soap_call_SDK_GetIVALinkStorSwitch(OP_ARGS, pcUserID, 0, pbIVALinkStorSwitch); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVALinkStorSwitch ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVALinkStorSwitch{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVALinkStorSwitch fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALinkStorSwitch(const CHAR *pcUserID, BOOL_T bIVALinkStorSwitch)
{
    return call(kSetIVALinkStorSwitch, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVALinkStorSwitch ok, Enable[%lu]", pcUserID, static_cast<unsigned long>(bIVALinkStorSwitch));
        return soap_call_SDK_SetIVALinkStorSwitch(OP_ARGS, pcUserID, 0, bIVALinkStorSwitch, op.result);
    });
}

constexpr Row kGetIVASimilarLPFilter{"Input param invalid, pcUserID[%p] pstIVASimilarLPFilter[%p]", kNoUser, "soap_call_SDK_GetIVASimilarLPFilter fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVASimilarLPFilter(const CHAR *pcUserID, QUVO_QX_IVA_SIMILAR_LP_FILTER_S *pstIVASimilarLPFilter)
{
    return call(kGetIVASimilarLPFilter, pcUserID, {pstIVASimilarLPFilter}, [&](Op &op) { return soap_call_SDK_GetIVASimilarLPFilter(OP_ARGS, pcUserID, 0, pstIVASimilarLPFilter); });
}

constexpr Row kSetIVASimilarLPFilter{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVASimilarLPFilter fail, UserID[%s]"};
// The structure arrives as a copy, unlike in the Get, which needs the caller's address to write
// to. There is no pointer to check, and changes made to the copy would not be seen by the caller.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVASimilarLPFilter(const CHAR *pcUserID, QUVO_QX_IVA_SIMILAR_LP_FILTER_S stIVASimilarLPFilter)
{
    return call(kSetIVASimilarLPFilter, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA Similar LP Filter ok, ulIVASimilarLPFilter[%lu]", pcUserID, static_cast<unsigned long>(stIVASimilarLPFilter.ulIVASimilarLPFilter));
        return soap_call_SDK_SetIVASimilarLPFilter(OP_ARGS, pcUserID, 0, stIVASimilarLPFilter, op.result);
    });
}

constexpr Row kGetIVALPCheck{"Input param invalid, pcUserID[%p] pstIVALPCheck[%p]", kNoUser, "soap_call_SDK_GetIVALPCheck fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVALPCheck(const CHAR *pcUserID, QUVO_QX_IVA_LP_CHECK_S *pstIVALPCheck)
{
    return call(kGetIVALPCheck, pcUserID, {pstIVALPCheck}, [&](Op &op) { return soap_call_SDK_GetIVALPCheck(OP_ARGS, pcUserID, 0, pstIVALPCheck); });
}

constexpr Row kSetIVALPCheck{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVALPCheck fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVALPCheck(const CHAR *pcUserID, QUVO_QX_IVA_LP_CHECK_S stIVALPCheck)
{
    return call(kSetIVALPCheck, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA PL Check ok, ulIVALPCheck[%lu]", pcUserID, static_cast<unsigned long>(stIVALPCheck.ulIVALPCheck));
        return soap_call_SDK_SetIVALPCheck(OP_ARGS, pcUserID, 0, stIVALPCheck, op.result);
    });
}

constexpr Row kGetIVAFDConfig{"Input param invalid, pcUserID[%p] pulIVAFDConfig[%p]", kNoUser, "soap_call_SDK_GetIVAFDConfig fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAFDConfig(const CHAR *pcUserID, QUVO_QX_IVA_FD_CFG_S *pulIVAFDConfig)
{
    // Despite its pul prefix the pointer leads to a whole configuration structure, not to a ULONG,
    // so it is handed on as it is, with no length or count beside it.
    ULONG ulRet = call(kGetIVAFDConfig, pcUserID, {pulIVAFDConfig}, [&](Op &op) { return soap_call_SDK_GetIVAFDConfig(OP_ARGS, pcUserID, 0, pulIVAFDConfig); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA FD CONFIG ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVAFDConfig{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVAFDConfig fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAFDConfig(const CHAR *pcUserID, QUVO_QX_IVA_FD_CFG_S stIVAFDConfig)
{
    return call(kSetIVAFDConfig, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetIVAFDConfig(OP_ARGS, pcUserID, 0, stIVAFDConfig, op.result); });
}

constexpr Row kGetIVAPersonCountCfg{"Input param invalid, pcUserID[%p] pstIVAPCConfig[%p]", kNoUser, "soap_call_SDK_GetIVAPersonCountCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAPersonCountCfg(const CHAR *pcUserID, QUVO_QX_IVA_PERSON_COUNT_CFG_S *pstIVAPCConfig)
{
    ULONG ulRet = call(kGetIVAPersonCountCfg, pcUserID, {pstIVAPCConfig}, [&](Op &op) { return soap_call_SDK_GetIVAPersonCountCfg(OP_ARGS, pcUserID, 0, pstIVAPCConfig); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA PC CONFIG ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVAPersonCountCfg{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVAPersonCountCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAPersonCountCfg(const CHAR *pcUserID, QUVO_QX_IVA_PERSON_COUNT_CFG_S stIVAPCConfig)
{
    return call(kSetIVAPersonCountCfg, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetIVAPersonCountCfg(OP_ARGS, pcUserID, 0, stIVAPCConfig, op.result); });
}

constexpr Row kGetIVAMode{"Input param invalid, pcUserID[%p] pulIVAMode[%p]", kNoUser, "soap_call_SDK_GetIVAMode fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAMode(const CHAR *pcUserID, ULONG *pulIVAMode)
{
    // The mode is passed back as a plain ULONG and is not compared with any range here; whatever
    // value the operation delivers is what the caller gets.
    ULONG ulRet = call(kGetIVAMode, pcUserID, {pulIVAMode}, [&](Op &op) { return soap_call_SDK_GetIVAMode(OP_ARGS, pcUserID, 0, pulIVAMode); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA Mode ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVAMode{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVAMode fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAMode(const CHAR *pcUserID, ULONG ulIVAMode)
{
    return call(kSetIVAMode, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA Mode ok, Mode[%lu]", pcUserID, static_cast<unsigned long>(ulIVAMode));
        return soap_call_SDK_SetIVAMode(OP_ARGS, pcUserID, 0, ulIVAMode, op.result);
    });
}

constexpr Row kGetIVABreakRuleProcCfg{"Input param invalid, pcUserID[%p] pstIVABreakRuleProcCfg[%p]", kNoUser, "soap_call_SDK_GetIVABreakRuleProcCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVABreakRuleProcCfg(const CHAR *pcUserID, QUVO_QX_IVA_BREAK_RULE_CFG_S *pstIVABreakRuleProcCfg)
{
    ULONG ulRet = call(kGetIVABreakRuleProcCfg, pcUserID, {pstIVABreakRuleProcCfg}, [&](Op &op) { return soap_call_SDK_GetIVABreakRuleProcCfg(OP_ARGS, pcUserID, 0, pstIVABreakRuleProcCfg); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA BR Proc Cfg ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVABreakRuleProcCfg{"Input param invalid, pcUserID[%p] pstIVABreakRuleProcCfg[%p]", kNoUser, "soap_call_SDK_SetIVABreakRuleProcCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVABreakRuleProcCfg(const CHAR *pcUserID, const QUVO_QX_IVA_BREAK_RULE_CFG_S *pstIVABreakRuleProcCfg)
{
    // This Set takes its structure by pointer, so the pointer stands in the checked list and the
    // row's text has a second %p, unlike the Sets that take a value.
    return call(kSetIVABreakRuleProcCfg, pcUserID, {pstIVABreakRuleProcCfg}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA BR Proc Cfg ok", pcUserID);
        return soap_call_SDK_SetIVABreakRuleProcCfg(OP_ARGS, pcUserID, 0, pstIVABreakRuleProcCfg, op.result);
    });
}

constexpr Row kGetIVACheckRepeat{"Input param invalid, pcUserID[%p] pulIVACheckTime[%p]", kNoUser, "soap_call_SDK_GetIVACheckRepeat fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACheckRepeat(const CHAR *pcUserID, ULONG *pulIVACheckTime)
{
    ULONG ulRet = call(kGetIVACheckRepeat, pcUserID, {pulIVACheckTime}, [&](Op &op) { return soap_call_SDK_GetIVACheckRepeat(OP_ARGS, pcUserID, 0, pulIVACheckTime); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA CheckRepeat ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVACheckRepeat{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVACheckRepeat fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACheckRepeat(const CHAR *pcUserID, ULONG ulIVACheckTime)
{
    // The result is kept so that the trace line with the new time is written only after the
    // operation has succeeded. Returning the call directly would lose that dependency.
    ULONG ulRet = call(kSetIVACheckRepeat, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetIVACheckRepeat(OP_ARGS, pcUserID, 0, ulIVACheckTime, op.result); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA CheckRepeat ok, IVACheckTime[%lu]", pcUserID, static_cast<unsigned long>(ulIVACheckTime));
    return ulRet;
}

constexpr Row kGetIVAGunSubMode{"Input param invalid, pcUserID[%p] pulIVAGunSubMode[%p]", kNoUser, "soap_call_SDK_GetIVAGunSubMode fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAGunSubMode(const CHAR *pcUserID, ULONG *pulIVAGunSubMode)
{
    ULONG ulRet = call(kGetIVAGunSubMode, pcUserID, {pulIVAGunSubMode}, [&](Op &op) { return soap_call_SDK_GetIVAGunSubMode(OP_ARGS, pcUserID, 0, pulIVAGunSubMode); });
    if (ulRet == ERR_SDK_SUCCEED)
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Get IVA Gun Mode ok", pcUserID);
    return ulRet;
}

constexpr Row kSetIVAGunSubMode{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call_SDK_SetIVAGunSubMode fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAGunSubMode(const CHAR *pcUserID, ULONG ulIVAGunSubMode)
{
    return call(kSetIVAGunSubMode, pcUserID, {}, [&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA Gun Sub Mode ok, Mode[%lu]", pcUserID, static_cast<unsigned long>(ulIVAGunSubMode));
        return soap_call_SDK_SetIVAGunSubMode(OP_ARGS, pcUserID, 0, ulIVAGunSubMode, op.result);
    });
}

// The fourth argument gives this read a receive time-out of its own. Without it the row would fall
// back to the default Timeouts, as the matching Set row does.
constexpr Row kGetIVACustomCfg{"input param invalid, pcUserID[%p] pstQxCustomCfg[%p]", kNoUserBlank, "soap_call_SDK_GetIVACustomCfg fail", kSlowRead};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACustomCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_IVA_CUSTOM_CFG_S *pstQxCustomCfg)
{
    // This pair sends the caller's channel, where the other exports here send a fixed 0. The
    // channel goes into the operation alone: the ulChannel parameter of call is not given and
    // keeps its default of 0. The channel number is not range-checked here.
    return call(kGetIVACustomCfg, pcUserID, {pstQxCustomCfg}, [&](Op &op) { return soap_call_SDK_GetIVACustomCfg(OP_ARGS, pcUserID, ulChannel, pstQxCustomCfg); });
}

constexpr Row kSetIVACustomCfg{"input param invalid, pcUserID[%p] pstQxCustomCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIVACustomCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACustomCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_CUSTOM_CFG_S *pstQxCustomCfg)
{
    return call(kSetIVACustomCfg, pcUserID, {pstQxCustomCfg}, [&](Op &op) { return soap_call_SDK_SetIVACustomCfg(OP_ARGS, pcUserID, ulChannel, pstQxCustomCfg, op.result); });
}

constexpr Row kGetIVADebugCfg{"Input param invalid, pcUserID[%p] pstIVADebugCfg[%p]", kNoUser, "soap_call_SDK_GetIVADebugCfg fail:pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVADebugCfg(const CHAR *pcUserID, QUVO_QX_IVA_DEBUG_CFG_S *pstIVADebugCfg)
{
    return call(kGetIVADebugCfg, pcUserID, {pstIVADebugCfg}, [&](Op &op) { return soap_call_SDK_GetIVADebugCfg(OP_ARGS, pcUserID, 0, pstIVADebugCfg); });
}

// The text for a missing user is kNoUserBlank here and kNoUser in the Get row, so the two are
// logged with different constants. Merging the rows' texts would change what is written to the
// log.
constexpr Row kSetIVADebugCfg{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetIVADebugCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVADebugCfg(const CHAR *pcUserID, QUVO_QX_IVA_DEBUG_CFG_S stIVADebugCfg)
{
    return call(kSetIVADebugCfg, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetIVADebugCfg(OP_ARGS, pcUserID, 0, stIVADebugCfg, op.result); });
}

/* The rule list of channel 0. */
constexpr Row kGetIVARuleCfg{nullptr, kNoUser, "soap_call_SDK_GetIVARuleCfg fail", kSlowRead};
// Used by both the Get and the Set of the rule list. The first text takes two lengths and the
// second a single pointer, so they cannot trade places.
constexpr ListTexts kRuleTexts{kListShort, "param invalid, pstIVARuleCfg[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVARuleCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                    QX_SDK_IVA_RULE_LIST_BLOCK_S *pstIVARuleCfg)
{
    // The check is made here because its text shows a length beside the two pointers, and the row
    // accordingly has a null check text. It has to stay ahead of list_get, so that bad arguments
    // are reported with this text.
    if (!list_args_valid("Input param invalid, pcUserID[%p] pstIVARuleCfg[%p] pulBufferLen[%lu]", pcUserID,
                         pulBufferLen, pstIVARuleCfg))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // The lambda takes its length and its wire list as parameters from list_get instead of reading
    // pulBufferLen or pstIVARuleCfg. The operation fills the wire list, whose entries sit behind a
    // pointer, so the caller's block cannot be passed to it directly.
    return list_get(kGetIVARuleCfg, kRuleTexts, kRuleList, pcUserID, pulBufferLen, pstIVARuleCfg,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_RULE_LIST_S *pstWire) {
                        return soap_call_SDK_GetIVARuleCfg(OP_ARGS, pcUserID, 0, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVARuleCfg{"Input param invalid, pcUserID[%p] pstIVARuleCfg[%p]", kNoUser,
                             "soap_call_SDK_SetIVARuleCfg fail, UserID[%s]"};
// The block is not const, although this is a Set, because the selector of each rule is written
// back into the caller's own entries before sending. Callers must not pass a block in read-only
// memory.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVARuleCfg(const CHAR *pcUserID, QX_SDK_IVA_RULE_LIST_BLOCK_S *pstIVARuleCfg)
{
    return list_set(
        kSetIVARuleCfg, kRuleTexts, kRuleList, pcUserID, pstIVARuleCfg,
        [&](Op &op, QX_SDK_IVA_RULE_LIST_S *pstWire) {
            QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVARule Config ok", pcUserID);
            return soap_call_SDK_SetIVARuleCfg(OP_ARGS, pcUserID, 0, pstWire, op.result);
        },
        [&](QX_SDK_IVA_RULE_LIST_S *pstWire, const void *) {
            /* the session is found: each rule's member follows from its type, in the
             * caller's rules and in the copy that is sent */
            for (int i = 0; i < pstWire->__sizeIVARule; ++i)
            {
                // A reference, so that the selector lands in the caller's entry and not in a
                // temporary. The same index serves both arrays, which relies on the wire entries
                // being in the caller's order. Type 256 gives selector 5 and type 32 gives 7; type
                // 64 has no row in kRuleKinds, so selector_of leaves the caller's value untouched.
                QUVO_QX_IVA_RULE_S &stRule = pstIVARuleCfg->astIVARule[i];
                (void)selector_of(kRuleKinds, stRule.ulRuleType, &stRule.lUnionSelector);
                // Copies the value whether or not the map had a row for the type, so for an
                // unlisted type the selector that the caller set is the one that is sent.
                pstWire->pstIVARule[i].lUnionSelector = stRule.lUnionSelector;
            }
        });
}

/* The smart rule of channel 0, asked for by the caller's rule type. */
constexpr Row kGetSmartRuleCfg{nullptr, kNoUser, "soap_call_SDK_GetSmartRuleCfg fail", kSlowRead};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSmartRuleCfg(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                      QUVO_QX_SMART_RULE_S *pstIVARuleCfg)
{
    // Both pointers are tested first, so the list check runs only when they are present and can
    // then fail only for a null user. This is stricter than the list Gets: a null structure is
    // refused even with length 0, because the rule type is read from it below.
    if (!pulBufferLen || !pstIVARuleCfg ||
        !list_args_valid("Input param invalid, pcUserID[%p] pstIVARuleCfg[%p] pulBufferLen[%lu]", pcUserID,
                         pulBufferLen, pstIVARuleCfg))
    {
        if (pcUserID && (!pulBufferLen || !pstIVARuleCfg)) /* not logged by the list check */
            QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
                       "Input param invalid, pcUserID[%p] pstIVARuleCfg[%p] pulBufferLen[%lu]",
                       static_cast<const void *>(pcUserID), static_cast<void *>(pstIVARuleCfg),
                       static_cast<unsigned long>(pulBufferLen ? *pulBufferLen : 0));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Has to follow the checks because it reads the structure. It is written before the session is
    // looked up, so it also appears for calls that fail later.
    QX_API_LOG(QX_SDK_LOG_INFO, 0, "Velarix DEBUG QX_SDK_GetSmartRuleCfg ulRuleType %lu ",
               static_cast<unsigned long>(pstIVARuleCfg->ulRuleType));
    // The structure is both input and output: the type is taken from it for the request, and the
    // same pointer is the operation's last argument, where the answer goes.
    const ULONG ulRuleType = pstIVARuleCfg->ulRuleType;
    // The union is read as an area only for the types that send a direction; for others those
    // bytes may belong to another member. With ulTriggerDirec at 1, type 2 sends 1 and type 4
    // sends 0.
    const ULONG ulTrigDir =
        sends_trigger_direction(ulRuleType) ? pstIVARuleCfg->unParam.stPicketArea.ulTriggerDirec : 0;
    // The length is only read and sent; nothing is written back through pulBufferLen in this
    // function.
    const ULONG ulLen = *pulBufferLen;
    // The list is empty because the pointers were checked above, and the row has no check text
    // that could report them.
    return call(kGetSmartRuleCfg, pcUserID, {}, [&](Op &op) {
        return soap_call_SDK_GetSmartRuleCfg(OP_ARGS, pcUserID, 0, ulLen, ulRuleType, ulTrigDir, pstIVARuleCfg);
    });
}

constexpr Row kSetSmartRuleCfg{"Input param invalid, pcUserID[%p] pstIVARuleCfg[%p]", kNoUser,
                               "soap_call_SDK_SetSmartRuleCfg fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSmartRuleCfg(const CHAR *pcUserID, QUVO_QX_SMART_RULE_S *pstIVARuleCfg)
{
    QX_API_LOG(QX_SDK_LOG_INFO, 0, "Velarix DEBUG QX_SDK_SetSmartRuleCfg begin");
    // The frame is opened by hand in this function instead of through call, so the arguments have
    // to be checked by hand as well, with log_check writing the row's text.
    if (!pcUserID || !pstIVARuleCfg)
    {
        log_check(kSetSmartRuleCfg, pcUserID, {pstIVARuleCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The steps of call are taken apart here to make room for the selector between open and run.
    // If open fails, the function returns before the caller's structure has been changed.
    Frame frame(kSetSmartRuleCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    (void)selector_of(kSmartRuleKinds, pstIVARuleCfg->ulRuleType, &pstIVARuleCfg->lUnionSelector);
    // The selector must be settled by now, as it decides which union member is sent. The smart map
    // is not interchangeable with that of the rule list: type 8 gives 2 here but 4 there. A type
    // without a row, such as 16, keeps the caller's selector.
    return frame.run([&](Op &op) {
        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVARule Config ok", pcUserID);
        return soap_call_SDK_SetSmartRuleCfg(OP_ARGS, pcUserID, 0, pstIVARuleCfg, op.result);
    });
}

/* The stay-time list of channel 0. */
constexpr Row kGetIVAStayTime{nullptr, kNoUser, "soap_call_SDK_GetIVAStayTime fail", kSlowRead};
// The pointer text names pstIVAStayTime, which is why this list has its own pair of texts while
// the length text is shared.
constexpr ListTexts kStayTimeTexts{kListShort, "param invalid, pstIVAStayTime[%p]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVAStayTime(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                     QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S *pstIVAStayTime)
{
    // A null block is accepted together with a length of 0, as for the rule list. Any other
    // failure has been logged by the time this returns, so nothing more is written here.
    if (!list_args_valid("Input param invalid, pcUserID[%p] pstIVAStayTime[%p] pulBufferLen[%lu]", pcUserID,
                         pulBufferLen, pstIVAStayTime))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // Row, texts and shape must all belong to the stay-time list. The shape decides where count
    // and entries lie in the caller's block, so it has to match the type of pstIVAStayTime.
    return list_get(kGetIVAStayTime, kStayTimeTexts, kStayTimeList, pcUserID, pulBufferLen, pstIVAStayTime,
                    [&](Op &op, ULONG ulBufferLen, QX_SDK_IVA_STAY_TIME_LIST_S *pstWire) {
                        return soap_call_SDK_GetIVAStayTime(OP_ARGS, pcUserID, 0, ulBufferLen, pstWire);
                    });
}

constexpr Row kSetIVAStayTime{"Input param invalid, pcUserID[%p] pstIVAStayTime[%p]", kNoUser,
                              "soap_call_SDK_SetIVAStayTime fail, UserID[%s]"};
// The block can be const here because, unlike in the rule list, no selector has to be written back
// into the entries.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVAStayTime(const CHAR *pcUserID,
                                                     const QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S *pstIVAStayTime)
{
    // No third function is passed, as these entries need no preparation between finding the
    // session and sending. A field that had to be derived from others would be filled in such a
    // function, the way QX_SDK_SetIVARuleCfg does it.
    return list_set(kSetIVAStayTime, kStayTimeTexts, kStayTimeList, pcUserID, pstIVAStayTime,
                    [&](Op &op, QX_SDK_IVA_STAY_TIME_LIST_S *pstWire) {
                        QX_API_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] Set IVA stay time Config ok", pcUserID);
                        return soap_call_SDK_SetIVAStayTime(OP_ARGS, pcUserID, 0, pstWire, op.result);
                    });
}

} // extern "C"
