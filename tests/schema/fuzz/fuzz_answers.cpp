/* libFuzzer target: device answers read by the readers of every operation of the table.
 * The input names its operation on its first line ("GetExposureCfg\n<QUVO-QX-EXPOSURE-CFG-S>
 * ..."); an input whose first line names none picks one by its first two bytes, so that
 * mutated inputs still reach every reader. The rest is the answer element, read as the
 * call engine reads it after the Body's start: the operation's defaults, then its reader. */
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "qx_soap_call.h"
#include "qx_wire_testkit.h"

namespace
{
const qx::OpAnswer &pick(const std::string &input, std::string *xml)
{
    const size_t eol = input.find('\n');
    if (eol != std::string::npos)
    {
        const std::string name = input.substr(0, eol);
        for (unsigned i = 0; i < qx::kOpAnswerCount; ++i)
            if (name == qx::kOpAnswers[i].pcName)
            {
                *xml = input.substr(eol + 1);
                return qx::kOpAnswers[i];
            }
    }
    const unsigned n = static_cast<unsigned char>(input[0]) | static_cast<unsigned char>(input[1]) << 8;
    *xml = input.substr(2);
    return qx::kOpAnswers[n % qx::kOpAnswerCount];
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    std::string xml;
    const qx::OpAnswer &op = pick(std::string(reinterpret_cast<const char *>(data), size), &xml);
    /* the answer's storage, aligned for any of its members */
    std::vector<std::max_align_t> out(op.ulAnswerSize / sizeof(std::max_align_t) + 1);
    qx_test::Ctx ctx;
    (void)qx_test::from_xml(ctx, xml, [&](struct soap *s) -> const void * {
        op.pstSpec->pfPreset(s, out.data());
        return op.pstSpec->pfRead(s, out.data()) == SOAP_OK ? out.data() : nullptr;
    });
    return 0;
}
