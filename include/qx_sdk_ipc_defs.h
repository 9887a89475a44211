/*
 * qx_sdk_ipc: scalar types, calling conventions and export markers.
 *
 * The scalar typedefs are those of the camera's private schema: every size is
 * fixed. LONG and ULONG are 32 bits on every platform: on Windows the platform's own
 * long and unsigned long (32 bits there, and the very types <windows.h> declares),
 * elsewhere int and unsigned int (a long is 64 bits on 64-bit Linux).
 */
#ifndef QX_SDK_IPC_DEFS_H
#define QX_SDK_IPC_DEFS_H

#if defined(_WIN32) && !defined(_WIN64)
#define QX_SDK_STDCALL __stdcall
#define QX_SDK_CDECL __cdecl
#else
#define QX_SDK_STDCALL
#define QX_SDK_CDECL
#endif

#if defined(_WIN32)
#if defined(QX_SDK_BUILDING)
#define QX_SDK_API /* the module definition file names the exports and their decorations */
#else
#define QX_SDK_API __declspec(dllimport)
#endif
#elif defined(__GNUC__)
#define QX_SDK_API __attribute__((visibility("default")))
#else
#define QX_SDK_API
#endif

#if defined(__GNUC__)
#define QX_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define QX_PRINTF_LIKE(fmt, args)
#endif

#ifdef __cplusplus
#define QX_SDK_EXTERN_C_BEGIN extern "C" {
#define QX_SDK_EXTERN_C_END }
#else
#define QX_SDK_EXTERN_C_BEGIN
#define QX_SDK_EXTERN_C_END
#endif

#if defined(_WIN32)
/* The same block as <windows.h> has: whichever of the two comes first declares these,
 * and the other leaves them, so that both headers go into one unit in either order. */
#ifndef VOID
#define VOID void
typedef char CHAR;
typedef short SHORT;
typedef long LONG;
typedef int INT;
#endif
/* As <windows.h> declares them: the platform's long is 32 bits there. */
typedef unsigned long ULONG;
typedef unsigned short USHORT;
typedef unsigned char UCHAR;
typedef float FLOAT;
#else
typedef char CHAR;
typedef unsigned char UCHAR;
typedef short SHORT;
typedef unsigned short USHORT;
typedef int LONG;
typedef unsigned int ULONG;
typedef float FLOAT;
#ifndef VOID
#define VOID void
#endif
#endif
/* A flag and a time value of 32 bits: on Windows the platform's unsigned long and long, as
 * ULONG and LONG; elsewhere unsigned int and int. */
#if defined(_WIN32)
typedef ULONG BOOL_T;
typedef LONG TIME_T;
#else
typedef unsigned int BOOL_T;
typedef int TIME_T;
#endif
/* A raw byte of a byte array (written as an "xsd:byte" item on the wire). */
typedef char XSD_BYTE;

#endif
