/*
 * Read into the SOAP toolkit's runtime on Windows ahead of its own headers (the build
 * passes it with -include): the runtime's socket waits go through qxp_toolkit_select,
 * which reports a socket with a pending error, such as a refused connect, as ready for
 * writing, as select does on POSIX systems. Winsock tells such a socket only in the error
 * set, which the runtime's wait for a connect does not ask for: a refused connect would
 * wait out the whole connect time-out and end as "Timeout".
 */
#ifndef QX_TOOLKIT_SELECT_H
#define QX_TOOLKIT_SELECT_H

#include <winsock2.h>
#include <ws2tcpip.h>

extern "C" int qxp_toolkit_select(int iCount, fd_set *pstRead, fd_set *pstWrite, fd_set *pstError,
                                  struct timeval *pstTime);

#ifndef QX_TOOLKIT_SELECT_IMPL
#define select qxp_toolkit_select
#endif

#endif
