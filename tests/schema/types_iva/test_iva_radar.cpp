/* The radar configuration: five entries, each nothing but a union whose one member is
 * "stRadarC". Unused entries travel as empty items between used ones; every used entry
 * of an answer must come back in its place, and the fields after the array too. */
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
// One complete stRadarC element, with its fields in the order the writer produces them. The id
// also goes into the version text ("v3" for 3), which lets a reader check that both came from the
// same entry. extra lands inside the member, behind its known fields.
std::string radar_c(unsigned id, const std::string &extra = "")
{
    return el("stRadarC", num("ucRadarID", id) + el("fTriggerDistance", "12.5") + num("ucTriggerThreshold", 0) +
                              num("ucAngleVerify", 0) + num("ucSensitivity", 0) + num("ucLowerSpeedLimit", 0) +
                              num("ulWorkMode", 1) + num("ulDirectionFilter", 0) + num("ulSpeedFormat", 0) +
                              text("szRadarVersion", "v" + std::to_string(id), 256) + extra);
}

// The array type always announces five items, also in the cases below that send fewer or more.
const char *kItems = "QUVO-QX-RADAR-INFO-S[5]";

TEST(RadarWriting, UsedEntriesHoldTheirMemberAndTheOthersGoOutEmpty)
{
    QUVO_QX_RADAR_CFG_S v;
    std::memset(&v, 0x55, sizeof v); /* the storage of unused entries never reaches the wire */
    v.ulRadarType = 7;
    // The count does not decide which entries are written; the selectors do. The two used entries
    // are at 0 and 3, and all five items go out.
    v.ulRadarNum = 2;
    for (int i = 0; i < 5; ++i)
        v.astRadarInfo[i].lUnionSelector = 0;
    for (int i : {0, 3})
    {
        QUVO_QX_RADAR_C_CFG_S &r = v.astRadarInfo[i].unParam.stRadarC;
        // Clears the 0x55 fill, because the fields not set below are expected as 0 in the text
        // from radar_c.
        std::memset(&r, 0, sizeof r);
        v.astRadarInfo[i].lUnionSelector = 1;
        r.ucRadarID = static_cast<UCHAR>(i + 1);
        r.fTriggerDistance = 12.5f;
        r.ulWorkMode = 1;
        std::snprintf(r.szRadarVersion, sizeof r.szRadarVersion, "v%d", i + 1);
    }
    v.astRadarInfo[4].lUnionSelector = 2; /* out of range: empty as well */
    std::string xml = to_xml([&](struct soap *s) { return soap_out_QUVO_QX_RADAR_CFG_S(s, "pstRadarCfg", -1, &v, ""); });
    const std::string empty = "<item></item>";
    // Entries 0 and 3 carry the ids 1 and 4. The empty items between and after them keep each used
    // entry at its index.
    EXPECT_EQ(xml, el("pstRadarCfg", num("ulRadarType", 7) + num("ulRadarNum", 2) +
                                         arr("astRadarInfo", kItems,
                                             el("item", radar_c(1)) + empty + empty + el("item", radar_c(4)) + empty)));
}

// For a case that expects an error, selectors and ids stay empty, as the test stops after
// comparing the code. Otherwise selectors needs all five values.
struct RadarReadCase
{
    const char *name;
    std::string items; /* the content of astRadarInfo */
    int error;
    std::vector<int> selectors; /* of the five entries */
    std::vector<int> ids;       /* ucRadarID of the used entries, in order */
};

// Found by GoogleTest through the argument's namespace, so a failure shows the case's name and not
// a dump of its bytes.
void PrintTo(const RadarReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class RadarReading : public ::testing::TestWithParam<RadarReadCase>
{
};

/* The array stands first, so that a reader that loses its place inside the items would
 * also lose the two counts behind it. */
TEST_P(RadarReading, KeepsEveryUsedEntryInItsPlace)
{
    const RadarReadCase &c = GetParam();
    Ctx ctx;
    QUVO_QX_RADAR_CFG_S v;
    // With this fill a selector starts as 0x55555555, so a 0 read later proves that the reader set
    // it, even for entries the answer did not contain. It also marks the storage that must stay
    // untouched.
    std::memset(&v, 0x55, sizeof v);
    const std::string xml =
        el("QUVO-QX-RADAR-CFG-S", arr("astRadarInfo", kItems, c.items) + num("ulRadarType", 15) + num("ulRadarNum", 3));
    int err = from_xml(ctx, xml, [&](struct soap *s) { return soap_in_QUVO_QX_RADAR_CFG_S(s, "QUVO-QX-RADAR-CFG-S", &v, ""); });
    ASSERT_EQ(err, c.error);
    // After a failed read the contents of v are not specified, so nothing more is compared.
    if (c.error)
        return;
    EXPECT_EQ(v.ulRadarType, 15u);
    EXPECT_EQ(v.ulRadarNum, 3u);
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
    {
        // Checked for all five entries, so a used entry that slipped into a neighbour's place
        // shows up even when the ids are in the right order.
        EXPECT_EQ(v.astRadarInfo[i].lUnionSelector, c.selectors[i]) << "entry " << i;
        if (v.astRadarInfo[i].lUnionSelector == 1)
        {
            const QUVO_QX_RADAR_C_CFG_S &r = v.astRadarInfo[i].unParam.stRadarC;
            ids.push_back(r.ucRadarID);
            // Id and version must agree within an entry, which catches fields mixed up between two
            // of them.
            EXPECT_EQ(str(r.szRadarVersion), "v" + std::to_string(r.ucRadarID));
            EXPECT_FLOAT_EQ(r.fTriggerDistance, 12.5f);
        }
        else /* an unused entry keeps the storage it had */
            EXPECT_EQ(v.astRadarInfo[i].unParam.stRadarC.ulWorkMode, 0x55555555u) << "entry " << i;
    }
    EXPECT_EQ(ids, c.ids);
}

// With four empty items before ids 5 and 6, id 5 takes the last entry, the sixth item is dropped,
// and the counts behind the array must still be read. A second stRadarC in an entry does not
// overwrite the first, so its id stays 1 and not 9. An entry may be empty or hold only text, but
// if it has elements the first must be stRadarC, whatever its prefix; otherwise the read ends in
// SOAP_TAG_MISMATCH. The id 300 does not fit a UCHAR, whose maximum is 255, and gives SOAP_TYPE.
INSTANTIATE_TEST_SUITE_P(
    Answers, RadarReading,
    ::testing::Values(
        RadarReadCase{"empty entries between used ones",
                      el("item", radar_c(1)) + "<item/>" + el("item", radar_c(3)) + "<item></item>" +
                          el("item", radar_c(5)),
                      0, {1, 0, 1, 0, 1}, {1, 3, 5}},
        RadarReadCase{"entries holding only text or blanks are unused",
                      "<item>none</item>" + el("item", radar_c(2)) + "<item>\n  </item>" + el("item", radar_c(4)) +
                          "<item/>",
                      0, {0, 1, 0, 1, 0}, {2, 4}},
        RadarReadCase{"what follows the member inside an entry is skipped",
                      el("item", radar_c(1) + el("stRadarC", "<ucRadarID>9</ucRadarID>") + el("note", el("x", "1"))) +
                          el("item", radar_c(2, el("future", "1"))),
                      0, {1, 1, 0, 0, 0}, {1, 2}},
        RadarReadCase{"fewer entries leave the rest unused",
                      el("item", radar_c(1)), 0, {1, 0, 0, 0, 0}, {1}},
        RadarReadCase{"entries beyond the fifth are dropped",
                      times("<item/>", 4) + el("item", radar_c(5)) + el("item", radar_c(6)), 0, {0, 0, 0, 0, 1},
                      {5}},
        RadarReadCase{"a member with a prefix",
                      "<item xmlns:d=\"urn:d\"><d:stRadarC><d:ucRadarID>7</d:ucRadarID>"
                      "<d:fTriggerDistance>12.5</d:fTriggerDistance>" +
                          text("d:szRadarVersion", "v7", 256) + "</d:stRadarC></item>",
                      0, {1, 0, 0, 0, 0}, {7}},
        RadarReadCase{"an entry whose first element is foreign fails the answer",
                      el("item", radar_c(1)) + el("item", el("stRadarX", num("ucRadarID", 2))), SOAP_TAG_MISMATCH,
                      {}, {}},
        RadarReadCase{"a foreign first element fails even before the member",
                      el("item", num("ulRadarNum", 5) + radar_c(1)), SOAP_TAG_MISMATCH, {}, {}},
        RadarReadCase{"a malformed member fails the answer",
                      el("item", el("stRadarC", num("ucRadarID", 300))), SOAP_TYPE, {}, {}},
        RadarReadCase{"an entry of another xsi:type fails the answer",
                      "<item xsi:type=\"QUVO-QX-LASER-CFG-S\">" + radar_c(1) + "</item>", SOAP_TYPE, {}, {}}),
    qx_test::xml::CaseName());

TEST(RadarReading, WritesBackWhatItRead)
{
    // The result is compared as text, so the input must be in the writer's own form:
    // "<item></item>" and not "<item/>", all five items present, and the two counts before the
    // array.
    const std::string items = el("item", radar_c(1)) + "<item></item>" + el("item", radar_c(3)) + "<item></item>" +
                              "<item></item>";
    const std::string xml = el("pstRadarCfg", num("ulRadarType", 31) + num("ulRadarNum", 2) +
                                                  arr("astRadarInfo", kItems, items));
    Ctx ctx;
    // Not filled beforehand: the writer has to rely on the selectors the reader set to leave out
    // the unused entries, whose storage holds nothing defined.
    QUVO_QX_RADAR_CFG_S v;
    ASSERT_EQ(0, from_xml(ctx, xml, [&](struct soap *s) { return soap_in_QUVO_QX_RADAR_CFG_S(s, "pstRadarCfg", &v, ""); }));
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_QUVO_QX_RADAR_CFG_S(s, "pstRadarCfg", -1, &v, ""); }), xml);
}
} // namespace
