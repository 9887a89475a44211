/*
 * qx_sdk_ipc: small helpers for the application (media URIs with credentials, PTZ
 * coordinate conversion, local folder paths, address texts).
 */
#ifndef QX_SDK_IPC_HELPERS_H
#define QX_SDK_IPC_HELPERS_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* Puts the session's user name and password into a media URI, in place: pcUri is a
 * 256-byte buffer holding a URI that begins with its scheme and "//" in seven characters
 * ("rtsp://host/..."), which becomes "rtsp://name:password@host/...". A DDNS account (a
 * user name beginning with "DDNS") puts the session's user ID in place of the name. Name
 * and password are percent-encoded. A result that would not fit the buffer gives
 * ERR_SDK_BUFFER_NOT_ENOUGH and leaves the URI as it was. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_AddAuthToUri(const CHAR *pcUserID, CHAR *pcUri);

/* Has the device convert PTZ dome coordinates: sends the current state and the target
 * state, and replaces the target state with the device's answer. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_TransCoordinate(const CHAR *pcUserID,
                                                      const QUVO_QX_PTZ_DOME_CSYS_S *pstCurPtzDomeCSYS,
                                                      QUVO_QX_PTZ_DOME_CSYS_S *pstTargetPtzDomeCSYS);

/* Copies a folder path into pcCheckedPath (at least two bytes longer than the path's
 * text) so that it ends with a separator: "/" for a path written with slashes, otherwise
 * the platform's separator (on Windows also a path written with backslashes keeps them). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CheckPath(const CHAR *pcFilePath, CHAR *pcCheckedPath);

/* 1 when pcIPAddr is NULL or empty, 0 for any other text. Not a result code. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_bLocalIPAddr(const CHAR *pcIPAddr);

QX_SDK_EXTERN_C_END

#endif
