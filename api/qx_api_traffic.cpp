/*
 * Traffic devices and driveways: one row and one call per export
 * (qx_sdk_ipc_traffic.h); the five Sets that choose their union members from the
 * structure's kind fields at the end of the file.
 */
#include "qx_api_engine.h"

using namespace qx::api;

namespace
{
/* A Set whose structure chooses its union members: checked, the session found, then
 * choose(structure) fills the selectors in the caller's structure (or refuses it with a
 * code, before anything is sent), then the operation runs. */
template <class T, class Choose, class Fn>
ULONG set_chosen(const Row &row, const char *pcUserID, T *pstCfg, Choose &&choose, Fn &&fn)
{
    // Both pointers are tested before the Frame exists, because choose later dereferences pstCfg
    // and the session lookup needs the user ID. A null in either one ends the call here with
    // nothing opened and the structure untouched.
    if (!pcUserID || !pstCfg)
    {
        // The row's first text has one %p for the user ID and one for each pointer in the braces,
        // so a Set that checked a second pointer would need a third %p in its row.
        log_check(row, pcUserID, {pstCfg});
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The frame is a local, so it is destroyed on each way out below: failed open, refused
    // structure or finished operation. It is built from the row, which carries the texts for this
    // export.
    Frame frame(row);
    ULONG ulRet = frame.open(pcUserID);
    // The session's code goes back unchanged and choose has not run yet. With both an unknown user
    // and a bad kind field, the caller therefore gets the session's code and finds the structure
    // as it was.
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The caller's own object is passed by reference, not a copy, so selectors written here are
    // still there after the call returns, even if the operation then fails. Callers must not use
    // the same structure from another thread meanwhile.
    ulRet = choose(*pstCfg);
    // A refusal is returned as is, and this function logs nothing about it, so each choose that
    // can refuse writes its own log line first.
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // This must follow choose: fn captured the same pointer that choose wrote through, so the SOAP
    // call sees the selectors just filled in. Running it earlier would send whatever
    // lUnionSelector values the caller left.
    return frame.run(fn);
}

/* Vehicle detectors: the detector ID names the kind of its entries. */
constexpr SelectorRow kDetectorKinds[] = {
    {5, 1},  /* astVehicleDetectorH */
    {33, 2}, /* astVehicleDetectorX */
};

/* Radars: the types the device knows; every radar in use sends its stRadarC. */
constexpr ULONG kRadarTypes[] = {7, 15, 31};
// One selector serves all the known radar types, so the type is only tested for membership in the
// list and never mapped to a value, unlike the detector IDs above.
constexpr int kRadarSelector = 1;
} // namespace

extern "C" {

// The first text is for rejected pointers and the last for a failed SOAP call. The six photo
// server rows share the same first text, so among a row's own strings only the last tells these
// exports apart.
constexpr Row kGetPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_GetPhotoServerCfg() fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    // The braces list the pointers to be checked along with the user ID. ulChlId is not among
    // them, so a channel number is passed on without a range check here. The lambda captures by
    // reference, so it may only run before this export returns.
    return call(kGetPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_GetPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg); });
}

constexpr Row kSetPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_SetPhotoServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    // Unlike the Get calls, a Set hands op.result to the SOAP function as its last argument, since
    // its structure is input and cannot carry the answer back.
    return call(kSetPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_SetPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg, op.result); });
}

constexpr Row kGetWqPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_GetWqPhotoServerCfg() fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetWqPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_WQ_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    // Each photo server variant has its own structure type and its own SOAP operation, so a
    // structure filled by one Get cannot be handed to another variant's Set without a compile
    // error.
    return call(kGetWqPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_GetWqPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg); });
}

constexpr Row kSetWqPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_SetWqPhotoServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetWqPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_WQ_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    return call(kSetWqPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_SetWqPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg, op.result); });
}

constexpr Row kGetKOTRPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_GetKOTRPhotoServerCfg() fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetKOTRPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_KOTR_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    return call(kGetKOTRPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_GetKOTRPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg); });
}

constexpr Row kSetKOTRPhotoServerCfg{"input param invalid, pcUserID[%p] pstPhotoServerCfg[%p]", kNoUser, "soap_call_SDK_SetKOTRPhotoServerCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetKOTRPhotoServerCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_KOTR_PHOTO_SERVER_CFG_S *pstPhotoServerCfg)
{
    return call(kSetKOTRPhotoServerCfg, pcUserID, {pstPhotoServerCfg}, [&](Op &op) { return soap_call_SDK_SetKOTRPhotoServerCfg(OP_ARGS, pcUserID, ulChlId, pstPhotoServerCfg, op.result); });
}

constexpr Row kGetFlashLightCfg{" input param invalid pcUserID[%p] pstFlashLightCfg[%p]", kNoUser, " soap_call_SDK_GetFlashLightCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetFlashLightCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_FLASH_LIGHT_CFG_S *pstFlashLightCfg)
{
    return call(kGetFlashLightCfg, pcUserID, {pstFlashLightCfg}, [&](Op &op) { return soap_call_SDK_GetFlashLightCfg(OP_ARGS, pcUserID, ulChlId, pstFlashLightCfg); });
}

constexpr Row kSetFlashLightCfg{"input param invalid: pcUserID[%p], pstFlashLightCfg[%p].", kNoUser, "soap_call_SDK_SetFlashLightCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetFlashLightCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_FLASH_LIGHT_CFG_S *pstFlashLightCfg)
{
    // The structure is const here and goes out exactly as the caller filled it. Sets that need
    // union selectors computed take a non-const pointer and go through set_chosen instead.
    return call(kSetFlashLightCfg, pcUserID, {pstFlashLightCfg}, [&](Op &op) { return soap_call_SDK_SetFlashLightCfg(OP_ARGS, pcUserID, ulChlId, pstFlashLightCfg, op.result); });
}

constexpr Row kGetVehicleDetectorCfg{"Input param invalid, pcUserID[%p] pstVehicleDetectorCfg[%p]", kNoUserBlank, " soap_call_SDK_GetVehicleDetectorCfg fail "};
// The Get addresses a sub-channel as well as a channel, while the matching Set further down takes
// only the channel. Code that reads, edits and writes back has no sub-channel to pass on the way
// out.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVehicleDetectorCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_VEHICLE_DETECTOR_CFG_S *pstVehicleDetectorCfg)
{
    return call(kGetVehicleDetectorCfg, pcUserID, {pstVehicleDetectorCfg}, [&](Op &op) { return soap_call_SDK_GetVehicleDetectorCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstVehicleDetectorCfg); });
}

constexpr Row kGetRadarCfg{" input param invalid pcUserID[%p] pstRadarCfg[%p]", kNoUser, " soap_call_SDK_GetRadarCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRadarCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG ulSubChlId, QUVO_QX_RADAR_CFG_S *pstRadarCfg)
{
    // As with the vehicle detectors, ulSubChlId is used for reading only; QX_SDK_SetRadarCfg has
    // no such parameter.
    return call(kGetRadarCfg, pcUserID, {pstRadarCfg}, [&](Op &op) { return soap_call_SDK_GetRadarCfg(OP_ARGS, pcUserID, ulChlId, ulSubChlId, pstRadarCfg); });
}

constexpr Row kGetCamCaptureCfg{"input param invalid pcUserID[%p] pstCamCaptureCfg[%p]", kNoUser, " soap_call_SDK_GetCamCaptureCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCamCaptureCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_CAMERA_CAPTURE_CFG_S *pstCamCaptureCfg)
{
    return call(kGetCamCaptureCfg, pcUserID, {pstCamCaptureCfg}, [&](Op &op) { return soap_call_SDK_GetCamCaptureCfg(OP_ARGS, pcUserID, ulChlId, pstCamCaptureCfg); });
}

constexpr Row kSetCamCaptureCfg{"input param invalid: pcUserID[%p], pstCamCaptureCfg[%p].", kNoUser, " soap_call_SDK_SetCamCaptureCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCamCaptureCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_CAMERA_CAPTURE_CFG_S *pstCamCaptureCfg)
{
    // Nothing in the capture structure is examined before sending, so out-of-range values are left
    // for the far end to judge.
    return call(kSetCamCaptureCfg, pcUserID, {pstCamCaptureCfg}, [&](Op &op) { return soap_call_SDK_SetCamCaptureCfg(OP_ARGS, pcUserID, ulChlId, pstCamCaptureCfg, op.result); });
}

constexpr Row kGetVideoDetectCfg{" input param invalid pcUserID[%p] pstVideoDetectCfg[%p]", kNoUser, " soap_call_SDK_GetVideoDetectCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetVideoDetectCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_VIDEO_DETECT_CFG_S *pstVideoDetectCfg)
{
    return call(kGetVideoDetectCfg, pcUserID, {pstVideoDetectCfg}, [&](Op &op) { return soap_call_SDK_GetVideoDetectCfg(OP_ARGS, pcUserID, ulChlId, pstVideoDetectCfg); });
}

constexpr Row kSetVideoDetectCfg{"input param invalid: pcUserID[%p], pstVideoDetectCfg[%p].", kNoUser, " soap_call_SDK_SetVideoDetectCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVideoDetectCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_VIDEO_DETECT_CFG_S *pstVideoDetectCfg)
{
    return call(kSetVideoDetectCfg, pcUserID, {pstVideoDetectCfg}, [&](Op &op) { return soap_call_SDK_SetVideoDetectCfg(OP_ARGS, pcUserID, ulChlId, pstVideoDetectCfg, op.result); });
}

constexpr Row kGetPlateIdentifyCfg{" input param invalid pcUserID[%p] pstPlateIdentifyCfg[%p]", kNoUser, " soap_call_SDK_GetPlateIdentifyCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetPlateIdentifyCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_PLATE_IDENTIFY_CFG_S *pstPlateIdentifyCfg)
{
    return call(kGetPlateIdentifyCfg, pcUserID, {pstPlateIdentifyCfg}, [&](Op &op) { return soap_call_SDK_GetPlateIdentifyCfg(OP_ARGS, pcUserID, ulChlId, pstPlateIdentifyCfg); });
}

constexpr Row kSetPlateIdentifyCfg{"input param invalid: pcUserID[%p], pstPlateIdentifyCfg[%p].", kNoUser, " soap_call_SDK_SetPlateIdentifyCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetPlateIdentifyCfg(const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_PLATE_IDENTIFY_CFG_S *pstPlateIdentifyCfg)
{
    return call(kSetPlateIdentifyCfg, pcUserID, {pstPlateIdentifyCfg}, [&](Op &op) { return soap_call_SDK_SetPlateIdentifyCfg(OP_ARGS, pcUserID, ulChlId, pstPlateIdentifyCfg, op.result); });
}

constexpr Row kGetDriveWayCfg{" input param invalid pcUserID[%p] pstDriveWayCfg[%p]", kNoUser, " soap_call_SDK_GetDriveWayCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDriveWayCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_DRIVEWAY_CFG_S *pstDriveWayCfg)
{
    // A caller may change a lane's ulSpeedLimitMode in the structure read here and pass it to the
    // Set without touching lUnionSelector, because the Set computes the selectors afresh from the
    // modes.
    return call(kGetDriveWayCfg, pcUserID, {pstDriveWayCfg}, [&](Op &op) { return soap_call_SDK_GetDriveWayCfg(OP_ARGS, pcUserID, ulChlId, pstDriveWayCfg); });
}

constexpr Row kGetDriveWayExpandCfg{" input param invalid pcUserID[%p] pstDriveWayExpandCfg[%p]", kNoUser, " soap_call_SDK_GetDriveWayExpCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDriveWayExpandCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_DRIVEWAY_EXPAND_CFG_S *pstDriveWayExpandCfg)
{
    return call(kGetDriveWayExpandCfg, pcUserID, {pstDriveWayExpandCfg}, [&](Op &op) { return soap_call_SDK_GetDriveWayExpandCfg(OP_ARGS, pcUserID, ulChlId, pstDriveWayExpandCfg); });
}

constexpr Row kGetSpeedLimitCfg{" input param invalid pcUserID[%p] pstSpdLmt[%p]", kNoUser, " soap_call_SDK_GetSpeedLimitCfg fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSpeedLimitCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_SPEED_LIMIT_CFG_S *pstSpdLmt)
{
    return call(kGetSpeedLimitCfg, pcUserID, {pstSpdLmt}, [&](Op &op) { return soap_call_SDK_GetSpeedLimitCfg(OP_ARGS, pcUserID, ulChlId, pstSpdLmt); });
}

constexpr Row kSetVehicleDetectorCfg{"input param invalid: pcUserID[%p], pstVehicleDetectorCfg[%p].", kNoUser,
                                     " soap_call_SDK_SetVehicleDetectorCfg fail"};
// The structure is not const because lUnionSelector is written into it before sending; a caller
// holding read-only data has to copy it first.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetVehicleDetectorCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                            QUVO_QX_VEHICLE_DETECTOR_CFG_S *pstVehicleDetectorCfg)
{
    return set_chosen(
        kSetVehicleDetectorCfg, pcUserID, pstVehicleDetectorCfg,
        [](QUVO_QX_VEHICLE_DETECTOR_CFG_S &stCfg) {
            // There is one selector for the whole structure, looked up by ID: 5 gives 1, 33 gives
            // 2, and an ID such as 7 has no row and is refused. A new detector kind needs a row in
            // kDetectorKinds before this Set accepts it.
            if (!selector_of(kDetectorKinds, stCfg.ulVehicleDetectorID, &stCfg.lUnionSelector))
            {
                QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Invalid Vehicle Detector ID: %lu",
                           static_cast<unsigned long>(stCfg.ulVehicleDetectorID));
                // An unknown detector ID yields the general failure code, whereas an unknown radar
                // type yields the invalid-parameter code. Callers that tell errors apart must
                // expect both.
                return ERR_SDK_COMMON_FAIL;
            }
            // The lambda declares no return type, so its returns must all have the same type; a
            // new early return has to use a code of that type too.
            return ERR_SDK_SUCCEED;
        },
        [&](Op &op) {
            return soap_call_SDK_SetVehicleDetectorCfg(OP_ARGS, pcUserID, ulChlId, pstVehicleDetectorCfg, op.result);
        });
}

constexpr Row kSetRadarCfg{"input param invalid: pcUserID[%p], pstRadarCfg[%p].", kNoUserBlank,
                           " soap_call_SDK_SetRadarCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetRadarCfg(const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_RADAR_CFG_S *pstRadarCfg)
{
    return set_chosen(
        kSetRadarCfg, pcUserID, pstRadarCfg,
        [](QUVO_QX_RADAR_CFG_S &stCfg) {
            // The flag collects matches over the list: for type 15 it is false after 7, true after
            // 15 and stays true at 31. Type 8 matches none and leaves it false.
            bool bKnown = false;
            for (ULONG ulType : kRadarTypes)
                bKnown = bKnown || stCfg.ulRadarType == ulType;
            // The type is tested before the count, so a structure wrong in both is reported for
            // its type. Both tests come before any selector is written, which leaves a refused
            // structure unchanged.
            if (!bKnown)
            {
                QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invalid RadarType: %lu",
                           static_cast<unsigned long>(stCfg.ulRadarType));
                return ERR_SDK_INPUT_PARAM_INVALID;
            }
            /* More radars than the structure holds cannot be marked: refused whole. */
            constexpr ULONG ulMax = sizeof stCfg.astRadarInfo / sizeof stCfg.astRadarInfo[0];
            // The limit comes from the array itself and follows its size if that changes. A count
            // equal to the limit passes, as the last index used is then ulMax - 1, and zero passes
            // too, with no radar to mark.
            if (stCfg.ulRadarNum > ulMax)
            {
                QX_API_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invalid RadarNum: %lu",
                           static_cast<unsigned long>(stCfg.ulRadarNum));
                return ERR_SDK_INPUT_PARAM_INVALID;
            }
            // The count is within the array by now, so it can bound the fill. The callback ignores
            // the entry it is given, since the selector is the same for each radar.
            fill_selectors(stCfg.astRadarInfo, stCfg.ulRadarNum, [](const QUVO_QX_RADAR_INFO_S &) { return kRadarSelector; });
            return ERR_SDK_SUCCEED;
        },
        [&](Op &op) { return soap_call_SDK_SetRadarCfg(OP_ARGS, pcUserID, ulChlId, pstRadarCfg, op.result); });
}

constexpr Row kSetDriveWayCfg{"input param invalid: pcUserID[%p], pstDriveWayCfg[%p].", kNoUser,
                              " soap_call_SDK_SetDriveWayCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDriveWayCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     QUVO_QX_DRIVEWAY_CFG_S *pstDriveWayCfg)
{
    return set_chosen(
        kSetDriveWayCfg, pcUserID, pstDriveWayCfg,
        [](QUVO_QX_DRIVEWAY_CFG_S &stCfg) {
            /* every lane, whatever ulDrivewayNum says */
            for (QUVO_QX_SINGLE_DRIVEWAY_INFO_S &stWay : stCfg.astWayInfo)
                stWay.stSpeedLimit.lUnionSelector = selector_of_mode(stWay.stSpeedLimit.ulSpeedLimitMode);
            // No lane can cause a refusal: a mode is turned into a selector by selector_of_mode
            // and the result is stored without a test. Failures of this Set thus come from the
            // pointer check, the session or the operation.
            return ERR_SDK_SUCCEED;
        },
        [&](Op &op) { return soap_call_SDK_SetDriveWayCfg(OP_ARGS, pcUserID, ulChlId, pstDriveWayCfg, op.result); });
}

constexpr Row kSetDriveWayExpandCfg{"input param invalid: pcUserID[%p], pstDriveWayExpandCfg[%p].", kNoUser,
                                    " soap_call_SDK_SetDriveWayExpandCfg fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetDriveWayExpandCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                           QUVO_QX_DRIVEWAY_EXPAND_CFG_S *pstDriveWayExpandCfg)
{
    return set_chosen(
        kSetDriveWayExpandCfg, pcUserID, pstDriveWayExpandCfg,
        [](QUVO_QX_DRIVEWAY_EXPAND_CFG_S &stCfg) {
            // The count of 4 is written out and not derived from the array, so a change to the
            // length of astSingDrivWayExpCfg has to be matched here. The selector of each entry
            // depends on that entry's own mode, so lanes may differ.
            fill_selectors(stCfg.astSingDrivWayExpCfg, 4,
                           [](const QUVO_QX_SING_DRIV_WAY_EXP_CFG_S &stWay) { return selector_of_mode(stWay.ulSpeedLimitMode); });
            return ERR_SDK_SUCCEED;
        },
        [&](Op &op) {
            return soap_call_SDK_SetDriveWayExpandCfg(OP_ARGS, pcUserID, ulChlId, pstDriveWayExpandCfg, op.result);
        });
}

constexpr Row kSetSpeedLimitCfg{"input param invalid: pcUserID[%p], pstSpdLmt[%p].", kNoUser,
                                " soap_call_SDK_SetSpeedLimitCfg fail"};
// Non-const for the same reason as the other Sets built on set_chosen: the selectors are stored in
// the caller's parameters.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSpeedLimitCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_SPEED_LIMIT_CFG_S *pstSpdLmt)
{
    return set_chosen(
        kSetSpeedLimitCfg, pcUserID, pstSpdLmt,
        [](QUVO_QX_SPEED_LIMIT_CFG_S &stCfg) {
            // Indexes 0 to 7 are filled without consulting a count field, so entries the caller
            // does not use also get a selector from whatever ulMode they hold. Clearing the
            // structure before filling it keeps those values predictable.
            fill_selectors(stCfg.astGenSpdLmtPm, 8,
                           [](const QUVO_QX_GEN_SPEED_LIMIT_PARAM_S &stParam) { return selector_of_mode(stParam.ulMode); });
            return ERR_SDK_SUCCEED;
        },
        [&](Op &op) { return soap_call_SDK_SetSpeedLimitCfg(OP_ARGS, pcUserID, ulChlId, pstSpdLmt, op.result); });
}

} // extern "C"
