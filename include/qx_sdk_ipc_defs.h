/*
 * qx_sdk_ipc: scalar types, calling conventions and export markers.
 *
 * The scalar typedefs are those of the camera's private schema: every size is
 * fixed (ULONG is 32 bits on every platform, never `long`).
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
#define QX_SDK_API __declspec(dllexport)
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

typedef char CHAR;
typedef unsigned char UCHAR;
typedef short SHORT;
typedef unsigned short USHORT;
typedef int LONG;
typedef unsigned int ULONG;
typedef float FLOAT;
typedef unsigned int BOOL_T;
typedef int TIME_T;
/* A raw byte of a byte array (written as an "xsd:byte" item on the wire). */
typedef char XSD_BYTE;

#ifndef VOID
#define VOID void
#endif

#endif
