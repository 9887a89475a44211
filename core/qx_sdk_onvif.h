/*
 * The helpers that the ONVIF-side calls share (event subscriptions, ONVIF calls, the
 * attachment callbacks): the WS-Security user token of a session and its read-back,
 * the mapping of ONVIF faults to result codes and zero-filled context memory.
 */
#ifndef QX_CORE_ONVIF_H
#define QX_CORE_ONVIF_H

#include <cstddef>

#include "qx_sdk_ipc.h"

struct soap;

/* Adds to the context's SOAP header, for its next request, a WS-Security UsernameToken
 * with the login record's user name and a PasswordDigest of its password; the token's
 * wsu:Id is the record's user ID. 0, or 357 (logged) when it cannot be built. */
ULONG QX_SDK_ONVIF_SetUserInfo(const QX_SDK_USER_LOGIN_INFO_S *pstLogin, struct soap *soap);

/* The wsu:Id of the UsernameToken in the header of the message the context received,
 * or NULL (logged). The text lives in the context. */
const char *QX_SDK_ONVIF_GetSoapUserID(struct soap *soap);

/* The result code of an ONVIF or event call that has just returned on the context. */
ULONG QX_SDK_ONVIF_GetErrorNum(struct soap *soap);

/* ulSize zero bytes in the context's memory, or NULL. */
void *QX_SDK_ONVIF_Malloc(struct soap *soap, size_t ulSize);

/* A copy of at most ulSize - 1 characters of a text (or of a CHAR field of ulSize - 1
 * bytes) in ulSize zero bytes of the context's memory, or NULL. */
namespace qx
{
char *onvif_copy_text(struct soap *soap, const char *pcText, size_t ulSize);

/* The ONVIF error number of the fault row that a fault's subcodes name (the second-level
 * one may be NULL), or 0 when no row has that first-level subcode. */
ULONG onvif_fault_errnum(const char *pcSubcode, const char *pcSubcode2);

/* The UsernameToken PasswordDigest, Base64(SHA-1(nonce + created + password)), in the
 * context's memory; NULL on failure. */
char *onvif_password_digest(struct soap *soap, const unsigned char *pucNonce, size_t ulNonceLen,
                            const char *pcCreated, const char *pcPassword);
} // namespace qx

#endif
