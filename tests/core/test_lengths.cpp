/* The length protocol, case by case: the size query, the fit, the copy that fails, the
 * order and conversions of the 467 line, and the one rule for a need beyond 32 bits (it
 * is never written back smaller than it is, and never fits). */
#include <cstdint>
#include <string>

#include "core_fixture.h"
#include "qx_sdk_lengths.h"

namespace
{
// A row pairs the format of the refusal line with the choices give_length() makes from it: which
// number is printed first, how the need is shown, and whether a successful copy overwrites the
// caller's length. The cases below name a row each, so editing a row here changes the text or
// length they expect.
constexpr qx::LengthRow kNeedBack{"BufferLen[%lu] less than need[%lu]"};
// Kept matters on success only: a length of 1000 stays 1000 for a need of 232, while a short
// length of 8 still becomes 232.
constexpr qx::LengthRow kKept{"BufferLen[%lu] less than need[%lu]", qx::FitLength::Kept};
// This format names the need before the length, so the arguments swap places: a need of 24 and a
// length of 4 must read 24 first.
constexpr qx::LengthRow kNeedFirst{{"ulRealSize[%lu] > ulBufferLen[%lu]", qx::ShortShows::NeedLength}};
// The second number is the need less the terminator, 10 for a need of 11. The subtraction comes
// before the cap: a need of 0x100000000 prints 4294967295, not one less.
constexpr qx::LengthRow kTextLength{{"buflen [%lu] less than realsize[%lu] ", qx::ShortShows::LengthText}};
// Under %d a need capped at 0xFFFFFFFF prints as -1.
constexpr qx::LengthRow kInts{"pulBufflen[%d] ReadSize[%d]"};
constexpr qx::LengthRow kMixed{"Buffer size[%lu] less than need[%d]"};

// The first need that a 32-bit length cannot hold. A plain cast would turn it into 0, and k4G +
// 232 into 232, which would seem to fit a buffer of 1000.
constexpr std::uint64_t k4G = 0x100000000ull;

// give_length() and give_room() show their result in a return value, a length and a log line, so
// the fixture sets up the log callback alone, with no device or session.
class LengthProtocol : public ::testing::Test
{
protected:
    // The sink is one shared object; lines left by an earlier test would spoil the line counts.
    void SetUp() override
    {
        Sink::get().clear();
        QX_SDK_RegWriteLogCallBack(Sink::on_log);
    }
    void TearDown() override { QX_SDK_RegWriteLogCallBack(nullptr); }
};
} // namespace

TEST_F(LengthProtocol, GiveLength)
{
    const struct
    {
        const char *name;
        // A reference is enough, as the rows are namespace constants that outlive the table.
        const qx::LengthRow &row;
        ULONG len;           /* the caller's length */
        std::uint64_t need;
        // Counts only where the need fits; in the refused cases the copy must not run at all.
        ULONG copy_ret;      /* what the copy gives */
        ULONG ret;
        ULONG len_after;
        bool copied;
        const char *line;    /* the 467 line, or "" for none */
    } cases[] = {
        {"a size query", kNeedBack, 0, 232, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 232, false, "BufferLen[0] less than need[232]"},
        {"one byte short", kNeedBack, 231, 232, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 232, false,
         "BufferLen[231] less than need[232]"},
        {"an exact fit", kNeedBack, 232, 232, 0, ERR_SDK_SUCCEED, 232, true, ""},
        {"room to spare, the need written", kNeedBack, 1000, 232, 0, ERR_SDK_SUCCEED, 232, true, ""},
        {"room to spare, the length kept", kKept, 1000, 232, 0, ERR_SDK_SUCCEED, 1000, true, ""},
        {"a copy that fails keeps the length", kNeedBack, 1000, 232, ERR_SDK_INPUT_PARAM_INVALID,
         ERR_SDK_INPUT_PARAM_INVALID, 1000, true, ""},
        {"a short length kept is still told the need", kKept, 8, 232, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 232, false,
         "BufferLen[8] less than need[232]"},
        {"the need first", kNeedFirst, 4, 24, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 24, false,
         "ulRealSize[24] > ulBufferLen[4]"},
        {"a text's length beside the need", kTextLength, 3, 11, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 11, false,
         "buflen [3] less than realsize[10] "},
        {"numbers as %d", kInts, 0, 156, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 156, false, "pulBufflen[0] ReadSize[156]"},
        {"%lu and %d", kMixed, 10, 9000, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 9000, false,
         "Buffer size[10] less than need[9000]"},
        /* a need beyond 32 bits */
        {"the largest need that fits", kNeedBack, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, ERR_SDK_SUCCEED, 0xFFFFFFFFu, true, ""},
        {"one beyond never fits the largest length", kNeedBack, 0xFFFFFFFFu, k4G, 0, ERR_SDK_BUFFER_NOT_ENOUGH,
         0xFFFFFFFFu, false, "BufferLen[4294967295] less than need[4294967295]"},
        {"a need that would wrap to a small one", kNeedBack, 1000, k4G + 232, 0, ERR_SDK_BUFFER_NOT_ENOUGH,
         0xFFFFFFFFu, false, "BufferLen[1000] less than need[4294967295]"},
        {"a size query of a count beyond 32 bits", kNeedBack, 0, 4 + 1096 * 0xFFFFFFFFull, 0,
         ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu, false, "BufferLen[0] less than need[4294967295]"},
        {"a text of 0xFFFFFFFF characters", kTextLength, 0xFFFFFFFFu, k4G, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu,
         false, "buflen [4294967295] less than realsize[4294967295] "},
        {"the largest need as %d", kInts, 0, k4G * 2, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu, false,
         "pulBufflen[0] ReadSize[-1]"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        Sink::get().clear();
        // The call writes through the pointer, so it gets a working copy and the table entry stays
        // as it is.
        ULONG len = c.len;
        bool copied = false;
        // The copy is handed over as a callable, so the protocol decides whether it runs. Its
        // return value becomes the result, and a failing copy leaves the length alone: 1000 stays
        // 1000.
        EXPECT_EQ(qx::give_length(c.row, &len, c.need,
                                  [&] {
                                      copied = true;
                                      return c.copy_ret;
                                  }),
                  c.ret);
        EXPECT_EQ(len, c.len_after);
        EXPECT_EQ(copied, c.copied);
        std::vector<LogLine> lines = Sink::get().log_lines();
        if (*c.line == '\0')
        {
            EXPECT_TRUE(lines.empty());
            // With no line expected there is no lines[0] to look at.
            continue;
        }
        // Must stop the test on a mismatch, because the next checks index lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, static_cast<ULONG>(QX_SDK_LOG_ERROR));
        EXPECT_EQ(lines[0].code, static_cast<ULONG>(ERR_SDK_BUFFER_NOT_ENOUGH));
        EXPECT_EQ(lines[0].text, c.line);
    }
}

/* A buffer of fixed size: the same line, nothing written back. */
TEST_F(LengthProtocol, GiveRoom)
{
    const struct
    {
        std::uint64_t need;
        ULONG ret;
        bool copied;
        const char *line;
    } cases[] = {
        {256, ERR_SDK_SUCCEED, true, ""},
        {257, ERR_SDK_BUFFER_NOT_ENOUGH, false, "BufferLen[256] less than need[257]"},
        {k4G + 1, ERR_SDK_BUFFER_NOT_ENOUGH, false, "BufferLen[256] less than need[4294967295]"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.need);
        Sink::get().clear();
        bool copied = false;
        // The size goes in by value, so there is no caller's length to update; only the result,
        // the copy flag and the log line can differ.
        EXPECT_EQ(qx::give_room(kNeedBack, 256, c.need,
                                [&] {
                                    copied = true;
                                    return static_cast<ULONG>(ERR_SDK_SUCCEED);
                                }),
                  c.ret);
        EXPECT_EQ(copied, c.copied);
        // Where no line is expected, the search is for "less than", a part of this row's text
        // whatever its numbers, so a refusal logged by mistake would be found.
        const bool logged = *c.line != '\0';
        EXPECT_EQ(Sink::get().logged(logged ? c.line : "less than"), logged);
    }
}
