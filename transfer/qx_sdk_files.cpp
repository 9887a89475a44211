/*
 * Imports and exports of single device files: the font file, the traffic-light
 * templates (a zip archive both ways), the inner configuration (through a temporary
 * file), the SSL CA certificate and customer files.
 */
#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qx_ops.h"
#include "qx_sdk_attach.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_ipc_transfer.h"
#include "qx_sdk_jobs.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_user_list.h"
#include "soapH.h"

namespace
{
// The name serves both ways: the import packs its archive under it in the temporary folder, and
// the export asks the device for a file of this name.
constexpr char kTemplateArchive[] = "TrafficLightTemplate.zip";
constexpr char kInnerConfigFile[] = "AutoTrackCfg.txt";
constexpr ULONG kTemplateBytes = sizeof(QUVO_QX_TRAFFICLIGHT_TEMPLATE_S);
// The entry size turns counts into bytes for the allocation, the copies and the length reported to
// the caller (3 templates are 156 bytes). A change to the structure's layout stops the build here
// instead of shifting those figures unnoticed.
static_assert(kTemplateBytes == 52, "a template entry is 52 bytes");

/* A temporary folder of one call: the library's private folder followed by the user ID
 * (as a safe base name), with or without the separator at the end; removed, with what
 * it holds, when the holder goes. */
class TempFolder
{
public:
    // Runs on every way out of the calls below, early error returns included. A folder that was
    // only named, or whose creation failed, is left alone.
    ~TempFolder()
    {
        if (m_bMade)
            (void)QUVO_SDK_rmdir(m_szPath);
    }
    /* false when the private folder cannot be had or the user ID names no folder. */
    bool name(const char *pcUserID, bool bTrailingSeparator)
    {
        char szRoot[QUVO_SDK_PATH_LEN];
        char szUser[QUVO_SDK_PATH_LEN];
        char szFolder[QUVO_SDK_PATH_LEN];
        // The folder is joined with a limit one byte below the array, which leaves a byte for the
        // separator that the second join may add.
        if (QUVO_SDK_getFreePathAccess(sizeof szRoot, szRoot) != 0 ||
            qxp::safe_base_name(pcUserID, szUser, sizeof szUser) != qxp::NameFault::None ||
            !qxp::join_path(szRoot, szUser, szFolder, sizeof szFolder - 1))
            return false;
        if (bTrailingSeparator)
            return qxp::join_path(szFolder, "", m_szPath, sizeof m_szPath);
        // Both arrays are QUVO_SDK_PATH_LEN long, so copying the whole array stays within each of
        // them.
        std::memcpy(m_szPath, szFolder, sizeof m_szPath);
        return true;
    }
    /* 0 when the folder exists afterwards; it is removed from then on. */
    ULONG make()
    {
        // Works on the path that name() stored, so name() must have succeeded first.
        ULONG ulRet = QUVO_SDK_mkdir(m_szPath, QUVO_SDK_MODE_PRIVATE);
        m_bMade = ulRet == 0;
        return ulRet;
    }
    const char *path() const { return m_szPath; }

private:
    char m_szPath[QUVO_SDK_PATH_LEN] = {0};
    bool m_bMade = false;
};

/* A file that is closed when the holder goes. */
struct FileCloser
{
    // unique_ptr does not call its deleter for a null pointer, so a failed fopen can be held in a
    // File and tested without reaching fclose. The result of fclose is dropped; a writer has to
    // flush and check before the holder goes.
    void operator()(std::FILE *p) const { std::fclose(p); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Stores a folder in a field of the user's shared record. The parameter is a reference to an
// array, so sizeof gives the field's size and not a pointer's. The field is cleared first and at
// most its size less one is copied, so the text stays terminated and nothing of a longer earlier
// path is left behind it.
void set_folder(CHAR (&szField)[QUVO_SDK_PATH_LEN], const char *pcFolder)
{
    // The lock spans the clearing and the copy, so another thread that takes the same mutex cannot
    // see the field half written.
    qx::Lock lock(gpstUserStateMutex);
    std::memset(szField, 0, sizeof szField);
    std::memcpy(szField, pcFolder, strnlen(pcFolder, sizeof szField - 1));
}

/* The upload and activation of the SSL CA certificate and of customer files. */
struct ImportRow
{
    // Handed to QX_SDK_SendFile with the path; it is what tells the two kinds of upload apart.
    const char *pcLabel;
    int (*pfActivate)(struct soap *, const char *, const char *, const char *, ULONG *);
    // Carries the texts for the argument check and the missing user, and for a failure of the
    // activation. A failed upload is logged separately.
    qx::CallRow stActivate;
};

// Uploads the file, then makes the activating call. The frame is opened before the upload, so a
// user ID without a session ends the call before any byte of the file is sent.
ULONG import_and_activate(const ImportRow &row, const char *pcUserID, const char *pcFilePath)
{
    if (!qx::args_given(row.stActivate, pcUserID, {pcFilePath}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::CallFrame frame(row.stActivate);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    const ULONG ulUpload = QX_SDK_SendFile(pcUserID, row.pcLabel, pcFilePath);
    if (ulUpload != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulUpload, "QX_SDK_SendFile Fail !pcUserID[%s] pcFilePath[%s]", pcUserID, pcFilePath);
    // The activation is made even after a failed upload, but cannot hide it: with upload error A
    // and activation error B the caller gets A; with a good upload and activation error B it gets
    // B.
    ulRet = frame.run([&](qx::CallOp &op) { return row.pfActivate(OP_ARGS, pcUserID, op.result); });
    /* A file that never reached the device is no success, whatever the activation says. */
    return ulUpload != ERR_SDK_SUCCEED ? ulUpload : ulRet;
}

// Shared by both rows. Its two %p stand for the user ID and the one path that import_and_activate
// passes to args_given, so text and argument list have to change together.
constexpr const char *kImportCheck = "Input param invalid, pcUserID[%p] pcFilePath[%p]";
constexpr ImportRow kSslCaRow = {"Common_SSL_CA", soap_call_SDK_ImportCommonSslCa,
                                 {kImportCheck, qx::kNoUser, "soap_call_SDK_ImportCommonSslCa fail"}};
constexpr ImportRow kCustomerRow = {"Customer_File", soap_call_SDK_ImportCustomerFile,
                                    {kImportCheck, qx::kNoUser, "soap_call_SDK_ImportCustomerFile fail"}};
} // namespace

extern "C" {

constexpr qx::CallRow kImportFontFile{"input param invalid, pcUserID[%p] pcFile[%p]", qx::kNoUser,
                                      "soap_call_SDK_NotifyImportFontFile fail! "};
// Measures the file, asks the device whether it wants it, uploads it with the keep-alive stopped,
// and asks again whether it arrived. A font that the device already has costs one exchange and no
// upload.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportFontFile(const CHAR *pcUserID, ULONG ulFontType, const CHAR *pcFile)
{
    if (!qx::args_given(kImportFontFile, pcUserID, {pcFile}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::CallFrame frame(kImportFontFile);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    // The size is filled in below, before the first notification. The lambda captures this
    // structure by reference, so both stages describe the font with the same type and size.
    QUVO_QX_FONT_INFO_S stFontInfo = {ulFontType, 0};
    {
        // The file is opened here only to be measured. The enclosing braces close it again before
        // QX_SDK_SendFile is given the same path.
        File pstFile(std::fopen(pcFile, "rb"));
        if (!pstFile)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_GET_FILE_STAT_FAIL, "Cannot open file %s", pcFile);
            return ERR_SDK_GET_FILE_STAT_FAIL;
        }
        int64_t llSize = 0;
        /* the size travels as a ULONG: a file it cannot describe is refused, not cut */
        if (!qxp::file_size(pstFile.get(), &llSize) || llSize <= 0 || llSize > static_cast<int64_t>(UINT_MAX))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_GET_FILE_STAT_FAIL, "Fail to stat FontFile");
            return ERR_SDK_GET_FILE_STAT_FAIL;
        }
        // The cast loses nothing after the range check: with a 32-bit unsigned int, 4294967295
        // bytes still pass and 4294967296 are refused, as is an empty file.
        stFontInfo.ulFontFileSize = static_cast<ULONG>(llSize);
    }

    /* The device says whether it needs the file (stage 0) and, once sent, whether it
     * took it (stage 1: nothing more needed). */
    ULONG ulNeed = 0;
    // The answer is zeroed before each stage, so a non-zero value left from stage 0 cannot be
    // taken for the device's answer to stage 1.
    auto notify = [&](ULONG ulStage) {
        ulNeed = 0;
        return frame.run([&](qx::CallOp &op) {
            return soap_call_SDK_NotifyImportFontFile(OP_ARGS, pcUserID, &stFontInfo, ulStage, &ulNeed);
        });
    };
    ulRet = notify(0);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    if (ulNeed == 0)
        return ERR_SDK_SUCCEED; /* the device has the font already */

    // The keep-alive stands still for the length of the upload. When it cannot be stopped, the
    // call ends before anything is sent.
    const qx::KeepAlivePause keepalive(pcUserID);
    ulRet = keepalive.pause();
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Stop keep alive fail, userID[%s] ", pcUserID);
        return ulRet;
    }
    const ULONG ulUpload = QX_SDK_SendFile(pcUserID, "Font_File", pcFile);
    if (ulUpload != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulUpload, "QX_SDK_SendFile Fail !pcUserID[%s] szRandomPath[%s]", pcUserID, pcFile);
    // Resumed before the upload's result is acted on, so that a failed upload does not return with
    // the keep-alive still stopped.
    const ULONG ulResume = keepalive.resume();
    if (ulResume != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulResume, "Start keep alive fail, userID[%s] ", pcUserID);
    // When both went wrong, the upload's error is the one returned; the resume error has only been
    // logged.
    if (ulUpload != ERR_SDK_SUCCEED)
        return ulUpload;
    if (ulResume != ERR_SDK_SUCCEED)
        return ulResume;

    ulRet = notify(1);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // A good run reads non-zero at stage 0, uploads, and reads 0 here. A value that is still
    // non-zero means the device wants the file even after an upload that reported success, so the
    // import counts as failed.
    if (ulNeed != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Check FontFile fail! ");
        return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

/* The check text shows the count beside the user ID: checked apart from the row. */
constexpr qx::CallRow kImportTrafficLightTemplate{nullptr, qx::kNoUserBlank,
                                                  "soap_call_SDK_ImportTrafficLightTemplate fail! "};
// With templates, the named files are packed into one archive, the archive is sent, and the
// closing call passes the list of entries. With a count of 0 both pointers may be null, no folder
// or archive is made, and only the closing call goes out.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportTrafficLightTemplate(const CHAR *pcUserID, ULONG ulChannel,
                                                                 const CHAR *pcTemplatePath, ULONG ulTemplateNum,
                                                                 const QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *pstTemplate)
{
    // The upper limit is checked before the count is multiplied into allocation and copy sizes
    // further down.
    if (!pcUserID || (!pstTemplate && ulTemplateNum != 0) || (!pcTemplatePath && ulTemplateNum != 0) ||
        ulTemplateNum > QX_SDK_MAX_TRAFFICLIGHT_TEMPLATES)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p] ulTemplateNum[%lu]",
               static_cast<const void *>(pcUserID), static_cast<unsigned long>(ulTemplateNum));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::CallFrame frame(kImportTrafficLightTemplate);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    // The list and its array are allocated through the frame's context; no return path here
    // releases them by hand.
    QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S *pstList = static_cast<QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S *>(
        QX_SDK_ONVIF_Malloc(frame.soap(), sizeof(QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S)));
    if (!pstList)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "Malloc QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S fail");
        return ERR_SDK_NO_MEMORY;
    }
    pstList->ulTemplateNum = ulTemplateNum;
    // Declared outside the block so that the folder lasts until the function returns. With no
    // templates it is never made, and its destructor does nothing.
    TempFolder stTemp;
    if (ulTemplateNum != 0)
    {
        pstList->pstTemplate = static_cast<QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *>(
            QX_SDK_ONVIF_Malloc(frame.soap(), ulTemplateNum * kTemplateBytes));
        if (!pstList->pstTemplate)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "Malloc QX TRAFFICLIGHT TEMPLATE Struct fail");
            return ERR_SDK_NO_MEMORY;
        }
        std::memcpy(pstList->pstTemplate, pstTemplate, ulTemplateNum * kTemplateBytes);
        // The serializer takes the number of array elements from this field; ulTemplateNum travels
        // beside it as a value of its own. The two must agree.
        pstList->__sizeTemplate = static_cast<int>(ulTemplateNum);

        if (!stTemp.name(pcUserID, false))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK getFreePathAccess fail !");
            return ERR_SDK_COMMON_FAIL;
        }
        (void)stTemp.make();
        char szArchive[QUVO_SDK_PATH_LEN];
        (void)qxp::join_path(stTemp.path(), kTemplateArchive, szArchive, sizeof szArchive);

        /* The template files: the caller's folder and each entry's name, read within
         * its field. */
        std::vector<std::string> astrFiles;
        for (ULONG i = 0; i < ulTemplateNum; ++i)
        {
            // A name that fills its field completely has no terminator. strnlen stops at the
            // field's end and the string supplies the missing one.
            const CHAR(&szName)[sizeof pstTemplate[i].szTemplate] = pstTemplate[i].szTemplate;
            const std::string strName(szName, strnlen(szName, sizeof szName));
            char szFile[QUVO_SDK_PATH_LEN];
            if (!qxp::join_path(pcTemplatePath, strName.c_str(), szFile, sizeof szFile))
            {
                QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Template path too long: [%s] [%s]",
                       pcTemplatePath, strName.c_str());
                return ERR_SDK_INPUT_PARAM_INVALID;
            }
            astrFiles.push_back(szFile);
        }
        // The pointers are collected in a second loop, once astrFiles has stopped growing. A
        // push_back may move the strings, and a short string keeps its characters inside itself,
        // so a c_str() taken in the first loop could be left dangling.
        std::vector<const char *> apcFiles;
        for (const std::string &s : astrFiles)
            apcFiles.push_back(s.c_str());
        if (QUVO_SDK_MultifileCompress(apcFiles.data(), ulTemplateNum, szArchive) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "SDK MultifileCompress fail !");
            return ERR_SDK_COMMON_FAIL;
        }
        // The archive must be on the device before the call that refers to it, so a failed upload
        // ends the import here.
        ulRet = QX_SDK_SendFile(pcUserID, "EP_TrafficLight_Template", szArchive);
        if (ulRet != ERR_SDK_SUCCEED)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_SendFile Fail !pcUserID[%s] szRandomPath[%s]", pcUserID,
                   szArchive);
            return ulRet;
        }
    }
    return frame.run([&](qx::CallOp &op) {
        return soap_call_SDK_ImportTrafficLightTemplate(OP_ARGS, pcUserID, ulChannel, pstList, op.result);
    });
}

constexpr qx::CallRow kExportTrafficLightTemplate{"input param invalid, pcUserID[%p] pcSavePath[%p] pulBufflen[%p]",
                                                  qx::kNoUser, "soap_call_SDK_ExportTrafficLightTemplate fail! "};
/* The templates go into the caller's array; its length stays as the caller gave it. */
constexpr qx::LengthRow kTemplateLength{"Buffsize is not enough! pulBufflen[%d] ReadSize[%d]", qx::FitLength::Kept,
                                        kExportTrafficLightTemplate};
// Fetches the list of templates first, settles the caller's length and array with it, and only
// then downloads the archive with the files into pcSavePath.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ExportTrafficLightTemplate(const CHAR *pcUserID, ULONG ulChannel,
                                                                 const CHAR *pcSavePath, ULONG *pulBufflen,
                                                                 QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *pstTemplate)
{
    qx::CallFrame frame(kExportTrafficLightTemplate);
    // Zeroed so that fields the answer does not fill read as no templates. Its array lives in the
    // frame's context, so the entries have to be copied out while the frame exists.
    QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S stList;
    std::memset(&stList, 0, sizeof stList);
    // pstTemplate is not among the pointers checked: a caller may pass NULL, and the copy below is
    // then skipped.
    ULONG ulRet = frame.call(pcUserID, {pcSavePath, pulBufflen}, [&](qx::CallOp &op) {
        return soap_call_SDK_ExportTrafficLightTemplate(OP_ARGS, pcUserID, ulChannel, &stList);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // Computed in 64 bits because the count comes from the device: 82595525 entries need
    // 4294967300 bytes, which 32 bits would cut to 4 and so let pass as fitting a tiny buffer.
    const std::uint64_t ullNeed = static_cast<std::uint64_t>(stList.ulTemplateNum) * kTemplateBytes;
    ulRet = qx::give_length(kTemplateLength, pulBufflen, ullNeed, [&] {
        if (pstTemplate && stList.pstTemplate && stList.__sizeTemplate > 0)
        {
            // The announced count and the array's real length can differ, so the smaller one
            // rules. With 5 announced and 3 delivered, 3 entries (156 bytes) are copied, while the
            // needed length was reckoned for 5 (260 bytes).
            const ULONG ulCopy = std::min(stList.ulTemplateNum, static_cast<ULONG>(stList.__sizeTemplate));
            std::memcpy(pstTemplate, stList.pstTemplate, ulCopy * kTemplateBytes);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // Without templates there is no archive to fetch, and the save path is not looked at any
    // further.
    if (stList.ulTemplateNum == 0)
        return ERR_SDK_SUCCEED;

    // set_folder would cut a longer path silently and name another folder, so it is refused. The
    // longest accepted path has QUVO_SDK_PATH_LEN - 1 characters. The caller's array has already
    // been filled by this point.
    if (std::strlen(pcSavePath) >= QUVO_SDK_PATH_LEN)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Save path too long: pcSavePath[%s]", pcSavePath);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    QX_SDK_USER_INFO_S *pstUser = QX_SDK_GetUserByUserID(pcUserID);
    if (!pstUser)
        return ERR_SDK_USER_NOT_EXIST;
    // The download is not given the save path as an argument, so the folder has to be in the
    // user's record before the transfer starts.
    set_folder(pstUser->szTemplatePath, pcSavePath);
    const qx::Session &stSession = frame.session();
    // The 1 after the file name is the flag for deleting the file (bDelFile); the inner
    // configuration is fetched with 0.
    ulRet = QX_SDK_GetData(pcUserID, stSession.stLoginInfo.szServerIP, stSession.stLoginInfo.usServerPort,
                           QX_SDK_FILE_TRAFFICLIGHT_TEMPLATE, kTemplateArchive, 1, QX_SDK_MimeWriteOpenTemplate,
                           QX_SDK_MimeWrite, QX_SDK_MimeWriteCloseTemplate);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "QX_SDK_GetData Fail! pcUserID[%s] pcSavePath[%s]", pcUserID, pcSavePath);
    return ulRet;
}

/* The whole file goes into the caller's buffer; a size query comes without one. */
constexpr qx::LengthRow kInnerConfigLength{"Buffer size[%lu] less than need[%d]"};
// Has the device's file written into a temporary folder, measures it there and copies it to the
// caller. The size is known only after the download, so even a pure size query transfers the file.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulReserved,
                                                     ULONG *pulBufferLen, VOID *pConfigDataBuf)
{
    // The order matters: pulBufferLen is tested before it is dereferenced for the buffer check.
    if (!pcUserID || !pulBufferLen || !qx::buffer_given(*pulBufferLen, pConfigDataBuf))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pcUserID[%p] pulBufferLen[%p] pConfigDataBuf[%p]",
               static_cast<const void *>(pcUserID), static_cast<void *>(pulBufferLen), pConfigDataBuf);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Two views of the user are needed: the session supplies the address and port to connect to,
    // while the record is where the target folder is stored for the transfer.
    qx::Session stSession;
    QX_SDK_USER_INFO_S *pstUser = QX_SDK_GetUserByUserID(pcUserID);
    if (!pstUser || !qx::get_session(pcUserID, &stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, qx::kNoUserBlank, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    TempFolder stTemp;
    if (!stTemp.name(pcUserID, true))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get usable path fail");
        return ERR_SDK_COMMON_FAIL;
    }
    if (stTemp.make() != 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "mkdir fail, szTempPath[%s] errno[%d]", stTemp.path(),
               qxp::file_last_error());
        return ERR_SDK_COMMON_FAIL;
    }
    // Set before the transfer, since the download's arguments do not include the folder. The
    // stored text ends with the separator asked for above.
    set_folder(pstUser->szInnerConfigDir, stTemp.path());
    if (ulCmdType != QX_SDK_INNER_CONFIG_CMD_TYPE)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invlaid, ulCmdType[%lu]",
               static_cast<unsigned long>(ulCmdType));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    ULONG ulRet = QX_SDK_GetData(pcUserID, stSession.stLoginInfo.szServerIP, stSession.stLoginInfo.usServerPort,
                                 QX_SDK_FILE_AUTOTRACK_CFG, kInnerConfigFile, 0, QX_SDK_MimeWriteOpenInnerConfig,
                                 QX_SDK_MimeWrite, QX_SDK_MimeWriteClose);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Get inner config fail: pcUserID[%s]", pcUserID);
        return ulRet;
    }
    char szFile[QUVO_SDK_PATH_LEN];
    // A path that does not fit gives a null File and so shares the error branch of a failed open.
    // The holder is declared after stTemp and is therefore destroyed first: the file is closed
    // before its folder is removed, which Windows requires.
    File pstFile(qxp::join_path(stTemp.path(), kInnerConfigFile, szFile, sizeof szFile) ? std::fopen(szFile, "rb")
                                                                                          : nullptr);
    if (!pstFile)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file [%s] failed.", szFile);
        return ERR_SDK_COMMON_FAIL;
    }
    int64_t llSize = 0;
    if (!qxp::file_size(pstFile.get(), &llSize))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get stor file stat fail. errno[%d]", qxp::file_last_error());
        return ERR_SDK_COMMON_FAIL;
    }
    // An empty file is a success with length 0; the caller's buffer is left untouched and
    // give_length is not reached.
    if (llSize == 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, 0, "File size[%d]", 0);
        *pulBufferLen = 0;
        return ERR_SDK_SUCCEED;
    }
    return qx::give_length(kInnerConfigLength, pulBufferLen, static_cast<std::uint64_t>(llSize), [&] {
        // Measuring may have moved the file position, so reading starts again from the beginning.
        if (std::fseek(pstFile.get(), 0, SEEK_SET) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Fseek err, errno[%d] ", qxp::file_last_error());
            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
        }
        // Only a complete read counts; fewer bytes than were measured make the call fail instead
        // of passing on part of a configuration.
        if (std::fread(pConfigDataBuf, 1, static_cast<size_t>(llSize), pstFile.get()) != static_cast<size_t>(llSize))
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "feof , errno [%d]", qxp::file_last_error());
            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
        }
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

// Writes the caller's bytes to a temporary file, because the upload takes a path and not a buffer,
// and sends that file. No activating call follows it.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulReserved,
                                                     ULONG ulBufferLen, const VOID *pConfigDataBuf)
{
    if (!pcUserID || !pConfigDataBuf || ulBufferLen == 0 || ulBufferLen > QX_SDK_INNER_CONFIG_MAX_LEN)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pcUserID[%p] pConfigDataBuf[%p] ulBufferLen[%lu]",
               static_cast<const void *>(pcUserID), pConfigDataBuf, static_cast<unsigned long>(ulBufferLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    TempFolder stTemp;
    if (!stTemp.name(pcUserID, false))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get usable path fail");
        return ERR_SDK_COMMON_FAIL;
    }
    if (ulCmdType != QX_SDK_INNER_CONFIG_CMD_TYPE)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invlaid, ulCmdType[%lu]",
               static_cast<unsigned long>(ulCmdType));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    char szFile[QUVO_SDK_PATH_LEN];
    (void)qxp::join_path(stTemp.path(), kInnerConfigFile, szFile, sizeof szFile);
    QX_LOG(QX_SDK_LOG_WARNING, 0, "QX_SDK_SetInnerConfig, ulCmdType[%lu] szFileName[%s]",
           static_cast<unsigned long>(ulCmdType), szFile);
    (void)stTemp.make();
    {
        // The braces close the file before QX_SDK_SendFile opens it by its path.
        File pstFile(std::fopen(szFile, "wb"));
        if (!pstFile)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Open file [%s] failed.", szFile);
            return ERR_SDK_COMMON_FAIL;
        }
        if (std::fseek(pstFile.get(), 0, SEEK_SET) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "fseek err, file[%s] errno[%d]", szFile,
                   qxp::file_last_error());
            return ERR_SDK_COMMON_FAIL;
        }
        // The flush is checked along with the write because buffered bytes may reach the disk only
        // then. A full disk is noticed here, not in the closing, whose result nobody sees.
        if (std::fwrite(pConfigDataBuf, 1, ulBufferLen, pstFile.get()) != ulBufferLen ||
            std::fflush(pstFile.get()) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "fwrite err, file[%s] errno[%d]", szFile,
                   qxp::file_last_error());
            return ERR_SDK_COMMON_FAIL;
        }
    }
    // The temporary file has to last only for this call; stTemp removes it with its folder on
    // return, whether the upload succeeded or not.
    ULONG ulRet = QX_SDK_SendFile(pcUserID, "Inner_Config", szFile);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Send Inner Config file [%s] fail", szFile);
    return ulRet;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCommonSslCa(const CHAR *pcUserID, const CHAR *pcFilePath)
{
    return import_and_activate(kSslCaRow, pcUserID, pcFilePath);
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCustomerFile(const CHAR *pcUserID, ULONG ulReserved, const CHAR *pcFilePath)
{
    return import_and_activate(kCustomerRow, pcUserID, pcFilePath);
}

} /* extern "C" */
