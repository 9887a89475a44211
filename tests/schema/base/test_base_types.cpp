/* The leaf types and the login record on the wire: fixed arrays, nested structures,
 * field order and the readers' tolerances. */
#include <gtest/gtest.h>

#include <cstring>

#include "fakedev.h"
#include "qx_wire_xml.h"
#include "qx_wire_testkit.h"

using qx_test::Ctx;
using qx_test::from_xml;
using qx_test::to_xml;

namespace
{
// Character arrays travel as one decimal item for each element, so a text is expected as the codes
// of its characters.
std::string items(const std::vector<int> &v)
{
    std::string s;
    for (int x : v)
        s += "<item>" + std::to_string(x) + "</item>";
    return s;
}

std::string zeros(size_t n)
{
    return items(std::vector<int>(n, 0));
}
} // namespace

TEST(BaseTypes, LoginRecordGoesOutWithEveryItemInFieldOrder)
{
    QX_SDK_USER_LOGIN_INFO_S st;
    // Whole arrays go out, including the bytes after the terminator, so anything left
    // uninitialised would appear in the XML.
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.szUserName, "admin");
    st.usServerPort = 81;
    std::string xml = to_xml([&](struct soap *s) { return soap_out_QX_SDK_USER_LOGIN_INFO_S(s, "pstUserLoginInfo", -1, &st, ""); });
    // The name's 5 codes and 59 zeros make up the 64 items. The arrays left empty are written in
    // full as well, 64 or 48 zeros each.
    std::string expected = "<pstUserLoginInfo>"
                           "<szUserName xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[64]\">" +
                           items({97, 100, 109, 105, 110}) + zeros(59) +
                           "</szUserName>"
                           "<szPassword xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[64]\">" + zeros(64) +
                           "</szPassword>"
                           "<szUserID xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[48]\">" + zeros(48) +
                           "</szUserID>"
                           "<szServerIP xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[64]\">" + zeros(64) +
                           "</szServerIP>"
                           "<usServerPort>81</usServerPort></pstUserLoginInfo>";
    EXPECT_EQ(xml, expected);
}

TEST(BaseTypes, ArrayOfStructuresAndNestedStructure)
{
    /* The documented example: one MCC transport item is an array item holding the
     * structure's fields; here the polygon's 12 points and the address's text. */
    QUVO_QX_POLYGON_S poly;
    std::memset(&poly, 0, sizeof poly);
    // The count does not shorten the array: with ulNum at 3 all 12 points are written, the 11
    // after the first as zeros.
    poly.ulNum = 3;
    poly.astPoint[0] = {1, 2};
    std::string xml = to_xml([&](struct soap *s) { return soap_out_QUVO_QX_POLYGON_S(s, "stPoly", -1, &poly, ""); });
    std::string pts = "<item><ulX>1</ulX><ulY>2</ulY></item>";
    for (int i = 1; i < 12; ++i)
        pts += "<item><ulX>0</ulX><ulY>0</ulY></item>";
    EXPECT_EQ(xml, "<stPoly><ulNum>3</ulNum><astPoint xsi:type=\"SOAP-ENC:Array\" "
                   "SOAP-ENC:arrayType=\"QUVO-QX-POINT-S[12]\">" + pts + "</astPoint></stPoly>");

    QUVO_QX_ADDR_S addr;
    std::memset(&addr, 0, sizeof addr);
    // Seven characters and 57 zeros fill the 64 items; 49 is the code of '1' and 46 that of the
    // dot.
    std::strcpy(addr.szIPAddr, "1.2.3.4");
    addr.usPort = 5000;
    xml = to_xml([&](struct soap *s) { return soap_out_QUVO_QX_ADDR_S(s, "stPeerAddr", -1, &addr, ""); });
    EXPECT_EQ(xml, "<stPeerAddr><szIPAddr xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[64]\">" +
                       items({49, 46, 50, 46, 51, 46, 52}) + zeros(57) +
                       "</szIPAddr><usPort>5000</usPort><usReserve>0</usReserve></stPeerAddr>");
}

TEST(BaseTypes, HighBytesTravelAsSignedItems)
{
    QUVO_QX_TIME_SECTION_S ts;
    std::memset(&ts, 0, sizeof ts);
    // 0xE4 is 228, which as a signed byte is 228 - 256 = -28, the value expected in the first
    // item.
    ts.szStartTime[0] = static_cast<char>(0xE4);
    std::string xml = to_xml([&](struct soap *s) { return soap_out_QUVO_QX_TIME_SECTION_S(s, "st", -1, &ts, ""); });
    EXPECT_NE(xml.find("CHAR[12]\"><item>-28</item>"), std::string::npos) << xml;

    Ctx ctx;
    // Left uninitialised on purpose of the round trip: the byte compared below can only come from
    // the reader. The cast to unsigned char makes the comparison hold where plain char is signed.
    QUVO_QX_TIME_SECTION_S back;
    ASSERT_EQ(0, from_xml(ctx, xml, [&](struct soap *s) { return soap_in_QUVO_QX_TIME_SECTION_S(s, "st", &back, ""); }));
    EXPECT_EQ(static_cast<unsigned char>(back.szStartTime[0]), 0xE4);
}

// One answer and what its read gives. The expected fields count only where error is 0, since the
// test stops at an expected failure.
struct LoginReadCase
{
    const char *name;
    std::string xml;
    int error;           /* 0: the read succeeds */
    const char *user_id; /* expected szUserID text */
    const char *server_ip;
    unsigned port;
};

// Empty because it only ties the parameter type to the test that TEST_P defines.
class LoginRecordReading : public ::testing::TestWithParam<LoginReadCase>
{
};

TEST_P(LoginRecordReading, ReadsAsTheDeviceWroteIt)
{
    const LoginReadCase &c = GetParam();
    Ctx ctx;
    QX_SDK_USER_LOGIN_INFO_S st;
    // The pattern makes a skipped field visible: what the XML leaves out must have been set to
    // zero by the reader, not just left alone.
    std::memset(&st, 0x55, sizeof st);
    int err = from_xml(ctx, c.xml, [&](struct soap *s) {
        return soap_in_QX_SDK_USER_LOGIN_INFO_S(s, "QX-SDK-USER-LOGIN-INFO-S", &st, "");
    });
    ASSERT_EQ(err, c.error) << c.name;
    // After a refused answer the record's content is not checked, so the cases say nothing about
    // what it holds then.
    if (c.error)
        return;
    // The length is bounded because the case with too many items fills all 48 bytes and leaves no
    // terminator.
    EXPECT_EQ(std::string(st.szUserID, strnlen(st.szUserID, sizeof st.szUserID)), c.user_id) << c.name;
    EXPECT_EQ(std::string(st.szServerIP, strnlen(st.szServerIP, sizeof st.szServerIP)), c.server_ip) << c.name;
    EXPECT_EQ(st.usServerPort, c.port) << c.name;
    EXPECT_EQ(st.szUserName[0], 0) << c.name; /* never sent: default */
}

// The first two cases use these arrays in opposite orders, to show that the order of elements does
// not matter.
const std::string kId = fakedev::char_array("szUserID", "77", 48);
const std::string kIp = fakedev::char_array("szServerIP", "10.0.0.9", 64);

// Surplus items and bad positions differ: of 60 items without a position the first 48 are kept and
// 12 dropped, but an item placed at [48], one past the last index 47, fails with SOAP_IOB. The
// declared element type has to match, CHAR and not ULONG, while a declared length of 10 for a
// field of 48 is accepted. Elements without a known name are skipped whole, with their children,
// but an envelope element fails. Where a field comes twice, 1 and then 2, the first value stays.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, LoginRecordReading,
    ::testing::Values(
        LoginReadCase{"only two fields", "<QX-SDK-USER-LOGIN-INFO-S>" + kId + kIp + "</QX-SDK-USER-LOGIN-INFO-S>", 0,
                      "77", "10.0.0.9", 0},
        LoginReadCase{"any order, unknown element skipped",
                      "<QX-SDK-USER-LOGIN-INFO-S><usServerPort>8080</usServerPort><extra><deep>1</deep></extra>" + kIp +
                          kId + "</QX-SDK-USER-LOGIN-INFO-S>",
                      0, "77", "10.0.0.9", 8080},
        LoginReadCase{"first occurrence wins",
                      "<QX-SDK-USER-LOGIN-INFO-S><usServerPort>1</usServerPort><usServerPort>2</usServerPort>"
                      "</QX-SDK-USER-LOGIN-INFO-S>",
                      0, "", "", 1},
        LoginReadCase{"prefixed elements",
                      "<d:QX-SDK-USER-LOGIN-INFO-S xmlns:d=\"urn:x\"><d:usServerPort>5</d:usServerPort>"
                      "</d:QX-SDK-USER-LOGIN-INFO-S>",
                      0, "", "", 5},
        LoginReadCase{"unknown prefixed element skipped",
                      "<QX-SDK-USER-LOGIN-INFO-S xmlns:d=\"urn:x\"><d:other>9</d:other><usServerPort>6</usServerPort>"
                      "</QX-SDK-USER-LOGIN-INFO-S>",
                      0, "", "", 6},
        LoginReadCase{"text instead of items reads as zeros",
                      "<QX-SDK-USER-LOGIN-INFO-S><szUserID>abc</szUserID></QX-SDK-USER-LOGIN-INFO-S>", 0, "", "", 0},
        LoginReadCase{"more items than the array holds are dropped",
                      "<QX-SDK-USER-LOGIN-INFO-S><szUserID>" + items(std::vector<int>(60, 65)) +
                          "</szUserID></QX-SDK-USER-LOGIN-INFO-S>",
                      0, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "", 0},
        LoginReadCase{"position beyond the array fails",
                      "<QX-SDK-USER-LOGIN-INFO-S><szUserID><item SOAP-ENC:position=\"[48]\">1</item></szUserID>"
                      "</QX-SDK-USER-LOGIN-INFO-S>",
                      SOAP_IOB, "", "", 0},
        LoginReadCase{"array of another type fails",
                      "<QX-SDK-USER-LOGIN-INFO-S><szUserID SOAP-ENC:arrayType=\"ULONG[48]\"><item>1</item></szUserID>"
                      "</QX-SDK-USER-LOGIN-INFO-S>",
                      SOAP_TYPE, "", "", 0},
        LoginReadCase{"array with a shorter declared length is accepted",
                      "<QX-SDK-USER-LOGIN-INFO-S><szUserID SOAP-ENC:arrayType=\"CHAR[10]\"><item>57</item></szUserID>"
                      "</QX-SDK-USER-LOGIN-INFO-S>",
                      0, "9", "", 0},
        LoginReadCase{"an envelope element inside fails",
                      "<QX-SDK-USER-LOGIN-INFO-S><SOAP-ENV:Body/></QX-SDK-USER-LOGIN-INFO-S>", SOAP_TAG_MISMATCH, "",
                      "", 0},
        LoginReadCase{"a malformed number fails", "<QX-SDK-USER-LOGIN-INFO-S><usServerPort>12ab</usServerPort>"
                                                  "</QX-SDK-USER-LOGIN-INFO-S>",
                      SOAP_TYPE, "", "", 0}),
    qx_test::xml::CaseName());
