/* Every ONVIF export on the wire: its argument check, the session lookup, the requests a
 * standard device receives (envelope, SOAP action, signed token, elements in schema
 * order) with answers in SOAP 1.2 and 1.1, and the mapping of the device's faults. */
#include "onvif_fixture.h"

#include <functional>

namespace
{
// These URIs go character for character into the expected AbsoluteMove outline in exports().
// Positions and speeds name different spaces, so a request that mixes them up fails the
// comparison.
const std::string kPanTiltPos = "http://www.onvif.org/ver10/tptz/PanTiltSpaces/PositionGenericSpace";
const std::string kZoomPos = "http://www.onvif.org/ver10/tptz/ZoomSpaces/PositionGenericSpace";
const std::string kPanTiltSpeed = "http://www.onvif.org/ver10/tptz/PanTiltSpaces/GenericSpeedSpace";
const std::string kZoomSpeed = "http://www.onvif.org/ver10/tptz/ZoomSpaces/ZoomGenericSpeedSpace";

// strcpy does no length check, so a name or password given here must fit its field with its
// terminator.
QX_SDK_ONVIF_USER_S user(const char *name, const char *password, ULONG level)
{
    QX_SDK_ONVIF_USER_S u;
    // Clearing the whole struct first leaves zeros behind the short strings, so the bytes handed
    // to an export are the same on each run.
    std::memset(&u, 0, sizeof u);
    std::strcpy(u.szUserName, name);
    std::strcpy(u.szPassword, password);
    u.ulUserLevel = level;
    return u;
}

/* The buffers the exports write into, kept per call. */
struct Out
{
    QUVO_QX_SYSTEM_TIME_INFO_S time{};
    QX_SDK_ONVIF_USER_S users[4]{};
    // The room in bytes, not the number of users. GetUsers takes its address, and the fault test
    // expects the value unchanged after a failed call.
    ULONG len = sizeof users;
    char uri[256]{};
    // GetPresetCfg gets the address of head alone; the entries in more are the room directly
    // behind it for further presets. presets_len covers both, which is why it is the size of the
    // whole struct.
    struct
    {
        QX_SDK_ONVIF_PRESET_CFG_S head;
        QX_SDK_ONVIF_PRESET_S more[3];
    } presets{};
    ULONG presets_len = sizeof presets;
    Scratch folder;
    // Writes the file into this call's own folder and returns its path. The base name matters: the
    // import rows expect it again as cid:dev_01.bin. The returned string is a temporary, so its
    // c_str() holds just for the full expression that makes the call.
    std::string file(const std::string &data = "file data") { return folder.file("dev_01.bin", &data); }
    // Room for 127 characters and the terminator, the length to which the firmware upload test
    // expects a longer address to be cut.
    char upload_uri[128]{};
};

/* One export: how it is called, its check text, and the requests it makes. */
struct Export
{
    const char *name;
    // The user id is a parameter so that one row serves three tests: null for the argument check,
    // an unknown id for the session lookup and the real session for the requests.
    std::function<ULONG(const char *user, Out &out)> call;
    const char *check; /* the text of its argument check, "%p" for any pointer */
    // Brings the camera into the state the row needs; an empty function means the state is used as
    // it stands. Just the request test runs it, as the other two expect nothing to reach the
    // device.
    std::function<void(fakedev::OnvifState &)> setup;
    // Order counts: the requests received are compared with this list index by index, and their
    // number must agree too.
    std::vector<std::pair<std::string, std::string>> requests; /* operation, outline */
    // The trailing space belongs to the text. The ExportSystemLog row replaces this default
    // because its message has a space after the first colon.
    const char *no_user = "User not exist:pcUserID[no-such-user] ";
};

// Built on the first call and shared by the tests. The lambdas capture nothing; they can name the
// sample structs below because those are static, which also keeps the addresses valid for as long
// as the table lives.
const std::vector<Export> &exports()
{
    // User level 1 is expected on the wire as Operator and level 0 as Administrator. op1 is not on
    // the camera, so SetUsers creates it, while admin is there already and is changed; both ask
    // for the user list first to find out which applies.
    static const QX_SDK_ONVIF_USER_S kNewUser = user("op1", "pw1", 1);
    static const QX_SDK_ONVIF_USER_S kOwnUser = user("admin", "admin", 0);
    static const QX_SDK_ONVIF_USER_S kGuest = user("guest", "", 2);
    // The number 7 is sent as the token text "7". GotoPreset uses 4294967295 instead, which would
    // come out negative if the token were printed as a signed 32-bit number.
    static const QX_SDK_ONVIF_PRESET_S kPreset = {7, "door"};
    // The fractions here and in kPos are exact in binary, so the outline can compare them as short
    // text such as x=0.25. With kPos ending in 1.0 and kZoom in 0.0, the expected Speed holds a
    // PanTilt of 1,1 and no Zoom.
    static const QUVO_QX_PTZ_ABSZOOM_S kZoom = {0.5f, 0.0f};
    static const QUVO_QX_PTZ_ABSPOSITION_S kPos = {0.25f, -0.5f, 1.0f};
    static const std::string kGetProfiles = "trt:GetProfiles";
    // Rows share one camera within a test, so a setup must also undo what earlier passes left:
    // cutting the users to one makes op1 new again in the second SOAP pass. The PTZ rows expect
    // GetProfiles first, since their token tok_main comes from its answer, while the media rows
    // build theirs from the index: 0 gives media_profile1 and 1 gives media_profile2. The 76 in
    // the user texts is the byte length the row passes, so a change to the struct size changes
    // those texts as well.
    static const std::vector<Export> kExports = {
        {"Reboot", [](const char *u, Out &) { return QX_SDK_ONVIF_Reboot(u); }, "input param invalid, pcUserID[%p]",
         nullptr, {{"SystemReboot", "tds:SystemReboot"}}},
        {"FactoryDefault", [](const char *u, Out &) { return QX_SDK_ONVIF_SetSystemFactoryDefault(u); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"SetSystemFactoryDefault", "tds:SetSystemFactoryDefault(tds:FactoryDefault=Hard)"}}},
        {"GetSysDateAndTime", [](const char *u, Out &o) { return QX_SDK_ONVIF_GetSysDateAndTime(u, &o.time); },
         "Input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", nullptr,
         {{"GetSystemDateAndTime", "tds:GetSystemDateAndTime"}}},
        {"SetSysDateAndTime",
         [](const char *u, Out &o) {
             // The local time 2024-01-01 03:00 in zone 8 lies eight hours ahead of UTC, so the
             // request must carry 19:00 on 2023-12-31. The example crosses a day, a month and a
             // year at once.
             o.time.lTimeZone = 8;
             o.time.stLocalTime = {2024, 1, 1, 3, 0, 0, 0, 0};
             return QX_SDK_ONVIF_SetSysDateAndTime(u, &o.time);
         },
         "Input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", nullptr,
         {{"SetSystemDateAndTime",
           "tds:SetSystemDateAndTime(tds:DateTimeType=Manual,tds:DaylightSavings=false,tds:TimeZone(tt:TZ=std8),"
           "tds:UTCDateTime(tt:Time(tt:Hour=19,tt:Minute=0,tt:Second=0),tt:Date(tt:Year=2023,tt:Month=12,"
           "tt:Day=31)))"}}},
        {"GetUsers", [](const char *u, Out &o) { return QX_SDK_ONVIF_GetUsers(u, &o.len, o.users); },
         "Input param invalid, pcUserID[%p] pulBufferLen[%p] pstUsersInfo[%p]", nullptr, {{"GetUsers", "tds:GetUsers"}}},
        {"SetUsers create",
         [](const char *u, Out &) { return QX_SDK_ONVIF_SetUsers(u, sizeof kNewUser, &kNewUser); },
         "Input param invalid, pcUserID[%p] ulBufferLen[76] pstUsersInfo[%p]",
         [](fakedev::OnvifState &s) { s.users.resize(1); },
         {{"GetUsers", "tds:GetUsers"},
          {"CreateUsers", "tds:CreateUsers(tds:User(tt:Username=op1,tt:Password=pw1,tt:UserLevel=Operator))"}}},
        {"SetUsers change",
         [](const char *u, Out &) { return QX_SDK_ONVIF_SetUsers(u, sizeof kOwnUser, &kOwnUser); },
         "Input param invalid, pcUserID[%p] ulBufferLen[76] pstUsersInfo[%p]", nullptr,
         {{"GetUsers", "tds:GetUsers"},
          {"SetUser", "tds:SetUser(tds:User(tt:Username=admin,tt:Password=admin,tt:UserLevel=Administrator))"}}},
        {"DelUsers", [](const char *u, Out &) { return QX_SDK_ONVIF_DelUsers(u, sizeof kGuest, &kGuest); },
         "Input param invalid, pcUserID[%p] ulBufferLen[76l] pstUsersInfo[%p]",
         [](fakedev::OnvifState &s) { s.users.push_back({"guest", "g", "User"}); },
         {{"DeleteUsers", "tds:DeleteUsers(tds:Username=guest)"}}},
        {"GetStreamUri", [](const char *u, Out &o) { return QX_SDK_ONVIF_GetStreamUri(u, 0, 1, 1, o.uri); },
         "Input param invalid:pcUserID[%p] pcStreamUri[%p]", nullptr,
         {{"GetStreamUri", "trt:GetStreamUri(trt:StreamSetup(tt:Stream=RTP-Store,tt:Transport(tt:Protocol=TCP)),"
                           "trt:ProfileToken=media_profile1)"}}},
        {"MakeKeyFrame", [](const char *u, Out &) { return QX_SDK_ONVIF_MakeKeyFrame(u, 1); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"SetSynchronizationPoint", "trt:SetSynchronizationPoint(trt:ProfileToken=media_profile2)"}}},
        {"GetPresetCfg",
         [](const char *u, Out &o) { return QX_SDK_ONVIF_GetPresetCfg(u, 0, &o.presets_len, &o.presets.head); },
         "input param invalid, pcUserID[%p] pulPresetNum[%p] pstPresetCfg[%p]", nullptr,
         {{"GetProfiles", kGetProfiles}, {"GetPresets", "tptz:GetPresets(tptz:ProfileToken=tok_main)"}}},
        {"SetPreset", [](const char *u, Out &) { return QX_SDK_ONVIF_SetPreset(u, 0, &kPreset); },
         "Input param invalid, pcUserID[%p] pstPreset[%p]", nullptr,
         {{"GetProfiles", kGetProfiles},
          {"SetPreset", "tptz:SetPreset(tptz:ProfileToken=tok_main,tptz:PresetName=door,tptz:PresetToken=7)"}}},
        {"RemovePreset", [](const char *u, Out &) { return QX_SDK_ONVIF_RemovePreset(u, 0, 7); },
         "Input param invalid, pcUserID[%p]", [](fakedev::OnvifState &s) { s.presets.push_back({"7", "door"}); },
         {{"GetProfiles", kGetProfiles},
          {"RemovePreset", "tptz:RemovePreset(tptz:ProfileToken=tok_main,tptz:PresetToken=7)"}}},
        {"GotoPreset", [](const char *u, Out &) { return QX_SDK_ONVIF_GotoPreset(u, 0, 4294967295u); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"GetProfiles", kGetProfiles},
          {"GotoPreset", "tptz:GotoPreset(tptz:ProfileToken=tok_main,tptz:PresetToken=4294967295)"}}},
        {"PTZAbsoluteMove", [](const char *u, Out &) { return QX_SDK_ONVIF_PTZAbsoluteMove(u, 0, &kZoom, &kPos); },
         "Input param invalid, pcUserID[%p] pstAbsZoom[%p] pstAbsPosition[%p]", nullptr,
         {{"GetProfiles", kGetProfiles},
          {"AbsoluteMove", "tptz:AbsoluteMove(tptz:ProfileToken=tok_main,tptz:Position(tt:PanTilt[space=" + kPanTiltPos +
                               ",x=0.25,y=-0.5],tt:Zoom[space=" + kZoomPos + ",x=0.5]),tptz:Speed(tt:PanTilt[space=" +
                               kPanTiltSpeed + ",x=1,y=1]))"}}},
        {"ExportConfig", [](const char *u, Out &o) { return QX_SDK_ONVIF_ExportConfig(u, o.folder.path.c_str()); },
         "input param invalid, pcUserID[%p] pcFilePath[%p]", nullptr, {{"GetSystemBackup", "tds:GetSystemBackup"}}},
        {"ExportWhiteList",
         [](const char *u, Out &o) { return QX_SDK_ONVIF_ExportWhiteList(u, o.folder.path.c_str()); },
         "input param invalid, pcUserID[%p] pcFilePath[%p]", nullptr, {{"GetWhiteList", "tds:GetWhiteList"}}},
        {"ExportSystemLog",
         [](const char *u, Out &o) { return QX_SDK_ONVIF_ExportSystemLog(u, o.folder.path.c_str()); },
         "input param invalid, pcUserID[%p] pcLogPath[%p]", nullptr,
         {{"GetSystemLog", "tds:GetSystemLog(tds:LogType=System)"}}, "User not exist: pcUserID[no-such-user] "},
        {"ImportConfig", [](const char *u, Out &o) { return QX_SDK_ONVIF_ImportConfig(u, o.file().c_str()); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"RestoreSystem", "tds:RestoreSystem(tds:BackupFiles(tt:Name,tt:Data(?:Include[href=cid:dev_01.bin])))"}}},
        {"ImportWhiteList", [](const char *u, Out &o) { return QX_SDK_ONVIF_ImportWhiteList(u, o.file().c_str()); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"SetWhiteList", "tds:SetWhiteList(tds:BackupFiles(tt:Name,tt:Data(?:Include[href=cid:dev_01.bin])))"}}},
        {"ImportUpdateConfig",
         [](const char *u, Out &o) { return QX_SDK_ONVIF_ImportUpdateConfig(u, o.file().c_str()); },
         "Input param invalid, pcUserID[%p]", nullptr,
         {{"UpdateSystemConfig",
           "tds:UpdateSystemConfig(tds:BackupFiles(tt:Name,tt:Data(?:Include[href=cid:dev_01.bin])))"}}},
        {"StartFirmwareUpgrade",
         [](const char *u, Out &o) { return QX_SDK_ONVIF_StartFirmwareUpgrade(u, o.upload_uri); },
         "Input param invalid, pcUserID[%p]", nullptr, {{"StartFirmwareUpgrade", "tds:StartFirmwareUpgrade"}}},
    };
    return kExports;
}

/* The log text has the form of the check text, each "%p" standing for a pointer. */
bool matches(const std::string &text, const std::string &form)
{
    // t walks the log text and f the form. For "pcUserID[%p]" against "pcUserID[(nil)]", the piece
    // "pcUserID[" is compared, "(nil)" is skipped up to the bracket, and the last piece "]" must
    // end the text. Pointers are skipped because their printed form differs between platforms.
    size_t t = 0, f = 0;
    for (;;)
    {
        size_t p = form.find("%p", f);
        std::string piece = form.substr(f, p == std::string::npos ? std::string::npos : p - f);
        // A text that ends too early is unequal here rather than out of range: t moves just past
        // characters already found, so it stays within the text's size.
        if (text.compare(t, piece.size(), piece) != 0)
            return false;
        t += piece.size();
        // After the last piece nothing may follow, otherwise a longer message with the right
        // beginning would pass.
        if (p == std::string::npos)
            return t == text.size();
        // A pointer must have at least one character and a closing bracket, so "pcUserID[]" does
        // not match. This means each "%p" in a form has to stand directly before a ']'.
        size_t end = text.find(']', t);
        if (end == std::string::npos || end == t)
            return false;
        // t stops on the bracket, not behind it, because the next piece of the form begins with
        // that bracket.
        t = end;
        f = p + 2;
    }
}
} // namespace

using OnvifCallTest = OnvifTest;

TEST_F(OnvifCallTest, ANullUserIdIsRefusedWithTheExportsCheckText)
{
    for (const Export &e : exports())
    {
        // Several exports share the same check text, so a line left over from the previous row
        // could hide a missing one.
        Sink::get().clear();
        // The other arguments stay valid, so the refusal can be put down to the null user id
        // alone.
        Out out;
        EXPECT_EQ(e.call(nullptr, out), ERR_SDK_INPUT_PARAM_INVALID) << e.name;
        bool found = false;
        // The lines are searched by hand because the pointer text varies; level, code and source
        // file must belong to the same line as the text.
        for (const LogLine &l : Sink::get().log_lines())
            found = found || (l.level == QX_SDK_LOG_ERROR && l.code == ERR_SDK_INPUT_PARAM_INVALID &&
                              matches(l.text, e.check) && l.file == "qx_sdk_onvif_client");
        EXPECT_TRUE(found) << e.name << ": no log line " << e.check;
    }
    // One look after the loop covers all rows, as nothing clears the device's requests in between.
    EXPECT_TRUE(onvif_requests().empty());
}

TEST_F(OnvifCallTest, AnUnknownSessionIs459WithNothingSent)
{
    for (const Export &e : exports())
    {
        Sink::get().clear();
        Out out;
        // The arguments pass the check here, so the result comes from the session lookup that
        // follows it.
        EXPECT_EQ(e.call("no-such-user", out), ERR_SDK_USER_NOT_EXIST) << e.name;
        EXPECT_TRUE(Sink::get().logged(e.no_user)) << e.name;
    }
    EXPECT_TRUE(onvif_requests().empty());
}

TEST_F(OnvifCallTest, EveryRequestIsTheStandardFormSignedWithTheSessionsPassword)
{
    for (bool soap12 : {true, false})
        for (const Export &e : exports())
        {
            SCOPED_TRACE(std::string(e.name) + (soap12 ? " (SOAP 1.2 answers)" : " (SOAP 1.1 answers)"));
            // The state persists from row to row, so the answer version is set and the setup run
            // again for each pass, before the call is made.
            cam->with([&](fakedev::OnvifState &s) {
                s.soap12 = soap12;
                if (e.setup)
                    e.setup(s);
            });
            // Drops the requests of the previous row, so that the list read below belongs to this
            // call alone.
            dev.clear();
            Out out;
            EXPECT_EQ(e.call(user_id.c_str(), out), ERR_SDK_SUCCEED);
            std::vector<fakedev::Request> reqs = onvif_requests();
            // Fatal, because the loop below indexes both lists by the same i.
            ASSERT_EQ(reqs.size(), e.requests.size());
            for (size_t i = 0; i < reqs.size(); ++i)
            {
                EXPECT_EQ(reqs[i].operation(), e.requests[i].first);
                EXPECT_EQ(fakedev::outline(reqs[i]), e.requests[i].second);
                expect_standard(reqs[i]);
            }
        }
}

/* The device's faults reach the caller as their codes, with the failed call logged. */
TEST_F(OnvifCallTest, DeviceFaultsAreMappedAndTheFailedCallLogged)
{
    // The rows cover a plain SOAP 1.1 fault, ONVIF faults with one and two subcodes, a connection
    // closed without an answer, and a successful answer with the wrong element. In the third row
    // the inner subcode decides: ter:UsernameMissing gives the missing-user code although
    // ter:InvalidArgVal stands around it.
    struct
    {
        fakedev::Reply reply;
        ULONG code;
    } faults[] = {
        {fakedev::Reply::fault11("Timeout"), ERR_SDK_TIMEOUT},
        {fakedev::onvif_fault("ter:NotAuthorized"), ERR_SDK_NOT_AUTHORIZED},
        {fakedev::onvif_fault("ter:InvalidArgVal", "ter:UsernameMissing"), ERR_SDK_USER_NOT_EXIST},
        {fakedev::Reply::close(), ERR_SDK_COMMON_FAIL},
        {fakedev::onvif_reply("<tds:Unexpected/>"), ERR_SDK_COMMON_FAIL},
    };
    // The first text is both the operation whose answer is replaced and the key that picks the
    // call below. The GetStreamUri text contains the id 1001, so it depends on the fixture's
    // session having that id.
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"SystemReboot", "soap_call___tds__SystemReboot fail"},
        {"GetUsers", "soap_call___tds__GetUsers fail"},
        {"AbsoluteMove", "soap_call___tptz__PTZAbsoluteMove fail"},
        {"GetStreamUri", "Get media stream uri fail, pcUserID[1001] szToken[media_profile1] enStreamType[0] enProtocol[0]"},
    };
    for (const auto &f : faults)
        for (const auto &c : calls)
        {
            SCOPED_TRACE(c.first);
            fakedev::Reply reply = f.reply;
            // The handler keeps its own copy of the reply. For AbsoluteMove just the second
            // request fails; GetProfiles before it is still answered normally, so the fault meets
            // the move itself.
            dev.on(c.first, [reply](const fakedev::Request &) { return reply; });
            Sink::get().clear();
            ULONG ulRet = 0;
            Out out;
            // A zoom without a position is a valid move: the null position below passes the
            // argument check and the device's code comes back.
            QUVO_QX_PTZ_ABSZOOM_S zoom = {1, 0};
            if (c.first == "SystemReboot")
                ulRet = QX_SDK_ONVIF_Reboot(user_id.c_str());
            else if (c.first == "GetUsers")
                ulRet = QX_SDK_ONVIF_GetUsers(user_id.c_str(), &out.len, out.users);
            else if (c.first == "AbsoluteMove")
                ulRet = QX_SDK_ONVIF_PTZAbsoluteMove(user_id.c_str(), 0, &zoom, nullptr);
            else
                ulRet = QX_SDK_ONVIF_GetStreamUri(user_id.c_str(), 0, 0, 0, out.uri);
            EXPECT_EQ(ulRet, f.code);
            EXPECT_TRUE(Sink::get().logged(c.second));
            // A failed call leaves the caller's buffers as they were: the length still gives the
            // full room and the address is still the empty string it started as.
            EXPECT_EQ(out.len, sizeof out.users);
            EXPECT_EQ(out.uri[0], '\0');
        }
}
