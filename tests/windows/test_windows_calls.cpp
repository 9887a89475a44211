/* The Windows build's own road through the library, end to end against the fake camera:
 * a file sent as an attachment from a local path written with backslashes, a recording
 * downloaded into a local transport-stream file, an ONVIF call with its WS-Security token,
 * and the separator rules of the local paths. */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core_fixture.h"
#include "fakedev_events.h"
#include "fakedev_mtom.h"
#include "fakedev_onvif.h"
#include "qx_platform.h"
#include "qx_sdk_ipc_record.h"
#include "record_gen.h"
#include "record_writer.h"

namespace
{
// Puts one value into an answer, so op Logout, member plResult and value 0 give SDK-LogoutResponse
// holding plResult with the text 0. The value goes in unescaped and has to be valid XML text
// already.
std::string wrapper(const std::string &op, const std::string &member, const std::string &value)
{
    return "<SDK-" + op + "Response><" + member + ">" + value + "</" + member + "></SDK-" + op + "Response>";
}

/* A file in the system's temporary folder, removed with its holder. */
struct TempFile
{
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // on disk before a test hands its path to the library. Binary mode matters on Windows, where
    // text mode would write every newline byte as two bytes.
    explicit TempFile(const std::string &name, const std::string &data)
        : path((std::filesystem::temp_directory_path() / name).string())
    {
        std::ofstream(path, std::ios::binary) << data;
    }
    ~TempFile() { std::remove(path.c_str()); }
    std::string path;
};

// Returns the bytes unchanged thanks to binary mode, and an empty string when the file cannot be
// opened, which a size comparison then shows.
std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Sink callback of the muxer: out is the std::string whose address was put into the RecordSink, so
// that string must outlive the muxer. Returning true accepts every piece.
bool append_ts(void *out, const uint8_t *data, size_t len)
{
    static_cast<std::string *>(out)->append(reinterpret_cast<const char *>(data), len);
    return true;
}

// Clock callback that reports zero for both values, which keeps the expected stream the same from
// run to run.
void no_clock(void *, uint64_t *sec, uint32_t *msec)
{
    *sec = 0;
    *msec = 0;
}
} // namespace

class WindowsCallsTest : public CoreTest
{
protected:
    // The camera's handlers have to be in place before the tests call it. The final clear drops
    // the requests made by the login, so a test counts just its own, while the handlers stay
    // installed.
    void SetUp() override
    {
        CoreTest::SetUp();
        cam = fakedev::install_onvif_camera(dev, cfg.user, cfg.password);
        user_id = login();
        ASSERT_FALSE(user_id.empty());
        dev.clear();
    }
    // Kept so that a test can change the camera's ONVIF state while it is running.
    std::shared_ptr<fakedev::OnvifCamera> cam;
    std::string user_id;
};

TEST_F(WindowsCallsTest, AFileFromABackslashPathIsSentAsItsAttachment)
{
    std::string data(70000, '\0');
    // The low byte of i * 31 + 7 gives 7, 38, 69 and so on. As 31 is odd, all 256 byte values
    // occur before the pattern repeats, including zero, carriage return and newline, so a
    // text-mode read or a stop at a zero byte would show.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>(i * 31 + 7);
    TempFile font("qx_windows_font.ttf", data);
    // Guards the premise of the test: without a backslash in the path the rest would pass and
    // prove nothing about Windows paths.
    ASSERT_NE(font.path.find('\\'), std::string::npos) << font.path;
    // Stage 1 is answered with 0 and another stage with 1; the file must still arrive exactly
    // once, as the count of SDK-SendFile requests below demands.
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
    // Compared as a bool so that a failure prints the short message and not 70000 raw bytes.
    EXPECT_TRUE(parts[1].body == data) << "the attachment differs from the file";
    fakedev::Node info = dev.requests("SDK-NotifyImportFontFile")[0].operation_node();
    EXPECT_EQ(info.child("pstFontInfo")->child("ulFontFileSize")->text, "70000");
}

TEST_F(WindowsCallsTest, ARecordingIsDownloadedIntoATransportStreamFileAtAWindowsPath)
{
    /* the record file: its header, then the packets of the frames with audio and stray bytes */
    const std::vector<uint8_t> es = qx::recgen::MadeUpH264(30);
    // The header is filler. The muxer and the download below get the same bytes, so its content
    // has no influence on the comparison.
    std::string record(qx::tsmux::kRecordHeaderBytes, '\x33');
    qx::recgen::Options opt;
    opt.uiParts = 2;
    opt.uiAudioEvery = 3;
    opt.ulGarbage = 5;
    auto to_record = [&](const uint8_t *d, size_t n) { record.append(reinterpret_cast<const char *>(d), n); };
    ASSERT_EQ(qx::recgen::Generate(es.data(), es.size(), opt, to_record), 30u);
    /* what the muxer makes of that file handed to it in one piece (the packets carry their
     * own time stamps: no clock is read) */
    std::string expected;
    std::unique_ptr<qx::tsmux::RecordWriter> muxer = qx::tsmux::RecordWriter::Create(
        qx::tsmux::RecordSink{&expected, append_ts}, qx::tsmux::WallClock{nullptr, no_clock});
    ASSERT_TRUE(muxer);
    muxer->Write(reinterpret_cast<const uint8_t *>(record.data()), record.size());
    ASSERT_EQ(muxer->Finish(), qx::tsmux::RecordResult::kOk);
    // Transport packets add their own headers to the frames, so the result must be larger than the
    // bare video, and a length divisible by 188 means that it consists of whole packets.
    ASSERT_GT(expected.size(), es.size());
    ASSERT_EQ(expected.size() % 188, 0u);

    const std::string name = "/mnt/sd/record/20261201_100000.rec";
    // The handler runs later on a thread of the fake device, so it takes its own copy of the name.
    // The answer is an array of 256 character codes, padded with zeros.
    dev.on("SDK-GetRecordFileNameByTime", [name](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-RECORD-FILE-NAME-S>" + fakedev::char_array("szRecordFileName", name, 256) +
                                    "</QX-SDK-RECORD-FILE-NAME-S>");
    });
    const std::string uid = cfg.user_id;
    dev.on("SDK-GetData", [uid, record](const fakedev::Request &) {
        fakedev::MtomForm form;
        form.chunked = true;
        return fakedev::mtom_answer(fakedev::user_token_header(uid),
                                    "<QUVO-QX-SDK-MIME-DATA-S xmime4:contentType=\"*/*\"><xop:Include "
                                    "href=\"cid:record.rec\"/></QUVO-QX-SDK-MIME-DATA-S>",
                                    {{"record.rec", "*/*", record}}, form);
    });
    // The target already exists with other content. The download has to replace it, as bytes kept
    // from the old file would break the comparison at the end.
    TempFile out("qx_windows_record.ts", "left from before");
    ASSERT_NE(out.path.find('\\'), std::string::npos) << out.path;

    const QUVO_QX_TIME_S from = {2026, 12, 1, 10, 0, 30, 2, 250}, to = {2026, 12, 1, 10, 5, 30, 2, 250};
    // Success here does not yet mean that the file is complete; the outcome arrives later as a
    // report, which the loop below waits for.
    ASSERT_EQ(QX_SDK_DownloadFileByTime(user_id.c_str(), 0, 0, from, to, out.path.c_str()), ERR_SDK_SUCCEED);
    std::vector<ULONG> results;
    // Waits up to 300 times 100 ms, about 30 seconds, and stops after the first pass that finds a
    // result. That pass collects all the download results present, so a second one seen with it
    // would fail the comparison.
    for (int i = 0; i < 300 && results.empty(); ++i) /* the report comes from the download's threads */
    {
        for (const SessionReport &r : Sink::get().report_events())
            if (r.type == QX_SDK_REPORT_DOWNLOAD_RESULT)
                results.push_back(r.value);
        if (results.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(results, std::vector<ULONG>{ERR_SDK_SUCCEED});

    const std::string got = read_file(out.path);
    EXPECT_EQ(got.size(), expected.size());
    EXPECT_TRUE(got == expected) << "the file differs from the muxer's stream";
    std::vector<fakedev::Request> gets = dev.requests("SDK-GetData");
    ASSERT_EQ(gets.size(), 1u);
    // The file asked for must be the one the lookup by time returned, which ties the two calls
    // together.
    EXPECT_EQ(gets[0].operation_node().child("pcFileID")->text, name);
}

TEST_F(WindowsCallsTest, AnOnvifCallCarriesTheSessionsToken)
{
    EXPECT_EQ(QX_SDK_ONVIF_Reboot(user_id.c_str()), ERR_SDK_SUCCEED);
    std::vector<fakedev::Request> reboots;
    // Searches the request bodies for the operation's name and then insists on one hit, so a
    // repeated reboot call would fail the test too.
    for (const fakedev::Request &r : dev.requests())
        if (r.body.find("SystemReboot") != std::string::npos)
            reboots.push_back(r);
    ASSERT_EQ(reboots.size(), 1u);
    // The digest is checked against the camera's configured user and password, and the token's id
    // has to be the one the login returned.
    fakedev::TokenCheck token = fakedev::check_password_digest(reboots[0], cfg.user, cfg.password);
    EXPECT_TRUE(token.ok) << token.why;
    EXPECT_EQ(token.id, user_id);
}

/* A device's file name that Windows reads as a device (NUL swallows the data, CON and COM1
 * talk to a console or a port) or as a stream of another file (":") is refused; the
 * names that only look alike are kept. */
TEST_F(WindowsCallsTest, NamesWindowsReadsAsSomethingElseAreRefused)
{
    // A device name counts with an extension too, so nul.txt and COM1.log are refused, while COM10
    // has a digit too many and a.nul has the word just as its extension. In the last row con.d is
    // a folder, and the base name a.b.c is harmless. Windows drops a trailing dot or blank, hence
    // the refusal of "x." and "x ".
    const struct
    {
        const char *in;
        qxp::NameFault fault;
    } cases[] = {
        {"<NUL>", qxp::NameFault::Reserved},       {"nul.txt", qxp::NameFault::Reserved},
        {"Con", qxp::NameFault::Reserved},         {"COM1.log", qxp::NameFault::Reserved},
        {"lpt9", qxp::NameFault::Reserved},        {"AUX .bin", qxp::NameFault::Reserved},
        {"CONOUT$", qxp::NameFault::Reserved},     {"a:b", qxp::NameFault::Reserved},
        {"x\\C:evil", qxp::NameFault::Reserved},   {"a|b", qxp::NameFault::Reserved},
        {"a?b", qxp::NameFault::Reserved},         {"a*", qxp::NameFault::Reserved},
        {"quote\"d", qxp::NameFault::Reserved},    {"<<x>>", qxp::NameFault::Reserved},
        {"x.", qxp::NameFault::Reserved},          {"x ", qxp::NameFault::Reserved},
        {"NULL.bin", qxp::NameFault::None},        {"console.txt", qxp::NameFault::None},
        {"COM10", qxp::NameFault::None},           {"a.nul", qxp::NameFault::None},
        {"dir\\con.d\\a.b.c", qxp::NameFault::None},
    };
    for (const auto &c : cases)
    {
        char out[QUVO_SDK_PATH_LEN];
        EXPECT_EQ(qxp::safe_base_name(c.in, out, sizeof out), c.fault) << c.in;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qx_windows_names_" + std::to_string(std::random_device()()));
    // create_directory returns false for a folder that already exists, so the folder is known to
    // be new and empty and the is_empty checks below mean something.
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    for (const char *id : {"<NUL>", "<a:b>"})
    {
        // Each round replaces the camera's list with one file that carries the bad name.
        cam->with([&](fakedev::OnvifState &s) { s.backup_files = {{"f", id, "application/octet-stream", "data"}}; });
        EXPECT_NE(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), folder.string().c_str()), ERR_SDK_SUCCEED) << id;
        // A refused name must leave nothing behind, not even an empty file.
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << id;
    }
    // With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

TEST(WindowsPaths, LocalPathsUseTheBackslashAndKeepSlashesWhereGiven)
{
    // A path that already ends in a separator stays as it is, one written with slashes gets a
    // slash, and one with no separator at all gets a backslash.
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
    // Both kinds of separator end a folder part: the last one here is a slash, after two
    // backslashes.
    EXPECT_STREQ(qxp::path_base_name("C:\\data\\sub/a.bin"), "a.bin");
    char temp[QUVO_SDK_PATH_LEN];
    ASSERT_EQ(QUVO_SDK_getFreePathAccess(sizeof temp, temp), 0u);
    // The folder comes back with its closing backslash, so a file name can be appended directly.
    EXPECT_EQ(temp[std::strlen(temp) - 1], '\\');
}
