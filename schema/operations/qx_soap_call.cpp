#include "qx_soap_call.h"

#include "soapH.h"

namespace qx
{
namespace
{
int write_envelope(struct soap *soap, const OpSpec &op, const void *req)
{
    if (soap_envelope_begin_out(soap) || soap_putheader(soap) || soap_body_begin_out(soap) ||
        op.pfWrite(soap, req) || soap_body_end_out(soap) || soap_envelope_end_out(soap))
        return soap->error;
    return SOAP_OK;
}
} // namespace

int soap_call(struct soap *soap, const char *endpoint, const char *action, const OpSpec &op, const void *req,
              void *out)
{
    if (!endpoint || !*endpoint)
        return soap->error = SOAP_EOF;
    /* The empty SOAPAction is sent as such: a NULL action would leave the header out. */
    const char *soap_action = action ? action : "";

    soap_begin(soap);
    soap->encodingStyle = NULL; /* document/literal; soap_begin resets it */
    if (op.pfSerialize)
        op.pfSerialize(soap, req);
    if (soap_begin_count(soap))
        return soap->error;
    if ((soap->mode & SOAP_IO_LENGTH) && write_envelope(soap, op, req))
        return soap->error;
    if (soap_end_count(soap))
        return soap->error;

    if (soap_connect(soap, endpoint, soap_action) || write_envelope(soap, op, req) || soap_end_send(soap))
        return soap_closesock(soap);
    if (!out)
        return soap_closesock(soap);

    op.pfPreset(soap, out);
    if (soap_begin_recv(soap) || soap_envelope_begin_in(soap) || soap_recv_header(soap) || soap_body_begin_in(soap))
        return soap_closesock(soap);

    if (op.pfRead(soap, out) != SOAP_OK)
    {
        if (soap->error == SOAP_TAG_MISMATCH && soap->level == 2)
        {
            /* The Body's element is not the answer: read the Fault it holds. Anything
             * else than a Fault there is a tag mismatch, never a success. */
            int status = soap_recv_fault(soap, 0);
            if (status == SOAP_OK || (status >= 200 && status <= 299))
                status = soap->error = SOAP_TAG_MISMATCH;
            return status;
        }
        return soap_closesock(soap);
    }
    if (soap_body_end_in(soap) || soap_envelope_end_in(soap) || soap_end_recv(soap))
    {
        if (op.bWrapper)
            op.pfPreset(soap, out); /* a value of a broken message is not handed out */
        return soap_closesock(soap);
    }
    return soap_closesock(soap);
}
} // namespace qx
