/*
 * The jobs of the upgrades: the checks of the upgrade exports, the end of a job, the
 * writes into the job's session record, and the threads of the jobs, which run as jobs
 * of the library (core/qx_sdk_jobs.h), so that its stop ends them and waits for them.
 */
#include <atomic>
#include <cstring>

#include "qx_call_state.h"
#include "qx_sdk_log.h"
#include "qx_sdk_upgrade.h"

namespace
{
// One counter serves session tokens and job tokens alike, so the two kinds do not share a number
// until it wraps.
std::atomic<ULONG> gulNextToken{1};

ULONG next_token()
{
    ULONG ulToken;
    // 0 is kept out because start_job reads a session token of 0 as "none given yet". When the
    // counter wraps, fetch_add hands out 0 once, and the next turn yields 1.
    while ((ulToken = gulNextToken.fetch_add(1)) == 0)
    {
    }
    return ulToken;
}

// Six characters cover the five letters and the terminator: "admin1" differs at the sixth, and
// "Admin" at the first as case counts.
bool is_admin(const QX_SDK_USER_LOGIN_INFO_S &stLogin)
{
    /* compared with the terminator, so that the name must be exactly "admin" */
    return std::strncmp(stLogin.szUserName, "admin", 6) == 0;
}
} // namespace

void qx::UpgradeJob::stop()
{
    // finish_job is not used here: bStopped must be set even when the job has already ended. The
    // status is left as it is.
    std::lock_guard<std::mutex> lock(m_mutex);
    bStopped = true;
    bUpdateTimerQuit = true;
    m_cond.notify_all();
}

qx::UpgradeJob::~UpgradeJob()
{
    // Runs when the last holder of the shared job lets go. A handle still at -1 belongs to a
    // thread that was never started and is skipped.
    drop_list_copy();
    if (hUpdateThread >= 0)
        QUVO_SDK_thr_close(hUpdateThread);
    if (hUpdateTimerThread >= 0)
        QUVO_SDK_thr_close(hUpdateTimerThread);
}

void qx::UpgradeJob::drop_list_copy()
{
    // Called by the worker and again by the destructor; the second call finds the name empty and
    // removes nothing. The strings are not guarded by m_mutex, so two threads must not call this
    // at once.
    if (!strListFolder.empty())
        (void)QUVO_SDK_rmdir(strListFolder.c_str());
    strListFolder.clear();
    strListCopy.clear();
}

bool qx::finish_job(UpgradeJob &stJob, ULONG ulStatus)
{
    std::lock_guard<std::mutex> lock(stJob.m_mutex);
    // Example: the watchdog ends the job with 480, then the worker arrives with 0. It gets false,
    // and 480 stays.
    if (stJob.bUpdateTimerQuit)
        return false;
    stJob.bUpdateTimerQuit = true;
    // Written under the lock together with the flag, so a thread that wakes and sees the end also
    // sees its status.
    stJob.ulUpdateStatus = ulStatus;
    stJob.m_cond.notify_all();
    return true;
}

bool qx::job_ended(UpgradeJob &stJob)
{
    std::lock_guard<std::mutex> lock(stJob.m_mutex);
    return stJob.bUpdateTimerQuit;
}

bool qx::wait_job(UpgradeJob &stJob, ULONG ulMs)
{
    std::unique_lock<std::mutex> lock(stJob.m_mutex);
    // The condition is tested before sleeping and after each wake-up, so an end set earlier is not
    // missed and a stray wake-up does not cut the wait short. With ulMs at 0 this just returns the
    // current state.
    return stJob.m_cond.wait_for(lock, std::chrono::milliseconds(ulMs), [&] { return stJob.bUpdateTimerQuit; });
}

ULONG qx::start_job(UpgradeKind enKind, const char *pcUserID, const char *pcFile, UpgradeJobPtr *ppJob)
{
    if (!pcUserID || !pcFile)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p] pcFile[%p]",
               static_cast<const void *>(pcUserID), static_cast<const void *>(pcFile));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    UpgradeJobPtr pJob = std::make_shared<UpgradeJob>();
    pJob->enKind = enKind;
    if (lookup_session(pcUserID, &pJob->stSession) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    pJob->ulJobToken = next_token();

    // The session can vanish between the lookup and the locked access. The function below then
    // does not run, and this starting value becomes the answer.
    ULONG ulRet = ERR_SDK_USER_NOT_EXIST;
    // Filled under the lock and used for the log line after it is released.
    char szUserName[sizeof pJob->stSession.stLoginInfo.szUserName + 1] = {0};
    (void)with_session_record(pJob->stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        QX_SDK_UPDATE_INFO_S &stUpdate = stRecord.stUpdateInfo;
        copy_field(szUserName, stRecord.stLoginInfo.szUserName);
        // Tested for every kind of upgrade, though only a firmware upgrade sets the flag. It comes
        // before the user check, so a non-admin gets the busy code while an upgrade runs.
        if (stUpdate.bUpdating == 1)
        {
            ulRet = ERR_SDK_UPDATING;
            return;
        }
        if (!is_admin(stRecord.stLoginInfo))
        {
            ulRet = ERR_SDK_NOT_ADMIN;
            return;
        }
        // Given once and then kept, so later jobs of the same session carry the same token.
        // with_job_record compares it to recognise the session.
        if (stUpdate.ulSessionToken == 0)
            stUpdate.ulSessionToken = next_token();
        pJob->ulSessionToken = stUpdate.ulSessionToken;
        if (enKind == UpgradeKind::Firmware)
        {
            stUpdate.bUpdating = 1;
            // Clears what an earlier upgrade may have left, so that its trap is not found when
            // this one waits for a result.
            stUpdate.ulTrapToken = 0;
            stUpdate.ulTrapLen = 0;
            std::memset(stUpdate.aucTrap, 0, sizeof stUpdate.aucTrap);
        }
        ulRet = ERR_SDK_SUCCEED;
    });
    if (ulRet == ERR_SDK_USER_NOT_EXIST)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, qx::kNoUser, pcUserID);
    else if (ulRet == ERR_SDK_UPDATING)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "current state is update system, can't update again!!!");
    else if (ulRet == ERR_SDK_NOT_ADMIN)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "UserName[%s] is not admin, can't update device.", szUserName);
    // ppJob is written on success only; on failure the job is destroyed here.
    if (ulRet == ERR_SDK_SUCCEED)
        *ppJob = std::move(pJob);
    return ulRet;
}

// Does nothing when the session has gone or its entry now belongs to another login, so that
// login's own busy flag is left alone.
void qx::release_firmware(const UpgradeJob &stJob)
{
    (void)with_job_record(stJob, [](QX_SDK_USER_INFO_S &stRecord) {
        stRecord.stUpdateInfo.bUpdating = 0;
        stRecord.stUpdateInfo.ulTrapToken = 0;
    });
}

ULONG qx::open_upgrade_call(DeviceCall &call, const QX_SDK_USER_LOGIN_INFO_S &stLogin)
{
    if (call.open(stLogin) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    // A call that opened but could not be tied to the stop is also returned as an error; callers
    // must not use it.
    return stop_calls_with(call.soap(), jobs_stop());
}

void qx::report_session_lost(const char *pcUserID)
{
    // Without a registered callback nothing is logged either, so the log does not claim a report
    // that was not made.
    if (!gpfReportCallBack.load())
        return;
    QX_LOG(QX_SDK_LOG_INFO, 0, "user[%s] report status [%d]", pcUserID, QX_SDK_REPORT_USER_OFFLINE);
    ULONG ulOffline = ERR_SDK_USER_OFFLINE;
    report(pcUserID, QX_SDK_REPORT_USER_OFFLINE, &ulOffline);
    QX_LOG(QX_SDK_LOG_INFO, 0, "report ok");
}
