/* The library's stop during an upgrade's call to a device that does not answer: the stop
 * ends the call at once instead of after its time-out, waits for the upgrade's threads
 * and nothing is reported. And the upload of a file to a device that takes no more. */
#include "fakedev_stalled.h"
#include "qx_sdk_stop.h"
#include "qx_sdk_transfer_io.h"
#include "stdsoap2.h"
#include "upgrade_fixture.h"

namespace
{
enum class Start
{
    Firmware,
    Patch,
    Module
};

struct HungCall
{
    const char *name;
    Start start;
    const char *silent;  /* the operation the device reads and never answers */
    const char *refused; /* answered with a fault before (or ""): leads to the silent one */
    int timeout_s;       /* the time-out of the silent call */
};

void PrintTo(const HungCall &c, std::ostream *os)
{
    *os << c.name;
}

const HungCall kHungCalls[] = {
    {"notice", Start::Firmware, "SDK-NotifyUpdate", "", 40},
    {"file", Start::Firmware, "SDK-SendData", "", 10},
    {"flashing", Start::Firmware, "SDK-StartUpdate", "", 40},
    {"failure_notice", Start::Firmware, "SDK-UpdateFail", "SDK-SendData", 40},
    {"patch_file", Start::Patch, "SDK-SendFile", "", 10},
    {"patch_activation", Start::Patch, "SDK-PatchUpgrade", "", 40},
    {"module_file", Start::Module, "SDK-SendFile", "", 10},
    {"module_activation", Start::Module, "SDK-VKDUpgrade", "", 40},
};
} // namespace

class UpgradeStopTest : public UpgradeTest
{
protected:
    /* Stops the library, which must come back well within a third of the hung call's
     * time-out; the upgrade's threads have ended and nothing was reported. */
    void expect_prompt_stop(int timeout_s)
    {
        const auto t0 = std::chrono::steady_clock::now();
        qx_test::bounded_cleanup();
        const auto waited = std::chrono::steady_clock::now() - t0;
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), timeout_s * 1000 / 3)
            << "milliseconds";
        EXPECT_TRUE(Sink::get().report_events().empty());
        ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    }
};

class HungCallTest : public UpgradeStopTest, public ::testing::WithParamInterface<HungCall>
{
};

TEST_P(HungCallTest, TheStopEndsTheCallAtOnceWithoutAReport)
{
    const HungCall &c = GetParam();
    dev.on(c.silent, [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    if (*c.refused)
        dev.on(c.refused, [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:InputParamInvalid"); });
    ULONG ulRet = ERR_SDK_COMMON_FAIL;
    switch (c.start)
    {
    case Start::Firmware:
        ulRet = QX_SDK_Upgrade(user_id.c_str(),
                               package({{"uimage.bin", tx::pattern(3000, 5)}, {"VERSION", line("uimage.bin")}}).c_str(), 0);
        break;
    case Start::Patch:
        tx::write_file(scratch + "/patch.bin", tx::pattern(3000, 6));
        ulRet = QX_SDK_PatchUpgrade(user_id.c_str(), (scratch + "/patch.bin").c_str(), 0);
        break;
    case Start::Module:
        ulRet = QX_SDK_VKDUpgrade(
            user_id.c_str(),
            package({{"VKD_uimage.bin", tx::pattern(3000, 7)}, {"VKD_VERSION", line("VKD_uimage.bin")}}, "module").c_str(),
            1);
        break;
    }
    ASSERT_EQ(ulRet, ERR_SDK_SUCCEED);
    ASSERT_TRUE(dev.wait_for(c.silent, 1, 10s));
    expect_prompt_stop(c.timeout_s);
}

INSTANTIATE_TEST_SUITE_P(Calls, HungCallTest, ::testing::ValuesIn(kHungCalls),
                         [](const ::testing::TestParamInfo<HungCall> &i) { return std::string(i.param.name); });

TEST_F(UpgradeStopTest, TheStopEndsAConnectToADeviceThatNeverCompletesTheHandshake)
{
    /* the upgrade's device is one that never completes a handshake: its first call there,
     * the keep-alive switch of the upgrade thread, hangs in the connect */
    fakedev::StalledListener stalled;
    ASSERT_NE(stalled.port(), 0);
    qx::UpgradeJobPtr job;
    ASSERT_EQ(qx::start_job(qx::UpgradeKind::Firmware, user_id.c_str(), "pkg", &job), ERR_SDK_SUCCEED);
    job->stSession.stLoginInfo.usServerPort = stalled.port();
    const std::string pkg = package({{"uimage.bin", tx::pattern(3000, 8)}, {"VERSION", line("uimage.bin")}});
    qx::copy_text(job->szUpdateFile, sizeof job->szUpdateFile, pkg.c_str(), pkg.size() + 1, 255);
    ASSERT_EQ(QX_SDK_StartUpdateThreads(job), ERR_SDK_SUCCEED);
    ASSERT_TRUE(stalled.wait_connect_pending(10s));
    expect_prompt_stop(40); /* the call's connect time-out, 40 s */
    EXPECT_EQ(job.use_count(), 1) << "the upgrade's threads have let the upgrade go";
}

TEST(StoppableUpload, AStopEndsTheWaitForRoomOnAConnectionThePeerNoLongerReads)
{
    /* a peer that completes the handshake and never reads: the upload fills the
     * connection and then waits for room, up to the send time-out */
    const int listener = fakedev::bind_tcp(0, true);
    ASSERT_GE(listener, 0);
    const uint16_t port = fakedev::local_port(listener);
    ASSERT_NE(port, 0);
    QUVO_SDK_SEM_S stStop;
    ASSERT_EQ(QUVO_SDK_sem_init(&stStop), 0u);
    constexpr int kSendTimeout = 30;
    {
        qx::SoapContext ctx(kSendTimeout);
        struct soap *soap = ctx.get();
        qx::use_transfer_io(soap);
        ASSERT_EQ(qx::stop_calls_with(soap, &stStop), ERR_SDK_SUCCEED);
        const std::string endpoint = "http://127.0.0.1:" + std::to_string(port);
        soap->socket = soap->fopen(soap, endpoint.c_str(), "127.0.0.1", port);
        ASSERT_TRUE(soap_valid_socket(soap->socket));
        ASSERT_EQ(QUVO_SDK_sem_post(&stStop), 0u); /* pending before the connection is full */
        const std::string block(1 << 20, 'x');
        const auto t0 = std::chrono::steady_clock::now();
        int sent = 0;
        int rc = SOAP_OK;
        while (rc == SOAP_OK && sent < 512)
        {
            rc = soap->fsend(soap, block.data(), block.size());
            ++sent;
        }
        const auto waited = std::chrono::steady_clock::now() - t0;
        EXPECT_EQ(rc, SOAP_EOF) << "after " << sent << " MiB";
        EXPECT_EQ(soap->errnum, 0) << "as a time-out";
        EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count(), kSendTimeout * 1000 / 3)
            << "milliseconds";
    }
    (void)QUVO_SDK_sem_destroy(&stStop);
    fakedev::close_socket(listener);
}
