/*
 * The keep-alive sweep with 256 sessions, each logged in to a fake camera of its own on
 * 127.0.0.1, while 0, 1 and 10 of the devices stop answering:
 *   - devices that have gone (a new connection is accepted and closed at once, as by a
 *     device that went away or a refused port): the keep-alive fails at once;
 *   - devices that take the request and never answer: each holds the sweep for the
 *     keep-alive's 5-s receive time-out;
 *   - devices that trickle: an HTTP header, then a byte every second, so that no wait
 *     for them ever runs out: each holds the sweep for the keep-alive's 5-s time-out as
 *     well, the deadline of the whole answer (the last figures; hung-devices 0 leaves the
 *     hung and trickling ones out).
 * The wait between sweeps is shortened to 200 ms (the test-only interval hook); a sweep's
 * length is the time between the ends of two sweeps less that wait. The devices answer
 * again before a session could reach its third failure, so every sweep visits all 256.
 * Prints figures; asserts nothing.
 *   bench_keepalive [hung-devices=10]
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fakedev.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_keepalive.h"

#include "../qx_bench_login.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr ULONG kIntervalMs = 200;

/* How the devices that stop answering do it. */
enum class Fault
{
    Gone,   /* a new connection is accepted and closed at once */
    Hung,   /* takes the keep-alive and never answers */
    Trickle /* takes the keep-alive and answers a header, then a byte a second */
};

struct Camera
{
    fakedev::Device dev;
    std::atomic<bool> hung{false};
    std::atomic<bool> trickles{false};
};

/* Waits for the end of the next sweep; its time. */
Clock::time_point next_sweep_end()
{
    unsigned long n = qx::keepalive_sweep_count();
    while (qx::keepalive_sweep_count() == n)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Clock::now();
}

/* The length of the sweep that starts next, in ms, with the cameras [0, silent) failing
 * by enFault while it runs. */
double sweep_ms(std::vector<std::unique_ptr<Camera>> &cams, int silent, Fault enFault)
{
    Clock::time_point t0 = next_sweep_end(); /* the next sweep starts kIntervalMs from here */
    for (int i = 0; i < silent; ++i)
    {
        if (enFault == Fault::Gone)
            cams[i]->dev.go_silent(true);
        else if (enFault == Fault::Hung)
            cams[i]->hung = true;
        else
            cams[i]->trickles = true;
    }
    Clock::time_point t1 = next_sweep_end();
    for (int i = 0; i < silent; ++i)
    {
        cams[i]->dev.go_silent(false);
        cams[i]->hung = false;
        cams[i]->trickles = false;
    }
    (void)next_sweep_end(); /* one good sweep: the failure counts are 0 again */
    return std::chrono::duration<double, std::milli>(t1 - t0).count() - kIntervalMs;
}

void print_sweep(std::vector<std::unique_ptr<Camera>> &cams, int silent, Fault enFault, int runs)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r)
        ms.push_back(sweep_ms(cams, silent, enFault));
    std::sort(ms.begin(), ms.end());
    const char *pcHow = silent == 0                ? "silent:"
                        : enFault == Fault::Gone   ? "gone:"
                        : enFault == Fault::Hung   ? "hung (never answer):"
                                                   : "trickle (1 byte/s):";
    std::printf("sweep of 256 sessions, %2d device(s) %-22s %9.1f ms (median of %d)\n", silent, pcHow,
                ms[ms.size() / 2], runs);
}
} // namespace

int main(int argc, char **argv)
{
    int hung = argc > 1 ? std::atoi(argv[1]) : 10;

    qx::set_keepalive_interval(kIntervalMs);
    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
    {
        std::fprintf(stderr, "the library does not start\n");
        return 1;
    }
    std::vector<std::unique_ptr<Camera>> cams;
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        cams.push_back(std::make_unique<Camera>());
        Camera &cam = *cams.back();
        fakedev::CameraConfig cfg;
        cfg.user_id = "k" + std::to_string(i);
        fakedev::install_camera(cam.dev, cfg);
        Camera *pstCam = &cam;
        cam.dev.on("SDK-UserKeepAlive", [pstCam](const fakedev::Request &) {
            if (pstCam->hung.load())
                return fakedev::Reply::silence();
            if (pstCam->trickles.load())
                return fakedev::Reply::trickle(fakedev::Reply::trickle_head(), 1000);
            return fakedev::Reply::soap("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>");
        });
        QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(cam.dev, cfg);
        if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
        {
            std::fprintf(stderr, "login %d failed\n", i);
            return 1;
        }
    }
    (void)next_sweep_end(); /* warm-up */

    print_sweep(cams, 0, Fault::Gone, 5);
    print_sweep(cams, 1, Fault::Gone, 5);
    print_sweep(cams, 10, Fault::Gone, 5);
    if (hung > 0)
    {
        for (Fault enFault : {Fault::Hung, Fault::Trickle})
        {
            print_sweep(cams, 1, enFault, 1);
            if (hung > 1)
                print_sweep(cams, hung, enFault, 1);
        }
    }
    size_t keepalives = 0;
    for (auto &cam : cams)
        keepalives += cam->dev.count("SDK-UserKeepAlive");
    std::printf("(%zu keep-alives received by the cameras)\n", keepalives);
    QX_SDK_Cleanup();
    return 0;
}
