/* Fuzz target for the event server's reading of one request: the bytes are the whole HTTP
 * request as a device would send it, served as the server serves a connection, against a
 * session subscribed at "http://127.0.0.1/sub?Idx=1" whose device is the sender. Seeds in
 * fuzz_notify_corpus/. */
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

#include "qx_sdk_event.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
void QX_SDK_STDCALL on_report(const CHAR *, ULONG, VOID *)
{
}
void QX_SDK_STDCALL on_alarm(const CHAR *, QX_SDK_ALARM_INFO_S *)
{
}

bool set_up()
{
    if (QX_SDK_Initiate() != ERR_SDK_SUCCEED)
        return false;
    QX_SDK_RegReportCallBack(on_report);
    (void)QX_SDK_EVENT_RegAlarmTrapCallBack(on_alarm, nullptr, 0);
    static QX_SDK_USER_INFO_S stUser;
    std::memset(&stUser, 0, sizeof stUser);
    std::strcpy(stUser.stLoginInfo.szUserID, "1001");
    std::strcpy(stUser.stLoginInfo.szServerIP, "127.0.0.1");
    for (QX_SDK_SUBSCRIBE_SLOT_S &stSlot : stUser.astSubscribe)
        stSlot.ulInstance = qx::kSubscribeFree;
    stUser.astSubscribe[0].ulInstance = 1;
    std::strcpy(stUser.astSubscribe[0].szAddress, "http://127.0.0.1/sub?Idx=1");
    return QX_SDK_AddUser2List(&stUser) == ERR_SDK_SUCCEED;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = set_up();
    if (!ready)
        return 0;
    qx::SoapContext ctx;
    struct soap *soap = ctx.get();
    qx::event_prepare_request_context(soap);
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    std::ostringstream out;
    soap->is = &in;
    soap->os = &out;
    std::strcpy(soap->host, "127.0.0.1");
    (void)qx::event_serve_request(soap);
    soap->is = nullptr;
    soap->os = nullptr;
    return 0;
}
