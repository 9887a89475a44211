/* The session record while sessions come and go: the keep-alive switch, the trap relay
 * and the lookups work from the entry under its lock (run under ThreadSanitizer as well),
 * and the lookup by user ID finds the first of two sessions with one ID. */
#include "core_fixture.h"

#include <future>
#include <thread>

namespace
{
uint32_t loopback()
{
    uint32_t addr = 0;
    EXPECT_TRUE(qxp::ipv4_parse("127.0.0.1", &addr));
    return addr;
}

/* The session's firmware upgrade runs and waits for its trap (or neither). */
void set_updating(QX_SDK_USER_INFO_S *user, BOOL_T updating)
{
    qx::RecordLock record(user);
    ASSERT_TRUE(record.held());
    qx::Lock state(gpstUserStateMutex);
    user->stUpdateInfo.bUpdating = updating;
    user->stUpdateInfo.ulTrapToken = updating;
}

const UCHAR *bytes(const std::string &s)
{
    return reinterpret_cast<const UCHAR *>(s.data());
}

ULONG len(const std::string &s)
{
    return static_cast<ULONG>(s.size());
}

/* Makes the camera issue the given user IDs in turn, one per login. */
void issue_ids(fakedev::Device &dev, std::vector<std::string> ids)
{
    auto next = std::make_shared<std::atomic<size_t>>(0);
    dev.on("SDK-Login", [ids, next](const fakedev::Request &) {
        std::string id = ids[(*next)++ % ids.size()];
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" + fakedev::char_array("szUserID", id, 48) +
                                    "</QX-SDK-USER-LOGIN-INFO-S>");
    });
}
} // namespace

using SessionRaceTest = CoreTest;

TEST_F(SessionRaceTest, TheKeepAliveSwitchOfASessionThatHasGoneSendsNothing)
{
    std::string id = login();
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(id.c_str());
    ASSERT_NE(user, nullptr);
    ASSERT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_ChangeKeepAliveCheck(1, user), ERR_SDK_USER_NOT_EXIST);
    EXPECT_EQ(QX_SDK_ChangeKeepAliveCheck(0, user), ERR_SDK_USER_NOT_EXIST);
    EXPECT_EQ(dev.count("SDK-ChangeKeepAliveCheck"), 0u);
}

TEST_F(SessionRaceTest, TheSwitchStoresItsFlagOnlyInTheSessionItWasMadeFor)
{
    issue_ids(dev, {"first", "second"});
    std::string first = login();
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(first.c_str());
    ASSERT_NE(user, nullptr);

    /* while the device answers the switch, the session logs out and another one takes
     * its entry */
    std::promise<void> in_call, go_on;
    std::shared_future<void> released = go_on.get_future().share();
    dev.on("SDK-ChangeKeepAliveCheck", [&in_call, released](const fakedev::Request &) {
        in_call.set_value();
        released.wait();
        return fakedev::Reply::soap("<SDK-ChangeKeepAliveCheckResponse><pulResult>0</pulResult>"
                                    "</SDK-ChangeKeepAliveCheckResponse>");
    });
    auto call = std::async(std::launch::async, [user] { return QX_SDK_ChangeKeepAliveCheck(1, user); });
    in_call.get_future().wait();
    ASSERT_EQ(QX_SDK_Logout(first.c_str()), ERR_SDK_SUCCEED);
    std::string second = login();
    ASSERT_EQ(QX_SDK_GetUserByUserID(second.c_str()), user) << "the same entry";
    go_on.set_value();
    EXPECT_EQ(call.get(), ERR_SDK_SUCCEED);
    EXPECT_EQ(dev.requests("SDK-ChangeKeepAliveCheck").at(0).operation_node().child("pcUserID")->text, first);
    EXPECT_EQ(user->bStopKeepAlive, 0u) << "the new session is still kept alive";
}

TEST_F(SessionRaceTest, TheTrapRelayServesOnlyAnUpgradingSessionOfThatDevice)
{
    std::string id = login();
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(id.c_str());
    ASSERT_NE(user, nullptr);
    uint32_t other = 0;
    ASSERT_TRUE(qxp::ipv4_parse("127.0.0.2", &other));
    const std::string trap("0\x00\x02\x01\x01trap", 9); /* zero bytes are kept */
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(loopback(), bytes(trap), len(trap)), nullptr) << "no upgrade runs";
    {
        qx::RecordLock record(user);
        qx::Lock state(gpstUserStateMutex);
        user->stUpdateInfo.bUpdating = 1;
    }
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(loopback(), bytes(trap), len(trap)), nullptr) << "no trap wait";
    set_updating(user, 1);
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(other, bytes(trap), len(trap)), nullptr);
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(loopback(), bytes(trap), len(trap)), user);
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(user->stUpdateInfo.aucTrap), user->stUpdateInfo.ulTrapLen),
              trap);
    const std::string too_long(513, 't'); /* one byte more than the trap wait receives */
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(loopback(), bytes(too_long), len(too_long)), nullptr);
    EXPECT_EQ(user->stUpdateInfo.ulTrapLen, len(trap)) << "the stored trap is kept";
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(0, bytes(trap), len(trap)), nullptr);
    EXPECT_EQ(QX_SDK_GetUserByIPAddr(loopback(), nullptr, 0), nullptr);
    EXPECT_TRUE(Sink::get().logged("iuput param invalid: pstUserInfo["));
}

TEST_F(SessionRaceTest, TwoSessionsWithOneUserIdAreFoundInTableOrder)
{
    /* two logins to a camera that issues the same ID: the first entry is found, and after
     * its logout the second */
    std::string id = login();
    ASSERT_EQ(login(), id);
    ASSERT_EQ(QX_SDK_GetUserByUserID(id.c_str()), &gastUserList[0].stUserInfo);
    ASSERT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), &gastUserList[1].stUserInfo);
    ASSERT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
}

TEST_F(SessionRaceTest, SwitchTrapRelayAndLookupsWhileSessionsComeAndGo)
{
    const std::vector<std::string> ids = {"r0", "r1", "r2", "r3"};
    issue_ids(dev, ids);
    /* two records held across the churn, as a transfer holds its session's record while
     * the application may log out; the churn keeps reusing their two entries */
    std::vector<QX_SDK_USER_INFO_S *> records;
    for (int i = 0; i < 2; ++i)
    {
        records.push_back(QX_SDK_GetUserByUserID(login().c_str()));
        ASSERT_NE(records.back(), nullptr);
        set_updating(records.back(), 1);
    }
    std::atomic<bool> stop{false};
    std::atomic<int> switched{0}, relayed{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] { /* logouts and logins */
        for (size_t round = 2; round < 62; ++round)
        {
            EXPECT_EQ(QX_SDK_Logout(ids[(round - 2) % ids.size()].c_str()), ERR_SDK_SUCCEED);
            std::string id = login(); /* ids[round % 4] */
            if (QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID(id.c_str()))
                set_updating(user, 1);
        }
        stop = true;
    });
    threads.emplace_back([&] { /* the switch on the held records */
        while (!stop)
            for (QX_SDK_USER_INFO_S *user : records)
            {
                ULONG ret = QX_SDK_ChangeKeepAliveCheck(switched % 2, user);
                EXPECT_TRUE(ret == ERR_SDK_SUCCEED || ret == ERR_SDK_USER_NOT_EXIST) << ret;
                ++switched;
            }
    });
    threads.emplace_back([&] { /* the trap relay */
        while (!stop)
            if (QX_SDK_GetUserByIPAddr(loopback(), bytes("upgrade done"), len("upgrade done")))
                ++relayed;
    });
    threads.emplace_back([&] { /* copies for device calls */
        qx::Session session;
        while (!stop)
            for (const std::string &id : ids)
            {
                if (qx::get_session(id.c_str(), &session))
                {
                    EXPECT_EQ(std::string(session.stLoginInfo.szUserID), id);
                }
            }
    });
    for (std::thread &t : threads)
        t.join();
    EXPECT_GT(switched.load(), 0);
    EXPECT_GT(relayed.load(), 0);
}
