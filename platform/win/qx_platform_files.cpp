/*
 * Files, folders and digests on Windows; the files of the zip archives. Paths are texts of
 * the local code page, as the callers give them; "\" is the separator and "/" is taken as
 * one too.
 */
#include <windows.h>
#include <bcrypt.h>
#include <sddl.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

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

bool is_sep(char c)
{
    return c == '\\' || c == '/';
}

/* ------------------------------------------------------------------------- */
/* Digests through BCrypt.                                                   */
/* ------------------------------------------------------------------------- */

class Digest
{
public:
    // A failure here is not reported at once: m_hHash stays null, and update() and finish() then
    // return false.
    explicit Digest(LPCWSTR pwcAlgorithm)
    {
        if (BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&m_hAlg, pwcAlgorithm, nullptr, 0)) &&
            !BCRYPT_SUCCESS(BCryptCreateHash(m_hAlg, &m_hHash, nullptr, 0, nullptr, 0, 0)))
            m_hHash = nullptr;
    }
    // The hash goes before the provider it was created from; either handle may be null after a
    // failed constructor.
    ~Digest()
    {
        if (m_hHash)
            BCryptDestroyHash(m_hHash);
        if (m_hAlg)
            BCryptCloseAlgorithmProvider(m_hAlg, 0);
    }
    // A copy would make two destructors release the same handles.
    Digest(const Digest &) = delete;
    Digest &operator=(const Digest &) = delete;

    // May be called repeatedly; the parts are hashed as one stream. A length of 0 reads nothing
    // from pData and succeeds if there is a hash.
    bool update(const void *pData, size_t ulLen)
    {
        const unsigned char *p = static_cast<const unsigned char *>(pData);
        while (m_hHash && ulLen > 0)
        {
            // BCryptHashData takes a 32-bit length, so a larger size_t goes in pieces of at most
            // 256 MiB: 600 MiB is passed as 256, 256 and 88.
            const ULONG ulChunk = ulLen > 0x10000000u ? 0x10000000u : static_cast<ULONG>(ulLen);
            if (!BCRYPT_SUCCESS(BCryptHashData(m_hHash, const_cast<PUCHAR>(p), ulChunk, 0)))
                return false;
            p += ulChunk;
            ulLen -= ulChunk;
        }
        return m_hHash != nullptr;
    }
    // ulLen must be exactly the digest's length, 16 for MD5 and 20 for SHA-1. It ends the hash: no
    // update() may follow.
    bool finish(unsigned char *pucOut, ULONG ulLen)
    {
        return m_hHash && BCRYPT_SUCCESS(BCryptFinishHash(m_hHash, pucOut, ulLen, 0));
    }

private:
    BCRYPT_ALG_HANDLE m_hAlg = nullptr;
    BCRYPT_HASH_HANDLE m_hHash = nullptr;
};

/* ------------------------------------------------------------------------- */
/* Private folders.                                                          */
/* ------------------------------------------------------------------------- */

/* A real folder (no link or junction). */
bool plain_folder(const std::string &path)
{
    // The attributes are those of the path itself, so a link to a folder shows its reparse flag
    // here instead of passing for its target.
    const DWORD dw = GetFileAttributesA(path.c_str());
    return dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY) && !(dw & FILE_ATTRIBUTE_REPARSE_POINT);
}

/* Creates the folder with access for its owner alone (a protected list that names only
 * the owner); false when it exists already or cannot be made. */
bool create_private_folder(const std::string &path)
{
    PSECURITY_DESCRIPTOR pSd = nullptr;
    SECURITY_ATTRIBUTES stSa{sizeof stSa, nullptr, FALSE};
    // "P" keeps the parent's entries out, and "OICI" hands the owner's entry on to files and
    // folders made inside later.
    if (ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;OICI;FA;;;OW)", SDDL_REVISION_1, &pSd, nullptr))
        stSa.lpSecurityDescriptor = pSd;
    BOOL bMade = CreateDirectoryA(path.c_str(), stSa.lpSecurityDescriptor ? &stSa : nullptr);
    if (!bMade && stSa.lpSecurityDescriptor && GetLastError() != ERROR_ALREADY_EXISTS)
        bMade = CreateDirectoryA(path.c_str(), nullptr); /* a system without owner-rights entries */
    // The conversion allocated the descriptor, and both attempts above may use it, so it is freed
    // only here.
    if (pSd)
        LocalFree(pSd);
    return bMade != FALSE;
}

/* Removes the folder and what it holds. A link or junction is removed itself, never
 * followed. */
bool remove_tree(const std::string &strFolder)
{
    WIN32_FIND_DATAA stFind;
    HANDLE hFind = FindFirstFileA((strFolder + "\\*").c_str(), &stFind);
    // One failure does not stop the walk. Each removal stands left of "&& bOk" so that it still
    // runs after an earlier one failed, and the result tells whether something stayed.
    bool bOk = true;
    if (hFind != INVALID_HANDLE_VALUE)
    {
        do
        {
            const char *n = stFind.cFileName;
            // Following these two would recurse into the folder itself and its parent.
            if ((n[0] == '.' && n[1] == '\0') || (n[0] == '.' && n[1] == '.' && n[2] == '\0'))
                continue;
            const std::string strPath = strFolder + "\\" + n;
            const DWORD dw = stFind.dwFileAttributes;
            // Windows refuses to delete a read-only file. The result is ignored because the
            // removal below shows whether it worked.
            if (dw & FILE_ATTRIBUTE_READONLY)
                (void)SetFileAttributesA(strPath.c_str(), dw & ~FILE_ATTRIBUTE_READONLY);
            if ((dw & FILE_ATTRIBUTE_DIRECTORY) && !(dw & FILE_ATTRIBUTE_REPARSE_POINT))
                bOk = remove_tree(strPath) && bOk;
            else if (dw & FILE_ATTRIBUTE_DIRECTORY)
                bOk = RemoveDirectoryA(strPath.c_str()) && bOk;
            else
                bOk = DeleteFileA(strPath.c_str()) && bOk;
        } while (FindNextFileA(hFind, &stFind));
        // Closed before the folder is removed, since an open search keeps the folder in use.
        FindClose(hFind);
    }
    return RemoveDirectoryA(strFolder.c_str()) && bOk;
}

// Takes over h in every case. Without a descriptor the handle is closed here; after that the
// descriptor owns it, so _close or the caller's fclose closes the handle too and CloseHandle must
// not be called again.
std::FILE *file_from_handle(HANDLE h, int iFlags, const char *pcMode)
{
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), iFlags);
    if (fd < 0)
    {
        CloseHandle(h);
        return nullptr;
    }
    std::FILE *pstFile = _fdopen(fd, pcMode);
    if (!pstFile)
        _close(fd);
    return pstFile;
}
} // namespace

// temp_root() asks this on each use of a folder it has already made, and false makes it build a
// new one. Null gives false.
bool qxp::private_folder(const char *pcPath)
{
    return pcPath && plain_folder(std::string(pcPath));
}

bool qxp::make_unique_folder(const char *pcPrefix, char *pcOut, size_t ulOutSize)
{
    if (!pcPrefix || !pcOut || ulOutSize == 0)
        return false;
    // Only a name that is already taken leads to another try. Three random bytes give six hex
    // digits, such as "0a1bff", from 16,777,216 possible endings; szEnd holds them and the
    // terminator.
    for (int iTry = 0; iTry < 16; ++iTry)
    {
        unsigned char aucRand[3];
        if (!qxp::random_bytes(aucRand, sizeof aucRand))
            return false;
        char szEnd[8];
        (void)QUVO_SDK_snprintf(szEnd, sizeof szEnd, "%02x%02x%02x", aucRand[0], aucRand[1], aucRand[2]);
        const std::string strPath = std::string(pcPrefix) + szEnd;
        // Checked before the folder is made, so a buffer that is too small leaves no folder
        // behind.
        if (strPath.size() >= ulOutSize)
            return false;
        // Creating fails when the name exists, so there is no gap between testing a name and
        // taking it.
        if (create_private_folder(strPath))
        {
            std::memcpy(pcOut, strPath.c_str(), strPath.size() + 1);
            return true;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

bool qxp::native_temp_folder(std::string *pstrFolder)
{
    char szBase[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof szBase, szBase);
    // On success n excludes the terminator; when the buffer is too small it is the size needed.
    // Hence n >= sizeof szBase is a failure, and n > 0 makes back() below valid.
    if (n == 0 || n >= sizeof szBase)
        return false;
    *pstrFolder = std::string(szBase, n);
    if (!is_sep(pstrFolder->back()))
        *pstrFolder += '\\';
    return true;
}

ULONG QUVO_SDK_Access(const char *pcPath)
{
    // Only existence is asked: a folder counts as much as a file, and access rights are not
    // tested.
    return pcPath && GetFileAttributesA(pcPath) != INVALID_FILE_ATTRIBUTES ? kOk : kFail;
}

ULONG QUVO_SDK_mkdir(const char *pcFolder, ULONG)
{
    /* The folder takes the access list that its parent passes on; there are no mode bits. */
    if (!pcFolder || !*pcFolder)
        return kInvalid;
    if (CreateDirectoryA(pcFolder, nullptr))
        return kOk;
    // ERROR_ALREADY_EXISTS is also reported when a file has the name, so the attributes decide.
    // Only the last component is created; a missing parent gives kFail.
    const DWORD dw = GetFileAttributesA(pcFolder);
    return GetLastError() == ERROR_ALREADY_EXISTS && dw != INVALID_FILE_ATTRIBUTES && (dw & FILE_ATTRIBUTE_DIRECTORY)
               ? kOk
               : kFail;
}

ULONG qxp::native_remove_folder(const char *pcFolder)
{
    // pcFolder must not be null. Trailing separators are dropped, but one character is kept so
    // that "\" does not become empty.
    std::string strFolder(pcFolder);
    while (strFolder.size() > 1 && is_sep(strFolder.back()))
        strFolder.pop_back();
    const DWORD dw = GetFileAttributesA(strFolder.c_str());
    if (dw == INVALID_FILE_ATTRIBUTES)
    {
        // A folder that is not there counts as removed, so a repeated call succeeds.
        const DWORD err = GetLastError();
        return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND ? kOk : kFail;
    }
    if (!(dw & FILE_ATTRIBUTE_DIRECTORY))
        return kInvalid;
    if (dw & FILE_ATTRIBUTE_REPARSE_POINT) /* the link goes, not what it names */
        return RemoveDirectoryA(strFolder.c_str()) ? kOk : kFail;
    return remove_tree(strFolder) ? kOk : kFail;
}

ULONG QUVO_SDK_cp(const char *pcSource, const char *pcDest)
{
    if (!pcSource || !pcDest)
        return kInvalid;
    // FALSE lets the copy replace an existing destination file.
    return CopyFileA(pcSource, pcDest, FALSE) ? kOk : kFail;
}

// Returns 32 lowercase hex digits and a terminator in memory that the caller releases with
// QUVO_SDK_free, or nullptr on failure. ulLen must be 32, the digits without the terminator.
char *QUVO_SDK_MD5_file(const char *pcPath, ULONG ulLen)
{
    if (!pcPath || ulLen != 32)
        return nullptr;
    std::FILE *pstFile = std::fopen(pcPath, "rb");
    if (!pstFile)
        return nullptr;
    Digest stMd(BCRYPT_MD5_ALGORITHM);
    /* the block on the heap: the caller's thread may have a small stack */
    std::unique_ptr<unsigned char[]> pucBuf(new (std::nothrow) unsigned char[qx::kFileBlockBytes]);
    bool bOk = pucBuf != nullptr;
    size_t n;
    while (bOk && (n = std::fread(pucBuf.get(), 1, qx::kFileBlockBytes, pstFile)) > 0)
        bOk = stMd.update(pucBuf.get(), n);
    // fread returns 0 at the end of the file and on an error alike; without this a partly read
    // file would get a digest.
    bOk = bOk && !std::ferror(pstFile);
    std::fclose(pstFile);
    unsigned char aucDigest[16];
    bOk = bOk && stMd.finish(aucDigest, sizeof aucDigest);
    char *pcHex = bOk ? static_cast<char *>(std::malloc(33)) : nullptr;
    if (pcHex)
    {
        // Each pass writes two digits and a terminator that the next pass overwrites: byte 1
        // starts at pcHex + 2.
        for (unsigned int i = 0; i < 16; ++i)
            (void)std::snprintf(pcHex + 2 * i, 3, "%02x", aucDigest[i]);
        pcHex[32] = '\0';
    }
    return pcHex;
}

// The parts are hashed in order without anything between them, so "ab" and "c" give the digest of
// "abc".
bool qxp::sha1_digest(const ByteSpan *pstParts, size_t ulParts, unsigned char aucDigest[kSha1Bytes])
{
    Digest stMd(BCRYPT_SHA1_ALGORITHM);
    bool bOk = true;
    for (size_t i = 0; bOk && i < ulParts; ++i)
        bOk = stMd.update(pstParts[i].pData, pstParts[i].ulLen);
    return bOk && stMd.finish(aucDigest, kSha1Bytes);
}

void QUVO_SDK_free(void *p)
{
    // Frees with the same C runtime that allocated the text in QUVO_SDK_MD5_file; null is allowed.
    std::free(p);
}

ULONG QUVO_SDK_utf8ToANSI(const char *pcText, ULONG ulLen, char *pcOut)
{
    // ulLen counts bytes, and the text needs no terminator. pcOut has no size parameter: it must
    // hold QUVO_SDK_PATH_LEN bytes.
    if (!pcText || !pcOut || ulLen >= QUVO_SDK_PATH_LEN)
        return kInvalid;
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered here.
    if (ulLen == 0)
    {
        pcOut[0] = '\0';
        return kOk;
    }
    WCHAR awcWide[QUVO_SDK_PATH_LEN];
    // Malformed UTF-8 is refused. UTF-8 never yields more wide units than it has bytes, so awcWide
    // is large enough.
    const int iWide = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, pcText, static_cast<int>(ulLen), awcWide,
                                          QUVO_SDK_PATH_LEN);
    if (iWide <= 0)
        return kFail;
    /* A character that the code page cannot write would become a stand-in ("?"): refused. */
    BOOL bDefaultUsed = FALSE;
    // With an explicit input length no terminator is written, so one byte is held back for it. The
    // flag also stops characters from turning into similar-looking ones.
    const int iOut = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, awcWide, iWide, pcOut, QUVO_SDK_PATH_LEN - 1,
                                         nullptr, &bDefaultUsed);
    if (iOut <= 0 || bDefaultUsed)
    {
        pcOut[0] = '\0';
        return kFail;
    }
    pcOut[iOut] = '\0';
    return kOk;
}

std::FILE *qxp::native_create_file(const char *pcPath)
{
    const DWORD dw = GetFileAttributesA(pcPath);
    // INVALID_FILE_ATTRIBUTES has every bit set, so it is excluded first; otherwise a path that
    // does not exist yet would look like a link.
    if (dw != INVALID_FILE_ATTRIBUTES && (dw & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)))
        return nullptr;
    /* A link put in the place meanwhile is opened as itself, not followed. */
    HANDLE h = CreateFileA(pcPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return nullptr;
    return file_from_handle(h, _O_WRONLY | _O_BINARY, "wb");
}

std::FILE *qxp::native_open_regular(const char *pcPath, int64_t *pllSize, int64_t *pllMtime)
{
    // Others may read the file but not write it while it is open, so the size reported below still
    // holds when QUVO_SDK_MultifileCompress reads the data.
    HANDLE h = CreateFileA(pcPath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return nullptr;
    BY_HANDLE_FILE_INFORMATION stInfo;
    // Asked of the open handle, not of the path, so the answers concern the very file that will be
    // read. The type test rules out pipes and consoles.
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &stInfo) ||
        (stInfo.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    {
        CloseHandle(h);
        return nullptr;
    }
    *pllSize = (static_cast<int64_t>(stInfo.nFileSizeHigh) << 32) | stInfo.nFileSizeLow;
    /* 100-ns ticks since 1601 to seconds since 1970 */
    const int64_t llTicks =
        (static_cast<int64_t>(stInfo.ftLastWriteTime.dwHighDateTime) << 32) | stInfo.ftLastWriteTime.dwLowDateTime;
    *pllMtime = llTicks / 10000000 - INT64_C(11644473600);
    return file_from_handle(h, _O_RDONLY | _O_BINARY, "rb");
}

bool qxp::native_seek(std::FILE *pstFile, int64_t llOffset)
{
    // The 64-bit call reaches offsets past 2 GiB. extract() may seek beyond the current end when
    // an archive block starts after a gap.
    return _fseeki64(pstFile, llOffset, SEEK_SET) == 0;
}

namespace qxp
{
bool file_size(std::FILE *pstFile, int64_t *pllSize)
{
    struct _stat64 st;
    // Asks the descriptor, so the read position does not move; bytes still in the stream's buffer
    // are not counted.
    if (!pstFile || !pllSize || _fstat64(_fileno(pstFile), &st) != 0)
        return false;
    *pllSize = static_cast<int64_t>(st.st_size);
    return true;
}

int file_last_error()
{
    // Must be read right after the failed call, before another library call changes errno.
    return errno;
}

int open_descriptor_count()
{
    /* the process's kernel handles: files, sockets, threads and the rest */
    DWORD dwCount = 0;
    // -1 means the count could not be had.
    return GetProcessHandleCount(GetCurrentProcess(), &dwCount) ? static_cast<int>(dwCount) : -1;
}
} // namespace qxp
