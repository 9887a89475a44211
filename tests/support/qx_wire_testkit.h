/*
 * Writing and reading single elements of the private schema in memory, with a
 * context set up exactly as the library's device calls set theirs up.
 */
#ifndef QX_WIRE_TESTKIT_H
#define QX_WIRE_TESTKIT_H

#include <functional>
#include <string>

#include "soapH.h"

namespace qx_test
{
/* A context as a device call has it (modes, namespaces, limits), freed on scope exit. */
class Ctx
{
public:
    Ctx();
    ~Ctx();
    struct soap *get() { return m_soap; }
    operator struct soap *() { return m_soap; }

private:
    struct soap *m_soap;
};

/* Runs write(soap) on a fresh context and returns the bytes it wrote (no envelope, no
 * namespace declarations: those stand on an enclosing root, as on an Envelope). */
std::string to_xml(const std::function<int(struct soap *)> &write);

/* Parses xml (one element, no envelope; the SOAP-ENV, SOAP-ENC, xsi and xsd prefixes are
 * declared around it) with read(soap), which returns non-NULL on success. Returns the context's error (0 on success). The context stays alive until
 * the next call on the same Ctx, so pointers into read memory stay valid. */
int from_xml(Ctx &ctx, const std::string &xml, const std::function<const void *(struct soap *)> &read);
} // namespace qx_test

#endif
