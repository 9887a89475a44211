/*
 * The streaming callbacks of attachment transfer, the preparation of an outgoing
 * attachment and the content type by file name.
 */
#include "qx_sdk_attach.h"

#include <cstdint>
#include <cstring>

#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_user_list.h"
#include "soapH.h"

namespace
{
/* The handle of an outgoing attachment: the open local file, NULL once closed, and its
 * stdio buffer (the C library takes a buffer size only with a buffer of the caller's):
 * the runtime asks for blocks of 2 KiB. */
struct QxMimeFile
{
    std::FILE *pstFile;
    // Part of the handle so that it lives as long as the open file: stdio uses it until fclose.
    char acBuffer[qx::kTransferFileBufferBytes];
};

/* Gives a file that an attachment is written to its stdio buffer, in the context's
 * memory: the file is closed by the write-close callback, within the call. (The C
 * library takes a buffer size only with a buffer of the caller's.) */
void buffer_inbound(struct soap *soap, std::FILE *pstFile)
{
    // Without memory the file simply keeps the C library's own buffer, so a failure here is no
    // error.
    if (char *pcBuffer = static_cast<char *>(soap_malloc(soap, qx::kTransferFileBufferBytes)))
        (void)std::setvbuf(pstFile, pcBuffer, _IOFBF, qx::kTransferFileBufferBytes);
}

/* The archive name that the template export asks the device for. */
constexpr char kTemplateArchive[] = "TrafficLightTemplate.zip";

// For log output only: on 64-bit platforms the upper half of the pointer is lost, so two handles
// can print alike.
unsigned int handle_bits(const void *p)
{
    return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(p));
}

/* The user ID of a received message: the wsu:Id of the user token that the device
 * echoed, else that of the call in flight on the context; NULL (logged) for neither. */
const char *message_user_id(struct soap *soap)
{
    const char *pcInFlight = qx::InboundCall::user_id(soap);
    const _wsse__UsernameToken *pstToken =
        soap->header && soap->header->wsse__Security ? soap->header->wsse__Security->wsse__UsernameToken : nullptr;
    // The call in flight is used only when the message has no token or the token has no Id. In the
    // other cases, including that of neither source, the lookup below decides.
    if (pcInFlight && (!pstToken || !pstToken->wsu__Id))
        return pcInFlight; /* standard devices do not echo the token */
    return QX_SDK_ONVIF_GetSoapUserID(soap);
}

} // namespace

// Finds the session that a callback works for. NULL means that the reason is logged but
// soap->error is not set here, so a caller that has to stop the transfer must do that itself.
// *ppcUserID is written only on success, and ppcUserID may be NULL.
QX_SDK_USER_INFO_S *qx::callback_session(struct soap *soap, const char *pcNoUserText, const char **ppcUserID)
{
    const char *pcUserID = message_user_id(soap);
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "%s", pcNoUserText);
        return nullptr;
    }
    QX_SDK_USER_INFO_S *pstUser = QX_SDK_GetUserByUserID(pcUserID);
    if (!pstUser)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, qx::kNoUser, pcUserID);
        return nullptr;
    }
    if (ppcUserID)
        *ppcUserID = pcUserID;
    return pstUser;
}

// Takes a private copy under the lock, so that callers can do slow file work without holding it
// while another thread changes the field. Both arrays have the same length by type, which lets the
// whole field be copied.
void qx::copy_folder(const CHAR (&szField)[QUVO_SDK_PATH_LEN], char (&szOut)[QUVO_SDK_PATH_LEN])
{
    qx::Lock lock(gpstUserStateMutex);
    std::memcpy(szOut, szField, sizeof szOut);
    // Ends the copy even if the field is filled to its last byte.
    szOut[sizeof szOut - 1] = '\0';
}

// Cuts longer text to the field's length less one; the cleared last byte ends the string. pcText
// must not point into szField, which is cleared before the copy.
void qx::set_field(CHAR (&szField)[QUVO_SDK_PATH_LEN], const char *pcText)
{
    qx::Lock lock(gpstUserStateMutex);
    std::memset(szField, 0, sizeof szField);
    std::memcpy(szField, pcText, strnlen(pcText, sizeof szField - 1));
}

// Takes the file name off again that open_inbound put into the save path: "/data/rec/a.ts" becomes
// "/data/rec/". Otherwise the next file of the session would be joined to the path of the previous
// one. A path without a separator becomes empty, and open_inbound refuses an empty folder.
void qx::cut_to_folder(CHAR (&szPath)[QUVO_SDK_PATH_LEN])
{
    qx::Lock lock(gpstUserStateMutex);
    size_t n = strnlen(szPath, sizeof szPath);
    while (n > 0 && szPath[n - 1] != '/' && szPath[n - 1] != '\\')
        --n;
    std::memset(szPath + n, 0, sizeof szPath - n);
}

namespace
{
/* What distinguishes the write-open callbacks. */
struct InboundRow
{
    // A pointer to member, so that one constant row serves every session; open_inbound applies it
    // to the user it has found.
    CHAR (QX_SDK_USER_INFO_S::*pszFolder)[QUVO_SDK_PATH_LEN]; /* the target folder */
    ULONG ulOpenLevel;     /* of "Opening streaming inbound MIME channel ..." */
    // The target is written back to szSavePath whatever pszFolder names, so a row that sets this
    // has to use szSavePath as its folder.
    bool bStorage;         /* name converted to the local code page, target written back */
    const char *pcSuffix;  /* appended to the file opened (not to the written-back target) */
    // Both modes in use empty an existing file of the same name.
    const char *pcMode;    /* fopen mode */
    // May be NULL, and is not called for rows with bStorage set, which log the opened file
    // instead.
    void (*pfLogSave)(const char *pcUserID, const char *pcFolder, const char *pcTarget);
};

const InboundRow kStorRow = {&QX_SDK_USER_INFO_S::szSavePath, QX_SDK_LOG_INFO, true, "", "wb+", nullptr};
// The file on disk ends in ".jpg", while the save path is given the name without it.
const InboundRow kPictureRow = {&QX_SDK_USER_INFO_S::szSavePath, QX_SDK_LOG_INFO, true, ".jpg", "wb+", nullptr};
const InboundRow kTemplateRow = {&QX_SDK_USER_INFO_S::szTemplatePath, QX_SDK_LOG_TRACE, false, "", "wb",
                                 [](const char *u, const char *f, const char *) {
                                     QX_LOG(QX_SDK_LOG_TRACE, 0, "pcUser[%s] save TemplateFile szfile[%s].", u, f);
                                 }};
const InboundRow kInnerConfigRow = {&QX_SDK_USER_INFO_S::szInnerConfigDir, QX_SDK_LOG_TRACE, false, "", "wb",
                                    [](const char *u, const char *, const char *t) {
                                        QX_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] save inner config file[%s].", u, t);
                                    }};
const InboundRow kConfigRow = {&QX_SDK_USER_INFO_S::szOnvifCfgPath, QX_SDK_LOG_TRACE, false, "", "wb",
                               [](const char *u, const char *f, const char *) {
                                   QX_LOG(QX_SDK_LOG_TRACE, 0, "pcUser[%s] save config szfile[%s].", u, f);
                               }};
const InboundRow kLogRow = {&QX_SDK_USER_INFO_S::szOnvifLogPath, QX_SDK_LOG_TRACE, false, "", "wb",
                            [](const char *u, const char *f, const char *) {
                                QX_LOG(QX_SDK_LOG_TRACE, 0, "user[%s] save log file[%s].", u, f);
                            }};

// Ends a write-open without a handle. An error that is already set is kept, since it says more
// than the general -1; soap itself may be NULL.
void *refuse(struct soap *soap)
{
    if (soap && !soap->error)
        soap->error = -1;
    return nullptr;
}

/* The one opening of every write-open callback. */
void *open_inbound(struct soap *soap, const char *id, const InboundRow &row)
{
    // Every write-open callback passes its arguments on unchecked, so this is the one test for
    // them.
    if (!soap || !id)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, soap[%p] id[%p]",
               static_cast<void *>(soap), static_cast<const void *>(id));
        return refuse(soap);
    }
    QX_LOG(row.ulOpenLevel, 0, "Opening streaming inbound MIME channel for id=%s.", id);
    const char *pcUserID = nullptr;
    QX_SDK_USER_INFO_S *pstUser = qx::callback_session(soap, "User unknown, pcUserID == NULL", &pcUserID);
    if (!pstUser)
        return refuse(soap);

    /* The device's name for the file, reduced to a base name inside the folder. */
    char szName[QUVO_SDK_PATH_LEN];
    // The id comes from the device and is reduced to a base name first, so that it cannot lead out
    // of the target folder. A fault is only noted here and is answered below, before any path is
    // built.
    qxp::NameFault enFault = qxp::safe_base_name(id, szName, sizeof szName);
    if (enFault == qxp::NameFault::None && row.bStorage)
    {
        char szLocal[QUVO_SDK_PATH_LEN];
        // If the conversion fails, the name stays in UTF-8 and the transfer goes on.
        if (QUVO_SDK_utf8ToANSI(szName, static_cast<ULONG>(std::strlen(szName)), szLocal) == 0)
            std::memcpy(szName, szLocal, sizeof szName);
    }
    char szFolder[QUVO_SDK_PATH_LEN];
    qx::copy_folder(pstUser->*row.pszFolder, szFolder);
    char szTarget[QUVO_SDK_PATH_LEN];
    char szFile[QUVO_SDK_PATH_LEN];
    if (enFault != qxp::NameFault::None)
    {
        // soap_receiver_fault sets the context's error itself, so this and the following exits
        // return NULL without refuse().
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Refused file name id=%s from the device.", id);
        (void)soap_receiver_fault(soap, "Invalid file name", id);
        return nullptr;
    }
    if (szFolder[0] == '\0')
    {
        /* without its folder the file would land in the working folder */
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "No target folder for id=%s.", id);
        (void)soap_receiver_fault(soap, "No target folder", id);
        return nullptr;
    }
    // The suffix needs room as well: ".jpg" adds 4 characters, and >= keeps one byte for the
    // terminator. The snprintf below therefore cannot cut the name.
    if (!qxp::join_path(szFolder, szName, szTarget, sizeof szTarget) ||
        std::strlen(szTarget) + std::strlen(row.pcSuffix) >= sizeof szFile)
    {
        /* refused rather than cut: two long names must not end up as one file */
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "File path too long: folder[%s] name[%s].", szFolder, szName);
        (void)soap_receiver_fault(soap, "File path too long", id);
        return nullptr;
    }
    (void)QUVO_SDK_snprintf(szFile, sizeof szFile, "%s%s", szTarget, row.pcSuffix);
    if (row.bStorage)
    {
        // From here the session's save path names the file and no longer the folder, until
        // QX_SDK_MimeWriteCloseStorFile cuts it back.
        qx::set_field(pstUser->szSavePath, szTarget);
        QX_LOG(QX_SDK_LOG_INFO, 0, "start open file %s.", szFile);
    }
    else if (row.pfLogSave)
    {
        row.pfLogSave(pcUserID, szFolder, szTarget);
    }
    std::FILE *pstFile = std::fopen(szFile, row.pcMode);
    if (!pstFile)
    {
        (void)soap_receiver_fault(soap, "Cannot save data to file", szFile);
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file [%s] failed.", szFile);
        return nullptr;
    }
    // The buffer has to be set before the first read or write on the stream. The returned handle
    // is the FILE itself, not a QxMimeFile as for outgoing attachments.
    buffer_inbound(soap, pstFile);
    return pstFile;
}

// Repeats after a partial write until everything is out. A length of 0 succeeds without touching
// buf.
int write_block(struct soap *soap, void *handle, const char *buf, size_t len)
{
    std::FILE *pstFile = static_cast<std::FILE *>(handle);
    while (len > 0)
    {
        size_t n = std::fwrite(buf, 1, len, pstFile);
        // No progress at all means failure; the system's error is put into the context at once,
        // before another call can change it.
        if (n == 0)
        {
            soap->errnum = qxp::file_last_error();
            return SOAP_EOF;
        }
        buf += n;
        len -= n;
    }
    return SOAP_OK;
}
} // namespace

/* ------------------------------------------------------------------------- */
/* Outgoing                                                                  */
/* ------------------------------------------------------------------------- */

const char *QX_SDK_GetContentType(const char *pcFile)
{
    const size_t n = pcFile ? std::strlen(pcFile) : 0;
    // Names of up to four characters have no room for a base name and an extension. The test also
    // keeps the five-character comparison with ".wsdl" inside the string. The comparisons are
    // case-sensitive, so "a.XML" gets the general type.
    if (n <= 4)
        return "*/*";
    const char *pcTail4 = pcFile + n - 4;
    if (std::strcmp(pcTail4, ".xml") == 0 || std::strcmp(pcTail4, ".htm") == 0 || std::strcmp(pcTail4, ".xsd") == 0 ||
        std::strcmp(pcFile + n - 5, ".wsdl") == 0)
        return "text/xml";
    if (std::strcmp(pcTail4, ".jpg") == 0)
        return "image/jpg";
    return "*/*";
}

// Opens the file and fills in the attachment that the read callbacks then stream. On success the
// file stays open until QX_SDK_MimeReadClose or qx::close_data closes it; the handle's memory
// belongs to the context.
ULONG QX_SDK_OpenData(const char *pcFile, QUVO_QX_SDK_MIME_DATA_S *pstData, struct soap *soap)
{
    if (!pcFile || !pstData || !soap)
        return ERR_SDK_INPUT_PARAM_INVALID;
    // The handle is allocated first, so a lack of memory leaves no open file behind. Both failures
    // take the one exit below.
    QxMimeFile *pstHandle = static_cast<QxMimeFile *>(QX_SDK_ONVIF_Malloc(soap, sizeof(QxMimeFile)));
    std::FILE *pstFile = pstHandle ? std::fopen(pcFile, "rb") : nullptr;
    if (!pstFile)
    {
        QX_LOG(QX_SDK_LOG_ERROR, static_cast<ULONG>(-1), "Cannot open file %s", pcFile);
        soap->error = -1;
        return ERR_SDK_COMMON_FAIL;
    }
    /* the runtime asks for small blocks: read the disk in large ones */
    (void)std::setvbuf(pstFile, pstHandle->acBuffer, _IOFBF, sizeof pstHandle->acBuffer);
    pstHandle->pstFile = pstFile;
    // Set only once the file is open. The field carries the handle, not the attachment's bytes:
    // the read callbacks and close_data cast it back.
    pstData->xop__Include.__ptr = reinterpret_cast<unsigned char *>(pstHandle);

    /* The attachment size is an int: a size that is not known, 0, or does not fit goes
     * with HTTP chunking and size 0. */
    int64_t llSize = 0;
    // 5000000000 bytes exceed INT32_MAX, which is 2147483647, so such a file goes out in chunks,
    // whereas one of 70000 bytes is sent with its size.
    if (!qxp::file_size(pstFile, &llSize) || llSize <= 0 || llSize > INT32_MAX)
    {
        soap_set_omode(soap, SOAP_IO_CHUNK);
        pstData->xop__Include.__size = 0;
    }
    else
    {
        pstData->xop__Include.__size = static_cast<int>(llSize);
    }
    const char *pcContentType = QX_SDK_GetContentType(pcFile);
    // The type is a string literal; the cast only satisfies the field's type, and the text must
    // not be changed or freed.
    pstData->xmime4__contentType = const_cast<char *>(pcContentType);

    /* The ID is the file's name: after the last "/", else after the last "\". */
    const char *pcName = std::strrchr(pcFile, '/');
    // The backslash counts only where there is no slash at all: "C:\x\a.xml" gives "a.xml", but
    // "/tmp/a\b.xml" gives "a\b.xml".
    if (!pcName)
        pcName = std::strrchr(pcFile, '\\');
    pcName = pcName ? pcName + 1 : pcFile;
    pstData->xop__Include.id = qx::onvif_copy_text(soap, pcName, QUVO_SDK_PATH_LEN);
    pstData->xop__Include.type = const_cast<char *>(pcContentType);
    QX_LOG(QX_SDK_LOG_INFO, 0, "open file %s succeed.", pcFile);
    return ERR_SDK_SUCCEED;
}

// Closes the file of an attachment whether or not it was sent. After QX_SDK_MimeReadClose the
// pointer in the handle is NULL and nothing happens, so the file is not closed twice. The handle
// is context memory, so this has to run before that memory is released.
void qx::close_data(QUVO_QX_SDK_MIME_DATA_S *pstData)
{
    QxMimeFile *pstHandle = pstData ? reinterpret_cast<QxMimeFile *>(pstData->xop__Include.__ptr) : nullptr;
    if (pstHandle && pstHandle->pstFile)
    {
        std::fclose(pstHandle->pstFile);
        pstHandle->pstFile = nullptr;
    }
}

// The file is already open from QX_SDK_OpenData; the handle is only passed through to the read and
// close callbacks.
void *QX_SDK_MimeReadOpen(struct soap *soap, void *handle, const char *id, const char *type, const char *description)
{
    QX_LOG(QX_SDK_LOG_INFO, 0, "Opening streaming outbound MIME channel for id=%s type=%s fd=0x%x.", id ? id : "",
           type ? type : "", handle_bits(handle));
    return handle;
}

size_t QX_SDK_MimeRead(struct soap *soap, void *handle, char *buf, size_t len)
{
    QxMimeFile *pstHandle = static_cast<QxMimeFile *>(handle);
    // 0 stands for the end of the data, so a closed or absent file reads as an empty one.
    if (!pstHandle || !pstHandle->pstFile || !buf)
        return 0;
    return std::fread(buf, 1, len, pstHandle->pstFile);
}

void QX_SDK_MimeReadClose(struct soap *soap, void *handle)
{
    QX_LOG(QX_SDK_LOG_INFO, 0, "Closing streaming outbound MIME channel.");
    QxMimeFile *pstHandle = static_cast<QxMimeFile *>(handle);
    if (!pstHandle)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, handle[%p].", handle);
        return;
    }
    if (pstHandle->pstFile)
    {
        std::fclose(pstHandle->pstFile);
        // Marks the file as closed for a later qx::close_data. The handle itself is left to the
        // context.
        pstHandle->pstFile = nullptr;
    }
}

/* ------------------------------------------------------------------------- */
/* Incoming                                                                  */
/* ------------------------------------------------------------------------- */

void *QX_SDK_MimeWriteOpenStorFile(struct soap *soap, void *, const char *id, const char *, const char *,
                                   enum soap_mime_encoding)
{
    // This and the other write-open callbacks differ only in their row; the handle, type,
    // description and encoding they are given are not used.
    return open_inbound(soap, id, kStorRow);
}

void *QX_SDK_MimeWriteOpenPicture(struct soap *soap, void *, const char *id, const char *, const char *,
                                  enum soap_mime_encoding)
{
    return open_inbound(soap, id, kPictureRow);
}

void *QX_SDK_MimeWriteOpenTemplate(struct soap *soap, void *, const char *id, const char *, const char *,
                                   enum soap_mime_encoding)
{
    return open_inbound(soap, id, kTemplateRow);
}

void *QX_SDK_MimeWriteOpenInnerConfig(struct soap *soap, void *, const char *id, const char *, const char *,
                                      enum soap_mime_encoding)
{
    return open_inbound(soap, id, kInnerConfigRow);
}

void *QX_SDK_MimeWriteOpenConfig(struct soap *soap, void *, const char *id, const char *, const char *,
                                 enum soap_mime_encoding)
{
    return open_inbound(soap, id, kConfigRow);
}

void *QX_SDK_MimeWriteOpenLog(struct soap *soap, void *, const char *id, const char *, const char *,
                              enum soap_mime_encoding)
{
    return open_inbound(soap, id, kLogRow);
}

int QX_SDK_MimeWriteStorFile(struct soap *soap, void *handle, const char *buf, size_t len)
{
    // Stricter than QX_SDK_MimeWrite: a NULL buf is refused here even with length 0.
    if (!soap || !handle || !buf)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pstSoap[%p] hHandle[%p] pcBuf[%p]",
               static_cast<void *>(soap), handle, static_cast<const void *>(buf));
        return SOAP_FAULT;
    }
    return write_block(soap, handle, buf, len);
}

int QX_SDK_MimeWrite(struct soap *soap, void *handle, const char *buf, size_t len)
{
    // A NULL buf is accepted for an empty block, which write_block then skips.
    if (!soap || !handle || (!buf && len))
        return SOAP_FAULT;
    return write_block(soap, handle, buf, len);
}

// Enough for the files whose row does not write the target back: the session's folder was not
// changed, so there is nothing to restore.
void QX_SDK_MimeWriteClose(struct soap *soap, void *handle)
{
    QX_LOG(QX_SDK_LOG_TRACE, 0, "Closing streaming inbound MIME channel.");
    if (handle)
        std::fclose(static_cast<std::FILE *>(handle));
}

// Checks the arguments of a storage close callback. When it returns false it has already closed
// any file there was, so the caller must not use the handle again.
bool qx::storage_close_args(struct soap *soap, void *handle)
{
    if (handle && soap)
        return true;
    QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "input param invalid, handle[%p] soap[%p].", handle,
           static_cast<void *>(soap));
    if (handle)
        std::fclose(static_cast<std::FILE *>(handle));
    return false;
}

void QX_SDK_MimeWriteCloseStorFile(struct soap *soap, void *handle)
{
    if (!qx::storage_close_args(soap, handle))
        return;
    // An unknown user is only logged, and the file is closed below in any case. The save path
    // becomes a folder again before the close.
    if (QX_SDK_USER_INFO_S *pstUser = qx::callback_session(soap, "User unknown, pcUserID == NULL", nullptr))
        qx::cut_to_folder(pstUser->szSavePath);
    std::fclose(static_cast<std::FILE *>(handle));
}

void QX_SDK_MimeWriteCloseTemplate(struct soap *soap, void *handle)
{
    if (!handle || !soap)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "input param invalid, handle[%p] soap[%p]", handle,
               static_cast<void *>(soap));
        if (handle)
            std::fclose(static_cast<std::FILE *>(handle));
        return;
    }
    // Closed before unpacking, so that the buffered end of the archive is on disk when it is read.
    // This also releases the file if the session is not found.
    std::fclose(static_cast<std::FILE *>(handle));
    QX_SDK_USER_INFO_S *pstUser = qx::callback_session(soap, "Get User info fail", nullptr);
    if (!pstUser)
        return;
    char szFolder[QUVO_SDK_PATH_LEN];
    qx::copy_folder(pstUser->szTemplatePath, szFolder);
    char szArchive[QUVO_SDK_PATH_LEN];
    // The archive is looked for under its fixed name, not under the id that the file was opened
    // with.
    if (!qxp::join_path(szFolder, kTemplateArchive, szArchive, sizeof szArchive))
        return;
    /* Unpacked to the folder itself: the working folder of the process stays as it is. */
    if (QUVO_SDK_Uncompress(szArchive, szFolder) != 0)
    {
        // The callback returns nothing, so the failure reaches the caller through the fault in the
        // context. The archive is removed after success and failure alike.
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK Uncompress from [%s] to [%s]", szArchive, szFolder);
        (void)soap_receiver_fault(soap, "Cannot unpack the template archive", szArchive);
    }
    (void)std::remove(szArchive);
}

// Gives other callbacks the same lookup with the standard text, and the same contract: NULL is
// logged, but the context's error is left unset.
QX_SDK_USER_INFO_S *qx::echoed_session(struct soap *soap, const char **ppcUserID)
{
    return callback_session(soap, "User unknown, pcUserID == NULL", ppcUserID);
}
