/* The patch, translation, customize and module upgrades, one row each: the upload under
 * the kind's label, the kind's activation, and what is reported. */
#include "upgrade_fixture.h"

namespace
{
// One row per upgrade kind; the test bodies are shared and branch on watched alone. The name also
// becomes the test name's suffix and part of the upload's file name, so it must be unique and made
// of letters, digits and underscores.
struct Kind
{
    const char *name;
    ULONG (*start)(const char *user, const char *file);
    const char *label;     /* of the uploads */
    const char *operation; /* the activation */
    bool watched;          /* a watchdog reports the end and the session is dropped */
};

/* Shown by name in the test names. */
void PrintTo(const Kind &k, std::ostream *os)
{
    *os << k.name;
}

// The lambdas capture nothing, so they convert to the plain function pointer in start, and they
// fix the third argument where an export has one. The module's 1 comes back as ulReboot "1" in the
// activation check; the patch's 7 is not checked here.
const Kind kKinds[] = {
    {"patch", [](const char *u, const char *f) { return QX_SDK_PatchUpgrade(u, f, 7); }, "Patch_File",
     "SDK-PatchUpgrade", true},
    {"translation", [](const char *u, const char *f) { return QX_SDK_TranslationUpgrade(u, f); }, "Translation_File",
     "SDK-TranslationUpgrade", true},
    {"customize", [](const char *u, const char *f) { return QX_SDK_CustomizeUpgrade(u, f); }, "Customize_File",
     "SDK-CustomizeUpgrade", true},
    {"module", [](const char *u, const char *f) { return QX_SDK_VKDUpgrade(u, f, 1); }, "VKD_Upgrade",
     "SDK-VKDUpgrade", false},
};

const std::string kModuleImage = tx::pattern(20000, 11);
const std::string kModuleProgram = tx::pattern(9000, 12);
// The last entry names a file that the module package does not hold. The upload test expects only
// the image, the program and this list, so that entry has to be passed over without failing the
// upgrade.
const std::string kModuleList = "1 2 3 4 5 VKD_uimage.bin\n1 2 3 4 5 VKD_program.bin\n1 2 3 4 5 uimage.bin\n";
} // namespace

// Runs each test once per row of kKinds. file() builds the input, expected() turns a result code
// into the reports due for the kind, and outcome() waits for those and returns what really came.
class SmallUpgradeTest : public UpgradeTest, public ::testing::WithParamInterface<Kind>
{
protected:
    const Kind &kind() const { return GetParam(); }
    // Stands for "not watched", so a second unwatched kind added to the table would also be given
    // the VKD package and the ulReboot check.
    bool module() const { return !kind().watched; }
    /* The file that the kind's export is given. */
    std::string file()
    {
        if (module())
            return package({{"VKD_uimage.bin", kModuleImage}, {"VKD_program.bin", kModuleProgram},
                            {"VKD_VERSION", kModuleList}},
                           "module");
        std::string path = scratch + "/" + kind().name + ".bin";
        tx::write_file(path, tx::pattern(12345, 13));
        return path;
    }
    /* What reaches the application: for the watched kinds the result and the loss, for
     * the module a failure only. */
    std::vector<std::pair<ULONG, ULONG>> expected(ULONG code)
    {
        // A success gives the watched kinds two reports and the module an empty list; a failure
        // gives the module a single result report with the code.
        if (kind().watched)
            return done_and_lost(code);
        if (code == ERR_SDK_SUCCEED)
            return {};
        return {{QX_SDK_REPORT_UPDATE_RESULT, code}};
    }
    /* Waits for what the kind reports and for the end of its threads, after which nothing
     * more can come. */
    std::vector<std::pair<ULONG, ULONG>> outcome(ULONG code)
    {
        // A module that succeeds reports nothing, so there is no report to wait for; the arrival
        // of its activation at the device, within 10 s, takes that place.
        size_t n = expected(code).size();
        if (n > 0)
            reports(n);
        else
            EXPECT_TRUE(dev.wait_for(kind().operation, 1, 10s));
        EXPECT_TRUE(upgrades_done());
        // The reports are read afresh once the threads have ended, not taken from reports(n), so
        // that a surplus report makes the comparison fail.
        return typed(Sink::get().report_events());
    }
};

TEST_P(SmallUpgradeTest, TheFileGoesUnderTheKindsLabelAndIsActivated)
{
    const std::string path = file();
    ASSERT_EQ(kind().start(user_id.c_str(), path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(outcome(ERR_SDK_SUCCEED), expected(ERR_SDK_SUCCEED));
    // One comparison covers both cases: a watched kind must leave the user unknown to the library,
    // the module must leave the login in place.
    EXPECT_EQ(QX_SDK_GetUserByUserID(user_id.c_str()) == nullptr, kind().watched);

    const std::vector<fakedev::MimePart> parts = sent_parts("SDK-SendFile", dev);
    std::vector<std::string> sent;
    for (const fakedev::MimePart &p : parts)
    {
        // The kind's label travels as the content type of each attachment.
        EXPECT_EQ(p.content_type(), kind().label);
        sent.push_back(p.body);
    }
    ASSERT_EQ(dev.count(kind().operation), 1u);
    const fakedev::Request act = dev.requests(kind().operation)[0];
    const fakedev::Node op = act.operation_node();
    EXPECT_EQ(op.child("pcUserID")->text, cfg.user_id);
    EXPECT_EQ(op.child("ulChannel")->text, "0");
    if (module())
    {
        // The files go in the order of the list's lines, and the list itself goes last.
        EXPECT_EQ(sent, (std::vector<std::string>{kModuleImage, kModuleProgram, kModuleList}));
        EXPECT_EQ(op.child("ulReboot")->text, "1");
    }
    else
    {
        EXPECT_EQ(sent, std::vector<std::string>{tx::read_file(path)});
        EXPECT_EQ(file_list(act), std::vector<std::string>{path});
        /* "SDK-CustomizeUpgrade" carries the address's first character as a number */
        EXPECT_EQ(op.child("pcIpAddr")->text, kind().operation == std::string("SDK-CustomizeUpgrade")
                                                  ? std::to_string(static_cast<int>(cfg.client_ip[0]))
                                                  : cfg.client_ip);
        const int port = std::stoi(op.child("usTrapPort")->text);
        EXPECT_GE(port, 54000);
        EXPECT_LE(port, 54999);
    }
    // Exactly two switches, on before off. The failed upload below expects the same pair, so the
    // second one must be sent on the error path too.
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
}

TEST_P(SmallUpgradeTest, AFailedUploadIsReportedOnceWithItsCode)
{
    dev.on("SDK-SendFile", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:Server not init"); });
    const std::string path = file();
    ASSERT_EQ(kind().start(user_id.c_str(), path.c_str()), ERR_SDK_SUCCEED);
    // This waits for the first report only, since the module has just one. The full comparison
    // follows after the threads have ended, when a watched kind's second report is there as well.
    reports(1);
    ASSERT_TRUE(upgrades_done());
    EXPECT_EQ(typed(Sink::get().report_events()), expected(ERR_SDK_SERVER_NOT_INIT));
    // A failed upload must end the upgrade before anything is activated.
    EXPECT_EQ(dev.count(kind().operation), 0u);
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
}

TEST_P(SmallUpgradeTest, AFailedActivationIsReportedOnceWithItsCode)
{
    // The uploads keep their normal answer, so the fault meets the upgrade at its last call to the
    // device.
    dev.on(kind().operation, [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:Server not init"); });
    const std::string path = file();
    ASSERT_EQ(kind().start(user_id.c_str(), path.c_str()), ERR_SDK_SUCCEED);
    reports(1);
    ASSERT_TRUE(upgrades_done());
    EXPECT_EQ(typed(Sink::get().report_events()), expected(ERR_SDK_SERVER_NOT_INIT));
}

TEST_P(SmallUpgradeTest, TheExportsCheckTheirArguments)
{
    // Bad arguments are answered by the return value alone; the application must not get a report
    // on top.
    EXPECT_EQ(kind().start(nullptr, "x"), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(kind().start(user_id.c_str(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(kind().start("nobody", "x"), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().report_events().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SmallUpgradeTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<Kind> &i) { return std::string(i.param.name); });

TEST_F(UpgradeTest, APatchReportsItsTrapsResult)
{
    // The device's result 6 must reach the application as ERR_SDK_UPDATE_DEV_FAIL_B, and the log
    // line holds both the trap's number and the reported one.
    upgrade_cfg.trap_result = 6;
    reinstall();
    const std::string path = scratch + "/patch.bin";
    tx::write_file(path, "patch");
    ASSERT_EQ(QX_SDK_PatchUpgrade(user_id.c_str(), path.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_DEV_FAIL_B));
    EXPECT_TRUE(Sink::get().logged("Patch_Upgrade proc finished, ulTrapResult[6] report[476]."));
}

TEST_F(UpgradeTest, TwoPatchUpgradesInARowAreNotRefused)
{
    upgrade_cfg.trap_result = -1; /* both wait for their traps */
    reinstall();
    const std::string path = scratch + "/patch.bin";
    tx::write_file(path, "patch");
    EXPECT_EQ(QX_SDK_PatchUpgrade(user_id.c_str(), path.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_PatchUpgrade(user_id.c_str(), path.c_str(), 0), ERR_SDK_SUCCEED);
    // Two activations at the device show that the second upgrade ran as far as the first, not
    // merely that its start returned success.
    EXPECT_TRUE(dev.wait_for("SDK-PatchUpgrade", 2, 10s));
}

TEST_F(UpgradeTest, AModulePackageThatCannotBePreparedIsRefusedAtOnce)
{
    // The image is present and only VKD_VERSION is lacking. The package is prepared inside the
    // export, so the failure is its return value and no upload is tried.
    const std::string pkg = package({{"VKD_uimage.bin", "x"}}, "nolist");
    EXPECT_EQ(QX_SDK_VKDUpgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("open VKD_VERSION fail, delete temp dir["));
    EXPECT_TRUE(Sink::get().logged("Get file for update fail[" + pkg + "]"));
    EXPECT_EQ(dev.count("SDK-SendFile"), 0u);
}
