/*
 * The alarm, detection and arming exports that depart from the common call: the
 * alarm-link list (its alarm type in the block), the motion lists and intervals, the
 * defence plan conversions, the capped live readings and the commands that send their
 * value; answers with hostile counts land in blocks of exactly the size the caller
 * states, so that a copy beyond them is caught by AddressSanitizer.
 */
#include <cstdio>

#include "session_fixture.h"

namespace
{
// Drives one export at a time against the fake camera and checks four things together: the result
// code, the bytes written to the caller's block, the request sent and the line logged. Helpers
// build the camera's XML with a stated count and a separate number of items, so the two can
// disagree. Blocks start filled with 0xA5, which lets a test prove where the export stopped
// writing. The session is shared by the whole suite and the log and records are cleared only
// between tests, so loops that count either one clear them again themselves.
class AlarmDepartures : public OneSession
{
};

/* ------------------------------------------------------------------------- */
/* Alarm link                                                                  */
/* ------------------------------------------------------------------------- */

/* An alarm-link answer: the stated count and the actions that arrive (ID i from 1). */
std::string link_answer(ULONG stated, ULONG arrived)
{
    // The count is written as given and the loop ignores it, so an answer can claim more or fewer
    // actions than it carries. The members are multiples of the ID: action 2 has command 20 and
    // parameter 40, so a mixed-up member or index shows in the checks.
    std::string s = el("ulActNum", stated);
    for (ULONG i = 1; i <= arrived; ++i)
        s += el("pstAlarmActCfg", el("ulActID", i) + el("ulActCmd", 10 * i) + el("ulAlarmParam", 20 * i) +
                                      el("ulReserve", 0));
    return el("QX-SDK-ALARM-LINK-PARAM-S", s);
}

// The header is two 4-byte values, the alarm type at offset 0 and the action count at offset 4.
// The actions follow from offset 8.
constexpr size_t kLinkHeader = 8, kLinkItem = 16;

// The need never falls below one action, even for an empty list: 0 and 1 actions both give 8 + 16
// = 24 bytes, and 3 actions give 56.
size_t link_need(ULONG n)
{
    return kLinkHeader + kLinkItem * (n > 1 ? n : 1);
}

// One alarm-link answer and its expected outcome.
struct LinkCase
{
    const char *name;
    // The count the answer claims, and the number of action elements it really holds.
    ULONG stated, arrived;
    ULONG code;     /* the result */
    ULONG copied;   /* the count written */
};

// The count written is the smaller of stated and arrived. Only a count above zero with no action
// at all is a failure; stating none succeeds whether or not actions follow.
const LinkCase kLinkCases[] = {
    {"as_stated", 3, 3, ERR_SDK_SUCCEED, 3},
    {"more_than_stated", 3, 5, ERR_SDK_SUCCEED, 3},
    {"fewer_than_stated", 3, 1, ERR_SDK_SUCCEED, 1},
    {"none_stated_none_sent", 0, 0, ERR_SDK_SUCCEED, 0},
    {"none_stated_some_sent", 0, 2, ERR_SDK_SUCCEED, 0},
    {"stated_but_none_sent", 2, 0, ERR_SDK_COMMON_FAIL, 0},
};

/* Each answer against a block of exactly the need of the stated count. */
TEST_F(AlarmDepartures, AlarmLinkGetCopiesWhatWasStatedArrivedAndFits)
{
    for (const LinkCase &c : kLinkCases)
    {
        SCOPED_TRACE(c.name);
        // Without these two clears the second case would find two requests and the log lines of
        // the first.
        Sink::get().clear();
        dev().clear();
        answer("SDK-GetAlarmLinkCfg", link_answer(c.stated, c.arrived));
        // With 3 stated and 5 sent the block has room for 3 only, so copying by the number that
        // arrived would run past its end.
        Block block(link_need(c.stated));
        // The alarm type is input: the export reads it from the block and sends it, and must leave
        // it in place when it writes the answer.
        block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>()->ulAlarmType = 6;
        ULONG len = static_cast<ULONG>(block.size());
        ASSERT_EQ(QX_SDK_GetAlarmLinkCfg(user(), 2, &len, block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>()), c.code);
        EXPECT_EQ(len, link_need(c.stated)) << "the need is written back";
        EXPECT_EQ(block.ulong_at(0), 6u) << "the alarm type stays";
        EXPECT_EQ(block.ulong_at(4), c.copied);
        for (ULONG i = 0; i < c.copied; ++i)
        {
            const QUVO_QX_ACT_CFG_S &a = block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>()->astAlarmActCfg[i];
            EXPECT_EQ(a.ulActID, i + 1);
            EXPECT_EQ(a.ulActCmd, 10 * (i + 1));
            EXPECT_EQ(a.ulAlarmParam, 20 * (i + 1));
        }
        // Room that was stated but not filled keeps its 0xA5. With 3 stated and 1 sent, the bytes
        // from 24 to 55 must be unchanged.
        EXPECT_TRUE(block.untouched_from(kLinkHeader + kLinkItem * c.copied));
        fakedev::Node req = request("SDK-GetAlarmLinkCfg");
        // The alarm type travels as a member of the request itself, after the channel, although
        // the caller passes it inside the block.
        EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulAlarmType"}));
        ASSERT_NE(req.child("ulAlarmType"), nullptr);
        EXPECT_EQ(req.child("ulAlarmType")->text, "6");
        if (c.code == ERR_SDK_COMMON_FAIL)
        {
            char text[64];
            // How %p prints a null pointer depends on the C library, so the expected text is
            // formatted the same way instead of being spelled out.
            std::snprintf(text, sizeof text, "param invalid, ulActNum[%lu] pstAlarmActCfg[%p]",
                          static_cast<unsigned long>(c.stated), static_cast<void *>(nullptr));
            expect_error_line(text, ERR_SDK_COMMON_FAIL);
        }
    }
}

/* The block names the alarm, so even a size query needs it. */
TEST_F(AlarmDepartures, AlarmLinkSizeQueryNeedsTheBlockAndGivesTheNeed)
{
    // A null block is refused as bad input before a request goes out, and leaves one log line.
    ULONG len = 0;
    EXPECT_EQ(QX_SDK_GetAlarmLinkCfg(user(), 2, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(dev().requests("SDK-GetAlarmLinkCfg").empty());
    ASSERT_EQ(Sink::get().log_lines().size(), 1u);
    // Searching with rfind from position 0 can match only at the start, so this checks the
    // beginning of the line and leaves the rest open.
    EXPECT_EQ(Sink::get().log_lines()[0].text.rfind("input param invalid, pcUserID[", 0), 0u);

    for (ULONG n : {0u, 1u, 3u})
    {
        SCOPED_TRACE("n = " + std::to_string(n));
        Sink::get().clear();
        answer("SDK-GetAlarmLinkCfg", link_answer(n, n));
        // The block holds the header and no action, so an export that copied any action despite
        // the zero length would write outside it.
        Block block(kLinkHeader);
        block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>()->ulAlarmType = 6;
        len = 0;
        EXPECT_EQ(QX_SDK_GetAlarmLinkCfg(user(), 2, &len, block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>()),
                  ERR_SDK_BUFFER_NOT_ENOUGH);
        // The need comes from the camera's count, not from the caller's length: 24, 24 and 56 for
        // the three rounds.
        EXPECT_EQ(len, link_need(n));
        // The check starts after the alarm type that the test stored itself, so it covers the
        // count: a failed query must not write even that.
        EXPECT_TRUE(block.untouched_from(4));
        expect_error_line("no enough buffer size, ulRealSize[" + std::to_string(link_need(n)) + "] > ulBufferLen[0]",
                          ERR_SDK_BUFFER_NOT_ENOUGH);
    }
}

/* Set and Del send the counted actions and the block's alarm type as a member. */
TEST_F(AlarmDepartures, AlarmLinkSetAndDelSendTheAlarmTypeAndTheActions)
{
    // A zero fill gives the members that the test does not set a defined value when they are sent.
    Block block(link_need(2), 0);
    QX_SDK_ALARM_LINK_PARAM_BLOCK_S *pst = block.as<QX_SDK_ALARM_LINK_PARAM_BLOCK_S>();
    pst->ulAlarmType = 9;
    pst->ulActNum = 2;
    pst->astAlarmActCfg[0].ulActID = 4;
    pst->astAlarmActCfg[1].ulActID = 5;
    // Both exports take the same arguments, so one table of operation name and function pointer
    // runs the same checks on each.
    struct
    {
        const char *op;
        ULONG (*fn)(const CHAR *, ULONG, const QX_SDK_ALARM_LINK_PARAM_BLOCK_S *);
    } const kCalls[] = {{"SDK-SetAlarmLinkCfg", QX_SDK_SetAlarmLinkCfg}, {"SDK-DelAlarmLinkCfg", QX_SDK_DelAlarmLinkCfg}};
    for (const auto &c : kCalls)
    {
        SCOPED_TRACE(c.op);
        // The camera reports success through pulRet with the value 1, in an element named after
        // the operation.
        answer(c.op, el(std::string(c.op) + "Response", el("pulRet", 1)));
        EXPECT_EQ(c.fn(user(), 3, pst), ERR_SDK_SUCCEED);
        fakedev::Node req = request(c.op);
        // The alarm type stands beside the list, and the names checked inside the list below do
        // not contain it.
        EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulAlarmType", "pstAlarmLinkParam"}));
        ASSERT_NE(req.child("ulAlarmType"), nullptr);
        EXPECT_EQ(req.child("ulAlarmType")->text, "9");
        const fakedev::Node *list = req.child("pstAlarmLinkParam");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->child_names(), (std::vector<std::string>{"ulActNum", "pstAlarmActCfg", "pstAlarmActCfg"}));
        EXPECT_EQ(list->child("ulActNum")->text, "2");
        // Index 2 is the second action, because the count comes first and the first action is at
        // index 1.
        EXPECT_EQ(list->children[2].child("ulActID")->text, "5");
        dev().clear();
    }
}

/* ------------------------------------------------------------------------- */
/* Motion lists and intervals                                                  */
/* ------------------------------------------------------------------------- */

std::string motion_answer(const char *element, const char *count, const char *item, ULONG stated, ULONG arrived)
{
    // Builds the answer for areas and for lines alike. Only the ID element depends on the item
    // name, and each item carries just its ID, numbered from 1.
    std::string s = el(count, stated);
    for (ULONG i = 1; i <= arrived; ++i)
        s += el(item, el(std::string(item) == "pstMotionDetectParam" ? "ulAreaID" : "ulLineID", i));
    return el(element, s);
}

// What differs between the two motion lists: the names in the XML and the export to call.
struct MotionList
{
    const char *name, *op, *element, *count, *item;
    // The block is passed as void * because each export has its own block type. The lambdas in the
    // table capture nothing, so they convert to this pointer type, and each casts the block back.
    ULONG (*get)(const CHAR *, ULONG, ULONG *, void *);
};

const MotionList kMotionLists[] = {
    {"areas", "SDK-GetMotionDetectCfg", "QX-SDK-VIDEO-MOTION-CFG-S", "ulAreaNum", "pstMotionDetectParam",
     [](const CHAR *u, ULONG c, ULONG *l, void *b) {
         return QX_SDK_GetMotionDetectCfg(u, c, l, static_cast<QX_SDK_VIDEO_MOTION_CFG_BLOCK_S *>(b));
     }},
    {"lines", "SDK-GetMotionDetectLineCfg", "QX-SDK-VIDEO-MOTION-LINE-CFG-S", "ulLineNum", "pstMotionDetectLineParam",
     [](const CHAR *u, ULONG c, ULONG *l, void *b) {
         return QX_SDK_GetMotionDetectLineCfg(u, c, l, static_cast<QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S *>(b));
     }},
};

/* The need for 0, 1 and 3 elements; a list that fits keeps the caller's length; an empty
 * list fails with the Get's failure text. */
TEST_F(AlarmDepartures, MotionListsNeedKeepTheLengthAndFailWhenEmpty)
{
    for (const MotionList &m : kMotionLists)
    {
        SCOPED_TRACE(m.name);
        // Skipping the 4 characters of "SDK-" leaves the operation's own name, so the areas give
        // "soap_call_SDK_GetMotionDetectCfg fail".
        const std::string fail = std::string("soap_call_SDK_") + (m.op + 4) + " fail";
        for (ULONG n : {0u, 1u, 3u})
        {
            Sink::get().clear();
            answer(m.op, motion_answer(m.element, m.count, m.item, n, n));
            ULONG len = 0;
            // These lists take no input from the block, so a size query may pass a null one,
            // unlike the alarm-link Get.
            EXPECT_EQ(m.get(user(), 1, &len, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH) << n;
            // A 4-byte count and 36 bytes per element, with room for at least one: 40, 40 and 112.
            EXPECT_EQ(len, 4 + 36 * (n > 1 ? n : 1)) << n;
            expect_error_line("ulBufferLen[0] less than need[" + std::to_string(len) + "]", ERR_SDK_BUFFER_NOT_ENOUGH);
        }

        // Room for four elements, 148 bytes, while the answer needs 112. The difference shows that
        // the length is not replaced by the need.
        Block block(4 + 36 * 3 + 36);
        ULONG len = static_cast<ULONG>(block.size());
        answer(m.op, motion_answer(m.element, m.count, m.item, 3, 3));
        EXPECT_EQ(m.get(user(), 1, &len, block.bytes()), ERR_SDK_SUCCEED);
        EXPECT_EQ(len, block.size()) << "the length stays as the caller gave it";
        EXPECT_EQ(block.ulong_at(0), 3u);
        // The ID is the first member of an element, so the third one is at 4 + 72 = 76.
        EXPECT_EQ(block.ulong_at(4 + 2 * 36), 3u) << "the third element's ID";
        EXPECT_TRUE(block.untouched_from(4 + 3 * 36));

        Sink::get().clear();
        // The block still holds the 3 elements of the call before, so the zero read back below
        // proves that the count is written even though the call fails.
        answer(m.op, motion_answer(m.element, m.count, m.item, 0, 0));
        EXPECT_EQ(m.get(user(), 1, &len, block.bytes()), ERR_SDK_COMMON_FAIL);
        EXPECT_EQ(block.ulong_at(0), 0u);
        expect_error_line(fail, ERR_SDK_COMMON_FAIL);
    }
}

using IntervalGet = ULONG (*)(const CHAR *, ULONG, ULONG *, QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S *);

/* The interval Gets: need 8 whatever the answer; the answer reaches the caller only with
 * a length of at least 8, and the length is written back only when it is too small. */
TEST_F(AlarmDepartures, MotionIntervalsNeedEightBytes)
{
    const struct
    {
        const char *op;
        IntervalGet get;
    } kGets[] = {{"SDK-GetMotionDetectInterval", QX_SDK_GetMotionDetectInterval},
                 {"SDK-GetMotionDetectLineInterval", QX_SDK_GetMotionDetectLineInterval}};
    for (const auto &g : kGets)
    {
        SCOPED_TRACE(g.op);
        Sink::get().clear();
        dev().clear();
        answer(g.op, el("QUVO-QX-ALARM-MOVE-DETECT-INTERVAL-S", el("lIntervalTime", 30) + el("lDejitter", 4)));
        // Neither member is -1 in the answer, so a -1 that survives means nothing was copied.
        QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S st{-1, -1};
        ULONG len = 4;
        EXPECT_EQ(g.get(user(), 1, &len, &st), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, 8u);
        EXPECT_EQ(st.lIntervalTime, -1);
        EXPECT_EQ(st.lDejitter, -1);
        expect_error_line("ulBufferLen[4] less than need[8]", ERR_SDK_BUFFER_NOT_ENOUGH);
        // The interval Gets also send the caller's length. This is read before the calls below,
        // because request() accepts exactly one request of the operation.
        fakedev::Node req = request(g.op);
        ASSERT_NE(req.child("ulBufferLen"), nullptr);
        EXPECT_EQ(req.child("ulBufferLen")->text, "4");

        len = 0;
        EXPECT_EQ(g.get(user(), 1, &len, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH) << "a size query";
        EXPECT_EQ(len, 8u);

        // More than the need of 8, so that a length written back on success would be noticed.
        len = 100;
        EXPECT_EQ(g.get(user(), 1, &len, &st), ERR_SDK_SUCCEED);
        EXPECT_EQ(len, 100u);
        EXPECT_EQ(st.lIntervalTime, 30);
        EXPECT_EQ(st.lDejitter, 4);
    }
}

/* ------------------------------------------------------------------------- */
/* Defence plan                                                                */
/* ------------------------------------------------------------------------- */

std::string section(const std::string &start, const std::string &end)
{
    // An empty argument leaves its element out altogether, which is how a test makes a section
    // that lacks its start or its end.
    return el("pstTimeSection", (start.empty() ? "" : el("pcStartTime", start)) + (end.empty() ? "" : el("pcEndTime", end)));
}

/* The day d's sections: "0d:0s:00" to "0d:0s:59". */
std::string day_sections(int d, int sections)
{
    // Day and section are single digits behind a fixed zero, so both must stay below 10. Day 3
    // with 3 sections ends with "03:02:00" to "03:02:59".
    std::string s;
    for (int i = 0; i < sections; ++i)
    {
        char start[40], end[40];
        std::snprintf(start, sizeof start, "0%d:0%d:00", d, i);
        std::snprintf(end, sizeof end, "0%d:0%d:59", d, i);
        s += section(start, end);
    }
    return s;
}

/* A plan answer: days, each with its sections; the stated plans and those that arrive. */
std::string plan_answer(int days, int sections, ULONG stated, ULONG arrived)
{
    // The week comes first, then the count, then the plans. Each plan has the same two sections,
    // 09:00:00 to 09:00:59 and 09:01:00 to 09:01:59, and plans differ by the last digit of their
    // date.
    std::string s;
    for (int d = 0; d < days; ++d)
        s += el("pstPlanTime", day_sections(d, sections));
    s += el("ulPlanExtTimeNum", stated);
    for (ULONG p = 0; p < arrived; ++p)
        s += el("pstExPlanTime", el("pcExtDate", "2026-12-2" + std::to_string(p)) + day_sections(9, 2));
    return el("QX-SDK-PLAN-TIME-S", s);
}

// Takes the SDK's own macro for the size; the first test below pins its results to fixed numbers,
// so a change of layout does not go unseen.
size_t plan_need(ULONG n)
{
    return QX_SDK_DEFEND_PLAN_NEED(n);
}

// Reads a text that may fill its array without a terminator, so the length is bounded by the
// array. Taking the array by reference keeps its size known and rejects arrays of another length.
std::string field(const CHAR (&f)[QX_SDK_DEFEND_TEXT_LEN])
{
    return std::string(f, strnlen(f, sizeof f));
}

TEST_F(AlarmDepartures, DefendPlanNeedsItsOwnHeaderAndTheBlock)
{
    // From 1 to 3 plans the need grows by 216, so a plan takes 108 bytes: a 12-byte date and four
    // sections of two 12-byte texts. As with the alarm link, no plan counts as one.
    EXPECT_EQ(plan_need(0), 788u);
    EXPECT_EQ(plan_need(1), 788u);
    EXPECT_EQ(plan_need(3), 1004u);
    Block block(plan_need(0));
    ULONG len = 0;
    // The alarm type is an argument here, yet the block is still required for a size query, and so
    // is the length. Both calls end before a request is sent.
    EXPECT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, nullptr, block.as<QX_SDK_PLAN_TIME_BLOCK_S>()),
              ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(dev().requests().empty());
    for (ULONG n : {0u, 1u, 3u})
    {
        SCOPED_TRACE("n = " + std::to_string(n));
        Sink::get().clear();
        answer("SDK-GetDefendPlanCfg", plan_answer(7, 4, n, n));
        len = 0;
        EXPECT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, &len, block.as<QX_SDK_PLAN_TIME_BLOCK_S>()),
                  ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, plan_need(n));
        EXPECT_TRUE(block.untouched_from(0));
        expect_error_line("ulBufferSize[0] less than need: ulRealSize[" + std::to_string(plan_need(n)) + "]",
                          ERR_SDK_BUFFER_NOT_ENOUGH);
    }
    // One byte less than the need, 1003 for 1004, must be refused just like a length of zero.
    answer("SDK-GetDefendPlanCfg", plan_answer(7, 4, 3, 3));
    Block short_block(plan_need(3) - 1);
    len = static_cast<ULONG>(short_block.size());
    EXPECT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, &len, short_block.as<QX_SDK_PLAN_TIME_BLOCK_S>()),
              ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, 1004u);
    // Four Gets have reached the camera by now, so request(), which expects a single one, cannot
    // be used and the last record is taken.
    fakedev::Node req = dev().requests("SDK-GetDefendPlanCfg").back().operation_node();
    EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulAlarmType"}));
}

/* The week: at most 7 days of at most 4 sections, a section only with both texts; what
 * the answer lacks is empty, not what the block held before. */
TEST_F(AlarmDepartures, DefendPlanGetFillsTheWeekAndClearsWhatTheAnswerLacks)
{
    std::string days;
    days += el("pstPlanTime", day_sections(0, 5));                                           /* one section too many */
    days += el("pstPlanTime", section("10:00", "") + section("11:00", "11:30"));              /* the first lacks its end */
    days += el("pstPlanTime", section("123456789012345", "12:00:00.000"));                    /* 15 and 12 characters */
    // Days 3 to 6 arrive without sections. Day 7 is the eighth and has one section, which would
    // show up if the export read past the week.
    for (int d = 3; d < 8; ++d)                                                                /* eight days */
        days += el("pstPlanTime", day_sections(d, d == 7 ? 1 : 0));
    answer("SDK-GetDefendPlanCfg", el("QX-SDK-PLAN-TIME-S", days + el("ulPlanExtTimeNum", 0)));
    // The 0xA5 fill stands for old content: any of it left in the week would mean the export had
    // not cleared that part.
    Block block(plan_need(0));
    ULONG len = static_cast<ULONG>(block.size());
    QX_SDK_PLAN_TIME_BLOCK_S *pst = block.as<QX_SDK_PLAN_TIME_BLOCK_S>();
    ASSERT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, &len, pst), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, 788u);
    for (int s = 0; s < 4; ++s)
    {
        EXPECT_EQ(field(pst->astPlanTime[0][s].szStartTime), "00:0" + std::to_string(s) + ":00");
        EXPECT_EQ(field(pst->astPlanTime[0][s].szEndTime), "00:0" + std::to_string(s) + ":59");
    }
    // The incomplete section keeps its slot as an empty one; the next section stays at index 1 and
    // does not move up.
    EXPECT_EQ(field(pst->astPlanTime[1][0].szStartTime), "") << "a section without its end is left out";
    EXPECT_EQ(field(pst->astPlanTime[1][1].szStartTime), "11:00");
    // All 12 bytes are used for characters and none is kept for a terminator, so callers must not
    // read these fields as ordinary C strings.
    EXPECT_EQ(field(pst->astPlanTime[2][0].szStartTime), "123456789012") << "cut at 12";
    EXPECT_EQ(field(pst->astPlanTime[2][0].szEndTime), "12:00:00.000") << "12 characters, unterminated";
    EXPECT_EQ(field(pst->astPlanTime[2][1].szStartTime), "");
    EXPECT_EQ(pst->ulPlanExtTimeNum, 0u);
    /* The week and the count are cleared and filled; the day beyond the seventh is not read. */
    const unsigned char *p = block.bytes();
    // Covers days 3 to 6 byte by byte, so leftovers behind a leading zero are found too.
    for (size_t i = offsetof(QX_SDK_PLAN_TIME_BLOCK_S, astPlanTime[3]); i < offsetof(QX_SDK_PLAN_TIME_BLOCK_S, ulPlanExtTimeNum); ++i)
        ASSERT_EQ(p[i], 0) << "byte " << i << " of the days without sections";
    // Clearing stops where the extension plans begin: with none in the answer, that area keeps the
    // caller's bytes.
    EXPECT_TRUE(block.untouched_from(offsetof(QX_SDK_PLAN_TIME_BLOCK_S, astExPlanTime)));
}

// One plan answer and the number of plans expected in the block. No result code is needed, as
// every case succeeds.
struct PlanCase
{
    const char *name;
    ULONG stated, arrived;
    ULONG filled;
};

// The plans filled are the smaller of stated and arrived: 3 stated and 5 sent give 3, while 0
// stated and 2 sent give none.
const PlanCase kPlanCases[] = {
    {"as_stated", 3, 3, 3},
    {"more_than_stated", 3, 5, 3},
    {"fewer_than_stated", 3, 1, 1},
    {"none", 0, 0, 0},
    {"none_stated_some_sent", 0, 2, 0},
};

/* The extension plans: as many as were stated, arrived and fit, the count written being
 * those filled; each block exactly the need of the stated count. */
TEST_F(AlarmDepartures, DefendPlanGetCopiesThePlansThatWereStatedAndArrived)
{
    for (const PlanCase &c : kPlanCases)
    {
        SCOPED_TRACE(c.name);
        answer("SDK-GetDefendPlanCfg", plan_answer(7, 4, c.stated, c.arrived));
        Block block(plan_need(c.stated));
        ULONG len = static_cast<ULONG>(block.size());
        QX_SDK_PLAN_TIME_BLOCK_S *pst = block.as<QX_SDK_PLAN_TIME_BLOCK_S>();
        ASSERT_EQ(QX_SDK_GetDefendPlanCfg(user(), 1, 2, &len, pst), ERR_SDK_SUCCEED);
        // The length reports the need of the stated count even when fewer plans were filled.
        EXPECT_EQ(len, plan_need(c.stated));
        EXPECT_EQ(pst->ulPlanExtTimeNum, c.filled);
        for (ULONG i = 0; i < c.filled; ++i)
        {
            EXPECT_EQ(field(pst->astExPlanTime[i].szExtDate), "2026-12-2" + std::to_string(i));
            EXPECT_EQ(field(pst->astExPlanTime[i].astTimeSection[1].szEndTime), "09:01:59");
            // Each plan was sent with two sections, so the third must have been emptied by the
            // export, not left at 0xA5.
            EXPECT_EQ(field(pst->astExPlanTime[i].astTimeSection[2].szStartTime), "") << "cleared";
        }
        // Only filled plans are cleared and written. With 3 stated and 1 sent, the room of the
        // other two is untouched.
        EXPECT_TRUE(block.untouched_from(offsetof(QX_SDK_PLAN_TIME_BLOCK_S, astExPlanTime) +
                                         sizeof(QX_SDK_DEFEND_EXPLAN_S) * c.filled));
    }
}

/* The Set sends the whole week, 4 sections a day, and the block's plans; every text at
 * most 11 characters. */
TEST_F(AlarmDepartures, DefendPlanSetSendsTheWeekAndThePlans)
{
    // Exactly two plans fit, so reading a third one would leave the block.
    Block block(offsetof(QX_SDK_PLAN_TIME_BLOCK_S, astExPlanTime) + 2 * sizeof(QX_SDK_DEFEND_EXPLAN_S), 0);
    QX_SDK_PLAN_TIME_BLOCK_S *pst = block.as<QX_SDK_PLAN_TIME_BLOCK_S>();
    // Only the 5 characters are copied; the zero fill of the block ends the text.
    std::memcpy(pst->astPlanTime[0][0].szStartTime, "08:00", 5);
    std::memset(pst->astPlanTime[6][3].szEndTime, '9', QX_SDK_DEFEND_TEXT_LEN); /* full, unterminated */
    pst->ulPlanExtTimeNum = 2;
    std::memcpy(pst->astExPlanTime[1].szExtDate, "2026-01-01", 10);
    std::memcpy(pst->astExPlanTime[1].astTimeSection[3].szStartTime, "23:00", 5);
    answer("SDK-SetDefendPlanCfg", el("SDK-SetDefendPlanCfgResponse", el("pulRet", 1)));
    ASSERT_EQ(QX_SDK_SetDefendPlanCfg(user(), 4, 5, pst), ERR_SDK_SUCCEED);

    fakedev::Node req = request("SDK-SetDefendPlanCfg");
    EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulAlarmType", "pstDefendPlanCfg"}));
    EXPECT_EQ(req.child("ulChannel")->text, "4");
    EXPECT_EQ(req.child("ulAlarmType")->text, "5");
    const fakedev::Node *plan = req.child("pstDefendPlanCfg");
    ASSERT_NE(plan, nullptr);
    std::vector<const fakedev::Node *> days, plans;
    // Everything that is not a day goes to plans, the count included. That puts the count at index
    // 0 and the block's second plan at index 2.
    for (const fakedev::Node &c : plan->children)
        (c.local() == "pstPlanTime" ? days : plans).push_back(&c);
    ASSERT_EQ(days.size(), 7u);
    for (const fakedev::Node *d : days)
        EXPECT_EQ(d->children.size(), 4u) << "4 sections a day";
    EXPECT_EQ(days[0]->children[0].child("pcStartTime")->text, "08:00");
    // A section without texts is still sent with an empty element, which keeps the later sections
    // in their positions.
    EXPECT_EQ(days[0]->children[1].child("pcStartTime")->text, "");
    // The Set takes at most 11 characters from a 12-byte field, while the Get may fill all 12, so
    // a full text loses its last character on the way back.
    EXPECT_EQ(days[6]->children[3].child("pcEndTime")->text, "99999999999") << "11 of the 12";
    ASSERT_EQ(plans.size(), 3u) << "the count and 2 plans";
    EXPECT_EQ(plans[0]->local(), "ulPlanExtTimeNum");
    EXPECT_EQ(plans[0]->text, "2");
    EXPECT_EQ(plans[2]->child("pcExtDate")->text, "2026-01-01");
    std::vector<const fakedev::Node *> sections;
    for (const fakedev::Node &c : plans[2]->children)
        if (c.local() == "pstTimeSection")
            sections.push_back(&c);
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_EQ(sections[3]->child("pcStartTime")->text, "23:00");
}

/* A count whose plans cannot be held is refused before anything is sent. */
TEST_F(AlarmDepartures, DefendPlanSetRefusesAPlanCountItCannotHold)
{
    Block block(sizeof(QX_SDK_PLAN_TIME_BLOCK_S), 0);
    // At 108 bytes a plan this count would need about 464 GB, a product that does not fit in 32
    // bits. A size that wrapped round would look small and let the copy start.
    block.as<QX_SDK_PLAN_TIME_BLOCK_S>()->ulPlanExtTimeNum = 0xFFFFFFFFu;
    EXPECT_EQ(QX_SDK_SetDefendPlanCfg(user(), 4, 5, block.as<QX_SDK_PLAN_TIME_BLOCK_S>()), ERR_SDK_NO_MEMORY);
    EXPECT_TRUE(dev().requests("SDK-SetDefendPlanCfg").empty());
    std::vector<LogLine> lines = Sink::get().log_lines();
    ASSERT_EQ(lines.size(), 1u) << describe();
    // Only the start of the line is compared, so the size it reports is left open.
    EXPECT_EQ(lines[0].text.rfind("soap_malloc fail, size[", 0), 0u);
    EXPECT_EQ(lines[0].code, ERR_SDK_NO_MEMORY);
}

/* ------------------------------------------------------------------------- */
/* Capped live readings                                                        */
/* ------------------------------------------------------------------------- */

std::string samples(const char *element, const char *count, const char *item, const char *value, ULONG stated,
                    ULONG arrived)
{
    // Shared by the motion and volume answers. The value of a sample is its position from 1 and
    // the alarm flag alternates from 1, so the last sample copied tells how many there are.
    std::string s = el(count, stated);
    for (ULONG i = 1; i <= arrived; ++i)
        s += el(item, el("bAlarmOn", i % 2) + el(value, i));
    return el(element, s);
}

TEST_F(AlarmDepartures, MotionActivityUpToSixtySamples)
{
    const struct
    {
        // The stated count decides the result: 1 to 60 is accepted, 0 and 61 are refused. The copy
        // then takes the smaller of stated and arrived, so 60 stated with 61 sent gives 60, and 10
        // stated with 4 sent gives 4.
        ULONG stated, arrived, code, copied;
    } kCases[] = {{60, 60, ERR_SDK_SUCCEED, 60}, {61, 61, ERR_SDK_COMMON_FAIL, 0}, {60, 61, ERR_SDK_SUCCEED, 60},
                  {10, 4, ERR_SDK_SUCCEED, 4},   {0, 0, ERR_SDK_COMMON_FAIL, 0}};
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(std::to_string(c.stated) + " stated, " + std::to_string(c.arrived) + " arrived");
        Sink::get().clear();
        dev().clear();
        answer("SDK-GetMotionActivity", samples("QX-SDK-MOTION-ACTIVITY-S", "ulSampleNum", "pstActivity", "ulActivity",
                                                c.stated, c.arrived));
        Block block(sizeof(QX_SDK_MOTION_ACTIVITY_BLOCK_S));
        // The area is input through the block, at offset 0. It must appear in the request and
        // survive both success and failure.
        block.as<QX_SDK_MOTION_ACTIVITY_BLOCK_S>()->ulAreaID = 7;
        EXPECT_EQ(QX_SDK_GetMotionActivity(user(), 1, block.as<QX_SDK_MOTION_ACTIVITY_BLOCK_S>()), c.code);
        EXPECT_EQ(request("SDK-GetMotionActivity").child("ulAreaID")->text, "7");
        EXPECT_EQ(block.ulong_at(0), 7u);
        if (c.code == ERR_SDK_SUCCEED)
        {
            EXPECT_EQ(block.ulong_at(4), c.copied);
            EXPECT_EQ(block.as<QX_SDK_MOTION_ACTIVITY_BLOCK_S>()->astActivity[c.copied - 1].ulActivity, c.copied);
            // An 8-byte header and 8 bytes per sample: with 4 copied, the bytes from 40 on are
            // unchanged.
            EXPECT_TRUE(block.untouched_from(8 + 8 * c.copied));
        }
        else
        {
            // An invalid count is refused as a whole and not cut to 60: neither the count nor any
            // sample is written.
            EXPECT_TRUE(block.untouched_from(4)) << "nothing copied";
            expect_error_line("Activity Num[" + std::to_string(c.stated) + "] invalid", ERR_SDK_COMMON_FAIL);
        }
    }
}

TEST_F(AlarmDepartures, VolumeUpToThirtyEntries)
{
    const struct
    {
        // Here as many entries arrive as are stated, so the pair tests the limit itself, 30
        // accepted and 31 refused.
        ULONG stated, code;
    } kCases[] = {{30, ERR_SDK_SUCCEED}, {31, ERR_SDK_COMMON_FAIL}};
    for (const auto &c : kCases)
    {
        SCOPED_TRACE(c.stated);
        Sink::get().clear();
        answer("SDK-GetVolumeInfo",
               samples("QX-SDK-VOLUME-INFO-S", "ulFrameNum", "pstVolumeInfo", "ulVolume", c.stated, c.stated));
        Block block(sizeof(QX_SDK_VOLUME_INFO_BLOCK_S));
        EXPECT_EQ(QX_SDK_GetVolumeInfo(user(), 1, block.as<QX_SDK_VOLUME_INFO_BLOCK_S>()), c.code);
        if (c.code == ERR_SDK_SUCCEED)
        {
            // The volume block has no input member, so the count is at offset 0 and a refused
            // answer must leave the whole block as it was.
            EXPECT_EQ(block.ulong_at(0), 30u);
            EXPECT_EQ(block.as<QX_SDK_VOLUME_INFO_BLOCK_S>()->astVolumeInfo[29].ulVolume, 30u);
        }
        else
        {
            EXPECT_TRUE(block.untouched_from(0));
            expect_error_line("Frame Num[31] invalid", ERR_SDK_COMMON_FAIL);
        }
    }
    Sink::get().clear();
    // A null block is refused as bad input. The text checked below goes as far as the 0x of the
    // user ID, which is printed as a pointer and so varies from run to run.
    EXPECT_EQ(QX_SDK_GetVolumeInfo(user(), 1, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    std::vector<LogLine> lines = Sink::get().log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.rfind("input param invalid, pcUserID[0x", 0), 0u) << "names only the user ID";
}

/* The output switch commands send their value under its own name, the status Set its
 * channel. */
TEST_F(AlarmDepartures, OutputSwitchCommandsSendTheirValue)
{
    answer("SDK-SetOutputSwitchStatusCfg", el("SDK-SetOutputSwitchStatusCfgResponse", el("pulRet", 1)));
    // This command reports its result in pulResult, whereas the status Set uses pulRet.
    answer("SDK-ChangeOutSwitchState", el("SDK-ChangeOutSwitchStateResponse", el("pulResult", 1)));
    EXPECT_EQ(QX_SDK_SetOutputSwitchStatusCfg(user(), 3), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_ChangeOutSwitchState(user(), 4), ERR_SDK_SUCCEED);
    fakedev::Node status = request("SDK-SetOutputSwitchStatusCfg");
    // The number passed to the status Set goes out as the channel, and no other value is sent with
    // it.
    EXPECT_EQ(status.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel"}));
    EXPECT_EQ(status.child("ulChannel")->text, "3");
    fakedev::Node change = request("SDK-ChangeOutSwitchState");
    EXPECT_EQ(change.child_names(), (std::vector<std::string>{"pcUserID", "ulSwitchID"}));
    EXPECT_EQ(change.child("ulSwitchID")->text, "4");
}
} // namespace
