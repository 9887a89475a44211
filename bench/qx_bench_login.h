/* The login record of a fake camera on 127.0.0.1 with its configured credentials, as the
 * benchmarks log in. */
#ifndef QX_BENCH_LOGIN_H
#define QX_BENCH_LOGIN_H

#include <cstring>

#include "fakedev.h"
#include "qx_sdk_ipc.h"

namespace qx_bench
{
inline QX_SDK_USER_LOGIN_INFO_S login_record(const fakedev::Device &dev, const fakedev::CameraConfig &cfg)
{
    QX_SDK_USER_LOGIN_INFO_S st;
    std::memset(&st, 0, sizeof st);
    std::strcpy(st.szServerIP, "127.0.0.1");
    st.usServerPort = dev.port();
    std::strncpy(st.szUserName, cfg.user.c_str(), sizeof st.szUserName - 1);
    std::strncpy(st.szPassword, cfg.password.c_str(), sizeof st.szPassword - 1);
    return st;
}
} // namespace qx_bench

#endif
