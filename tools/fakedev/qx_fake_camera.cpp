/*
 * qx_fake_camera: a stand-alone fake camera on 127.0.0.1 for trying the library out.
 *
 *   qx_fake_camera [--port N] [--user NAME] [--password PW] [--seconds S]
 *
 * It answers the session operations, the device name ("qx fake camera"), the event
 * subscriptions and the ONVIF device, media and PTZ operations. Prints "listening on
 * 127.0.0.1:<port>" once it accepts connections, logs each request's operation, and ends
 * after S seconds (default: runs until killed).
 */
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "fakedev.h"
#include "fakedev_events.h"
#include "fakedev_onvif.h"

namespace
{
volatile std::sig_atomic_t gStop = 0;
void on_signal(int) { gStop = 1; }
} // namespace

int main(int argc, char **argv)
{
    unsigned port = 0;
    long seconds = -1;
    fakedev::CameraConfig cfg;
    for (int i = 1; i < argc; ++i)
    {
        std::string a = argv[i];
        const char *v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--port" && v)
            port = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (a == "--user" && v)
            cfg.user = argv[++i];
        else if (a == "--password" && v)
            cfg.password = argv[++i];
        else if (a == "--seconds" && v)
            seconds = std::strtol(argv[++i], nullptr, 10);
        else
        {
            std::fprintf(stderr, "usage: %s [--port N] [--user NAME] [--password PW] [--seconds S]\n", argv[0]);
            return 2;
        }
    }
    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
    try
    {
        fakedev::Device dev(static_cast<uint16_t>(port));
        fakedev::install_camera(dev, cfg);
        dev.on("SDK-GetDeviceNameCfg", [](const fakedev::Request &) {
            /* a CHAR array travels as one item per byte, its value in decimal */
            std::string items;
            for (const char *pc = "qx fake camera"; *pc; ++pc)
                items += "<item>" + std::to_string(static_cast<int>(*pc)) + "</item>";
            return fakedev::Reply::soap("<QUVO-QX-DEVICE-NAME-CFG-S><szDeviceName>" + items +
                                        "<item>0</item></szDeviceName></QUVO-QX-DEVICE-NAME-CFG-S>");
        });
        fakedev::EventServiceConfig events;
        events.user = cfg.user;
        events.password = cfg.password;
        fakedev::install_event_service(dev, events);
        auto onvif = std::make_shared<fakedev::OnvifCamera>();
        onvif->with([&](fakedev::OnvifState &s) {
            s.signer = cfg.user;
            s.users = {{cfg.user, cfg.password, "Administrator"}};
        });
        fakedev::install_onvif_service(dev, onvif);
        std::printf("listening on 127.0.0.1:%u\n", dev.port());
        std::fflush(stdout);
        size_t seen = 0;
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds < 0 ? 0 : seconds);
        while (!gStop && (seconds < 0 || std::chrono::steady_clock::now() < end))
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            auto reqs = dev.requests();
            for (; seen < reqs.size(); ++seen)
                std::printf("camera: %s\n", reqs[seen].operation().c_str());
            std::fflush(stdout);
        }
    }
    catch (const std::exception &e)
    {
        std::fprintf(stderr, "qx_fake_camera: %s\n", e.what());
        return 1;
    }
    return 0;
}
