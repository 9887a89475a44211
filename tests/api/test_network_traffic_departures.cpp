/*
 * The departures of the network, interface, server, stream, traffic-device and
 * electronic-police exports against the fake camera: union members chosen from kind
 * fields, the NAT port kept in the session, the telnet pair's "not processed", the
 * management server's password coding, the capped WiFi scan, the media stream list and the
 * stop through the stream-handle list.
 */
#include "qx_sdk_password.h"
#include "session_fixture.h"

namespace
{
// Names the suite and adds one helper. The session, the fake camera and the log sink used below
// come from OneSession.
class TrafficNetworkDepartures : public OneSession
{
protected:
    // The reply element has to carry the operation's name plus "Response". It is empty, so this
    // suits calls where the test looks at what was sent and not at returned data.
    void answer_ok(const std::string &op) { answer(op, el(op + "Response", "")); }
};

// The call derives the union selector from the detector ID and writes it into the caller's
// structure: ID 33 gives selector 2 and the X entries, with no H element on the wire. ID 6 is
// refused.
TEST_F(TrafficNetworkDepartures, VehicleDetectorIdChoosesTheEntriesSent)
{
    answer_ok("SDK-SetVehicleDetectorCfg");
    QUVO_QX_VEHICLE_DETECTOR_CFG_S st;
    std::memset(&st, 0, sizeof st);
    st.ulVehicleDetectorID = 33;
    ASSERT_EQ(QX_SDK_SetVehicleDetectorCfg(user(), 1, &st), ERR_SDK_SUCCEED) << describe();
    EXPECT_EQ(st.lUnionSelector, 2);
    fakedev::Node req = request("SDK-SetVehicleDetectorCfg");
    const fakedev::Node *cfg = req.child("pstVehicleDetectorCfg");
    ASSERT_NE(cfg, nullptr);
    EXPECT_NE(cfg->child("astVehicleDetectorX"), nullptr);
    EXPECT_EQ(cfg->child("astVehicleDetectorH"), nullptr);

    // Drops the requests recorded so far, so that the empty list at the end speaks for the two
    // refused calls alone.
    dev().clear();
    st.ulVehicleDetectorID = 6;
    // The value 9 is a marker: if a refused call wrote the selector, the later comparison would
    // see it change.
    st.lUnionSelector = 9;
    // Both the user and the ID are wrong here, and the user error comes back, so the session is
    // looked up before the ID is judged.
    EXPECT_EQ(QX_SDK_SetVehicleDetectorCfg("no-such-user", 1, &st), ERR_SDK_USER_NOT_EXIST);
    EXPECT_EQ(QX_SDK_SetVehicleDetectorCfg(user(), 1, &st), ERR_SDK_COMMON_FAIL);
    expect_error_line("Invalid Vehicle Detector ID: 6", ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(st.lUnionSelector, 9);
    EXPECT_TRUE(dev().requests().empty());
}

TEST_F(TrafficNetworkDepartures, RadarsInUseSendTheirSettingsTheRestEmptyItems)
{
    answer_ok("SDK-SetRadarCfg");
    QUVO_QX_RADAR_CFG_S st;
    std::memset(&st, 0, sizeof st);
    st.ulRadarType = 15;
    st.ulRadarNum = 2;
    ASSERT_EQ(QX_SDK_SetRadarCfg(user(), 0, &st), ERR_SDK_SUCCEED) << describe();
    // With two radars in use, entries 0 and 1 are marked with selector 1, and entry 2 keeps the
    // zero from memset.
    EXPECT_EQ(st.astRadarInfo[0].lUnionSelector, 1);
    EXPECT_EQ(st.astRadarInfo[1].lUnionSelector, 1);
    EXPECT_EQ(st.astRadarInfo[2].lUnionSelector, 0);
    fakedev::Node req = request("SDK-SetRadarCfg");
    const fakedev::Node *info = req.child("pstRadarCfg");
    ASSERT_NE(info, nullptr);
    info = info->child("astRadarInfo");
    ASSERT_NE(info, nullptr);
    // The array goes out at its full length of five whatever ulRadarNum says. The size is asserted
    // first because the loop indexes the children directly.
    ASSERT_EQ(info->children.size(), 5u);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(info->children[i].child("stRadarC") != nullptr, i < 2) << "radar " << i;

    /* an unknown type or more radars than the structure holds: nothing marked, nothing sent */
    struct
    {
        // Each row expects a line naming a different field: type 8 with a count that passed above,
        // then a count of 6, one more than the five entries the structure holds.
        ULONG type, num;
        const char *line;
    } refused[] = {{8, 2, "Invalid RadarType: 8"}, {7, 6, "Invalid RadarNum: 6"}};
    for (auto &c : refused)
    {
        dev().clear();
        Sink::get().clear();
        // Zeroed again for each row. Without this the selector 1 left by the successful call would
        // still be in entry 0 and the check for 0 would fail.
        std::memset(&st, 0, sizeof st);
        st.ulRadarType = c.type;
        st.ulRadarNum = c.num;
        EXPECT_EQ(QX_SDK_SetRadarCfg(user(), 0, &st), ERR_SDK_INPUT_PARAM_INVALID);
        expect_error_line(c.line, ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(st.astRadarInfo[0].lUnionSelector, 0);
        EXPECT_TRUE(dev().requests().empty());
    }
}

// Entries are marked in order and the walk ends at the first bad mode, so a refused call can leave
// the caller's structure partly marked. Here entry 0 (mode 0) gets selector 1, entry 1 (mode 5)
// causes the refusal, and entry 2 keeps its 77 although its mode 1 is valid.
TEST_F(TrafficNetworkDepartures, EpDrivewayStopsAtTheFirstUnknownMode)
{
    QUVO_QX_EP_DRIVEWAY_CFG_S st;
    std::memset(&st, 0, sizeof st);
    st.ulDrivewayNum = 3;
    st.astDrivewayParam[1].stSpeedLimit.ulSpeedLimitMode = 5;
    st.astDrivewayParam[2].stSpeedLimit.ulSpeedLimitMode = 1;
    st.astDrivewayParam[2].stSpeedLimit.lUnionSelector = 77;
    EXPECT_EQ(QX_SDK_SetEPDrivewayCfg(user(), 0, &st), ERR_SDK_INPUT_PARAM_INVALID);
    expect_error_line("input param invalid, ulSpeedLimitMode[5]", ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(st.astDrivewayParam[0].stSpeedLimit.lUnionSelector, 1);
    EXPECT_EQ(st.astDrivewayParam[2].stSpeedLimit.lUnionSelector, 77);
    EXPECT_TRUE(dev().requests().empty());

    answer_ok("SDK-SetEPDrivewayCfg");
    // The count of 2 leaves entry 2 out. Entry 1 now has mode 1, which maps to selector 2, as mode
    // 0 mapped to 1 above.
    st.ulDrivewayNum = 2;
    st.astDrivewayParam[1].stSpeedLimit.ulSpeedLimitMode = 1;
    ASSERT_EQ(QX_SDK_SetEPDrivewayCfg(user(), 0, &st), ERR_SDK_SUCCEED) << describe();
    EXPECT_EQ(st.astDrivewayParam[1].stSpeedLimit.lUnionSelector, 2);

    // The three entries set above now hold modes 0, 1 and 1, which the call accepts, so it is the
    // count of 9 that is refused.
    st.ulDrivewayNum = 9;
    EXPECT_EQ(QX_SDK_SetEPDrivewayCfg(user(), 0, &st), ERR_SDK_INPUT_PARAM_INVALID);
}

// The port is stored in the local session and read back with get_session; no request reaches the
// camera in the whole test. Type 2 is accepted and type 1 refused.
TEST_F(TrafficNetworkDepartures, NatPortIsKeptInTheSessionOnly)
{
    qx::Session stSession;
    EXPECT_EQ(QX_SDK_NotifyNatPort(user(), 2, 8554), ERR_SDK_SUCCEED);
    ASSERT_TRUE(qx::get_session(user(), &stSession));
    EXPECT_EQ(stSession.usNatPort, 8554);
    EXPECT_EQ(QX_SDK_NotifyNatPort(user(), 2, 8555), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_NotifyNatPort(user(), 1, 9000), ERR_SDK_INPUT_PARAM_INVALID);
    expect_error_line("Input param invalid, ulType[1]", ERR_SDK_INPUT_PARAM_INVALID);
    // The session is read again after the calls. Finding 8555 proves two things: the second port
    // replaced the first, and the refused call did not store its 9000.
    ASSERT_TRUE(qx::get_session(user(), &stSession));
    EXPECT_EQ(stSession.usNatPort, 8555);
    EXPECT_EQ(QX_SDK_NotifyNatPort("no-such-user", 2, 0), ERR_SDK_INPUT_PARAM_INVALID) << "the port is checked first";
    // With a usable port the same unknown user now gives the user error, which confirms the order
    // of the two checks.
    EXPECT_EQ(QX_SDK_NotifyNatPort("no-such-user", 2, 1), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(dev().requests().empty());
}

TEST_F(TrafficNetworkDepartures, TelnetTakesNotProcessedAsSuccess)
{
    // The camera answers with a SOAP fault instead of a response. The call turns this fault text
    // into success and writes no failure line for it.
    dev().on("SDK-SetTelnetEnableCfg",
             [](const fakedev::Request &) { return fakedev::Reply::fault11("cannot be processed at the receiver."); });
    BOOL_T bEnable = 1;
    EXPECT_EQ(QX_SDK_SetTelnetEnableCfg(user(), &bEnable), ERR_SDK_SUCCEED);
    EXPECT_TRUE(logged("soap_call_SDK_SetTelnetEnableCfg fail").empty()) << describe();
    // The request did go out with the value behind the pointer, so the success is not the result
    // of skipping the call.
    EXPECT_EQ(request("SDK-SetTelnetEnableCfg").child("bEnable")->text, "1");
}

// The structure is zeroed, so its password is empty. The wire still carries a fixed text in
// szEncPassword, not an empty array.
TEST_F(TrafficNetworkDepartures, ManageServerPasswordTravelsCoded)
{
    answer_ok("SDK-SetManageServerCfg");
    QUVO_QX_MANAGE_SERVER_CFG_S st;
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.szDeviceID, "dev-1");
    ASSERT_EQ(QX_SDK_SetManageServerCfg(user(), 0, &st), ERR_SDK_SUCCEED) << describe();
    fakedev::Node req = request("SDK-SetManageServerCfg");
    const fakedev::Node *cfg = req.child("pstSDKManageServerCfg");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->child("szEncPassword")->item_text(), "voidentryxyz");

    /* a failed Get still converts: an empty answer, and the line without the password */
    dev().clear();
    // Filling with 0x41 makes untouched fields show up as a run of letters. No answer is set for
    // this Get, so the call fails, yet the fields must come back as zero and empty strings.
    std::memset(&st, 0x41, sizeof st);
    EXPECT_NE(QX_SDK_GetManageServerCfg(user(), 0, &st), ERR_SDK_SUCCEED);
    EXPECT_EQ(st.ulProtocol, 0u);
    EXPECT_STREQ(st.szDeviceID, "");
    EXPECT_STREQ(st.szPassword, "");
    std::vector<LogLine> lines = logged("get szDeviceID() stServerAddr(:0) fail.");
    ASSERT_EQ(lines.size(), 1u) << describe();
    // The line is logged with code 0 even though the call itself returned an error.
    EXPECT_EQ(lines[0].code, 0u);
}

/* A CHAR array element as the device writes it: one item per character, then a 0. */
std::string chars(const std::string &name, const std::string &text)
{
    // Each byte is written as a signed decimal, so a byte of 0x80 or above becomes negative
    // whether plain char is signed or not. For example "dev-1" becomes the items 100, 101, 118,
    // 45, 49 and the closing 0.
    std::string items;
    for (char c : text)
        items += el("item", std::to_string(static_cast<int>(static_cast<signed char>(c))));
    return el(name, items + el("item", 0));
}

/* The password travels in the core's coding both ways, and no line shows it in either
 * form. */
TEST_F(TrafficNetworkDepartures, ManageServerRoundTripKeepsThePasswordOffTheLog)
{
    struct
    {
        const char *what;
        std::string password; /* as the caller's 20 bytes hold it, unterminated at 20 */
        std::string back;     /* what the Get of the coded text gives */
    } cases[] = {{"a password", "Secret-42", "Secret-42"},
                 {"an empty one", "", ""},
                 {"twenty characters, no terminator", "abcdefghijklmnopqrst", "abcdefghijklmnopqrs"}};
    // Set once before the loop. The clear() at the top of each case drops recorded requests but
    // leaves this answer in force.
    answer_ok("SDK-SetManageServerCfg");
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        dev().clear();
        // The log scan at the end of the case reads every line in the sink, so lines of the
        // previous case must be gone.
        Sink::get().clear();
        QUVO_QX_MANAGE_SERVER_CFG_S st;
        std::memset(&st, 0, sizeof st);
        st.ulProtocol = 2;
        std::strcpy(st.szDeviceID, "dev-1");
        // Copies exactly the password's length. A strcpy of the twenty-character case would write
        // its terminator past the 20-byte field; shorter ones are terminated by the zeroed
        // structure.
        std::memcpy(st.szPassword, c.password.data(), c.password.size());
        std::strcpy(st.stServerAddr.szIPAddr, "192.0.2.7");
        st.stServerAddr.usPort = 5060;
        std::strcpy(st.szServerID, "srv-9");
        ASSERT_EQ(QX_SDK_SetManageServerCfg(user(), 3, &st), ERR_SDK_SUCCEED) << describe();

        char szCoded[64] = {0};
        // Codes the same password separately to get the expected wire text. The result is two
        // characters for each input character, so "Secret-42" gives 18 and the longest case 40,
        // which fits the 64 bytes with its terminator.
        ASSERT_EQ(QX_SDK_EncryptPassword(szCoded, c.password.c_str(), static_cast<ULONG>(c.password.size()),
                                         sizeof szCoded),
                  0u);
        if (c.password.empty())
            EXPECT_STREQ(szCoded, "voidentryxyz");
        else
            EXPECT_EQ(std::strlen(szCoded), 2 * c.password.size());
        fakedev::Node req = request("SDK-SetManageServerCfg");
        EXPECT_EQ(req.child("ulChannel")->text, "3");
        const fakedev::Node *cfg = req.child("pstSDKManageServerCfg");
        ASSERT_NE(cfg, nullptr);
        ASSERT_NE(cfg->child("szEncPassword"), nullptr);
        const std::string coded = cfg->child("szEncPassword")->item_text();
        EXPECT_EQ(coded, szCoded);
        EXPECT_EQ(cfg->child("szDeviceID")->item_text(), "dev-1");
        EXPECT_EQ(cfg->child("szServerID")->item_text(), "srv-9");

        /* the device answers the coded text back */
        answer("SDK-GetManageServerCfg",
               el("QX-SDK-MANAGE-SERVER-CFG-S",
                  el("ulProtocol", 2) + chars("szDeviceID", "dev-1") + chars("szEncPassword", coded) +
                      el("stServerAddr", chars("szIPAddr", "192.0.2.7") + el("usPort", 5060)) +
                      chars("szServerID", "srv-9")));
        QUVO_QX_MANAGE_SERVER_CFG_S got;
        // Filled with 0x41 so that a missing terminator cannot be hidden by a zero that was
        // already there.
        std::memset(&got, 0x41, sizeof got);
        ASSERT_EQ(QX_SDK_GetManageServerCfg(user(), 3, &got), ERR_SDK_SUCCEED) << describe();
        EXPECT_EQ(got.ulProtocol, 2u);
        EXPECT_STREQ(got.szDeviceID, "dev-1");
        // The length is bounded by the field, since an unterminated password would otherwise be
        // read past its end. In the twenty-character case the last byte goes to the terminator, so
        // 19 characters come back.
        EXPECT_EQ(std::string(got.szPassword, strnlen(got.szPassword, sizeof got.szPassword)), c.back);
        EXPECT_LT(strnlen(got.szPassword, sizeof got.szPassword), sizeof got.szPassword) << "terminated";
        EXPECT_STREQ(got.stServerAddr.szIPAddr, "192.0.2.7");
        EXPECT_EQ(got.stServerAddr.usPort, 5060);
        EXPECT_STREQ(got.szServerID, "srv-9");
        // The line is written after a successful Get as well, and holds the device ID and the
        // address but no password.
        EXPECT_EQ(logged("get szDeviceID(dev-1) stServerAddr(192.0.2.7:5060) fail.").size(), 1u) << describe();

        for (const LogLine &l : Sink::get().log_lines())
        {
            // An empty string is found in every line, so searching for an empty password would
            // fail on each of them.
            if (!c.password.empty())
            {
                    // Searching for the first six characters also catches a password that was
                    // logged cut short, such as "Secret" for "Secret-42".
                    EXPECT_EQ(l.text.find(c.password.substr(0, 6)), std::string::npos) << "plain password in: " << l.text;
            }
            EXPECT_EQ(l.text.find(coded), std::string::npos) << "coded password in: " << l.text;
        }
    }
}

TEST_F(TrafficNetworkDepartures, WiFiScanHoldsFortyAccessPoints)
{
    // Builds an answer whose stated count equals its entries, with channels numbered from 1 so
    // that an entry's position can be read from its value.
    auto scan = [](int n) {
        std::string s = el("ulScanNum", static_cast<unsigned long>(n));
        for (int i = 0; i < n; ++i)
            s += el("pstWiFiAPInfo", el("ulChannel", static_cast<unsigned long>(i + 1)));
        return el("QX-SDK-WIFI-SCANNING-INFO-S", s);
    };
    Block block(sizeof(QX_SDK_WIFI_SCANNING_INFO_BLOCK_S));
    answer("SDK-GetWiFiScanningInfo", scan(41));
    EXPECT_EQ(QX_SDK_GetWiFiScanningInfo(user(), block.as<QX_SDK_WIFI_SCANNING_INFO_BLOCK_S>()), ERR_SDK_COMMON_FAIL);
    expect_error_line("AP NUM[41] invalid", ERR_SDK_COMMON_FAIL);
    // The count is checked before anything is copied: 41 access points are refused as a whole, not
    // cut down to 40.
    EXPECT_TRUE(block.untouched_from(0));
    answer("SDK-GetWiFiScanningInfo", scan(40));
    ASSERT_EQ(QX_SDK_GetWiFiScanningInfo(user(), block.as<QX_SDK_WIFI_SCANNING_INFO_BLOCK_S>()), ERR_SDK_SUCCEED);
    EXPECT_EQ(block.as<QX_SDK_WIFI_SCANNING_INFO_BLOCK_S>()->ulScanNum, 40u);
    // The last slot, index 39, holds channel 40, so the full capacity is usable and the order is
    // kept.
    EXPECT_EQ(block.as<QX_SDK_WIFI_SCANNING_INFO_BLOCK_S>()->astWiFiAPInfo[39].ulChannel, 40u);
}

// The need is the bare array, 3 * 148 = 444 bytes, with no count in front. The number of streams
// has to be worked out from the returned length.
TEST_F(TrafficNetworkDepartures, MediaStreamsNeed148BytesEachAndNoHeader)
{
    auto streams = [](ULONG n) {
        std::string s = el("ulStreamNum", n);
        for (ULONG i = 0; i < n; ++i)
            s += el("pstStreamInfo", el("ulStreamID", i + 1));
        return el("QX-SDK-VIDEO-STREAM-S", s);
    };
    answer("SDK-GetMediaStreamInfo", streams(3));
    // The stated length covers two entries (296) but not three. The block really has 444 bytes; it
    // is the stated length that the call goes by.
    ULONG ulLen = 400;
    Block block(444);
    char szIP[64];
    std::memset(szIP, 'x', sizeof szIP);
    EXPECT_EQ(QX_SDK_GetMediaStreamInfo(user(), 0, &ulLen, block.as<QX_SDK_STREAM_INFO_S>(), szIP),
              ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(ulLen, 444u);
    // The address is left alone on a short buffer and is written by the successful call below.
    EXPECT_EQ(szIP[0], 'x');
    // Passes on the length the failed call stored in ulLen, which is the usual way to use the
    // pair: ask, then call again with the need.
    ASSERT_EQ(QX_SDK_GetMediaStreamInfo(user(), 0, &ulLen, block.as<QX_SDK_STREAM_INFO_S>(), szIP), ERR_SDK_SUCCEED);
    EXPECT_EQ(ulLen, 444u);
    EXPECT_EQ(block.as<QX_SDK_STREAM_INFO_S>()[2].ulStreamID, 3u);
    EXPECT_TRUE(block.untouched_from(3 * sizeof(QX_SDK_STREAM_INFO_S)));
    EXPECT_STREQ(szIP, "127.0.0.1");

    answer("SDK-GetMediaStreamInfo", streams(0));
    // No streams is a success with length 0, unlike the IP filter list below, where a missing
    // array is a failure.
    EXPECT_EQ(QX_SDK_GetMediaStreamInfo(user(), 0, &ulLen, block.as<QX_SDK_STREAM_INFO_S>(), szIP), ERR_SDK_SUCCEED);
    EXPECT_EQ(ulLen, 0u);
}

TEST_F(TrafficNetworkDepartures, StopMediaStreamNeedsARegisteredHandle)
{
    // The handle is looked up in the local list first, so an unknown one fails without any
    // request.
    EXPECT_EQ(QX_SDK_StopMediaStream(user(), 99), ERR_SDK_DEV_STREAM_NOT_EXIST);
    expect_error_line("Find stream from List fail, ulStreamHandle[99]", ERR_SDK_DEV_STREAM_NOT_EXIST);
    EXPECT_TRUE(dev().requests().empty());

    QX_SDK_STREAM_RECORD_S stRecord;
    std::memset(&stRecord, 0, sizeof stRecord);
    stRecord.ulStreamHandle = 99;
    std::strcpy(stRecord.szUserID, user());
    // This text is what goes to the camera as pcDevStream. The numeric handle serves to find the
    // record.
    std::strcpy(stRecord.szDevStream, "stream-7");
    ASSERT_EQ(QX_SDK_AddStream2List(&stRecord), ERR_SDK_SUCCEED);
    answer_ok("SDK-StopMediaStream");
    EXPECT_EQ(QX_SDK_StopMediaStream(user(), 99), ERR_SDK_SUCCEED) << describe();
    EXPECT_EQ(request("SDK-StopMediaStream").child("pcDevStream")->text, "stream-7");
    EXPECT_EQ(QX_SDK_StopMediaStream(user(), 99), ERR_SDK_SUCCEED) << "the record stays";
    // Stopping leaves the record in the list, so the test takes it out itself; otherwise handle 99
    // would remain registered.
    QX_SDK_DelStreamNodeFromList(99);
}

TEST_F(TrafficNetworkDepartures, IpFilterListStatesItsNeed)
{
    ULONG ulLen = 0;
    // States two entries but carries none, which serves both halves: the need is computed from the
    // stated count, and the second call meets the missing array.
    answer("SDK-GetIpFilterCfg", el("QX-SDK-IPFILTER-INFO-S", el("bIsEnable", 1) + el("bIPFilterType", 0) +
                                                                  el("ulIPFilterNum", 2)));
    EXPECT_EQ(QX_SDK_GetIpFilterCfg(user(), 0, &ulLen, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
    // A 12-byte header and 64 bytes an entry make 140 for two.
    EXPECT_EQ(ulLen, 12u + 64u * 2);
    Block block(ulLen);
    EXPECT_EQ(QX_SDK_GetIpFilterCfg(user(), 0, &ulLen, block.as<QX_SDK_IPFILTER_INFO_BLOCK_S>()), ERR_SDK_COMMON_FAIL)
        << "two stated, none arrived";
    bool bNoArrayLine = false;
    // Compares the beginning of the text only, because the value printed after the bracket is left
    // open.
    for (const LogLine &l : Sink::get().log_lines())
        bNoArrayLine = bNoArrayLine || (l.code == ERR_SDK_COMMON_FAIL && l.text.rfind("param invalid, pstIpFilterCfg[", 0) == 0);
    EXPECT_TRUE(bNoArrayLine) << describe();
    // The header fields are written before the missing array is noticed, so the block is partly
    // filled although the call failed.
    EXPECT_EQ(block.as<QX_SDK_IPFILTER_INFO_BLOCK_S>()->bIsEnable, 1u);
}
// The newer operation is tried first. A fault in reply leads to the older one, while a closed
// connection counts as a failure and ends the call.
TEST_F(TrafficNetworkDepartures, FtpFallsBackToTheOlderFormOnlyForARefusingDevice)
{
    /* the device refuses the newer form: the older one fills one entry in place */
    dev().on("SDK-GetNewFTPCfg", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:PTZ Moving"); });
    answer("SDK-GetFTPCfg", el("QUVO-QX-FTP-CFG-S", el("bAdvance", 1) + el("ulElementNum", 1)));
    Block block(sizeof(QUVO_QX_FTP_CFG_S));
    ULONG ulLen = static_cast<ULONG>(block.size());
    ASSERT_EQ(QX_SDK_GetFTPCfg(user(), 0, &ulLen, block.as<QUVO_QX_FTP_CFG_S>()), ERR_SDK_SUCCEED) << describe();
    EXPECT_EQ(block.as<QUVO_QX_FTP_CFG_S>()->bAdvance, 1u);
    EXPECT_EQ(ulLen, sizeof(QUVO_QX_FTP_CFG_S));
    EXPECT_EQ(dev().count("SDK-GetFTPCfg"), 1u);

    /* too short a block for the older answer: 467 and its size, nothing written */
    dev().clear();
    // The newer form is still refused here, as clear() keeps the replies. The length is checked
    // before the older request is sent, so its count stays 0.
    ULONG ulShort = 100;
    Block small(100);
    EXPECT_EQ(QX_SDK_GetFTPCfg(user(), 0, &ulShort, small.as<QUVO_QX_FTP_CFG_S>()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(ulShort, sizeof(QUVO_QX_FTP_CFG_S));
    EXPECT_TRUE(small.untouched_from(0));
    EXPECT_EQ(dev().count("SDK-GetFTPCfg"), 0u);

    /* no answer at all: no second request */
    dev().clear();
    dev().on("SDK-GetNewFTPCfg", [](const fakedev::Request &) { return fakedev::Reply::close(); });
    dev().on("SDK-SetNewFTPCfg", [](const fakedev::Request &) { return fakedev::Reply::close(); });
    EXPECT_NE(QX_SDK_GetFTPCfg(user(), 0, &ulLen, block.as<QUVO_QX_FTP_CFG_S>()), ERR_SDK_SUCCEED);
    EXPECT_NE(QX_SDK_SetFTPCfg(user(), 0, block.as<QUVO_QX_FTP_CFG_S>()), ERR_SDK_SUCCEED);
    // Neither the Get nor the Set may try its older operation when the connection was closed
    // without an answer.
    EXPECT_EQ(dev().count("SDK-GetFTPCfg") + dev().count("SDK-SetFTPCfg"), 0u);
}
} // namespace
