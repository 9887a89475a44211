/*
 * The session table: 256 entries, each with its own mutex.
 *
 * Lookups scan without a lock; every change of an entry, and every copy of a record
 * that a device call works from, happens under the entry's mutex with the entry
 * checked again, so that two logins never claim one entry and no call works from a
 * record that a logout is clearing.
 */
#include <cstring>

#include "qx_sdk_core.h"
#include "qx_text.h"

QX_SDK_USER_NODE_S gastUserList[qx::kMaxUsers];

namespace
{
/* The stored user ID equals the text exactly (the stored one is always terminated:
 * the login copies at most 47 characters into the 48-byte field). */
bool same_user(const QX_SDK_USER_INFO_S &stInfo, const char *pcUserID)
{
    return qx::field_equals(stInfo.stLoginInfo.szUserID, pcUserID);
}

/* Compares under the entry's mutex: a record may be cleared or refilled at any time. */
bool entry_holds(QX_SDK_USER_NODE_S &stNode, const char *pcUserID)
{
    if (stNode.bUsed.load() != 1)
        return false;
    qx::Lock lock(&stNode.gpstUserMutex);
    return stNode.bUsed.load() == 1 && same_user(stNode.stUserInfo, pcUserID);
}

int find_user_index(const char *pcUserID)
{
    for (int i = 0; i < qx::kMaxUsers; ++i)
        if (entry_holds(gastUserList[i], pcUserID))
            return i;
    return -1;
}

void close_handle(LONG *plHandle)
{
    if (*plHandle > 0)
        QUVO_SDK_thr_close(*plHandle);
    *plHandle = 0;
}
} // namespace

ULONG qx::init_user_list()
{
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        stNode.bUsed = 0;
        std::memset(&stNode.stUserInfo, 0, sizeof stNode.stUserInfo);
        if (QUVO_SDK_mutex_init(0, 0, &stNode.gpstUserMutex) != 0)
            return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

ULONG QX_SDK_AddUser2List(const QX_SDK_USER_INFO_S *pstUserInfo)
{
    if (!pstUserInfo)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstUserInfo[%p] .",
               static_cast<const void *>(pstUserInfo));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        if (stNode.bUsed.load() != 0)
            continue;
        if (QUVO_SDK_mutex_lock(&stNode.gpstUserMutex) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "lock mutex fail: gpstUserMutex[%p].",
                   static_cast<void *>(&stNode.gpstUserMutex));
            return ERR_SDK_COMMON_FAIL;
        }
        if (stNode.bUsed.load() != 0) /* claimed meanwhile by another login */
        {
            QUVO_SDK_mutex_unlock(&stNode.gpstUserMutex);
            continue;
        }
        stNode.stUserInfo = *pstUserInfo;
        stNode.bUsed = 1;
        if (QUVO_SDK_mutex_unlock(&stNode.gpstUserMutex) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "unlock mutex fail: gpstUserMutex[%p].",
                   static_cast<void *>(&stNode.gpstUserMutex));
            return ERR_SDK_COMMON_FAIL;
        }
        return ERR_SDK_SUCCEED;
    }
    return ERR_SDK_USER_FULL;
}

ULONG QX_SDK_DelUserFromList(const char *pcUserID)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstUserInfo[%p] .",
               static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        if (stNode.bUsed.load() != 1)
            continue;
        if (QUVO_SDK_mutex_lock(&stNode.gpstUserMutex) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "lock mutex fail: gpstUserMutex[%p].",
                   static_cast<void *>(&stNode.gpstUserMutex));
            return ERR_SDK_COMMON_FAIL;
        }
        if (stNode.bUsed.load() != 1 || !same_user(stNode.stUserInfo, pcUserID))
        {
            QUVO_SDK_mutex_unlock(&stNode.gpstUserMutex);
            continue;
        }
        stNode.bUsed = 0;
        close_handle(&stNode.stUserInfo.stUpdateInfo.hUpdateThread);
        close_handle(&stNode.stUserInfo.stUpdateInfo.hTimerThread);
        std::memset(&stNode.stUserInfo, 0, sizeof stNode.stUserInfo);
        if (QUVO_SDK_mutex_unlock(&stNode.gpstUserMutex) != 0)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "unlock mutex fail: gpstUserMutex[%p].",
                   static_cast<void *>(&stNode.gpstUserMutex));
            return ERR_SDK_COMMON_FAIL;
        }
        return ERR_SDK_SUCCEED;
    }
    return ERR_SDK_USER_NOT_EXIST;
}

QX_SDK_USER_INFO_S *QX_SDK_GetUserByUserID(const char *pcUserID)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstUserInfo[%p] .",
               static_cast<const void *>(pcUserID));
        return nullptr;
    }
    int i = find_user_index(pcUserID);
    return i < 0 ? nullptr : &gastUserList[i].stUserInfo;
}

void qx::copy_session(int iIndex, qx::Session *pstSession)
{
    const QX_SDK_USER_INFO_S &stInfo = gastUserList[iIndex].stUserInfo;
    pstSession->iIndex = iIndex;
    pstSession->stLoginInfo = stInfo.stLoginInfo;
    qx::copy_field(pstSession->szClientIP, stInfo.szClientIP);
    pstSession->usNatPort = stInfo.usNatPort;
}

bool qx::get_session(const char *pcUserID, qx::Session *pstSession)
{
    if (!pcUserID || !pstSession)
        return false;
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock lock(&stNode.gpstUserMutex);
        if (stNode.bUsed.load() != 1 || !same_user(stNode.stUserInfo, pcUserID))
            continue;
        qx::copy_session(i, pstSession);
        return true;
    }
    return false;
}

ULONG qx::lookup_session(const char *pcUserID, qx::Session *pstSession)
{
    if (qx::get_session(pcUserID, pstSession))
        return ERR_SDK_SUCCEED;
    QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, "User not exist:pcUserID[%s] ", pcUserID ? pcUserID : "");
    return ERR_SDK_USER_NOT_EXIST;
}

QX_SDK_USER_INFO_S *QX_SDK_GetUserByIPAddr(ULONG ulAddr, const char *pcTrapMsg)
{
    if (ulAddr == 0 || !pcTrapMsg)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstUserInfo[%p] ulAddr[%lu].",
               static_cast<const void *>(pcTrapMsg), static_cast<unsigned long>(ulAddr));
        return nullptr;
    }
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        uint32_t ulDevAddr = 0;
        if (stNode.bUsed.load() != 1 || !qxp::ipv4_parse(stNode.stUserInfo.stLoginInfo.szServerIP, &ulDevAddr) ||
            ulDevAddr != ulAddr || stNode.stUserInfo.stUpdateInfo.bUpdating != 1)
            continue;
        qx::copy_string(stNode.stUserInfo.stUpdateInfo.szTrapMsg, pcTrapMsg);
        return &stNode.stUserInfo;
    }
    return nullptr;
}

bool qx::get_session_by_subscribe_uri(const char *pcSubscribeUri, qx::Session *pstSession)
{
    if (!pcSubscribeUri || !*pcSubscribeUri || !pstSession)
        return false;
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock entry(&stNode.gpstUserMutex);
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock state(gpstUserStateMutex); /* the slots are written under it */
        for (const QX_SDK_SUBSCRIBE_SLOT_S &stSlot : stNode.stUserInfo.astSubscribe)
        {
            if (stSlot.ulInstance == qx::kSubscribeFree || !qx::field_equals(stSlot.szAddress, pcSubscribeUri))
                continue;
            qx::copy_session(i, pstSession);
            return true;
        }
    }
    return false;
}

void qx::make_endpoint(const QX_SDK_USER_LOGIN_INFO_S *pstLogin, char *pcBuf, size_t ulSize)
{
    char szIP[sizeof pstLogin->szServerIP + 1];
    std::memcpy(szIP, pstLogin->szServerIP, sizeof pstLogin->szServerIP);
    szIP[sizeof pstLogin->szServerIP] = '\0';
    (void)QUVO_SDK_snprintf(pcBuf, ulSize, "http://%s:%hu", szIP, pstLogin->usServerPort);
}

bool qx::set_nat_port(const char *pcUserID, USHORT usPort)
{
    /* Written under the entry's lock, as every field of a record that is read while the
     * session lives. */
    qx::Session stSession;
    if (!qx::get_session(pcUserID, &stSession))
        return false;
    QX_SDK_USER_NODE_S &stNode = gastUserList[stSession.iIndex];
    qx::Lock lock(&stNode.gpstUserMutex);
    if (stNode.bUsed.load() != 1 || !same_user(stNode.stUserInfo, pcUserID))
        return false;
    stNode.stUserInfo.usNatPort = usPort;
    return true;
}
