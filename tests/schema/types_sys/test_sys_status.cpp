/* The device status answer: one value of 34 kinds, recognised by the name of the first
 * child element, with its number in the selector. */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "qx_wire_testkit.h"
#include "qx_wire_xml.h"

using namespace qx_test::xml;
using qx_test::Ctx;
using qx_test::from_xml;

namespace
{
// The same constant is the tag the reader expects and the tag status() writes, so the two agree.
// Some shape cases below spell the tag out as literal XML and have to be changed along with it.
const char *kTag = "QX-SDK-STATUS-PARAM-S";

// Returns the result of from_xml: 0 when the answer was read, otherwise the SOAP error code the
// shape cases compare with. The structure can be inspected after a failure too, because its
// starting bytes are known.
int read_status(Ctx &ctx, const std::string &body, QX_SDK_STATUS_PARAM_S *out)
{
    // The fill has to come before the read. A field the reader leaves alone keeps the pattern,
    // 1431655765 in a 32-bit number, so a check for 0 passes only if the reader really wrote that
    // 0. Filling with zeros would make those checks meaningless.
    std::memset(out, 0x55, sizeof *out);
    return from_xml(ctx, body, [&](struct soap *s) { return soap_in_QX_SDK_STATUS_PARAM_S(s, kTag, out, ""); });
}

// With an empty argument this yields a start tag and an end tag, which the reader treats
// differently from the empty-element form. Cases that need the latter write it as a literal.
std::string status(const std::string &children)
{
    return el(kTag, children);
}

// One row for each kind of value. The predicate gets the whole value part and looks at the member
// the row sent, so a right selector with a wrongly stored value still fails.
struct StatusCase
{
    // Also becomes the test's name, so it must be unique in the table and hold just letters,
    // digits and underscores, as googletest demands.
    const char *member;
    std::string xml; /* the member's element */
    int selector;
    std::function<bool(const QX_SDK_STATUS_PARAM_U &)> holds;
};

class StatusMembers : public ::testing::TestWithParam<StatusCase>
{
};

TEST_P(StatusMembers, TheFirstChildNamesTheMember)
{
    const StatusCase &c = GetParam();
    Ctx ctx;
    QX_SDK_STATUS_PARAM_S st;
    // Stops here on failure, since the selector and value of an answer that was not read say
    // nothing about the member.
    ASSERT_EQ(read_status(ctx, status(c.xml), &st), 0) << c.member;
    EXPECT_EQ(st.lUnionSelector, c.selector) << c.member;
    EXPECT_TRUE(c.holds(st.unParam)) << c.member;
}

// Sends two of eight items, the second with ulCoilID alone, so that one answer covers both a
// missing child and missing items.
std::string coils()
{
    return arr("astCoilStates", "QUVO-QX-COIL-STATE-S[8]",
               el("item", el("ulDetectorID", 1) + el("ulCoilID", 2) + el("ulState", 3)) +
                   el("item", el("ulCoilID", 5)));
}

bool coils_hold(const QX_SDK_STATUS_PARAM_U &u)
{
    const QUVO_QX_COIL_STATE_S *c = u.astCoilStates;
    // c[1].ulState was left out of an item that was sent, while c[7] had no item at all. Both must
    // be cleared by the reader, or the 0x55 fill would show through.
    return c[0].ulDetectorID == 1 && c[0].ulCoilID == 2 && c[0].ulState == 3 && c[1].ulCoilID == 5 && c[1].ulState == 0 &&
           c[7].ulDetectorID == 0 && c[7].ulCoilID == 0 && c[7].ulState == 0;
}

// Nests three levels: a structure, an array of structures in it, and a number array in each of
// those. One of the eight lane items is sent.
std::string traffic()
{
    return el("stTrafficParamReslt", text("szStartTime", "2024-01-02", 18) + el("ulDriveWayNum", 1) +
                                         arr("astTrParaRslt", "QUVO-QX-TRAFFIC-PARA-S[8]",
                                             el("item", el("ulLaneID", 4) + el("fVehQueueLen", "12.5") +
                                                            num_arr("aulSpeedCarCount", "ULONG", 2, {6, 7}) +
                                                            el("ulDelay", 8))));
}

bool traffic_holds(const QX_SDK_STATUS_PARAM_U &u)
{
    const QUVO_QX_TRAFFIC_PARA_RSLT_S &t = u.stTrafficParamReslt;
    // 12.5 has an exact binary form, so comparing the float with == is sound. The last two checks
    // cover an item that was not sent and a number left out of the item that was.
    return str(t.szStartTime) == "2024-01-02" && t.ulDriveWayNum == 1 && t.astTrParaRslt[0].ulLaneID == 4 &&
           t.astTrParaRslt[0].fVehQueueLen == 12.5f && t.astTrParaRslt[0].aulSpeedCarCount[1] == 7 &&
           t.astTrParaRslt[0].ulDelay == 8 && t.astTrParaRslt[1].ulLaneID == 0 && t.astTrParaRslt[0].ulVolume == 0;
}

std::string osd_text()
{
    /* Ten bytes and a zero item: eleven elements filled, the other 633 zero. */
    std::string items;
    // Each character travels as its numeric code, so '0' is sent as 48 and '9' as 57.
    for (char ch : std::string("0123456789"))
        items += el("item", static_cast<int>(ch));
    return arr("szCOMOSD", "CHAR[644]", items + el("item", 0));
}

bool osd_holds(const QX_SDK_STATUS_PARAM_U &u)
{
    // Both strings are built with an explicit length of 11, so the zero at index 10 takes part in
    // the comparison. Built from a plain C string, either side would end before it.
    if (std::string(u.szCOMOSD, 11) != std::string("0123456789\0", 11))
        return false;
    // Index 11 is the first element without an item. Checking on to index 643 shows that the rest
    // of the field was cleared and not just terminated.
    for (size_t i = 11; i < sizeof u.szCOMOSD; ++i)
        if (u.szCOMOSD[i])
            return false;
    return true;
}

// The value is pasted into the body of a lambda without captures, so it has to be a constant and
// not a local variable. The u suffix at the places of use keeps both sides of the comparison
// unsigned.
#define U_EQ(field, value) [](const QX_SDK_STATUS_PARAM_U &u) { return u.field == (value); }

// Rows follow the selector from 1 to 34, so a gap is easy to spot. Many plain numbers are ten
// times the selector plus one, such as 31 for selector 3 and 331 for 33, which makes a mixed-up
// value recognisable. The ulVKDUpgradeRet row sends -1 and expects 4294967295, the same 32 bits
// read as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Status, StatusMembers,
    ::testing::Values(
        StatusCase{"bVMServerOnline", el("bVMServerOnline", 1), 1, U_EQ(bVMServerOnline, 1u)},
        StatusCase{"bPhotoServerOnline", el("bPhotoServerOnline", 2), 2, U_EQ(bPhotoServerOnline, 2u)},
        StatusCase{"ulRadarState", el("ulRadarState", 31), 3, U_EQ(ulRadarState, 31u)},
        StatusCase{"astCoilStates", coils(), 4, coils_hold},
        StatusCase{"ulPolarizerState", el("ulPolarizerState", 51), 5, U_EQ(ulPolarizerState, 51u)},
        StatusCase{"ulLEDStrobeState", el("ulLEDStrobeState", 61), 6, U_EQ(ulLEDStrobeState, 61u)},
        StatusCase{"stPtzStatus", el("stPtzStatus", el("ulPtzStatus", 7) + el("ulStatusPara2", 72)), 7,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       // ulStatusPara1 lies between the two members that were sent. It must read
                       // 0, and the reader must still find ulStatusPara2 after the gap.
                       return u.stPtzStatus.ulPtzStatus == 7 && u.stPtzStatus.ulStatusPara1 == 0 &&
                              u.stPtzStatus.ulStatusPara2 == 72;
                   }},
        StatusCase{"stPtzAbsPostion",
                   el("stPtzAbsPostion", el("fLatitude", "1.5") + el("fLongitude", "-2") + el("fMoveSpeed", "8")), 8,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       return u.stPtzAbsPostion.fLatitude == 1.5f && u.stPtzAbsPostion.fLongitude == -2.0f &&
                              u.stPtzAbsPostion.fMoveSpeed == 8.0f;
                   }},
        StatusCase{"stPtzAbsZoom", el("stPtzAbsZoom", el("fPtzZoomNum", "2.5") + el("fPtzZoomSpeed", "1")), 9,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       return u.stPtzAbsZoom.fPtzZoomNum == 2.5f && u.stPtzAbsZoom.fPtzZoomSpeed == 1.0f;
                   }},
        StatusCase{"ulIpChangeStatus", el("ulIpChangeStatus", 101), 10, U_EQ(ulIpChangeStatus, 101u)},
        StatusCase{"ulSceneCurrent", el("ulSceneCurrent", 111), 11, U_EQ(ulSceneCurrent, 111u)},
        StatusCase{"ulSnowModeStatus", el("ulSnowModeStatus", 121), 12, U_EQ(ulSnowModeStatus, 121u)},
        StatusCase{"ulMemoryFormatRet", el("ulMemoryFormatRet", 131), 13, U_EQ(ulMemoryFormatRet, 131u)},
        StatusCase{"ulNASMountRet", el("ulNASMountRet", 141), 14, U_EQ(ulNASMountRet, 141u)},
        StatusCase{"ulVKDUpgradeRet", el("ulVKDUpgradeRet", -1), 15, U_EQ(ulVKDUpgradeRet, 4294967295u)},
        StatusCase{"stQxQuitUserInfo",
                   el("stQxQuitUserInfo", text("szQuitUserID", "1001", 48) + el("ulQuitStatus", 2)), 16,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       return str(u.stQxQuitUserInfo.szQuitUserID) == "1001" && u.stQxQuitUserInfo.ulQuitStatus == 2;
                   }},
        StatusCase{"ulNDFilterState", el("ulNDFilterState", 171), 17, U_EQ(ulNDFilterState, 171u)},
        StatusCase{"ulTrafficLightStatus", el("ulTrafficLightStatus", 181), 18, U_EQ(ulTrafficLightStatus, 181u)},
        StatusCase{"ulPtzPresetStatus", el("ulPtzPresetStatus", 191), 19, U_EQ(ulPtzPresetStatus, 191u)},
        StatusCase{"ulSDState", el("ulSDState", 2), 20, U_EQ(ulSDState, 2u)},
        StatusCase{"ulCaptureType", el("ulCaptureType", 211), 21, U_EQ(ulCaptureType, 211u)},
        StatusCase{"aucTrafficLightColour", num_arr("aucTrafficLightColour", "UCHAR", 4, {1, 2, 255}), 22,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       // 255 is the largest UCHAR, so it shows that items are not limited to the
                       // signed range. The fourth item is not sent and must be 0.
                       const UCHAR *c = u.aucTrafficLightColour;
                       return c[0] == 1 && c[1] == 2 && c[2] == 255 && c[3] == 0;
                   }},
        StatusCase{"ulDefogStatus", el("ulDefogStatus", 231), 23, U_EQ(ulDefogStatus, 231u)},
        StatusCase{"bOutledStat", el("bOutledStat", 1), 24, U_EQ(bOutledStat, 1u)},
        StatusCase{"stIVADetecReportInfo",
                   el("stIVADetecReportInfo", el("ulObjId", 9) + text("szCarPlate", "AB123", 32) + el("stDevtTime", -7) +
                                                  text("szSceneName", "gate", 68)),
                   25,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       // stDevtTime is a plain signed number despite its prefix, and -7 must keep
                       // its sign. ulReportType and szRuleName are not sent, so they must come out
                       // as 0 and as an empty text.
                       const QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S &r = u.stIVADetecReportInfo;
                       return r.ulObjId == 9 && r.ulReportType == 0 && str(r.szCarPlate) == "AB123" &&
                              r.stDevtTime == -7 && str(r.szSceneName) == "gate" && str(r.szRuleName).empty();
                   }},
        StatusCase{"bUpnpPortMapChange", el("bUpnpPortMapChange", 1), 26, U_EQ(bUpnpPortMapChange, 1u)},
        StatusCase{"bDDNSDomainCheakResult", el("bDDNSDomainCheakResult", 0), 27, U_EQ(bDDNSDomainCheakResult, 0u)},
        StatusCase{"stParkStatus",
                   el("stParkStatus", text("szCamID", "cam1", 32) + el("lParkID", 3) + el("lParkingLotStatus", -1) +
                                          text("szCarPlate", "XY9", 32) + el("lCrossAlarm", 1)),
                   28,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       // lParkingLotStatus is signed, so -1 stays -1 here, unlike the unsigned
                       // ulVKDUpgradeRet above. lLEDColor is not sent.
                       const QUVO_QX_PARK_STATUS_S &p = u.stParkStatus;
                       return str(p.szCamID) == "cam1" && p.lParkID == 3 && p.lParkingLotStatus == -1 &&
                              str(p.szCarPlate) == "XY9" && p.lCrossAlarm == 1 && p.lLEDColor == 0;
                   }},
        StatusCase{"stParkAlarm",
                   el("stParkAlarm", text("szCamID", "cam2", 32) + text("szAlarmTime", "12:00", 18) + el("lAlarmType", 4)),
                   29,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       return str(u.stParkAlarm.szCamID) == "cam2" && str(u.stParkAlarm.szAlarmTime) == "12:00" &&
                              u.stParkAlarm.lAlarmType == 4;
                   }},
        StatusCase{"stPersonCountResult",
                   el("stPersonCountResult", text("szPlaceName", "hall", 256) + el("ulCountIn", 5) + el("ulTotalOut", 6)),
                   30,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       const QUVO_QX_PERSON_COUNT_INFO_S &p = u.stPersonCountResult;
                       return str(p.szPlaceName) == "hall" && p.ulCountIn == 5 && p.ulTotalOut == 6 && p.ulCountOut == 0;
                   }},
        StatusCase{"szCOMOSD", osd_text(), 31, osd_holds},
        StatusCase{"stTrafficParamReslt", traffic(), 32, traffic_holds},
        StatusCase{"ulLidState", el("ulLidState", 331), 33, U_EQ(ulLidState, 331u)},
        StatusCase{"stVehQueueLen",
                   el("stVehQueueLen", el("ulDriveWayNum", 2) + arr("afVehQueueLen", "FLOAT[8]", el("item", "1.5")) +
                                           num_arr("aucLaneID", "UCHAR", 8, {3, 4})),
                   34,
                   [](const QX_SDK_STATUS_PARAM_U &u) {
                       // Two arrays of different item types are each sent short, one item of eight
                       // and two of eight. The element after the last one sent and the very last
                       // element are checked for zero.
                       const QUVO_QX_VEHICLE_QUEUE_LEN_S &q = u.stVehQueueLen;
                       return q.ulDriveWayNum == 2 && q.afVehQueueLen[0] == 1.5f && q.afVehQueueLen[1] == 0.0f &&
                              q.aucLaneID[1] == 4 && q.aucLaneID[7] == 0;
                   }}),
    [](const ::testing::TestParamInfo<StatusCase> &i) { return std::string(i.param.member); });

/* --- the answer's own rules --------------------------------------------------------------- */

struct StatusShape
{
    // These names contain spaces, so the suite passes them through CaseName() instead of using
    // them directly as the member table does.
    const char *name;
    std::string xml;
    int error;
    // Each failing row expects 0 here, so the reader must have reset the selector even when it
    // returns an error.
    int selector;
};

class StatusAnswer : public ::testing::TestWithParam<StatusShape>
{
};

TEST_P(StatusAnswer, IsReadAsItsFirstChild)
{
    const StatusShape &c = GetParam();
    Ctx ctx;
    QX_SDK_STATUS_PARAM_S st;
    // EXPECT rather than ASSERT, because the selector is to be checked for failing answers as
    // well.
    EXPECT_EQ(read_status(ctx, c.xml, &st), c.error);
    EXPECT_EQ(st.lUnionSelector, c.selector);
    // Each successful row with selector 20 sends 2 as its first ulSDState, and a new one must do
    // the same. In the duplicate row, 2 followed by 3, this shows that the first value is kept.
    if (c.error == 0 && c.selector == 20)
    {
        EXPECT_EQ(st.unParam.ulSDState, 2u);
    }
}

// Forms the helpers do not produce are written as literals: the prefix, the empty-element tag and
// the xsi:type attribute. The prefixed row shows that the local name decides. In the last row the
// element name is a known member, but the type attribute names another type, and that alone is
// enough to fail.
INSTANTIATE_TEST_SUITE_P(
    Status, StatusAnswer,
    ::testing::Values(
        StatusShape{"later children are not read", status(el("ulSDState", 2) + el("ulLidState", 1)), 0, 20},
        StatusShape{"a second member of the same name is not read", status(el("ulSDState", 2) + el("ulSDState", 3)), 0,
                    20},
        StatusShape{"white space before the member", status("\n  " + el("ulSDState", 2) + "\n"), 0, 20},
        StatusShape{"prefixed member", "<d:QX-SDK-STATUS-PARAM-S xmlns:d=\"urn:d\"><d:ulSDState>2</d:ulSDState>"
                                       "</d:QX-SDK-STATUS-PARAM-S>",
                    0, 20},
        StatusShape{"a first child of another name fails", status(el("foo", 1) + el("ulSDState", 2)), SOAP_TAG_MISMATCH,
                    0},
        StatusShape{"an empty-element tag is an answer without a value", "<QX-SDK-STATUS-PARAM-S/>", 0, 0},
        StatusShape{"start and end tag with nothing between fail", status(""), SOAP_NO_TAG, 0},
        StatusShape{"text only fails", status("on"), SOAP_NO_TAG, 0},
        StatusShape{"a malformed member fails", status(el("ulSDState", "two")), SOAP_TYPE, 0},
        StatusShape{"a member of another type fails",
                    status("<stPtzStatus xsi:type=\"QUVO-QX-PTZ-ABSZOOM-S\"><ulPtzStatus>1</ulPtzStatus></stPtzStatus>"),
                    SOAP_TYPE, 0}),
    qx_test::xml::CaseName());

TEST(StatusAnswerDefault, SetsOnlyTheSelector)
{
    Ctx ctx;
    QX_SDK_STATUS_PARAM_S st;
    ASSERT_EQ(read_status(ctx, "<QX-SDK-STATUS-PARAM-S/>", &st), 0);
    EXPECT_EQ(st.lUnionSelector, 0);
    // Compares every byte with the fill from read_status, so the value part must be untouched.
    // Code that gets selector 0 therefore must not use the value. ASSERT ends the loop at the
    // first changed byte instead of reporting each one.
    for (size_t i = 0; i < sizeof st.unParam; ++i)
        ASSERT_EQ(reinterpret_cast<const unsigned char *>(&st.unParam)[i], 0x55) << i;
}
} // namespace
