/* Imports and exports of device files: the order of steps the device expects, the
 * template archive both ways, the inner configuration's limits and temporary folder,
 * and the activations after an upload. */
#include <climits>

#include "transfer_fixture.h"

/* after the fixture: on Windows the archive headers bring <windows.h>, which must follow
 * the toolkit's <winsock2.h> */
#include <archive.h>
#include <archive_entry.h>

namespace
{
// Builds the body of a device answer with one member. The value goes in unescaped, so it must be
// plain text.
std::string wrapper(const std::string &op, const std::string &member, const std::string &value)
{
    return "<SDK-" + op + "Response><" + member + ">" + value + "</" + member + "></SDK-" + op + "Response>";
}

/* name -> bytes of every file in a zip archive held in memory. */
std::map<std::string, std::string> zip_entries(const std::string &zip)
{
    // An archive that cannot be opened gives an empty map. Entries with the same name fall
    // together, so the map's size counts different names.
    std::map<std::string, std::string> out;
    struct archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_memory(a, zip.data(), zip.size()) == ARCHIVE_OK)
    {
        struct archive_entry *e;
        // Any result other than ARCHIVE_OK ends the walk, the end of the archive as well as a
        // damaged header.
        while (archive_read_next_header(a, &e) == ARCHIVE_OK)
        {
            std::string data;
            char buf[4096];
            // Must be signed: 0 is the end of the entry and a negative value an error. Either one
            // stops the loop, so a damaged entry comes back short and fails the caller's
            // comparison. An entry of 70000 bytes takes several rounds of the 4096-byte buffer.
            la_ssize_t n;
            while ((n = archive_read_data(a, buf, sizeof buf)) > 0)
                data.append(buf, static_cast<size_t>(n));
            out[archive_entry_pathname(e)] = data;
        }
    }
    archive_read_free(a);
    return out;
}

/* A zip archive in memory with these entries; a link when its data starts with "->". */
std::string make_zip(const std::vector<std::pair<std::string, std::string>> &entries)
{
    // The finished archive has to fit in this fixed 1 MiB (1048576 bytes), since the memory writer
    // does not grow it.
    std::vector<char> buf(1 << 20);
    size_t used = 0;
    struct archive *a = archive_write_new();
    archive_write_set_format_zip(a);
    archive_write_open_memory(a, buf.data(), buf.size(), &used);
    for (const auto &e : entries)
    {
        struct archive_entry *en = archive_entry_new();
        archive_entry_set_pathname(en, e.first.c_str());
        // Compares at most the first two characters, so data of one character or none is simply
        // not a link.
        const bool link = e.second.compare(0, 2, "->") == 0;
        archive_entry_set_filetype(en, link ? AE_IFLNK : AE_IFREG);
        archive_entry_set_perm(en, 0644);
        // A link carries its target in the header and has no data. A regular file needs its size
        // set before the header is written, because the header records it.
        if (link)
            archive_entry_set_symlink(en, e.second.c_str() + 2);
        else
            archive_entry_set_size(en, static_cast<la_int64_t>(e.second.size()));
        archive_write_header(a, en);
        if (!link)
            archive_write_data(a, e.second.data(), e.second.size());
        archive_entry_free(en);
    }
    // Closing writes the zip's directory at the end of the archive, so the used count is complete
    // only after this. The string must be built later than that.
    archive_write_close(a);
    archive_write_free(a);
    return std::string(buf.data(), used);
}

// The name is copied up to the field's size with no terminator added. A shorter name ends at the
// zeros from memset, and one of 36 characters fills the field completely.
QUVO_QX_TRAFFICLIGHT_TEMPLATE_S template_entry(const std::string &name, ULONG type)
{
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t;
    std::memset(&t, 0, sizeof t);
    std::memcpy(t.szTemplate, name.data(), std::min(name.size(), sizeof t.szTemplate));
    t.ulTemplateType = type;
    t.stTemplateSize.ulWidth = 64;
    t.stTemplateSize.ulHeight = 32;
    return t;
}

// The device's answer to an export: the count first, then one element per name with fixed type,
// group and size. The count comes from the list, so a test that wants them to disagree has to
// patch the text.
std::string template_list(const std::vector<std::string> &names)
{
    std::string s = "<QX-SDK-TRAFFICLIGHT-TEMPLATE-CFG-S><ulTemplateNum>" + std::to_string(names.size()) +
                    "</ulTemplateNum>";
    for (const std::string &n : names)
        s += "<pstTemplate>" + fakedev::char_array("szTemplate", n, 36) +
             "<ulTemplateType>1</ulTemplateType><ulTrafficLightGroupID>2</ulTrafficLightGroupID>"
             "<stTemplateSize><ulWidth>64</ulWidth><ulHeight>32</ulHeight></stTemplateSize></pstTemplate>";
    return s + "</QX-SDK-TRAFFICLIGHT-TEMPLATE-CFG-S>";
}

// The tests take it before and after a call to show that packing and unpacking leave the process's
// working folder as it was.
std::string cwd()
{
    char buf[PATH_MAX];
    return getcwd(buf, sizeof buf) ? buf : "";
}

// The path ends with a separator, as the tests that append a name directly to it rely on. It is
// empty if the library cannot give the folder.
std::string private_root()
{
    char root[256];
    return QUVO_SDK_getFreePathAccess(sizeof root, root) == 0 ? root : "";
}
} // namespace

class FilesTest : public TransferTest
{
protected:
    // The names in the order the device received them, without the login and without requests
    // outside the SDK- family, so that the expected lists hold just the steps under test.
    std::vector<std::string> operations()
    {
        std::vector<std::string> out;
        for (const fakedev::Request &r : dev.requests())
            if (r.operation() != "SDK-Login" && r.operation().compare(0, 4, "SDK-") == 0)
                out.push_back(r.operation());
        return out;
    }
};

TEST_F(FilesTest, FontImportFollowsTheDevicesStages)
{
    const std::string font = scratch + "/font.ttf";
    tx::write_file(font, tx::pattern(3000));
    accept_uploads();
    // need0 and need1 are the device's answers at stage 0 and stage 1. A 0 at the first stage
    // means that the font is not wanted, and the import ends well without an upload. Otherwise the
    // file goes between the two keep-alive changes and the device is asked again; a 1 at that
    // point means the font is still missing, and the import fails.
    const struct
    {
        const char *need0, *need1;
        ULONG ret;
        std::vector<std::string> ops;
    } cases[] = {
        {"0", "0", 0, {"SDK-NotifyImportFontFile"}},
        {"1", "0", 0,
         {"SDK-NotifyImportFontFile", "SDK-ChangeKeepAliveCheck", "SDK-SendFile", "SDK-ChangeKeepAliveCheck",
          "SDK-NotifyImportFontFile"}},
        {"1", "1", ERR_SDK_COMMON_FAIL,
         {"SDK-NotifyImportFontFile", "SDK-ChangeKeepAliveCheck", "SDK-SendFile", "SDK-ChangeKeepAliveCheck",
          "SDK-NotifyImportFontFile"}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string("need ") + c.need0 + "/" + c.need1);
        // Drops the recorded requests while the handlers stay: the uploads accepted before the
        // loop are still served.
        dev.clear();
        // Copied into strings that the handler captures by value, because the handler stays with
        // the device after this round of the loop has ended.
        std::string need0 = c.need0, need1 = c.need1;
        dev.on("SDK-NotifyImportFontFile", [=](const fakedev::Request &r) {
            bool stage1 = r.operation_node().child("ulStage")->text == "1";
            return fakedev::Reply::soap(wrapper("NotifyImportFontFile", "pulNeed", stage1 ? need1 : need0));
        });
        EXPECT_EQ(QX_SDK_ImportFontFile(user_id.c_str(), 7, font.c_str()), c.ret);
        EXPECT_EQ(operations(), c.ops);
        fakedev::Node info = dev.requests("SDK-NotifyImportFontFile")[0].operation_node();
        EXPECT_EQ(info.child("pstFontInfo")->child("ulFontType")->text, "7");
        EXPECT_EQ(info.child("pstFontInfo")->child("ulFontFileSize")->text, "3000");
        // A list of one step means nothing was uploaded, so there is no part and no keep-alive
        // change to look at.
        if (c.ops.size() > 1)
        {
            EXPECT_EQ(uploaded().at(0).content_type(), "Font_File");
            // The first change stops the keep-alive and the second one starts it again. Without
            // the second the session would be left with it stopped.
            auto ka = dev.requests("SDK-ChangeKeepAliveCheck");
            EXPECT_EQ(ka[0].operation_node().child("bStopKeepAlive")->text, "1");
            EXPECT_EQ(ka[1].operation_node().child("bStopKeepAlive")->text, "0");
        }
    }
    // An empty file is refused with the same code as a missing one.
    const std::string empty = scratch + "/empty.ttf";
    tx::write_file(empty, "");
    EXPECT_EQ(QX_SDK_ImportFontFile(user_id.c_str(), 7, empty.c_str()), ERR_SDK_GET_FILE_STAT_FAIL);
    EXPECT_EQ(QX_SDK_ImportFontFile(user_id.c_str(), 7, (scratch + "/none").c_str()), ERR_SDK_GET_FILE_STAT_FAIL);
    EXPECT_EQ(QX_SDK_ImportFontFile(nullptr, 7, font.c_str()), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(FilesTest, TemplateImportSendsTheFilesAsOneZipThenTheList)
{
    const std::string here = cwd();
    const std::string dir = folder("templates");
    const std::string long_name(36, 'L'); /* fills its field: no terminator */
    // Larger than 64 KiB, so a copy that handles one block of that size or less would lose the end
    // of the file.
    tx::write_file(dir + "/red.bmp", tx::pattern(70000, 3));
    tx::write_file(dir + "/" + long_name, "long");
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t[2] = {template_entry("red.bmp", 1), template_entry(long_name, 2)};
    accept_uploads();
    // A pulResult of 0 is the device's success.
    dev.on("SDK-ImportTrafficLightTemplate", [](const fakedev::Request &) {
        return fakedev::Reply::soap(wrapper("ImportTrafficLightTemplate", "pulResult", "0"));
    });
    ASSERT_EQ(QX_SDK_ImportTrafficLightTemplate(user_id.c_str(), 1, dir.c_str(), 2, t), ERR_SDK_SUCCEED);
    // The order matters: the list names files that the device must already have from the zip.
    EXPECT_EQ(operations(), (std::vector<std::string>{"SDK-SendFile", "SDK-ImportTrafficLightTemplate"}));
    std::vector<fakedev::MimePart> parts = uploaded();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].content_type(), "EP_TrafficLight_Template");
    EXPECT_EQ(parts[0].content_id(), "TrafficLightTemplate.zip");
    std::map<std::string, std::string> entries = zip_entries(parts[0].body);
    EXPECT_EQ(entries.size(), 2u);
    // Compared inside EXPECT_TRUE so that a failure does not print 70000 bytes twice.
    EXPECT_TRUE(entries["red.bmp"] == tx::pattern(70000, 3));
    // The 36-character name must come out at exactly that length, although no terminator marks its
    // end in the structure.
    EXPECT_EQ(entries[long_name], "long");
    fakedev::Node op = dev.requests("SDK-ImportTrafficLightTemplate")[0].operation_node();
    EXPECT_EQ(op.child("ulChannel")->text, "1");
    EXPECT_EQ(op.child("pstTemplate")->child("ulTemplateNum")->text, "2");
    EXPECT_EQ(cwd(), here);
    EXPECT_TRUE(tx::tree(private_root()).empty()); /* the temporary folder is gone */

    /* no templates: the empty list alone */
    dev.clear();
    // With a count of 0, the null folder and null list are accepted. The next call shows that a
    // null list with a count of 1 is not.
    ASSERT_EQ(QX_SDK_ImportTrafficLightTemplate(user_id.c_str(), 1, nullptr, 0, nullptr), ERR_SDK_SUCCEED);
    EXPECT_EQ(operations(), (std::vector<std::string>{"SDK-ImportTrafficLightTemplate"}));
    EXPECT_EQ(QX_SDK_ImportTrafficLightTemplate(user_id.c_str(), 1, dir.c_str(), 1, nullptr),
              ERR_SDK_INPUT_PARAM_INVALID);
    /* a template file that is not there: nothing is sent */
    dev.clear();
    // The missing file is noticed while the zip is being made, before the first request, so the
    // device never gets a list without its files.
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S missing = template_entry("missing.bmp", 1);
    EXPECT_EQ(QX_SDK_ImportTrafficLightTemplate(user_id.c_str(), 1, dir.c_str(), 1, &missing), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(operations().empty());
}

TEST_F(FilesTest, TemplateExportUnpacksTheArchiveIntoTheFolder)
{
    const std::string here = cwd();
    const std::string save = folder("export") + "/";
    dev.on("SDK-ExportTrafficLightTemplate", [](const fakedev::Request &) {
        return fakedev::Reply::soap(template_list({"a.bmp", "b.bmp", "c.bmp"}));
    });
    const std::string zip = make_zip({{"a.bmp", "AAA"}, {"b.bmp", tx::pattern(5000)}, {"c.bmp", "C"}});
    serve_download({{"TrafficLightTemplate.zip", "*/*", zip}});

    // The first call asks for the size. Each entry takes 52 bytes, 36 for the name and four
    // numbers of 4, so three need 3 * 52 = 156. The archive is not fetched until the buffer is
    // large enough.
    ULONG len = 0;
    EXPECT_EQ(QX_SDK_ExportTrafficLightTemplate(user_id.c_str(), 0, save.c_str(), &len, nullptr),
              ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, 156u);
    EXPECT_EQ(dev.count("SDK-GetData"), 0u);

    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t[3];
    std::memset(t, 0, sizeof t);
    len = sizeof t;
    ASSERT_EQ(QX_SDK_ExportTrafficLightTemplate(user_id.c_str(), 0, save.c_str(), &len, t), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, sizeof t);
    EXPECT_STREQ(t[2].szTemplate, "c.bmp");
    EXPECT_EQ(t[1].stTemplateSize.ulWidth, 64u);
    // The target folder must hold the three templates and nothing more.
    EXPECT_EQ(tx::tree(save), (std::set<std::string>{"a.bmp", "b.bmp", "c.bmp"})); /* the archive is gone */
    EXPECT_TRUE(tx::read_file(save + "b.bmp") == tx::pattern(5000));
    EXPECT_EQ(cwd(), here);
    fakedev::Node op = dev.requests("SDK-GetData")[0].operation_node();
    EXPECT_EQ(op.child("enFileType")->text, "QX-SDK-FILE-TRAFFICLIGHT-TEMPLATE");
    EXPECT_EQ(op.child("pcFileID")->text, "TrafficLightTemplate.zip");
    EXPECT_EQ(op.child("bDelFile")->text, "1");
}

/* A count whose need passes 32 bits is told as the largest length, which never fits. */
TEST_F(FilesTest, TemplateExportOfAHugeCountNeverFits)
{
    // Only the count is changed, and the answer still carries one entry. The pattern includes the
    // bracket after the 1, so it matches the whole number.
    std::string answer = template_list({"a.bmp"});
    const std::string one = "<ulTemplateNum>1<";
    answer.replace(answer.find(one), one.size(), "<ulTemplateNum>4294967295<");
    dev.on("SDK-ExportTrafficLightTemplate", [answer](const fakedev::Request &) { return fakedev::Reply::soap(answer); });
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t[1];
    std::memset(t, 0xAB, sizeof t);
    // 4294967295 entries of 52 bytes, cut to 32 bits, would be 4294967244. That is below the
    // second length given here, so a wrapped product would seem to fit and the call would go on to
    // fill the array.
    for (ULONG given : {0u, 0xFFFFFFFFu})
    {
        ULONG len = given;
        EXPECT_EQ(QX_SDK_ExportTrafficLightTemplate(user_id.c_str(), 0, folder("huge").c_str(), &len, t),
                  ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, 0xFFFFFFFFu);
    }
    // The 0xAB fill is still there, so nothing was written to the caller's array.
    EXPECT_EQ(static_cast<unsigned char>(t[0].szTemplate[0]), 0xABu);
    EXPECT_EQ(dev.count("SDK-GetData"), 0u);
}

TEST_F(FilesTest, HostileTemplateArchivesWriteNothingOutsideTheFolder)
{
    dev.on("SDK-ExportTrafficLightTemplate", [](const fakedev::Request &) {
        return fakedev::Reply::soap(template_list({"a.bmp"}));
    });
    // The first two names climb out of the target: "a/../../escape" enters a, returns, and then
    // goes one level above the save folder. The third holds a link to an absolute path. Two of the
    // archives begin with a good entry, so the refusal comes after a valid one has been read.
    const std::vector<std::vector<std::pair<std::string, std::string>>> zips = {
        {{"a.bmp", "A"}, {"../escape", "x"}},
        {{"a/../../escape", "x"}},
        {{"a.bmp", "A"}, {"link", "->/etc"}},
    };
    // The save folder lies one level down, so that an entry that climbs out of it lands in the
    // sandbox and shows up in its tree.
    const std::string sandbox = folder("sandbox");
    for (const auto &z : zips)
    {
        // Made anew for every archive, so that nothing from the last round is counted.
        tx::remove_tree(sandbox + "/save");
        ASSERT_TRUE(tx::make_dir(sandbox + "/save"));
        serve_download({{"TrafficLightTemplate.zip", "*/*", make_zip(z)}});
        QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t[1];
        ULONG len = sizeof t;
        EXPECT_NE(QX_SDK_ExportTrafficLightTemplate(user_id.c_str(), 0, (sandbox + "/save").c_str(), &len, t),
                  ERR_SDK_SUCCEED);
        // The tree lists everything below the sandbox, so the save folder must be empty as well:
        // the good a.bmp is not left behind either, nor is the archive.
        EXPECT_EQ(tx::tree(sandbox), std::set<std::string>{"save"});
    }
}

TEST_F(FilesTest, InnerConfigGetReadsTheFileThroughAPrivateFolder)
{
    const std::string data = tx::pattern(9000, 5);
    serve_download({{"AutoTrackCfg.txt", "*/*", data}});
    std::vector<char> buf(data.size());
    // 10 is too small for 9000 bytes. The refused call stores the need in len, and the next call
    // uses that value as it is.
    ULONG len = 10;
    EXPECT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf.data()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_EQ(len, data.size());
    ASSERT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf.data()), ERR_SDK_SUCCEED);
    EXPECT_EQ(len, data.size());
    EXPECT_TRUE(std::string(buf.data(), len) == data);
    // The folder must be empty after a refused call, a failed one and a good one alike.
    EXPECT_TRUE(tx::tree(private_root()).empty());

    /* the one command type; then the next call works */
    EXPECT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 501, 0, &len, buf.data()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(tx::tree(private_root()).empty());
    ASSERT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf.data()), ERR_SDK_SUCCEED);
    /* the device sends the file under another name */
    serve_download({{"Other.txt", "*/*", data}});
    // The bytes are the same as before; the name alone makes the call fail, as it looks for
    // AutoTrackCfg.txt.
    EXPECT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf.data()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(tx::tree(private_root()).empty());
    ULONG zero = 0;
    // The device still sends Other.txt at this point, so the answer is the failed fetch and not a
    // short buffer. A null buffer with length 0 is thus not refused as a bad parameter, while a
    // null length pointer is.
    EXPECT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &zero, nullptr), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, nullptr, buf.data()), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(FilesTest, InnerConfigSetTakesUpToOneMebibyte)
{
    accept_uploads();
    const std::string data = tx::pattern(QX_SDK_INNER_CONFIG_MAX_LEN, 9);
    // The limit itself is allowed and one byte more is not.
    ASSERT_EQ(QX_SDK_SetInnerConfig(user_id.c_str(), 502, 0, QX_SDK_INNER_CONFIG_MAX_LEN, data.data()),
              ERR_SDK_SUCCEED);
    std::vector<fakedev::MimePart> parts = uploaded();
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].content_type(), "Inner_Config");
    EXPECT_EQ(parts[0].content_id(), "AutoTrackCfg.txt");
    EXPECT_TRUE(parts[0].body == data);
    EXPECT_TRUE(tx::tree(private_root()).empty());
    dev.clear();
    // The data holds just the maximum, so the length has to be refused before any byte is read.
    EXPECT_EQ(QX_SDK_SetInnerConfig(user_id.c_str(), 502, 0, QX_SDK_INNER_CONFIG_MAX_LEN + 1, data.data()),
              ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_SetInnerConfig(user_id.c_str(), 502, 0, 0, data.data()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_SetInnerConfig(user_id.c_str(), 501, 0, 10, data.data()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(dev.count("SDK-SendFile"), 0u);
}

TEST_F(FilesTest, ActivationsFollowTheUploadAndAFailedUploadIsNoSuccess)
{
    const std::string file = scratch + "/ca.pem";
    tx::write_file(file, "-----BEGIN CERTIFICATE-----");
    accept_uploads();
    const struct
    {
        const char *op;
        const char *label;
        // Hides the different parameter lists, so that both imports run through the same checks
        // with a file name alone.
        std::function<ULONG(const char *)> call;
    } cases[] = {
        {"ImportCommonSslCa", "Common_SSL_CA", [&](const char *f) { return QX_SDK_ImportCommonSslCa(user_id.c_str(), f); }},
        {"ImportCustomerFile", "Customer_File",
         [&](const char *f) { return QX_SDK_ImportCustomerFile(user_id.c_str(), 0, f); }},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.op);
        const std::string op = c.op;
        dev.on("SDK-" + op, [op](const fakedev::Request &) { return fakedev::Reply::soap(wrapper(op, "pulRet", "0")); });
        // Clears the requests and not the handler set just before, so the lists below start from
        // nothing.
        dev.clear();
        EXPECT_EQ(c.call(file.c_str()), ERR_SDK_SUCCEED);
        EXPECT_EQ(operations(), (std::vector<std::string>{"SDK-SendFile", "SDK-" + op}));
        EXPECT_EQ(uploaded().at(0).content_type(), c.label);
        /* the upload fails: the activation still goes, the call does not succeed */
        dev.clear();
        // The file does not exist, so no SDK-SendFile goes out. The device answers the activation
        // with 0, and the call must still report the failed upload and not that good answer.
        EXPECT_EQ(c.call((scratch + "/none.pem").c_str()), ERR_SDK_COMMON_FAIL);
        EXPECT_EQ(operations(), (std::vector<std::string>{"SDK-" + op}));
        EXPECT_EQ(c.call(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    }
}

/* A user ID from the device names the temporary folder only as a base name. */
class HostileUserIdTest : public FilesTest
{
protected:
    void SetUp() override
    {
        // Set before the base set-up runs, so that the ID is already in place when the fixture
        // uses the configuration.
        cfg.user_id = "../t";
        FilesTest::SetUp();
    }
};

TEST_F(HostileUserIdTest, TemporaryFoldersStayInsideThePrivateFolder)
{
    accept_uploads();
    const std::string root = private_root();
    ASSERT_EQ(QX_SDK_SetInnerConfig(user_id.c_str(), 502, 0, 4, "data"), ERR_SDK_SUCCEED);
    // The folder is removed before the call returns, so the log is the place to see its path. The
    // ID "../t" has become "t" below the private folder.
    EXPECT_TRUE(Sink::get().logged("szFileName[" + root + tx::native("t/AutoTrackCfg.txt]")));
    serve_download({{"AutoTrackCfg.txt", "*/*", "cfg"}});
    char buf[16];
    // The buffer has 16 bytes and the file 3. The length comes back as 3, and the string is built
    // from it because the data has no terminator of its own.
    ULONG len = sizeof buf;
    ASSERT_EQ(QX_SDK_GetInnerConfig(user_id.c_str(), 502, 0, &len, buf), ERR_SDK_SUCCEED);
    EXPECT_EQ(std::string(buf, len), "cfg");
    EXPECT_TRUE(tx::tree(root).empty());
    // This is where the ID would lead if it were joined as it stands: a folder beside the private
    // one.
    EXPECT_FALSE(tx::exists(root + "../t"));
}
