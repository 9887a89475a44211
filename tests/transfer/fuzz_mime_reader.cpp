/*
 * Fuzz target for the attachment reader: the input is the stream after an answer's
 * envelope (boundary "==qx-b=="), read in reads of a size and, when asked, in HTTP chunks
 * of a size that its first two bytes choose. The runtime's own reader, run over the same
 * stream, is the reference: both must succeed or fail together and hand on the same
 * parts with the same bytes, and every part that was opened is closed.
 *   byte 0: the read size (1..224, else 64 KiB); byte 1: the chunk size (0: no chunks)
 */
#include <cstdint>
#include <cstdlib>

#include "mime_feed.h"

namespace
{
const char kBoundary[] = "==qx-b==";

/* The same stream through the runtime's reader: the root part as its first part, read
 * into memory, then every attachment through the write callbacks. */
int run_runtime_reader(mimefeed::Feed &f, bool chunked)
{
    qx::SoapContext ctx;
    struct soap *soap = ctx.get();
    soap->user = &f;
    soap->frecv = mimefeed::feed_recv;
    soap->fmimewriteopen = mimefeed::feed_open;
    soap->fmimewrite = mimefeed::feed_write;
    soap->fmimewriteclose = mimefeed::feed_close;
    soap->recv_maxlength = 0;
    soap->mode |= SOAP_ENC_MIME | (chunked ? SOAP_IO_CHUNK : 0);
    soap->bufidx = soap->buflen = soap->chunksize = soap->chunkbuflen = 0;
    soap->ahead = 0;
    soap->error = SOAP_OK;
    soap->mime.boundary = soap_strdup(soap, kBoundary);
    if (soap_set_mime_attachment(soap, nullptr, 0, SOAP_MIME_NONE, nullptr, nullptr, nullptr, nullptr))
        std::abort();
    const int err = soap_getmime(soap);
    soap->user = nullptr;
    return err;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t read_size = data[0] < 224 ? data[0] + 1u : 65536u;
    const size_t chunk = data[1];
    std::string stream(reinterpret_cast<const char *>(data) + 2, size - 2);
    if (chunk)
        stream = mimefeed::chunked(stream, chunk);

    mimefeed::Feed ours;
    ours.read_size = read_size;
    ours.stream = stream;
    const int our_err = mimefeed::run(ours, kBoundary, chunk != 0);

    mimefeed::Feed theirs;
    theirs.read_size = read_size;
    theirs.stream = stream;
    const int their_err = run_runtime_reader(theirs, chunk != 0);

    if ((our_err == SOAP_OK) != (their_err == SOAP_OK))
        std::abort();
    if (our_err == SOAP_OK && ours.parts.size() != theirs.parts.size())
        std::abort();
    /* a failed read may have handed on more of its last part than the runtime's, which
     * writes in blocks of 2 KiB */
    for (size_t i = 0; i < ours.parts.size() && i < theirs.parts.size(); ++i)
        if (ours.parts[i].id != theirs.parts[i].id || ours.parts[i].type != theirs.parts[i].type ||
            (our_err == SOAP_OK ? ours.parts[i].data != theirs.parts[i].data
                                : ours.parts[i].data.compare(0, theirs.parts[i].data.size(), theirs.parts[i].data) != 0))
            std::abort();
    for (const mimefeed::Part &p : ours.parts)
        if (!p.closed)
            std::abort();
    return 0;
}
