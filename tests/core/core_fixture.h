/* Shared fixture of the core tests: the library started around each test, the log and
 * report callbacks captured, and a fake camera on 127.0.0.1. */
#ifndef QX_CORE_FIXTURE_H
#define QX_CORE_FIXTURE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "fakedev.h"
#include "qx_bounded_cleanup.h"
#include "qx_sdk_keepalive.h"

struct LogLine
{
    ULONG level;
    ULONG code;
    std::string file;
    ULONG line;
    std::string text;
};

struct SessionReport
{
    std::string user_id;
    ULONG type;
    ULONG value; /* the ULONG that pParam points to, when it does */
};

/* The callbacks are plain function pointers: they record into one process-wide sink. */
class Sink
{
public:
    /* The sink outlives a single test, so its records stay until clear() runs; SetUp() does that
       first. */
    static Sink &get()
    {
        static Sink s;
        return s;
    }
    static void QX_SDK_STDCALL on_log(ULONG level, ULONG code, const CHAR *file, ULONG line, const CHAR *text)
    {
        std::lock_guard<std::mutex> lock(get().m);
        get().logs.push_back({level, code, file ? file : "", line, text ? text : ""});
    }
    /* A non-null param is read as a ULONG whatever type says. The inner block releases the lock
       before notify_all(), so a woken wait_report() can take the mutex at once. */
    static void QX_SDK_STDCALL on_report(const CHAR *user, ULONG type, VOID *param)
    {
        {
            std::lock_guard<std::mutex> lock(get().m);
            get().reports.push_back({user ? user : "", type, param ? *static_cast<ULONG *>(param) : 0});
        }
        get().cv.notify_all();
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m);
        logs.clear();
        reports.clear();
    }
    std::vector<LogLine> log_lines()
    {
        std::lock_guard<std::mutex> lock(m);
        return logs;
    }
    bool logged(const std::string &text_part)
    {
        /* Searches a copy: the lock is held just for the copying, and on_log() can go on recording
           meanwhile. */
        for (const LogLine &l : log_lines())
            if (l.text.find(text_part) != std::string::npos)
                return true;
        return false;
    }
    std::vector<SessionReport> report_events()
    {
        std::lock_guard<std::mutex> lock(m);
        return reports;
    }
    /* n counts the reports since the last clear(), not new ones: with 2 stored, n = 2 returns true
       at once and n = 3 waits. False means the timeout ran out first. */
    bool wait_report(size_t n, std::chrono::milliseconds timeout)
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, timeout, [&] { return reports.size() >= n; });
    }

private:
    std::mutex m;
    std::condition_variable cv;
    std::vector<LogLine> logs;
    std::vector<SessionReport> reports;
};

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sink::get().clear();
        /* The callbacks are registered before QX_SDK_Initiate() so that whatever it logs or
           reports is captured too. */
        QX_SDK_RegWriteLogCallBack(Sink::on_log);
        QX_SDK_RegReportCallBack(Sink::on_report);
        ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
        fakedev::install_camera(dev, cfg);
    }
    void TearDown() override
    {
        /* Runs while the callbacks are still registered, so its log lines and reports still reach
           the sink. */
        qx_test::bounded_cleanup();
        qx::set_keepalive_interval(0);
        QX_SDK_RegWriteLogCallBack(nullptr);
        QX_SDK_RegReportCallBack(nullptr);
    }

    QX_SDK_USER_LOGIN_INFO_S login_record(const std::string &password = "admin")
    {
        QX_SDK_USER_LOGIN_INFO_S st;
        /* The zeroing supplies the password's terminator, since memcpy() below copies none:
           "admin" fills 5 bytes and a zero follows. A password as long as szPassword or longer
           fills the field and leaves no terminator. */
        std::memset(&st, 0, sizeof st);
        std::strcpy(st.szServerIP, "127.0.0.1");
        st.usServerPort = dev.port();
        std::strcpy(st.szUserName, cfg.user.c_str());
        std::memcpy(st.szPassword, password.data(), std::min(password.size(), sizeof st.szPassword));
        return st;
    }
    /* Logs in with the camera's credentials; returns the user ID. */
    std::string login()
    {
        QX_SDK_USER_LOGIN_INFO_S st = login_record(cfg.password);
        /* ASSERT_EQ cannot be used in a function that returns a value, so a failed login does not
           stop the test here; callers check the ID for empty. */
        EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
        return st.szUserID;
    }

    fakedev::CameraConfig cfg;
    fakedev::Device dev;
};

#endif
