/* A configuration call against a device that sends its HTTP header and then a byte a
 * second: the call ends with its 40-s receive time-out. Slow: it waits that time out. */
#include "core_fixture.h"

TEST_F(CoreTest, AConfigurationCallOnATricklingDeviceEndsWithinItsFortySecondTimeOut)
{
    const std::string id = login();
    ASSERT_FALSE(id.empty());
    dev.on("SDK-GetPtzCfg", [](const fakedev::Request &) {
        return fakedev::Reply::trickle(fakedev::Reply::trickle_head(), 1000);
    });
    QUVO_QX_PTZ_CFG_S stPtz;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_NE(QX_SDK_GetPtzCfg(id.c_str(), 1, &stPtz), ERR_SDK_SUCCEED);
    const auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::seconds(qx::kDefaultTimeoutSeconds) - std::chrono::milliseconds(50));
    EXPECT_LT(waited, std::chrono::seconds(qx::kDefaultTimeoutSeconds + 1));
    EXPECT_EQ(dev.count("SDK-GetPtzCfg"), 1u);
}
