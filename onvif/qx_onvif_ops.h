/*
 * The ONVIF operations the library calls: one row per operation, and from each row one
 * thin client call soap_call___<service>__<Op> that posts the request element
 * "<service>:<Op>" with the operation's standard SOAP action (the service's namespace,
 * "/" and the operation) and reads "<service>:<Op>Response", or the Fault that comes
 * instead, through the library's one call engine. The attachments of a request (the
 * files of an import) are registered with the runtime before it is written.
 *
 * Adding an operation: declare its two messages in onvif/soap/qx_onvif_device.h and add
 * its row here.
 */
#ifndef QX_ONVIF_OPS_H
#define QX_ONVIF_OPS_H

#include "soapH.h"

/* The namespaces of the services, the first part of their SOAP actions. */
#define QX_ONVIF_NS_tds "http://www.onvif.org/ver10/device/wsdl"
#define QX_ONVIF_NS_trt "http://www.onvif.org/ver10/media/wsdl"
#define QX_ONVIF_NS_tptz "http://www.onvif.org/ver20/ptz/wsdl"

/* X(service prefix, operation) */
#define QX_ONVIF_OPERATIONS(X)                                                                                        \
    X(tds, SystemReboot)                                                                                              \
    X(tds, SetSystemFactoryDefault)                                                                                   \
    X(tds, GetSystemDateAndTime)                                                                                      \
    X(tds, SetSystemDateAndTime)                                                                                      \
    X(tds, GetUsers)                                                                                                  \
    X(tds, CreateUsers)                                                                                               \
    X(tds, SetUser)                                                                                                   \
    X(tds, DeleteUsers)                                                                                               \
    X(tds, GetSystemBackup)                                                                                           \
    X(tds, RestoreSystem)                                                                                             \
    X(tds, GetWhiteList)                                                                                              \
    X(tds, SetWhiteList)                                                                                              \
    X(tds, UpdateSystemConfig)                                                                                        \
    X(tds, GetSystemLog)                                                                                              \
    X(tds, StartFirmwareUpgrade)                                                                                      \
    X(trt, GetProfiles)                                                                                               \
    X(trt, GetStreamUri)                                                                                              \
    X(trt, SetSynchronizationPoint)                                                                                   \
    X(tptz, GetPresets)                                                                                               \
    X(tptz, SetPreset)                                                                                                \
    X(tptz, RemovePreset)                                                                                             \
    X(tptz, GotoPreset)                                                                                               \
    X(tptz, AbsoluteMove)

/* Posts the request and reads the answer into resp (preset to its defaults first).
 * Returns the toolkit status, also left in soap->error. */
#define QX_ONVIF_DECLARE_CALL(svc, Op)                                                                                \
    int soap_call___##svc##__##Op(struct soap *soap, const char *pcEndpoint, const struct _##svc##__##Op *req,        \
                                  struct _##svc##__##Op##Response *resp);
QX_ONVIF_OPERATIONS(QX_ONVIF_DECLARE_CALL)
#undef QX_ONVIF_DECLARE_CALL

#endif
