/* The start of the library when the event server gets no port. Runs alone: it holds every
 * port of the event server's scope for a moment. */
#include "core_fixture.h"
#include "qx_platform.h"
#include "qx_sdk_event.h"

TEST(EventServerStart, WithoutAPortTheStartFailsAndNoPortIsAnnounced)
{
    std::vector<int> held;
    for (int p = 52000; p < 53000; ++p)
    {
        int fd = fakedev::bind_tcp(static_cast<uint16_t>(p), true);
        if (fd >= 0)
            held.push_back(fd);
    }
    Sink::get().clear();
    QX_SDK_RegWriteLogCallBack(Sink::on_log);
    EXPECT_EQ(QX_SDK_Initiate(), ERR_SDK_PORT_UNAVAILABLE);
    EXPECT_TRUE(Sink::get().logged("get usable port fail"));
    EXPECT_EQ(gusEventServerPort.load(), 0);
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED) << "nothing to stop";
    for (int fd : held)
        QUVO_SDK_closesocket(fd);

    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED) << "a later start works";
    EXPECT_NE(gusEventServerPort.load(), 0);
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    QX_SDK_RegWriteLogCallBack(nullptr);
}
