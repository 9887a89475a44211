/*
 * Mutexes and counting semaphores on the C++ standard library, for the systems whose
 * standard library sits on their own threads (POSIX). The wait of a semaphore is measured
 * on the steady clock.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <new>

#include "qx_platform.h"
#include "qx_sdk_ipc_errno.h"

namespace
{
// The count is read and changed only with the mutex held; the condition variable tells waiters
// that it has grown.
struct Sem
{
    std::mutex mutex;
    std::condition_variable cond;
    unsigned long count = 0;
};

// The objects are built inside the caller's raw bytes, so a standard library with larger types
// must stop the build here rather than write past the storage. 16 is the alignment the storage
// types declare.
static_assert(sizeof(std::mutex) <= sizeof(QUVO_SDK_MUTEX_S::aucStorage), "mutex storage too small");
static_assert(alignof(std::mutex) <= 16, "mutex storage misaligned");
static_assert(sizeof(Sem) <= sizeof(QUVO_SDK_SEM_S::aucStorage), "semaphore storage too small");
static_assert(alignof(Sem) <= 16, "semaphore storage misaligned");

std::mutex *as_mutex(QUVO_SDK_MUTEX_S *p)
{
    // Valid only between init and destroy, while an object lives in the storage. launder gives a
    // usable pointer to the object built over the byte array.
    return std::launder(reinterpret_cast<std::mutex *>(p->aucStorage));
}

Sem *as_sem(QUVO_SDK_SEM_S *p)
{
    return std::launder(reinterpret_cast<Sem *>(p->aucStorage));
}
} // namespace

ULONG QUVO_SDK_mutex_init(ULONG, ULONG, QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    new (pstMutex->aucStorage) std::mutex();
    return 0;
}

ULONG QUVO_SDK_mutex_lock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    as_mutex(pstMutex)->lock();
    return 0;
}

ULONG QUVO_SDK_mutex_unlock(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    as_mutex(pstMutex)->unlock();
    return 0;
}

ULONG QUVO_SDK_mutex_destroy(QUVO_SDK_MUTEX_S *pstMutex)
{
    if (!pstMutex)
        return 1;
    // The mutex must be unlocked by now. Only the object ends; the storage stays the caller's and
    // may be initialised again.
    as_mutex(pstMutex)->~mutex();
    return 0;
}

ULONG QUVO_SDK_sem_init(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    new (pstSem->aucStorage) Sem();
    return 0;
}

ULONG QUVO_SDK_sem_post(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return ERR_SDK_COMMON_FAIL;
    Sem *s = as_sem(pstSem);
    std::lock_guard<std::mutex> lock(s->mutex);
    ++s->count;
    // Notified with the lock still held: a woken waiter cannot return, and so cannot destroy the
    // semaphore, before notify_one is done.
    s->cond.notify_one();
    return 0;
}

ULONG QUVO_SDK_sem_timedwait(QUVO_SDK_SEM_S *pstSem, ULONG ulMilliseconds, ULONG bForever)
{
    if (!pstSem)
        return 1;
    Sem *s = as_sem(pstSem);
    std::unique_lock<std::mutex> lock(s->mutex);
    // The count decides, not the wake-up: a spurious wake-up goes back to waiting, and a post made
    // before the wait began is not lost.
    auto ready = [s] { return s->count > 0; };
    // bForever counts only together with 0 ms; with 500 ms the limit still holds. 0 ms without
    // bForever takes a waiting count or returns 1 at once.
    if (bForever && ulMilliseconds == 0)
        s->cond.wait(lock, ready);
    else if (!s->cond.wait_for(lock, std::chrono::milliseconds(ulMilliseconds), ready))
        return 1;
    // The lock is held again after the wait, so no other waiter can take the same count and it
    // cannot fall below 0.
    --s->count;
    return 0;
}

ULONG QUVO_SDK_sem_destroy(QUVO_SDK_SEM_S *pstSem)
{
    if (!pstSem)
        return 1;
    // No thread may still be waiting on the semaphore or posting to it here, since its mutex and
    // condition variable end with it.
    as_sem(pstSem)->~Sem();
    return 0;
}
