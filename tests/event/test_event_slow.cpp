/* The event server and a peer that stops sending in the middle of its request. Slow: the
 * server waits out its receive time-out of 40 s. */
#include "event_fixture.h"

#include <future>

using EventServerSlowTest = EventTest;

TEST_F(EventServerSlowTest, APeerThatStopsSendingHoldsTheServerForOneReceiveTimeOut)
{
    fakedev::StalledConnection stall(gusEventServerPort.load(), "POST / HTTP/1.1\r\nContent-Length: 900\r\n");
    ASSERT_TRUE(stall.connected());
    auto start = std::chrono::steady_clock::now();
    auto pending = std::async(std::launch::async, [&] {
        return fakedev::post_soap(gusEventServerPort.load(),
                                  fakedev::notify_envelope({fakedev::status_message(
                                      status_address, "tns1:DeviceStatus/SD/Status", {"3"})}),
                                  std::chrono::seconds(60));
    });
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(50)));
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GT(waited, std::chrono::seconds(35));
    EXPECT_LT(waited, std::chrono::seconds(45)) << "one time-out for the whole request, not one per read";
    EXPECT_TRUE(handled(pending.get()));
}
