/*
 * The export table test: one row per configuration export, read from a family's rows
 * file (tests/api/<family>.cases), each run as five cases against the fake camera:
 * NullUser, NullPointers, UnknownUser, DeviceFault and Success. The rows are written
 * from the design's own tables, never from the library's.
 *
 * Rows file: one export per line, fields separated by " | ", "#" starts a comment line.
 *   export | operation | request members | answer | check text | no-session text |
 *   failure text | log lines
 * request members  name=value in wire order; value: $user (the session's user ID), a
 *                  number, or * (the structure argument, carrying its type's "in" values)
 * answer           element (the element of the output structure, the last structure
 *                  argument, with its "out" values),
 *                  value <member>=<n> (a scalar Get's wrapper; n must arrive through the
 *                  output pointer), result <member>=<n> (a Set's wrapper; never consulted),
 *                  list <stated> <arrived> (a list Get's wire list stating a count and
 *                  carrying elements; the length written back must be the need of the
 *                  stated count, the block's count the elements that arrived, at most the
 *                  stated ones)
 *                  In a list Get the buffer length in front of the block holds the block's
 *                  size; $len in the request members stands for it.
 * check text       the 358 line; "none" when the export makes no check of its own (a NULL
 *                  user ID or pointer then gives 459 with the no-session text)
 * failure text     the line of a failed call; "none" when the export logs none of its own
 *                  (only the fault mapping's line is logged then)
 * texts            printf formats as the export logs them: %p matches anything, %s is the
 *                  user ID, other conversions take the values listed after " @ "
 *                  (comma-separated); in double quotes the text is compared exactly,
 *                  otherwise blanks at either end are ignored
 * log lines        ";;"-separated, each "when: text [@ values]": before (level 1, code 0,
 *                  right before the device call, so also when it fails), after-ok (level
 *                  1, code 0, only after success), after (level 4 with the call's code,
 *                  after the call and its failure line, whatever the outcome; after a
 *                  failure its values are not compared), entry (level 2, code 0, on
 *                  entry, before the arguments are checked, so in every case), checked
 *                  (level 2, code 0, once the arguments have passed the check, before the
 *                  session is looked up)
 *
 * A family adds its rows file and one source file with its QX_API_TYPE registrations and
 * QX_API_FAMILY(name, "file.cases", QX_API_INVOKER(export), ...). One export's cases run
 * alone with a gtest filter: test_api_config --gtest_filter='*QX_SDK_GetExposureCfg'.
 */
#ifndef QX_API_CONFIG_HARNESS_H
#define QX_API_CONFIG_HARNESS_H

#include <string>
#include <utility>
#include <vector>

#include "config_invoker.h"
#include "core_fixture.h"

namespace qx_api_test
{
/* A log text as a row gives it. */
struct Text
{
    std::string format;
    bool exact = false;
    std::vector<std::string> values; /* for the conversions other than %p and %s */

    bool empty() const { return format.empty(); }
    /* Whether a logged line matches; user NULL: %s matches anything; with values_known
     * false every conversion matches anything. */
    bool matches(const std::string &line, const char *user, bool values_known = true) const;
    std::string show() const;
};

struct LogExpectation
{
    enum class When
    {
        Before,
        AfterOk,
        After,
        Entry,
        Checked
    };
    When when;
    Text text;
};

struct Member
{
    std::string name;
    std::string value; /* "$user", a number, or "*" */
};

struct Case
{
    std::string file;
    int line = 0;
    std::string error; /* a fault of the row itself */

    std::string name; /* the export */
    std::string operation;
    std::vector<Member> members;
    enum class Answer
    {
        Element,
        Value,
        Result,
        List
    } answer = Answer::Result;
    std::string answer_member;
    ULONG answer_value = 0;
    ULONG stated = 0, arrived = 0; /* List */
    bool checked = true;
    bool own_failure = true;
    Text check, no_session, failure;
    std::vector<LogExpectation> logs;

    const Invoker *invoker = nullptr;
};

/* Reads a rows file of the source folder and pairs each row with its invoker; a row
 * without an invoker, or an invoker without a row, becomes a case that fails. */
std::vector<Case> load_family(const char *file, std::vector<Invoker> invokers);

std::string case_name(const ::testing::TestParamInfo<Case> &info);
/* A failing case shows its row, not its bytes. */
void PrintTo(const Case &c, std::ostream *os);

/* The device fault used for the failure cases, and the code it maps to. */
extern const char *const kFaultText;
extern const ULONG kFaultCode;
/* A user ID that no session has. */
extern const char *const kUnknownUser;
/* The source-file name every configuration export logs with. */
extern const char *const kSourceName;

/* The library is started, the fake camera installed and its user logged in once per
 * family; each case starts with the camera's records and the captured log cleared. */
class ConfigExport : public ::testing::TestWithParam<Case>
{
public:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

protected:
    void SetUp() override;
    /* The session's user ID. */
    std::string session() const { return s_user; }
    fakedev::Device &dev() { return *s_dev; }
    /* Calls the export; the caller's structures stay in args. */
    ULONG call(CallArgs &args);
    std::vector<LogLine> logs() { return Sink::get().log_lines(); }
    /* The requests of the row's operation that the camera received. */
    std::vector<fakedev::Request> sent();
    void expect_request(const fakedev::Request &r, const CallArgs &args, const std::string &user);
    std::string answer_body() const;
    void expect_answer_arrived(const CallArgs &args);
    void expect_list_arrived(const TypeInfo &t, const unsigned char *block, const ULONG *len);
    /* The one line matching text, at level and with code, from the configuration source. */
    void expect_single_line(const std::vector<LogLine> &lines, const Text &text, ULONG level, ULONG code,
                            const char *user);
    /* The row's entry lines (and, with checked, its lines after the check) each once; their
     * number. */
    size_t expect_early_lines(const std::vector<LogLine> &lines, bool checked, const char *user);

private:
    static fakedev::Device *s_dev;
    static std::string s_user;
};

} // namespace qx_api_test

#define QX_API_FAMILY(family, file, ...)                                                                          \
    namespace qx_api_test                                                                                      \
    {                                                                                                          \
    INSTANTIATE_TEST_SUITE_P(family, ConfigExport, ::testing::ValuesIn(load_family(file, {__VA_ARGS__})),     \
                             case_name);                                                                       \
    }

#endif
