/*
 * The session table and its records: what a session keeps, how an export finds its
 * session (and the texts it logs when there is none), and the locked access to a record
 * that the layers above the core write.
 */
#ifndef QX_CORE_USER_LIST_H
#define QX_CORE_USER_LIST_H

#include <cstddef>
#include <cstdint>

#include "qx_limits.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_locks.h"
#include "qx_text.h"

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

#endif
