/* The keep-alive thread and the keep-alive switch. The sweep interval is shortened to
 * 100 ms; everything else (three failures in a row, the report) is as in production. */
#include "core_fixture.h"

#include <atomic>
#include <memory>
#include <thread>

namespace
{
constexpr auto kWait = std::chrono::seconds(10);

fakedev::Reply keepalive_ok(const fakedev::Request &)
{
    return fakedev::Reply::soap("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>");
}
fakedev::Reply keepalive_fail(const fakedev::Request &)
{
    return fakedev::Reply::fault11("SOAP-ENC:sdk user invalid");
}
} // namespace

class KeepAliveTest : public CoreTest
{
protected:
    void SetUp() override
    {
        qx::set_keepalive_interval(100);
        CoreTest::SetUp();
    }

    /* Waits until the keep-alive thread has finished n more sweeps. */
    static bool wait_for_sweeps(unsigned long n, std::chrono::milliseconds timeout)
    {
        const unsigned long target = qx::keepalive_sweep_count() + n;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (qx::keepalive_sweep_count() < target)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

TEST_F(KeepAliveTest, ASessionWhoseDeviceStopsAnsweringIsDroppedAfterThreeFailures)
{
    std::string id = login();
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 1, kWait)) << "keep-alives are sent";
    EXPECT_EQ(dev.requests("SDK-UserKeepAlive")[0].operation_node().child("pcUserID")->text, id);

    dev.on("SDK-UserKeepAlive", keepalive_fail);
    ASSERT_TRUE(Sink::get().wait_report(1, kWait));
    auto reports = Sink::get().report_events();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].user_id, id);
    EXPECT_EQ(reports[0].type, static_cast<ULONG>(QX_SDK_REPORT_USER_OFFLINE));
    EXPECT_EQ(reports[0].value, static_cast<ULONG>(ERR_SDK_USER_OFFLINE));
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), nullptr) << "gone when the report arrives";
    EXPECT_TRUE(Sink::get().logged("user[admin 1001] QX UserKeepAlive failed for 3 time."));
    EXPECT_TRUE(Sink::get().logged("user[1001] keepalive fail."));
    EXPECT_EQ(dev.count("SDK-Logout"), 0u) << "a dropped session is not logged out on the device";
}

TEST_F(KeepAliveTest, ASuccessResetsTheCount)
{
    std::string id = login();
    /* fail, fail, succeed, fail, fail, succeed ...: never three in a row (the counter is
     * shared with the handler, which may still run after the test's body) */
    auto n = std::make_shared<std::atomic<int>>(0);
    dev.on("SDK-UserKeepAlive", [n](const fakedev::Request &r) {
        return ((*n)++ % 3 == 2) ? keepalive_ok(r) : keepalive_fail(r);
    });
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 9, kWait));
    EXPECT_NE(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
    EXPECT_TRUE(Sink::get().report_events().empty());
}

TEST_F(KeepAliveTest, WithoutAReportCallbackTheSessionIsDroppedSilently)
{
    QX_SDK_RegReportCallBack(nullptr);
    std::string id = login();
    dev.on("SDK-UserKeepAlive", keepalive_fail);
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 3, kWait));
    for (int i = 0; i < 100 && QX_SDK_GetUserByUserID(id.c_str()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
    EXPECT_FALSE(Sink::get().logged("for test: enter gpfReportCallBack"));
}

TEST_F(KeepAliveTest, TheSwitchSkipsTheSessionUntilItIsSwitchedOnAgain)
{
    std::string id = login();
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(id.c_str());
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(QX_SDK_ChangeKeepAliveCheck(1, user), ERR_SDK_SUCCEED);
    fakedev::Node op = dev.requests("SDK-ChangeKeepAliveCheck").at(0).operation_node();
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "bStopKeepAlive"}));
    EXPECT_EQ(op.child("bStopKeepAlive")->text, "1");

    dev.on("SDK-UserKeepAlive", keepalive_fail);
    dev.clear();
    /* two sweep boundaries: at least one whole sweep ran after the switch */
    ASSERT_TRUE(wait_for_sweeps(2, kWait));
    EXPECT_EQ(dev.count("SDK-UserKeepAlive"), 0u);
    EXPECT_NE(QX_SDK_GetUserByUserID(id.c_str()), nullptr);

    /* switching it on against a device that has gone returns the failure and still
     * resumes the library's own checking, which then finds the device gone */
    dev.on("SDK-ChangeKeepAliveCheck", [](const fakedev::Request &) { return fakedev::Reply::close(); });
    EXPECT_EQ(QX_SDK_ChangeKeepAliveCheck(0, user), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(user->bStopKeepAlive, 0u);
    ASSERT_TRUE(Sink::get().wait_report(1, kWait));
}

TEST_F(KeepAliveTest, AFailedStopRequestLeavesTheFlag)
{
    std::string id = login();
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(id.c_str());
    dev.on("SDK-ChangeKeepAliveCheck", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
    EXPECT_EQ(QX_SDK_ChangeKeepAliveCheck(1, user), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(user->bStopKeepAlive, 0u);
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_ChangeKeepAliveCheck fail"));
    EXPECT_EQ(QX_SDK_ChangeKeepAliveCheck(1, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(KeepAliveTest, ADeviceThatNeverAnswersFailsAfterTheFiveSecondTimeOut)
{
    std::string id = login();
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 1, kWait));
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 80 && !Sink::get().logged("QX UserKeepAlive failed for 1 time."); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(Sink::get().logged("user[admin 1001] QX UserKeepAlive failed for 1 time."));
    EXPECT_GT(waited, std::chrono::seconds(3)) << "the receive time-out, not at once";
    EXPECT_NE(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
}

TEST_F(KeepAliveTest, TheStopEndsTheThreadDuringASweep)
{
    /* a device that never answers would hold each keep-alive for its 5-s time-outs: the
     * stop cuts the call in flight short, counts it for nothing and visits no other session */
    for (int i = 0; i < 4; ++i)
    {
        std::string uid = "s" + std::to_string(i);
        dev.on("SDK-Login", [uid](const fakedev::Request &) {
            return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" + fakedev::char_array("szUserID", uid, 48) +
                                        "</QX-SDK-USER-LOGIN-INFO-S>");
        });
        QX_SDK_USER_LOGIN_INFO_S st = login_record();
        ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    }
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 1, kWait));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(QX_SDK_Cleanup(), ERR_SDK_SUCCEED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "a hang guard";
    EXPECT_EQ(dev.count("SDK-UserKeepAlive"), 1u) << "no session after the call in flight";
    EXPECT_FALSE(Sink::get().logged("QX UserKeepAlive failed")) << "the call cut short is no failure";
}
