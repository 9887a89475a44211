/* The message deadline of the device calls: a peer that keeps each wait for it short, by
 * sending (or taking) a little before every wait ends, holds a message for the receive
 * time-out and no longer; a call that carries files keeps going while its data moves. */
#include "core_fixture.h"

#include <functional>

#include "qx_ops.h"
#include "qx_sdk_stop.h"
#include "qx_soap_context.h"
#include "stdsoap2.h"

namespace
{
using Clock = std::chrono::steady_clock;

long long ms_since(Clock::time_point t0)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count();
}

const char kKeepAliveAnswer[] = "<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>";

/* "SDK-UserKeepAlive" for pcUserID on the context, to the device; the toolkit's outcome. */
int keepalive(qx::SoapContext &ctx, const fakedev::Device &dev, char *pcUserID)
{
    const std::string endpoint = "http://127.0.0.1:" + std::to_string(dev.port());
    int lResult = 0;
    return soap_call_SDK_UserKeepAlive(ctx.get(), endpoint.c_str(), nullptr, pcUserID, &lResult);
}

void *refuse_file(struct soap *, void *, const char *, const char *, const char *, enum soap_mime_encoding)
{
    return nullptr;
}
} // namespace

TEST(MessageDeadline, AnAnswerThatKeepsComingEndsAtTheReceiveTimeOutUnlessTheContextCarriesFiles)
{
    /* a whole answer, one byte every few milliseconds: about 1.5 s in all, each wait for
     * the next byte far below every time-out of the cases */
    const std::string answer = fakedev::Reply::soap(kKeepAliveAnswer).bytes;
    const fakedev::Reply drip = fakedev::Reply::drip(answer, std::max(1, static_cast<int>(1500 / answer.size())));
    /* a header, then a blank only every 1.7 s: the wait after the first blank must end
     * with the deadline, 0.3 s later, not run the receive time-out of 2 s */
    const fakedev::Reply pauses = fakedev::Reply::trickle(fakedev::Reply::trickle_head(), 1700);
    QUVO_SDK_SEM_S stStop; /* never posted */
    ASSERT_EQ(QUVO_SDK_sem_init(&stStop), 0u);

    struct Case
    {
        const char *name;
        const fakedev::Reply &reply;
        int ctor_timeout;
        std::function<void(struct soap *)> setup;
        long long deadline_ms; /* 0: the answer is read whole */
    } cases[] = {
        {"a receive time-out of one second", drip, 1, [](struct soap *) {}, 1000},
        {"the time-out changed after the context was made", drip, 40,
         [](struct soap *soap) { soap->recv_timeout = -500000; }, 500},
        {"a stoppable context", pauses, 40,
         [&](struct soap *soap) {
             soap->recv_timeout = 2;
             ASSERT_EQ(qx::stop_calls_with(soap, &stStop), ERR_SDK_SUCCEED);
         },
         2000},
        {"a context that carries files", drip, 40,
         [](struct soap *soap) {
             soap->recv_timeout = -500000;
             soap->fmimewriteopen = refuse_file;
         },
         0},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        fakedev::Device dev;
        dev.otherwise([&c](const fakedev::Request &) { return c.reply; });
        qx::SoapContext ctx(c.ctor_timeout);
        ASSERT_TRUE(ctx);
        c.setup(ctx.get());
        char szUserID[] = "1001";
        const Clock::time_point t0 = Clock::now();
        const int iError = keepalive(ctx, dev, szUserID);
        const long long llMs = ms_since(t0);
        if (c.deadline_ms == 0)
        {
            EXPECT_EQ(iError, SOAP_OK);
            EXPECT_GT(llMs, 1000) << "read to its end, past the receive time-out";
            continue;
        }
        EXPECT_NE(iError, SOAP_OK);
        EXPECT_EQ(ctx.get()->errnum, 0) << "ended as a time-out";
        EXPECT_GE(llMs, c.deadline_ms - 50);
        EXPECT_LT(llMs, c.deadline_ms + 1000);
    }
    EXPECT_FALSE(qx::stop_pending(&stStop));
    (void)QUVO_SDK_sem_destroy(&stStop);
}

TEST(MessageDeadline, ARequestThatThePeerTakesSlowlyEndsAtTheReceiveTimeOut)
{
    /* the peer drains 64 KiB every 0.2 s: the wait for room never reaches the one-second
     * send time-out, and the 8-MiB request would take half a minute */
    fakedev::Device dev;
    dev.take_slowly(64 * 1024, 200);
    qx::SoapContext ctx(1);
    ASSERT_TRUE(ctx);
    std::string big(8 * 1024 * 1024, 'u');
    const Clock::time_point t0 = Clock::now();
    const int iError = keepalive(ctx, dev, &big[0]);
    const long long llMs = ms_since(t0);
    EXPECT_EQ(iError, SOAP_EOF);
    EXPECT_EQ(ctx.get()->errnum, 0) << "ended as a time-out";
    EXPECT_GE(llMs, 950);
    EXPECT_LT(llMs, 2000);
}

/* The exported calls on a device that sends its HTTP header and then a blank every 0.2 s,
 * with every message's deadline cut to one second (their own receive time-outs are 40 s). */
class DeadlineCallTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        qx::set_message_deadline_cap(kCapMs);
    }
    void TearDown() override
    {
        qx::set_message_deadline_cap(0);
        CoreTest::TearDown();
    }
    static constexpr long long kCapMs = 1000;
};

TEST_F(DeadlineCallTest, EveryCallEndsWithinItsTimeOutPlusASecond)
{
    const std::string id = login();
    ASSERT_FALSE(id.empty());
    QUVO_QX_PTZ_CFG_S stPtz;
    QUVO_QX_SYSTEM_TIME_INFO_S stTime;
    ULONG ulInstance = 0;
    QX_SDK_USER_LOGIN_INFO_S stLogin = login_record(cfg.password);
    struct Case
    {
        const char *name;
        const char *operation; /* the request the device takes and then trickles its answer to */
        std::function<ULONG()> call;
        bool fails; /* a logout ends the session here whatever the device says */
    } cases[] = {
        {"configuration", "SDK-GetPtzCfg", [&] { return QX_SDK_GetPtzCfg(id.c_str(), 1, &stPtz); }, true},
        {"ONVIF", "GetSystemDateAndTime", [&] { return QX_SDK_ONVIF_GetSysDateAndTime(id.c_str(), &stTime); }, true},
        {"event subscription", "Subscribe",
         [&] { return QX_SDK_EVENT_Subscribe(id.c_str(), QX_SDK_SUBSCRIBE_STATUS, nullptr, &ulInstance); }, true},
        {"logout", "SDK-Logout", [&] { return QX_SDK_Logout(id.c_str()); }, false},
        {"login", "SDK-Login", [&] { return QX_SDK_Login(&stLogin); }, true},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        dev.on(c.operation, [](const fakedev::Request &) {
            return fakedev::Reply::trickle(fakedev::Reply::trickle_head(), 200);
        });
        const Clock::time_point t0 = Clock::now();
        const ULONG ulRet = c.call();
        const long long llMs = ms_since(t0);
        EXPECT_EQ(dev.count(c.operation), 1u) << "the device took the request";
        EXPECT_EQ(ulRet != ERR_SDK_SUCCEED, c.fails) << ulRet;
        EXPECT_GE(llMs, kCapMs - 50);
        EXPECT_LT(llMs, kCapMs + 1000);
    }
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), nullptr) << "logged out";
}
