/*
 * Sessions measured against the fake camera on 127.0.0.1:
 *   - login/logout round trips per second; each login also subscribes the session to the
 *     device's status topics and each logout cancels that subscription, as in use;
 *   - the cost of finding a session by user ID and copying what a device call needs of it,
 *     with 1 and with 256 sessions, the session sought in the last entry: through the
 *     table's index (qx::get_session), and by a scan that takes every used entry's lock in
 *     turn, as the lookup did before the index, for comparison.
 * Prints figures; asserts nothing.
 *   bench_session [round-trips=2000] [lookups=1000000]
 */
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "fakedev.h"
#include "fakedev_events.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_user_list.h"
#include "qx_text.h"

#include "../qx_bench_login.h"

namespace
{
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t)
{
    return std::chrono::duration<double>(Clock::now() - t).count();
}

/* The lookup as it was: every used entry's lock in turn until the ID matches. */
bool scan_lookup(const char *pcUserID, qx::Session *pstSession)
{
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock lock(&stNode.gpstUserMutex);
        if (stNode.bUsed.load() != 1 || !qx::field_equals(stNode.stUserInfo.stLoginInfo.szUserID, pcUserID))
            continue;
        qx::copy_session(i, pstSession);
        return true;
    }
    return false;
}

/* Nanoseconds a lookup of the ID, averaged over n. */
double ns_per_lookup(bool (*pfLookup)(const char *, qx::Session *), const std::string &id, long n)
{
    qx::Session session;
    long found = 0;
    auto t0 = Clock::now();
    for (long i = 0; i < n; ++i)
        found += pfLookup(id.c_str(), &session) ? 1 : 0;
    double ns = seconds_since(t0) * 1e9 / static_cast<double>(n);
    if (found != n)
        std::printf("  (the session was found %ld times of %ld)\n", found, n);
    return ns;
}

void print_lookups(const char *pcWhat, const std::string &id, long n)
{
    (void)ns_per_lookup(qx::get_session, id, n / 10); /* warm-up */
    double indexed = ns_per_lookup(qx::get_session, id, n);
    double scanned = ns_per_lookup(scan_lookup, id, n);
    std::printf("lookup by user ID, %-34s index %7.1f ns, scan of every entry %7.1f ns\n", pcWhat, indexed, scanned);
}
} // namespace

int main(int argc, char **argv)
{
    int round_trips = argc > 1 ? std::atoi(argv[1]) : 2000;
    long lookups = argc > 2 ? std::atol(argv[2]) : 1000000;

    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
    {
        std::fprintf(stderr, "the library does not start\n");
        return 1;
    }
    fakedev::Device dev;
    fakedev::CameraConfig cfg;
    fakedev::install_camera(dev, cfg);
    fakedev::install_event_service(dev);

    /* login/logout round trips, one session at a time */
    for (int i = 0; i < 50; ++i) /* warm-up */
    {
        QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(dev, cfg);
        if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
        {
            std::fprintf(stderr, "no login\n");
            return 1;
        }
        QX_SDK_Logout(st.szUserID);
    }
    dev.clear();
    double login_s = 0, logout_s = 0;
    int failed = 0;
    for (int i = 0; i < round_trips; ++i)
    {
        QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(dev, cfg);
        auto t0 = Clock::now();
        failed += QX_SDK_Login(&st) != ERR_SDK_SUCCEED;
        auto t1 = Clock::now();
        failed += QX_SDK_Logout(st.szUserID) != ERR_SDK_SUCCEED;
        login_s += std::chrono::duration<double>(t1 - t0).count();
        logout_s += seconds_since(t1);
    }
    std::printf("login/logout round trips (with the status subscription and its cancellation): %6.0f /s "
                "(login %.3f ms, logout %.3f ms; %d failed, %zu subscriptions)\n",
                round_trips / (login_s + logout_s), login_s * 1000.0 / round_trips, logout_s * 1000.0 / round_trips,
                failed, dev.count("Subscribe"));
    dev.clear();

    /* the lookup with one session, then with a full table */
    auto next = std::make_shared<std::atomic<int>>(0);
    dev.on("SDK-Login", [next](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" +
                                    fakedev::char_array("szUserID", "s" + std::to_string((*next)++), 48) +
                                    "</QX-SDK-USER-LOGIN-INFO-S>");
    });
    dev.on("SDK-UserKeepAlive", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>");
    });
    QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(dev, cfg);
    if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
    {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    print_lookups("1 session:", st.szUserID, lookups);
    std::string last;
    for (int i = 1; i < qx::kMaxUsers; ++i)
    {
        st = qx_bench::login_record(dev, cfg);
        if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
        {
            std::fprintf(stderr, "login %d failed\n", i);
            return 1;
        }
        last = st.szUserID;
    }
    print_lookups("256 sessions, the last entry's:", last, lookups);

    QX_SDK_Cleanup();
    return 0;
}
