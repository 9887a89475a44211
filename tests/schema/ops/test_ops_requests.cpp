/*
 * The exact request elements of the operations with a form of their own (pointers to
 * one value, a pointer to one CHAR, structures held by value, a member held but never
 * sent, values that the callers fix), and the answers that the generic procedure reads
 * for them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fakedev.h"
#include "qx_ops.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
/* The Body's content as it went over the wire. */
std::string body_of(const fakedev::Request &r)
{
    // The first opening tag and the last closing tag are taken, so the content between them is
    // returned whole.
    const std::string open = "<SOAP-ENV:Body>", close = "</SOAP-ENV:Body>";
    size_t b = r.body.find(open), e = r.body.rfind(close);
    // The text returned here can't equal an expected element, so the comparison fails and its
    // message shows what was received.
    if (b == std::string::npos || e == std::string::npos || e < b)
        return "<!-- no Body: " + r.body + " -->";
    return r.body.substr(b + open.size(), e - b - open.size());
}

// The members follow the order on the wire, where the weekday comes after the seconds and before
// the milliseconds.
std::string time_xml(const char *name, const QUVO_QX_TIME_S &t)
{
    auto f = [](const char *n, unsigned v) { return "<" + std::string(n) + ">" + std::to_string(v) + "</" + n + ">"; };
    return std::string("<") + name + ">" + f("usYear", t.usYear) + f("usMonth", t.usMonth) +
           f("usMonthDay", t.usMonthDay) + f("usHour", t.usHour) + f("usMinute", t.usMinute) +
           f("usSecond", t.usSecond) + f("usWeekday", t.usWeekday) + f("usMilliseconds", t.usMilliseconds) + "</" +
           name + ">";
}

// Each test gets its own device on its own port. A test calls run(), which sets the answer and
// makes the call, and then sent(), which gives back the request that this call produced.
class OpsRequests : public ::testing::Test
{
protected:
    /* Runs the call on a fresh context against the camera, answered by reply; returns
     * the call's status. */
    int run(const std::function<int(struct soap *, const char *)> &call,
            const fakedev::Reply &reply = fakedev::Reply::soap("<SDK-AnyResponse/>"))
    {
        // The reply is captured by value because the device may still answer after run() has
        // returned, when a reply made from the default argument no longer exists.
        dev.otherwise([reply](const fakedev::Request &) { return reply; });
        // Requests of earlier calls are dropped, since sent() accepts exactly one.
        dev.clear();
        // A new context for each call keeps an error or setting of one case away from the next; it
        // ends when run() returns.
        qx::SoapContext ctx(5);
        return call(ctx.get(), endpoint.c_str());
    }
    /* The one request received; a call without an out pointer returns once it has sent. */
    std::string sent()
    {
        // Without an out pointer the call may return before the device has recorded the request,
        // so this waits in steps of 1 ms, up to 2000 of them.
        for (int i = 0; i < 2000 && dev.requests().empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::vector<fakedev::Request> r = dev.requests();
        // None or several requests give a text with their number, which fails the comparison and
        // says why.
        return r.size() == 1 ? body_of(r[0]) : "<!-- " + std::to_string(r.size()) + " requests -->";
    }

    fakedev::Device dev;
    // Has to stay below dev: members are initialised in the order of their declaration, and the
    // port must be known here.
    std::string endpoint = "http://127.0.0.1:" + std::to_string(dev.port());
};

// The calls have different parameters, so each is wrapped in a function that takes only the
// context and the endpoint. The endpoint is passed in because its port is known only when the test
// runs.
struct RequestCase
{
    const char *what;
    std::function<int(struct soap *, const char *)> call; /* NULL out: sent, not answered */
    std::string expected;
};

TEST_F(OpsRequests, SpecialMemberFormsGoOutExactly)
{
    // These are static so that the lambdas below can use them and take their addresses without
    // capturing anything.
    static const ULONG ulThree = 3;
    static const USHORT usPort = 8080;
    static const BOOL_T bOn = 1;
    static char szFile[] = "patch_v2.bin";
    static char szFile2[] = "lang.pkg";
    static char *apcOne[] = {szFile};
    static char *apcTwo[] = {szFile, szFile2};
    static const QX_SDK_FILE_LIST_S stOne = {1, apcOne};
    static const QX_SDK_FILE_LIST_S stTwo = {2, apcTwo};
    static const QX_SDK_FILE_LIST_S stNone = {0, nullptr};
    // Start and end differ in most of their members, from 23:59:58 to 0:00:01 of the next day, so
    // a swap of the two would show.
    static const QUVO_QX_TIME_S stStart = {2024, 5, 31, 23, 59, 58, 5, 999};
    static const QUVO_QX_TIME_S stEnd = {2024, 6, 1, 0, 0, 1, 6, 0};
    static const QUVO_QX_CONTROLED_ZOOM_S stZoom = {1.5f, 2.0f};
    static const QUVO_QX_CONTROLED_POSITION_S stPos = {30.25f, -120.5f, 4.0f, 8.0f};

    const std::string upgrade_tail = "<usTrapPort>54001</usTrapPort>";
    // The last argument of each call is the out pointer; it is NULL throughout the table because
    // only the request matters here.
    const std::vector<RequestCase> cases = {
        /* one value behind a pointer: the value itself, or nothing for NULL */
        {"ULONG behind a pointer",
         [](struct soap *s, const char *ep) { return soap_call_SDK_SetLowDelayCfg(s, ep, nullptr, "1001", 1, &ulThree, nullptr); },
         "<SDK-SetLowDelayCfg><pcUserID>1001</pcUserID><ulChlId>1</ulChlId><pulLowDelayCfg>3</pulLowDelayCfg>"
         "</SDK-SetLowDelayCfg>"},
        {"NULL pointer to a ULONG",
         [](struct soap *s, const char *ep) { return soap_call_SDK_SetVKDLowDelayCfg(s, ep, nullptr, "1001", nullptr, nullptr); },
         "<SDK-SetVKDLowDelayCfg><pcUserID>1001</pcUserID></SDK-SetVKDLowDelayCfg>"},
        {"USHORT behind a pointer",
         [](struct soap *s, const char *ep) { return soap_call_SDK_CheckPortCfg(s, ep, nullptr, "1001", &usPort, nullptr); },
         "<SDK-CheckPortCfg><pcUserID>1001</pcUserID><pusPort>8080</pusPort></SDK-CheckPortCfg>"},
        {"BOOL_T behind a pointer",
         [](struct soap *s, const char *ep) { return soap_call_SDK_SetImageReverseCfg(s, ep, nullptr, "1001", 0, &bOn, nullptr); },
         "<SDK-SetImageReverseCfg><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pbEnable>1</pbEnable>"
         "</SDK-SetImageReverseCfg>"},

        /* the customize upgrade's address is one CHAR: the code of the first character */
        {"one CHAR: a digit",
         [](struct soap *s, const char *ep) {
             // Only the '1' of the address is sent, as its code 49; the rest of the text is lost
             // in this operation's request.
             return soap_call_SDK_CustomizeUpgrade(s, ep, nullptr, "1001", 0, &stOne, "192.168.1.20", 54001, nullptr);
         },
         "<SDK-CustomizeUpgrade><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pstFileList><string>patch_v2.bin"
         "</string></pstFileList><pcIpAddr>49</pcIpAddr>" + upgrade_tail + "</SDK-CustomizeUpgrade>"},
        {"one CHAR: an empty text",
         [](struct soap *s, const char *ep) {
             // The first character of an empty text is its terminator, so the element is written
             // with 0 and not left out.
             return soap_call_SDK_CustomizeUpgrade(s, ep, nullptr, "1001", 0, &stOne, "", 54001, nullptr);
         },
         "<SDK-CustomizeUpgrade><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pstFileList><string>patch_v2.bin"
         "</string></pstFileList><pcIpAddr>0</pcIpAddr>" + upgrade_tail + "</SDK-CustomizeUpgrade>"},
        {"one CHAR: a byte from 0x80 up is negative",
         [](struct soap *s, const char *ep) {
             // 0xE4 taken as a signed byte is 228 - 256 = -28; the 'x' after it is not sent.
             return soap_call_SDK_CustomizeUpgrade(s, ep, nullptr, "1001", 0, &stOne, "\xE4x", 54001, nullptr);
         },
         "<SDK-CustomizeUpgrade><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pstFileList><string>patch_v2.bin"
         "</string></pstFileList><pcIpAddr>-28</pcIpAddr>" + upgrade_tail + "</SDK-CustomizeUpgrade>"},
        {"one CHAR: NULL, and an empty file list",
         [](struct soap *s, const char *ep) {
             // NULL and empty differ: a NULL address leaves its element out, while a file list
             // with a count of 0 still writes an empty pstFileList.
             return soap_call_SDK_CustomizeUpgrade(s, ep, nullptr, "1001", 0, &stNone, nullptr, 54001, nullptr);
         },
         "<SDK-CustomizeUpgrade><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pstFileList></pstFileList>" +
             upgrade_tail + "</SDK-CustomizeUpgrade>"},
        {"the other upgrades send the whole address text",
         [](struct soap *s, const char *ep) {
             // The same address as in the first upgrade case, but written here as text. The two
             // files become two string elements in the order of the array.
             return soap_call_SDK_PatchUpgrade(s, ep, nullptr, "1001", 0, &stTwo, "192.168.1.20", 54001, nullptr);
         },
         "<SDK-PatchUpgrade><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><pstFileList><string>patch_v2.bin"
         "</string><string>lang.pkg</string></pstFileList><pcIpAddr>192.168.1.20</pcIpAddr>" + upgrade_tail +
             "</SDK-PatchUpgrade>"},

        /* structures held in the request are always written */
        {"two times by value",
         [](struct soap *s, const char *ep) {
             // Both times are passed by value and written member by member, followed by the buffer
             // length as given.
             return soap_call_SDK_GetRecordTime(s, ep, nullptr, "1001", stStart, stEnd, 4096, nullptr);
         },
         "<SDK-GetRecordTime><pcUserID>1001</pcUserID>" + time_xml("stStartTime", stStart) +
             time_xml("stEndTime", stEnd) + "<ulBufferLen>4096</ulBufferLen></SDK-GetRecordTime>"},
        {"zeroed times by value",
         [](struct soap *s, const char *ep) {
             // A structure passed by value can't be NULL, so there is no way to leave it out:
             // zeroed times go out with all of their members at 0.
             return soap_call_SDK_GetRecordFileNameByTime(s, ep, nullptr, "1001", QUVO_QX_TIME_S(), QUVO_QX_TIME_S(), nullptr);
         },
         "<SDK-GetRecordFileNameByTime><pcUserID>1001</pcUserID>" + time_xml("stStartTime", QUVO_QX_TIME_S()) +
             time_xml("stEndTime", QUVO_QX_TIME_S()) + "</SDK-GetRecordFileNameByTime>"},

        {"a one-field setting by value, zero still written",
         [](struct soap *s, const char *ep) {
             // The 0 has to appear in the request; leaving it out would send an empty structure.
             return soap_call_SDK_SetIVALPCheck(s, ep, nullptr, "1001", 0, QUVO_QX_IVA_LP_CHECK_S{0}, nullptr);
         },
         "<SDK-SetIVALPCheck><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><stIVALPCheck><ulIVALPCheck>0"
         "</ulIVALPCheck></stIVALPCheck></SDK-SetIVALPCheck>"},
        {"the similar-plate filter by value",
         [](struct soap *s, const char *ep) {
             return soap_call_SDK_SetIVASimilarLPFilter(s, ep, nullptr, "1001", 0, QUVO_QX_IVA_SIMILAR_LP_FILTER_S{3},
                                                        nullptr);
         },
         "<SDK-SetIVASimilarLPFilter><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><stIVASimilarLPFilter>"
         "<ulIVASimilarLPFilter>3</ulIVASimilarLPFilter></stIVASimilarLPFilter></SDK-SetIVASimilarLPFilter>"},

        /* structures behind pointers, NULL ones left out */
        {"two send-only structures",
         [](struct soap *s, const char *ep) {
             // Whole floats are written without a fraction, 2.0f as 2, while 1.5, 30.25 and -120.5
             // are exact in binary and need no extra digits.
             return soap_call_SDK_MoveWithControledAngularSpeed(s, ep, nullptr, "1001", 1, &stZoom, &stPos, nullptr);
         },
         "<SDK-MoveWithControledAngularSpeed><pcUserID>1001</pcUserID><ulChannel>1</ulChannel><pstControledZoom>"
         "<fPtzZoomNum>1.5</fPtzZoomNum><fSpeed>2</fSpeed></pstControledZoom><pstControledPosition><fLatitude>30.25"
         "</fLatitude><fLongitude>-120.5</fLongitude><fPanSpeed>4</fPanSpeed><fTiltSpeed>8</fTiltSpeed>"
         "</pstControledPosition></SDK-MoveWithControledAngularSpeed>"},
        {"the zoom left out",
         [](struct soap *s, const char *ep) {
             // Only the NULL structure disappears; the position after it is written as before.
             return soap_call_SDK_MoveWithControledAngularSpeed(s, ep, nullptr, "1001", 1, nullptr, &stPos, nullptr);
         },
         "<SDK-MoveWithControledAngularSpeed><pcUserID>1001</pcUserID><ulChannel>1</ulChannel><pstControledPosition>"
         "<fLatitude>30.25</fLatitude><fLongitude>-120.5</fLongitude><fPanSpeed>4</fPanSpeed><fTiltSpeed>8</fTiltSpeed>"
         "</pstControledPosition></SDK-MoveWithControledAngularSpeed>"},
        {"NULL texts and structure left out",
         [](struct soap *s, const char *ep) { return soap_call_SDK_SetPtzCfg(s, ep, nullptr, nullptr, 2, nullptr, nullptr); },
         "<SDK-SetPtzCfg><ulChannel>2</ulChannel></SDK-SetPtzCfg>"},

        /* the value held after pcUserID never reaches the wire */
        {"a held value that is not sent",
         [](struct soap *s, const char *ep) {
             // The 9 is the held value and appears nowhere in the expected text. The path also
             // shows that &, < and > are escaped.
             return soap_call_SDK_FindFileByPath(s, ep, nullptr, "1001", 9, 2, "/mnt/sd&<1>", 0, nullptr);
         },
         "<SDK-FindFileByPath><pcUserID>1001</pcUserID><ulFileType>2</ulFileType><pcDirInfo>/mnt/sd&amp;&lt;1&gt;"
         "</pcDirInfo><ulBufferLen>0</ulBufferLen></SDK-FindFileByPath>"},
        {"a held value that is not sent, delete",
         [](struct soap *s, const char *ep) { return soap_call_SDK_DeleteFile(s, ep, nullptr, "1001", 9, "/mnt/a", nullptr); },
         "<SDK-DeleteFile><pcUserID>1001</pcUserID><pcFileID>/mnt/a</pcFileID></SDK-DeleteFile>"},

        /* the values that callers fix are theirs to pass: the call sends what it is given */
        {"reboot flag as passed",
         [](struct soap *s, const char *ep) { return soap_call_SDK_UpdateFail(s, ep, nullptr, "1001", 1, nullptr); },
         "<SDK-UpdateFail><pcUserID>1001</pcUserID><bNeedReboot>1</bNeedReboot></SDK-UpdateFail>"},
        {"buffer length as passed",
         [](struct soap *s, const char *ep) { return soap_call_SDK_Get3DCoverPos(s, ep, nullptr, "1001", 0, 484, nullptr); },
         "<SDK-Get3DCoverPos><pcUserID>1001</pcUserID><ulChannel>0</ulChannel><ulBufferLen>484</ulBufferLen>"
         "</SDK-Get3DCoverPos>"},
        {"channel as passed",
         [](struct soap *s, const char *ep) { return soap_call_SDK_GetNetworkPortMapping(s, ep, nullptr, "1001", 2, nullptr); },
         "<SDK-GetNetworkPortMapping><pcUserID>1001</pcUserID><ulChannel>2</ulChannel></SDK-GetNetworkPortMapping>"},

        /* names as the device spells them */
        {"the user ID as pcUserId",
         [](struct soap *s, const char *ep) { return soap_call_SDK_PTZDelTrack(s, ep, nullptr, "1001", 1, 4, nullptr); },
         "<SDK-PTZDelTrack><pcUserId>1001</pcUserId><ulChannel>1</ulChannel><ulTrackId>4</ulTrackId></SDK-PTZDelTrack>"},
    };
    for (const RequestCase &c : cases)
    {
        // Names the case in a failure message, which would otherwise show only the shared lines of
        // the loop.
        SCOPED_TRACE(c.what);
        // The request has to be made first: run() clears the device's list, and sent() then waits
        // for the one new entry.
        EXPECT_EQ(run(c.call), SOAP_OK);
        EXPECT_EQ(sent(), c.expected);
    }
}

// A response element without a usable pulPlanStatus is not an error for this call: it succeeds and
// gives 0. That covers a missing member, one under another name and one marked nil.
TEST_F(OpsRequests, WrapperWithoutItsValueGivesZero)
{
    struct Case
    {
        const char *what;
        std::string body;
    };
    const std::vector<Case> cases = {
        {"empty wrapper", "<SDK-GetDefendPlanStatusResponse/>"},
        {"no member", "<SDK-GetDefendPlanStatusResponse><other>5</other></SDK-GetDefendPlanStatusResponse>"},
        {"another result name", "<SDK-GetDefendPlanStatusResponse><pulResult>5</pulResult></SDK-GetDefendPlanStatusResponse>"},
        {"nil member", "<SDK-GetDefendPlanStatusResponse><pulPlanStatus xsi:nil=\"true\"/></SDK-GetDefendPlanStatusResponse>"},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        // Starts at a value that is not expected, so the 0 checked below must have been written by
        // the call.
        ULONG ulStatus = 9;
        EXPECT_EQ(run([&](struct soap *s, const char *ep) {
                      return soap_call_SDK_GetDefendPlanStatus(s, ep, nullptr, "1001", 0, 3, &ulStatus);
                  },
                      fakedev::Reply::soap(c.body)),
                  SOAP_OK);
        EXPECT_EQ(ulStatus, 0u);
    }
    // The counterpart to the cases above: here the variable starts at 0 and the answer has the
    // right member, so 2 can only come from the device's answer.
    ULONG ulStatus = 0;
    EXPECT_EQ(run([&](struct soap *s, const char *ep) {
                  return soap_call_SDK_GetDefendPlanStatus(s, ep, nullptr, "1001", 0, 3, &ulStatus);
              },
                  fakedev::Reply::soap("<SDK-GetDefendPlanStatusResponse><pulPlanStatus>2</pulPlanStatus>"
                                       "</SDK-GetDefendPlanStatusResponse>")),
              SOAP_OK);
    EXPECT_EQ(ulStatus, 2u);
}

// Empty and blank texts read as 0, and blanks around a number are ignored. An xsi:type of a
// narrower integer is accepted, while a text type is refused even though its content is a valid
// number.
TEST_F(OpsRequests, SignedResultIsReadAsTheSchemasInt)
{
    struct Case
    {
        const char *what;
        std::string value; /* the plResult element */
        int status;
        int result;
    };
    const std::vector<Case> cases = {
        {"empty element", "<plResult/>", SOAP_OK, 0},
        {"blank text", "<plResult> </plResult>", SOAP_OK, 0},
        {"negative, with blanks around", "<plResult> -7 </plResult>", SOAP_OK, -7},
        {"a narrower integer type", "<plResult xsi:type=\"xsd:short\">5</plResult>", SOAP_OK, 5},
        {"not a number", "<plResult>12ab</plResult>", SOAP_TYPE, 0},
        {"a text type", "<plResult xsi:type=\"xsd:string\">5</plResult>", SOAP_TYPE, 0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.what);
        // The 9 must be gone in every case: the result is compared after failures too, where the
        // call returns SOAP_TYPE and leaves 0.
        int lResult = 9;
        EXPECT_EQ(run([&](struct soap *s, const char *ep) {
                      return soap_call_SDK_UserKeepAlive(s, ep, nullptr, "1001", &lResult);
                  },
                      fakedev::Reply::soap("<SDK-UserKeepAliveResponse>" + c.value + "</SDK-UserKeepAliveResponse>")),
                  c.status);
        EXPECT_EQ(lResult, c.result);
    }
}

TEST_F(OpsRequests, BoolWrapperIsReadIntoTheCallersFlag)
{
    // Starts at the opposite of the expected value, so the flag must have been set from the
    // answer.
    BOOL_T bEnable = 0;
    EXPECT_EQ(run([&](struct soap *s, const char *ep) {
                  return soap_call_SDK_GetLumoInvertOSDEnable(s, ep, nullptr, "1001", 1, &bEnable);
              },
                  fakedev::Reply::soap("<SDK-GetLumoInvertOSDEnableResponse><bSDKInvertOSDEnable xsi:type=\"BOOL-T\">1"
                                       "</bSDKInvertOSDEnable></SDK-GetLumoInvertOSDEnableResponse>")),
              SOAP_OK);
    EXPECT_EQ(bEnable, 1u);
}

TEST_F(OpsRequests, StructureAnswerIsReadIntoTheCallersStructure)
{
    QUVO_QX_PTZ_CFG_S stCfg;
    // With every byte at 0x5A, a member that the answer does not mention shows whether the call
    // sets defaults before reading.
    std::memset(&stCfg, 0x5A, sizeof stCfg);
    EXPECT_EQ(run([&](struct soap *s, const char *ep) { return soap_call_SDK_GetPtzCfg(s, ep, nullptr, "1001", 1, &stCfg); },
                  fakedev::Reply::soap("<QUVO-QX-PTZ-CFG-S><ulAddr>7</ulAddr></QUVO-QX-PTZ-CFG-S>")),
              SOAP_OK);
    // With an out pointer the call has waited for the answer, so the request is already recorded.
    EXPECT_EQ(sent(), "<SDK-GetPtzCfg><pcUserID>1001</pcUserID><ulChannel>1</ulChannel></SDK-GetPtzCfg>");
    EXPECT_EQ(stCfg.ulAddr, 7u);
    EXPECT_EQ(stCfg.ulPtzMode, 0u) << "fields that did not come are at their defaults";
    EXPECT_EQ(stCfg.szPtzFactoryName[0], 0);

    /* an answer under another structure's name is no answer */
    std::memset(&stCfg, 0x5A, sizeof stCfg);
    EXPECT_EQ(run([&](struct soap *s, const char *ep) { return soap_call_SDK_GetPtzCfg(s, ep, nullptr, "1001", 1, &stCfg); },
                  fakedev::Reply::soap("<QUVO-QX-ROI-S><ulAddr>7</ulAddr></QUVO-QX-ROI-S>")),
              SOAP_TAG_MISMATCH);
    // The refused answer's 7 is not taken over, but the structure does not keep its old content
    // either: a caller finds defaults after this failure, not the 0x5A pattern.
    EXPECT_EQ(stCfg.ulAddr, 0u);
}

TEST_F(OpsRequests, CallKeepsTheCallersContextSettings)
{
    /* Callers lengthen the receive time-out for slow reads and post the upgrade progress
     * to another port: the call takes the context and the endpoint as they are given. */
    fakedev::Device progress;
    // A second device beside the fixture's own, so that the test can tell which of the two
    // received the call.
    progress.otherwise([](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-GetUpgradeProgressResponse><pulUpgradeStatus>60</pulUpgradeStatus>"
                                    "</SDK-GetUpgradeProgressResponse>");
    });
    // The context is made here and not through run(), because its settings are examined after the
    // call.
    qx::SoapContext ctx(5);
    // The first two values are the receive and send time-outs that are read back below; they
    // differ, so that a swap would show.
    ctx.set_timeouts(20, 30, 5, 5);
    ULONG ulStatus = 0;
    std::string ep = "http://127.0.0.1:" + std::to_string(progress.port());
    EXPECT_EQ(soap_call_SDK_GetUpgradeProgress(ctx.get(), ep.c_str(), nullptr, "1001", &ulStatus), SOAP_OK);
    EXPECT_EQ(ulStatus, 60u);
    // The call must leave both as the caller set them and not put back defaults of its own.
    EXPECT_EQ(ctx.get()->recv_timeout, 20);
    EXPECT_EQ(ctx.get()->send_timeout, 30);
    // Asserted and not just expected, because the next line takes the first element, which an
    // empty list does not have.
    ASSERT_EQ(progress.requests().size(), 1u);
    EXPECT_EQ(body_of(progress.requests()[0]), "<SDK-GetUpgradeProgress><pcUserID>1001</pcUserID></SDK-GetUpgradeProgress>");
    // Nothing may reach the fixture's own device: the endpoint passed in decides where the request
    // goes.
    EXPECT_TRUE(dev.requests().empty());
}
} // namespace
