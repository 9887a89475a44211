/*
 * One private Get through an export against the same request made by a bare toolkit
 * call, on 127.0.0.1 against one fast server: a raw-socket HTTP responder that reads a
 * request, writes a canned answer and closes the connection (keep-alive off), so that
 * the server costs as little as possible of what is measured.
 *   - bare: soap_call_SDK_GetExposureCfg on a fresh plain context (soap_new, the
 *     library's namespace table and modes, soap_free after the call);
 *   - export: QX_SDK_GetExposureCfg, for a session in the only entry of the table, and for
 *     a session in the last of 256 entries.
 * Both kinds alternate in rounds of 100 calls so that they share the machine's noise;
 * the ratio export/bare is printed (target: 1.05 at most).
 * Prints figures; asserts nothing.
 *   bench_call [calls=5000]
 */
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "fakedev.h"
#include "fakedev_net.h"
#include "qx_ops.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_keepalive.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_context.h"
#include "stdsoap2.h"

namespace
{
using Clock = std::chrono::steady_clock;

/* Answers every connection with one canned answer chosen by the request's operation: a
 * login with a new user ID each time, the exposure settings, and a fault for anything
 * else (the event subscription that a login makes). */
class FastServer
{
public:
    FastServer()
    {
        fakedev::net_start();
        m_fd = static_cast<int>(::socket(AF_INET, SOCK_STREAM, 0));
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(m_fd, 128) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
        m_exposure = fakedev::Reply::soap("<QUVO-QX-EXPOSURE-CFG-S><ulImageType>1</ulImageType><stExposure>"
                                          "<ulMode>2</ulMode><lExpCompensate>-3</lExpCompensate><ulIris>4</ulIris>"
                                          "<ulShutter>5</ulShutter><ulGain>6</ulGain></stExposure>"
                                          "</QUVO-QX-EXPOSURE-CFG-S>")
                         .bytes;
        m_fault = fakedev::Reply::fault11("SOAP-ENC:CommonFail").bytes;
        m_thread = std::thread([this] { run(); });
    }
    ~FastServer()
    {
        m_stop = true;
        ::shutdown(m_fd, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        fakedev::net_close(m_fd);
    }
    uint16_t port() const { return m_port; }

private:
    void run()
    {
        std::string req;
        char buf[16384];
        while (!m_stop)
        {
            int fd = static_cast<int>(::accept(m_fd, nullptr, nullptr));
            if (fd < 0)
                continue;
            req.clear();
            size_t body_at = std::string::npos, need = 0;
            for (;;)
            {
                long n = ::recv(fd, buf, sizeof buf, 0);
                if (n <= 0)
                    break;
                req.append(buf, static_cast<size_t>(n));
                if (body_at == std::string::npos && (body_at = req.find("\r\n\r\n")) != std::string::npos)
                {
                    body_at += 4;
                    size_t cl = req.find("Content-Length: ");
                    need = cl < body_at ? std::strtoul(req.c_str() + cl + 16, nullptr, 10) : 0;
                }
                if (body_at != std::string::npos && req.size() >= body_at + need)
                    break;
            }
            const std::string *answer = &m_fault;
            std::string login;
            if (req.find("SDK-GetExposureCfg") != std::string::npos)
                answer = &m_exposure;
            else if (req.find("SDK-Login") != std::string::npos)
            {
                login = fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" +
                                             fakedev::char_array("szUserID", "b" + std::to_string(m_logins++), 48) +
                                             "</QX-SDK-USER-LOGIN-INFO-S>")
                            .bytes;
                answer = &login;
            }
            (void)fakedev::send_all(fd, *answer);
            fakedev::net_close(fd);
        }
    }

    int m_fd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    int m_logins = 0;
    std::string m_exposure, m_fault;
    std::thread m_thread;
};

int bare_call(const char *pcEndpoint)
{
    struct soap *soap = soap_new();
    qx::setup_context(soap, qx::kDefaultTimeoutSeconds);
    QUVO_QX_EXPOSURE_CFG_S stCfg;
    std::memset(&stCfg, 0, sizeof stCfg);
    int r = soap_call_SDK_GetExposureCfg(soap, pcEndpoint, nullptr, "b0", 1, 0, &stCfg);
    soap_destroy(soap);
    soap_end(soap);
    soap_free(soap);
    return r;
}

ULONG export_call(const char *pcUserID)
{
    QUVO_QX_EXPOSURE_CFG_S stCfg;
    std::memset(&stCfg, 0, sizeof stCfg);
    return QX_SDK_GetExposureCfg(pcUserID, 1, 0, &stCfg);
}

/* Microseconds a call of each kind, alternating in rounds of 100. */
void measure(const char *pcWhat, const char *pcEndpoint, const char *pcUserID, int calls)
{
    double bare_s = 0, export_s = 0;
    int bare_failed = 0, export_failed = 0;
    for (int done = 0; done < calls; done += 100)
    {
        auto t0 = Clock::now();
        for (int i = 0; i < 100; ++i)
            bare_failed += bare_call(pcEndpoint) != SOAP_OK;
        auto t1 = Clock::now();
        for (int i = 0; i < 100; ++i)
            export_failed += export_call(pcUserID) != ERR_SDK_SUCCEED;
        auto t2 = Clock::now();
        bare_s += std::chrono::duration<double>(t1 - t0).count();
        export_s += std::chrono::duration<double>(t2 - t1).count();
    }
    int n = (calls + 99) / 100 * 100;
    std::printf("%-40s bare %7.1f us, export %7.1f us, export/bare %.3f (failed: %d bare, %d export)\n", pcWhat,
                bare_s * 1e6 / n, export_s * 1e6 / n, export_s / bare_s, bare_failed, export_failed);
}

bool login(uint16_t port, std::string *pId)
{
    QX_SDK_USER_LOGIN_INFO_S st;
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.szServerIP, "127.0.0.1");
    st.usServerPort = port;
    std::strcpy(st.szUserName, "admin");
    std::strcpy(st.szPassword, "admin");
    if (QX_SDK_Login(&st) != ERR_SDK_SUCCEED)
        return false;
    *pId = st.szUserID;
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    int calls = argc > 1 ? std::atoi(argv[1]) : 5000;
    FastServer server;
    qx::set_keepalive_interval(3600 * 1000); /* no sweep in the middle of a measurement */
    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED || server.port() == 0)
    {
        std::fprintf(stderr, "the library or the server does not start\n");
        return 1;
    }
    std::string id;
    if (!login(server.port(), &id))
    {
        std::fprintf(stderr, "no login\n");
        return 1;
    }
    std::string endpoint = "http://127.0.0.1:" + std::to_string(server.port());
    measure("warm-up:", endpoint.c_str(), id.c_str(), 500);
    measure("GetExposureCfg, 1 session:", endpoint.c_str(), id.c_str(), calls);

    /* 255 more sessions before it: the session called is in the last entry */
    QX_SDK_Logout(id.c_str());
    for (int i = 1; i < qx::kMaxUsers; ++i)
    {
        std::string other;
        if (!login(server.port(), &other))
        {
            std::fprintf(stderr, "login %d failed\n", i);
            return 1;
        }
    }
    if (!login(server.port(), &id) || QX_SDK_GetUserByUserID(id.c_str()) != &gastUserList[qx::kMaxUsers - 1].stUserInfo)
    {
        std::fprintf(stderr, "the last entry is not the session's\n");
        return 1;
    }
    measure("GetExposureCfg, 256 sessions, the last:", endpoint.c_str(), id.c_str(), calls);
    QX_SDK_Cleanup();
    return 0;
}
