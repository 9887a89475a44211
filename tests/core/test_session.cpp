/* Login, logout, DDNS logout, the capability text and the password coding, against the
 * fake camera. */
#include "core_fixture.h"
#include "qx_sdk_password.h"

#include <set>

namespace
{
/* The login record of a request, as the device parses it. */
const fakedev::Node *login_member(const fakedev::Node &op, const char *field)
{
    // Null comes back both when the record is missing and when only the field is, so a result must
    // be checked before it is read.
    const fakedev::Node *info = op.child("pstUserLoginInfo");
    return info ? info->child(field) : nullptr;
}
} // namespace

using SessionTest = CoreTest;

// The password is coded on its way into the request; the caller's record comes back with the user
// ID filled in and its password still readable.
TEST_F(SessionTest, LoginSendsTheCodedPasswordAndTheCallerKeepsThePlainOne)
{
    QX_SDK_USER_LOGIN_INFO_S st = login_record("admin");
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    EXPECT_STREQ(st.szUserID, "1001");
    EXPECT_STREQ(st.szPassword, "admin");
    EXPECT_EQ(st.usServerPort, dev.port());

    auto reqs = dev.requests("SDK-Login");
    ASSERT_EQ(reqs.size(), 1u);
    fakedev::Node op = reqs[0].operation_node();
    ASSERT_EQ(op.child_names(), std::vector<std::string>{"pstUserLoginInfo"});
    // The names are compared as a list, so the order of the members in the request is checked
    // along with their presence.
    EXPECT_EQ(op.child("pstUserLoginInfo")->child_names(),
              (std::vector<std::string>{"szUserName", "szPassword", "szUserID", "szServerIP", "usServerPort"}));
    const fakedev::Node *pw = login_member(op, "szPassword");
    ASSERT_NE(pw, nullptr);
    // The field goes out as its whole array of 64 items, however short the text in it is.
    EXPECT_EQ(pw->children.size(), 64u);
    std::string coded = pw->item_text();
    // Each plain character becomes two coded ones, so the 5 of "admin" give 10.
    EXPECT_EQ(coded.size(), 10u);
    std::string plain;
    // The fake camera's own decoder is used here, so the check does not rest on the library's
    // decoder agreeing with its encoder.
    ASSERT_TRUE(fakedev::decode_password(coded, &plain));
    EXPECT_EQ(plain, "admin");
    EXPECT_EQ(login_member(op, "usServerPort")->text, std::to_string(dev.port()));
    EXPECT_TRUE(Sink::get().logged("Login Succeed: szUserName[admin], szUserID[1001], szServerIP[127.0.0.1]."));

    /* the session record keeps the plain password and the address the device reported */
    QX_SDK_USER_INFO_S *user = QX_SDK_GetUserByUserID("1001");
    ASSERT_NE(user, nullptr);
    EXPECT_STREQ(user->stLoginInfo.szPassword, "admin");
    EXPECT_STREQ(user->szClientIP, "127.0.0.1");
    // A new session must start with its subscription slots carrying the free marker, or a later
    // subscription could take one for occupied.
    for (const QX_SDK_SUBSCRIBE_SLOT_S &slot : user->astSubscribe)
        EXPECT_EQ(slot.ulInstance, qx::kSubscribeFree);
}

// Two coded characters per plain one make 32 the limit: 32 give 64 and fill the field, 33 would
// need 66. The empty password is no failure; it travels as a fixed marker text.
TEST_F(SessionTest, PasswordLengthsAtTheLimits)
{
    struct
    {
        std::string password;
        ULONG result;
        std::string coded_on_wire; /* "" : not checked */
    } cases[] = {
        {"", ERR_SDK_SUCCEED, "voidentryxyz"},
        {std::string(32, 'p'), ERR_SDK_SUCCEED, ""},
        {std::string(33, 'p'), ERR_SDK_COMMON_FAIL, ""},
    };
    for (auto &c : cases)
    {
        cfg.password = c.password;
        // The camera is installed again so that it expects this round's password, and its request
        // list is emptied so that the counts belong to this round.
        fakedev::install_camera(dev, cfg);
        dev.clear();
        QX_SDK_USER_LOGIN_INFO_S st = login_record(c.password);
        EXPECT_EQ(QX_SDK_Login(&st), c.result) << c.password.size();
        // The read is bounded by the field size, so it does not depend on a terminator being
        // there.
        EXPECT_EQ(std::string(st.szPassword, strnlen(st.szPassword, sizeof st.szPassword)), c.password);
        if (c.result != ERR_SDK_SUCCEED)
        {
            // The coding fails before the request is built, so the device must not have seen a
            // login at all.
            EXPECT_EQ(dev.count("SDK-Login"), 0u) << "refused before anything is sent";
            EXPECT_TRUE(Sink::get().logged("Encrypt Password Failed."));
            continue;
        }
        fakedev::Node op = dev.requests("SDK-Login").at(0).operation_node();
        const fakedev::Node *pw = login_member(op, "szPassword");
        ASSERT_NE(pw, nullptr);
        if (!c.coded_on_wire.empty())
        {
            EXPECT_EQ(pw->item_text(), c.coded_on_wire);
        }
        // At the limit no item is left for a terminator, so a receiver has to stop at the field's
        // end and not at a zero.
        if (c.password.size() == 32)
        {
            std::vector<int> items = pw->items();
            ASSERT_EQ(items.size(), 64u);
            for (int v : items)
                EXPECT_NE(v, 0) << "64 coded characters fill the field";
        }
        // Ends the session, so that the next round does not start with one still open.
        EXPECT_EQ(QX_SDK_Logout(st.szUserID), ERR_SDK_SUCCEED);
    }
}

TEST_F(SessionTest, AddressesThatAreNoDottedIpv4AreRefusedBeforeSending)
{
    // Besides texts that are no address, the list holds the two extreme addresses and one with a
    // leading zero in a part; these are refused as well.
    for (const char *ip : {"0.0.0.0", "255.255.255.255", "camera.local", "1.2.3", "", "01.2.3.4"})
    {
        QX_SDK_USER_LOGIN_INFO_S st = login_record();
        // Cleared first, so that nothing of the longer default address remains behind a shorter
        // text.
        std::memset(st.szServerIP, 0, sizeof st.szServerIP);
        std::strcpy(st.szServerIP, ip);
        EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_COMMON_FAIL) << ip;
        EXPECT_TRUE(Sink::get().logged(std::string("szServerIP[") + ip + "] is invalid ip addr.")) << ip;
    }
    // One check after the loop covers the whole list: none of the addresses led to a request.
    EXPECT_EQ(dev.count("SDK-Login"), 0u);
    // A missing record is a wrong parameter and has a code of its own, unlike a record with a bad
    // address.
    EXPECT_EQ(QX_SDK_Login(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(SessionTest, RefusedLoginGivesTheDeviceCodeAndLeavesTheRecord)
{
    QX_SDK_USER_LOGIN_INFO_S st = login_record("wrong");
    // The device's fault is translated into the library's code for a wrong password, not reduced
    // to the common failure.
    EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_PASSWORD_INVALID);
    EXPECT_STREQ(st.szPassword, "wrong");
    EXPECT_STREQ(st.szUserID, "");
    EXPECT_TRUE(Sink::get().logged("Login Failed: szUserName[admin], szServerIP[127.0.0.1]."));
    // A refused login must not leave an entry in the table, not even under the ID this camera
    // would have issued.
    EXPECT_EQ(QX_SDK_GetUserByUserID("1001"), nullptr);
}

TEST_F(SessionTest, PortZeroMeansPort81AlsoWhenTheLoginFails)
{
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    st.usServerPort = 0;
    /* nothing answers on port 81 of the loopback here: the login fails, the port stays 81 */
    ULONG ret = QX_SDK_Login(&st);
    // The default is written into the caller's record, and it stays there whatever the outcome, so
    // this is checked before the test may skip.
    EXPECT_EQ(st.usServerPort, 81);
    if (ret == ERR_SDK_SUCCEED)
        GTEST_SKIP() << "something answers on 127.0.0.1:81";
    EXPECT_TRUE(Sink::get().logged("szServerAddr[http://127.0.0.1:81] "));
}

// The device answers without a fault here. The library still has to refuse, because an empty ID
// could not name the session in later calls.
TEST_F(SessionTest, AnEmptyUserIdFromTheDeviceIsAFailedLogin)
{
    dev.on("SDK-Login", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" + fakedev::char_array("szUserID", "", 48) +
                                    "</QX-SDK-USER-LOGIN-INFO-S>");
    });
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_COMMON_FAIL);
    // The empty text must not match an unused entry of the table either.
    EXPECT_EQ(QX_SDK_GetUserByUserID(""), nullptr);
}

TEST_F(SessionTest, AUserIdFillingTheWholeFieldIsCutTo47Characters)
{
    // 48 characters take up the whole field and leave no place for the terminator, so the last one
    // gives way to it.
    std::string id(48, 'x');
    dev.on("SDK-Login", [id](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" + fakedev::char_array("szUserID", id, 48) +
                                    "</QX-SDK-USER-LOGIN-INFO-S>");
    });
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    EXPECT_EQ(std::string(st.szUserID), std::string(47, 'x'));
    // The table holds the cut ID too, so what the caller got back finds the session.
    EXPECT_NE(QX_SDK_GetUserByUserID(std::string(47, 'x').c_str()), nullptr);
}

TEST_F(SessionTest, AFullTableEndsTheNewSessionOnTheDevice)
{
    std::atomic<int> next{0};
    dev.on("SDK-Login", [&next](const fakedev::Request &) {
        // A new ID for each login, from "u0" on, keeps the rule about IDs already held out of this
        // test; only the room in the table matters.
        std::string id = "u" + std::to_string(next++);
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" + fakedev::char_array("szUserID", id, 48) +
                                    fakedev::char_array("szServerIP", "127.0.0.1", 64) + "</QX-SDK-USER-LOGIN-INFO-S>");
    });
    // Accepts whatever ID is sent, since the IDs of this test are not the camera's configured one.
    dev.on("SDK-Logout", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<SDK-LogoutResponse><plResult>0</plResult></SDK-LogoutResponse>");
    });
    for (int i = 0; i < 256; ++i) /* the table's entries */
    {
        QX_SDK_USER_LOGIN_INFO_S st = login_record();
        ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED) << i;
    }
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    // This login gets "u256" from the device but no entry. The library must log it out again, or
    // the device would keep a session that the caller cannot name.
    EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_USER_FULL);
    auto logouts = dev.requests("SDK-Logout");
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_EQ(logouts[0].operation_node().child("pcUserID")->text, "u256");
    EXPECT_TRUE(Sink::get().logged("Add user to list fail: szUserName[admin], szUserID[u256], szServerIP[127.0.0.1]."));

    /* a freed entry is taken by the next login */
    ASSERT_EQ(QX_SDK_Logout("u17"), ERR_SDK_SUCCEED);
    st = login_record();
    EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    // The entries were filled in order, so "u17" sat at index 17. The refused login used up
    // "u256", hence the one that takes the freed entry is "u257".
    EXPECT_EQ(QX_SDK_GetUserByUserID("u257"), &gastUserList[17].stUserInfo);
}

/* Two cameras of one firmware may issue the same user ID: the ID keeps naming the session
 * that has it, and the second camera's session is ended there again. */
TEST_F(SessionTest, AUserIdHeldWithAnotherDeviceIsRefusedAndEndedOnTheNewDevice)
{
    const std::string id = login();
    fakedev::Device other; /* another port of the same address: another device */
    // The same configuration makes this camera issue the same user ID as the first one.
    fakedev::install_camera(other, cfg);
    QX_SDK_USER_LOGIN_INFO_S st = login_record();
    st.usServerPort = other.port();
    EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_COMMON_FAIL);
    EXPECT_STREQ(st.szUserID, "") << "the refused ID is not handed out";
    EXPECT_TRUE(Sink::get().logged("User ID held by a session with another device: szUserID[1001], "
                                   "szServerIP[127.0.0.1], usServerPort[" +
                                   std::to_string(other.port()) + "]."));
    EXPECT_TRUE(Sink::get().logged("Add user to list fail: szUserName[admin], szUserID[1001], szServerIP[127.0.0.1]."));
    auto logouts = other.requests("SDK-Logout");
    ASSERT_EQ(logouts.size(), 1u);
    EXPECT_EQ(logouts[0].operation_node().child("pcUserID")->text, id);
    // The clean-up logout must go to the new camera only. Sent to the first one, it would end the
    // session that rightly holds the ID.
    EXPECT_EQ(dev.count("SDK-Logout"), 0u);

    /* the ID still reaches the first camera, and nothing else */
    other.clear();
    ULONG len = 100;
    std::vector<CHAR> buf(len);
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(dev.count("SDK-GetCapability"), 1u);
    EXPECT_TRUE(other.requests().empty());
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), &gastUserList[0].stUserInfo);
    // The refused login must not leave a second entry claimed.
    EXPECT_EQ(gastUserList[1].bUsed.load(), 0);

    /* once the first session has ended, the other camera may have the ID */
    ASSERT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    // The record is built anew, because the failed attempt has been through it.
    st = login_record();
    st.usServerPort = other.port();
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    EXPECT_STREQ(st.szUserID, "1001");
    // The previous call wrote the needed size into len, so it is set back to the buffer's size.
    len = 100;
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(other.count("SDK-GetCapability"), 1u);
}

TEST_F(SessionTest, OfTwoDevicesLoggingInAtOnceWithOneUserIdOneGetsIt)
{
    fakedev::Device other;
    fakedev::install_camera(other, cfg);
    // Repeated because the order in which the two logins reach the table differs from run to run;
    // either may win, and both outcomes are accepted.
    for (int round = 0; round < 10; ++round)
    {
        dev.clear();
        other.clear();
        // Each thread writes its own element, and the results are read only after the join.
        ULONG aulRet[2] = {0, 0};
        std::thread second([&] {
            QX_SDK_USER_LOGIN_INFO_S st = login_record();
            st.usServerPort = other.port();
            aulRet[1] = QX_SDK_Login(&st);
        });
        QX_SDK_USER_LOGIN_INFO_S st = login_record();
        aulRet[0] = QX_SDK_Login(&st);
        second.join();
        // Exactly one success and one common failure are required: two successes would mean a
        // shared ID, two failures that neither camera got it.
        const bool bFirstWon = aulRet[0] == ERR_SDK_SUCCEED && aulRet[1] == ERR_SDK_COMMON_FAIL;
        const bool bSecondWon = aulRet[1] == ERR_SDK_SUCCEED && aulRet[0] == ERR_SDK_COMMON_FAIL;
        ASSERT_TRUE(bFirstWon || bSecondWon) << round << ": " << aulRet[0] << " " << aulRet[1];
        fakedev::Device &loser = bFirstWon ? other : dev;
        fakedev::Device &winner = bFirstWon ? dev : other;
        // The loser's logout was sent from inside its failed login. The winner's comes from the
        // explicit logout below, so each camera sees one per round.
        EXPECT_EQ(loser.count("SDK-Logout"), 1u) << round;
        ASSERT_EQ(QX_SDK_Logout("1001"), ERR_SDK_SUCCEED);
        EXPECT_EQ(winner.count("SDK-Logout"), 1u) << round;
        // The ID must be free again, or both logins of the next round would be refused or the
        // result settled beforehand.
        EXPECT_EQ(QX_SDK_GetUserByUserID("1001"), nullptr) << round;
    }
}

TEST_F(SessionTest, ConcurrentLoginsNeverShareAnEntry)
{
    // Atomic, because logins arriving together may be answered at the same time.
    std::atomic<int> next{0};
    dev.on("SDK-Login", [&next](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-USER-LOGIN-INFO-S>" +
                                    fakedev::char_array("szUserID", "c" + std::to_string(next++), 48) +
                                    "</QX-SDK-USER-LOGIN-INFO-S>");
    });
    std::vector<std::thread> threads;
    // Sized before the threads start: each writes only its own string, and the vector never moves
    // while they run.
    std::vector<std::string> ids(16);
    for (int t = 0; t < 16; ++t)
        threads.emplace_back([&, t] {
            QX_SDK_USER_LOGIN_INFO_S st = login_record();
            if (QX_SDK_Login(&st) == ERR_SDK_SUCCEED)
                ids[t] = st.szUserID;
        });
    for (auto &th : threads)
        th.join();
    // A set of entry addresses: two sessions placed in one entry would count once and bring the
    // size below 16.
    std::set<const QX_SDK_USER_INFO_S *> entries;
    for (const std::string &id : ids)
    {
        ASSERT_FALSE(id.empty());
        const QX_SDK_USER_INFO_S *u = QX_SDK_GetUserByUserID(id.c_str());
        ASSERT_NE(u, nullptr) << id;
        entries.insert(u);
    }
    EXPECT_EQ(entries.size(), 16u);
}

TEST_F(SessionTest, LogoutEndsTheSessionEvenWhenTheDeviceIsGone)
{
    std::string id = login();
    QX_SDK_STREAM_RECORD_S rec;
    std::memset(&rec, 0, sizeof rec);
    // A stream is recorded under the session, so that the test can see whether ending the session
    // clears it too.
    rec.ulStreamHandle = 7;
    std::strcpy(rec.szUserID, id.c_str());
    std::strcpy(rec.szDevStream, "s1");
    ASSERT_EQ(QX_SDK_AddStream2List(&rec), ERR_SDK_SUCCEED);

    dev.go_silent(true);
    // Still a success: the entry is removed whether or not the device answers, and the failed
    // request shows only in the log.
    EXPECT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_Logout fail, pcUserID[1001] "));
    CHAR dev_stream[48];
    // Handle 7 was known before the logout, so this failure shows that the stream records went
    // with the session.
    EXPECT_EQ(QX_SDK_GetDevStreamByHandle(7, dev_stream), ERR_SDK_COMMON_FAIL) << "its streams are gone too";

    EXPECT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_USER_NOT_EXIST);
    // A null ID is treated here as an unknown user, whereas the DDNS logout reports a null as a
    // wrong parameter.
    EXPECT_EQ(QX_SDK_Logout(nullptr), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[1001] "));
}

TEST_F(SessionTest, LogoutSendsTheUserId)
{
    std::string id = login();
    ASSERT_EQ(QX_SDK_Logout(id.c_str()), ERR_SDK_SUCCEED);
    auto reqs = dev.requests("SDK-Logout");
    ASSERT_EQ(reqs.size(), 1u);
    // The user ID is the operation's only parameter; an added one would fail this comparison.
    EXPECT_EQ(reqs[0].operation_node().child_names(), std::vector<std::string>{"pcUserID"});
    EXPECT_EQ(reqs[0].operation_node().child("pcUserID")->text, id);
}

TEST_F(SessionTest, DdnsLogoutKeepsTheSession)
{
    EXPECT_EQ(QX_SDK_DDNSLogout(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DDNSLogout("nobody"), ERR_SDK_USER_NOT_EXIST);
    std::string id = login();
    EXPECT_EQ(QX_SDK_DDNSLogout(id.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(dev.count("SDK-DDNSLogout"), 1u);
    // Only the plain logout ends a session; after this call the ID must go on working.
    EXPECT_NE(QX_SDK_GetUserByUserID(id.c_str()), nullptr);
    dev.on("SDK-DDNSLogout", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
    // The device's failure is passed on here, unlike in the plain logout, which succeeds even when
    // the device does not answer.
    EXPECT_EQ(QX_SDK_DDNSLogout(id.c_str()), ERR_SDK_COMMON_FAIL);
}

/* ------------------------------------------------------------------------- */
/* The capability text and its length protocol                               */
/* ------------------------------------------------------------------------- */

TEST_F(SessionTest, CapabilityBufferLengthProtocol)
{
    std::string id = login();
    // The needed size counts the terminator, one more than the text's length.
    const ULONG need = static_cast<ULONG>(cfg.capability.size() + 1);

    ULONG len = 0;
    // With a length of 0 a null buffer is allowed, which is how a caller asks for the size before
    // it allocates.
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 3, &len, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, need);

    std::vector<CHAR> buf(need, 'z');
    // One byte short is the closest refusal: the whole need is reported and no partial text is
    // written.
    len = need - 1;
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 3, &len, buf.data()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, need);
    EXPECT_EQ(buf[0], 'z') << "a refused buffer is not touched";

    len = need;
    ASSERT_EQ(QX_SDK_GetCapability(id.c_str(), 3, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, need);
    EXPECT_EQ(std::string(buf.data()), cfg.capability);

    len = need + 10;
    // A null buffer is refused once the length says there is room, because the copy would then
    // have to write. The request recorded last carries need + 10, so the device was asked before
    // this refusal.
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 3, &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);

    /* the request carries the type and the caller's length, in this order */
    fakedev::Node op = dev.requests("SDK-GetCapability").back().operation_node();
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulCapType", "ulLen"}));
    EXPECT_EQ(op.child("ulCapType")->text, "3");
    EXPECT_EQ(op.child("ulLen")->text, std::to_string(need + 10));

    EXPECT_EQ(QX_SDK_GetCapability(nullptr, 3, &len, buf.data()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 3, nullptr, buf.data()), ERR_SDK_INPUT_PARAM_INVALID);
    // A null ID is a wrong parameter, a well-formed but unknown one is a missing user.
    EXPECT_EQ(QX_SDK_GetCapability("nobody", 3, &len, buf.data()), ERR_SDK_USER_NOT_EXIST);
}

TEST_F(SessionTest, CapabilityAnswersThatDisagreeWithThemselves)
{
    std::string id = login();
    auto answer = [this](const std::string &content) {
        // The text is captured by value because the handler runs long after this helper has
        // returned.
        dev.on("SDK-GetCapability", [content](const fakedev::Request &) {
            return fakedev::Reply::soap("<QX-SDK-GET-DATA-S>" + content + "</QX-SDK-GET-DATA-S>");
        });
    };

    /* a stated length of 0xFFFFFFFF: the size needed does not wrap to 0 */
    answer("<ulDataLen>4294967295</ulDataLen><pcData>abc</pcData>");
    ULONG len = 4096;
    std::vector<CHAR> buf(4096, 'z');
    // The stated length plus a terminator is 0x100000000. Held in 32 bits it would be 0 and fit
    // any buffer; it has to be refused and reported as 0xFFFFFFFF.
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, 0xFFFFFFFFu);
    EXPECT_EQ(buf[0], 'z');

    /* a missing text reads as empty: the stated length comes back zero-filled */
    answer("<ulDataLen>5</ulDataLen>");
    // Five stated characters and the terminator make 6, an exact fit.
    len = 6;
    ASSERT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, 6u);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buf[i], 0) << i;
    EXPECT_EQ(buf[6], 'z') << "nothing beyond the needed size";

    /* a text longer than stated is cut at the stated length */
    answer("<ulDataLen>2</ulDataLen><pcData>abcdef</pcData>");
    // Two stated characters and the terminator make 3. The stated length rules, not the six
    // characters sent, so the copy stays within the size reported to the caller.
    len = 3;
    ASSERT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(std::string(buf.data()), "ab");

    /* a device fault is the call's result */
    dev.on("SDK-GetCapability", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:sdk user invalid"); });
    len = 100;
    // The device's fault text is translated into the library's code for an unknown user.
    EXPECT_EQ(QX_SDK_GetCapability(id.c_str(), 0, &len, buf.data()), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_GetCapability fail, pcUserID[1001] "));
}

/* ------------------------------------------------------------------------- */
/* The password text coding                                                  */
/* ------------------------------------------------------------------------- */

TEST(PasswordCoding, RoundTripsEveryPrintablePasswordUpTo35Characters)
{
    std::string all;
    // The 95 printable characters in order, as the stock from which the passwords are cut.
    for (int c = 0x20; c <= 0x7E; ++c)
        all += static_cast<char>(c);
    // At 35 characters the coded text takes 70 bytes and a terminator, within the 80 of coded, and
    // the decoded one fills the 36 of back exactly.
    for (size_t len = 1; len <= 35; ++len)
    {
        // Moving on by 7 varies the characters and their positions without trying each substring.
        for (size_t start = 0; start + len <= all.size(); start += 7)
        {
            std::string pw = all.substr(start, len);
            char coded[80];
            ASSERT_EQ(QX_SDK_EncryptPassword(coded, pw.c_str(), static_cast<ULONG>(len), sizeof coded), 0u);
            ASSERT_EQ(std::strlen(coded), 2 * len);
            // The coded text has to stay printable, since it travels as text in the request.
            for (size_t i = 0; i < 2 * len; ++i)
                ASSERT_TRUE(coded[i] >= 0x20 && coded[i] <= 0x7E);
            char back[36];
            ASSERT_EQ(QX_SDK_DecryptPassword(coded, back), 0u) << pw;
            EXPECT_EQ(std::string(back), pw);
            std::string device_view;
            ASSERT_TRUE(fakedev::decode_password(coded, &device_view));
            EXPECT_EQ(device_view, pw) << "the device reads what the library wrote";
        }
    }
}

TEST(PasswordCoding, LimitsAndMarker)
{
    char out[80];
    EXPECT_EQ(QX_SDK_EncryptPassword(out, "", 0, sizeof out), 0u);
    // The marker holds letters beyond "p", which coded text never contains, so it cannot be
    // mistaken for a coded password. The decoder must therefore compare with it before it checks
    // the letters.
    EXPECT_STREQ(out, "voidentryxyz");
    // Three characters need 2 * 3 + 1 = 7 bytes, so 6 is one short.
    EXPECT_EQ(QX_SDK_EncryptPassword(out, "abc", 3, 6), static_cast<ULONG>(-1)) << "needs 2n + 1 bytes";
    EXPECT_EQ(QX_SDK_EncryptPassword(nullptr, "abc", 3, 80), static_cast<ULONG>(-1));

    char back[36];
    // Filled with a visible byte, so that the zeros found afterwards must have come from the call.
    std::memset(back, 'x', sizeof back);
    EXPECT_EQ(QX_SDK_DecryptPassword("voidentryxyz", back), 0u);
    // The marker clears the whole output, not just its first byte, so a caller must supply all 36
    // bytes.
    for (char c : back)
        EXPECT_EQ(c, 0);
    // 72 coded characters would give 36 plain ones and leave no byte for the terminator.
    EXPECT_EQ(QX_SDK_DecryptPassword(std::string(72, 'a').c_str(), back), static_cast<ULONG>(-1));
    // An odd length cannot be split into pairs.
    EXPECT_EQ(QX_SDK_DecryptPassword("abc", back), static_cast<ULONG>(-1));
    EXPECT_EQ(QX_SDK_DecryptPassword(nullptr, back), static_cast<ULONG>(-1));
    /* a pair that decodes to a control byte ends the text and fails */
    char coded[8];
    // The encoder takes a control byte without complaint; the rule that passwords are printable is
    // kept on the decoding side.
    ASSERT_EQ(QX_SDK_EncryptPassword(coded, "\x01", 1, sizeof coded), 0u);
    EXPECT_EQ(QX_SDK_DecryptPassword(coded, back), static_cast<ULONG>(-1));
    EXPECT_EQ(back[0], 0);
}

/* The coded text comes from the device: any character other than the sixteen letters
 * "a".."p" is refused with 357 before it is decoded, the output ending before its pair. */
TEST(PasswordCoding, CharactersOutsideTheCodingAreRefused)
{
    // Two kinds of refusal are told apart: a character outside the coding gives 357, while a wrong
    // length or a pair that decodes to something unprintable gives -1.
    const ULONG kBad = ERR_SDK_COMMON_FAIL, kInvalid = static_cast<ULONG>(-1);
    struct
    {
        const char *coded;
        ULONG result;
        // Null means that the output must stay untouched. For "dfmo0a" the first two pairs have
        // already given "ok" when the third is refused, so that much remains, terminated.
        const char *out;
    } cases[] = {
        {"dfmo", 0, "ok"},
        {"0a", kBad, ""},
        {"a0", kBad, ""},
        {"dfmo0a", kBad, "ok"},
        {"dfmoa ", kBad, "ok"},
        {"qa", kBad, ""},
        {"aq", kBad, ""},
        {"Aa", kBad, ""},
        {"`a", kBad, ""},
        {"\xe1\x80", kBad, ""},
        {"dfmo\xff\xff", kBad, "ok"},
        {"0", kInvalid, nullptr},
        {"dfm", kInvalid, nullptr},
        {"\xe1", kInvalid, nullptr},
        {"pp", kInvalid, ""},
        {"", 0, ""},
    };
    // The single characters "0" and "\xe1" are outside the coding, yet they give -1: the length is
    // checked before any letter, and before the output is written.
    for (const auto &c : cases)
    {
        char back[36];
        // The filler makes it possible to tell an output that was ended at once from one that was
        // never written.
        std::memset(back, 'x', sizeof back);
        EXPECT_EQ(QX_SDK_DecryptPassword(c.coded, back), c.result) << c.coded;
        if (c.out)
            EXPECT_STREQ(back, c.out) << c.coded;
        else
            EXPECT_EQ(back[0], 'x') << c.coded << ": nothing written";
    }
}
