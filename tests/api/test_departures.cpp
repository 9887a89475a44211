/*
 * The exports of the image, lens and sensor-hub families that depart from the common
 * call: what the table of rows cannot say.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <type_traits>

#include "config_harness.h"

using qx_api_test::kFaultCode;
using qx_api_test::kFaultText;
using qx_api_test::kSourceName;
using qx_api_test::kUnknownUser;

namespace
{
class Departures : public CoreTest
{
protected:
    std::string session()
    {
        std::string id = login();
        dev.clear();
        Sink::get().clear();
        return id;
    }
    void answer(const std::string &op, const std::string &body)
    {
        dev.on(op, [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
    }
    void fault(const std::string &op)
    {
        dev.on(op, [](const fakedev::Request &) { return fakedev::Reply::fault11(kFaultText); });
    }
    /* The lines whose text starts with prefix. */
    std::vector<LogLine> lines_starting(const std::string &prefix)
    {
        std::vector<LogLine> found;
        for (const LogLine &l : Sink::get().log_lines())
            if (l.text.compare(0, prefix.size(), prefix) == 0)
                found.push_back(l);
        return found;
    }
    size_t index_of(const std::string &prefix)
    {
        std::vector<LogLine> lines = Sink::get().log_lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text.compare(0, prefix.size(), prefix) == 0)
                return i;
        return lines.size();
    }
};
} // namespace

/* The defog Get logs its stage line after the call whatever the outcome, with the code and
 * the values the caller's structure holds then. */
TEST_F(Departures, DefogStageLineAfterAFailureShowsTheCallersStructure)
{
    std::string user = session();
    fault("SDK-GetDefogCfg");
    QUVO_QX_DEFOG_CFG_S st{7, 8, 9};
    EXPECT_EQ(QX_SDK_GetDefogCfg(user.c_str(), &st), kFaultCode);
    std::vector<LogLine> stage = lines_starting("QX_SDK_GetDefogCfg S1T[");
    ASSERT_EQ(stage.size(), 1u);
    EXPECT_EQ(stage[0].level, 4u);
    EXPECT_EQ(stage[0].code, kFaultCode);
    EXPECT_EQ(stage[0].file, kSourceName);
    EXPECT_EQ(stage[0].text, "QX_SDK_GetDefogCfg S1T[" + std::to_string(st.ulStage1Time) + "] S2T[" +
                                 std::to_string(st.ulStage2Time) + "] S2L[" + std::to_string(st.ulStage2Level) + "]");
    EXPECT_LT(index_of("QX_SDK_GetDefogCfg fail"), index_of("QX_SDK_GetDefogCfg S1T["));
}

/* Without an argument check of their own, a NULL user ID goes to the session lookup, which
 * logs its own line. */
TEST_F(Departures, ExportsWithoutChecksHandANullUserToTheLookup)
{
    session();
    QUVO_QX_DEFOG_CFG_S st{};
    const std::pair<const char *, std::function<ULONG()>> calls[] = {
        {"QX_SDK_GetDefogCfg", [&] { return QX_SDK_GetDefogCfg(nullptr, &st); }},
        {"QX_SDK_SetDefogCfg", [&] { return QX_SDK_SetDefogCfg(nullptr, &st); }},
        {"QX_SDK_OneTimeFocus", [] { return QX_SDK_OneTimeFocus(nullptr); }},
    };
    for (const auto &c : calls)
    {
        SCOPED_TRACE(c.first);
        Sink::get().clear();
        EXPECT_EQ(c.second(), ERR_SDK_USER_NOT_EXIST);
        std::vector<LogLine> lookup = lines_starting("iuput param invalid: pstUserInfo[");
        ASSERT_EQ(lookup.size(), 1u);
        EXPECT_EQ(lookup[0].level, 4u);
        EXPECT_EQ(lookup[0].code, ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(lines_starting("User not exist: pcUserID[").size(), 1u);
        EXPECT_TRUE(dev.requests().empty());
    }
}

/* The laser Set accepts laser 8 only, after the session lookup, and sends the union's one
 * member by setting the caller's selector to 1. */
TEST_F(Departures, LaserSetAcceptsLaserEightOnly)
{
    std::string user = session();
    for (ULONG id : {7u, 9u})
    {
        SCOPED_TRACE(id);
        Sink::get().clear();
        QUVO_QX_LASER_CFG_S st{};
        st.ulLaserID = id;
        EXPECT_EQ(QX_SDK_SetLaserCfg(user.c_str(), 1, &st), ERR_SDK_INPUT_PARAM_INVALID);
        std::vector<LogLine> lines = Sink::get().log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "Invalid LaserID: " + std::to_string(id));
        EXPECT_EQ(lines[0].level, 4u);
        EXPECT_EQ(lines[0].code, ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(lines[0].file, kSourceName);
        EXPECT_EQ(st.lUnionSelector, 0);
        EXPECT_EQ(QX_SDK_SetLaserCfg(kUnknownUser, 1, &st), ERR_SDK_USER_NOT_EXIST) << "the session comes first";
    }
    EXPECT_TRUE(dev.requests().empty());

    answer("SDK-SetLaserCfg", "<SDK-SetLaserCfgResponse><pulResult>0</pulResult></SDK-SetLaserCfgResponse>");
    QUVO_QX_LASER_CFG_S st{};
    st.ulLaserID = 8;
    st.unParam.stLaser.usFarThreshold = 120;
    st.unParam.stLaser.usInstallHeight = 6;
    EXPECT_EQ(QX_SDK_SetLaserCfg(user.c_str(), 1, &st), ERR_SDK_SUCCEED);
    EXPECT_EQ(st.lUnionSelector, 1) << "left in the caller's structure";
    std::vector<fakedev::Request> reqs = dev.requests("SDK-SetLaserCfg");
    ASSERT_EQ(reqs.size(), 1u);
    fakedev::Node op = reqs[0].operation_node();
    const fakedev::Node *cfg = op.child("pstQxLaserCfg");
    ASSERT_NE(cfg, nullptr);
    EXPECT_EQ(cfg->child_names(), (std::vector<std::string>{"ulLaserID", "stLaser"}));
    ASSERT_NE(cfg->child("stLaser"), nullptr);
    ASSERT_NE(cfg->child("stLaser")->child("usFarThreshold"), nullptr);
    EXPECT_EQ(cfg->child("stLaser")->child("usFarThreshold")->text, "120");

    /* also when the call then fails */
    fault("SDK-SetLaserCfg");
    QUVO_QX_LASER_CFG_S failing{};
    failing.ulLaserID = 8;
    EXPECT_EQ(QX_SDK_SetLaserCfg(user.c_str(), 1, &failing), kFaultCode);
    EXPECT_EQ(failing.lUnionSelector, 1);
}

/* The traffic-parameter exports ignore their channel: the device is asked for channel 0. */
TEST_F(Departures, TrafficParametersAlwaysSendChannelZero)
{
    std::string user = session();
    answer("SDK-SetTrafficParaCfg", "<SDK-SetTrafficParaCfgResponse><pulResult>0</pulResult></SDK-SetTrafficParaCfgResponse>");
    answer("SDK-GetTrParaServerCfg", "<QUVO-QX-TRAFFIC-PARAM-SERVER-CFG-S/>");
    QUVO_QX_TRAFFIC_PARAM_CFG_S para{};
    QUVO_QX_TRAFFIC_PARAM_SERVER_CFG_S server{};
    EXPECT_EQ(QX_SDK_SetTrafficParaCfg(user.c_str(), 2, &para), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_GetTrParaServerCfg(user.c_str(), 2, &server), ERR_SDK_SUCCEED);
    for (const char *op : {"SDK-SetTrafficParaCfg", "SDK-GetTrParaServerCfg"})
    {
        std::vector<fakedev::Request> reqs = dev.requests(op);
        ASSERT_EQ(reqs.size(), 1u) << op;
        fakedev::Node node = reqs[0].operation_node();
        const fakedev::Node *ch = node.child("ulChannel");
        ASSERT_NE(ch, nullptr) << op;
        EXPECT_EQ(ch->text, "0") << op;
    }
}

/* The two sensor-hub exports with the C calling convention keep it (it differs on 32-bit
 * Windows): a caller's cdecl function pointer takes them as they are. */
TEST_F(Departures, SensorHubExtendedSettingsUseTheCConvention)
{
    using Get = ULONG(QX_SDK_CDECL *)(const CHAR *, QUVO_QX_IS_CFG_EX_S *);
    using Set = ULONG(QX_SDK_CDECL *)(const CHAR *, const QUVO_QX_IS_CFG_EX_S *);
    static_assert(std::is_same<decltype(&QX_SDK_GetIsCfgEx), Get>::value, "cdecl Get");
    static_assert(std::is_same<decltype(&QX_SDK_SetICfgEx), Set>::value, "cdecl Set");
    std::string user = session();
    answer("SDK-GetIsCfgEx", "<QUVO-QX-IS-CFG-EX-S><ulRFIDAttenuation>6</ulRFIDAttenuation></QUVO-QX-IS-CFG-EX-S>");
    answer("SDK-SetIsCfgEx", "<SDK-SetIsCfgExResponse><pulRet>0</pulRet></SDK-SetIsCfgExResponse>");
    Get get = &QX_SDK_GetIsCfgEx;
    Set set = &QX_SDK_SetICfgEx;
    QUVO_QX_IS_CFG_EX_S st{};
    EXPECT_EQ(get(user.c_str(), &st), ERR_SDK_SUCCEED);
    EXPECT_EQ(st.ulRFIDAttenuation, 6u);
    EXPECT_EQ(set(user.c_str(), &st), ERR_SDK_SUCCEED);
    EXPECT_EQ(dev.count("SDK-SetIsCfgEx"), 1u);
}

namespace
{
using Timeouts = Departures;
using Concurrent = Departures;

struct DelayCase
{
    const char *what;
    const char *op;
    std::string answer;     /* sent after the delay */
    int delay_s;
    std::function<ULONG(const char *)> call;
    ULONG result;           /* 357: the receive time-out, which leaves no fault text */
    double min_s, max_s;    /* when the call returns */
};
} // namespace

/* Against a camera that answers late: the video-in mode Set gives up after 30 s where its
 * Get waits the usual 40 s; the sensor-hub port Get gives up after 20 s where the other
 * sensor-hub Gets wait 40 s. */
TEST_F(Timeouts, ShortenedReceiveTimeouts)
{
    std::string user = session();
    QUVO_QX_VIDEOIN_MODE_CFG_S mode{};
    QUVO_QX_IS_PORT_INFO_S port{};
    port.stPortTypeInfo.ulPortId = 3;
    QUVO_QX_PORTS_STAT_S ports{};
    const DelayCase cases[] = {
        {"video-in mode Set", "SDK-SetVideoInModeCfg",
         "<SDK-SetVideoInModeCfgResponse><pulResult>0</pulResult></SDK-SetVideoInModeCfgResponse>", 32,
         [&](const char *u) { return QX_SDK_SetVideoInModeCfg(u, 0, &mode); }, ERR_SDK_COMMON_FAIL, 29.0, 31.5},
        {"video-in mode Get", "SDK-GetVideoInModeCfg", "<QUVO-QX-VIDEOIN-MODE-CFG-S/>", 32,
         [&](const char *u) { return QX_SDK_GetVideoInModeCfg(u, 0, &mode); }, ERR_SDK_SUCCEED, 31.5, 39.0},
        {"sensor-hub port Get", "SDK-GetIsPortCfg", "<QUVO-QX-IS-PORT-INFO-S/>", 22,
         [&](const char *u) { return QX_SDK_GetIsPortCfg(u, &port); }, ERR_SDK_COMMON_FAIL, 19.0, 21.5},
        {"sensor-hub ports Get", "SDK-GetIsPortsStat", "<QUVO-QX-PORTS-STAT-S/>", 22,
         [&](const char *u) { return QX_SDK_GetIsPortsStat(u, &ports); }, ERR_SDK_SUCCEED, 21.5, 29.0},
    };
    for (const DelayCase &c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string body = c.answer;
        const int delay = c.delay_s;
        dev.on(c.op, [body, delay](const fakedev::Request &) {
            std::this_thread::sleep_for(std::chrono::seconds(delay));
            return fakedev::Reply::soap(body);
        });
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(c.call(user.c_str()), c.result);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_GE(s, c.min_s);
        EXPECT_LT(s, c.max_s);
    }
}

/* Each call owns its context: calls for one session run side by side, and each caller
 * gets its own answer. */
TEST_F(Concurrent, CallsForOneSessionRunSideBySide)
{
    std::string user = session();
    dev.on("SDK-GetExposureCfg", [](const fakedev::Request &r) {
        fakedev::Node op = r.operation_node();
        const fakedev::Node *ch = op.child("ulChlId");
        return fakedev::Reply::soap("<QUVO-QX-EXPOSURE-CFG-S><ulImageType>" + (ch ? ch->text : std::string("0")) +
                                    "</ulImageType></QUVO-QX-EXPOSURE-CFG-S>");
    });
    answer("SDK-SetDefogCfg", "<SDK-SetDefogCfgResponse><pulResult>0</pulResult></SDK-SetDefogCfgResponse>");
    constexpr int kThreads = 8, kCalls = 10;
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
            {
                QUVO_QX_EXPOSURE_CFG_S st{};
                if (QX_SDK_GetExposureCfg(user.c_str(), 100 + t, 0, &st) != ERR_SDK_SUCCEED ||
                    st.ulImageType != static_cast<ULONG>(100 + t))
                    ++wrong;
                QUVO_QX_DEFOG_CFG_S defog{};
                if (QX_SDK_SetDefogCfg(user.c_str(), &defog) != ERR_SDK_SUCCEED)
                    ++wrong;
            }
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(dev.count("SDK-GetExposureCfg"), static_cast<size_t>(kThreads * kCalls));
}
