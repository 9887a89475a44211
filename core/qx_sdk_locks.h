/*
 * The process-wide locks and the semaphores of the service threads, made at the
 * library's start, and the scoped hold of a base-library mutex.
 */
#ifndef QX_CORE_LOCKS_H
#define QX_CORE_LOCKS_H

#include <atomic>

#include "qx_platform.h"

extern QUVO_SDK_MUTEX_S *gpstStreamInfoMutex;
extern QUVO_SDK_MUTEX_S *gpstPortMutex;
extern QUVO_SDK_MUTEX_S *gpstUserStateMutex;
extern QUVO_SDK_SEM_S *gpstReqKeepaliveTrdExit;
extern QUVO_SDK_SEM_S *gpstKeepaliveTrdExitRsp;
extern QUVO_SDK_SEM_S *gpstReqEventServerTrdExit;
extern QUVO_SDK_SEM_S *gpstEventServerTrdExitRsp;
extern QUVO_SDK_SEM_S *gpstEventServerTrdReady;
extern std::atomic<BOOL_T> gbKeepaliveTrdIdle;

namespace qx
{
/* Scoped hold of a base-library mutex; a NULL mutex is not taken. */
class Lock
{
public:
    explicit Lock(QUVO_SDK_MUTEX_S *pstMutex) : m_pstMutex(pstMutex)
    {
        m_bLocked = m_pstMutex && QUVO_SDK_mutex_lock(m_pstMutex) == 0;
    }
    ~Lock()
    {
        if (m_bLocked)
            QUVO_SDK_mutex_unlock(m_pstMutex);
    }
    bool locked() const { return m_bLocked; }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    QUVO_SDK_MUTEX_S *m_pstMutex;
    bool m_bLocked;
};
} // namespace qx

#endif
