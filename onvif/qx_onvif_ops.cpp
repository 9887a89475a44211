/*
 * Generates the bodies of the ONVIF client calls from the operation table, so that no call is
 * written by hand. A generated function hands its request and response to qx::soap_call as untyped
 * pointers, together with a static table of small functions that know the real message types. The
 * engine can thus write, preset and read a message without being compiled for its type.
 */
#include "qx_onvif_ops.h"

#include "qx_soap_call.h"

// The casts from void are valid because kSpec is used only in the function whose parameters have
// the same two types. The row (tds, GetUsers) gives the element "tds:GetUsers", the answer
// "tds:GetUsersResponse" and an action starting with QX_ONVIF_NS_tds. The reader turns the null
// that soap_in returns on failure into s->error.
#define QX_ONVIF_DEFINE_CALL(svc, Op)                                                                                 \
    int soap_call___##svc##__##Op(struct soap *soap, const char *pcEndpoint, const struct _##svc##__##Op *req,        \
                                  struct _##svc##__##Op##Response *resp)                                             \
    {                                                                                                                 \
        static const qx::OpSpec kSpec = {                                                                             \
            #svc ":" #Op,                                                                                             \
            [](struct soap *s, const void *r) {                                                                       \
                return soap_out__##svc##__##Op(s, #svc ":" #Op, -1, static_cast<const _##svc##__##Op *>(r), "");     \
            },                                                                                                        \
            [](struct soap *s, void *o) {                                                                             \
                soap_default__##svc##__##Op##Response(s, static_cast<_##svc##__##Op##Response *>(o));                 \
            },                                                                                                        \
            [](struct soap *s, void *o) {                                                                             \
                return soap_in__##svc##__##Op##Response(s, #svc ":" #Op "Response",                                   \
                                                        static_cast<_##svc##__##Op##Response *>(o), "")               \
                           ? SOAP_OK                                                                                  \
                           : s->error;                                                                                \
            },                                                                                                        \
            false,                                                                                                    \
            [](struct soap *s, const void *r) {                                                                       \
                soap_serialize__##svc##__##Op(s, static_cast<const _##svc##__##Op *>(r));                             \
            }};                                                                                                       \
        return qx::soap_call(soap, pcEndpoint, QX_ONVIF_NS_##svc "/" #Op, kSpec, req, resp);                          \
    }
// No semicolon follows, since the rows expand to whole function definitions. A row fails to
// compile if its service has no QX_ONVIF_NS_ macro or its message types are not declared.
QX_ONVIF_OPERATIONS(QX_ONVIF_DEFINE_CALL)
