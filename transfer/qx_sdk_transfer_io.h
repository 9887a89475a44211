/*
 * The socket reads and writes of a context that moves a file: the runtime waits for the
 * socket before every receive and send (a select per 64 KiB block); these take what the
 * socket has or takes at once and wait, with the context's time-outs, only when it has
 * nothing or no room. Time-outs and failures come out as the runtime's own: 0 bytes
 * (errnum 0 for a time-out, else the error number) on a receive, SOAP_EOF on a send.
 * A context made stoppable (qx::stop_calls_with) gives these waits up as soon as its
 * stop is pending, as a time-out.
 */
#ifndef QX_TRANSFER_IO_H
#define QX_TRANSFER_IO_H

struct soap;

namespace qx
{
/* Installs the two as the context's receive and send functions. */
void use_transfer_io(struct soap *soap);
} // namespace qx

#endif
