/*
 * The length of QX_SDK_Cleanup while the library's threads wait for peers on 127.0.0.1:
 *   - nothing to wait for (one session whose device answers);
 *   - a keep-alive in flight to a device that took the request and never answers (its
 *     receive time-out is 5 s);
 *   - a keep-alive connecting to a device that never completes the TCP handshake (its
 *     connect time-out is 5 s);
 *   - the device's connection at the event server, open and sending nothing (the server
 *     gives a connection 40 s);
 *   - each kind of job (the record download by time, the firmware, patch, translation,
 *     customize and module upgrades) at the end of its work, switching the device's
 *     keep-alive check back on at a device that takes the request and never answers (the
 *     switch's time-out is 40 s).
 * Each case starts the library, waits until the thread waits for the peer, and measures
 * the stop. Prints figures; asserts nothing.
 *   bench_stop [runs=5]
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "fakedev.h"
#include "fakedev_events.h"
#include "fakedev_stalled.h"
#include "fakedev_upgrade.h"
#include "qx_sdk_event.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_keepalive.h"
#include "qx_sdk_user_list.h"

#include "../qx_bench_login.h"

namespace
{
using Clock = std::chrono::steady_clock;

bool wait_until(const std::function<bool()> &done)
{
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (!done())
    {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool login(const fakedev::Device &dev, const fakedev::CameraConfig &cfg)
{
    QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(dev, cfg);
    return QX_SDK_Login(&st) == ERR_SDK_SUCCEED;
}

/* A case: sets up its peer once the library runs and returns when the thread waits for
 * it (false when it does not come to that); what it holds lives until the stop is over. */
using Setup = std::function<bool(std::vector<std::shared_ptr<void>> &held)>;

bool answering(std::vector<std::shared_ptr<void>> &held)
{
    auto dev = std::make_shared<fakedev::Device>();
    fakedev::CameraConfig cfg;
    fakedev::install_camera(*dev, cfg);
    held.push_back(dev);
    return login(*dev, cfg) && dev->wait_for("SDK-UserKeepAlive", 1, std::chrono::seconds(10));
}

bool never_answers(std::vector<std::shared_ptr<void>> &held)
{
    auto dev = std::make_shared<fakedev::Device>();
    fakedev::CameraConfig cfg;
    fakedev::install_camera(*dev, cfg);
    dev->on("SDK-UserKeepAlive", [](const fakedev::Request &) { return fakedev::Reply::silence(); });
    held.push_back(dev);
    return login(*dev, cfg) && dev->wait_for("SDK-UserKeepAlive", 1, std::chrono::seconds(10));
}

bool never_connects(std::vector<std::shared_ptr<void>> &held)
{
    auto peer = std::make_shared<fakedev::StalledListener>();
    held.push_back(peer);
    QX_SDK_USER_INFO_S st;
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.stLoginInfo.szServerIP, "127.0.0.1");
    st.stLoginInfo.usServerPort = peer->port();
    std::strcpy(st.stLoginInfo.szUserName, "admin");
    std::strcpy(st.stLoginInfo.szUserID, "2001");
    return peer->port() != 0 && QX_SDK_AddUser2List(&st) == ERR_SDK_SUCCEED &&
           wait_until([&] { return peer->connect_pending(); });
}

bool idle_event_connection(std::vector<std::shared_ptr<void>> &held)
{
    auto dev = std::make_shared<fakedev::Device>();
    fakedev::CameraConfig cfg;
    fakedev::install_camera(*dev, cfg);
    fakedev::install_event_service(*dev);
    held.push_back(dev);
    if (!login(*dev, cfg))
        return false;
    const unsigned long connections = qx::event_server_connections();
    auto stall = std::make_shared<fakedev::StalledConnection>(gusEventServerPort.load());
    held.push_back(stall);
    return stall->connected() && wait_until([&] { return qx::event_server_connections() > connections; });
}

/* The files the jobs are given, in a folder of the benchmark's own. */
std::string gScratch;

std::string write_file(const std::string &name, const std::string &data)
{
    const std::string path = gScratch + "/" + name;
    std::ofstream(path, std::ios::binary) << data;
    return path;
}

/* A zip package of one file and its list file. */
std::string package(const std::string &name, const std::string &file, const std::string &list)
{
    const std::string files[] = {write_file(file, std::string(3000, 'u')), write_file(list, "1 2 3 4 5 " + file + " 7\n")};
    const char *apcFiles[] = {files[0].c_str(), files[1].c_str()};
    const std::string zip = gScratch + "/" + name + ".zip";
    return QUVO_SDK_MultifileCompress(apcFiles, 2, zip.c_str()) == 0 ? zip : "";
}

enum class JobKind
{
    Record,
    Firmware,
    Patch,
    Translation,
    Customize,
    Module
};

/* A job of the kind on a camera that answers everything but the job's last keep-alive
 * switch (the download's and the smaller upgrades' second, the firmware upgrade's third),
 * which it reads and never answers; returns once that switch has reached the camera. */
Setup silent_switch(JobKind enKind)
{
    return [enKind](std::vector<std::shared_ptr<void>> &held) {
        auto dev = std::make_shared<fakedev::Device>();
        fakedev::CameraConfig cfg;
        fakedev::install_camera(*dev, cfg);
        (void)fakedev::install_upgrade(*dev);
        held.push_back(dev);
        const size_t ulSilent = enKind == JobKind::Firmware ? 3 : 2;
        auto seen = std::make_shared<std::atomic<size_t>>(0);
        dev->on("SDK-ChangeKeepAliveCheck", [seen, ulSilent](const fakedev::Request &) {
            return ++*seen == ulSilent ? fakedev::Reply::silence() : fakedev::result_answer("ChangeKeepAliveCheck");
        });
        dev->on("SDK-GetRecordFileNameByTime", [](const fakedev::Request &) {
            return fakedev::Reply::soap("<QX-SDK-RECORD-FILE-NAME-S>" +
                                        fakedev::char_array("szRecordFileName", "/mnt/sd/record/1.rec", 256) +
                                        "</QX-SDK-RECORD-FILE-NAME-S>");
        });
        dev->on("SDK-GetData", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
        QX_SDK_USER_LOGIN_INFO_S st = qx_bench::login_record(*dev, cfg);
        if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
            return false;
        const std::string file = write_file("small.bin", std::string(3000, 's'));
        const QUVO_QX_TIME_S t{2026, 12, 1, 10, 0, 0, 2, 0};
        ULONG ulRet = ERR_SDK_COMMON_FAIL;
        switch (enKind)
        {
        case JobKind::Record:
            ulRet = QX_SDK_DownloadFileByTime(st.szUserID, 0, 0, t, t, (gScratch + "/out.ts").c_str());
            break;
        case JobKind::Firmware:
            ulRet = QX_SDK_Upgrade(st.szUserID, package("pkg", "uimage.bin", "VERSION").c_str(), 0);
            break;
        case JobKind::Patch:
            ulRet = QX_SDK_PatchUpgrade(st.szUserID, file.c_str(), 0);
            break;
        case JobKind::Translation:
            ulRet = QX_SDK_TranslationUpgrade(st.szUserID, file.c_str());
            break;
        case JobKind::Customize:
            ulRet = QX_SDK_CustomizeUpgrade(st.szUserID, file.c_str());
            break;
        case JobKind::Module:
            ulRet = QX_SDK_VKDUpgrade(st.szUserID, package("module", "VKD_uimage.bin", "VKD_VERSION").c_str(), 1);
            break;
        }
        return ulRet == ERR_SDK_SUCCEED && dev->wait_for("SDK-ChangeKeepAliveCheck", ulSilent, std::chrono::seconds(20));
    };
}

void run(const char *pcName, const Setup &setup, int runs)
{
    std::vector<double> ms;
    for (int r = 0; r < runs; ++r)
    {
        if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
        {
            std::fprintf(stderr, "the library does not start\n");
            std::exit(1);
        }
        std::vector<std::shared_ptr<void>> held;
        if (!setup(held))
        {
            std::fprintf(stderr, "%s: the thread never came to wait for the peer\n", pcName);
            std::exit(1);
        }
        Clock::time_point t0 = Clock::now();
        QX_SDK_Cleanup();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("QX_SDK_Cleanup, %-58s median %7.1f ms, longest %7.1f ms (%d runs)\n", pcName, ms[ms.size() / 2],
                ms.back(), runs);
}
} // namespace

int main(int argc, char **argv)
{
    int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    qx::set_keepalive_interval(100);
    run("nothing to wait for:", answering, runs);
    run("a keep-alive waits for an answer that never comes:", never_answers, runs);
    run("a keep-alive waits for a handshake that never completes:", never_connects, runs);
    run("the event server reads a connection that sends nothing:", idle_event_connection, runs);

    std::error_code ec;
    gScratch = (std::filesystem::temp_directory_path(ec) / ("qx_bench_stop_" + std::to_string(std::random_device()()))).string();
    std::filesystem::create_directories(gScratch, ec);
    qx::set_job_timings({0, 0, 0, 10}); /* the firmware upgrade's pause after the notice, shortened */
    run("a record download's last keep-alive switch hangs:", silent_switch(JobKind::Record), runs);
    run("a firmware upgrade's last keep-alive switch hangs:", silent_switch(JobKind::Firmware), runs);
    run("a patch upgrade's last keep-alive switch hangs:", silent_switch(JobKind::Patch), runs);
    run("a translation upgrade's last keep-alive switch hangs:", silent_switch(JobKind::Translation), runs);
    run("a customize upgrade's last keep-alive switch hangs:", silent_switch(JobKind::Customize), runs);
    run("a module upgrade's last keep-alive switch hangs:", silent_switch(JobKind::Module), runs);
    std::filesystem::remove_all(gScratch, ec);
    return 0;
}
