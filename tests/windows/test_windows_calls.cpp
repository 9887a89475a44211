/* The Windows build's own road through the library, end to end against the fake camera:
 * a file sent as an attachment from a local path written with backslashes, an ONVIF call
 * with its WS-Security token, and the separator rules of the local paths. */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "fakedev_events.h"
#include "fakedev_mtom.h"
#include "fakedev_onvif.h"
#include "qx_platform.h"

namespace
{
std::string wrapper(const std::string &op, const std::string &member, const std::string &value)
{
    return "<SDK-" + op + "Response><" + member + ">" + value + "</" + member + "></SDK-" + op + "Response>";
}

/* A file in the system's temporary folder, removed with its holder. */
struct TempFile
{
    explicit TempFile(const std::string &name, const std::string &data)
        : path((std::filesystem::temp_directory_path() / name).string())
    {
        std::ofstream(path, std::ios::binary) << data;
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};
} // namespace

class WindowsCallsTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        cam = fakedev::install_onvif_camera(dev, cfg.user, cfg.password);
        user_id = login();
        ASSERT_FALSE(user_id.empty());
        dev.clear();
    }
    std::shared_ptr<fakedev::OnvifCamera> cam;
    std::string user_id;
};

TEST_F(WindowsCallsTest, AFileFromABackslashPathIsSentAsItsAttachment)
{
    std::string data(70000, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    TempFile font("qx_windows_font.ttf", data);
    ASSERT_NE(font.path.find('\\'), std::string::npos) << font.path;
    dev.on("SDK-NotifyImportFontFile", [](const fakedev::Request &r) {
        const bool stage1 = r.operation_node().child("ulStage")->text == "1";
        return fakedev::Reply::soap(wrapper("NotifyImportFontFile", "pulNeed", stage1 ? "0" : "1"));
    });
    dev.on("SDK-SendFile", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<QUVO-QX-SDK-MIME-KEY-S><ulKeyNum>1</ulKeyNum><aszKey>stored-key</aszKey>"
                                    "</QUVO-QX-SDK-MIME-KEY-S>");
    });

    EXPECT_EQ(QX_SDK_ImportFontFile(user_id.c_str(), 7, font.path.c_str()), ERR_SDK_SUCCEED);

    std::vector<fakedev::Request> sent = dev.requests("SDK-SendFile");
    ASSERT_EQ(sent.size(), 1u);
    std::vector<fakedev::MimePart> parts;
    ASSERT_TRUE(fakedev::request_parts(sent[0], &parts));
    ASSERT_EQ(parts.size(), 2u); /* the envelope and the file */
    EXPECT_EQ(parts[1].content_type(), "Font_File");
    EXPECT_TRUE(parts[1].body == data) << "the attachment differs from the file";
    fakedev::Node info = dev.requests("SDK-NotifyImportFontFile")[0].operation_node();
    EXPECT_EQ(info.child("pstFontInfo")->child("ulFontFileSize")->text, "70000");
}

TEST_F(WindowsCallsTest, AnOnvifCallCarriesTheSessionsToken)
{
    EXPECT_EQ(QX_SDK_ONVIF_Reboot(user_id.c_str()), ERR_SDK_SUCCEED);
    std::vector<fakedev::Request> reboots;
    for (const fakedev::Request &r : dev.requests())
        if (r.body.find("SystemReboot") != std::string::npos)
            reboots.push_back(r);
    ASSERT_EQ(reboots.size(), 1u);
    fakedev::TokenCheck token = fakedev::check_password_digest(reboots[0], cfg.user, cfg.password);
    EXPECT_TRUE(token.ok) << token.why;
    EXPECT_EQ(token.id, user_id);
}

TEST(WindowsPaths, LocalPathsUseTheBackslashAndKeepSlashesWhereGiven)
{
    const struct
    {
        const char *in, *out;
    } cases[] = {
        {"C:\\data", "C:\\data\\"},
        {"C:\\data\\", "C:\\data\\"},
        {"C:/data", "C:/data/"},
        {"data", "data\\"},
    };
    for (const auto &c : cases)
    {
        char out[64] = {0};
        EXPECT_EQ(QX_SDK_CheckPath(c.in, out), ERR_SDK_SUCCEED) << c.in;
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char joined[64];
    ASSERT_TRUE(qxp::join_path("C:\\data", "a.bin", joined, sizeof joined));
    EXPECT_STREQ(joined, "C:\\data\\a.bin");
    EXPECT_STREQ(qxp::path_base_name("C:\\data\\sub/a.bin"), "a.bin");
    char temp[QUVO_SDK_PATH_LEN];
    ASSERT_EQ(QUVO_SDK_getFreePathAccess(sizeof temp, temp), 0u);
    EXPECT_EQ(temp[std::strlen(temp) - 1], '\\');
}
