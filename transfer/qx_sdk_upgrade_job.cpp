/*
 * The jobs of the upgrades: the checks of the upgrade exports, the end of a job, the
 * writes into the job's session record, the keep-alive switch of the job's session, and
 * the threads of the jobs, which the library's stop ends and waits for.
 */
#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "qx_sdk_upgrade.h"

namespace
{
/* The threads of every job and the jobs that still live, for the library's stop. */
std::mutex gJobsMutex;
std::condition_variable gJobsCond;
int giJobThreads = 0;
bool gbStopping = false;
std::vector<std::weak_ptr<qx::UpgradeJob>> gJobs;
/* Posted when the library stops and left pending until it starts again: the device calls
 * of the jobs' threads give up their waits on it. */
QUVO_SDK_SEM_S gstStop;
bool gbStopReady = false;

std::atomic<ULONG> gulNextToken{1};

std::atomic<ULONG> gulWatchdogRounds{qx::kUpgradeWatchdogRounds};
std::atomic<ULONG> gulWatchdogRoundMs{qx::kUpgradeWatchdogRoundMs};
std::atomic<ULONG> gulNotifyPauseMs{qx::kUpgradeNotifyPauseMs};

ULONG next_token()
{
    ULONG ulToken;
    while ((ulToken = gulNextToken.fetch_add(1)) == 0)
    {
    }
    return ulToken;
}

struct JobThreadStart
{
    ULONG (*pfProc)(qx::UpgradeJob *);
    qx::UpgradeJobPtr pJob;
};

ULONG job_thread(void *pArg)
{
    JobThreadStart *pstStart = static_cast<JobThreadStart *>(pArg);
    (void)pstStart->pfProc(pstStart->pJob.get());
    delete pstStart; /* the job goes with its last thread */
    std::lock_guard<std::mutex> lock(gJobsMutex);
    --giJobThreads;
    gJobsCond.notify_all();
    return 0;
}

ULONG start_jobs()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    if (!gbStopReady)
    {
        if (QUVO_SDK_sem_init(&gstStop) != 0)
            return ERR_SDK_COMMON_FAIL;
        gbStopReady = true;
    }
    while (QUVO_SDK_sem_timedwait(&gstStop, 0, 0) == 0)
    {
        /* the last stop's, taken back */
    }
    gbStopping = false;
    return ERR_SDK_SUCCEED;
}

/* Every job ends at once, without reporting: the library stops. */
void request_stop()
{
    std::vector<qx::UpgradeJobPtr> jobs;
    {
        std::lock_guard<std::mutex> lock(gJobsMutex);
        gbStopping = true;
        if (gbStopReady)
            (void)QUVO_SDK_sem_post(&gstStop);
        for (const std::weak_ptr<qx::UpgradeJob> &w : gJobs)
            if (qx::UpgradeJobPtr p = w.lock())
                jobs.push_back(p);
    }
    for (const qx::UpgradeJobPtr &p : jobs)
    {
        std::lock_guard<std::mutex> lock(p->m_mutex);
        p->bStopped = true;
        p->bUpdateTimerQuit = true;
        p->m_cond.notify_all();
    }
}

void wait_stopped()
{
    std::unique_lock<std::mutex> lock(gJobsMutex);
    gJobsCond.wait(lock, [] { return giJobThreads == 0; });
    gJobs.clear();
}

const qx::LayerHooks kUpgradeHooks = {start_jobs, request_stop, wait_stopped, nullptr, nullptr};
[[maybe_unused]] const bool gbRegistered = (qx::register_layer(&kUpgradeHooks), true);

bool is_admin(const QX_SDK_USER_LOGIN_INFO_S &stLogin)
{
    /* compared with the terminator, so that the name must be exactly "admin" */
    return std::strncmp(stLogin.szUserName, "admin", 6) == 0;
}
} // namespace

qx::UpgradeJob::~UpgradeJob()
{
    drop_list_copy();
    if (hUpdateThread >= 0)
        QUVO_SDK_thr_close(hUpdateThread);
    if (hUpdateTimerThread >= 0)
        QUVO_SDK_thr_close(hUpdateTimerThread);
}

void qx::UpgradeJob::drop_list_copy()
{
    if (!strListFolder.empty())
        (void)QUVO_SDK_rmdir(strListFolder.c_str());
    strListFolder.clear();
    strListCopy.clear();
}

bool qx::finish_job(UpgradeJob &stJob, ULONG ulStatus)
{
    std::lock_guard<std::mutex> lock(stJob.m_mutex);
    if (stJob.bUpdateTimerQuit)
        return false;
    stJob.bUpdateTimerQuit = true;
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

    ULONG ulRet = ERR_SDK_USER_NOT_EXIST;
    char szUserName[sizeof pJob->stSession.stLoginInfo.szUserName + 1] = {0};
    (void)with_session_record(pJob->stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        QX_SDK_UPDATE_INFO_S &stUpdate = stRecord.stUpdateInfo;
        copy_field(szUserName, stRecord.stLoginInfo.szUserName);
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
        if (stUpdate.ulSessionToken == 0)
            stUpdate.ulSessionToken = next_token();
        pJob->ulSessionToken = stUpdate.ulSessionToken;
        if (enKind == UpgradeKind::Firmware)
        {
            stUpdate.bUpdating = 1;
            stUpdate.ulTrapToken = 0;
            stUpdate.ulTrapLen = 0;
            std::memset(stUpdate.aucTrap, 0, sizeof stUpdate.aucTrap);
        }
        ulRet = ERR_SDK_SUCCEED;
    });
    if (ulRet == ERR_SDK_USER_NOT_EXIST)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "User not exist:pcUserID[%s] ", pcUserID);
    else if (ulRet == ERR_SDK_UPDATING)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "current state is update system, can't update again!!!");
    else if (ulRet == ERR_SDK_NOT_ADMIN)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "UserName[%s] is not admin, can't update device.", szUserName);
    if (ulRet == ERR_SDK_SUCCEED)
        *ppJob = std::move(pJob);
    return ulRet;
}

void qx::release_firmware(const UpgradeJob &stJob)
{
    (void)with_job_record(stJob, [](QX_SDK_USER_INFO_S &stRecord) {
        stRecord.stUpdateInfo.bUpdating = 0;
        stRecord.stUpdateInfo.ulTrapToken = 0;
    });
}

ULONG qx::switch_keepalive(const UpgradeJob &stJob, ULONG bStopKeepAlive)
{
    /* The call works from a record of the job's own, never from the table's entry, which
     * a later login may have taken over. */
    std::unique_ptr<QX_SDK_USER_INFO_S> pstOwn(new QX_SDK_USER_INFO_S());
    pstOwn->stLoginInfo = stJob.stSession.stLoginInfo;
    const ULONG ulRet = change_keepalive_check(bStopKeepAlive, pstOwn.get(), upgrade_stop());
    if (ulRet == ERR_SDK_SUCCEED || bStopKeepAlive == 0)
        (void)with_job_record(stJob,
                              [&](QX_SDK_USER_INFO_S &stRecord) { stRecord.bStopKeepAlive = bStopKeepAlive; });
    return ulRet;
}

QUVO_SDK_SEM_S *qx::upgrade_stop()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    return gbStopReady ? &gstStop : nullptr;
}

ULONG qx::open_upgrade_call(DeviceCall &call, const QX_SDK_USER_LOGIN_INFO_S &stLogin)
{
    if (call.open(stLogin) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    return stop_calls_with(call.soap(), upgrade_stop());
}

void qx::report_session_lost(const char *pcUserID)
{
    if (!gpfReportCallBack.load())
        return;
    QX_LOG(QX_SDK_LOG_INFO, 0, "user[%s] report status [%d]", pcUserID, QX_SDK_REPORT_USER_OFFLINE);
    ULONG ulOffline = ERR_SDK_USER_OFFLINE;
    report(pcUserID, QX_SDK_REPORT_USER_OFFLINE, &ulOffline);
    QX_LOG(QX_SDK_LOG_INFO, 0, "report ok");
}

LONG qx::start_job_thread(ULONG (*pfProc)(UpgradeJob *), const UpgradeJobPtr &pJob)
{
    {
        std::lock_guard<std::mutex> lock(gJobsMutex);
        if (gbStopping)
            return -1;
        ++giJobThreads;
        gJobs.erase(std::remove_if(gJobs.begin(), gJobs.end(),
                                   [](const std::weak_ptr<UpgradeJob> &w) { return w.expired(); }),
                    gJobs.end());
        gJobs.push_back(pJob);
    }
    JobThreadStart *pstStart = new JobThreadStart{pfProc, pJob};
    LONG lHandle = QUVO_SDK_thr_create(job_thread, pstStart, 0, 0, 0, 0);
    if (lHandle < 0)
    {
        delete pstStart;
        std::lock_guard<std::mutex> lock(gJobsMutex);
        --giJobThreads;
        gJobsCond.notify_all();
    }
    return lHandle;
}

void qx::set_upgrade_timings(ULONG ulRounds, ULONG ulRoundMs, ULONG ulNotifyPauseMs)
{
    gulWatchdogRounds = ulRounds ? ulRounds : kUpgradeWatchdogRounds;
    gulWatchdogRoundMs = ulRoundMs ? ulRoundMs : kUpgradeWatchdogRoundMs;
    gulNotifyPauseMs = ulNotifyPauseMs ? ulNotifyPauseMs : kUpgradeNotifyPauseMs;
}

ULONG qx::upgrade_watchdog_rounds()
{
    return gulWatchdogRounds.load();
}

ULONG qx::upgrade_watchdog_round_ms()
{
    return gulWatchdogRoundMs.load();
}

ULONG qx::upgrade_notify_pause_ms()
{
    return gulNotifyPauseMs.load();
}

unsigned qx::upgrade_threads_running()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    return static_cast<unsigned>(giJobThreads);
}
