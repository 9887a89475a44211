/*
 * The registry of the library's jobs: their threads, the stop that ends them and their
 * device calls, their watchdog timings, and the pause of a session's keep-alive check.
 */
#include "qx_sdk_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <vector>

#include "qx_sdk_keepalive.h"

namespace
{
std::mutex gJobsMutex;
std::condition_variable gJobsCond;
unsigned guiThreads = 0;
bool gbStopping = false;
/* The jobs that may still run, for the stop. */
std::vector<std::weak_ptr<qx::Job>> gJobs;
/* Posted when the library stops and left pending until it starts again: the device calls
 * of the jobs' threads give up their waits on it. Never destroyed, so that it outlives
 * every call that holds it. */
QUVO_SDK_SEM_S gstStop;
bool gbStopReady = false;

std::atomic<ULONG> gulUpgradeRounds{qx::kUpgradeWatchdogRounds};
std::atomic<ULONG> gulRecordRounds{qx::kRecordWatchdogRounds};
std::atomic<ULONG> gulRoundMs{qx::kWatchdogRoundMs};
std::atomic<ULONG> gulNotifyPauseMs{qx::kUpgradeNotifyPauseMs};

/* Adds the job unless it is there already; the caller holds gJobsMutex. */
bool track_locked(const qx::JobPtr &pJob)
{
    gJobs.erase(std::remove_if(gJobs.begin(), gJobs.end(), [](const std::weak_ptr<qx::Job> &w) { return w.expired(); }),
                gJobs.end());
    for (const std::weak_ptr<qx::Job> &w : gJobs)
        if (w.lock() == pJob)
            return true;
    try
    {
        gJobs.push_back(pJob);
    }
    catch (...)
    {
        return false;
    }
    return true;
}

void thread_ended()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    --guiThreads;
    gJobsCond.notify_all();
}

ULONG job_thread(void *pArg)
{
    std::function<void()> *pfnProc = static_cast<std::function<void()> *>(pArg);
    (*pfnProc)();
    delete pfnProc; /* the job's references go with the thread */
    thread_ended();
    return 0;
}
} // namespace

bool qx::track_job(const JobPtr &pJob)
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    return pJob && !gbStopping && track_locked(pJob);
}

LONG qx::start_job_thread(const JobPtr &pJob, std::function<void()> fnProc)
{
    std::function<void()> *pfnProc = new (std::nothrow) std::function<void()>(std::move(fnProc));
    if (!pfnProc)
        return -1;
    {
        std::lock_guard<std::mutex> lock(gJobsMutex);
        if (!pJob || gbStopping || !track_locked(pJob))
        {
            delete pfnProc;
            return -1;
        }
        ++guiThreads;
    }
    const LONG hThread = QUVO_SDK_thr_create(job_thread, pfnProc, 0, 0, 0, 0);
    if (hThread < 0)
    {
        delete pfnProc;
        thread_ended();
    }
    return hThread;
}

unsigned qx::job_threads_running()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    return guiThreads;
}

QUVO_SDK_SEM_S *qx::jobs_stop()
{
    std::lock_guard<std::mutex> lock(gJobsMutex);
    return gbStopReady ? &gstStop : nullptr;
}

ULONG qx::start_jobs()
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

void qx::request_jobs_stop()
{
    std::vector<JobPtr> apJobs;
    {
        std::lock_guard<std::mutex> lock(gJobsMutex);
        gbStopping = true;
        if (gbStopReady)
            (void)QUVO_SDK_sem_post(&gstStop);
        for (const std::weak_ptr<Job> &w : gJobs)
            if (JobPtr p = w.lock())
            {
                try
                {
                    apJobs.push_back(p);
                }
                catch (...)
                {
                    p->stop(); /* no room to gather it: told here */
                }
            }
    }
    for (const JobPtr &p : apJobs)
        p->stop();
}

void qx::wait_jobs_stopped()
{
    std::unique_lock<std::mutex> lock(gJobsMutex);
    gJobsCond.wait(lock, [] { return guiThreads == 0; });
    gJobs.clear();
}

void qx::set_job_timings(const JobTimings &stTimings)
{
    gulUpgradeRounds = stTimings.ulUpgradeRounds ? stTimings.ulUpgradeRounds : kUpgradeWatchdogRounds;
    gulRecordRounds = stTimings.ulRecordRounds ? stTimings.ulRecordRounds : kRecordWatchdogRounds;
    gulRoundMs = stTimings.ulRoundMs ? stTimings.ulRoundMs : kWatchdogRoundMs;
    gulNotifyPauseMs = stTimings.ulNotifyPauseMs ? stTimings.ulNotifyPauseMs : kUpgradeNotifyPauseMs;
}

qx::JobTimings qx::job_timings()
{
    return JobTimings{gulUpgradeRounds.load(), gulRecordRounds.load(), gulRoundMs.load(), gulNotifyPauseMs.load()};
}

/* ------------------------------------------------------------------------- */
/* The keep-alive pause                                                      */
/* ------------------------------------------------------------------------- */

qx::KeepAlivePause::KeepAlivePause(const char *pcUserID)
{
    const size_t ulLen = pcUserID ? strnlen(pcUserID, sizeof m_szUserID) : sizeof m_szUserID;
    m_bTooLong = ulLen == sizeof m_szUserID;
    if (!m_bTooLong)
        std::memcpy(m_szUserID, pcUserID, ulLen);
}

qx::KeepAlivePause::KeepAlivePause(const Session &stSession, ULONG ulSessionToken)
    : m_bOwnLogin(true), m_stSession(stSession), m_ulSessionToken(ulSessionToken)
{
}

ULONG qx::KeepAlivePause::change(ULONG bStopKeepAlive) const
{
    if (!m_bOwnLogin)
        return change_keepalive_check(bStopKeepAlive, m_bTooLong ? nullptr : QX_SDK_GetUserByUserID(m_szUserID),
                                      jobs_stop());
    /* The call works from a record of the job's own, never from the table's entry, which
     * a later login may have taken over. */
    std::unique_ptr<QX_SDK_USER_INFO_S> pstOwn(new (std::nothrow) QX_SDK_USER_INFO_S());
    if (!pstOwn)
        return ERR_SDK_NO_MEMORY;
    pstOwn->stLoginInfo = m_stSession.stLoginInfo;
    const ULONG ulRet = change_keepalive_check(bStopKeepAlive, pstOwn.get(), jobs_stop());
    if (ulRet == ERR_SDK_SUCCEED || bStopKeepAlive == 0)
        (void)with_session_record(m_stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
            if (stRecord.stUpdateInfo.ulSessionToken == m_ulSessionToken)
                stRecord.bStopKeepAlive = bStopKeepAlive;
        });
    return ulRet;
}
