/*
 * The upgrade result trap: the wait for it on the job's UDP port, its check and the
 * mapping of its result; and the watchdog that bounds an upgrade, reports its result
 * once and then drops the session, which the device's restart ends anyway.
 */
#include <cstring>

#include "qx_sdk_log.h"
#include "qx_sdk_upgrade.h"

namespace
{
/* The relayed trap of the job's session, when it has one; false otherwise. */
bool relayed_trap(const qx::UpgradeJob &stJob, UCHAR *pucBuf, ULONG *pulLen)
{
    *pulLen = 0;
    (void)qx::with_job_record(stJob, [&](QX_SDK_USER_INFO_S &stRecord) {
        const QX_SDK_UPDATE_INFO_S &stUpdate = stRecord.stUpdateInfo;
        // A stored trap counts only while the record still carries this job's token; a length of 0
        // means that none has come in, and *pulLen then stays 0, which the caller reads as false.
        if (stUpdate.ulTrapToken != stJob.ulJobToken || stUpdate.ulTrapLen == 0)
            return;
        *pulLen = stUpdate.ulTrapLen;
        std::memcpy(pucBuf, stUpdate.aucTrap, stUpdate.ulTrapLen);
    });
    return *pulLen != 0;
}

/* Marks the job's session as waiting for this job's trap (or no longer waiting). */
void set_trap_wait(const qx::UpgradeJob &stJob, bool bWaiting)
{
    (void)qx::with_job_record(stJob, [&](QX_SDK_USER_INFO_S &stRecord) {
        QX_SDK_UPDATE_INFO_S &stUpdate = stRecord.stUpdateInfo;
        // Clearing is conditional, setting is not: if another job has put its own token here
        // meanwhile, this job's late withdrawal must leave that one alone.
        if (bWaiting)
            stUpdate.ulTrapToken = stJob.ulJobToken;
        else if (stUpdate.ulTrapToken == stJob.ulJobToken)
            stUpdate.ulTrapToken = 0;
    });
}

// Ties the wait mark to a scope, so that each return path of QX_SDK_RecvTrap withdraws it. With
// bSet false both ends do nothing. It keeps a reference, so the job must outlive it.
struct TrapWaitMark
{
    const qx::UpgradeJob &stJob;
    bool bSet;
    TrapWaitMark(const qx::UpgradeJob &job, bool set) : stJob(job), bSet(set)
    {
        if (bSet)
            set_trap_wait(stJob, true);
    }
    ~TrapWaitMark()
    {
        if (bSet)
            set_trap_wait(stJob, false);
    }
};

} // namespace

// Checks only the fixed start of the packet, byte 0 and bytes 2 to 4, and takes the very last byte
// as the result, sign-extended. For example, 30 xx 02 01 01 ... 04 gives 4, while a last byte of
// 0xFF becomes -1 and wraps to the largest ULONG. *pulResult is written only on success.
ULONG QX_SDK_CheckTrapPkt(const UCHAR *pucTrapPkt, ULONG *pulResult, ULONG ulLen)
{
    if (!pucTrapPkt || !pulResult)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcTrapPkt[%p] pulResult[%p].",
               static_cast<const void *>(pucTrapPkt), static_cast<void *>(pulResult));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Used for the log texts alone: an index past the end reads as 0, so a short packet can still
    // be logged. Bytes from 0x80 up are sign-extended and print as, say, 0xffffff80.
    auto at = [&](ULONG i) { return i < ulLen ? static_cast<signed char>(pucTrapPkt[i]) : 0; };
    if (ulLen < 1 || pucTrapPkt[0] != 0x30)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "receive PKT[0x%x] is not TRAP[0x30].", at(0));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The length test comes first and guards the three reads after it.
    if (ulLen < 5 || pucTrapPkt[2] != 0x02 || pucTrapPkt[3] != 0x01 || pucTrapPkt[4] != 0x01)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "receive PKT[0x%x 0x%x 0x%x] trap version err: is not [0x02, 0x01, 0x01].", at(2), at(3), at(4));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    *pulResult = static_cast<ULONG>(static_cast<LONG>(static_cast<signed char>(pucTrapPkt[ulLen - 1])));
    return ERR_SDK_SUCCEED;
}

// Only 4 means success. Values without a case, such as 3, 5 or a negative byte that was
// sign-extended, end as ERR_SDK_COMMON_FAIL.
ULONG QX_SDK_TrapResultToCode(ULONG ulTrapResult)
{
    switch (ulTrapResult)
    {
    case 0:
    case 1:
    case 2:
        return ERR_SDK_UPDATE_DEV_FAIL_A;
    case 4:
        return ERR_SDK_SUCCEED;
    case 6:
        return ERR_SDK_UPDATE_DEV_FAIL_B;
    case 7:
        return ERR_SDK_UPDATE_SEND_FAIL;
    case 10:
        return ERR_SDK_UPDATE_DEV_FAIL_C;
    case 11:
        return ERR_SDK_UPDATING;
    default:
        return ERR_SDK_COMMON_FAIL;
    }
}

// Waits until a valid trap from the job's device arrives on the socket or, with bRelayed, in the
// session record. It has no time limit of its own: the end of the job is what breaks the loop,
// with ERR_SDK_UPDATE_TIMEOUT whatever ended it. A failed socket wait returns 1.
ULONG QX_SDK_RecvTrap(qx::UpgradeJob *pstJob, ULONG *pulTrapResult, LONG lSocket, bool bRelayed)
{
    if (!pstJob || !pulTrapResult)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pulResult[%p] pcIPAddr[%p]",
               static_cast<void *>(pulTrapResult), static_cast<void *>(pstJob));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    uint32_t ulDevice = 0;
    (void)qxp::ipv4_parse(pstJob->stSession.stLoginInfo.szServerIP, &ulDevice);
    // Set before the first wait and held until return, so the record carries this job's token for
    // the whole wait.
    TrapWaitMark mark(*pstJob, bRelayed);
    UCHAR aucBuf[qx::kTrapBufferBytes];
    for (;;)
    {
        /* one slice of the wait, looking every qx::kStopPollMs whether the job has ended */
        int iReady = 0;
        for (int iWaited = 0; iWaited < qx::kTrapWaitSliceMs && iReady == 0; iWaited += qx::kStopPollMs)
        {
            if (qx::job_ended(*pstJob))
                return ERR_SDK_UPDATE_TIMEOUT;
            iReady = qxp::socket_wait_readable(lSocket, qx::kStopPollMs);
        }
        // The record is looked at only after a slice in which the socket stayed quiet. A missing
        // or rejected relayed trap just starts the next slice.
        if (iReady == 0)
        {
            ULONG ulLen = 0;
            if (bRelayed && relayed_trap(*pstJob, aucBuf, &ulLen) &&
                QX_SDK_CheckTrapPkt(aucBuf, pulTrapResult, ulLen) == ERR_SDK_SUCCEED)
            {
                QX_LOG(QX_SDK_LOG_INFO, 0, "Recv snmp trap msg: ulResult[%lu].",
                       static_cast<unsigned long>(*pulTrapResult));
                return ERR_SDK_SUCCEED;
            }
            continue;
        }
        if (iReady < 0)
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "WSAGetLastError: error [%d].", qxp::socket_last_error());
            return 1;
        }
        uint32_t ulFrom = 0;
        long lLen = qxp::socket_recv_from(lSocket, aucBuf, sizeof aucBuf, &ulFrom);
        if (lLen <= 0)
            continue;
        QX_LOG(QX_SDK_LOG_INFO, 0, "Recv socket msg: lRecvPacketLen[%d].", static_cast<int>(lLen));
        if (static_cast<size_t>(lLen) > sizeof aucBuf)
            continue; /* cut short by the buffer: no trap can be judged from its start */
        // A datagram from another address says nothing about this job. It is handed on with its
        // sender's address, and the wait goes on.
        if (ulFrom != ulDevice)
        {
            if (!QX_SDK_GetUserByIPAddr(ulFrom, aucBuf, static_cast<ULONG>(lLen)))
                QX_LOG(QX_SDK_LOG_INFO, 0, " Receive a error Trap msg from [%lu]", static_cast<unsigned long>(ulFrom));
            continue;
        }
        if (QX_SDK_CheckTrapPkt(aucBuf, pulTrapResult, static_cast<ULONG>(lLen)) == ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "Recv snmp trap msg: ulResult[%lu].", static_cast<unsigned long>(*pulTrapResult));
            return ERR_SDK_SUCCEED;
        }
    }
}

// Closes the trap socket on success and failure alike. True means that *pulTrapResult is filled
// in; on false the job has ended, here or elsewhere.
bool qx::await_trap(UpgradeJob &stJob, TrapSocket &stTrap, bool bRelayed, ULONG *pulTrapResult)
{
    const ULONG ulRet = QX_SDK_RecvTrap(&stJob, pulTrapResult, stTrap.socket(), bRelayed);
    stTrap.close();
    if (ulRet == ERR_SDK_SUCCEED)
        return true;
    // A job that has already ended keeps its status; only a failure of the wait itself is turned
    // into a result here.
    if (!job_ended(stJob))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_RecvTrap fail.");
        (void)finish_job(stJob, ERR_SDK_COMMON_FAIL);
    }
    return false;
}

ULONG QX_SDK_UpdateTimerOutProc(qx::UpgradeJob *pstJob)
{
    if (!pstJob)
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::UpgradeJob &stJob = *pstJob;
    const qx::JobTimings stTimings = qx::job_timings();
    const ULONG ulRounds = stTimings.ulUpgradeRounds;
    const ULONG ulRoundMs = stTimings.ulRoundMs;
    ULONG ulCount = 0;
    // The longest wait is rounds times round length: 3 rounds of 1000 ms give about 3 seconds. A
    // job that ends in round 2 leaves ulCount at 2, so the time-out below is skipped.
    while (!qx::job_ended(stJob) && ulCount < ulRounds)
    {
        ++ulCount;
        QX_LOG(QX_SDK_LOG_INFO, 0, "QX_SDK_UpdateTimerOutProc current ulCount[%lu]", static_cast<unsigned long>(ulCount));
        (void)qx::wait_job(stJob, ulRoundMs);
    }
    /* the time has run out, unless the job ended first: a result that came in the last
     * round is kept */
    if (ulCount >= ulRounds)
        (void)qx::finish_job(stJob, ERR_SDK_UPDATE_TIMEOUT);

    ULONG ulStatus;
    bool bReported;
    {
        // Reading the status and claiming the report happen under one lock, so no second claimant
        // can find bReported still false. The copies let the callback run later without the mutex
        // held.
        std::lock_guard<std::mutex> lock(stJob.m_mutex);
        if (stJob.bStopped)
            return 0; /* the library stops: nothing is reported */
        ulStatus = stJob.ulUpdateStatus;
        bReported = stJob.bReported;
        stJob.bReported = true;
    }
    const char *pcUserID = stJob.user_id();
    QX_LOG(QX_SDK_LOG_INFO, 0, "QX_SDK_UpdateTimerOutProc quit: ulCount %lu, ulUpdateStatus %lu, bUpdateTimerQuit %d.",
           static_cast<unsigned long>(ulCount), static_cast<unsigned long>(ulStatus), 1);

    // Whoever claimed the report also does the clean-up: the firmware release and the keep-alive
    // resume run even when no callback is registered.
    if (!bReported)
    {
        if (gpfReportCallBack.load())
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "for test: enter gpfReportCallBack, userID[%s], status type[%lu]", pcUserID,
                   static_cast<unsigned long>(QX_SDK_REPORT_UPDATE_RESULT));
            qx::report(pcUserID, QX_SDK_REPORT_UPDATE_RESULT, &ulStatus);
            QX_LOG(QX_SDK_LOG_INFO, 0, "for test: leave gpfReportCallBack");
        }
        if (stJob.enKind == qx::UpgradeKind::Firmware)
            qx::release_firmware(stJob);
        (void)stJob.keepalive().resume();
    }
    {
        // The stop flag is read again because the mutex was free during the report and the resume.
        std::lock_guard<std::mutex> lock(stJob.m_mutex);
        if (stJob.bStopped)
            return 0; /* the library stopped while the check was switched back: nothing more */
    }

    // This status alone keeps the session; any other, success and time-out included, goes on to
    // drop it.
    if (ulStatus != ERR_SDK_UPDATE_NOT_STARTED)
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "del user[%s] ", pcUserID);
        /* only the session of this upgrade: not one that has gone, nor a later login in
         * its entry */
        if (qx::del_upgraded_user(stJob.stSession.iIndex, pcUserID, stJob.ulSessionToken))
        {
            (void)QX_SDK_DelStreamInfoByUserID(pcUserID);
            // Reached only when this call removed the session, so one that had already gone is not
            // reported as lost from here.
            qx::report_session_lost(pcUserID);
        }
    }
    return 0;
}
