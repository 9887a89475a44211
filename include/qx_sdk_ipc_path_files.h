/*
 * Files by device path: the device's storage tree listed, asked about, downloaded (one
 * file, or a folder with everything below it mirrored into a local folder) and deleted.
 *
 * Device paths are "/"-separated. A folder download creates below the local folder one
 * folder per part of each device folder's path; each device name becomes a local name
 * only as a safe base name (no "..", no separators, no control characters), and a local
 * path of more than 255 characters is refused, never cut. One download by path runs per
 * session at a time; a second one at once is refused with ERR_SDK_COMMON_FAIL.
 */
#ifndef QX_SDK_IPC_PATH_FILES_H
#define QX_SDK_IPC_PATH_FILES_H

#include "qx_sdk_ipc_defs.h"

QX_SDK_EXTERN_C_BEGIN

/* One entry of a device folder listing, 264 bytes. */
typedef struct QX_SDK_STOR_FILE_INFO_S
{
    CHAR szName[256];     /* the entry's full device path, at most 255 characters */
    ULONG ulDirType;      /* 1 for a folder */
    ULONG ulStorFileType; /* the device's kind of stored file */
} QX_SDK_STOR_FILE_INFO_S;

/* ulDirType of QX_SDK_DownloadFileByPath (a listing entry marks a folder with 1). */
#define QX_SDK_DOWNLOAD_FOLDER 0
#define QX_SDK_DOWNLOAD_FILE 1
/* ulMode of QX_SDK_DownloadFileByPath: plain files; any other value takes each file as a
 * picture bundle and splits it into its pictures ("B.jpg", or "B_1.jpg" ... "B_n.jpg" and
 * a clip "B_k.ts"). */
#define QX_SDK_DOWNLOAD_PLAIN 1

/* Lists the device folder szDirInfo (ulFileType as the device knows it) into pFileInfo.
 * *pulBufferLen: in, the bytes at pFileInfo; out, the bytes used, or, with
 * ERR_SDK_BUFFER_NOT_ENOUGH, the bytes needed (entries x 264). ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_FindFileByPath(const CHAR *pcUserID, ULONG ulReserved, ULONG ulFileType,
                                                     const CHAR *szDirInfo, ULONG *pulBufferLen,
                                                     QX_SDK_STOR_FILE_INFO_S *pFileInfo);

/* The kind of the device path pcPathFile, as the device answers it (1 a folder). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetDirType(const CHAR *pcUserID, const CHAR *pcPathFile, ULONG *pulDirType);

/* Deletes the device file or folder pcFileID. ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DeleteFile(const CHAR *pcUserID, ULONG ulReserved, const CHAR *pcFileID);

/* Downloads the device file (ulDirType QX_SDK_DOWNLOAD_FILE) or folder tree
 * (QX_SDK_DOWNLOAD_FOLDER) pcFileID into the local folder pcSavePath. With bDelFile the
 * device file or folder is deleted once all of it has been stored here (never a file whose
 * local copy failed). ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DownloadFileByPath(const CHAR *pcUserID, ULONG ulReserved, ULONG ulDirType,
                                                         const CHAR *pcFileID, const CHAR *pcSavePath, BOOL_T bDelFile,
                                                         ULONG ulMode);

QX_SDK_EXTERN_C_END

#endif
