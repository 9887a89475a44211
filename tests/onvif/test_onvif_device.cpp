/* The device's date, time and time zone: the time-zone text parser, the answers of real
 * devices (optional parts missing, other prefixes, extensions) and the conversion of a
 * local time to the UTC time sent. */
#include "onvif_fixture.h"

#include "qx_onvif.h"

using qx::onvif::QX_SDK_ONVIF_ParseTimeZone;

// The sign depends on the name before it. After UTC, GMT or std it counts east, so "GMT-5" is -5
// and "std8" is 8; after other names it follows the POSIX habit of counting west, so "CST-8" is 8
// and "EST5EDT" is -5.
TEST(OnvifTimeZone, TextsGiveTheZoneEastOfUtc)
{
    // A name and a number are both required, so "CST" and "+8" are refused. Minutes and a second
    // name are ignored: "CST-8:30" gives 8 and "JST-9JDT" gives 9. A digit must follow the sign
    // directly. The limit applies to the value, not to the count of digits, so a long run of
    // leading zeros is fine. Refusing a magnitude of 2147483648 with either sign means that
    // turning the sign round cannot overflow 32 bits.
    struct
    {
        const char *text;
        ULONG ret;
        LONG zone; /* as read; the caller's 99 when refused */
    } cases[] = {
        {"CST-8", 0, 8},        {"UTC+08:00", 0, 8},    {"UTC+8", 0, 8},      {"GMT-5", 0, -5},
        {"std8", 0, 8},         {"std-5", 0, -5},       {"EST5EDT", 0, -5},   {"utc-3", 0, -3},
        {"JST-9JDT", 0, 9},     {"CST", 357, 99},       {"+8", 357, 99},      {"", 357, 99},
        {"CST-", 357, 99},      {"GMT+99999999999", 357, 99},
        /* the edges of a zone's number: its magnitude at most 2^31 - 1, either sign */
        {"GMT+2147483647", 0, 2147483647}, {"CST-2147483647", 0, 2147483647}, {"CST+2147483647", 0, -2147483647},
        {"GMT-2147483648", 357, 99},       {"GMT+2147483648", 357, 99},       {"GMT+0000000000000000000008", 0, 8},
        {"GMT+-8", 357, 99},               {"GMT--8", 357, 99},               {"GMT-0", 0, 0},
        {"CST-8:30", 0, 8},                {"GMT 8", 0, 8},                   {"GMT+ 8", 357, 99},
    };
    for (const auto &c : cases)
    {
        // 99 is none of the zones in the table, so a refused text that still wrote a result would
        // show up.
        LONG zone = 99;
        EXPECT_EQ(QX_SDK_ONVIF_ParseTimeZone(c.text, &zone), c.ret) << c.text;
        EXPECT_EQ(zone, c.zone) << c.text;
    }
    // Either pointer being null is a parameter error, which is a different code from the 357 of an
    // unreadable text.
    LONG zone = 0;
    EXPECT_EQ(QX_SDK_ONVIF_ParseTimeZone(nullptr, &zone), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_ONVIF_ParseTimeZone("CST-8", nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

/* A preset token is a whole decimal number of at most ten digits within 32 bits. */
TEST(OnvifPresetToken, OnlyWholeDecimalNumbersOfThirtyTwoBits)
{
    // "00000000012" has eleven digits and is refused although its value is small, while
    // "4294967296" has ten and is refused for being one past the largest value. Signs, blanks and
    // trailing letters are refused as well, so a bare strtoul, which skips leading blanks and
    // takes a sign, would not meet this table.
    struct
    {
        const char *text;
        bool ok;
        ULONG value;
    } cases[] = {
        {"0", true, 0},           {"7", true, 7},           {"4294967295", true, 4294967295u},
        {"0000000012", true, 12}, {"00000000012", false, 0}, {"4294967296", false, 0},
        {"99999999999", false, 0}, {"", false, 0},           {"+1", false, 0},
        {"-1", false, 0},         {" 1", false, 0},         {"1 ", false, 0},
        {"12a", false, 0},        {"0x10", false, 0},
    };
    for (const auto &c : cases)
    {
        // Set before each case to show that a refused token leaves the caller's value alone.
        ULONG value = 99;
        EXPECT_EQ(qx::onvif::parse_decimal(c.text, &value), c.ok) << c.text;
        // In the refused rows the value column is not used; 99 is expected there.
        EXPECT_EQ(value, c.ok ? c.value : 99u) << c.text;
    }
    ULONG value = 0;
    EXPECT_FALSE(qx::onvif::parse_decimal(nullptr, &value));
}

using OnvifDateTimeTest = OnvifTest;

namespace
{
// Builds a UTCDateTime or LocalDateTime element, depending on the name given, with Time before
// Date as the schema orders them. Numbers are written without leading zeros.
std::string date_time(const char *name, int y, int mo, int d, int h, int mi, int s)
{
    auto el = [](const char *n, int v) { return std::string("<tt:") + n + ">" + std::to_string(v) + "</tt:" + n + ">"; };
    return std::string("<tt:") + name + "><tt:Time>" + el("Hour", h) + el("Minute", mi) + el("Second", s) +
           "</tt:Time><tt:Date>" + el("Year", y) + el("Month", mo) + el("Day", d) + "</tt:Date></tt:" + name + ">";
}

// The text goes in unescaped, so it must not contain characters that XML reserves.
std::string zone(const char *tz)
{
    return std::string("<tt:TimeZone><tt:TZ>") + tz + "</tt:TZ></tt:TimeZone>";
}
} // namespace

TEST_F(OnvifDateTimeTest, TheLocalTimeAndZoneOfTheAnswer)
{
    // Without a local time the result is UTC plus the zone: 20:00 on 2026-12-31 in zone 8 becomes
    // 04:00 on 2027-01-01, and 02:30 on 2024-03-01 in zone -5 becomes 21:30 on 29 February.
    // Without a readable zone the caller's 3 is used, so 22:00 becomes 01:00 the next day. In the
    // two refused rows "CST-8" is readable, yet the zone stays 3: nothing is written until the
    // whole answer is accepted.
    struct
    {
        const char *name;
        // Becomes the camera's whole date and time content, so each row decides which optional
        // parts are present.
        std::string content; /* of tds:SystemDateAndTime */
        ULONG ret;
        LONG zone;
        QUVO_QX_TIME_S local; /* weekday and milliseconds are the caller's 7 and 9 */
    } cases[] = {
        {"local time and zone", zone("CST-8") + date_time("UTCDateTime", 2026, 3, 1, 4, 5, 6) +
                                    date_time("LocalDateTime", 2026, 3, 1, 12, 5, 6),
         0, 8, {2026, 3, 1, 12, 5, 6, 7, 9}},
        {"no local time: UTC and the zone", zone("CST-8") + date_time("UTCDateTime", 2026, 12, 31, 20, 0, 0), 0, 8,
         {2027, 1, 1, 4, 0, 0, 7, 9}},
        {"no local time, zone west", zone("GMT-5") + date_time("UTCDateTime", 2024, 3, 1, 2, 30, 0), 0, -5,
         {2024, 2, 29, 21, 30, 0, 7, 9}},
        {"a zone that gives none keeps the caller's", zone("CST") + date_time("LocalDateTime", 2026, 3, 1, 12, 5, 6),
         0, 3, {2026, 3, 1, 12, 5, 6, 7, 9}},
        {"no zone, UTC only: the caller's zone", date_time("UTCDateTime", 2026, 3, 1, 22, 0, 0), 0, 3,
         {2026, 3, 2, 1, 0, 0, 7, 9}},
        {"extensions and daylight saving beside", "<tt:DateTimeType>NTP</tt:DateTimeType><tt:DaylightSavings>true"
                                                  "</tt:DaylightSavings>" + zone("UTC+08:00") +
                                                      date_time("LocalDateTime", 2025, 7, 4, 23, 59, 58) +
                                                      "<tt:Extension><qv:More>1</qv:More></tt:Extension>",
         0, 8, {2025, 7, 4, 23, 59, 58, 7, 9}},
        {"a time without its date", zone("CST-8") + "<tt:LocalDateTime><tt:Time><tt:Hour>1</tt:Hour><tt:Minute>2"
                                                    "</tt:Minute><tt:Second>3</tt:Second></tt:Time></tt:LocalDateTime>",
         357, 3, {1, 1, 1, 1, 1, 1, 7, 9}},
        {"neither time", zone("CST-8"), 357, 3, {1, 1, 1, 1, 1, 1, 7, 9}},
    };
    for (bool soap12 : {true, false})
        for (const auto &c : cases)
        {
            SCOPED_TRACE(c.name);
            cam->with([&](fakedev::OnvifState &s) {
                s.date_time = c.content;
                s.soap12 = soap12;
            });
            Sink::get().clear();
            // The values the caller brings in. The zone 3 takes part in the calculation when the
            // device gives none; the ones, the 7 and the 9 show which members were left untouched.
            QUVO_QX_SYSTEM_TIME_INFO_S info = {3, {1, 1, 1, 1, 1, 1, 7, 9}};
            EXPECT_EQ(QX_SDK_ONVIF_GetSysDateAndTime(user_id.c_str(), &info), c.ret);
            EXPECT_EQ(info.lTimeZone, c.zone);
            // Comparing the whole struct includes the weekday and milliseconds, which the call
            // must leave as they were.
            EXPECT_EQ(std::memcmp(&info.stLocalTime, &c.local, sizeof c.local), 0)
                << info.stLocalTime.usYear << "-" << info.stLocalTime.usMonth << "-" << info.stLocalTime.usMonthDay
                << " " << info.stLocalTime.usHour << ":" << info.stLocalTime.usMinute;
            if (c.ret != 0)
            {
                EXPECT_TRUE(Sink::get().logged("SysTime info invalid"));
            }
        }
}

TEST_F(OnvifDateTimeTest, SuccessIsLoggedWithTheTime)
{
    QUVO_QX_SYSTEM_TIME_INFO_S info{};
    ASSERT_EQ(QX_SDK_ONVIF_GetSysDateAndTime(user_id.c_str(), &info), ERR_SDK_SUCCEED);
    // The values are those of the camera's default answer, printed without leading zeros.
    EXPECT_TRUE(Sink::get().logged("SysTime 2026-3-1 12:5:6, timezone[8]"));
}

TEST_F(OnvifDateTimeTest, AnswersWithOtherPrefixesAreRead)
{
    // The answer binds the prefixes s, d and o to the usual namespaces, so it can be read just by
    // namespace and not by the familiar tds and tt.
    dev.on("GetSystemDateAndTime", [](const fakedev::Request &) {
        std::string body =
            "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\" "
            "xmlns:d=\"http://www.onvif.org/ver10/device/wsdl\" xmlns:o=\"http://www.onvif.org/ver10/schema\">"
            "<s:Body><d:GetSystemDateAndTimeResponse><d:SystemDateAndTime><o:TimeZone><o:TZ>GMT+1</o:TZ></o:TimeZone>"
            "<o:LocalDateTime><o:Time><o:Hour>7</o:Hour><o:Minute>8</o:Minute><o:Second>9</o:Second></o:Time>"
            "<o:Date><o:Year>2030</o:Year><o:Month>10</o:Month><o:Day>11</o:Day></o:Date></o:LocalDateTime>"
            "</d:SystemDateAndTime></d:GetSystemDateAndTimeResponse></s:Body></s:Envelope>";
        // The response is written out in full to keep its prefixes as given, so Content-Length has
        // to be worked out from the body.
        return fakedev::Reply::raw("HTTP/1.1 200 OK\r\nContent-Type: application/soap+xml\r\nContent-Length: " +
                                   std::to_string(body.size()) + "\r\n\r\n" + body);
    });
    QUVO_QX_SYSTEM_TIME_INFO_S info{};
    ASSERT_EQ(QX_SDK_ONVIF_GetSysDateAndTime(user_id.c_str(), &info), ERR_SDK_SUCCEED);
    EXPECT_EQ(info.lTimeZone, 1);
    EXPECT_EQ(info.stLocalTime.usYear, 2030);
    EXPECT_EQ(info.stLocalTime.usSecond, 9);
}

/* The local time is sent as UTC; a date or time out of range sends nothing. */
TEST_F(OnvifDateTimeTest, TheUtcTimeSentAndTheRangesChecked)
{
    // In the second row 22:15:30 on 28 February 2024 in zone -5 is 03:15:30 UTC on the 29th, a day
    // that exists because 2024 is a leap year; 29 February 2023 is refused. The third row's
    // weekday 6 and 999 milliseconds have no place in the request. Second 60 is refused, so leap
    // seconds are not accepted. Ten million hours are about 1140 years, which takes the last row
    // back to the ninth century.
    struct
    {
        LONG zone;
        QUVO_QX_TIME_S local;
        ULONG ret;
        const char *utc; /* Time(...),Date(...) of the request */
        // The word "std" followed by the zone with its own sign, a form that the time-zone parser
        // reads back to the same number.
        const char *tz;
    } cases[] = {
        {8, {2024, 1, 1, 3, 0, 0, 0, 0}, 0, "19:0:0 2023-12-31", "std8"},
        {-5, {2024, 2, 28, 22, 15, 30, 0, 0}, 0, "3:15:30 2024-2-29", "std-5"},
        {0, {2023, 12, 31, 23, 59, 59, 6, 999}, 0, "23:59:59 2023-12-31", "std0"},
        {0, {2024, 13, 1, 0, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2023, 2, 29, 0, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2024, 4, 31, 0, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2024, 1, 0, 0, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2024, 1, 1, 24, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2024, 1, 1, 0, 60, 0, 0, 0}, 358, nullptr, nullptr},
        {0, {2024, 1, 1, 0, 0, 60, 0, 0}, 358, nullptr, nullptr},
        {0, {0, 0, 0, 0, 0, 0, 0, 0}, 358, nullptr, nullptr},
        {10000000, {2024, 1, 1, 0, 0, 0, 0, 0}, 358, nullptr, nullptr}, /* lands before 1601 */
    };
    for (const auto &c : cases)
    {
        dev.clear();
        QUVO_QX_SYSTEM_TIME_INFO_S info = {c.zone, c.local};
        EXPECT_EQ(QX_SDK_ONVIF_SetSysDateAndTime(user_id.c_str(), &info), c.ret)
            << c.zone << " " << c.local.usYear << "-" << c.local.usMonth << "-" << c.local.usMonthDay;
        // A null text marks a row whose time must be refused before a request is made.
        if (!c.utc)
        {
            EXPECT_TRUE(onvif_requests().empty());
            continue;
        }
        // Kept in a variable because t and d are pointers reached through it and used in the
        // statements below.
        fakedev::Node op = last("SetSystemDateAndTime").operation_node();
        const fakedev::Node *t = op.child("UTCDateTime")->child("Time");
        const fakedev::Node *d = op.child("UTCDateTime")->child("Date");
        // The texts are joined as they were sent, so the comparison also fixes their form:
        // "19:0:0", with no leading zeros.
        std::string sent = t->child("Hour")->text + ":" + t->child("Minute")->text + ":" + t->child("Second")->text +
                           " " + d->child("Year")->text + "-" + d->child("Month")->text + "-" + d->child("Day")->text;
        EXPECT_EQ(sent, c.utc);
        EXPECT_EQ(op.child("TimeZone")->child("TZ")->text, c.tz);
    }
}
