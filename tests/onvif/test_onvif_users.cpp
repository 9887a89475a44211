/* The device's user accounts: the length protocol of the read, names cut to their
 * field, creating against changing, the session's own password, deleting. */
#include "onvif_fixture.h"

using OnvifUsersTest = OnvifTest;

namespace
{
// Cuts silently at the field's end and adds no terminator there: a text of 36 or more characters
// fills all 36 bytes. The tests of names that are too long rely on that, while shorter texts end
// at the zeros set by memset.
QX_SDK_ONVIF_USER_S user(const std::string &name, const std::string &password, ULONG level)
{
    QX_SDK_ONVIF_USER_S u;
    std::memset(&u, 0, sizeof u);
    std::memcpy(u.szUserName, name.data(), std::min(name.size(), sizeof u.szUserName));
    std::memcpy(u.szPassword, password.data(), std::min(password.size(), sizeof u.szPassword));
    u.ulUserLevel = level;
    return u;
}

// The length is bounded by the field because a name that fills it has no terminator to stop at.
std::string name_of(const QX_SDK_ONVIF_USER_S &u)
{
    return std::string(u.szUserName, strnlen(u.szUserName, sizeof u.szUserName));
}
} // namespace

TEST_F(OnvifUsersTest, TooSmallABufferGivesTheSizeForEveryUser)
{
    // With the admin account already on the device the list has three users, and three records of
    // 76 bytes make the 228 expected below.
    cam->with([](fakedev::OnvifState &s) {
        s.users.push_back({"op", "x", "Operator"});
        s.users.push_back({"viewer", "x", "User"});
    });
    // The length goes both ways: in, the bytes the buffer holds; out, the bytes that all records
    // need, or the bytes filled.
    ULONG len = 0;
    QX_SDK_ONVIF_USER_S users[3];
    EXPECT_EQ(QX_SDK_ONVIF_GetUsers(user_id.c_str(), &len, users), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, 228u);
    EXPECT_TRUE(Sink::get().logged("no enough memory, buffer size[0] less than need[228]"));
    // One byte short of three records is refused as a whole, not filled with the two that fit. The
    // length has to be set again because the failed call stored 228 in it.
    len = 227;
    EXPECT_EQ(QX_SDK_ONVIF_GetUsers(user_id.c_str(), &len, users), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, 228u);

    // The pattern marks bytes that the read leaves alone; the password check at the end of the
    // test looks for it.
    std::memset(users, 0x5A, sizeof users);
    len = sizeof users;
    ASSERT_EQ(QX_SDK_ONVIF_GetUsers(user_id.c_str(), &len, users), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, 228u);
    EXPECT_EQ(name_of(users[0]), "admin");
    // Level texts become numbers: Operator is 1 and User is 2 here, and the next test adds 3 for
    // Anonymous and 4 for Extended or an unknown text.
    EXPECT_EQ(users[0].ulUserLevel, 0u);
    EXPECT_EQ(name_of(users[1]), "op");
    EXPECT_EQ(users[1].ulUserLevel, 1u);
    EXPECT_EQ(name_of(users[2]), "viewer");
    EXPECT_EQ(users[2].ulUserLevel, 2u);
    EXPECT_EQ(static_cast<unsigned char>(users[2].szPassword[0]), 0x5Au) << "the password is not written";
}

/* Users without a name fill no record; names longer than the field are cut unless two
 * would then be equal; levels the device names otherwise read as Extended. */
TEST_F(OnvifUsersTest, WhatTheDeviceListsBecomesDistinctRecords)
{
    // Forty a's cut to 35 would equal another listed name, while 36 b's cut to 35 equal none.
    std::string long_a(40, 'a'), long_b(36, 'b');
    dev.on("GetUsers", [&](const fakedev::Request &) {
        auto u = [](const std::string &name, const std::string &level) {
            return "<tds:User>" + (name.empty() ? "" : "<tt:Username>" + name + "</tt:Username>") + "<tt:UserLevel>" +
                   level + "</tt:UserLevel></tds:User>";
        };
        // Six entries give four records: the nameless one and the 40 a's drop out.
        return fakedev::onvif_reply("<tds:GetUsersResponse>" + u("", "User") + u(long_a, "User") +
                                    u(std::string(35, 'a'), "Operator") + u(long_b, "Anonymous") +
                                    u("vendor", "Root") + u("ext", "Extended") + "</tds:GetUsersResponse>");
    });
    QX_SDK_ONVIF_USER_S users[6];
    // Room for six records, so the length coming back as four shows what was filled and not what
    // was offered.
    ULONG len = sizeof users;
    ASSERT_EQ(QX_SDK_ONVIF_GetUsers(user_id.c_str(), &len, users), ERR_SDK_SUCCEED);
    ASSERT_EQ(len, 4 * sizeof(QX_SDK_ONVIF_USER_S));
    // The uncut name wins although the longer one is listed before it, so the clash can't be
    // settled by order of arrival. Level 1 proves that this record is the Operator's and not a cut
    // copy of the User's.
    EXPECT_EQ(name_of(users[0]), std::string(35, 'a'));
    EXPECT_EQ(users[0].ulUserLevel, 1u);
    EXPECT_EQ(name_of(users[1]), std::string(35, 'b'));
    EXPECT_EQ(users[1].szUserName[35], '\0');
    EXPECT_EQ(users[1].ulUserLevel, 3u);
    EXPECT_EQ(name_of(users[2]), "vendor");
    // "Root" is not a level text the read knows, so it shares 4 with the real "Extended" below.
    EXPECT_EQ(users[2].ulUserLevel, 4u);
    EXPECT_EQ(users[3].ulUserLevel, 4u);
    EXPECT_TRUE(Sink::get().logged("user name[" + long_a + "] too long, left out"));
}

/* A name cut to its 35 characters ends before a character, never inside one. */
TEST_F(OnvifUsersTest, NamesAreCutBeforeACharacter)
{
    // The limit counts bytes. 34 a's and a two-byte character make 36, and a cut at 35 would keep
    // half of it, so the name ends at 34. 33 b's and a three-byte character also make 36, and that
    // name ends at 33.
    const std::string a34(34, 'a'), b33(33, 'b');
    cam->with([&](fakedev::OnvifState &s) {
        s.users.push_back({a34 + "\xC3\xBC", "x", "User"});
        s.users.push_back({b33 + "\xE2\x82\xAC", "x", "User"});
        s.users.push_back({"j\xC3\xBCrg", "x", "User"});
    });
    QX_SDK_ONVIF_USER_S users[4];
    ULONG len = sizeof users;
    ASSERT_EQ(QX_SDK_ONVIF_GetUsers(user_id.c_str(), &len, users), ERR_SDK_SUCCEED);
    ASSERT_EQ(len, sizeof users);
    EXPECT_EQ(name_of(users[1]), a34);
    EXPECT_EQ(name_of(users[2]), b33);
    EXPECT_EQ(name_of(users[3]), "j\xC3\xBCrg") << "a name that fits is kept as it is";
}

TEST_F(OnvifUsersTest, ExistingNamesAreChangedAndTheOthersCreated)
{
    // Names are compared with their case: "Op" exists and is changed, while "op" counts as a new
    // user.
    cam->with([](fakedev::OnvifState &s) { s.users.push_back({"Op", "old", "Operator"}); });
    QX_SDK_ONVIF_USER_S users[3] = {user("Op", "new", 2), user("op", "pw", 1), user("third", "3", 3)};
    // The 10 extra bytes hold no whole record and are ignored: 238 / 76 gives 3.
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof users + 10, users), ERR_SDK_SUCCEED);
    // The list is read first to tell new names from existing ones. All new users then share one
    // request, which goes out before the change.
    EXPECT_EQ(onvif_operations(), (std::vector<std::string>{"GetUsers", "CreateUsers", "SetUser"}));
    EXPECT_EQ(last_outline("CreateUsers"),
              "tds:CreateUsers(tds:User(tt:Username=op,tt:Password=pw,tt:UserLevel=Operator),"
              "tds:User(tt:Username=third,tt:Password=3,tt:UserLevel=Anonymous))");
    EXPECT_EQ(last_outline("SetUser"), "tds:SetUser(tds:User(tt:Username=Op,tt:Password=new,tt:UserLevel=User))");
    for (const fakedev::Request &r : onvif_requests())
        expect_standard(r);
}

TEST_F(OnvifUsersTest, WholeRecordsOnly)
{
    QX_SDK_ONVIF_USER_S users[2] = {user("one", "1", 1), user("two", "2", 1)};
    // 100 bytes hold one record of 76 and a rest of 24, so "two" is never sent.
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), 100, users), ERR_SDK_SUCCEED);
    EXPECT_EQ(last_outline("CreateUsers"), "tds:CreateUsers(tds:User(tt:Username=one,tt:Password=1,tt:UserLevel=Operator))");
    dev.clear();
    // 75 bytes hold no whole record: the call reads the list, finds nothing to send and still
    // succeeds.
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), 75, users), ERR_SDK_SUCCEED);
    EXPECT_EQ(onvif_operations(), std::vector<std::string>{"GetUsers"});
    // A length of zero is refused before any request, unlike 75; the list of operations checked
    // below has not grown.
    EXPECT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), 0, users), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_ONVIF_DelUsers(user_id.c_str(), 0, users), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(onvif_operations(), std::vector<std::string>{"GetUsers"});
}

/* The session's own new password signs its later calls; another user's leaves it. */
TEST_F(OnvifUsersTest, TheSessionsOwnPasswordFollowsItsChange)
{
    cam->with([](fakedev::OnvifState &s) { s.users.push_back({"other", "o", "User"}); });
    QX_SDK_ONVIF_USER_S other = user("other", "changed", 2);
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof other, &other), ERR_SDK_SUCCEED);
    // Any later signed call would do; the reboot shows which password the session uses now.
    ASSERT_EQ(QX_SDK_ONVIF_Reboot(user_id.c_str()), ERR_SDK_SUCCEED);
    expect_standard(last("SystemReboot"), "admin");

    // Forty characters fill the 36-byte field without a terminator, and 35 of them are sent. The
    // session has to keep the same cut text as the device, or its next call would be signed with a
    // password the device does not hold.
    QX_SDK_ONVIF_USER_S own = user("admin", std::string(40, 'p'), 0);
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof own, &own), ERR_SDK_SUCCEED);
    std::string sent(35, 'p');
    EXPECT_EQ(cam->state().users[0].password, sent);
    dev.clear();
    ASSERT_EQ(QX_SDK_ONVIF_Reboot(user_id.c_str()), ERR_SDK_SUCCEED);
    expect_standard(last("SystemReboot"), sent);
    QX_SDK_USER_INFO_S *info = QX_SDK_GetUserByUserID(user_id.c_str());
    ASSERT_NE(info, nullptr);
    // The stored login record is read under the user state's mutex, which stays held to the end of
    // the test.
    qx::Lock state(gpstUserStateMutex);
    EXPECT_EQ(std::string(info->stLoginInfo.szPassword), sent);
}

/* Creating and changing are two device calls: a failed creation sends no change and
 * keeps the stored password. */
TEST_F(OnvifUsersTest, AFailedCreationStopsBeforeTheChange)
{
    dev.on("CreateUsers", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:Action", "ter:TooManyUsers"); });
    // "admin" exists and would be changed, "new" has to be created first; the device's fault for
    // the creation comes back as ERR_SDK_USER_FULL.
    QX_SDK_ONVIF_USER_S users[2] = {user("admin", "newpass", 0), user("new", "n", 1)};
    EXPECT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof users, users), ERR_SDK_USER_FULL);
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__CreateUsers fail"));
    EXPECT_EQ(onvif_operations(), (std::vector<std::string>{"GetUsers", "CreateUsers"}));
    ASSERT_EQ(QX_SDK_ONVIF_Reboot(user_id.c_str()), ERR_SDK_SUCCEED); /* still signed with the old password */
}

/* A name that fills its field would be sent cut: refused where the cut name is another
 * user's, and always for a deletion; a level without a text is refused too. */
TEST_F(OnvifUsersTest, NamesThatWouldCollideWhenCutAreRefused)
{
    std::string n35(35, 'u');
    cam->with([&](fakedev::OnvifState &s) { s.users.push_back({n35, "x", "User"}); });
    // Cut to 35 characters this name is the existing user's. Sending it would change that user's
    // password instead of creating a new account.
    QX_SDK_ONVIF_USER_S clash = user(n35 + "X", "p", 2);
    EXPECT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof clash, &clash), ERR_SDK_INPUT_PARAM_INVALID);
    // Neither name is on the device; the clash is between two records of the same call, the first
    // one becoming the second when cut.
    QX_SDK_ONVIF_USER_S pair[2] = {user(std::string(35, 'w') + "1", "p", 2), user(std::string(35, 'w'), "p", 2)};
    EXPECT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof pair, pair), ERR_SDK_INPUT_PARAM_INVALID);
    // Levels 0 to 4 stand for texts in the tests above; 5 has none to send.
    QX_SDK_ONVIF_USER_S level = user("fine", "p", 5);
    EXPECT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof level, &level), ERR_SDK_INPUT_PARAM_INVALID);
    // Each refusal comes after the list was read and before anything is created or changed.
    EXPECT_EQ(onvif_operations(), (std::vector<std::string>{"GetUsers", "GetUsers", "GetUsers"}));
    EXPECT_EQ(QX_SDK_ONVIF_DelUsers(user_id.c_str(), sizeof clash, &clash), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(dev.count("DeleteUsers"), 0u);

    // The same kind of cut is accepted here because no other user has the 35 z's.
    QX_SDK_ONVIF_USER_S alone = user(std::string(36, 'z'), "p", 2);
    ASSERT_EQ(QX_SDK_ONVIF_SetUsers(user_id.c_str(), sizeof alone, &alone), ERR_SDK_SUCCEED);
    EXPECT_EQ(last_outline("CreateUsers"),
              "tds:CreateUsers(tds:User(tt:Username=" + std::string(35, 'z') + ",tt:Password=p,tt:UserLevel=User))");
}

TEST_F(OnvifUsersTest, DeletingSendsEveryName)
{
    cam->with([](fakedev::OnvifState &s) {
        s.users.push_back({"a", "x", "User"});
        s.users.push_back({"b", "x", "User"});
    });
    // Deleting looks at the names only: level 9, which has no text, does no harm here, and the
    // password is not sent.
    QX_SDK_ONVIF_USER_S users[2] = {user("a", "", 0), user("b", "ignored", 9)};
    ASSERT_EQ(QX_SDK_ONVIF_DelUsers(user_id.c_str(), sizeof users, users), ERR_SDK_SUCCEED);
    EXPECT_EQ(last_outline("DeleteUsers"), "tds:DeleteUsers(tds:Username=a,tds:Username=b)");
    EXPECT_EQ(cam->state().users.size(), 1u);
    // Both names are gone after the first call, so the second gets the device's fault, returned as
    // ERR_SDK_USER_NOT_EXIST.
    EXPECT_EQ(QX_SDK_ONVIF_DelUsers(user_id.c_str(), sizeof users, users), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__DeleteUsers fail"));
}
