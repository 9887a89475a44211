/* The event server: its port, its answers, one connection at a time, and its start and
 * stop with the library. */
#include "event_fixture.h"
#include "fakedev_listening.h"

#include <thread>

namespace
{

std::string request_of(const std::string &body_content)
{
    return fakedev::soap12_envelope(body_content);
}

/* Waits until a counter of the server's loop has grown by n. */
bool server_advanced(unsigned long (*counter)(), unsigned long from, unsigned long n)
{
    // The steady clock does not move when the wall clock is set, so the ten seconds hold whatever
    // happens to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The counter has to reach from + n: with from 7 and n 2 the wait ends once it reads 9 or
    // more. Take from before the event to be counted, or that event may already be in it and the
    // wait runs to the deadline.
    while (counter() < from + n)
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
} // namespace

using EventServerTest = EventTest;

TEST_F(EventServerTest, ListensOnAPortOfTheScopeThatItHolds)
{
    USHORT port = gusEventServerPort.load();
    EXPECT_GE(port, 52000);
    EXPECT_LT(port, 52999);
    // A bind to a port that another socket holds fails, which shows here as a negative result.
    EXPECT_LT(fakedev::bind_tcp(port), 0) << "the server holds its port";
}

TEST_F(EventServerTest, AnswersAHandledNotifyWithNothingAndEverythingElseWithAFault)
{
    /* handled: no SOAP answer, the connection is closed */
    fakedev::PostResult r = notify({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"2"})});
    EXPECT_TRUE(handled(r)) << r.status << " " << r.response;
    // Waiting here puts the one good report in the sink before the bad requests go out, so the
    // count of 1 at the end shows that none of them added a report.
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(2)));

    /* a failed Notify, a request of the event service, any other request */
    struct
    {
        std::string body;
        std::string in_answer;
    } cases[] = {
        {"<wsnt:Notify></wsnt:Notify>", "Client fault"},
        {"<wsnt:Notify>" +
             fakedev::notification_xml(fakedev::status_message(status_address, "tns1:Unknown/Status", {"1"})) +
             "</wsnt:Notify>",
         "Client fault"},
        {"<wsnt:Subscribe><wsnt:ConsumerReference><wsa:Address>http://x/</wsa:Address></wsnt:ConsumerReference>"
         "</wsnt:Subscribe>",
         "Client fault"},
        {"<wsnt:Renew><wsnt:TerminationTime>PT1H</wsnt:TerminationTime></wsnt:Renew>", "Client fault"},
        {"<wsnt:Unsubscribe/>", "Client fault"},
        {"<tev:CreatePullPointSubscription/>", "Client fault"},
        {"<tev:GetEventProperties/>", "Client fault"},
        {"<tev:PullMessages/>", "Client fault"},
        {"<tev:SetSynchronizationPoint/>", "Client fault"},
        {"<tev:GetServiceCapabilities/>",
         "Method 'tev:GetServiceCapabilities' not implemented: method name or namespace not recognized"},
    };
    for (const auto &c : cases)
    {
        fakedev::PostResult f = fakedev::post_soap(gusEventServerPort.load(), request_of(c.body));
        EXPECT_TRUE(refused(f)) << c.body << "\n" << f.response;
        // refused() looks only at the status and the Fault element. The text tells a request that
        // the server knows and turns down from one whose method it does not recognize.
        EXPECT_NE(f.response.find(c.in_answer), std::string::npos) << c.body << "\n" << f.response;
    }
    EXPECT_EQ(EventSink::get().status_reports().size(), 1u);
}

TEST_F(EventServerTest, AcceptsAnswersWithoutWritingToStandardError)
{
    // The capture spans idle accept rounds as well as one answered request, so output from either
    // path would show.
    testing::internal::CaptureStderr();
    /* two whole accept time-outs go by (three ends of accepts, no connection) */
    const unsigned long rounds = qx::event_server_accept_rounds();
    const unsigned long connections = qx::event_server_connections();
    // The first end counted may belong to an accept already under way when the counter was read,
    // so three ends are needed to cover two whole time-outs.
    ASSERT_TRUE(server_advanced(qx::event_server_accept_rounds, rounds, 3));
    // An unchanged count shows that the rounds ended by time-out and not because a connection came
    // in.
    EXPECT_EQ(qx::event_server_connections(), connections);
    fakedev::post_soap(gusEventServerPort.load(), request_of("<tev:GetServiceCapabilities/>"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(EventServerTest, ServesOneConnectionAtATime)
{
    const USHORT port = gusEventServerPort.load();
    // Read before the stalled connection opens. Read afterwards, it could already include that
    // connection, and the wait for one more would fail.
    const unsigned long connections = qx::event_server_connections();
    fakedev::StalledConnection stall(port);
    ASSERT_TRUE(stall.connected());
    ASSERT_TRUE(server_advanced(qx::event_server_connections, connections, 1)) << "the server is now reading it";
    /* a whole Notify behind it: connected and sent, waiting for its answer */
    const std::string request = fakedev::post_request(
        port, fakedev::notify_envelope({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"3"})}));
    // This connect succeeds although the server is busy, because the system completes the TCP
    // handshake for a listening socket before the program accepts it. connected() therefore says
    // nothing about being served; the connection counter does.
    fakedev::StalledConnection queued(port, request);
    ASSERT_TRUE(queued.connected());
    /* the server goes on waiting for the first connection for two of its slices */
    ASSERT_TRUE(server_advanced(qx::event_server_read_waits, qx::event_server_read_waits(), 2));
    EXPECT_EQ(qx::event_server_connections(), connections + 1) << "the second waits in the backlog";
    EXPECT_TRUE(EventSink::get().status_reports().empty());
    // Letting go of the first connection frees the server for the next one. The report can come
    // only from the queued Notify, as the first connection sent no request.
    stall.release();
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(3)));
    EXPECT_TRUE(queued.closed_by_peer(std::chrono::seconds(3))) << "handled: closed without an answer";
}

TEST_F(EventServerTest, AConnectionFromAHostThatIsNoSessionsDeviceIsClosedUnread)
{
    /* the session's device is 127.0.0.1; 127.0.0.2 is another host */
    const std::string stranger = "127.0.0.2";
    // The last argument is the address that the connection comes from; the port is the same one
    // the device uses.
    fakedev::StalledConnection idle(gusEventServerPort.load(), "", stranger);
    ASSERT_TRUE(idle.connected());
    // Five seconds is far below the 40-s receive limit, so a pass means that the server closed the
    // connection itself and did not wait for a request to time out.
    EXPECT_TRUE(idle.closed_by_peer(std::chrono::seconds(5)));

    fakedev::PostResult r = fakedev::post_soap(
        gusEventServerPort.load(),
        fakedev::notify_envelope({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})}),
        std::chrono::seconds(5), stranger);
    // From outside this looks the same as a handled Notify, closed with no answer. Only the report
    // count at the end of the test tells the two apart.
    EXPECT_TRUE(r.connected && r.closed && r.response.empty()) << r.response;

    /* nor does a stranger's connection that sends nothing hold back the device */
    fakedev::StalledConnection held(gusEventServerPort.load(), "POST / HTTP/1.1\r\n", stranger);
    // The stranger's connection is still open here with an unfinished request header. If the
    // server read it, this Notify would have to wait behind it.
    EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"2"})})));
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(2)));
    auto reports = EventSink::get().status_reports();
    // The stranger sent value 1 and the device value 2. Two reports would mean that both were
    // read.
    ASSERT_EQ(reports.size(), 1u) << "the stranger's Notify was not read";
}

TEST_F(EventServerTest, TheStopDoesNotWaitForAnIdleConnection)
{
    /* the device's own connection, which the server reads with its 40-s limit */
    const unsigned long connections = qx::event_server_connections();
    fakedev::StalledConnection stall(gusEventServerPort.load());
    ASSERT_TRUE(stall.connected());
    // The stop must find the server inside a read. Without this wait it could find the server
    // still in accept, and the test would pass without trying the case.
    ASSERT_TRUE(server_advanced(qx::event_server_connections, connections, 1)) << "the server is now reading it";
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    // The bound lies well under the 40-s limit, so a stop that waited for the read to time out
    // would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_TRUE(stall.closed_by_peer(std::chrono::seconds(1))) << "closed without an answer";
}

TEST_F(EventServerTest, ARequestOfMoreThanAMegabyteIsNotReadAndTheServerGoesOn)
{
    // The padding alone is 2,097,152 bytes, twice a megabyte before the envelope is added.
    std::string big = "<wsnt:Notify>" + std::string(2 * 1024 * 1024, ' ') + "</wsnt:Notify>";
    fakedev::PostResult r = fakedev::post_soap(gusEventServerPort.load(), request_of(big));
    EXPECT_TRUE(r.connected);
    // Both endings are accepted because a server that closes with input still unread can reset the
    // connection, and the sender may then lose the answer.
    EXPECT_TRUE(r.response.empty() || refused(r)) << r.response;
    EXPECT_TRUE(EventSink::get().status_reports().empty());
    // An ordinary Notify straight afterwards shows that the oversized request did not stop the
    // server loop.
    EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})})));
    EXPECT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(2)));
}

TEST_F(EventServerTest, StopsWithTheLibraryAndReleasesItsPort)
{
    // The port is kept in a local because the stop sets the global to 0, and the check on the
    // closed socket still needs the old number.
    USHORT port = gusEventServerPort.load();
    EXPECT_TRUE(fakedev::this_process_listens_on(port)) << "the server listens before the stop";
    auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(gusEventServerPort.load(), 0);
    // The test for 0 keeps this from passing when there was no port to begin with.
    EXPECT_TRUE(port != 0 && !fakedev::this_process_listens_on(port)) << "the listening socket is closed";

    ULONG instance = 0;
    EXPECT_EQ(QX_SDK_EVENT_Subscribe(user_id.c_str(), QX_SDK_SUBSCRIBE_STATUS, nullptr, &instance),
              ERR_SDK_COMMON_FAIL)
        << "no subscription announces a server that does not listen";
    // The library starts again after a full stop.
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
}

TEST_F(EventServerTest, ANotifyInASoap11EnvelopeIsReadAsWell)
{
    // Written out by hand because the other requests use the SOAP 1.2 envelope. The Action header
    // is in the 2004/08 addressing namespace and is marked mustUnderstand, so a receiver that does
    // not know it has to answer with a fault; the Notify counts as handled only if the server
    // accepts that header too.
    std::string env = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                      "xmlns:a=\"http://schemas.xmlsoap.org/ws/2004/08/addressing\" "
                      "xmlns:wsa=\"http://www.w3.org/2005/08/addressing\" "
                      "xmlns:wsnt=\"http://docs.oasis-open.org/wsn/b-2\" xmlns:tt=\"http://www.onvif.org/ver10/schema\">"
                      "<s:Header><a:Action s:mustUnderstand=\"1\">http://docs.oasis-open.org/wsn/bw-2/"
                      "NotificationConsumer/Notify</a:Action></s:Header><s:Body><wsnt:Notify>" +
                      fakedev::notification_xml(
                          fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"2"})) +
                      "</wsnt:Notify></s:Body></s:Envelope>";
    EXPECT_TRUE(handled(fakedev::post_soap(gusEventServerPort.load(), env)));
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(2)));
    // Reading the first element is sound because SetUp cleared the sink and the ASSERT above ends
    // the test when no report came.
    EXPECT_EQ(EventSink::get().status_reports()[0].type, static_cast<ULONG>(QX_SDK_STATUS_SD));
}
