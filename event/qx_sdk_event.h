/*
 * The event client's internal interface: what the client core calls at start-up, login
 * and logout, and the parts of the notification handling that the server and the
 * tests share.
 */
#ifndef QX_EVENT_H
#define QX_EVENT_H

#include <atomic>
#include <cstddef>

#include "qx_sdk_ipc.h"

struct soap;
struct _wsnt__Notify;
struct wsnt__NotificationMessageHolderType;

/* Starts the event server thread and waits up to 2 s for it to be ready. 0 once it
 * listens; 466 when the thread cannot be created; 468 when it obtained no port (the
 * thread has then ended). The thread answers the stop request of the library. */
ULONG QX_SDK_EVENT_StartServer();

/* The port the event server listens on; 0 while it does not listen. */
extern std::atomic<USHORT> gusEventServerPort;
extern std::atomic<QX_SDK_ALARM_TRAP_PF> gpfAlarmTrapCallBack;

namespace qx
{
/* Right after a login: subscribes the new session to the device's status topics; a
 * failure is only logged. */
void event_on_login(const char *pcUserID);

/* Before a logout: cancels the session's subscriptions on the device, best effort and
 * with short time-outs. */
void event_on_logout(const char *pcUserID);

/* The initial termination time of a subscription made in ulYear: "P<n>Y", the years
 * left until 2037 and at least one. */
void event_termination_time(ULONG ulYear, char *pcBuf, size_t ulSize);

/* The topic dialects of the two topic sets. */
extern const char kAlarmDialect[];
extern const char kStatusDialect[];

/* Sets a context up for reading requests as the server does: at most 1 MB, stated or sent. */
void event_prepare_request_context(struct soap *soap);

/* Reads one request from the context's connection (or input stream), hands a Notify to
 * QX_SDK_EVENT_ProcNotify with the connection's peer and answers: nothing for a handled
 * Notify, a SOAP fault otherwise. Returns the toolkit status. */
int event_serve_request(struct soap *soap);

/* What the server's loop has done since the library was loaded: the accepts that ended
 * (a connection or the accept time-out), the connections accepted and the 0.1-s slices
 * in which the connection being served sent nothing. Tests wait for these instead of
 * sleeping. */
unsigned long event_server_accept_rounds();
unsigned long event_server_connections();
unsigned long event_server_read_waits();

} // namespace qx

/* Handles every message of a Notify that came from pcPeer (dotted IPv4 text); 1 when
 * all were handled, 0 otherwise. */
BOOL_T QX_SDK_EVENT_ProcNotify(struct soap *soap, const struct _wsnt__Notify *pstNotify, const char *pcPeer);
ULONG QX_SDK_EVENT_ProcStatusReport(struct soap *soap, const struct wsnt__NotificationMessageHolderType *pstMsg,
                                    const char *pcPeer);
ULONG QX_SDK_EVENT_ProcAlarmReport(struct soap *soap, const struct wsnt__NotificationMessageHolderType *pstMsg,
                                   const char *pcPeer);

#endif
