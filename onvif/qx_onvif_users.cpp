/*
 * ONVIF user accounts: reading, creating and changing, deleting.
 */
#include <cstdint>
#include <cstring>

#include "qx_onvif.h"

namespace qx
{
namespace onvif
{
namespace
{
constexpr size_t kUserRecordSize = sizeof(QX_SDK_ONVIF_USER_S);
constexpr size_t kNameSize = sizeof(QX_SDK_ONVIF_USER_S::szUserName);
constexpr size_t kNameMax = kNameSize - 1;
constexpr size_t kPasswordSize = sizeof(QX_SDK_ONVIF_USER_S::szPassword);

// Callers pass lengths in bytes, and the number of users is found by dividing by this size: 152
// bytes are 2 users. A changed layout would shift every record after the first.
static_assert(kUserRecordSize == 76, "user record layout");

/* The ONVIF user levels by their codes. */
const char *const kUserLevels[] = {"Administrator", "Operator", "User", "Anonymous", "Extended"};
// A level's code is its index in kUserLevels, so this must stay the index of the last entry.
// record_refused accepts codes up to it, and fill_user then uses them as an index.
constexpr ULONG kLevelExtended = QX_SDK_ONVIF_USER_EXTENDED;

// The comparison is exact, including case: "Operator" gives 1, while "operator", an unknown text
// or a null gives the extended code.
ULONG level_code(const char *pcLevel)
{
    for (ULONG i = 0; i < sizeof kUserLevels / sizeof kUserLevels[0]; ++i)
        if (pcLevel && std::strcmp(pcLevel, kUserLevels[i]) == 0)
            return i;
    return kLevelExtended; /* a level of the device's own */
}

/* The name of a caller's record as it is sent: at most 35 characters. */
std::string record_name(const QX_SDK_ONVIF_USER_S &stUser)
{
    // The scan is bounded because a caller's field may be full and have no terminator.
    return std::string(stUser.szUserName, strnlen(stUser.szUserName, kNameMax));
}

/* The name fills its whole field: sending it means cutting it. */
bool name_cut(const QX_SDK_ONVIF_USER_S &stUser)
{
    // A name of 35 characters with its terminator fits and is not cut; 36 characters without a
    // terminator are.
    return strnlen(stUser.szUserName, kNameSize) == kNameSize;
}

/* The device's users that have a name, in the answer's order. */
std::vector<const char *> device_names(const _tds__GetUsersResponse &stResp)
{
    // The vector holds pointers into the answer, not copies, so stResp must outlive it. Users
    // without a name are skipped, which means an index here need not match the index in the
    // answer.
    std::vector<const char *> apcNames;
    for (int i = 0; i < stResp.__sizeUser && stResp.tds__User; ++i)
        if (stResp.tds__User[i].tt__Username)
            apcNames.push_back(stResp.tds__User[i].tt__Username);
    return apcNames;
}

constexpr Row kGetUsers{"Input param invalid, pcUserID[%p] pulBufferLen[%p] pstUsersInfo[%p]", kNoUser,
                        "soap_call___tds__GetUsers fail"};
/* The need is a record per user of the answer; a fit leaves the length of the records
 * filled. */
constexpr LengthRow kUsersLength{"no enough memory, buffer size[%lu] less than need[%lu]", FitLength::Kept, kGetUsers};

/* The device's users into the caller's records, with the length protocol. */
ULONG read_users(const _tds__GetUsersResponse &stResp, ULONG *pulBufferLen, QX_SDK_ONVIF_USER_S *pstUsersInfo)
{
    const ULONG ulUsers = static_cast<ULONG>(stResp.__sizeUser > 0 ? stResp.__sizeUser : 0);
    // The count is widened before the multiplication, so a large answer cannot wrap to a small
    // need. Three users need 3 * 76 = 228 bytes, counted before any user is left out.
    return give_length(kUsersLength, pulBufferLen, static_cast<std::uint64_t>(ulUsers) * kUserRecordSize, [&] {
        std::vector<const char *> apcNames = device_names(stResp);
        ULONG ulFilled = 0;
        for (ULONG i = 0; i < ulUsers; ++i)
        {
            const tt__User &stFrom = stResp.tds__User[i];
            // As the slot follows ulFilled, a user left out leaves no hole and the next one takes
            // its place.
            QX_SDK_ONVIF_USER_S &stUser = pstUsersInfo[ulFilled];
            if (!stFrom.tt__Username)
                continue;
            // A name that would clash with another after shortening is left out, because the
            // caller could not tell the two accounts apart by it.
            if (!copy_distinct_name(stUser.szUserName, kNameSize, kNameMax, stFrom.tt__Username, apcNames))
            {
                QX_ONVIF_LOG(QX_SDK_LOG_WARNING, 0, "user name[%s] too long, left out", stFrom.tt__Username);
                continue;
            }
            // Name and level are what this loop writes; szPassword is not set from the answer.
            stUser.ulUserLevel = level_code(stFrom.tt__UserLevel);
            // The length returned below is built from this count: with one of three users left out
            // it is 2 * 76 = 152, less than the 228 that had to fit.
            ++ulFilled;
        }
        *pulBufferLen = static_cast<ULONG>(ulFilled * kUserRecordSize);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

/* A record whose cut name would equal another name of the records or of the device
 * (whose names a cut record would then change or delete), or whose level has no text. */
bool record_refused(const QX_SDK_ONVIF_USER_S *pstUsers, ULONG ulNum, ULONG ulIndex,
                    const std::vector<const char *> &apcDevice, const char **ppcWhy)
{
    const QX_SDK_ONVIF_USER_S &stUser = pstUsers[ulIndex];
    // This has to come before fill_user, which uses the level as an array index without checking
    // it again. The type is unsigned, so the upper bound is enough.
    if (stUser.ulUserLevel > kLevelExtended)
    {
        *ppcWhy = "user level";
        return true;
    }
    // A name that fits is sent as it stands and cannot become another one, so it is accepted here
    // even if a second record repeats it.
    if (!name_cut(stUser))
        return false;
    std::string strName = record_name(stUser);
    *ppcWhy = "user name too long";
    // From here strName is the 35-character form. If the device has a user of exactly that name,
    // the record would silently act on that account. *ppcWhy is already set at this point, so it
    // has a meaning only when the function returns true.
    for (const char *pcName : apcDevice)
        if (strName == pcName)
            return true;
    // The other records are compared in their sent form too, so two long names that differ only in
    // their last character refuse each other.
    for (ULONG j = 0; j < ulNum; ++j)
        if (j != ulIndex && record_name(pstUsers[j]) == strName)
            return true;
    // A cut name that meets no other is accepted and goes out shortened.
    return false;
}

/* One user of a Create or Set list, from the list's own context. */
bool fill_user(Call &call, const QX_SDK_ONVIF_USER_S &stUser, tt__User *pstOut)
{
    // stUser must have passed record_refused first, because the level is used directly as an index
    // below. The level text points to a constant and is not copied, so false can only mean that
    // one of the two copies failed.
    pstOut->tt__Username = call.text(stUser.szUserName, kNameSize);
    pstOut->tt__Password = call.text(stUser.szPassword, kPasswordSize);
    pstOut->tt__UserLevel = const_cast<char *>(kUserLevels[stUser.ulUserLevel]);
    return pstOut->tt__Username && pstOut->tt__Password;
}

// Takes room for ulNum users, since all records may end up in the same list, and starts the count
// at 0 for the caller to raise. With no users it still asks for one, so that null always means a
// failed allocation.
template <class Req> bool take_list(Call &call, ULONG ulNum, Req *pstReq)
{
    pstReq->__sizeUser = 0;
    pstReq->tds__User = call.alloc<tt__User>(ulNum ? ulNum : 1);
    return pstReq->tds__User != nullptr;
}
} // namespace
} // namespace onvif
} // namespace qx

using namespace qx::onvif;

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetUsers(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                    QX_SDK_ONVIF_USER_S *pstUsersInfo)
{
    if (!args_given(kGetUsers, pcUserID, {pulBufferLen, pstUsersInfo}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // The request has no fields to fill, so kNoFields stands where other calls build theirs.
    return exchange(kGetUsers, pcUserID, soap_call___tds__GetUsers, kNoFields,
                    [&](const _tds__GetUsersResponse &stResp) { return read_users(stResp, pulBufferLen, pstUsersInfo); });
}

/* The requests of a Set, each in a frame of its own. */
constexpr Row kSetUsersGet{nullptr, kNoUser, "soap_call___tds__GetUsers fail"};
// These rows have no text for invalid arguments, because SetUsers checks and logs its arguments
// itself.
constexpr Row kSetUsersChange{nullptr, kNoUser, "soap_call___tds__SetUser fail"};
constexpr Row kSetUsersCreate{nullptr, kNoUser, "soap_call___tds__CreateUsers fail"};

// Sorts the records by whether the device already has the name: known ones are changed, the others
// created. The device's users are read first, then the whole input is checked and divided, and
// only then is a change sent.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetUsers(const CHAR *pcUserID, ULONG ulBufferLen,
                                                    const QX_SDK_ONVIF_USER_S *pstUsersInfo)
{
    if (!pcUserID || !pstUsersInfo || ulBufferLen == 0)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
                     "Input param invalid, pcUserID[%p] ulBufferLen[%lu] pstUsersInfo[%p]",
                     static_cast<const void *>(pcUserID), static_cast<unsigned long>(ulBufferLen),
                     static_cast<const void *>(pstUsersInfo));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // A partial record at the end is ignored: 200 bytes give 2 users. Fewer than 76 bytes give
    // none, and the call then succeeds after reading the users, without sending a change.
    ULONG ulNum = static_cast<ULONG>(ulBufferLen / kUserRecordSize);

    /* A: the device's users; B: the users to change; C: the users to create. */
    Call callA(kSetUsersGet), callB(kSetUsersChange), callC(kSetUsersCreate);
    // The three are opened before the first request runs, so a failure to open one returns with
    // nothing changed on the device.
    ULONG ulRet = callA.open(pcUserID);
    if (ulRet == ERR_SDK_SUCCEED)
        ulRet = callB.open(pcUserID);
    if (ulRet == ERR_SDK_SUCCEED)
        ulRet = callC.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    _tds__GetUsers stGet{};
    _tds__GetUsersResponse stUsers{};
    ulRet = callA.run(soap_call___tds__GetUsers, stGet, stUsers);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;

    // The names point into stUsers, which therefore has to stay unchanged until the loop over the
    // records is done.
    std::vector<const char *> apcDevice = device_names(stUsers);
    _tds__SetUser stSet{};
    _tds__CreateUsers stCreate{};
    if (!take_list(callB, ulNum, &stSet) || !take_list(callC, ulNum, &stCreate))
        return QX_ONVIF_NO_MEMORY("malloc fail, size[%d] ", static_cast<int>(ulNum * sizeof(tt__User)));
    // One refused record ends the call while both lists are still unsent, so a bad entry never
    // leads to a partly applied input.
    for (ULONG i = 0; i < ulNum; ++i)
    {
        const char *pcWhy = "";
        if (record_refused(pstUsersInfo, ulNum, i, apcDevice, &pcWhy))
        {
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, %s, user[%lu]", pcWhy,
                         static_cast<unsigned long>(i));
            return ERR_SDK_INPUT_PARAM_INVALID;
        }
        // The match uses the name in its sent form, since that is what the device will compare.
        std::string strName = record_name(pstUsersInfo[i]);
        bool bExists = false;
        for (const char *pcName : apcDevice)
            bExists = bExists || strName == pcName;
        // The count serves as the next free index and is raised in the same step. If the device
        // knows "anna" but not "ben", anna becomes entry 0 of the Set list and ben entry 0 of the
        // Create list.
        bool bFilled = bExists ? fill_user(callB, pstUsersInfo[i], &stSet.tds__User[stSet.__sizeUser++])
                               : fill_user(callC, pstUsersInfo[i], &stCreate.tds__User[stCreate.__sizeUser++]);
        if (!bFilled)
            return QX_ONVIF_NO_MEMORY("malloc fail, size[%d] ", static_cast<int>(kNameSize));
    }

    // An empty list is not sent. Creation goes first; if it fails, the changes are not attempted,
    // but if the changes fail later, users already created stay, as nothing here removes them.
    if (stCreate.__sizeUser > 0)
    {
        _tds__CreateUsersResponse stResp{};
        ulRet = callC.run(soap_call___tds__CreateUsers, stCreate, stResp);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
    }
    if (stSet.__sizeUser > 0)
    {
        _tds__SetUserResponse stResp{};
        ulRet = callB.run(soap_call___tds__SetUser, stSet, stResp);
        if (ulRet != ERR_SDK_SUCCEED)
            return ulRet;
    }
    /* The session's own user: its later tokens carry the password just set. */
    const qx::Session &stSession = callA.session();
    // Reached only after the requests sent have succeeded, so a rejected password is not stored.
    // The result of store_password is ignored, because the accounts on the device are already
    // changed.
    for (ULONG i = 0; i < ulNum; ++i)
        if (record_name(pstUsersInfo[i]) ==
            std::string(stSession.stLoginInfo.szUserName,
                        strnlen(stSession.stLoginInfo.szUserName, sizeof stSession.stLoginInfo.szUserName)))
            (void)store_password(stSession, pstUsersInfo[i].szPassword, kPasswordSize - 1);
    return ERR_SDK_SUCCEED;
}

constexpr Row kDelUsers{nullptr, kNoUser, "soap_call___tds__DeleteUsers fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_DelUsers(const CHAR *pcUserID, ULONG ulBufferLen,
                                                    const QX_SDK_ONVIF_USER_S *pstUsersInfo)
{
    if (!pcUserID || !pstUsersInfo || ulBufferLen == 0)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
                     "Input param invalid, pcUserID[%p] ulBufferLen[%ul] pstUsersInfo[%p]",
                     static_cast<const void *>(pcUserID), static_cast<unsigned>(ulBufferLen),
                     static_cast<const void *>(pstUsersInfo));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Rounds down to whole records, as in SetUsers.
    ULONG ulNum = static_cast<ULONG>(ulBufferLen / kUserRecordSize);
    // Stricter than SetUsers: a name that fills its field is refused without asking the device,
    // because its shortened form could delete a different account. The check runs over all records
    // before the exchange, so one bad name means nobody is deleted.
    for (ULONG i = 0; i < ulNum; ++i)
        if (name_cut(pstUsersInfo[i]))
        {
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, %s, user[%lu]",
                         "user name too long", static_cast<unsigned long>(i));
            return ERR_SDK_INPUT_PARAM_INVALID;
        }
    return exchange(
        kDelUsers, pcUserID, soap_call___tds__DeleteUsers,
        [&](Call &call, _tds__DeleteUsers &stReq) {
            // At least one entry is requested, so that null means a failed allocation even when
            // there are no names.
            stReq.tds__Username = call.alloc<char *>(ulNum ? ulNum : 1);
            if (!stReq.tds__Username)
                return QX_ONVIF_NO_MEMORY("malloc fail, size[%d]", static_cast<int>(ulNum * sizeof(char *)));
            for (ULONG i = 0; i < ulNum; ++i)
            {
                // The check above has made sure that a terminator lies within the field, so the
                // name is complete.
                stReq.tds__Username[i] = call.text(pstUsersInfo[i].szUserName, kNameSize);
                if (!stReq.tds__Username[i])
                    return QX_ONVIF_NO_MEMORY("malloc fail, size[%d]", static_cast<int>(kNameSize));
            }
            // The count is set once the names are all in place, so it never covers an unfilled
            // entry.
            stReq.__sizeUsername = static_cast<int>(ulNum);
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        },
        kNotRead);
}

} // extern "C"
