/*
 * Serializes and parses single elements through in-memory streams. Either way the element sits
 * inside a throwaway qx-root, which carries the namespace declarations that an Envelope would.
 * Writing uses a context of its own for each call; parsing uses the caller's, because the objects
 * it reads live in that context.
 */
#include "qx_wire_testkit.h"

#include <sstream>

#include "qx_soap_context.h"

namespace qx_test
{
Ctx::Ctx() : m_soap(soap_new())
{
    qx::setup_context(m_soap, 5);
}

Ctx::~Ctx()
{
    // The order is fixed: managed C++ objects are destroyed first, then the context's remaining
    // memory, then the context itself.
    soap_destroy(m_soap);
    soap_end(m_soap);
    soap_free(m_soap);
}

std::string to_xml(const std::function<int(struct soap *)> &write)
{
    Ctx ctx;
    std::ostringstream os;
    struct soap *soap = ctx.get();
    soap->os = &os;
    soap_begin(soap);
    soap->encodingStyle = NULL;
    /* A root element takes the namespace declarations, as the Envelope does in a message. */
    if (soap_begin_send(soap) || soap_element_begin_out(soap, "qx-root", 0, NULL) || write(soap) ||
        soap_element_end_out(soap, "qx-root") || soap_end_send(soap))
        return "<!-- write failed: " + std::to_string(soap->error) + " -->";
    soap->os = NULL;
    std::string out = os.str();
    // From <qx-root a="b"><x/></qx-root> this cuts <x/>: the first '>' after the root's name ends
    // its declarations.
    size_t b = out.find('>', out.find("<qx-root"));
    size_t e = out.rfind("</qx-root>");
    if (b == std::string::npos || e == std::string::npos || e < b)
        return "<!-- unexpected output: " + out + " -->";
    return out.substr(b + 1, e - b - 1);
}

int from_xml(Ctx &ctx, const std::string &xml, const std::function<const void *(struct soap *)> &read)
{
    struct soap *soap = ctx.get();
    soap_destroy(soap);
    soap_end(soap);
    /* The device declares these on its Envelope. */
    std::istringstream is("<qx-root xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                          "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\" "
                          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                          "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">" +
                          xml + "</qx-root>");
    soap->is = &is;
    soap_begin(soap);
    // The first failing step decides the error; a reader that returns NULL without setting one
    // gives -1.
    int err = SOAP_OK;
    if (soap_begin_recv(soap))
        err = soap->error;
    else if ((soap->version = 1, soap_element_begin_in(soap, "qx-root", 0, NULL))) /* as after a SOAP 1.1 Envelope */
        err = soap->error;
    else if (!read(soap))
        err = soap->error ? soap->error : -1;
    else if (soap_element_end_in(soap, "qx-root") || soap_end_recv(soap))
        err = soap->error;
    // The context outlives this stream, so the pointer is cleared on failure too.
    soap->is = NULL;
    return err;
}
} // namespace qx_test
