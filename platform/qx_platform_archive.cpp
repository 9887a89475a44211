/*
 * Zip archives, written and read with libarchive on every system: the checked unpacking
 * of an archive into a folder and the packing of files into one archive. The files
 * themselves are opened through the system's part (qx_platform_native.h).
 */
#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <memory>
#include <new>
#include <set>
#include <string>

#include "qx_limits.h"
#include "qx_platform.h"
#include "qx_sdk_ipc_errno.h"
#include "qx_platform_native.h"

namespace
{
/* The base library's results: the library's own codes. */
constexpr ULONG kOk = ERR_SDK_SUCCEED;
constexpr ULONG kFail = ERR_SDK_COMMON_FAIL;
constexpr ULONG kInvalid = ERR_SDK_INPUT_PARAM_INVALID;

/* A name of an archive entry that stays inside the folder: relative, no "." or ".."
 * component (either separator counts). */
bool contained_entry_name(const char *pcName)
{
    if (!pcName || !*pcName || pcName[0] == '/' || pcName[0] == '\\')
        return false;
    const char *p = pcName;
    while (*p)
    {
        const char *e = p;
        while (*e && *e != '/' && *e != '\\')
            ++e;
        const size_t n = static_cast<size_t>(e - p);
        if ((n == 1 && p[0] == '.') || (n == 2 && p[0] == '.' && p[1] == '.'))
            return false;
        if (n >= 2 && p[1] == ':') /* a drive letter */
            return false;
        p = *e ? e + 1 : e;
    }
    return true;
}

struct ArchiveReader
{
    struct archive *a = archive_read_new();
    ~ArchiveReader()
    {
        if (a)
            archive_read_free(a);
    }
    bool open(const char *pcPath)
    {
        return a && archive_read_support_format_zip(a) == ARCHIVE_OK &&
               archive_read_open_filename(a, pcPath, qx::kFileBlockBytes) == ARCHIVE_OK;
    }
};

struct FileCloser
{
    std::FILE *f;
    ~FileCloser()
    {
        if (f)
            std::fclose(f);
    }
};

/* The base name of an entry and the file it is written to in the folder; false when the
 * name is unusable or the path too long. */
bool entry_target(const char *pcName, const char *pcDest, char (&szBase)[QUVO_SDK_PATH_LEN],
                  char (&szTarget)[QUVO_SDK_PATH_LEN])
{
    return qxp::safe_base_name(pcName, szBase, sizeof szBase) == qxp::NameFault::None &&
           qxp::join_path(pcDest, szBase, szTarget, sizeof szTarget);
}

/* The target of every entry, or false when the archive must be refused. */
bool plan_extraction(const char *pcArchive, const char *pcDest, std::set<std::string> *pstNames)
{
    ArchiveReader r;
    if (!r.open(pcArchive))
        return false;
    struct archive_entry *pstEntry = nullptr;
    int iRet;
    while ((iRet = archive_read_next_header(r.a, &pstEntry)) == ARCHIVE_OK)
    {
        const char *pcName = archive_entry_pathname(pstEntry);
        const auto enType = archive_entry_filetype(pstEntry);
        if (!contained_entry_name(pcName) || archive_entry_hardlink(pstEntry) || archive_entry_symlink(pstEntry))
            return false;
        if (enType == AE_IFDIR)
            continue;
        if (enType != AE_IFREG)
            return false;
        char szBase[QUVO_SDK_PATH_LEN];
        char szTarget[QUVO_SDK_PATH_LEN];
        if (!entry_target(pcName, pcDest, szBase, szTarget) || !pstNames->insert(szBase).second)
            return false;
    }
    return iRet == ARCHIVE_EOF;
}

bool extract(const char *pcArchive, const char *pcDest)
{
    ArchiveReader r;
    if (!r.open(pcArchive))
        return false;
    struct archive_entry *pstEntry = nullptr;
    int iRet;
    while ((iRet = archive_read_next_header(r.a, &pstEntry)) == ARCHIVE_OK)
    {
        if (archive_entry_filetype(pstEntry) != AE_IFREG)
            continue;
        char szBase[QUVO_SDK_PATH_LEN];
        char szTarget[QUVO_SDK_PATH_LEN];
        if (!entry_target(archive_entry_pathname(pstEntry), pcDest, szBase, szTarget))
            return false;
        std::FILE *pstOut = qxp::native_create_file(szTarget);
        if (!pstOut)
            return false;
        bool bOk = true;
        const void *pBuf = nullptr;
        size_t ulSize = 0;
        la_int64_t llOffset = 0;
        int iData;
        while ((iData = archive_read_data_block(r.a, &pBuf, &ulSize, &llOffset)) == ARCHIVE_OK)
        {
            /* an empty block comes without a buffer */
            if (!qxp::native_seek(pstOut, llOffset) ||
                (ulSize != 0 && std::fwrite(pBuf, 1, ulSize, pstOut) != ulSize))
            {
                bOk = false;
                break;
            }
        }
        if (iData != ARCHIVE_EOF)
            bOk = false;
        if (std::fclose(pstOut) != 0 || !bOk)
            return false;
    }
    return iRet == ARCHIVE_EOF;
}
} // namespace

ULONG QUVO_SDK_Uncompress(const char *pcArchive, const char *pcDestFolder)
{
    if (!pcArchive || !pcDestFolder || !*pcDestFolder)
        return kInvalid;
    std::set<std::string> stNames;
    if (!plan_extraction(pcArchive, pcDestFolder, &stNames))
        return kFail;
    return extract(pcArchive, pcDestFolder) ? kOk : kFail;
}

ULONG QUVO_SDK_MultifileCompress(const char *const *ppcFiles, ULONG ulFileNum, const char *pcArchive)
{
    if ((!ppcFiles && ulFileNum) || !pcArchive)
        return kInvalid;
    struct archive *a = archive_write_new();
    if (!a)
        return kFail;
    /* the block on the heap: the caller's thread may have a small stack */
    std::unique_ptr<char[]> pcBuf(new (std::nothrow) char[qx::kFileBlockBytes]);
    bool bOk = pcBuf && archive_write_set_format_zip(a) == ARCHIVE_OK &&
               archive_write_open_filename(a, pcArchive) == ARCHIVE_OK;
    for (ULONG i = 0; bOk && i < ulFileNum; ++i)
    {
        int64_t llSize = 0;
        int64_t llMtime = 0;
        FileCloser in{ppcFiles[i] ? qxp::native_open_regular(ppcFiles[i], &llSize, &llMtime) : nullptr};
        if (!in.f)
        {
            bOk = false;
            break;
        }
        struct archive_entry *pstEntry = archive_entry_new();
        archive_entry_set_pathname(pstEntry, qxp::path_base_name(ppcFiles[i]));
        archive_entry_set_filetype(pstEntry, AE_IFREG);
        archive_entry_set_perm(pstEntry, 0644);
        archive_entry_set_size(pstEntry, llSize);
        archive_entry_set_mtime(pstEntry, static_cast<time_t>(llMtime), 0);
        bOk = archive_write_header(a, pstEntry) == ARCHIVE_OK;
        archive_entry_free(pstEntry);
        while (bOk)
        {
            const size_t n = std::fread(pcBuf.get(), 1, qx::kFileBlockBytes, in.f);
            if (n == 0)
            {
                bOk = !std::ferror(in.f);
                break;
            }
            bOk = archive_write_data(a, pcBuf.get(), n) == static_cast<la_ssize_t>(n);
        }
    }
    if (archive_write_close(a) != ARCHIVE_OK)
        bOk = false;
    archive_write_free(a);
    if (!bOk)
        (void)std::remove(pcArchive);
    return bOk ? kOk : kFail;
}
