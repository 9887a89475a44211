/*
 * Fuzz target for the attachment reader: the input is the stream after an answer's
 * envelope (boundary "==qx-b=="), read in reads of a size and, when asked, in HTTP chunks
 * of a size that its first two bytes choose. The runtime's own reader, run over the same
 * stream, is the reference; the envelope of our reader's run refers to every part that
 * the runtime's reader found, by its Content-ID. Both must succeed or fail together; our
 * parts are the runtime's in order, each with the same bytes, less parts whose Content-ID
 * is missing or empty or was answered by an earlier part (the first is always there);
 * every reference is answered and every part that was opened is closed.
 *   byte 0: the read size (1..224, else 64 KiB); byte 1: the chunk size (0: no chunks)
 */
#include <algorithm>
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

    mimefeed::Feed theirs;
    theirs.read_size = read_size;
    theirs.stream = stream;
    const int their_err = run_runtime_reader(theirs, chunk != 0);

    mimefeed::Feed ours;
    ours.read_size = read_size;
    ours.stream = stream;
    /* an empty href refers to nothing */
    auto referable = [](const mimefeed::Part &p) { return p.has_id && !p.id.empty(); };
    for (const mimefeed::Part &p : theirs.parts)
    {
        if (p.id.size() >= SOAP_TAGLEN)
            return 0; /* longer than an href the runtime reads */
        if (referable(p))
            ours.refs.push_back(p.id);
    }
    const int our_err = mimefeed::run(ours, kBoundary, chunk != 0);

    if ((our_err == SOAP_OK) != (their_err == SOAP_OK))
        std::abort();
    /* a failed read may have handed on more of its last part than the runtime's, which
     * writes in blocks of 2 KiB */
    auto same = [&](const mimefeed::Part &o, const mimefeed::Part &t) {
        return o.id == t.id && o.type == t.type &&
               (our_err == SOAP_OK ? o.data == t.data : o.data.compare(0, t.data.size(), t.data) == 0);
    };
    size_t j = 0;
    for (const mimefeed::Part &o : ours.parts)
    {
        while (j < theirs.parts.size() && !(referable(theirs.parts[j]) && same(o, theirs.parts[j])))
            ++j;
        if (j == theirs.parts.size())
        {
            if (our_err == SOAP_OK)
                std::abort();
            break; /* a failed read may have gone on past where the runtime's stopped */
        }
        ++j;
    }
    if (our_err == SOAP_OK)
    {
        const auto first = std::find_if(theirs.parts.begin(), theirs.parts.end(), referable);
        if ((first == theirs.parts.end()) != ours.parts.empty() ||
            (first != theirs.parts.end() && !same(ours.parts.front(), *first)) || ours.unanswered != 0)
            std::abort();
    }
    for (const mimefeed::Part &p : ours.parts)
        if (!p.closed)
            std::abort();
    return 0;
}
