/*
 * The session table: 256 entries, each with its own mutex, and an index of the entries
 * by user ID under a lock of its own.
 *
 * Every change of an entry, and every copy of a record that a device call works from,
 * happens under the entry's mutex with the entry checked again, so that two logins never
 * claim one entry and no call works from a record that a logout is clearing. A lookup by
 * user ID asks the index which entry holds the ID and then compares and copies under that
 * entry's mutex, so its cost does not grow with the number of sessions.
 *
 * A user ID names sessions with one device only: the add refuses an ID that a session
 * with another device holds, so that no call of one session ever reaches another device.
 */
#include <cstring>
#include <mutex>

#include "qx_sdk_locks.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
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

/* Which entries hold which user ID: a hash of the IDs with one chain of entries per
 * bucket, each chain in table order, so that of two sessions with one ID (from two
 * devices) the first entry is found, as a scan of the table would find it.
 *
 * Only the holder of an entry's mutex adds or removes that entry (the entry's mutex is
 * taken before the index's lock, never after it). A lookup that then takes the entry's
 * mutex therefore finds either the session the index named or a change that the index
 * already shows. */
class UserIndex
{
public:
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int &iHead : m_aiHead)
            iHead = kNone;
        for (int &iNext : m_aiNext)
            iNext = kNone;
        std::memset(m_aszKey, 0, sizeof m_aszKey);
    }

    /* The first entry whose user ID is pcUserID, or -1. */
    int find(const char *pcUserID)
    {
        size_t ulLen = strnlen(pcUserID, kKeySize);
        if (ulLen == kKeySize)
            return kNone; /* longer than any stored ID */
        std::lock_guard<std::mutex> lock(m_mutex);
        for (int i = m_aiHead[bucket(pcUserID, ulLen)]; i != kNone; i = m_aiNext[i])
            if (std::memcmp(m_aszKey[i], pcUserID, ulLen + 1) == 0)
                return i;
        return kNone;
    }

    /* Entry iIndex now holds pcUserID (terminated, shorter than the field). */
    void add(int iIndex, const char *pcUserID)
    {
        size_t ulLen = strnlen(pcUserID, kKeySize - 1);
        std::lock_guard<std::mutex> lock(m_mutex);
        std::memcpy(m_aszKey[iIndex], pcUserID, ulLen);
        m_aszKey[iIndex][ulLen] = '\0';
        int *piLink = &m_aiHead[bucket(pcUserID, ulLen)];
        while (*piLink != kNone && *piLink < iIndex)
            piLink = &m_aiNext[*piLink];
        m_aiNext[iIndex] = *piLink;
        *piLink = iIndex;
    }

    /* Entry iIndex holds no session any more. */
    void remove(int iIndex)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const char *pcKey = m_aszKey[iIndex];
        for (int *piLink = &m_aiHead[bucket(pcKey, std::strlen(pcKey))]; *piLink != kNone;
             piLink = &m_aiNext[*piLink])
            if (*piLink == iIndex)
            {
                *piLink = m_aiNext[iIndex];
                break;
            }
        m_aiNext[iIndex] = kNone;
        std::memset(m_aszKey[iIndex], 0, kKeySize);
    }

private:
    static constexpr int kNone = -1;
    static constexpr size_t kBuckets = 2 * qx::kMaxUsers;
    static constexpr size_t kKeySize = sizeof(QX_SDK_USER_LOGIN_INFO_S{}.szUserID);

    /* FNV-1a */
    static size_t bucket(const char *pcText, size_t ulLen)
    {
        uint32_t h = 2166136261u;
        for (size_t i = 0; i < ulLen; ++i)
            h = (h ^ static_cast<unsigned char>(pcText[i])) * 16777619u;
        return h % kBuckets;
    }

    std::mutex m_mutex;
    int m_aiHead[kBuckets];
    int m_aiNext[qx::kMaxUsers];
    char m_aszKey[qx::kMaxUsers][kKeySize];
};

UserIndex gUserIndex;

/* One add at a time: the check that no other device's session holds the new user ID
 * and the add itself are one step. Taken before any entry's mutex, never after one. */
std::mutex gAddMutex;

/* Both login records name one device: the same address and port (the login has checked
 * the addresses). */
bool same_device(const QX_SDK_USER_LOGIN_INFO_S &a, const QX_SDK_USER_LOGIN_INFO_S &b)
{
    char szA[sizeof a.szServerIP + 1], szB[sizeof b.szServerIP + 1];
    qx::copy_field(szA, a.szServerIP);
    qx::copy_field(szB, b.szServerIP);
    uint32_t ulA = 0, ulB = 0;
    return qxp::ipv4_parse(szA, &ulA) && qxp::ipv4_parse(szB, &ulB) && ulA == ulB && a.usServerPort == b.usServerPort;
}

/* Finds the entry that holds pcUserID and runs fn(index) under its mutex; false when no
 * entry holds it. An entry that changed between the index's answer and the mutex is
 * asked for again: the index then shows the change. */
template <class Fn> bool with_user_entry(const char *pcUserID, Fn fn)
{
    for (int iTry = 0; iTry < 4; ++iTry)
    {
        int i = gUserIndex.find(pcUserID);
        if (i < 0)
            return false;
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
        qx::Lock lock(&stNode.gpstUserMutex);
        if (stNode.bUsed.load() == 1 && same_user(stNode.stUserInfo, pcUserID))
        {
            fn(i);
            return true;
        }
    }
    return false;
}

int find_user_index(const char *pcUserID)
{
    int iFound = -1;
    (void)with_user_entry(pcUserID, [&](int i) { iFound = i; });
    return iFound;
}

/* Empties entry i; the caller holds its mutex and has checked that it holds a session. */
void clear_entry(int i)
{
    QX_SDK_USER_NODE_S &stNode = gastUserList[i];
    stNode.bUsed = 0;
    gUserIndex.remove(i);
    std::memset(&stNode.stUserInfo, 0, sizeof stNode.stUserInfo);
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
    gUserIndex.clear();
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
    char szUserID[sizeof pstUserInfo->stLoginInfo.szUserID];
    qx::copy_field(szUserID, pstUserInfo->stLoginInfo.szUserID);
    std::lock_guard<std::mutex> add(gAddMutex);
    /* Every session that holds an ID is with one device (this check keeps it so): the
     * first holder stands for all of them. */
    bool bOtherDevice = false;
    (void)with_user_entry(szUserID, [&](int i) {
        bOtherDevice = !same_device(gastUserList[i].stUserInfo.stLoginInfo, pstUserInfo->stLoginInfo);
    });
    if (bOtherDevice)
    {
        char szServerIP[sizeof pstUserInfo->stLoginInfo.szServerIP];
        qx::copy_field(szServerIP, pstUserInfo->stLoginInfo.szServerIP);
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL,
               "User ID held by a session with another device: szUserID[%s], szServerIP[%s], usServerPort[%d].",
               szUserID, szServerIP, pstUserInfo->stLoginInfo.usServerPort);
        return ERR_SDK_COMMON_FAIL;
    }
    for (int i = 0; i < qx::kMaxUsers; ++i)
    {
        QX_SDK_USER_NODE_S &stNode = gastUserList[i];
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
        QX_SDK_USER_LOGIN_INFO_S &stLogin = stNode.stUserInfo.stLoginInfo;
        stLogin.szUserID[sizeof stLogin.szUserID - 1] = '\0';
        stNode.bUsed = 1;
        gUserIndex.add(i, stLogin.szUserID);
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
    bool bFound = with_user_entry(pcUserID, clear_entry);
    return bFound ? ERR_SDK_SUCCEED : ERR_SDK_USER_NOT_EXIST;
}

bool qx::del_upgraded_user(int iIndex, const char *pcUserID, ULONG ulSessionToken)
{
    if (iIndex < 0 || iIndex >= qx::kMaxUsers || !pcUserID || ulSessionToken == 0)
        return false;
    QX_SDK_USER_NODE_S &stNode = gastUserList[iIndex];
    qx::Lock entry(&stNode.gpstUserMutex);
    if (stNode.bUsed.load() != 1 || !same_user(stNode.stUserInfo, pcUserID))
        return false;
    {
        qx::Lock state(gpstUserStateMutex);
        if (stNode.stUserInfo.stUpdateInfo.ulSessionToken != ulSessionToken)
            return false;
    }
    clear_entry(iIndex);
    return true;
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
    return with_user_entry(pcUserID, [&](int i) { qx::copy_session(i, pstSession); });
}

ULONG qx::lookup_session(const char *pcUserID, qx::Session *pstSession)
{
    return lookup_session(pcUserID, pstSession, kNoUser, __FILE__, __LINE__);
}

ULONG qx::lookup_session(const char *pcUserID, qx::Session *pstSession, const char *pcNoUserText,
                         const char *pcSource, unsigned uLine)
{
    if (qx::get_session(pcUserID, pstSession))
        return ERR_SDK_SUCCEED;
    QX_SDK_WriteLog(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, pcSource, uLine, pcNoUserText,
                    pcUserID ? pcUserID : "");
    return ERR_SDK_USER_NOT_EXIST;
}

QX_SDK_USER_INFO_S *QX_SDK_GetUserByIPAddr(ULONG ulAddr, const UCHAR *pucTrap, ULONG ulLen)
{
    if (ulAddr == 0 || !pucTrap)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "iuput param invalid: pstUserInfo[%p] ulAddr[%lu].",
               static_cast<const void *>(pucTrap), static_cast<unsigned long>(ulAddr));
        return nullptr;
    }
    if (ulLen == 0 || ulLen > sizeof(QX_SDK_UPDATE_INFO_S{}.aucTrap))
        return nullptr; /* no trap fits the relay's buffer that the receive's would not */
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock entry(&stNode.gpstUserMutex);
        uint32_t ulDevAddr = 0;
        if (stNode.bUsed.load() != 1 || !qxp::ipv4_parse(stNode.stUserInfo.stLoginInfo.szServerIP, &ulDevAddr) ||
            ulDevAddr != ulAddr)
            continue;
        qx::Lock state(gpstUserStateMutex); /* the upgrade state is written under it */
        QX_SDK_UPDATE_INFO_S &stUpdate = stNode.stUserInfo.stUpdateInfo;
        if (stUpdate.bUpdating != 1 || stUpdate.ulTrapToken == 0)
            continue;
        std::memcpy(stUpdate.aucTrap, pucTrap, ulLen);
        stUpdate.ulTrapLen = ulLen;
        return &stNode.stUserInfo;
    }
    return nullptr;
}

bool qx::is_session_device(uint32_t ulAddr)
{
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        if (stNode.bUsed.load() != 1)
            continue;
        qx::Lock entry(&stNode.gpstUserMutex);
        uint32_t ulDevAddr = 0;
        if (stNode.bUsed.load() == 1 && qxp::ipv4_parse(stNode.stUserInfo.stLoginInfo.szServerIP, &ulDevAddr) &&
            ulDevAddr == ulAddr)
            return true;
    }
    return false;
}

qx::RecordLock::RecordLock(const QX_SDK_USER_INFO_S *pstRecord, const char *pcUserID)
{
    for (QX_SDK_USER_NODE_S &stNode : gastUserList)
    {
        if (&stNode.stUserInfo != pstRecord)
            continue;
        if (QUVO_SDK_mutex_lock(&stNode.gpstUserMutex) != 0)
            return;
        m_pstMutex = &stNode.gpstUserMutex;
        m_bHeld = stNode.bUsed.load() == 1 && (!pcUserID || same_user(stNode.stUserInfo, pcUserID));
        return;
    }
    m_bHeld = pstRecord != nullptr;
}

qx::RecordLock::~RecordLock()
{
    if (m_pstMutex)
        QUVO_SDK_mutex_unlock(m_pstMutex);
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
    make_endpoint(pcBuf, ulSize, pstLogin->szServerIP, sizeof pstLogin->szServerIP, pstLogin->usServerPort);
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
