/*
 * The mapping of a failed device call to a result code: the device's fault texts, the
 * login's own mapping and whether the device answered at all.
 */
#ifndef QX_CORE_FAULT_H
#define QX_CORE_FAULT_H

#include "qx_sdk_ipc_defs.h"

struct soap;


/* Where a failed call's fault text stands: the first-level subcode of a SOAP 1.2 fault,
 * the fault string of a SOAP 1.1 fault. */
namespace qx
{
const char **fault_text_field(struct soap *soap);
} // namespace qx
ULONG QX_SDK_GetSoapErrCode(struct soap *soap);

namespace qx
{
/* Whether a failed call's device answered (a fault or an answer that could not be read),
 * rather than refusing the connection, closing it or not answering in time. */
bool device_answered(struct soap *soap);
} // namespace qx
ULONG QX_SDK_GetLoginErrCode(struct soap *soap);

#endif
