/*
 * File transfer through the library against plain HTTP transfers of the same bytes, all
 * on 127.0.0.1, all from and to a file on the local disk:
 *   - upload: QX_SDK_SendFile (one MTOM attachment) vs a POST of the file's bytes;
 *   - download: QX_SDK_GetData with the inner-configuration write set vs a GET of the
 *     same number of bytes;
 *   - record download: QX_SDK_DownloadFileByTime (the record stream muxed into a
 *     transport-stream file as it arrives) vs a GET of the same record stream into a file
 *     followed by qx_tsmux on that file;
 *   - the peak resident memory of this process after each size, to show it flat in the
 *     file's size.
 * Two plain clients: "plain" moves the bytes in blocks of 64 KiB through stdio, "floor"
 * in blocks of 1 MiB with read() and write() on the file, the least a client can do.
 * The device is a small streaming peer in a child process (so that its memory is not
 * counted here) that discards what it receives and generates or reads what it sends.
 * Prints figures; asserts nothing.
 * Each figure is the median of the rounds (7 unless told), the clients taken in turns in
 * each round (so that a change in the machine's load hits them alike). Before each timed
 * run the file system of the folder is written back, untimed: otherwise the writeback of
 * the file that one run leaves dirty falls on the run after it (its file's truncation and
 * writes wait for the disk), and the order of the turns, not the client, decides the
 * figure. The record stream
 * for the record download has the larger size; the peak memory after the 16 MiB and the
 * larger transfers is printed before the record download, which adds its muxer.
 *   bench_transfer [MiB=256] [folder=/tmp] [rounds=7]
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "qx_sdk_attach.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_user_list.h"
#include "record_gen.h"
#include "record_writer.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr char kBoundary[] = "==bench-boundary==";
constexpr size_t kBlock = 64 * 1024;      /* the plain client's block */
constexpr size_t kFloorBlock = 1 << 20;   /* the floor client's block, and the peer's */
constexpr char kRecordName[] = "/mnt/sd/record/bench.rec";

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
    static std::vector<char> block(kFloorBlock, 'q');
    while (n > 0)
    {
        size_t k = n < block.size() ? static_cast<size_t>(n) : block.size();
        if (!send_all(fd, block.data(), k))
            return false;
        n -= k;
    }
    return true;
}

/* Sends the bytes of a file from offset on. */
bool send_file(int fd, const std::string &path, unsigned long long offset)
{
    static std::vector<char> block(kFloorBlock);
    int in = open(path.c_str(), O_RDONLY);
    if (in < 0 || lseek(in, static_cast<off_t>(offset), SEEK_SET) < 0)
        return false;
    ssize_t n;
    bool ok = true;
    while (ok && (n = read(in, block.data(), block.size())) > 0)
        ok = send_all(fd, block.data(), static_cast<size_t>(n));
    close(in);
    return ok;
}

unsigned long long file_size(const std::string &path)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    const long n = std::ftell(f);
    std::fclose(f);
    return n > 0 ? static_cast<unsigned long long>(n) : 0;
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
    static std::vector<char> chunk_buf(kFloorBlock);
    char *chunk = chunk_buf.data();
    const size_t chunk_size = chunk_buf.size();
    std::string buf;
    size_t hend;
    while ((hend = buf.find("\r\n\r\n")) == std::string::npos)
    {
        ssize_t n = recv(fd, chunk, chunk_size, 0);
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
                ssize_t n = recv(fd, chunk, chunk_size, 0);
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
                    ssize_t n = recv(fd, chunk, chunk_size, 0);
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
        ssize_t n = recv(fd, chunk, chunk_size, 0);
        if (n <= 0)
            return false;
        if (start->size() < 65536)
            start->append(chunk, static_cast<size_t>(n));
        got += static_cast<unsigned long long>(n);
    }
    return true;
}

const std::string kEnvelopeStart = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
                                   "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">";

std::string soap_answer(const std::string &body)
{
    std::string env = kEnvelopeStart + "<SOAP-ENV:Body>" + body + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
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

/* The MTOM answer of "SDK-GetData": the envelope, then the attachment id of size bytes
 * that send_data sends. */
void answer_get_data(int fd, const char *id, unsigned long long size, const std::function<bool()> &send_data)
{
    const std::string env =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xop=\"http://www.w3.org/2004/08/xop/include\" xmlns:xmime4=\"http://www.w3.org/2004/11/xmlmime\" "
        "xmlns:wsse=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd\" "
        "xmlns:wsu=\"http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd\">"
        "<SOAP-ENV:Header><wsse:Security><wsse:UsernameToken wsu:Id=\"bench\"/></wsse:Security></SOAP-ENV:Header>"
        "<SOAP-ENV:Body><QUVO-QX-SDK-MIME-DATA-S xmime4:contentType=\"*/*\"><xop:Include href=\"cid:" +
        std::string(id) + "\"/></QUVO-QX-SDK-MIME-DATA-S></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const std::string delim = std::string("--") + kBoundary;
    const std::string first = delim + "\r\nContent-Type: application/xop+xml; type=\"text/xml\"\r\nContent-ID: <root>\r\n\r\n" +
                              env + "\r\n" + delim + "\r\nContent-Type: */*\r\nContent-ID: <" + id + ">\r\n\r\n";
    const std::string last = "\r\n" + delim + "--\r\n";
    const unsigned long long length = first.size() + size + last.size();
    send_text(fd, "HTTP/1.1 200 OK\r\nContent-Type: multipart/related; boundary=\"" + std::string(kBoundary) +
                      "\"; type=\"application/xop+xml\"; start=\"<root>\"\r\nContent-Length: " +
                      std::to_string(length) + "\r\nConnection: close\r\n\r\n" + first);
    send_data();
    send_text(fd, last);
}

/* The peer: size bytes for the plain transfers, the record file at record_path (its
 * header of kRecordHeaderBytes, then the record stream). */
[[noreturn]] void serve(int listen_fd, unsigned long long size, const std::string &record_path)
{
    const unsigned long long record_size = file_size(record_path);
    const unsigned long long header = qx::tsmux::kRecordHeaderBytes;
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
            else if (head.compare(0, 11, "GET /record") == 0)
            {
                /* the record stream after the file's header: what qx_tsmux takes */
                send_text(fd, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(record_size - header) +
                                  "\r\nConnection: close\r\n\r\n");
                send_file(fd, record_path, header);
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
            else if (start.find("SDK-GetData") != std::string::npos &&
                     start.find("QX-SDK-FILE-RECORD") != std::string::npos)
                answer_get_data(fd, "bench.rec", record_size, [&] { return send_file(fd, record_path, 0); });
            else if (start.find("SDK-GetData") != std::string::npos)
                answer_get_data(fd, "AutoTrackCfg.txt", size, [&] { return send_pattern(fd, size); });
            else if (start.find("SDK-GetRecordFileNameByTime") != std::string::npos)
                send_text(fd, soap_answer("<QX-SDK-RECORD-FILE-NAME-S>" +
                                          char_array("szRecordFileName", kRecordName, 256) +
                                          "</QX-SDK-RECORD-FILE-NAME-S>"));
            else if (start.find("SDK-ChangeKeepAliveCheck") != std::string::npos)
                send_text(fd, soap_answer("<SDK-ChangeKeepAliveCheckResponse><pulResult>0</pulResult>"
                                          "</SDK-ChangeKeepAliveCheckResponse>"));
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

/* The HTTP side of both clients. A POST of size bytes that read(p, n) supplies (the
 * count, 0 at the end), sent in blocks of buf; true when the peer answered. */
template <class Read> bool post_blob(unsigned short port, unsigned long long size, std::vector<char> &buf, Read &&read)
{
    int fd = connect_to(port);
    if (fd < 0)
        return false;
    send_text(fd, "POST /blob HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(size) + "\r\n\r\n");
    size_t n;
    while ((n = read(buf.data(), buf.size())) > 0)
        send_all(fd, buf.data(), n);
    char answer[256];
    bool ok = recv(fd, answer, sizeof answer, 0) > 0;
    close(fd);
    return ok;
}

/* A GET of what whose body, received in blocks of buf, goes to write(p, n) (false: not
 * all of it was kept); true when all of it was kept and it had size bytes. */
template <class Write>
bool get_blob(unsigned short port, const char *what, unsigned long long size, std::vector<char> &buf, Write &&write)
{
    int fd = connect_to(port);
    if (fd < 0)
        return false;
    send_text(fd, std::string("GET ") + what + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
    std::string head;
    unsigned long long got = 0;
    bool in_body = false;
    bool ok = true;
    ssize_t n;
    while ((n = recv(fd, buf.data(), buf.size(), 0)) > 0)
    {
        const char *p = buf.data();
        size_t len = static_cast<size_t>(n);
        if (!in_body)
        {
            head.append(p, len);
            size_t e = head.find("\r\n\r\n");
            if (e == std::string::npos)
                continue;
            in_body = true;
            p = head.data() + e + 4;
            len = head.size() - e - 4;
        }
        ok = write(p, len) && ok;
        got += len;
    }
    close(fd);
    return ok && got == size;
}

/* The plain client: 64 KiB blocks through stdio. */
bool plain_upload(unsigned short port, const std::string &path, unsigned long long size)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    std::vector<char> buf(kBlock);
    bool ok = post_blob(port, size, buf, [f](char *p, size_t n) { return std::fread(p, 1, n, f); });
    std::fclose(f);
    return ok;
}

bool plain_download(unsigned short port, const char *what, const std::string &path, unsigned long long size)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    std::vector<char> buf(kBlock);
    bool ok = get_blob(port, what, size, buf, [f](const char *p, size_t n) { return std::fwrite(p, 1, n, f) == n; });
    std::fclose(f);
    return ok;
}

bool write_all(int fd, const char *p, size_t n)
{
    while (n > 0)
    {
        ssize_t w = write(fd, p, n);
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

/* The floor: 1 MiB blocks, read() and write() on the file, no stdio. */
bool floor_upload(unsigned short port, const std::string &path, unsigned long long size)
{
    int in = open(path.c_str(), O_RDONLY);
    if (in < 0)
        return false;
    static std::vector<char> buf(kFloorBlock);
    bool ok = post_blob(port, size, buf, [in](char *p, size_t n) {
        ssize_t r = read(in, p, n);
        return r > 0 ? static_cast<size_t>(r) : 0;
    });
    close(in);
    return ok;
}

bool floor_download(unsigned short port, const char *what, const std::string &path, unsigned long long size)
{
    int out = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0)
        return false;
    static std::vector<char> buf(kFloorBlock);
    bool ok = get_blob(port, what, size, buf, [out](const char *p, size_t n) { return write_all(out, p, n); });
    close(out);
    return ok;
}

/* qx_tsmux INPUT OUTPUT, as a program of its own. */
bool run_tsmux(const std::string &in, const std::string &out)
{
    pid_t pid = fork();
    if (pid == 0)
    {
        execl(QX_BENCH_TSMUX, QX_BENCH_TSMUX, in.c_str(), out.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/* ---------------------------------------------------------------------------------- */
/* The record download                                                                */
/* ---------------------------------------------------------------------------------- */

std::mutex g_report_mutex;
std::condition_variable g_report_cond;
bool g_reported = false;
ULONG g_report_value = 0;

VOID QX_SDK_STDCALL on_report(const CHAR *, ULONG ulType, VOID *pParam)
{
    if (ulType != QX_SDK_REPORT_DOWNLOAD_RESULT)
        return;
    std::lock_guard<std::mutex> lock(g_report_mutex);
    g_report_value = *static_cast<ULONG *>(pParam);
    g_reported = true;
    g_report_cond.notify_all();
}

/* A record download by time into path, until its report; true for a success. */
bool record_download(const char *user_id, const std::string &path)
{
    {
        std::lock_guard<std::mutex> lock(g_report_mutex);
        g_reported = false;
    }
    const QUVO_QX_TIME_S from{2026, 12, 1, 10, 0, 0, 2, 0};
    const QUVO_QX_TIME_S to{2026, 12, 1, 10, 5, 0, 2, 0};
    if (QX_SDK_DownloadFileByTime(user_id, 0, 0, from, to, path.c_str()) != ERR_SDK_SUCCEED)
        return false;
    std::unique_lock<std::mutex> lock(g_report_mutex);
    g_report_cond.wait(lock, [] { return g_reported; });
    const bool ok = g_report_value == ERR_SDK_SUCCEED;
    lock.unlock();
    /* the download's threads end right after the report */
    for (int i = 0; i < 1000 && QX_SDK_GetUserByUserID(user_id)->stDownloadInfo.bDownloading; ++i)
        usleep(1000);
    return ok;
}

/* A record file of at least mib MiB of record stream: a header that the download drops,
 * then a made-up H.264 stream with audio between its frames, repeated on in time. Made
 * by a child process, whose memory is not counted here. */
void make_record_file(const std::string &path, unsigned long long mib)
{
    const pid_t pid = fork();
    if (pid != 0)
    {
        if (pid > 0)
            waitpid(pid, nullptr, 0);
        return;
    }
    FILE *f = std::fopen(path.c_str(), "wb");
    std::vector<char> header(qx::tsmux::kRecordHeaderBytes, '\0');
    std::fwrite(header.data(), 1, header.size(), f);
    const std::vector<uint8_t> es = qx::recgen::MadeUpH264(250);
    qx::recgen::Options opt;
    opt.uiParts = 2;
    opt.uiAudioEvery = 2;
    unsigned long long written = 0;
    const auto out = [&](const uint8_t *d, size_t n) {
        std::fwrite(d, 1, n, f);
        written += n;
    };
    while (written < mib * 1024ull * 1024ull)
    {
        const size_t frames = qx::recgen::Generate(es.data(), es.size(), opt, out);
        opt.ulFirstDts += static_cast<uint32_t>(frames) * opt.ulDtsStep;
    }
    std::fclose(f);
    _exit(0);
}

bool same_bytes(const std::string &a, const std::string &b)
{
    FILE *fa = std::fopen(a.c_str(), "rb");
    FILE *fb = std::fopen(b.c_str(), "rb");
    bool same = fa && fb;
    std::vector<char> x(kFloorBlock), y(kFloorBlock);
    while (same)
    {
        const size_t na = std::fread(x.data(), 1, x.size(), fa);
        const size_t nb = std::fread(y.data(), 1, y.size(), fb);
        same = na == nb && std::memcmp(x.data(), y.data(), na) == 0;
        if (na == 0)
            break;
    }
    if (fa)
        std::fclose(fa);
    if (fb)
        std::fclose(fb);
    return same;
}

/* ---------------------------------------------------------------------------------- */

int g_rounds = 7;
int g_folder_fd = -1; /* the folder, whose file system is written back before each run */

/* The clients taken in turns, g_rounds times; the median time of each in seconds, ok when
 * every run succeeded. */
struct Timing
{
    std::vector<double> median;
    bool ok = true;
};
Timing medians_of(const std::vector<std::function<bool()>> &clients)
{
    std::vector<std::vector<double>> t(clients.size());
    Timing out;
    for (int i = 0; i < g_rounds; ++i)
        for (size_t c = 0; c < clients.size(); ++c)
        {
            if (g_folder_fd >= 0)
                (void)syncfs(g_folder_fd);
            auto t0 = Clock::now();
            out.ok = clients[c]() && out.ok;
            t[c].push_back(std::chrono::duration<double>(Clock::now() - t0).count());
        }
    for (std::vector<double> &v : t)
    {
        std::sort(v.begin(), v.end());
        out.median.push_back(v[v.size() / 2]);
    }
    return out;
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

/* One line of figures: each client's rate, and the library's share of the floor's. */
void print_rates(unsigned long long mib, const char *what, double mb, const Timing &t)
{
    std::printf("%6llu MiB  %-9s floor %7.1f MiB/s  plain %7.1f MiB/s  library %7.1f MiB/s  (%.2f of the floor)%s\n",
                mib, what, mb / t.median[0], mb / t.median[1], mb / t.median[2], t.median[0] / t.median[2],
                t.ok ? "" : "  FAILED");
}

void run_size(unsigned long long mib, const std::string &folder, bool with_record)
{
    const unsigned long long size = mib * 1024ull * 1024ull;
    const std::string up = folder + "/qx_bench_upload.bin";
    const std::string down_dir = folder + "/qx_bench_down";
    const std::string record = folder + "/qx_bench_record.rec";
    (void)QUVO_SDK_mkdir(down_dir.c_str(), 0);
    make_file(up, size);
    if (with_record)
        make_record_file(record, mib);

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
        serve(listen_fd, size, with_record ? record : "");
    close(listen_fd);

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
    const double mb = static_cast<double>(size) / (1024.0 * 1024.0);

    const Timing up_t = medians_of({
        [&] { return floor_upload(port, up, size); },
        [&] { return plain_upload(port, up, size); },
        [&] { return QX_SDK_SendFile(login.szUserID, "Inner_Config", up.c_str()) == ERR_SDK_SUCCEED; },
    });
    print_rates(mib, "upload:", mb, up_t);
    const Timing down_t = medians_of({
        [&] { return floor_download(port, "/blob", down_dir + "/floor.bin", size); },
        [&] { return plain_download(port, "/blob", down_dir + "/plain.bin", size); },
        [&] {
            return QX_SDK_GetData(login.szUserID, "127.0.0.1", port, QX_SDK_FILE_AUTOTRACK_CFG, "AutoTrackCfg.txt", 0,
                                  QX_SDK_MimeWriteOpenInnerConfig, QX_SDK_MimeWrite,
                                  QX_SDK_MimeWriteClose) == ERR_SDK_SUCCEED;
        },
    });
    print_rates(mib, "download:", mb, down_t);
    std::printf("%6llu MiB  peak RSS of this process so far: %ld KiB\n", mib, peak_rss_kib());

    if (with_record)
    {
        const unsigned long long stream = file_size(record) - qx::tsmux::kRecordHeaderBytes;
        const std::string saved = down_dir + "/plain.rec";
        const std::string plain_ts = down_dir + "/plain.ts";
        const std::string library_ts = down_dir + "/library.ts";
        const Timing rec_t = medians_of({
            [&] { return floor_download(port, "/record", saved, stream) && run_tsmux(saved, plain_ts); },
            [&] { return record_download(login.szUserID, library_ts); },
        });
        const double rec_mb = static_cast<double>(stream) / 1e6;
        std::printf("%6llu MiB  record download of %.1f MB into %.1f MB of TS: floor download + qx_tsmux %.3f s, "
                    "library %.3f s  (%.2f of download + mux)%s%s\n",
                    mib, rec_mb, static_cast<double>(file_size(library_ts)) / 1e6, rec_t.median[0], rec_t.median[1],
                    rec_t.median[0] / rec_t.median[1], rec_t.ok ? "" : "  FAILED",
                    same_bytes(plain_ts, library_ts) ? "" : "  (the two TS files differ)");
        std::printf("%6llu MiB  peak RSS of this process so far: %ld KiB\n", mib, peak_rss_kib());
        for (const std::string &p : {saved, plain_ts, library_ts})
            std::remove(p.c_str());
        std::remove(record.c_str());
    }
    QX_SDK_Logout(login.szUserID);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::remove(up.c_str());
    for (const char *name : {"/floor.bin", "/plain.bin", "/AutoTrackCfg.txt"})
        std::remove((down_dir + name).c_str());
    rmdir(down_dir.c_str());
}
} // namespace

int main(int argc, char **argv)
{
    const unsigned long long mib = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 256;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    if (argc > 3)
        g_rounds = std::max(1, std::atoi(argv[3]));
    g_folder_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    signal(SIGPIPE, SIG_IGN);
    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
        return 1;
    QX_SDK_RegReportCallBack(on_report);
    std::printf("file transfer on 127.0.0.1, library (one MTOM attachment) against plain HTTP, from and to %s; "
                "median of %d rounds\n",
                folder.c_str(), g_rounds);
    /* a small size first: the peak memory must not grow with the larger one */
    run_size(mib >= 64 ? 16 : 1, folder, false);
    run_size(mib, folder, true);
    QX_SDK_Cleanup();
    if (g_folder_fd >= 0)
        close(g_folder_fd);
    return 0;
}
