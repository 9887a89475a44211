/* A firmware upgrade whose file send times out goes on at the device's port 82: the rest
 * of the files and the start of flashing go there. The tests take port 82 of this
 * machine (ctest runs them apart from the other user of that port). */
#include "upgrade_fixture.h"

namespace
{
const std::string kImage = tx::pattern(40000, 21);
const std::string kProgram = tx::pattern(3000, 22);
const char kNotProcessed[] = "SOAP-ENV:the request cannot be processed at the receiver.";
} // namespace

class UpgradePort82Test : public UpgradeTest
{
protected:
    void SetUp() override
    {
        UpgradeTest::SetUp();
        /* another test run on this machine may hold the port for a moment */
        for (int i = 0; i < 100 && !dev82; ++i)
        {
            try
            {
                dev82.reset(new fakedev::Device(82));
            }
            catch (const std::exception &)
            {
                std::this_thread::sleep_for(100ms);
            }
        }
        ASSERT_TRUE(dev82) << "port 82 cannot be bound";
        fakedev::install_upgrade(*dev82);
        /* the device flashes from port 82 and sends its trap to the port announced before */
        dev82->on("SDK-StartUpdate", [this](const fakedev::Request &) {
            (void)fakedev::send_udp(static_cast<uint16_t>(camera->trap_port.load()), fakedev::trap_packet(4));
            return fakedev::result_answer("StartUpdate");
        });
    }
    void TearDown() override
    {
        UpgradeTest::TearDown();
        dev82.reset();
    }
    std::unique_ptr<fakedev::Device> dev82;
};

TEST_F(UpgradePort82Test, AfterASendThatTimedOutTheRestGoesToPort82)
{
    dev.on("SDK-SendData", [](const fakedev::Request &) { return fakedev::Reply::fault11(kNotProcessed); });
    const std::string list = line("uimage.bin") + line("program.bin");
    const std::string pkg = package({{"uimage.bin", kImage}, {"program.bin", kProgram}, {"VERSION", list}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_SUCCEED));

    EXPECT_EQ(dev.count("SDK-NotifyUpdate"), 1u);
    EXPECT_EQ(dev.count("SDK-SendData"), 1u) << "the first try of the first file";
    EXPECT_EQ(dev.count("SDK-StartUpdate"), 0u);
    const std::vector<fakedev::MimePart> parts = sent_parts("SDK-SendData", *dev82);
    ASSERT_EQ(parts.size(), 3u) << "the first file again, then the rest";
    EXPECT_EQ(parts[0].body, kImage);
    EXPECT_EQ(parts[1].body, kProgram);
    EXPECT_EQ(parts[2].body, list);
    EXPECT_EQ(dev82->count("SDK-StartUpdate"), 1u);
}

TEST_F(UpgradePort82Test, TheWatchdogGivingUpStopsTheFileSends)
{
    /* every send, on either port, asks for another try: only the watchdog ends it */
    for (fakedev::Device *d : {&dev, dev82.get()})
        d->on("SDK-SendData", [](const fakedev::Request &) { return fakedev::Reply::fault11(kNotProcessed); });
    qx::set_job_timings({10, 0, 50, 10});
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}});
    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    EXPECT_EQ(typed(reports(2)), done_and_lost(ERR_SDK_UPDATE_TIMEOUT));
    const size_t sends = dev82->count("SDK-SendData");
    EXPECT_GE(sends, 1u);
    ASSERT_TRUE(upgrades_done());
    EXPECT_LE(dev82->count("SDK-SendData"), sends + 1) << "no send after the one under way at the give-up";
    EXPECT_EQ(dev82->count("SDK-StartUpdate"), 0u);
}
