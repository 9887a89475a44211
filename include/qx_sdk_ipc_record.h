/*
 * Recordings by time: the recorded spans of a time range, the name of the record file
 * that covers it, and its download into a local MPEG-2 transport-stream file.
 *
 * A download runs on threads of the library: QX_SDK_DownloadFileByTime returns at once,
 * and the result comes once through the report callback (qx_sdk_ipc.h) with the report
 * type QX_SDK_REPORT_DOWNLOAD_RESULT, its data a ULONG result code: 0 when the file was
 * written, ERR_SDK_TIMEOUT when the download had not ended after 1200 s (it is then
 * cancelled), otherwise the code of the failure (ERR_SDK_COMMON_FAIL as well when the
 * file could not be written or the recording held no video). The device's keep-alive
 * check is off while the download runs. One download at a time per session. The
 * library's stop (QX_SDK_Cleanup) ends a running download, without a report.
 */
#ifndef QX_SDK_IPC_RECORD_H
#define QX_SDK_IPC_RECORD_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* Lists the recorded spans between stStartTime and stEndTime into pstRecordTimeInfo:
 * *pulBufferLen is the buffer's size in bytes on entry and the spans' size on return
 * (32 bytes a span); *pulSearchNum is set to the number of spans. Too small a buffer
 * gives ERR_SDK_BUFFER_NOT_ENOUGH with the needed size written back. pulSearchToken must
 * point to a ULONG, which is left as it is; ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRecordTime(const CHAR *pcUserID, ULONG ulReserved,
                                                    QUVO_QX_TIME_S stStartTime, QUVO_QX_TIME_S stEndTime,
                                                    ULONG *pulSearchToken, /* in, not used */
                                                    ULONG *pulSearchNum,   /* out */
                                                    ULONG *pulBufferLen,   /* in/out */
                                                    QUVO_QX_RECORD_TIME_INFO_S *pstRecordTimeInfo /* out */);

/* The name of the device's record file that covers the time range. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetRecordFileNameByTime(const CHAR *pcUserID, QUVO_QX_TIME_S stStartTime,
                                                              QUVO_QX_TIME_S stEndTime,
                                                              QX_SDK_RECORD_FILE_NAME_S *pstRecordFileName /* out */);

/* Starts the download of the recording of the time range into the file pcSavePath (at
 * most 255 characters; created or truncated). 0 when the download has started;
 * ERR_SDK_COMMON_FAIL when one runs for the session already or the device's keep-alive
 * check cannot be switched off; ERR_SDK_CREATE_THREAD_FAIL; else the code of the record
 * file name's query. ulReserved1 and ulReserved2 are not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DownloadFileByTime(const CHAR *pcUserID, ULONG ulReserved1, ULONG ulReserved2,
                                                         QUVO_QX_TIME_S stStartTime, QUVO_QX_TIME_S stEndTime,
                                                         const CHAR *pcSavePath);

QX_SDK_EXTERN_C_END

#endif
