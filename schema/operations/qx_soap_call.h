/*
 * The one client call procedure of every operation. Each generated client call of the
 * operation table (soap_call_SDK_<Op>, soap_call___<svc>__<Op>) hands its request here
 * with its row.
 */
#ifndef QX_SOAP_CALL_H
#define QX_SOAP_CALL_H

struct soap;

namespace qx
{
/* What the engine needs of one operation. */
struct OpSpec
{
    const char *pcRequestTag;                         /* "SDK-<Op>", "<svc>:<Op>" */
    int (*pfWrite)(struct soap *, const void *req);   /* writes the request element */
    void (*pfPreset)(struct soap *, void *out);       /* 0 for a wrapper value, the defaults of a structure */
    int (*pfRead)(struct soap *, void *out);          /* reads the answer element into out */
    bool bWrapper;                                    /* answer "SDK-<Op>Response" with one value */
    /* Walks the request before it is written, so that its attachments are registered
     * with the runtime; only requests that carry attachments need it. */
    void (*pfSerialize)(struct soap *, const void *req) = nullptr;
};

/* One operation by name, with the size of its answer (out). kOpAnswers lists every
 * operation of qx_ops.h, the private ones over the public types (generated with the
 * client calls). */
struct OpAnswer
{
    const char *pcName; /* "<Op>" */
    const OpSpec *pstSpec;
    unsigned long ulAnswerSize;
};
extern const OpAnswer kOpAnswers[];
extern const unsigned kOpAnswerCount;

/* Posts the request to the endpoint and reads the answer, or the Fault that comes
 * instead, into out. A NULL action is the empty SOAPAction; a NULL out sends the
 * request without waiting for the answer. Returns the toolkit status, also left in
 * soap->error. */
int soap_call(struct soap *soap, const char *endpoint, const char *action, const OpSpec &op, const void *req,
              void *out);
} // namespace qx

#endif
