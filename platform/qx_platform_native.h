/*
 * What each system's part of the platform layer provides to the common part
 * (platform/qx_platform_common.cpp). Included only inside platform/.
 */
#ifndef QX_PLATFORM_NATIVE_H
#define QX_PLATFORM_NATIVE_H

#include <cstddef>

namespace qxp
{
/* A thread's procedure and argument, as the common part hands them to a new thread. */
struct ThreadStart;

/* Runs the procedure of a new thread and frees its start record; the entry function of
 * every thread the system part starts calls it. */
void thread_main(ThreadStart *pstStart);

/* Starts a detached thread with the stack size that runs thread_main(pstStart); false
 * when none was started (pstStart is then still the caller's). */
bool native_thread_start(ThreadStart *pstStart, size_t ulStackSize);
} // namespace qxp

#endif
