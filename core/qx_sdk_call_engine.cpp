/*
 * Opens the frame of a device call and writes its error lines, both driven by the export's row.
 * Opening by user ID looks the session up, while opening by login record skips that; both then
 * prepare the context and end in the policy's readying step. The user ID kept at opening is what a
 * later failure line shows.
 */
#include "qx_sdk_call_engine.h"
#include "qx_sdk_log.h"

namespace qx
{
void log_check(const CallRow &row, const char *pcUserID, std::initializer_list<const void *> checked)
{
    /* The check text names pcUserID and the row's pointers; the arguments beyond those
     * that it names are not read. */
    const void *apv[kMaxChecked] = {pcUserID, nullptr, nullptr, nullptr};
    // Slot 0 holds pcUserID, so listed pointers start at 1: {pcFileID} gives {pcUserID, pcFileID,
    // null, null}. A fourth listed pointer would find no slot and is dropped.
    int i = 1;
    for (const void *p : checked)
        if (i < kMaxChecked)
            apv[i++] = p;
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, row.pcSource, row.uLine, row.pcCheck, apv[0],
                    apv[1], apv[2], apv[3]);
}

void log_no_user(const CallRow &row, const char *pcUserID)
{
    if (!row.pcNoUser)
        return;
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, row.pcSource, row.uLine, row.pcNoUser,
                    shown(pcUserID));
}

void log_fail(const CallRow &row, ULONG ulCode, const char *pcUserID, CallDetail stDetail)
{
    if (!row.pcFail)
        return;
    switch (row.enFailArgs)
    {
    case FailArgs::None:
        // The text goes through "%s" as data, so a "%%" in it would be logged as two signs.
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ulCode, row.pcSource, row.uLine, "%s", row.pcFail);
        break;
    case FailArgs::User:
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ulCode, row.pcSource, row.uLine, row.pcFail, shown(pcUserID));
        break;
    case FailArgs::UserChannel:
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ulCode, row.pcSource, row.uLine, row.pcFail, shown(pcUserID),
                        static_cast<unsigned long>(stDetail.ulChannel));
        break;
    case FailArgs::UserText:
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ulCode, row.pcSource, row.uLine, row.pcFail, shown(pcUserID),
                        shown(stDetail.pcText));
        break;
    case FailArgs::Text:
        QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ulCode, row.pcSource, row.uLine, row.pcFail, shown(stDetail.pcText));
        break;
    }
}

const FramePolicy kDeviceCalls{QX_SDK_GetSoapErrCode, nullptr, true};

ULONG CallFrame::open(const char *pcUserID, bool bUsable)
{
    m_pcUserID = pcUserID;
    if (!pcUserID && m_row.pstPolicy->bLookupNull)
        (void)QX_SDK_GetUserByUserID(pcUserID); /* logs the lookup's own invalid-argument line */
    // The lookup runs even when bUsable is false, so session() may be filled although the call
    // ends with 459.
    if (!m_call.find(pcUserID) || !bUsable)
    {
        log_no_user(m_row, pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    ULONG ulRet = m_call.prepare(m_row.stTimeouts.iRecv, m_row.stTimeouts.iSend, m_row.usPort);
    return ulRet == ERR_SDK_SUCCEED ? ready(m_call.session().stLoginInfo) : ulRet;
}

ULONG CallFrame::open(const QX_SDK_USER_LOGIN_INFO_S &stLogin, const char *pcUserID)
{
    // Only the pointer is kept; the string must stay valid until the last run, whose failure line
    // reads it.
    m_pcUserID = pcUserID;
    ULONG ulRet = m_call.prepare(stLogin, m_row.stTimeouts.iRecv, m_row.stTimeouts.iSend, m_row.usPort);
    return ulRet == ERR_SDK_SUCCEED ? ready(stLogin) : ulRet;
}

ULONG CallFrame::ready(const QX_SDK_USER_LOGIN_INFO_S &stLogin)
{
    // Without a readying step the prepared context is used as it is.
    if (!m_row.pstPolicy->pfReady)
        return ERR_SDK_SUCCEED;
    return m_row.pstPolicy->pfReady(m_row, stLogin, m_call.soap(), m_pcUserID);
}
} // namespace qx
