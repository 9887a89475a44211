/* Streams, key frames, presets and absolute moves: the stream-number table, the address
 * rewrite for address translation, the profile lookup, the preset list's length
 * protocol and what an absolute move sends. */
#include "onvif_fixture.h"

#include "qx_ops.h"

using OnvifMediaTest = OnvifTest;

namespace
{
// The port goes into the reply as given, without a range check, so a test can also have the device
// answer with port 0.
fakedev::Reply port_mapping(unsigned port)
{
    return fakedev::Reply::soap("<QX-SDK-NETWORKPORT-MAPPING-S><ulType>0</ulType><ulMappingPort>" +
                                std::to_string(port) + "</ulMappingPort></QX-SDK-NETWORKPORT-MAPPING-S>");
}
} // namespace

TEST_F(OnvifMediaTest, StreamNumbersNameTheirProfiles)
{
    // Indexed by stream number; a null entry means the number must be refused. 0 to 4 and 10 to 15
    // are valid, and the second range begins with the same three profiles: 0 and 10 both ask for
    // media_profile1. Past 12 they part: 3 gives media_profile6, 13 gives media_profile8. The two
    // nulls at the end check the numbers just past the last valid one, 15.
    const char *profiles[] = {"media_profile1", "media_profile2", "media_profile3", "media_profile6", "media_profile7",
                              nullptr,          nullptr,          nullptr,          nullptr,          nullptr,
                              "media_profile1", "media_profile2", "media_profile3", "media_profile8", "media_profile9",
                              "media_profile10", nullptr,         nullptr};
    for (ULONG id = 0; id < sizeof profiles / sizeof profiles[0]; ++id)
    {
        // Drops the requests of the earlier rounds; otherwise the check that a refused number
        // sends nothing would see the request of stream 4 when it reaches 5.
        dev.clear();
        // A marker text shows whether a refused call wrote to the caller's buffer.
        char uri[256] = "untouched";
        ULONG ret = QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), id, 0, 0, uri);
        if (!profiles[id])
        {
            EXPECT_EQ(ret, ERR_SDK_INPUT_PARAM_INVALID) << id;
            EXPECT_TRUE(onvif_requests().empty()) << id;
            EXPECT_STREQ(uri, "untouched");
            continue;
        }
        // Asserted rather than expected, because the next line takes the recorded request apart
        // and needs one to be there.
        ASSERT_EQ(ret, ERR_SDK_SUCCEED) << id;
        EXPECT_EQ(last("GetStreamUri").operation_node().child("ProfileToken")->text, profiles[id]) << id;
    }
    EXPECT_TRUE(Sink::get().logged("Get Stream Uri fail, Invalid ulStreamID[16]"));
    char uri[256];
    // The largest value, which would become -1 as a signed index, must be refused like the other
    // numbers outside the table.
    EXPECT_EQ(QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 0xFFFFFFFFu, 0, 0, uri), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(OnvifMediaTest, StreamTypeAndProtocolTexts)
{
    // Unknown values are not refused but fall back. Type 1 gives RTP-Store, while 0, 2 and 7 give
    // RTP-Unicast. Protocols 1, 2 and 6 give TCP, while 0, 3, 4, 5 and 7 give UDP. The row 7, 7
    // therefore succeeds with RTP-Unicast over UDP.
    struct
    {
        ULONG type, protocol;
        const char *stream, *transport;
    } cases[] = {{0, 0, "RTP-Unicast", "UDP"}, {1, 1, "RTP-Store", "TCP"}, {2, 2, "RTP-Unicast", "TCP"},
                 {1, 3, "RTP-Store", "UDP"},   {0, 4, "RTP-Unicast", "UDP"}, {0, 5, "RTP-Unicast", "UDP"},
                 {0, 6, "RTP-Unicast", "TCP"}, {7, 7, "RTP-Unicast", "UDP"}};
    for (const auto &c : cases)
    {
        char uri[256];
        // Stream 2 is fixed for these rows, which is why the expected outline can name
        // media_profile3.
        ASSERT_EQ(QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 2, c.type, c.protocol, uri), ERR_SDK_SUCCEED);
        EXPECT_EQ(last_outline("GetStreamUri"),
                  std::string("trt:GetStreamUri(trt:StreamSetup(tt:Stream=") + c.stream + ",tt:Transport(tt:Protocol=" +
                      c.transport + ")),trt:ProfileToken=media_profile3)");
    }
}

/* The session is logged in to 127.0.0.1; an address naming another host is the device's
 * inner address behind translation. */
TEST_F(OnvifMediaTest, AddressesBehindTranslationAreRewritten)
{
    // The address before the path has 20 characters, so the path is a slash and 179 letters, and
    // the whole is exactly 200 long.
    std::string path200 = "/" + std::string(199 - std::strlen("rtsp://127.0.0.1:554"), 'v');
    struct
    {
        const char *name;
        std::string answer;
        // A port other than 0 wins over the mapping and is used without asking the device.
        USHORT nat_port;
        int mapping; /* the mapped port the device gives; -1: the mapping fails */
        ULONG ret;
        std::string uri; /* "untouched" when nothing is written */
        // False when the host already matches, when a NAT port is set, or when the address is
        // refused beforehand.
        bool asks;       /* the port mapping is asked for */
    } cases[] = {
        {"same host", "rtsp://127.0.0.1:554/media/video1", 8554, 10554, 0, "rtsp://127.0.0.1:554/media/video1", false},
        {"NAT port", "rtsp://192.168.1.10:554/media/video1", 8554, 10554, 0, "rtsp://127.0.0.1:8554/media/video1", false},
        {"port mapping", "rtsp://192.168.1.10:554/media/video1", 0, 10554, 0, "rtsp://127.0.0.1:10554/media/video1", true},
        {"mapping fails", "rtsp://192.168.1.10:554/media/video1", 0, -1, 0, "rtsp://127.0.0.1:554/media/video1", true},
        {"mapping gives 0", "rtsp://192.168.1.10:8000/a?b=c", 0, 0, 0, "rtsp://127.0.0.1:554/a?b=c", true},
        {"port inserted", "rtsp://192.168.1.10/media/video1", 0, -1, 0, "rtsp://127.0.0.1:554/media/video1", true},
        {"no path", "rtsp://10.0.0.2:554", 9000, -1, 0, "rtsp://127.0.0.1:9000", false},
        {"host only", "rtsp://10.0.0.2", 9000, -1, 0, "rtsp://127.0.0.1:9000", false},
        {"200 characters", "rtsp://127.0.0.1:554" + path200, 0, -1, 0, "rtsp://127.0.0.1:554" + path200, false},
        {"255 characters", "rtsp://127.0.0.1:554/" + std::string(234, 'x'), 0, -1, 0,
         "rtsp://127.0.0.1:554/" + std::string(234, 'x'), false},
        {"256 characters", "rtsp://127.0.0.1:554/" + std::string(235, 'x'), 0, -1, 467, "untouched", false},
        {"too long once rewritten", "rtsp://1.2.3.4/" + std::string(239, 'x'), 65535, -1, 467, "untouched", false},
        {"host of 64 characters", "rtsp://" + std::string(64, 'h') + "/x", 0, -1, 358, "untouched", false},
        {"host of 63 characters", "rtsp://" + std::string(63, 'h') + "/x", 0, -1, 0, "rtsp://127.0.0.1:554/x", true},
        {"no scheme", "localhost/stream", 0, -1, 357, "untouched", false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        cam->with([&](fakedev::OnvifState &s) { s.stream_uri = c.answer; });
        // Copied into a local so that the handler can hold the number by value; the handler stays
        // registered after this round's variables are gone.
        int mapping = c.mapping;
        dev.on("SDK-GetNetworkPortMapping", [mapping](const fakedev::Request &) {
            return mapping < 0 ? fakedev::Reply::fault11("sdk internal error")
                               : port_mapping(static_cast<unsigned>(mapping));
        });
        // The NAT port outlives a round, so it has to be set back to 0 for rows without one.
        // Otherwise the 8554 of the second row would still apply in the third, and the mapping
        // would not be asked for.
        if (c.nat_port)
            ASSERT_EQ(QX_SDK_NotifyNatPort(user_id.c_str(), 2, c.nat_port), ERR_SDK_SUCCEED);
        else
            ASSERT_TRUE(qx::set_nat_port(user_id.c_str(), 0));
        char uri[256] = "untouched";
        EXPECT_EQ(QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 0, 0, 0, uri), c.ret);
        EXPECT_EQ(std::string(uri), c.uri);
        // Relies on the clear at the top of the round, since the count would otherwise include
        // mapping requests of earlier rows. It is an assertion because the block below reads the
        // last such request.
        ASSERT_EQ(dev.count("SDK-GetNetworkPortMapping"), c.asks ? 1u : 0u);
        if (c.asks)
        {
            fakedev::Node op = last("SDK-GetNetworkPortMapping").operation_node();
            EXPECT_EQ(op.child("pcUserID")->text, user_id);
            EXPECT_EQ(op.child("ulChannel")->text, "2");
        }
    }
}

// The log text holds the new scheme, host and port without the path. The second half replaces the
// device's answer by one whose MediaUri has a Timeout but no Uri element.
TEST_F(OnvifMediaTest, ARewriteIsLoggedAndAnAnswerWithoutAddressFails)
{
    cam->with([](fakedev::OnvifState &s) { s.stream_uri = "rtsp://192.168.1.10:554/media/video1"; });
    dev.on("SDK-GetNetworkPortMapping", [](const fakedev::Request &) { return port_mapping(7000); });
    char uri[256];
    ASSERT_EQ(QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 0, 0, 0, uri), ERR_SDK_SUCCEED);
    EXPECT_TRUE(Sink::get().logged(" Network mapping [rtsp://127.0.0.1:7000]"));

    dev.on("GetStreamUri", [](const fakedev::Request &) {
        return fakedev::onvif_reply("<trt:GetStreamUriResponse><trt:MediaUri><tt:Timeout>PT0S</tt:Timeout>"
                                    "</trt:MediaUri></trt:GetStreamUriResponse>");
    });
    // The first call filled the buffer, so the marker must be put back before the failing call can
    // be checked for leaving it alone.
    std::strcpy(uri, "untouched");
    EXPECT_EQ(QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 0, 0, 0, uri), ERR_SDK_COMMON_FAIL);
    EXPECT_STREQ(uri, "untouched");
}

// The stream numbers here are a smaller set than for the stream address: 3 and 10 are valid there
// and refused here.
TEST_F(OnvifMediaTest, KeyFramesForTheFirstThreeStreams)
{
    for (ULONG id : {0u, 1u, 2u})
    {
        ASSERT_EQ(QX_SDK_ONVIF_MakeKeyFrame(user_id.c_str(), id), ERR_SDK_SUCCEED);
        EXPECT_EQ(last("SetSynchronizationPoint").operation_node().child("ProfileToken")->text,
                  "media_profile" + std::to_string(id + 1));
    }
    // Must come after the successful calls, so that the final check covers the refused numbers
    // alone.
    dev.clear();
    for (ULONG id : {3u, 10u, 0xFFFFFFFFu})
        EXPECT_EQ(QX_SDK_ONVIF_MakeKeyFrame(user_id.c_str(), id), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged("ulStreamID invalid, ulStreamID[3]"));
    EXPECT_TRUE(onvif_requests().empty());
}

/* ------------------------------------------------------------------------- */
/* Presets and moves                                                          */
/* ------------------------------------------------------------------------- */

namespace
{
// Storage for a list of up to six records. The head holds the count and the first record, 4 + 72 =
// 76 bytes, and the rest follow directly, so record n of the list, counted from 0, is more[n - 1]:
// the third preset is more[1].
struct PresetList
{
    QX_SDK_ONVIF_PRESET_CFG_S head;
    QX_SDK_ONVIF_PRESET_S more[5];
};

// The length is bounded by the array, so a name without a terminator is not read past its end.
std::string name_of(const QX_SDK_ONVIF_PRESET_S &p)
{
    return std::string(p.szPresetName, strnlen(p.szPresetName, sizeof p.szPresetName));
}
} // namespace

TEST_F(OnvifMediaTest, ThePresetListsLengthProtocol)
{
    ULONG size = 0;
    // A null buffer with size 0 is a question for the size: the call fails, but writes the needed
    // number of bytes back.
    EXPECT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(size, 76u) << "room for one record even without presets";
    cam->with([](fakedev::OnvifState &s) { s.presets = {{"1", "a"}, {"2", "b"}, {"3", "c"}}; });
    size = 0;
    EXPECT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
    // The count takes 4 bytes and a record 72, so three presets need 4 + 3 * 72 = 220.
    EXPECT_EQ(size, 220u);
    EXPECT_TRUE(Sink::get().logged("buffer size[0] less than need[220]"));
    PresetList list;
    // One byte short is already refused; there is no partly filled list.
    size = 219;
    EXPECT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, &list.head), ERR_SDK_BUFFER_NOT_ENOUGH);
    size = sizeof list;
    ASSERT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, &list.head), ERR_SDK_SUCCEED);
    // The size is replaced by the bytes needed, although the buffer passed in was larger.
    EXPECT_EQ(size, 220u);
    EXPECT_EQ(list.head.ulPresetNum, 3u);
    EXPECT_EQ(list.head.astPreset[0].ulPresetID, 1u);
    EXPECT_EQ(name_of(list.head.astPreset[0]), "a");
    EXPECT_EQ(list.more[1].ulPresetID, 3u);
    EXPECT_EQ(name_of(list.more[1]), "c");
    // With a size other than 0 a null buffer is a bad parameter, not a size question, even though
    // 4 bytes would be too few anyway.
    ULONG null_size = 4;
    EXPECT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &null_size, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

/* The records are zero-filled and only presets that can be told apart fill one. */
TEST_F(OnvifMediaTest, PresetsThatCannotBeToldApartAreLeftOut)
{
    std::string n64(64, 'n');
    cam->with([&](fakedev::OnvifState &s) {
        // Three of the nine survive. "10" has no name and the second no token; "abc", "-1" and
        // 4294967296 are not numbers that fit 32 bits, while 4294967295 just does. "11" would be
        // cut to the full name of "12" and so is dropped, whereas "13" is cut to 64 letters that
        // no other preset has.
        s.presets = {{"10", std::nullopt}, {std::nullopt, "no token"}, {"abc", "word token"}, {"-1", "signed"},
                     {"4294967296", "too big"}, {"11", n64 + "x"}, {"12", n64}, {"13", std::string(70, 'm')},
                     {"4294967295", "last"}};
    });
    // The needed size counts the presets the device lists, including those left out later: nine
    // records, 652 bytes, though three are filled.
    ULONG size = 4 + 72 * 9;
    // Filled with a pattern other than 0, so that bytes the call does not write show up in the
    // check of the tail.
    std::vector<unsigned char> buf(size, 0xAA);
    auto *cfg = reinterpret_cast<QX_SDK_ONVIF_PRESET_CFG_S *>(buf.data());
    ASSERT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, cfg), ERR_SDK_SUCCEED);
    EXPECT_EQ(size, 4u + 72 * 9);
    ASSERT_EQ(cfg->ulPresetNum, 3u);
    EXPECT_EQ(cfg->astPreset[0].ulPresetID, 12u);
    EXPECT_EQ(name_of(cfg->astPreset[0]), n64);
    const QX_SDK_ONVIF_PRESET_S *rest = cfg->astPreset;
    EXPECT_EQ(rest[1].ulPresetID, 13u);
    EXPECT_EQ(name_of(rest[1]), std::string(64, 'm'));
    EXPECT_EQ(rest[1].szPresetName[64], '\0');
    EXPECT_EQ(rest[2].ulPresetID, 4294967295u);
    // The three records end at byte 220; from there to byte 651 everything must be 0.
    for (size_t i = 4 + 3 * 72; i < buf.size(); ++i)
        ASSERT_EQ(buf[i], 0) << "byte " << i << " not zero-filled";
    EXPECT_TRUE(Sink::get().logged("preset token[abc] is no number, left out"));
    EXPECT_TRUE(Sink::get().logged("preset name[" + n64 + "x] too long, left out"));
}

/* A name cut to its 64 characters ends before a character, never inside one; a name whose
 * cut equals another name is left out, as one cut to 64 bytes. */
TEST_F(OnvifMediaTest, PresetNamesAreCutBeforeACharacter)
{
    const std::string a63(63, 'a'), b62(62, 'b'), c63(63, 'c'), d62(62, 'd'), m63(63, 'm');
    // Characters of two, three and four bytes in UTF-8, to place the 64 byte limit at different
    // points inside them.
    const std::string u_umlaut = "\xC3\xBC", euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80";
    cam->with([&](fakedev::OnvifState &s) {
        // "1" has 63 + 2 = 65 bytes, and a cut at 64 would split the umlaut, so 63 remain; "2"
        // falls back to 62 and "3" to 63 the same way. In "4" the umlaut ends exactly at byte 64
        // and stays. "6" is cut to the 63 letters that are already the name of "5", so it is left
        // out.
        s.presets = {{"1", a63 + u_umlaut}, {"2", b62 + euro},  {"3", c63 + smile}, {"4", d62 + u_umlaut + "x"},
                     {"5", m63},           {"6", m63 + euro}, {"7", "f\xC3\xBCnf"}};
    });
    struct
    {
        ULONG id;
        std::string name;
    } expected[] = {{1, a63}, {2, b62}, {3, c63}, {4, d62 + u_umlaut}, {5, m63}, {7, "f\xC3\xBCnf"}};
    ULONG size = 4 + 72 * 7;
    std::vector<unsigned char> buf(size, 0xAA);
    auto *cfg = reinterpret_cast<QX_SDK_ONVIF_PRESET_CFG_S *>(buf.data());
    ASSERT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, cfg), ERR_SDK_SUCCEED);
    ASSERT_EQ(cfg->ulPresetNum, 6u);
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(cfg->astPreset[i].ulPresetID, expected[i].id) << i;
        EXPECT_EQ(name_of(cfg->astPreset[i]), expected[i].name) << expected[i].id;
    }
    EXPECT_TRUE(Sink::get().logged("preset name[" + m63 + euro + "] too long, left out"));
}

/* The PTZ calls use the token of the profile named "media_profile1", whatever its token
 * and whether or not it says it is fixed. */
TEST_F(OnvifMediaTest, ThePtzProfileIsFoundByItsName)
{
    cam->with([](fakedev::OnvifState &s) {
        // The two profiles before the right one would be picked by a lookup that takes the first
        // profile or the first fixed one.
        s.profiles = {{"p0", std::nullopt, "true"}, {"p1", "other", "true"}, {"ptz token", "media_profile1", std::nullopt}};
    });
    ASSERT_EQ(QX_SDK_ONVIF_GotoPreset(user_id.c_str(), 0, 3), ERR_SDK_SUCCEED);
    EXPECT_EQ(last_outline("GotoPreset"), "tptz:GotoPreset(tptz:ProfileToken=ptz token,tptz:PresetToken=3)");

    cam->with([](fakedev::OnvifState &s) { s.profiles = {{"p1", "Profile_1", "true"}}; });
    // Leaves just the two failing calls below for the final list of operations.
    dev.clear();
    EXPECT_EQ(QX_SDK_ONVIF_RemovePreset(user_id.c_str(), 0, 3), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Get profile token fail"));
    cam->with([](fakedev::OnvifState &s) { s.profiles.clear(); });
    ULONG size = 1000;
    PresetList list;
    EXPECT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, &list.head), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Get profile fail"));
    EXPECT_TRUE(Sink::get().logged("Get profiles fail, pcUserID[" + user_id + "]"));
    // Each of the two calls asks for the profiles once and stops there; no preset request goes out
    // without a token. The two cases differ in the log: no profile of that name, or no profiles at
    // all.
    EXPECT_EQ(onvif_operations(), (std::vector<std::string>{"GetProfiles", "GetProfiles"}));
}

TEST_F(OnvifMediaTest, AnAbsoluteMoveSendsWhatIsGiven)
{
    const std::string pos = "http://www.onvif.org/ver10/tptz/PanTiltSpaces/PositionGenericSpace";
    const std::string zpos = "http://www.onvif.org/ver10/tptz/ZoomSpaces/PositionGenericSpace";
    const std::string zspeed = "http://www.onvif.org/ver10/tptz/ZoomSpaces/ZoomGenericSpeedSpace";
    // The second number is the zoom speed. At 0 the request has no Speed element, at 0.5 it has
    // one.
    QUVO_QX_PTZ_ABSZOOM_S zoom = {0.75f, 0.0f}, fast_zoom = {1.0f, 0.5f};
    // The last number is 0, so no speed for pan and tilt is sent, even when the zoom next to it
    // has one.
    QUVO_QX_PTZ_ABSPOSITION_S still = {-1.0f, 0.5f, 0.0f};
    struct
    {
        const QUVO_QX_PTZ_ABSZOOM_S *zoom;
        const QUVO_QX_PTZ_ABSPOSITION_S *pos;
        std::string move; /* the request after the profile token */
    } cases[] = {
        {&zoom, nullptr, "tptz:Position(tt:Zoom[space=" + zpos + ",x=0.75])"},
        {nullptr, &still, "tptz:Position(tt:PanTilt[space=" + pos + ",x=-1,y=0.5])"},
        {&fast_zoom, &still, "tptz:Position(tt:PanTilt[space=" + pos + ",x=-1,y=0.5],tt:Zoom[space=" + zpos +
                                 ",x=1]),tptz:Speed(tt:Zoom[space=" + zspeed + ",x=0.5])"},
    };
    for (const auto &c : cases)
    {
        ASSERT_EQ(QX_SDK_ONVIF_PTZAbsoluteMove(user_id.c_str(), 5, c.zoom, c.pos), ERR_SDK_SUCCEED);
        EXPECT_EQ(last_outline("AbsoluteMove"), "tptz:AbsoluteMove(tptz:ProfileToken=tok_main," + c.move + ")");
    }
    dev.clear();
    // With neither a zoom nor a position there is nothing to move, and the call is refused before
    // it even looks up the profile.
    EXPECT_EQ(QX_SDK_ONVIF_PTZAbsoluteMove(user_id.c_str(), 0, nullptr, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(onvif_requests().empty());
}

TEST_F(OnvifMediaTest, APresetSetIsListedAndRemoved)
{
    // The number is the caller's choice and comes back as the identifier in the list, 42 here.
    QX_SDK_ONVIF_PRESET_S preset = {42, ""};
    std::memset(preset.szPresetName, 'q', sizeof preset.szPresetName); /* no terminator: 67 are sent */
    ASSERT_EQ(QX_SDK_ONVIF_SetPreset(user_id.c_str(), 0, &preset), ERR_SDK_SUCCEED);
    EXPECT_EQ(last("SetPreset").operation_node().child("PresetName")->text, std::string(67, 'q'));
    PresetList list;
    ULONG size = sizeof list;
    ASSERT_EQ(QX_SDK_ONVIF_GetPresetCfg(user_id.c_str(), 0, &size, &list.head), ERR_SDK_SUCCEED);
    ASSERT_EQ(list.head.ulPresetNum, 1u);
    EXPECT_EQ(list.head.astPreset[0].ulPresetID, 42u);
    // The device holds the 67 letters it was sent; the cut to 64 happens when the list is read.
    EXPECT_EQ(name_of(list.head.astPreset[0]), std::string(64, 'q'));
    ASSERT_EQ(QX_SDK_ONVIF_RemovePreset(user_id.c_str(), 0, 42), ERR_SDK_SUCCEED);
    // The same call again fails because the first removal took the preset off the device.
    EXPECT_EQ(QX_SDK_ONVIF_RemovePreset(user_id.c_str(), 0, 42), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("soap_call___tptz__RemovePreset fail"));
}
