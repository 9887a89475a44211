/*
 * The jobs of the library: work that goes on, on threads of the library, after the
 * exported call that started it has returned (the upgrades, the record download by
 * time). Every job registers here, so that the library's stop finds them all in one
 * place: one count of the jobs' threads, one stop that their device calls give up on,
 * one set of watchdog timings, and the one pause of a session's keep-alive check that
 * long work takes around itself.
 *
 * QX_SDK_Cleanup ends every job at once without a report (Job::stop), makes the device
 * calls of the jobs' threads give up their connect and their waits (jobs_stop) and waits
 * until the last of those threads has ended; only then does it free what they use.
 */
#ifndef QX_CORE_JOBS_H
#define QX_CORE_JOBS_H

#include <functional>
#include <memory>

#include "qx_sdk_user_list.h"

namespace qx
{
/* A job. Its threads hold it (a shared reference each); the registry only looks at it. */
class Job
{
public:
    virtual ~Job() = default;
    /* The library stops: the job ends at once and reports nothing. Called once, from the
     * stop, while the job's threads may still run; it must not wait for them. */
    virtual void stop() = 0;
};
using JobPtr = std::shared_ptr<Job>;

/* Lets the library's stop find the job; false while the library stops. */
bool track_job(const JobPtr &pJob);
/* Runs fnProc on a thread of its own for the job, which is tracked from then on; the
 * library's stop waits for the thread, and what fnProc holds (the job's references) is
 * let go before the thread counts as ended. The thread's handle, negative when no thread
 * was started (also while the library stops). */
LONG start_job_thread(const JobPtr &pJob, std::function<void()> fnProc);
/* The same for a thread procedure of the job's own kind: runs pfProc(job's pointer) on a
 * job thread that holds its own reference to the job. */
template <class Proc, class J>
LONG start_job_thread(Proc pfProc, const std::shared_ptr<J> &pJob)
{
    try
    {
        return start_job_thread(JobPtr(pJob), [pfProc, pJob] { (void)pfProc(pJob.get()); });
    }
    catch (...)
    {
        return -1; /* no room for the thread's procedure */
    }
}
/* The jobs' threads that still run: tests wait for 0. */
unsigned job_threads_running();

/* The library's stop as the jobs' device calls see it (stop_calls_with): pending from
 * QX_SDK_Cleanup until the next QX_SDK_Initiate; NULL before the first start. */
QUVO_SDK_SEM_S *jobs_stop();

/* The jobs' watchdogs count rounds of ulRoundMs; a value of 0 restores its default.
 * Only tests shorten them. */
struct JobTimings
{
    ULONG ulUpgradeRounds;  /* before an upgrade is given up (300) */
    ULONG ulRecordRounds;   /* before a record download is given up (1200) */
    ULONG ulRoundMs;        /* one round (1000 ms) */
    ULONG ulNotifyPauseMs;  /* the firmware upgrade's pause after the device's acknowledgement (2000 ms) */
};
void set_job_timings(const JobTimings &stTimings);
JobTimings job_timings();

/* The pause of the device's keep-alive check of one session around long work: pause()
 * sends "SDK-ChangeKeepAliveCheck" with 1 and, once the device took it, the keep-alive
 * thread skips the session; resume() sends 0 and the thread visits the session again
 * whatever the device answered (QX_SDK_ChangeKeepAliveCheck). Both give up their connect
 * and their wait for the answer as soon as the library stops, so that no switch holds
 * QX_SDK_Cleanup. Each owner ends its pause where its work ends; the library's stop ends
 * a job without touching its device. */
class KeepAlivePause
{
public:
    /* The session of pcUserID as the table holds it at each switch (no session: 358,
     * logged as QX_SDK_ChangeKeepAliveCheck logs a NULL record). */
    explicit KeepAlivePause(const char *pcUserID);
    /* A job's session: each switch goes to the device of the job's own copy of the login
     * record, whatever has become of the session; the session's skip flag is written only
     * while its entry still holds the session whose upgrade state carries ulSessionToken. */
    KeepAlivePause(const Session &stSession, ULONG ulSessionToken);

    ULONG pause() const { return change(1); }
    ULONG resume() const { return change(0); }

private:
    ULONG change(ULONG bStopKeepAlive) const;

    bool m_bOwnLogin = false;
    /* By user ID: the ID and whether it is longer than any stored one (then no session
     * has it). */
    CHAR m_szUserID[sizeof(QX_SDK_USER_LOGIN_INFO_S::szUserID) + 1] = {0};
    bool m_bTooLong = false;
    /* A job's session. */
    Session m_stSession{};
    ULONG m_ulSessionToken = 0;
};

/* For the library's start and stop (core/qx_sdk_start.cpp): takes the last stop back;
 * asks every job to end, without waiting; then waits for the jobs' threads. */
ULONG start_jobs();
void request_jobs_stop();
void wait_jobs_stopped();
} // namespace qx

#endif
