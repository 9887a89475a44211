/*
 * The platform layer on POSIX systems.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <thread>

#include "qx_platform.h"

namespace
{
struct Sem
{
    std::mutex mutex;
    std::condition_variable cond;
    unsigned long count = 0;
};

static_assert(sizeof(std::mutex) <= sizeof(QUVO_SDK_MUTEX_S::aucStorage), "mutex storage too small");
static_assert(alignof(std::mutex) <= 16, "mutex storage misaligned");
static_assert(sizeof(Sem) <= sizeof(QUVO_SDK_SEM_S::aucStorage), "semaphore storage too small");
static_assert(alignof(Sem) <= 16, "semaphore storage misaligned");

std::mutex *as_mutex(QUVO_SDK_MUTEX_S *p)
{
    return std::launder(reinterpret_cast<std::mutex *>(p->aucStorage));
}

Sem *as_sem(QUVO_SDK_SEM_S *p)
{
    return std::launder(reinterpret_cast<Sem *>(p->aucStorage));
}

struct ThreadStart
{
    QUVO_SDK_THR_PROC_PF pfProc;
    void *pArg;
};

void *thread_entry(void *p)
{
    ThreadStart start = *static_cast<ThreadStart *>(p);
    delete static_cast<ThreadStart *>(p);
    (void)start.pfProc(start.pArg);
    return nullptr;
}

std::atomic<LONG> gNextThreadHandle{1};
} // namespace

ULONG QUVO_SDK_mutex_init(ULONG, ULONG, QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    new (pstMutex->aucStorage) std::mutex();
    return 0;
}

ULONG QUVO_SDK_mutex_lock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    as_mutex(pstMutex)->lock();
    return 0;
}

ULONG QUVO_SDK_mutex_unlock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    as_mutex(pstMutex)->unlock();
    return 0;
}

ULONG QUVO_SDK_mutex_destroy(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    as_mutex(pstMutex)->~mutex();
    return 0;
}

ULONG QUVO_SDK_sem_init(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    new (pstSem->aucStorage) Sem();
    return 0;
}

ULONG QUVO_SDK_sem_post(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 357;
    Sem *s = as_sem(pstSem);
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    s->cond.notify_one();
    return 0;
}

ULONG QUVO_SDK_sem_timedwait(QUVO_SDK_SEM_S *pstSem, ULONG ulMilliseconds, ULONG bForever)
{
    if (!pstSem)
        return 1;
    Sem *s = as_sem(pstSem);
    std::unique_lock<std::mutex> lock(s->mutex);
    auto ready = [s] { return s->count > 0; };
    if (bForever && ulMilliseconds == 0)
        s->cond.wait(lock, ready);
    else if (!s->cond.wait_for(lock, std::chrono::milliseconds(ulMilliseconds), ready))
        return 1;
    --s->count;
    return 0;
}

ULONG QUVO_SDK_sem_destroy(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    as_sem(pstSem)->~Sem();
    return 0;
}

LONG QUVO_SDK_thr_create(QUVO_SDK_THR_PROC_PF pfProc, void *pArg, ULONG, ULONG, ULONG, ULONG)
{
    if (!pfProc)
        return -1;
    auto *start = new (std::nothrow) ThreadStart{pfProc, pArg};
    if (!start)
        return -1;
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0)
    {
        delete start;
        return -1;
    }
    pthread_attr_setdetachstate(&attr, PTHREAD_CREATE_DETACHED);
    pthread_attr_setstacksize(&attr, QUVO_SDK_THREAD_STACK_SIZE);
    pthread_t tid;
    int err = pthread_create(&tid, &attr, thread_entry, start);
    pthread_attr_destroy(&attr);
    if (err != 0)
    {
        delete start;
        return -1;
    }
    LONG h = gNextThreadHandle.fetch_add(1);
    if (h < 0) /* keep handles non-negative after a wrap */
    {
        gNextThreadHandle = 1;
        h = 1;
    }
    return h;
}

void QUVO_SDK_thr_close(LONG)
{
    /* threads are detached; a handle holds no resource */
}

void QUVO_SDK_sleep(ULONG ulSeconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(ulSeconds));
}

void QUVO_SDK_msleep(ULONG ulMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ulMilliseconds));
}

ULONG *QUVO_SDK_localtime(ULONG aulTime[QUVO_SDK_TM_COUNT])
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    time_t t = ts.tv_sec;
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    localtime_r(&t, &stTm);
    aulTime[QUVO_SDK_TM_MSEC] = static_cast<ULONG>(ts.tv_nsec / 1000000);
    aulTime[QUVO_SDK_TM_SEC] = static_cast<ULONG>(stTm.tm_sec);
    aulTime[QUVO_SDK_TM_MIN] = static_cast<ULONG>(stTm.tm_min);
    aulTime[QUVO_SDK_TM_HOUR] = static_cast<ULONG>(stTm.tm_hour);
    aulTime[QUVO_SDK_TM_MDAY] = static_cast<ULONG>(stTm.tm_mday);
    aulTime[QUVO_SDK_TM_MON] = static_cast<ULONG>(stTm.tm_mon + 1);
    aulTime[QUVO_SDK_TM_YEAR] = static_cast<ULONG>(stTm.tm_year + 1900);
    aulTime[QUVO_SDK_TM_WDAY] = static_cast<ULONG>(stTm.tm_wday);
    aulTime[QUVO_SDK_TM_YDAY] = static_cast<ULONG>(stTm.tm_yday);
    aulTime[QUVO_SDK_TM_ISDST] = static_cast<ULONG>(stTm.tm_isdst > 0 ? 1 : 0);
    aulTime[QUVO_SDK_TM_RESERVED] = 0;
    return aulTime;
}

int QUVO_SDK_snprintf(char *pcBuf, size_t ulSize, const char *pcFormat, ...)
{
    if (!pcBuf || ulSize == 0)
        return -1;
    va_list ap;
    va_start(ap, pcFormat);
    int n = std::vsnprintf(pcBuf, ulSize, pcFormat, ap);
    va_end(ap);
    pcBuf[ulSize - 1] = '\0';
    return n;
}

void QUVO_SDK_closesocket(LONG lSocket)
{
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
    int reuse = 1;
    socklen_t len = sizeof reuse;
    if (::getsockopt(static_cast<int>(lSocket), SOL_SOCKET, SO_REUSEADDR, &reuse, &len) != 0)
        reuse = 1;
    if (pbValue)
        *pbValue = reuse ? 0 : 1;
    return err;
}

int socket_bind_any(LONG lSocket, unsigned short usPort)
{
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(usPort);
    if (::bind(static_cast<int>(lSocket), reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) != 0)
        return errno;
    return 0;
}

int socket_last_error()
{
    return errno;
}

bool ipv4_parse(const char *pcText, uint32_t *pulAddr)
{
    if (!pcText || !pulAddr)
        return false;
    struct in_addr a;
    if (::inet_pton(AF_INET, pcText, &a) != 1)
        return false;
    *pulAddr = a.s_addr;
    return true;
}

bool random_bytes(void *pBuf, size_t ulLen)
{
    unsigned char *p = static_cast<unsigned char *>(pBuf);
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
    gmtime_r(&t, &stTm);
    *piYear = stTm.tm_year + 1900;
    *piMon = stTm.tm_mon + 1;
    *piDay = stTm.tm_mday;
    *piHour = stTm.tm_hour;
    *piMin = stTm.tm_min;
    *piSec = stTm.tm_sec;
}
} // namespace qxp
