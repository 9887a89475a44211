/*
 * The parts of the platform layer written once for every system, on the C++ standard
 * library: the thread handles, sleeps, bounded formatting, the reduction of outside names
 * to safe base names with the joining of a folder and a name, and the private temporary
 * folder with the check of what lies inside it. platform/<system>/ holds only what
 * differs.
 */
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "qx_limits.h"
#include "qx_platform.h"
#include "qx_sdk_ipc_errno.h"
#include "qx_platform_native.h"

static_assert(sizeof(LONG) == 4 && sizeof(ULONG) == 4, "LONG and ULONG are 32 bits on every platform");

namespace
{
std::atomic<LONG> gNextThreadHandle{1};
} // namespace

struct qxp::ThreadStart
{
    QUVO_SDK_THR_PROC_PF pfProc;
    void *pArg;
};

void qxp::thread_main(ThreadStart *pstStart)
{
    ThreadStart stStart = *pstStart;
    delete pstStart;
    (void)stStart.pfProc(stStart.pArg);
}

void qxp::fill_local_time(const std::tm &stTm, unsigned int uiMilliseconds, ULONG aulTime[QUVO_SDK_TM_COUNT])
{
    aulTime[QUVO_SDK_TM_MSEC] = static_cast<ULONG>(uiMilliseconds);
    aulTime[QUVO_SDK_TM_SEC] = static_cast<ULONG>(stTm.tm_sec);
    aulTime[QUVO_SDK_TM_MIN] = static_cast<ULONG>(stTm.tm_min);
    aulTime[QUVO_SDK_TM_HOUR] = static_cast<ULONG>(stTm.tm_hour);
    aulTime[QUVO_SDK_TM_MDAY] = static_cast<ULONG>(stTm.tm_mday);
    aulTime[QUVO_SDK_TM_MON] = static_cast<ULONG>(stTm.tm_mon + 1);
    aulTime[QUVO_SDK_TM_YEAR] = static_cast<ULONG>(stTm.tm_year + 1900);
    aulTime[QUVO_SDK_TM_WDAY] = static_cast<ULONG>(stTm.tm_wday);
    aulTime[QUVO_SDK_TM_YDAY] = static_cast<ULONG>(stTm.tm_yday);
    aulTime[QUVO_SDK_TM_ISDST] = static_cast<ULONG>(stTm.tm_isdst > 0 ? 1 : 0);
    aulTime[QUVO_SDK_TM_RESERVED] = 0;
}

LONG QUVO_SDK_thr_create(QUVO_SDK_THR_PROC_PF pfProc, void *pArg, ULONG, ULONG, ULONG, ULONG)
{
    if (!pfProc)
        return -1;
    auto *start = new (std::nothrow) qxp::ThreadStart{pfProc, pArg};
    if (!start)
        return -1;
    if (!qxp::native_thread_start(start, qx::kThreadStackBytes))
    {
        delete start;
        return -1;
    }
    LONG h = gNextThreadHandle.fetch_add(1);
    if (h < 0) /* keep handles non-negative after a wrap */
    {
        gNextThreadHandle = 1;
        h = 1;
    }
    return h;
}

bool qxp::civil_time_valid(const CivilTime &t)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (t.iYear < 1601 || t.iYear > 30827 || t.iMon < 1 || t.iMon > 12 || t.iHour < 0 || t.iHour > 23 ||
        t.iMin < 0 || t.iMin > 59 || t.iSec < 0 || t.iSec > 59)
        return false;
    const bool bLeap = (t.iYear % 4 == 0 && t.iYear % 100 != 0) || t.iYear % 400 == 0;
    const int iDays = kDays[t.iMon - 1] + (t.iMon == 2 && bLeap ? 1 : 0);
    return t.iDay >= 1 && t.iDay <= iDays;
}

void QUVO_SDK_thr_close(LONG)
{
    /* threads are detached; a handle holds no resource */
}

void QUVO_SDK_sleep(ULONG ulSeconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(ulSeconds));
}

void QUVO_SDK_msleep(ULONG ulMilliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ulMilliseconds));
}


int QUVO_SDK_snprintf(char *pcBuf, size_t ulSize, const char *pcFormat, ...)
{
    if (!pcBuf || ulSize == 0)
        return -1;
    va_list ap;
    va_start(ap, pcFormat);
    int n = std::vsnprintf(pcBuf, ulSize, pcFormat, ap);
    va_end(ap);
    pcBuf[ulSize - 1] = '\0';
    return n;
}

/* ------------------------------------------------------------------------- */
/* Names and paths                                                           */
/* ------------------------------------------------------------------------- */

namespace qxp
{
namespace
{
bool is_separator(char c)
{
    return c == '/' || c == kPathSeparator;
}

/* Whether Windows reads the base name as something other than a file of that name: a
 * device name, with or without an extension (NUL, nul.txt, COM1), a name with a character
 * that its names cannot hold (":" names a stream), or one ending in a dot or space. */
bool windows_reserved(const char *pcName, size_t ulLen)
{
    static const char *const kDevices[] = {"CON", "PRN", "AUX", "NUL", "COM1", "COM2", "COM3", "COM4", "COM5",
                                           "COM6", "COM7", "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4",
                                           "LPT5", "LPT6", "LPT7", "LPT8", "LPT9", "CONIN$", "CONOUT$"};
    if (pcName[ulLen - 1] == '.' || pcName[ulLen - 1] == ' ')
        return true;
    for (size_t i = 0; i < ulLen; ++i)
        if (std::strchr("<>:\"|?*", pcName[i]))
            return true;
    size_t ulStem = 0;
    while (ulStem < ulLen && pcName[ulStem] != '.')
        ++ulStem;
    while (ulStem > 0 && pcName[ulStem - 1] == ' ') /* "NUL .txt" is NUL too */
        --ulStem;
    for (const char *pcDevice : kDevices)
    {
        bool bSame = std::strlen(pcDevice) == ulStem;
        for (size_t i = 0; bSame && i < ulStem; ++i)
            bSame = std::toupper(static_cast<unsigned char>(pcName[i])) == pcDevice[i];
        if (bSame)
            return true;
    }
    return false;
}
} // namespace

NameFault safe_base_name(const char *pcName, char *pcOut, size_t ulOutSize)
{
    if (pcOut && ulOutSize)
        pcOut[0] = '\0';
    if (!pcName || !pcOut || !ulOutSize)
        return NameFault::Empty;
    size_t ulLen = std::strlen(pcName);
    const char *pcStart = pcName;
    if (ulLen >= 2 && pcName[0] == '<' && pcName[ulLen - 1] == '>')
    {
        ++pcStart;
        ulLen -= 2;
    }
    /* Only the last path component counts, after either separator. */
    for (size_t i = ulLen; i > 0; --i)
    {
        if (pcStart[i - 1] == '/' || pcStart[i - 1] == '\\')
        {
            ulLen -= i;
            pcStart += i;
            break;
        }
    }
    if (ulLen == 0 || (ulLen == 1 && pcStart[0] == '.') || (ulLen == 2 && pcStart[0] == '.' && pcStart[1] == '.'))
        return NameFault::Empty;
    for (size_t i = 0; i < ulLen; ++i)
    {
        const unsigned char c = static_cast<unsigned char>(pcStart[i]);
        if (c < 0x20 || c == 0x7f)
            return NameFault::Control;
    }
    if (kPathSeparator == '\\' && windows_reserved(pcStart, ulLen))
        return NameFault::Reserved;
    if (ulLen >= ulOutSize)
        return NameFault::TooLong;
    std::memcpy(pcOut, pcStart, ulLen);
    pcOut[ulLen] = '\0';
    return NameFault::None;
}

bool join_path(const char *pcFolder, const char *pcName, char *pcOut, size_t ulOutSize)
{
    if (!pcOut || !ulOutSize)
        return false;
    pcOut[0] = '\0';
    if (!pcFolder || !pcName)
        return false;
    const size_t ulFolder = std::strlen(pcFolder);
    const size_t ulName = std::strlen(pcName);
    const bool bSep = ulFolder > 0 && !is_separator(pcFolder[ulFolder - 1]);
    const size_t ulTotal = ulFolder + (bSep ? 1 : 0) + ulName;
    if (ulTotal >= ulOutSize)
        return false;
    std::memcpy(pcOut, pcFolder, ulFolder);
    if (bSep)
        pcOut[ulFolder] = kPathSeparator;
    std::memcpy(pcOut + ulFolder + (bSep ? 1 : 0), pcName, ulName);
    pcOut[ulTotal] = '\0';
    return true;
}

namespace
{
bool path_strictly_inside(const std::string &strRoot, const char *pcPath)
{
    if (strRoot.empty() || !pcPath)
        return false;
    std::string strPath(pcPath);
    while (strPath.size() > 1 && is_separator(strPath.back()))
        strPath.pop_back();
    if (strPath.size() <= strRoot.size() + 1 || strPath.compare(0, strRoot.size(), strRoot) != 0 ||
        !is_separator(strPath[strRoot.size()]))
        return false;
    size_t pos = strRoot.size();
    while (pos < strPath.size())
    {
        size_t next = pos + 1;
        while (next < strPath.size() && !is_separator(strPath[next]))
            ++next;
        const std::string strPart = strPath.substr(pos + 1, next - pos - 1);
        /* on Windows a ":" names a drive or another stream of the file */
        if (strPart.empty() || strPart == "." || strPart == ".." ||
            (kPathSeparator == '\\' && strPart.find(':') != std::string::npos))
            return false;
        pos = next;
    }
    return true;
}
} // namespace

const char *path_base_name(const char *pcPath)
{
    if (!pcPath)
        return nullptr;
    const char *pcBase = pcPath;
    for (const char *p = pcPath; *p; ++p)
        if (*p == kPathSeparator || *p == '/')
            pcBase = p + 1;
    return pcBase;
}
} // namespace qxp

/* ------------------------------------------------------------------------- */
/* The private temporary folder                                              */
/* ------------------------------------------------------------------------- */

namespace
{
/* The base library's results: the library's own codes. */
constexpr ULONG kOk = ERR_SDK_SUCCEED;
constexpr ULONG kFail = ERR_SDK_COMMON_FAIL;
constexpr ULONG kInvalid = ERR_SDK_INPUT_PARAM_INVALID;

std::mutex gTempRootMutex;
std::string gTempRoot; /* "<temp folder>qx_sdk_" and a unique ending, without the separator */

/* The private temporary folder, made on first use and made anew when it is gone or is no
 * longer a private folder of this user. */
bool temp_root(std::string *pstrRoot)
{
    std::lock_guard<std::mutex> lock(gTempRootMutex);
    if (gTempRoot.empty() || !qxp::private_folder(gTempRoot.c_str()))
    {
        std::string strBase;
        if (!qxp::native_temp_folder(&strBase))
            return false;
        const std::string strPrefix = strBase + "qx_sdk_";
        std::vector<char> acRoot(strPrefix.size() + 32);
        if (!qxp::make_unique_folder(strPrefix.c_str(), acRoot.data(), acRoot.size()) ||
            !qxp::private_folder(acRoot.data()))
            return false;
        gTempRoot = acRoot.data();
    }
    *pstrRoot = gTempRoot;
    return true;
}
} // namespace

bool qxp::inside_temp_root(const char *pcFolder)
{
    std::string strRoot;
    {
        std::lock_guard<std::mutex> lock(gTempRootMutex);
        strRoot = gTempRoot;
    }
    return path_strictly_inside(strRoot, pcFolder);
}

bool qxp::remove_temp_root()
{
    std::string strRoot;
    {
        std::lock_guard<std::mutex> lock(gTempRootMutex);
        strRoot.swap(gTempRoot); /* from here on a use makes a new one */
    }
    if (strRoot.empty() || !qxp::private_folder(strRoot.c_str()))
        return true;
    return qxp::native_remove_folder(strRoot.c_str()) == kOk;
}

ULONG QUVO_SDK_rmdir(const char *pcFolder)
{
    if (!pcFolder || !qxp::inside_temp_root(pcFolder))
        return kInvalid;
    return qxp::native_remove_folder(pcFolder);
}

ULONG QUVO_SDK_getFreePathAccess(ULONG ulSize, char *pcPath)
{
    std::string strRoot;
    if (!pcPath || !ulSize || !temp_root(&strRoot) || strRoot.size() + 2 > ulSize)
        return kFail;
    std::memcpy(pcPath, strRoot.data(), strRoot.size());
    pcPath[strRoot.size()] = qxp::kPathSeparator;
    pcPath[strRoot.size() + 1] = '\0';
    return kOk;
}
