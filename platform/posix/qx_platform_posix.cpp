/*
 * The platform layer on POSIX systems: what differs from other systems (thread creation,
 * local time, sockets, addresses, the random source, UTC). The portable parts are in
 * platform/qx_platform_common.cpp.
 */
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "qx_platform.h"
#include "qx_platform_native.h"

namespace
{
// Gives thread_main the signature that pthread_create expects; the thread's result is not used.
void *thread_entry(void *p)
{
    qxp::thread_main(static_cast<qxp::ThreadStart *>(p));
    return nullptr;
}
} // namespace

// Returns false when no thread was started; thread_entry has then not run, and pstStart is still
// the caller's to deal with.
bool qxp::native_thread_start(ThreadStart *pstStart, size_t ulStackSize)
{
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
        return false;
    // Nobody joins the thread and its id is dropped, so it must be detached for the system to
    // release its resources when it ends.
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    // The result is not checked: a size the system refuses leaves the default stack size in place.
    pthread_attr_setstacksize(&attr, ulStackSize);
    pthread_t tid;
    int err = pthread_create(&tid, &attr, thread_entry, pstStart);
    pthread_attr_destroy(&attr);
    return err == 0;
}

ULONG *QUVO_SDK_localtime(ULONG aulTime[QUVO_SDK_TM_COUNT])
{
    struct timespec ts;
    // Seconds and milliseconds come from one reading, so they cannot disagree at the turn of a
    // second. 987654321 ns become 987 ms.
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t t = ts.tv_sec;
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    localtime_r(&t, &stTm);
    qxp::fill_local_time(stTm, static_cast<unsigned int>(ts.tv_nsec / 1000000), aulTime);
    return aulTime;
}

void QUVO_SDK_closesocket(LONG lSocket)
{
    // Any negative handle, QX_INVALID_SOCKET among them, is ignored, so a socket that was never
    // opened may be passed.
    if (lSocket >= 0)
        (void)::close(static_cast<int>(lSocket));
}

namespace qxp
{
LONG socket_open(SockKind enKind)
{
    int fd = ::socket(AF_INET, enKind == SockKind::Tcp ? SOCK_STREAM : SOCK_DGRAM, 0);
    if (fd < 0)
        return QX_INVALID_SOCKET;
    return static_cast<LONG>(fd);
}

int socket_set_exclusive(LONG lSocket, int *pbValue)
{
    /* A Linux bind without SO_REUSEADDR / SO_REUSEPORT already refuses a port in use:
     * make sure neither is set and report the port as held exclusively. */
    int off = 0;
    int err = 0;
    if (::setsockopt(static_cast<int>(lSocket), SOL_SOCKET, SO_REUSEADDR, &off, sizeof off) != 0)
        err = errno;
    // Starts at 1 so that an option that cannot be read back is reported as not exclusive. The
    // returned error tells only of the setting, not of the reading back.
    int reuse = 1;
    socklen_t len = sizeof reuse;
    if (::getsockopt(static_cast<int>(lSocket), SOL_SOCKET, SO_REUSEADDR, &reuse, &len) != 0)
        reuse = 1;
    if (pbValue)
        *pbValue = reuse ? 0 : 1;
    return err;
}

int socket_listen_bind_option()
{
    // Only names the option; the caller sets it on the socket before its bind.
    return SO_REUSEADDR;
}

int socket_bind_any(LONG lSocket, unsigned short usPort)
{
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    // Port and address travel in network byte order: port 8080 (0x1F90) goes out as the bytes 1F
    // 90. Port 0 lets the system choose a free one.
    addr.sin_port = htons(usPort);
    if (::bind(static_cast<int>(lSocket), reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) != 0)
        return errno;
    return 0;
}

int socket_last_error()
{
    return errno;
}

namespace
{
/* Waits up to iMilliseconds for one of the poll events on the socket (an error or the end
 * counts too): 1 then, 0 when the time ran out, -1 when the wait itself failed. */
int socket_wait(LONG lSocket, short sEvents, int iMilliseconds)
{
    pollfd stPoll{static_cast<int>(lSocket), sEvents, 0};
    int r;
    // poll takes a negative time as no limit, so it is raised to 0, which only looks and returns
    // at once. A signal restarts the wait instead of being reported as a failure.
    do
        r = ::poll(&stPoll, 1, iMilliseconds < 0 ? 0 : iMilliseconds);
    while (r < 0 && errno == EINTR);
    return r > 0 ? 1 : r;
}
} // namespace

int socket_wait_readable(LONG lSocket, int iMilliseconds)
{
    return socket_wait(lSocket, POLLIN, iMilliseconds);
}

int socket_wait_writable(LONG lSocket, int iMilliseconds)
{
    return socket_wait(lSocket, POLLOUT, iMilliseconds);
}

long socket_recv_now(LONG lSocket, void *pBuf, size_t ulLen)
{
    // MSG_DONTWAIT applies to this one call, so it does not wait even on a socket left in blocking
    // mode.
    return static_cast<long>(::recv(static_cast<int>(lSocket), pBuf, ulLen, MSG_DONTWAIT));
}

long socket_send_now(LONG lSocket, const void *pBuf, size_t ulLen)
{
    // Without MSG_NOSIGNAL, writing to a connection the peer has closed would raise SIGPIPE, which
    // ends the process by default; this way the call fails with EPIPE. Fewer than ulLen bytes may
    // be taken, and the caller sends the rest.
    return static_cast<long>(::send(static_cast<int>(lSocket), pBuf, ulLen, MSG_DONTWAIT | MSG_NOSIGNAL));
}

bool socket_would_block(int iError)
{
    // EINTR is included because the receive and send calls above do not repeat themselves after a
    // signal.
    return iError == EAGAIN || iError == EWOULDBLOCK || iError == EINTR;
}

ConnectStart socket_connect_start(LONG lSocket, uint32_t ulAddr, unsigned short usPort)
{
    int fd = static_cast<int>(lSocket);
    // The present flags are read first, so that adding O_NONBLOCK does not clear the others.
    int iFlags = ::fcntl(fd, F_GETFL);
    if (iFlags < 0 || ::fcntl(fd, F_SETFL, iFlags | O_NONBLOCK) != 0)
        return ConnectStart::Failed;
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    // ulAddr is already in network byte order, as ipv4_parse delivers it; only the port is
    // converted.
    addr.sin_addr.s_addr = ulAddr;
    addr.sin_port = htons(usPort);
    if (::connect(fd, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) == 0)
        return ConnectStart::Connected;
    /* an interrupted connect goes on by itself, like one in progress */
    return errno == EINPROGRESS || errno == EINTR ? ConnectStart::Pending : ConnectStart::Failed;
}

int socket_wait_connected(LONG lSocket, int iMilliseconds)
{
    // A connect that ends makes the socket writable, whether it succeeded or not. A 1 therefore
    // only says that it is over; socket_connect_result tells how.
    return socket_wait(lSocket, POLLOUT, iMilliseconds);
}

int socket_connect_result(LONG lSocket)
{
    int err = 0;
    socklen_t len = sizeof err;
    // Reading SO_ERROR also clears it, so the outcome must be kept from the first call: a second
    // one may return 0 after a failed connect.
    if (::getsockopt(static_cast<int>(lSocket), SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return errno;
    return err;
}

int socket_set_nodelay(LONG lSocket)
{
    int on = 1;
    if (::setsockopt(static_cast<int>(lSocket), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0)
        return errno;
    return 0;
}

namespace
{
/* strerror_r comes in two forms: the XSI one returns 0 and fills the buffer, the GNU one
 * returns the text. */
[[maybe_unused]] const char *strerror_text(int iRet, const char *pcBuf)
{
    return iRet == 0 ? pcBuf : "unknown error";
}
[[maybe_unused]] const char *strerror_text(const char *pcText, const char *)
{
    return pcText;
}
} // namespace

const char *error_text(int iErr, char *pcBuf, size_t ulSize)
{
    if (!pcBuf || ulSize == 0)
        return "";
    pcBuf[0] = '\0';
    // The type that strerror_r returns picks the matching strerror_text at compile time; the other
    // form stays unused.
    const char *pcText = strerror_text(::strerror_r(iErr, pcBuf, ulSize), pcBuf);
    // The text may lie outside pcBuf, as a constant of the C library or "unknown error". It is
    // then copied in, cut to ulSize - 1 characters: a buffer of 8 bytes holds 7 and the NUL.
    if (pcText != pcBuf)
    {
        const size_t ulLen = strnlen(pcText, ulSize - 1);
        std::memmove(pcBuf, pcText, ulLen);
        pcBuf[ulLen] = '\0';
    }
    return pcBuf;
}

long socket_recv_from(LONG lSocket, void *pBuf, size_t ulLen, uint32_t *pulFrom)
{
    struct sockaddr_in addr;
    socklen_t addrLen = sizeof addr;
    std::memset(&addr, 0, sizeof addr);
    ssize_t n;
    // MSG_TRUNC makes the call return the datagram's real length: 2000 for one of 2000 bytes in a
    // buffer of 1500. The caller must compare the result with ulLen before using it as a count of
    // bytes in pBuf.
    do
        n = ::recvfrom(static_cast<int>(lSocket), pBuf, ulLen, MSG_TRUNC, reinterpret_cast<struct sockaddr *>(&addr),
                       &addrLen);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        return -1;
    // A sender that is not IPv4, or that was not filled in, is reported as address 0.
    if (pulFrom)
        *pulFrom = addr.sin_family == AF_INET ? addr.sin_addr.s_addr : 0;
    return static_cast<long>(n);
}

bool ipv4_parse(const char *pcText, uint32_t *pulAddr)
{
    if (!pcText || !pulAddr)
        return false;
    struct in_addr a;
    // inet_pton returns 0 for text that is no address and a negative value for an error; only 1
    // counts, and *pulAddr is untouched otherwise.
    if (::inet_pton(AF_INET, pcText, &a) != 1)
        return false;
    *pulAddr = a.s_addr;
    return true;
}

bool random_bytes(void *pBuf, size_t ulLen)
{
    unsigned char *p = static_cast<unsigned char *>(pBuf);
    // getrandom may deliver less than asked for, so the loop goes on behind what has arrived.
    // After false the buffer may be filled only in part and must not be used.
    while (ulLen > 0)
    {
        ssize_t n = ::getrandom(p, ulLen, 0);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        ulLen -= static_cast<size_t>(n);
    }
    return true;
}

int64_t utc_now()
{
    return static_cast<int64_t>(::time(nullptr));
}

void utc_breakdown(int64_t llTime, int *piYear, int *piMon, int *piDay, int *piHour, int *piMin, int *piSec)
{
    time_t t = static_cast<time_t>(llTime);
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    // struct tm counts years from 1900 and months from 0, hence the additions below.
    gmtime_r(&t, &stTm);
    *piYear = stTm.tm_year + 1900;
    *piMon = stTm.tm_mon + 1;
    *piDay = stTm.tm_mday;
    *piHour = stTm.tm_hour;
    *piMin = stTm.tm_min;
    *piSec = stTm.tm_sec;
}

bool civil_time_shift(CivilTime *pstTime, int64_t llSeconds)
{
    // Checked before timegm, which would silently turn 31 April into 1 May.
    if (!pstTime || !civil_time_valid(*pstTime))
        return false;
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    stTm.tm_year = pstTime->iYear - 1900;
    stTm.tm_mon = pstTime->iMon - 1;
    stTm.tm_mday = pstTime->iDay;
    stTm.tm_hour = pstTime->iHour;
    stTm.tm_min = pstTime->iMin;
    stTm.tm_sec = pstTime->iSec;
    time_t t = timegm(&stTm);
    /* a shift of more than 2^40 s lands outside the years anyway */
    if (llSeconds > INT64_C(1) << 40 || llSeconds < -(INT64_C(1) << 40))
        return false;
    // Working in seconds lets gmtime_r carry the date: 1 January 2026 01:30:00 shifted by -7200
    // becomes 31 December 2025 23:30:00.
    t += static_cast<time_t>(llSeconds);
    struct tm stOut;
    if (!gmtime_r(&t, &stOut))
        return false;
    CivilTime stResult{stOut.tm_year + 1900, stOut.tm_mon + 1, stOut.tm_mday, stOut.tm_hour, stOut.tm_min, stOut.tm_sec};
    // The result is checked apart from *pstTime, which is written only once it has passed.
    if (!civil_time_valid(stResult))
        return false;
    *pstTime = stResult;
    return true;
}
} // namespace qxp
