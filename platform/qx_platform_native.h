/*
 * What the common part of the platform layer (platform/qx_platform_*.cpp) and each
 * system's part provide to each other. Included only inside platform/.
 */
#ifndef QX_PLATFORM_NATIVE_H
#define QX_PLATFORM_NATIVE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

#include "qx_platform.h"

namespace qxp
{
/* A thread's procedure and argument, as the common part hands them to a new thread. */
struct ThreadStart;

/* Runs the procedure of a new thread and frees its start record; the entry function of
 * every thread the system part starts calls it. */
void thread_main(ThreadStart *pstStart);

/* Starts a detached thread with the stack size that runs thread_main(pstStart); false
 * when none was started (pstStart is then still the caller's). */
bool native_thread_start(ThreadStart *pstStart, size_t ulStackSize);

/* Fills the local-time record from the broken-down local time and its milliseconds. */
void fill_local_time(const std::tm &stTm, unsigned int uiMilliseconds, ULONG aulTime[QUVO_SDK_TM_COUNT]);

/* A new or emptied file opened for writing in binary mode, never through a link that stands
 * at the path; nullptr on failure. */
std::FILE *native_create_file(const char *pcPath);
/* A plain file (no folder, device or link target of another kind) opened for reading in
 * binary mode, with its size and its time of change in seconds since 1970; nullptr when it
 * cannot be opened or is no plain file. */
std::FILE *native_open_regular(const char *pcPath, int64_t *pllSize, int64_t *pllMtime);
/* The system's folder for temporary files, ending in the separator; false when it cannot
 * be had. The private temporary folder of QUVO_SDK_getFreePathAccess is made inside it. */
bool native_temp_folder(std::string *pstrFolder);
/* Whether pcFolder names a folder strictly inside the private temporary folder of
 * QUVO_SDK_getFreePathAccess, judged on the text alone (so that no link can take it
 * elsewhere): the folder's text, a separator, then components none of which is empty, "."
 * or ".." (nor holds a ":" on Windows); trailing separators are dropped. False before the
 * folder was made. */
bool inside_temp_root(const char *pcFolder);
/* Removes the folder with everything it holds, never following a link (a link in its
 * place goes itself): 0, 358 when the path is no folder, 357 when something stays. A
 * folder that is not there is removed already. */
ULONG native_remove_folder(const char *pcFolder);
/* Whether the fields make a date and time of the years 1601 to 30827: month 13, 31 April
 * and 29 February of a common year are none. */
bool civil_time_valid(const CivilTime &stTime);
/* Moves an open file's position to llOffset bytes from its start. */
bool native_seek(std::FILE *pstFile, int64_t llOffset);
} // namespace qxp

#endif
