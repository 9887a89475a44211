/*
 * The fake camera's upgrade side: it takes the upgrade requests, the files of an upgrade
 * and the start of flashing, and sends the result trap (UDP) to the port that the
 * library announced, as the device does.
 */
#ifndef QX_FAKEDEV_UPGRADE_H
#define QX_FAKEDEV_UPGRADE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "fakedev.h"

namespace fakedev
{
/* An SNMPv2c trap message (BER) of `length` bytes whose last byte is the result. */
std::string trap_packet(int result, size_t length = 98);

/* Sends one UDP datagram to 127.0.0.1:port from the local address `from` (any 127.0.0.x:
 * a host other than the camera); false when it could not be sent. */
bool send_udp(uint16_t port, const std::string &bytes, const std::string &from = "127.0.0.1");

struct UpgradeConfig
{
    /* the result byte of the trap sent once flashing has started (or the patch was
     * taken); -1: no trap */
    int trap_result = 4;
    /* datagrams sent to the trap port before the trap, each from its address */
    std::vector<std::pair<std::string, std::string>> before_trap; /* (bytes, from) */
    /* the device's answer to "SDK-GetUpdateSupport": whether its boot loader may be
     * flashed; -1 answers with a fault */
    int support_uboot = 0;
};

/* What the camera learnt of the upgrade. */
struct UpgradeState
{
    std::atomic<int> trap_port{0}; /* announced by the last notice or patch request */
};

/* Installs the upgrade operations: "SDK-NotifyUpdate", "SDK-SendData", "SDK-UpdateFail",
 * "SDK-StartUpdate" (sends the trap), "SDK-GetUpdateSupport", "SDK-SendFile",
 * "SDK-PatchUpgrade" (sends the trap), "SDK-TranslationUpgrade", "SDK-CustomizeUpgrade" and
 * "SDK-VKDUpgrade". */
std::shared_ptr<UpgradeState> install_upgrade(Device &dev, const UpgradeConfig &cfg = UpgradeConfig());

/* The answers the camera gives to a file send and to an operation with a result member. */
Reply mime_key_answer();
Reply result_answer(const std::string &operation);
} // namespace fakedev

#endif
