/*
 * The reader of an answer's attachments. The runtime reads the answer's envelope; this
 * reader takes the multipart message from there: it skips the rest of the root part and
 * hands each further part that the envelope refers to (an xop:Include whose href the
 * part's Content-ID answers) to the context's write callbacks (soap->fmimewriteopen,
 * fmimewrite, fmimewriteclose) as the runtime would, block by block as the blocks arrive,
 * searching each block for the part's end at once instead of byte by byte. A part that
 * no reference names, or whose references an earlier part answered, is read and
 * dropped: an answer hands on each of its files once. References that no part answered
 * stay in soap->xlist, as the runtime leaves them.
 *
 * Past the runtime's receive buffer the reader takes the socket's bytes in blocks of
 * kTransferBlockBytes (qx_limits.h) of its own, one block per read.
 *
 *   qx::defer_attachments(soap);     before the call: the runtime stops after the envelope
 *   ... the call ...
 *   qx::read_attachments(soap);      after it, whatever the call's result
 *
 * A write-open callback that returns NULL, a write callback's error, an error that a
 * close callback leaves in the context, a malformed part header and a message that ends
 * before its closing delimiter each fail the receive (the context's error); a part's
 * close callback runs whenever its open callback succeeded.
 */
#ifndef QX_TRANSFER_MIME_READER_H
#define QX_TRANSFER_MIME_READER_H

struct soap;

namespace qx
{
/* Leaves the attachments of the next answer on this context unread by the runtime. */
void defer_attachments(struct soap *soap);

/* Reads the attachments that the runtime left unread, when the call succeeded and its
 * answer was a multipart message, and closes the connection. Returns the context's error
 * (SOAP_OK when there was nothing to read). */
int read_attachments(struct soap *soap);
} // namespace qx

#endif
