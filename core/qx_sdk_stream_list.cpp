/*
 * The stream-handle list: the application's media streams under its own handles,
 * each with its session and the device's stream ID, in the order of registration.
 */
#include <cstdlib>
#include <cstring>

#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_stream_list.h"
#include "qx_text.h"

namespace
{
// Keeps the streams in a singly linked list of heap nodes, each owning its own heap copy of one
// record. Additions go to the tail, while removals and lookups walk from the head through
// remove_nodes and find_first, which take the condition as a lambda. Those helpers and free_node
// take no lock themselves. The exported functions and QX_SDK_FreeStreamList hold
// gpstStreamInfoMutex around them, so the mutex that the library's start creates has to exist
// first.
struct QX_SDK_STREAM_NODE_S
{
    QX_SDK_STREAM_NODE_S *pstNext;
    QX_SDK_STREAM_RECORD_S *pstStream;
};

/* The head holds no record; its pstNext is the first node. */
QX_SDK_STREAM_NODE_S gpstStreamListHead = {nullptr, nullptr};

bool same_user(const QX_SDK_STREAM_RECORD_S &stRecord, const char *pcUserID)
{
    return qx::field_equals(stRecord.szUserID, pcUserID);
}

// The node must be unlinked already; its record goes first because the only pointer to it is in
// the node.
void free_node(QX_SDK_STREAM_NODE_S *pstNode)
{
    std::free(pstNode->pstStream);
    std::free(pstNode);
}

/* Unlinks and frees every node that matches; stops after the first when bFirstOnly. */
template <class Match> bool remove_nodes(Match match, bool bFirstOnly)
{
    bool bRemoved = false;
    // Starting at the record-less head lets the first real node be unlinked like any other.
    QX_SDK_STREAM_NODE_S *pstPrev = &gpstStreamListHead;
    while (QX_SDK_STREAM_NODE_S *pstNode = pstPrev->pstNext)
    {
        if (match(*pstNode->pstStream))
        {
            pstPrev->pstNext = pstNode->pstNext;
            free_node(pstNode);
            bRemoved = true;
            if (bFirstOnly)
                break;
        }
        else
        {
            // Moves on only past a node that stays. After a removal pstPrev->pstNext is already
            // the successor: with A, B, C where A and B match, the head links to B, then to C, and
            // only then does pstPrev become C.
            pstPrev = pstNode;
        }
    }
    return bRemoved;
}

// The result points into the list, so it is valid only while the caller still holds the mutex;
// when several records match, the earliest added wins.
template <class Match> const QX_SDK_STREAM_RECORD_S *find_first(Match match)
{
    for (QX_SDK_STREAM_NODE_S *pstNode = gpstStreamListHead.pstNext; pstNode; pstNode = pstNode->pstNext)
        if (match(*pstNode->pstStream))
            return pstNode->pstStream;
    return nullptr;
}
} // namespace

void qx::clear_stream_list()
{
    // Takes no lock because start_locked calls this before it creates gpstStreamInfoMutex;
    // release_resources has by then freed the nodes of an earlier run.
    gpstStreamListHead.pstNext = nullptr;
}

void QX_SDK_FreeStreamList()
{
    // release_resources calls this before it destroys the mutex taken here.
    qx::Lock lock(gpstStreamInfoMutex);
    (void)remove_nodes([](const QX_SDK_STREAM_RECORD_S &) { return true; }, false);
}

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_AddStream2List(const QX_SDK_STREAM_RECORD_S *pstStream)
{
    if (!pstStream)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstStream[%p]",
               static_cast<const void *>(pstStream));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Lock lock(gpstStreamInfoMutex);
    // With the head as starting point, an empty list needs no special case. The handle is not
    // compared with those already listed, so two records can share one.
    QX_SDK_STREAM_NODE_S *pstLast = &gpstStreamListHead;
    while (pstLast->pstNext)
        pstLast = pstLast->pstNext;
    auto *pstCopy = static_cast<QX_SDK_STREAM_RECORD_S *>(std::calloc(1, sizeof(QX_SDK_STREAM_RECORD_S)));
    if (!pstCopy)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "malloc fail, size[%d].",
               static_cast<int>(sizeof(QX_SDK_STREAM_RECORD_S)));
        return ERR_SDK_NO_MEMORY;
    }
    *pstCopy = *pstStream;
    auto *pstNode = static_cast<QX_SDK_STREAM_NODE_S *>(std::calloc(1, sizeof(QX_SDK_STREAM_NODE_S)));
    if (!pstNode)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "malloc fail.");
        // The copy is not linked to anything yet, so it has to be freed here.
        std::free(pstCopy);
        return ERR_SDK_NO_MEMORY;
    }
    pstNode->pstStream = pstCopy;
    // Linked last, once both allocations have succeeded, so a failed add leaves the list
    // unchanged.
    pstLast->pstNext = pstNode;
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelStreamNodeFromList(ULONG ulStreamHandle)
{
    qx::Lock lock(gpstStreamInfoMutex);
    // Of several records with this handle only the earliest goes, the same one that
    // QX_SDK_GetDevStreamByHandle would find.
    bool bRemoved = remove_nodes(
        [ulStreamHandle](const QX_SDK_STREAM_RECORD_S &stRec) { return stRec.ulStreamHandle == ulStreamHandle; },
        true);
    return bRemoved ? ERR_SDK_SUCCEED : ERR_SDK_COMMON_FAIL;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelStreamInfoByUserID(const CHAR *pcUserID)
{
    if (!pcUserID)
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::Lock lock(gpstStreamInfoMutex);
    (void)remove_nodes([pcUserID](const QX_SDK_STREAM_RECORD_S &stRec) { return same_user(stRec, pcUserID); },
                       false);
    // Succeeds even when the user had no streams, unlike the removal by handle, which returns 357
    // when nothing matched.
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDevStreamByHandle(ULONG ulStreamHandle, CHAR *szDevStream)
{
    if (!szDevStream)
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::Lock lock(gpstStreamInfoMutex);
    const QX_SDK_STREAM_RECORD_S *pstRec = find_first(
        [ulStreamHandle](const QX_SDK_STREAM_RECORD_S &stRec) { return stRec.ulStreamHandle == ulStreamHandle; });
    if (!pstRec)
        return ERR_SDK_COMMON_FAIL;
    // Copies the whole field, not just the text, so the caller's buffer must hold at least sizeof
    // szDevStream bytes. It is left untouched when the handle is unknown.
    std::memcpy(szDevStream, pstRec->szDevStream, sizeof pstRec->szDevStream);
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetHandleByDevStreamID(const CHAR *pcUserID, const CHAR *pcDevStream,
                                                             ULONG *pulStreamHandle)
{
    if (!pcUserID || !pcDevStream || !pulStreamHandle)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "iuput param invalid: pcUserID[%p] pcDevStream[%p] pulStreamHandle[%p].",
               static_cast<const void *>(pcUserID), static_cast<const void *>(pcDevStream),
               static_cast<void *>(pulStreamHandle));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Lock lock(gpstStreamInfoMutex);
    const QX_SDK_STREAM_RECORD_S *pstRec = find_first([&](const QX_SDK_STREAM_RECORD_S &stRec) {
        // Both must match: the same device stream ID registered under another user ID is passed
        // over.
        return same_user(stRec, pcUserID) && qx::field_equals(stRec.szDevStream, pcDevStream);
    });
    if (!pstRec)
        return ERR_SDK_COMMON_FAIL;
    *pulStreamHandle = pstRec->ulStreamHandle;
    return ERR_SDK_SUCCEED;
}

} /* extern "C" */
