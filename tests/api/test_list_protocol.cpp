/*
 * The length protocol of the list exports, on one small list (the cover OSD zoom ratios:
 * a 4-byte header holding the count, 8-byte elements) driven through the list engine
 * exactly as a list export drives it, against the fake camera; and the bytes every list
 * export's block needs, from the list table (list_exports.cases).
 */
#include <cstdio>
#include <fstream>
#include <sstream>

#include "config_harness.h"
#include "qx_api_list.h"
#include "qx_sdk_ipc_lists.h"

using qx_api_test::kFaultCode;
using qx_api_test::kFaultText;

namespace
{
using Wire = QX_SDK_COVER_OSD_ZOOM_CFG_S;
using Item = QUVO_QX_COVER_OSD_ZOOM_S;
using Block = QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S;

// The %p fields follow the order of the export's arguments: user, length and block for a Get, user
// and block for a Set, which has no length.
constexpr qx::api::Row kGetRow{"input param invalid: pcUserID[%p] pulBufferLen[%p] pstList[%p]", qx::api::kNoUser,
                               "soap_call_SDK_GetCoverOsdZoomCfg fail"};
constexpr qx::api::Row kSetRow{"input param invalid: pcUserID[%p] pstList[%p]", qx::api::kNoUser,
                               "soap_call_SDK_SetCoverOsdZoomCfg fail"};
constexpr qx::api::ListTexts kTexts{"BufferLen[%lu] less than need[%lu]"};

// The first three members tell the engine where count, array size and array sit in the soap
// struct; the two offsets tell it where count and first element sit in the caller's flat block.
// Copying goes between these two layouts.
qx::api::ListShape<Wire, Item> shape(qx::api::NoArray no_array)
{
    return {&Wire::ulNum, &Wire::__sizeCoverOsdZoom, &Wire::pstCoverOsdZoom, offsetof(Block, ulNum),
            offsetof(Block, astCoverOsdZoom), no_array};
}

/* A list Get and a list Set as the exports of such a list make them. */
ULONG get_list(const char *user, ULONG *len, void *block, qx::api::NoArray no_array = qx::api::NoArray::Fails)
{
    // The lambda makes the one device call. It gets its length from the engine as ulLen, so
    // sent_length() can check what list_get really passes on.
    return qx::api::list_get(kGetRow, kTexts, shape(no_array), user, len, block,
                             [&](qx::api::Op &op, ULONG ulLen, Wire *wire) {
                                 return soap_call_SDK_GetCoverOsdZoomCfg(OP_ARGS, user, 2, ulLen, wire);
                             });
}

ULONG set_list(const char *user, const void *block)
{
    // A Set takes no length, so the count in the block's header is the sole statement of how many
    // elements follow it.
    return qx::api::list_set(kSetRow, kTexts, shape(qx::api::NoArray::Fails), user, block,
                             [&](qx::api::Op &op, const Wire *wire) {
                                 return soap_call_SDK_SetCoverOsdZoomCfg(OP_ARGS, user, 2, wire, op.result);
                             });
}

/* The device's answer: the stated count and the elements that arrive (index i, ratio
 * 10 * i, from 1); with none arriving, the answer has no element array. */
std::string answer(ULONG stated, int arrived)
{
    // stated and arrived are independent, so a test can make the device contradict itself.
    // answer(3, 2) states 3 and carries the elements (1, 10) and (2, 20).
    std::string s = "<QX-SDK-COVER-OSD-ZOOM-CFG-S><ulNum>" + std::to_string(stated) + "</ulNum>";
    for (int i = 1; i <= arrived; ++i)
        s += "<pstCoverOsdZoom><ulIndex>" + std::to_string(i) + "</ulIndex><ulZoomRatio>" + std::to_string(10 * i) +
             "</ulZoomRatio></pstCoverOsdZoom>";
    return s + "</QX-SDK-COVER-OSD-ZOOM-CFG-S>";
}

// A non-zero filler makes a written zero visible: a header that receives the count 0 no longer
// reads as untouched.
constexpr unsigned char kUntouched = 0xA5;

class ListProtocol : public CoreTest
{
protected:
    void SetUp() override
    {
        // The order matters: login() needs the base set-up, and clearing after it keeps whatever
        // the login sent or logged out of the counts the tests make.
        CoreTest::SetUp();
        user = login();
        dev.clear();
        Sink::get().clear();
    }
    void device_answers(const std::string &body)
    {
        // The handler runs after this function has returned, hence body is captured by value.
        // Tests call this repeatedly in loops and rely on the latest answer being the one served.
        // A handler also survives dev.clear(), which drops the recorded requests.
        dev.on("SDK-GetCoverOsdZoomCfg", [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
    }
    /* The caller's block: room bytes, all kUntouched. */
    std::vector<unsigned char> block(size_t room) { return std::vector<unsigned char>(room, kUntouched); }
    ULONG count_of(const std::vector<unsigned char> &b)
    {
        // The block is a plain byte vector, so the value is copied out with memcpy rather than
        // read through a cast pointer. b must hold at least the header.
        ULONG n;
        std::memcpy(&n, b.data() + offsetof(Block, ulNum), sizeof n);
        return n;
    }
    Item item_of(const std::vector<unsigned char> &b, size_t i)
    {
        Item it;
        // Element i starts at 4 + 8 * i, so item 1 begins at byte 12. There is no range check: the
        // caller passes an i whose element lies within b.
        std::memcpy(&it, b.data() + offsetof(Block, astCoverOsdZoom) + i * sizeof(Item), sizeof it);
        return it;
    }
    /* The bytes from offset on are all kUntouched. */
    bool untouched_from(const std::vector<unsigned char> &b, size_t offset)
    {
        // An offset at or past the end gives true without looking at a byte, so the block must be
        // larger than the offset for the check to prove anything.
        for (size_t i = offset; i < b.size(); ++i)
            if (b[i] != kUntouched)
                return false;
        return true;
    }
    std::string sent_length()
    {
        // Exactly one request since the last dev.clear() is expected. Any other number, or a
        // missing field, comes back as a text in angle brackets, which matches no length and shows
        // the reason in the failure message.
        std::vector<fakedev::Request> r = dev.requests("SDK-GetCoverOsdZoomCfg");
        if (r.size() != 1)
            return "<" + std::to_string(r.size()) + " requests>";
        fakedev::Node op = r[0].operation_node();
        const fakedev::Node *len = op.child("ulBufferLen");
        return len ? len->text : "<no ulBufferLen>";
    }
    std::string user;
};

// Plain numbers, not derived from Block: if the struct's layout changed, the expected needs below
// would stay put and the tests would fail.
constexpr size_t kHeader = 4, kItem = 8;
} // namespace

TEST_F(ListProtocol, SizeQueryTellsTheNeededLength)
{
    // The need is 4 + 8 * count with at least one element counted: 2 gives 20, 1 gives 12, and 0
    // gives 12 as well.
    struct
    {
        ULONG stated;
        int arrived;
        ULONG need;
    } cases[] = {{2, 2, kHeader + 2 * kItem}, {1, 1, kHeader + kItem}, {0, 0, kHeader + kItem}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.stated);
        // Each round must start empty, because sent_length() accepts one request only and the log
        // is expected to hold one line only.
        dev.clear();
        Sink::get().clear();
        device_answers(answer(c.stated, c.arrived));
        ULONG len = 0;
        // Length 0 with a null block asks for the size, and the answer comes as an error code plus
        // the need in len. In the 0 case no array arrives, yet the result is still the short
        // buffer: the length is judged before the missing array.
        EXPECT_EQ(get_list(user.c_str(), &len, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, c.need);
        EXPECT_EQ(sent_length(), "0") << "one full call with the caller's length";
        std::vector<LogLine> lines = Sink::get().log_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "BufferLen[0] less than need[" + std::to_string(c.need) + "]");
        EXPECT_EQ(lines[0].level, 4u);
        EXPECT_EQ(lines[0].code, ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(lines[0].file, qx_api_test::kSourceName);
    }
}

TEST_F(ListProtocol, ExactFitCopiesOneByteShortTouchesNothing)
{
    // The need is 4 + 2 * 8 = 20. The block gets 16 bytes more, which serve as a guard area for
    // the last check.
    device_answers(answer(2, 2));
    const ULONG need = kHeader + 2 * kItem;
    std::vector<unsigned char> b = block(need + 16);

    // 19 bytes, one too few for two elements. The refusal writes 20 into len, and the second call
    // uses that value as it stands, the way a caller would retry.
    ULONG len = need - 1;
    EXPECT_EQ(get_list(user.c_str(), &len, b.data()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, need);
    EXPECT_TRUE(untouched_from(b, 0)) << "the block stays as it was";

    // Drops the first call's request so that sent_length() sees just the retry; the answer set
    // above stays in force.
    dev.clear();
    EXPECT_EQ(get_list(user.c_str(), &len, b.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(sent_length(), std::to_string(need));
    EXPECT_EQ(len, need);
    EXPECT_EQ(count_of(b), 2u);
    EXPECT_EQ(item_of(b, 0).ulIndex, 1u);
    EXPECT_EQ(item_of(b, 0).ulZoomRatio, 10u);
    EXPECT_EQ(item_of(b, 1).ulIndex, 2u);
    EXPECT_EQ(item_of(b, 1).ulZoomRatio, 20u);
    EXPECT_TRUE(untouched_from(b, need)) << "nothing behind the list";
}

/* The count the device states and the elements that arrive differ: the need follows the
 * statement, the copy never goes beyond what arrived, and the count the caller gets says
 * how many elements its block holds. */
TEST_F(ListProtocol, StatedCountAndArrivedElementsDiffer)
{
    // For 3 stated and 2 arrived the need is 4 + 24 = 28, but only 2 elements are copied. For 1
    // stated and 3 arrived the statement is the limit: need 12, one copied. The number copied is
    // the smaller of the two.
    struct
    {
        ULONG stated;
        int arrived;
        ULONG need;
        ULONG copied;
    } cases[] = {{3, 2, kHeader + 3 * kItem, 2}, {1, 3, kHeader + kItem, 1}, {4, 1, kHeader + 4 * kItem, 1}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE("stated " + std::to_string(c.stated) + ", arrived " + std::to_string(c.arrived));
        device_answers(answer(c.stated, c.arrived));
        // 64 bytes exceed the largest need here, 4 + 4 * 8 = 36, so no round ends at the length
        // check.
        std::vector<unsigned char> b = block(64);
        ULONG len = static_cast<ULONG>(b.size());
        EXPECT_EQ(get_list(user.c_str(), &len, b.data()), ERR_SDK_SUCCEED);
        // The length tells the need, not the bytes filled: in the first case it is 28 while only
        // 20 bytes were written. Callers must go by the count.
        EXPECT_EQ(len, c.need);
        EXPECT_EQ(count_of(b), c.copied);
        for (ULONG i = 0; i < c.copied; ++i)
            EXPECT_EQ(item_of(b, i).ulIndex, i + 1);
        EXPECT_TRUE(untouched_from(b, kHeader + c.copied * kItem)) << "copied beyond what arrived";
    }
}

/* A stated count whose need does not fit 32 bits never wraps into a small need: the caller
 * is told the largest length and its block stays as it was. */
TEST_F(ListProtocol, HugeStatedCountsDoNotWrap)
{
    // 0x20000000 * 8 is exactly 2^32, so in 32 bits the need would shrink to 4 and seem to fit the
    // 64-byte block. 0xFFFFFFFF would wrap to 0xFFFFFFFC instead.
    for (ULONG stated : {0x20000000u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(stated);
        device_answers(answer(stated, 2));
        std::vector<unsigned char> b = block(64);
        ULONG len = static_cast<ULONG>(b.size());
        EXPECT_EQ(get_list(user.c_str(), &len, b.data()), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, 0xFFFFFFFFu);
        EXPECT_TRUE(untouched_from(b, 0));
    }
}

TEST_F(ListProtocol, AnswerWithoutItsArray)
{
    // FailsUnlessEmpty accepts a missing array only when the stated count is 0; with 2 stated it
    // fails just as Fails does. Fails rejects both.
    struct
    {
        qx::api::NoArray rule;
        ULONG stated;
        ULONG result;
    } cases[] = {{qx::api::NoArray::Fails, 2, ERR_SDK_COMMON_FAIL},
                 {qx::api::NoArray::Fails, 0, ERR_SDK_COMMON_FAIL},
                 {qx::api::NoArray::FailsUnlessEmpty, 2, ERR_SDK_COMMON_FAIL},
                 {qx::api::NoArray::FailsUnlessEmpty, 0, ERR_SDK_SUCCEED}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE("stated " + std::to_string(c.stated) +
                     (c.rule == qx::api::NoArray::Fails ? ", empty fails" : ", empty succeeds"));
        // The search below expects no failure line in the round that succeeds, so lines from the
        // failing rounds before it must be gone.
        Sink::get().clear();
        device_answers(answer(c.stated, 0));
        std::vector<unsigned char> b = block(64);
        ULONG len = static_cast<ULONG>(b.size());
        EXPECT_EQ(get_list(user.c_str(), &len, b.data(), c.rule), c.result);
        // 2 stated gives 20, 0 stated gives 12, the one-element minimum.
        EXPECT_EQ(len, kHeader + kItem * (c.stated > 1 ? c.stated : 1)) << "the length is written either way";
        // Unlike a refusal for a short buffer, a failure for a missing array does write the
        // header: the count becomes 0 and only the bytes from 4 on keep their filler.
        EXPECT_EQ(count_of(b), 0u) << "no element arrived";
        EXPECT_TRUE(untouched_from(b, kHeader));
        bool logged = false;
        // rfind with position 0 is a prefix test, so the text after the bracket is left open.
        // Other log lines are tolerated.
        for (const LogLine &l : Sink::get().log_lines())
            if (l.text.rfind("param invalid, pstList[", 0) == 0)
            {
                logged = true;
                EXPECT_EQ(l.code, ERR_SDK_COMMON_FAIL);
                EXPECT_EQ(l.level, 4u);
            }
        EXPECT_EQ(logged, c.result == ERR_SDK_COMMON_FAIL);
    }
}

TEST_F(ListProtocol, ArgumentsAndFailedCalls)
{
    std::vector<unsigned char> b = block(64);
    // Set once for the whole test: the final check for 64 holds only if none of the calls below,
    // refused or failed, writes to it.
    ULONG len = 64;
    EXPECT_EQ(get_list(nullptr, &len, b.data()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(get_list(user.c_str(), nullptr, b.data()), ERR_SDK_INPUT_PARAM_INVALID);
    // The counterpart of the size query: a null block is accepted with length 0 but is an invalid
    // argument with length 64.
    EXPECT_EQ(get_list(user.c_str(), &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID) << "a length without a block";
    EXPECT_EQ(get_list(qx_api_test::kUnknownUser, &len, b.data()), ERR_SDK_USER_NOT_EXIST);
    // Asked without an operation name, so it covers requests of every kind: all four refusals
    // happen before the device is contacted.
    EXPECT_TRUE(dev.requests().empty());

    dev.on("SDK-GetCoverOsdZoomCfg", [](const fakedev::Request &) { return fakedev::Reply::fault11(kFaultText); });
    EXPECT_EQ(get_list(user.c_str(), &len, b.data()), kFaultCode);
    EXPECT_EQ(len, 64u) << "a failed call leaves the length";
    EXPECT_TRUE(untouched_from(b, 0)) << "and the block";
}

TEST_F(ListProtocol, SetSendsTheCountedList)
{
    // The device reports 3 in pulResult, and the Set is still expected to return ERR_SDK_SUCCEED.
    dev.on("SDK-SetCoverOsdZoomCfg", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-SetCoverOsdZoomCfgResponse><pulResult>3</pulResult></SDK-SetCoverOsdZoomCfgResponse>");
    });
    for (ULONG n : {0u, 2u})
    {
        SCOPED_TRACE(n);
        dev.clear();
        // The block holds both elements in either round, so with n = 0 the test shows that the
        // count alone decides what is sent.
        std::vector<unsigned char> b(kHeader + 2 * kItem, 0);
        std::memcpy(b.data(), &n, sizeof n);
        const Item items[2] = {{7, 70}, {8, 80}};
        std::memcpy(b.data() + kHeader, items, sizeof items);
        EXPECT_EQ(set_list(user.c_str(), b.data()), ERR_SDK_SUCCEED);
        std::vector<fakedev::Request> r = dev.requests("SDK-SetCoverOsdZoomCfg");
        ASSERT_EQ(r.size(), 1u);
        fakedev::Node op = r[0].operation_node();
        const fakedev::Node *list = op.child("pstSDKCoverOsdZoomCfg");
        ASSERT_NE(list, nullptr);
        // The list must hold ulNum first and then one pstCoverOsdZoom per element, nothing else;
        // for n = 0 just ulNum.
        std::vector<std::string> names{"ulNum"};
        for (ULONG i = 0; i < n; ++i)
            names.push_back("pstCoverOsdZoom");
        EXPECT_EQ(list->child_names(), names);
        ASSERT_NE(list->child("ulNum"), nullptr);
        EXPECT_EQ(list->child("ulNum")->text, std::to_string(n));
        for (ULONG i = 0; i < n; ++i)
        {
            // Child 0 is ulNum, so element i is child i + 1.
            const fakedev::Node &e = list->children[i + 1];
            ASSERT_NE(e.child("ulIndex"), nullptr);
            EXPECT_EQ(e.child("ulIndex")->text, std::to_string(items[i].ulIndex));
            ASSERT_NE(e.child("ulZoomRatio"), nullptr);
            EXPECT_EQ(e.child("ulZoomRatio")->text, std::to_string(items[i].ulZoomRatio));
        }
    }
}

/* A count whose elements cannot be had is refused before anything is sent. */
TEST_F(ListProtocol, SetOfAnImpossibleCountSendsNothing)
{
    // Room for one element only, while the count claims 0xFFFFFFFF. The refusal therefore has to
    // come before the elements are read.
    std::vector<unsigned char> b(kHeader + kItem, 0);
    const ULONG n = 0xFFFFFFFFu;
    std::memcpy(b.data(), &n, sizeof n);
    EXPECT_EQ(set_list(user.c_str(), b.data()), ERR_SDK_NO_MEMORY);
    EXPECT_TRUE(dev.requests().empty());
    std::vector<LogLine> lines = Sink::get().log_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].code, ERR_SDK_NO_MEMORY);
    // Compares the 17 characters of the fixed beginning; the size that follows is left open and
    // printed on failure.
    EXPECT_EQ(lines[0].text.compare(0, 17, "malloc fail, size"), 0) << lines[0].text;
}

/* ------------------------------------------------------------------------- */
/* The need of every list export for 0, 1 and 3 elements                      */
/* ------------------------------------------------------------------------- */
namespace
{
// An element size of 0 marks a row that could not be parsed; the defaults leave it so.
struct ListRow
{
    std::string get, set, wire;
    size_t header = 0, element = 0;
    int line = 0;
};

// Reads the table anew on each call. A file that cannot be opened gives no rows, which EachHasARow
// then reports for every block.
std::vector<ListRow> list_rows()
{
    std::vector<ListRow> rows;
    std::ifstream in(std::string(QX_API_CASES_DIR) + "/list_exports.cases");
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Counted before blank and comment lines are skipped, so a failure message names the true
        // line of the file.
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> f;
        std::stringstream ss(line);
        std::string part;
        // getline yields no field after a final '|' with nothing behind it, so such a row comes
        // out one field short; a single space there is enough to count.
        while (std::getline(ss, part, '|'))
        {
            // Trims spaces only, and a field of nothing but spaces becomes empty.
            size_t b = part.find_first_not_of(' '), e = part.find_last_not_of(' ');
            f.push_back(b == std::string::npos ? "" : part.substr(b, e - b + 1));
        }
        ListRow r;
        r.line = number;
        // A row with another number of fields is kept, not dropped: its element stays 0 and
        // ListNeed fails on it with its line number. Fields 2 and 6 matter only for this count.
        if (f.size() == 7)
        {
            r.get = f[0];
            r.set = f[1];
            r.wire = f[3];
            r.header = std::stoul(f[4]);
            r.element = std::stoul(f[5]);
        }
        rows.push_back(r);
    }
    return rows;
}

/* The public block of a list, where one exists: its need for n elements. */
struct BlockNeed
{
    const char *wire;
    size_t (*need)(size_t n);
};

// #wire turns the type's name into the text that is matched against the table's wire column, so
// both spellings must agree exactly.
#define QX_API_BLOCK(wire, block, member)                                                                        \
    BlockNeed { #wire, [](size_t n) -> size_t { return QX_SDK_LIST_NEED(block, member, n); } }

const BlockNeed kBlocks[] = {
    QX_API_BLOCK(QX_SDK_INFO_OSD_EX_CFG_S, QX_SDK_INFO_OSD_EX_CFG_BLOCK_S, astInfoOSD),
    QX_API_BLOCK(QX_SDK_INFO_OSD_CFG_S, QX_SDK_INFO_OSD_CFG_BLOCK_S, astInfoOSD),
    QX_API_BLOCK(QX_SDK_COVER_OSD_CFG_S, QX_SDK_COVER_OSD_CFG_BLOCK_S, astCoverOSD),
    QX_API_BLOCK(QX_SDK_COVER_OSD_ZOOM_CFG_S, QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S, astCoverOsdZoom),
    QX_API_BLOCK(QX_SDK_SUB_OSD_CFG_S, QX_SDK_SUB_OSD_CFG_BLOCK_S, astSubOSD),
    QX_API_BLOCK(QX_SDK_SYN_PIC_TYPE_CFG_S, QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S, astSynTypeBaseCfg),
    QX_API_BLOCK(QX_SDK_SUB_OSD_EXPAND_CFG_S, QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S, astSubOSDBase),
    QX_API_BLOCK(QX_SDK_CMD_RELATION_CFG_S, QX_SDK_CMD_RELATION_CFG_BLOCK_S, astCmdRtTable),
    QX_API_BLOCK(QX_SDK_OSD_3DCOVER_POS_S, QX_SDK_OSD_3DCOVER_POS_BLOCK_S, astCoverPos),
    QX_API_BLOCK(QX_SDK_ALARM_LINK_PARAM_S, QX_SDK_ALARM_LINK_PARAM_BLOCK_S, astAlarmActCfg),
    QX_API_BLOCK(QX_SDK_VIDEO_MOTION_CFG_S, QX_SDK_VIDEO_MOTION_CFG_BLOCK_S, astMotionDetectParam),
    QX_API_BLOCK(QX_SDK_VIDEO_MOTION_LINE_CFG_S, QX_SDK_VIDEO_MOTION_LINE_CFG_BLOCK_S, astMotionDetectLineParam),
    QX_API_BLOCK(QX_SDK_AUTOSEND_STREAM_CFG_S, QX_SDK_AUTOSEND_STREAM_CFG_BLOCK_S, astAutoSendStream),
    QX_API_BLOCK(QX_SDK_IVA_SCENE_LIST_S, QX_SDK_IVA_SCENE_LIST_BLOCK_S, astIVAScene),
    QX_API_BLOCK(QX_SDK_IVA_RULE_LIST_S, QX_SDK_IVA_RULE_LIST_BLOCK_S, astIVARule),
    QX_API_BLOCK(QX_SDK_IVA_STAY_TIME_LIST_S, QX_SDK_IVA_STAY_TIME_LIST_BLOCK_S, astIVAStayTimeCfg),
    QX_API_BLOCK(QX_SDK_IVA_EX_SCENE_CFG_LIST_S, QX_SDK_IVA_EX_SCENE_CFG_LIST_BLOCK_S, astIVAExScene),
    QX_API_BLOCK(QX_SDK_IVA_PRESS_LINE_LIST_S, QX_SDK_IVA_PRESS_LINE_LIST_BLOCK_S, astPressLine),
    QX_API_BLOCK(QX_SDK_IVA_ILLEGAL_CODE_LIST_S, QX_SDK_IVA_ILLEGAL_CODE_LIST_BLOCK_S, astCodeCfg),
    QX_API_BLOCK(QX_SDK_MUTIVIDEO_ENCODER_CFG_S, QX_SDK_MUTIVIDEO_ENCODER_CFG_BLOCK_S, astVideoEncoderCfg),
    QX_API_BLOCK(QX_SDK_RTSP_MULTICAST_ADDR_CFG_S, QX_SDK_RTSP_MULTICAST_ADDR_CFG_BLOCK_S, astMulticastAddrParam),
    QX_API_BLOCK(QX_SDK_OPERATE_LOG_LIST_INFO_S, QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S, astOpLogInfoList),
    QX_API_BLOCK(QX_SDK_IPFILTER_INFO_S, QX_SDK_IPFILTER_INFO_BLOCK_S, astFilterInfos),
    QX_API_BLOCK(QX_SDK_CRUISE_TRACK_CFG_S, QX_SDK_CRUISE_TRACK_CFG_BLOCK_S, astTracks),
    QX_API_BLOCK(QX_SDK_CRUISE_PLAN_CFG_S, QX_SDK_CRUISE_PLAN_CFG_BLOCK_S, astExPlans),
    /* The defence plan's need counts a header of its own (4 bytes more than its block's). */
    BlockNeed{"QX_SDK_PLAN_TIME_S", [](size_t n) -> size_t { return QX_SDK_DEFEND_PLAN_NEED(n); }},
};

class ListNeed : public ::testing::TestWithParam<ListRow>
{
};

// The Get export names the test, or the Set where the Get is "-" or empty. A malformed row has
// neither and becomes row_ with its line number. googletest requires these names to be unique.
std::string list_row_name(const ::testing::TestParamInfo<ListRow> &info)
{
    const ListRow &r = info.param;
    return r.get != "-" && !r.get.empty() ? r.get : !r.set.empty() ? r.set : "row_" + std::to_string(r.line);
}
} // namespace

TEST_P(ListNeed, ForZeroOneAndThreeElements)
{
    const ListRow &r = GetParam();
    ASSERT_GT(r.element, 0u) << "list_exports.cases:" << r.line << ": malformed row";
    // Zero elements need as much as one. With header 4 and element 8 the three values are 12, 12
    // and 28.
    const size_t expected[] = {r.header + r.element, r.header + r.element, r.header + 3 * r.element};
    const size_t counts[] = {0, 1, 3};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(qx::api::list_need(r.header, r.element, counts[i]), expected[i]) << "n = " << counts[i];
    // The table's sizes are checked twice, against the engine's formula and against the public
    // macro. A row whose wire type has no public block passes this loop without a comparison.
    for (const BlockNeed &b : kBlocks)
    {
        if (r.wire != b.wire)
            continue;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(b.need(counts[i]), expected[i]) << "the public block, n = " << counts[i];
    }
}

INSTANTIATE_TEST_SUITE_P(ListExports, ListNeed, ::testing::ValuesIn(list_rows()), list_row_name);

/* Every public block stands for a list of the table. */
TEST(ListBlocks, EachHasARow)
{
    std::vector<ListRow> rows = list_rows();
    for (const BlockNeed &b : kBlocks)
    {
        bool found = false;
        for (const ListRow &r : rows)
            found = found || r.wire == b.wire;
        EXPECT_TRUE(found) << b.wire;
    }
}
