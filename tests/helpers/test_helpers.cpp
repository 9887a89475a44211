/* The small helpers for the application: credentials in a media URI, the device's
 * conversion of dome coordinates, folder paths with a separator, empty address texts. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../core/core_fixture.h"
#include "qx_wire_xml.h"

namespace
{
/* --- credentials in a media URI ---------------------------------------------------- */

class AddAuthToUri : public CoreTest
{
protected:
    /* Logs in as user with password (the camera accepts exactly these). */
    std::string login_as(const std::string &user, const std::string &password)
    {
        cfg.user = user;
        cfg.password = password;
        fakedev::install_camera(dev, cfg);
        QX_SDK_USER_LOGIN_INFO_S st = login_record(password);
        std::strcpy(st.szUserName, user.c_str());
        EXPECT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
        return st.szUserID;
    }
    std::string add(const std::string &id, const std::string &uri, ULONG expected = ERR_SDK_SUCCEED)
    {
        char buf[256];
        std::memset(buf, 'Z', sizeof buf);
        std::memcpy(buf, uri.c_str(), uri.size() + 1);
        EXPECT_EQ(QX_SDK_AddAuthToUri(id.c_str(), buf), expected) << uri;
        return std::string(buf, strnlen(buf, sizeof buf));
    }
};

struct UriCase
{
    const char *name;
    std::string user, password, uri, expected;
};

class AddAuthToUriCases : public AddAuthToUri, public ::testing::WithParamInterface<UriCase>
{
};

TEST_P(AddAuthToUriCases, PutsTheEncodedCredentialsAfterTheScheme)
{
    const UriCase &c = GetParam();
    std::string id = login_as(c.user, c.password);
    std::string expected = c.expected;
    size_t at = expected.find("{id}");
    if (at != std::string::npos)
        expected.replace(at, 4, id);
    EXPECT_EQ(add(id, c.uri), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Helpers, AddAuthToUriCases,
    ::testing::Values(
        UriCase{"plain", "admin", "admin", "rtsp://10.1.2.3:554/media/video1", "rtsp://admin:admin@10.1.2.3:554/media/video1"},
        UriCase{"ddns account gives the user id", "DDNSuser", "pw", "rtsp://h/s", "rtsp://{id}:pw@h/s"},
        UriCase{"delimiters in the password cannot change the host", "admin", "p@ss:w/rd", "rtsp://cam/live",
                "rtsp://admin:p%40ss%3Aw%2Frd@cam/live"},
        UriCase{"other bytes percent-encoded, unreserved ones kept", "a b%\xE4", "x-._~?#", "http://h/",
                "http://a%20b%25%E4:x-._~%3F%23@h/"},
        UriCase{"nothing but the head", "admin", "admin", "rtsp://", "rtsp://admin:admin@"}),
    qx_test::xml::CaseName());

TEST_F(AddAuthToUri, ArgumentsAndSessionAreChecked)
{
    char buf[256] = "rtsp://h/s";
    EXPECT_EQ(QX_SDK_AddAuthToUri(nullptr, buf), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged("input param invalid pcUserID["));
    EXPECT_EQ(QX_SDK_AddAuthToUri("1001", nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_AddAuthToUri("nobody", buf), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[nobody]"));
    EXPECT_STREQ(buf, "rtsp://h/s");

    std::string id = login();
    EXPECT_EQ(add(id, "rtsp:/", ERR_SDK_INPUT_PARAM_INVALID), "rtsp:/"); /* shorter than its head */
}

TEST_F(AddAuthToUri, AResultThatDoesNotFitLeavesTheUri)
{
    /* 40 + 32 characters that take three each once encoded: head 7, name 120, ":", password
     * 96, "@" make 225, so a tail of 30 characters still fits the 255 and one of 31 does not. */
    std::string user(40, '@'), pw(32, '%');
    std::string id = login_as(user, pw);
    std::string enc_user, enc_pw;
    for (int i = 0; i < 40; ++i)
        enc_user += "%40";
    for (int i = 0; i < 32; ++i)
        enc_pw += "%25";
    std::string fits = "rtsp://" + std::string(30, 't');
    std::string over = "rtsp://" + std::string(31, 't');
    EXPECT_EQ(add(id, fits), "rtsp://" + enc_user + ":" + enc_pw + "@" + std::string(30, 't'));
    Sink::get().clear();
    EXPECT_EQ(add(id, over, ERR_SDK_BUFFER_NOT_ENOUGH), over);
    bool logged = false;
    for (const LogLine &l : Sink::get().log_lines())
    {
        logged = logged || (l.code == ERR_SDK_BUFFER_NOT_ENOUGH && l.level == QX_SDK_LOG_ERROR);
        EXPECT_EQ(l.text.find(pw), std::string::npos) << "the password is never logged: " << l.text;
    }
    EXPECT_TRUE(logged);
}

/* --- the device's conversion of dome coordinates ------------------------------------ */

class TransCoordinate : public CoreTest
{
};

QUVO_QX_PTZ_DOME_CSYS_S dome(float lat, float lon, float speed, float zoom, float zspeed, USHORT x, USHORT y)
{
    QUVO_QX_PTZ_DOME_CSYS_S v;
    std::memset(&v, 0, sizeof v);
    v.stAbsPos = {lat, lon, speed};
    v.stAbsZoom = {zoom, zspeed};
    v.usMidPointX = x;
    v.usMidPointY = y;
    return v;
}

TEST_F(TransCoordinate, SendsBothStatesAndReadsTheAnswerIntoTheTarget)
{
    dev.on("SDK-TransCoordinate", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<QUVO-QX-PTZ-DOME-CSYS-S><stAbsPos><fLatitude>45.5</fLatitude>"
                                    "<fLongitude>-10</fLongitude><fMoveSpeed>2</fMoveSpeed></stAbsPos>"
                                    "<usMidPointY>300</usMidPointY><usMidPointX>200</usMidPointX>"
                                    "</QUVO-QX-PTZ-DOME-CSYS-S>");
    });
    std::string id = login();
    QUVO_QX_PTZ_DOME_CSYS_S cur = dome(1.5f, 2.25f, 3, 4, 5, 6, 7);
    QUVO_QX_PTZ_DOME_CSYS_S target = dome(8, 9, 10, 11.5f, 12, 65535, 14);
    ASSERT_EQ(QX_SDK_TransCoordinate(id.c_str(), &cur, &target), ERR_SDK_SUCCEED);

    ASSERT_EQ(dev.count("SDK-TransCoordinate"), 1u);
    fakedev::Node req = dev.requests("SDK-TransCoordinate")[0].operation_node();
    EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "pstCurPtzDomeCSYS", "pstTargetPtzDomeCSYS2"}));
    EXPECT_EQ(req.child("pcUserID")->text, id);
    const fakedev::Node *c = req.child("pstCurPtzDomeCSYS");
    EXPECT_EQ(c->child_names(), (std::vector<std::string>{"stAbsPos", "stAbsZoom", "usMidPointX", "usMidPointY"}));
    EXPECT_EQ(c->child("stAbsPos")->child("fLongitude")->text, "2.25");
    EXPECT_EQ(c->child("stAbsZoom")->child("fPtzZoomSpeed")->text, "5");
    const fakedev::Node *t = req.child("pstTargetPtzDomeCSYS2");
    EXPECT_EQ(t->child("stAbsZoom")->child("fPtzZoomNum")->text, "11.5"); /* the target as it was on entry */
    EXPECT_EQ(t->child("usMidPointX")->text, "65535");

    EXPECT_EQ(target.stAbsPos.fLatitude, 45.5f);
    EXPECT_EQ(target.stAbsPos.fLongitude, -10.0f);
    EXPECT_EQ(target.stAbsZoom.fPtzZoomNum, 0.0f); /* not in the answer */
    EXPECT_EQ(target.usMidPointX, 200);
    EXPECT_EQ(target.usMidPointY, 300);
    EXPECT_EQ(cur.stAbsPos.fLatitude, 1.5f);
}

TEST_F(TransCoordinate, ChecksAndFailuresAreLoggedWithTheirCodes)
{
    QUVO_QX_PTZ_DOME_CSYS_S cur = dome(0, 0, 0, 0, 0, 0, 0), target = cur;
    EXPECT_EQ(QX_SDK_TransCoordinate("1001", nullptr, &target), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(Sink::get().logged(" input param invalid pcUserID["));
    EXPECT_EQ(QX_SDK_TransCoordinate("1001", &cur, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_TransCoordinate(nullptr, &cur, &target), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_TransCoordinate("nobody", &cur, &target), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[nobody] "));

    std::string id = login();
    dev.on("SDK-TransCoordinate",
           [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:sdk user invalid"); });
    Sink::get().clear();
    ULONG code = QX_SDK_TransCoordinate(id.c_str(), &cur, &target);
    EXPECT_NE(code, ERR_SDK_SUCCEED);
    bool logged = false;
    for (const LogLine &l : Sink::get().log_lines())
        logged = logged || (l.text == " soap_call_SDK_TransCoordinate fail " && l.code == code && l.level == 4);
    EXPECT_TRUE(logged);
}

/* --- folder paths ---------------------------------------------------------------------- */

struct PathCase
{
    const char *path;
    const char *expected;
};

class CheckPath : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(CheckPath, EndsWithASeparator)
{
    char out[64];
    std::memset(out, 'Z', sizeof out);
    ASSERT_EQ(QX_SDK_CheckPath(GetParam().path, out), ERR_SDK_SUCCEED);
    EXPECT_STREQ(out, GetParam().expected);
}

#ifdef _WIN32
#define QX_SEP "\\"
#define QX_BACKSLASH_PATH_SEP "\\"
#else
#define QX_SEP "/"
#define QX_BACKSLASH_PATH_SEP "/" /* a backslash is no separator here */
#endif

INSTANTIATE_TEST_SUITE_P(Helpers, CheckPath,
                         ::testing::Values(PathCase{"/tmp/rec", "/tmp/rec/"}, PathCase{"/tmp/rec/", "/tmp/rec/"},
                                           PathCase{"rec", "rec" QX_SEP}, PathCase{"", QX_SEP},
                                           PathCase{"C:\\rec", "C:\\rec" QX_BACKSLASH_PATH_SEP},
                                           PathCase{"a\\b/c", "a\\b/c/"}, PathCase{"a/b\\c\\", "a/b\\c\\/"},
                                           PathCase{"a\\b/", "a\\b/"}));

TEST(CheckPathArguments, ANullPathOrBufferIsRefused)
{
    char out[8];
    EXPECT_EQ(QX_SDK_CheckPath(nullptr, out), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_CheckPath("a", nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

/* --- empty address texts ---------------------------------------------------------------- */

TEST(LocalIPAddr, OneForNullOrEmptyZeroOtherwise)
{
    EXPECT_EQ(QX_SDK_bLocalIPAddr(nullptr), 1u);
    EXPECT_EQ(QX_SDK_bLocalIPAddr(""), 1u);
    EXPECT_EQ(QX_SDK_bLocalIPAddr("127.0.0.1"), 0u);
    EXPECT_EQ(QX_SDK_bLocalIPAddr("not an address"), 0u);
}
} // namespace
