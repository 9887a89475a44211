/* Notifications that anyone able to connect may send: overlong texts, more list items
 * than the records hold, numbers that do not fit, broken times and broken XML. Run under
 * the sanitizers, where any write out of bounds fails the test. */
#include "event_fixture.h"

using fakedev::Item;
using fakedev::NotifyMessage;

namespace
{
// Copies the bytes into a T of its own instead of casting the pointer, as the vector gives no
// promise of T's alignment. T must be a plain record. A report shorter than T leaves the rest
// zero, and a longer one is cut.
template <class T> T data_as(const StatusReport &r)
{
    T v;
    std::memset(&v, 0, sizeof v);
    std::memcpy(&v, r.data.data(), std::min(sizeof v, r.data.size()));
    return v;
}
} // namespace

class HostileTest : public EventTest
{
protected:
    /* Posts one status message and returns its report; fails the test when none came. */
    StatusReport report_of(const std::string &topic, const std::vector<std::string> &values)
    {
        // The count before the post makes the new report recognizable: with 3 reports in the sink
        // the wait is for 4, and the last one is taken. This holds as long as a test posts one
        // message at a time.
        size_t before = EventSink::get().status_reports().size();
        EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, topic, values)}))) << topic;
        EXPECT_TRUE(EventSink::get().wait(before + 1, 0, std::chrono::seconds(10))) << topic;
        auto reports = EventSink::get().status_reports();
        // When no report came the caller gets an empty one, so it does not take an older report
        // for the answer.
        return reports.size() > before ? reports.back() : StatusReport{};
    }
};

TEST_F(HostileTest, OverlongWordsAreCutToTheirFields)
{
    const std::string huge(100000, 'w');
    StatusReport osd = report_of("tns1:DeviceStatus/COMOSD/Status", {huge});
    ASSERT_EQ(osd.data.size(), static_cast<size_t>(QX_SDK_COM_OSD_LEN));
    // The text is one character shorter than the buffer, because the last byte holds the
    // terminator that the string constructor here relies on.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(osd.data.data())), huge.substr(0, QX_SDK_COM_OSD_LEN - 1));

    // One item carries the whole record as words split by spaces. The long word stands in three
    // places with short numbers between them, so a reader that left the rest of a cut word unread
    // would take it for the next number.
    auto park = data_as<QUVO_QX_PARK_STATUS_S>(
        report_of("tns1:DeviceStatus/IVAPark/Status", {huge + " 3 " + huge + " 1 " + huge + " 1 2 3"}));
    // 31 characters and a terminator are kept of the 100,000 sent; the time fields keep 17 in the
    // same way.
    EXPECT_EQ(std::string(park.szCamID), huge.substr(0, 31));
    EXPECT_EQ(park.lParkID, 3) << "the rest of the word is skipped, the next value still read";
    EXPECT_EQ(std::string(park.szSampleTime), huge.substr(0, 17));
    EXPECT_EQ(park.lParkingLotStatus, 1);
    EXPECT_EQ(std::string(park.szCarPlate), huge.substr(0, 31));
    EXPECT_EQ(park.lCrossAlarm, 3);
    // The reserved bytes stay zero, so no cut text or number ran into them.
    EXPECT_EQ(park.cReserved[0], 0);

    auto people = data_as<QUVO_QX_PERSON_COUNT_INFO_S>(
        report_of("tns1:DeviceStatus/IVAPersonCount/Status", {"c t " + huge + " b e 1 2 3 4"}));
    EXPECT_EQ(std::string(people.szPlaceName), huge.substr(0, 255));
    EXPECT_EQ(people.ulTotalOut, 4u);

    // This record is split by dashes, not spaces: the third part is the time, 3, and the fourth is
    // the plate. No part is left for the scene name, which stays empty.
    auto illegal = data_as<QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S>(
        report_of("tns1:DeviceStatus/IVAIllegalDetect/Status", {"1-2-3-" + huge}));
    EXPECT_EQ(std::string(illegal.szCarPlate), huge.substr(0, 31));
    EXPECT_EQ(illegal.stDevtTime, 3);
    EXPECT_EQ(illegal.szSceneName[0], 0);

    auto alarm = data_as<QUVO_QX_PARK_ALARM_S>(report_of("tns1:DeviceStatus/IVAParkAlarm/Status", {huge + " " + huge}));
    EXPECT_EQ(std::string(alarm.szAlarmTime), huge.substr(0, 17));

    auto traffic = data_as<QUVO_QX_TRAFFIC_PARA_RSLT_S>(report_of("tns1:DeviceStatus/TrafficParam/Status", {huge + " 1"}));
    EXPECT_EQ(std::string(traffic.szStartTime), huge.substr(0, 17));
    EXPECT_EQ(traffic.astTrParaRslt[0].ulLaneID, 1u);

    /* a user ID longer than any: never the session's */
    size_t before = EventSink::get().status_reports().size();
    // The ID begins with the session's own, so a comparison of only the first characters, or of a
    // copy cut to the field, could match it. The Notify is still handled, but it gives no report.
    EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/UserInfo/Status",
                                                        {user_id + huge, "1"})})));
    EXPECT_EQ(EventSink::get().status_reports().size(), before);
}

TEST_F(HostileTest, ListsLongerThanTheirRecordsNeverWritePastThem)
{
    // Twenty items for a record that holds eight lanes. The second word, 7, is the lane ID.
    std::vector<std::string> lanes(20, "t 7 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1");
    auto traffic = data_as<QUVO_QX_TRAFFIC_PARA_RSLT_S>(report_of("tns1:DeviceStatus/TrafficParam/Status", lanes));
    EXPECT_EQ(traffic.ulDriveWayNum, 8u);
    // Index 7 is the last entry of the record, so the list is filled to its end before it is cut.
    EXPECT_EQ(traffic.astTrParaRslt[7].ulLaneID, 7u);
    // The log keeps the number that was sent, 20, which the application cannot learn from the
    // report's own count of 8.
    EXPECT_TRUE(Sink::get().logged("drive way num invalid, ulSize[20], the first 8 reported"));

    std::vector<std::string> queues(30, "2.5 9");
    auto queue = data_as<QUVO_QX_VEHICLE_QUEUE_LEN_S>(report_of("tns1:DeviceStatus/VehicleQueueLen/Status", queues));
    EXPECT_EQ(queue.ulDriveWayNum, 8u);
    EXPECT_EQ(queue.aucLaneID[7], 9);

    size_t before = EventSink::get().status_reports().size();
    // These two lists are turned down whole with a fault, unlike the lane lists above, which are
    // cut to eight and still reported.
    EXPECT_TRUE(refused(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/Coil/Status",
                                                        std::vector<std::string>(5000, "1-1-1"))})));
    EXPECT_TRUE(refused(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/TrafficLightColour/Status",
                                                        std::vector<std::string>(5000, "1"))})));
    EXPECT_EQ(EventSink::get().status_reports().size(), before);
}

TEST_F(HostileTest, NumbersThatDoNotFitKeepTheStartValue)
{
    // SD reads an unsigned 32-bit decimal that starts at 0: 4294967295 fits, 4294967296 is one too
    // many and leaves 0, and -1 wraps to 0xFFFFFFFF. Reading stops at the first character that is
    // no digit, so 7abc gives 7. Hexadecimal is not recognized, so 0x10 gives 0 and not 16.
    struct
    {
        const char *topic;
        const char *value;
        // VMServer starts at 1 and reads a signed number, so a rejected value shows as 1:
        // 2147483648 and -2147483649 lie just outside the range. The lowest value that fits,
        // -2147483648, arrives as 0x80000000 because the report carries it as a ULONG.
        ULONG expected;
    } cases[] = {
        {"tns1:DeviceStatus/SD/Status", "99999999999999999999", 0},
        {"tns1:DeviceStatus/SD/Status", "4294967296", 0},
        {"tns1:DeviceStatus/SD/Status", "4294967295", 0xFFFFFFFFu},
        {"tns1:DeviceStatus/SD/Status", "-1", 0xFFFFFFFFu},
        {"tns1:DeviceStatus/SD/Status", "+5", 5},
        {"tns1:DeviceStatus/SD/Status", "  7", 7},
        {"tns1:DeviceStatus/SD/Status", "7abc", 7},
        {"tns1:DeviceStatus/SD/Status", "", 0},
        {"tns1:DeviceStatus/SD/Status", "-", 0},
        {"tns1:DeviceStatus/Polarizer/Status", "0x10", 0},
        {"tns1:DeviceStatus/VMServer/Status", "2147483648", 1},
        {"tns1:DeviceStatus/VMServer/Status", "-2147483648", 0x80000000u},
        {"tns1:DeviceStatus/VMServer/Status", "-2147483649", 1},
    };
    for (const auto &c : cases)
    {
        StatusReport r = report_of(c.topic, {c.value});
        EXPECT_EQ(data_as<ULONG>(r), c.expected) << c.topic << " [" << c.value << "]";
    }
    // The scan goes from left to right: 5 and 6 are stored, 99999999999 does not fit, and PLATE
    // after it is not reached.
    auto illegal =
        data_as<QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S>(report_of("tns1:DeviceStatus/IVAIllegalDetect/Status",
                                                               {"5-6-99999999999-PLATE"}));
    EXPECT_EQ(illegal.ulReportType, 6u);
    EXPECT_EQ(illegal.stDevtTime, 0) << "out of range: the scan stops here";
    EXPECT_EQ(illegal.szCarPlate[0], 0);
    // An item is a queue length followed by a lane ID. 1e999 and nan still count as numbers, so
    // their lanes 3 and 4 are read. abc is no number, so that item ends before its lane and both
    // of its fields stay zero.
    auto queue = data_as<QUVO_QX_VEHICLE_QUEUE_LEN_S>(
        report_of("tns1:DeviceStatus/VehicleQueueLen/Status", {"1e999 3", "nan 4", "abc 5"}));
    EXPECT_EQ(queue.aucLaneID[0], 3);
    EXPECT_EQ(queue.aucLaneID[1], 4);
    EXPECT_EQ(queue.aucLaneID[2], 0);
    EXPECT_EQ(queue.afVehQueueLen[2], 0.0f);
}

TEST_F(HostileTest, BrokenTimesGiveNoTimeStamp)
{
    // The alarm messages have to name a subscription of the session, and the one made at login
    // covers only the status topics.
    std::string address = subscribe_alarms();
    const char *times[] = {"99999999999-01-01T00:00:00Z", "-2147483648-01-01T00:00:00Z", "2026-01-01T00:00:00+2147483647",
                           "2026-01-01", "yesterday", "2026-13-45T99:99:99Z", "2026-01-01T00:00:00.123456789012Z"};
    size_t n = 0;
    for (const char *t : times)
    {
        NotifyMessage m = fakedev::alarm_message(address, "tns1:UserAlarm/IVA/CrossLine", {"1"});
        m.utc_time = t;
        EXPECT_TRUE(handled(notify({m}))) << t;
        // The count goes up with each message, so every alarm is in before the next is posted. The
        // records therefore stand in the order of times[], and the indexes below match.
        ASSERT_TRUE(EventSink::get().wait(0, ++n, std::chrono::seconds(10))) << t;
    }
    auto alarms = EventSink::get().alarm_records();
    // Only the first five texts, up to "yesterday", must give 0. The impossible date and the long
    // fraction after them need only be handled and raise their alarm.
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(alarms[i].lTimeStamp, 0) << times[i];
}

TEST_F(HostileTest, BrokenXmlIsRefusedAndTheServerGoesOn)
{
    std::string many;
    for (int i = 0; i < 1000; ++i)
        many += fakedev::notification_xml(fakedev::status_message("http://nowhere/" + std::to_string(i),
                                                                  "tns1:DeviceStatus/SD/Status", {"1"}));
    // The 200 opening tags get 200 closing tags, so the depth is what is unusual here and not a
    // missing end.
    std::string nested;
    for (int i = 0; i < 200; ++i)
        nested += "<tt:x>";
    for (int i = 0; i < 200; ++i)
        nested += "</tt:x>";
    /* complete documents that are wrong: refused at once */
    const std::string refused_bodies[] = {
        "<wsnt:Notify>" + many + "</wsnt:Notify>",
        "<wsnt:Notify><wsnt:NotificationMessage><wsnt:SubscriptionReference><wsa:Address>" + status_address +
            "</wsa:Address></wsnt:SubscriptionReference><wsnt:Topic Dialect=\"" + fakedev::kStatusDialect +
            "\">tns1:DeviceStatus/<b>SD</b>/Status</wsnt:Topic></wsnt:NotificationMessage></wsnt:Notify>",
        "<wsnt:Notify><wsnt:NotificationMessage><wsnt:SubscriptionReference></wsnt:SubscriptionReference>"
        "</wsnt:NotificationMessage></wsnt:Notify>",
        "<wsnt:Notify><wsnt:NotificationMessage>" + nested + "</wsnt:NotificationMessage></wsnt:Notify>",
        "<wsnt:Notify><wsnt:NotificationMessage></wsnt:Topic></wsnt:NotificationMessage></wsnt:Notify>",
    };
    // Each body arrives whole, with its envelope closed, so the server has nothing more to wait
    // for and must answer with a fault. The last one closes a Topic that was not opened.
    for (const std::string &body : refused_bodies)
    {
        fakedev::PostResult r = fakedev::post_soap(gusEventServerPort.load(), fakedev::soap12_envelope(body));
        EXPECT_TRUE(refused(r)) << body.substr(0, 200) << "\n" << r.response.substr(0, 300);
    }
    /* documents that end too early keep the server waiting for their rest, as a slow sender
     * would, until the sender gives up */
    std::string cut = fakedev::soap12_envelope("<wsnt:Notify><wsnt:NotificationMessage><wsnt:Topic Dialect=\"x\">");
    // Drops everything from the closing Body tag on. This needs the envelope helper to use the env
    // prefix: if the tag is not found, resize gets npos and throws.
    cut.resize(cut.rfind("</env:Body>"));
    const std::string cut_bodies[] = {
        "POST / HTTP/1.1\r\nContent-Type: application/soap+xml\r\nContent-Length: " + std::to_string(cut.size()) +
            "\r\n\r\n" + cut,
        std::string(4096, '\x01'),
    };
    for (const std::string &body : cut_bodies)
    {
        // The sender gives up after 300 ms. The first text states the length of the cut document
        // correctly, so HTTP sees a full body while the XML is unfinished; the second has no line
        // end at all.
        fakedev::PostResult r = fakedev::post_raw(gusEventServerPort.load(), body, std::chrono::milliseconds(300));
        // No fault is demanded, as the sender may leave before the server answers.
        EXPECT_FALSE(handled(r));
    }
    EXPECT_TRUE(EventSink::get().status_reports().empty());
    EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})})));
    EXPECT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(10)));
}

TEST_F(HostileTest, AStatedLengthBeyondAMegabyteIsRefusedBeforeAnythingIsTaken)
{
    // 1048577 is 1024 * 1024 + 1, the first length over the limit. The second value does not fit
    // in 64 bits, so a conversion that wrapped could make it look small. The third fits in a
    // signed 32-bit number and is simply too large.
    for (const char *length : {"1048577", "99999999999999999999999", "2000000000"})
    {
        std::string req = std::string("POST / HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: ") + length +
                          "\r\n\r\nx";
        // Only one byte of body follows the header. A server that waited for the stated length
        // would still be reading when these two seconds are over.
        fakedev::PostResult r = fakedev::post_raw(gusEventServerPort.load(), req, std::chrono::milliseconds(2000));
        EXPECT_TRUE(r.closed) << length;
        // 413 is the HTTP status for a body that is too large, so the refusal is about the length
        // and not about the text/plain type or the content.
        EXPECT_EQ(r.status, 413) << length << "\n" << r.response;
    }
    EXPECT_TRUE(handled(notify({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})})));
}
