/* The library adds nothing large to the threads of the application that links it: every
 * thread carries the static thread-local storage of every module loaded at start, out of
 * its own stack, so a large thread-local object of the library would keep a thread with a
 * small stack from starting at all. */
#include <gtest/gtest.h>

#include <pthread.h>

#include <cstring>

#include "qx_sdk_ipc.h"

namespace
{
void *call_library(void *pv)
{
    *static_cast<ULONG *>(pv) = QX_SDK_bLocalIPAddr("");
    return nullptr;
}
} // namespace

TEST(HostThreads, AThreadWithA64KiBStackStartsAndCallsTheLibrary)
{
    pthread_attr_t stAttr;
    ASSERT_EQ(pthread_attr_init(&stAttr), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&stAttr, 64 * 1024), 0);
    ULONG ulResult = 0;
    pthread_t hThread;
    const int iErr = pthread_create(&hThread, &stAttr, call_library, &ulResult);
    (void)pthread_attr_destroy(&stAttr);
    ASSERT_EQ(iErr, 0) << std::strerror(iErr);
    ASSERT_EQ(pthread_join(hThread, nullptr), 0);
    EXPECT_EQ(ulResult, 1u) << "an empty address text";
}
