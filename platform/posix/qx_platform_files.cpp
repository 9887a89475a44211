/*
 * Files, folders, digests and zip archives on POSIX systems.
 */
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <archive.h>
#include <archive_entry.h>
#include <openssl/evp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>

#include "qx_platform.h"

namespace
{
constexpr ULONG kOk = 0;
constexpr ULONG kFail = 357;
constexpr ULONG kInvalid = 358;
constexpr size_t kBlock = 64 * 1024;

std::mutex gTempRootMutex;
std::string gTempRoot; /* "<tmp>/qx_sdk_XXXXXX", without the separator */

/* A folder that is ours: a real folder (no link), owned by this user, no one else may
 * write into it. */
bool private_folder(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 0077) == 0;
}

bool temp_root(std::string *pstrRoot)
{
    std::lock_guard<std::mutex> lock(gTempRootMutex);
    if (gTempRoot.empty() || !private_folder(gTempRoot))
    {
        const char *pcBase = std::getenv("TMPDIR");
        if (!pcBase || pcBase[0] != '/')
            pcBase = "/tmp";
        std::string strTemplate = std::string(pcBase) + (pcBase[std::strlen(pcBase) - 1] == '/' ? "" : "/") +
                                  "qx_sdk_XXXXXX";
        if (!mkdtemp(&strTemplate[0]) || !private_folder(strTemplate))
            return false;
        gTempRoot = strTemplate;
    }
    *pstrRoot = gTempRoot;
    return true;
}

/* Whether the folder lies strictly inside the temporary root, judged on the text (no
 * ".." component) so that no link can take it elsewhere. */
bool inside_temp_root(const char *pcFolder)
{
    std::string strRoot;
    {
        std::lock_guard<std::mutex> lock(gTempRootMutex);
        strRoot = gTempRoot;
    }
    if (strRoot.empty())
        return false;
    std::string strPath(pcFolder);
    while (strPath.size() > 1 && strPath.back() == '/')
        strPath.pop_back();
    if (strPath.size() <= strRoot.size() + 1 || strPath.compare(0, strRoot.size(), strRoot) != 0 ||
        strPath[strRoot.size()] != '/')
        return false;
    size_t pos = strRoot.size();
    while (pos < strPath.size())
    {
        size_t next = strPath.find('/', pos + 1);
        std::string strPart = strPath.substr(pos + 1, next == std::string::npos ? std::string::npos : next - pos - 1);
        if (strPart.empty() || strPart == "." || strPart == "..")
            return false;
        pos = next == std::string::npos ? strPath.size() : next;
    }
    return true;
}

int remove_entry(const char *pcPath, const struct stat *, int iFlag, struct FTW *)
{
    /* Links are removed themselves, never followed (FTW_PHYS). */
    return (iFlag == FTW_DP || iFlag == FTW_D) ? rmdir(pcPath) : unlink(pcPath);
}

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
               archive_read_open_filename(a, pcPath, kBlock) == ARCHIVE_OK;
    }
};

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
        const mode_t enType = archive_entry_filetype(pstEntry);
        if (!contained_entry_name(pcName) || archive_entry_hardlink(pstEntry) || archive_entry_symlink(pstEntry))
            return false;
        if (enType == AE_IFDIR)
            continue;
        if (enType != AE_IFREG)
            return false;
        char szBase[QUVO_SDK_PATH_LEN];
        char szTarget[QUVO_SDK_PATH_LEN];
        if (qxp::safe_base_name(pcName, szBase, sizeof szBase) != qxp::NameFault::None ||
            !qxp::join_path(pcDest, szBase, szTarget, sizeof szTarget) || !pstNames->insert(szBase).second)
            return false;
    }
    return iRet == ARCHIVE_EOF;
}

bool write_all(int fd, const void *pData, size_t ulLen)
{
    const char *p = static_cast<const char *>(pData);
    while (ulLen > 0)
    {
        ssize_t n = write(fd, p, ulLen);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        ulLen -= static_cast<size_t>(n);
    }
    return true;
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
        if (qxp::safe_base_name(archive_entry_pathname(pstEntry), szBase, sizeof szBase) != qxp::NameFault::None ||
            !qxp::join_path(pcDest, szBase, szTarget, sizeof szTarget))
            return false;
        int fd = open(szTarget, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        bool bOk = true;
        const void *pBuf = nullptr;
        size_t ulSize = 0;
        la_int64_t llOffset = 0;
        int iData;
        while ((iData = archive_read_data_block(r.a, &pBuf, &ulSize, &llOffset)) == ARCHIVE_OK)
        {
            if (lseek(fd, static_cast<off_t>(llOffset), SEEK_SET) < 0 || !write_all(fd, pBuf, ulSize))
            {
                bOk = false;
                break;
            }
        }
        if (iData != ARCHIVE_EOF)
            bOk = false;
        if (close(fd) != 0 || !bOk)
            return false;
    }
    return iRet == ARCHIVE_EOF;
}
} // namespace

bool qxp::private_folder(const char *pcPath)
{
    return pcPath && ::private_folder(std::string(pcPath));
}

bool qxp::make_unique_folder(const char *pcPrefix, char *pcOut, size_t ulOutSize)
{
    if (!pcPrefix || !pcOut || ulOutSize == 0)
        return false;
    std::string strTemplate = std::string(pcPrefix) + "XXXXXX";
    if (strTemplate.size() >= ulOutSize || !mkdtemp(&strTemplate[0]))
        return false;
    std::memcpy(pcOut, strTemplate.c_str(), strTemplate.size() + 1);
    return true;
}

ULONG QUVO_SDK_getFreePathAccess(ULONG ulSize, char *pcPath)
{
    std::string strRoot;
    if (!pcPath || !ulSize || !temp_root(&strRoot) || strRoot.size() + 2 > ulSize)
        return kFail;
    std::memcpy(pcPath, strRoot.data(), strRoot.size());
    pcPath[strRoot.size()] = '/';
    pcPath[strRoot.size() + 1] = '\0';
    return kOk;
}

ULONG QUVO_SDK_Access(const char *pcPath)
{
    struct stat st;
    return pcPath && lstat(pcPath, &st) == 0 ? kOk : kFail;
}

ULONG QUVO_SDK_mkdir(const char *pcFolder, ULONG ulMode)
{
    if (!pcFolder || !*pcFolder)
        return kInvalid;
    const mode_t enMode = static_cast<mode_t>(ulMode ? ulMode : QUVO_SDK_MODE_DEFAULT);
    if (mkdir(pcFolder, enMode) == 0)
        return kOk;
    struct stat st;
    if (errno == EEXIST && stat(pcFolder, &st) == 0 && S_ISDIR(st.st_mode))
        return kOk;
    return kFail;
}

ULONG QUVO_SDK_rmdir(const char *pcFolder)
{
    if (!pcFolder || !inside_temp_root(pcFolder))
        return kInvalid;
    struct stat st;
    if (lstat(pcFolder, &st) != 0)
        return errno == ENOENT ? kOk : kFail;
    if (!S_ISDIR(st.st_mode))
        return kInvalid;
    return nftw(pcFolder, remove_entry, 16, FTW_DEPTH | FTW_PHYS) == 0 ? kOk : kFail;
}

ULONG QUVO_SDK_cp(const char *pcSource, const char *pcDest)
{
    if (!pcSource || !pcDest)
        return kInvalid;
    int in = open(pcSource, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return kFail;
    int out = open(pcDest, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
    {
        close(in);
        return kFail;
    }
    char acBuf[kBlock];
    bool bOk = true;
    for (;;)
    {
        ssize_t n = read(in, acBuf, sizeof acBuf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !write_all(out, acBuf, static_cast<size_t>(n))))
            bOk = false;
        if (n <= 0)
            break;
    }
    close(in);
    if (close(out) != 0)
        bOk = false;
    return bOk ? kOk : kFail;
}

char *QUVO_SDK_MD5_file(const char *pcPath, ULONG ulLen)
{
    if (!pcPath || ulLen != 32)
        return nullptr;
    std::FILE *pstFile = std::fopen(pcPath, "rb");
    if (!pstFile)
        return nullptr;
    EVP_MD_CTX *pstMd = EVP_MD_CTX_new();
    bool bOk = pstMd && EVP_DigestInit_ex(pstMd, EVP_md5(), nullptr) == 1;
    static thread_local unsigned char aucBuf[kBlock];
    size_t n;
    while (bOk && (n = std::fread(aucBuf, 1, sizeof aucBuf, pstFile)) > 0)
        bOk = EVP_DigestUpdate(pstMd, aucBuf, n) == 1;
    bOk = bOk && !std::ferror(pstFile);
    unsigned char aucDigest[EVP_MAX_MD_SIZE];
    unsigned int uiLen = 0;
    bOk = bOk && EVP_DigestFinal_ex(pstMd, aucDigest, &uiLen) == 1 && uiLen == 16;
    EVP_MD_CTX_free(pstMd);
    std::fclose(pstFile);
    char *pcHex = bOk ? static_cast<char *>(std::malloc(33)) : nullptr;
    if (pcHex)
    {
        for (unsigned int i = 0; i < 16; ++i)
            (void)std::snprintf(pcHex + 2 * i, 3, "%02x", aucDigest[i]);
        pcHex[32] = '\0';
    }
    return pcHex;
}

void QUVO_SDK_free(void *p)
{
    std::free(p);
}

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
    bool bOk = archive_write_set_format_zip(a) == ARCHIVE_OK && archive_write_open_filename(a, pcArchive) == ARCHIVE_OK;
    static thread_local char acBuf[kBlock];
    for (ULONG i = 0; bOk && i < ulFileNum; ++i)
    {
        int fd = ppcFiles[i] ? open(ppcFiles[i], O_RDONLY | O_CLOEXEC) : -1;
        struct stat st;
        if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        {
            if (fd >= 0)
                close(fd);
            bOk = false;
            break;
        }
        struct archive_entry *pstEntry = archive_entry_new();
        archive_entry_set_pathname(pstEntry, qxp::path_base_name(ppcFiles[i]));
        archive_entry_set_filetype(pstEntry, AE_IFREG);
        archive_entry_set_perm(pstEntry, 0644);
        archive_entry_set_size(pstEntry, st.st_size);
        archive_entry_set_mtime(pstEntry, st.st_mtime, 0);
        bOk = archive_write_header(a, pstEntry) == ARCHIVE_OK;
        archive_entry_free(pstEntry);
        for (;;)
        {
            if (!bOk)
                break;
            ssize_t n = read(fd, acBuf, sizeof acBuf);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                bOk = false;
            if (n <= 0)
                break;
            bOk = archive_write_data(a, acBuf, static_cast<size_t>(n)) == n;
        }
        close(fd);
    }
    if (archive_write_close(a) != ARCHIVE_OK)
        bOk = false;
    archive_write_free(a);
    if (!bOk)
        (void)unlink(pcArchive);
    return bOk ? kOk : kFail;
}

ULONG QUVO_SDK_utf8ToANSI(const char *pcText, ULONG ulLen, char *pcOut)
{
    if (!pcText || !pcOut || ulLen >= QUVO_SDK_PATH_LEN)
        return kInvalid;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pcText);
    for (ULONG i = 0; i < ulLen;)
    {
        const unsigned char c = p[i];
        ULONG n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        if (n == 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + n > ulLen)
            return kFail;
        for (ULONG k = 1; k < n; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return kFail;
        i += n;
    }
    std::memcpy(pcOut, pcText, ulLen);
    pcOut[ulLen] = '\0';
    return kOk;
}

namespace qxp
{
bool file_size(std::FILE *pstFile, int64_t *pllSize)
{
    struct stat st;
    if (!pstFile || !pllSize || fstat(fileno(pstFile), &st) != 0)
        return false;
    *pllSize = static_cast<int64_t>(st.st_size);
    return true;
}

int file_last_error()
{
    return errno;
}

int open_descriptor_count()
{
    DIR *pstDir = opendir("/proc/self/fd");
    if (!pstDir)
        return -1;
    int n = 0;
    while (struct dirent *pstEnt = readdir(pstDir))
        if (pstEnt->d_name[0] != '.')
            ++n;
    closedir(pstDir);
    return n - 1; /* the listing's own descriptor */
}
} // namespace qxp
