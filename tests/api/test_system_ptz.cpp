/*
 * The system and PTZ exports that depart from the common call: the status items, the
 * message pass-throughs, the operation log, the upgrade progress on port 82, the
 * keep-alive pause, the track Set, the track list and the cruise-plan conversions. Device
 * answers are hostile where it matters: counts larger or smaller than what arrives,
 * texts that fill their fields, more days, sections and points than the blocks hold.
 */
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>

#include "config_harness.h"

using qx_api_test::kFaultCode;
using qx_api_test::kFaultText;
using qx_api_test::kSourceName;
using qx_api_test::kUnknownUser;

namespace
{
// Differs from the fill letters used here ('A', 'c', 'd', 'e') and from 0, so a byte the export
// wrote or cleared can be told from one it left alone. Four in a row read back as the ULONG
// 0xEEEEEEEE, which the operation log test relies on.
constexpr unsigned char kSentinel = 0xEE;
// Upper bound for waiting on the keep-alive thread. A passing test goes on as soon as its
// condition holds, so a large value costs time only on failure.
constexpr auto kWait = std::chrono::seconds(10);

// The content goes in verbatim, without escaping. That lets elements nest by passing one as the
// content of another, but a plain text must not hold markup characters.
std::string element(const std::string &name, const std::string &content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}
// Takes an unsigned long so that a count such as 0xFFFFFFFF goes out as 4294967295 and not as a
// negative number.
std::string num(const std::string &name, unsigned long v)
{
    return element(name, std::to_string(v));
}

class SystemPtz : public CoreTest
{
protected:
    // The login comes before the two clears, so that its requests and log lines do not count.
    // Several tests expect no request at all or an exact list of lines, and would fail on
    // leftovers from the login.
    void SetUp() override
    {
        CoreTest::SetUp();
        user = login();
        dev.clear();
        Sink::get().clear();
    }
    // The body is captured by value because the handler runs later, after the caller's string is
    // gone. Tests call this once and then dev.clear() before each case, so they rely on the clear
    // dropping the recorded requests but keeping the handlers.
    void answer(const std::string &op, const std::string &body)
    {
        dev.on(op, [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
    }
    // Replaces an earlier answer for the same operation. kFaultText and kFaultCode belong
    // together: a device fault with this text is what the tests expect to come back from the
    // exports as kFaultCode.
    void fault(const std::string &op)
    {
        dev.on(op, [](const fakedev::Request &) { return fakedev::Reply::fault11(kFaultText); });
    }
    /* The one request of op, its operation element. */
    fakedev::Node sent(const std::string &op)
    {
        // Exactly one request is expected, so a loop over cases has to call dev.clear() before
        // each one. If none was sent, the mismatch is recorded and an empty node is returned in
        // place of r[0].
        std::vector<fakedev::Request> r = dev.requests(op);
        EXPECT_EQ(r.size(), 1u) << op;
        return r.empty() ? fakedev::Node{} : r[0].operation_node();
    }
    /* The configuration lines logged, as "level/code text". */
    std::vector<std::string> lines()
    {
        // Only lines whose file is kSourceName are kept, so logging by other parts of the SDK does
        // not disturb the exact comparisons. Level, code and text are joined into one string,
        // which lets a single list comparison check all three as well as the order.
        std::vector<std::string> out;
        for (const LogLine &l : Sink::get().log_lines())
            if (l.file == kSourceName)
                out.push_back(std::to_string(l.level) + "/" + std::to_string(l.code) + " " + l.text);
        return out;
    }
    std::string user;
};

// A result equal to b.size() - from means that no byte from there on was overwritten. A clear to
// zero counts as a write too.
size_t sentinels_left(const std::vector<unsigned char> &b, size_t from)
{
    size_t n = 0;
    for (size_t i = from; i < b.size(); ++i)
        n += b[i] == kSentinel;
    return n;
}
} // namespace

/* ------------------------------------------------------------------------- */
/* Device status                                                             */
/* ------------------------------------------------------------------------- */

/* Whatever item the device answers, the export writes exactly the bytes of the type asked
 * for: the answer fills the whole union with 'A', the caller's buffer holds sentinels. */
TEST_F(SystemPtz, DeviceStatusWritesTheBytesOfTheTypeAskedFor)
{
    // 643 characters cover even the largest item asked for below, 96 bytes, so a copy that stops
    // short shows up as a sentinel where an 'A' is expected.
    answer("SDK-GetDeviceStatus", element("QX-SDK-STATUS-PARAM-S", fakedev::char_array("szCOMOSD", std::string(643, 'A'), 644)));
    // The byte counts are part of the interface: a caller may pass a buffer of just that size.
    // Type 158 is the sharpest case, as its 3 bytes mean that copying a whole ULONG would spoil
    // byte 3.
    const struct
    {
        ULONG type;
        size_t bytes;
    } cases[] = {{50, 4}, {51, 4}, {103, 4}, {104, 4}, {105, 4}, {150, 4}, {152, 4}, {153, 4}, {154, 4}, {155, 4},
                 {156, 4}, {164, 4}, {165, 4}, {167, 4}, {100, 12}, {101, 12}, {102, 8}, {151, 96}, {158, 3}, {166, 44}};
    for (const auto &c : cases)
    {
        SCOPED_TRACE("type " + std::to_string(c.type));
        dev.clear();
        // At 128 bytes the buffer leaves at least 32 sentinels behind the largest item, so an
        // overrun lands in checked memory.
        std::vector<unsigned char> b(128, kSentinel);
        ASSERT_EQ(QX_SDK_GetDeviceStatus(user.c_str(), 3, c.type, b.data()), ERR_SDK_SUCCEED);
        for (size_t i = 0; i < c.bytes; ++i)
            EXPECT_EQ(b[i], 'A') << "byte " << i;
        EXPECT_EQ(sentinels_left(b, c.bytes), b.size() - c.bytes) << "nothing beyond the item";
        fakedev::Node op = sent("SDK-GetDeviceStatus");
        // Comparing the whole list of names checks the order of the arguments and that no extra
        // one is sent, not just that these three are present.
        EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulStatType"}));
        EXPECT_EQ(op.child("ulStatType")->text, std::to_string(c.type));
    }
}

/* An unknown type is refused after the device was asked, and nothing is written. */
TEST_F(SystemPtz, DeviceStatusRefusesAnUnknownTypeAfterTheCall)
{
    answer("SDK-GetDeviceStatus", element("QX-SDK-STATUS-PARAM-S", num("ulRadarState", 7)));
    // The values sit next to valid ones: 52 follows 51, 157 lies between 156 and 158, and 168
    // follows 167. 0 and 0xFFFFFFFF cover the two ends of the range.
    for (ULONG type : {0u, 52u, 157u, 168u, 0xFFFFFFFFu})
    {
        SCOPED_TRACE(type);
        dev.clear();
        Sink::get().clear();
        std::vector<unsigned char> b(16, kSentinel);
        EXPECT_EQ(QX_SDK_GetDeviceStatus(user.c_str(), 0, type, b.data()), ERR_SDK_INPUT_PARAM_INVALID);
        EXPECT_EQ(sentinels_left(b, 0), b.size());
        EXPECT_EQ(dev.count("SDK-GetDeviceStatus"), 1u);
        // The type is printed unsigned, so 0xFFFFFFFF must read 4294967295 here. The track count
        // in the track Set's message is printed signed and reads -1 for the same bits.
        EXPECT_EQ(lines(), (std::vector<std::string>{"4/358 ulStateType[" + std::to_string(type) + "] invalid"}));
    }
    // With a valid type, 150, the device's fault decides the result: its code is returned as it is
    // and the buffer stays untouched.
    fault("SDK-GetDeviceStatus");
    std::vector<unsigned char> b(16, kSentinel);
    EXPECT_EQ(QX_SDK_GetDeviceStatus(user.c_str(), 0, 150, b.data()), kFaultCode);
    EXPECT_EQ(sentinels_left(b, 0), b.size());
}

/* ------------------------------------------------------------------------- */
/* Message pass-throughs                                                     */
/* ------------------------------------------------------------------------- */

namespace
{
/* A byte array as the device writes one: the items of char_array, typed xsd:byte. */
std::string byte_array(const std::string &name, const std::string &data, size_t n)
{
    // Only the first "CHAR[" is replaced, the one in the array's type attribute. If char_array
    // stopped writing it, find() would return npos and replace() would throw, so the test breaks
    // loudly and does not go on with the wrong type.
    std::string a = fakedev::char_array(name, data, n);
    const std::string from = "CHAR[", to = "xsd:byte[";
    return a.replace(a.find(from), from.size(), to);
}

// The stated length and the data are independent: the array is declared with 4096 items whatever
// len says. That is how an answer can claim 4097 bytes, or 5 out of 4096.
std::string msg_answer(const char *element_name, unsigned long len, const std::string &data)
{
    return element(element_name, num("ulDataLen", len) + byte_array("szData", data, 4096));
}

/* The bytes of the data field that the request carries, up to the last non-zero one. */
std::string sent_data(const fakedev::Node &op, const char *member)
{
    const fakedev::Node *m = op.child(member);
    const fakedev::Node *d = m ? m->child("szMsgData") : nullptr;
    return d ? d->item_text() : "<none>";
}
} // namespace

/* The lengths either way: the caller's data goes out only for a type-1 message and never
 * beyond the 4096-byte field; a query answer is copied when it fits, never beyond what the
 * device states, and a statement above 4096 is refused. */
TEST_F(SystemPtz, DebugPassThroughLengths)
{
    // For a query (type 0) the device's length is first checked against the field and then against
    // the caller's length. Stated 4097: a plain failure, with ulMsgLen left at 4096. Stated 100
    // with 99 offered: too small, ulMsgLen is raised to 100 and nothing is copied. For types 1 and
    // 2 the answer is not copied and the length is left alone, even where the device states 100.
    const struct
    {
        const char *name;
        ULONG type, len;
        unsigned long device_len;
        ULONG rc, len_after;
        size_t copied; /* answer bytes in szMsgData */
        size_t sent;   /* caller's bytes in the request */
    } cases[] = {
        {"a message sends its bytes", 1, 10, 100, 0, 10, 0, 10},
        {"a message longer than the field sends the field", 1, 5000, 0, 0, 5000, 0, 4096},
        {"a message of another type sends no data", 2, 10, 0, 0, 10, 0, 0},
        {"a query answer that fits", 0, 100, 100, 0, 100, 100, 0},
        {"a query answer one byte too long", 0, 99, 100, ERR_SDK_BUFFER_NOT_ENOUGH, 100, 0, 0},
        {"a query answer stated above the field", 0, 4096, 4097, ERR_SDK_COMMON_FAIL, 4096, 0, 0},
        {"a query answer of the whole field", 0, 4096, 4096, 0, 4096, 4096, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        answer("SDK-DebugMessageProcess", msg_answer("QX-SDK-DEBUGU-MSG-DATA-S", c.device_len, std::string(4096, 'd')));
        QUVO_QX_DEBUG_MSG_S msg;
        std::memset(&msg, 0, sizeof msg);
        msg.ulMsgType = c.type;
        msg.ulMsgCmd = 3;
        msg.ulMsgLen = c.len;
        // The caller's bytes are 'c' and the device's are 'd', so each byte of the field shows
        // afterwards which side it came from.
        std::memset(msg.szMsgData, 'c', sizeof msg.szMsgData);
        EXPECT_EQ(QX_SDK_DebugMessageProcess(user.c_str(), &msg), c.rc);
        EXPECT_EQ(msg.ulMsgLen, c.len_after);
        // Measures the run of answer bytes from the start of the field. The loop below then
        // requires the rest to be 'c' still, so that a copy longer than stated, or a clear of the
        // remainder, is caught.
        size_t answered = 0;
        while (answered < sizeof msg.szMsgData && msg.szMsgData[answered] == 'd')
            ++answered;
        EXPECT_EQ(answered, c.copied);
        for (size_t i = c.copied; i < sizeof msg.szMsgData; ++i)
            ASSERT_EQ(msg.szMsgData[i], 'c') << "byte " << i << " untouched";
        fakedev::Node op = sent("SDK-DebugMessageProcess");
        EXPECT_EQ(sent_data(op, "pstDebugMsg"), std::string(c.sent, 'c'));
        // The length is sent as the caller gave it, not clipped along with the data: in the second
        // case the request says 5000 while 4096 bytes go out.
        EXPECT_EQ(op.child("pstDebugMsg")->child("ulMsgLen")->text, std::to_string(c.len));
    }
}

/* The polarizer command (14) is traced before and after with the first three ULONGs of
 * the data; a NULL message is refused, a NULL user ID left to the lookup; a failure is
 * logged with its own text. */
TEST_F(SystemPtz, DebugPassThroughTraceAndChecks)
{
    // The string is built with an explicit length because the ULONGs contain zero bytes, at which
    // a plain C string would end after the first one.
    const ULONG out[3] = {7, 8, 9};
    std::string data(reinterpret_cast<const char *>(out), sizeof out);
    answer("SDK-DebugMessageProcess", msg_answer("QX-SDK-DEBUGU-MSG-DATA-S", sizeof out, data));
    QUVO_QX_DEBUG_MSG_S msg;
    std::memset(&msg, 0, sizeof msg);
    msg.ulMsgCmd = 14;
    // ulMsgType stays 0 from the memset, so this is a query and the 12-byte answer is copied over
    // the data. That is why the first line shows the caller's 1, 2, 3 and the second the device's
    // 7, 8, 9.
    msg.ulMsgLen = sizeof msg.szMsgData;
    const ULONG in[3] = {1, 2, 3};
    std::memcpy(msg.szMsgData, in, sizeof in);
    EXPECT_EQ(QX_SDK_DebugMessageProcess(user.c_str(), &msg), ERR_SDK_SUCCEED);
    // The texts are compared exactly, spelling included. Of the two blanks before "end" one is put
    // in by lines() and the other is the first character of the message itself.
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "2/0 begin soap_call_SDK_DebugMessageProcess, ulPolarizer[1] ulTmieInterval[2] ulOperNum[3]",
                           "2/0  end soap_call_SDK_DebugMessageProcess ok, ulPolarizer[7] ulTmieInterval[8] ulOperNum[9]"}));

    Sink::get().clear();
    EXPECT_EQ(QX_SDK_DebugMessageProcess(user.c_str(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DebugMessageProcess(nullptr, &msg), ERR_SDK_USER_NOT_EXIST);
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(user.c_str(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    // With both arguments NULL the message check wins and the result is 358. A NULL user ID alone,
    // as in the debug call above, gets as far as the lookup and gives 459.
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(nullptr, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(kUnknownUser, reinterpret_cast<QUVO_QX_EQUIPMENT_MSG_S *>(&msg)),
              ERR_SDK_USER_NOT_EXIST);
    // The one request is the successful call at the top of the test. None of the refused calls in
    // between reached the device.
    EXPECT_EQ(dev.count("SDK-DebugMessageProcess") + dev.count("SDK-EquipmentTestProcess"), 1u) << "one call only";

    Sink::get().clear();
    fault("SDK-DebugMessageProcess");
    // Any command but 14 would do: without the trace lines the failure line must stand alone in
    // the log.
    msg.ulMsgCmd = 3;
    EXPECT_EQ(QX_SDK_DebugMessageProcess(user.c_str(), &msg), kFaultCode);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/" + std::to_string(kFaultCode) + "  soap_call_SDK_DebugMessageProcess fail "}));
}

/* The equipment test sends the whole field whatever the type and length say, and logs no
 * failure. */
TEST_F(SystemPtz, EquipmentTestSendsTheWholeFieldAndLogsNoFailure)
{
    // The device states 5 bytes and the caller offers 3, so the first call must be refused as too
    // small while it reports the 5 that are needed.
    answer("SDK-EquipmentTestProcess", msg_answer("QX-SDK-EQUIPMENT-MSG-DATA-S", 5, "hello"));
    QUVO_QX_EQUIPMENT_MSG_S msg;
    std::memset(&msg, 0, sizeof msg);
    msg.ulMsgType = 0;
    msg.ulMsgLen = 3;
    // Command 14 would be traced by the debug export. Type 0 and length 3 would keep that export
    // from sending data; here all 4096 bytes are expected in the request.
    msg.ulMsgCmd = 14;
    std::memset(msg.szMsgData, 'e', sizeof msg.szMsgData);
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(user.c_str(), &msg), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(msg.ulMsgLen, 5u);
    EXPECT_EQ(sent_data(sent("SDK-EquipmentTestProcess"), "pstEquipmentMsg"), std::string(4096, 'e'));
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/467 buffer size[3] less than need[5]"})) << "no trace lines";

    dev.clear();
    Sink::get().clear();
    // The same structure is passed again unchanged. The refusal left the needed 5 in ulMsgLen, so
    // the retry now has enough room, and this is how a caller is meant to use the two calls.
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(user.c_str(), &msg), ERR_SDK_SUCCEED);
    EXPECT_EQ(std::string(msg.szMsgData, 5), "hello");

    Sink::get().clear();
    fault("SDK-EquipmentTestProcess");
    EXPECT_EQ(QX_SDK_EquipmentTestProcess(user.c_str(), &msg), kFaultCode);
    EXPECT_TRUE(lines().empty());
}

/* ------------------------------------------------------------------------- */
/* Operation log                                                             */
/* ------------------------------------------------------------------------- */

namespace
{
/* A record whose day fills all 12 characters and whose description is the index. */
std::string log_record(int i)
{
    // The numbers differ by field and by record (10 + i, 20 + i), so swapped fields or shifted
    // records show up. The day leaves no room for a terminator in its 12 characters.
    return element("pstOpLogInfoList", num("ulOperateLogType", 10 + i) + num("ulOperateLogSubType", 20 + i) +
                                           fakedev::char_array("szDay", "2026-12-27AB", 12) +
                                           fakedev::char_array("szTime", "11:22:33", 12) +
                                           fakedev::char_array("szUserName", "admin", 64) +
                                           fakedev::char_array("szIPAddr", "10.0.0." + std::to_string(i), 64) +
                                           fakedev::char_array("szLogDesc", "entry " + std::to_string(i), 36));
}
// Stated and arrived counts are independent, so an answer can claim more records than it holds, or
// fewer. The start index 5 is there to show that the export does not pass it on.
std::string log_answer(ULONG stated, int arrived)
{
    std::string s = num("ulStartIndex", 5) + num("ulOpLogNumSum", 99) + num("ulListOpLogNum", stated);
    for (int i = 0; i < arrived; ++i)
        s += log_record(i);
    return element("QX-SDK-OPERATE-LOG-LIST-INFO-S", s);
}
} // namespace

TEST_F(SystemPtz, OperateLogCopiesWhatArrivedAndFitsFieldByField)
{
    // The header is three ULONGs. A record takes 196 bytes: two ULONGs, two texts of 12, two of 64
    // and one of 36.
    const size_t kHeader = 12, kRecord = sizeof(QUVO_QX_OPERATE_LOG_INFO_S);
    // The need is 12 + 196 * stated, with room for at least one record: stated 0 gives 208, 2
    // gives 404 and 3 gives 600. The count is the smaller of stated and arrived. For 0xFFFFFFFF
    // records the sum does not fit in 32 bits and is reported as 0xFFFFFFFF; a wrapped sum could
    // look small enough for the caller's 208 bytes. Records stated but none arrived is a failure,
    // yet the need is still reported.
    const struct
    {
        const char *name;
        ULONG stated;
        int arrived;
        ULONG len;
        ULONG rc, need, count;
    } cases[] = {
        {"one record in 208 bytes", 1, 1, 208, 0, 208, 1},
        {"one record in 207 bytes", 1, 1, 207, ERR_SDK_BUFFER_NOT_ENOUGH, 208, 0},
        {"stated 3, 2 arrived", 3, 2, 600, 0, 600, 2},
        {"stated 1, 3 arrived: room for 1", 1, 3, 208, 0, 208, 1},
        {"stated 0, none arrived", 0, 0, 208, 0, 208, 0},
        {"a count beyond 32 bits of need", 0xFFFFFFFFu, 1, 208, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu, 0},
        {"stated 2, none arrived", 2, 0, 404, ERR_SDK_COMMON_FAIL, 404, 0},
    };
    QUVO_QX_OPERATE_LOG_FILTER_S filter;
    std::memset(&filter, 0, sizeof filter);
    filter.ulOperateLogType = 4;
    std::strcpy(filter.szUserName, "admin");
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        answer("SDK-GetOperateLog", log_answer(c.stated, c.arrived));
        /* the block is exactly the caller's length: ASan sees any write beyond it */
        std::vector<unsigned char> b(c.len, kSentinel);
        auto *block = reinterpret_cast<QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S *>(b.data());
        ULONG len = c.len;
        EXPECT_EQ(QX_SDK_GetOperateLog(user.c_str(), &filter, &len, block), c.rc);
        EXPECT_EQ(len, c.need);
        fakedev::Node op = sent("SDK-GetOperateLog");
        EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulBufferLen", "pstOpLogFilter"}));
        // The request carries the length as the caller passed it. The export writes the need to
        // the same variable, so it has to send the old value.
        EXPECT_EQ(op.child("ulBufferLen")->text, std::to_string(c.len));
        if (c.rc == ERR_SDK_BUFFER_NOT_ENOUGH)
        {
            EXPECT_EQ(sentinels_left(b, 0), b.size()) << "the block is untouched";
            continue;
        }
        EXPECT_EQ(block->ulStartIndex, 0xEEEEEEEEu) << "left as the caller set it";
        // This also runs for the failed case: when 2 records are stated and none arrive, the
        // export still sets the count to 0, so a caller that ignores the return code finds no
        // records to read.
        EXPECT_EQ(block->ulListOpLogNum, c.count);
        if (c.rc != 0)
            continue;
        EXPECT_EQ(block->ulOpLogNumSum, 99u);
        for (ULONG i = 0; i < c.count; ++i)
        {
            const QUVO_QX_OPERATE_LOG_INFO_S &r = block->astOpLogInfoList[i];
            EXPECT_EQ(r.ulOperateLogType, 10 + i);
            EXPECT_EQ(r.ulOperateLogSubType, 20 + i);
            // Read with an explicit length because the field has no terminator; a string
            // comparison would run on past its end.
            EXPECT_EQ(std::string(r.szDay, 12), "2026-12-27AB") << "a full field is copied whole";
            EXPECT_STREQ(r.szTime, "11:22:33");
            EXPECT_STREQ(r.szUserName, "admin");
            EXPECT_STREQ(r.szIPAddr, ("10.0.0." + std::to_string(i)).c_str());
            EXPECT_STREQ(r.szLogDesc, ("entry " + std::to_string(i)).c_str());
        }
        /* behind the copied records, up to the need, the block is cleared */
        for (size_t i = kHeader + kRecord * c.count; i < c.need; ++i)
            ASSERT_EQ(b[i], 0) << "byte " << i;
        EXPECT_EQ(sentinels_left(b, c.need), b.size() - c.need);
    }
}

// A length of 0 is an invalid parameter here. The track list and the cruise plan treat it as a
// question for the size and answer with the bytes needed, so the check must not be shared between
// them unchanged.
TEST_F(SystemPtz, OperateLogHasNoSizeQuery)
{
    QUVO_QX_OPERATE_LOG_FILTER_S filter{};
    QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S block{};
    ULONG len = 0;
    EXPECT_EQ(QX_SDK_GetOperateLog(user.c_str(), &filter, &len, &block), ERR_SDK_INPUT_PARAM_INVALID);
    len = sizeof block;
    EXPECT_EQ(QX_SDK_GetOperateLog(user.c_str(), nullptr, &len, &block), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetOperateLog(user.c_str(), &filter, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(dev.requests().empty());
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 3u);
    // rfind() with position 0 tests for a prefix. Only the start of the line is compared because
    // what follows contains argument values that change from run to run.
    EXPECT_EQ(l[0].rfind("4/358 Input Param Invalid: pcUserID[", 0), 0u) << l[0];
}

/* ------------------------------------------------------------------------- */
/* Upgrade progress on port 82                                               */
/* ------------------------------------------------------------------------- */

TEST_F(SystemPtz, UpgradeProgressAsksPort82AndLogsNothingOnFailure)
{
    // Declared outside the try block so that the device lives until the end of the test and not
    // just to the end of the try.
    std::unique_ptr<fakedev::Device> dev82;
    try
    {
        // Ports below 1024 often need special rights, and another process may hold this one. A
        // failed bind therefore skips the test and does not count as a failure of the export.
        dev82.reset(new fakedev::Device(82));
    }
    catch (const std::exception &e)
    {
        GTEST_SKIP() << "port 82 cannot be bound here (" << e.what()
                     << "): the upgrade progress query is not tested";
    }
    ASSERT_EQ(dev82->port(), 82);
    dev82->on("SDK-GetUpgradeProgress", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-GetUpgradeProgressResponse><pulUpgradeStatus>57</pulUpgradeStatus></SDK-GetUpgradeProgressResponse>");
    });
    ULONG status = 0;
    EXPECT_EQ(QX_SDK_GetUpgradeProgress(user.c_str(), &status), ERR_SDK_SUCCEED);
    EXPECT_EQ(status, 57u);
    // Two devices run at this point: dev, where the session was logged in, and dev82. Checking the
    // counts of both shows that the port is replaced, and that the query does not go to the two of
    // them.
    EXPECT_EQ(dev82->count("SDK-GetUpgradeProgress"), 1u);
    EXPECT_EQ(dev.count("SDK-GetUpgradeProgress"), 0u) << "not the session's port";

    dev82->on("SDK-GetUpgradeProgress", [](const fakedev::Request &) { return fakedev::Reply::fault11(kFaultText); });
    EXPECT_EQ(QX_SDK_GetUpgradeProgress(user.c_str(), &status), kFaultCode);
    EXPECT_EQ(QX_SDK_GetUpgradeProgress(kUnknownUser, &status), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(lines().empty()) << "neither a failure nor a missing session is logged";
    // Unlike the failures above, a NULL result pointer is logged. The log was empty a line
    // earlier, so the single line counted next belongs to this argument check.
    EXPECT_EQ(QX_SDK_GetUpgradeProgress(user.c_str(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(lines().size(), 1u);
}

/* ------------------------------------------------------------------------- */
/* Keep-alive pause                                                          */
/* ------------------------------------------------------------------------- */

class KeepAlivePause : public SystemPtz
{
protected:
    // The interval is set before the base SetUp because that is where the login happens; the short
    // interval is then in force from the moment the session exists.
    void SetUp() override
    {
        qx::set_keepalive_interval(100);
        SystemPtz::SetUp();
    }
    // Waits until the sweep count has grown by n from its value at the call. The first step may
    // belong to a sweep that was already running, so n steps guarantee only n - 1 whole sweeps.
    // Returns false at the deadline, so callers wrap it in ASSERT_TRUE; going on would check a
    // state that was not reached.
    static bool wait_for_sweeps(unsigned long n)
    {
        const unsigned long target = qx::keepalive_sweep_count() + n;
        const auto deadline = std::chrono::steady_clock::now() + kWait;
        while (qx::keepalive_sweep_count() < target)
        {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
};

/* After the pause no keep-alive goes out, and a session whose device fails every
 * keep-alive is not dropped: the failure count is left alone, not set from ulTime. */
TEST_F(KeepAlivePause, NoKeepAlivesAfterItAndThePausedSessionStays)
{
    // The test reads the session's own record through this pointer, before and after the pause, to
    // see whether the failure count moved.
    QX_SDK_USER_INFO_S *info = QX_SDK_GetUserByUserID(user.c_str());
    ASSERT_NE(info, nullptr);
    const ULONG before = info->ulKeepAliveFailCount;
    // Every keep-alive would fail, so if the pause did not take effect the failures would become
    // visible as requests, as a lost session or as a report.
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:sdk user invalid"); });
    answer("SDK-ChangeKeepAliveCheck", "<SDK-ChangeKeepAliveCheckResponse><pulResult>0</pulResult></SDK-ChangeKeepAliveCheckResponse>");
    ASSERT_EQ(QX_SDK_StopUserKeepAlive(user.c_str(), 35), ERR_SDK_SUCCEED);
    fakedev::Node op = sent("SDK-ChangeKeepAliveCheck");
    EXPECT_EQ(op.child("pcUserID")->text, user);
    EXPECT_EQ(op.child("bStopKeepAlive")->text, "1");
    EXPECT_EQ(info->ulKeepAliveFailCount, before) << "not ulTime / 10";

    /* two sweep boundaries: at least one whole sweep ran after the pause */
    ASSERT_TRUE(wait_for_sweeps(2));
    // Drops keep-alives sent by a sweep that had begun before the pause took effect. Without the
    // clear such a straggler would make the count below non-zero now and then.
    dev.clear();
    ASSERT_TRUE(wait_for_sweeps(4));
    EXPECT_EQ(dev.count("SDK-UserKeepAlive"), 0u);
    EXPECT_NE(QX_SDK_GetUserByUserID(user.c_str()), nullptr);
    EXPECT_TRUE(Sink::get().report_events().empty()) << "no session-loss report";
    EXPECT_TRUE(lines().empty());
}

/* A pause the device refuses returns 357 with its line and the code of the refusal, and
 * the keep-alives go on. */
TEST_F(KeepAlivePause, ARefusedPauseKeepsTheKeepAlivesGoing)
{
    // The keep-alives succeed here, so the session stays alive for the wait below and only the
    // refused pause is under test.
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>");
    });
    fault("SDK-ChangeKeepAliveCheck");
    EXPECT_EQ(QX_SDK_StopUserKeepAlive(user.c_str(), 100), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/" + std::to_string(kFaultCode) + " Stop keep alive fail, userID[" + user + "] "}));
    // Only keep-alives sent after the refusal may count. Two are awaited because the first could
    // come from a sweep already under way when the pause was refused.
    dev.clear();
    EXPECT_TRUE(dev.wait_for("SDK-UserKeepAlive", 2, kWait));

    Sink::get().clear();
    EXPECT_EQ(QX_SDK_StopUserKeepAlive(nullptr, 1), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_StopUserKeepAlive(kUnknownUser, 1), ERR_SDK_USER_NOT_EXIST);
    // "(nil)" is how glibc prints a NULL pointer with %p, so this text depends on the C library.
    // The NULL user ID is caught by the argument check, the unknown one only by the lookup, hence
    // the two codes.
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/358 input param invalid, pcUserID[(nil)]",
                                                 std::string("4/459 User not exist:pcUserID[") + kUnknownUser + "] "}));
}

/* ------------------------------------------------------------------------- */
/* Tracks                                                                    */
/* ------------------------------------------------------------------------- */

namespace
{
// All 64 points are filled whatever the argument says, so ulPointNum alone decides how many are
// sent, and a count of 65 can be tested without an array of that size. Each member has its own
// range (0, 100, 200 and 300 plus the index), which shows up mixed fields.
QX_SDK_TRACK_RECORD_S track_record(ULONG points)
{
    QX_SDK_TRACK_RECORD_S t;
    std::memset(&t, 0, sizeof t);
    t.ulTrackId = 6;
    std::memset(t.szTrackName, 'n', sizeof t.szTrackName); /* no terminator */
    t.ulPointNum = points;
    for (ULONG i = 0; i < QX_SDK_TRACK_POINT_MAX; ++i)
        t.astTrackPoints[i] = {i, 100 + i, 200 + i, 300 + i};
    return t;
}
} // namespace

TEST_F(SystemPtz, TrackSetSendsUpTo64PointsAndABoundedName)
{
    answer("SDK-PTZSetTrack", "<SDK-PTZSetTrackResponse><pulResult>0</pulResult></SDK-PTZSetTrackResponse>");
    QX_SDK_TRACK_RECORD_S t = track_record(64);
    ASSERT_EQ(QX_SDK_PTZSetTrack(user.c_str(), 2, &t), ERR_SDK_SUCCEED);
    fakedev::Node op = sent("SDK-PTZSetTrack");
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "pstTrackInfo"}));
    const fakedev::Node *track = op.child("pstTrackInfo");
    ASSERT_NE(track, nullptr);
    // The points are repeated elements directly under the track, behind their count, with no
    // wrapper around them.
    std::vector<std::string> names{"ulTrackId", "pcTrackName", "ulPointNum"};
    for (int i = 0; i < 64; ++i)
        names.push_back("pstTrackPoints");
    EXPECT_EQ(track->child_names(), names);
    EXPECT_EQ(track->child("pcTrackName")->text, std::string(64, 'n'));
    EXPECT_EQ(track->child("ulPointNum")->text, "64");
    // The last point has index 63, so its speed is 300 + 63 = 363. This proves that the whole
    // array went out, in order.
    EXPECT_EQ(track->children.back().child("ulSpeed")->text, "363");

    dev.clear();
    Sink::get().clear();
    t = track_record(65);
    EXPECT_EQ(QX_SDK_PTZSetTrack(user.c_str(), 2, &t), ERR_SDK_INPUT_PARAM_INVALID);
    t.ulPointNum = 0xFFFFFFFFu;
    // Both the count and the user are wrong here. The result is 358 and not 459, so the count is
    // checked first and no points are copied on the strength of a bad count.
    EXPECT_EQ(QX_SDK_PTZSetTrack(kUnknownUser, 2, &t), ERR_SDK_INPUT_PARAM_INVALID) << "before the lookup";
    EXPECT_TRUE(dev.requests().empty());
    // The count is printed signed: 0xFFFFFFFF appears as -1. The comparison itself must be
    // unsigned, since a signed one would let -1 pass as less than 64.
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/358 Set too much Track-Points[65] more than the max[64]",
                                                 "4/358 Set too much Track-Points[-1] more than the max[64]"}));

    // An empty track is valid. The name element is still sent when the name is empty, while no
    // point element appears.
    t = track_record(0);
    t.szTrackName[0] = '\0';
    ASSERT_EQ(QX_SDK_PTZSetTrack(user.c_str(), 2, &t), ERR_SDK_SUCCEED);
    EXPECT_EQ(sent("SDK-PTZSetTrack").child("pstTrackInfo")->child_names(),
              (std::vector<std::string>{"ulTrackId", "pcTrackName", "ulPointNum"}));
}

namespace
{
// Each pair gives the points a track states and the points it really carries, so both levels of
// the answer can contradict themselves. The names are 70 characters long, 6 more than the field
// holds, with a different letter for each track.
std::string track_answer(ULONG stated, const std::vector<std::pair<ULONG, int>> &tracks /* stated points, arrived */)
{
    std::string s = num("ulTrackNum", stated);
    for (size_t t = 0; t < tracks.size(); ++t)
    {
        std::string p = num("ulTrackId", 40 + t) + element("pcTrackName", std::string(70, 'a' + static_cast<char>(t))) +
                        num("ulPointNum", tracks[t].first);
        for (int i = 0; i < tracks[t].second; ++i)
            p += element("pstTrackPoints", num("ulAction", i) + num("ulStayTime", 1) + num("ulDuration", 2) +
                                               num("ulSpeed", 1000 + i));
        s += element("pstTrackPointsCfg", p);
    }
    return element("QX-SDK-CRUISE-TRACK-CFG-S", s);
}
} // namespace

TEST_F(SystemPtz, TrackListCopiesWhatArrivedAndFits)
{
    const size_t kRecord = sizeof(QX_SDK_TRACK_RECORD_S);
    // The need is 4 + 1096 * stated, with room for at least one track: 1100, 2196, 3292. The
    // points kept are the smallest of stated, arrived and 64: 70 and 70 give 64, 9 and 3 give 3, 1
    // and 5 give 1. The tracks kept are the smaller of stated and arrived. A need beyond 32 bits
    // is reported as 0xFFFFFFFF and refused.
    const struct
    {
        const char *name;
        ULONG stated;
        std::vector<std::pair<ULONG, int>> tracks;
        ULONG len, rc, need, count;
        std::vector<ULONG> points;
    } cases[] = {
        {"size query, one track", 1, {{2, 2}}, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 1100, 0, {}},
        {"size query, none", 0, {}, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 1100, 0, {}},
        {"exact fit", 1, {{2, 2}}, 1100, 0, 1100, 1, {2}},
        {"one byte short", 2, {{1, 1}, {1, 1}}, 2195, ERR_SDK_BUFFER_NOT_ENOUGH, 2196, 0, {}},
        {"70 points arrive: 64 kept", 1, {{70, 70}}, 1100, 0, 1100, 1, {64}},
        {"points stated 9, 3 arrive", 1, {{9, 3}}, 1100, 0, 1100, 1, {3}},
        {"points stated 1, 5 arrive", 1, {{1, 5}}, 1100, 0, 1100, 1, {1}},
        {"stated 3, 2 arrive", 3, {{1, 1}, {2, 2}}, 3292, 0, 3292, 2, {1, 2}},
        {"stated 1, 3 arrive: room for 1", 1, {{1, 1}, {1, 1}, {1, 1}}, 1100, 0, 1100, 1, {1}},
        {"stated 2, none arrive", 2, {}, 2196, ERR_SDK_COMMON_FAIL, 2196, 0, {}},
        {"stated 0, none arrive", 0, {}, 1100, 0, 1100, 0, {}},
        {"a count beyond 32 bits of need", 0xFFFFFFFFu, {{1, 1}}, 1100, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu, 0, {}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        answer("SDK-GetCruiseTrackCfg", track_answer(c.stated, c.tracks));
        std::vector<unsigned char> b(c.len, kSentinel);
        ULONG len = c.len;
        // A size query passes length 0 together with a NULL block. Those cases all end as too
        // small, so the loop leaves by the continue below and the NULL block is not read.
        auto *block = c.len ? reinterpret_cast<QX_SDK_CRUISE_TRACK_CFG_BLOCK_S *>(b.data()) : nullptr;
        EXPECT_EQ(QX_SDK_GetCruiseTrackCfg(user.c_str(), 5, &len, block), c.rc);
        EXPECT_EQ(len, c.need);
        EXPECT_EQ(sent("SDK-GetCruiseTrackCfg").child("ulBufferLen")->text, std::to_string(c.len));
        if (c.rc == ERR_SDK_BUFFER_NOT_ENOUGH)
        {
            EXPECT_EQ(sentinels_left(b, 0), b.size());
            continue;
        }
        EXPECT_EQ(block->ulTrackNum, c.count);
        for (ULONG t = 0; t < c.count; ++t)
        {
            const QX_SDK_TRACK_RECORD_S &r = block->astTracks[t];
            EXPECT_EQ(r.ulTrackId, 40 + t);
            EXPECT_EQ(std::string(r.szTrackName, 64), std::string(64, 'a' + static_cast<char>(t))) << "bounded to 64";
            ASSERT_EQ(r.ulPointNum, c.points[t]);
            for (ULONG i = 0; i < r.ulPointNum; ++i)
                EXPECT_EQ(r.astTrackPoints[i].ulSpeed, 1000 + i);
            for (ULONG i = r.ulPointNum; i < QX_SDK_TRACK_POINT_MAX; ++i)
                EXPECT_EQ(r.astTrackPoints[i].ulSpeed, 0u) << "cleared, not stale";
        }
        // The 4 bytes are the track count in front of the records. With 3 tracks stated and 2
        // arrived, the records end at 4 + 2 * 1096 = 2196 and the bytes from there to 3291 must be
        // zero.
        for (size_t i = 4 + kRecord * c.count; i < c.need; ++i)
            ASSERT_EQ(b[i], 0) << "byte " << i << " cleared";
    }
    Sink::get().clear();
    ULONG len = 1;
    // A NULL block is accepted only together with length 0, as a size query. With a length of 1 it
    // is refused, and so is a NULL length pointer.
    EXPECT_EQ(QX_SDK_GetCruiseTrackCfg(user.c_str(), 5, nullptr, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetCruiseTrackCfg(user.c_str(), 5, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(lines().size(), 2u);
}

/* ------------------------------------------------------------------------- */
/* Cruise plans                                                              */
/* ------------------------------------------------------------------------- */

namespace
{
/* A section; a missing time is left out of the answer. */
std::string section(ULONG track, const char *start, const char *end)
{
    std::string times;
    if (start)
        times += element("pcStartTime", start);
    if (end)
        times += element("pcEndTime", end);
    return element("pstScheduleTrack", num("ulTrackId", track) + element("stTimeSection", times));
}
std::string day_of(const std::string &sections)
{
    return element("pstPlanTime", sections);
}
// Two more sections than a day holds. With base 70 the track IDs run from 70 to 75, and only 70 to
// 73 may be kept.
std::string six_sections(ULONG base)
{
    std::string s;
    for (ULONG i = 0; i < 6; ++i)
        s += section(base + i, "08:00:00", "09:00:00");
    return s;
}
// A NULL date leaves the element out, while "" sends it empty. The export is expected to treat
// both as a plan without a date.
std::string explan(const char *date, const std::string &sections)
{
    std::string d = date ? element("pcFeastDay", date) : "";
    return element("pstExPlanTime", d + element("stPlanTime", sections));
}
// ulPlanNum says 7 whatever number of days follows, so an export that trusted it would misread the
// answers with none or nine. The day at index 1 gets the section without an end; the others get
// track IDs from 10 * (d + 1), so a shifted day is noticed.
std::string plan_answer(int days, ULONG stated, const std::vector<std::string> &explans)
{
    std::string s = num("ulPlanNum", 7);
    for (int d = 0; d < days; ++d)
        s += day_of(d == 1 ? section(1, "01:00", "02:00") + section(2, "03:00", nullptr) + section(3, "05:00", "06:00")
                           : six_sections(10 * (d + 1)));
    s += num("ulExPlanNum", stated);
    for (const std::string &e : explans)
        s += e;
    return element("QX-SDK-CRUISE-PLAN-CFG-S", s);
}
} // namespace

TEST_F(SystemPtz, CruisePlanGetConvertsWhatArrivedAndFits)
{
    // A section takes 28 bytes (an ID and two texts of 12), a day of four sections 112, and the
    // week 784; the count of dated plans brings the header to 788. A dated plan is a 12-byte date
    // and four sections, 124 bytes.
    const size_t kHeader = 788, kPlan = sizeof(QX_SDK_CRUISE_EXPLAN_S);
    const std::string dated = explan("2026-12-25", six_sections(70));
    const std::string full_date = explan("2026-12-25XY-too-long", section(9, "10:00", "11:00"));
    // The need is 788 + 124 * stated, with room for at least one dated plan even when none is
    // stated: 912, 1036, 1160. The number of days has no influence on it, as the week is a fixed
    // part of the block. A need beyond 32 bits is reported as 0xFFFFFFFF.
    const struct
    {
        const char *name;
        int days;
        ULONG stated;
        std::vector<std::string> plans;
        ULONG len, rc, need, count;
    } cases[] = {
        {"912 bytes, one dated plan", 7, 1, {dated}, 912, 0, 912, 1},
        {"length 0", 7, 1, {dated}, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 912, 0},
        {"one byte short", 7, 2, {dated, dated}, 1035, ERR_SDK_BUFFER_NOT_ENOUGH, 1036, 0},
        {"nine days, six sections each", 9, 0, {}, 912, 0, 912, 0},
        {"no days", 0, 1, {dated}, 912, 0, 912, 1},
        {"a dated plan without a date", 7, 2, {explan("", six_sections(70)), explan(nullptr, "")}, 1036, 0, 1036, 2},
        {"a date that fills its field", 7, 1, {full_date}, 912, 0, 912, 1},
        {"stated 1, 3 arrive: room for 1", 7, 1, {dated, dated, dated}, 912, 0, 912, 1},
        {"stated 3, 1 arrives", 7, 3, {dated}, 1160, 0, 1160, 1},
        {"a count beyond 32 bits of need", 7, 0xFFFFFFFFu, {dated}, 912, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        dev.clear();
        answer("SDK-GetCruisePlanCfg", plan_answer(c.days, c.stated, c.plans));
        // At least one byte is allocated so that data() is not NULL for length 0. This export
        // refuses a NULL block as an invalid parameter, and the size query would not be reached.
        std::vector<unsigned char> b(std::max<ULONG>(c.len, 1), kSentinel);
        auto *block = reinterpret_cast<QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *>(b.data());
        ULONG len = c.len;
        EXPECT_EQ(QX_SDK_GetCruisePlanCfg(user.c_str(), 5, &len, block), c.rc);
        EXPECT_EQ(len, c.need);
        if (c.rc == ERR_SDK_BUFFER_NOT_ENOUGH)
        {
            EXPECT_EQ(sentinels_left(b, 0), b.size());
            continue;
        }
        // The block holds seven days, so of the nine that arrive in one case the last two must be
        // dropped without touching the count behind the week.
        for (int d = 0; d < 7; ++d)
        {
            const QX_SDK_CRUISE_DAY_S &day = block->astWeek[d];
            // Days that did not arrive are expected to be zero, not the caller's old bytes,
            // although the answer still claims seven days.
            if (d >= c.days)
            {
                for (const QX_SDK_CRUISE_SECTION_S &s : day.astSections)
                    EXPECT_EQ(s.ulTrackId, 0u) << "day " << d << " cleared";
                continue;
            }
            if (d == 1)
            {
                /* the second section lacks its end: slots 1 and 2 take the first and third */
                EXPECT_EQ(day.astSections[0].ulTrackId, 1u);
                EXPECT_STREQ(day.astSections[0].szStartTime, "01:00");
                EXPECT_EQ(day.astSections[1].ulTrackId, 3u);
                EXPECT_STREQ(day.astSections[1].szEndTime, "06:00");
                EXPECT_EQ(day.astSections[2].ulTrackId, 0u);
                EXPECT_EQ(day.astSections[2].szStartTime[0], '\0');
                continue;
            }
            for (ULONG s = 0; s < 4; ++s)
            {
                EXPECT_EQ(day.astSections[s].ulTrackId, 10 * (d + 1) + s) << "day " << d;
                EXPECT_STREQ(day.astSections[s].szEndTime, "09:00:00");
            }
        }
        EXPECT_EQ(block->ulExPlanNum, c.count);
        for (ULONG i = 0; i < c.count; ++i)
        {
            const QX_SDK_CRUISE_EXPLAN_S &p = block->astExPlans[i];
            // Plans are kept in the order of the answer, so slot i is compared with the i-th plan
            // sent. Its text is then used to pick which of the three expectations applies.
            const std::string &sent_plan = c.plans[i];
            if (sent_plan == dated)
            {
                EXPECT_STREQ(p.szFeastDay, "2026-12-25");
                EXPECT_EQ(p.astSections[3].ulTrackId, 73u) << "four of six sections";
            }
            else if (sent_plan == full_date)
            {
                // The field is filled to its last byte, so it is read by length. A copy that added
                // a terminator behind it would damage the first section, which the next check
                // would show.
                EXPECT_EQ(std::string(p.szFeastDay, 12), "2026-12-25XY");
                EXPECT_EQ(p.astSections[0].ulTrackId, 9u) << "the sections behind the date are intact";
            }
            else
            {
                // The slot stays in place and is counted, even where six sections came with the
                // empty date. This differs from a section without an end time, which is left out
                // so that the later ones move up.
                const unsigned char *e = reinterpret_cast<const unsigned char *>(&p);
                for (size_t k = 0; k < kPlan; ++k)
                    ASSERT_EQ(e[k], 0) << "a plan without a date is cleared, byte " << k;
            }
        }
        // With 3 plans stated and 1 arrived, the zeros must run from 788 + 124 = 912 up to 1159.
        for (size_t i = kHeader + kPlan * c.count; i < c.need; ++i)
            ASSERT_EQ(b[i], 0) << "byte " << i << " cleared";
    }
}

/* All three arguments are needed; the length pointer is shown as a number. */
TEST_F(SystemPtz, CruisePlanGetsCheckTheLengthPointer)
{
    QX_SDK_CRUISE_PLAN_CFG_BLOCK_S block{};
    QUVO_QX_IVA_CRUISE_PLAN_CFG_S iva{};
    ULONG len = sizeof block;
    EXPECT_EQ(QX_SDK_GetCruisePlanCfg(user.c_str(), 0, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetCruisePlanCfg(user.c_str(), 0, nullptr, &block), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetIVACruisePlanCfg(user.c_str(), 0, nullptr, &iva), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetIVACruisePlanCfg(nullptr, 0, &len, &iva), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(dev.requests().empty());
    std::vector<std::string> l = lines();
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1].rfind("4/358 input param invalid, pcUserID[", 0), 0u) << l[1];
    // l[1] comes from the second call, the one with the NULL length pointer. It reads 0 and not
    // "(nil)", and the comparison stops at the bracket because the block's address behind it
    // varies.
    EXPECT_NE(l[1].find("] pulBufferSize[0] pstQxCruisePlanCfg["), std::string::npos) << l[1];

    /* the analysis plan's answer lands in the caller's structure; the length is not used */
    Sink::get().clear();
    answer("SDK-GetIVACruisePlanCfg", element("QUVO-QX-IVA-CRUISE-PLAN-CFG-S", num("ulMode", 3) + num("ulSingleSceneID", 4)));
    // A length of 0 is accepted and stays 0, although a NULL length pointer was refused above. The
    // request carries no buffer length either.
    len = 0;
    EXPECT_EQ(QX_SDK_GetIVACruisePlanCfg(user.c_str(), 6, &len, &iva), ERR_SDK_SUCCEED);
    EXPECT_EQ(iva.ulMode, 3u);
    EXPECT_EQ(iva.ulSingleSceneID, 4u);
    EXPECT_EQ(len, 0u);
    EXPECT_EQ(sent("SDK-GetIVACruisePlanCfg").child_names(), (std::vector<std::string>{"pcUserID", "ulChannel"}));
    fault("SDK-GetIVACruisePlanCfg");
    EXPECT_EQ(QX_SDK_GetIVACruisePlanCfg(user.c_str(), 6, &len, &iva), kFaultCode);
    EXPECT_EQ(lines(), (std::vector<std::string>{"4/" + std::to_string(kFaultCode) + " soap_call_SDK_GetIVACruisePlanCfg"}));
}

TEST_F(SystemPtz, CruisePlanSetSendsTheWholeWeekAndTheDatedPlans)
{
    answer("SDK-SetCruisePlanCfg", "<SDK-SetCruisePlanCfgResponse><pulResult>0</pulResult></SDK-SetCruisePlanCfgResponse>");
    for (ULONG plans : {0u, 2u})
    {
        SCOPED_TRACE(plans);
        dev.clear();
        // Room for one dated plan is kept even when none is used, so the buffer is not smaller
        // than the 912-byte block. It starts as zeros, which makes each text that is not set below
        // an empty string.
        std::vector<unsigned char> b(788 + 124 * std::max<ULONG>(plans, 1), 0);
        auto *block = reinterpret_cast<QX_SDK_CRUISE_PLAN_CFG_BLOCK_S *>(b.data());
        for (int d = 0; d < 7; ++d)
            for (int s = 0; s < 4; ++s)
            {
                // The IDs encode day and slot, so one look at the request tells where a section
                // came from: day 6, slot 3 gives 63, which is checked below.
                block->astWeek[d].astSections[s].ulTrackId = 10 * d + s;
                std::memset(block->astWeek[d].astSections[s].szStartTime, 'S', 12); /* no terminator */
            }
        block->astWeek[0].astSections[0].szEndTime[0] = 'E';
        block->ulExPlanNum = plans;
        for (ULONG i = 0; i < plans; ++i)
        {
            std::strcpy(block->astExPlans[i].szFeastDay, ("d" + std::to_string(i)).c_str());
            block->astExPlans[i].astSections[2].ulTrackId = 90 + i;
        }
        ASSERT_EQ(QX_SDK_SetCruisePlanCfg(user.c_str(), 4, block), ERR_SDK_SUCCEED);
        fakedev::Node op = sent("SDK-SetCruisePlanCfg");
        EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "pstSDKCruisePlanCfg"}));
        const fakedev::Node *plan = op.child("pstSDKCruisePlanCfg");
        ASSERT_NE(plan, nullptr);
        // The position of each child matters for the checks below: index 0 is the number of days,
        // 1 to 7 are the days, 8 is the number of dated plans, and the dated plans start at 9.
        std::vector<std::string> names{"ulPlanNum"};
        for (int d = 0; d < 7; ++d)
            names.push_back("pstPlanTime");
        names.push_back("ulExPlanNum");
        for (ULONG i = 0; i < plans; ++i)
            names.push_back("pstExPlanTime");
        EXPECT_EQ(plan->child_names(), names);
        EXPECT_EQ(plan->child("ulPlanNum")->text, "7");
        EXPECT_EQ(plan->child("ulExPlanNum")->text, std::to_string(plans));
        // Index 7 is the last day, d = 6, because the day count comes first.
        const fakedev::Node &day6 = plan->children[7];
        ASSERT_EQ(day6.child_names(), std::vector<std::string>(4, "pstScheduleTrack"));
        EXPECT_EQ(day6.children[3].child("ulTrackId")->text, "63");
        const fakedev::Node *times = plan->children[1].children[0].child("stTimeSection");
        ASSERT_NE(times, nullptr);
        EXPECT_EQ(times->child("pcStartTime")->text, std::string(12, 'S')) << "bounded to the field";
        EXPECT_EQ(times->child("pcEndTime")->text, "E");
        for (ULONG i = 0; i < plans; ++i)
        {
            const fakedev::Node &p = plan->children[9 + i];
            EXPECT_EQ(p.child("pcFeastDay")->text, "d" + std::to_string(i));
            ASSERT_NE(p.child("stPlanTime"), nullptr);
            // Only slot 2 was given a track ID, yet all four sections are sent. Empty ones are not
            // skipped, so the position in the request is the slot in the block.
            ASSERT_EQ(p.child("stPlanTime")->children.size(), 4u);
            EXPECT_EQ(p.child("stPlanTime")->children[2].child("ulTrackId")->text, std::to_string(90 + i));
        }
    }
    EXPECT_EQ(QX_SDK_SetCruisePlanCfg(user.c_str(), 4, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

/* ------------------------------------------------------------------------- */
/* The departures' own texts                                                 */
/* ------------------------------------------------------------------------- */

/* Each departure with an unknown session and with a device fault: its missing-session and
 * failure lines, exactly. */
TEST_F(SystemPtz, DeparturesLogTheirOwnTexts)
{
    // Static storage starts as zeros, so the Set calls send no points and no dated plans, both
    // valid. The debug message has command 0, which is not traced, so its failure line is the only
    // one. It also keeps the larger blocks off the stack.
    static QUVO_QX_DEBUG_MSG_S debug_msg;
    static QX_SDK_TRACK_RECORD_S track;
    static QX_SDK_CRUISE_PLAN_CFG_BLOCK_S plan;
    static QX_SDK_CRUISE_TRACK_CFG_BLOCK_S tracks;
    static QX_SDK_OPERATE_LOG_LIST_INFO_BLOCK_S oplog;
    static QUVO_QX_IVA_CRUISE_PLAN_CFG_S iva;
    static QUVO_QX_OPERATE_LOG_FILTER_S filter;
    unsigned char status[128];
    const std::string code = std::to_string(kFaultCode);
    // The texts differ between the exports in spacing, punctuation and even the spelling of the
    // user ID, and they are compared exactly. Leading and trailing blanks belong to the messages
    // and must survive any tidying.
    const struct
    {
        const char *op;
        std::function<ULONG(const char *)> call;
        std::string no_user; /* with the unknown user ID in it */
        std::string fail;    /* with the session's user ID as "$" */
    } cases[] = {
        {"SDK-GetDeviceStatus", [&](const char *u) { return QX_SDK_GetDeviceStatus(u, 1, 150, status); },
         "User not exist:pcUserID[%] ", "soap_call_SDK_GetDeviceStatus fail"},
        {"SDK-DebugMessageProcess", [&](const char *u) { return QX_SDK_DebugMessageProcess(u, &debug_msg); },
         "User not exist: pcUserID[%]", " soap_call_SDK_DebugMessageProcess fail "},
        {"SDK-GetOperateLog",
         [&](const char *u) {
             // Set afresh for each call, since the export may write the need to it. It has to be
             // non-zero, or the argument check would refuse the call before the user is looked up.
             ULONG len = sizeof oplog;
             return QX_SDK_GetOperateLog(u, &filter, &len, &oplog);
         },
         "User not exist:pcUserID[%] ", "soap_call_SDK_GetOperateLog fail pcUserID[$]"},
        {"SDK-RestoreDefaultParam", [&](const char *u) { return QX_SDK_RestoreDefaultParam(u, 7, 8); },
         "User not exist: pcUserID[%]", "soap_call_SDK_RestoreDefaultParam fail, pcUserID[$] ulChannel[7] ulParamType[8] "},
        {"SDK-PTZSetTrack", [&](const char *u) { return QX_SDK_PTZSetTrack(u, 9, &track); },
         "User not exist: pcUserID[%]", "soap_call_SDK_PTZSetTrack fail, pcUserId[$] ulChannel[9] "},
        {"SDK-GetCruiseTrackCfg",
         [&](const char *u) {
             ULONG len = sizeof tracks;
             return QX_SDK_GetCruiseTrackCfg(u, 1, &len, &tracks);
         },
         "User not exist: pcUserID[%]", " soap_call_SDK_GetCruiseTrackCfg failed "},
        {"SDK-GetCruisePlanCfg",
         [&](const char *u) {
             ULONG len = sizeof plan;
             return QX_SDK_GetCruisePlanCfg(u, 1, &len, &plan);
         },
         "User not exist: pcUserID[%]", "soap_call_SDK_GetCruisePlanCfg"},
        {"SDK-SetCruisePlanCfg", [&](const char *u) { return QX_SDK_SetCruisePlanCfg(u, 1, &plan); },
         "User not exist: pcUserID[%]", "soap_call_SDK_SetCruisePlanCfg fail"},
        {"SDK-GetIVACruisePlanCfg",
         [&](const char *u) {
             // Zero is enough for this export: it needs the pointer but not the value.
             ULONG len = 0;
             return QX_SDK_GetIVACruisePlanCfg(u, 1, &len, &iva);
         },
         "User not exist: pcUserID[%]", "soap_call_SDK_GetIVACruisePlanCfg"},
    };
    // Replaces the first mark only and returns the text unchanged if there is none, as for failure
    // texts that do not name the user. The text is taken by value, so the table entry keeps its
    // mark.
    auto with = [](std::string text, char mark, const std::string &value) {
        const size_t at = text.find(mark);
        return at == std::string::npos ? text : text.replace(at, 1, value);
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.op);
        dev.clear();
        Sink::get().clear();
        EXPECT_EQ(c.call(kUnknownUser), ERR_SDK_USER_NOT_EXIST);
        EXPECT_EQ(lines(), (std::vector<std::string>{"4/459 " + with(c.no_user, '%', kUnknownUser)}));
        // The lookup fails before anything is sent, so an unknown user costs no contact with the
        // device.
        EXPECT_TRUE(dev.requests().empty());

        Sink::get().clear();
        fault(c.op);
        EXPECT_EQ(c.call(user.c_str()), kFaultCode);
        EXPECT_EQ(lines(), (std::vector<std::string>{"4/" + code + " " + with(c.fail, '$', user)}));
        // A fault is final: the export returns it after one request and does not try again.
        EXPECT_EQ(dev.count(c.op), 1u);
    }
}
