/* The public headers compile as C++ and as C (the C translation unit is linked in). */
#include <gtest/gtest.h>

#include "qx_sdk_ipc.h"

extern "C" int qx_headers_compile_as_c(void);

TEST(PublicHeaders, UsableFromCAndCpp)
{
    EXPECT_GT(qx_headers_compile_as_c(), 0);
    static_assert(sizeof(ULONG) == 4 && sizeof(LONG) == 4 && sizeof(BOOL_T) == 4 && sizeof(TIME_T) == 4, "fixed widths");
    static_assert(sizeof(QX_SDK_USER_LOGIN_INFO_S) == 242, "login record layout");
    static_assert(sizeof(QX_SDK_STREAM_RECORD_S) == 164, "stream record layout");
}
