/*
 * ONVIF file transfers: the device's configuration backup and white list exported and
 * imported, its update configuration imported and its system log exported, each file
 * as an MTOM attachment streamed through the attachment callbacks; and the start of a
 * firmware upgrade.
 *
 * One export (backup, white list or system log) runs per session at a time: the
 * session record's bOnvifExporting is tested and set together with the export's target
 * folder under the state lock, and cleared on every way out. The exported files are read
 * after the answer's envelope by the library's own attachment reader, as the private
 * downloads are.
 */
#include <cstdio>
#include <cstring>

#include "qx_onvif.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_file_ops.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_mime_reader.h"

namespace qx
{
namespace onvif
{
namespace
{
constexpr size_t kUploadUriMax = 127;
/* The file under which a system log that the device sends as text is saved. */
constexpr char kSystemLogTextFile[] = "SystemLog.txt";
constexpr char kContentIDScheme[] = "cid:";

using FolderField = CHAR (QX_SDK_USER_INFO_S::*)[QUVO_SDK_PATH_LEN];

/* The client call of an operation whose answer carries files: the attachments after the
 * envelope are read by the library's own reader (qx_sdk_mime_reader.h). A reference that
 * no part answered fails the answer, as it does when the runtime reads the parts. */
template <auto pfCall> struct WithFiles;
template <class Req, class Resp, int (*pfCall)(struct soap *, const char *, const Req *, Resp *)>
struct WithFiles<pfCall>
{
    static int call(struct soap *soap, const char *pcEndpoint, const Req *pstReq, Resp *pstResp)
    {
        qx::defer_attachments(soap);
        (void)pfCall(soap, pcEndpoint, pstReq, pstResp);
        if (qx::read_attachments(soap) == SOAP_OK && soap->xlist)
            soap->error = SOAP_MIME_HREF;
        return soap->error;
    }
};

/* The export guard of a session, released when the holder goes. */
class ExportGuard
{
public:
    enum class Take
    {
        Taken,
        Busy, /* another export of the session runs */
        Gone  /* the session has ended meanwhile */
    };

    /* Takes the guard and sets the export's target folder. */
    Take take(const qx::Session &stSession, FolderField pszFolder, const char *pcFolder)
    {
        bool bBusy = false;
        bool bFound = qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stInfo) {
            bBusy = stInfo.bOnvifExporting != 0;
            if (bBusy)
                return;
            qx::copy_string(stInfo.*pszFolder, pcFolder);
            stInfo.bOnvifExporting = 1;
        });
        m_bTaken = bFound && !bBusy;
        if (m_bTaken)
            m_stSession = stSession; /* the guard outlives the call that found the session */
        return !bFound ? Take::Gone : bBusy ? Take::Busy : Take::Taken;
    }
    ~ExportGuard()
    {
        if (m_bTaken)
            (void)qx::with_session_record(m_stSession, [](QX_SDK_USER_INFO_S &stInfo) { stInfo.bOnvifExporting = 0; });
    }

private:
    qx::Session m_stSession{};
    bool m_bTaken = false;
};

/* A target folder that fits the session's field whole; a longer one would be cut into
 * another folder. */
bool folder_fits(const char *pcFolder)
{
    if (std::strlen(pcFolder) < QUVO_SDK_PATH_LEN)
        return true;
    QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, folder longer than %u: %.64s...",
                 static_cast<unsigned>(QUVO_SDK_PATH_LEN - 1), pcFolder);
    return false;
}

/* What an export logs when another export of the session runs: the user ID once. */
constexpr const char *kConfigBusy = qx::user_text("user[%s] already export config, can't get again.");
constexpr const char *kLogBusy = qx::user_text("user[%s] already get system log, can't get again.");

/* The guard taken for an export; 0, 357 (logged with pcBusyLog) or 459. */
ULONG take_guard(ExportGuard &guard, Call &call, FolderField pszFolder, const char *pcFolder, const char *pcUserID,
                 const char *pcBusyLog)
{
    switch (guard.take(call.session(), pszFolder, pcFolder))
    {
    case ExportGuard::Take::Taken:
        return ERR_SDK_SUCCEED;
    case ExportGuard::Take::Busy:
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, pcBusyLog, pcUserID);
        return ERR_SDK_COMMON_FAIL;
    case ExportGuard::Take::Gone:
        break;
    }
    QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, kNoUser, pcUserID);
    return ERR_SDK_USER_NOT_EXIST;
}

/* A successful answer that brought no file is no success. */
ULONG file_received(const qx::InboundCall &inbound, const char *pcOperation)
{
    if (inbound.opened() > 0)
        return ERR_SDK_SUCCEED;
    QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "No file in the answer to %s.", pcOperation);
    return ERR_SDK_COMMON_FAIL;
}

/* The configuration backup or the white list into the folder pcFolder. */
template <class Req, class Resp>
ULONG export_files(const Row &row, const char *pcUserID, const char *pcFolder,
                   int (*pfCall)(struct soap *, const char *, const Req *, Resp *), const char *pcOperation)
{
    if (!args_given(row, pcUserID, {pcFolder}) || !folder_fits(pcFolder))
        return ERR_SDK_INPUT_PARAM_INVALID;
    ExportGuard guard; /* released after the context's teardown */
    Call call(row);
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    qx::InboundCall inbound(call.soap(), pcUserID, QX_SDK_MimeWriteOpenConfig, QX_SDK_MimeWrite, QX_SDK_MimeWriteClose);
    call.soap()->recv_maxlength = 0; /* the files are streamed to disk, never held */
    ulRet = take_guard(guard, call, &QX_SDK_USER_INFO_S::szOnvifCfgPath, pcFolder, pcUserID, kConfigBusy);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    Req stReq{};
    Resp stResp{};
    ulRet = call.run(pfCall, stReq, stResp);
    return ulRet == ERR_SDK_SUCCEED ? file_received(inbound, pcOperation) : ulRet;
}

/* A system log that the device sent as text, saved into the log folder. */
ULONG save_log_text(const char *pcFolder, const char *pcText)
{
    char szFile[QUVO_SDK_PATH_LEN];
    std::FILE *pstFile = qxp::join_path(pcFolder, kSystemLogTextFile, szFile, sizeof szFile)
                             ? std::fopen(szFile, "wb")
                             : nullptr;
    if (!pstFile)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file [%s] failed.", szFile);
        return ERR_SDK_COMMON_FAIL;
    }
    const size_t ulLen = std::strlen(pcText);
    const bool bWritten = std::fwrite(pcText, 1, ulLen, pstFile) == ulLen;
    if (std::fclose(pstFile) != 0 || !bWritten)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Write file [%s] failed.", szFile);
        return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

/* tds:GetSystemLog with the guard taken: the log into the folder. */
ULONG receive_system_log(const char *pcUserID, const char *pcLogPath, Call &call, qx::InboundCall &inbound)
{
    _tds__GetSystemLog stReq{};
    _tds__GetSystemLogResponse stResp{};
    stReq.tds__LogType = const_cast<char *>("System");
    ULONG ulRet = call.run(WithFiles<soap_call___tds__GetSystemLog>::call, stReq, stResp);
    if (ulRet != ERR_SDK_SUCCEED || inbound.opened() > 0)
        return ulRet;
    const tt__SystemLog *pstLog = stResp.tds__SystemLog;
    if (pstLog && pstLog->tt__String)
        return save_log_text(pcLogPath, pstLog->tt__String);
    return file_received(inbound, "tds:GetSystemLog");
}

/* One local file sent to the device as the one backup file of an import request. The
 * check text shows the user ID only. */
template <class Req, class Resp>
ULONG import_file(const Row &row, const char *pcUserID, const char *pcFile,
                  int (*pfCall)(struct soap *, const char *, const Req *, Resp *), const char *pcLabel,
                  const char *pcStartLog = nullptr)
{
    if (!args_given(row, pcUserID, {pcFile}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    Call call(row);
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    struct soap *soap = call.soap();
    qx::prepare_attachment_context(soap);
    soap->fmimereadopen = QX_SDK_MimeReadOpen;
    soap->fmimeread = QX_SDK_MimeRead;
    soap->fmimereadclose = QX_SDK_MimeReadClose;

    QUVO_QX_SDK_MIME_DATA_S stData{};
    if (QX_SDK_OpenData(pcFile, &stData, soap) != ERR_SDK_SUCCEED)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_GET_FILE_STAT_FAIL, "Cannot open file %s", pcFile);
        return ERR_SDK_GET_FILE_STAT_FAIL;
    }
    auto *pstBackup = call.alloc<tt__BackupFile>();
    /* The reference in its standard form: href "cid:<name>", Content-ID "<<name>>". */
    char *pcContentID = call.alloc<char>(sizeof kContentIDScheme + QUVO_SDK_PATH_LEN);
    if (!pstBackup || !pcContentID)
    {
        qx::close_data(&stData);
        return QX_ONVIF_NO_MEMORY("soap_malloc fail, size[%d]", static_cast<int>(sizeof(tt__BackupFile)));
    }
    (void)QUVO_SDK_snprintf(pcContentID, sizeof kContentIDScheme + QUVO_SDK_PATH_LEN, "%s%s", kContentIDScheme,
                            stData.xop__Include.id);
    pstBackup->tt__Name = const_cast<char *>(""); /* required, and left empty */
    pstBackup->tt__Data.xop__Include = stData.xop__Include;
    pstBackup->tt__Data.xop__Include.id = pcContentID;
    pstBackup->tt__Data.xop__Include.type = const_cast<char *>(pcLabel);
    Req stReq{};
    Resp stResp{};
    stReq.__sizeBackupFiles = 1;
    stReq.tds__BackupFiles = pstBackup;
    if (pcStartLog)
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, 0, "%s", pcStartLog);
    ulRet = call.run(pfCall, stReq, stResp);
    qx::close_data(&stData); /* when the runtime never got to stream it */
    return ulRet;
}
} // namespace
} // namespace onvif
} // namespace qx

using namespace qx::onvif;

extern "C" {

constexpr Row kExportConfig{"input param invalid, pcUserID[%p] pcFilePath[%p]", kNoUser,
                            "soap_call___tds__GetSystemBackup fail.", qx::kOnvifFileTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportConfig(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return export_files(kExportConfig, pcUserID, pcFilePath, WithFiles<soap_call___tds__GetSystemBackup>::call,
                        "tds:GetSystemBackup");
}

constexpr Row kExportWhiteList{"input param invalid, pcUserID[%p] pcFilePath[%p]", kNoUser,
                               "soap_call___tds__GetWhiteList fail.", qx::kOnvifFileTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportWhiteList(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return export_files(kExportWhiteList, pcUserID, pcFilePath, WithFiles<soap_call___tds__GetWhiteList>::call,
                        "tds:GetWhiteList");
}

constexpr Row kExportSystemLog{"input param invalid, pcUserID[%p] pcLogPath[%p]", kNoUserBlankEnd,
                               "soap_call___tds__GetSystemLog fail.", qx::kOnvifSystemLogTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportSystemLog(const CHAR *pcUserID, const CHAR *pcLogPath)
{
    if (!args_given(kExportSystemLog, pcUserID, {pcLogPath}) || !folder_fits(pcLogPath))
        return ERR_SDK_INPUT_PARAM_INVALID;
    const qx::KeepAlivePause keepalive(pcUserID);
    ULONG ulRet;
    {
        ExportGuard guard; /* released after the context's teardown, before the keep-alive check resumes */
        Call call(kExportSystemLog);
        ulRet = call.open(pcUserID);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
        qx::InboundCall inbound(call.soap(), pcUserID, QX_SDK_MimeWriteOpenLog, QX_SDK_MimeWrite,
                                QX_SDK_MimeWriteClose);
        call.soap()->recv_maxlength = 0; /* the log is streamed to disk, never held */
        ulRet = keepalive.pause();
        if (ulRet != ERR_SDK_SUCCEED)
        {
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ulRet, "Stop keep alive fail, userID[%s] ", pcUserID);
            return ulRet;
        }
        ulRet = take_guard(guard, call, &QX_SDK_USER_INFO_S::szOnvifLogPath, pcLogPath, pcUserID, kLogBusy);
        if (ulRet == ERR_SDK_SUCCEED)
            ulRet = receive_system_log(pcUserID, pcLogPath, call, inbound);
    }
    ULONG ulResume = keepalive.resume();
    if (ulResume != ERR_SDK_SUCCEED)
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ulResume, "Start keep alive fail, userID[%s] ", pcUserID);
    return ulRet != ERR_SDK_SUCCEED ? ulRet : ulResume;
}

constexpr Row kImportConfig{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call___tds__RestoreSystem fail",
                            qx::kOnvifFileTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportConfig(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return import_file(kImportConfig, pcUserID, pcFilePath, soap_call___tds__RestoreSystem, "Config_File");
}

constexpr Row kImportWhiteList{"Input param invalid, pcUserID[%p]", kNoUser, "soap_call___tds__SetWhiteList fail",
                               qx::kOnvifFileTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportWhiteList(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return import_file(kImportWhiteList, pcUserID, pcFilePath, soap_call___tds__SetWhiteList, "WhiteList_File");
}

constexpr Row kImportUpdateConfig{"Input param invalid, pcUserID[%p]", kNoUser,
                                  "soap_call___tds__UpdateSystemConfig fail", qx::kOnvifUpdateConfigTimeout};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportUpdateConfig(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return import_file(kImportUpdateConfig, pcUserID, pcFilePath, soap_call___tds__UpdateSystemConfig,
                       "Update_Config_File", "soap_call___tds__UpdateSystemConfig start");
}

/* The check text shows the user ID only. */
constexpr Row kStartFirmwareUpgrade{"Input param invalid, pcUserID[%p]", kNoUser,
                                    "soap_call___tds__StartFirmwareUpgrade fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_StartFirmwareUpgrade(const CHAR *pcUserID, CHAR *pcUploadUri)
{
    if (!args_given(kStartFirmwareUpgrade, pcUserID, {pcUploadUri}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(kStartFirmwareUpgrade, pcUserID, soap_call___tds__StartFirmwareUpgrade, kNoFields,
                    [&](const _tds__StartFirmwareUpgradeResponse &stResp) {
                        if (!stResp.tds__UploadUri)
                        {
                            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "No UploadUri in the answer.");
                            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
                        }
                        qx::copy_text(pcUploadUri, kUploadUriMax + 1, stResp.tds__UploadUri, kUploadUriMax + 1,
                                      kUploadUriMax);
                        return static_cast<ULONG>(ERR_SDK_SUCCEED);
                    });
}

} // extern "C"
