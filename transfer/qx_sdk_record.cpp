/*
 * Recordings by time: the span list, the record file's name, and the download of a
 * recording into a local transport-stream file on threads of its own.
 */
#include "qx_sdk_record.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "qx_ops.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_file_ops.h"
#include "qx_sdk_ipc_record.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "record_writer.h"
#include "soapH.h"

namespace
{
constexpr ULONG kSpanBytes = sizeof(QUVO_QX_RECORD_TIME_INFO_S);
static_assert(kSpanBytes == 32, "a recorded span is 32 bytes");

/* One record download, shared by its download thread and its watchdog: a job of the
 * library. */
struct RecordDownload : qx::Job
{
    qx::Session stSession{};
    char szUserID[sizeof(QX_SDK_USER_LOGIN_INFO_S::szUserID) + 1] = {0};
    char szRecordFileName[QUVO_SDK_PATH_LEN] = {0};
    char szSavePath[QUVO_SDK_PATH_LEN] = {0};
    qx::TransferCancel stCancel;

    std::mutex mutex;
    std::condition_variable cond;
    bool bTimerQuit = false; /* the transfer has ended, or the watchdog gave up */
    bool bAbandoned = false; /* the download thread was never started */
    bool bGaveUp = false;    /* the watchdog gave up: the thread's result is not wanted */
    bool bStopped = false;   /* the library stops: the download ends without a report */
    ULONG ulStatus = 0;

    /* What the output came to; written by the attachment callbacks on the download thread. */
    bool bWriteFailed = false;
    uint64_t ullTsBytes = 0; /* the TS bytes that the file holds */

    /* The pause of the session's keep-alive check, by the session's user ID. */
    qx::KeepAlivePause keepalive() const { return qx::KeepAlivePause(szUserID); }

    /* The library stops: the transfer is cancelled and the watchdog leaves the session
     * idle; nothing is reported. */
    void stop() override
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            bStopped = bGaveUp = true;
        }
        cond.notify_all();
        stCancel.cancel();
    }
};

using DownloadRef = std::shared_ptr<RecordDownload>;

/* The download whose transfer runs on this thread: its attachment callbacks find it here. */
thread_local RecordDownload *tpstDownload = nullptr;

/* The handle of an open output: the file and the record stream's reassembly and muxer.
 * The muxer's blocks are gathered and handed to the file (unbuffered) in blocks of
 * kTransferBlockBytes. */
struct RecordOutput
{
    RecordDownload *pstDownload = nullptr;
    std::FILE *pstFile = nullptr;
    bool bWriteFailed = false;
    uint64_t ullWritten = 0; /* TS bytes in the file */
    std::unique_ptr<uint8_t[]> pucBlock;
    size_t ulUsed = 0;
    std::unique_ptr<qx::tsmux::RecordWriter> pWriter;
};

void wall_clock(void *, uint64_t *pullSec, uint32_t *pulMsec)
{
    const long long llMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
    *pullSec = static_cast<uint64_t>(llMs / 1000);
    *pulMsec = static_cast<uint32_t>(llMs % 1000);
}

/* Writes bytes to the output's file; false, the output failed, when not all of them
 * went. */
bool write_file(RecordOutput &stOut, const uint8_t *pucData, size_t ulLen)
{
    const size_t ulDone = std::fwrite(pucData, 1, ulLen, stOut.pstFile);
    stOut.ullWritten += ulDone;
    if (ulDone == ulLen)
        return true;
    stOut.bWriteFailed = true;
    return false;
}

bool flush_ts(RecordOutput &stOut)
{
    const size_t ulUsed = stOut.ulUsed;
    stOut.ulUsed = 0;
    return stOut.bWriteFailed ? false : ulUsed == 0 || write_file(stOut, stOut.pucBlock.get(), ulUsed);
}

bool write_ts(void *pvUser, const uint8_t *pucData, size_t ulLen)
{
    RecordOutput &stOut = *static_cast<RecordOutput *>(pvUser);
    if (stOut.ulUsed + ulLen > qx::kTransferBlockBytes && !flush_ts(stOut))
        return false;
    if (ulLen > qx::kTransferBlockBytes)
        return write_file(stOut, pucData, ulLen);
    std::memcpy(stOut.pucBlock.get() + stOut.ulUsed, pucData, ulLen);
    stOut.ulUsed += ulLen;
    return true;
}

/* Runs fn on the session's download state while it still belongs to this download. */
template <class F> void with_own_state(RecordDownload &stDownload, F fn)
{
    (void)qx::with_session_record(stDownload.stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        if (stRecord.stDownloadInfo.pvDownload == &stDownload)
            fn(stRecord.stDownloadInfo);
    });
}

/* Leaves the session idle. */
void clear_state(RecordDownload &stDownload)
{
    with_own_state(stDownload, [](QX_SDK_DOWNLOAD_INFO_S &stInfo) { std::memset(&stInfo, 0, sizeof stInfo); });
}

/* Switches the device's keep-alive check back on, if the session is still there. */
void resume_keep_alive(const RecordDownload &stDownload)
{
    if (QX_SDK_GetUserByUserID(stDownload.szUserID))
        (void)stDownload.keepalive().resume();
}

/* The output's result for the download: a file that could not be written, or that holds
 * no transport stream at all, is a failure even where the transfer succeeded. */
ULONG output_result(const RecordDownload &stDownload, ULONG ulTransfer)
{
    if (stDownload.bWriteFailed)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Write record file [%s] failed.", stDownload.szSavePath);
        return ERR_SDK_COMMON_FAIL;
    }
    if (ulTransfer == ERR_SDK_SUCCEED && stDownload.ullTsBytes == 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "No video in record file [%s].", stDownload.szRecordFileName);
        return ERR_SDK_COMMON_FAIL;
    }
    return ulTransfer;
}
} // namespace

/* ------------------------------------------------------------------------- */
/* The record stream's attachment callbacks                                   */
/* ------------------------------------------------------------------------- */

void *QX_SDK_MimeWriteOpenRecord(struct soap *soap, void *, const char *, const char *, const char *,
                                 enum soap_mime_encoding)
{
    if (!soap)
        return nullptr;
    if (!qx::echoed_session(soap, nullptr))
    {
        soap->error = SOAP_EOF;
        return nullptr;
    }
    RecordDownload *pstDownload = tpstDownload;
    if (!pstDownload)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "No record download on this thread.");
        soap->error = SOAP_EOF;
        return nullptr;
    }
    std::unique_ptr<RecordOutput> pOut(new (std::nothrow) RecordOutput);
    if (pOut)
    {
        pOut->pucBlock.reset(new (std::nothrow) uint8_t[qx::kTransferBlockBytes]);
        pOut->pWriter = qx::tsmux::RecordWriter::Create(qx::tsmux::RecordSink{pOut.get(), write_ts},
                                                       qx::tsmux::WallClock{nullptr, wall_clock});
    }
    if (!pOut || !pOut->pucBlock || !pOut->pWriter)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "No memory for the record stream.");
        soap->error = SOAP_EOM;
        return nullptr;
    }
    pOut->pstDownload = pstDownload;
    pOut->pstFile = std::fopen(pstDownload->szSavePath, "wb+");
    if (!pOut->pstFile)
    {
        (void)soap_receiver_fault(soap, "Cannot save data to file", pstDownload->szSavePath);
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file [%s] failed.", pstDownload->szSavePath);
        return nullptr;
    }
    (void)std::setvbuf(pOut->pstFile, nullptr, _IONBF, 0); /* written in blocks of its own */
    return pOut.release();
}

int QX_SDK_MimeWriteRecord(struct soap *soap, void *handle, const char *buf, size_t len)
{
    RecordOutput *pstOut = static_cast<RecordOutput *>(handle);
    if (!pstOut || !buf)
        return SOAP_OK;
    pstOut->pWriter->Write(reinterpret_cast<const uint8_t *>(buf), len);
    if (pstOut->bWriteFailed)
    {
        /* the file is lost already: the rest of the transfer would go nowhere */
        if (soap)
            soap->errnum = qxp::file_last_error();
        return SOAP_EOF;
    }
    return SOAP_OK;
}

void QX_SDK_MimeWriteCloseRecord(struct soap *, void *handle)
{
    std::unique_ptr<RecordOutput> pOut(static_cast<RecordOutput *>(handle));
    if (!pOut)
        return;
    (void)pOut->pWriter->Finish();
    (void)flush_ts(*pOut);
    if (std::fclose(pOut->pstFile) != 0)
        pOut->bWriteFailed = true;
    RecordDownload &stDownload = *pOut->pstDownload;
    stDownload.bWriteFailed = stDownload.bWriteFailed || pOut->bWriteFailed;
    stDownload.ullTsBytes = pOut->ullWritten; /* opening the file emptied it */
}

/* ------------------------------------------------------------------------- */
/* The download's threads                                                     */
/* ------------------------------------------------------------------------- */

ULONG QX_SDK_DownLoadRecordProc(void *pArg)
{
    RecordDownload &stDownload = *static_cast<RecordDownload *>(pArg);
    char szServerIP[sizeof stDownload.stSession.stLoginInfo.szServerIP + 1];
    qx::copy_field(szServerIP, stDownload.stSession.stLoginInfo.szServerIP);

    tpstDownload = &stDownload;
    ULONG ulRet = qx::get_data(stDownload.szUserID, szServerIP, stDownload.stSession.stLoginInfo.usServerPort,
                               QX_SDK_FILE_RECORD, stDownload.szRecordFileName, 0, QX_SDK_MimeWriteOpenRecord,
                               QX_SDK_MimeWriteRecord, QX_SDK_MimeWriteCloseRecord, &stDownload.stCancel);
    tpstDownload = nullptr;
    ulRet = output_result(stDownload, ulRet);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "DownLoad RECORD Proc fail [%lu]", static_cast<unsigned long>(ulRet));

    bool bGaveUp;
    {
        std::lock_guard<std::mutex> lock(stDownload.mutex);
        bGaveUp = stDownload.bGaveUp;
        if (!bGaveUp)
        {
            stDownload.ulStatus = ulRet;
            stDownload.bTimerQuit = true;
        }
    }
    if (!bGaveUp)
    {
        with_own_state(stDownload, [&](QX_SDK_DOWNLOAD_INFO_S &stInfo) {
            stInfo.ulDownloadStatus = ulRet;
            stInfo.bTimerQuit = 1;
        });
        stDownload.cond.notify_all();
    }
    return ulRet;
}

ULONG QX_SDK_DownLoadTimerOutProc(void *pArg)
{
    RecordDownload &stDownload = *static_cast<RecordDownload *>(pArg);
    const qx::JobTimings stTimings = qx::job_timings();
    const ULONG ulRounds = stTimings.ulRecordRounds;
    const std::chrono::milliseconds round(stTimings.ulRoundMs);

    ULONG ulCount = 0;
    ULONG ulStatus;
    bool bGaveUp = false;
    {
        std::unique_lock<std::mutex> lock(stDownload.mutex);
        while (!stDownload.bTimerQuit && !stDownload.bAbandoned && !stDownload.bStopped && ulCount < ulRounds)
        {
            ++ulCount;
            lock.unlock();
            QX_LOG(QX_SDK_LOG_INFO, 0, "QX_SDK_DownLoadTimerOutProc current ulCount[%lu]",
                   static_cast<unsigned long>(ulCount));
            lock.lock();
            (void)stDownload.cond.wait_for(lock, round, [&] {
                return stDownload.bTimerQuit || stDownload.bAbandoned || stDownload.bStopped;
            });
        }
        if (stDownload.bAbandoned || stDownload.bStopped)
        {
            /* a failed start has left the session idle itself; the library's stop leaves it
             * idle here: neither is reported */
            const bool bStopped = stDownload.bStopped;
            lock.unlock();
            if (bStopped)
                clear_state(stDownload);
            return 0;
        }
        if (!stDownload.bTimerQuit)
        {
            bGaveUp = stDownload.bGaveUp = stDownload.bTimerQuit = true;
            stDownload.ulStatus = ERR_SDK_TIMEOUT;
        }
        ulStatus = stDownload.ulStatus;
    }
    if (bGaveUp)
    {
        /* ends the transfer; its thread no longer writes anything but its own object */
        stDownload.stCancel.cancel();
        with_own_state(stDownload, [&](QX_SDK_DOWNLOAD_INFO_S &stInfo) {
            stInfo.ulDownloadStatus = ulStatus;
            stInfo.bTimerQuit = 1;
        });
    }
    QX_LOG(QX_SDK_LOG_INFO, 0, "QX_SDK_DownLoadTimerOutProc quit: ulCount %lu, bTimerQuit %d.",
           static_cast<unsigned long>(ulCount), 1);
    resume_keep_alive(stDownload);
    clear_state(stDownload);
    bool bStopped;
    {
        std::lock_guard<std::mutex> lock(stDownload.mutex);
        bStopped = stDownload.bStopped; /* the stop came while the check was switched back */
    }
    if (!bStopped && gpfReportCallBack.load())
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "user[%s] report status [%d]", stDownload.szUserID, static_cast<int>(ulStatus));
        qx::report(stDownload.szUserID, QX_SDK_REPORT_DOWNLOAD_RESULT, &ulStatus);
        QX_LOG(QX_SDK_LOG_INFO, 0, "report ok");
    }
    return 0;
}

/* ------------------------------------------------------------------------- */
/* Exports                                                                    */
/* ------------------------------------------------------------------------- */

extern "C" {

/* The check text names the first two of the four pointers checked. */
constexpr qx::CallRow kGetRecordTime{" input param invalid pcUserID[%p] pulBufferLen[%p]", qx::kNoUser,
                                     " SDK Get Record Time fail ", {qx::kFileTimeout, qx::kFileTimeout}};
constexpr qx::LengthRow kRecordTimeLength{" the input Buf is [%lu] ,the realsize is [%lu]", qx::FitLength::Need,
                                          kGetRecordTime};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRecordTime(const CHAR *pcUserID, ULONG ulReserved,
                                                    QUVO_QX_TIME_S stStartTime, QUVO_QX_TIME_S stEndTime,
                                                    ULONG *pulSearchToken, ULONG *pulSearchNum, ULONG *pulBufferLen,
                                                    QUVO_QX_RECORD_TIME_INFO_S *pstRecordTimeInfo)
{
    /* The spans live in the frame's context: copied out before it goes. */
    qx::CallFrame frame(kGetRecordTime);
    QX_QX_RECORD_TIME_INFO_S stInfo;
    std::memset(&stInfo, 0, sizeof stInfo);
    ULONG ulRet = frame.call(pcUserID, {pulBufferLen, pulSearchToken, pulSearchNum}, [&](qx::CallOp &op) {
        return soap_call_SDK_GetRecordTime(OP_ARGS, pcUserID, stStartTime, stEndTime, *pulBufferLen, &stInfo);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    /* Never more spans than arrived, whatever count the device states. */
    const ULONG ulArrived = stInfo.pstRecordTimeInfo && stInfo.__sizeRecordTimeInfo > 0
                                ? static_cast<ULONG>(stInfo.__sizeRecordTimeInfo)
                                : 0;
    const ULONG ulCount = std::min(stInfo.ulSearchNum, ulArrived);
    const uint64_t ullNeed = uint64_t{ulCount} * kSpanBytes;
    *pulSearchNum = ulCount;
    return qx::give_length(kRecordTimeLength, pulBufferLen, ullNeed, [&] {
        if (!pstRecordTimeInfo)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, " input param invalid ulBufferLen[%p] pFileInfo[%p]",
                   static_cast<void *>(pulBufferLen), static_cast<void *>(pstRecordTimeInfo));
            return static_cast<ULONG>(ERR_SDK_INPUT_PARAM_INVALID);
        }
        if (ulCount != 0)
            std::memcpy(pstRecordTimeInfo, stInfo.pstRecordTimeInfo, static_cast<size_t>(ullNeed));
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr qx::CallRow kGetRecordFileNameByTime{"input param invalid, pcUserID[%p]", qx::kNoUserBlank,
                                               "soap_call_SDK_GetRecordFileNameByTime fail, UserID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRecordFileNameByTime(const CHAR *pcUserID, QUVO_QX_TIME_S stStartTime,
                                                              QUVO_QX_TIME_S stEndTime,
                                                              QX_SDK_RECORD_FILE_NAME_S *pstRecordFileName)
{
    return qx::device_call(kGetRecordFileNameByTime, pcUserID, {pstRecordFileName}, [&](qx::CallOp &op) {
        return soap_call_SDK_GetRecordFileNameByTime(OP_ARGS, pcUserID, stStartTime, stEndTime, pstRecordFileName);
    });
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DownloadFileByTime(const CHAR *pcUserID, ULONG ulReserved1, ULONG ulReserved2,
                                                         QUVO_QX_TIME_S stStartTime, QUVO_QX_TIME_S stEndTime,
                                                         const CHAR *pcSavePath)
{
    if (!pcUserID || !pcSavePath)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p]",
               static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    /* refused rather than cut: a shortened path names another file */
    if (strnlen(pcSavePath, QUVO_SDK_PATH_LEN) >= QUVO_SDK_PATH_LEN)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Save path too long, pcUserID[%s]", pcUserID);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    DownloadRef pDownload;
    try
    {
        pDownload = std::make_shared<RecordDownload>();
    }
    catch (...)
    {
        return ERR_SDK_NO_MEMORY;
    }
    RecordDownload &stDownload = *pDownload;
    if (qx::lookup_session(pcUserID, &stDownload.stSession, qx::kNoUserBlank) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    qx::copy_field(stDownload.szUserID, stDownload.stSession.stLoginInfo.szUserID);
    std::memcpy(stDownload.szSavePath, pcSavePath, std::strlen(pcSavePath));

    bool bBusy = false;
    const bool bHeld = qx::with_session_record(stDownload.stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        QX_SDK_DOWNLOAD_INFO_S &stInfo = stRecord.stDownloadInfo;
        bBusy = stInfo.bDownloading != 0;
        if (bBusy)
            return;
        std::memset(&stInfo, 0, sizeof stInfo);
        stInfo.bDownloading = 1;
        stInfo.pvDownload = &stDownload;
    });
    if (!bHeld)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, qx::kNoUserBlank, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    if (bBusy)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Already start Download record");
        return ERR_SDK_COMMON_FAIL;
    }

    ULONG ulRet = stDownload.keepalive().pause();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_ChangeKeepAliveCheck fail:need to stop keep alive.");
        clear_state(stDownload);
        return ERR_SDK_COMMON_FAIL;
    }
    /* from here on a failure switches the keep-alive check back and frees the session */
    auto give_up = [&stDownload](ULONG ulCode) {
        resume_keep_alive(stDownload);
        clear_state(stDownload);
        return ulCode;
    };
    QX_SDK_RECORD_FILE_NAME_S stName;
    std::memset(&stName, 0, sizeof stName);
    ulRet = QX_SDK_GetRecordFileNameByTime(pcUserID, stStartTime, stEndTime, &stName);
    qx::copy_field(stDownload.szRecordFileName, stName.szRecordFileName);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "get record file name fail, userID[%s], filename[%s]", pcUserID,
               stDownload.szRecordFileName);
        return give_up(ulRet);
    }
    with_own_state(stDownload, [&](QX_SDK_DOWNLOAD_INFO_S &stInfo) {
        qx::copy_field(stInfo.szRecordFileName, stDownload.szRecordFileName);
    });
    if (!qx::track_job(pDownload))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "The library stops: no record download.");
        return give_up(ERR_SDK_COMMON_FAIL);
    }

    const LONG hTimer = qx::start_job_thread(QX_SDK_DownLoadTimerOutProc, pDownload);
    if (hTimer < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "CreateThread for trap timeout fail.");
        return give_up(ERR_SDK_CREATE_THREAD_FAIL);
    }
    const LONG hDownload = qx::start_job_thread(QX_SDK_DownLoadRecordProc, pDownload);
    if (hDownload < 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_CREATE_THREAD_FAIL, "CreateThread for Download file fail.");
        {
            std::lock_guard<std::mutex> lock(stDownload.mutex);
            stDownload.bAbandoned = true;
        }
        stDownload.cond.notify_all();
        return give_up(ERR_SDK_CREATE_THREAD_FAIL);
    }
    with_own_state(stDownload, [&](QX_SDK_DOWNLOAD_INFO_S &stInfo) {
        stInfo.hDownloadTimerThread = hTimer;
        stInfo.hDownloadThread = hDownload;
    });
    return ERR_SDK_SUCCEED;
}

} // extern "C"
