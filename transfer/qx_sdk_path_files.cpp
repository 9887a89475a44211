/*
 * Files by device path: listing, kind, deletion and download of the device's storage
 * files, and the walk that downloads a device folder tree into a local mirror of it.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "qx_ops.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_ipc_path_files.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "soapH.h"

/* A node of the path tree that a folder download builds: a child list begins with a
 * marker node without info, followed by one node per listed entry. */
typedef struct QX_SDK_PATH_NODE_S
{
    QX_SDK_STOR_FILE_INFO_S *pstInfo;
    struct QX_SDK_PATH_NODE_S *pstChild;
    struct QX_SDK_PATH_NODE_S *pstNext;
} QX_SDK_PATH_NODE_S;

namespace
{
constexpr ULONG kEntryBytes = sizeof(QX_SDK_STOR_FILE_INFO_S);
static_assert(kEntryBytes == 264, "a listing entry is 264 bytes");

/* The file type that the folder walk lists with. */
constexpr ULONG kWalkFileType = 2;
/* ulDirType of a folder in a listing. */
constexpr ULONG kListedFolder = 1;
/* The deepest folder walked. Each level adds at least two characters to a local path of
 * at most 255, so no tree that fits on the local disk goes deeper; a device that lists a
 * folder inside itself ends here. */
constexpr int kMaxTreeDepth = QUVO_SDK_PATH_LEN / 2;

/* The bytes that ulNum entries take; false when that does not fit a ULONG. */
bool entry_bytes(ULONG ulNum, ULONG *pulBytes)
{
    const unsigned long long ullBytes = static_cast<unsigned long long>(ulNum) * kEntryBytes;
    if (ullBytes > 0xFFFFFFFFull)
        return false;
    *pulBytes = static_cast<ULONG>(ullBytes);
    return true;
}

constexpr qx::CallRow kFindFileByPath{nullptr, nullptr, "soap_call_SDK_FindFileByPath fail ",
                                      {qx::kFileTimeout, qx::kFileTimeout}};
/* A listing that fits leaves the length of the entries copied. */
constexpr qx::LengthRow kFindFileLength{" the input Buf is [%lu] ,the realsize is [%lu]", qx::FitLength::Kept,
                                        kFindFileByPath};

/* One "SDK-FindFileByPath" call; the answer lives as long as the listing. */
class Listing
{
public:
    ULONG run(const QX_SDK_USER_LOGIN_INFO_S &stLogin, const char *pcUserID, ULONG ulReserved, ULONG ulFileType,
              const char *pcDir, ULONG ulBufferLen)
    {
        ULONG ulRet = m_frame.open(stLogin, pcUserID);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
        return m_frame.run([&](qx::CallOp &op) {
            return soap_call_SDK_FindFileByPath(OP_ARGS, pcUserID, ulReserved, ulFileType, pcDir, ulBufferLen,
                                                &m_stInfo);
        });
    }
    /* The number of entries the device states. */
    ULONG count() const { return m_stInfo.ulFileNum; }
    /* The entries that arrived, never more than the device states. */
    ULONG received() const
    {
        if (!m_stInfo.pstStorPathInfo || m_stInfo.__sizeStorPathInfo <= 0)
            return 0;
        return std::min(m_stInfo.ulFileNum, static_cast<ULONG>(m_stInfo.__sizeStorPathInfo));
    }
    /* Copies entry i into the caller's form, the name cut to 255 characters. */
    void copy(ULONG i, QX_SDK_STOR_FILE_INFO_S *pstOut) const
    {
        const QX_SDK_STOR_PATH_INFO_S &stIn = m_stInfo.pstStorPathInfo[i];
        std::memset(pstOut->szName, 0, sizeof pstOut->szName);
        if (stIn.pcName)
            qx::copy_string(pstOut->szName, stIn.pcName);
        pstOut->ulDirType = stIn.ulDirType;
        pstOut->ulStorFileType = stIn.ulStorFileType;
    }

private:
    qx::CallFrame m_frame{kFindFileByPath};
    QX_SDK_GET_PATHINFO_S m_stInfo{};
};

/* The write callbacks of a storage download. */
struct WriteSet
{
    void *(*pfOpen)(struct soap *, void *, const char *, const char *, const char *, enum soap_mime_encoding);
    int (*pfWrite)(struct soap *, void *, const char *, size_t);
    void (*pfClose)(struct soap *, void *);
};
const WriteSet kPlainFiles = {QX_SDK_MimeWriteOpenStorFile, QX_SDK_MimeWriteStorFile, QX_SDK_MimeWriteCloseStorFile};
const WriteSet kPictureBundles = {QX_SDK_MimeWriteOpenPicture, QX_SDK_MimeWriteStorFile, QX_SDK_MimeWriteClosePicture};

/* The device is never asked to delete a file as it sends it: a file whose local copy
 * then fails would be gone on both sides. Deletion is asked for separately, once the
 * download has been stored in full. */
ULONG get_stor_file(const char *pcUserID, const char *pcServerIP, USHORT usPort, const char *pcFileID, ULONG ulMode)
{
    const WriteSet &stSet = ulMode == QX_SDK_DOWNLOAD_PLAIN ? kPlainFiles : kPictureBundles;
    return QX_SDK_GetData(pcUserID, pcServerIP, usPort, QX_SDK_FILE_STOR, pcFileID, 0, stSet.pfOpen, stSet.pfWrite,
                          stSet.pfClose);
}

/* Sets the session's szSavePath; false when the session has gone. */
bool set_save_path(const qx::Session &stSession, const char *pcFolder)
{
    return qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        std::memset(stRecord.szSavePath, 0, sizeof stRecord.szSavePath);
        std::memcpy(stRecord.szSavePath, pcFolder, strnlen(pcFolder, sizeof stRecord.szSavePath - 1));
    });
}

bool is_separator(char c)
{
    return c == '/' || c == qxp::kPathSeparator;
}

/* The local mirror of a device folder: the root, then one folder per non-empty part of
 * the device path, each created, the path ending in the separator. The separator is
 * added only where the path lacks one. False (logged) when a part is no safe name or
 * the path would pass 255 characters. */
bool mirror_folder(const char *pcRoot, const char *pcDevicePath, std::string *pstrOut)
{
    std::string strPath = pcRoot;
    for (const char *p = pcDevicePath; *p;)
    {
        const char *pcEnd = std::strchr(p, '/');
        const size_t ulLen = pcEnd ? static_cast<size_t>(pcEnd - p) : std::strlen(p);
        if (ulLen > 0)
        {
            const std::string strPart(p, ulLen);
            char szName[QUVO_SDK_PATH_LEN];
            if (qxp::safe_base_name(strPart.c_str(), szName, sizeof szName) != qxp::NameFault::None ||
                strPart != szName)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Refused device path [%s].", pcDevicePath);
                return false;
            }
            if (!strPath.empty() && !is_separator(strPath.back()))
                strPath += qxp::kPathSeparator;
            strPath += strPart;
            strPath += qxp::kPathSeparator;
            if (strPath.size() >= QUVO_SDK_PATH_LEN)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Local path too long: root[%s] path[%s].", pcRoot,
                       pcDevicePath);
                return false;
            }
            (void)QUVO_SDK_mkdir(strPath.c_str(), 0);
        }
        p += ulLen;
        if (*p == '/')
            ++p;
    }
    *pstrOut = strPath;
    return true;
}

/* Mirrors the device folder and makes the mirror the session's szSavePath. */
bool enter_mirror(const qx::Session &stSession, const char *pcRoot, const char *pcDevicePath)
{
    std::string strFolder;
    return mirror_folder(pcRoot, pcDevicePath, &strFolder) && set_save_path(stSession, strFolder.c_str());
}

/* Appends pstNode to the list whose last node (or any node before it) is pstList. */
ULONG QX_SDK_AddPathNode(QX_SDK_PATH_NODE_S *pstList, QX_SDK_PATH_NODE_S *pstNode)
{
    if (!pstList || !pstNode)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pstList[%p] pstNode[%p]",
               static_cast<void *>(pstList), static_cast<void *>(pstNode));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    while (pstList->pstNext)
        pstList = pstList->pstNext;
    pstList->pstNext = pstNode;
    pstNode->pstNext = nullptr;
    return ERR_SDK_SUCCEED;
}

/* Frees the node, its child lists and its siblings (siblings in a loop: a listing may
 * be long; children recurse, at most as deep as the walk went). */
ULONG QX_SDK_FreePathTree(QX_SDK_PATH_NODE_S *pstNode)
{
    while (pstNode)
    {
        QX_SDK_PATH_NODE_S *pstNext = pstNode->pstNext;
        (void)QX_SDK_FreePathTree(pstNode->pstChild);
        delete pstNode->pstInfo;
        delete pstNode;
        pstNode = pstNext;
    }
    return ERR_SDK_SUCCEED;
}

struct TreeFree
{
    void operator()(QX_SDK_PATH_NODE_S *p) const { (void)QX_SDK_FreePathTree(p); }
};
using Tree = std::unique_ptr<QX_SDK_PATH_NODE_S, TreeFree>;

/* A node with an info of its own; NULL (logged) when there is no memory. */
QX_SDK_PATH_NODE_S *new_node(bool bRoot)
{
    auto log_fail = [bRoot](size_t ulBytes) {
        if (bRoot)
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "mallloc fail, size[%d]", static_cast<int>(ulBytes));
        else
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "malloc for stor path info fail, size[%d]",
                   static_cast<int>(ulBytes));
    };
    Tree pstNode(new (std::nothrow) QX_SDK_PATH_NODE_S{});
    if (!pstNode)
    {
        log_fail(sizeof(QX_SDK_PATH_NODE_S));
        return nullptr;
    }
    pstNode->pstInfo = new (std::nothrow) QX_SDK_STOR_FILE_INFO_S{};
    if (!pstNode->pstInfo)
    {
        log_fail(kEntryBytes);
        return nullptr;
    }
    return pstNode.release();
}

/* What stays the same through one folder download. */
struct Walk
{
    const char *pcUserID;
    const char *pcServerIP;
    USHORT usPort;
    const char *pcRoot; /* the local folder the mirror starts in */
    ULONG ulReserved;
    ULONG ulMode;
};

/* Lists the device folder of pstTree and downloads what it holds: each file into the
 * folder that szSavePath names on entry, each folder into its mirror, recursively. The
 * listing stays in the tree as the node's child list. */
ULONG walk_folder(const Walk &stWalk, QX_SDK_PATH_NODE_S *pstTree, int iDepth)
{
    if (!stWalk.pcUserID || !stWalk.pcServerIP || !pstTree || !pstTree->pstInfo)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pcUserID[%p] pcServerIP[%p] pstTree[%p] pstStorPathInfo[%p]",
               static_cast<const void *>(stWalk.pcUserID), static_cast<const void *>(stWalk.pcServerIP),
               static_cast<void *>(pstTree), static_cast<void *>(pstTree ? pstTree->pstInfo : nullptr));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    ULONG ulRet = qx::lookup_session(stWalk.pcUserID, &stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const char *pcPath = pstTree->pstInfo->szName;
    if (iDepth > kMaxTreeDepth)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Path tree too deep, path[%s]", pcPath);
        return ERR_SDK_COMMON_FAIL;
    }
    Tree pstList(new (std::nothrow) QX_SDK_PATH_NODE_S{});
    if (!pstList)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, " malloc for stor path fail, size[%d]",
               static_cast<int>(sizeof(QX_SDK_PATH_NODE_S)));
        return ERR_SDK_NO_MEMORY;
    }
    QX_SDK_USER_LOGIN_INFO_S stLogin = stSession.stLoginInfo;
    std::memset(stLogin.szServerIP, 0, sizeof stLogin.szServerIP);
    std::memcpy(stLogin.szServerIP, stWalk.pcServerIP, strnlen(stWalk.pcServerIP, sizeof stLogin.szServerIP - 1));
    stLogin.usServerPort = stWalk.usPort;

    ULONG ulNeed = 0;
    {
        Listing stSize;
        ulRet = stSize.run(stLogin, stWalk.pcUserID, stWalk.ulReserved, kWalkFileType, pcPath, 0);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
        if (!entry_bytes(stSize.count(), &ulNeed))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Entry count too large, path[%s] ulFileNum[%lu]", pcPath,
                   static_cast<unsigned long>(stSize.count()));
            return ERR_SDK_COMMON_FAIL;
        }
    }
    if (ulNeed == 0)
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "path[%s] is empty", pcPath);
        return ERR_SDK_SUCCEED;
    }
    {
        Listing stListing;
        ulRet = stListing.run(stLogin, stWalk.pcUserID, stWalk.ulReserved, kWalkFileType, pcPath, ulNeed);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
        QX_SDK_PATH_NODE_S *pstLast = pstList.get();
        for (ULONG i = 0; i < stListing.received(); ++i)
        {
            QX_SDK_PATH_NODE_S *pstNode = new_node(false);
            if (!pstNode)
                return ERR_SDK_NO_MEMORY;
            stListing.copy(i, pstNode->pstInfo);
            QX_LOG(QX_SDK_LOG_INFO, 0, "malloc for stor path ok, path[%s]", pstNode->pstInfo->szName);
            (void)QX_SDK_AddPathNode(pstLast, pstNode);
            pstLast = pstNode;
        }
    }
    (void)QX_SDK_FreePathTree(pstTree->pstChild);
    pstTree->pstChild = pstList.release();

    /* Where this folder's own files go: as the caller left szSavePath. */
    char szFolder[QUVO_SDK_PATH_LEN] = {0};
    if (!qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
            std::memcpy(szFolder, stRecord.szSavePath, sizeof szFolder - 1);
        }))
        return ERR_SDK_USER_NOT_EXIST;

    bool bMirrored = false;
    for (QX_SDK_PATH_NODE_S *pstNode = pstTree->pstChild->pstNext; pstNode; pstNode = pstNode->pstNext)
    {
        const char *pcName = pstNode->pstInfo->szName;
        if (pcName[0] == '\0')
            continue;
        if (pstNode->pstInfo->ulDirType == kListedFolder)
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "Get child of path [%s]", pcName);
            ulRet = ERR_SDK_COMMON_FAIL;
            if ((bMirrored || enter_mirror(stSession, stWalk.pcRoot, pcPath)) &&
                enter_mirror(stSession, stWalk.pcRoot, pcName))
                ulRet = walk_folder(stWalk, pstNode, iDepth + 1);
            bMirrored = true;
            if (ulRet != ERR_SDK_SUCCEED)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ulRet, " QX_SDK_GetStorPathTree of path [%s] fail", pcName);
                return ulRet;
            }
        }
        else
        {
            if (!set_save_path(stSession, szFolder))
                return ERR_SDK_USER_NOT_EXIST;
            ulRet = get_stor_file(stWalk.pcUserID, stWalk.pcServerIP, stWalk.usPort, pcName, stWalk.ulMode);
            if (ulRet != ERR_SDK_SUCCEED)
            {
                QX_LOG(QX_SDK_LOG_WARNING, 0, "Down load file fail, pcUserID[%s] szFileID[%s]", stWalk.pcUserID,
                       pcName);
                return ulRet;
            }
            QUVO_SDK_msleep(qx::kPathFilePauseMs);
        }
    }
    return ERR_SDK_SUCCEED;
}

ULONG QX_SDK_GetStorPathTree(const char *pcUserID, const char *pcServerIP, USHORT usPort, const char *pcLocalRoot,
                             ULONG ulReserved, BOOL_T bDelFile, ULONG ulMode, QX_SDK_PATH_NODE_S *pstTree)
{
    (void)bDelFile; /* the caller deletes the device folder once all of it is stored */
    const Walk stWalk = {pcUserID, pcServerIP, usPort, pcLocalRoot, ulReserved, ulMode};
    return walk_folder(stWalk, pstTree, 0);
}

/* Holds the session's busy flag of a download by path and clears it when it goes. */
class StorDownload
{
public:
    explicit StorDownload(const qx::Session &stSession) : m_stSession(stSession) {}
    ~StorDownload() { end(); }
    void end()
    {
        if (m_bHeld)
            (void)qx::with_session_record(m_stSession,
                                          [](QX_SDK_USER_INFO_S &stRecord) { stRecord.bStorDownloading = 0; });
        m_bHeld = false;
    }
    void hold() { m_bHeld = true; }

private:
    const qx::Session &m_stSession;
    bool m_bHeld = false;
};
} // namespace

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_FindFileByPath(const CHAR *pcUserID, ULONG ulReserved, ULONG ulFileType,
                                                     const CHAR *szDirInfo, ULONG *pulBufferLen,
                                                     QX_SDK_STOR_FILE_INFO_S *pFileInfo)
{
    if (!pcUserID || !pulBufferLen)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, " input param invalid pcUserID[%p] pulBufferLen[%p]",
               static_cast<const void *>(pcUserID), static_cast<void *>(pulBufferLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    ULONG ulRet = qx::lookup_session(pcUserID, &stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    if (szDirInfo)
        QX_LOG(QX_SDK_LOG_INFO, 0, "begin soap_call_SDK_FindFileByPath, ulBufferLen[%lu] szDirInfo[%s] len[%d]",
               static_cast<unsigned long>(*pulBufferLen), szDirInfo, static_cast<int>(std::strlen(szDirInfo)));
    else
        QX_LOG(QX_SDK_LOG_INFO, 0, "begin soap_call_SDK_FindFileByPath, ulBufferLen[%lu] szDirInfo[%p]",
               static_cast<unsigned long>(*pulBufferLen), static_cast<const void *>(szDirInfo));
    Listing stListing;
    ulRet = stListing.run(stSession.stLoginInfo, pcUserID, ulReserved, ulFileType, szDirInfo, *pulBufferLen);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const std::uint64_t ullNeed = static_cast<std::uint64_t>(stListing.count()) * kEntryBytes;
    return qx::give_length(kFindFileLength, pulBufferLen, ullNeed, [&] {
        if (!pFileInfo && (*pulBufferLen == 0 || stListing.count() > 0))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, " input param invalid ulBufferLen[%p] pFileInfo[%p]",
                   static_cast<void *>(pulBufferLen), static_cast<void *>(pFileInfo));
            return static_cast<ULONG>(ERR_SDK_INPUT_PARAM_INVALID);
        }
        /* Only the entries that arrived are copied and counted, whatever the count says. */
        const ULONG ulCopy = pFileInfo ? stListing.received() : 0;
        for (ULONG i = 0; i < ulCopy; ++i)
            stListing.copy(i, &pFileInfo[i]);
        *pulBufferLen = ulCopy * kEntryBytes;
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr qx::CallRow kGetDirType{"input param invalid, pcUserID[%p] pcPathFile[%p] pulDirType[%p]", qx::kNoUser,
                                  "soap_call_SDK_GetDirType fail, pcUserID[%s] pcFileID[%s]"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDirType(const CHAR *pcUserID, const CHAR *pcPathFile, ULONG *pulDirType)
{
    return qx::device_call(
        kGetDirType, pcUserID, {pcPathFile, pulDirType},
        [&](qx::CallOp &op) { return soap_call_SDK_GetDirType(OP_ARGS, pcUserID, pcPathFile, pulDirType); }, pcPathFile);
}

constexpr qx::CallRow kDeleteFile{" input param invalid, pcUserID[%p] pcFileID[%p]", qx::kNoUser,
                                  {"soap_call_SDK_DeleteFile fail, pcFileID[%s]", qx::FailArgs::Text}};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DeleteFile(const CHAR *pcUserID, ULONG ulReserved, const CHAR *pcFileID)
{
    return qx::device_call(
        kDeleteFile, pcUserID, {pcFileID},
        [&](qx::CallOp &op) { return soap_call_SDK_DeleteFile(OP_ARGS, pcUserID, ulReserved, pcFileID, op.result); },
        pcFileID);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DownloadFileByPath(const CHAR *pcUserID, ULONG ulReserved, ULONG ulDirType,
                                                         const CHAR *pcFileID, const CHAR *pcSavePath, BOOL_T bDelFile,
                                                         ULONG ulMode)
{
    if (!pcUserID || !pcFileID || !pcSavePath)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "Input param invalid, pcUserID[%p] pcFileID[%p] pcSavePath[%p]", static_cast<const void *>(pcUserID),
               static_cast<const void *>(pcFileID), static_cast<const void *>(pcSavePath));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    /* A folder that does not fit would be cut into another one; without a folder the files
     * would land in the working folder or, mirrored, at the root of the file system. */
    if (pcSavePath[0] == '\0' || std::strlen(pcSavePath) >= QUVO_SDK_PATH_LEN ||
        (ulDirType == QX_SDK_DOWNLOAD_FOLDER && std::strlen(pcFileID) >= sizeof(QX_SDK_STOR_FILE_INFO_S::szName)))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pcFileID[%s] pcSavePath[%s]",
               pcFileID, pcSavePath);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    ULONG ulRet = qx::lookup_session(pcUserID, &stSession);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    /* Tested and set in one hold of the lock: two downloads at once cannot both start. */
    enum class Start
    {
        Started,
        Busy,
        BadType
    } enStart = Start::Started;
    StorDownload stBusy(stSession);
    const bool bFound = qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stRecord) {
        if (stRecord.bStorDownloading)
        {
            enStart = Start::Busy;
            return;
        }
        if (ulDirType != QX_SDK_DOWNLOAD_FOLDER && ulDirType != QX_SDK_DOWNLOAD_FILE)
        {
            enStart = Start::BadType;
            return;
        }
        std::memset(stRecord.szSavePath, 0, sizeof stRecord.szSavePath);
        std::memcpy(stRecord.szSavePath, pcSavePath, std::strlen(pcSavePath));
        stRecord.bStorDownloading = 1;
        stBusy.hold();
    });
    if (!bFound)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, qx::kNoUser, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    if (enStart == Start::Busy)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "User already in get stor file.UserID[%s] ", pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }
    if (enStart == Start::BadType)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "invalid dir type[%lu]", static_cast<unsigned long>(ulDirType));
        return ERR_SDK_COMMON_FAIL;
    }
    const char *pcServerIP = stSession.stLoginInfo.szServerIP;
    const USHORT usPort = stSession.stLoginInfo.usServerPort;

    if (ulDirType == QX_SDK_DOWNLOAD_FILE)
    {
        ulRet = get_stor_file(pcUserID, pcServerIP, usPort, pcFileID, ulMode);
        if (ulRet != ERR_SDK_SUCCEED)
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Down load file fail, pcUserID[%s] pcFileID[%s]", pcUserID,
                   pcFileID);
        else if (bDelFile && QX_SDK_DeleteFile(pcUserID, ulReserved, pcFileID) != ERR_SDK_SUCCEED)
            QX_LOG(QX_SDK_LOG_WARNING, 0, "Del path fail, pcFileID[%s]", pcFileID);
        return ulRet;
    }

    Tree pstRoot(new_node(true));
    if (!pstRoot)
        return ERR_SDK_NO_MEMORY;
    std::memcpy(pstRoot->pstInfo->szName, pcFileID, std::strlen(pcFileID));
    ulRet = QX_SDK_GetStorPathTree(pcUserID, pcServerIP, usPort, pcSavePath, ulReserved, bDelFile, ulMode,
                                   pstRoot.get());
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, " Get file by path fail, pcFileID[%s]", pcFileID);
    pstRoot.reset();
    stBusy.end();
    /* The device folder goes only once everything below it has been stored. */
    if (bDelFile && ulRet == ERR_SDK_SUCCEED && QX_SDK_DeleteFile(pcUserID, ulReserved, pcFileID) != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_WARNING, 0, "Del path fail, pcFileID[%s]", pcFileID);
    return ulRet;
}

} /* extern "C" */
