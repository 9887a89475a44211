/*
 * qx_sdk_ipc: the client library of the network cameras.
 *
 * Start the library with QX_SDK_Initiate, register the callbacks, log in to a device
 * with QX_SDK_Login and address the session by the user ID that the login returns.
 * Every function returns a result code (qx_sdk_ipc_errno.h), 0 for success, unless its
 * comment says otherwise.
 */
#ifndef QX_SDK_IPC_H
#define QX_SDK_IPC_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_errno.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* ------------------------------------------------------------------------- */
/* Callbacks                                                                 */
/* ------------------------------------------------------------------------- */

/* Log levels of QX_SDK_WRITE_LOG_PF. */
#define QX_SDK_LOG_TRACE 1
#define QX_SDK_LOG_INFO 2
#define QX_SDK_LOG_WARNING 3
#define QX_SDK_LOG_ERROR 4

/* A log line: level, the result code given with it (0 when it reports no failure), the
 * library's source file and line, and the text (at most 1023 characters). Called on
 * whichever thread logs; the texts live only for the duration of the call. */
typedef VOID(QX_SDK_STDCALL *QX_SDK_WRITE_LOG_PF)(ULONG ulLevel, ULONG ulCode, const CHAR *pcFile, ULONG ulLine,
                                                  const CHAR *pcText);

/* A report: the session's user ID, the report type and its data, valid during the call. */
typedef VOID(QX_SDK_STDCALL *QX_SDK_REPORT_PF)(const CHAR *pcUserID, ULONG ulReportType, VOID *pParam);

/* Report types. Every other value is a device status report. */
#define QX_SDK_REPORT_USER_OFFLINE 0     /* the session was dropped; pParam: ULONG 461 */
#define QX_SDK_REPORT_UPDATE_RESULT 1    /* an upgrade result; pParam: ULONG result code */
#define QX_SDK_REPORT_DOWNLOAD_RESULT 92 /* a record download result; pParam: ULONG result code */

/* ------------------------------------------------------------------------- */
/* Library start and stop                                                    */
/* ------------------------------------------------------------------------- */

/* Starts the library: call once before any other function. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Initiate(VOID);

/* Stops the library's threads and frees what the start created. Open sessions stay in the
 * session table. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Cleanup(VOID);

/* Registers the log callback; NULL switches logging off. May be called at any time. */
QX_SDK_API VOID QX_SDK_STDCALL QX_SDK_RegWriteLogCallBack(QX_SDK_WRITE_LOG_PF pfWriteLogCallBack);

/* Registers the report callback; NULL switches reports off. */
QX_SDK_API VOID QX_SDK_STDCALL QX_SDK_RegReportCallBack(QX_SDK_REPORT_PF pfReportCallBack);

/* ------------------------------------------------------------------------- */
/* Sessions                                                                  */
/* ------------------------------------------------------------------------- */

/* Logs in to the device at szServerIP:usServerPort (81 when 0) with szUserName and
 * szPassword. On success szUserID holds the session's user ID.
 * User IDs are chosen by the devices, and each names one session: a login whose device
 * issues an ID that a session with another device (another address or port) already
 * holds is refused with ERR_SDK_COMMON_FAIL and ended on that device again, so that the
 * ID keeps naming the session that had it. The same device may give an ID twice (a
 * second login of the same address and port): that login succeeds, as the calls of
 * either reach the one device. A failed login leaves szUserID as it was. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Login(QX_SDK_USER_LOGIN_INFO_S *pstLoginInfo);

/* Ends the session on the device (best effort) and in the library. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Logout(const CHAR *pcUserID);

/* Logs the device out of its DDNS service; the session stays open. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DDNSLogout(const CHAR *pcUserID);

/* Reads the device's capability text of kind ulCapType into pcCapInfo. *pulLen is the
 * buffer's size on entry and the size needed (the text's length plus one) on return;
 * too small a buffer gives ERR_SDK_BUFFER_NOT_ENOUGH. A size of 0 with a NULL buffer
 * asks for the size. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCapability(const CHAR *pcUserID, ULONG ulCapType, ULONG *pulLen,
                                                    CHAR *pcCapInfo);

/* ------------------------------------------------------------------------- */
/* Local ports                                                               */
/* ------------------------------------------------------------------------- */

#define QX_SDK_SOCK_UDP 0
#define QX_SDK_SOCK_TCP 1

/* Binds a local port of the scope that starts at ulStartPort (50000, 51000, 52000, 53000
 * or 54000), trying every second port below ulEndPort from the scope's cursor on. Returns
 * the port and the bound socket, which the caller then owns and closes. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_OpenSocketServer(ULONG ulSockType, ULONG ulStartPort, ULONG ulEndPort,
                                                       USHORT *pusPort, LONG *plSocket);

/* As QX_SDK_OpenSocketServer, but closes the socket again and returns only the port. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetUsablePort(ULONG ulSockType, ULONG ulStartPort, ULONG ulEndPort,
                                                    USHORT *pusPort);

/* ------------------------------------------------------------------------- */
/* Stream handles                                                            */
/* ------------------------------------------------------------------------- */

/* A media stream of the application, registered under the application's handle. */
typedef struct QX_SDK_STREAM_RECORD_S
{
    ULONG ulStreamHandle;  /* the application's handle of the stream */
    CHAR szUserID[48];     /* the session's user ID, NUL-terminated */
    UCHAR aucReserved[64]; /* not read by the library */
    CHAR szDevStream[48];  /* the device's stream ID */
} QX_SDK_STREAM_RECORD_S;

/* Registers a copy of the record. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_AddStream2List(const QX_SDK_STREAM_RECORD_S *pstStream);

/* Removes the first stream registered with the handle. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelStreamNodeFromList(ULONG ulStreamHandle);

/* Removes every stream of the session. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelStreamInfoByUserID(const CHAR *pcUserID);

/* Copies the device stream ID of the first stream with the handle into szDevStream
 * (48 bytes; no NUL is added when the ID fills them). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDevStreamByHandle(ULONG ulStreamHandle, CHAR *szDevStream);

/* The handle of the first stream of the session with the device stream ID. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetHandleByDevStreamID(const CHAR *pcUserID, const CHAR *pcDevStream,
                                                             ULONG *pulStreamHandle);

QX_SDK_EXTERN_C_END

#include "qx_sdk_ipc_event.h"
#include "qx_sdk_ipc_helpers.h"

/* Device configuration, one header per family, and the blocks of the list functions. */
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_image.h"
#include "qx_sdk_ipc_lens.h"
#include "qx_sdk_ipc_sensorhub.h"
#include "qx_sdk_ipc_network.h"
#include "qx_sdk_ipc_interface.h"
#include "qx_sdk_ipc_system.h"
#include "qx_sdk_ipc_ptz.h"
#include "qx_sdk_ipc_osd.h"
#include "qx_sdk_ipc_alarm.h"
#include "qx_sdk_ipc_server.h"
#include "qx_sdk_ipc_stream.h"
#include "qx_sdk_ipc_traffic.h"
#include "qx_sdk_ipc_epolice.h"
#include "qx_sdk_ipc_evidence.h"
#include "qx_sdk_ipc_scene.h"
#include "qx_sdk_ipc_analysis.h"

/* Files, voice and capture. */
#include "qx_sdk_ipc_transfer.h"
#include "qx_sdk_ipc_path_files.h"

/* Upgrades of the device's software. */
#include "qx_sdk_ipc_upgrade.h"

/* Recordings by time and their download into transport-stream files. */
#include "qx_sdk_ipc_record.h"

/* The calls over the device's standard ONVIF services. */
#include "qx_sdk_ipc_onvif.h"

#endif
