/*
 * ONVIF PTZ: presets and absolute moves, on the device's profile "media_profile1".
 */
#include <cstdint>
#include <cstring>

#include "qx_onvif.h"

namespace qx
{
namespace onvif
{
namespace
{
constexpr size_t kPresetSize = sizeof(QX_SDK_ONVIF_PRESET_S);
constexpr size_t kPresetListHead = sizeof(ULONG);
constexpr size_t kPresetNameSize = sizeof(QX_SDK_ONVIF_PRESET_S::szPresetName);
constexpr size_t kPresetNameMax = 64;
constexpr size_t kPresetNameSent = 68;
constexpr size_t kTokenTextSize = 63;
constexpr size_t kPresetTokenSize = 63;

// The list is measured and cleared in bytes as a 4-byte count followed by 72-byte presets, so one
// preset makes 4 + 72 = 76. Padding or a new field would break that arithmetic for callers too,
// and this stops the build instead.
static_assert(kPresetSize == 72 && sizeof(QX_SDK_ONVIF_PRESET_CFG_S) == 76, "preset list layout");

// Requests point straight at these strings without copying them, which works because literals live
// as long as the program.
constexpr const char *kPanTiltPositionSpace = "http://www.onvif.org/ver10/tptz/PanTiltSpaces/PositionGenericSpace";
constexpr const char *kZoomPositionSpace = "http://www.onvif.org/ver10/tptz/ZoomSpaces/PositionGenericSpace";
constexpr const char *kPanTiltSpeedSpace = "http://www.onvif.org/ver10/tptz/PanTiltSpaces/GenericSpeedSpace";
constexpr const char *kZoomSpeedSpace = "http://www.onvif.org/ver10/tptz/ZoomSpaces/ZoomGenericSpeedSpace";

/* The PTZ profile's token into the request's context. */
ULONG ptz_profile(Call &call, const char *pcUserID, char **ppcProfile)
{
    // strProfile ends with this function, so the request gets the result of call.text and not a
    // pointer into the string.
    std::string strProfile;
    ULONG ulRet = ptz_profile_token(pcUserID, &strProfile);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    *ppcProfile = call.text(strProfile.c_str(), kTokenTextSize);
    return *ppcProfile ? static_cast<ULONG>(ERR_SDK_SUCCEED) : QX_ONVIF_NO_MEMORY("malloc memory failed");
}

/* A preset request: the PTZ profile's token and the preset's ("%u"). */
template <class Req> ULONG preset_request(Call &call, const char *pcUserID, ULONG ulPresetID, Req &stReq)
{
    // The profile comes first, and its error code is passed on unchanged before any preset token
    // is allocated. Req can be any request type that has both token fields; Remove, Goto and Set
    // share this.
    ULONG ulRet = ptz_profile(call, pcUserID, &stReq.tptz__ProfileToken);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The largest 32-bit ID, 4294967295, needs 10 digits and a terminator, so 63 bytes cannot be
    // too short and the result of the print can be ignored.
    stReq.tptz__PresetToken = call.alloc<char>(kPresetTokenSize);
    if (!stReq.tptz__PresetToken)
        return QX_ONVIF_NO_MEMORY("malloc memory failed");
    (void)QUVO_SDK_snprintf(stReq.tptz__PresetToken, kPresetTokenSize, "%u", static_cast<unsigned>(ulPresetID));
    return static_cast<ULONG>(ERR_SDK_SUCCEED);
}

/* A command on one preset: the request holds the tokens only. */
template <class Req, class Resp>
ULONG preset_command(const Row &row, const char *pcUserID, ULONG ulPresetID,
                     int (*pfCall)(struct soap *, const char *, const Req *, Resp *))
{
    // The preset ID is a plain number and needs no check here, which is why the list of further
    // pointers is empty.
    if (!args_given(row, pcUserID, {}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // Req and Resp are deduced from pfCall, so passing another generated call is enough to choose
    // the messages. The answer carries nothing the caller needs, hence kNotRead.
    return exchange(
        row, pcUserID, pfCall,
        [&](Call &call, Req &stReq) { return preset_request(call, pcUserID, ulPresetID, stReq); }, kNotRead);
}

constexpr Row kGetPresetCfg{"input param invalid, pcUserID[%p] pulPresetNum[%p] pstPresetCfg[%p]", kNoUser,
                           "soap_call___tptz__GetPresets fail"};
// The length compared here is in bytes, although the parameter that carries it is called
// pulPresetNum. The number of presets is returned inside the list, in ulPresetNum.
constexpr LengthRow kPresetsLength{"buffer size[%lu] less than need[%lu]", FitLength::Need, kGetPresetCfg};

/* The presets the device reported, into the zero-filled list: those with a name and a
 * decimal token whose name, cut to fit, stays distinct. The count filled. */
ULONG fill_presets(const _tptz__GetPresetsResponse &stResp, QX_SDK_ONVIF_PRESET_CFG_S *pstList)
{
    // Names are gathered from the whole answer before the first copy, including presets that are
    // left out later, so that a shortened name is compared with later entries as well as earlier
    // ones.
    std::vector<const char *> apcNames;
    for (int i = 0; i < stResp.__sizePreset; ++i)
        apcNames.push_back(stResp.tptz__Preset[i].tt__Name);
    ULONG ulFilled = 0;
    for (int i = 0; i < stResp.__sizePreset; ++i)
    {
        const tt__PTZPreset &stFrom = stResp.tptz__Preset[i];
        // The target slot follows ulFilled and not i, so a skipped preset leaves no gap. Tokens
        // "1", "home" and "3" with usable names fill slots 0 and 1 with the IDs 1 and 3, and the
        // function returns 2. ulFilled never passes i, so the slot stays within the room measured
        // for the full answer.
        QX_SDK_ONVIF_PRESET_S &stTo = pstList->astPreset[ulFilled];
        if (!stFrom.tt__Name || !stFrom.token)
            continue;
        ULONG ulID = 0;
        // The caller's structure holds a numeric ID, and the other calls build their token from
        // that number with "%u". A token that is not a number could not be addressed through them.
        if (!parse_decimal(stFrom.token, &ulID))
        {
            QX_ONVIF_LOG(QX_SDK_LOG_WARNING, 0, "preset token[%s] is no number, left out", stFrom.token);
            continue;
        }
        if (!copy_distinct_name(stTo.szPresetName, kPresetNameSize, kPresetNameMax, stFrom.tt__Name, apcNames))
        {
            QX_ONVIF_LOG(QX_SDK_LOG_WARNING, 0, "preset name[%s] too long, left out", stFrom.tt__Name);
            continue;
        }
        // The slot counts as used only from here on, once both name and ID are in place; until
        // then the next preset may overwrite it.
        stTo.ulPresetID = ulID;
        ++ulFilled;
    }
    return ulFilled;
}

/* The presets of an answer into the caller's list, with the length protocol: a list
 * block of 72-byte presets (room for one at least). */
ULONG read_presets(const _tptz__GetPresetsResponse &stResp, ULONG *pulPresetNum, QX_SDK_ONVIF_PRESET_CFG_S *pstList)
{
    // A negative size from the answer is treated as an empty list, so that the conversion to
    // unsigned cannot turn it into a huge count.
    const ULONG ulCount = static_cast<ULONG>(stResp.__sizePreset > 0 ? stResp.__sizePreset : 0);
    // The need is kept in 64 bits because a large count times 72 can exceed 32 bits. Three presets
    // take 4 + 3 * 72 = 220 bytes. It covers the presets reported, so it can be more than those
    // finally filled.
    const std::uint64_t ullNeed = qx::list_need(kPresetListHead, kPresetSize, ulCount);
    return give_length(kPresetsLength, pulPresetNum, ullNeed, [&] {
        // A count without an array is a broken answer; without this test fill_presets would read
        // through a null pointer. An empty answer passes and gives a list with count 0.
        if (ulCount > 0 && !stResp.tptz__Preset)
        {
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get preset list fail");
            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
        }
        // The whole needed length is cleared, not just sizeof the structure, so slots behind the
        // last filled preset read as zero. It must come before the fill, which it would otherwise
        // wipe out.
        std::memset(pstList, 0, static_cast<size_t>(ullNeed));
        pstList->ulPresetNum = fill_presets(stResp, pstList);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

// Returns null when the allocation fails, which move_request reports as false. The space pointer
// is stored as it is: the cast only suits the field's type, and the text must outlive the request
// and not be written to.
tt__Vector2D *pan_tilt(Call &call, float fX, float fY, const char *pcSpace)
{
    auto *pst = call.alloc<tt__Vector2D>();
    if (pst)
    {
        pst->x = fX;
        pst->y = fY;
        pst->space = const_cast<char *>(pcSpace);
    }
    return pst;
}

// The one-axis counterpart of pan_tilt, with the same rules for null and for the space string.
tt__Vector1D *zoom(Call &call, float fX, const char *pcSpace)
{
    auto *pst = call.alloc<tt__Vector1D>();
    if (pst)
    {
        pst->x = fX;
        pst->space = const_cast<char *>(pcSpace);
    }
    return pst;
}

/* Position always; a part's speed only when it is not 0 (else the device's default). */
bool move_request(Call &call, const QUVO_QX_PTZ_ABSZOOM_S *pstZoom, const QUVO_QX_PTZ_ABSPOSITION_S *pstPos,
                  _tptz__AbsoluteMove &stReq)
{
    // A part the caller left out is never assigned below, so its pointer has to be null already in
    // the memory that call.alloc returns.
    tt__PTZVector *pstPosition = stReq.tptz__Position = call.alloc<tt__PTZVector>();
    bool bPanTiltSpeed = pstPos && pstPos->fMoveSpeed != 0;
    bool bZoomSpeed = pstZoom && pstZoom->fPtzZoomSpeed != 0;
    // The speed element is created if at least one part has a speed. A move speed of 0 with a zoom
    // speed of 0.5 gives an element that holds the zoom only; with both 0 the request has no speed
    // element.
    tt__PTZSpeed *pstSpeed = bPanTiltSpeed || bZoomSpeed ? (stReq.tptz__Speed = call.alloc<tt__PTZSpeed>()) : nullptr;
    if (!pstPosition || ((bPanTiltSpeed || bZoomSpeed) && !pstSpeed))
        return false;
    // fLatitude becomes x and fLongitude becomes y, with no scaling or range check, so the values
    // must already suit the generic position space.
    if (pstPos && !(pstPosition->tt__PanTilt = pan_tilt(call, pstPos->fLatitude, pstPos->fLongitude,
                                                        kPanTiltPositionSpace)))
        return false;
    if (pstZoom && !(pstPosition->tt__Zoom = zoom(call, pstZoom->fPtzZoomNum, kZoomPositionSpace)))
        return false;
    // The caller gives one move speed, and it is used for both axes: 0.5 is sent as x 0.5 and y
    // 0.5.
    if (bPanTiltSpeed &&
        !(pstSpeed->tt__PanTilt = pan_tilt(call, pstPos->fMoveSpeed, pstPos->fMoveSpeed, kPanTiltSpeedSpace)))
        return false;
    // Without a zoom speed nothing is left to allocate and the request is complete. False from
    // this function therefore means a failed allocation and nothing else.
    return !bZoomSpeed || (pstSpeed->tt__Zoom = zoom(call, pstZoom->fPtzZoomSpeed, kZoomSpeedSpace));
}
} // namespace
} // namespace onvif
} // namespace qx

using namespace qx::onvif;

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetPresetCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulPresetNum,
                                                        QX_SDK_ONVIF_PRESET_CFG_S *pstPresetCfg)
{
    if (!qx::length_args_given(kGetPresetCfg, pcUserID, pulPresetNum, pstPresetCfg))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // The first callable completes the request with the profile token, the second turns the answer
    // into the caller's list; their return codes are SDK codes, not toolkit ones.
    return exchange(
        kGetPresetCfg, pcUserID, soap_call___tptz__GetPresets,
        [&](Call &call, _tptz__GetPresets &stReq) { return ptz_profile(call, pcUserID, &stReq.tptz__ProfileToken); },
        [&](const _tptz__GetPresetsResponse &stResp) { return read_presets(stResp, pulPresetNum, pstPresetCfg); });
}

constexpr Row kSetPreset{"Input param invalid, pcUserID[%p] pstPreset[%p]", kNoUser, "soap_call___tptz__SetPreset fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetPreset(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QX_SDK_ONVIF_PRESET_S *pstPreset)
{
    if (!args_given(kSetPreset, pcUserID, {pstPreset}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(
        kSetPreset, pcUserID, soap_call___tptz__SetPreset,
        [&](Call &call, _tptz__SetPreset &stReq) {
            // Fills both tokens; the name is added afterwards because SetPreset is the one preset
            // request here that carries it.
            ULONG ulRet = preset_request(call, pcUserID, pstPreset->ulPresetID, stReq);
            if (ulRet != ERR_SDK_SUCCEED)
                return ulRet;
            // The size limits how much of the name field is taken, so the copy does not depend on
            // a terminator alone.
            stReq.tptz__PresetName = call.text(pstPreset->szPresetName, kPresetNameSent);
            return stReq.tptz__PresetName ? static_cast<ULONG>(ERR_SDK_SUCCEED)
                                          : QX_ONVIF_NO_MEMORY("malloc memory failed");
        },
        kNotRead);
}

constexpr Row kRemovePreset{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call___tptz__RemovePreset fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_RemovePreset(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPresetID)
{
    // Differs from GotoPreset just in the generated call and the row with its log texts; a change
    // to preset_command affects both.
    return preset_command(kRemovePreset, pcUserID, ulPresetID, soap_call___tptz__RemovePreset);
}

constexpr Row kGotoPreset{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call___tptz__GotoPreset fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GotoPreset(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPresetID)
{
    return preset_command(kGotoPreset, pcUserID, ulPresetID, soap_call___tptz__GotoPreset);
}

/* Either part of the move may be left out, not both. */
constexpr Row kPTZAbsoluteMove{"Input param invalid, pcUserID[%p] pstAbsZoom[%p] pstAbsPosition[%p]", kNoUser,
                               "soap_call___tptz__PTZAbsoluteMove fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_PTZAbsoluteMove(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_PTZ_ABSZOOM_S *pstAbsZoom,
                                                           const QUVO_QX_PTZ_ABSPOSITION_S *pstAbsPosition)
{
    // Written out here because a single null part is a valid call: a zoom without a position moves
    // the zoom only, and the reverse.
    if (!pcUserID || (!pstAbsZoom && !pstAbsPosition))
    {
        // The pointers must be listed in the order of the three %p in the row's text.
        qx::log_check(kPTZAbsoluteMove, pcUserID, {pstAbsZoom, pstAbsPosition});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return exchange(
        kPTZAbsoluteMove, pcUserID, soap_call___tptz__AbsoluteMove,
        [&](Call &call, _tptz__AbsoluteMove &stReq) {
            ULONG ulRet = ptz_profile(call, pcUserID, &stReq.tptz__ProfileToken);
            if (ulRet != ERR_SDK_SUCCEED)
                return ulRet;
            return move_request(call, pstAbsZoom, pstAbsPosition, stReq) ? static_cast<ULONG>(ERR_SDK_SUCCEED)
                                                                         : QX_ONVIF_NO_MEMORY("malloc memory failed");
        },
        kNotRead);
}

} // extern "C"
