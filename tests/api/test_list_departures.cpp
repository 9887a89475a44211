/*
 * The list Gets of the analysis rules and stay times, the scenes, the violation codes and
 * the evidence-picture OSD against a camera whose answers state one count and carry
 * another, in caller's blocks of exactly the length the call asked for (AddressSanitizer
 * sees any byte past them); and the three stream lists, whose length and count rules
 * differ from one another, as one table.
 */
#include <functional>

#include "config_harness.h"
#include "session_fixture.h"

namespace
{
using GetList = std::function<ULONG(const char *user, ULONG *len, void *block)>;

// One row describes one list Get completely enough for the tests to loop over the table: the names
// build the camera's answer, and the offsets let a test read the filled block as raw bytes,
// without knowing the structure behind it.
struct ListGet
{
    const char *what;
    const char *op;
    const char *wire;       /* the answer's element */
    const char *count_name; /* its count */
    const char *item_name;  /* its elements */
    const char *field;      /* a ULONG of each element, numbered from 1 */
    size_t header;          /* bytes before the first element; the count ends it */
    size_t item;            /* bytes per element */
    size_t field_at;        /* the field's offset in an element */
    // Written out as a literal, not computed from header and item, so that it can catch a change
    // in the layout those two are taken from.
    ULONG need_one;         /* the need of zero or one element */
    const char *no_array;   /* the start of the line for an answer without elements */
    GetList get;
    // Empty when the answer has nothing before the count; the tests then skip fixed_at and
    // fixed_value, whose zeros mean nothing in such a row.
    std::string fixed;      /* the answer's part before the count */
    size_t fixed_at;        /* where a ULONG of it lands in the block, and its value */
    ULONG fixed_value;
};

/* header, item and field_at of a list block */
#define QX_LIST_GET(Block, items, ItemT, fieldname) offsetof(Block, items), sizeof(ItemT), offsetof(ItemT, fieldname)

// The rows are initialised by position, and QX_LIST_GET fills three neighbouring members at once,
// so header, item and field_at must stay together and in that order in ListGet. Reordering them
// would still compile, since all three are size_t, and the tests would read the wrong bytes.
const ListGet kListGets[] = {
    {"analysis rules", "SDK-GetIVARuleCfg", "QX-SDK-IVA-RULE-LIST-S", "ulNum", "pstIVARule", "ulRuleID",
     QX_LIST_GET(QX_SDK_IVA_RULE_LIST_BLOCK_S, astIVARule, QUVO_QX_IVA_RULE_S, ulRuleID), 232,
     "param invalid, pstIVARuleCfg[",
     [](const char *u, ULONG *len, void *b) {
         // The block comes in as void * so that one signature fits all rows; the cast back must
         // name the same block type as the QX_LIST_GET of the row.
         return QX_SDK_GetIVARuleCfg(u, len, static_cast<QX_SDK_IVA_RULE_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"stay times", "SDK-GetIVAStayTime", "QX-SDK-IVA-STAY-TIME-LIST-S", "ulNum", "pstIVAStayTimeCfg", "ulRuleID",
     QX_LIST_GET(QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, astIVAStayTimeCfg, QUVO_QX_IVA_STAY_TIME_S, ulRuleID), 12,
     "param invalid, pstIVAStayTime[",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetIVAStayTime(u, len, static_cast<QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"scenes", "SDK-GetIVASceneCfg", "QX-SDK-IVA-SCENE-LIST-S", "ulNum", "pstIVAScene", "ulSceneID",
     QX_LIST_GET(QX_SDK_IVA_SCENE_LIST_BLOCK_S, astIVAScene, QUVO_QX_IVA_SCENE_S, ulSceneID), 1100,
     "param invalid, pstQxSceneCfg[",
     [](const char *u, ULONG *len, void *b) {
         // GetList has no place for this export's second argument, so the row fixes it at 1.
         return QX_SDK_GetIVASceneCfg(u, 1, len, static_cast<QX_SDK_IVA_SCENE_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"extended scenes", "SDK-GetIVAExSceneCfg", "QX-SDK-IVA-EX-SCENE-CFG-LIST-S", "ulNum", "pstIVAExScene",
     "ulSceneID", QX_LIST_GET(QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S, astIVAExScene, QUVO_QX_IVA_EX_SCENE_CFG_S, ulSceneID),
     48, "param invalid, pst",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetIVAExSceneCfg(u, 1, len, static_cast<QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"press lines", "SDK-GetIVAPressLineCfg", "QX-SDK-IVA-PRESS-LINE-LIST-S", "ulNum", "pstPressLine", "ulSceneID",
     QX_LIST_GET(QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S, astPressLine, QUVO_QX_IVA_SCENE_PRESS_LINE_S, ulSceneID), 456,
     "param invalid, pstPressLine[",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetIVAPressLineCfg(u, 1, len, static_cast<QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"violation codes", "SDK-GetIVAIllegalCode", "QX-SDK-IVA-ILLEGAL-CODE-LIST-S", "ulNum", "pstCodeCfg",
     "ulIllegalCode",
     QX_LIST_GET(QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, astCodeCfg, QUVO_QX_IVA_ILLEGAL_CODE_CFG_S, ulIllegalCode), 96,
     "param invalid, pstCodeCfg[",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetIVAIllegalCode(u, len, static_cast<QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S *>(b));
     },
     "", 0, 0},
    {"evidence OSD", "SDK-GetIVAEvidenceOSDCfg", "QX-SDK-IVA-EVIDENCE-OSD-LIST-S", "ulComposOSDNum", "pstSubOSD",
     "ulSubOSDType", QX_LIST_GET(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, astSubOSD, QUVO_QX_SUB_OSD_S, ulSubOSDType),
     696, "param invalid, pstSubOSD[",
     [](const char *u, ULONG *len, void *b) {
         // This is the one row with a fixed part: the answer carries ulPicNum 3 inside a nested
         // element ahead of the count, and fixed_at points to where that 3 must land in the block.
         return QX_SDK_GetIVAEvidenceOsdCfg(u, len, static_cast<QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S *>(b));
     },
     el("stIVAOSDComposCfg", el("bIPCCompos", 1) + el("ulPicNum", 3)),
     offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_BLOCK_S, stIVAOSDComposCfg.ulPicNum), 3},
};

// The stated count and the number of elements are independent, which is the point of these tests:
// stated 2 and arrived 5 gives a count of 2 followed by five elements numbered 1 to 5, and arrived
// 0 gives a count with nothing behind it.
std::string list_answer(const ListGet &l, ULONG stated, ULONG arrived)
{
    std::string s = l.fixed + el(l.count_name, stated);
    // Numbering from 1 keeps the first element distinguishable from zeroed memory and shows
    // elements copied in the wrong order.
    for (ULONG i = 0; i < arrived; ++i)
        s += el(l.item_name, el(l.field, i + 1));
    return el(l.wire, s);
}

// The length an export must report for n elements. Zero counts as one, so for the stay times both
// 0 and 1 give 12 bytes. The sum is cut to 32 bits, so this serves small counts only; the huge
// count is tested against a literal instead.
ULONG need(const ListGet &l, ULONG n)
{
    return static_cast<ULONG>(l.header + l.item * (n > 1 ? n : 1));
}

// Serves both tables of this file; the fixture's session stays logged in while a test walks
// through its rows.
class ListDepartures : public OneSession
{
protected:
    // True if a line of level 4 with the common failure code begins with start. Only the beginning
    // is compared, because the text goes on with values the table does not hold. Earlier lines
    // count too, so the sink has to be cleared before the call under test.
    bool no_array_logged(const char *start)
    {
        // Searching backwards from position 0 can match only at the very start, which makes rfind
        // a prefix test.
        for (const LogLine &l : Sink::get().log_lines())
            if (l.text.rfind(start, 0) == 0 && l.level == 4 && l.code == ERR_SDK_COMMON_FAIL)
                return true;
        return false;
    }
};

// Length 0 with no block is a question, not a mistake: the request still goes to the camera, the
// call returns the too-small code, and the needed length arrives in ulLen.
TEST_F(ListDepartures, SizeQueryTellsTheNeedOfOneElement)
{
    for (const ListGet &l : kListGets)
        for (ULONG stated : {0u, 1u})
        {
            SCOPED_TRACE(std::string(l.what) + ", stated " + std::to_string(stated));
            dev().clear();
            answer(l.op, list_answer(l, stated, stated));
            ULONG ulLen = 0;
            EXPECT_EQ(l.get(user(), &ulLen, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH) << describe();
            // Two separate checks: this one holds the export to the literal, the next holds the
            // structures of this build to it. If only the next fails, the layout has moved and not
            // the export's arithmetic.
            EXPECT_EQ(ulLen, l.need_one);
            EXPECT_EQ(need(l, stated), l.need_one) << "the block layout";
            ASSERT_NE(request(l.op).child("ulBufferLen"), nullptr);
            // The caller's length is sent to the camera as given, here 0.
            EXPECT_EQ(request(l.op).child("ulBufferLen")->text, "0");
        }
}

/* The block holds exactly the need of the stated count: more elements arriving than
 * stated are not copied, fewer give the count that arrived, the rest of the block
 * untouched. */
TEST_F(ListDepartures, CopiesNoMoreThanStatedArrivedOrRoom)
{
    // The count copied is the smaller of stated and arrived: 2 of 5, 1 of 4, and 3 of 3 when they
    // agree.
    struct
    {
        ULONG stated, arrived, copied;
    } cases[] = {{2, 5, 2}, {4, 1, 1}, {3, 3, 3}};
    for (const ListGet &l : kListGets)
        for (const auto &c : cases)
        {
            SCOPED_TRACE(std::string(l.what) + ", stated " + std::to_string(c.stated) + ", arrived " +
                         std::to_string(c.arrived));
            answer(l.op, list_answer(l, c.stated, c.arrived));
            // With 2 stated and 5 arrived, a third element would begin exactly at the end of this
            // block, so copying by the arrived count would run out of it.
            Block block(need(l, c.stated));
            ULONG ulLen = static_cast<ULONG>(block.size());
            ASSERT_EQ(l.get(user(), &ulLen, block.bytes()), ERR_SDK_SUCCEED) << describe();
            // The length follows the stated count even when fewer elements arrive: for 4 stated
            // and 1 arrived it is the need of four, while the count in the block says 1.
            EXPECT_EQ(ulLen, need(l, c.stated));
            // The count is the ULONG directly before the first element, so stepping back from
            // header finds it also where a fixed part comes first.
            EXPECT_EQ(block.ulong_at(l.header - sizeof(ULONG)), c.copied) << "the count";
            for (ULONG i = 0; i < c.copied; ++i)
                EXPECT_EQ(block.ulong_at(l.header + i * l.item + l.field_at), i + 1) << "element " << i;
            // Only the case of 4 stated and 1 arrived leaves bytes to look at here, the room of
            // three elements; in the other two the copied elements fill the block.
            EXPECT_TRUE(block.untouched_from(l.header + c.copied * l.item)) << "bytes behind the copied elements";
            if (!l.fixed.empty())
            {
                    EXPECT_EQ(block.ulong_at(l.fixed_at), l.fixed_value) << "the fixed part";
            }
        }
}

/* A stated count whose need does not fit 32 bits: the largest length, nothing written. */
TEST_F(ListDepartures, HugeStatedCountTouchesNothing)
{
    for (const ListGet &l : kListGets)
    {
        SCOPED_TRACE(l.what);
        // Any row's element size times 4294967295 exceeds 32 bits, so the need has to be capped
        // and not wrapped. The two elements that do arrive would fit the block, which shows that
        // the stated count decides the refusal.
        answer(l.op, list_answer(l, 0xFFFFFFFFu, 2));
        Block block(need(l, 2));
        ULONG ulLen = static_cast<ULONG>(block.size());
        EXPECT_EQ(l.get(user(), &ulLen, block.bytes()), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(ulLen, 0xFFFFFFFFu);
        EXPECT_TRUE(block.untouched_from(0));
    }
}

/* An answer without elements fails, also for an empty list, after the length and the count
 * have been written; the evidence OSD still delivers its fixed part. */
TEST_F(ListDepartures, AnswerWithoutElementsFails)
{
    for (const ListGet &l : kListGets)
        for (ULONG stated : {0u, 2u})
        {
            SCOPED_TRACE(std::string(l.what) + ", stated " + std::to_string(stated));
            // Both stated counts of a row log a line with the same beginning, so without this the
            // second case would pass on the line of the first.
            Sink::get().clear();
            answer(l.op, list_answer(l, stated, 0));
            // Large enough for the stated count, and for one element when that is 0, so the
            // failure can come only from the missing elements and not from the length.
            Block block(need(l, stated));
            ULONG ulLen = static_cast<ULONG>(block.size());
            EXPECT_EQ(l.get(user(), &ulLen, block.bytes()), ERR_SDK_COMMON_FAIL);
            EXPECT_TRUE(no_array_logged(l.no_array)) << describe();
            EXPECT_EQ(ulLen, need(l, stated));
            // The count is 0 also when the camera stated 2: it tells what was copied, while the
            // length just checked still follows what was stated.
            EXPECT_EQ(block.ulong_at(l.header - sizeof(ULONG)), 0u) << "no element arrived";
            EXPECT_TRUE(block.untouched_from(l.header));
            if (!l.fixed.empty())
            {
                    EXPECT_EQ(block.ulong_at(l.fixed_at), l.fixed_value) << "the fixed part";
            }
        }
}

/* ------------------------------------------------------------------------- */
/* The stream lists                                                           */
/* ------------------------------------------------------------------------- */
struct StreamList
{
    const char *what;
    // The operation names the fake camera is scripted by; the Set's name plus Response is also the
    // root element of its answer.
    const char *get_op, *set_op;
    const char *wire, *count_name, *item_name;
    size_t item;                 /* bytes per element behind the 4-byte count */
    bool sends_length;           /* the Get's request carries ulBufferLen */
    // This value also decides what else the test expects: the too-small code means that the camera
    // was asked and the need written back, the invalid-parameter code that the call was refused
    // locally with the length left at 0.
    ULONG size_query;            /* the result of length 0 with no block */
    bool length_is_need;         /* a successful Get writes the need back (else keeps the caller's) */
    ULONG no_array;              /* the result of an answer without elements */
    const char *no_array_line;   /* and its line */
    bool no_array_writes;        /* whether that answer still writes the length and count */
    const char *set_member;      /* the Set's list member */
    // The first row passes channel 2 to its export and must find 2 in the request; the exports of
    // the other two take no channel and send 0.
    const char *set_channel;     /* the channel the Set sends */
    // May hold one %s, which the test replaces with the user ID before comparing.
    const char *set_failure;     /* the Set's failure line */
    const char *get_check, *set_check; /* their argument-check lines */
    const char *no_session;      /* the line of both for an unknown user */
    const char *get_failure;     /* the Get's failure line */
    GetList get;
    std::function<ULONG(const char *user, const void *block)> set;
};

// The rows differ on purpose, so do not level them. With 3 stated and 20 bytes to spare, the first
// row needs 4 + 3 * 76 = 232 bytes and leaves the caller's 252 standing; the second needs 148 and
// writes 148 over 168; the third needs 220 and leaves 240. An answer without elements succeeds in
// the first row only, and in the third it writes nothing.
const StreamList kStreamLists[] = {
    {"automatically sent streams", "SDK-GetAutoSendStreamCfg", "SDK-SetAutoSendStreamCfg",
     "QX-SDK-AUTOSEND-STREAM-CFG-S", "ulStreamNum", "pstAutoSendStream", 76, true, ERR_SDK_BUFFER_NOT_ENOUGH, false,
     ERR_SDK_SUCCEED, nullptr, true, "pstSDKStreamCfg", "2", "soap_call_SDK_SetAutoSendStreamCfg fail",
     "input param invalid, pcUserID[%p] pulBufferLen[%p] pstStreamCfg[%p]",
     "input param invalid, pcUserID[%p] pstStreamCfg[%p]", "User not exist: pcUserID[%s]",
     "soap_call_SDK_GetAutoSendStreamCfg fail",
     [](const char *u, ULONG *len, void *b) {
         // A channel other than 0 is used so that a dropped argument would show in the request.
         return QX_SDK_GetAutoSendStreamCfg(u, 2, len, static_cast<QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *>(b));
     },
     [](const char *u, const void *b) {
         return QX_SDK_SetAutoSendStreamCfg(u, 2, static_cast<const QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S *>(b));
     }},
    {"multiple video streams", "SDK-GetMutiVideoStreamCfg", "SDK-SetMutiVideoStreamCfg",
     "QX-SDK-MUTIVIDEO-ENCODER-CFG-S", "ulStreamNum", "pstVideoEncoderCfg", 48, true, ERR_SDK_INPUT_PARAM_INVALID,
     true, ERR_SDK_COMMON_FAIL, "param invalid, pstVideoEncoderCfg[", true, "pstMutiVideoCfg", "0",
     "soap_call_SDK_SetMutiVideoStreamCfg fail, UserID[%s]", "Input param invalid, pcUserID[%p] pstMutiVideoCfg[%p]",
     "Input param invalid, pcUserID[%p] pstMutiVideoCfg[%p]", "User not exist:pcUserID[%s]",
     "soap_call_SDK_GetMutiVideoStreamCfg fail",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetMutiVideoStreamCfg(u, len, static_cast<QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *>(b));
     },
     [](const char *u, const void *b) {
         return QX_SDK_SetMutiVideoStreamCfg(u, static_cast<const QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S *>(b));
     }},
    {"RTSP multicast addresses", "SDK-GetRTSPMulticastAddrCfg", "SDK-SetRTSPMulticastAddrCfg",
     "QX-SDK-RTSP-MULTICAST-ADDR-CFG-S", "ulMulticastAddrNum", "pstMulticastAddrParam", 72, false,
     ERR_SDK_INPUT_PARAM_INVALID, false, ERR_SDK_COMMON_FAIL, "pstMulticastAddrParam is Null", false,
     "pstMulticastAddrCfg", "0", "soap_call_SDK_SetRTSPMulticastAddrCfg fail, UserID[%s]",
     "Input param invalid, pcUserID[%p] pstRTSPMulticastAddrCfg[%p]",
     "Input param invalid, pcUserID[%p] pstRTSPMulticastAddrCfg[%p]", "User not exist:pcUserID[%s]",
     "Get RTSP MulticastAddrCfg fail",
     [](const char *u, ULONG *len, void *b) {
         return QX_SDK_GetRTSPMulticastAddrCfg(u, len, static_cast<QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *>(b));
     },
     [](const char *u, const void *b) {
         return QX_SDK_SetRTSPMulticastAddrCfg(u, static_cast<const QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S *>(b));
     }},
};

// The counterpart of list_answer for the stream lists, which have no fixed part; again stated and
// arrived may disagree.
std::string stream_answer(const StreamList &l, ULONG stated, ULONG arrived)
{
    std::string s = el(l.count_name, stated);
    for (ULONG i = 0; i < arrived; ++i)
        s += el(l.item_name, el("ulStreamID", i + 1));
    return el(l.wire, s);
}

// As need, with the 4-byte count as the whole header: for the first row two elements take 4 + 2 *
// 76 = 156 bytes, and none or one takes 80.
ULONG stream_need(const StreamList &l, ULONG n)
{
    return static_cast<ULONG>(4 + l.item * (n > 1 ? n : 1));
}

constexpr size_t kStreamHeader = 4; /* the count; ulStreamID opens every element */

// The steps run in sequence on one session, and scripting an operation again replaces its earlier
// answer. The recorded requests are cleared before the steps that count them or look into them.
TEST_F(ListDepartures, StreamListsKeepTheirOwnRules)
{
    for (const StreamList &l : kStreamLists)
    {
        SCOPED_TRACE(l.what);
        /* the size query */
        dev().clear();
        answer(l.get_op, stream_answer(l, 2, 2));
        ULONG ulLen = 0;
        EXPECT_EQ(l.get(user(), &ulLen, nullptr), l.size_query) << describe();
        EXPECT_EQ(ulLen, l.size_query == ERR_SDK_BUFFER_NOT_ENOUGH ? stream_need(l, 2) : 0u);
        EXPECT_EQ(dev().requests().size(), l.size_query == ERR_SDK_BUFFER_NOT_ENOUGH ? 1u : 0u);

        /* too short a block: 467, the need, the block untouched */
        dev().clear();
        Sink::get().clear();
        // One byte short of two elements, 155 against 156 in the first row, to test the comparison
        // at its edge.
        Block shortb(stream_need(l, 2) - 1);
        ulLen = static_cast<ULONG>(shortb.size());
        EXPECT_EQ(l.get(user(), &ulLen, shortb.bytes()), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(ulLen, stream_need(l, 2));
        EXPECT_TRUE(shortb.untouched_from(0));
        // Exactly one line is expected, which is why the sink was cleared just before; it must
        // name both the length given and the length needed.
        EXPECT_EQ(logged("ulBufferLen[" + std::to_string(shortb.size()) + "] less than need[" +
                         std::to_string(stream_need(l, 2)) + "]")
                      .size(),
                  1u)
            << describe();
        const fakedev::Node req = request(l.get_op);
        // Works in both directions: a row that does not send the length fails if the member
        // appears in the request.
        EXPECT_EQ(req.child("ulBufferLen") != nullptr, l.sends_length);
        if (l.sends_length && req.child("ulBufferLen"))
        {
                EXPECT_EQ(req.child("ulBufferLen")->text, std::to_string(shortb.size()));
        }

        /* three stated, two arrived, a block with room to spare */
        answer(l.get_op, stream_answer(l, 3, 2));
        // The 20 spare bytes make the need and the caller's length different numbers; in a block
        // of the exact size the length check below could not tell the two rules apart.
        Block block(stream_need(l, 3) + 20);
        ulLen = static_cast<ULONG>(block.size());
        ASSERT_EQ(l.get(user(), &ulLen, block.bytes()), ERR_SDK_SUCCEED) << describe();
        EXPECT_EQ(ulLen, l.length_is_need ? stream_need(l, 3) : block.size());
        EXPECT_EQ(block.ulong_at(0), 2u) << "the count of the elements copied";
        EXPECT_EQ(block.ulong_at(kStreamHeader), 1u);
        EXPECT_EQ(block.ulong_at(kStreamHeader + l.item), 2u);
        // The room of the third element, stated but never sent, and the spare bytes behind it stay
        // as they were.
        EXPECT_TRUE(block.untouched_from(kStreamHeader + 2 * l.item));

        /* no elements at all, two stated and none */
        for (ULONG stated : {2u, 0u})
        {
            SCOPED_TRACE("no elements, " + std::to_string(stated) + " stated");
            Sink::get().clear();
            answer(l.get_op, stream_answer(l, stated, 0));
            // Room for three whatever is stated, so the block is never too short, and the length
            // passed differs from the need of 2 or 0: in the second row 148 goes in and 100 or 52
            // comes back.
            Block none(stream_need(l, 3));
            ulLen = static_cast<ULONG>(none.size());
            EXPECT_EQ(l.get(user(), &ulLen, none.bytes()), l.no_array);
            if (l.no_array_line)
            {
                bool found = false;
                for (const LogLine &line : Sink::get().log_lines())
                    found = found || (line.text.rfind(l.no_array_line, 0) == 0 && line.code == ERR_SDK_COMMON_FAIL);
                EXPECT_TRUE(found) << describe();
            }
            if (l.no_array_writes)
            {
                // As with the other lists, the count is that of the elements copied, so 0 even
                // when two were stated.
                EXPECT_EQ(none.ulong_at(0), 0u);
                EXPECT_EQ(ulLen, l.length_is_need ? stream_need(l, stated) : none.size());
            }
            else
            {
                EXPECT_TRUE(none.untouched_from(0));
                EXPECT_EQ(ulLen, none.size());
            }
        }

        /* the Set: its channel, its list member, the caller's elements */
        dev().clear();
        Sink::get().clear();
        // Filled with zeros, so the members not set below have defined values when the export
        // reads them.
        Block set(kStreamHeader + 2 * l.item, 0);
        const ULONG two = 2, ids[] = {7, 8};
        // The row does not tell the block's type, so the count and the IDs are copied to their
        // byte offsets: the count at 0, the IDs at 4 and 4 + item, which is 80 in the first row.
        std::memcpy(set.bytes(), &two, sizeof two);
        for (size_t i = 0; i < 2; ++i)
            std::memcpy(set.bytes() + kStreamHeader + i * l.item, &ids[i], sizeof ids[i]);
        // The answer carries 1 and the Set must still succeed, so this value is not taken for the
        // result of the call.
        answer(l.set_op, el(std::string(l.set_op) + "Response", el("pulRet", 1)));
        ASSERT_EQ(l.set(user(), set.bytes()), ERR_SDK_SUCCEED) << describe();
        const fakedev::Node sreq = request(l.set_op);
        ASSERT_NE(sreq.child("ulChannel"), nullptr);
        EXPECT_EQ(sreq.child("ulChannel")->text, l.set_channel);
        const fakedev::Node *list = sreq.child(l.set_member);
        ASSERT_NE(list, nullptr) << l.set_member;
        ASSERT_NE(list->child(l.count_name), nullptr);
        EXPECT_EQ(list->child(l.count_name)->text, "2");
        std::vector<std::string> sent;
        // The count is a child of the list as well, so the elements are picked by name; they are
        // gathered in the order sent, and the comparison below checks that order too.
        for (const fakedev::Node &c : list->children)
            if (c.local() == l.item_name && c.child("ulStreamID"))
                sent.push_back(c.child("ulStreamID")->text);
        EXPECT_EQ(sent, (std::vector<std::string>{"7", "8"}));

        dev().on(l.set_op, [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:PTZ Moving"); });
        EXPECT_EQ(l.set(user(), set.bytes()), ERR_SDK_PTZ_MOVING);
        std::string failure = l.set_failure;
        size_t at = failure.find("%s");
        // The first row's line has no user ID in it, and replacing at npos would throw.
        if (at != std::string::npos)
            failure.replace(at, 2, user());
        expect_error_line(failure, ERR_SDK_PTZ_MOVING);
    }
}
/* Their lines: argument checks, an unknown user, a failed Get. Blanks at either end of a
 * line carry no meaning. */
TEST_F(ListDepartures, StreamListsLogTheirOwnLines)
{
    // Expects exactly one line to match the format, with level 4 and the given code; other lines
    // are ignored. It looks at the whole sink, so each use needs a clear before the call it is
    // about.
    auto one_line = [&](const char *format, ULONG code, const char *u) {
        qx_api_test::Text t;
        t.format = format;
        int found = 0;
        for (const LogLine &l : Sink::get().log_lines())
            if (t.matches(l.text, u))
            {
                ++found;
                EXPECT_EQ(l.level, 4u);
                EXPECT_EQ(l.code, code);
            }
        EXPECT_EQ(found, 1) << format << describe();
    };
    for (const StreamList &l : kStreamLists)
    {
        SCOPED_TRACE(l.what);
        dev().clear();
        Block block(stream_need(l, 2));
        ULONG ulLen = static_cast<ULONG>(block.size());
        Sink::get().clear();
        EXPECT_EQ(l.get(nullptr, &ulLen, block.bytes()), ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(l.get(user(), nullptr, block.bytes()), ERR_SDK_INPUT_PARAM_INVALID);
        // One line per refused call, for the missing user ID and the missing length pointer.
        EXPECT_EQ(Sink::get().log_lines().size(), 2u) << describe();
        Sink::get().clear();
        // The length is not 0 here, so a missing block is an error even in the row whose size
        // query is answered.
        EXPECT_EQ(l.get(user(), &ulLen, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
        one_line(l.get_check, ERR_SDK_INPUT_PARAM_INVALID, user());
        Sink::get().clear();
        EXPECT_EQ(l.set(user(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
        one_line(l.set_check, ERR_SDK_INPUT_PARAM_INVALID, user());

        Sink::get().clear();
        // The arguments are complete, so the call gets past its own checks and fails at the
        // session lookup.
        EXPECT_EQ(l.get("4242", &ulLen, block.bytes()), ERR_SDK_USER_NOT_EXIST);
        one_line(l.no_session, ERR_SDK_USER_NOT_EXIST, "4242");
        Sink::get().clear();
        EXPECT_EQ(l.set("4242", block.bytes()), ERR_SDK_USER_NOT_EXIST);
        one_line(l.no_session, ERR_SDK_USER_NOT_EXIST, "4242");
        // None of the refusals above may have reached the camera.
        EXPECT_TRUE(dev().requests().empty());

        Sink::get().clear();
        dev().on(l.get_op, [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:PTZ Moving"); });
        EXPECT_EQ(l.get(user(), &ulLen, block.bytes()), ERR_SDK_PTZ_MOVING);
        one_line(l.get_failure, ERR_SDK_PTZ_MOVING, user());
        // ulLen was set once, before the first call, so this also shows that the refused Gets
        // above left it alone.
        EXPECT_EQ(ulLen, block.size()) << "a failed call leaves the length";
        EXPECT_TRUE(block.untouched_from(0)) << "and the block";
    }
}
} // namespace
