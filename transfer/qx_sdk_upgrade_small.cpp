/*
 * The four smaller upgrades, one row each: the patch, translation and customize
 * upgrades send one file under their label and activate it with their operation (the
 * patch upgrade then waits for the device's trap), watched like the firmware upgrade;
 * the module upgrade sends the files of its package and activates them, without a
 * watchdog, reporting failures only.
 */
#include <cstring>

#include "qx_ops.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_ipc_upgrade.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_upgrade.h"

namespace
{
using ActivatePf = int (*)(struct soap *, const char *, const char *, const char *, ULONG, const QX_SDK_FILE_LIST_S *,
                           const char *, USHORT, ULONG *);

/* "SDK-CustomizeUpgrade" carries the client address as one CHAR. */
int call_customize(struct soap *soap, const char *pcEndpoint, const char *pcAction, const char *pcUserID,
                   ULONG ulChannel, const QX_SDK_FILE_LIST_S *pstFileList, const char *pcIpAddr, USHORT usTrapPort,
                   ULONG *pulResult)
{
    // Passes its arguments on in the same order and returns the call's own code. It exists so that
    // the customize row can hold a function with exactly the signature of ActivatePf.
    return soap_call_SDK_CustomizeUpgrade(soap, pcEndpoint, pcAction, pcUserID, ulChannel, pstFileList, pcIpAddr,
                                          usTrapPort, pulResult);
}

// One row holds what differs between the kinds, so that one thread function can serve three of
// them. The texts with conversions are handed to QX_LOG as format strings: a changed text must
// keep the number, order and types of its conversions, or the log call reads the wrong arguments.
struct SmallUpgradeRow
{
    qx::UpgradeKind enKind;
    const char *pcLabel;        /* the file-type label of the upload */
    // send_and_activate calls this without a test for NULL, so a row without it must not reach
    // small_upgrade_thread. The module branch of start_small_upgrade keeps to that by starting
    // module_upgrade_thread instead.
    ActivatePf pfActivate;      /* NULL: "SDK-VKDUpgrade" */
    const char *pcCallText;     /* level 2, with the path */
    const char *pcSendFailText; /* with the path */
    const char *pcStartFailText; /* with the user ID and the file (the module: its cache folder) */
    const char *pcFinishText;   /* with the trap result and the status */
    const char *pcThreadFailText;
    // When false, the upgrade counts as finished as soon as the device has accepted the operation,
    // with status ERR_SDK_SUCCEED and trap result 0.
    bool bWaitTrap;
};

const SmallUpgradeRow kPatchRow = {qx::UpgradeKind::Patch,
                                   "Patch_File",
                                   soap_call_SDK_PatchUpgrade,
                                   "soap_call_SDK_PatchUpgrade[%s]",
                                   "Send Patch_upgrade file [%s] fail",
                                   "Start Patch_Upgrade fail ,pcUserID[%s] pcFile[%s]",
                                   "Patch_Upgrade proc finished, ulTrapResult[%lu] report[%d].",
                                   "CreateThread for patch Update fail.",
                                   true};
const SmallUpgradeRow kTranslationRow = {qx::UpgradeKind::Translation,
                                         "Translation_File",
                                         soap_call_SDK_TranslationUpgrade,
                                         "soap_call_SDK_TranslationUpgrade[%s]",
                                         "Send Translation_upgrade file [%s] fail",
                                         "Start Translation_Upgrade fail ,pcUserID[%s] pcFile[%s]",
                                         "Translation_Upgrade proc finished, ulTrapResult[%lu] report[%d].",
                                         "CreateThread for translation Update fail.",
                                         false};
const SmallUpgradeRow kCustomizeRow = {qx::UpgradeKind::Customize,
                                       "Customize_File",
                                       call_customize,
                                       "soap_call_SDK_CustomizeUpgrade[%s]",
                                       "Send Customize_upgrade file [%s] fail",
                                       "Start Customize_Upgrade fail ,pcUserID[%s] pcFile[%s]",
                                       "Customize_Upgrade proc finished, ulTrapResult[%lu] report[%d].",
                                       "CreateThread for Customize Update fail.",
                                       false};
// The three NULL entries are the call, its log text and the finish text, which are read only on
// the path of small_upgrade_thread. The module thread has its own call and logs no successful end.
const SmallUpgradeRow kModuleRow = {qx::UpgradeKind::Module,
                                    "VKD_Upgrade",
                                    nullptr,
                                    nullptr,
                                    "Send VKD_upgrade file [%s] fail",
                                    "Start VKD_Upgrade fail ,pcUserID[%s] pcFile[%s]",
                                    nullptr,
                                    "CreateThread for VKD Update fail.",
                                    false};

// A thread gets nothing but the job, so it finds its row again through the job's kind. A kind
// without a case here falls to the module row, whose pfActivate is NULL: a new kind served by
// small_upgrade_thread needs its own case.
const SmallUpgradeRow &row_of(qx::UpgradeKind enKind)
{
    switch (enKind)
    {
    case qx::UpgradeKind::Patch:
        return kPatchRow;
    case qx::UpgradeKind::Translation:
        return kTranslationRow;
    case qx::UpgradeKind::Customize:
        return kCustomizeRow;
    default:
        return kModuleRow;
    }
}

/* Sends the job's one file (if any) and the kind's operation; 0 or the mapped failure,
 * logged with the row's texts. */
ULONG send_and_activate(const SmallUpgradeRow &row, qx::UpgradeJob &stJob, USHORT usTrapPort)
{
    const char *pcUserID = stJob.user_id();
    const char *pcPath = stJob.szFiles[0];
    // An empty path skips the upload but not the activation: the operation then goes out with a
    // list of one empty name.
    if (pcPath[0] != '\0')
    {
        // jobs_stop() is passed along so that a stop of the library can cut a long upload short.
        const ULONG ulUpload = qx::send_file(pcUserID, row.pcLabel, pcPath, qx::jobs_stop());
        if (ulUpload != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulUpload, row.pcSendFailText, pcPath);
            return ulUpload;
        }
    }
    qx::DeviceCall call;
    if (qx::open_upgrade_call(call, stJob.stSession.stLoginInfo) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    char *apcFiles[1] = {qx::onvif_copy_text(call.soap(), pcPath, QUVO_SDK_PATH_LEN)};
    if (!apcFiles[0])
        return ERR_SDK_NO_MEMORY;
    // The list only points at apcFiles, a local array whose one entry was copied with the call's
    // soap context. The array and the call must both stay in scope until the operation has
    // returned.
    QX_SDK_FILE_LIST_S stFileList;
    stFileList.__sizeString = 1;
    stFileList.string = apcFiles;
    // One character longer than the session's field, which leaves room for the terminator even if
    // the field is filled to its last character.
    char szClientIP[sizeof stJob.stSession.szClientIP + 1];
    qx::copy_field(szClientIP, stJob.stSession.szClientIP);
    QX_LOG(QX_SDK_LOG_INFO, 0, row.pcCallText, apcFiles[0]);
    ULONG ulResult = 0;
    (void)row.pfActivate(call.soap(), call.endpoint(), nullptr, pcUserID, 0, &stFileList, szClientIP, usTrapPort,
                         &ulResult);
    // The outcome is taken from the soap context and mapped to a library code, which is why the
    // operation's return value is dropped above. This has to happen while the call object still
    // exists.
    const ULONG ulRet = QX_SDK_GetSoapErrCode(call.soap());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, row.pcStartFailText, pcUserID, pcPath);
    return ulRet;
}

/* The patch, translation and customize thread. Its end is reported by the watchdog:
 * a failed upload or activation with its code, a patch with the mapped trap result. */
ULONG small_upgrade_thread(qx::UpgradeJob *pstJob)
{
    qx::UpgradeJob &stJob = *pstJob;
    const SmallUpgradeRow &row = row_of(stJob.enKind);
    ULONG ulRet = stJob.keepalive().pause();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Stop keep alive fail, userID[%s] ", stJob.user_id());
        return 0; /* the watchdog gives the upgrade up */
    }
    // The socket is opened before anything is sent because its port number travels in the
    // operation. Opened later, a quick trap from the device could find nobody listening.
    // Translation and customize open it as well, since their operations take a port too, though
    // they do not wait on it.
    qx::TrapSocket trap;
    if (trap.open() != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_PORT_UNAVAILABLE, "QX_SDK_OpenSocketServer fail.");
        (void)qx::finish_job(stJob, ERR_SDK_UPDATE_NOT_STARTED);
        return 0;
    }
    QX_LOG(QX_SDK_LOG_INFO, 0, "trap result listen ipaddr[%s] port: usTrapPort[%hu].",
           stJob.stSession.stLoginInfo.szServerIP, trap.port());
    // The code of a failed upload or activation goes to finish_job unchanged, so the report
    // carries the cause itself and not a general failure.
    if ((ulRet = send_and_activate(row, stJob, trap.port())) != ERR_SDK_SUCCEED)
    {
        (void)qx::finish_job(stJob, ulRet);
        return 0;
    }
    ULONG ulTrapResult = 0;
    ULONG ulStatus = ERR_SDK_SUCCEED;
    if (row.bWaitTrap)
    {
        // When the wait gives false the thread leaves at once: it neither calls finish_job nor
        // logs an end.
        if (!qx::await_trap(stJob, trap, false, &ulTrapResult))
            return 0;
        ulStatus = QX_SDK_TrapResultToCode(ulTrapResult);
    }
    // The finish text is logged only if finish_job returns true. A translation that went through
    // logs trap result 0, because ulTrapResult was never written. The casts give the variadic log
    // call the types that %lu and %d expect.
    if (qx::finish_job(stJob, ulStatus))
        QX_LOG(QX_SDK_LOG_INFO, 0, row.pcFinishText, static_cast<unsigned long>(ulTrapResult),
               static_cast<int>(ulStatus));
    return 0;
}

/* The module thread: reports only a failure, and switches the keep-alive check back on. */
ULONG module_upgrade_thread(qx::UpgradeJob *pstJob)
{
    qx::UpgradeJob &stJob = *pstJob;
    const char *pcUserID = stJob.user_id();
    ULONG ulRet = stJob.keepalive().pause();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Stop keep alive fail, userID[%s] ", pcUserID);
        return 0;
    }
    // The loop covers the slots of the array and not ulFileNum, because prepare goes on counting
    // past kUpgradeMaxFiles without storing a path. Files go out in the order they were stored, so
    // the list file follows the files it names.
    for (const CHAR *pcPath : stJob.szFiles)
    {
        // Tested before each slot, so that a stop between two files prevents the next upload from
        // starting.
        if (qx::job_ended(stJob))
            return 0; /* the library stops */
        if (pcPath[0] == '\0')
            continue;
        if ((ulRet = qx::send_file(pcUserID, kModuleRow.pcLabel, pcPath, qx::jobs_stop())) != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulRet, kModuleRow.pcSendFailText, pcPath);
            // A stop also makes the upload fail, so this test must come before the report: it
            // tells a real failure from an upload that was interrupted.
            if (qx::job_ended(stJob))
                return 0; /* cut short by the library's stop: nothing is reported */
            (void)stJob.keepalive().resume();
            // ulRet still holds the upload's code because the result of resume() was dropped.
            // Storing that result in ulRet would report success for a failed upload.
            qx::report(pcUserID, QX_SDK_REPORT_UPDATE_RESULT, &ulRet);
            return 0;
        }
    }
    {
        // The block ends the life of the call object before the keep-alive check is switched on
        // again below.
        qx::DeviceCall call;
        if (qx::open_upgrade_call(call, stJob.stSession.stLoginInfo) != ERR_SDK_SUCCEED)
            ulRet = ERR_SDK_NO_MEMORY;
        else
        {
            ULONG ulResult = 0;
            (void)soap_call_SDK_VKDUpgrade(call.soap(), call.endpoint(), nullptr, pcUserID, 0, stJob.ulReboot,
                                           &ulResult);
            ulRet = QX_SDK_GetSoapErrCode(call.soap());
        }
        if (ulRet != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulRet, kModuleRow.pcStartFailText, pcUserID, stJob.szUpdateFile);
            if (qx::job_ended(stJob))
                return 0; /* the library's stop */
            // Must stay ahead of the resume below, which overwrites ulRet. There is no return
            // here, so a failed activation still gets its keep-alive check back.
            qx::report(pcUserID, QX_SDK_REPORT_UPDATE_RESULT, &ulRet);
        }
    }
    if ((ulRet = stJob.keepalive().resume()) != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Start keep alive fail, userID[%s] ", pcUserID);
    return 0;
}

// Creates the job, fills it and starts its threads. The result tells only whether that worked;
// what happens on the device comes later through a report.
ULONG start_small_upgrade(const SmallUpgradeRow &row, const char *pcUserID, const char *pcFile, ULONG ulReboot)
{
    qx::UpgradeJobPtr pJob;
    ULONG ulRet = qx::start_job(row.enKind, pcUserID, pcFile, &pJob);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    qx::UpgradeJob &stJob = *pJob;
    if (row.enKind == qx::UpgradeKind::Module)
    {
        // The package is unpacked and its list read on the caller's thread, so a bad package is
        // returned directly and no thread is started for it.
        if ((ulRet = QX_SDK_GetVKDUpdateFile(pcUserID, pcFile, &stJob)) != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Get file for update fail[%s]", pcFile);
            return ulRet;
        }
        // Set before the thread starts, since the thread reads it for the activation.
        stJob.ulReboot = ulReboot;
        if ((stJob.hUpdateThread = qx::start_job_thread(module_upgrade_thread, pJob)) < 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "%s", row.pcThreadFailText);
            return ERR_SDK_CREATE_THREAD_FAIL;
        }
        return ERR_SDK_SUCCEED;
    }
    /* a local path: cut where the limit falls, as given */
    qx::copy_bytes(stJob.szFiles[0], sizeof stJob.szFiles[0], pcFile, sizeof stJob.szFiles[0], 255);
    stJob.ulFileNum = 1;
    stJob.ulReboot = 1;
    // The watchdog starts first because the upgrade thread depends on it: if the keep-alive check
    // cannot be paused, that thread just returns and leaves the ending to the watchdog. If the
    // watchdog cannot start, nothing has been sent yet.
    if ((stJob.hUpdateTimerThread = qx::start_job_thread(QX_SDK_UpdateTimerOutProc, pJob)) < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "CreateThread for trap timeout fail.");
        return ERR_SDK_CREATE_THREAD_FAIL;
    }
    if ((stJob.hUpdateThread = qx::start_job_thread(small_upgrade_thread, pJob)) < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "%s", row.pcThreadFailText);
        (void)qx::finish_job(stJob, ERR_SDK_UPDATE_NOT_STARTED); /* the watchdog reports it, the session stays */
        return ERR_SDK_CREATE_THREAD_FAIL;
    }
    return ERR_SDK_SUCCEED;
}
} // namespace

extern "C" {

// The unnamed third argument is accepted and ignored. The 0 passed on has no effect either, as
// start_small_upgrade reads ulReboot only for the module kind.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PatchUpgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG)
{
    return start_small_upgrade(kPatchRow, pcUserID, pcFile, 0);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_TranslationUpgrade(const CHAR *pcUserID, const CHAR *pcFile)
{
    return start_small_upgrade(kTranslationRow, pcUserID, pcFile, 0);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CustomizeUpgrade(const CHAR *pcUserID, const CHAR *pcFile)
{
    return start_small_upgrade(kCustomizeRow, pcUserID, pcFile, 0);
}

// ulReboot reaches the device as given. After a success here only a failure is reported, so a
// caller gets no message when the activation goes well.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_VKDUpgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG ulReboot)
{
    return start_small_upgrade(kModuleRow, pcUserID, pcFile, ulReboot);
}

} /* extern "C" */
