/*
 * Client calls of the private file operations and the set-up of a context that sends
 * or receives attachments.
 */
#ifndef QX_TRANSFER_FILE_OPS_H
#define QX_TRANSFER_FILE_OPS_H

#include "soapStub.h"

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

int soap_call_SDK_SendFile(struct soap *soap, const char *soap_endpoint, const char *soap_action, const char *pcUserID,
                           const QUVO_QX_SDK_MIME_SET_S *pstData, QUVO_QX_SDK_MIME_KEY_S *out);
int soap_call_SDK_SendData(struct soap *soap, const char *soap_endpoint, const char *soap_action, const char *pcUserID,
                           const QUVO_QX_SDK_MIME_SET_S *pstData, QUVO_QX_SDK_MIME_KEY_S *out);
int soap_call_SDK_GetData(struct soap *soap, const char *soap_endpoint, const char *soap_action, const char *pcUserID,
                          QX_SDK_GET_DATA_TYPE_E enFileType, const char *pcFileID, BOOL_T bDelFile,
                          QUVO_QX_SDK_MIME_DATA_S *out);

#endif
