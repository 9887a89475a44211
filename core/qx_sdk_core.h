/*
 * The client core's internal interface: the log helper, the process-wide locks and
 * semaphores, the session table and its records, the fault mapping and the calls
 * that the other subsystems share.
 */
#ifndef QX_CORE_H
#define QX_CORE_H

#include <atomic>
#include <cstddef>

#include "qx_limits.h"
#include "qx_platform.h"
#include "qx_sdk_ipc.h"
#include "qx_text.h"

struct soap;

/* ------------------------------------------------------------------------- */
/* Log helper                                                                */
/* ------------------------------------------------------------------------- */

/* Formats the message (at most 1023 characters) and hands it to the application's log
 * callback; does nothing, not even the formatting, without a callback or a format. */
void QX_SDK_WriteLog(ULONG ulLevel, ULONG ulCode, const char *pcFile, ULONG ulLine, const char *pcFormat, ...)
    QX_PRINTF_LIKE(5, 6);

#define QX_LOG(level, code, ...) QX_SDK_WriteLog((level), (code), __FILE__, __LINE__, __VA_ARGS__)

extern std::atomic<QX_SDK_WRITE_LOG_PF> gpfWriteLogCallBack;
extern std::atomic<QX_SDK_REPORT_PF> gpfReportCallBack;

/* Calls the report callback, if one is registered. */
namespace qx
{
void report(const char *pcUserID, ULONG ulReportType, void *pParam);
} // namespace qx

/* ------------------------------------------------------------------------- */
/* Process-wide locks and the service threads' semaphores                    */
/* ------------------------------------------------------------------------- */

extern QUVO_SDK_MUTEX_S *gpstStreamInfoMutex;
extern QUVO_SDK_MUTEX_S *gpstPortMutex;
extern QUVO_SDK_MUTEX_S *gpstUserStateMutex;
extern QUVO_SDK_SEM_S *gpstReqKeepaliveTrdExit;
extern QUVO_SDK_SEM_S *gpstKeepaliveTrdExitRsp;
extern QUVO_SDK_SEM_S *gpstReqEventServerTrdExit;
extern QUVO_SDK_SEM_S *gpstEventServerTrdExitRsp;
extern QUVO_SDK_SEM_S *gpstEventServerTrdReady;
extern std::atomic<BOOL_T> gbKeepaliveTrdIdle;

namespace qx
{
/* Scoped hold of a base-library mutex; a NULL mutex is not taken. */
class Lock
{
public:
    explicit Lock(QUVO_SDK_MUTEX_S *pstMutex) : m_pstMutex(pstMutex)
    {
        m_bLocked = m_pstMutex && QUVO_SDK_mutex_lock(m_pstMutex) == 0;
    }
    ~Lock()
    {
        if (m_bLocked)
            QUVO_SDK_mutex_unlock(m_pstMutex);
    }
    bool locked() const { return m_bLocked; }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    QUVO_SDK_MUTEX_S *m_pstMutex;
    bool m_bLocked;
};
} // namespace qx

/* ------------------------------------------------------------------------- */
/* Session records                                                           */
/* ------------------------------------------------------------------------- */

namespace qx
{
/* The instance of a free subscription slot. */
constexpr ULONG kSubscribeFree = 0xFFFFFFFFu;
} // namespace qx

/* One event subscription of a session. */
typedef struct QX_SDK_SUBSCRIBE_SLOT_S
{
    ULONG ulSubscribeType; /* 0 alarm topics, 1 status topics, 2 after an unsubscription */
    ULONG ulInstance;      /* qx::kSubscribeFree when the slot is free */
    CHAR szAddress[128];   /* the subscription manager address the device returned */
} QX_SDK_SUBSCRIBE_SLOT_S;

/* The upgrade state that a session's record keeps, written under gpstUserStateMutex.
 * Each upgrade's own files, threads and status live in its job (transfer/qx_sdk_upgrade.h). */
typedef struct QX_SDK_UPDATE_INFO_S
{
    BOOL_T bUpdating;     /* a firmware upgrade runs: set by its export, cleared once its result is reported */
    ULONG ulSessionToken; /* names this session to the threads of its upgrades; 0 until the first upgrade */
    ULONG ulTrapToken;    /* the firmware upgrade that waits for its trap; 0 while none waits */
    ULONG ulTrapLen;      /* bytes in aucTrap */
    UCHAR aucTrap[qx::kTrapBufferBytes]; /* a trap of this session's device that reached another session's port */
} QX_SDK_UPDATE_INFO_S;

/* The state of a record download by time; cleared when the download has ended. The
 * download's working state (buffers, muxer, output file and path) is its own, pvDownload. */
typedef struct QX_SDK_DOWNLOAD_INFO_S
{
    BOOL_T bDownloading;     /* a record download of the session runs */
    BOOL_T bTimerQuit;       /* its transfer has ended */
    ULONG ulDownloadStatus;  /* its result */
    LONG hDownloadThread;
    LONG hDownloadTimerThread;
    CHAR szRecordFileName[256]; /* the device's record file */
    void *pvDownload;        /* the running download, NULL when idle */
} QX_SDK_DOWNLOAD_INFO_S;

/* The session record kept in the session table. */
typedef struct QX_SDK_USER_INFO_S
{
    QX_SDK_USER_LOGIN_INFO_S stLoginInfo; /* plain password, issued user ID, port used */
    CHAR szClientIP[64];                  /* this client as the device sees it */
    ULONG ulKeepAliveFailCount;
    QX_SDK_SUBSCRIBE_SLOT_S astSubscribe[qx::kMaxSubscriptions];
    BOOL_T bStopKeepAlive;
    CHAR szSavePath[256];      /* download-by-path folder, or folder and file while one is written */
    BOOL_T bStorDownloading; /* a download by path runs */
    QX_SDK_UPDATE_INFO_S stUpdateInfo;
    QX_SDK_DOWNLOAD_INFO_S stDownloadInfo;
    BOOL_T bOnvifExporting;
    CHAR szOnvifCfgPath[256]; /* target folder of the ONVIF configuration exports */
    CHAR szOnvifLogPath[256]; /* target folder of the ONVIF system-log export */
    CHAR szTemplatePath[256];  /* target folder of the template export */
    CHAR szInnerConfigDir[256]; /* target folder of the inner-configuration download */
    USHORT usNatPort;
} QX_SDK_USER_INFO_S;

/* One entry of the session table. */
typedef struct QX_SDK_USER_NODE_S
{
    QUVO_SDK_MUTEX_S gpstUserMutex;
    std::atomic<BOOL_T> bUsed;
    QX_SDK_USER_INFO_S stUserInfo;
} QX_SDK_USER_NODE_S;

extern QX_SDK_USER_NODE_S gastUserList[qx::kMaxUsers];

namespace qx
{
/* What a device call needs of its session, copied out of the table under the entry's
 * lock, so that a concurrent logout cannot change it half-way. */
struct Session
{
    int iIndex;                          /* the table entry */
    QX_SDK_USER_LOGIN_INFO_S stLoginInfo; /* device address, port, user name, password, user ID */
    CHAR szClientIP[64];
    USHORT usNatPort;                     /* the device's port through NAT, 0 when not notified */
};

/* Records the port under which the session's device is reached through NAT; false
 * when there is no such session. */
bool set_nat_port(const char *pcUserID, USHORT usPort);

/* Clears the table and initialises each entry's mutex; 0 or 357. */
ULONG init_user_list();
/* Copies what a device call needs of the session of entry iIndex; the caller holds the
 * entry's mutex. */
void copy_session(int iIndex, Session *pstSession);
/* The texts with which the exports log a missing session (459), each exactly as the
 * device's other clients know it. */
constexpr const char *kNoUser = "User not exist:pcUserID[%s] ";
constexpr const char *kNoUserTight = "User not exist:pcUserID[%s]";
constexpr const char *kNoUserBlank = "User not exist: pcUserID[%s]";
constexpr const char *kNoUserBlankEnd = "User not exist: pcUserID[%s] ";
constexpr const char *kNoUserLead = " User not exist:pcUserID[%s] ";
constexpr const char *kNoUserBracket = "User[%s] not exist";

/* Copies what a device call needs of the session; false when there is none. */
bool get_session(const char *pcUserID, Session *pstSession);
/* The same for an exported call: 0, or 459 logged as kNoUser. */
ULONG lookup_session(const char *pcUserID, Session *pstSession);
/* The same with the caller's own missing-session text, logged with the caller's source
 * name (its file unless given) and line. */
ULONG lookup_session(const char *pcUserID, Session *pstSession, const char *pcNoUserText,
                     const char *pcSource = __builtin_FILE(), unsigned uLine = __builtin_LINE());
/* Copies the session one of whose subscriptions in use has exactly that address (the
 * whole text, not a prefix); false when there is none. */
bool get_session_by_subscribe_uri(const char *pcSubscribeUri, Session *pstSession);

/* Runs fn on the record of the session while its entry still holds it, under the
 * entry's mutex (a logout clears the record under it) and gpstUserStateMutex (which
 * guards the fields that the layers above the core write). False when the session has
 * gone meanwhile. */
template <class F> bool with_session_record(const Session &stSession, F fn)
{
    QX_SDK_USER_NODE_S &stNode = gastUserList[stSession.iIndex];
    Lock entry(&stNode.gpstUserMutex);
    if (stNode.bUsed.load() != 1 || !field_equals(stNode.stUserInfo.stLoginInfo.szUserID, stSession.stLoginInfo.szUserID))
        return false;
    Lock state(gpstUserStateMutex);
    fn(stNode.stUserInfo);
    return true;
}

/* The endpoint "http://<address>:<port>" of a login record. */
void make_endpoint(const QX_SDK_USER_LOGIN_INFO_S *pstLogin, char *pcBuf, size_t ulSize);
} // namespace qx

ULONG QX_SDK_AddUser2List(const QX_SDK_USER_INFO_S *pstUserInfo);
ULONG QX_SDK_DelUserFromList(const char *pcUserID);
/* The record of the session, or NULL. Its fields written only at login may be read; for a
 * consistent copy use qx::get_session. */
QX_SDK_USER_INFO_S *QX_SDK_GetUserByUserID(const char *pcUserID);
/* Relays a trap that came from the device at ulAddr (IPv4, network byte order) to the
 * session of that device whose firmware upgrade waits for its trap: the bytes are stored
 * with their length. The record, or NULL when there is no such session. */
QX_SDK_USER_INFO_S *QX_SDK_GetUserByIPAddr(ULONG ulAddr, const UCHAR *pucTrap, ULONG ulLen);

namespace qx
{
/* Deletes the session of entry iIndex while the entry still holds the session pcUserID
 * whose upgrade state carries ulSessionToken; false when it has gone or been replaced. */
bool del_upgraded_user(int iIndex, const char *pcUserID, ULONG ulSessionToken);
} // namespace qx

namespace qx
{
/* Whether a session in the table has its device at ulAddr (IPv4, network byte order). */
bool is_session_device(uint32_t ulAddr);

/* Holds the entry's mutex of a session record that QX_SDK_GetUserByUserID returned, so
 * that the record can be read and written while a logout may clear it. held() is false
 * when the entry holds no session any more or, given pcUserID, another session. A record
 * outside the table is the caller's own: it needs no lock and is always held. */
class RecordLock
{
public:
    explicit RecordLock(const QX_SDK_USER_INFO_S *pstRecord, const char *pcUserID = nullptr);
    ~RecordLock();
    bool held() const { return m_bHeld; }
    RecordLock(const RecordLock &) = delete;
    RecordLock &operator=(const RecordLock &) = delete;

private:
    QUVO_SDK_MUTEX_S *m_pstMutex = nullptr;
    bool m_bHeld = false;
};
} // namespace qx

/* ------------------------------------------------------------------------- */
/* Fault mapping                                                             */
/* ------------------------------------------------------------------------- */

/* Where a failed call's fault text stands: the first-level subcode of a SOAP 1.2 fault,
 * the fault string of a SOAP 1.1 fault. */
namespace qx
{
const char **fault_text_field(struct soap *soap);
} // namespace qx
ULONG QX_SDK_GetSoapErrCode(struct soap *soap);

namespace qx
{
/* Whether a failed call's device answered (a fault or an answer that could not be read),
 * rather than refusing the connection, closing it or not answering in time. */
bool device_answered(struct soap *soap);
} // namespace qx
ULONG QX_SDK_GetLoginErrCode(struct soap *soap);

/* ------------------------------------------------------------------------- */
/* Sessions, keep-alive, streams                                             */
/* ------------------------------------------------------------------------- */

ULONG QX_SDK_EncryptPassword(char *pcOut, const char *pcPassword, ULONG ulLen, ULONG ulOutSize);
/* Decodes into pcOut (36 bytes): 0; -1 for NULL arguments, an odd length, more than 35
 * coded bytes or a decoded byte outside 0x20..0x7E; 357 for a character that is not a
 * letter of the coding. After a failure in the text pcOut holds what was decoded before. */
ULONG QX_SDK_DecryptPassword(const char *pcCoded, char *pcOut);

ULONG QX_SDK_UserKeepAlive(const QX_SDK_USER_LOGIN_INFO_S *pstLogin);
ULONG QX_SDK_ChangeKeepAliveCheck(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo);
ULONG QX_SDK_KeepAliveThreadProc(void *pArg);
namespace qx
{
/* QX_SDK_ChangeKeepAliveCheck for a service thread: the call to the device gives up
 * when a stop is pending on pstStop (NULL: never), as stop_calls_with says. */
ULONG change_keepalive_check(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo, QUVO_SDK_SEM_S *pstStop);
} // namespace qx

void QX_SDK_FreeStreamList();

namespace qx
{
/* Whether a stop is pending on the semaphore that a service thread takes its stop from
 * (looked at and left for the thread); false for NULL. */
bool stop_pending(QUVO_SDK_SEM_S *pstStop);

enum class InputWait
{
    Ready,    /* something to read: data, the end of the connection or an error */
    TimedOut, /* nothing came within the time */
    Stopped   /* a stop is pending on the semaphore */
};
/* Waits up to llMs for the context's connection to have something to read, looking every
 * 0.1 s whether a stop is pending on pstStop. A context that reads no socket is ready.
 * pulSlices, when given, counts the slices that went by without input. */
InputWait wait_input(struct soap *soap, long long llMs, QUVO_SDK_SEM_S *pstStop,
                     std::atomic<unsigned long> *pulSlices = nullptr);
/* The same for a socket of the caller's: something to read, or for a listening socket a
 * connection to accept. */
InputWait wait_readable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop,
                        std::atomic<unsigned long> *pulSlices = nullptr);
/* The same until the socket can take data (Ready: room, or an error). */
InputWait wait_writable(LONG lSocket, long long llMs, QUVO_SDK_SEM_S *pstStop);
/* Connects the context to the device at pcHost (dotted IPv4) and iPort as the toolkit's
 * own connect does, but waits for the handshake in 0.1-s slices up to the context's
 * connect time-out and gives up as soon as a stop is pending on pstStop (reported as a
 * time-out). The socket, or QX_INVALID_SOCKET with the context's error set as the
 * toolkit sets it. For the connect hook of a service thread's calls. */
LONG connect_until_stop(struct soap *soap, const char *pcHost, int iPort, QUVO_SDK_SEM_S *pstStop);
/* Makes the calls of the context stoppable: its connect (connect_until_stop) and each
 * wait for the peer's answer (wait_input) give up as soon as a stop is pending on
 * pstStop, as their time-outs would end them. The receive function the context has now
 * still does the reading, so a context that reads through a function of its own sets
 * that first. 0, or 359 when the context cannot take it. For the calls of the library's
 * service threads, whose waits the library's stop must not outlast. */
ULONG stop_calls_with(struct soap *soap, QUVO_SDK_SEM_S *pstStop);
/* The stop of a context that stop_calls_with made stoppable, else NULL: for a receive or
 * send function of the context's own that waits for the peer itself. */
QUVO_SDK_SEM_S *call_stop_of(struct soap *soap);

/* The wait between keep-alive sweeps (10 s; 0 restores it). Only tests shorten it. */
void set_keepalive_interval(ULONG ulMilliseconds);
/* The number of keep-alive sweeps finished since the library was loaded: tests wait for a
 * sweep boundary instead of sleeping. */
unsigned long keepalive_sweep_count();

void clear_stream_list();
} // namespace qx

/* ------------------------------------------------------------------------- */
/* The layers above the core                                                 */
/* ------------------------------------------------------------------------- */

namespace qx
{
/* What a layer above the core (the event client, for one) does at the library's start and
 * stop and at a session's login and logout. The core knows no layer: each registers its
 * hooks while the library loads, and the core calls those registered, in the order of
 * registration (the stop in reverse order). Any hook may be NULL. */
struct LayerHooks
{
    /* At the start, once the locks, the session table and the semaphores exist and before
     * the keep-alive thread starts; a non-zero code fails the start. */
    ULONG (*pfStart)();
    /* At the stop (and after a failed start, for a layer whose start succeeded): asks the
     * layer's threads to end, without waiting. */
    void (*pfRequestStop)();
    /* Then waits until they have ended; nothing the stop frees is used afterwards. */
    void (*pfWaitStopped)();
    /* Right after a login added the session to the table. */
    void (*pfOnLogin)(const char *pcUserID);
    /* Before a logout ends the session on the device. */
    void (*pfOnLogout)(const char *pcUserID);
};

/* Registers a layer's hooks (the structure must outlive the library); called from a
 * static initialiser of the layer, before any export can run. */
void register_layer(const LayerHooks *pstHooks);

/* Calls every layer's login or logout hook. */
void layers_on_login(const char *pcUserID);
void layers_on_logout(const char *pcUserID);
} // namespace qx

#endif
