/*
 * File transfer through the library against a plain HTTP transfer of the same bytes,
 * both on 127.0.0.1, both from and to a file on the local disk:
 *   - upload: QX_SDK_SendFile (one MTOM attachment) vs a POST of the file's bytes;
 *   - download: QX_SDK_GetData with the inner-configuration write set vs a GET of the
 *     same number of bytes;
 *   - the peak resident memory of this process after each size, to show it flat in the
 *     file's size.
 * The device is a small streaming peer in a child process (so that its memory is not
 * counted here) that discards what it receives and generates what it sends.
 * Prints figures; asserts nothing.
 * Each figure is the best of five runs, the plain transfer and the library's taken in turns.
 *   bench_transfer [MiB=256] [folder=/tmp]
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "qx_sdk_attach.h"
#include "qx_sdk_core.h"
#include "qx_sdk_ipc.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr char kBoundary[] = "==bench-boundary==";
constexpr size_t kBlock = 64 * 1024;

/* ---------------------------------------------------------------------------------- */
/* The streaming peer                                                                 */
/* ---------------------------------------------------------------------------------- */

bool send_all(int fd, const char *p, size_t n)
{
    while (n > 0)
    {
        ssize_t w = send(fd, p, n, MSG_NOSIGNAL);
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

bool send_text(int fd, const std::string &s)
{
    return send_all(fd, s.data(), s.size());
}

/* Sends n bytes of a fixed pattern. */
bool send_pattern(int fd, unsigned long long n)
{
    static std::vector<char> block(kBlock, 'q');
    while (n > 0)
    {
        size_t k = n < block.size() ? static_cast<size_t>(n) : block.size();
        if (!send_all(fd, block.data(), k))
            return false;
        n -= k;
    }
    return true;
}

std::string header_value(const std::string &head, const char *name)
{
    std::string lower = head;
    for (char &c : lower)
        c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    std::string key = std::string("\r\n") + name + ":";
    size_t p = lower.find(key);
    if (p == std::string::npos)
        return "";
    p += key.size();
    size_t e = head.find("\r\n", p);
    std::string v = head.substr(p, e - p);
    v.erase(0, v.find_first_not_of(' '));
    return v;
}

/* Reads one request: its head and the first bytes of its body kept, the rest discarded.
 * False when the peer closed. */
bool read_request(int fd, std::string *head, std::string *start)
{
    std::string buf;
    char chunk[kBlock];
    size_t hend;
    while ((hend = buf.find("\r\n\r\n")) == std::string::npos)
    {
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buf.append(chunk, static_cast<size_t>(n));
    }
    *head = buf.substr(0, hend + 2);
    std::string body = buf.substr(hend + 4);
    if (strcasecmp(header_value(*head, "transfer-encoding").c_str(), "chunked") == 0)
    {
        /* keep the start, discard the rest: parse chunk by chunk */
        std::string pending = body;
        size_t kept = 0;
        start->clear();
        for (;;)
        {
            size_t le;
            while ((le = pending.find("\r\n")) == std::string::npos)
            {
                ssize_t n = recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0)
                    return false;
                pending.append(chunk, static_cast<size_t>(n));
            }
            unsigned long long size = std::strtoull(pending.substr(0, le).c_str(), nullptr, 16);
            pending.erase(0, le + 2);
            unsigned long long left = size + 2;
            while (left > 0)
            {
                if (pending.empty())
                {
                    ssize_t n = recv(fd, chunk, sizeof chunk, 0);
                    if (n <= 0)
                        return false;
                    pending.assign(chunk, static_cast<size_t>(n));
                }
                size_t take = pending.size() < left ? pending.size() : static_cast<size_t>(left);
                if (kept < 65536)
                {
                    start->append(pending, 0, take);
                    kept += take;
                }
                pending.erase(0, take);
                left -= take;
            }
            if (size == 0)
                return true;
        }
    }
    unsigned long long length = std::strtoull(header_value(*head, "content-length").c_str(), nullptr, 10);
    *start = body.substr(0, 65536);
    unsigned long long got = body.size();
    while (got < length)
    {
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        if (start->size() < 65536)
            start->append(chunk, static_cast<size_t>(n));
        got += static_cast<unsigned long long>(n);
    }
    return true;
}

std::string soap_answer(const std::string &body)
{
    std::string env = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
                      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>" +
                      body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(env.size()) +
           "\r\nConnection: close\r\n\r\n" + env;
}

std::string char_array(const char *name, const std::string &text, size_t n)
{
    std::string out = std::string("<") + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"CHAR[" +
                      std::to_string(n) + "]\">";
    for (size_t i = 0; i < n; ++i)
        out += "<item>" + std::to_string(i < text.size() ? text[i] : 0) + "</item>";
    return out + "</" + name + ">";
}

void answer_get_data(int fd, unsigned long long size)
{
    const std::string env =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" xmlns:xmime4=\"http://www.w3.org/2004/11/xmlmime\" "
        "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
        "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
        "<SOAP-ENV:Header><wsse:Security><wsse:UsernameToken wsu:Id=\"bench\"/></wsse:Security></SOAP-ENV:Header>"
        "<SOAP-ENV:Body><QUVO-QX-SDK-MIME-DATA-S xmime4:contentType=\"*/*\"><xop:Include href=\"cid:AutoTrackCfg.txt\"/>"
        "</QUVO-QX-SDK-MIME-DATA-S></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const std::string delim = std::string("--") + kBoundary;
    const std::string first = delim + "\r\nContent-Type: application/xop+xml; type=\"text/xml\"\r\nContent-ID: <root>\r\n\r\n" +
                              env + "\r\n" + delim + "\r\nContent-Type: */*\r\nContent-ID: <AutoTrackCfg.txt>\r\n\r\n";
    const std::string last = "\r\n" + delim + "--\r\n";
    const unsigned long long length = first.size() + size + last.size();
    send_text(fd, "HTTP/1.1 200 OK\r\nContent-Type: multipart/related; boundary=\"" + std::string(kBoundary) +
                      "\"; type=\"application/xop+xml\"; start=\"<root>\"\r\nContent-Length: " +
                      std::to_string(length) + "\r\nConnection: close\r\n\r\n" + first);
    send_pattern(fd, size);
    send_text(fd, last);
}

[[noreturn]] void serve(int listen_fd, unsigned long long size)
{
    for (;;)
    {
        int fd = accept(listen_fd, nullptr, nullptr);
        if (fd < 0)
            continue;
        std::string head, start;
        if (read_request(fd, &head, &start))
        {
            if (head.compare(0, 9, "GET /blob") == 0)
            {
                send_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(size) +
                                  "\r\nConnection: close\r\n\r\n");
                send_pattern(fd, size);
            }
            else if (head.compare(0, 10, "POST /blob") == 0)
                send_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            else if (start.find("SDK-Login") != std::string::npos)
                send_text(fd, soap_answer("<QX-SDK-USER-LOGIN-INFO-S>" + char_array("szUserName", "admin", 64) +
                                          char_array("szPassword", "", 64) + char_array("szUserID", "bench", 48) +
                                          char_array("szServerIP", "127.0.0.1", 64) +
                                          "<usServerPort>0</usServerPort></QX-SDK-USER-LOGIN-INFO-S>"));
            else if (start.find("SDK-SendFile") != std::string::npos)
                send_text(fd, soap_answer("<QUVO-QX-SDK-MIME-KEY-S><ulKeyNum>1</ulKeyNum><aszKey>k</aszKey>"
                                          "</QUVO-QX-SDK-MIME-KEY-S>"));
            else if (start.find("SDK-GetData") != std::string::npos)
                answer_get_data(fd, size);
            else if (start.find("SDK-UserKeepAlive") != std::string::npos)
                send_text(fd, soap_answer("<SDK-UserKeepAliveResponse><plResult>0</plResult></SDK-UserKeepAliveResponse>"));
            else
                send_text(fd, soap_answer("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode>"
                                          "<faultstring>not here</faultstring></SOAP-ENV:Fault>"));
        }
        shutdown(fd, SHUT_RDWR);
        close(fd);
    }
}

/* ---------------------------------------------------------------------------------- */
/* The plain transfers                                                                */
/* ---------------------------------------------------------------------------------- */

int connect_to(unsigned short port)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0)
    {
        close(fd);
        return -1;
    }
    return fd;
}

bool plain_upload(unsigned short port, const std::string &path, unsigned long long size)
{
    int fd = connect_to(port);
    FILE *f = std::fopen(path.c_str(), "rb");
    if (fd < 0 || !f)
        return false;
    send_text(fd, "POST /blob HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n");
    std::vector<char> buf(kBlock);
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), f)) > 0)
        send_all(fd, buf.data(), n);
    std::fclose(f);
    char answer[256];
    bool ok = recv(fd, answer, sizeof answer, 0) > 0;
    close(fd);
    return ok;
}

bool plain_download(unsigned short port, const std::string &path, unsigned long long size)
{
    int fd = connect_to(port);
    FILE *f = std::fopen(path.c_str(), "wb");
    if (fd < 0 || !f)
        return false;
    send_text(fd, "GET /blob HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::vector<char> buf(kBlock);
    std::string head;
    unsigned long long got = 0;
    bool in_body = false;
    ssize_t n;
    while ((n = recv(fd, buf.data(), buf.size(), 0)) > 0)
    {
        if (!in_body)
        {
            head.append(buf.data(), static_cast<size_t>(n));
            size_t e = head.find("\r\n\r\n");
            if (e == std::string::npos)
                continue;
            in_body = true;
            std::fwrite(head.data() + e + 4, 1, head.size() - e - 4, f);
            got += head.size() - e - 4;
            continue;
        }
        std::fwrite(buf.data(), 1, static_cast<size_t>(n), f);
        got += static_cast<unsigned long long>(n);
    }
    std::fclose(f);
    close(fd);
    return got == size;
}

/* ---------------------------------------------------------------------------------- */

/* The plain transfer and the library's, taken in turns (so that a change in the machine's
 * load hits both alike), each the best of kRounds runs, in seconds; ok when every run
 * succeeded. */
constexpr int kRounds = 5;
struct Pair
{
    double plain = 0, library = 0;
    bool ok = true;
};
Pair seconds_of(const std::function<bool()> &plain, const std::function<bool()> &library)
{
    Pair best;
    for (int i = 0; i < kRounds; ++i)
        for (int which = 0; which < 2; ++which)
        {
            auto t0 = Clock::now();
            best.ok = (which == 0 ? plain() : library()) && best.ok;
            const double t = std::chrono::duration<double>(Clock::now() - t0).count();
            double &b = which == 0 ? best.plain : best.library;
            b = i == 0 || t < b ? t : b;
        }
    return best;
}

long peak_rss_kib()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

void make_file(const std::string &path, unsigned long long size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    std::vector<char> buf(kBlock);
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = static_cast<char>(i * 131u + 7u);
    for (unsigned long long left = size; left > 0;)
    {
        size_t k = left < buf.size() ? static_cast<size_t>(left) : buf.size();
        std::fwrite(buf.data(), 1, k, f);
        left -= k;
    }
    std::fclose(f);
}

void run_size(unsigned long long mib, const std::string &folder)
{
    const unsigned long long size = mib * 1024ull * 1024ull;
    int listen_fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(listen_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listen_fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
    listen(listen_fd, 16);
    socklen_t len = sizeof a;
    getsockname(listen_fd, reinterpret_cast<sockaddr *>(&a), &len);
    const unsigned short port = ntohs(a.sin_port);
    pid_t child = fork();
    if (child == 0)
        serve(listen_fd, size);
    close(listen_fd);

    const std::string up = folder + "/qx_bench_upload.bin";
    const std::string down_dir = folder + "/qx_bench_down";
    (void)QUVO_SDK_mkdir(down_dir.c_str(), 0);
    make_file(up, size);

    QX_SDK_USER_LOGIN_INFO_S login;
    std::memset(&login, 0, sizeof login);
    std::strcpy(login.szServerIP, "127.0.0.1");
    login.usServerPort = port;
    std::strcpy(login.szUserName, "admin");
    std::strcpy(login.szPassword, "admin");
    if (QX_SDK_Login(&login) != ERR_SDK_SUCCEED)
    {
        std::printf("login to the bench peer failed\n");
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return;
    }
    std::strcpy(QX_SDK_GetUserByUserID(login.szUserID)->szInnerConfigDir, (down_dir + "/").c_str());

    const Pair up_t = seconds_of([&] { return plain_upload(port, up, size); },
                                 [&] { return QX_SDK_SendFile(login.szUserID, "Inner_Config", up.c_str()) == ERR_SDK_SUCCEED; });
    const Pair down_t = seconds_of([&] { return plain_download(port, down_dir + "/plain.bin", size); },
                                   [&] {
                                       return QX_SDK_GetData(login.szUserID, "127.0.0.1", port, QX_SDK_FILE_AUTOTRACK_CFG,
                                                             "AutoTrackCfg.txt", 0, QX_SDK_MimeWriteOpenInnerConfig,
                                                             QX_SDK_MimeWrite, QX_SDK_MimeWriteClose) == ERR_SDK_SUCCEED;
                                   });
    const double mb = static_cast<double>(size) / (1024.0 * 1024.0);
    std::printf("%6llu MiB  upload:   plain %7.1f MiB/s  library %7.1f MiB/s  (%5.1f %%)%s\n", mib, mb / up_t.plain,
                mb / up_t.library, 100.0 * up_t.plain / up_t.library, up_t.ok ? "" : "  FAILED");
    std::printf("%6llu MiB  download: plain %7.1f MiB/s  library %7.1f MiB/s  (%5.1f %%)%s\n", mib, mb / down_t.plain,
                mb / down_t.library, 100.0 * down_t.plain / down_t.library, down_t.ok ? "" : "  FAILED");
    std::printf("%6llu MiB  peak RSS of this process so far: %ld KiB\n", mib, peak_rss_kib());
    QX_SDK_Logout(login.szUserID);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::remove(up.c_str());
    std::remove((down_dir + "/plain.bin").c_str());
    std::remove((down_dir + "/AutoTrackCfg.txt").c_str());
    rmdir(down_dir.c_str());
}
} // namespace

int main(int argc, char **argv)
{
    const unsigned long long mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 256;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    signal(SIGPIPE, SIG_IGN);
    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
        return 1;
    std::printf("file transfer on 127.0.0.1, library (one MTOM attachment) against plain HTTP, from and to %s\n",
                folder.c_str());
    /* a small size first: the peak memory must not grow with the larger one */
    run_size(mib >= 64 ? 16 : 1, folder);
    run_size(mib, folder);
    QX_SDK_Cleanup();
    return 0;
}
