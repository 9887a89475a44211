/* Notifications to reports: every topic of the status table to its report type and data,
 * every topic of the alarm table to its alarm record, and the dispatch of a Notify's
 * messages with the checks they share. */
#include "event_fixture.h"

using fakedev::Item;
using fakedev::NotifyMessage;

namespace
{
// The copy covers the whole object, padding included, so two values compare equal only when their
// padding agrees as well; the expected structures are therefore built on zeroed(). An array is
// taken by reference and does not decay: the four colours give four bytes.
template <class T> std::vector<unsigned char> bytes_of(const T &v)
{
    const unsigned char *p = reinterpret_cast<const unsigned char *>(&v);
    return std::vector<unsigned char>(p, p + sizeof v);
}

std::vector<unsigned char> u32(ULONG v)
{
    return bytes_of(v);
}

// memset clears the padding between members too, which an initialiser does not promise and which
// bytes_of() compares. It fits only types that may be filled bytewise, as the plain structures
// here.
template <class T> T zeroed()
{
    T v;
    std::memset(&v, 0, sizeof v);
    return v;
}

// N comes from the array itself, so the whole field is cleared and the bytes after the text are
// zero. The text must not be longer than the field, since N does not bound the copy; a text of
// exactly N characters gets no terminator.
template <size_t N> void set_text(CHAR (&field)[N], const char *text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text, std::strlen(text));
}

/* The time stamp the messages of fakedev carry, 2026-03-04T05:06:07Z, in seconds since
 * 1970 (date -u -d 2026-03-04T05:06:07Z +%s). */
LONG message_time()
{
    // The start of 2026 is 1767225600; 62 days add 5356800 and 05:06:07 adds 18367.
    return 1772600767;
}
} // namespace

class ReportTest : public EventTest
{
protected:
    /* Posts one Notify; true when it was handled. */
    bool post(const std::vector<NotifyMessage> &msgs)
    {
        // The result speaks of the Notify as a whole. The reports reach EventSink separately,
        // which is why the tests wait for them after a successful post.
        return handled(notify(msgs));
    }
};

TEST_F(ReportTest, EveryStatusTopicReportsItsTypeAndData)
{
    // The report carries the full array of eight however few values arrive: "1-2-1" and "1-3-0"
    // fill two entries and the other six stay zero.
    auto coil = zeroed<std::array<QUVO_QX_COIL_STATE_S, 8>>();
    coil[0] = {1, 2, 1};
    coil[1] = {1, 3, 0};
    // One byte per value: 258 is 0x102 and keeps its low 8 bits, 2. Three values arrive and the
    // fourth byte stays 0.
    UCHAR colours[4] = {1, 2, 2, 0};
    auto illegal = zeroed<QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S>();
    illegal.ulObjId = 5;
    illegal.ulReportType = 6;
    illegal.stDevtTime = 1700000000;
    set_text(illegal.szCarPlate, "ABC123");
    auto ptz = zeroed<QUVO_QX_PTZ_STATUS_S>();
    ptz = {3, 4, 5};
    // For "3-x-5" the reading stops at x: the 3 before it is kept and the 5 after it is not picked
    // up, so the other two fields stay zero.
    auto ptz_partial = zeroed<QUVO_QX_PTZ_STATUS_S>();
    ptz_partial.ulPtzStatus = 3;
    auto park = zeroed<QUVO_QX_PARK_STATUS_S>();
    set_text(park.szCamID, "cam1");
    park.lParkID = 3;
    set_text(park.szSampleTime, "20260101120000");
    park.lParkingLotStatus = 1;
    set_text(park.szCarPlate, "AB123");
    park.lLEDStatus = 1;
    park.lLEDColor = 2;
    park.lCrossAlarm = -1;
    auto park_alarm = zeroed<QUVO_QX_PARK_ALARM_S>();
    set_text(park_alarm.szCamID, "cam1");
    set_text(park_alarm.szAlarmTime, "20260101120000");
    park_alarm.lAlarmType = 4;
    auto people = zeroed<QUVO_QX_PERSON_COUNT_INFO_S>();
    set_text(people.szCamID, "cam");
    set_text(people.szTollgateID, "tg");
    set_text(people.szPlaceName, "place");
    set_text(people.szBeginPassTime, "20260101000000");
    set_text(people.szEndPassTime, "20260101010000");
    people.ulCountIn = 1;
    people.ulCountOut = 2;
    people.ulTotalIn = 3;
    people.ulTotalOut = 4;
    auto traffic = zeroed<QUVO_QX_TRAFFIC_PARA_RSLT_S>();
    set_text(traffic.szStartTime, "20260101020000");
    traffic.ulDriveWayNum = 2;
    for (int lane = 0; lane < 2; ++lane)
    {
        QUVO_QX_TRAFFIC_PARA_S &t = traffic.astTrParaRslt[lane];
        t.ulLaneID = lane + 1;
        t.ulTrafficFlow = 10;
        t.ulAveSpeed = 60;
        // The fractions used here, such as 1.5 and 0.25, are exact in binary, so the parsed floats
        // can be compared byte by byte.
        t.fAveHeadTime = 1.5f;
        t.fAveTimOcupyRat = 0.25f;
        t.fAveHeadSpac = 12.5f;
        t.fVehQueueLen = 3.0f;
        t.fAveSpaOcupyRat = 0.5f;
        t.ulWayStat = 2;
        // The counts differ by lane, 0 to 9 for the first and 1 to 10 for the second, so exchanged
        // lanes or shifted counts show up.
        for (int k = 0; k < 10; ++k)
            t.aulCarTypeCount[k] = k + lane;
    }
    auto queue = zeroed<QUVO_QX_VEHICLE_QUEUE_LEN_S>();
    queue.ulDriveWayNum = 2;
    queue.afVehQueueLen[0] = 1.5f;
    queue.afVehQueueLen[1] = 2.25f;
    queue.aucLaneID[0] = 3;
    queue.aucLaneID[1] = 4; /* 260: the low 8 bits */
    // "hello world" is reported as "hello": reading stops at the space. The report has the full
    // length of the buffer, with zeros behind the text.
    CHAR osd[QX_SDK_COM_OSD_LEN] = {0};
    std::strcpy(osd, "hello");
    // Lanes count from 1 in the text and from 0 in the loop above, so k + l - 1 here equals k +
    // lane there: lane(2) ends in the counts 1 to 10.
    auto lane = [](int l) {
        std::string s = "20260101020000 " + std::to_string(l) + " 10 60 1.5 0.25 12.5 3 0.5 2";
        for (int k = 0; k < 10; ++k)
            s += " " + std::to_string(k + l - 1);
        return s;
    };

    // Text that is no number leaves the topic's start value, which differs by topic: "abc" for
    // VMServer reports 1, "two" for SD reports 0. A negative number passes through as unsigned, so
    // "-1" becomes 0xFFFFFFFF. UserInfo and WorkMode put the user id first and report the second
    // value; WorkMode with the id alone reports 0.
    struct
    {
        std::string topic;
        std::vector<std::string> values;
        ULONG type;
        std::vector<unsigned char> data;
    } cases[] = {
        {"tns1:DeviceStatus/VMServer/Status", {"0"}, 50, u32(0)},
        {"tns1:DeviceStatus/VMServer/Status", {"abc"}, 50, u32(1)},
        {"tns1:DeviceStatus/PhotoServer/Status", {"-1"}, 51, u32(0xFFFFFFFFu)},
        {"tns1:DeviceStatus/Radar/Status", {"3"}, 150, u32(3)},
        {"tns1:DeviceStatus/Coil/Status", {"1-2-1", "1-3-0"}, 151, bytes_of(coil)},
        {"tns1:DeviceStatus/Polarizer/Status", {"x"}, 152, u32(1)},
        {"tns1:DeviceStatus/NDFilter/Status", {"0"}, 154, u32(0)},
        {"tns1:DeviceStatus/CaptureType/Status", {"2"}, 157, u32(2)},
        {"tns1:DeviceStatus/IVAIllegalDetect/Status", {"5-6-1700000000-ABC123"}, 159, bytes_of(illegal)},
        {"tns1:DeviceStatus/TrafficLight/Status", {"1"}, 155, u32(1)},
        {"tns1:DeviceStatus/SD/Status", {"2"}, 156, u32(2)},
        {"tns1:DeviceStatus/SD/Status", {"two"}, 156, u32(0)},
        {"tns1:DeviceStatus/TrafficLightColour/Status", {"1", "2", "258"}, 158, bytes_of(colours)},
        {"tns1:DeviceStatus/LEDStrobe/Status", {"0"}, 153, u32(0)},
        {"tns1:DeviceStatus/Ptz/Status", {"3-4-5"}, 100, bytes_of(ptz)},
        {"tns1:DeviceStatus/Ptz/Status", {"3-x-5"}, 100, bytes_of(ptz_partial)},
        {"tns1:DeviceStatus/Network/Status", {"4"}, 54, u32(4)},
        {"tns1:DeviceStatus/SceneCurrent/Status", {"7"}, 120, u32(7)},
        {"tns1:DeviceStatus/MemoryFormat/Status", {"1"}, 90, u32(1)},
        {"tns1:DeviceStatus/NASmount/Status", {"2"}, 91, u32(2)},
        {"tns1:DeviceStatus/VKDUpgrade/Status", {"7"}, QX_SDK_REPORT_UPDATE_RESULT, u32(7)},
        {"tns1:DeviceStatus/UserInfo/Status", {"1001", "5"}, 3, u32(5)},
        {"tns1:DeviceStatus/WorkMode/Status", {"1001", "2"}, 5, u32(2)},
        {"tns1:DeviceStatus/WorkMode/Status", {"1001"}, 5, u32(0)},
        {"tns1:DeviceStatus/PortMap/Status", {"0"}, 59, u32(0)},
        {"tns1:DeviceStatus/DDNSDomainCheak/Status", {"0"}, 61, u32(0)},
        {"tns1:DeviceStatus/IVAPark/Status", {"cam1 3 20260101120000 1 AB123 1 2 -1"}, 160, bytes_of(park)},
        {"tns1:DeviceStatus/IVAParkAlarm/Status", {"cam1 20260101120000 4"}, 161, bytes_of(park_alarm)},
        {"tns1:DeviceStatus/IVAPersonCount/Status", {"cam tg place 20260101000000 20260101010000 1 2 3 4"}, 163,
         bytes_of(people)},
        {"tns1:DeviceStatus/COMOSD/Status", {"hello world"}, 133, bytes_of(osd)},
        {"tns1:DeviceStatus/TrafficParam/Status", {lane(1), lane(2)}, 164, bytes_of(traffic)},
        {"tns1:DeviceStatus/Lid/Status", {"1"}, 165, u32(1)},
        {"tns1:DeviceStatus/VehicleQueueLen/Status", {"1.5 3", "2.25 260"}, 166, bytes_of(queue)},
        {"tns1:DeviceStatus/IVAParkOutLedStat/Status", {"0"}, 167, u32(0)},
    };
    size_t n = 0;
    for (const auto &c : cases)
    {
        ASSERT_TRUE(post({fakedev::status_message(status_address, c.topic, c.values)})) << c.topic;
        // n is a running total, since the sink is not cleared between the cases. Waiting for a
        // report before the next post makes back() the report of this case.
        ASSERT_TRUE(EventSink::get().wait(++n, 0, std::chrono::seconds(2))) << c.topic;
        StatusReport r = EventSink::get().status_reports().back();
        EXPECT_EQ(r.user_id, user_id);
        EXPECT_EQ(r.type, c.type) << c.topic;
        EXPECT_FALSE(r.null_data);
        EXPECT_EQ(r.data, c.data) << c.topic << " " << c.values[0];
    }
    EXPECT_TRUE(Sink::get().logged("user[1001] report Status, status type[156]"));
    EXPECT_TRUE(Sink::get().logged("report ok"));
}

TEST_F(ReportTest, StatusDataThatCannotBeFilledIsNotReported)
{
    // A message for another user is skipped yet counts as handled, while too many values fail the
    // Notify: there is room for 8 coils and 4 colours, tried here with 9 and 5. The id "10011"
    // merely begins with the session's "1001" and is taken as another user, so ids are compared
    // whole.
    struct
    {
        std::string topic;
        std::vector<std::string> values;
        bool handled;
        const char *log;
    } cases[] = {
        {"tns1:DeviceStatus/UserInfo/Status", {"1002", "5"}, true, "names another user"},
        {"tns1:DeviceStatus/WorkMode/Status", {"10011", "5"}, true, "names another user"},
        {"tns1:DeviceStatus/Coil/Status", std::vector<std::string>(9, "1-1-1"), false, "Coil num invalid, ulSize[9]"},
        {"tns1:DeviceStatus/TrafficLightColour/Status", std::vector<std::string>(5, "1"), false,
         "traffic light  num invalid, ulSize[5]"},
    };
    for (const auto &c : cases)
    {
        Sink::get().clear();
        EXPECT_EQ(post({fakedev::status_message(status_address, c.topic, c.values)}), c.handled) << c.topic;
        EXPECT_TRUE(Sink::get().logged(c.log)) << c.topic;
    }
    EXPECT_TRUE(EventSink::get().status_reports().empty());
}

TEST_F(ReportTest, EveryAlarmTopicGivesItsAlarmRecord)
{
    // Several topics share a type code: "tns1:VideoSource/MotionAlarm" and
    // "tns1:UserAlarm/Motion/AlarmOn" both give 0x40005. The record's type alone therefore does
    // not tell which topic arrived.
    struct
    {
        const char *topic;
        ULONG type;
        int values; /* how many source values the record carries */
    } rows[] = {
        {"tns1:UserAlarm/HighTemperature/AlarmOn", 0x10001, 0},
        {"tns1:UserAlarm/LowTemperature/AlarmOn", 0x10002, 0},
        {"tns1:UserAlarm/Temperature/AlarmOff", 0x10003, 0},
        {"tns1:UserAlarm/Motion/AlarmOn", 0x40005, 2},
        {"tns1:UserAlarm/Motion/AlarmOff", 0x40006, 2},
        {"tns1:UserAlarm/MaskImage/AlarmOn", 0x40007, 2},
        {"tns1:UserAlarm/MaskImage/AlarmOff", 0x40008, 2},
        {"tns1:UserAlarm/InputAlarm/AlarmOn", 0x40009, 1},
        {"tns1:UserAlarm/InputAlarm/AlarmOff", 0x4000A, 1},
        {"tns1:UserAlarm/StorWillFull/AlarmOn", 0x20010, 0},
        {"tns1:UserAlarm/StorFull/AlarmOn", 0x20011, 0},
        {"tns1:UserAlarm/StorOperFail/AlarmOn", 0x20012, 0},
        {"tns1:UserAlarm/StorageFailure/AlarmOff", 0x20013, 0},
        {"tns1:UserAlarm/Audio/AlarmOn", 0x4000F, 1},
        {"tns1:UserAlarm/Audio/AlarmOff", 0x40010, 1},
        {"tns1:VideoSource/MotionAlarm", 0x40005, 2},
        {"tns1:Device/Trigger/DigitalInput", 0x40009, 1},
        {"tns1:VideoSource/GlobalSceneChange/ImagingService", 0x40007, 2},
        {"tns1:UserAlarm/IVA/CrossLine", 0x12D, 0},
        {"tns1:UserAlarm/IVA/IntrosionZone", 0x12E, 0},
        {"tns1:UserAlarm/IVA/AccessZone", 0x12F, 0},
        {"tns1:UserAlarm/IVA/LeaveZone", 0x130, 0},
        {"tns1:UserAlarm/IVA/HoverZone", 0x131, 0},
        {"tns1:UserAlarm/IVA/OverFence", 0x132, 0},
        {"tns1:UserAlarm/IVA/CareArticle", 0x133, 0},
        {"tns1:UserAlarm/IVA/RemainArticle", 0x134, 0},
        {"tns1:UserAlarm/IVA/IllegallyParked", 0x140, 0},
        {"tns1:UserAlarm/IVA/PressLineDriving", 0x141, 0},
        {"tns1:UserAlarm/IVA/ReverseDriving", 0x142, 0},
        {"tns1:UserAlarm/IVA/IllegallyStatt", 0x143, 0},
        {"tns1:UserAlarm/IVA/IllegallyOver", 0x144, 0},
        {"tns1:UserAlarm/IVA/IllegallyAway", 0x145, 0},
        {"tns1:UserAlarm/IVA/IllegallyClean", 0x146, 0},
        {"tns1:UserAlarm/IVA/ManualSnapStart", 0x147, 0},
        {"tns1:UserAlarm/IVA/ManualSnapOver", 0x148, 0},
        {"tns1:UserAlarm/IVA/ManualSnapPTZMoving", 0x149, 0},
        {"tns1:UserAlarm/IVA/ManualSnapObjFull", 0x14A, 0},
        {"tns1:UserAlarm/IVA/IVAModeNotSupport", 0x14B, 0},
        {"tns1:AudioAnalytics/Audio/DetectedSound", 0x4000F, 1},
    };
    std::string address = subscribe_alarms();
    size_t n = 0;
    for (const auto &row : rows)
    {
        ASSERT_TRUE(post({fakedev::alarm_message(address, row.topic, {"3", "-4"})})) << row.topic;
        ASSERT_TRUE(EventSink::get().wait(0, ++n, std::chrono::seconds(2))) << row.topic;
        // The record is compared as a whole, so this also checks that its reserved bytes and the
        // tails of its text fields are zero.
        QX_SDK_ALARM_INFO_S expected = zeroed<QX_SDK_ALARM_INFO_S>();
        expected.ulAlarmType = row.type;
        expected.lTimeStamp = message_time();
        // The message brings "3" and "-4" whatever the topic, and the row says how many of them
        // the record keeps: a motion alarm keeps 3 and -4, an input alarm 3 and 0, a line crossing
        // 0 and 0.
        expected.lValue1 = row.values >= 1 ? 3 : 0;
        expected.lValue2 = row.values >= 2 ? -4 : 0;
        std::strcpy(expected.szServerIP, "127.0.0.1");
        std::strcpy(expected.szUserID, "1001");
        QX_SDK_ALARM_INFO_S got = EventSink::get().alarm_records().back();
        EXPECT_EQ(bytes_of(got), bytes_of(expected)) << row.topic << " type " << std::hex << got.ulAlarmType;
        EXPECT_EQ(EventSink::get().alarm_user_ids().back(), user_id);
    }
    // A row added to the table or taken out has to change this number, so none gets lost
    // unnoticed.
    EXPECT_EQ(n, 39u);
}

TEST_F(ReportTest, TheDataDecidesWhetherAnAlarmBeganOrEnded)
{
    // The topic gives a first type, and the data may turn it into its began or ended counterpart.
    // For State and LogicalState "0" means ended; the other texts tried, "false" among them, and a
    // missing value mean began. For isSoundDetected "true" means began, while "TRUE" ends the
    // alarm like "false". The item's name counts by case too: "IsSoundDetected" is ignored and the
    // topic's type stays. Of two State items the first decides. A line crossing has no ended
    // counterpart and stays 0x12D.
    struct
    {
        const char *topic;
        std::vector<Item> data;
        ULONG type;
    } cases[] = {
        {"tns1:VideoSource/MotionAlarm", {{"State", "0"}}, 0x40006},
        {"tns1:VideoSource/MotionAlarm", {{"State", "1"}}, 0x40005},
        {"tns1:VideoSource/MotionAlarm", {{"State", "2"}}, 0x40005},
        {"tns1:VideoSource/MotionAlarm", {{"State", std::nullopt}}, 0x40005},
        {"tns1:UserAlarm/Motion/AlarmOn", {{"State", "0"}, {"State", "1"}}, 0x40006},
        {"tns1:UserAlarm/Motion/AlarmOff", {}, 0x40006},
        {"tns1:UserAlarm/MaskImage/AlarmOff", {{"State", "1"}}, 0x40007},
        {"tns1:VideoSource/GlobalSceneChange/ImagingService", {{"State", "0"}}, 0x40008},
        {"tns1:Device/Trigger/DigitalInput", {{"LogicalState", "0"}}, 0x4000A},
        {"tns1:Device/Trigger/DigitalInput", {{"LogicalState", "false"}}, 0x40009},
        {"tns1:AudioAnalytics/Audio/DetectedSound", {{"isSoundDetected", "true"}}, 0x4000F},
        {"tns1:AudioAnalytics/Audio/DetectedSound", {{"isSoundDetected", "false"}}, 0x40010},
        {"tns1:AudioAnalytics/Audio/DetectedSound", {{"isSoundDetected", "TRUE"}}, 0x40010},
        {"tns1:AudioAnalytics/Audio/DetectedSound", {{"IsSoundDetected", "false"}}, 0x4000F},
        {"tns1:AudioAnalytics/Audio/DetectedSound", {{std::nullopt, "false"}}, 0x4000F},
        {"tns1:UserAlarm/Audio/AlarmOff", {{"isSoundDetected", "true"}}, 0x4000F},
        {"tns1:UserAlarm/IVA/CrossLine", {{"State", "0"}}, 0x12D},
    };
    std::string address = subscribe_alarms();
    size_t n = 0;
    for (const auto &c : cases)
    {
        ASSERT_TRUE(post({fakedev::alarm_message(address, c.topic, {"3"}, c.data)})) << c.topic;
        ASSERT_TRUE(EventSink::get().wait(0, ++n, std::chrono::seconds(2))) << c.topic;
        EXPECT_EQ(EventSink::get().alarm_records().back().ulAlarmType, c.type) << c.topic;
    }
    EXPECT_TRUE(Sink::get().logged("user[1001] report alarm: alarm type[40005] lTimeStamp[" +
                                   std::to_string(message_time()) + "]"))
        << "the log shows the topic's type, the record the data's";
}

TEST_F(ReportTest, AnAlarmWithOneSourceValueOrNoTimeCarriesZeros)
{
    std::string address = subscribe_alarms();
    NotifyMessage m = fakedev::alarm_message(address, "tns1:UserAlarm/Motion/AlarmOn", {"9"});
    // This takes the time out of the message altogether. A motion alarm has room for two source
    // values, so the missing second value and the missing time both have to come out as zeros and
    // not as leftovers.
    m.utc_time.reset();
    ASSERT_TRUE(post({m}));
    ASSERT_TRUE(EventSink::get().wait(0, 1, std::chrono::seconds(2)));
    QX_SDK_ALARM_INFO_S got = EventSink::get().alarm_records().back();
    EXPECT_EQ(got.lValue1, 9);
    EXPECT_EQ(got.lValue2, 0);
    EXPECT_EQ(got.lTimeStamp, 0);
}

TEST_F(ReportTest, ALongUserIdFillsTheAlarmRecordsTwelveCharacters)
{
    // The fake camera's configuration sets the id that a login returns. The old session is closed,
    // the camera installed again with the new id and a fresh login made; a change of cfg alone
    // would not reach a session that is already open.
    ASSERT_EQ(QX_SDK_Logout(user_id.c_str()), ERR_SDK_SUCCEED);
    cfg.user_id = "abcdefghijklmnopqrst";
    fakedev::install_camera(dev, cfg);
    user_id = login();
    ASSERT_EQ(user_id, cfg.user_id);
    std::string address = subscribe_alarms();
    ASSERT_TRUE(post({fakedev::alarm_message(address, "tns1:UserAlarm/IVA/CrossLine", {"1"})}));
    ASSERT_TRUE(EventSink::get().wait(0, 1, std::chrono::seconds(2)));
    QX_SDK_ALARM_INFO_S got = EventSink::get().alarm_records().back();
    // An id of 20 characters meets a field of 12: "abcdefghijkl" fills it without a terminator, so
    // the string is built with an explicit length. A read up to a zero byte would run past the
    // field.
    EXPECT_EQ(std::string(got.szUserID, sizeof got.szUserID), "abcdefghijkl");
    EXPECT_EQ(bytes_of(got.aucReserved), std::vector<unsigned char>(36, 0));
    // The id handed over beside the record is not shortened, so a receiver that must tell long ids
    // apart has to use this one.
    EXPECT_EQ(EventSink::get().alarm_user_ids().back(), cfg.user_id);
}

TEST_F(ReportTest, WithoutCallbacksNothingIsReportedAndTheNotifyIsHandled)
{
    std::string address = subscribe_alarms();
    // The report callback is taken off through its registration call, the alarm callback by
    // writing the global pointer. A missing callback is no failure of the Notify: both messages
    // are logged as not needed and the post still succeeds.
    QX_SDK_RegReportCallBack(nullptr);
    gpfAlarmTrapCallBack = nullptr;
    EXPECT_TRUE(post({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"}),
                      fakedev::alarm_message(address, "tns1:UserAlarm/Motion/AlarmOn", {"1"})}));
    EXPECT_TRUE(Sink::get().logged("No need to report status NULL == gpfReportCallBack"));
    EXPECT_TRUE(Sink::get().logged("No need to report event, gpfAlarmTrapCallBack == NULL"));
    EXPECT_TRUE(EventSink::get().status_reports().empty());
    EXPECT_TRUE(EventSink::get().alarm_records().empty());
}

TEST_F(ReportTest, EachMessageOfANotifyIsHandledOnItsOwn)
{
    /* two good messages: two reports, each with its own data */
    EXPECT_TRUE(post({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"}),
                      fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"2"})}));
    ASSERT_TRUE(EventSink::get().wait(2, 0, std::chrono::seconds(2)));
    auto reports = EventSink::get().status_reports();
    EXPECT_EQ(reports[0].data, u32(1));
    EXPECT_EQ(reports[1].data, u32(2));

    /* a failed message fails the Notify; the good one after it is still reported */
    EXPECT_FALSE(post({fakedev::status_message(status_address, "tns1:DeviceStatus/Bogus/Status", {"1"}),
                       fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"3"})}));
    // The sink still holds the two reports from above, so the third is that of the good message;
    // the failed one adds none.
    ASSERT_TRUE(EventSink::get().wait(3, 0, std::chrono::seconds(2)));
    EXPECT_EQ(EventSink::get().status_reports().back().data, u32(3));
}

TEST_F(ReportTest, MessagesThatNoTableOrDialectHoldsFailTheNotify)
{
    std::string address = subscribe_alarms();
    // The dialect selects the table, and the topic is then looked up in that table alone: a valid
    // alarm topic sent as a status message is unknown.
    NotifyMessage status_with_alarm_topic =
        fakedev::status_message(status_address, "tns1:UserAlarm/Motion/AlarmOn", {"1"});
    // Topics must match in full: a trailing space, or another letter case as in the next message,
    // is enough to miss the table.
    NotifyMessage trailing_space = fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status ", {"1"});
    NotifyMessage other_case = fakedev::alarm_message(address, "tns1:userAlarm/Motion/AlarmOn", {"1"});
    NotifyMessage other_dialect = fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"});
    other_dialect.dialect = "http://docs.oasis-open.org/wsn/t-1/TopicExpression/Concrete";
    NotifyMessage no_dialect = fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"});
    no_dialect.dialect.reset();
    struct
    {
        NotifyMessage msg;
        std::string log;
    } cases[] = {
        {status_with_alarm_topic, "invalid status info: tns1:UserAlarm/Motion/AlarmOn"},
        {trailing_space, "invalid status info: tns1:DeviceStatus/SD/Status "},
        {other_case, "invalid alarm info: tns1:userAlarm/Motion/AlarmOn"},
        {other_dialect, "Invalid report type: http://docs.oasis-open.org/wsn/t-1/TopicExpression/Concrete"},
        {no_dialect, "Msg invalid, Topic["},
    };
    for (const auto &c : cases)
    {
        Sink::get().clear();
        EXPECT_FALSE(post({c.msg})) << c.log;
        EXPECT_TRUE(Sink::get().logged(c.log)) << c.log;
    }
    EXPECT_TRUE(EventSink::get().status_reports().empty());
    EXPECT_TRUE(EventSink::get().alarm_records().empty());
}

TEST_F(ReportTest, OnlyTheWholeAddressOfASubscriptionFindsItsSession)
{
    // The first two addresses are one character shorter and one character longer than the real
    // one, so a comparison by prefix in either direction would let one of them through.
    std::string prefix = status_address.substr(0, status_address.size() - 1);
    for (const std::string &address : {prefix, status_address + "0", std::string("http://127.0.0.1:1/other"),
                                       std::string("")})
    {
        Sink::get().clear();
        EXPECT_FALSE(post({fakedev::status_message(address, "tns1:DeviceStatus/SD/Status", {"1"})})) << address;
        EXPECT_TRUE(Sink::get().logged("User not exist: szUri[" + address + "] ")) << address;
    }
    /* a freed slot holds no address */
    ASSERT_EQ(QX_SDK_EVENT_Unsubsribe(user_id.c_str(), 1), ERR_SDK_SUCCEED);
    // The address is the same one that finds the session in the other tests. Only the release of
    // the subscription with instance 1 makes it unknown.
    EXPECT_FALSE(post({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})}));
    EXPECT_TRUE(EventSink::get().status_reports().empty());
}

TEST_F(ReportTest, ANotifyIsAcceptedOnlyFromTheSessionsDevice)
{
    /* the session's device stands at another address than the sender of the Notify, which
     * is the device of a second session */
    ASSERT_EQ(login(), user_id);
    {
        // The block gives the lock back before the Notify is posted. A handler that takes the
        // entry's mutex would otherwise wait for this thread, which itself waits for the answer.
        qx::Session session;
        ASSERT_TRUE(qx::get_session(user_id.c_str(), &session));
        QX_SDK_USER_NODE_S &node = gastUserList[session.iIndex];
        qx::Lock entry(&node.gpstUserMutex);
        std::snprintf(node.stUserInfo.stLoginInfo.szServerIP, sizeof node.stUserInfo.stLoginInfo.szServerIP, "%s",
                      "127.0.0.2");
    }
    EXPECT_FALSE(post({fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"})}));
    EXPECT_TRUE(Sink::get().logged("Notify from [127.0.0.1] is not from the device of szUri[" + status_address + "] "));
    EXPECT_TRUE(EventSink::get().status_reports().empty());
}

TEST_F(ReportTest, MessagesWithoutTheirPartsFailTheNotify)
{
    NotifyMessage good = fakedev::status_message(status_address, "tns1:DeviceStatus/SD/Status", {"1"});
    // Copies of one good message lose a part of it, so the log line tells which check caught the
    // gap. A source that is absent and a source with an empty item list are separate cases and
    // fail at different checks.
    NotifyMessage no_subscription = good, no_message = good, no_source = good, no_items = good, no_value = good,
                  no_name = good, no_topic = good;
    no_subscription.address.reset();
    no_message.has_message = false;
    no_source.source.reset();
    no_items.source = std::vector<Item>{};
    no_value.source = std::vector<Item>{{"Item1", std::nullopt}};
    no_name.source = std::vector<Item>{{std::nullopt, "1"}};
    no_topic.topic.reset();
    no_topic.dialect.reset();
    struct
    {
        NotifyMessage msg;
        const char *log;
    } cases[] = {
        {no_subscription, "Notify msg param invalid, SubscriptionReference["},
        {no_message, "Notify msg param invalid, SubscriptionReference["},
        {no_source, "NotificationMessage param invalid, Address["},
        {no_items, "pstSource param invalid, SimpleItem["},
        {no_value, "pstSource param invalid, Name["},
        {no_name, "pstSource param invalid, Name["},
        {no_topic, "Msg invalid, Topic["},
    };
    for (const auto &c : cases)
    {
        Sink::get().clear();
        EXPECT_FALSE(post({c.msg})) << c.log;
        EXPECT_TRUE(Sink::get().logged(c.log)) << c.log;
    }
    /* a later item without a value keeps its start value */
    NotifyMessage second_without_value = fakedev::status_message(status_address, "tns1:DeviceStatus/UserInfo/Status",
                                                                 {"1001"});
    // Only the first item has to be complete: "Item1" without a value fails the Notify above,
    // while "Item2" without one is accepted and the report carries 0.
    second_without_value.source->push_back({"Item2", std::nullopt});
    EXPECT_TRUE(post({second_without_value}));
    // The failed messages above left no report behind, so the total to wait for is 1.
    ASSERT_TRUE(EventSink::get().wait(1, 0, std::chrono::seconds(2)));
    EXPECT_EQ(EventSink::get().status_reports().back().data, u32(0));
}
