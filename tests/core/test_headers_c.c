/* The public headers compile as strict C99 with every warning an error: the structure
 * types, the callbacks and the exports are usable from C. Nothing is run. */
#include "qx_sdk_ipc.h"

int qx_headers_compile_as_c(void);

int qx_headers_compile_as_c(void)
{
    QX_SDK_USER_LOGIN_INFO_S stLogin;
    QX_SDK_STREAM_RECORD_S stStream;
    stLogin.usServerPort = 81;
    stStream.ulStreamHandle = 1;
    return (int)(sizeof stLogin + sizeof stStream + QX_SDK_Cleanup());
}
