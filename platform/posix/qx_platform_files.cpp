/*
 * Files, folders and digests on POSIX systems; the files of the zip archives.
 */
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <openssl/evp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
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

/* A folder that is ours: a real folder (no link), owned by this user, no one else may
 * write into it. */
bool private_folder(const std::string &path)
{
    // lstat looks at the path itself, so a link to a folder fails S_ISDIR. Any permission bit for
    // group or others also refuses it: mode 0700 passes, while 0750 leaves 0050 after the mask and
    // fails.
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
           (st.st_mode & 0077) == 0;
}

// Callback of nftw in native_remove_folder. The walk is depth first, so a folder is already empty
// when its rmdir comes. A non-zero result stops the walk and makes the whole removal fail.
int remove_entry(const char *pcPath, const struct stat *, int iFlag, struct FTW *)
{
    /* Links are removed themselves, never followed (FTW_PHYS). */
    return (iFlag == FTW_DP || iFlag == FTW_D) ? rmdir(pcPath) : unlink(pcPath);
}

// write may take less than it was given: of 10 bytes it may take 4, then p moves on by 4 and 6
// remain. A result of 0 counts as failure, so the loop cannot spin without progress.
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

} // namespace

bool qxp::private_folder(const char *pcPath)
{
    // The leading :: picks the helper that takes a std::string; the plain name would find the
    // function of this namespace first.
    return pcPath && ::private_folder(std::string(pcPath));
}

bool qxp::make_unique_folder(const char *pcPrefix, char *pcOut, size_t ulOutSize)
{
    if (!pcPrefix || !pcOut || ulOutSize == 0)
        return false;
    std::string strTemplate = std::string(pcPrefix) + "XXXXXX";
    // The room is checked before mkdtemp, so no folder is created whose path could not be handed
    // back. A prefix of 10 characters gives a path of 16 and needs 17 bytes with the NUL. mkdtemp
    // replaces the six X in place and creates the folder with mode 0700.
    if (strTemplate.size() >= ulOutSize || !mkdtemp(&strTemplate[0]))
        return false;
    std::memcpy(pcOut, strTemplate.c_str(), strTemplate.size() + 1);
    return true;
}

bool qxp::native_temp_folder(std::string *pstrFolder)
{
    const char *pcBase = std::getenv("TMPDIR");
    // Only an absolute TMPDIR is used; an unset, empty or relative one gives /tmp. The base is
    // therefore never empty, which the look at its last character below relies on.
    if (!pcBase || pcBase[0] != '/')
        pcBase = "/tmp";
    *pstrFolder = std::string(pcBase) + (pcBase[std::strlen(pcBase) - 1] == '/' ? "" : "/");
    return true;
}

ULONG QUVO_SDK_Access(const char *pcPath)
{
    struct stat st;
    // lstat does not follow a link, so a link whose target is gone still counts as existing.
    return pcPath && lstat(pcPath, &st) == 0 ? kOk : kFail;
}

ULONG QUVO_SDK_mkdir(const char *pcFolder, ULONG ulMode)
{
    if (!pcFolder || !*pcFolder)
        return kInvalid;
    // The process's umask may still clear bits of this mode.
    const mode_t enMode = static_cast<mode_t>(ulMode ? ulMode : QUVO_SDK_MODE_DEFAULT);
    if (mkdir(pcFolder, enMode) == 0)
        return kOk;
    struct stat st;
    // A folder already there keeps its own mode and owner. stat follows links here, so a link to a
    // folder is accepted too, while a plain file of that name is a failure. Missing parent folders
    // are not created.
    if (errno == EEXIST && stat(pcFolder, &st) == 0 && S_ISDIR(st.st_mode))
        return kOk;
    return kFail;
}

// pcFolder must not be null. A folder that is already gone counts as removed; a file or a link at
// that path is refused and left alone.
ULONG qxp::native_remove_folder(const char *pcFolder)
{
    struct stat st;
    if (lstat(pcFolder, &st) != 0)
        return errno == ENOENT ? kOk : kFail;
    if (!S_ISDIR(st.st_mode))
        return kInvalid;
    // FTW_DEPTH hands over the contents before their folder, as rmdir needs; FTW_PHYS keeps the
    // walk from passing through links to places outside. 16 bounds the descriptors nftw holds open
    // at once.
    return nftw(pcFolder, remove_entry, 16, FTW_DEPTH | FTW_PHYS) == 0 ? kOk : kFail;
}

ULONG QUVO_SDK_cp(const char *pcSource, const char *pcDest)
{
    if (!pcSource || !pcDest)
        return kInvalid;
    int in = open(pcSource, O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return kFail;
    // An existing destination is emptied and keeps its mode; 0644, less the umask, is only for a
    // new file. The source is opened first, so a missing source leaves the destination untouched.
    int out = open(pcDest, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
    {
        close(in);
        return kFail;
    }
    std::unique_ptr<char[]> pcBuf(new (std::nothrow) char[qx::kFileBlockBytes]); /* not on the caller's stack */
    // A failed allocation skips the loop but still runs through the two closes below.
    bool bOk = pcBuf != nullptr;
    while (bOk)
    {
        ssize_t n = read(in, pcBuf.get(), qx::kFileBlockBytes);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 || (n > 0 && !write_all(out, pcBuf.get(), static_cast<size_t>(n))))
            bOk = false;
        if (n <= 0)
            break;
    }
    close(in);
    // Some file systems report a write error only at close, so its result decides about success
    // too.
    if (close(out) != 0)
        bOk = false;
    return bOk ? kOk : kFail;
}

char *QUVO_SDK_MD5_file(const char *pcPath, ULONG ulLen)
{
    // ulLen is the number of hexadecimal digits, not a buffer size; MD5 has 16 bytes, so only 32
    // is accepted.
    if (!pcPath || ulLen != 32)
        return nullptr;
    std::FILE *pstFile = std::fopen(pcPath, "rb");
    if (!pstFile)
        return nullptr;
    // From here on bOk carries the first failure through the remaining steps, so the context and
    // the file are released at one place whatever went wrong. EVP_MD_CTX_free accepts null.
    EVP_MD_CTX *pstMd = EVP_MD_CTX_new();
    bool bOk = pstMd && EVP_DigestInit_ex(pstMd, EVP_md5(), nullptr) == 1;
    /* the block on the heap: the caller's thread may have a small stack */
    std::unique_ptr<unsigned char[]> pucBuf(new (std::nothrow) unsigned char[qx::kFileBlockBytes]);
    bOk = bOk && pucBuf;
    size_t n;
    while (bOk && (n = std::fread(pucBuf.get(), 1, qx::kFileBlockBytes, pstFile)) > 0)
        bOk = EVP_DigestUpdate(pstMd, pucBuf.get(), n) == 1;
    // fread returns 0 at the end of the file and on an error alike; without ferror a file read in
    // part would get a digest.
    bOk = bOk && !std::ferror(pstFile);
    unsigned char aucDigest[EVP_MAX_MD_SIZE];
    unsigned int uiLen = 0;
    bOk = bOk && EVP_DigestFinal_ex(pstMd, aucDigest, &uiLen) == 1 && uiLen == 16;
    EVP_MD_CTX_free(pstMd);
    std::fclose(pstFile);
    // 32 digits and the NUL. It must come from malloc, because QUVO_SDK_free hands it to free.
    char *pcHex = bOk ? static_cast<char *>(std::malloc(33)) : nullptr;
    if (pcHex)
    {
        // Each call writes two digits and a NUL that the next call overwrites. Byte 1 with value
        // 0x0a puts "0a" at positions 2 and 3; the last NUL lands at index 32.
        for (unsigned int i = 0; i < 16; ++i)
            (void)std::snprintf(pcHex + 2 * i, 3, "%02x", aucDigest[i]);
        pcHex[32] = '\0';
    }
    return pcHex;
}

bool qxp::sha1_digest(const ByteSpan *pstParts, size_t ulParts, unsigned char aucDigest[kSha1Bytes])
{
    EVP_MD_CTX *pstMd = EVP_MD_CTX_new();
    bool bOk = pstMd && EVP_DigestInit_ex(pstMd, EVP_sha1(), nullptr) == 1;
    // The pieces run into one digest, so their borders do not matter: "ab" and "c" give the same
    // result as "abc". aucDigest is meaningful only when true is returned.
    for (size_t i = 0; bOk && i < ulParts; ++i)
        bOk = EVP_DigestUpdate(pstMd, pstParts[i].pData, pstParts[i].ulLen) == 1;
    unsigned int uiLen = 0;
    bOk = bOk && EVP_DigestFinal_ex(pstMd, aucDigest, &uiLen) == 1 && uiLen == kSha1Bytes;
    EVP_MD_CTX_free(pstMd);
    return bOk;
}

void QUVO_SDK_free(void *p)
{
    std::free(p);
}

ULONG QUVO_SDK_utf8ToANSI(const char *pcText, ULONG ulLen, char *pcOut)
{
    // At most 255 bytes, so that the NUL still fits into the 256 bytes of pcOut.
    if (!pcText || !pcOut || ulLen >= QUVO_SDK_PATH_LEN)
        return kInvalid;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pcText);
    for (ULONG i = 0; i < ulLen;)
    {
        const unsigned char c = p[i];
        // The lead byte gives the length of the sequence: 0xC3 & 0xE0 is 0xC0, so two bytes. A
        // continuation byte such as 0xA9 in lead position gives 0 and is refused.
        ULONG n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        // 0xC0 and 0xC1 could only begin overlong forms, and lead bytes above 0xF4 lie beyond
        // U+10FFFF. The last test refuses a sequence cut off by the end of the text, before its
        // bytes are read.
        if (n == 0 || c == 0xC0 || c == 0xC1 || c > 0xF4 || i + n > ulLen)
            return kFail;
        for (ULONG k = 1; k < n; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return kFail;
        i += n;
    }
    // Copied only after the whole text has passed, so a refused text leaves pcOut unchanged.
    std::memcpy(pcOut, pcText, ulLen);
    pcOut[ulLen] = '\0';
    return kOk;
}

std::FILE *qxp::native_create_file(const char *pcPath)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a link, so no file
    // elsewhere is emptied through it.
    int fd = open(pcPath, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return nullptr;
    // On success the stream owns the descriptor and fclose closes it; on failure it is still ours
    // to close.
    std::FILE *pstFile = fdopen(fd, "wb");
    if (!pstFile)
        close(fd);
    return pstFile;
}

std::FILE *qxp::native_open_regular(const char *pcPath, int64_t *pllSize, int64_t *pllMtime)
{
    int fd = open(pcPath, O_RDONLY | O_CLOEXEC);
    struct stat st;
    // The check runs on the open descriptor, so type, size and time belong to the very file that
    // will be read, even if the path is replaced meanwhile. The two outputs are set only on
    // success.
    if (fd < 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
    {
        if (fd >= 0)
            close(fd);
        return nullptr;
    }
    std::FILE *pstFile = fdopen(fd, "rb");
    if (!pstFile)
    {
        close(fd);
        return nullptr;
    }
    *pllSize = static_cast<int64_t>(st.st_size);
    *pllMtime = static_cast<int64_t>(st.st_mtime);
    return pstFile;
}

bool qxp::native_seek(std::FILE *pstFile, int64_t llOffset)
{
    return fseeko(pstFile, static_cast<off_t>(llOffset), SEEK_SET) == 0;
}

namespace qxp
{
bool file_size(std::FILE *pstFile, int64_t *pllSize)
{
    struct stat st;
    // This is the size the system knows: bytes still in the stream's write buffer are not counted.
    // The read position does not move.
    if (!pstFile || !pllSize || fstat(fileno(pstFile), &st) != 0)
        return false;
    *pllSize = static_cast<int64_t>(st.st_size);
    return true;
}

int file_last_error()
{
    // Ask right after the failed call, since a later call may overwrite errno.
    return errno;
}

int open_descriptor_count()
{
    DIR *pstDir = opendir("/proc/self/fd");
    if (!pstDir)
        return -1;
    int n = 0;
    // Skips "." and ".."; each other entry is one descriptor. With 0, 1 and 2 open the listing
    // shows four, its own included, and 3 is returned.
    while (struct dirent *pstEnt = readdir(pstDir))
        if (pstEnt->d_name[0] != '.')
            ++n;
    closedir(pstDir);
    return n - 1; /* the listing's own descriptor */
}
} // namespace qxp
