/* libFuzzer target: device answers read by the schema's readers. The first byte picks the
 * reader (a structure of each form: texts and fixed arrays, counted lists, unions, the
 * radar entries, the status answer); the rest is the answer element, read the way a
 * device call reads it. */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "qx_wire_testkit.h"

namespace
{
template <class T, class R> void read_into(qx_test::Ctx &ctx, const std::string &xml, R reader, const char *tag)
{
    T value;
    std::memset(&value, 0, sizeof value);
    (void)qx_test::from_xml(ctx, xml, [&](struct soap *s) { return reader(s, tag, &value, ""); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    qx_test::Ctx ctx;
    const std::string xml(reinterpret_cast<const char *>(data) + 1, size - 1);
    switch (data[0] % 6)
    {
    case 0:
        read_into<QX_SDK_USER_LOGIN_INFO_S>(ctx, xml, soap_in_QX_SDK_USER_LOGIN_INFO_S, "QX-SDK-USER-LOGIN-INFO-S");
        break;
    case 1:
        read_into<QX_SDK_STATUS_PARAM_S>(ctx, xml, soap_in_QX_SDK_STATUS_PARAM_S, "QX-SDK-STATUS-PARAM-S");
        break;
    case 2:
        read_into<QX_SDK_IVA_RULE_LIST_S>(ctx, xml, soap_in_QX_SDK_IVA_RULE_LIST_S, "QX-SDK-IVA-RULE-LIST-S");
        break;
    case 3:
        read_into<QUVO_QX_RADAR_CFG_S>(ctx, xml, soap_in_QUVO_QX_RADAR_CFG_S, "QUVO-QX-RADAR-CFG-S");
        break;
    case 4:
        read_into<QUVO_QX_SPEED_LIMIT_CFG_S>(ctx, xml, soap_in_QUVO_QX_SPEED_LIMIT_CFG_S, "QUVO-QX-SPEED-LIMIT-CFG-S");
        break;
    default:
        read_into<QX_SDK_OPERATE_LOG_LIST_INFO_S>(ctx, xml, soap_in_QX_SDK_OPERATE_LOG_LIST_INFO_S,
                                                  "QX-SDK-OPERATE-LOG-LIST-INFO-S");
        break;
    }
    return 0;
}
