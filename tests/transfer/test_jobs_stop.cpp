/* The library's stop and its jobs, one row per kind of job: a device that goes silent
 * while the job's thread switches its keep-alive check back on holds QX_SDK_Cleanup no
 * longer than the stop takes, and nothing is reported once the stop has begun. And what
 * a run of the library leaves on the disk: nothing. */
#include <cstdlib>
#include <memory>

#include "qx_sdk_ipc_record.h"
#include "qx_sdk_jobs.h"
#include "upgrade_fixture.h"

namespace
{
enum class Kind
{
    Record,
    Firmware,
    Patch,
    Translation,
    Customize,
    Module
};

struct SilentSwitch
{
    const char *name;
    Kind kind;
    size_t silent; /* the keep-alive switch the device reads and never answers: the job's last */
};

void PrintTo(const SilentSwitch &c, std::ostream *os)
{
    *os << c.name;
}

const SilentSwitch kJobs[] = {
    {"record", Kind::Record, 2},       {"firmware", Kind::Firmware, 3},   {"patch", Kind::Patch, 2},
    {"translation", Kind::Translation, 2}, {"customize", Kind::Customize, 2}, {"module", Kind::Module, 2},
};

/* The environment variable that names the system's folder for temporary files. */
#ifdef _WIN32
constexpr char kTempVariable[] = "TMP";
#else
constexpr char kTempVariable[] = "TMPDIR";
#endif

void set_env(const char *name, const std::string &value)
{
#ifdef _WIN32
    (void)_putenv((std::string(name) + "=" + value).c_str()); /* the process's environment too */
#else
    (void)setenv(name, value.c_str(), 1);
#endif
}

void unset_env(const char *name)
{
#ifdef _WIN32
    (void)_putenv((std::string(name) + "=").c_str());
#else
    (void)unsetenv(name);
#endif
}
} // namespace

class JobsStopTest : public UpgradeTest
{
protected:
    /* Starts a job of the kind; its device answers everything but the silent switch. */
    ULONG start(Kind kind)
    {
        switch (kind)
        {
        case Kind::Record: {
            dev.on("SDK-GetRecordFileNameByTime", [](const fakedev::Request &) {
                return fakedev::Reply::soap("<QX-SDK-RECORD-FILE-NAME-S>" +
                                            fakedev::char_array("szRecordFileName", "/mnt/sd/record/1.rec", 256) +
                                            "</QX-SDK-RECORD-FILE-NAME-S>");
            });
            /* the transfer ends at once: the watchdog then switches the check back on */
            dev.on("SDK-GetData", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
            const QUVO_QX_TIME_S t{2026, 12, 1, 10, 0, 0, 2, 0};
            return QX_SDK_DownloadFileByTime(user_id.c_str(), 0, 0, t, t, (scratch + "/out.ts").c_str());
        }
        case Kind::Firmware:
            return QX_SDK_Upgrade(user_id.c_str(),
                                  package({{"uimage.bin", tx::pattern(3000, 5)}, {"VERSION", line("uimage.bin")}}).c_str(),
                                  0);
        case Kind::Module:
            return QX_SDK_VKDUpgrade(
                user_id.c_str(),
                package({{"VKD_uimage.bin", tx::pattern(3000, 7)}, {"VKD_VERSION", line("VKD_uimage.bin")}}, "module")
                    .c_str(),
                1);
        default:
            break;
        }
        const std::string file = scratch + "/small.bin";
        tx::write_file(file, tx::pattern(3000, 6));
        if (kind == Kind::Patch)
            return QX_SDK_PatchUpgrade(user_id.c_str(), file.c_str(), 0);
        if (kind == Kind::Translation)
            return QX_SDK_TranslationUpgrade(user_id.c_str(), file.c_str());
        return QX_SDK_CustomizeUpgrade(user_id.c_str(), file.c_str());
    }
};

class SilentSwitchTest : public JobsStopTest, public ::testing::WithParamInterface<SilentSwitch>
{
};

TEST_P(SilentSwitchTest, TheStopEndsTheJobAtOnceAndNothingIsReportedAfterIt)
{
    const SilentSwitch &c = GetParam();
    auto seen = std::make_shared<std::atomic<size_t>>(0);
    dev.on("SDK-ChangeKeepAliveCheck", [seen, silent = c.silent](const fakedev::Request &) {
        return ++*seen == silent ? fakedev::Reply::silence() : fakedev::result_answer("ChangeKeepAliveCheck");
    });
    ASSERT_EQ(start(c.kind), ERR_SDK_SUCCEED);
    ASSERT_TRUE(dev.wait_for("SDK-ChangeKeepAliveCheck", c.silent, 10s));
    const size_t reported = Sink::get().report_events().size(); /* the result, for the watched upgrades */

    const auto t0 = std::chrono::steady_clock::now();
    qx_test::bounded_cleanup();
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), 2000) << "milliseconds";
    EXPECT_EQ(qx::job_threads_running(), 0u);
    EXPECT_EQ(Sink::get().report_events().size(), reported) << "nothing after the stop began";
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
}

INSTANTIATE_TEST_SUITE_P(Jobs, SilentSwitchTest, ::testing::ValuesIn(kJobs),
                         [](const ::testing::TestParamInfo<SilentSwitch> &i) { return std::string(i.param.name); });

TEST_F(JobsStopTest, ARunOfTheLibraryLeavesNoFolderBehind)
{
    /* the library's temporary folders go into a folder of the test's own */
    const std::string temp = folder("temp");
    const char *old = std::getenv(kTempVariable);
    const std::string saved = old ? old : "";
    qx_test::bounded_cleanup();
    set_env(kTempVariable, temp + tx::kSep);

    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    user_id = login();
    serve_download({{"AutoTrackCfg.txt", "*/*", "cfg"}});
    char buf[16];
    ULONG len = sizeof buf;
    ASSERT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf), ERR_SDK_SUCCEED);
    const std::string pkg = package({{"uimage.bin", tx::pattern(3000, 9)}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_SUCCEED));
    const std::set<std::string> held = tx::tree(temp);
    EXPECT_FALSE(held.empty()) << "the unpacked package while the library runs";
    qx_test::bounded_cleanup();
    EXPECT_EQ(tx::tree(temp), std::set<std::string>{}) << "of " << held.size() << " entries";

    /* started again, the library makes a new folder, and its stop removes that one too */
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    char root[QUVO_SDK_PATH_LEN];
    ASSERT_EQ(QUVO_SDK_getFreePathAccess(sizeof root, root), 0u);
    EXPECT_TRUE(tx::is_dir(root));
    EXPECT_EQ(held.count(std::filesystem::path(std::string(root, std::strlen(root) - 1)).filename().string()), 0u)
        << "a new folder";
    qx_test::bounded_cleanup();
    EXPECT_FALSE(tx::exists(root));
    EXPECT_EQ(tx::tree(temp), std::set<std::string>{});

    if (old)
        set_env(kTempVariable, saved);
    else
        unset_env(kTempVariable);
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
}
