/*
 * The log helper and the report callback: how every part of the library writes its log
 * lines and reports to the application.
 */
#ifndef QX_CORE_LOG_H
#define QX_CORE_LOG_H

#include <atomic>

#include "qx_sdk_ipc.h"

/* Formats the message (at most 1023 characters) and hands it to the application's log
 * callback; does nothing, not even the formatting, without a callback or a format. */
void QX_SDK_WriteLog(ULONG ulLevel, ULONG ulCode, const char *pcFile, ULONG ulLine, const char *pcFormat, ...)
    QX_PRINTF_LIKE(5, 6);

#define QX_LOG(level, code, ...) QX_SDK_WriteLog((level), (code), __FILE__, __LINE__, __VA_ARGS__)

extern std::atomic<QX_SDK_WRITE_LOG_PF> gpfWriteLogCallBack;
extern std::atomic<QX_SDK_REPORT_PF> gpfReportCallBack;

/* Calls the report callback, if one is registered. */
namespace qx
{
void report(const char *pcUserID, ULONG ulReportType, void *pParam);
} // namespace qx

#endif
