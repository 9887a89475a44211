/* The ONVIF-side helpers: the fault table, the UsernameToken and its read-back, the
 * zero-filled allocation. */
#include "event_fixture.h"

#include <sstream>

#include "qx_data_file.h"
#include "qx_sdk_onvif.h"
#include "qx_soap_context.h"
#include "soapH.h"

using OnvifFaultTest = EventTest;

/* A fault of the device answers an Unsubscribe: its code is the mapped code. */
TEST_F(OnvifFaultTest, FaultsMapByBothSubcodesWhereTheTableHasTwo)
{
    // An empty subcode2 stands for a fault with the first-level subcode alone. A pair that has no
    // row falls back to its first level: "ter:InvalidArgVal" with "ter:NotInTheTable" gives
    // ERR_SDK_INPUT_PARAM_INVALID, the code of "ter:InvalidArgVal" alone.
    struct
    {
        const char *subcode;
        const char *subcode2;
        ULONG code;
    } cases[] = {
        {"ter:InvalidArgs", "", ERR_SDK_INPUT_PARAM_INVALID},
        {"ter:OutofMemory", "", ERR_SDK_NO_MEMORY},
        {"ter:NotAuthorized", "", ERR_SDK_NOT_AUTHORIZED},
        {"ter:presetdel", "", ERR_SDK_PRESET_IN_USE},
        {"ter:presetdel", "ter:presetused", ERR_SDK_PRESET_IN_USE},
        /* rows that differ only in their second-level subcode */
        {"ter:InvalidArgVal", "ter:InvalidBackupFile", ERR_SDK_INVALID_BACKUP_FILE},
        {"ter:OperationProhibited", "ter:PasswordTooLong", ERR_SDK_PASSWORD_INVALID},
        {"ter:Action", "ter:TooManyUsers", ERR_SDK_USER_FULL},
        {"ter:OperationProhibited", "ter:AnonymousNotAllowed", ERR_SDK_NOT_AUTHORIZED},
        {"ter:InvalidArgVal", "ter:UsernameMissing", ERR_SDK_USER_NOT_EXIST},
        {"ter:InvalidArgVal", "ter:FixedUser", ERR_SDK_NOT_AUTHORIZED},
        {"ter:Action", "ter:Serial mode don't match", ERR_SDK_SERIAL_MODE_MISMATCH},
        {"ter:InvalidArgVal", "ter:NoProfile", ERR_SDK_COMMON_FAIL},
        /* the first-level subcode alone selects its own row, not a longer one */
        {"ter:InvalidArgVal", "", ERR_SDK_INPUT_PARAM_INVALID},
        {"ter:InvalidArgVal", "ter:NotInTheTable", ERR_SDK_INPUT_PARAM_INVALID},
        {"ter:Action", "ter:NotInTheTable", ERR_SDK_COMMON_FAIL},
        {"ter:NotInTheTable", "", ERR_SDK_COMMON_FAIL},
        {"ter:notauthorized", "", ERR_SDK_COMMON_FAIL},
    };
    // A round subscribes, has the device refuse the Unsubscribe, then lets it succeed. The second
    // call uses the same instance, so the test also shows that a refused Unsubscribe leaves the
    // subscription in place; without that call, open subscriptions would pile up from round to
    // round.
    for (const auto &c : cases)
    {
        ULONG instance = 0;
        int param = 0;
        ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
        std::string sub1 = c.subcode, sub2 = c.subcode2;
        dev.on("Unsubscribe", [sub1, sub2](const fakedev::Request &) { return fakedev::onvif_fault(sub1, sub2); });
        EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), c.code) << c.subcode << " " << c.subcode2;
        dev.on("Unsubscribe", [](const fakedev::Request &) { return fakedev::Reply::soap(fakedev::unsubscribe_response()); });
        ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_SUCCEED);
    }
}

/* Every row of the ONVIF fault vocabulary, against the table written from the protocol's
 * description: as a SOAP 1.2 fault with both subcodes and as a SOAP 1.1 fault string of
 * the first-level subcode, answering an Unsubscribe; and the row that the subcodes name. */
TEST_F(OnvifFaultTest, EveryRowOfTheVocabularyGivesItsCode)
{
    // Columns used here: 0 is the row's label, 2 and 3 are the subcodes, with "-" for no second
    // one, 4 is the code expected for the SOAP 1.2 fault, 5 the one for the SOAP 1.1 fault and 6
    // the one for the direct lookup. std::stoul reads the codes as decimal.
    const auto rows = qx_test::read_rows(QX_TEST_DATA_DIR "/onvif_faults.txt");
    // The loop below would check nothing for an empty file, so a wrong row count ends the test. A
    // row added to the data file needs this number raised.
    ASSERT_EQ(rows.size(), 96u) << "the ONVIF fault vocabulary";
    const std::string xmlns_wsrf = "xmlns:wsrf-r=\"http://docs.oasis-open.org/wsrf/r-2\"";
    ULONG instance = 0;
    int param = 0;
    for (const auto &row : rows)
    {
        ASSERT_EQ(row.size(), 7u);
        const std::string what = "row " + row[0] + " (" + row[2] + " " + row[3] + ")";
        const std::string sub1 = row[2], sub2 = row[3] == "-" ? "" : row[3];
        EXPECT_EQ(qx::onvif_fault_errnum(sub1.c_str(), sub2.empty() ? nullptr : sub2.c_str()), std::stoul(row[6]))
            << what;

        const fakedev::Reply as12 = fakedev::onvif_fault(sub1, sub2, xmlns_wsrf);
        // The SOAP 1.1 form carries the first-level subcode only, so a row whose second level
        // matters can expect another code here than in the 1.2 form; hence the two columns.
        const fakedev::Reply as11 = fakedev::Reply::fault11(sub1, "SOAP-ENV:Client");
        for (const auto &c : {std::make_pair(&as12, row[4]), std::make_pair(&as11, row[5])})
        {
            ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
            const fakedev::Reply reply = *c.first;
            dev.on("Unsubscribe", [reply](const fakedev::Request &) { return reply; });
            EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), std::stoul(c.second))
                << what << (c.first == &as12 ? " as SOAP 1.2 subcodes" : " as a SOAP 1.1 fault string");
            dev.on("Unsubscribe", [](const fakedev::Request &) { return fakedev::Reply::soap(fakedev::unsubscribe_response()); });
            ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_SUCCEED);
        }
    }
}

/* The published example of the ONVIF programmer's guide for the UsernameToken digest. */
TEST(OnvifHelpers, PasswordDigestMatchesThePublishedExample)
{
    const std::string nonce_b64 = "LKqI6G/AikKCQrN0zqZFlg==";
    const char *created = "2010-09-16T07:50:45Z";
    const char *password = "userpassword";
    const char *expected = "tuOSpGlFlIXsozq4HFNeeGeFLEI=";

    qx::SoapContext ctx;
    int len = 0;
    // With no buffer given, gSOAP allocates the decoded bytes in the context. The length comes
    // back through len because a nonce is binary and may hold zero bytes: 24 Base64 characters
    // with two padding signs are 18 - 2 = 16 bytes.
    const char *nonce = soap_base642s(ctx.get(), nonce_b64.c_str(), nullptr, 0, &len);
    ASSERT_NE(nonce, nullptr);
    ASSERT_EQ(len, 16);
    const char *digest = qx::onvif_password_digest(ctx.get(), reinterpret_cast<const unsigned char *>(nonce),
                                                   static_cast<size_t>(len), created, password);
    ASSERT_NE(digest, nullptr);
    EXPECT_STREQ(digest, expected) << "the library's digest";
    // The library and the fake camera are both held against the published value; compared only
    // with each other, a mistake they share would go unnoticed.
    EXPECT_EQ(fakedev::password_digest(std::string(nonce, static_cast<size_t>(len)), created, password), expected)
        << "the fake camera's check";
}

TEST_F(OnvifFaultTest, ASubcodeWithAnotherPrefixForTheErrorNamespaceStillMatches)
{
    ULONG instance = 0;
    int param = 0;
    ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
    // The prefix e is bound to the error namespace. The log line expected below shows
    // "ter:OperationProhibited", so the prefix is rewritten to the table's own before the lookup.
    dev.on("Unsubscribe", [](const fakedev::Request &) {
        return fakedev::onvif_fault("e:OperationProhibited", "e:UsernameTooLong",
                                    "xmlns:e=\"http://www.onvif.org/ver10/error\"");
    });
    Sink::get().clear();
    // ERR_SDK_COMMON_FAIL is also what an unknown subcode gives, so the result alone would not
    // prove that the prefix was understood; the log line does.
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Err reason: ppcTemp[ter:OperationProhibited], onvif_errnum[357]"));

    // This time the second-level subcode decides the code, which shows that its prefix is
    // translated too.
    dev.on("Unsubscribe", [](const fakedev::Request &) {
        return fakedev::onvif_fault("e:OperationProhibited", "e:PasswordTooLong",
                                    "xmlns:e=\"http://www.onvif.org/ver10/error\"");
    });
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_PASSWORD_INVALID);
}

TEST_F(OnvifFaultTest, TheMappingIsLoggedAtLevel2EvenForFailures)
{
    ULONG instance = 0;
    int param = 0;
    ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
    dev.on("Unsubscribe", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:InvalidArgs"); });
    Sink::get().clear();
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_INPUT_PARAM_INVALID);
    bool found = false;
    // The lines are searched by hand because the level and the code of the line matter as well as
    // its text. The code stays 0 although the call returns a failure, and found keeps the test
    // from passing when no line matches.
    for (const LogLine &l : Sink::get().log_lines())
        if (l.text == "Err reason: ppcTemp[ter:InvalidArgs], onvif_errnum[358]")
        {
            found = true;
            EXPECT_EQ(l.level, 2u);
            EXPECT_EQ(l.code, 0u);
        }
    EXPECT_TRUE(found);
}

TEST(OnvifHelpers, FaultsWithoutTextTimeoutsAndSuccess)
{
    // This test has no fixture, so it registers the log sink itself and takes it off at the end;
    // the callback then does not stay behind for later tests.
    Sink::get().clear();
    QX_SDK_RegWriteLogCallBack(Sink::on_log);
    qx::SoapContext ctx;
    struct soap *soap = ctx.get();
    EXPECT_EQ(QX_SDK_ONVIF_GetErrorNum(soap), ERR_SDK_SUCCEED);

    // The result follows the fault text, and letter case counts: with the same gSOAP error,
    // "Timeout" gives ERR_SDK_TIMEOUT and "timeout" below gives ERR_SDK_COMMON_FAIL.
    soap_set_receiver_error(soap, "Timeout", "connect failed", SOAP_TCP_ERROR);
    EXPECT_EQ(QX_SDK_ONVIF_GetErrorNum(soap), ERR_SDK_TIMEOUT);
    // The fault and its text live in the context's memory. soap_destroy comes before soap_end, the
    // order gSOAP asks for, and the next case then starts without the old text.
    soap_destroy(soap);
    soap_end(soap);
    soap_set_receiver_error(soap, "timeout", "connect failed", SOAP_TCP_ERROR);
    EXPECT_EQ(QX_SDK_ONVIF_GetErrorNum(soap), ERR_SDK_COMMON_FAIL);
    soap_destroy(soap);
    soap_end(soap);

    soap->error = SOAP_EOF; /* a receive time-out leaves no text */
    EXPECT_EQ(QX_SDK_ONVIF_GetErrorNum(soap), ERR_SDK_COMMON_FAIL);
    EXPECT_STREQ(*soap_faultstring(soap), "[no reason]");
    EXPECT_TRUE(Sink::get().logged("Err reason: ppcTemp[[no reason]], onvif_errnum[357]"));
    QX_SDK_RegWriteLogCallBack(nullptr);
}

TEST(OnvifHelpers, MallocGivesZerosInTheContext)
{
    EXPECT_EQ(QX_SDK_ONVIF_Malloc(nullptr, 16), nullptr);
    qx::SoapContext ctx;
    for (size_t n : {1u, 64u, 4096u})
    {
        unsigned char *p = static_cast<unsigned char *>(QX_SDK_ONVIF_Malloc(ctx.get(), n));
        ASSERT_NE(p, nullptr);
        for (size_t i = 0; i < n; ++i)
            ASSERT_EQ(p[i], 0) << n << " " << i;
    }
}

namespace
{
/* Reads the header of a received message (HTTP request included) into a context. */
struct ReadHeader
{
    // gSOAP reads from soap->is instead of a socket when it is set, so it takes the recorded text.
    // The context keeps a pointer to the member in, so the object must stay where it is while the
    // message is read.
    explicit ReadHeader(const std::string &raw) : in(raw)
    {
        soap = ctx.get();
        soap->is = &in;
        soap_begin(soap);
        // The order is fixed: the HTTP head is consumed first, then the envelope is opened, then
        // its header is read. The first step that fails stops the chain and leaves ok false.
        ok = soap_begin_recv(soap) == SOAP_OK && soap_envelope_begin_in(soap) == SOAP_OK &&
             soap_recv_header(soap) == SOAP_OK;
    }
    qx::SoapContext ctx;
    std::istringstream in;
    struct soap *soap;
    bool ok;
};
} // namespace

TEST_F(OnvifFaultTest, TheTokenCarriesTheUserIdAndReadsBack)
{
    // The test itself sends nothing: the one Subscribe on record comes from the fixture's setup.
    auto reqs = dev.requests("Subscribe");
    ASSERT_EQ(reqs.size(), 1u);
    fakedev::TokenCheck check = fakedev::check_password_digest(reqs[0], cfg.user, cfg.password);
    EXPECT_TRUE(check.ok) << check.why;
    EXPECT_EQ(check.id, user_id);
    EXPECT_EQ(check.username, "admin");

    ReadHeader rh(reqs[0].raw);
    ASSERT_TRUE(rh.ok);
    const char *id = QX_SDK_ONVIF_GetSoapUserID(rh.soap);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(std::string(id), user_id);
}

TEST(OnvifHelpers, NoTokenOrNoIdReadsBackAsNull)
{
    Sink::get().clear();
    QX_SDK_RegWriteLogCallBack(Sink::on_log);
    // Wraps a header, or none, in a SOAP 1.1 envelope and puts an HTTP head before it.
    // Content-Length is counted from the finished envelope, and both WS-Security prefixes are
    // declared here so that the callers can use them in their fragments.
    auto raw = [](const std::string &header) {
        std::string env = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
                          "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">" +
                          header + "<s:Body></s:Body></s:Envelope>";
        return "POST / HTTP/1.1\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(env.size()) +
               "\r\n\r\n" + env;
    };
    {
        // A message without a header element is still read without error, so the null comes from
        // the missing token and not from a failed parse.
        ReadHeader rh(raw(""));
        ASSERT_TRUE(rh.ok);
        EXPECT_EQ(QX_SDK_ONVIF_GetSoapUserID(rh.soap), nullptr);
        EXPECT_TRUE(Sink::get().logged("get soap user token failed"));
    }
    {
        ReadHeader rh(raw("<s:Header><wsse:Security><wsse:UsernameToken><wsse:Username>u</wsse:Username>"
                          "</wsse:UsernameToken></wsse:Security></s:Header>"));
        ASSERT_TRUE(rh.ok);
        EXPECT_EQ(QX_SDK_ONVIF_GetSoapUserID(rh.soap), nullptr);
        EXPECT_TRUE(Sink::get().logged("get soap userID fail"));
    }
    {
        // The counterpart to the block above: the same token with a wsu:Id gives that id, so the
        // attribute alone makes the difference.
        ReadHeader rh(raw("<s:Header><wsse:Security><wsse:UsernameToken wsu:Id=\"77\"><wsse:Username>u</wsse:Username>"
                          "</wsse:UsernameToken></wsse:Security></s:Header>"));
        ASSERT_TRUE(rh.ok);
        const char *id = QX_SDK_ONVIF_GetSoapUserID(rh.soap);
        ASSERT_NE(id, nullptr);
        EXPECT_STREQ(id, "77");
    }
    QX_SDK_RegWriteLogCallBack(nullptr);
}
