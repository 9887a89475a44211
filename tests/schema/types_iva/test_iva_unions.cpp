/* The unions of the analysis and traffic types on the wire: the member that the selector
 * names goes out under its own name at the union's place, nothing for 0 or a selector out
 * of range; reading sets the selector from the member element found, wherever it stands,
 * the first one winning, the member's type taken from the union being read. (The radar
 * entry, a union alone, has its own tests.) */
#include <gtest/gtest.h>

#include <functional>

#include "qx_wire_xml.h"
#include "qx_wire_testkit.h"

using namespace qx_test::xml;
using qx_test::Ctx;
using qx_test::from_xml;
using qx_test::to_xml;

namespace
{
/* --- expected member contents ------------------------------------------------------ */
std::string linkage(const std::string &name, bool report = false)
{
    // The flags stand in the order in which the writer must emit them, since the result is
    // compared as one string. Only the first can be set; the other seven are fixed at 0.
    return el(name, num("bReportAlarm", report) + num("bAutoTrack", 0) + num("bFeatureCapture", 0) +
                        num("bSwitchOut", 0) + num("bFtpCapture", 0) + num("bEmailCapture", 0) + num("bLight", 0) +
                        num("bOSD", 0));
}

std::string time_section(const std::string &name, const std::string &start = "")
{
    return el(name, time_section_body(start));
}

// Six identical items, all zero: the writer puts out the whole array, used or not, so the expected
// text must contain every entry.
std::string singel_speed_limits(const std::string &name)
{
    return arr(name, "QUVO-QX-SINGEL-SPEED-LIMIT-S[6]",
               times(el("item", num("ulLimitSpeed", 0) + time_section("stTimeSection")), 6));
}

// One item made of a time section followed by its value. Without a start time it gives the text of
// an otherwise empty entry, for example speed_limit_param(0) for the untouched ones.
std::string speed_limit_param(unsigned value, const std::string &start = "")
{
    return el("item", time_section("stTimeSection", start) + num("ulValue", value));
}

/* One union container: its element, the fields around the union, the members' XML in
 * selector order, and a writer for a given selector. */
struct UnionSpec
{
    // Becomes the first part of the test name, so it must be unique in the list and hold only
    // letters, digits and underscores, as googletest demands.
    const char *name;
    // tag must be the same element name that write passes on. before and after are the XML of the
    // fields on either side of the union, which must appear unchanged for every selector.
    std::string tag, before, after;
    // The member for selector s is at index s - 1.
    std::vector<std::string> members;
    // Fills a fresh structure, sets the selector to the given number and returns the XML written.
    // It must accept numbers without a member too, since the tests pass those on purpose.
    std::function<std::string(int selector)> write;
};

// Adapts a generated soap_out function, passed as out, to the callback that to_xml expects. The
// type parameter Out lets one helper serve structures whose writers have different signatures.
template <class T, class Out> std::string write_with(const char *tag, const T &v, Out out)
{
    return to_xml([&](struct soap *s) { return out(s, tag, -1, &v, ""); });
}

// Each entry pairs XML composed by hand with a structure filled in C++ to match it. When a field
// is added to one of these structures, both halves of its entry have to change. The writers start
// from a zeroed structure, so a field not mentioned in the lambda is expected as 0 or as an empty
// text.
std::vector<UnionSpec> specs()
{
    std::vector<UnionSpec> u;

    /* The documented example: the same storage is a rectangle for selector 2 and a line
     * for selector 1. */
    u.push_back({"PressLine", "item", num("bValid", 1) + num("bEnable", 1) + num("ulCfgType", 2),
                 text("acReserved", "", 32),
                 {line("stPressLine", 10, 20, 30, 40), rect("stPlateSize", 10, 20, 30, 40)},
                 [](int sel) {
                     // The rectangle is stored for every selector, even 1. Its two corners take up
                     // the same four numbers as the two ends of a line, so selector 1 must produce
                     // a line from 10, 20 to 30, 40.
                     auto v = zeroed<QUVO_QX_IVA_PRESS_LINE_PARAM_S>();
                     v.bValid = v.bEnable = 1;
                     // Stays at 2 while the selector changes, so the case for selector 1 also
                     // shows that the writer does not look at this field.
                     v.ulCfgType = 2;
                     v.lUnionSelector = sel;
                     v.unParam.stPlateSize = {{10, 20}, {30, 40}};
                     return write_with("item", v, soap_out_QUVO_QX_IVA_PRESS_LINE_PARAM_S);
                 }});

    u.push_back({"PeopleCountCalib", "stCalib", num("bValid", 1), "",
                 {el("stShoulderCalib", line("stShoulderCalibLine", 1, 2, 3, 4)),
                  el("stMinMaxCalib", num("ulMaxWidth", 9) + num("ulMaxHeight", 8) + num("ulMinWidth", 2) +
                                          num("ulMinHeight", 1)),
                  el("stMidCalib", num("ulMidWidth", 5) + num("ulMidHeight", 6))},
                 [](int sel) {
                     auto v = zeroed<QUVO_QX_PEOPLE_COUNT_CALIB>();
                     v.bValid = 1;
                     v.lUnionSelector = sel;
                     // The last branch serves selector 3 and also -1, 0 and 4. For those the
                     // storage then holds real numbers, and the test shows that the writer still
                     // leaves the union out.
                     if (sel == 1)
                         v.unParam.stShoulderCalib.stShoulderCalibLine = {{1, 2}, {3, 4}};
                     else if (sel == 2)
                         v.unParam.stMinMaxCalib = {9, 8, 2, 1};
                     else
                         v.unParam.stMidCalib = {5, 6};
                     return write_with("stCalib", v, soap_out_QUVO_QX_PEOPLE_COUNT_CALIB);
                 }});

    /* Every member begins with a flag; the writer sets it and leaves the rest zero. */
    u.push_back(
        {"SmartRule", "pstSmartRuleCfg", num("ulRuleType", 64) + num("ulCurrentRuleNum", 2), "",
         {el("stPicketLine",
             num("bEnable", 1) + linkage("stRuleLinkage") +
                 arr("astTripWireRule", "QUVO-QX-SMART-TRIP-WIRE-RULE-S[4]",
                     times(el("item", num("bValid", 0) + num("ulRuleID", 0) + num("ulSensitivity", 0) +
                                          num("ulTriggerDirec", 0) + line("stLine")),
                           4))),
          el("stPicketArea",
             num("bEnable", 1) + num("ulTriggerDirec", 0) + linkage("stRuleLinkage") +
                 arr("astAreaRule", "QUVO-QX-SMART-AREA-RULE-S[4]",
                     times(el("item", num("bValid", 0) + num("ulRuleID", 0) + num("ulSensitivity", 0) +
                                          num("ulTimeThreshold", 0) + num("ulAreaPercent", 0) + polygon("stPolygon")),
                           4))),
          el("stFace", num("bEnable", 1) + num("ulRuleID", 0) + num("bDynamicMode", 0) + num("ulSensitivity", 0) +
                           num("bDetectiveZone", 0) + polygon("stPolygon") + polygon("stCalibPoly") +
                           linkage("stRuleLinkage")),
          el("stScene", num("bValid", 1) + num("bEnable", 0) + num("ulRuleID", 0) + num("ulSensitivity", 0) +
                            linkage("stRuleLinkage"))},
         [](int sel) {
             // The rule type remains 64 for all selectors, so the choice of the member can only
             // come from lUnionSelector.
             auto v = zeroed<QUVO_QX_SMART_RULE_S>();
             v.ulRuleType = 64;
             v.ulCurrentRuleNum = 2;
             v.lUnionSelector = sel;
             // One flag in each member is enough to tell that the right storage was read. Mind
             // that the scene member has two flags and the one set here is bValid, so its bEnable
             // is expected as 0, unlike in the other three.
             if (sel == 1)
                 v.unParam.stPicketLine.bEnable = 1;
             else if (sel == 2)
                 v.unParam.stPicketArea.bEnable = 1;
             else if (sel == 3)
                 v.unParam.stFace.bEnable = 1;
             else
                 v.unParam.stScene.bValid = 1;
             return write_with("pstSmartRuleCfg", v, soap_out_QUVO_QX_SMART_RULE_S);
         }});

    /* The member stands between the rule name and the linkage. */
    u.push_back(
        {"IvaRule", "pstIVARule",
         num("bValid", 1) + num("bEnable", 1) + num("ulRuleID", 7) + num("ulSceneID", 3) + num("ulRuleType", 16) +
             text("szRuleName", "gate", 64),
         linkage("stRuleLinkage", true),
         {el("stPicketLine", num("ulTriggerDirec", 5) + line("stLine")),
          el("stPicketArea", num("ulTriggerDirec", 5) + polygon("stPolygon")),
          el("stAreaStay", num("ulTriggerTime", 5) + polygon("stPolygon")),
          el("stObjectStatus", num("ulTriggerType", 5) + polygon("stPolygon")),
          el("stIllegalParking", num("ulTriggerTime", 5) + num("ulDirection", 0) + polygon("stPolygon")),
          el("stPressLine", line("stLine", 5)),
          el("stConverseCfg", num("ulTriggerDirec", 5) + polygon("stPolygon", 3, {{1, 1}, {2, 2}, {3, 3}}))},
         [](int sel) {
             // The fields in front of the union and the alarm flag behind it are set for every
             // selector. If the writer misplaced the member, or lost its place when there is none,
             // the text after it would no longer match.
             auto v = zeroed<QUVO_QX_IVA_RULE_S>();
             v.bValid = v.bEnable = 1;
             v.ulRuleID = 7;
             v.ulSceneID = 3;
             v.ulRuleType = 16;
             // The four characters and the terminator fit in the 64 bytes of the name; the rest
             // stays zero from zeroed().
             std::strcpy(v.szRuleName, "gate");
             v.stRuleLinkage.bReportAlarm = 1;
             v.lUnionSelector = sel;
             // Each case puts a 5 in the first number of its member. Since the members share their
             // storage, the element name around the 5 is what tells them apart in the expected
             // text. The default branch serves selector 7 as well as -1, 0 and 8, for which
             // nothing of the union may appear.
             switch (sel)
             {
             case 1: v.unParam.stPicketLine.ulTriggerDirec = 5; break;
             case 2: v.unParam.stPicketArea.ulTriggerDirec = 5; break;
             case 3: v.unParam.stAreaStay.ulTriggerTime = 5; break;
             case 4: v.unParam.stObjectStatus.ulTriggerType = 5; break;
             case 5: v.unParam.stIllegalParking.ulTriggerTime = 5; break;
             // This member has no number of its own, only a line, so the 5 goes to the first
             // coordinate. It matches line("stLine", 5), where the other three coordinates are
             // left at their default.
             case 6: v.unParam.stPressLine.stLine.stHead.ulX = 5; break;
             default:
                 v.unParam.stConverseCfg.ulTriggerDirec = 5;
                 // The only polygon here with points in it: (1,1), (2,2) and (3,3), with the count
                 // set to match them.
                 v.unParam.stConverseCfg.stPolygon.ulNum = 3;
                 // The counter is a ULONG, so i + 1 can stand between braces without a narrowing
                 // conversion.
                 for (ULONG i = 0; i < 3; ++i)
                     v.unParam.stConverseCfg.stPolygon.astPoint[i] = {i + 1, i + 1};
             }
             return write_with("pstIVARule", v, soap_out_QUVO_QX_IVA_RULE_S);
         }});

    u.push_back(
        {"DrivewayExpansion", "item",
         num("ulDriDirection", 1) +
             arr("astDriDirection", "QUVO-QX-VEHICLE-DRV-CFG-S[6]",
                 times(el("item", num("ulDrivingDirection", 0) + time_section("stTimeSection")), 6)) +
             num("ulDriWayType", 2) +
             arr("astDrivWayType", "QUVO-QX-DRIVE-WAY-TYPE-S[6]",
                 times(el("item", num("ulWayType", 0) + time_section("stTimeSection")), 6)) +
             num("ulExeSpeedAdjustFactor", 3) + num("ulSpeedLimitMode", 0),
         "",
         {el("stWaySpeedLimit", num("ulDrivewayMinSpeedLimit", 40) + num("ulDrivewaySpeedLimit", 60) +
                                    singel_speed_limits("astWaySpeedLimit")),
          arr("astVehicleTypeSpeedLimit", "QUVO-QX-CAR-SPEED-LIMIT-S[8]",
              el("item", num("ulVehicleType", 2) + num("ulMinSpeedLimit", 0) + num("ulSpeed", 90) +
                             singel_speed_limits("astCarSpeedLimit")) +
                  times(el("item", num("ulVehicleType", 0) + num("ulMinSpeedLimit", 0) + num("ulSpeed", 0) +
                                       singel_speed_limits("astCarSpeedLimit")),
                        7))},
         [](int sel) {
             // The three numbers around the two arrays are 1, 2 and 3, so fields written in each
             // other's place would be noticed. ulSpeedLimitMode and all entries of both arrays
             // stay 0 but are still expected in the output.
             auto v = zeroed<QUVO_QX_SING_DRIV_WAY_EXP_CFG_S>();
             v.ulDriDirection = 1;
             v.ulDriWayType = 2;
             v.ulExeSpeedAdjustFactor = 3;
             v.lUnionSelector = sel;
             // Selector 1 names a structure and selector 2 an array. In the array only the first
             // entry is filled, and the seven zero entries after it must be written too.
             if (sel == 1)
             {
                 v.unParam.stWaySpeedLimit.ulDrivewayMinSpeedLimit = 40;
                 v.unParam.stWaySpeedLimit.ulDrivewaySpeedLimit = 60;
             }
             else
             {
                 v.unParam.astVehicleTypeSpeedLimit[0].ulVehicleType = 2;
                 v.unParam.astVehicleTypeSpeedLimit[0].ulSpeed = 90;
             }
             return write_with("item", v, soap_out_QUVO_QX_SING_DRIV_WAY_EXP_CFG_S);
         }});

    u.push_back({"Laser", "pstQxLaserCfg", num("ulLaserID", 8), "",
                 {el("stLaser", num("usFarThreshold", 100) + num("usInstallHeight", 0) + num("usLeverTrigger", 0) +
                                    num("usAveMaxDistance", 0) + num("usTriggerHeightEnter", 0) +
                                    num("usTriggerHeightExit", 0) + num("usOutlineMaxChange", 0) +
                                    num("usActivePulse", 0) + num("usInvalidPulseNum", 0) + num("usMeasureMode", 0) +
                                    num("usMeasureWay", 0) + num("usExportMode", 0) + num("usLaserLog", 0) +
                                    num("usReserve", 0) + num("ulRS232Speed", 9600) + el("fMinStayTime", "0.5") +
                                    el("fTimeInterval", "6.5"))},
                 [](int sel) {
                     // A union with a single member, so the selectors tried are -1, 0, 1 and 2,
                     // and only 1 may write it. The member is filled in every case, which makes
                     // the silence for the other three meaningful.
                     auto v = zeroed<QUVO_QX_LASER_CFG_S>();
                     v.ulLaserID = 8;
                     v.lUnionSelector = sel;
                     v.unParam.stLaser.usFarThreshold = 100;
                     v.unParam.stLaser.ulRS232Speed = 9600;
                     // 0.5 and 6.5 are exact in binary, so the expected text can be given as "0.5"
                     // and "6.5" without any rounding digits.
                     v.unParam.stLaser.fMinStayTime = 0.5f;
                     v.unParam.stLaser.fTimeInterval = 6.5f;
                     return write_with("pstQxLaserCfg", v, soap_out_QUVO_QX_LASER_CFG_S);
                 }});

    u.push_back(
        {"VehicleDetector", "pstVehicleDetectorCfg", num("ulVehicleDetectorID", 33), "",
         {arr("astVehicleDetectorH", "QUVO-QX-VEHICLE-DETECTOR-H-S[8]",
              el("item", num("ulPullIntoSensitivity", 9) + num("ulPullOutSensitivity", 0) + num("ulTrigMode", 0)) +
                  times(el("item", num("ulPullIntoSensitivity", 0) + num("ulPullOutSensitivity", 0) +
                                       num("ulTrigMode", 0)),
                        7)),
          arr("astVehicleDetectorX", "QUVO-QX-VEHICLE-DETECTOR-X-S[4]",
              times(el("item", num("ucFrontLoopCoilSnapMode", 0) + num("ucBackLoopCoilSnapMode", 0) +
                                   num("ucFrontLoopCoilDelayType", 0) + num("ucBackLoopCoilDelayType", 0) +
                                   num("ulFrontLoopCoilDelayTime", 0) + num("ulBackLoopCoilDelayTime", 0) +
                                   num("ulFrontLoopCoilDelayDistance", 0) + num("ulBackLoopCoilDelayDistance", 0)),
                    3) +
                  el("item", num("ucFrontLoopCoilSnapMode", 1) + num("ucBackLoopCoilSnapMode", 2) +
                                 num("ucFrontLoopCoilDelayType", 0) + num("ucBackLoopCoilDelayType", 0) +
                                 num("ulFrontLoopCoilDelayTime", 0) + num("ulBackLoopCoilDelayTime", 0) +
                                 num("ulFrontLoopCoilDelayDistance", 0) + num("ulBackLoopCoilDelayDistance", 7)))},
         [](int sel) {
             // Both members are arrays but of different length and item type, eight of one and
             // four of the other, so the array header shows which one was chosen.
             auto v = zeroed<QUVO_QX_VEHICLE_DETECTOR_CFG_S>();
             v.ulVehicleDetectorID = 33;
             v.lUnionSelector = sel;
             if (sel == 1)
                 v.unParam.astVehicleDetectorH[0].ulPullIntoSensitivity = 9;
             else
             {
                 // The last of the four entries is filled, not the first, so the three zero
                 // entries come before it in the expected text. Together with the other member,
                 // where entry 0 is filled, this checks both ends of an array.
                 v.unParam.astVehicleDetectorX[3].ucFrontLoopCoilSnapMode = 1;
                 v.unParam.astVehicleDetectorX[3].ucBackLoopCoilSnapMode = 2;
                 v.unParam.astVehicleDetectorX[3].ulBackLoopCoilDelayDistance = 7;
             }
             return write_with("pstVehicleDetectorCfg", v, soap_out_QUVO_QX_VEHICLE_DETECTOR_CFG_S);
         }});

    /* The two-dimensional member: two rows, each an array of four. */
    u.push_back({"GeneralSpeedLimit", "item", num("lExeSpdAdjust", -5) + num("ulMode", 1), "",
                 {arr("astLaneSpdLmtPm", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]",
                      speed_limit_param(60, "06:00") + times(speed_limit_param(0), 3)),
                  arr("astVehicleTypeSpdLmtPm", "QUVO-QX-SPEED-LIMIT-PARAM-S[][2]",
                      arr("item", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]", times(speed_limit_param(0), 4)) +
                          arr("item", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]",
                              times(speed_limit_param(0), 3) + speed_limit_param(80, "22:00")))},
                 [](int sel) {
                     // A negative adjustment is used so that writing it as an unsigned number
                     // would show.
                     auto v = zeroed<QUVO_QX_GEN_SPEED_LIMIT_PARAM_S>();
                     v.lExeSpdAdjust = -5;
                     v.ulMode = 1;
                     v.lUnionSelector = sel;
                     if (sel == 1)
                     {
                         std::strcpy(v.unParam.astLaneSpdLmtPm[0].stTimeSection.szStartTime, "06:00");
                         v.unParam.astLaneSpdLmtPm[0].ulValue = 60;
                     }
                     else
                     {
                         // Row 1, section 3 is the very last of the 2 * 4 entries. Swapping the
                         // two dimensions or stopping after the first row would move or lose the
                         // 80.
                         std::strcpy(v.unParam.astVehicleTypeSpdLmtPm[1][3].stTimeSection.szStartTime, "22:00");
                         v.unParam.astVehicleTypeSpdLmtPm[1][3].ulValue = 80;
                     }
                     return write_with("item", v, soap_out_QUVO_QX_GEN_SPEED_LIMIT_PARAM_S);
                 }});

    /* A bare number as member 1, always eight items as member 2. */
    u.push_back({"DrivewaySpeedLimit", "stSpeedLimit", num("lExeSpeedAdjustFactor", -5) + num("ulSpeedLimitMode", 0),
                 "",
                 {num("ulDrivewaySpeedLimit", 70),
                  arr("astVehicleTypeSpeedLimit", "QUVO-QX-SPEED-LIMIT-S[8]",
                      el("item", num("ulVehicleType", 2) + num("ulSpeed", 70)) +
                          times(el("item", num("ulVehicleType", 0) + num("ulSpeed", 0)), 7))},
                 [](int sel) {
                     // Member 1 is a plain number with no element around it other than its own
                     // name, and member 2 an array. ulSpeedLimitMode stays 0 for both, so the
                     // writer cannot take its choice from there.
                     auto v = zeroed<QUVO_QX_SPEEDLIMIT_CFG_S>();
                     v.lExeSpeedAdjustFactor = -5;
                     v.lUnionSelector = sel;
                     // The speed is 70 in either case but in a different place: the number itself
                     // for selector 1, and the second field of the first entry, after vehicle type
                     // 2, for the others.
                     if (sel == 1)
                         v.unParam.ulDrivewaySpeedLimit = 70;
                     else
                         v.unParam.astVehicleTypeSpeedLimit[0] = {2, 70};
                     return write_with("stSpeedLimit", v, soap_out_QUVO_QX_SPEEDLIMIT_CFG_S);
                 }});
    return u;
}

// The specification is held by value because the list made by specs() is gone by the time the
// tests run. The name is a string since it is put together from the union and the selector.
struct UnionWriteCase
{
    std::string name;
    UnionSpec spec;
    int selector;
};

void PrintTo(const UnionWriteCase &c, std::ostream *os)
{
    *os << c.name;
}

/* Every selector from 0 to one past the last member, and a negative one. */
std::vector<UnionWriteCase> write_cases()
{
    // With n members there are n + 3 cases. PressLine has two members and so gets the selectors
    // -1, 0, 1, 2 and 3, of which only 1 and 2 write something.
    std::vector<UnionWriteCase> out;
    for (const UnionSpec &s : specs())
    {
        int n = static_cast<int>(s.members.size());
        // The range is what makes the bounds on both sides of the valid selectors tested: 0 and -1
        // below, n + 1 above. The negative one is spelled "minus1" because a minus sign is not
        // allowed in a googletest name.
        for (int sel = -1; sel <= n + 1; ++sel)
            out.push_back({std::string(s.name) + "_selector_" + (sel < 0 ? "minus1" : std::to_string(sel)), s, sel});
    }
    return out;
}

class UnionWriting : public ::testing::TestWithParam<UnionWriteCase>
{
};

// Writes the structure for one selector and compares the complete text, so a wrong order, a wrong
// array type or a stray element fails as well as a wrong member.
TEST_P(UnionWriting, WritesTheChosenMemberOrNothing)
{
    const UnionWriteCase &c = GetParam();
    const int n = static_cast<int>(c.spec.members.size());
    // The range is checked before indexing because the cases deliberately go outside it. For those
    // the member is empty, and the expected text is simply the fields before and after, joined
    // without a gap.
    const std::string member = (c.selector >= 1 && c.selector <= n) ? c.spec.members[c.selector - 1] : "";
    EXPECT_EQ(c.spec.write(c.selector), el(c.spec.tag, c.spec.before + member + c.spec.after));
}

// The names made in write_cases are used as they are. They are unique because each union name
// occurs once in the list and each selector once for a union.
INSTANTIATE_TEST_SUITE_P(AllUnions, UnionWriting, ::testing::ValuesIn(write_cases()),
                         [](const ::testing::TestParamInfo<UnionWriteCase> &i) { return i.param.name; });

/* --- reading ----------------------------------------------------------------------- */

struct UnionReadCase
{
    const char *name;
    std::string xml;
    /* reads xml, checks the outcome; returns the context's error */
    std::function<int(Ctx &, const std::string &)> read;
    // 0 when the read must succeed. Otherwise the gSOAP code expected, and then the check inside
    // read is not run.
    int error;
};

void PrintTo(const UnionReadCase &c, std::ostream *os)
{
    *os << c.name;
}

/* Reads into a target whose bytes are all 0x55 first, so that defaults show, and runs
 * check on the result when the read succeeded. */
template <class T, class In, class Check>
std::function<int(Ctx &, const std::string &)> reader(const char *tag, In in, Check check)
{
    // Everything is captured by copy because the returned function runs long after reader has
    // returned. tag is copied only as a pointer, so it must point to text that lives on, such as
    // the string literals used here.
    return [=](Ctx &ctx, const std::string &xml) {
        T v;
        std::memset(&v, 0x55, sizeof v);
        // The inner lambda may capture by reference, because v and tag belong to the call that is
        // running it.
        int err = from_xml(ctx, xml, [&](struct soap *s) { return in(s, tag, &v, ""); });
        // After a failure the target has no defined content to compare. A case that expects an
        // error can therefore pass an empty check.
        if (!err)
            check(v);
        // Handed back instead of being asserted here, so that the test compares it with the
        // expected code and a read that fails unexpectedly does not pass just because its check
        // was skipped.
        return err;
    };
}

const std::string kPressLineTail = text("acReserved", "", 32);

// Fixes the type, tag and reading function for the press-line cases, which make up the first group
// below. Taking a std::function lets each case pass its own lambda through one type.
auto press_line(std::function<void(const QUVO_QX_IVA_PRESS_LINE_PARAM_S &)> check)
{
    return reader<QUVO_QX_IVA_PRESS_LINE_PARAM_S>("item", soap_in_QUVO_QX_IVA_PRESS_LINE_PARAM_S, check);
}

class UnionReading : public ::testing::TestWithParam<UnionReadCase>
{
};

// One comparison is enough here: the checks on the fields run inside read and report to this test,
// and the error code covers the rest.
TEST_P(UnionReading, SetsTheSelectorFromTheMemberFound)
{
    // Created anew for each case, so an error left by one read cannot influence another.
    Ctx ctx;
    EXPECT_EQ(GetParam().read(ctx, GetParam().xml), GetParam().error);
}

// The press-line cases come first and cover the general rules: a member in any position, none,
// two, a prefix and two failures. The later ones go through the other unions, mostly to show that
// a type or ID field that seems to say something else does not affect the selector, and that
// member names which occur in several unions are resolved by the structure being read.
INSTANTIATE_TEST_SUITE_P(
    AllUnions, UnionReading,
    ::testing::Values(
        UnionReadCase{"line member",
                      el("item", num("bValid", 1) + num("ulCfgType", 2) + line("stPressLine", 1, 2, 3, 4) +
                                     kPressLineTail),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          // stPressLine is the first member, hence 1, although the document
                          // contains no selector element.
                          EXPECT_EQ(v.lUnionSelector, 1);
                          EXPECT_EQ(v.unParam.stPressLine.stTail.ulY, 4u);
                          EXPECT_EQ(v.ulCfgType, 2u); /* the selector follows the element, not ulCfgType */
                          // Not sent, so it must have been cleared from the 0x55 filling even
                          // though the read found a union member.
                          EXPECT_EQ(v.bEnable, 0u);
                      }),
                      0},
        UnionReadCase{"no member leaves selector 0 and the storage as it was",
                      el("item", num("bValid", 1) + num("ulCfgType", 1) + kPressLineTail),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          // The selector is cleared but the union is not, so the next check finds
                          // the filling 0x55 in all four bytes. Code that uses such a result has
                          // to look at the selector before it touches the union.
                          EXPECT_EQ(v.lUnionSelector, 0);
                          EXPECT_EQ(v.unParam.stPlateSize.stTopLeft.ulX, 0x55555555u);
                      }),
                      0},
        UnionReadCase{"member before every other field",
                      el("item", rect("stPlateSize", 5, 6, 7, 8) + num("bValid", 1) + kPressLineTail),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          // The rectangle is the first element of the document, ahead of fields
                          // that are declared before the union, and must still give selector 2.
                          EXPECT_EQ(v.lUnionSelector, 2);
                          EXPECT_EQ(v.unParam.stPlateSize.stBotRight.ulY, 8u);
                          EXPECT_EQ(v.bValid, 1u);
                      }),
                      0},
        UnionReadCase{"two different members keep the first",
                      el("item", rect("stPlateSize", 5, 6, 7, 8) + line("stPressLine", 1, 2, 3, 4) + num("bEnable", 1)),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          EXPECT_EQ(v.lUnionSelector, 2);
                          // Both members use the same storage, so had the line been read after the
                          // rectangle, this would be 1 and not 5. The second member must be
                          // skipped without being stored.
                          EXPECT_EQ(v.unParam.stPlateSize.stTopLeft.ulX, 5u);
                          EXPECT_EQ(v.bEnable, 1u); /* reading goes on after the skipped member */
                      }),
                      0},
        UnionReadCase{"the same member twice keeps the first",
                      el("item", line("stPressLine", 1, 2, 3, 4) + line("stPressLine", 9, 9, 9, 9)),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          EXPECT_EQ(v.lUnionSelector, 1);
                          // The coordinates of the second line are all 9, so any mixture of the
                          // two would show.
                          EXPECT_EQ(v.unParam.stPressLine.stHead.ulX, 1u);
                      }),
                      0},
        UnionReadCase{"a member with a prefix",
                      "<item xmlns:d=\"urn:d\"><d:stPlateSize><d:stTopLeft><d:ulX>3</d:ulX></d:stTopLeft>"
                      "</d:stPlateSize></item>",
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &v) {
                          EXPECT_EQ(v.lUnionSelector, 2);
                          // Prefixes are ignored at each level: the member, its corner and the
                          // coordinate all carry one.
                          EXPECT_EQ(v.unParam.stPlateSize.stTopLeft.ulX, 3u);
                          EXPECT_EQ(v.unParam.stPlateSize.stBotRight.ulX, 0u); /* the member starts from zero */
                      }),
                      0},
        UnionReadCase{"a malformed member fails the read",
                      el("item", el("stPressLine", el("stHead", el("ulX", "abc")))),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &) {}), SOAP_TYPE},
        UnionReadCase{"a member of another xsi:type fails the read",
                      el("item", "<stPlateSize xsi:type=\"QUVO-QX-LINE-S\"></stPlateSize>"),
                      press_line([](const QUVO_QX_IVA_PRESS_LINE_PARAM_S &) {}), SOAP_TYPE},
        UnionReadCase{"stPressLine of a rule is the press-line rule member",
                      el("QUVO-QX-IVA-RULE-S", num("ulRuleType", 1) + el("stPressLine", line("stLine", 4, 3, 2, 1)) +
                                                   linkage("stRuleLinkage", true)),
                      reader<QUVO_QX_IVA_RULE_S>("QUVO-QX-IVA-RULE-S", soap_in_QUVO_QX_IVA_RULE_S,
                                                 [](const QUVO_QX_IVA_RULE_S &v) {
                                                     // In a press-line parameter the element stPressLine
                                                     // is member 1 and directly a line. In a rule the
                                                     // same name is member 6 and holds the line one level
                                                     // deeper, in stLine. The structure being read
                                                     // decides which one applies.
                                                     EXPECT_EQ(v.lUnionSelector, 6);
                                                     EXPECT_EQ(v.unParam.stPressLine.stLine.stHead.ulX, 4u);
                                                     // The linkage follows the union in the document, so
                                                     // this shows that reading continued correctly after
                                                     // the member.
                                                     EXPECT_EQ(v.stRuleLinkage.bReportAlarm, 1u);
                                                     EXPECT_EQ(v.ulRuleType, 1u);
                                                 }),
                      0},
        UnionReadCase{"a wrong-way member whatever the rule type says",
                      el("QUVO-QX-IVA-RULE-S", num("ulRuleType", 2) +
                                                   el("stConverseCfg", num("ulTriggerDirec", 3) +
                                                                           polygon("stPolygon", 1, {{7, 8}}))),
                      reader<QUVO_QX_IVA_RULE_S>("QUVO-QX-IVA-RULE-S", soap_in_QUVO_QX_IVA_RULE_S,
                                                 [](const QUVO_QX_IVA_RULE_S &v) {
                                                     // The rule type is 2, while the element is the
                                                     // seventh member; the element wins.
                                                     EXPECT_EQ(v.lUnionSelector, 7);
                                                     // The only point sent is (7, 8), so its second
                                                     // coordinate is 8.
                                                     EXPECT_EQ(v.unParam.stConverseCfg.stPolygon.astPoint[0].ulY, 8u);
                                                 }),
                      0},
        UnionReadCase{"a smart rule's scene member whatever the rule type says",
                      el("QUVO-QX-SMART-RULE-S", num("ulRuleType", 1) + el("stScene", num("ulRuleID", 12))),
                      reader<QUVO_QX_SMART_RULE_S>("QUVO-QX-SMART-RULE-S", soap_in_QUVO_QX_SMART_RULE_S,
                                                   [](const QUVO_QX_SMART_RULE_S &v) {
                                                       // Rule type 1 in the document must not turn this
                                                       // into member 1, the line crossing.
                                                       EXPECT_EQ(v.lUnionSelector, 4);
                                                       EXPECT_EQ(v.unParam.stScene.ulRuleID, 12u);
                                                   }),
                      0},
        UnionReadCase{"a calibration with only its flag",
                      el("stCalib", num("bValid", 1)),
                      reader<QUVO_QX_PEOPLE_COUNT_CALIB>("stCalib", soap_in_QUVO_QX_PEOPLE_COUNT_CALIB,
                                                         [](const QUVO_QX_PEOPLE_COUNT_CALIB &v) {
                                                             // An answer with no member at all is not an error.
                                                             // The selector 0 is the only sign that there is
                                                             // nothing in the union.
                                                             EXPECT_EQ(v.lUnionSelector, 0);
                                                             EXPECT_EQ(v.bValid, 1u);
                                                         }),
                      0},
        UnionReadCase{"a calibration by the largest and smallest object",
                      el("stCalib", el("stMinMaxCalib", num("ulMaxWidth", 9) + num("ulMaxHeight", 8) +
                                                            num("ulMinWidth", 2) + num("ulMinHeight", 1))),
                      reader<QUVO_QX_PEOPLE_COUNT_CALIB>("stCalib", soap_in_QUVO_QX_PEOPLE_COUNT_CALIB,
                                                         [](const QUVO_QX_PEOPLE_COUNT_CALIB &v) {
                                                             // No bValid was sent here, which does not keep the
                                                             // member from being taken.
                                                             EXPECT_EQ(v.lUnionSelector, 2);
                                                             EXPECT_EQ(v.unParam.stMinMaxCalib.ulMaxWidth, 9u);
                                                             // The first and the last number of the member are
                                                             // compared, so fields shifted by one place would be
                                                             // caught.
                                                             EXPECT_EQ(v.unParam.stMinMaxCalib.ulMinHeight, 1u);
                                                         }),
                      0},
        UnionReadCase{"a bare number as the driveway's speed limit",
                      el("stSpeedLimit", num("ulDrivewaySpeedLimit", 70) + num("lExeSpeedAdjustFactor", -5)),
                      reader<QUVO_QX_SPEEDLIMIT_CFG_S>("stSpeedLimit", soap_in_QUVO_QX_SPEEDLIMIT_CFG_S,
                                                       [](const QUVO_QX_SPEEDLIMIT_CFG_S &v) {
                                                           // The number comes before the adjustment factor
                                                           // although the structure is written with the factor
                                                           // first. Member 1 has no nested structure, so its
                                                           // value is read straight from the element.
                                                           EXPECT_EQ(v.lUnionSelector, 1);
                                                           EXPECT_EQ(v.unParam.ulDrivewaySpeedLimit, 70u);
                                                           EXPECT_EQ(v.lExeSpeedAdjustFactor, -5);
                                                       }),
                      0},
        /* The same member name holds speed limits of one type in the driveway scheme and
         * of another in the driveway expansion. */
        UnionReadCase{"vehicle-type limits of a driveway",
                      el("stSpeedLimit", arr("astVehicleTypeSpeedLimit", "QUVO-QX-SPEED-LIMIT-S[8]",
                                             el("item", num("ulVehicleType", 2) + num("ulSpeed", 70)))),
                      reader<QUVO_QX_SPEEDLIMIT_CFG_S>("stSpeedLimit", soap_in_QUVO_QX_SPEEDLIMIT_CFG_S,
                                                       [](const QUVO_QX_SPEEDLIMIT_CFG_S &v) {
                                                           EXPECT_EQ(v.lUnionSelector, 2);
                                                           EXPECT_EQ(v.unParam.astVehicleTypeSpeedLimit[0].ulSpeed, 70u);
                                                           // Eight entries are announced and one is sent. The
                                                           // second must be 0 and not 0x55 filling: once an
                                                           // array member is found, it is cleared as a whole
                                                           // before its items are stored.
                                                           EXPECT_EQ(v.unParam.astVehicleTypeSpeedLimit[1].ulSpeed, 0u);
                                                       }),
                      0},
        UnionReadCase{"vehicle-type limits of a driveway expansion",
                      el("item", arr("astVehicleTypeSpeedLimit", "QUVO-QX-CAR-SPEED-LIMIT-S[8]",
                                     el("item", num("ulVehicleType", 2) + num("ulMinSpeedLimit", 30) +
                                                    num("ulSpeed", 70)))),
                      reader<QUVO_QX_SING_DRIV_WAY_EXP_CFG_S>(
                          "item", soap_in_QUVO_QX_SING_DRIV_WAY_EXP_CFG_S,
                          [](const QUVO_QX_SING_DRIV_WAY_EXP_CFG_S &v) {
                              // This also gives selector 2, but the items are of the larger type.
                              EXPECT_EQ(v.lUnionSelector, 2);
                              // The minimum speed exists only in this item type, so finding 30
                              // proves that the element was read with the item type of the
                              // expansion.
                              EXPECT_EQ(v.unParam.astVehicleTypeSpeedLimit[0].ulMinSpeedLimit, 30u);
                          }),
                      0},
        UnionReadCase{"limits of the wrong item type fail",
                      el("stSpeedLimit", arr("astVehicleTypeSpeedLimit", "QUVO-QX-CAR-SPEED-LIMIT-S[8]", "")),
                      reader<QUVO_QX_SPEEDLIMIT_CFG_S>("stSpeedLimit", soap_in_QUVO_QX_SPEEDLIMIT_CFG_S,
                                                       [](const QUVO_QX_SPEEDLIMIT_CFG_S &) {}),
                      SOAP_TYPE},
        UnionReadCase{"both driveway members keep the one that comes first",
                      el("item", arr("astVehicleTypeSpeedLimit", "QUVO-QX-CAR-SPEED-LIMIT-S[8]", "") +
                                     el("stWaySpeedLimit", num("ulDrivewaySpeedLimit", 60))),
                      reader<QUVO_QX_SING_DRIV_WAY_EXP_CFG_S>("item", soap_in_QUVO_QX_SING_DRIV_WAY_EXP_CFG_S,
                                                              [](const QUVO_QX_SING_DRIV_WAY_EXP_CFG_S &v) {
                                                                  // The array has no items, but its element came first
                                                                  // and that alone settles the selector. The driveway
                                                                  // limit of 60 after it is skipped.
                                                                  EXPECT_EQ(v.lUnionSelector, 2);
                                                              }),
                      0},
        UnionReadCase{"an X detector whatever the detector ID says",
                      el("QUVO-QX-VEHICLE-DETECTOR-CFG-S",
                         num("ulVehicleDetectorID", 5) +
                             arr("astVehicleDetectorX", "QUVO-QX-VEHICLE-DETECTOR-X-S[4]",
                                 el("item", num("ucBackLoopCoilSnapMode", 3)))),
                      reader<QUVO_QX_VEHICLE_DETECTOR_CFG_S>("QUVO-QX-VEHICLE-DETECTOR-CFG-S",
                                                             soap_in_QUVO_QX_VEHICLE_DETECTOR_CFG_S,
                                                             [](const QUVO_QX_VEHICLE_DETECTOR_CFG_S &v) {
                                                                 // The detector ID of 5 plays no part in the choice;
                                                                 // the name of the array element gives member 2.
                                                                 EXPECT_EQ(v.lUnionSelector, 2);
                                                                 EXPECT_EQ(v.unParam.astVehicleDetectorX[0].ucBackLoopCoilSnapMode, 3);
                                                                 EXPECT_EQ(v.ulVehicleDetectorID, 5u);
                                                             }),
                      0},
        UnionReadCase{"a laser answer without its member",
                      el("QUVO-QX-LASER-CFG-S", num("ulLaserID", 8)),
                      reader<QUVO_QX_LASER_CFG_S>("QUVO-QX-LASER-CFG-S", soap_in_QUVO_QX_LASER_CFG_S,
                                                  [](const QUVO_QX_LASER_CFG_S &v) {
                                                      // The laser union has one member, but its absence
                                                      // must still be told by 0; the selector is not
                                                      // assumed to be 1.
                                                      EXPECT_EQ(v.lUnionSelector, 0);
                                                      EXPECT_EQ(v.ulLaserID, 8u);
                                                  }),
                      0},
        UnionReadCase{"vehicle-type limits in rows, a third row skipped",
                      el("item", arr("astVehicleTypeSpdLmtPm", "QUVO-QX-SPEED-LIMIT-PARAM-S[][3]",
                                     arr("item", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]", speed_limit_param(10)) +
                                         arr("item", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]",
                                             speed_limit_param(20) + speed_limit_param(21)) +
                                         arr("item", "QUVO-QX-SPEED-LIMIT-PARAM-S[4]", speed_limit_param(30))) +
                                     num("ulMode", 1)),
                      reader<QUVO_QX_GEN_SPEED_LIMIT_PARAM_S>(
                          "item", soap_in_QUVO_QX_GEN_SPEED_LIMIT_PARAM_S,
                          [](const QUVO_QX_GEN_SPEED_LIMIT_PARAM_S &v) {
                              // Three rows are sent and the array type says three, while the
                              // member has two. The row with 30 must be dropped, and the member is
                              // still number 2.
                              EXPECT_EQ(v.lUnionSelector, 2);
                              EXPECT_EQ(v.unParam.astVehicleTypeSpdLmtPm[0][0].ulValue, 10u);
                              // The first row holds a single item, so the rest of it stays 0. If
                              // the items were stored one after the other without regard to rows,
                              // the 20 of the second row would be found here.
                              EXPECT_EQ(v.unParam.astVehicleTypeSpdLmtPm[0][1].ulValue, 0u);
                              // The second item of the second row, which shows that each row
                              // starts again at its own first place.
                              EXPECT_EQ(v.unParam.astVehicleTypeSpdLmtPm[1][1].ulValue, 21u);
                              EXPECT_EQ(v.unParam.astVehicleTypeSpdLmtPm[1][2].ulValue, 0u);
                              // Stands after the array in the document, so it arrives only if the
                              // third row was skipped completely.
                              EXPECT_EQ(v.ulMode, 1u);
                          }),
                      0}),
    qx_test::xml::CaseName());
} // namespace
