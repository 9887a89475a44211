/* Local port allocation from the fixed scopes. */
#include "core_fixture.h"

using PortTest = CoreTest;

TEST_F(PortTest, EverySecondPortFromTheCursorWrappingModuloTheScope)
{
    /* A scope with end port start + 999 has 999 ports, tried in the order start, start + 2 ...
     * start + 998, start + 1 ... start + 997, then start again. Shown on the 51000 scope (the
     * running event server holds a port of the 52000 scope). A port that something else holds
     * at the moment is skipped (loopback connections of other tests take ephemeral ports in
     * these scopes too), so each allocation moves a few places on along that order, never
     * back; on a quiet machine exactly one place. */
    std::vector<USHORT> got;
    for (int i = 0; i < 502; ++i)
    {
        USHORT port = 0;
        ASSERT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 51000, 51999, &port), ERR_SDK_SUCCEED) << i;
        got.push_back(port);
    }
    auto place = [](USHORT port) {
        int d = port - 51000;
        return d % 2 == 0 ? d / 2 : (d + 999) / 2;
    };
    int skipped = 0;
    bool odd_reached = false;
    for (size_t i = 1; i < got.size(); ++i)
    {
        int step = (place(got[i]) - place(got[i - 1]) + 999) % 999;
        EXPECT_GE(step, 1) << i;
        EXPECT_LE(step, 16) << i << ": " << got[i - 1] << " then " << got[i];
        skipped += step - 1;
        odd_reached = odd_reached || got[i] % 2 == 1;
    }
    EXPECT_TRUE(odd_reached) << "after start + 998 the odd ports follow";
    if (skipped == 0 && got[0] == 51000)
    {
        EXPECT_EQ(got[1], 51002);
        EXPECT_EQ(got[499], 51998);
        EXPECT_EQ(got[500], 51001);
        EXPECT_EQ(got[501], 51003);
    }
    for (USHORT p : got)
        EXPECT_NE(p, 51999) << "the end port is never handed out";
}

TEST_F(PortTest, APortInUseIsSkippedAndTheSocketIsHandedOver)
{
    USHORT first = 0;
    ASSERT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_UDP, 51000, 51999, &first), ERR_SDK_SUCCEED);
    int busy = fakedev::bind_tcp(static_cast<USHORT>(first + 2));
    ASSERT_GE(busy, 0);
    USHORT port = 0;
    LONG sock = -1;
    ASSERT_EQ(QX_SDK_OpenSocketServer(QX_SDK_SOCK_TCP, 51000, 51999, &port, &sock), ERR_SDK_SUCCEED);
    EXPECT_EQ(port, first + 4);
    EXPECT_GE(sock, 0);
    EXPECT_LT(fakedev::bind_tcp(port), 0) << "the caller holds the port";
    fakedev::close_socket(static_cast<int>(sock));
    fakedev::close_socket(busy);
    ASSERT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 51000, 51999, &port), ERR_SDK_SUCCEED);
    EXPECT_EQ(port, first + 6) << "the cursor moved two past the port handed out";
    int again = fakedev::bind_tcp(port);
    EXPECT_GE(again, 0) << "a usable port is free again at once";
    fakedev::close_socket(again);
}

TEST_F(PortTest, AScopeWithEveryTriedPortInUseGives468AndKeepsItsCursor)
{
    std::vector<int> held;
    for (int p = 50000; p < 51000; p += 2)
        held.push_back(fakedev::bind_tcp(static_cast<USHORT>(p)));
    USHORT port = 0;
    EXPECT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 50000, 50999, &port), ERR_SDK_PORT_UNAVAILABLE);
    EXPECT_TRUE(Sink::get().logged("get usable port fail: usPort[0]"));
    for (int fd : held)
        if (fd >= 0)
            fakedev::close_socket(fd);
    /* The cursor did not move: the scope's first port that is free again comes next (a
     * connection elsewhere on the machine may hold a port of the scope for a moment). */
    USHORT usFirstFree = 0;
    for (int p = 50000; p < 51000 && !usFirstFree; p += 2)
    {
        int fd = fakedev::bind_tcp(static_cast<USHORT>(p));
        if (fd >= 0)
        {
            fakedev::close_socket(fd);
            usFirstFree = static_cast<USHORT>(p);
        }
    }
    ASSERT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 50000, 50999, &port), ERR_SDK_SUCCEED);
    EXPECT_EQ(port, usFirstFree);
}

TEST_F(PortTest, CallsThatNameNoSoundRangeAreRefused)
{
    struct
    {
        ULONG type, start, end;
    } cases[] = {
        {QX_SDK_SOCK_TCP, 55000, 55999}, /* no such scope */
        {QX_SDK_SOCK_TCP, 52000, 52000}, /* no port to try */
        {QX_SDK_SOCK_TCP, 52000, 51000}, /* end below start */
        {QX_SDK_SOCK_TCP, 52000, 60000}, /* beyond the scope */
        {7, 52000, 52999},               /* unknown socket type */
    };
    for (auto &c : cases)
    {
        USHORT port = 1;
        LONG sock = -1;
        EXPECT_EQ(QX_SDK_OpenSocketServer(c.type, c.start, c.end, &port, &sock), ERR_SDK_INPUT_PARAM_INVALID)
            << c.type << " " << c.start << "-" << c.end;
        EXPECT_EQ(sock, -1);
    }
    EXPECT_TRUE(Sink::get().logged("unknown port(55000 - 55999) scope"));
    USHORT port = 0;
    EXPECT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 52000, 52999, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_OpenSocketServer(QX_SDK_SOCK_TCP, 52000, 52999, &port, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetUsablePort(QX_SDK_SOCK_TCP, 52000, 52999, &port), ERR_SDK_SUCCEED) << "refusals change nothing";
}
