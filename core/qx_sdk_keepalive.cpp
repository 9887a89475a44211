/*
 * The keep-alive thread and the switch of the device's keep-alive check.
 */
#include <cstring>

#include "qx_call_state.h"
#include "qx_ops.h"
#include "qx_sdk_call.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_keepalive.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "qx_text.h"
#include "stdsoap2.h"

namespace
{
std::atomic<ULONG> gulSweepIntervalMs{qx::kKeepAliveIntervalMs};
std::atomic<unsigned long> gulSweepCount{0};

/* Sends "SDK-UserKeepAlive" for the session of the login record; bStoppable makes the
 * call give up its waits for the device (connect and answer) when the library stops (the
 * keep-alive thread's own calls: the stop waits for that thread). */
ULONG keepalive_call(const QX_SDK_USER_LOGIN_INFO_S &stLogin, bool bStoppable)
{
    qx::DeviceCall call;
    if (call.open(stLogin, qx::kKeepAliveTimeout) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    if (bStoppable && qx::stop_calls_with(call.soap(), gpstReqKeepaliveTrdExit) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    char szUserID[sizeof stLogin.szUserID + 1];
    qx::copy_field(szUserID, stLogin.szUserID);
    int lResult = 0;
    (void)soap_call_SDK_UserKeepAlive(call.soap(), call.endpoint(), nullptr, szUserID, &lResult);
    ULONG ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_UserKeepAlive fail");
    return ulRet;
}

/* One pass over the table. Each session is visited from a copy of its login record; the
 * failure counter is changed only while the entry still holds that session. */
void sweep()
{
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        if (qx::stop_pending(gpstReqKeepaliveTrdExit))
            return; /* left to the loop */
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
        QX_SDK_USER_LOGIN_INFO_S stLogin;
        {
            qx::Lock lock(&stNode.gpstUserMutex);
            if (stNode.bUsed.load() != 1)
                continue;
            {
                qx::Lock state(gpstUserStateMutex);
                if (stNode.stUserInfo.bStopKeepAlive != 0)
                    continue;
            }
            stLogin = stNode.stUserInfo.stLoginInfo;
        }
        const char *pcUserID = stLogin.szUserID; /* terminated: at most 47 characters are stored */

        ULONG ulRet = keepalive_call(stLogin, true);
        if (qx::stop_pending(gpstReqKeepaliveTrdExit))
            return; /* a call that the stop cut short says nothing of the device */
        ULONG ulCount = 0;
        {
            qx::Lock lock(&stNode.gpstUserMutex);
            if (stNode.bUsed.load() != 1 ||
                std::strncmp(stNode.stUserInfo.stLoginInfo.szUserID, pcUserID, sizeof stLogin.szUserID) != 0)
                continue; /* logged out or replaced meanwhile */
            if (ulRet == ERR_SDK_SUCCEED)
            {
                stNode.stUserInfo.ulKeepAliveFailCount = 0;
                continue;
            }
            ulCount = ++stNode.stUserInfo.ulKeepAliveFailCount;
        }
        QX_LOG(QX_SDK_LOG_WARNING, 0, "user[%s %s] QX UserKeepAlive failed for %lu time.", stLogin.szUserName,
               pcUserID, static_cast<unsigned long>(ulCount));
        if (ulCount < qx::kKeepAliveMaxFailures)
            continue;
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "user[%s] keepalive fail.", pcUserID);
        (void)QX_SDK_DelUserFromList(pcUserID);
        (void)QX_SDK_DelStreamInfoByUserID(pcUserID);
        if (gpfReportCallBack.load())
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "for test: enter gpfReportCallBack, userID[%s], status type[%d]", pcUserID,
                   QX_SDK_REPORT_USER_OFFLINE);
            ULONG ulOffline = ERR_SDK_USER_OFFLINE;
            qx::report(pcUserID, QX_SDK_REPORT_USER_OFFLINE, &ulOffline);
            QX_LOG(QX_SDK_LOG_INFO, 0, "for test: leave gpfReportCallBack");
        }
    }
}
} // namespace

ULONG QX_SDK_KeepAliveThreadProc(void *)
{
    gbKeepaliveTrdIdle = 0;
    for (;;)
    {
        if (QUVO_SDK_sem_timedwait(gpstReqKeepaliveTrdExit, gulSweepIntervalMs.load(), 0) == 0)
        {
            gbKeepaliveTrdIdle = 1;
            if (QUVO_SDK_sem_post(gpstKeepaliveTrdExitRsp) != 0)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SetEvent(gpstKeepaliveTrdExitRsp) fail");
                return ERR_SDK_COMMON_FAIL;
            }
            return ERR_SDK_SUCCEED;
        }
        sweep();
        ++gulSweepCount;
    }
}

unsigned long qx::keepalive_sweep_count()
{
    return gulSweepCount.load();
}

void qx::set_keepalive_interval(ULONG ulMilliseconds)
{
    gulSweepIntervalMs = ulMilliseconds ? ulMilliseconds : qx::kKeepAliveIntervalMs;
}

ULONG QX_SDK_UserKeepAlive(const QX_SDK_USER_LOGIN_INFO_S *pstLogin)
{
    if (!pstLogin)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid: pcUserID[%p]",
               static_cast<const void *>(pstLogin));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return keepalive_call(*pstLogin, false);
}

ULONG QX_SDK_ChangeKeepAliveCheck(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo)
{
    return qx::change_keepalive_check(bStopKeepAlive, pstUserInfo, nullptr);
}

ULONG qx::change_keepalive_check(ULONG bStopKeepAlive, QX_SDK_USER_INFO_S *pstUserInfo, QUVO_SDK_SEM_S *pstStop)
{
    if (!pstUserInfo)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pstUserInfo[%p]",
               static_cast<void *>(pstUserInfo));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    /* The record is the table's: a logout may clear it at any time, so the call works from
     * a copy taken under the entry's mutex and the flag is stored only while the entry
     * still holds that session. */
    QX_SDK_USER_LOGIN_INFO_S stLogin;
    {
        qx::RecordLock record(pstUserInfo);
        if (!record.held())
            return ERR_SDK_USER_NOT_EXIST;
        stLogin = pstUserInfo->stLoginInfo;
    }
    char szUserID[sizeof stLogin.szUserID + 1];
    qx::copy_field(szUserID, stLogin.szUserID);
    ULONG ulRet;
    {
        qx::DeviceCall call;
        if (call.open(stLogin) != ERR_SDK_SUCCEED ||
            (pstStop && qx::stop_calls_with(call.soap(), pstStop) != ERR_SDK_SUCCEED))
            return ERR_SDK_NO_MEMORY;
        ULONG ulResult = 0;
        (void)soap_call_SDK_ChangeKeepAliveCheck(call.soap(), call.endpoint(), nullptr, szUserID, bStopKeepAlive,
                                                 &ulResult);
        ulRet = QX_SDK_GetSoapErrCode(call.soap());
    }
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_ChangeKeepAliveCheck fail");
    /* a failed stop leaves the flag; a resume always resumes the library's own checking,
     * so that a device that has gone is still found and reported */
    if (ulRet == ERR_SDK_SUCCEED || bStopKeepAlive == 0)
    {
        qx::RecordLock record(pstUserInfo, szUserID);
        if (record.held())
        {
            qx::Lock state(gpstUserStateMutex);
            pstUserInfo->bStopKeepAlive = bStopKeepAlive;
        }
    }
    return ulRet;
}
