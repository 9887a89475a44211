/* The analysis and traffic types as the writers put them on the wire, one representative
 * type per form: scalars of every width and sign, texts as CHAR items, fixed arrays of
 * scalars and of structures (also of one element), a two-dimensional array, a nested
 * structure with its union unchosen, and the send-only types. Every fixed array goes out
 * whole whatever a count beside it says. */
#include <gtest/gtest.h>

#include <functional>

#include "qx_wire_xml.h"
#include "qx_wire_testkit.h"

using namespace qx_test::xml;
using qx_test::to_xml;

namespace
{
// One row of the parameter table. The cases use different structure types, so the type is hidden
// inside the closure and the rows can share a single parameter type.
struct WriteCase
{
    const char *name;
    // Builds, fills and serializes the structure when called, so the writer runs inside the test
    // body and not while the table is being set up.
    std::function<std::string()> write;
    // The complete text, compared as one string. Element order, array sizes and zero fields all
    // count, not just the values a case sets.
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WriteCase. Without it a failing case would be described by a dump of the bytes of the structure.
void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class Writing : public ::testing::TestWithParam<WriteCase>
{
};

// GetParam() is the current row of the table below. A new form needs a new row there and no new
// test body.
TEST_P(Writing, GivesTheWireForm)
{
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

// T must be named by the caller, while Out is deduced from the serializer passed in. Naming T also
// lets a plain lambda convert to the std::function parameter, since nothing is left to deduce from
// it.
template <class T, class Out> std::function<std::string()> writer(const char *tag, std::function<void(T &)> fill, Out out)
{
    // Captures by value because the closure runs long after writer() has returned. For tag only
    // the pointer is copied, so it must point to something lasting, such as the string literals
    // used below.
    return [=]() {
        // A fresh zeroed value on each call: fill sets only the fields a case cares about, and the
        // expected text can rely on 0 for the others. Uninitialized members would make the output
        // unpredictable.
        T v = zeroed<T>();
        fill(v);
        // Capturing by reference is enough here, because v, tag and out outlive the to_xml call
        // that uses them.
        return to_xml([&](struct soap *s) { return out(s, tag, -1, &v, ""); });
    };
}

// n sets both the size in the array type and the number of items, so the two cannot drift apart: n
// = 4 gives "[4]" and four identical sections.
std::string time_sections(const std::string &name, size_t n)
{
    return arr(name, "QUVO-QX-TIME-SECTION-S[" + std::to_string(n) + "]", times(el("item", time_section_body()), n));
}

// Each item holds a zero direction followed by one time section as a plain element, not as an
// array. The items are all alike, so this fits only configurations that the fill leaves untouched.
std::string drv_cfgs(size_t n)
{
    return arr("astDrvCfg", "QUVO-QX-VEHICLE-DRV-CFG-S[" + std::to_string(n) + "]",
               times(el("item", num("ulDrivingDirection", 0) + el("stTimeSection", time_section_body())), n));
}

/* A driveway speed-limit scheme with no member chosen. */
std::string speed_scheme(long adjust, unsigned mode)
{
    // A mode alone brings no further element: the lane case stores mode 1 and still expects just
    // these two numbers.
    return el("stSpeedLimit", num("lExeSpeedAdjustFactor", adjust) + num("ulSpeedLimitMode", mode));
}

// Mirrors the fill of the lane case below, so a value changed in one place must be changed in the
// other. The fields have to stay in the order in which they are written, because the comparison is
// on the whole string.
std::string lane()
{
    // Floats are expected with up to nine significant digits. 0.75 is exact in binary and stays
    // short, while 12.3f is really about 12.30000019 and so appears as 12.3000002.
    return el("pstLane",
              num("ulDrivewayID", 2) + num("ulDrivewayCode", 0) + num("bUsable", 1) + num("ulLPRAreaID", 0) +
                  num_arr("aulVirtualCoilID", "ULONG", 2, {4, 5}) + num_arr("aulDrivewayLineID", "ULONG", 2) +
                  num_arr("aulTriggerLineID", "ULONG", 16, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}) +
                  num("ulDrivewayType", 0) + num("ulVehicleDetectType", 0) + num("ulDrivingDetectType", 0) +
                  time_sections("astTimeSection", 4) + num("ulDrivingDirection", 0) + num("ulDrivingType", 0) +
                  drv_cfgs(4) + num("bOnlyCapHead", 0) + num("bSupportWaiting", 0) + num("ulTrafficLightGroupID", 0) +
                  num("lSpeedAdjustFactor", -3) + speed_scheme(-5, 1) + el("fStopLineSensitivity", "0.75") +
                  el("fDistFromPoleToStopLine", "12.3000002") + num("cDetectNum", -1) +
                  num_arr("acReserved", "CHAR", 7) + num_arr("aulReserved", "ULONG", 8) +
                  text("szLaneDescription", "Nord\xE4", 128));
}

// Belongs to the driveway that the fill changes: entry 0 is enabled with an adjustment of -5, and
// four zero entries bring the total to the five named in the type.
std::string limited_speeds()
{
    return arr("astLimitedSpeed", "QUVO-QX-LIMITED-SPEED[5]",
               el("item", num("BEnable", 1) + num("ulMinSpeed", 0) + num("ulMaxSpeed", 0) + num("lSpeedAdjust", -5)) +
                   times(el("item", num("BEnable", 0) + num("ulMinSpeed", 0) + num("ulMaxSpeed", 0) +
                                        num("lSpeedAdjust", 0)),
                         4));
}

// The id also acts as a switch. Zero describes a driveway left untouched; any other value
// describes the one the fill changes, with sSpeedVerify at -1 and its first speed limit enabled.
std::string single_driveway(unsigned id)
{
    // The conditional around astLimitedSpeed picks between one changed entry plus four zero ones
    // and five zero ones, so both branches yield five items.
    return el("item", num("ucDrivewayID", id) + num("ucDrivewayCode", 0) + num("ucFrontLoopCoil", 0) +
                          num("ucBackLoopCoil", 0) + num("ulLoopCoilInterval", 0) + num("ucFrontVirtualCoil", 0) +
                          num("ucBackVirtualCoil", 0) + num("ucDayFlashLightID", 0) + num("ucNightFlashLightID", 0) +
                          num("ulSpeedLimit", 0) + num("sSpeedVerify", id ? -1 : 0) + num("ucLPRArea", 0) +
                          num("ucDrivewayAttribute", 0) + num("ulDrivewayType", 0) + num("bOnlyCapHead", 0) +
                          time_sections("astTimeSection", 4) + num("ucDrivingDirection", 0) +
                          num("ucDrivingType", 0) + num("ucRadarID", 0) + num("ucDetectorID", 0) + speed_scheme(0, 0) +
                          (id ? limited_speeds()
                              : arr("astLimitedSpeed", "QUVO-QX-LIMITED-SPEED[5]",
                                    times(el("item", num("BEnable", 0) + num("ulMinSpeed", 0) + num("ulMaxSpeed", 0) +
                                                         num("lSpeedAdjust", 0)),
                                          5))) +
                          text("szLaneDescription", "", 128));
}

/* Four rows of four time sections; the one in row 2, column 1 starts at "07:30". */
std::string special_way_times()
{
    // Collects the finished rows in index order; the outer array wraps them only after the loop.
    std::string rows;
    for (int r = 0; r < 4; ++r)
    {
        // Starts empty for every row, otherwise the sections of earlier rows would be repeated in
        // later ones.
        std::string row;
        // With r = 2 and c = 1 the changed section is the tenth of sixteen. Swapped indices would
        // put it in row 1, column 2, the seventh, so the position also checks the row-major order.
        for (int c = 0; c < 4; ++c)
            row += el("item", time_section_body(r == 2 && c == 1 ? "07:30" : ""));
        // Each row is an item and at the same time an array of its own, with its own type and
        // size.
        rows += arr("item", "QUVO-QX-TIME-SECTION-S[4]", row);
    }
    // The outer type gives only the column count and leaves the row count blank, unlike the
    // one-dimensional arrays, which state their full size.
    return arr("astSpecialWayEnableTime", "QUVO-QX-TIME-SECTION-S[][4]", rows);
}

// In each row the fill and the expected text describe the same value twice, by hand. The tag
// passed to writer() must also match the outer element of the expected text.
INSTANTIATE_TEST_SUITE_P(
    Forms, Writing,
    ::testing::Values(
        WriteCase{"a flag and a text",
                  writer<QUVO_QX_IVA_CUSTOM_CFG_S>("pstQxCustomCfg",
                                                   [](QUVO_QX_IVA_CUSTOM_CFG_S &v) {
                                                       v.bValid = 1;
                                                       // The bytes after the terminator are known to be
                                                       // zero because the structure was zeroed before the
                                                       // fill.
                                                       std::strcpy(v.szCustomInfo, "Gate 3");
                                                   },
                                                   soap_out_QUVO_QX_IVA_CUSTOM_CFG_S),
                  el("pstQxCustomCfg", num("bValid", 1) + text("szCustomInfo", "Gate 3", 64))},
        WriteCase{"signed 16-bit values",
                  writer<QUVO_QX_TRAFFICLIGHT_INTENSIFY_S>("pstTralightIntensifyCfg",
                                                           [](QUVO_QX_TRAFFICLIGHT_INTENSIFY_S &v) {
                                                               v.sEnable = 1;
                                                               // A negative value and both limits of the signed
                                                               // 16-bit range. Written as unsigned, -1 would come
                                                               // out as 65535 and -32768 as 32768.
                                                               v.sImageParamY = -1;
                                                               v.sImageParamU = 32767;
                                                               v.sImageParamV = -32768;
                                                           },
                                                           soap_out_QUVO_QX_TRAFFICLIGHT_INTENSIFY_S),
                  el("pstTralightIntensifyCfg", num("sEnable", 1) + num("sImageParamY", -1) +
                                                    num("sImageParamU", 32767) + num("sImageParamV", -32768) +
                                                    num("sExpandEnable", 0))},
        WriteCase{"unsigned 8-bit values and a byte array",
                  writer<QUVO_QX_IVA_PLATE_DETECT_CFG_S>("pstPlateDetectCfg",
                                                         [](QUVO_QX_IVA_PLATE_DETECT_CFG_S &v) {
                                                             v.bUnlicensedCarSnap = 1;
                                                             // The largest unsigned 32-bit value; a signed
                                                             // conversion would turn it into -1.
                                                             v.ulInstallationHeight = 4294967295u;
                                                             // Above 127, so treating the byte as signed would
                                                             // give -56.
                                                             v.ucDefaultProvince = 200;
                                                             // Expected as the number 65, not as the letter: a
                                                             // single unsigned byte is written as a number.
                                                             v.ucDefaultLetter = 'A';
                                                             // Only the second byte is set, which gives {0, 255}
                                                             // and shows that the order is kept.
                                                             v.aucReserve[1] = 255;
                                                             v.bAcrossDetEnableFlag = 2; /* flags go out as stored */
                                                         },
                                                         soap_out_QUVO_QX_IVA_PLATE_DETECT_CFG_S),
                  el("pstPlateDetectCfg", num("bUnlicensedCarSnap", 1) + num("ulInstallationHeight", 4294967295u) +
                                              num("ulHorizontalDistance", 0) + num("ucDefaultProvince", 200) +
                                              num("ucDefaultLetter", 65) + num_arr("aucReserve", "UCHAR", 2, {0, 255}) +
                                              num("bAcrossDetEnableFlag", 2) + num("ulAcrossDetectSensitivity", 0))},
        WriteCase{"a lane: every field, each array whole, the scheme without member",
                  writer<QUVO_QX_DRIVEWAY_PARAM_S>("pstLane",
                                                   [](QUVO_QX_DRIVEWAY_PARAM_S &v) {
                                                       v.ulDrivewayID = 2;
                                                       v.bUsable = 1;
                                                       v.aulVirtualCoilID[0] = 4;
                                                       v.aulVirtualCoilID[1] = 5;
                                                       // The last of sixteen entries, so a writer that
                                                       // stopped early or skipped leading zeros would be
                                                       // noticed.
                                                       v.aulTriggerLineID[15] = 9;
                                                       v.lSpeedAdjustFactor = -3;
                                                       // Differs from the -3 of the lane's own
                                                       // lSpeedAdjustFactor, so mixing up the two
                                                       // adjustment fields would show.
                                                       v.stSpeedLimit.lExeSpeedAdjustFactor = -5;
                                                       v.stSpeedLimit.ulSpeedLimitMode = 1;
                                                       v.fStopLineSensitivity = 0.75f;
                                                       v.fDistFromPoleToStopLine = 12.3f;
                                                       // A plain char field holding a negative number,
                                                       // expected as -1 and not as a character.
                                                       v.cDetectNum = -1;
                                                       // The last byte lies outside ASCII and is negative
                                                       // where char is signed, so the text covers more than
                                                       // plain letters.
                                                       std::strcpy(v.szLaneDescription, "Nord\xE4");
                                                   },
                                                   soap_out_QUVO_QX_DRIVEWAY_PARAM_S),
                  lane()},
        WriteCase{"arrays of one element",
                  writer<QUVO_QX_DIRECTION_CFG_S>("pstQxDirectionCfg",
                                                  [](QUVO_QX_DIRECTION_CFG_S &v) {
                                                      // Larger than the array, which has one element; a
                                                      // writer that trusted the count would read past its
                                                      // end.
                                                      v.ulDirectionNum = 3;
                                                      // Filled by position, so it depends on the
                                                      // declaration order of the members. The camera ids
                                                      // not listed become zero.
                                                      v.astDirection[0] = {1, 1, 2, 1, {5}};
                                                  },
                                                  soap_out_QUVO_QX_DIRECTION_CFG_S),
                  el("pstQxDirectionCfg",
                     num("ulDirectionNum", 3) +
                         arr("astDirection", "QUVO-QX-DIRECTION-INFO-S[1]",
                             el("item", num("ulDirection", 1) + num("bEnable", 1) + num("ulDrivewayNum", 2) +
                                            num("ulCameraNum", 1) + num_arr("aulCameraID", "ULONG", 8, {5}))))},
        WriteCase{"structures in an array, all of them",
                  writer<QUVO_QX_SMART_OSD_CFG_S>("pstOSDCfg",
                                                  [](QUVO_QX_SMART_OSD_CFG_S &v) {
                                                      v.ulQuality = 2;
                                                      // Only entry 0 is changed; the four others are
                                                      // expected as zero items, which makes five.
                                                      v.astSubOSD[0].bEnable = 1;
                                                      v.astSubOSD[0].ulSubOSDType = 3;
                                                      std::strcpy(v.astSubOSD[0].szContext, "speed");
                                                  },
                                                  soap_out_QUVO_QX_SMART_OSD_CFG_S),
                  el("pstOSDCfg",
                     num("ulQuality", 2) +
                         arr("astSubOSD", "QUVO-QX-SMART-OSD-S[5]",
                             el("item", num("bEnable", 1) + num("ulSubOSDType", 3) + text("szContext", "speed", 64)) +
                                 times(el("item", num("bEnable", 0) + num("ulSubOSDType", 0) + text("szContext", "", 64)),
                                       4)))},
        WriteCase{"a two-dimensional array and the driveways whatever their count",
                  writer<QUVO_QX_DRIVEWAY_CFG_S>("pstDriveWayCfg",
                                                 [](QUVO_QX_DRIVEWAY_CFG_S &v) {
                                                     // The opposite of the direction case: the count is
                                                     // smaller than the array, and four driveways are
                                                     // still expected.
                                                     v.ulDrivewayNum = 1;
                                                     v.astWayInfo[0].ucDrivewayID = 1;
                                                     // This and the speed limit below are what
                                                     // single_driveway() expects for a nonzero id.
                                                     v.astWayInfo[0].sSpeedVerify = -1;
                                                     v.astWayInfo[0].astLimitedSpeed[0].BEnable = 1;
                                                     v.astWayInfo[0].astLimitedSpeed[0].lSpeedAdjust = -5;
                                                     std::strcpy(v.astSpecialWayEnableTime[2][1].szStartTime, "07:30");
                                                     // The last of four entries, after three zeros.
                                                     v.aulVehicleDetectType[3] = 6;
                                                 },
                                                 soap_out_QUVO_QX_DRIVEWAY_CFG_S),
                  el("pstDriveWayCfg",
                     num("ulDrivewayNum", 1) +
                         arr("astWayInfo", "QUVO-QX-SINGLE-DRIVEWAY-INFO-S[4]",
                             single_driveway(1) + times(single_driveway(0), 3)) +
                         special_way_times() + num_arr("aulVehicleDetectType", "ULONG", 4, {0, 0, 0, 6}))},
        WriteCase{"the font description, sent only",
                  writer<QUVO_QX_FONT_INFO_S>("pstFontInfo",
                                              [](QUVO_QX_FONT_INFO_S &v) {
                                                  v.ulFontType = 2;
                                                  // Expected as plain digits, without exponent or
                                                  // grouping.
                                                  v.ulFontFileSize = 1048576;
                                              },
                                              soap_out_QUVO_QX_FONT_INFO_S),
                  el("pstFontInfo", num("ulFontType", 2) + num("ulFontFileSize", 1048576))},
        WriteCase{"the object mark, sent only",
                  writer<QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S>("pstCfg",
                                                                 [](QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S &v) {
                                                                     // Four different numbers, so exchanged corners or
                                                                     // coordinates would change the text.
                                                                     v.stMarkArea = {{1, 2}, {300, 400}};
                                                                 },
                                                                 soap_out_QUVO_QX_IVA_MANUAL_SNAP_OBJ_MARK_CFG_S),
                  el("pstCfg", rect("stMarkArea", 1, 2, 300, 400))}),
    qx_test::xml::CaseName());
} // namespace
