/*
 * The one header through which the library reaches the operating system.
 *
 * It provides the base-library operations (QUVO_SDK_*) that the client core, the
 * event client and the transfer code are written against, plus the few socket,
 * address, random and time helpers they need. Nothing outside platform/ includes
 * an operating-system header; the Windows build supplies platform/win/ behind the
 * same declarations.
 */
#ifndef QX_PLATFORM_H
#define QX_PLATFORM_H

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "qx_sdk_ipc_defs.h"

/* ------------------------------------------------------------------------- */
/* Mutexes and semaphores, initialised in storage that the caller owns.       */
/* ------------------------------------------------------------------------- */

/* Opaque storage of a mutex; big and aligned enough for every platform's lock. */
typedef struct QUVO_SDK_MUTEX_S
{
    alignas(16) unsigned char aucStorage[64];
} QUVO_SDK_MUTEX_S;

/* Opaque storage of a counting semaphore. */
typedef struct QUVO_SDK_SEM_S
{
    alignas(16) unsigned char aucStorage[192];
} QUVO_SDK_SEM_S;

/* 0 when an unlocked mutex is ready in place; the two leading arguments are unused. */
ULONG QUVO_SDK_mutex_init(ULONG ulReserved1, ULONG ulReserved2, QUVO_SDK_MUTEX_S *pstMutex);
ULONG QUVO_SDK_mutex_lock(QUVO_SDK_MUTEX_S *pstMutex);
ULONG QUVO_SDK_mutex_unlock(QUVO_SDK_MUTEX_S *pstMutex);
ULONG QUVO_SDK_mutex_destroy(QUVO_SDK_MUTEX_S *pstMutex);

/* 0 when a semaphore with a count of 0 is ready in place. */
ULONG QUVO_SDK_sem_init(QUVO_SDK_SEM_S *pstSem);
/* Adds one to the count and wakes one waiter; 0 on success, 357 on failure. */
ULONG QUVO_SDK_sem_post(QUVO_SDK_SEM_S *pstSem);
/* 0 when the semaphore was taken within ulMilliseconds, non-zero when the time ran out.
 * bForever 1 (with 0 ms) waits without a time limit. Measured on a monotonic clock. */
ULONG QUVO_SDK_sem_timedwait(QUVO_SDK_SEM_S *pstSem, ULONG ulMilliseconds, ULONG bForever);
ULONG QUVO_SDK_sem_destroy(QUVO_SDK_SEM_S *pstSem);

/* ------------------------------------------------------------------------- */
/* Threads, sleeps, local time.                                              */
/* ------------------------------------------------------------------------- */

typedef ULONG (*QUVO_SDK_THR_PROC_PF)(void *pArg);

/* Runs pfProc(pArg) on a new detached thread. Returns a handle (0 or positive),
 * negative when no thread was started. The four trailing arguments are unused. */
LONG QUVO_SDK_thr_create(QUVO_SDK_THR_PROC_PF pfProc, void *pArg, ULONG ulReserved1, ULONG ulReserved2,
                         ULONG ulReserved3, ULONG ulReserved4);
/* Releases a thread handle; the thread itself runs on. */
void QUVO_SDK_thr_close(LONG lHandle);

void QUVO_SDK_sleep(ULONG ulSeconds);
void QUVO_SDK_msleep(ULONG ulMilliseconds);

/* Indexes into the local-time record that QUVO_SDK_localtime fills. */
enum
{
    QUVO_SDK_TM_MSEC = 0,
    QUVO_SDK_TM_SEC,
    QUVO_SDK_TM_MIN,
    QUVO_SDK_TM_HOUR,
    QUVO_SDK_TM_MDAY,
    QUVO_SDK_TM_MON,  /* 1 to 12 */
    QUVO_SDK_TM_YEAR, /* the seventh value: the full year, e.g. 2026 */
    QUVO_SDK_TM_WDAY,
    QUVO_SDK_TM_YDAY,
    QUVO_SDK_TM_ISDST,
    QUVO_SDK_TM_RESERVED,
    QUVO_SDK_TM_COUNT
};

/* Fills aulTime with the local time and returns it. */
ULONG *QUVO_SDK_localtime(ULONG aulTime[QUVO_SDK_TM_COUNT]);

/* Formatting bounded by the size; always terminates a non-empty buffer. */
int QUVO_SDK_snprintf(char *pcBuf, size_t ulSize, const char *pcFormat, ...) QX_PRINTF_LIKE(3, 4);

/* ------------------------------------------------------------------------- */
/* Sockets.                                                                  */
/* ------------------------------------------------------------------------- */

/* Socket handles travel as LONG; an invalid socket is QX_INVALID_SOCKET. */
#define QX_INVALID_SOCKET (-1L)

void QUVO_SDK_closesocket(LONG lSocket);

namespace qxp
{
enum class SockKind
{
    Udp,
    Tcp
};

/* An IPv4 socket of the kind asked for, or QX_INVALID_SOCKET. */
LONG socket_open(SockKind enKind);
/* Sets the option that makes a bind exclusive; 0 on success, else the error number.
 * Reads it back into *pbValue (1 when the port is held exclusively). */
int socket_set_exclusive(LONG lSocket, int *pbValue);
/* The option a listening server sets before its bind (the toolkit's bind_flags): a port
 * another socket listens on is refused, one left with closing connections can be taken
 * again. SO_REUSEADDR on POSIX; on Windows, where SO_REUSEADDR lets a bind share a port
 * that another socket listens on, SO_EXCLUSIVEADDRUSE. */
int socket_listen_bind_option();
/* Binds to usPort on all local IPv4 addresses; 0 on success, else the error number. */
int socket_bind_any(LONG lSocket, unsigned short usPort);
/* The error number of the last failed socket call on this thread. */
int socket_last_error();
/* Waits up to iMilliseconds until the socket has something to read (data, its end or an
 * error): 1 then, 0 when the time ran out, -1 when the wait itself failed. */
int socket_wait_readable(LONG lSocket, int iMilliseconds);
/* Waits up to iMilliseconds until the socket can take data (or has failed): 1 then, 0
 * when the time ran out, -1 when the wait itself failed. */
int socket_wait_writable(LONG lSocket, int iMilliseconds);
/* Takes up to ulLen bytes that have arrived, without waiting: the count, 0 at the peer's
 * end, or -1 (socket_would_block(socket_last_error()) when nothing has arrived yet). */
long socket_recv_now(LONG lSocket, void *pBuf, size_t ulLen);
/* Hands up to ulLen bytes to the system without waiting, never raising a signal for a
 * reset connection: the count taken, or -1 (socket_would_block as above: no room yet). */
long socket_send_now(LONG lSocket, const void *pBuf, size_t ulLen);
/* Whether a socket error number only means "not now": would block, or interrupted. */
bool socket_would_block(int iError);
/* Receives one datagram into pBuf (ulLen bytes) with its sender (IPv4, network byte
 * order). Returns the datagram's whole length, which is more than ulLen when it did not
 * fit (the rest is lost), or -1 on failure. */
long socket_recv_from(LONG lSocket, void *pBuf, size_t ulLen, uint32_t *pulFrom);

/* A TCP connect in steps, so that the caller can wait for the peer in slices of its own
 * and give up between them. socket_connect_start makes the socket non-blocking (it stays
 * so) and starts connecting it to the IPv4 address ulAddr (network byte order) and usPort;
 * on Failed, socket_last_error() tells why. */
enum class ConnectStart
{
    Connected, /* at once */
    Pending,   /* the handshake goes on */
    Failed
};
ConnectStart socket_connect_start(LONG lSocket, uint32_t ulAddr, unsigned short usPort);
/* Waits up to iMilliseconds for a pending connect to end: 1 when it has ended (the socket
 * is writable or failed), 0 when the time ran out, -1 when the wait itself failed. */
int socket_wait_connected(LONG lSocket, int iMilliseconds);
/* How an ended connect came out: 0 connected, else the error number. */
int socket_connect_result(LONG lSocket);
/* Sends small writes at once instead of holding them back to be joined; 0 or the error
 * number. */
int socket_set_nodelay(LONG lSocket);
/* The system's text for an error number of the socket calls, in pcBuf; pcBuf. */
const char *error_text(int iErr, char *pcBuf, size_t ulSize);

/* Dotted IPv4 text to an address in network byte order; false for anything else. */
bool ipv4_parse(const char *pcText, uint32_t *pulAddr);

/* Fills pBuf with ulLen bytes from the operating system's random source. */
bool random_bytes(void *pBuf, size_t ulLen);

/* One piece of the input of a digest. */
struct ByteSpan
{
    const void *pData;
    size_t ulLen;
};
/* The SHA-1 digest (20 bytes) of the pieces one after the other; false when the
 * system's digest could not be had. */
constexpr size_t kSha1Bytes = 20;
bool sha1_digest(const ByteSpan *pstParts, size_t ulParts, unsigned char aucDigest[kSha1Bytes]);

/* Seconds since 1970 in UTC. */
int64_t utc_now();
/* UTC broken down: year (full), month 1-12, day, hour, minute, second. */
void utc_breakdown(int64_t llTime, int *piYear, int *piMon, int *piDay, int *piHour, int *piMin, int *piSec);

/* A calendar date and time of UTC or of a fixed time zone: year (full), month 1-12,
 * day, hour, minute, second. */
struct CivilTime
{
    int iYear, iMon, iDay, iHour, iMin, iSec;
};
/* Moves a calendar time by llSeconds, carrying the date over as the calendar requires
 * (local time to UTC: minus the zone's offset). False, leaving it unchanged, when a field
 * is out of range (nothing is normalised: month 13 and 31 April are refused) or when the
 * result falls outside the years 1601 to 30827. */
bool civil_time_shift(CivilTime *pstTime, int64_t llSeconds);

/* The platform's path separator. */
constexpr char kPathSeparator =
#ifdef _WIN32
    '\\';
#else
    '/';
#endif
} // namespace qxp

/* ------------------------------------------------------------------------- */
/* Files, folders, digests and zip archives.                                 */
/* ------------------------------------------------------------------------- */

/* Size of the path buffers of the transfer code (at most 255 characters and the NUL). */
#define QUVO_SDK_PATH_LEN 256

/* Folder modes: private temporary and cache folders, and every other folder. */
#define QUVO_SDK_MODE_PRIVATE 0700u
#define QUVO_SDK_MODE_DEFAULT 0755u

/* 0 with the library's private temporary folder of this process, ending in the path
 * separator, in pcPath (ulSize bytes). The folder is created on first use, readable by
 * the owner alone and checked to belong to this user; 357 when it cannot be had. */
ULONG QUVO_SDK_getFreePathAccess(ULONG ulSize, char *pcPath);
/* 0 when the path exists. */
ULONG QUVO_SDK_Access(const char *pcPath);
/* 0 when the folder exists afterwards (a folder already there is no failure). ulMode 0
 * gives QUVO_SDK_MODE_DEFAULT. */
ULONG QUVO_SDK_mkdir(const char *pcFolder, ULONG ulMode);
/* Removes the folder with everything it holds, never following a link. Only folders
 * inside the private temporary folder of QUVO_SDK_getFreePathAccess are removed;
 * 0 on success, 358 for any other folder, 357 when something stays. */
ULONG QUVO_SDK_rmdir(const char *pcFolder);
/* 0 when the file was copied. */
ULONG QUVO_SDK_cp(const char *pcSource, const char *pcDest);
/* The MD5 digest of the file as ulLen (32) lower-case hexadecimal characters and a NUL,
 * in memory released with QUVO_SDK_free; NULL on failure. */
char *QUVO_SDK_MD5_file(const char *pcPath, ULONG ulLen);
void QUVO_SDK_free(void *p);
/* Unpacks the zip archive into the folder (an absolute or relative path; the process's
 * working folder is never changed). Every entry is checked before anything is written:
 * a link, an entry that is no plain file or folder, a name that would leave the folder
 * and two entries of one name refuse the archive (357). Files are written under the
 * last part of their entry name. 0 on success. */
ULONG QUVO_SDK_Uncompress(const char *pcArchive, const char *pcDestFolder);
/* Writes one zip archive holding the files, each under the last part of its path;
 * 0 on success. */
ULONG QUVO_SDK_MultifileCompress(const char *const *ppcFiles, ULONG ulFileNum, const char *pcArchive);
/* UTF-8 text (ulLen bytes) to the local code page, terminated, into pcOut of 256 bytes;
 * 0 on success. On Linux the local code page is UTF-8: the text is checked and copied. */
ULONG QUVO_SDK_utf8ToANSI(const char *pcText, ULONG ulLen, char *pcOut);

namespace qxp
{
/* Whether the path is a folder of this user's alone: a folder itself (no link), owned by
 * this user, and no one else may read, write or enter it. */
bool private_folder(const char *pcPath);
/* Creates a new private folder named pcPrefix followed by a unique ending, and writes its
 * path into pcOut (ulOutSize bytes); false when none could be made. */
bool make_unique_folder(const char *pcPrefix, char *pcOut, size_t ulOutSize);
/* Removes the private temporary folder of QUVO_SDK_getFreePathAccess with everything it
 * holds, as QUVO_SDK_rmdir removes a folder inside it (never following a link); the next
 * use makes a new one. True when nothing of it stays (also when none was made, or the
 * folder there is no longer ours, which is then left alone). */
bool remove_temp_root();

/* The size of an open file; false when it cannot be had. */
bool file_size(std::FILE *pstFile, int64_t *pllSize);
/* The error number of the last failed file call on this thread. */
int file_last_error();
/* The number of open file descriptors of the process, or -1. */
int open_descriptor_count();

/* Why a name cannot be used as a file name. */
enum class NameFault
{
    None,
    Empty,   /* nothing left, or "." or ".." */
    Control, /* holds a control character */
    TooLong, /* longer than the room for it */
    Reserved /* Windows gives it another meaning: a device (NUL, CON, COM1, ...), a stream
                (":"), a character it refuses, or a trailing dot or space that it drops */
};

/* Reduces a name that comes from outside (a device's attachment ID, an archive entry, a
 * listing name, a user ID) to a base name that is safe to create inside a folder: one
 * pair of angle brackets around it is dropped, and only what follows its last "/" or
 * "\" is kept; on Windows the names the system reads as something else are refused. The result goes into pcOut (ulOutSize bytes, never cut). */
NameFault safe_base_name(const char *pcName, char *pcOut, size_t ulOutSize);

/* pcFolder and pcName joined with the separator when the folder does not end in one,
 * into pcOut; false (pcOut empty) when it does not fit. */
bool join_path(const char *pcFolder, const char *pcName, char *pcOut, size_t ulOutSize);

/* The part of a local path after its last separator ("/", and also "\" on Windows). */
const char *path_base_name(const char *pcPath);
} // namespace qxp

#endif
