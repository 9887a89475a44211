/*
 * Record download by time: the attachment callbacks that turn the device's record
 * stream into a transport-stream file, the download and watchdog threads, and the
 * settings that only tests change.
 *
 * A download is one object shared by its two threads: the download thread fetches the
 * record file with "SDK-GetData" and its write callbacks (on that thread) feed the
 * record writer of transfer/tsmux; the watchdog waits for the transfer to end, or gives
 * up after its rounds and cancels it, then switches the device's keep-alive check back
 * on, clears the session's download state and reports the result (type 92) once. The
 * download thread writes only into its own object, so a late end never touches the state
 * of a later download. The library's stop cancels every running download and waits for
 * its threads, also while the watchdog switches the keep-alive check back on; such a
 * download is not reported.
 */
#ifndef QX_TRANSFER_RECORD_H
#define QX_TRANSFER_RECORD_H

#include <cstddef>

#include "qx_sdk_ipc.h"
#include "soapStub.h"

/* The write set of the record stream. The write-open callback finds the session by the
 * echoed user ID and opens the download's save path; the write callback never keeps a
 * chunk (it fails the receive only when the output cannot be written); the write-close
 * callback finishes the stream and closes the file. */
void *QX_SDK_MimeWriteOpenRecord(struct soap *soap, void *handle, const char *id, const char *type,
                                 const char *description, enum soap_mime_encoding encoding);
int QX_SDK_MimeWriteRecord(struct soap *soap, void *handle, const char *buf, size_t len);
void QX_SDK_MimeWriteCloseRecord(struct soap *soap, void *handle);

/* The threads of a download, job threads of the library (core/qx_sdk_jobs.h) that hold
 * the download; pArg is the download. The watchdog counts the record rounds of the jobs'
 * timings. */
ULONG QX_SDK_DownLoadRecordProc(void *pArg);
ULONG QX_SDK_DownLoadTimerOutProc(void *pArg);

#endif
