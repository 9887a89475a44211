/*
 * Library start and stop, callback registration and the log helper.
 */
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "qx_sdk_jobs.h"
#include "qx_sdk_keepalive.h"
#include "qx_sdk_layers.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_stream_list.h"
#include "qx_sdk_user_list.h"

std::atomic<QX_SDK_WRITE_LOG_PF> gpfWriteLogCallBack{nullptr};
std::atomic<QX_SDK_REPORT_PF> gpfReportCallBack{nullptr};

QUVO_SDK_MUTEX_S *gpstStreamInfoMutex = nullptr;
QUVO_SDK_MUTEX_S *gpstPortMutex = nullptr;
QUVO_SDK_MUTEX_S *gpstUserStateMutex = nullptr;
QUVO_SDK_SEM_S *gpstReqKeepaliveTrdExit = nullptr;
QUVO_SDK_SEM_S *gpstKeepaliveTrdExitRsp = nullptr;
QUVO_SDK_SEM_S *gpstReqEventServerTrdExit = nullptr;
QUVO_SDK_SEM_S *gpstEventServerTrdExitRsp = nullptr;
QUVO_SDK_SEM_S *gpstEventServerTrdReady = nullptr;
std::atomic<BOOL_T> gbKeepaliveTrdIdle{1};

namespace
{
/* Serialises start and stop against each other, and says whether the library runs. */
std::mutex gLifecycleMutex;
bool gbStarted = false;
bool gbKeepaliveRunning = false;

/* The layers above the core, as they registered while the library loaded. */
const qx::LayerHooks *gapstLayers[qx::kMaxLayers] = {};
size_t gulLayerCount = 0;
/* How many of them (from the first) have started. */
size_t gulLayersStarted = 0;

template <class T> T *alloc_block()
{
    return static_cast<T *>(std::calloc(1, sizeof(T)));
}

/* Allocates and initialises a mutex block; 359 or 357 on failure. */
ULONG create_mutex(QUVO_SDK_MUTEX_S **ppstMutex)
{
    QUVO_SDK_MUTEX_S *pstMutex = alloc_block<QUVO_SDK_MUTEX_S>();
    if (!pstMutex)
        return ERR_SDK_NO_MEMORY;
    if (QUVO_SDK_mutex_init(0, 0, pstMutex) != 0)
    {
        std::free(pstMutex);
        return ERR_SDK_COMMON_FAIL;
    }
    *ppstMutex = pstMutex;
    return ERR_SDK_SUCCEED;
}

/* Destroys and frees a mutex block; logs and returns 357 when the destruction fails. */
ULONG destroy_mutex(QUVO_SDK_MUTEX_S **ppstMutex, const char *pcFailText)
{
    ULONG ulRet = ERR_SDK_SUCCEED;
    if (*ppstMutex)
    {
        if (QUVO_SDK_mutex_destroy(*ppstMutex) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "%s", pcFailText);
            ulRet = ERR_SDK_COMMON_FAIL;
        }
        std::free(*ppstMutex);
        *ppstMutex = nullptr;
    }
    return ulRet;
}

QUVO_SDK_SEM_S **const gapstSems[] = {&gpstReqKeepaliveTrdExit, &gpstKeepaliveTrdExitRsp, &gpstReqEventServerTrdExit,
                                      &gpstEventServerTrdExitRsp, &gpstEventServerTrdReady};

void destroy_sem(QUVO_SDK_SEM_S **ppstSem)
{
    if (*ppstSem)
    {
        (void)QUVO_SDK_sem_destroy(*ppstSem);
        std::free(*ppstSem);
        *ppstSem = nullptr;
    }
}

/* Frees what a start created, once the service threads have ended: the stream list,
 * the locks and the semaphores. 357 when destroying a mutex failed. Also undoes a start
 * that failed part-way, so that a later start begins from nothing. */
ULONG release_resources()
{
    ULONG ulRet = ERR_SDK_SUCCEED;
    QX_SDK_FreeStreamList();
    if (destroy_mutex(&gpstStreamInfoMutex, "Destroy stream info mutex fail") != ERR_SDK_SUCCEED)
        ulRet = ERR_SDK_COMMON_FAIL;
    if (destroy_mutex(&gpstPortMutex, "Destroy port mutex fail") != ERR_SDK_SUCCEED)
        ulRet = ERR_SDK_COMMON_FAIL;
    for (QUVO_SDK_SEM_S **pp : gapstSems)
        destroy_sem(pp);
    if (gbKeepaliveTrdIdle.load() &&
        destroy_mutex(&gpstUserStateMutex, "Destroy user mutex fail") != ERR_SDK_SUCCEED)
        ulRet = ERR_SDK_COMMON_FAIL;
    return ulRet;
}

ULONG start_locked()
{
    ULONG ulRet;

    qx::clear_stream_list();
    if ((ulRet = create_mutex(&gpstStreamInfoMutex)) != ERR_SDK_SUCCEED)
        return ulRet;
    if ((ulRet = create_mutex(&gpstPortMutex)) != ERR_SDK_SUCCEED)
        return ulRet;
    if ((ulRet = qx::init_user_list()) != ERR_SDK_SUCCEED)
        return ulRet;

    for (QUVO_SDK_SEM_S **pp : gapstSems)
        *pp = alloc_block<QUVO_SDK_SEM_S>();
    for (QUVO_SDK_SEM_S **pp : gapstSems)
        if (!*pp)
            return ERR_SDK_COMMON_FAIL;
    for (QUVO_SDK_SEM_S **pp : gapstSems)
        if (QUVO_SDK_sem_init(*pp) != 0)
            return ERR_SDK_COMMON_FAIL;
    if ((ulRet = qx::start_jobs()) != ERR_SDK_SUCCEED)
        return ulRet;

    for (size_t i = 0; i < gulLayerCount; ++i)
    {
        if (gapstLayers[i]->pfStart && (ulRet = gapstLayers[i]->pfStart()) != ERR_SDK_SUCCEED)
            return ulRet;
        gulLayersStarted = i + 1;
    }

    if (gbKeepaliveTrdIdle.load())
    {
        if (!gpstUserStateMutex && (ulRet = create_mutex(&gpstUserStateMutex)) != ERR_SDK_SUCCEED)
            return ulRet;
        gbKeepaliveTrdIdle = 0; /* the thread owns the flag from here; it clears it as it ends */
        if (QUVO_SDK_thr_create(QX_SDK_KeepAliveThreadProc, nullptr, 0, 0, 0, 0) < 0)
        {
            gbKeepaliveTrdIdle = 1;
            return ERR_SDK_CREATE_THREAD_FAIL;
        }
        gbKeepaliveRunning = true;
    }
    return ERR_SDK_SUCCEED;
}

/* Asks the jobs, the layers' threads and the keep-alive thread to end, all before waiting
 * for any. */
void stop_threads()
{
    qx::request_jobs_stop();
    for (size_t i = gulLayersStarted; i-- > 0;)
        if (gapstLayers[i]->pfRequestStop)
            gapstLayers[i]->pfRequestStop();
    if (gbKeepaliveRunning && QUVO_SDK_sem_post(gpstReqKeepaliveTrdExit) != 0)
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SetEvent(gpstReqKeepaliveTrdExit) fail");
    if (gbKeepaliveRunning)
        (void)QUVO_SDK_sem_timedwait(gpstKeepaliveTrdExitRsp, 0, 1);
    for (size_t i = gulLayersStarted; i-- > 0;)
        if (gapstLayers[i]->pfWaitStopped)
            gapstLayers[i]->pfWaitStopped();
    qx::wait_jobs_stopped();
    gbKeepaliveRunning = false;
    gulLayersStarted = 0;
}
} // namespace

void QX_SDK_WriteLog(ULONG ulLevel, ULONG ulCode, const char *pcFile, ULONG ulLine, const char *pcFormat, ...)
{
    QX_SDK_WRITE_LOG_PF pfLog = gpfWriteLogCallBack.load();
    if (!pfLog || !pcFormat || !*pcFormat)
        return;
    char szText[qx::kLogLineBytes] = {0};
    va_list ap;
    va_start(ap, pcFormat);
    (void)std::vsnprintf(szText, sizeof szText, pcFormat, ap);
    va_end(ap);
    pfLog(ulLevel, ulCode, pcFile, ulLine, szText);
}

void qx::register_layer(const LayerHooks *pstHooks)
{
    if (pstHooks && gulLayerCount < qx::kMaxLayers)
        gapstLayers[gulLayerCount++] = pstHooks;
}

void qx::layers_on_login(const char *pcUserID)
{
    for (size_t i = 0; i < gulLayerCount; ++i)
        if (gapstLayers[i]->pfOnLogin)
            gapstLayers[i]->pfOnLogin(pcUserID);
}

void qx::layers_on_logout(const char *pcUserID)
{
    for (size_t i = 0; i < gulLayerCount; ++i)
        if (gapstLayers[i]->pfOnLogout)
            gapstLayers[i]->pfOnLogout(pcUserID);
}

void qx::report(const char *pcUserID, ULONG ulReportType, void *pParam)
{
    QX_SDK_REPORT_PF pfReport = gpfReportCallBack.load();
    if (pfReport)
        pfReport(pcUserID, ulReportType, pParam);
}

extern "C" {

QX_SDK_API VOID QX_SDK_STDCALL QX_SDK_RegWriteLogCallBack(QX_SDK_WRITE_LOG_PF pfWriteLogCallBack)
{
    gpfWriteLogCallBack = pfWriteLogCallBack;
}

QX_SDK_API VOID QX_SDK_STDCALL QX_SDK_RegReportCallBack(QX_SDK_REPORT_PF pfReportCallBack)
{
    gpfReportCallBack = pfReportCallBack;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Initiate(VOID)
{
    std::lock_guard<std::mutex> guard(gLifecycleMutex);
    if (gbStarted)
        return ERR_SDK_SUCCEED; /* already running: the locks and sessions in use stay as they are */
    ULONG ulRet = start_locked();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        stop_threads();
        (void)release_resources();
        return ulRet;
    }
    gbStarted = true;
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Cleanup(VOID)
{
    std::lock_guard<std::mutex> guard(gLifecycleMutex);
    if (!gbStarted)
        return ERR_SDK_SUCCEED;
    /* Every thread has left its loop before anything it uses is freed, and the private
     * temporary folder goes once no job can write into it any more. */
    stop_threads();
    (void)qxp::remove_temp_root();
    ULONG ulRet = release_resources();
    gbStarted = false;
    return ulRet;
}

} /* extern "C" */
