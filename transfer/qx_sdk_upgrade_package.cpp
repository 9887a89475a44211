/*
 * Preparation of an upgrade package: the cache folder of the package, named by its MD5
 * digest inside the library's private folder, and the reading of the package's list
 * file into the files to send.
 *
 * A package is unpacked into a fresh folder of its own beside the cache folder and
 * renamed to the cache folder's name only once it is complete, so that a folder under
 * that name is always a whole package: an unpack that failed or was cut short leaves
 * nothing behind under it. A folder under that name that is not a private folder of this
 * user (a link, another owner, open to others) is never used: it is removed and the
 * package unpacked again. The preparations of all sessions take turns on the cache;
 * none of them holds the library's state lock.
 */
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "qx_sdk_ipc_system.h"
#include "qx_sdk_log.h"
#include "qx_sdk_upgrade.h"

namespace
{
constexpr size_t kLineMax = 256;  /* characters of a list line that are read */
constexpr size_t kFieldMax = 63;  /* characters of the name field that are compared */
constexpr int kNameField = 6;     /* the field of a line that names a file */

/* What distinguishes the firmware package from the module package. */
struct PackageRow
{
    const char *pcListFile;
    const char *pcOpenFailText;
    const char *const *ppcAccepted; /* NULL-terminated */
    bool bFirmware;                 /* the saved list, the boot-loader list, "u-boot.bin" */
};

constexpr const char *kFirmwareNames[] = {"uimage.bin", "program.bin", "jffs2", "rootfs.bin", "firmware.bin", nullptr};
constexpr const char *kModuleNames[] = {"VKD_uimage.bin", "VKD_program.bin", nullptr};
constexpr char kBootLoader[] = "u-boot.bin";

const PackageRow kFirmwareRow = {"VERSION", "open VERSION fail, delete temp dir[%s]", kFirmwareNames, true};
const PackageRow kModuleRow = {"VKD_VERSION", "open VKD_VERSION fail, delete temp dir[%s]", kModuleNames, false};

std::mutex gCacheMutex;

/* The folder's path followed by the name, into a path buffer; false when it does not fit. */
bool in_folder(const std::string &strFolder, const char *pcName, char (&szOut)[QUVO_SDK_PATH_LEN])
{
    return qxp::join_path(strFolder.c_str(), pcName, szOut, sizeof szOut);
}

bool exists(const char *pcPath)
{
    return QUVO_SDK_Access(pcPath) == 0;
}

void remove_folder(const std::string &strFolder)
{
    (void)QUVO_SDK_rmdir(strFolder.c_str());
    (void)std::remove(strFolder.c_str()); /* a link or a file under the folder's name */
}

/* The last part of the package path, after its last "\" (or the platform's separator). */
const char *package_name(const char *pcFile)
{
    const char *pcName = std::strrchr(pcFile, '\\');
    pcName = pcName ? pcName + 1 : pcFile;
    return qxp::path_base_name(pcName);
}

/* Copies, logging a failure. */
bool copy_logged(const char *pcFrom, const char *pcTo)
{
    if (QUVO_SDK_cp(pcFrom, pcTo) == 0)
        return true;
    QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK cp From [%s] to [%s] fail ", pcFrom, pcTo);
    return false;
}

/* Makes the cache folder of the package: unpacked in a folder of its own, renamed into
 * place when complete. false (logged, nothing left behind) on failure. */
bool unpack_package(const char *pcFile, const std::string &strFolder)
{
    remove_folder(strFolder); /* a remnant, or a folder that is not ours */
    char szWork[QUVO_SDK_PATH_LEN];
    if (exists(strFolder.c_str()) || !qxp::make_unique_folder((strFolder + ".").c_str(), szWork, sizeof szWork))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "mkdir fail, szDir[%s]", strFolder.c_str());
        return false;
    }
    const std::string strWork(szWork);
    char szCopy[QUVO_SDK_PATH_LEN];
    if (!in_folder(strWork, package_name(pcFile), szCopy))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK cp From [%s] to [%s] fail ", pcFile, strWork.c_str());
        remove_folder(strWork);
        return false;
    }
    if (!copy_logged(pcFile, szCopy))
    {
        remove_folder(strWork);
        return false;
    }
    if (QUVO_SDK_Uncompress(szCopy, strWork.c_str()) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Uncompress pcFile[%s] fail, delete temp dir[%s]", szCopy,
               strFolder.c_str());
        remove_folder(strWork);
        return false;
    }
    if (std::rename(strWork.c_str(), strFolder.c_str()) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "mkdir fail, szDir[%s]", strFolder.c_str());
        remove_folder(strWork);
        return false;
    }
    return true;
}

/* The list file's lines, read under the cache's lock; the boot-loader steps before. */
bool read_list(const PackageRow &row, const std::string &strFolder, BOOL_T bUpdateBoot,
               std::vector<std::string> *pLines)
{
    char szList[QUVO_SDK_PATH_LEN], szSaved[QUVO_SDK_PATH_LEN], szBootList[QUVO_SDK_PATH_LEN],
        szBoot[QUVO_SDK_PATH_LEN];
    if (!in_folder(strFolder, row.pcListFile, szList) || !in_folder(strFolder, "VERSION_BK", szSaved) ||
        !in_folder(strFolder, "VERSION_uboot", szBootList) || !in_folder(strFolder, kBootLoader, szBoot))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, row.pcOpenFailText, strFolder.c_str());
        return false;
    }
    if (row.bFirmware)
    {
        /* the package's own list first, whatever an earlier boot-loader upgrade left */
        if (exists(szSaved) && !copy_logged(szSaved, szList))
            return false;
        if (bUpdateBoot == 1 && exists(szBootList))
        {
            if (!exists(szBoot))
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "VERSION_uboot exist but u-boot.bin can't found");
                return false;
            }
            if (!copy_logged(szList, szSaved) || !copy_logged(szBootList, szList))
                return false;
        }
    }
    std::FILE *pstList = std::fopen(szList, "r");
    if (!pstList)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, row.pcOpenFailText, strFolder.c_str());
        return false;
    }
    char szLine[kLineMax + 1];
    while (std::fgets(szLine, sizeof szLine, pstList))
    {
        pLines->emplace_back(szLine);
        /* the rest of a longer line is not a line of its own */
        size_t n = std::strlen(szLine);
        if (n == kLineMax && szLine[n - 1] != '\n')
        {
            int c;
            while ((c = std::fgetc(pstList)) != EOF && c != '\n')
            {
            }
        }
    }
    std::fclose(pstList);
    return true;
}

/* Copies the list file of the folder, as it is now, into a folder of the job's own beside
 * the cache folder, so that what the job sends is the list it read. false (logged,
 * nothing left behind) on failure. */
bool copy_list(const PackageRow &row, const std::string &strFolder, qx::UpgradeJob *pstJob)
{
    char szList[QUVO_SDK_PATH_LEN], szOwn[QUVO_SDK_PATH_LEN], szCopy[QUVO_SDK_PATH_LEN];
    if (!in_folder(strFolder, row.pcListFile, szList) ||
        !qxp::make_unique_folder((strFolder + ".list.").c_str(), szOwn, sizeof szOwn))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "mkdir fail, szDir[%s]", strFolder.c_str());
        return false;
    }
    if (!in_folder(szOwn, row.pcListFile, szCopy))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK cp From [%s] to [%s] fail ", szList, szOwn);
        remove_folder(szOwn);
        return false;
    }
    if (!copy_logged(szList, szCopy))
    {
        remove_folder(szOwn);
        return false;
    }
    pstJob->strListFolder = szOwn;
    pstJob->strListCopy = szCopy;
    return true;
}

/* The sixth white-space separated field of a line (at most kFieldMax characters); "" when
 * the line has fewer fields. */
std::string name_field(const std::string &strLine)
{
    int iField = 0;
    size_t i = 0;
    while (i < strLine.size())
    {
        while (i < strLine.size() && std::strchr(" \t\r\n\v\f", strLine[i]))
            ++i;
        if (i >= strLine.size())
            break;
        size_t j = i;
        while (j < strLine.size() && !std::strchr(" \t\r\n\v\f", strLine[j]))
            ++j;
        if (++iField == kNameField)
            return strLine.substr(i, std::min(j - i, kFieldMax));
        i = j;
    }
    return "";
}

bool accepted(const PackageRow &row, const std::string &strName, bool bBootLoader)
{
    for (const char *const *pp = row.ppcAccepted; *pp; ++pp)
        if (strName == *pp)
            return true;
    return row.bFirmware && bBootLoader && strName == kBootLoader;
}

/* Whether the device allows its boot loader to be flashed. */
bool boot_loader_allowed(const char *pcUserID)
{
    QUVO_QX_UPDATE_SUPPORT_CAP_S stSupport;
    std::memset(&stSupport, 0, sizeof stSupport);
    return QX_SDK_GeUpdateSupport(pcUserID, 0, &stSupport) == ERR_SDK_SUCCEED && stSupport.ucSupportUboot == 1;
}

ULONG prepare(const PackageRow &row, const char *pcUserID, const char *pcFile, qx::UpgradeJob *pstJob)
{
    if (!pcUserID || !pcFile || !pstJob)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pcUserID[%p] pcFile[%p] pstUpdateInfo[%p] ", static_cast<const void *>(pcUserID),
               static_cast<const void *>(pcFile), static_cast<void *>(pstJob));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    char *pcDigest = QUVO_SDK_MD5_file(pcFile, 32);
    char szRoot[QUVO_SDK_PATH_LEN];
    if (!pcDigest || QUVO_SDK_getFreePathAccess(sizeof szRoot, szRoot) != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get MD5 of pcFile[%s] fail", pcFile);
        QUVO_SDK_free(pcDigest);
        return ERR_SDK_COMMON_FAIL;
    }
    const std::string strFolder = std::string(szRoot) + pcDigest;
    QUVO_SDK_free(pcDigest);

    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(gCacheMutex);
        if (!qxp::private_folder(strFolder.c_str()) && !unpack_package(pcFile, strFolder))
            return ERR_SDK_COMMON_FAIL;
        if (!read_list(row, strFolder, pstJob->bUpdateBoot, &lines))
        {
            remove_folder(strFolder);
            return ERR_SDK_COMMON_FAIL;
        }
        /* the list that was read, before another upgrade can change it */
        if (row.bFirmware && !copy_list(row, strFolder, pstJob))
            return ERR_SDK_COMMON_FAIL;
    }
    const bool bBootLoader = row.bFirmware && boot_loader_allowed(pcUserID);

    /* the folder with its separator is the prefix of every file */
    char szPrefix[QUVO_SDK_PATH_LEN];
    if (!in_folder(strFolder, "", szPrefix) || std::strlen(szPrefix) >= sizeof pstJob->szUpdateFile)
        return ERR_SDK_COMMON_FAIL;
    std::memcpy(pstJob->szUpdateFile, szPrefix, std::strlen(szPrefix) + 1);
    ULONG ulNum = 0;
    auto add = [&](const std::string &strName) -> bool {
        if (ulNum < qx::kUpgradeMaxFiles)
        {
            char szPath[QUVO_SDK_PATH_LEN];
            if (!in_folder(strFolder, strName.c_str(), szPath))
                return false;
            std::memcpy(pstJob->szFiles[ulNum], szPath, std::strlen(szPath) + 1);
        }
        ++ulNum;
        return true;
    };
    for (const std::string &strLine : lines)
    {
        const std::string strName = name_field(strLine);
        if (accepted(row, strName, bBootLoader) && !add(strName))
            return ERR_SDK_COMMON_FAIL;
    }
    if (!add(row.pcListFile))
        return ERR_SDK_COMMON_FAIL;
    pstJob->ulFileNum = ulNum;
    return ERR_SDK_SUCCEED;
}
} // namespace

const char *qx::upgrade_source(const UpgradeJob &stJob, ULONG ulIndex)
{
    const bool bList = ulIndex + 1 == stJob.ulFileNum && !stJob.strListCopy.empty();
    return bList ? stJob.strListCopy.c_str() : stJob.szFiles[ulIndex];
}

ULONG QX_SDK_GetUpdateFile(const char *pcUserID, const char *pcFile, qx::UpgradeJob *pstJob)
{
    return prepare(kFirmwareRow, pcUserID, pcFile, pstJob);
}

ULONG QX_SDK_GetVKDUpdateFile(const char *pcUserID, const char *pcFile, qx::UpgradeJob *pstJob)
{
    return prepare(kModuleRow, pcUserID, pcFile, pstJob);
}
