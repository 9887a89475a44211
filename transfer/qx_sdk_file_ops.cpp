/*
 * The two entry points that send and fetch one file with the private file operations
 * "SDK-SendFile" and "SDK-GetData", and the set-up of their contexts.
 */
#include <cstring>

#include "qx_call_state.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_file_ops.h"
#include "qx_sdk_log.h"
#include "qx_sdk_mime_reader.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_transfer_io.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_call.h"
#include "qx_text.h"
#include "soapH.h"

namespace
{

/* The download's own view of the caller's write-open callback: it learns whether an
 * attachment arrived at all. */
struct QxGetDataState
{
    // The caller's own callback; counting_write_open stands in its place on the context and
    // forwards to it.
    void *(*pfWriteOpen)(struct soap *, void *, const char *, const char *, const char *, enum soap_mime_encoding);
    // Set once a write-open returned a handle. Still false after a successful call, it means that
    // the answer brought no attachment, which get_data turns into an error.
    bool bOpened;
    qx::TransferCancel *pstCancel; /* NULL when the download cannot be cancelled */
    // The hooks the context had before the watched ones replaced them: the watched ones do the
    // real work through these, and get_data puts them back at the end.
    SOAP_SOCKET (*pfOpen)(struct soap *, const char *, const char *, int);
    int (*pfCloseSocket)(struct soap *, SOAP_SOCKET);
};

/* The connection of a cancellable download, known to its cancellation while it is open. */
SOAP_SOCKET watched_open(struct soap *soap, const char *endpoint, const char *host, int port)
{
    QxGetDataState *pstState = static_cast<QxGetDataState *>(soap->user);
    // A cancel that came before the connection found no socket to shut down, so the flag is tested
    // here and no connection is made.
    if (pstState->pstCancel->cancelled())
    {
        // The runtime's callers read the failure from the context, so a refused connection needs
        // an error code as well as the invalid socket.
        soap->error = SOAP_TCP_ERROR;
        return SOAP_INVALID_SOCKET;
    }
    SOAP_SOCKET sk = pstState->pfOpen(soap, endpoint, host, port);
    // Only a real socket is registered. A cancel that arrives while pfOpen is connecting is caught
    // by opened(), which tests the flag again.
    if (soap_valid_socket(sk))
        pstState->pstCancel->opened(soap, sk);
    return sk;
}

int watched_close(struct soap *soap, SOAP_SOCKET sk)
{
    QxGetDataState *pstState = static_cast<QxGetDataState *>(soap->user);
    // The socket is forgotten before it is closed: once closed, its number may be given to another
    // connection, and a late cancel() would shut that one down.
    pstState->pstCancel->closing(sk);
    return pstState->pfCloseSocket(soap, sk);
}

void *counting_write_open(struct soap *soap, void *handle, const char *id, const char *type, const char *description,
                          enum soap_mime_encoding encoding)
{
    QxGetDataState *pstState = static_cast<QxGetDataState *>(soap->user);
    // The callback's handle goes back unchanged, so the caller's write and write-close callbacks
    // receive exactly what its write-open returned.
    void *pResult = pstState->pfWriteOpen(soap, handle, id, type, description, encoding);
    if (pResult)
        pstState->bOpened = true;
    else if (!soap->error)
        soap->error = -1; /* a refusal must never let the runtime keep the data in memory */
    return pResult;
}
} // namespace

void qx::prepare_attachment_context(struct soap *soap)
{
    // Sets the flag for input and output alike, so both sending and receiving contexts can use
    // this set-up.
    soap_set_mode(soap, SOAP_ENC_MTOM);
    /* Attachments are written as references only outside the tree mode. */
    soap_clr_omode(soap, SOAP_XML_TREE);
    /* The system sizes the socket buffers: the runtime's fixed 64 KiB would cap the rate. */
    soap->sndbuf = soap->rcvbuf = 0;
    qx::use_transfer_io(soap);
}

// The reference is allocated in the context's memory and lives as long as the context; the caller
// must not delete it. NULL when the allocation fails.
QUVO_QX_SDK_MIME_DATA_S *qx::prepare_upload(struct soap *soap, int iTimeoutSeconds)
{
    prepare_attachment_context(soap);
    soap->recv_timeout = soap->send_timeout = iTimeoutSeconds;
    soap->fmimereadopen = QX_SDK_MimeReadOpen;
    soap->fmimeread = QX_SDK_MimeRead;
    soap->fmimereadclose = QX_SDK_MimeReadClose;
    return soap_new_QUVO_QX_SDK_MIME_DATA_S(soap);
}

ULONG QX_SDK_SendFile(const char *pcUserID, const char *pcFileType, const char *pcFile)
{
    return qx::send_file(pcUserID, pcFileType, pcFile, nullptr);
}

ULONG qx::send_file(const char *pcUserID, const char *pcFileType, const char *pcFile, QUVO_SDK_SEM_S *pstStop)
{
    if (!pcUserID || !pcFileType || !pcFile)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p] pcFileType[%p] pcFile[%p]",
               static_cast<const void *>(pcUserID), static_cast<const void *>(pcFileType),
               static_cast<const void *>(pcFile));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    if (!qx::get_session(pcUserID, &stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, qx::kNoUserBlank, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    qx::SoapContext ctx;
    if (!ctx)
        return ERR_SDK_NO_MEMORY;
    struct soap *soap = ctx.get();
    QUVO_QX_SDK_MIME_DATA_S *pstData = qx::prepare_upload(soap, qx::kFileSendTimeout);
    // Without a stop semaphore the second test is skipped. Either failure ends the upload before
    // the local file is opened, so nothing has to be closed here.
    if (!pstData || (pstStop && qx::stop_calls_with(soap, pstStop) != ERR_SDK_SUCCEED))
        return ERR_SDK_NO_MEMORY;
    QUVO_QX_SDK_MIME_SET_S stSet;
    stSet.ulFileNum = 1;
    stSet.pstMiMeData = pstData;
    // The file stays open from here until the read-close callback or close_data closes it.
    ULONG ulRet = QX_SDK_OpenData(pcFile, pstData, soap);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_OpenData pcFile[%s] fail! ", pcFile);
        return ulRet;
    }
    // Replaces the type that QX_SDK_OpenData derived from the file's extension, so it has to
    // follow that call. The text is copied into the context's memory.
    pstData->xop__Include.type = qx::onvif_copy_text(soap, pcFileType, QUVO_SDK_PATH_LEN);

    char szEndpoint[128];
    qx::make_endpoint(&stSession.stLoginInfo, szEndpoint, sizeof szEndpoint);
    QUVO_QX_SDK_MIME_KEY_S stKey;
    (void)soap_call_SDK_SendFile(soap, szEndpoint, nullptr, pcUserID, &stSet, &stKey);
    qx::close_data(pstData); /* when the runtime never got to open it */
    // The outcome is taken from the context, which is why the call's own return value is dropped
    // above.
    ulRet = QX_SDK_GetSoapErrCode(soap);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "SDK_SendFile pcFile[%s] fail! ", pcFile);
    else if (stKey.aszKey)
        QX_LOG(QX_SDK_LOG_INFO, 0, "User[%s] Send file ok: type[%s] name[%s].", pcUserID, pcFileType, stKey.aszKey);
    return ulRet;
}

// Meant to run on another thread than the download. It shuts the socket down instead of closing
// it: a blocked read or write returns, while closing remains the downloading thread's task.
void qx::TransferCancel::cancel()
{
    // Held across the shutdown, so that closing() has to wait and the socket cannot be closed and
    // its number reused in between.
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set even when no connection is open; watched_open and opened() then act on it later.
    m_bCancelled = true;
    if (soap_valid_socket(m_sk))
        (void)m_pstSoap->fshutdownsocket(m_pstSoap, m_sk, SOAP_SHUT_RDWR);
}

bool qx::TransferCancel::cancelled() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bCancelled;
}

void qx::TransferCancel::opened(struct soap *soap, SOAP_SOCKET sk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_sk = sk;
    m_pstSoap = soap;
    // Covers a cancel that came between the test in watched_open and this registration, when m_sk
    // did not yet name the new socket.
    if (m_bCancelled)
        (void)soap->fshutdownsocket(soap, sk, SOAP_SHUT_RDWR);
}

void qx::TransferCancel::closing(SOAP_SOCKET sk)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // An invalid socket means "whatever is registered". With socket 7 registered, closing(7) and
    // closing(SOAP_INVALID_SOCKET) both forget it, while closing(9) leaves it in place.
    if (sk == m_sk || !soap_valid_socket(sk))
    {
        m_sk = SOAP_INVALID_SOCKET;
        m_pstSoap = nullptr;
    }
}

ULONG QX_SDK_GetData(const char *pcUserID, const char *pcServerIP, USHORT usPort, QX_SDK_GET_DATA_TYPE_E enFileType,
                     const char *pcFileID, BOOL_T bDelFile,
                     void *(*pfWriteOpen)(struct soap *, void *, const char *, const char *, const char *,
                                          enum soap_mime_encoding),
                     int (*pfWrite)(struct soap *, void *, const char *, size_t),
                     void (*pfWriteClose)(struct soap *, void *))
{
    // With no cancellation object the context keeps its own connection hooks.
    return qx::get_data(pcUserID, pcServerIP, usPort, enFileType, pcFileID, bDelFile, pfWriteOpen, pfWrite,
                        pfWriteClose, nullptr);
}

ULONG qx::get_data(const char *pcUserID, const char *pcServerIP, USHORT usPort, QX_SDK_GET_DATA_TYPE_E enFileType,
                   const char *pcFileID, BOOL_T bDelFile,
                   void *(*pfWriteOpen)(struct soap *, void *, const char *, const char *, const char *,
                                        enum soap_mime_encoding),
                   int (*pfWrite)(struct soap *, void *, const char *, size_t),
                   void (*pfWriteClose)(struct soap *, void *), TransferCancel *pstCancel)
{
    if (!pcUserID || !pcServerIP)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p] pcServerIP[%p]",
               static_cast<const void *>(pcUserID), static_cast<const void *>(pcServerIP));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // All three are required: counting_write_open calls the first without testing it, and the
    // other two go straight to the context.
    if (!pfWriteOpen || !pfWrite || !pfWriteClose)
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::SoapContext ctx;
    if (!ctx)
        return ERR_SDK_NO_MEMORY;
    struct soap *soap = ctx.get();
    qx::prepare_attachment_context(soap);
    soap_set_omode(soap, SOAP_IO_CHUNK);
    // Filled in field order; the two hooks must be saved before they are replaced below.
    QxGetDataState stState = {pfWriteOpen, false, pstCancel, soap->fopen, soap->fclosesocket};
    // The callbacks reach this local object through the context, so the pointer is valid only
    // until this function returns.
    soap->user = &stState;
    if (pstCancel)
    {
        soap->fopen = watched_open;
        soap->fclosesocket = watched_close;
    }
    soap->fmimewriteopen = counting_write_open;
    soap->fmimewrite = pfWrite;
    soap->fmimewriteclose = pfWriteClose;
    soap->recv_timeout = soap->send_timeout = enFileType == QX_SDK_FILE_RECORD ? qx::kRecordDownloadTimeout : qx::kFileTimeout;
    // Zero also lifts the runtime's limit on the length of a message, so a long recording is not
    // refused for its size.
    soap->recv_maxlength = 0; /* the attachment is streamed to the callbacks, never held */

    char szEndpoint[128];
    qx::make_endpoint(szEndpoint, sizeof szEndpoint, pcServerIP, std::strlen(pcServerIP), usPort);
    QUVO_QX_SDK_MIME_DATA_S stReply;
    qx::defer_attachments(soap); /* read by our own reader, block by block */
    (void)soap_call_SDK_GetData(soap, szEndpoint, nullptr, pcUserID, enFileType, pcFileID, bDelFile, &stReply);
    (void)qx::read_attachments(soap);
    // Read only after read_attachments, so that a failure of a write callback or of the attachment
    // stream counts as a failed download.
    ULONG ulRet = QX_SDK_GetSoapErrCode(soap);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call_SDK_GetData fail, errno %d.", soap->error);
    }
    else if (!stState.bOpened)
    {
        // The call itself succeeded, but no write-open returned a handle, so the caller has no
        // file and must not see success.
        ulRet = ERR_SDK_COMMON_FAIL;
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "No attachment in the answer to SDK_GetData, pcFileID[%s].",
               pcFileID ? pcFileID : "");
    }
    if (pstCancel)
    {
        /* the connection, if still open, is no longer the download's */
        soap->fopen = stState.pfOpen;
        // From here on the context closes its connection without watched_close, which would need
        // the state behind soap->user.
        soap->fclosesocket = stState.pfCloseSocket;
        // Drops the socket and the context pointer from the cancellation object, which may outlive
        // this context; a later cancel() then finds nothing to shut down.
        pstCancel->closing(SOAP_INVALID_SOCKET);
    }
    // stState was declared after ctx and is destroyed before it, so the context must not keep its
    // address while it is torn down.
    soap->user = nullptr;
    return ulRet;
}
