/*
 * A first session with a camera: start the library, log in, read the capability text,
 * let the keep-alive run for a few seconds, log out, stop.
 *
 *   qx_example_session <address> <port> <user> <password> [seconds]
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "qx_sdk_ipc.h"

/* Runs one session from start to stop on the main thread, while the two callbacks print whatever
   the library logs or reports meanwhile. The user ID that the login writes into stLogin addresses
   the later session calls. A failed start or login ends the run with 1; later failures are only
   printed or passed over, and the run still returns 0. */
static const char *level_name(ULONG ulLevel)
{
    switch (ulLevel)
    {
    case QX_SDK_LOG_TRACE: return "trace";
    case QX_SDK_LOG_INFO: return "info";
    case QX_SDK_LOG_WARNING: return "warning";
    default: return "error";
    }
}

/* May run on a thread other than main's; the texts are printed at once because they are valid only
   during the call. */
static VOID QX_SDK_STDCALL on_log(ULONG ulLevel, ULONG ulCode, const CHAR *pcFile, ULONG ulLine, const CHAR *pcText)
{
    /* Keeps what follows the last slash, so "src/a.cpp" prints as "a.cpp"; a path without a slash
       is printed whole. */
    const char *base = strrchr(pcFile, '/');
    printf("log %-7s code %-4lu %s:%lu  %s\n", level_name(ulLevel), (unsigned long)ulCode, base ? base + 1 : pcFile,
           (unsigned long)ulLine, pcText);
}

static VOID QX_SDK_STDCALL on_report(const CHAR *pcUserID, ULONG ulReportType, VOID *pParam)
{
    printf("report: session %s, type %lu\n", pcUserID, (unsigned long)ulReportType);
    (void)pParam;
}

static void pause_seconds(int seconds)
{
    struct timespec ts = {seconds, 0};
    nanosleep(&ts, NULL);
}

int main(int argc, char **argv)
{
    if (argc < 5)
    {
        fprintf(stderr, "usage: %s <address> <port> <user> <password> [seconds]\n", argv[0]);
        return 2;
    }
    /* Text that is no number gives 0, hence no pause. */
    int seconds = argc > 5 ? atoi(argv[5]) : 3;

    /* Registered before the start, so that messages of the start itself are printed too. */
    QX_SDK_RegWriteLogCallBack(on_log);
    QX_SDK_RegReportCallBack(on_report);
    ULONG ulRet = QX_SDK_Initiate();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        printf("QX_SDK_Initiate failed: %lu\n", (unsigned long)ulRet);
        return 1;
    }

    QX_SDK_USER_LOGIN_INFO_S stLogin;
    memset(&stLogin, 0, sizeof stLogin);
    snprintf(stLogin.szServerIP, sizeof stLogin.szServerIP, "%s", argv[1]);
    /* A port of 0 makes the login use 81. */
    stLogin.usServerPort = (USHORT)atoi(argv[2]);
    snprintf(stLogin.szUserName, sizeof stLogin.szUserName, "%s", argv[3]);
    snprintf(stLogin.szPassword, sizeof stLogin.szPassword, "%s", argv[4]);
    ulRet = QX_SDK_Login(&stLogin);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        printf("QX_SDK_Login failed: %lu\n", (unsigned long)ulRet);
        QX_SDK_Cleanup();
        return 1;
    }
    printf("logged in: session %s\n", stLogin.szUserID);

    /* Ask for the size first, then read the text. */
    ULONG ulLen = 0;
    ulRet = QX_SDK_GetCapability(stLogin.szUserID, 0, &ulLen, NULL);
    if (ulRet == ERR_SDK_BUFFER_NOT_ENOUGH)
    {
        /* ulLen already counts the terminating NUL: a text of 10 characters gives 11. */
        CHAR *pcCap = (CHAR *)malloc(ulLen);
        if (pcCap && QX_SDK_GetCapability(stLogin.szUserID, 0, &ulLen, pcCap) == ERR_SDK_SUCCEED)
            printf("capability (%lu bytes): %s\n", (unsigned long)ulLen, pcCap);
        free(pcCap);
    }
    else
    {
        printf("QX_SDK_GetCapability: %lu\n", (unsigned long)ulRet);
    }

    printf("keeping the session for %d s\n", seconds);
    pause_seconds(seconds);

    /* Logout comes before the cleanup, which would leave the session open in the table. */
    ulRet = QX_SDK_Logout(stLogin.szUserID);
    printf("logged out: %lu\n", (unsigned long)ulRet);
    ulRet = QX_SDK_Cleanup();
    printf("stopped: %lu\n", (unsigned long)ulRet);
    return 0;
}
