/* The public headers compile as C++ with every warning an error, and their fixed-size
 * types and the caller-visible records have the sizes of the 32-bit interface. A failure
 * here fails the build; nothing is run. */
#include "qx_sdk_ipc.h"

static_assert(sizeof(ULONG) == 4 && sizeof(LONG) == 4 && sizeof(BOOL_T) == 4 && sizeof(TIME_T) == 4, "fixed widths");
static_assert(sizeof(QX_SDK_USER_LOGIN_INFO_S) == 242, "login record layout");
static_assert(sizeof(QX_SDK_STREAM_RECORD_S) == 164, "stream record layout");
