/*
 * The fake camera's upgrade side.
 */
#include "fakedev_upgrade.h"

#include "fakedev_net.h"

#include <stdexcept>

namespace fakedev
{
// Assembled from the inside out, since each length byte counts the bytes that follow it. With the
// default 98 the fixed parts take 31 bytes, which leaves 67 of filler; varbinds is then 72 bytes,
// pdu 83 and body 96, and the outer tag and length bring it to 98.
std::string trap_packet(int result, size_t length)
{
    /* SEQUENCE { version 1, community "public", SNMPv2-Trap PDU { request-id 0,
     * error-status 0, error-index 0, varbinds { ... filler ..., INTEGER result } } } */
    const std::string head("\x02\x01\x01\x04\x06public", 11);
    // The explicit count is needed because the bytes contain zeros, at which a plain C string
    // would end.
    const std::string pdu_head("\x02\x01\x00\x02\x01\x00\x02\x01\x00", 9);
    const std::string tail = std::string("\x02\x01", 2) + static_cast<char>(result);
    /* 0x30 L | head | 0xA7 L | pdu_head | 0x30 L | 0x04 L filler | tail */
    const size_t fixed = 2 + head.size() + 2 + pdu_head.size() + 2 + 2 + tail.size();
    // The test against fixed must come first: length is unsigned, and the subtraction would wrap
    // for a smaller value.
    if (length < fixed || length - fixed > 127)
        throw std::invalid_argument("trap_packet: length");
    const std::string filler(length - fixed, 'x');
    std::string varbinds = std::string("\x04", 1) + static_cast<char>(filler.size()) + filler + tail;
    std::string pdu = pdu_head + std::string("\x30", 1) + static_cast<char>(varbinds.size()) + varbinds;
    std::string body = head + std::string("\xA7", 1) + static_cast<char>(pdu.size()) + pdu;
    return std::string("\x30", 1) + static_cast<char>(body.size()) + body;
}

bool send_udp(uint16_t port, const std::string &bytes, const std::string &from)
{
    net_start();
    int fd = static_cast<int>(::socket(AF_INET, SOCK_DGRAM, 0));
    if (fd < 0)
        return false;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    to.sin_port = htons(port);
    // The steps stop at the first failure, and fd is closed either way. local keeps port 0, so the
    // system picks the source port. The datagram counts as sent only when its full size was taken.
    bool ok = ::inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1 &&
              ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) == 0 &&
              ::sendto(fd, bytes.data(), static_cast<int>(bytes.size()), 0, reinterpret_cast<sockaddr *>(&to),
                       sizeof to) == static_cast<int>(bytes.size());
    net_close(fd);
    return ok;
}

Reply mime_key_answer()
{
    return Reply::soap("<QUVO-QX-SDK-MIME-KEY-S><ulKeyNum>1</ulKeyNum><aszKey>stored-key</aszKey>"
                       "</QUVO-QX-SDK-MIME-KEY-S>");
}

// The operation comes without its prefix: NotifyUpdate gives SDK-NotifyUpdateResponse.
Reply result_answer(const std::string &operation)
{
    return Reply::soap("<SDK-" + operation + "Response><pulResult>0</pulResult></SDK-" + operation + "Response>");
}

namespace
{
// A request without the member gives 0, which send_trap takes as no port to send to.
int trap_port_of(const Request &r)
{
    const Node op = r.operation_node();
    const Node *port = op.child("usTrapPort");
    return port ? std::stoi(port->text) : 0;
}

void send_trap(const UpgradeConfig &cfg, int port)
{
    if (port <= 0)
        return;
    // These go out even when trap_result is negative. A failed send is ignored here and below, so
    // it does not change the answer to the request.
    for (const auto &d : cfg.before_trap)
        (void)send_udp(static_cast<uint16_t>(port), d.first, d.second);
    if (cfg.trap_result >= 0)
        (void)send_udp(static_cast<uint16_t>(port), trap_packet(cfg.trap_result));
}
} // namespace

std::shared_ptr<UpgradeState> install_upgrade(Device &dev, const UpgradeConfig &cfg)
{
    // The caller and the handlers share this state. cfg is copied into the handlers that use it,
    // so later changes to the caller's object have no effect on them.
    auto state = std::make_shared<UpgradeState>();
    dev.on("SDK-NotifyUpdate", [state](const Request &r) {
        state->trap_port = trap_port_of(r);
        return result_answer("NotifyUpdate");
    });
    dev.on("SDK-SendData", [](const Request &) { return mime_key_answer(); });
    dev.on("SDK-SendFile", [](const Request &) { return mime_key_answer(); });
    dev.on("SDK-UpdateFail", [](const Request &) { return result_answer("UpdateFail"); });
    /* the trap goes out before the answer: the library's port is bound and keeps it */
    dev.on("SDK-StartUpdate", [state, cfg](const Request &) {
        // The port comes from an earlier request; without one it is still 0 and nothing is sent.
        send_trap(cfg, state->trap_port);
        return result_answer("StartUpdate");
    });
    dev.on("SDK-PatchUpgrade", [state, cfg](const Request &r) {
        // One request both names the port and sets off the trap, so the port is stored first.
        state->trap_port = trap_port_of(r);
        send_trap(cfg, state->trap_port);
        return result_answer("PatchUpgrade");
    });
    for (const char *op : {"TranslationUpgrade", "CustomizeUpgrade", "VKDUpgrade"})
    {
        std::string name = op;
        // These three record the port but send no trap themselves.
        dev.on("SDK-" + name, [state, name](const Request &r) {
            state->trap_port = trap_port_of(r);
            return result_answer(name);
        });
    }
    dev.on("SDK-GetUpdateSupport", [cfg](const Request &) {
        if (cfg.support_uboot < 0)
            return Reply::fault11("SOAP-ENC:InputParamInvalid");
        return Reply::soap("<QUVO-QX-UPDATE-SUPPORT-CAP-S><ucSupportUboot>" + std::to_string(cfg.support_uboot) +
                           "</ucSupportUboot></QUVO-QX-UPDATE-SUPPORT-CAP-S>");
    });
    return state;
}
} // namespace fakedev
