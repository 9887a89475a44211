/*
 * The event server measured against the fake camera on 127.0.0.1:
 *   - notifications per second through the server, each Notify on its own connection, with
 *     a report callback that returns at once: from one sender, from four senders at once,
 *     and with ten messages in each Notify;
 *   - the latency of one notification, alone and while another connection stalls (it sends
 *     the first line of a request and then nothing, for stall-ms, then gives up); with
 *     stall-ms 0 the stalled connection is held until the server's receive time-out ends it.
 * Prints figures; asserts nothing.
 *   bench_event_server [notifications=2000] [stall-ms=1000]
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "fakedev.h"
#include "fakedev_events.h"
#include "qx_sdk_event.h"
#include "qx_sdk_ipc.h"

#include "../qx_bench_login.h"

namespace
{
using Clock = std::chrono::steady_clock;

std::atomic<unsigned long> gReports{0};

void QX_SDK_STDCALL on_report(const CHAR *, ULONG, VOID *)
{
    ++gReports;
}

bool wait_reports(unsigned long n, std::chrono::milliseconds timeout)
{
    auto deadline = Clock::now() + timeout;
    while (gReports.load() < n && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    return gReports.load() >= n;
}

double ms_since(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

std::string notify_of(const std::string &address, int messages)
{
    std::vector<fakedev::NotifyMessage> msgs;
    for (int i = 0; i < messages; ++i)
        msgs.push_back(fakedev::status_message(address, "tns1:DeviceStatus/SD/Status", {std::to_string(i % 3)}));
    return fakedev::notify_envelope(msgs);
}

/* Posts count Notifies from senders threads; returns notification messages per second. */
double throughput(const std::string &address, int count, int senders, int messages_each)
{
    std::string envelope = notify_of(address, messages_each);
    USHORT port = gusEventServerPort.load();
    unsigned long start_reports = gReports.load();
    unsigned long expected = start_reports + static_cast<unsigned long>(count) * messages_each;
    std::atomic<int> next{0};
    auto t0 = Clock::now();
    std::vector<std::thread> threads;
    for (int s = 0; s < senders; ++s)
        threads.emplace_back([&] {
            while (next++ < count)
                (void)fakedev::post_soap(port, envelope);
        });
    for (auto &t : threads)
        t.join();
    bool complete = wait_reports(expected, std::chrono::seconds(30));
    double seconds = ms_since(t0) / 1000.0;
    unsigned long got = gReports.load() - start_reports;
    if (!complete)
        std::printf("  (only %lu of %lu reports arrived)\n", got, expected - start_reports);
    return got / seconds;
}

/* Milliseconds from the start of a post to its report. */
double latency(const std::string &address)
{
    std::string envelope = notify_of(address, 1);
    unsigned long before = gReports.load();
    auto t0 = Clock::now();
    (void)fakedev::post_soap(gusEventServerPort.load(), envelope, std::chrono::seconds(60));
    if (!wait_reports(before + 1, std::chrono::seconds(60)))
        return -1;
    return ms_since(t0);
}
} // namespace

int main(int argc, char **argv)
{
    int count = argc > 1 ? std::atoi(argv[1]) : 2000;
    int stall_ms = argc > 2 ? std::atoi(argv[2]) : 1000;

    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
    {
        std::fprintf(stderr, "the library does not start\n");
        return 1;
    }
    fakedev::Device dev;
    fakedev::CameraConfig cfg;
    fakedev::install_camera(dev, cfg);
    fakedev::install_event_service(dev);
    QX_SDK_RegReportCallBack(on_report);
    QX_SDK_USER_LOGIN_INFO_S login = qx_bench::login_record(dev, cfg);
    if (QX_SDK_Login(&login) != ERR_SDK_SUCCEED || dev.count("Subscribe") != 1)
    {
        std::fprintf(stderr, "no login or no subscription\n");
        return 1;
    }
    std::string address = "http://127.0.0.1:" + std::to_string(dev.port()) + "/onvif/Events/SubManager?Idx=1";
    std::printf("event server on port %u, %d notifications per run\n", gusEventServerPort.load(), count);

    (void)throughput(address, 200, 1, 1); /* warm-up */
    std::printf("throughput, 1 sender, 1 message per Notify:   %8.0f notifications/s\n",
                throughput(address, count, 1, 1));
    std::printf("throughput, 4 senders, 1 message per Notify:  %8.0f notifications/s\n",
                throughput(address, count, 4, 1));
    std::printf("throughput, 1 sender, 10 messages per Notify: %8.0f notifications/s\n",
                throughput(address, count / 10, 1, 10));

    std::vector<double> alone;
    for (int i = 0; i < 200; ++i)
        alone.push_back(latency(address));
    std::sort(alone.begin(), alone.end());
    std::printf("latency of one notification, no other connection: median %.3f ms, 99th %.3f ms\n",
                alone[alone.size() / 2], alone[alone.size() * 99 / 100]);

    {
        fakedev::StalledConnection stall(gusEventServerPort.load());
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); /* the server is reading it now */
        std::thread release;
        if (stall_ms > 0)
            release = std::thread([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(stall_ms));
                stall.release();
            });
        double ms = latency(address);
        if (release.joinable())
            release.join();
        if (stall_ms > 0)
            std::printf("latency of one notification while another connection stalls for %d ms: %.1f ms\n", stall_ms,
                        ms);
        else
            std::printf("latency of one notification while another connection stalls until the server's "
                        "time-out: %.1f ms\n",
                        ms);
    }

    QX_SDK_Logout(login.szUserID);
    QX_SDK_Cleanup();
    return 0;
}
