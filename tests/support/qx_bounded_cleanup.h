/* The library's stop with a bound on its time. Every wait of QX_SDK_Cleanup ends as soon as
 * the library stops, so a stop that takes longer than the bound is a hang: the test fails
 * and its program ends there (the library is in no state for another test), instead of the
 * run waiting for ctest's time-out. Tests stop the library only through this. */
#ifndef QX_BOUNDED_CLEANUP_H
#define QX_BOUNDED_CLEANUP_H

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "qx_sdk_ipc.h"

namespace qx_test
{
constexpr std::chrono::seconds kCleanupBound{5};

/* QX_SDK_Cleanup's result, once it has returned within the bound. */
inline ULONG bounded_cleanup()
{
    std::packaged_task<ULONG()> stop([] { return QX_SDK_Cleanup(); });
    std::future<ULONG> result = stop.get_future();
    std::thread t(std::move(stop));
    if (result.wait_for(kCleanupBound) != std::future_status::ready)
    {
        ADD_FAILURE() << "QX_SDK_Cleanup has not returned after " << kCleanupBound.count() << " s";
        std::fflush(stdout);
        std::fprintf(stderr, "QX_SDK_Cleanup hangs: the test program ends\n");
        std::_Exit(1);
    }
    t.join();
    return result.get();
}
} // namespace qx_test

#endif
