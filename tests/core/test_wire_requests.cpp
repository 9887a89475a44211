/* The exact bytes of private requests as the device receives them. */
#include "core_fixture.h"

namespace
{
// The tests compare whole bodies as strings, so the order of these declarations and each space
// between them count. The adjacent literals join into one, which is why every piece but the last
// ends in a space. The last one closes the start tag.
const char *kEnvelopeOpen =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" xmlns:xmime4=\"http://www.w3.org/2004/11/xmlmime\" "
    "xmlns:wsa5=\"http://www.w3.org/2005/08/addressing\" xmlns:wsrf-bf=\"http://docs.oasis-open.org/wsrf/bf-2\" "
    "xmlns:wstop=\"http://docs.oasis-open.org/wsn/t-1\" xmlns:wsrf-r=\"http://docs.oasis-open.org/wsrf/r-2\" "
    "xmlns:tes-e=\"http://www.onvif.org/ver10/events/wsdl/EventBinding\" "
    "xmlns:tev=\"http://www.onvif.org/ver10/events/wsdl\" "
    "xmlns:tes-nc=\"http://www.onvif.org/ver10/events/wsdl/NotificationConsumerBinding\" "
    "xmlns:tes-np=\"http://www.onvif.org/ver10/events/wsdl/NotificationProducerBinding\" "
    "xmlns:tes-sm=\"http://www.onvif.org/ver10/events/wsdl/SubscriptionManagerBinding\" "
    "xmlns:xmime=\"http://www.w3.org/2004/06/xmlmime\" xmlns:tt=\"http://www.onvif.org/ver10/schema\" "
    "xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" xmlns:tds=\"http://www.onvif.org/ver10/device/wsdl\" "
    "xmlns:timg=\"http://www.onvif.org/ver20/imaging/wsdl\" xmlns:tmd=\"http://www.onvif.org/ver10/deviceIO/wsdl\" "
    "xmlns:tptz=\"http://www.onvif.org/ver20/ptz/wsdl\" xmlns:trt=\"http://www.onvif.org/ver10/media/wsdl\" "
    "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
    "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\" "
    "xmlns:ter=\"http://www.onvif.org/ver10/error\" xmlns:tns1=\"http://www.onvif.org/ver10/topics\" "
    "xmlns:tan=\"http://www.onvif.org/ver20/analytics/wsdl\" "
    "xmlns:tan-ae=\"http://www.onvif.org/ver20/analytics/wsdl/AnalyticsEngineBinding\" "
    "xmlns:tan-re=\"http://www.onvif.org/ver20/analytics/wsdl/RuleEngineBinding\" "
    "xmlns:trc=\"http://www.onvif.org/ver10/recording/wsdl\" xmlns:trp=\"http://www.onvif.org/ver10/replay/wsdl\" "
    "xmlns:tse=\"http://www.onvif.org/ver10/search/wsdl\" xmlns:tpl=\"http://www.onvif.org/ver10/plus/wsdl\" "
    "xmlns:tplt=\"http://www.onvif.org/ver10/plus/schema\">";

// Writes exactly n items whatever the length of the text: its bytes as signed decimal numbers,
// then zeros, with text beyond n dropped. For "ab" and n = 4 the values are 97, 98, 0, 0. Through
// the signed char a byte of 0xFF gives -1, not 255.
std::string char_items(const std::string &text, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += "<item>" + std::to_string(i < text.size() ? static_cast<signed char>(text[i]) : 0) + "</item>";
    return s;
}

// The size n goes into both the arrayType attribute and the item count, so the two always agree.
std::string array(const char *name, const std::string &text, size_t n)
{
    return std::string("<") + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[" + std::to_string(n) +
           "]\">" + char_items(text, n) + "</" + name + ">";
}

// The line feed after the XML declaration and the CRLF after the envelope are part of the body, so
// they count in the comparison and in Content-Length.
std::string message(const std::string &body)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + kEnvelopeOpen + "<SOAP-ENV:Body>" + body +
           "</SOAP-ENV:Body></SOAP-ENV:Envelope>\r\n";
}

// Checks the HTTP side that the body comparisons do not cover. The checks are EXPECTs, so one
// failure does not hide the others.
void expect_private_post(const fakedev::Request &r)
{
    EXPECT_EQ(r.method, "POST");
    EXPECT_TRUE(r.has_header("SOAPAction"));
    // The expected value is two quote characters, not a header without a value.
    EXPECT_EQ(r.header("SOAPAction"), "\"\"");
    EXPECT_EQ(r.header("Content-Length"), std::to_string(r.body.size())) << "length counted, not chunked";
    EXPECT_FALSE(r.has_header("Transfer-Encoding"));
    // Searching for the type leaves room for parameters such as a charset after it.
    EXPECT_NE(r.header("Content-Type").find("text/xml"), std::string::npos);
}
} // namespace

using WireTest = CoreTest;

TEST_F(WireTest, LoginRequestBytes)
{
    login();
    auto reqs = dev.requests("SDK-Login");
    ASSERT_EQ(reqs.size(), 1u);
    expect_private_post(reqs[0]);
    /* "admin" coded: the bytes XOR 0x5A / 0xA5 alternately, each as two letters 'a' + nibble */
    const std::string coded = "dlmbdhmmde";
    // Decoding the constant first proves that it stands for the password, so a later mismatch
    // points to the request. For the first two letters, 'a' is 0x61 and 0x61 XOR 0x5A = 0x3B,
    // giving "dl"; 'd' is 0x64 and 0x64 XOR 0xA5 = 0xC1, giving "mb".
    std::string plain;
    ASSERT_TRUE(fakedev::decode_password(coded, &plain));
    ASSERT_EQ(plain, "admin");
    // Each text field is sent at its full array size: the coded password is 10 letters followed by
    // 54 zeros, and the user ID, which the login has yet to obtain, is 48 zeros. The port is taken
    // from the running device, so it cannot be a fixed literal.
    std::string expected = message("<SDK-Login><pstUserLoginInfo>" + array("szUserName", "admin", 64) +
                                   array("szPassword", coded, 64) + array("szUserID", "", 48) +
                                   array("szServerIP", "127.0.0.1", 64) + "<usServerPort>" +
                                   std::to_string(dev.port()) + "</usServerPort></pstUserLoginInfo></SDK-Login>");
    EXPECT_EQ(reqs[0].body, expected);
}

TEST_F(WireTest, StructureGetRequestBytes)
{
    std::string id = login();
    // A zero length and a null buffer are enough here, since the test looks at the request and
    // ignores the call's result.
    ULONG len = 0;
    (void)QX_SDK_GetCapability(id.c_str(), 2, &len, nullptr);
    auto reqs = dev.requests("SDK-GetCapability");
    ASSERT_EQ(reqs.size(), 1u);
    expect_private_post(reqs[0]);
    // Unlike the login's character arrays, the user ID travels here as plain text. The literal
    // 1001 must match the ID that the fixture's device issues at login.
    EXPECT_EQ(reqs[0].body,
              message("<SDK-GetCapability><pcUserID>1001</pcUserID><ulCapType>2</ulCapType><ulLen>0</ulLen>"
                      "</SDK-GetCapability>"));
}
