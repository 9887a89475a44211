/*
 * The platform layer on Windows: threads, locks and semaphores of the kernel, local time,
 * Winsock 2 sockets, addresses, the system's random source and UTC. The portable parts are
 * in platform/qx_platform_common.cpp.
 */
#include <winsock2.h>
#include <ws2tcpip.h>
#include <windows.h>
#include <bcrypt.h>
#include <process.h>
#include <sys/timeb.h>

#include <cstring>
#include <ctime>
#include <mutex>
#include <new>

#include "qx_platform.h"
#include "qx_sdk_ipc_errno.h"
#include "qx_platform_native.h"
#define QX_TOOLKIT_SELECT_IMPL
#include "qx_toolkit_select.h"

static_assert(sizeof(SRWLOCK) <= sizeof(QUVO_SDK_MUTEX_S::aucStorage), "mutex storage too small");
static_assert(sizeof(HANDLE) <= sizeof(QUVO_SDK_SEM_S::aucStorage), "semaphore storage too small");

namespace
{
unsigned __stdcall thread_entry(void *p)
{
    qxp::thread_main(static_cast<qxp::ThreadStart *>(p));
    return 0;
}

SRWLOCK *as_lock(QUVO_SDK_MUTEX_S *p)
{
    return reinterpret_cast<SRWLOCK *>(p->aucStorage);
}

HANDLE *as_sem(QUVO_SDK_SEM_S *p)
{
    return reinterpret_cast<HANDLE *>(p->aucStorage);
}

/* Winsock is started once for the sockets this layer opens itself (the local port
 * allocation may run before any SOAP context has started it) and is never stopped: a
 * further start only counts up the system's reference. */
bool winsock_ready()
{
    static std::once_flag once;
    static bool bReady = false;
    std::call_once(once, [] {
        WSADATA stData;
        bReady = WSAStartup(MAKEWORD(2, 2), &stData) == 0;
    });
    return bReady;
}
} // namespace

bool qxp::native_thread_start(ThreadStart *pstStart, size_t ulStackSize)
{
    /* _beginthreadex rather than CreateThread: the thread uses the C runtime. */
    uintptr_t h = _beginthreadex(nullptr, static_cast<unsigned>(ulStackSize), thread_entry, pstStart,
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (h == 0)
        return false;
    CloseHandle(reinterpret_cast<HANDLE>(h)); /* detached */
    return true;
}

/* ------------------------------------------------------------------------- */
/* Mutexes (slim reader/writer locks, taken exclusively) and semaphores.      */
/* ------------------------------------------------------------------------- */

ULONG QUVO_SDK_mutex_init(ULONG, ULONG, QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    InitializeSRWLock(as_lock(pstMutex));
    return 0;
}

ULONG QUVO_SDK_mutex_lock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    AcquireSRWLockExclusive(as_lock(pstMutex));
    return 0;
}

ULONG QUVO_SDK_mutex_unlock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    ReleaseSRWLockExclusive(as_lock(pstMutex));
    return 0;
}

ULONG QUVO_SDK_mutex_destroy(QUVO_SDK_MUTEX_S *pstMutex)
{
    /* a slim lock holds no resource */
    return pstMutex ? 0 : 1;
}

ULONG QUVO_SDK_sem_init(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    HANDLE h = CreateSemaphoreW(nullptr, 0, LONG_MAX, nullptr);
    if (!h)
        return 1;
    *as_sem(pstSem) = h;
    return 0;
}

ULONG QUVO_SDK_sem_post(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem || !ReleaseSemaphore(*as_sem(pstSem), 1, nullptr))
        return ERR_SDK_COMMON_FAIL;
    return 0;
}

ULONG QUVO_SDK_sem_timedwait(QUVO_SDK_SEM_S *pstSem, ULONG ulMilliseconds, ULONG bForever)
{
    if (!pstSem)
        return 1;
    /* The kernel measures the wait on its own tick, unmoved by changes of the clock;
     * INFINITE is asked for only by the flag. */
    DWORD dwWait = (bForever && ulMilliseconds == 0) ? INFINITE
                                                     : (ulMilliseconds == INFINITE ? INFINITE - 1 : ulMilliseconds);
    return WaitForSingleObject(*as_sem(pstSem), dwWait) == WAIT_OBJECT_0 ? 0 : 1;
}

ULONG QUVO_SDK_sem_destroy(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    return CloseHandle(*as_sem(pstSem)) ? 0 : 1;
}

/* ------------------------------------------------------------------------- */
/* Local time.                                                               */
/* ------------------------------------------------------------------------- */

ULONG *QUVO_SDK_localtime(ULONG aulTime[QUVO_SDK_TM_COUNT])
{
    struct __timeb64 stNow;
    _ftime64_s(&stNow); /* seconds and milliseconds of one instant */
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    _localtime64_s(&stTm, &stNow.time);
    qxp::fill_local_time(stTm, stNow.millitm, aulTime);
    return aulTime;
}

/* ------------------------------------------------------------------------- */
/* Sockets.                                                                  */
/* ------------------------------------------------------------------------- */

void QUVO_SDK_closesocket(LONG lSocket)
{
    if (lSocket != QX_INVALID_SOCKET)
        (void)::closesocket(static_cast<SOCKET>(lSocket));
}

namespace qxp
{
LONG socket_open(SockKind enKind)
{
    if (!winsock_ready())
        return QX_INVALID_SOCKET;
    SOCKET s = ::socket(AF_INET, enKind == SockKind::Tcp ? SOCK_STREAM : SOCK_DGRAM,
                        enKind == SockKind::Tcp ? IPPROTO_TCP : IPPROTO_UDP);
    if (s == INVALID_SOCKET)
        return QX_INVALID_SOCKET;
    /* Handles of the 32-bit system are 32-bit values; a LONG carries them. */
    return static_cast<LONG>(s);
}

int socket_set_exclusive(LONG lSocket, int *pbValue)
{
    BOOL bOn = TRUE;
    int err = 0;
    if (::setsockopt(static_cast<SOCKET>(lSocket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                     reinterpret_cast<const char *>(&bOn), sizeof bOn) != 0)
        err = WSAGetLastError();
    BOOL bValue = FALSE;
    int len = sizeof bValue;
    if (::getsockopt(static_cast<SOCKET>(lSocket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                     reinterpret_cast<char *>(&bValue), &len) != 0)
        bValue = FALSE;
    if (pbValue)
        *pbValue = bValue ? 1 : 0;
    return err;
}

int socket_listen_bind_option()
{
    return SO_EXCLUSIVEADDRUSE;
}

int socket_bind_any(LONG lSocket, unsigned short usPort)
{
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_ANY);
    addr.sin_port = htons(usPort);
    if (::bind(static_cast<SOCKET>(lSocket), reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) != 0)
        return WSAGetLastError();
    return 0;
}

int socket_last_error()
{
    return WSAGetLastError();
}

namespace
{
/* Waits up to iMilliseconds until the socket is readable (bWrite false) or writable (true),
 * an error counting too: 1 then, 0 when the time ran out, -1 when the wait failed. select
 * reports a failed connect in its error set, where the system's poll may report nothing. */
int socket_wait(LONG lSocket, bool bWrite, int iMilliseconds)
{
    const SOCKET s = static_cast<SOCKET>(lSocket);
    fd_set stWait, stError;
    FD_ZERO(&stWait);
    FD_ZERO(&stError);
    FD_SET(s, &stWait);
    FD_SET(s, &stError);
    const int ms = iMilliseconds < 0 ? 0 : iMilliseconds;
    timeval stTime{ms / 1000, (ms % 1000) * 1000};
    const int r = ::select(0, bWrite ? nullptr : &stWait, bWrite ? &stWait : nullptr, &stError, &stTime);
    return r > 0 ? 1 : (r == 0 ? 0 : -1);
}
} // namespace

} // namespace qxp

extern "C" int qxp_toolkit_select(int iCount, fd_set *pstRead, fd_set *pstWrite, fd_set *pstError,
                                  struct timeval *pstTime)
{
    if (!pstWrite || pstError)
        return ::select(iCount, pstRead, pstWrite, pstError, pstTime);
    fd_set stError = *pstWrite; /* the sockets waited on for writing, watched for errors too */
    const int r = ::select(iCount, pstRead, pstWrite, &stError, pstTime);
    if (r <= 0)
        return r;
    for (u_int i = 0; i < stError.fd_count; ++i)
        FD_SET(stError.fd_array[i], pstWrite); /* a socket already in the set stays once */
    return static_cast<int>((pstRead ? pstRead->fd_count : 0) + pstWrite->fd_count);
}

namespace qxp
{
int socket_wait_readable(LONG lSocket, int iMilliseconds)
{
    return socket_wait(lSocket, false, iMilliseconds);
}

int socket_wait_writable(LONG lSocket, int iMilliseconds)
{
    return socket_wait(lSocket, true, iMilliseconds);
}

/* Winsock has no per-call "do not wait": a call goes ahead only once the socket is ready,
 * otherwise it fails as "would block". */
long socket_recv_now(LONG lSocket, void *pBuf, size_t ulLen)
{
    const int r = socket_wait(lSocket, false, 0);
    if (r <= 0)
    {
        WSASetLastError(r == 0 ? WSAEWOULDBLOCK : WSAGetLastError());
        return -1;
    }
    return ::recv(static_cast<SOCKET>(lSocket), static_cast<char *>(pBuf), static_cast<int>(ulLen), 0);
}

long socket_send_now(LONG lSocket, const void *pBuf, size_t ulLen)
{
    const int r = socket_wait(lSocket, true, 0);
    if (r <= 0)
    {
        WSASetLastError(r == 0 ? WSAEWOULDBLOCK : WSAGetLastError());
        return -1;
    }
    return ::send(static_cast<SOCKET>(lSocket), static_cast<const char *>(pBuf), static_cast<int>(ulLen), 0);
}

bool socket_would_block(int iError)
{
    return iError == WSAEWOULDBLOCK || iError == WSAEINTR;
}

ConnectStart socket_connect_start(LONG lSocket, uint32_t ulAddr, unsigned short usPort)
{
    const SOCKET s = static_cast<SOCKET>(lSocket);
    u_long ulOn = 1;
    if (::ioctlsocket(s, FIONBIO, &ulOn) != 0)
        return ConnectStart::Failed;
    struct sockaddr_in addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = ulAddr;
    addr.sin_port = htons(usPort);
    if (::connect(s, reinterpret_cast<struct sockaddr *>(&addr), sizeof addr) == 0)
        return ConnectStart::Connected;
    return WSAGetLastError() == WSAEWOULDBLOCK ? ConnectStart::Pending : ConnectStart::Failed;
}

int socket_wait_connected(LONG lSocket, int iMilliseconds)
{
    return socket_wait(lSocket, true, iMilliseconds);
}

int socket_connect_result(LONG lSocket)
{
    int err = 0;
    int len = sizeof err;
    if (::getsockopt(static_cast<SOCKET>(lSocket), SOL_SOCKET, SO_ERROR, reinterpret_cast<char *>(&err), &len) != 0)
        return WSAGetLastError();
    return err;
}

int socket_set_nodelay(LONG lSocket)
{
    BOOL bOn = TRUE;
    if (::setsockopt(static_cast<SOCKET>(lSocket), IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char *>(&bOn),
                     sizeof bOn) != 0)
        return WSAGetLastError();
    return 0;
}

const char *error_text(int iErr, char *pcBuf, size_t ulSize)
{
    if (!pcBuf || ulSize == 0)
        return "";
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             static_cast<DWORD>(iErr), 0, pcBuf, static_cast<DWORD>(ulSize), nullptr);
    while (n > 0 && (pcBuf[n - 1] == '\r' || pcBuf[n - 1] == '\n' || pcBuf[n - 1] == ' ' || pcBuf[n - 1] == '.'))
        --n;
    if (n == 0)
        (void)QUVO_SDK_snprintf(pcBuf, ulSize, "error %d", iErr);
    else
        pcBuf[n] = '\0';
    return pcBuf;
}

long socket_recv_from(LONG lSocket, void *pBuf, size_t ulLen, uint32_t *pulFrom)
{
    struct sockaddr_in addr;
    int addrLen = sizeof addr;
    std::memset(&addr, 0, sizeof addr);
    const int n = ::recvfrom(static_cast<SOCKET>(lSocket), static_cast<char *>(pBuf), static_cast<int>(ulLen), 0,
                             reinterpret_cast<struct sockaddr *>(&addr), &addrLen);
    /* A datagram too long for the buffer fills it and fails here; its whole length is not
     * told, only that it was longer. */
    const bool bTooLong = n < 0 && WSAGetLastError() == WSAEMSGSIZE;
    if (n < 0 && !bTooLong)
        return -1;
    if (pulFrom)
        *pulFrom = addr.sin_family == AF_INET ? addr.sin_addr.s_addr : 0;
    return bTooLong ? static_cast<long>(ulLen) + 1 : static_cast<long>(n);
}

bool ipv4_parse(const char *pcText, uint32_t *pulAddr)
{
    if (!pcText || !pulAddr || !winsock_ready())
        return false;
    struct in_addr a;
    if (::InetPtonA(AF_INET, pcText, &a) != 1)
        return false;
    *pulAddr = a.s_addr;
    return true;
}

bool random_bytes(void *pBuf, size_t ulLen)
{
    unsigned char *p = static_cast<unsigned char *>(pBuf);
    while (ulLen > 0)
    {
        const ULONG ulChunk = ulLen > 0x10000000u ? 0x10000000u : static_cast<ULONG>(ulLen);
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, p, ulChunk, BCRYPT_USE_SYSTEM_PREFERRED_RNG)))
            return false;
        p += ulChunk;
        ulLen -= ulChunk;
    }
    return true;
}

int64_t utc_now()
{
    return static_cast<int64_t>(_time64(nullptr));
}

void utc_breakdown(int64_t llTime, int *piYear, int *piMon, int *piDay, int *piHour, int *piMin, int *piSec)
{
    __time64_t t = static_cast<__time64_t>(llTime);
    struct tm stTm;
    std::memset(&stTm, 0, sizeof stTm);
    _gmtime64_s(&stTm, &t);
    *piYear = stTm.tm_year + 1900;
    *piMon = stTm.tm_mon + 1;
    *piDay = stTm.tm_mday;
    *piHour = stTm.tm_hour;
    *piMin = stTm.tm_min;
    *piSec = stTm.tm_sec;
}

bool civil_time_shift(CivilTime *pstTime, int64_t llSeconds)
{
    /* The fields are checked here, not left to the system's conversion: not every
     * implementation of it refuses 29 February of a common year. */
    if (!pstTime || !civil_time_valid(*pstTime))
        return false;
    if (llSeconds > INT64_C(1) << 40 || llSeconds < -(INT64_C(1) << 40))
        return false;
    SYSTEMTIME stIn;
    std::memset(&stIn, 0, sizeof stIn);
    stIn.wYear = static_cast<WORD>(pstTime->iYear);
    stIn.wMonth = static_cast<WORD>(pstTime->iMon);
    stIn.wDay = static_cast<WORD>(pstTime->iDay);
    stIn.wHour = static_cast<WORD>(pstTime->iHour);
    stIn.wMinute = static_cast<WORD>(pstTime->iMin);
    stIn.wSecond = static_cast<WORD>(pstTime->iSec);
    FILETIME stFile;
    if (!SystemTimeToFileTime(&stIn, &stFile))
        return false;
    ULARGE_INTEGER u;
    u.LowPart = stFile.dwLowDateTime;
    u.HighPart = stFile.dwHighDateTime;
    const int64_t llTicks = static_cast<int64_t>(u.QuadPart) + llSeconds * 10000000;
    if (llTicks < 0)
        return false;
    u.QuadPart = static_cast<uint64_t>(llTicks);
    stFile.dwLowDateTime = u.LowPart;
    stFile.dwHighDateTime = u.HighPart;
    SYSTEMTIME stOut;
    if (!FileTimeToSystemTime(&stFile, &stOut) || stOut.wYear > 30827)
        return false;
    *pstTime = CivilTime{stOut.wYear, stOut.wMonth, stOut.wDay, stOut.wHour, stOut.wMinute, stOut.wSecond};
    return true;
}
} // namespace qxp
