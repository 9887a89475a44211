/*
 * Upgrades: the job that each upgrade runs as, the checks that every upgrade export
 * makes, the package preparation, the result trap and the watchdog.
 *
 * Every upgrade is one job, shared by its worker thread and its watchdog: the files it
 * sends, its thread handles, its status and its end flag live there, not in the session
 * record. The job names its session by the table entry, the user ID and the session
 * token that the session's upgrade state carries; a thread writes into the session
 * record, switches its keep-alive check or deletes it only while the entry still holds
 * that session, so that a session that was dropped, or an entry that a later login took
 * over, is never touched. The session record keeps only what others must see: the
 * firmware upgrade's busy flag and the trap relayed from another session's port.
 *
 * The end of a job is decided once (finish_job): by the worker with its result, by the
 * watchdog with 480 when its time has run out, or by the library's stop. Whoever comes
 * second changes nothing, so a result is reported exactly once and is never replaced.
 */
#ifndef QX_TRANSFER_UPGRADE_H
#define QX_TRANSFER_UPGRADE_H

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "qx_sdk_call.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_user_list.h"

namespace qx
{
enum class UpgradeKind
{
    Firmware,
    Patch,
    Translation,
    Customize,
    Module
};

struct UpgradeJob : Job
{
    UpgradeKind enKind = UpgradeKind::Firmware;
    Session stSession{};       /* the session: entry, login record, client address */
    ULONG ulSessionToken = 0;  /* the session token of the session's upgrade state */
    ULONG ulJobToken = 0;      /* this job among all upgrades of the process */

    /* Written before the threads start, read by them. */
    ULONG ulFileNum = 0;
    CHAR szFiles[kUpgradeMaxFiles][257] = {};
    CHAR szUpdateFile[257] = {}; /* the package; its cache folder once prepared */
    BOOL_T bUpdateBoot = 0;
    ULONG ulReboot = 0;
    /* The firmware list file as this upgrade sends it: a copy of the upgrade's own, made
     * while it held the cache, in a folder of its own that goes with the job. Another
     * upgrade of the same package may rewrite the cached list meanwhile (the boot-loader
     * choice). Empty until the package is prepared. */
    std::string strListCopy;
    std::string strListFolder;
    LONG hUpdateThread = -1;
    LONG hUpdateTimerThread = -1;

    /* The end of the job, under m_mutex. */
    std::mutex m_mutex;
    std::condition_variable m_cond;
    bool bUpdateTimerQuit = false; /* the job has ended: by its worker, its watchdog or the stop */
    bool bStopped = false;         /* the library stops: nothing is reported any more */
    bool bReported = false;
    ULONG ulUpdateStatus = ERR_SDK_UPDATE_TIMEOUT;

    ~UpgradeJob() override;
    /* The library stops: the job ends without a report. */
    void stop() override;
    /* Removes the job's copy of the list, once the files have gone (or with the job). */
    void drop_list_copy();
    const char *user_id() const { return stSession.stLoginInfo.szUserID; }
    /* The pause of the session's keep-alive check, switched from the job's own login. */
    KeepAlivePause keepalive() const { return KeepAlivePause(stSession, ulSessionToken); }
};
using UpgradeJobPtr = std::shared_ptr<UpgradeJob>;

/* Ends the job with ulStatus unless it has ended already; true when this call ended it. */
bool finish_job(UpgradeJob &stJob, ULONG ulStatus);
/* Whether the job has ended (the worker then stops sending). */
bool job_ended(UpgradeJob &stJob);
/* Waits up to ulMs or until the job ends; true when it has ended. */
bool wait_job(UpgradeJob &stJob, ULONG ulMs);

/* Runs fn on the session record while its entry still holds the job's session, under the
 * entry's mutex and gpstUserStateMutex; false when the session has gone. */
template <class F> bool with_job_record(const UpgradeJob &stJob, F fn)
{
    bool bOwn = false;
    (void)with_session_record(stJob.stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        if (stRecord.stUpdateInfo.ulSessionToken != stJob.ulSessionToken)
            return;
        bOwn = true;
        fn(stRecord);
    });
    return bOwn;
}

/* The checks every upgrade export makes, in order: the arguments (358), the session
 * (459), a firmware upgrade of the session that runs (479) and the user "admin" (473).
 * On success the job is made for the session; for a firmware upgrade the session's busy
 * flag is set in the same hold of the state lock, so that of two upgrades started
 * together only one runs, and the session's relayed trap is cleared. */
ULONG start_job(UpgradeKind enKind, const char *pcUserID, const char *pcFile, UpgradeJobPtr *ppJob);
/* Clears the firmware busy flag of the job's session (its result has been reported, or
 * it never started). */
void release_firmware(const UpgradeJob &stJob);

/* Opens a device call of a job (every time-out at the default) whose waits for the
 * device end with the library's stop (jobs_stop): 0 or 359. */
ULONG open_upgrade_call(DeviceCall &call, const QX_SDK_USER_LOGIN_INFO_S &stLogin);

/* Reports the session lost (type 0 with 461), when a report callback is registered. */
void report_session_lost(const char *pcUserID);

/* The trap socket of an upgrade thread (UDP, a port of the trap scope), closed when the
 * holder goes. */
class TrapSocket
{
public:
    ~TrapSocket() { close(); }
    ULONG open()
    {
        return QX_SDK_OpenSocketServer(QX_SDK_SOCK_UDP, kUpgradeTrapScope,
                                       kUpgradeTrapScope + kPortScopeSize - 1, &m_usPort, &m_lSocket);
    }
    void close()
    {
        if (m_lSocket != QX_INVALID_SOCKET)
            QUVO_SDK_closesocket(m_lSocket);
        m_lSocket = QX_INVALID_SOCKET;
    }
    LONG socket() const { return m_lSocket; }
    USHORT port() const { return m_usPort; }

private:
    LONG m_lSocket = QX_INVALID_SOCKET;
    USHORT m_usPort = 0;
};

/* The trap wait of an upgrade thread, after which the socket is closed: true with the
 * result; false when the wait failed (the job has then ended with 357, logged) or the
 * job ended meanwhile. */
bool await_trap(UpgradeJob &stJob, TrapSocket &stTrap, bool bRelayed, ULONG *pulTrapResult);

} // namespace qx

/* ------------------------------------------------------------------------- */
/* Package preparation                                                       */
/* ------------------------------------------------------------------------- */

/* Prepares the firmware package pcFile (list file "VERSION") for the job, or the module
 * package (list file "VKD_VERSION"): the package is unpacked once into its cache folder,
 * named by its MD5 digest inside the library's private folder, and the files that its
 * list names are stored in the job's szFiles with the list file last; ulFileNum counts
 * every accepted entry, also those beyond the fourth. szUpdateFile becomes the cache
 * folder. The firmware list, as it was read, is copied for the job (strListCopy). 0, 358
 * for a NULL argument, 357. */
ULONG QX_SDK_GetUpdateFile(const char *pcUserID, const char *pcFile, qx::UpgradeJob *pstJob);
ULONG QX_SDK_GetVKDUpdateFile(const char *pcUserID, const char *pcFile, qx::UpgradeJob *pstJob);
namespace qx
{
/* The file to read for the job's file iIndex: the job's own copy of the list for the
 * firmware list file, else the file itself. */
const char *upgrade_source(const UpgradeJob &stJob, ULONG ulIndex);
} // namespace qx

/* ------------------------------------------------------------------------- */
/* The firmware upgrade                                                      */
/* ------------------------------------------------------------------------- */

/* Starts the watchdog, then the firmware thread: 0, 358, 466 (when only the firmware
 * thread failed, the job has ended with 474, which the watchdog reports). */
ULONG QX_SDK_StartUpdateThreads(const qx::UpgradeJobPtr &pJob);
ULONG QX_SDK_UpdateThreadProc(qx::UpgradeJob *pstJob);
/* "SDK-NotifyUpdate" with the job's files and the trap port; the mapped result. */
ULONG QX_SDK_NotifyUpdate(const qx::UpgradeJob *pstJob, USHORT usTrapPort);
/* One file as one attachment ("SDK-SendData") to the device of the login record: 0;
 * 363 or 472 with *pbRetry set when the send should be made again; 477 when the file
 * could not be opened or sent ("SDK-UpdateFail" told the device, *pbRetry set when that
 * notice timed out). */
ULONG QX_SDK_SendUpdateFile(const char *pcPath, const QX_SDK_USER_LOGIN_INFO_S *pstLogin, ULONG *pbRetry);
/* "SDK-StartUpdate" to the device of the login record; the mapped result. */
ULONG QX_SDK_StartUpdate(const QX_SDK_USER_LOGIN_INFO_S *pstLogin);

/* ------------------------------------------------------------------------- */
/* Result trap and watchdog                                                  */
/* ------------------------------------------------------------------------- */

/* Waits on lSocket for a valid trap from the job's device and returns its result byte
 * (signed, widened) in *pulTrapResult: 0; 358 for a NULL argument; 1 when the wait on
 * the socket fails; ERR_SDK_UPDATE_TIMEOUT when the job ended meanwhile. bRelayed: a trap
 * that another session's wait relayed to this session counts too (firmware upgrades). */
ULONG QX_SDK_RecvTrap(qx::UpgradeJob *pstJob, ULONG *pulTrapResult, LONG lSocket, bool bRelayed);
/* 0 with the result (the packet's last byte, signed, widened) when the packet of ulLen
 * bytes is a trap of version 1, else 358. */
ULONG QX_SDK_CheckTrapPkt(const UCHAR *pucTrapPkt, ULONG *pulResult, ULONG ulLen);
/* The result code of a trap result. */
ULONG QX_SDK_TrapResultToCode(ULONG ulTrapResult);
/* The watchdog of an upgrade: ends the job after its rounds with 480, reports its status
 * once (report type 1), switches the keep-alive check back on and, unless the status is
 * 474, deletes the session and reports it lost (type 0). */
ULONG QX_SDK_UpdateTimerOutProc(qx::UpgradeJob *pstJob);

#endif
