/*
 * The library's reversible text coding of a password, shared with the device: the login
 * record's password and the management server's travel in it.
 */
#ifndef QX_CORE_PASSWORD_H
#define QX_CORE_PASSWORD_H

#include "qx_sdk_ipc_defs.h"

ULONG QX_SDK_EncryptPassword(char *pcOut, const char *pcPassword, ULONG ulLen, ULONG ulOutSize);
/* Decodes into pcOut (36 bytes): 0; -1 for NULL arguments, an odd length, more than 35
 * coded bytes or a decoded byte outside 0x20..0x7E; 357 for a character that is not a
 * letter of the coding. After a failure in the text pcOut holds what was decoded before. */
ULONG QX_SDK_DecryptPassword(const char *pcCoded, char *pcOut);

#endif
