/* Start and stop, in the orders an application may call them, and the log helper. */
#include "core_fixture.h"
#include "qx_sdk_log.h"

// A stop with nothing started counts as success, and the second call shows that the first left
// nothing behind that changes this.
TEST(Lifecycle, StopWithoutStartReturnsAtOnce)
{
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
}

// Starts are not counted: the single stop after two starts already ends the thread, and the
// further stop finds nothing to do.
TEST(Lifecycle, StartTwiceStopTwiceRestart)
{
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED) << "a second start leaves the running library as it is";
    // The flag reads 0 while the thread runs and 1 once it has ended.
    EXPECT_EQ(gbKeepaliveTrdIdle.load(), 0u) << "one keep-alive thread runs";
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_EQ(gbKeepaliveTrdIdle.load(), 1u);
    // The stop must leave both pointers null, so that the next stop and the restart do not meet
    // objects of the earlier run.
    EXPECT_EQ(gpstUserStateMutex, nullptr);
    EXPECT_EQ(gpstReqKeepaliveTrdExit, nullptr);
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    EXPECT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
}

using LifecycleWithDevice = CoreTest;

TEST_F(LifecycleWithDevice, SessionsStayInTheTableAcrossAStop)
{
    std::string id = login();
    ASSERT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    EXPECT_NE(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
    // The stop ends the library's side only: the entry still resolves by its ID and the device is
    // told nothing.
    EXPECT_EQ(dev.count("SDK-Logout"), 0u);
}

/* ------------------------------------------------------------------------- */
/* The log helper                                                             */
/* ------------------------------------------------------------------------- */

namespace
{
int gCalls = 0;
// The arguments are ignored; the test asks only whether a call was made.
void QX_SDK_STDCALL counting_log(ULONG, ULONG, const CHAR *, ULONG, const CHAR *)
{
    ++gCalls;
}
} // namespace

TEST(LogHelper, NothingIsFormattedOrCalledWithoutACallbackOrFormat)
{
    QX_SDK_RegWriteLogCallBack(nullptr);
    /* a format that would crash if it were formatted */
    QX_LOG(QX_SDK_LOG_ERROR, 1, "%s", reinterpret_cast<const char *>(1));
    QX_SDK_RegWriteLogCallBack(counting_log);
    gCalls = 0;
    // A null format, and below an empty one, must return before the callback is reached, although
    // one is registered.
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, 1, __FILE__, __LINE__, nullptr);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-zero-length"
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, 1, __FILE__, __LINE__, "");
#pragma GCC diagnostic pop
    EXPECT_EQ(gCalls, 0);
    QX_LOG(QX_SDK_LOG_TRACE, 0, "x");
    // The count moves from 0 to 1, which proves that the callback was in place and that the
    // formats caused the silence before.
    EXPECT_EQ(gCalls, 1);
    QX_SDK_RegWriteLogCallBack(nullptr);
    QX_LOG(QX_SDK_LOG_TRACE, 0, "x");
    // Unregistering takes effect for the very next line.
    EXPECT_EQ(gCalls, 1);
}

TEST(LogHelper, HandsOverLevelCodeFileLineAndTextTruncatedTo1023)
{
    Sink::get().clear();
    QX_SDK_RegWriteLogCallBack(Sink::on_log);
    // Longer than the limit on purpose: 2000 characters go in and the first 1023 must come out.
    std::string longtext(2000, 'q');
    QX_SDK_WriteLog(QX_SDK_LOG_WARNING, 467, "core/x.cpp", 321, "%s", longtext.c_str());
    QX_SDK_WriteLog(QX_SDK_LOG_INFO, 0, "core/y.cpp", 7, "a[%d] b[%s]", 5, "t");
    QX_SDK_RegWriteLogCallBack(nullptr);
    auto lines = Sink::get().log_lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, 3u);
    EXPECT_EQ(lines[0].code, 467u);
    EXPECT_EQ(lines[0].file, "core/x.cpp");
    EXPECT_EQ(lines[0].line, 321u);
    EXPECT_EQ(lines[0].text, longtext.substr(0, 1023));
    EXPECT_EQ(lines[1].text, "a[5] b[t]");
}
