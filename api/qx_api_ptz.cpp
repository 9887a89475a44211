/*
 * PTZ control, tracks and cruise plans: one row and one call per export
 * (qx_sdk_ipc_ptz.h); the track Set, the track list, the cruise-plan conversions and the
 * analysis cruise plan's check depart from the common body at the end of the file.
 */
#include <climits>
#include <cstdint>
#include <cstring>

#include "qx_api_engine.h"
#include "qx_api_list.h"

using namespace qx::api;

extern "C" {

// Forwards PTZ requests of the exported C interface to soap calls. The simple exports pair a
// constexpr Row (argument-check text, no-user text, failure text) with a lambda around one soap
// call, and call() runs the two together. The exports that convert tracks and plans check their
// arguments first, then have a wire structure sent or received, and copy between the caller's
// fixed-size block and the pointer-based lists of the wire. Memory for outgoing lists comes from a
// Frame, which has to stay in scope until its run() has returned. The copying helpers rely on a
// target that has already been cleared.
constexpr Row kGetPtzCfg{"input param invalid: pcUserID[%p],pstPtzCfg[%p]", kNoUserTight, "soap_call_SDK_GetPtzCfg failed"};
// The pointers in braces are printed by the check text after the user ID, so their number and
// order have to match its %p marks. The lambda captures the parameters by reference and must not
// be kept beyond this export's return.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PTZ_CFG_S *pstPtzCfg)
{
    return call(kGetPtzCfg, pcUserID, {pstPtzCfg}, [&](Op &op) { return soap_call_SDK_GetPtzCfg(OP_ARGS, pcUserID, ulChannel, pstPtzCfg); });
}

constexpr Row kSetPtzCfg{"input param invalid: pcUserID[%p],pstPtzCfg[%p]", kNoUserTight, "soap_call_SDK_SetPtzCfg failed"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PTZ_CFG_S *pstPtzCfg)
{
    // A Set hands the soap call op.result as its last argument. A Get, such as the one before it,
    // passes the caller's structure to receive the answer and no op.result.
    return call(kSetPtzCfg, pcUserID, {pstPtzCfg}, [&](Op &op) { return soap_call_SDK_SetPtzCfg(OP_ARGS, pcUserID, ulChannel, pstPtzCfg, op.result); });
}

constexpr Row kGetGuardPresetCfg{"input param invalid: pcUserID[%p],pstGuardPresetCfg[%p]", kNoUserTight, "soap_call_SDK_GetGuardPresetCfg failed"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetGuardPresetCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_GUARD_PRESET_CFG_S *pstGuardPresetCfg)
{
    return call(kGetGuardPresetCfg, pcUserID, {pstGuardPresetCfg}, [&](Op &op) { return soap_call_SDK_GetGuardPresetCfg(OP_ARGS, pcUserID, ulChannel, pstGuardPresetCfg); });
}

constexpr Row kSetGuardPresetCfg{"input param invalid: pcUserID[%p],pstGuardPresetCfg[%p]", kNoUserTight, "soap_call_SDK_SetGuardPresetCfg failed"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetGuardPresetCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_GUARD_PRESET_CFG_S *pstGuardPresetCfg)
{
    return call(kSetGuardPresetCfg, pcUserID, {pstGuardPresetCfg}, [&](Op &op) { return soap_call_SDK_SetGuardPresetCfg(OP_ARGS, pcUserID, ulChannel, pstGuardPresetCfg, op.result); });
}

constexpr Row kPtzCommand{"input param invalid: pcUserID[%p],pstPtzCommand[%p]", kNoUserTight, "soap_call_SDK_PtzCommand failed"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PtzCommand(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PTZ_COMMAND_S *pstPtzCommand)
{
    return call(kPtzCommand, pcUserID, {pstPtzCommand}, [&](Op &op) { return soap_call_SDK_PtzCommand(OP_ARGS, pcUserID, ulChannel, pstPtzCommand, op.result); });
}

// The failure text has a %lu, which the trailing ulChannel of call() fills. A row whose failure
// text has no %lu passes no such value, so text and trailing argument have to be changed together.
constexpr Row kGetPtzPhyparamCfg{"input param invalid, pcUserID[%p] pstPtzPhyParam[%p]", kNoUserBlank, "soap_call_SDK_GetPtzPhyparamCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzPhyparamCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PTZ_PHYPARAM_CFG_S *pstPtzPhyParam)
{
    return call(kGetPtzPhyparamCfg, pcUserID, {pstPtzPhyParam}, [&](Op &op) { return soap_call_SDK_GetPtzPhyparamCfg(OP_ARGS, pcUserID, ulChannel, pstPtzPhyParam); }, ulChannel);
}

constexpr Row kSetPtzPhyparamCfg{"input param invalid, pcUserID[%p] pstPtzPhyParam[%p]", kNoUserBlank, "soap_call_SDK_SetPtzPhyparamCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzPhyparamCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PTZ_PHYPARAM_CFG_S *pstPtzPhyParam)
{
    return call(kSetPtzPhyparamCfg, pcUserID, {pstPtzPhyParam}, [&](Op &op) { return soap_call_SDK_SetPtzPhyparamCfg(OP_ARGS, pcUserID, ulChannel, pstPtzPhyParam, op.result); }, ulChannel);
}

constexpr Row kGetPtzPhyPtCfg{"input param invalid, pcUserID[%p] pstPtzPhyPtCfg[%p]", kNoUserBlank, "soap_call_SDK_GetPtzPhyPtCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPtzPhyPtCfg(const CHAR *pcUserID, ULONG ulChannel, QUVO_QX_PTZ_PHY_PT_CFG_S *pstPtzPhyPtCfg)
{
    return call(kGetPtzPhyPtCfg, pcUserID, {pstPtzPhyPtCfg}, [&](Op &op) { return soap_call_SDK_GetPtzPhyPtCfg(OP_ARGS, pcUserID, ulChannel, pstPtzPhyPtCfg); }, ulChannel);
}

constexpr Row kSetPtzPhyPtCfg{"input param invalid, pcUserID[%p] pstPtzPhyPtCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPtzPhyPtCfg fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzPhyPtCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_PTZ_PHY_PT_CFG_S *pstPtzPhyPtCfg)
{
    return call(kSetPtzPhyPtCfg, pcUserID, {pstPtzPhyPtCfg}, [&](Op &op) { return soap_call_SDK_SetPtzPhyPtCfg(OP_ARGS, pcUserID, ulChannel, pstPtzPhyPtCfg, op.result); }, ulChannel);
}

constexpr Row kSetPtzDirectionCfg{"input param invalid, pcUserID[%p] pulPtzDirectionCfg[%p]", kNoUserBlank, "soap_call_SDK_SetPtzDirectionCfg fail, pcUserID[%s] ulChannel[%lu]"};
// The direction comes in by pointer and so takes part in the NULL check, which keeps a missing
// value apart from the value 0. QX_SDK_SetCruisePlanStatus takes its number by value and has
// nothing but the user ID to check.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPtzDirectionCfg(const CHAR *pcUserID, ULONG ulChannel, const ULONG *pulPtzDirectionCfg)
{
    return call(kSetPtzDirectionCfg, pcUserID, {pulPtzDirectionCfg}, [&](Op &op) { return soap_call_SDK_SetPtzDirectionCfg(OP_ARGS, pcUserID, ulChannel, pulPtzDirectionCfg, op.result); }, ulChannel);
}

// Two structures are checked here, hence three %p marks with the user ID. The soap call's name
// lacks the PTZ that the export carries, and the failure text follows the soap call, so search a
// log for that spelling.
constexpr Row kPTZMoveWithControledAngularSpeed{"Input param invalid, pcUserID[%p] pstControledZoom[%p] pstControledPosition[%p]", kNoUser, "soap_call_SDK_MoveWithControledAngularSpeed fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZMoveWithControledAngularSpeed(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_CONTROLED_ZOOM_S *pstControledZoom, const QUVO_QX_CONTROLED_POSITION_S *pstControledPosition)
{
    return call(kPTZMoveWithControledAngularSpeed, pcUserID, {pstControledZoom, pstControledPosition}, [&](Op &op) { return soap_call_SDK_MoveWithControledAngularSpeed(OP_ARGS, pcUserID, ulChannel, pstControledZoom, pstControledPosition, op.result); });
}

/* The five commands without an argument check: a NULL user ID finds no session. */
constexpr Row kPTZCruiseControl{nullptr, kNoUserBlank, "soap_call_SDK_PTZCruiseControl fail: pcUserID[%s]"};
// The operation and track numbers go out as given, without a range check at this level. A failure
// is logged with the user ID alone, although a channel takes part in the request.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZCruiseControl(const CHAR *pcUserID, ULONG ulChannel, ULONG ulOper, ULONG ulTrackId)
{
    return call(kPTZCruiseControl, pcUserID, {}, [&](Op &op) { return soap_call_SDK_PTZCruiseControl(OP_ARGS, pcUserID, ulChannel, ulOper, ulTrackId, op.result); });
}

constexpr Row kResetPT{nullptr, kNoUserBlank, "soap_call_SDK_ResetPT fail: pcUserID[%s]"};
// There is no channel parameter, so the request carries nothing but the user ID.
// QX_SDK_ResetLensMotor has the same form.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ResetPT(const CHAR *pcUserID)
{
    return call(kResetPT, pcUserID, {}, [&](Op &op) { return soap_call_SDK_ResetPT(OP_ARGS, pcUserID, op.result); });
}

constexpr Row kResetLensMotor{nullptr, kNoUserBlank, "soap_call_SDK_ResetLensMotor fail: pcUserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ResetLensMotor(const CHAR *pcUserID)
{
    return call(kResetLensMotor, pcUserID, {}, [&](Op &op) { return soap_call_SDK_ResetLensMotor(OP_ARGS, pcUserID, op.result); });
}

/* The failure names the zoom number where others name the channel. */
constexpr Row kCorrectPTZPosition{nullptr, kNoUserBlank, "QX_SDK_CorrectPTZPosition fail: pcUserID[%s],ulZoomNum[%lu]"};
// The zoom number has to be the trailing argument of call(), since it fills the %lu of the failure
// text. That text also names the export itself, where the other rows name the soap call.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CorrectPTZPosition(const CHAR *pcUserID, ULONG ulZoomNum)
{
    return call(kCorrectPTZPosition, pcUserID, {}, [&](Op &op) { return soap_call_SDK_CorrectPTZPosition(OP_ARGS, pcUserID, ulZoomNum, op.result); }, ulZoomNum);
}

constexpr Row kPTZTrackRecord{nullptr, kNoUserBlank, "soap_call_SDK_PTZTrackRecord fail: pcUserID[%s]"};
// The track name is passed on as the caller's own string and so has to be terminated.
// QX_SDK_PTZSetTrack differs: it takes the name from a fixed field and makes a terminated copy.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZTrackRecord(const CHAR *pcUserID, ULONG ulChannel, ULONG ulOper, ULONG ulTrackId, const CHAR *pcTrackName)
{
    return call(kPTZTrackRecord, pcUserID, {}, [&](Op &op) { return soap_call_SDK_PTZTrackRecord(OP_ARGS, pcUserID, ulChannel, ulOper, ulTrackId, pcTrackName, op.result); });
}

/* The request's user ID member is spelled pcUserId on the wire. */
constexpr Row kPTZDelTrack{"input param invalid: pcUserID[%p] ", kNoUserBlank, "soap_call_SDK_PTZDelTrack fail, pcUserID[%s] ulChannel[%lu]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZDelTrack(const CHAR *pcUserID, ULONG ulChannel, ULONG ulTrackId)
{
    // The brace list is empty because the user ID is the sole pointer argument. Unlike the
    // commands before it, this row does have a check text, and its single %p stands for that ID.
    return call(kPTZDelTrack, pcUserID, {}, [&](Op &op) { return soap_call_SDK_PTZDelTrack(OP_ARGS, pcUserID, ulChannel, ulTrackId, op.result); }, ulChannel);
}

constexpr Row kGetCruisePlanStatus{"input param invalid, pcUserID[%p] pulPlanStatus[%p]", kNoUserBlank, "soap_call_SDK_GetCruisePlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruisePlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulPlanStatus)
{
    return call(kGetCruisePlanStatus, pcUserID, {pulPlanStatus}, [&](Op &op) { return soap_call_SDK_GetCruisePlanStatus(OP_ARGS, pcUserID, ulChannel, pulPlanStatus); });
}

/* The value goes out through the request's pointer member pulPlanStatus. */
constexpr Row kSetCruisePlanStatus{"input param invalid, pcUserID[%p]", kNoUserBlank, "soap_call_SDK_SetCruisePlanStatus fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCruisePlanStatus(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPlanStatus)
{
    // The address is that of this function's own parameter. It is valid because the soap call is
    // made inside call(), before the parameter goes out of scope.
    return call(kSetCruisePlanStatus, pcUserID, {}, [&](Op &op) { return soap_call_SDK_SetCruisePlanStatus(OP_ARGS, pcUserID, ulChannel, &ulPlanStatus, op.result); });
}

constexpr Row kSetIVACruisePlanCfg{"input param invalid, pcUserID[%p] pstQxCruisePlanCfg[%p]", kNoUserBlank, "soap_call_SDK_SetIVACruisePlanCfg fail"};
// The caller's structure goes to the soap call as it is. QX_SDK_SetCruisePlanCfg needs a
// conversion because its wire form holds pointers where the caller's block holds fixed arrays.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetIVACruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, const QUVO_QX_IVA_CRUISE_PLAN_CFG_S *pstQxCruisePlanCfg)
{
    return call(kSetIVACruisePlanCfg, pcUserID, {pstQxCruisePlanCfg}, [&](Op &op) { return soap_call_SDK_SetIVACruisePlanCfg(OP_ARGS, pcUserID, ulChannel, pstQxCruisePlanCfg, op.result); });
}

} // extern "C"

/* ------------------------------------------------------------------------- */
/* Departures                                                                */
/* ------------------------------------------------------------------------- */

namespace
{
constexpr std::size_t kTrackNameLen = sizeof(QX_SDK_TRACK_RECORD_S::szTrackName);
// Dates are measured with this constant as well: PlanBuilder::text accepts arrays of exactly this
// size, so szFeastDay has to be as long as the time fields or the build fails.
constexpr std::size_t kTimeLen = sizeof(QX_SDK_CRUISE_SECTION_S::szStartTime);
constexpr int kWeekDays = 7;
// This count is part of the array types that put_sections and PlanBuilder::day accept, so a block
// with another number of sections per day does not compile. kWeekDays is a plain loop bound
// without such a check and has to be kept in step with astWeek by hand.
constexpr int kDaySections = 4;

/* A received text into a caller's field: at most the field's size, zero behind it, cut
 * before a character. */
template <std::size_t N> void put_text(CHAR (&acDst)[N], const char *pcSrc)
{
    // A NULL text leaves the field untouched. The Gets clear the whole block before they fill it,
    // so such a field reads as an empty string.
    if (pcSrc)
        qx::copy_text(acDst, N, pcSrc, N + 1, N);
}

/* The cruise-plan Gets print the length pointer as a number, as their check texts have it. */
unsigned long as_number(const void *pv)
{
    // The result serves the log alone. Where unsigned long is narrower than a pointer, the number
    // keeps just the low bits of the address; the cast makes the argument fit the %lu of the check
    // text.
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(pv));
}

// The plan Gets use this in place of the row's own check, whose text is therefore nullptr. All
// three pointers are required, and on a false return the caller has to leave with
// ERR_SDK_INPUT_PARAM_INVALID, as the error has already been logged.
bool plan_args_valid(const char *pcCheck, const char *pcUserID, const ULONG *pulBufferSize, const void *pvPlan)
{
    if (pcUserID && pulBufferSize && pvPlan)
        return true;
    QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, pcCheck, static_cast<const void *>(pcUserID),
               as_number(pulBufferSize), pvPlan);
    return false;
}

/* The received sections of one day into its 4 slots: those with both times, in order. */
void put_sections(const QX_SDK_CRUISE_PLAN_TIME_S &stDay, QX_SDK_CRUISE_SECTION_S (&astSlots)[kDaySections])
{
    // A day without a list leaves its slots as they are, which is all zero after the caller's
    // memset.
    if (!stDay.pstScheduleTrack)
        return;
    // The slot number runs apart from the input number, so gaps close up. If five sections arrive
    // and the second has no end time, inputs 0, 2, 3 and 4 land in slots 0 to 3.
    int iSlot = 0;
    for (int i = 0; i < stDay.__sizeScheduleTrack && iSlot < kDaySections; ++i)
    {
        const QX_SDK_SCHEDULE_TRACK_S &stIn = stDay.pstScheduleTrack[i];
        // The test is for missing pointers, not for empty strings. A section sent with two empty
        // times, as PlanBuilder::day does for an unfilled one, still takes a slot, so the sections
        // after it keep their places.
        if (!stIn.stTimeSection.pcStartTime || !stIn.stTimeSection.pcEndTime)
            continue;
        QX_SDK_CRUISE_SECTION_S &stOut = astSlots[iSlot++];
        stOut.ulTrackId = stIn.ulTrackId;
        put_text(stOut.szStartTime, stIn.stTimeSection.pcStartTime);
        put_text(stOut.szEndTime, stIn.stTimeSection.pcEndTime);
    }
}

/* The memory of a cruise-plan Set, taken in the call's context; each failure is logged
 * with its own text and the byte count. */
class PlanBuilder
{
public:
    explicit PlanBuilder(Frame &frame) : m_frame(frame) {}

    // Returns cleared memory or NULL, and has logged the failure by then, so callers just return
    // ERR_SDK_NO_MEMORY. The size is 64 bits wide so that a product too large for a 32-bit size_t
    // is seen here instead of wrapping. pcFail has to contain one %d for the byte count.
    void *take(std::uint64_t ullBytes, const char *pcFail)
    {
        void *pv = ullBytes <= SIZE_MAX ? m_frame.alloc(ullBytes) : nullptr;
        if (!pv)
        {
            // The text prints an int, so the count is capped: a request of 3000000000 bytes is
            // logged as 2147483647.
            QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, pcFail,
                       ullBytes > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(ullBytes));
            return nullptr;
        }
        // text() depends on this clearing for its terminator, and structure members that are not
        // set later reach the wire as zero or NULL.
        std::memset(pv, 0, static_cast<std::size_t>(ullBytes));
        return pv;
    }

    /* A text field of the caller as a terminated string of the context. */
    char *text(const CHAR (&acField)[kTimeLen])
    {
        // One byte more than the field is taken because a full field has no terminator of its own.
        // With a 12-character field that makes 13 bytes: at most 12 are copied and the last stays
        // zero. strnlen keeps the read inside the field.
        char *pc = static_cast<char *>(take(kTimeLen + 1, "soap_malloc, size[%d]"));
        if (pc)
            std::memcpy(pc, acField, strnlen(acField, kTimeLen));
        return pc;
    }

    /* A day's 4 sections, all sent, filled or not. */
    bool day(const QX_SDK_CRUISE_SECTION_S (&astSections)[kDaySections], QX_SDK_CRUISE_PLAN_TIME_S *pstDay)
    {
        auto *pstTracks = static_cast<QX_SDK_SCHEDULE_TRACK_S *>(
            take(sizeof(QX_SDK_SCHEDULE_TRACK_S) * kDaySections, "soap_malloc, size[%d]"));
        if (!pstTracks)
            return false;
        for (int i = 0; i < kDaySections; ++i)
        {
            pstTracks[i].ulTrackId = astSections[i].ulTrackId;
            pstTracks[i].stTimeSection.pcStartTime = text(astSections[i].szStartTime);
            pstTracks[i].stTimeSection.pcEndTime = text(astSections[i].szEndTime);
            if (!pstTracks[i].stTimeSection.pcStartTime || !pstTracks[i].stTimeSection.pcEndTime)
                return false;
        }
        // Count and array are set last, so a day that failed halfway still shows an empty list.
        pstDay->__sizeScheduleTrack = kDaySections;
        pstDay->pstScheduleTrack = pstTracks;
        return true;
    }

private:
    // A reference, not a copy: the frame has to outlive the builder and the structures built with
    // it.
    Frame &m_frame;
};
} // namespace

extern "C" {

/* One track: at most 64 points, checked before anything else; the name goes out as a
 * terminated copy of at most 64 characters. */
constexpr ULONG kTrackPointMax = QX_SDK_TRACK_POINT_MAX;
constexpr Row kPTZSetTrack{"input param invalid: pcUserID[%p] pstTrackInfo[%p]", kNoUserBlank, "soap_call_SDK_PTZSetTrack fail, pcUserId[%s] ulChannel[%lu] "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PTZSetTrack(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_TRACK_RECORD_S *pstTrackInfo)
{
    if (!pcUserID || !pstTrackInfo)
    {
        log_check(kPTZSetTrack, pcUserID, {pstTrackInfo});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // This stands before the frame is opened, so an oversized track costs no session work. The
    // limit also bounds the later memcpy out of astTrackPoints and the cast to int: 64 points
    // pass, 65 are refused.
    if (pstTrackInfo->ulPointNum > kTrackPointMax)
    {
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Set too much Track-Points[%d] more than the max[%d]",
                   static_cast<int>(pstTrackInfo->ulPointNum), static_cast<int>(kTrackPointMax));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kPTZSetTrack);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const ULONG ulPoints = pstTrackInfo->ulPointNum;
    const std::size_t ulPointBytes = sizeof(QUVO_QX_TRACK_POINT_INFO_S) * ulPoints;
    char *pcName = static_cast<char *>(frame.alloc(kTrackNameLen + 1));
    // A track without points is valid and is sent with a NULL array and size 0. For that reason
    // the test after this line treats a NULL here as a failure just when there are points.
    void *pvPoints = ulPoints ? frame.alloc(ulPointBytes) : nullptr;
    if (!pcName || (ulPoints && !pvPoints))
    {
        // The size shown belongs to the request that failed. If both failed, the name's size is
        // logged, since pcName is looked at first.
        QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "soap malloc fail, size[%lu]",
                   static_cast<unsigned long>(pcName ? ulPointBytes : kTrackNameLen + 1));
        return ERR_SDK_NO_MEMORY;
    }
    const std::size_t ulNameLen = strnlen(pstTrackInfo->szTrackName, kTrackNameLen);
    std::memcpy(pcName, pstTrackInfo->szTrackName, ulNameLen);
    // The terminator is written by hand because this buffer comes straight from frame.alloc,
    // without the clearing that PlanBuilder::take adds.
    pcName[ulNameLen] = '\0';
    if (ulPoints)
        std::memcpy(pvPoints, pstTrackInfo->astTrackPoints, ulPointBytes);

    QX_SDK_TRACK_POINTS_CFG_S stTrack;
    // Clearing first keeps stack leftovers out of members that are not assigned afterwards.
    std::memset(&stTrack, 0, sizeof stTrack);
    stTrack.ulTrackId = pstTrackInfo->ulTrackId;
    stTrack.pcTrackName = pcName;
    stTrack.ulPointNum = ulPoints;
    stTrack.__sizeTrackPoints = static_cast<int>(ulPoints);
    stTrack.pstTrackPoints = static_cast<QUVO_QX_TRACK_POINT_INFO_S *>(pvPoints);
    return frame.run([&](Op &op) { return soap_call_SDK_PTZSetTrack(OP_ARGS, pcUserID, ulChannel, &stTrack, op.result); }, ulChannel);
}

/* The track list: the length protocol with a block of 1096-byte track records, cleared
 * before it is filled; each record takes at most 64 of a track's points. */
constexpr Row kGetCruiseTrackCfg{"input param invalid, pcUserID[%p] pulBufferSize[%p] pstCruiseTrackCfg[%p]", kNoUserBlank, " soap_call_SDK_GetCruiseTrackCfg failed "};
// The text names the needed size before the caller's, and ShortShows::NeedLength goes with that
// order. kCruisePlanLength prints the buffer size first and has no such flag, so do not swap texts
// between the two.
constexpr LengthRow kCruiseTrackLength{{"no enough buffer size, ulRealSize[%lu] > ulBufferSize[%lu]", ShortShows::NeedLength}, FitLength::Need, kGetCruiseTrackCfg};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruiseTrackCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize, QX_SDK_CRUISE_TRACK_CFG_BLOCK_S *pstCruiseTrackCfg)
{
    // Inside this export the local name hides the call() function that the simple exports use.
    auto call = [&](Op &op, ULONG ulLen, QX_SDK_CRUISE_TRACK_CFG_S *pstTracks) {
        return soap_call_SDK_GetCruiseTrackCfg(OP_ARGS, pcUserID, ulChannel, ulLen, pstTracks);
    };
    auto hand_over = [&](const QX_SDK_CRUISE_TRACK_CFG_S &stTracks) -> ULONG {
        const ULONG ulStated = stTracks.ulTrackNum;
        // The need follows the stated number of tracks, not the number copied. Two stated tracks
        // account for 2 x 1096 = 2192 bytes of records behind the header, and the 64-bit type
        // leaves room for large counts.
        const std::uint64_t ullNeed =
            list_need(offsetof(QX_SDK_CRUISE_TRACK_CFG_BLOCK_S, astTracks), sizeof(QX_SDK_TRACK_RECORD_S), ulStated);
        const ULONG ulCopied = list_copied(ulStated, stTracks.pstTrackPointsCfg, stTracks.__sizeTrackPointsCfg);
        const ULONG ulRet = give_length(kCruiseTrackLength, pulBufferSize, ullNeed, [&] {
            // Clears ullNeed bytes, so it belongs inside this lambda, behind give_length's
            // handling of the caller's length. Done earlier, it could write past a short block.
            std::memset(pstCruiseTrackCfg, 0, static_cast<std::size_t>(ullNeed));
            pstCruiseTrackCfg->ulTrackNum = ulCopied;
            for (ULONG i = 0; i < ulCopied; ++i)
            {
                const QX_SDK_TRACK_POINTS_CFG_S &stIn = stTracks.pstTrackPointsCfg[i];
                QX_SDK_TRACK_RECORD_S &stOut = pstCruiseTrackCfg->astTracks[i];
                ULONG ulPoints = list_copied(stIn.ulPointNum, stIn.pstTrackPoints, stIn.__sizeTrackPoints);
                // The caller's record has a fixed array, so a track with 80 points is delivered
                // with its first 64 and ulPointNum says 64. The total needed does not change, as a
                // record has the same size whatever its point count.
                if (ulPoints > kTrackPointMax)
                    ulPoints = kTrackPointMax;
                stOut.ulTrackId = stIn.ulTrackId;
                stOut.ulPointNum = ulPoints;
                put_text(stOut.szTrackName, stIn.pcTrackName);
                if (ulPoints)
                    std::memcpy(stOut.astTrackPoints, stIn.pstTrackPoints, sizeof(QUVO_QX_TRACK_POINT_INFO_S) * ulPoints);
            }
            // The cast gives the lambda the return type ULONG instead of the type of the constant.
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        });
        // Tracks were announced but no array came. The test follows give_length, so a result other
        // than success, such as a short buffer, is returned in preference to this error.
        if (ulRet == ERR_SDK_SUCCEED && !stTracks.pstTrackPointsCfg && ulStated != 0)
        {
            /* the block has been cleared and its count and length written */
            QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Param invalid, ulCruiseTrackNum[%lu] pstTrackPointsCfg[%p]",
                       static_cast<unsigned long>(ulStated), static_cast<const void *>(stTracks.pstTrackPointsCfg));
            return ERR_SDK_COMMON_FAIL;
        }
        return ulRet;
    };
    return length_get<QX_SDK_CRUISE_TRACK_CFG_S>(kGetCruiseTrackCfg, pcUserID, pulBufferSize, pstCruiseTrackCfg, call, hand_over);
}

/* The cruise plan Get: a block is needed (no size query) and is cleared before it is
 * filled. The week takes at most 7 received days of 4 sections each, the dated plans as
 * many as arrived; sections without both times and plans without a date are left out.
 * The length is checked for NULL and printed as a number. */
constexpr const char *kPlanCheck = "input param invalid, pcUserID[%p] pulBufferSize[%lu] pstQxCruisePlanCfg[%p]";
// The text reaches the log through a parameter of plan_args_valid and not through a Row, so its
// marks are checked here: pointer, unsigned number, pointer.
static_assert(format_fits(kPlanCheck, "pup"), "the plan check text");
constexpr Row kGetCruisePlanCfg{nullptr, kNoUserBlank, "soap_call_SDK_GetCruisePlanCfg"};
constexpr LengthRow kCruisePlanLength{"ulBufferSize[%lu] less than need: ulRealSize[%lu]", FitLength::Need, kGetCruisePlanCfg};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize, QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *pstQxCruisePlanCfg)
{
    if (!plan_args_valid(kPlanCheck, pcUserID, pulBufferSize, pstQxCruisePlanCfg))
        return ERR_SDK_INPUT_PARAM_INVALID;
    Frame frame(kGetCruisePlanCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // Read only after the pointer check and a successful open. The value goes out with the
    // request; the caller's variable is left to give_length, so a failed call does not touch it in
    // this function.
    const ULONG ulLen = *pulBufferSize;
    QX_SDK_CRUISE_PLAN_CFG_S stPlan;
    std::memset(&stPlan, 0, sizeof stPlan);
    ulRet = frame.run([&](Op &op) { return soap_call_SDK_GetCruisePlanCfg(OP_ARGS, pcUserID, ulChannel, ulLen, &stPlan); });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    const ULONG ulStated = stPlan.ulExPlanNum;
    const std::uint64_t ullNeed =
        list_need(offsetof(QX_SDK_CRUISE_PLAN_CFG_BLOCK_S, astExPlans), sizeof(QX_SDK_CRUISE_EXPLAN_S), ulStated);
    // The received lists are read while frame is still in scope. Keep the copying inside this
    // function and do not hand stPlan's pointers to the caller.
    return give_length(kCruisePlanLength, pulBufferSize, ullNeed, [&] {
        std::memset(pstQxCruisePlanCfg, 0, static_cast<std::size_t>(ullNeed));
        // Nine received days are cut to 7, three are taken as they are and leave days 3 to 6 zero,
        // and a NULL list counts as none. The received ulPlanNum is not consulted.
        const int iDays =
            stPlan.pstPlanTime ? (stPlan.__sizePlanTime < kWeekDays ? stPlan.__sizePlanTime : kWeekDays) : 0;
        for (int d = 0; d < iDays; ++d)
            put_sections(stPlan.pstPlanTime[d], pstQxCruisePlanCfg->astWeek[d].astSections);

        const ULONG ulCopied = list_copied(ulStated, stPlan.pstExPlanTime, stPlan.__sizeExPlanTime);
        pstQxCruisePlanCfg->ulExPlanNum = ulCopied;
        for (ULONG i = 0; i < ulCopied; ++i)
        {
            const QX_SDK_CRUISE_EXPLAN_TIME_S &stIn = stPlan.pstExPlanTime[i];
            // The skipped plan keeps its cleared record and is still counted. If three plans
            // arrive and the middle one has no date, ulExPlanNum is 3, record 1 is all zero and
            // the third plan stands in record 2. Sections, by contrast, close up.
            if (!stIn.pcFeastDay || stIn.pcFeastDay[0] == '\0')
                continue;
            QX_SDK_CRUISE_EXPLAN_S &stOut = pstQxCruisePlanCfg->astExPlans[i];
            put_text(stOut.szFeastDay, stIn.pcFeastDay);
            put_sections(stIn.stPlanTime, stOut.astSections);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

/* The cruise plan Set: all 4 sections of all 7 days and the caller's dated plans, each
 * time and date as a terminated copy of its 12-character field, in memory of the call's
 * context sized for this build's structures. */
constexpr Row kSetCruisePlanCfg{"input param invalid, pcUserID[%p] pstQxCruisePlanCfg[%p]", kNoUserBlank, "soap_call_SDK_SetCruisePlanCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, const QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *pstQxCruisePlanCfg)
{
    if (!pcUserID || !pstQxCruisePlanCfg)
    {
        log_check(kSetCruisePlanCfg, pcUserID, {pstQxCruisePlanCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    Frame frame(kSetCruisePlanCfg);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    PlanBuilder build(frame);
    QX_SDK_CRUISE_PLAN_CFG_S stPlan;
    std::memset(&stPlan, 0, sizeof stPlan);

    auto *pstDays = static_cast<QX_SDK_CRUISE_PLAN_TIME_S *>(
        build.take(sizeof(QX_SDK_CRUISE_PLAN_TIME_S) * kWeekDays, "soap_malloc fail, size[%d]"));
    if (!pstDays)
        return ERR_SDK_NO_MEMORY;
    // The week comes to 64 requests to take(): one for the seven days, then nine per day. The
    // first that fails ends the call before anything is sent.
    for (int d = 0; d < kWeekDays; ++d)
        if (!build.day(pstQxCruisePlanCfg->astWeek[d].astSections, &pstDays[d]))
            return ERR_SDK_NO_MEMORY;
    stPlan.ulPlanNum = kWeekDays;
    stPlan.__sizePlanTime = kWeekDays;
    stPlan.pstPlanTime = pstDays;

    const ULONG ulExPlans = pstQxCruisePlanCfg->ulExPlanNum;
    stPlan.ulExPlanNum = ulExPlans;
    if (ulExPlans)
    {
        /* The wire list's length is an int: a count beyond it cannot be sent. */
        const std::uint64_t ullBytes = static_cast<std::uint64_t>(sizeof(QX_SDK_CRUISE_EXPLAN_TIME_S)) * ulExPlans;
        // A count above INT_MAX turns the request into UINT64_MAX bytes instead of the real
        // product, and its refusal is logged with 2147483647. The product itself is formed in 64
        // bits so that it does not wrap where size_t has 32.
        auto *pstExPlans = static_cast<QX_SDK_CRUISE_EXPLAN_TIME_S *>(
            build.take(ulExPlans <= static_cast<ULONG>(INT_MAX) ? ullBytes : UINT64_MAX,
                       "soap_malloc stCruisePlanCfg.pstExPlanTime fail, size[%d]"));
        if (!pstExPlans)
            return ERR_SDK_NO_MEMORY;
        for (ULONG i = 0; i < ulExPlans; ++i)
        {
            // The loop reads as many records as ulExPlanNum states, and there is no length
            // parameter to compare with, so the caller's block has to hold them all. Each plan
            // takes ten more pieces of memory: its date and the nine of a day.
            const QX_SDK_CRUISE_EXPLAN_S &stIn = pstQxCruisePlanCfg->astExPlans[i];
            pstExPlans[i].pcFeastDay = build.text(stIn.szFeastDay);
            if (!pstExPlans[i].pcFeastDay || !build.day(stIn.astSections, &pstExPlans[i].stPlanTime))
                return ERR_SDK_NO_MEMORY;
        }
        stPlan.__sizeExPlanTime = static_cast<int>(ulExPlans);
        stPlan.pstExPlanTime = pstExPlans;
    }
    return frame.run([&](Op &op) { return soap_call_SDK_SetCruisePlanCfg(OP_ARGS, pcUserID, ulChannel, &stPlan, op.result); });
}

/* The analysis cruise plan Get checks the length pointer with the others and uses it for
 * nothing else. */
constexpr Row kGetIVACruisePlanCfg{nullptr, kNoUserBlank, "soap_call_SDK_GetIVACruisePlanCfg"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetIVACruisePlanCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulBufferSize, QUVO_QX_IVA_CRUISE_PLAN_CFG_S *pstQxCruisePlanCfg)
{
    if (!plan_args_valid(kPlanCheck, pcUserID, pulBufferSize, pstQxCruisePlanCfg))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // The pointers were checked by plan_args_valid, so the list is empty and the row has no check
    // text. *pulBufferSize is neither read nor written, and the caller cannot take a length from
    // it afterwards.
    return call(kGetIVACruisePlanCfg, pcUserID, {}, [&](Op &op) { return soap_call_SDK_GetIVACruisePlanCfg(OP_ARGS, pcUserID, ulChannel, pstQxCruisePlanCfg); });
}

} // extern "C"
