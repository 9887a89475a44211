/*
 * Attachment transfer: the private file operations and the streaming callbacks that
 * move a file between the local disk and the device as one MTOM attachment, block by
 * block, never whole in memory.
 *
 * Sending: QX_SDK_OpenData opens the local file and fills an attachment reference; a
 * context that sends it installs the read callbacks
 *     soap->fmimereadopen  = QX_SDK_MimeReadOpen;
 *     soap->fmimeread      = QX_SDK_MimeRead;
 *     soap->fmimereadclose = QX_SDK_MimeReadClose;
 * and, once the call has returned, calls qx::close_data on the reference: the runtime
 * runs the read-close callback only if it got as far as the read-open callback (not
 * after a failed connect), and qx::close_data closes the file in that case.
 *
 * Receiving: a context installs one write set (open, write, close) of the table below in
 * soap->fmimewriteopen / fmimewrite / fmimewriteclose (or through qx::InboundCall,
 * qx_call_state.h).
 * Every write-open callback finds its session through the user ID that the device
 * echoes as the wsu:Id of the UsernameToken in the answer's header
 * (QX_SDK_ONVIF_GetSoapUserID), or, when the answer carries none, through the call in
 * flight that qx::InboundCall names on the context; it takes its target
 * folder from that session's record, and stores the attachment there under the
 * attachment's ID reduced to a safe base name (brackets of the Content-ID dropped, only
 * the part after the last "/" or "\\"); an ID that leaves no usable name, or a path that
 * does not fit, fails the receive and creates no file. A refusing write-open always sets
 * the context's error, so that the runtime never buffers the attachment in memory.
 *
 *   set                          write-open                        write                     write-close
 *   storage file, plain          QX_SDK_MimeWriteOpenStorFile      QX_SDK_MimeWriteStorFile  QX_SDK_MimeWriteCloseStorFile
 *   storage file, picture mode   QX_SDK_MimeWriteOpenPicture       QX_SDK_MimeWriteStorFile  QX_SDK_MimeWriteClosePicture
 *   traffic-light templates      QX_SDK_MimeWriteOpenTemplate      QX_SDK_MimeWrite          QX_SDK_MimeWriteCloseTemplate
 *   inner configuration          QX_SDK_MimeWriteOpenInnerConfig   QX_SDK_MimeWrite          QX_SDK_MimeWriteClose
 *   ONVIF configuration, list    QX_SDK_MimeWriteOpenConfig        QX_SDK_MimeWrite          QX_SDK_MimeWriteClose
 *   ONVIF system log             QX_SDK_MimeWriteOpenLog           QX_SDK_MimeWrite          QX_SDK_MimeWriteClose
 *   record stream (qx_sdk_record.h) QX_SDK_MimeWriteOpenRecord     QX_SDK_MimeWriteRecord    QX_SDK_MimeWriteCloseRecord
 *
 * Target folders (session record fields, each written by its owner under
 * gpstUserStateMutex before the download): szSavePath (storage files; while a file is
 * written it names folder and file, the close callback cuts it back to the folder),
 * szTemplatePath, szInnerConfigDir, szOnvifCfgPath, szOnvifLogPath.
 */
#ifndef QX_TRANSFER_ATTACH_H
#define QX_TRANSFER_ATTACH_H

#include <cstddef>

#include "qx_call_state.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_user_list.h"
#include "soapStub.h"

/* ------------------------------------------------------------------------- */
/* Entry points                                                              */
/* ------------------------------------------------------------------------- */

/* Uploads the local file pcFile as one attachment whose MIME type is the label
 * pcFileType ("Font_File", "Inner_Config" ...) with "SDK-SendFile". 0, 358, 459, 357
 * when the file cannot be opened, else the mapped result of the call. */
ULONG QX_SDK_SendFile(const char *pcUserID, const char *pcFileType, const char *pcFile);
namespace qx
{
/* The same for a service thread: the call gives up its waits for the device when a stop
 * is pending on pstStop (NULL: never), as stop_calls_with says. */
ULONG send_file(const char *pcUserID, const char *pcFileType, const char *pcFile, QUVO_SDK_SEM_S *pstStop);
} // namespace qx

/* Downloads one device file with "SDK-GetData" from http://pcServerIP:usPort, handing
 * the attachment to the three write callbacks. 0, 358, the mapped result of the call
 * (a callback's failure included), or 357 when the answer carried no attachment. */
ULONG QX_SDK_GetData(const char *pcUserID, const char *pcServerIP, USHORT usPort, QX_SDK_GET_DATA_TYPE_E enFileType,
                     const char *pcFileID, BOOL_T bDelFile,
                     void *(*pfWriteOpen)(struct soap *, void *, const char *, const char *, const char *,
                                          enum soap_mime_encoding),
                     int (*pfWrite)(struct soap *, void *, const char *, size_t),
                     void (*pfWriteClose)(struct soap *, void *));

/* Opens pcFile for an outgoing attachment and fills the reference: the open file as its
 * data, its size (0 with HTTP chunking added to the context's output mode when the size
 * is unknown, 0 or 2 GiB and more), the content type by extension, the file's name as
 * ID and the content type as MIME type. 0, or 357 with the context's error set. */
ULONG QX_SDK_OpenData(const char *pcFile, QUVO_QX_SDK_MIME_DATA_S *pstData, struct soap *soap);

/* Closes the file of a reference filled by QX_SDK_OpenData if the runtime has not
 * closed it (read-close callback); safe to call more than once. */
struct QX_SDK_USER_INFO_S;

namespace qx
{
void close_data(QUVO_QX_SDK_MIME_DATA_S *pstData);

/* The session of a received message, found through the user ID that the device echoes
 * (set in *ppcUserID when given); NULL, logged, when there is none. */
struct QX_SDK_USER_INFO_S *echoed_session(struct soap *soap, const char **ppcUserID);
} // namespace qx

/* The content type of a file name: "text/xml" for .xml, .htm, .xsd and .wsdl,
 * "image/jpg" for .jpg (case matters), "* / *" (without blanks) otherwise. */
const char *QX_SDK_GetContentType(const char *pcFile);

/* ------------------------------------------------------------------------- */
/* Streaming callbacks                                                        */
/* ------------------------------------------------------------------------- */

void *QX_SDK_MimeReadOpen(struct soap *soap, void *handle, const char *id, const char *type, const char *description);
size_t QX_SDK_MimeRead(struct soap *soap, void *handle, char *buf, size_t len);
void QX_SDK_MimeReadClose(struct soap *soap, void *handle);

void *QX_SDK_MimeWriteOpenStorFile(struct soap *soap, void *handle, const char *id, const char *type,
                                   const char *description, enum soap_mime_encoding encoding);
void *QX_SDK_MimeWriteOpenPicture(struct soap *soap, void *handle, const char *id, const char *type,
                                  const char *description, enum soap_mime_encoding encoding);
void *QX_SDK_MimeWriteOpenTemplate(struct soap *soap, void *handle, const char *id, const char *type,
                                   const char *description, enum soap_mime_encoding encoding);
void *QX_SDK_MimeWriteOpenInnerConfig(struct soap *soap, void *handle, const char *id, const char *type,
                                      const char *description, enum soap_mime_encoding encoding);
void *QX_SDK_MimeWriteOpenConfig(struct soap *soap, void *handle, const char *id, const char *type,
                                 const char *description, enum soap_mime_encoding encoding);
void *QX_SDK_MimeWriteOpenLog(struct soap *soap, void *handle, const char *id, const char *type,
                              const char *description, enum soap_mime_encoding encoding);

/* Write the whole block; 0, or the runtime's error (SOAP_EOF when nothing could be
 * written, the system error number in soap->errnum). */
int QX_SDK_MimeWriteStorFile(struct soap *soap, void *handle, const char *buf, size_t len);
int QX_SDK_MimeWrite(struct soap *soap, void *handle, const char *buf, size_t len);

void QX_SDK_MimeWriteCloseStorFile(struct soap *soap, void *handle);
/* Closes a stored picture bundle and splits it into its pictures (qx_sdk_bundle.cpp). */
void QX_SDK_MimeWriteClosePicture(struct soap *soap, void *handle);
/* Closes the archive, unpacks it into szTemplatePath (absolute destination; the working
 * folder is never changed) and deletes it. An archive that cannot be unpacked, or holds
 * links or entries leaving the folder, fails the receive. */
void QX_SDK_MimeWriteCloseTemplate(struct soap *soap, void *handle);
void QX_SDK_MimeWriteClose(struct soap *soap, void *handle);

/* ------------------------------------------------------------------------- */
/* The session side of the callbacks                                          */
/* ------------------------------------------------------------------------- */

namespace qx
{
/* The session of a received message, found through the echoed user token (or the call
 * in flight, for devices that echo none); NULL (and logged) when there is none. pcNoUserText is the log line for a missing user ID. */
QX_SDK_USER_INFO_S *callback_session(struct soap *soap, const char *pcNoUserText, const char **ppcUserID);
/* Copies a folder field of a session record under the state lock. */
void copy_folder(const CHAR (&szField)[QUVO_SDK_PATH_LEN], char (&szOut)[QUVO_SDK_PATH_LEN]);
/* Sets a folder field under the state lock (at most 255 characters of pcText). */
void set_field(CHAR (&szField)[QUVO_SDK_PATH_LEN], const char *pcText);
/* Cuts a folder and file text back to its folder under the state lock: everything up to
 * and including the last separator. */
void cut_to_folder(CHAR (&szPath)[QUVO_SDK_PATH_LEN]);
/* The arguments of a storage write-close callback: false (logged, the file closed when
 * there is one) when the handle or the context is missing. */
bool storage_close_args(struct soap *soap, void *handle);
} // namespace qx

#endif
