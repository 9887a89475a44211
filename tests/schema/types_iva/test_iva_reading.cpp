/* Reading the analysis and traffic types as a device may send them: fields in any order,
 * unknown elements skipped, the first occurrence winning, missing fields at zero,
 * namespace prefixes ignored; the failures that must fail; arrays read at most whole,
 * whatever count the device states; two-dimensional arrays with missing or surplus rows. */
#include <gtest/gtest.h>

#include <functional>

#include "qx_wire_xml.h"
#include "qx_wire_testkit.h"

using namespace qx_test::xml;
using qx_test::Ctx;
using qx_test::from_xml;

namespace
{
/* --- the rule, a representative structure: scalars, a text, a union, a nested one ---- */

struct RuleReadCase
{
    // The fields are filled by position in the table below: the name, the document, the expected
    // error, then the values expected in the structure. The last five are compared only when error
    // is 0, so a failing case may put zeros there.
    const char *name;
    std::string xml;
    // The gSOAP result code that the read must end with. It is 0 for success and otherwise the
    // exact code, so a failure for another reason does not pass.
    int error;
    unsigned rule_id;
    const char *rule_name;
    // The expected number of the union member found, 1 for stPicketLine, or 0 when the document
    // holds no member.
    int selector;
    unsigned trigger_direc; /* of the line-crossing member */
    unsigned report_alarm;  /* of the linkage */
};

// googletest finds this by argument-dependent lookup and prints the case name in failure messages.
// Without it the parameter would be shown as a dump of its bytes.
void PrintTo(const RuleReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class RuleReading : public ::testing::TestWithParam<RuleReadCase>
{
};

// Runs one table row: the document is read into a rule filled with junk, the error is compared,
// and the fields are compared only for a row that should succeed.
TEST_P(RuleReading, ReadsAsTheDeviceWroteIt)
{
    const RuleReadCase &c = GetParam();
    Ctx ctx;
    QUVO_QX_IVA_RULE_S v;
    // Every byte starts as 0x55, so a field that is expected to be zero can only be zero because
    // the reader set it. On a zeroed target the checks for missing fields would prove nothing.
    std::memset(&v, 0x55, sizeof v);
    int err = from_xml(ctx, c.xml, [&](struct soap *s) { return soap_in_QUVO_QX_IVA_RULE_S(s, "pstIVARule", &v, "QUVO-QX-IVA-RULE-S"); });
    // A fatal assertion, because after an unexpected error the field checks below would only
    // report leftovers.
    ASSERT_EQ(err, c.error);
    // What a failed read leaves in the structure is not part of the expectation.
    if (c.error)
        return;
    EXPECT_EQ(v.ulRuleID, c.rule_id);
    EXPECT_EQ(str(v.szRuleName), c.rule_name);
    EXPECT_EQ(v.lUnionSelector, c.selector);
    // The trigger direction belongs to member 1 and has a meaning only when that member was read.
    // For a row with selector 0 the union is not looked at, and the 0 in the table is never
    // compared.
    if (c.selector == 1)
    {
        EXPECT_EQ(v.unParam.stPicketLine.ulTriggerDirec, c.trigger_direc);
    }
    EXPECT_EQ(v.stRuleLinkage.bReportAlarm, c.report_alarm);
    EXPECT_EQ(v.bEnable, 0u); /* never sent: zero */
    EXPECT_EQ(v.stRuleLinkage.bOSD, 0u);
}

const std::string kName = text("szRuleName", "gate", 64);
// Reading this must give selector 1 and trigger direction 2. The document carries no selector; the
// element name alone decides it.
const std::string kMember = el("stPicketLine", num("ulTriggerDirec", 2) + line("stLine", 1, 2, 3, 4));
// Only one flag of the linkage is sent, so the bOSD check in the test also covers a field missing
// inside a nested structure that is present.
const std::string kLinkage = el("stRuleLinkage", num("bReportAlarm", 1));

std::string rule(const std::string &content)
{
    return el("pstIVARule", content);
}

// Each row ends with rule ID, name, selector, trigger direction and alarm flag. In the
// unknown-element row a ulRuleID of 9 stands deep inside an unknown element before the real 7, so
// reading 7 shows that the whole subtree was skipped; stPicketLine2 likewise shows that names are
// matched whole, not by their beginning. In the first-occurrence row the later 8, "other" and
// alarm 0 must not replace 7, "gate" and 1. Position 64 fails because the 64 characters of the
// name are numbered 0 to 63.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, RuleReading,
    ::testing::Values(
        RuleReadCase{"declaration order", rule(num("ulRuleID", 7) + kName + kMember + kLinkage), 0, 7, "gate", 1, 2, 1},
        RuleReadCase{"reverse order", rule(kLinkage + kMember + kName + num("ulRuleID", 7)), 0, 7, "gate", 1, 2, 1},
        RuleReadCase{"unknown elements skipped with their content",
                     rule("<extra><deep><ulRuleID>9</ulRuleID></deep></extra>" + num("ulRuleID", 7) +
                          el("stPicketLine2", kMember) + kMember),
                     0, 7, "", 1, 2, 0},
        RuleReadCase{"the first occurrence wins",
                     rule(num("ulRuleID", 7) + num("ulRuleID", 8) + kName + text("szRuleName", "other", 64) + kLinkage +
                          el("stRuleLinkage", num("bReportAlarm", 0))),
                     0, 7, "gate", 0, 0, 1},
        RuleReadCase{"missing fields stay zero", rule(num("ulRuleID", 7)), 0, 7, "", 0, 0, 0},
        RuleReadCase{"an empty element", "<pstIVARule/>", 0, 0, "", 0, 0, 0},
        RuleReadCase{"an element with no children", "<pstIVARule></pstIVARule>", 0, 0, "", 0, 0, 0},
        RuleReadCase{"prefixed elements",
                     "<d:pstIVARule xmlns:d=\"urn:d\"><d:ulRuleID>7</d:ulRuleID><d:stPicketLine><d:ulTriggerDirec>2"
                     "</d:ulTriggerDirec></d:stPicketLine><d:other>1</d:other></d:pstIVARule>",
                     0, 7, "", 1, 2, 0},
        RuleReadCase{"the structure's own xsi:type",
                     "<pstIVARule xsi:type=\"QUVO-QX-IVA-RULE-S\">" + num("ulRuleID", 7) + "</pstIVARule>", 0, 7, "",
                     0, 0, 0},
        RuleReadCase{"a number that is no number fails", rule(num("ulRuleID", 7) + el("ulSceneID", "abc")), SOAP_TYPE, 0,
                     "", 0, 0, 0},
        RuleReadCase{"another structure's xsi:type fails",
                     "<pstIVARule xsi:type=\"QUVO-QX-SMART-RULE-S\"></pstIVARule>", SOAP_TYPE, 0, "", 0, 0, 0},
        RuleReadCase{"a text of another item type fails",
                     rule("<szRuleName SOAP-ENC:arrayType=\"ULONG[64]\"><item>1</item></szRuleName>"), SOAP_TYPE, 0,
                     "", 0, 0, 0},
        RuleReadCase{"an item position beyond the text fails",
                     rule("<szRuleName><item SOAP-ENC:position=\"[64]\">65</item></szRuleName>"), SOAP_IOB, 0, "", 0,
                     0, 0},
        RuleReadCase{"an envelope element inside fails", rule(num("ulRuleID", 7) + "<SOAP-ENV:Header/>"),
                     SOAP_TAG_MISMATCH, 0, "", 0, 0, 0},
        RuleReadCase{"an unknown element that must be understood fails",
                     rule("<future SOAP-ENV:mustUnderstand=\"1\">1</future>"), SOAP_MUSTUNDERSTAND, 0, "", 0, 0, 0},
        RuleReadCase{"another element than the rule", el("pstIVAScene", num("ulRuleID", 7)), SOAP_TAG_MISMATCH, 0, "",
                     0, 0, 0}),
    qx_test::xml::CaseName());

/* --- fixed arrays: never more than their length, whatever the count says ------------- */

TEST(ArrayReading, ParkingStatesAreReadUpToTheArrayWhateverTheCount)
{
    // Eight items, numbered 1 to 8, are two more than the six that are checked below. The surplus
    // must be skipped without failing the read.
    std::string items;
    for (int i = 1; i <= 8; ++i)
        items += el("item", text("szCamID", "cam" + std::to_string(i), 32) + num("lParkID", i));
    // Both counts in the document are too large: the array type says 8 and ulParkNum says
    // 4000000000. The second fits in 32 unsigned bits but not in 31, so a reader that looped up to
    // it, or treated it as signed, would be caught here.
    const std::string xml =
        el("QUVO-QX-PARK-STATUS-ALL-S", num("ulParkNum", 4000000000u) + arr("astParkSatus", "QUVO-QX-PARK-STATUS-S[8]", items));
    Ctx ctx;
    QUVO_QX_PARK_STATUS_ALL_S v;
    std::memset(&v, 0x55, sizeof v);
    ASSERT_EQ(0, from_xml(ctx, xml, [&](struct soap *s) {
                  return soap_in_QUVO_QX_PARK_STATUS_ALL_S(s, "QUVO-QX-PARK-STATUS-ALL-S", &v, "");
              }));
    EXPECT_EQ(v.ulParkNum, 4000000000u); /* taken as it comes */
    // Item i of the array came from element i + 1, so the last one checked, index 5, holds park 6
    // and "cam6".
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(v.astParkSatus[i].lParkID, i + 1);
        EXPECT_EQ(str(v.astParkSatus[i].szCamID), "cam" + std::to_string(i + 1));
        EXPECT_EQ(v.astParkSatus[i].cReserved[0], 0); /* absent: zero */
    }
}

TEST(ArrayReading, AnArrayOfOneTakesTheFirstItemOnly)
{
    // The array type announces two items and two are sent, but the structure has room for one. The
    // count field is placed after the array on purpose: it can only arrive if the reader steps
    // over the second item and carries on.
    const std::string xml =
        el("QUVO-QX-DIRECTION-CFG-S",
           arr("astDirection", "QUVO-QX-DIRECTION-INFO-S[2]",
               el("item", num("ulDirection", 1) + num("ulCameraNum", 2)) + el("item", num("ulDirection", 9))) +
               num("ulDirectionNum", 2));
    Ctx ctx;
    QUVO_QX_DIRECTION_CFG_S v;
    std::memset(&v, 0x55, sizeof v);
    ASSERT_EQ(0, from_xml(ctx, xml, [&](struct soap *s) {
                  return soap_in_QUVO_QX_DIRECTION_CFG_S(s, "QUVO-QX-DIRECTION-CFG-S", &v, "");
              }));
    // The value is 1 from the first item; the 9 of the second must not overwrite it.
    EXPECT_EQ(v.astDirection[0].ulDirection, 1u);
    EXPECT_EQ(v.astDirection[0].ulCameraNum, 2u);
    // No camera IDs were sent in the item, so this element of its inner array must have been
    // cleared from 0x55.
    EXPECT_EQ(v.astDirection[0].aulCameraID[7], 0u);
    EXPECT_EQ(v.ulDirectionNum, 2u); /* the field after the array still arrives */
}

TEST(ArrayReading, FewerItemsLeaveTheRestZero)
{
    // Here both the count and the array type promise four items and only two follow. The reader
    // must neither fail nor wait for the others.
    const std::string xml =
        el("stDriveWay", num("ulDrivewayNum", 4) +
                             arr("astWayInfo", "QUVO-QX-SMART-SINGLE-DRIVEWAY-INFO-S[4]",
                                 el("item", num("ucDrivewayID", 1) + num("ulDrivewayType", 3)) +
                                     el("item", num("ucDrivewayID", 2))));
    Ctx ctx;
    QUVO_QX_SMART_DRIVEWAY_CFG_S v;
    std::memset(&v, 0x55, sizeof v);
    ASSERT_EQ(0, from_xml(ctx, xml, [&](struct soap *s) { return soap_in_QUVO_QX_SMART_DRIVEWAY_CFG_S(s, "stDriveWay", &v, ""); }));
    EXPECT_EQ(v.astWayInfo[0].ulDrivewayType, 3u);
    EXPECT_EQ(v.astWayInfo[1].ucDrivewayID, 2);
    // This item was received but its reserved bytes were not, which is a different case from the
    // items below that never came at all.
    EXPECT_EQ(v.astWayInfo[1].aucReserved[1], 0);
    // Items 2 and 3 had no element in the document, yet they must be cleared as well; with the
    // 0x55 filling they would otherwise look like real driveways.
    for (int i = 2; i < 4; ++i)
    {
        EXPECT_EQ(v.astWayInfo[i].ucDrivewayID, 0);
        EXPECT_EQ(v.astWayInfo[i].ulDrivewayType, 0u);
    }
}

/* --- two-dimensional arrays ------------------------------------------------------------ */

struct TwoDimCase
{
    const char *name;
    std::string field; /* the astSpecialWayEnableTime element */
    int error;
    // Section k of row r is at index r * 4 + k, so "e" at index 4 is the first section of the
    // second row. Failing cases leave the list empty, which is possible only because the test
    // returns before it indexes it.
    std::vector<std::string> starts; /* szStartTime of the 16 sections, row by row */
};

void PrintTo(const TwoDimCase &c, std::ostream *os)
{
    *os << c.name;
}

// A row is itself an item element that carries its own array type and holds one item for each
// start time. The type can be replaced so that a case can send a row that claims to hold something
// else.
std::string row(const std::vector<std::string> &starts, const char *type = "QUVO-QX-TIME-SECTION-S[4]")
{
    std::string items;
    for (const std::string &s : starts)
        items += el("item", time_section_body(s));
    return arr("item", type, items);
}

class TwoDimReading : public ::testing::TestWithParam<TwoDimCase>
{
};

// The whole 4 by 4 array is compared on each successful case, so a value that lands in the wrong
// row shows up twice: missing where it belongs and present where it does not.
TEST_P(TwoDimReading, ReadsRowsUpToTheArray)
{
    const TwoDimCase &c = GetParam();
    Ctx ctx;
    QUVO_QX_DRIVEWAY_CFG_S v;
    std::memset(&v, 0x55, sizeof v);
    // ulDrivewayNum follows the array, so its check proves that the reader left the rows,
    // including surplus ones, at the right place.
    const std::string xml = el("QUVO-QX-DRIVEWAY-CFG-S", c.field + num("ulDrivewayNum", 2));
    int err = from_xml(ctx, xml, [&](struct soap *s) { return soap_in_QUVO_QX_DRIVEWAY_CFG_S(s, "QUVO-QX-DRIVEWAY-CFG-S", &v, ""); });
    ASSERT_EQ(err, c.error);
    if (c.error)
        return;
    EXPECT_EQ(v.ulDrivewayNum, 2u);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k)
        {
            EXPECT_EQ(str(v.astSpecialWayEnableTime[r][k].szStartTime), c.starts[r * 4 + k]) << r << "," << k;
            EXPECT_EQ(str(v.astSpecialWayEnableTime[r][k].szEndTime), "") << r << "," << k;
        }
}

// The last bracket gives the number of rows and the empty one leaves the length of a row open. The
// case with five rows accordingly uses [][5].
const char *kOuter = "QUVO-QX-TIME-SECTION-S[][4]";

// In the surplus case "x" is a fifth section of the first row; without a limit for each row it
// would run into index 4, where "e" is expected. In the case without array types the empty row
// element still takes up a row, so "i" belongs to the third row, index 8.
INSTANTIATE_TEST_SUITE_P(
    Rows, TwoDimReading,
    ::testing::Values(
        TwoDimCase{"two rows leave the others zero",
                   arr("astSpecialWayEnableTime", kOuter, row({"a", "b", "c", "d"}) + row({"e"})), 0,
                   {"a", "b", "c", "d", "e", "", "", "", "", "", "", "", "", "", "", ""}},
        TwoDimCase{"a fifth row and fifth sections are skipped",
                   arr("astSpecialWayEnableTime", "QUVO-QX-TIME-SECTION-S[][5]",
                       row({"a", "b", "c", "d", "x"}) + row({"e"}) + row({"i"}) + row({"m", "n", "o", "p", "y"}) +
                           row({"z"})),
                   0, {"a", "b", "c", "d", "e", "", "", "", "i", "", "", "", "m", "n", "o", "p"}},
        TwoDimCase{"rows without array types and under any name",
                   "<astSpecialWayEnableTime><row><s>" + time_section_body("a") + "</s></row><row/><r>" +
                       el("s", time_section_body("i")) + "</r></astSpecialWayEnableTime>",
                   0, {"a", "", "", "", "", "", "", "", "i", "", "", "", "", "", "", ""}},
        TwoDimCase{"an outer array of another item type fails",
                   arr("astSpecialWayEnableTime", "QUVO-QX-LINE-S[][4]", row({"a"})), SOAP_TYPE, {}},
        TwoDimCase{"a row of another item type fails",
                   arr("astSpecialWayEnableTime", kOuter, row({"a"}, "QUVO-QX-LINE-S[4]")), SOAP_TYPE, {}}),
    qx_test::xml::CaseName());

/* --- single types with a point of their own ----------------------------------------- */

TEST(TypeReading, TheFieldWithACapitalUIsMatchedExactly)
{
    // The structure's field is spelled UlNewlinePlace. The first read sends it with a small u,
    // which must count as an unknown element and be skipped, while ulMode beside it is still
    // taken.
    Ctx ctx;
    QUVO_QX_OSD_PLACE_CFG_S v;
    ASSERT_EQ(0, from_xml(ctx, el("stOSDPlace", num("ulNewlinePlace", 3) + num("ulMode", 2)),
                          [&](struct soap *s) { return soap_in_QUVO_QX_OSD_PLACE_CFG_S(s, "stOSDPlace", &v, ""); }));
    EXPECT_EQ(v.UlNewlinePlace, 0u);
    EXPECT_EQ(v.ulMode, 2u);
    // The same context and target serve for a second read, now with the exact spelling, so the
    // context must be usable again after a completed read.
    ASSERT_EQ(0, from_xml(ctx, el("stOSDPlace", num("UlNewlinePlace", 3)),
                          [&](struct soap *s) { return soap_in_QUVO_QX_OSD_PLACE_CFG_S(s, "stOSDPlace", &v, ""); }));
    EXPECT_EQ(v.UlNewlinePlace, 3u);
}

TEST(TypeReading, UpgradeCapabilityWithoutItsReservedBytes)
{
    Ctx ctx;
    QUVO_QX_UPDATE_SUPPORT_CAP_S v;
    std::memset(&v, 0x55, sizeof v);
    ASSERT_EQ(0, from_xml(ctx, el("QUVO-QX-UPDATE-SUPPORT-CAP-S", num("ucSupportUboot", 1)), [&](struct soap *s) {
                  return soap_in_QUVO_QX_UPDATE_SUPPORT_CAP_S(s, "QUVO-QX-UPDATE-SUPPORT-CAP-S", &v, "");
              }));
    EXPECT_EQ(v.ucSupportUboot, 1);
    // The three bytes are joined with OR, so the result is 0 only if each of them is 0.
    EXPECT_EQ(v.aucReserve[0] | v.aucReserve[1] | v.aucReserve[2], 0);
}

TEST(TypeReading, SignedAndFloatingValuesComeBack)
{
    // Covers negative numbers in a char and a long field, spaces around a float, and text sent as
    // signed character codes. The nested stSpeedLimit is not sent.
    Ctx ctx;
    QUVO_QX_DRIVEWAY_PARAM_S v;
    ASSERT_EQ(0, from_xml(ctx,
                          el("item", num("cDetectNum", -1) + num("lSpeedAdjustFactor", -5) +
                                         el("fStopLineSensitivity", " 6.5 ") +
                                         el("szLaneDescription", num("item", -28) + num("item", 65))),
                          [&](struct soap *s) { return soap_in_QUVO_QX_DRIVEWAY_PARAM_S(s, "item", &v, ""); }));
    EXPECT_EQ(v.cDetectNum, -1);
    EXPECT_EQ(v.lSpeedAdjustFactor, -5);
    EXPECT_FLOAT_EQ(v.fStopLineSensitivity, 6.5f);
    // The item -28 is the byte 256 - 28 = 228, which is 0xE4. The cast is needed because plain
    // char may be signed, and then the comparison with 0xE4 would never hold.
    EXPECT_EQ(static_cast<unsigned char>(v.szLaneDescription[0]), 0xE4);
    EXPECT_EQ(v.szLaneDescription[1], 'A');
    EXPECT_EQ(v.stSpeedLimit.lUnionSelector, 0);
}

TEST(TypeReading, AnEmptyNestedStructureIsAllZero)
{
    // Two of the nested structures are present but have no content, and stDriveWayLine is absent;
    // all must end up zero, whichever way they were left out.
    Ctx ctx;
    QUVO_QX_SMART_TRAFFIC_CFG_S v;
    std::memset(&v, 0x55, sizeof v);
    ASSERT_EQ(0, from_xml(ctx, el("QUVO-QX-SMART-TRAFFIC-CFG-S", "<stTrafficRule/>" + el("stPlateCfg", "")),
                          [&](struct soap *s) {
                              return soap_in_QUVO_QX_SMART_TRAFFIC_CFG_S(s, "QUVO-QX-SMART-TRAFFIC-CFG-S", &v, "");
                          }));
    const QUVO_QX_SMART_TRAFFIC_RULE_S zero = zeroed<QUVO_QX_SMART_TRAFFIC_RULE_S>();
    // memcmp compares every byte, padding included, so the nested structure must be cleared as a
    // block and not only field by field.
    EXPECT_EQ(0, std::memcmp(&v.stTrafficRule, &zero, sizeof zero));
    // The last area and the last driveway line are looked at, deep in the structure, to show that
    // clearing reaches the end of the arrays.
    EXPECT_EQ(v.stPlateCfg.astIdentifyArea[3].stIdentifyArea.stBotRight.ulY, 0u);
    EXPECT_EQ(v.stDriveWayLine.astDrivewayLine[8].fSensitivity, 0.0f);
}
} // namespace
