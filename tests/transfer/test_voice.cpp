/* Voice talk and broadcast set-up and capture. */
#include "transfer_fixture.h"

TEST_F(TransferTest, VoiceStartAnnouncesAFreePortWithTheClientAddress)
{
    // Talk and broadcast share their signatures, so one loop body serves both; op completes the
    // operation names, as in "SDK-StartVoiceTalk".
    const struct
    {
        const char *op;
        ULONG(QX_SDK_STDCALL *start)(const CHAR *, QUVO_QX_ADDR_S *, QUVO_QX_ADDR_S *);
        ULONG(QX_SDK_STDCALL *stop)(const CHAR *);
    } cases[] = {
        {"VoiceTalk", QX_SDK_StartVoiceTalk, QX_SDK_StopVoiceTalk},
        {"VoiceBroadcast", QX_SDK_StartVoiceBroadcast, QX_SDK_StopVoiceBroadcast},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.op);
        const std::string op = c.op;
        dev.on("SDK-Start" + op, [](const fakedev::Request &) {
            return fakedev::Reply::soap("<QUVO-QX-ADDR-S>" + fakedev::char_array("szIPAddr", "10.0.0.9", 64) +
                                        "<usPort>8000</usPort><usReserve>0</usReserve></QUVO-QX-ADDR-S>");
        });
        // op is captured by value because the device keeps the handler after this pass of the
        // loop, when the local string is gone.
        dev.on("SDK-Stop" + op, [op](const fakedev::Request &) {
            return fakedev::Reply::soap("<SDK-Stop" + op + "Response><plResult>0</plResult></SDK-Stop" + op +
                                        "Response>");
        });
        QUVO_QX_ADDR_S client, talk;
        std::memset(&client, 0, sizeof client);
        std::memset(&talk, 0, sizeof talk);
        // A mark in a field that the call has no business with: it must still be 5 afterwards,
        // while the address and port are filled in.
        client.usReserve = 5;
        ASSERT_EQ(c.start(user_id.c_str(), &client, &talk), ERR_SDK_SUCCEED);
        EXPECT_STREQ(client.szIPAddr, cfg.client_ip.c_str());
        EXPECT_GE(client.usPort, 53000);
        EXPECT_LE(client.usPort, 53999);
        EXPECT_EQ(client.usReserve, 5);
        EXPECT_TRUE(fakedev::udp_port_free(client.usPort)); /* found free, not kept */
        // The talk address is the device's answer, whereas the client address above is chosen on
        // this side and sent out.
        EXPECT_STREQ(talk.szIPAddr, "10.0.0.9");
        EXPECT_EQ(talk.usPort, 8000);
        // The request must carry the same address and port that the caller got back, otherwise the
        // device would send to a port nobody was told of.
        fakedev::Node req = dev.requests("SDK-Start" + op).back().operation_node();
        EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "pstClientAddr"}));
        EXPECT_EQ(req.child("pstClientAddr")->child("szIPAddr")->item_text(), cfg.client_ip);
        EXPECT_EQ(req.child("pstClientAddr")->child("usPort")->text, std::to_string(client.usPort));
        EXPECT_EQ(c.stop(user_id.c_str()), ERR_SDK_SUCCEED);
        EXPECT_EQ(dev.count("SDK-Stop" + op), 1u);

        // Both address structures are valid here, so the user argument is the only cause of the
        // refusal.
        EXPECT_EQ(c.start(nullptr, &client, &talk), ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(c.start("nobody", &client, &talk), ERR_SDK_USER_NOT_EXIST);
        EXPECT_EQ(c.stop(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    }
    // Takes the place of the good answer set in the loop. This fault text has no code of its own,
    // so the call returns the general failure.
    dev.on("SDK-StartVoiceTalk", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:nothing"); });
    // Both start zeroed, so a port other than 0 below can only come from the failed call.
    QUVO_QX_ADDR_S client{}, talk{};
    EXPECT_EQ(QX_SDK_StartVoiceTalk(user_id.c_str(), &client, &talk), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged(" soap_call_SDK_StartVoiceTalk fail "));
    EXPECT_NE(client.usPort, 0); /* the announced address stays with the caller */
}

TEST_F(TransferTest, CaptureSendsTheBufferSizeOrZero)
{
    // The answer holds a three-byte picture, but the calls below pass no place for a result; what
    // counts is the request they send.
    dev.on("SDK-Capture", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-CAPTURE-PICTURE-S><ulPicFormat>1</ulPicFormat><ulBufferLen>3</ulBufferLen>"
                                    "<pcPicBuffer>abc</pcPicBuffer></QX-SDK-CAPTURE-PICTURE-S>");
    });
    ULONG size = 4096;
    EXPECT_EQ(QX_SDK_Capture(user_id.c_str(), 2, &size, nullptr), ERR_SDK_SUCCEED);
    // Without a size pointer the call must still succeed and send "0", not leave the element out.
    EXPECT_EQ(QX_SDK_Capture(user_id.c_str(), 2, nullptr, nullptr), ERR_SDK_SUCCEED);
    auto rs = dev.requests("SDK-Capture");
    ASSERT_EQ(rs.size(), 2u);
    EXPECT_EQ(rs[0].operation_node().child("ulPicBuffSize")->text, "4096");
    EXPECT_EQ(rs[1].operation_node().child("ulPicBuffSize")->text, "0");
    EXPECT_EQ(rs[0].operation_node().child("ulChlId")->text, "2");
    EXPECT_EQ(QX_SDK_Capture(nullptr, 2, &size, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}
