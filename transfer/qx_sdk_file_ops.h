/*
 * The set-up of a context that sends or receives attachments, and the download's
 * cancellation. The client calls of the file operations (soap_call_SDK_SendFile,
 * soap_call_SDK_SendData, soap_call_SDK_GetData) come from the operation table
 * (qx_soap_ops.h).
 */
#ifndef QX_TRANSFER_FILE_OPS_H
#define QX_TRANSFER_FILE_OPS_H

#include <mutex>

#include "qx_sdk_ipc.h"
#include "qx_soap_ops.h"

/* MTOM in and out; attachments written as references (not in the tree mode that the
 * other calls use). */
namespace qx
{
void prepare_attachment_context(struct soap *soap);

/* An attachment context that sends one local file: MTOM, the receive and send time-outs
 * of iTimeoutSeconds and the outbound attachment callbacks; the reference of the file,
 * allocated in the context, or NULL. */
struct QUVO_QX_SDK_MIME_DATA_S *prepare_upload(struct soap *soap, int iTimeoutSeconds);
} // namespace qx

namespace qx
{
/* Lets another thread end a running download: cancel() shuts the connection of the
 * transfer that watches it (its blocked read or write returns at once) and refuses any
 * connection it would make afterwards. The socket is known only while it is open, so a
 * closed and reused descriptor is never touched. */
class TransferCancel
{
public:
    void cancel();
    bool cancelled() const;

    /* For the transfer: a connection was opened (it is shut at once when cancel() came
     * first), or is about to be closed (SOAP_INVALID_SOCKET: the transfer is over). */
    void opened(struct soap *soap, SOAP_SOCKET sk);
    void closing(SOAP_SOCKET sk);

private:
    mutable std::mutex m_mutex;
    bool m_bCancelled = false;
    SOAP_SOCKET m_sk = SOAP_INVALID_SOCKET;
    struct soap *m_pstSoap = nullptr;
};

/* QX_SDK_GetData with a cancellation that another thread may trigger (pstCancel may be
 * NULL). */
ULONG get_data(const char *pcUserID, const char *pcServerIP, USHORT usPort, QX_SDK_GET_DATA_TYPE_E enFileType,
               const char *pcFileID, BOOL_T bDelFile,
               void *(*pfWriteOpen)(struct soap *, void *, const char *, const char *, const char *,
                                    enum soap_mime_encoding),
               int (*pfWrite)(struct soap *, void *, const char *, size_t), void (*pfWriteClose)(struct soap *, void *),
               TransferCancel *pstCancel);
} // namespace qx

#endif
