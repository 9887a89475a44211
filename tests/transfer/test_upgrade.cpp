/* The firmware upgrade against the fake camera: the device's view of a whole upgrade,
 * the result trap and its table, the watchdog, the port-82 fallback and the refusals of
 * the exports. */
#include <future>
#include <sys/stat.h>

#include "upgrade_fixture.h"

namespace
{
const std::string kImage = tx::pattern(70000, 3);
const std::string kProgram = tx::pattern(5000, 4);
// Of these five lines only the second and third name a file to send: a name counts as the sixth
// field, so the seven-field line passes, while the five-field line has no sixth field and the
// unknown name is dropped.
const std::string kVersion = "# list\n" + std::string("1 2 3 4 5 uimage.bin 7\n") + "1 2 3 4 5 program.bin\n" +
                             "1 2 3 4 uimage.bin\n" /* five fields */ + "1 2 3 4 5 unknown.bin\n";

// Joins the content IDs with spaces, so that a wrong number of attachments shows in the failure
// message which files did arrive.
std::string parts_text(const std::vector<fakedev::MimePart> &parts)
{
    std::string s;
    for (const fakedev::MimePart &p : parts)
        s += p.content_id() + " ";
    return s;
}
} // namespace

TEST_F(UpgradeTest, AFirmwarePackageIsAnnouncedSentFlashedAndReportedOnceThenTheSessionIsDropped)
{
    const std::string pkg = package({{"uimage.bin", kImage}, {"program.bin", kProgram}, {"VERSION", kVersion}});
    // Success here means only that the upgrade was started. How it ended comes later through the
    // reports, which is why tests with a failing device expect the same return value.
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_SUCCEED));
    EXPECT_TRUE(session_gone());

    /* the notice names the files to come, as the library holds them, the list last */
    const std::string cache = cache_folder(pkg);
    ASSERT_EQ(dev.count("SDK-NotifyUpdate"), 1u);
    const fakedev::Request notify = dev.requests("SDK-NotifyUpdate")[0];
    const fakedev::Node op = notify.operation_node();
    EXPECT_EQ(op.child("pcUserID")->text, cfg.user_id);
    // Two accepted lines of kVersion plus the list file itself: 2 + 1 = 3.
    EXPECT_EQ(op.child("ulFileNum")->text, "3");
    const std::string in_cache = cache + tx::kSep;
    EXPECT_EQ(file_list(notify),
              (std::vector<std::string>{in_cache + "uimage.bin", in_cache + "program.bin", in_cache + "VERSION"}));
    EXPECT_EQ(op.child("pcIpAddr")->text, cfg.client_ip);
    const int port = std::stoi(op.child("usTrapPort")->text);
    // The port differs from run to run, so only its range can be checked, both ends included.
    EXPECT_GE(port, 54000);
    EXPECT_LE(port, 54999);

    /* one attachment per file, byte for byte, in the list's order */
    const std::vector<fakedev::MimePart> parts = sent_parts("SDK-SendData", dev);
    // An assertion rather than an expectation, because the lines below index parts 0 to 2.
    ASSERT_EQ(parts.size(), 3u) << parts_text(parts);
    EXPECT_EQ(parts[0].body, kImage);
    EXPECT_EQ(parts[1].body, kProgram);
    EXPECT_EQ(parts[2].body, kVersion);
    EXPECT_NE(parts[2].content_id().find("VERSION"), std::string::npos);
    EXPECT_EQ(parts[0].content_type().find("Patch_File"), std::string::npos) << "no file-type label";

    /* then flashing; the notice first, the flashing after the last file */
    ASSERT_EQ(dev.count("SDK-StartUpdate"), 1u);
    std::vector<std::string> order;
    // Keep-alive switches and support queries are left out of the sequence. Whatever else the
    // device received stays in, so an additional or misplaced request breaks the comparison.
    for (const fakedev::Request &r : dev.requests())
        if (r.operation() != "SDK-ChangeKeepAliveCheck" && r.operation() != "SDK-GetUpdateSupport")
            order.push_back(r.operation());
    EXPECT_EQ(order, (std::vector<std::string>{"SDK-NotifyUpdate", "SDK-SendData", "SDK-SendData", "SDK-SendData",
                                               "SDK-StartUpdate"}));
    // The switches dropped from the order above are checked here by their values: three in all,
    // the last one "0".
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "1", "0"}));
    // The log holds both sides of the translation: result 4 from the device became reported code
    // 0, the pair that the table of the next test lists as success.
    EXPECT_TRUE(Sink::get().logged("QX SDK Update proc finished, ulTrapResult[4] report[0]."));
    EXPECT_TRUE(Sink::get().logged("del user[" + cfg.user_id + "] "));
}

TEST_F(UpgradeTest, TheTrapResultDecidesTheReportedCode)
{
    struct Case
    {
        int trap;
        ULONG code;
    };
    // Several results share a code: 0, 1 and 2 give the same failure, and 3 and 0x84 end in the
    // common one. 0x84 is 132 and its low seven bits are 4, so code that masked the high bit away
    // would report success for it.
    const Case cases[] = {{0, ERR_SDK_UPDATE_DEV_FAIL_A}, {1, ERR_SDK_UPDATE_DEV_FAIL_A}, {2, ERR_SDK_UPDATE_DEV_FAIL_A},
                          {4, ERR_SDK_SUCCEED},           {6, ERR_SDK_UPDATE_DEV_FAIL_B}, {7, ERR_SDK_UPDATE_SEND_FAIL},
                          {10, ERR_SDK_UPDATE_DEV_FAIL_C}, {11, ERR_SDK_UPDATING},         {0x84, ERR_SDK_COMMON_FAIL},
                          {3, ERR_SDK_COMMON_FAIL}};
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    for (const Case &c : cases)
    {
        SCOPED_TRACE("trap result " + std::to_string(c.trap));
        // The changed setting is followed by reinstall() before the upgrade starts, so that the
        // fake camera plays this case's result and not the one before.
        upgrade_cfg.trap_result = c.trap;
        reinstall();
        // Without this the two reports of the previous case would still be in the sink and could
        // be taken for those of this one.
        Sink::get().clear();
        // A finished upgrade drops its session, so the cases after the first find no user and log
        // in again. The ID must come out the same, since the calls below go on using user_id.
        if (!QX_SDK_GetUserByUserID(user_id.c_str()))
        {
            ASSERT_EQ(login(), user_id);
        }
        ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
        EXPECT_EQ(typed(reports(2)), done_and_lost(c.code));
        // The next round decides by looking up the user whether to log in. If the old session were
        // still on its way out, the round would skip the login and then lose its session.
        ASSERT_TRUE(session_gone());
    }
}

// The packets to be ignored are built from one with result 4, a success, while the real trap says
// 6. A wrongly accepted packet therefore shows as a different reported code and not only as a
// missing log line.
TEST_F(UpgradeTest, OnlyAWellFormedTrapFromTheDeviceEndsTheWait)
{
    /* before the real trap: traps of the wrong form, one longer than the receive buffer,
     * and a well-formed one from another host */
    const std::string good = fakedev::trap_packet(4);
    std::string not_trap = good, bad_version = good;
    // Byte 0 is the packet type, 0x30 for a trap, and bytes 2 to 4 are the version, 02 01 01. Each
    // copy has one byte spoilt, so each is turned away by a different check.
    not_trap[0] = 0x31;
    bad_version[4] = 0x00;
    // With 97 bytes of the good packet the whole is 597 bytes, 85 more than the 512-byte receive
    // buffer. A cut at 512 would leave 415 filler bytes, so the packet must be refused for its
    // length and not parsed as far as it fits.
    const std::string too_long = good.substr(0, 97) + std::string(500, '\x04'); /* result 4 if it were cut */
    upgrade_cfg.before_trap = {{not_trap, "127.0.0.1"},
                               {bad_version, "127.0.0.1"},
                               {std::string("\x30\x01\x02", 3), "127.0.0.1"},
                               {too_long, "127.0.0.1"}};
#ifndef _WIN32 /* wine sends every datagram from 127.0.0.1, whatever address its socket is bound to */
    // Nothing is wrong with this packet's content; only the sender's address can rule it out.
    upgrade_cfg.before_trap.push_back({fakedev::trap_packet(4), "127.0.0.2"});
#endif
    upgrade_cfg.trap_result = 6;
    reinstall();
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_DEV_FAIL_B));
    EXPECT_TRUE(Sink::get().logged("receive PKT[0x31] is not TRAP[0x30]."));
    EXPECT_TRUE(Sink::get().logged("receive PKT[0x2 0x1 0x0] trap version err: is not [0x02, 0x01, 0x01]."));
#ifndef _WIN32
    EXPECT_TRUE(Sink::get().logged(" Receive a error Trap msg from ["));
    // Here the log gives the datagram's full length, although the buffer could hold only part of
    // it.
    EXPECT_TRUE(Sink::get().logged("Recv socket msg: lRecvPacketLen[" + std::to_string(too_long.size()) + "]."));
#else /* Winsock tells only that a datagram was longer than the buffer */
    EXPECT_TRUE(Sink::get().logged("Recv socket msg: lRecvPacketLen[513].")); /* the 512-byte buffer and one more */
#endif
}

TEST_F(UpgradeTest, ARelayedTrapOfTheSessionsDeviceEndsItsWait)
{
    /* no trap comes to the session's own port; the device's trap reaches the session
     * through another session's wait, which stores it in this session's record */
    upgrade_cfg.trap_result = -1;
    reinstall();
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    ASSERT_TRUE(dev.wait_for("SDK-StartUpdate", 1, 10s));
    uint32_t device = 0;
    ASSERT_TRUE(qxp::ipv4_parse("127.0.0.1", &device));
    const std::string trap = fakedev::trap_packet(10);
    QX_SDK_USER_INFO_S *relayed = nullptr;
    // The lookup may return null until the session can take the trap, so it is repeated for about
    // 10 s (1000 tries, 10 ms apart). The first non-null answer ends the loop; if none comes, the
    // comparison below fails on the null pointer.
    for (int i = 0; i < 1000 && !relayed; ++i, std::this_thread::sleep_for(10ms))
        relayed = QX_SDK_GetUserByIPAddr(device, reinterpret_cast<const UCHAR *>(trap.data()),
                                         static_cast<ULONG>(trap.size()));
    EXPECT_EQ(relayed, user());
    // Result 10 gives the same code as in the table test, so a relayed trap is translated just
    // like one received directly.
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_DEV_FAIL_C));
}

TEST_F(UpgradeTest, WithoutATrapTheWatchdogReportsTheTimeOutThenTheLoss)
{
    upgrade_cfg.trap_result = -1;
    reinstall();
    // The first value is the number of watchdog counts and the third the milliseconds between
    // them: 5 counts of 20 ms, so the wait is given up after about 100 ms.
    qx::set_job_timings({5, 0, 20, 10});
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_TIMEOUT));
    EXPECT_TRUE(session_gone());
    // The count must reach the limit of 5 and stop there, so the pair of checks catches a watchdog
    // that ends one step early or late.
    EXPECT_TRUE(Sink::get().logged("QX_SDK_UpdateTimerOutProc current ulCount[5]"));
    EXPECT_FALSE(Sink::get().logged("QX_SDK_UpdateTimerOutProc current ulCount[6]"));
    EXPECT_TRUE(Sink::get().logged("QX_SDK_UpdateTimerOutProc quit: ulCount 5, ulUpdateStatus 480, bUpdateTimerQuit 1."));
    EXPECT_FALSE(Sink::get().logged("QX_SDK_RecvTrap fail.")) << "the given-up wait ends silently";
}

TEST_F(UpgradeTest, FailuresBeforeTheDeviceIsInvolvedReport474AndKeepTheSession)
{
    struct Case
    {
        const char *name;
        // Called when the loop reaches the case, not when the table is built. This matters for the
        // last case, whose setup changes the device: its refusing handler stays installed and
        // would also meet cases placed after it.
        std::function<std::string()> setup; /* returns the package path */
        const char *log;
        // True skips the folder check at the end of the loop, as for the missing package, from
        // which nothing was unpacked.
        bool cached; /* the package was whole: its cache folder stays */
    };
    const Case cases[] = {
        {"missing package", [this] { return scratch + "/none.zip"; }, "Get file for update fail[", true},
        {"not an archive",
         [this] {
             tx::write_file(scratch + "/junk.zip", "not a zip");
             return scratch + "/junk.zip";
         },
         "Uncompress pcFile[", false},
        {"no list file", [this] { return package({{"uimage.bin", "x"}}, "nolist"); },
         "open VERSION fail, delete temp dir[", false},
        {"four accepted files",
         [this] {
             // Four accepted names plus the list make 5, which is refused. The package holds
             // nothing but VERSION, so the number comes from the lines of the list and not from
             // the files present.
             return package({{"VERSION", line("uimage.bin") + line("program.bin") + line("jffs2") + line("rootfs.bin")}},
                              "four");
         },
         "ulFileNum[5] is invalid.", true},
        {"notice refused",
         [this] {
             dev.on("SDK-NotifyUpdate", [](const fakedev::Request &) {
                 return fakedev::Reply::fault11("SOAP-ENC:InputParamInvalid");
             });
             return package({{"VERSION", line("uimage.bin")}}, "refused");
         },
         "QX_SDK_NotifyUpdate fail.", true},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        Sink::get().clear();
        const std::string pkg = c.setup();
        // Even a package that does not exist gives success here; the failure appears only in the
        // report.
        ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
        EXPECT_EQ(typed(reports(1)), (std::vector<std::pair<ULONG, ULONG>>{{QX_SDK_REPORT_UPDATE_RESULT,
                                                                            ERR_SDK_UPDATE_NOT_STARTED}}));
        EXPECT_TRUE(Sink::get().logged(c.log));
        // The next case starts an upgrade on the same session, which would be refused with
        // ERR_SDK_UPDATING while this one was still winding up.
        ASSERT_TRUE(upgrade_idle());
        EXPECT_NE(user(), nullptr) << "the session stays";
        if (!c.cached)
        {
            EXPECT_FALSE(tx::exists(cache_folder(pkg))) << "no cache folder is left";
        }
    }
    EXPECT_EQ(dev.count("SDK-StartUpdate"), 0u);
    // The sink is emptied at the start of each case, so the single event is the last case's result
    // report.
    EXPECT_EQ(Sink::get().report_events().size(), 1u) << "no loss reported";
}

TEST_F(UpgradeTest, AFileThatCannotBeSentEndsWith477WhateverTheFailNoticeSays)
{
    /* the device refuses the file but takes the notice of the failure */
    dev.on("SDK-SendData", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:InputParamInvalid"); });
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_SEND_FAIL));
    // One request for one file: a refused file is not sent again.
    EXPECT_EQ(dev.count("SDK-SendData"), 1u);
    // The accepted failure notice must not turn the outcome into a success: the reported code
    // stays that of the failed sending.
    ASSERT_EQ(dev.count("SDK-UpdateFail"), 1u);
    EXPECT_EQ(dev.requests("SDK-UpdateFail")[0].operation_node().child("bNeedReboot")->text, "1");
    EXPECT_EQ(dev.count("SDK-StartUpdate"), 0u);
}

TEST_F(UpgradeTest, AFileThatCannotBeOpenedEndsWith477)
{
    /* a package of its own: the file goes missing from its cache folder, which no other
     * case of this process may then meet */
    const std::string pkg = package({{"uimage.bin", tx::pattern(70001, 3)}, {"VERSION", line("uimage.bin")}});
    /* a first upgrade fills the cache; the file goes missing from it */
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    // Both reports of the first upgrade are awaited before its file is removed, so that upgrade
    // still finds the file and the second one does not.
    reports(2);
    ASSERT_EQ(std::remove((cache_folder(pkg) + "/uimage.bin").c_str()), 0);
    Sink::get().clear();
    // The first upgrade did send its file. Clearing the recorded requests makes the counts below
    // those of the second upgrade alone.
    dev.clear();
    // The first upgrade ended with the loss of its session, so a new one is needed.
    ASSERT_EQ(login(), user_id);
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_SEND_FAIL));
    // Opening fails before a request for the file goes out, yet the device is still told that the
    // upgrade failed.
    EXPECT_EQ(dev.count("SDK-SendData"), 0u);
    EXPECT_EQ(dev.count("SDK-UpdateFail"), 1u);
    EXPECT_TRUE(Sink::get().logged("QX_SDK_OpenData fail."));
}

TEST_F(UpgradeTest, TheExportsRefuseWhatTheyMustNotStart)
{
    const std::string pkg = package({{"VERSION", line("uimage.bin")}});
    EXPECT_EQ(QX_SDK_Upgrade(nullptr, pkg.c_str(), 0), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_Upgrade(user_id.c_str(), nullptr, 0), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged("input param invalid, pcUserID["));
    EXPECT_EQ(QX_SDK_Upgrade("nobody", pkg.c_str(), 0), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[nobody] "));

    /* only the user "admin", exactly */
    for (const char *name : {"Admin", "admin1", "adm", "root"})
    {
        SCOPED_TRACE(name);
        // The name belongs to the login, so each one needs a new session. The camera must know the
        // name before login() runs, or the login would fail before the check under test is
        // reached.
        ASSERT_EQ(QX_SDK_Logout(user_id.c_str()), ERR_SDK_SUCCEED);
        cfg.user = name;
        fakedev::install_camera(dev, cfg);
        ASSERT_EQ(login(), user_id);
        Sink::get().clear();
        EXPECT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_NOT_ADMIN);
        EXPECT_EQ(QX_SDK_PatchUpgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_NOT_ADMIN);
        EXPECT_EQ(QX_SDK_VKDUpgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_NOT_ADMIN);
        EXPECT_TRUE(Sink::get().logged(std::string("UserName[") + name + "] is not admin, can't update device."));
    }
    EXPECT_EQ(dev.count("SDK-NotifyUpdate"), 0u);
    EXPECT_TRUE(Sink::get().report_events().empty());
}

TEST_F(UpgradeTest, NoUpgradeStartsWhileAFirmwareUpgradeRuns)
{
    upgrade_cfg.trap_result = -1; /* the first upgrade waits for its trap until the end */
    reinstall();
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    // Follows the first call with no wait between them, so the session must already be marked as
    // updating when that call returns, not only once its background work begins.
    EXPECT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_UPDATING);
    EXPECT_TRUE(Sink::get().logged("current state is update system, can't update again!!!"));
    EXPECT_EQ(QX_SDK_PatchUpgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_UPDATING);
    EXPECT_EQ(QX_SDK_TranslationUpgrade(user_id.c_str(), pkg.c_str()), ERR_SDK_UPDATING);
    EXPECT_EQ(QX_SDK_CustomizeUpgrade(user_id.c_str(), pkg.c_str()), ERR_SDK_UPDATING);
    EXPECT_EQ(QX_SDK_VKDUpgrade(user_id.c_str(), pkg.c_str(), 1), ERR_SDK_UPDATING);
    // Once flashing is requested the first upgrade is past its notice, so the count of one below
    // shows that the refused calls sent none.
    ASSERT_TRUE(dev.wait_for("SDK-StartUpdate", 1, 10s));
    EXPECT_EQ(dev.count("SDK-NotifyUpdate"), 1u);
}

// The check for a running upgrade and the marking of the session must be one indivisible step. If
// they were separate, both threads could pass the check and both would get success; five rounds
// give such an overlap more chances to show.
TEST_F(UpgradeTest, OfTwoUpgradesStartedTogetherOnlyOneRuns)
{
    upgrade_cfg.trap_result = -1;
    reinstall();
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    for (int round = 0; round < 5; ++round)
    {
        SCOPED_TRACE(round);
        if (round > 0)
        {
            /* the last round's upgrade is given up by the library's stop */
            qx_test::bounded_cleanup();
            ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
            ASSERT_EQ(login(), user_id);
        }
        std::promise<void> go;
        // Both threads block on this shared future until go is set, which brings their calls as
        // close together as possible.
        std::shared_future<void> start = go.get_future().share();
        auto one = std::async(std::launch::async, [&] {
            start.wait();
            return QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0);
        });
        auto two = std::async(std::launch::async, [&] {
            start.wait();
            return QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0);
        });
        go.set_value();
        std::vector<ULONG> got = {one.get(), two.get()};
        // Either thread may win. Sorting puts success, the lower code, first, so the comparison
        // does not depend on which one it was.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, (std::vector<ULONG>{ERR_SDK_SUCCEED, ERR_SDK_UPDATING}));
    }
}

TEST_F(UpgradeTest, TheLibrarysStopEndsARunningUpgradeWithoutAReport)
{
    upgrade_cfg.trap_result = -1;
    reinstall();
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    // Makes sure the stop meets an upgrade that has got as far as flashing and not one still
    // sending files.
    ASSERT_TRUE(dev.wait_for("SDK-StartUpdate", 1, 10s));
    const auto t0 = std::chrono::steady_clock::now();
    qx_test::bounded_cleanup();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 5s) << "the trap wait ends with the stop, not with the watchdog";
    EXPECT_TRUE(Sink::get().report_events().empty());
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
}

TEST_F(UpgradeTest, AThreadOfADroppedSessionNeverTouchesALaterSessionInItsEntry)
{
    /* the session logs out while its upgrade waits; a new login of the same ID takes the
     * entry: the watchdog's end must neither report nor delete the new session */
    upgrade_cfg.trap_result = -1;
    reinstall();
    // 100 counts of 50 ms. If the watchdog fired before the new login, the old thread would find
    // no later session to confuse with its own.
    qx::set_job_timings({100, 0, 50, 10}); /* 5 s for the logout and the new login */
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    ASSERT_TRUE(dev.wait_for("SDK-StartUpdate", 1, 10s));
    QX_SDK_USER_INFO_S *entry = user();
    ASSERT_EQ(QX_SDK_Logout(user_id.c_str()), ERR_SDK_SUCCEED);
    ASSERT_EQ(login(), user_id);
    // The test depends on this: had the new login taken another entry, the old thread could not
    // touch it anyway and the checks below would show nothing.
    ASSERT_EQ(user(), entry) << "the same entry";
    const std::vector<SessionReport> got = reports(1);
    EXPECT_EQ(typed(got), (std::vector<std::pair<ULONG, ULONG>>{{QX_SDK_REPORT_UPDATE_RESULT, ERR_SDK_UPDATE_TIMEOUT}}));
    // A wrong loss report would come after the time-out report, so the old upgrade's threads must
    // have ended before the events are counted.
    ASSERT_TRUE(upgrades_done());
    EXPECT_EQ(Sink::get().report_events().size(), 1u) << "no loss of the new session";
    EXPECT_EQ(user(), entry) << "the new session stays";
    // The old upgrade's busy state must not have passed to the new session, or this call would
    // return ERR_SDK_UPDATING.
    EXPECT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED) << "and may upgrade";
}
