/*
 * The firmware upgrade: the export, the thread that prepares the package, tells the
 * device of the files, sends them one by one (on port 82 once a send has timed out),
 * starts the flashing and waits for the result trap, and the three device calls it
 * makes.
 */
#include <cstring>

#include "qx_call_state.h"
#include "qx_ops.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_file_ops.h"
#include "qx_sdk_ipc_upgrade.h"
#include "qx_sdk_keepalive.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_upgrade.h"
#include "soapH.h"

namespace
{
/* The fault text of a failed call as the log lines show it. */
const char *fault_text(struct soap *soap)
{
    // The lookup yields a pointer to the fault text pointer, so both levels and the first
    // character are tested. A missing field, a null text and an empty text give "[no reason]",
    // which keeps a null pointer out of the %s of the log lines.
    const char **ppcText = qx::fault_text_field(soap);
    return ppcText && *ppcText && **ppcText ? *ppcText : "[no reason]";
}

/* A failed call that ended by a time-out of the connection: worth sending again. */
bool timed_out(struct soap *soap)
{
    // The error code alone does not tell a time-out from a connection that broke for another
    // reason, so the fault text must also be exactly "Timeout". SOAP_EOF with another text or with
    // none counts as a final failure.
    const char **ppcText = qx::fault_text_field(soap);
    return (soap->error == SOAP_EOF || soap->error == SOAP_TCP_ERROR) && ppcText && *ppcText &&
           std::strcmp(*ppcText, "Timeout") == 0;
}

/* Tells the device that the upgrade failed and it should restart; sets bRetry when the
 * notice timed out. */
void notify_fail(struct soap *soap, const char *pcEndpoint, const char *pcUserID, ULONG *pbRetry, const char *pcFailText)
{
    // The call's return value and ulResult are not looked at; the outcome is read back from the
    // soap context. pbRetry is only ever raised here, never cleared, so the caller must set it to
    // 0 beforehand.
    ULONG ulResult = 0;
    (void)soap_call_SDK_UpdateFail(soap, pcEndpoint, nullptr, pcUserID, 1, &ulResult);
    const ULONG ulRet = QX_SDK_GetSoapErrCode(soap);
    if (ulRet == ERR_SDK_SUCCEED)
        return;
    QX_LOG(QX_SDK_LOG_ERROR, ulRet, pcFailText, soap->error, fault_text(soap));
    if (timed_out(soap))
        *pbRetry = 1;
}

/* Ends the job before the device was involved: 474, the session is kept. */
ULONG not_started(qx::UpgradeJob &stJob)
{
    // The copy goes first because finish_job wakes the watchdog, which may then report the job at
    // once. If the job has already ended, finish_job changes nothing and the earlier status
    // stands.
    stJob.drop_list_copy();
    (void)qx::finish_job(stJob, ERR_SDK_UPDATE_NOT_STARTED);
    return ERR_SDK_UPDATE_NOT_STARTED;
}

/* Sleeps, unless the job ends meanwhile. */
void pause(qx::UpgradeJob &stJob, ULONG ulMs)
{
    (void)qx::wait_job(stJob, ulMs);
}

/* Sends the job's files in order: 0, or 477 when one could not be sent; the job may
 * have ended meanwhile. A send that timed out moves the rest of the upgrade to port 82. */
ULONG send_files(qx::UpgradeJob &stJob, QX_SDK_USER_LOGIN_INFO_S *pstLogin)
{
    // A file leaves the inner loop when it was sent without a request to retry. No count limits
    // the repeats: the job's end, set by the watchdog or by the library's stop, breaks a loop in
    // which the device keeps timing out.
    for (ULONG i = 0; i < stJob.ulFileNum; ++i)
    {
        const char *pcPath = qx::upgrade_source(stJob, i);
        for (;;)
        {
            if (qx::job_ended(stJob))
                return ERR_SDK_SUCCEED;
            ULONG bRetry = 0;
            ULONG ulRet = QX_SDK_SendUpdateFile(pcPath, pstLogin, &bRetry);
            // Failure and the retry flag are judged together. ERR_SDK_UPDATE_SEND_FAIL with bRetry
            // at 1 means that the failure notice timed out; such a file is sent again, on the same
            // port, by the next round.
            if (ulRet != ERR_SDK_SUCCEED && bRetry == 0)
                return ERR_SDK_UPDATE_SEND_FAIL;
            if (qx::job_ended(stJob))
                return ERR_SDK_SUCCEED; /* the send was cut short by the end: nothing to retry */
            // Example: file 0 times out on the login port, so it is sent again at once on port 82.
            // If that works, bRetry is 0 and the loop ends. Files 1 and 2 then start on port 82,
            // because pstLogin is the caller's copy and keeps the new port.
            if (ulRet == ERR_SDK_TIMEOUT || ulRet == ERR_SDK_NOT_PROCESSED)
            {
                pstLogin->usServerPort = qx::kUpgradeDevicePort;
                // QX_SDK_SendUpdateFile sets the flag but does not clear it. Without this reset
                // the 1 of the first try would survive a successful second send, and the file
                // would be sent once more.
                bRetry = 0;
                ulRet = QX_SDK_SendUpdateFile(pcPath, pstLogin, &bRetry);
                if (ulRet != ERR_SDK_SUCCEED && bRetry == 0)
                    return ERR_SDK_UPDATE_SEND_FAIL;
            }
            pause(stJob, qx::kUpgradeFilePauseMs);
            if (bRetry == 0)
                break;
        }
        // A sent file is thus followed by two pauses in a row, a repeated one by a single pause.
        // Both return at once when the job has ended.
        pause(stJob, qx::kUpgradeFilePauseMs);
    }
    return ERR_SDK_SUCCEED;
}

void firmware_thread(qx::UpgradeJob &stJob)
{
    const char *pcUserID = stJob.user_id();
    QX_SDK_USER_LOGIN_INFO_S stLogin = stJob.stSession.stLoginInfo; /* moves to port 82 after a time-out */

    // The path is copied because the preparation replaces szUpdateFile with the cache folder.
    // Passing the job's own field would let the input change while it is being used, and the log
    // line below would show the wrong name.
    char szPackage[sizeof stJob.szUpdateFile];
    std::memcpy(szPackage, stJob.szUpdateFile, sizeof szPackage);
    ULONG ulRet = QX_SDK_GetUpdateFile(pcUserID, szPackage, &stJob);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Get file for update fail[%s]", szPackage);
        (void)not_started(stJob);
        return;
    }
    QX_LOG(QX_SDK_LOG_INFO, 0, "QX_SDK_UpdateThreadProc: szUserName[%s] szUserID[%s] szServerIP[%s], ulFileNum[%lu].",
           stLogin.szUserName, pcUserID, stLogin.szServerIP, static_cast<unsigned long>(stJob.ulFileNum));
    // The count includes list entries that found no place in szFiles. With room for four names, a
    // list of five gives ulFileNum 5, and going on would read past the array in send_files and in
    // the notice.
    if (stJob.ulFileNum > qx::kUpgradeMaxFiles)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "ulFileNum[%lu] is invalid.",
               static_cast<unsigned long>(stJob.ulFileNum));
        (void)not_started(stJob);
        return;
    }
    // The socket must be open before the device is notified, since its port number travels in the
    // notice. The holder closes it on each return below.
    qx::TrapSocket trap;
    if (trap.open() != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_PORT_UNAVAILABLE, "QX_SDK_OpenSocketServer fail.");
        (void)not_started(stJob);
        return;
    }
    QX_LOG(QX_SDK_LOG_INFO, 0, "trap result listen ipaddr[%s] port: usTrapPort[%hu].", stLogin.szServerIP, trap.port());
    // The export has already tried this and went on after a failure; here a failure ends the
    // upgrade. From this point the watchdog's final step is what switches the check back on.
    if ((ulRet = stJob.keepalive().pause()) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_ChangeKeepAliveCheck fail:need to stop keep alive.");
        (void)not_started(stJob);
        return;
    }
    // Last step that ends with "not started": if the device refuses the notice, no file has been
    // sent and the session can stay. Later failures use other codes, with which the watchdog
    // deletes the session.
    if ((ulRet = QX_SDK_NotifyUpdate(&stJob, trap.port())) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_NotifyUpdate fail.");
        (void)not_started(stJob);
        return;
    }
    pause(stJob, qx::job_timings().ulNotifyPauseMs);

    // stLogin is handed over for writing. If a send moved it to port 82, the start request below
    // goes to port 82 too.
    const ULONG ulSent = send_files(stJob, &stLogin);
    stJob.drop_list_copy(); /* before the end is known, so before it is reported */
    if (ulSent != ERR_SDK_SUCCEED)
    {
        (void)qx::finish_job(stJob, ERR_SDK_UPDATE_SEND_FAIL);
        return;
    }
    // send_files returns success both when the files were sent and when the job ended midway.
    // Without this check a half-sent package could be followed by the request to flash.
    if (qx::job_ended(stJob))
        return; /* given up by the watchdog */
    if ((ulRet = QX_SDK_StartUpdate(&stLogin)) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_StartUpdate fail.");
        (void)qx::finish_job(stJob, ERR_SDK_COMMON_FAIL);
        return;
    }
    ULONG ulTrapResult = 0;
    // On false the job has its end already, so there is no status left to set here.
    if (!qx::await_trap(stJob, trap, true, &ulTrapResult))
        return;
    const ULONG ulStatus = QX_SDK_TrapResultToCode(ulTrapResult);
    // When the watchdog or the stop was first, finish_job returns false: the trap's result is
    // dropped and the line is not logged, as it would name a status that is not the reported one.
    if (qx::finish_job(stJob, ulStatus))
        QX_LOG(QX_SDK_LOG_INFO, 0, "QX SDK Update proc finished, ulTrapResult[%lu] report[%d].",
               static_cast<unsigned long>(ulTrapResult), static_cast<int>(ulStatus));
}
} // namespace

// The list of names is built in memory of the call's soap context, so nothing is freed by hand and
// the list lives exactly as long as the call. Returns before the request leave the device
// untouched.
ULONG QX_SDK_NotifyUpdate(const qx::UpgradeJob *pstJob, USHORT usTrapPort)
{
    if (!pstJob)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pstSDKUser[%p]",
               static_cast<const void *>(pstJob));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The same limit as in the thread, repeated because the loop below indexes szFiles by this
    // count and the function can be called on its own.
    if (pstJob->ulFileNum > qx::kUpgradeMaxFiles)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "ulFileNum[%lu] invalid.",
               static_cast<unsigned long>(pstJob->ulFileNum));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::DeviceCall call;
    if (qx::open_upgrade_call(call, pstJob->stSession.stLoginInfo) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    QX_SDK_FILE_LIST_S stFileList;
    stFileList.__sizeString = static_cast<int>(pstJob->ulFileNum);
    // One pointer more than there are files: three files give room for four. With no files the
    // request is still for one pointer, never for zero bytes, so a null result means that memory
    // ran out.
    stFileList.string = static_cast<char **>(call.context().alloc(sizeof(char *) * (pstJob->ulFileNum + 1)));
    if (!stFileList.string)
        return ERR_SDK_NO_MEMORY;
    for (ULONG i = 0; i < pstJob->ulFileNum; ++i)
    {
        stFileList.string[i] = qx::onvif_copy_text(call.soap(), pstJob->szFiles[i], QUVO_SDK_PATH_LEN);
        if (!stFileList.string[i])
            return ERR_SDK_NO_MEMORY;
        QX_LOG(QX_SDK_LOG_INFO, 0, "soap_call_SDK_NotifyUpdate: index[%d] stFileList.string[%s]", static_cast<int>(i),
               stFileList.string[i]);
    }
    // One byte longer than the field, so that a field filled to its last byte still gets its
    // terminator. The user ID buffers below are sized the same way.
    char szClientIP[sizeof pstJob->stSession.szClientIP + 1];
    qx::copy_field(szClientIP, pstJob->stSession.szClientIP);
    ULONG ulResult = 0;
    (void)soap_call_SDK_NotifyUpdate(call.soap(), call.endpoint(), nullptr, pstJob->user_id(), pstJob->ulFileNum,
                                     &stFileList, szClientIP, usTrapPort, &ulResult);
    // The mapped code comes from the state that the call left in the context, so it must be read
    // before the context is used for anything else. ulResult is filled but not evaluated.
    const ULONG ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_NotifyUpdate fail.");
    else
        QX_LOG(QX_SDK_LOG_INFO, 0, "call soap_call_SDK_NotifyUpdate succced.");
    return ulRet;
}

// The upload runs in a block of its own, so its context and connection are gone before the closing
// failure notice opens a fresh call. The flag tells send_files whether to repeat the file; the
// code tells it whether to change the port.
ULONG QX_SDK_SendUpdateFile(const char *pcPath, const QX_SDK_USER_LOGIN_INFO_S *pstLogin, ULONG *pbRetry)
{
    if (!pcPath || !pstLogin || !pbRetry)
        return ERR_SDK_INPUT_PARAM_INVALID;
    QX_LOG(QX_SDK_LOG_INFO, 0, "Send update file: [%s].", pcPath);
    char szUserID[sizeof pstLogin->szUserID + 1];
    qx::copy_field(szUserID, pstLogin->szUserID);
    ULONG ulRet;
    {
        qx::DeviceCall call;
        // Opened plainly rather than with open_upgrade_call, because prepare_upload has yet to set
        // up the context and its send time-out, and the link to the library's stop has to come
        // after that.
        if (call.open(*pstLogin) != ERR_SDK_SUCCEED)
            return ERR_SDK_NO_MEMORY;
        struct soap *soap = call.soap();
        QUVO_QX_SDK_MIME_DATA_S *pstData = qx::prepare_upload(soap, qx::kFileSendTimeout);
        if (!pstData || qx::stop_calls_with(soap, qx::jobs_stop()) != ERR_SDK_SUCCEED)
            return ERR_SDK_NO_MEMORY; /* stoppable once the upload's own receive is in place */
        if (QX_SDK_OpenData(pcPath, pstData, soap) != ERR_SDK_SUCCEED)
        {
            // The failed open may have left its error in the context, and the same context now
            // carries the notice, so the error is reset first.
            soap->error = SOAP_OK;
            notify_fail(soap, call.endpoint(), szUserID, pbRetry, "soap_call_SDK_UpdateFail fail, soap_error(%d:%s).");
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_UPDATE_SEND_FAIL, "QX_SDK_OpenData fail.");
            /* the file has not reached the device, whatever the notice did */
            return ERR_SDK_UPDATE_SEND_FAIL;
        }
        QUVO_QX_SDK_MIME_SET_S stSet;
        stSet.ulFileNum = 1;
        stSet.pstMiMeData = pstData;
        QUVO_QX_SDK_MIME_KEY_S stKey;
        (void)soap_call_SDK_SendData(soap, call.endpoint(), nullptr, szUserID, &stSet, &stKey);
        // Closed straight after the call and before the result is examined, so that success, retry
        // and failure all leave the file closed.
        qx::close_data(pstData);
        // The upload is mapped with the login variant of the error lookup, unlike the other calls
        // here. send_files relies on its time-out and not-processed codes to choose port 82.
        ulRet = QX_SDK_GetLoginErrCode(soap);
        if (ulRet == ERR_SDK_SUCCEED)
        {
            // The key serves the log line only. A reply without one still counts as a successful
            // send.
            if (stKey.aszKey)
                QX_LOG(QX_SDK_LOG_INFO, 0, "receive soap mime response: send file[%s] succeed.", stKey.aszKey);
            return ERR_SDK_SUCCEED;
        }
        if (ulRet == ERR_SDK_NOT_PROCESSED)
        {
            *pbRetry = 1;
            return ulRet;
        }
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_SendData fail, file(%s), soap_error(%d:%s)", pcPath, soap->error,
               fault_text(soap));
        // No failure notice is sent on this path: the file is to be sent again, and the notice
        // would tell the device to give up the upgrade.
        if (timed_out(soap))
        {
            *pbRetry = 1;
            return ulRet;
        }
    }
    // If this call cannot be opened, the device is not told and pbRetry stays as it was; the
    // result is a failed send either way.
    qx::DeviceCall notice;
    if (qx::open_upgrade_call(notice, *pstLogin) == ERR_SDK_SUCCEED)
        notify_fail(notice.soap(), notice.endpoint(), szUserID, pbRetry, "soap_call_SDK_UpdateFail fail, soap_error(%d:%s)");
    return ERR_SDK_UPDATE_SEND_FAIL;
}

ULONG QX_SDK_StartUpdate(const QX_SDK_USER_LOGIN_INFO_S *pstLogin)
{
    // Nothing is retried here: one failure is final, and the thread ends the job with it. The
    // login record should be the copy that went through send_files, for the sake of its port.
    if (!pstLogin)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pstUserInfo[%p].",
               static_cast<const void *>(pstLogin));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    char szUserID[sizeof pstLogin->szUserID + 1];
    qx::copy_field(szUserID, pstLogin->szUserID);
    QX_LOG(QX_SDK_LOG_INFO, 0,
           "send update file finish: szUserName[%s] szUserID[%s] szServerIP[%s], start updating...",
           pstLogin->szUserName, szUserID, pstLogin->szServerIP);
    qx::DeviceCall call;
    if (qx::open_upgrade_call(call, *pstLogin) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    ULONG ulResult = 0;
    (void)soap_call_SDK_StartUpdate(call.soap(), call.endpoint(), nullptr, szUserID, &ulResult);
    const ULONG ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_StartUpdate fail.");
    else
        QX_LOG(QX_SDK_LOG_INFO, 0, "call soap_call_SDK_StartUpdate succced.");
    return ulRet;
}

// The return value carries no result. The outcome is found in the job's status, set by finish_job,
// and reaches the application through the watchdog.
ULONG QX_SDK_UpdateThreadProc(qx::UpgradeJob *pstJob)
{
    if (pstJob)
        firmware_thread(*pstJob);
    return 0;
}

ULONG QX_SDK_StartUpdateThreads(const qx::UpgradeJobPtr &pJob)
{
    if (!pJob)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pstUserInfo[%p]",
               static_cast<void *>(pJob.get()));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The watchdog starts first because it is the one that reports. If it cannot start, no worker
    // exists yet and the caller can undo everything; in the reverse order a running worker would
    // be left without a time limit or a report.
    pJob->hUpdateTimerThread = qx::start_job_thread(QX_SDK_UpdateTimerOutProc, pJob);
    if (pJob->hUpdateTimerThread < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "CreateThread for trap timeout fail.");
        return ERR_SDK_CREATE_THREAD_FAIL;
    }
    pJob->hUpdateThread = qx::start_job_thread(QX_SDK_UpdateThreadProc, pJob);
    if (pJob->hUpdateThread < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "CreateThread for trap timeout fail.");
        (void)not_started(*pJob); /* the watchdog reports it and keeps the session */
        return ERR_SDK_CREATE_THREAD_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

extern "C" {

// Success means only that both threads run. The result of the upgrade comes later through the
// report callback, so the caller must not take 0 for a finished upgrade.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Upgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG bUpdateBoot)
{
    qx::UpgradeJobPtr pJob;
    // On success the session is already marked busy. Each failure from here on must lead to
    // release_firmware or to a running watchdog, or later upgrades of the session would be
    // refused.
    ULONG ulRet = qx::start_job(qx::UpgradeKind::Firmware, pcUserID, pcFile, &pJob);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    qx::UpgradeJob &stJob = *pJob;

    // A failed pause does not stop the upgrade here. One keep-alive call tests whether the device
    // still answers, and the worker tries the pause again before it notifies the device.
    if ((ulRet = stJob.keepalive().pause()) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Stop keep alive fail, userID[%s] ", pcUserID);
        if (QX_SDK_UserKeepAlive(&stJob.stSession.stLoginInfo) != ERR_SDK_SUCCEED)
            qx::report_session_lost(pcUserID); /* reported only: the session stays */
    }
    /* a local path: cut where the limit falls, as given */
    qx::copy_bytes(stJob.szUpdateFile, sizeof stJob.szUpdateFile, pcFile, sizeof stJob.szUpdateFile, 255);
    // Must be set, like the path above, before the threads start, since they read these fields
    // without a lock.
    stJob.bUpdateBoot = bUpdateBoot;

    ulRet = QX_SDK_StartUpdateThreads(pJob);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "user[%s] update fail[%s]", pcUserID, pcFile);
        // The handle shows who cleans up. Below 0 there is no watchdog, so the busy flag is
        // cleared here. From 0 up only the worker failed, and the watchdog is already closing the
        // job.
        if (pJob->hUpdateTimerThread < 0)
            qx::release_firmware(stJob); /* no watchdog will report it */
        return ulRet;
    }
    return ERR_SDK_SUCCEED;
}

} /* extern "C" */
