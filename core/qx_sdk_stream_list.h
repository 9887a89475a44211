/*
 * The stream-handle list (the application's media streams under its own handles) as the
 * library's start and stop see it.
 */
#ifndef QX_CORE_STREAM_LIST_H
#define QX_CORE_STREAM_LIST_H

/* Frees every record of the list, under its mutex. */
void QX_SDK_FreeStreamList();

namespace qx
{
/* Empties the list without freeing anything: the library's start begins from an empty list. */
void clear_stream_list();
} // namespace qx

#endif
