/* The keep-alive thread and the keep-alive switch. The sweep interval is shortened to
 * 100 ms; everything else (three failures in a row, the report) is as in production. */
#include "core_fixture.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "fakedev_stalled.h"
#include "qx_call_state.h"
#include "qx_sdk_fault.h"
#include "qx_soap_context.h"
#include "stdsoap2.h"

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

TEST_F(KeepAliveTest, ADeviceThatTricklesItsAnswerHoldsTheSweepForTheFiveSecondTimeOutOnly)
{
    /* beside the fixture's healthy camera, a camera that answers each keep-alive with an
     * HTTP header and then a blank every 0.2 s: each wait for it is short, the keep-alive
     * ends with its 5-s receive time-out, and the healthy camera's next keep-alive follows */
    auto healthy = std::make_shared<std::vector<std::chrono::steady_clock::time_point>>();
    auto healthy_mutex = std::make_shared<std::mutex>();
    dev.on("SDK-UserKeepAlive", [healthy, healthy_mutex](const fakedev::Request &r) {
        std::lock_guard<std::mutex> lock(*healthy_mutex);
        healthy->push_back(std::chrono::steady_clock::now());
        return keepalive_ok(r);
    });
    const std::string healthy_id = login();
    auto trickle_start = std::make_shared<std::atomic<std::chrono::steady_clock::rep>>(0);
    fakedev::Device trickler;
    fakedev::CameraConfig trickler_cfg;
    trickler_cfg.user_id = "2002";
    fakedev::install_camera(trickler, trickler_cfg);
    trickler.on("SDK-UserKeepAlive", [trickle_start](const fakedev::Request &) {
        std::chrono::steady_clock::rep none = 0;
        (void)trickle_start->compare_exchange_strong(none, std::chrono::steady_clock::now().time_since_epoch().count());
        return fakedev::Reply::trickle(fakedev::Reply::trickle_head(), 200);
    });
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    st.usServerPort = trickler.port();
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);

    ASSERT_TRUE(trickler.wait_for("SDK-UserKeepAlive", 1, kWait));
    for (int i = 0; i < 100 && trickle_start->load() == 0; ++i) /* the handler runs after the request is seen */
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(trickle_start->load(), 0);
    const std::chrono::steady_clock::time_point started{std::chrono::steady_clock::duration(trickle_start->load())};
    /* the healthy camera's first keep-alive after the trickling one began */
    std::chrono::steady_clock::time_point next{};
    for (int i = 0; i < 200 && next == std::chrono::steady_clock::time_point{}; ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard<std::mutex> lock(*healthy_mutex);
        for (auto t : *healthy)
            if (t > started)
            {
                next = t;
                break;
            }
    }
    ASSERT_NE(next, std::chrono::steady_clock::time_point{}) << "the healthy camera got no keep-alive in 10 s";
    const auto held = std::chrono::duration_cast<std::chrono::milliseconds>(next - started).count();
    EXPECT_GE(held, 4900) << "the trickling keep-alive ran to its time-out";
    EXPECT_LT(held, 6500) << "and no further (5 s, a second, the wait between sweeps)";
    for (int i = 0; i < 40 && !Sink::get().logged("user[admin 2002] QX UserKeepAlive failed for 1 time."); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_TRUE(Sink::get().logged("user[admin 2002] QX UserKeepAlive failed for 1 time."));
    EXPECT_FALSE(Sink::get().logged("user[admin " + healthy_id + "] QX UserKeepAlive failed"));
}

TEST_F(KeepAliveTest, TheStopEndsTheThreadDuringASweep)
{
    /* a device that never answers would hold each keep-alive for its 5-s time-outs: the
     * stop cuts the call in flight short, counts it for nothing and visits no other session.
     * The device falls silent before the logins: a sweep may start while they go on. */
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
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
    ASSERT_TRUE(dev.wait_for("SDK-UserKeepAlive", 1, kWait));
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "a hang guard";
    EXPECT_EQ(dev.count("SDK-UserKeepAlive"), 1u) << "no session after the call in flight";
    EXPECT_FALSE(Sink::get().logged("QX UserKeepAlive failed")) << "the call cut short is no failure";
}

TEST_F(KeepAliveTest, TheStopDoesNotWaitForADeviceThatNeverCompletesTheConnect)
{
    fakedev::StalledListener peer;
    ASSERT_NE(peer.port(), 0);
    QX_SDK_USER_INFO_S st;
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.stLoginInfo.szServerIP, "127.0.0.1");
    st.stLoginInfo.usServerPort = peer.port();
    std::strcpy(st.stLoginInfo.szUserName, "admin");
    std::strcpy(st.stLoginInfo.szUserID, "2001");
    ASSERT_EQ(QX_SDK_AddUser2List(&st), ERR_SDK_SUCCEED);
    ASSERT_TRUE(peer.wait_connect_pending(kWait)) << "the keep-alive waits for the handshake";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4)) << "a hang guard";
    EXPECT_FALSE(peer.connect_pending()) << "the connect was given up";
    EXPECT_FALSE(Sink::get().logged("QX UserKeepAlive failed")) << "the call cut short is no failure";
}

/* The keep-alive's own connect against the toolkit's: the same outcome, fault text and
 * detail for a peer that accepts, one that refuses and one that never completes the
 * handshake within the time-out. */
TEST(KeepAliveConnect, EndsAsTheToolkitsConnectDoes)
{
    fakedev::StalledListener silent;
    ASSERT_NE(silent.port(), 0);
    const int open = fakedev::bind_tcp(0, true);
    const int closed = fakedev::bind_tcp(0); /* bound, never listening: refuses */
    ASSERT_GE(open, 0);
    ASSERT_GE(closed, 0);
    const int open_port = fakedev::local_port(open);
    const int closed_port = fakedev::local_port(closed);
    ASSERT_NE(open_port, 0);
    ASSERT_NE(closed_port, 0);

    struct Outcome
    {
        bool connected;
        int error;
        std::string fault, detail;
    };
    /* The system's texts on Windows end in a period and a line end, which the toolkit
     * keeps and the library's own texts leave off: the reason is compared without them. */
    auto reason = [](const char *text) {
        std::string r = text ? text : "";
        while (!r.empty() && (r.back() == '.' || r.back() == '\r' || r.back() == '\n' || r.back() == ' '))
            r.pop_back();
        return r;
    };
    auto outcome = [&reason](struct soap *soap, SOAP_SOCKET sk) {
        const char **s = soap_faultstring(soap);
        const char **d = soap_faultdetail(soap);
        Outcome o{soap_valid_socket(sk), soap->error, reason(s ? *s : nullptr), d && *d ? *d : ""};
        if (soap_valid_socket(sk))
            soap->fclosesocket(soap, sk);
        return o;
    };
    for (int port : {open_port, closed_port, static_cast<int>(silent.port())})
    {
        qx::SoapContext toolkit(1), ours(1);
        toolkit.get()->connect_timeout = ours.get()->connect_timeout = -300000; /* 0.3 s */
        Outcome a = outcome(toolkit.get(), toolkit.get()->fopen(toolkit.get(), "", "127.0.0.1", port));
        Outcome b = outcome(ours.get(), qx::connect_until_stop(ours.get(), "127.0.0.1", port, nullptr));
        EXPECT_EQ(a.connected, port == open_port) << port;
        EXPECT_EQ(b.connected, a.connected) << port;
        EXPECT_EQ(b.error, a.error) << port;
        EXPECT_EQ(b.fault, a.fault) << port;
        EXPECT_EQ(b.detail, a.detail) << port;
    }
    EXPECT_FALSE(silent.connect_pending());
    fakedev::close_socket(open);
    fakedev::close_socket(closed);
}

TEST(KeepAliveConnect, AStopEndsAConnectThatHasNoTimeLimit)
{
    fakedev::StalledListener silent;
    ASSERT_NE(silent.port(), 0);
    QUVO_SDK_SEM_S stStop;
    ASSERT_EQ(QUVO_SDK_sem_init(&stStop), 0u);
    qx::SoapContext ctx(1);
    ctx.get()->connect_timeout = 0; /* no limit: only the stop can end the wait */
    std::thread stopper([&] {
        if (silent.wait_connect_pending(kWait))
            (void)QUVO_SDK_sem_post(&stStop);
    });
    LONG sk = qx::connect_until_stop(ctx.get(), "127.0.0.1", silent.port(), &stStop);
    stopper.join();
    EXPECT_EQ(sk, QX_INVALID_SOCKET);
    EXPECT_EQ(ctx.get()->error, SOAP_TCP_ERROR);
    EXPECT_EQ(QX_SDK_GetSoapErrCode(ctx.get()), static_cast<ULONG>(ERR_SDK_TIMEOUT)) << "read as a time-out";
    EXPECT_TRUE(qx::stop_pending(&stStop)) << "the stop is left for the thread";
    EXPECT_FALSE(silent.connect_pending());
    (void)QUVO_SDK_sem_destroy(&stStop);
}
