/*
 * qx_sdk_ipc: the upgrade file list, directory listings, record searches, picture capture
 * and the equipment-test and debug messages.
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_SESSION_H
#define QX_SDK_TYPES_SYS_SESSION_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_storage.h"

/* The list of file names that "SDK-NotifyUpdate", "SDK-PatchUpgrade", "SDK-TranslationUpgrade" and
 * "SDK-CustomizeUpgrade" send as their request member "pstFileList" (no type name, sent only) */
typedef struct QX_SDK_FILE_LIST_S
{
    int __sizeString; /* entries in string (not on the wire) */
    char **string; /* the file names, each an element "string"; without count member (the list size alone gives their
                      number) */
} QX_SDK_FILE_LIST_S;

/* One entry of a directory listing, read from the elements "pstStorPathInfo" of QX_SDK_GET_PATHINFO_S
 * ("QX-SDK-STOR-PATH-INFO-S", received only) */
typedef struct QX_SDK_STOR_PATH_INFO_S
{
    char *pcName; /* name of the file or directory */
    ULONG ulDirType; /* directory type of the entry */
    ULONG ulStorFileType; /* kind of stored file */
} QX_SDK_STOR_PATH_INFO_S;

/* The answer of "SDK-FindFileByPath": the entries of one device directory ("QX-SDK-GET-PATHINFO-S", received only) */
typedef struct QX_SDK_GET_PATHINFO_S
{
    ULONG ulFileNum; /* number of entries */
    int __sizeStorPathInfo; /* entries in pstStorPathInfo (not on the wire) */
    QX_SDK_STOR_PATH_INFO_S *pstStorPathInfo; /* the entries; count in ulFileNum */
} QX_SDK_GET_PATHINFO_S;

/* The answer of "SDK-GetRecordFileNameByTime" ("QX-SDK-RECORD-FILE-NAME-S", received only) */
typedef struct QX_SDK_RECORD_FILE_NAME_S
{
    CHAR szRecordFileName[256]; /* name of the recording file */
} QX_SDK_RECORD_FILE_NAME_S;

/* The answer of "SDK-GetRecordTime": the recorded time spans found in a search ("QX-QX-RECORD-TIME-INFO-S", received
 * only) */
typedef struct QX_QX_RECORD_TIME_INFO_S
{
    ULONG ulSearchToken; /* token of the search */
    ULONG ulSearchNum; /* number of time spans */
    int __sizeRecordTimeInfo; /* entries in pstRecordTimeInfo (not on the wire) */
    QUVO_QX_RECORD_TIME_INFO_S *pstRecordTimeInfo; /* the time spans; count in ulSearchNum */
} QX_QX_RECORD_TIME_INFO_S;

/* The answer of "SDK-Capture" ("QX-SDK-CAPTURE-PICTURE-S", received only) */
typedef struct QX_SDK_CAPTURE_PICTURE_S
{
    ULONG ulPicFormat; /* picture format */
    ULONG ulBufferLen; /* length of the picture buffer */
    char *pcPicBuffer; /* the picture buffer, as text */
} QX_SDK_CAPTURE_PICTURE_S;

/* The request member "pstEquipmentMsg" of "SDK-EquipmentTestProcess", one equipment-test message to the device (no type
 * name, sent only) */
typedef struct QUVO_QX_EQUIPMENT_MSG_S
{
    ULONG ulMsgType; /* message type */
    ULONG ulMsgCmd; /* message command */
    ULONG ulChannel; /* channel */
    ULONG ulSubChannel; /* sub-channel */
    ULONG Reserved; /* reserved */
    ULONG ulMsgLen; /* length of the message data */
    XSD_BYTE szMsgData[4096]; /* message data */
} QUVO_QX_EQUIPMENT_MSG_S;

/* The request member "pstDebugMsg" of "SDK-DebugMessageProcess", one debug message to the device; the same fields,
 * types and order as QUVO_QX_EQUIPMENT_MSG_S (no type name, sent only) */
typedef struct QUVO_QX_DEBUG_MSG_S
{
    ULONG ulMsgType; /* message type */
    ULONG ulMsgCmd; /* message command */
    ULONG ulChannel; /* channel */
    ULONG ulSubChannel; /* sub-channel */
    ULONG Reserved; /* reserved */
    ULONG ulMsgLen; /* length of the message data */
    XSD_BYTE szMsgData[4096]; /* message data */
} QUVO_QX_DEBUG_MSG_S;

/* The answer of "SDK-EquipmentTestProcess" ("QX-SDK-EQUIPMENT-MSG-DATA-S", received only) */
typedef struct QX_SDK_EQUIPMENT_MSG_DATA_S
{
    ULONG ulDataLen; /* length of the answer data */
    XSD_BYTE szData[4096]; /* answer data */
} QX_SDK_EQUIPMENT_MSG_DATA_S;

/* The answer of "SDK-DebugMessageProcess"; the same fields, types and order as QX_SDK_EQUIPMENT_MSG_DATA_S
 * ("QX-SDK-DEBUGU-MSG-DATA-S", received only) */
typedef struct QX_SDK_DEBUGU_MSG_DATA_S
{
    ULONG ulDataLen; /* length of the answer data */
    XSD_BYTE szData[4096]; /* answer data */
} QX_SDK_DEBUGU_MSG_DATA_S;

#endif
