/* The mapping of a private call's outcome to a result code: one table of device answers
 * and transport failures. */
#include "core_fixture.h"

#include "fakedev_stalled.h"
#include "qx_data_file.h"
#include "qx_ops.h"
#include "qx_sdk_fault.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
// One row of the table. The reply is a function, so it is built anew for each request the device
// answers.
struct FaultCase
{
    const char *name;
    std::function<fakedev::Reply()> reply;
    ULONG soap_code;      /* QX_SDK_GetSoapErrCode */
    ULONG login_code;     /* QX_SDK_GetLoginErrCode */
    const char *log_text; /* the "Err reason" line of QX_SDK_GetSoapErrCode, nullptr: no line */
};

fakedev::Reply f11(const char *s)
{
    return fakedev::Reply::fault11(s);
}
fakedev::Reply f12(const char *s)
{
    return fakedev::Reply::fault12(s);
}

// What the two mappings gave for the same device behaviour. The logs come from the
// QX_SDK_GetSoapErrCode pass alone; lines written by QX_SDK_GetLoginErrCode are not kept.
struct Outcome
{
    ULONG soap_code;
    ULONG login_code;
    std::vector<LogLine> logs;
};

/* Makes one keep-alive call against the device and maps its outcome both ways. */
Outcome call_and_map(uint16_t port, int recv_timeout = 5)
{
    Outcome o;
    // Each mapping gets its own context and its own call, so neither works on a context the other
    // has already handled. The device therefore has to give the same answer twice, and a time-out
    // is waited for twice.
    for (int pass = 0; pass < 2; ++pass)
    {
        qx::SoapContext ctx(recv_timeout);
        std::string endpoint = "http://127.0.0.1:" + std::to_string(port);
        int result = 0;
        (void)soap_call_SDK_UserKeepAlive(ctx.get(), endpoint.c_str(), nullptr, "1001", &result);
        // Cleared after the call and before the mapping, so that o.logs holds the lines of the
        // mapping and none from the call itself.
        Sink::get().clear();
        if (pass == 0)
        {
            o.soap_code = QX_SDK_GetSoapErrCode(ctx.get());
            o.logs = Sink::get().log_lines();
        }
        else
        {
            o.login_code = QX_SDK_GetLoginErrCode(ctx.get());
        }
    }
    return o;
}

} // namespace

using FaultTest = CoreTest;

TEST_F(FaultTest, DeviceAnswersMapToResultCodes)
{
    // The two codes agree where the device gives a fault text, known or not. They differ where
    // there is none to read: a SOAP 1.2 fault without a subcode, an empty body, a closed
    // connection and an answer that is not XML give ERR_SDK_COMMON_FAIL on one side and
    // ERR_SDK_NOT_PROCESSED on the other. Texts must match exactly: the roadway fault has its own
    // code with two blanks before "order" and is a common failure with one.
    const FaultCase cases[] = {
        {"success", [] { return fakedev::Reply::soap("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>"); },
         ERR_SDK_SUCCEED, ERR_SDK_SUCCEED, nullptr},
        {"SOAP 1.1 fault string", [] { return f11("SOAP-ENC:sdk user invalid"); }, ERR_SDK_USER_NOT_EXIST,
         ERR_SDK_USER_NOT_EXIST, "Err reason: ppcTemp[SOAP-ENC:sdk user invalid]"},
        {"SOAP 1.2 first-level subcode", [] { return f12("SOAP-ENC:sdk user invalid"); }, ERR_SDK_USER_NOT_EXIST,
         ERR_SDK_USER_NOT_EXIST, "Err reason: ppcTemp[SOAP-ENC:sdk user invalid]"},
        {"SOAP 1.2 without subcode", [] { return fakedev::Reply::fault12("", "SOAP-ENC:sdk user invalid"); },
         ERR_SDK_COMMON_FAIL, ERR_SDK_NOT_PROCESSED, "Err reason: ppcTemp[[no reason]]"},
        {"reserved code", [] { return f11("SOAP-ENC:reserved code"); }, ERR_SDK_RESERVED_CODE, ERR_SDK_RESERVED_CODE,
         "Err reason: ppcTemp[SOAP-ENC:reserved code]"},
        {"two blanks as the device writes them", [] { return f11("SOAP-ENC:EP roadway line  order error"); },
         ERR_SDK_EP_ROADWAY_LINE_ORDER_ERROR, ERR_SDK_EP_ROADWAY_LINE_ORDER_ERROR, nullptr},
        {"one blank is another text", [] { return f11("SOAP-ENC:EP roadway line order error"); }, ERR_SDK_COMMON_FAIL,
         ERR_SDK_COMMON_FAIL, nullptr},
        {"traffic algorithm code", [] { return f12("SOAP-ENC:TF queuelen error"); }, ERR_SDK_TF_QUEUELEN_ERROR,
         ERR_SDK_TF_QUEUELEN_ERROR, nullptr},
        {"weak password", [] { return f11("SOAP-ENC:Remote user with weak passwd"); }, ERR_SDK_WEAK_PASSWORD,
         ERR_SDK_WEAK_PASSWORD, nullptr},
        {"cannot be processed", [] { return f11("The [action] cannot be processed at the receiver."); },
         ERR_SDK_NOT_PROCESSED, ERR_SDK_NOT_PROCESSED, nullptr},
        {"timeout in lower case", [] { return f11("timeout"); }, ERR_SDK_COMMON_FAIL, ERR_SDK_COMMON_FAIL,
         "Err reason: ppcTemp[timeout]"},
        {"unknown text", [] { return f11("SOAP-ENC:something else"); }, ERR_SDK_COMMON_FAIL, ERR_SDK_COMMON_FAIL, nullptr},
        {"foreign element instead of the answer",
         [] { return fakedev::Reply::soap("<SDK-SomethingElseResponse/>"); }, ERR_SDK_COMMON_FAIL,
         ERR_SDK_COMMON_FAIL, nullptr},
        {"empty body", [] { return fakedev::Reply::soap(""); }, ERR_SDK_COMMON_FAIL, ERR_SDK_NOT_PROCESSED, nullptr},
        {"connection closed without an answer", [] { return fakedev::Reply::close(); }, ERR_SDK_COMMON_FAIL,
         ERR_SDK_NOT_PROCESSED, nullptr},
        {"not XML", [] { return fakedev::Reply::raw("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"); },
         ERR_SDK_COMMON_FAIL, ERR_SDK_NOT_PROCESSED, nullptr},
    };
    for (const FaultCase &c : cases)
    {
        // The handler refers to c, which is valid here because both calls of call_and_map() finish
        // within this iteration; the next one installs its own handler.
        dev.on("SDK-UserKeepAlive", [&c](const fakedev::Request &) { return c.reply(); });
        Outcome o = call_and_map(dev.port());
        EXPECT_EQ(o.soap_code, c.soap_code) << c.name;
        EXPECT_EQ(o.login_code, c.login_code) << c.name;
        // These two outcomes must leave the log empty. The test looks at soap_code, so a row whose
        // login_code alone is ERR_SDK_NOT_PROCESSED, such as "empty body", still needs its line.
        if (c.soap_code == ERR_SDK_SUCCEED || c.soap_code == ERR_SDK_NOT_PROCESSED)
        {
            EXPECT_TRUE(o.logs.empty()) << c.name << ": no log line";
            continue;
        }
        // Asserted rather than expected because logs[0] is read next; a failure here ends the test
        // and leaves the later rows unchecked.
        ASSERT_EQ(o.logs.size(), 1u) << c.name;
        EXPECT_EQ(o.logs[0].level, QX_SDK_LOG_ERROR) << c.name;
        EXPECT_EQ(o.logs[0].code, c.soap_code) << c.name;
        // A null log_text skips just the comparison of the text; the line itself, its level and
        // its code have been checked above.
        if (c.log_text)
        {
            EXPECT_EQ(o.logs[0].text, c.log_text) << c.name;
        }
    }
}

/* Every fault text of the device, as a SOAP 1.1 fault string and as a SOAP 1.2 first-level
 * subcode, against the table written from the protocol's description. */
TEST_F(FaultTest, EveryDeviceFaultTextGivesItsCode)
{
    const auto rows = qx_test::read_rows(QX_TEST_DATA_DIR "/device_faults.txt");
    // Guards the loop below: a data file that is missing or cut short would otherwise pass with
    // fewer texts tested.
    ASSERT_EQ(rows.size(), 78u) << "the device's fault texts";
    for (const auto &row : rows)
    {
        ASSERT_EQ(row.size(), 3u);
        // Base 0 takes the number's form from its prefix: "0x1F" and "31" both give 31, while a
        // leading zero means octal, so "010" gives 8.
        const ULONG code = static_cast<ULONG>(std::stoul(row[0], nullptr, 0));
        const std::string text = row[2];
        // Both forms of a text must give the same code through both mappings, which makes four
        // calls to the device for each row.
        for (bool soap12 : {false, true})
        {
            dev.on("SDK-UserKeepAlive", [&](const fakedev::Request &) { return soap12 ? f12(text.c_str()) : f11(text.c_str()); });
            Outcome o = call_and_map(dev.port());
            const char *how = soap12 ? "SOAP 1.2 subcode" : "SOAP 1.1 fault string";
            EXPECT_EQ(o.soap_code, code) << row[1] << " \"" << text << "\" as " << how;
            EXPECT_EQ(o.login_code, code) << row[1] << " \"" << text << "\" as " << how;
        }
    }
}

TEST_F(FaultTest, TransportFailures)
{
    /* refused: nothing listens on the port */
    uint16_t closed_port;
    {
        // The device lives just long enough to be given a port. Its destructor runs at the closing
        // brace, before the call, so the number belongs to a port that was free to bind a moment
        // ago.
        fakedev::Device gone;
        closed_port = gone.port();
    }
    Outcome refused = call_and_map(closed_port);
    EXPECT_EQ(refused.soap_code, ERR_SDK_COMMON_FAIL);

    /* accepted but never answered: the receive time-out leaves no fault text */
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    // One second instead of the default five, as the silent device makes both passes wait the
    // time-out in full: about two seconds in all.
    Outcome silent = call_and_map(dev.port(), 1);
    EXPECT_EQ(silent.soap_code, ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(silent.login_code, ERR_SDK_NOT_PROCESSED);
}

TEST_F(FaultTest, ConnectionNotMadeWithinTheConnectTimeoutIsATimeout)
{
    fakedev::StalledListener stalled;
    qx::SoapContext ctx;
    // Set apart from the receive time-out, because here the connection itself is never completed
    // and no answer is ever waited for.
    ctx.set_connect_timeout(1);
    std::string endpoint = "http://127.0.0.1:" + std::to_string(stalled.port());
    int result = 0;
    (void)soap_call_SDK_UserKeepAlive(ctx.get(), endpoint.c_str(), nullptr, "1001", &result);
    ULONG code = QX_SDK_GetSoapErrCode(ctx.get());
    // Skips only when both hold: the code is not the time-out and the log shows a refusal. Any
    // other wrong code goes on to the check below and fails. The search works because the sink
    // still holds the line that QX_SDK_GetSoapErrCode has just written.
    if (code != ERR_SDK_TIMEOUT && Sink::get().logged("Connection refused"))
        GTEST_SKIP() << "this kernel refuses instead of dropping connections to a full queue";
    EXPECT_EQ(code, ERR_SDK_TIMEOUT);
}
