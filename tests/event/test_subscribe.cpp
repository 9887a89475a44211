/* Subscriptions: the Subscribe and Unsubscribe on the wire, the five slots of a
 * session, the instance numbers, the subscription at login and the cancellations at
 * logout, and the alarm callback's registration. */
#include "event_fixture.h"

#include <algorithm>

using SubscribeTest = EventTest;

namespace
{
/* The subscriptions one session holds. */
constexpr int kSlots = 5;

/* The subscription's initial termination time by the local year, as the device is told:
 * "P" + (2037 - year) + "Y", and never less than one year ("P1Y") from 2036 on. */
const struct
{
    ULONG year;
    const char *text;
} kTerminationTexts[] = {
    {2024, "P13Y"},
    {2025, "P12Y"},
    {2026, "P11Y"},
    {2027, "P10Y"},
    {2028, "P9Y"},
    {2029, "P8Y"},
    {2030, "P7Y"},
    {2031, "P6Y"},
    {2032, "P5Y"},
    {2033, "P4Y"},
    {2034, "P3Y"},
    {2035, "P2Y"},
    {2036, "P1Y"},
    {2037, "P1Y"},
    {2038, "P1Y"},
    {2039, "P1Y"},
    {2040, "P1Y"},
    {2041, "P1Y"},
    {2042, "P1Y"},
    {2043, "P1Y"},
    {2044, "P1Y"},
    {2045, "P1Y"},
};

const char *termination_text(ULONG year)
{
    for (const auto &c : kTerminationTexts)
        if (c.year == year)
            return c.text;
    return nullptr;
}
} // namespace

TEST_F(SubscribeTest, LoginSubscribesToTheStatusTopicsWithAVerifiedDigest)
{
    auto reqs = dev.requests("Subscribe");
    ASSERT_EQ(reqs.size(), 1u);
    const fakedev::Request &r = reqs[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.target, "/") << "posted to the device address and port, without a path";
    EXPECT_TRUE(r.has_header("SOAPAction"));
    EXPECT_EQ(r.header("SOAPAction"), "\"\"");

    fakedev::TokenCheck check = fakedev::check_password_digest(r, cfg.user, cfg.password);
    EXPECT_TRUE(check.ok) << check.why;
    fakedev::Node env = r.envelope();
    EXPECT_EQ(env.attrs.at("xmlns:SOAP-ENV"), "http://schemas.xmlsoap.org/soap/envelope/");
    const fakedev::Node *security = env.child("Header")->child("Security");
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(security->attrs.at("SOAP-ENV:mustUnderstand"), "1");

    fakedev::Node op = r.operation_node();
    EXPECT_EQ(op.name, "wsnt:Subscribe");
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"ConsumerReference", "Filter", "InitialTerminationTime"}));
    const fakedev::Node *consumer = op.child("ConsumerReference");
    EXPECT_EQ(consumer->child_names(), std::vector<std::string>{"Address"});
    EXPECT_EQ(consumer->child("Address")->name, "wsa5:Address");
    EXPECT_EQ(consumer->child("Address")->text, "http://127.0.0.1:" + std::to_string(gusEventServerPort.load()));
    const fakedev::Node *filter = op.child("Filter");
    EXPECT_EQ(filter->child_names(), std::vector<std::string>{"TopicExpression"});
    const fakedev::Node *topic = filter->child("TopicExpression");
    EXPECT_EQ(topic->attrs, (std::map<std::string, std::string>{{"Dialect", fakedev::kStatusDialect}}));
    EXPECT_TRUE(topic->children.empty());
    EXPECT_EQ(topic->text, "");
    EXPECT_NE(r.body.find("<wsnt:TopicExpression Dialect=\"" + std::string(fakedev::kStatusDialect) +
                          "\"></wsnt:TopicExpression>"),
              std::string::npos)
        << "a start and an end tag with nothing between";
    ULONG aulNow[QUVO_SDK_TM_COUNT] = {0};
    const ULONG ulYear = QUVO_SDK_localtime(aulNow)[QUVO_SDK_TM_YEAR];
    const char *expected = termination_text(ulYear);
    ASSERT_NE(expected, nullptr) << "the year " << ulYear << " is missing from kTerminationTexts";
    EXPECT_EQ(op.child("InitialTerminationTime")->text, expected);

    QX_SDK_SUBSCRIBE_SLOT_S s = slot(0);
    EXPECT_EQ(s.ulInstance, 1u) << "the number after the first '=' of the address";
    EXPECT_EQ(s.ulSubscribeType, static_cast<ULONG>(QX_SDK_SUBSCRIBE_STATUS));
    EXPECT_EQ(std::string(s.szAddress), status_address);
    for (int i = 1; i < kSlots; ++i)
        EXPECT_EQ(slot(i).ulInstance, qx::kSubscribeFree);
}

TEST(SubscribeTerms, TheTerminationTimeIsNeverBelowOneYear)
{
    for (const auto &c : kTerminationTexts)
    {
        char text[32];
        qx::event_termination_time(c.year, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.year;
    }
    const struct
    {
        ULONG year;
        const char *text;
    } cases[] = {{0, "P2037Y"}, {2100, "P1Y"}};
    for (const auto &c : cases)
    {
        char text[32];
        qx::event_termination_time(c.year, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.year;
    }
}

TEST_F(SubscribeTest, TheAlarmSubscriptionCarriesTheConcreteSetDialect)
{
    std::string address = subscribe_alarms();
    auto reqs = dev.requests("Subscribe");
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[1].operation_node().child("Filter")->child("TopicExpression")->attrs.at("Dialect"),
              fakedev::kAlarmDialect);
    EXPECT_EQ(std::string(slot(1).szAddress), address);
    EXPECT_EQ(slot(1).ulSubscribeType, static_cast<ULONG>(QX_SDK_SUBSCRIBE_ALARM));
}

TEST_F(SubscribeTest, RefusedRequestsSendNothing)
{
    ULONG instance = 0;
    int param = 0;
    dev.clear();
    Sink::get().clear();
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(nullptr, QX_SDK_SUBSCRIBE_STATUS, nullptr, &instance), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_STATUS, nullptr, nullptr),
              ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_EVENT_Subscribe("nobody", QX_SDK_SUBSCRIBE_STATUS, nullptr, &instance), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[nobody] "));
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, nullptr, &instance),
              ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged("input param invalid, pSubscribeParam["));
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_DELETED, &param, &instance), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Subscribe type invalid, enSubscribeType[2]"));
    EXPECT_EQ(dev.count("Subscribe"), 0u);
}

TEST_F(SubscribeTest, ASixthSubscriptionIsRefusedBeforeAnythingIsSent)
{
    for (int i = 1; i < kSlots; ++i)
        subscribe_alarms();
    dev.clear();
    ULONG instance = 0;
    int param = 0;
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUBSCRIBE_FULL);
    EXPECT_EQ(dev.count("Subscribe"), 0u);
    ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), 3), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
    EXPECT_EQ(slot(2).ulInstance, instance) << "the freed slot is taken again";
}

TEST_F(SubscribeTest, TheInstanceComesFromTheAddressOrIsTheLibrarysOwn)
{
    const ULONG kOwn = 0xFFFFFFF0u; /* marks "one of the library's own" in the table */
    struct
    {
        const char *suffix; /* of the address the device returns */
        ULONG preset;       /* the caller's value */
        ULONG instance;
    } cases[] = {
        {"/sub?Idx=12", 0, 12},
        {"/sub?Idx=12&x=7", 0, 12},
        {"/sub?Idx=0", 5, 0},
        {"/sub/without/number", 77, 77},
        {"/sub?Idx=abc", 78, 78},
        {"/sub/without/number", qx::kSubscribeFree, kOwn},
        {"/sub/without/number", 1, kOwn}, /* the status subscription holds 1 */
        {"/sub?Idx=4294967295", qx::kSubscribeFree, kOwn},
        {"/sub?Idx=99999999999999999999", qx::kSubscribeFree, kOwn},
    };
    for (const auto &c : cases)
    {
        std::string address = "http://127.0.0.1:" + std::to_string(dev.port()) + c.suffix;
        dev.on("Subscribe", [address](const fakedev::Request &) {
            return fakedev::Reply::soap(fakedev::subscribe_response(address));
        });
        ULONG instance = c.preset;
        int param = 0;
        ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED)
            << c.suffix;
        if (c.instance == kOwn)
        {
            EXPECT_NE(instance, qx::kSubscribeFree) << c.suffix;
            EXPECT_NE(instance, 1u) << c.suffix;
        }
        else
            EXPECT_EQ(instance, c.instance) << c.suffix;
        EXPECT_EQ(slot(1).ulInstance, instance) << c.suffix;
        EXPECT_EQ(std::string(slot(1).szAddress), address);
        ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_SUCCEED) << c.suffix;
        EXPECT_EQ(slot(1).ulInstance, qx::kSubscribeFree);
    }
}

TEST_F(SubscribeTest, SubscriptionsWithoutANumberGetDistinctInstances)
{
    std::string address = "http://127.0.0.1:" + std::to_string(dev.port()) + "/sub";
    dev.on("Subscribe", [address](const fakedev::Request &) {
        return fakedev::Reply::soap(fakedev::subscribe_response(address));
    });
    std::vector<ULONG> got;
    for (int i = 0; i < 3; ++i)
    {
        ULONG instance = qx::kSubscribeFree;
        int param = 0;
        ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
        got.push_back(instance);
    }
    std::sort(got.begin(), got.end());
    EXPECT_EQ(std::unique(got.begin(), got.end()), got.end());
    EXPECT_EQ(std::count(got.begin(), got.end(), 1u), 0);
}

TEST_F(SubscribeTest, ADeviceFaultGives357AndAnAnswerWithoutAddressRecordsNothing)
{
    dev.on("Subscribe", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:NotAuthorized"); });
    ULONG instance = 0;
    int param = 0;
    Sink::get().clear();
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_COMMON_FAIL);
    bool logged = false;
    for (const LogLine &l : Sink::get().log_lines())
        logged = logged || (l.text == "soap_call___tes_np__Subscribe fail" && l.code == ERR_SDK_NOT_AUTHORIZED);
    EXPECT_TRUE(logged) << "logged with the mapped code, which is not returned";

    dev.on("Subscribe", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<wsnt:SubscribeResponse xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\">"
                                    "</wsnt:SubscribeResponse>");
    });
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_COMMON_FAIL);
    for (int i = 1; i < kSlots; ++i)
        EXPECT_EQ(slot(i).ulInstance, qx::kSubscribeFree);
}

TEST_F(CoreTest, ALoginWhoseSubscriptionFailsStillSucceeds)
{
    /* the plain camera has no event service */
    std::string id = login();
    EXPECT_EQ(id, cfg.user_id);
    bool logged = false;
    for (const LogLine &l : Sink::get().log_lines())
        logged = logged || (l.text == "Subscribe event fail, type:1 " && l.level == QX_SDK_LOG_ERROR);
    EXPECT_TRUE(logged);
}

TEST_F(SubscribeTest, UnsubscribePostsToTheSubscriptionAndFreesTheSlot)
{
    dev.clear();
    ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), 1), ERR_SDK_SUCCEED);
    auto reqs = dev.requests("Unsubscribe");
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].target, "/onvif/Events/SubManager?Idx=1");
    EXPECT_EQ(reqs[0].header("SOAPAction"), "\"\"");
    fakedev::TokenCheck check = fakedev::check_password_digest(reqs[0], cfg.user, cfg.password);
    EXPECT_TRUE(check.ok) << check.why;
    EXPECT_EQ(check.id, user_id);
    fakedev::Node op = reqs[0].operation_node();
    EXPECT_EQ(op.name, "wsnt:Unsubscribe");
    EXPECT_TRUE(op.children.empty());
    EXPECT_EQ(op.text, "");
    QX_SDK_SUBSCRIBE_SLOT_S s = slot(0);
    EXPECT_EQ(s.ulInstance, qx::kSubscribeFree);
    EXPECT_EQ(s.ulSubscribeType, static_cast<ULONG>(QX_SDK_SUBSCRIBE_DELETED));
    EXPECT_STREQ(s.szAddress, "");
}

TEST_F(SubscribeTest, UnsubscribeOfNoSubscriptionSendsNothing)
{
    dev.clear();
    Sink::get().clear();
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), 42), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), qx::kSubscribeFree), ERR_SDK_SUCCEED)
        << "a free slot never matches";
    EXPECT_TRUE(Sink::get().logged("no need to unsubscribe, ulInstance[42] "));
    EXPECT_EQ(dev.count("Unsubscribe"), 0u);
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(nullptr, 1), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe("nobody", 1), ERR_SDK_USER_NOT_EXIST);
}

TEST_F(SubscribeTest, AFailedUnsubscribeReturnsTheMappedCodeAndKeepsTheSlot)
{
    dev.on("Unsubscribe", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:InvalidArgs"); });
    EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), 1), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged("soap_call___tes_sm__Unsubscribe fail"));
    EXPECT_EQ(slot(0).ulInstance, 1u);
}

TEST_F(SubscribeTest, TheTokenIsPostedOnlyToTheDevice)
{
    /* a device that hands out subscription addresses on other hosts */
    const char *addresses[] = {"http://10.9.8.7:80/sub?Idx=5", "http://localhost:" , "https://127.0.0.1/sub?Idx=6",
                               "http://127.0.0.10/sub?Idx=7", "http://127.0.0.1@10.9.8.7/sub?Idx=8"};
    for (const char *a : addresses)
    {
        std::string address = a;
        if (address == "http://localhost:")
            address += std::to_string(dev.port()) + "/sub?Idx=9";
        dev.on("Subscribe", [address](const fakedev::Request &) {
            return fakedev::Reply::soap(fakedev::subscribe_response(address));
        });
        ULONG instance = 0;
        int param = 0;
        ASSERT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_ALARM, &param, &instance), ERR_SDK_SUCCEED);
        dev.clear();
        Sink::get().clear();
        EXPECT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), instance), ERR_SDK_COMMON_FAIL) << address;
        EXPECT_EQ(dev.count("Unsubscribe"), 0u);
        EXPECT_TRUE(Sink::get().logged("is not on the device[127.0.0.1], not unsubscribed")) << address;
        EXPECT_EQ(slot(1).ulInstance, instance) << "the slot stays";
        QX_SDK_USER_INFO_S *u = QX_SDK_GetUserByUserID(user_id.c_str());
        qx::Lock state(gpstUserStateMutex);
        u->astSubscribe[1].ulInstance = qx::kSubscribeFree;
    }
}

TEST_F(SubscribeTest, LogoutCancelsTheSessionsSubscriptionsFirst)
{
    subscribe_alarms();
    subscribe_alarms();
    dev.clear();
    ASSERT_EQ(QX_SDK_Logout(user_id.c_str()), ERR_SDK_SUCCEED);
    std::vector<std::string> ops;
    for (const fakedev::Request &r : dev.requests())
        ops.push_back(r.operation() + " " + r.target);
    EXPECT_EQ(ops, (std::vector<std::string>{"Unsubscribe /onvif/Events/SubManager?Idx=1",
                                             "Unsubscribe /onvif/Events/SubManager?Idx=2",
                                             "Unsubscribe /onvif/Events/SubManager?Idx=3", "SDK-Logout /"}));
}

TEST_F(SubscribeTest, LogoutOfASilentDeviceGivesUpAfterTheFirstCancellation)
{
    subscribe_alarms();
    dev.on("Unsubscribe", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    dev.clear();
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(QX_SDK_Logout(user_id.c_str()), ERR_SDK_SUCCEED);
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(dev.count("Unsubscribe"), 1u);
    EXPECT_EQ(dev.count("SDK-Logout"), 1u);
    EXPECT_LT(took, std::chrono::seconds(5));
}

class KeepAliveDropTest : public EventTest
{
protected:
    void SetUp() override
    {
        qx::set_keepalive_interval(100);
        EventTest::SetUp();
    }
};

TEST_F(KeepAliveDropTest, ASessionDroppedByTheKeepAliveIsNotUnsubscribed)
{
    /* the session's device answers events but refuses the keep-alives: the session is dropped */
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:sdk user invalid"); });
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(10)));
    EXPECT_EQ(EventSink::get().status_reports()[0].type, static_cast<ULONG>(QX_SDK_REPORT_USER_OFFLINE));
    EXPECT_EQ(QX_SDK_GetUserByUserID(user_id.c_str()), nullptr);
    EXPECT_EQ(dev.count("Unsubscribe"), 0u);
}

/* Two callbacks to tell apart (stdcall on Windows, which no lambda converts to). */
static void QX_SDK_STDCALL first_alarm_callback(const CHAR *, QX_SDK_ALARM_INFO_S *) {}
static void QX_SDK_STDCALL second_alarm_callback(const CHAR *, QX_SDK_ALARM_INFO_S *) {}

TEST(AlarmCallback, RegistrationChecksItsArguments)
{
    QX_SDK_ALARM_TRAP_PF f = first_alarm_callback;
    QX_SDK_ALARM_TRAP_PF g = second_alarm_callback;
    EXPECT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(f, nullptr, 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(f, "", 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(g, "192.168.1.2", 0), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(gpfAlarmTrapCallBack.load(), f);
    EXPECT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(nullptr, nullptr, 0), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(gpfAlarmTrapCallBack.load(), f) << "the previous callback stays registered";
    EXPECT_EQ(QX_SDK_EVENT_RegAlarmTrapCallBack(g, "192.168.1.2", 5000), ERR_SDK_SUCCEED);
    EXPECT_EQ(gpfAlarmTrapCallBack.load(), g);
    gpfAlarmTrapCallBack = nullptr;
}
