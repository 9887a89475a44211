/* The ONVIF file transfers against the fake camera: exported files land intact under
 * their attachments' names, with and without the user token echoed; imports reach the
 * camera intact with their labels; one export per session at a time; answers without a
 * file; the keep-alive switch around the system log; the firmware upload address; an
 * export that outlasts the message deadline while its file moves. */
#include "onvif_fixture.h"

#include "fakedev_open_files.h"
#include "qx_call_state.h"

#include <condition_variable>
#include <future>
#include <mutex>

namespace
{
using ExportFn = ULONG(QX_SDK_STDCALL *)(const CHAR *, const CHAR *);

/* The values of the keep-alive switch requests received, in order. */
std::vector<std::string> keepalive_switches(const fakedev::Device &dev)
{
    // Built from what the device received, so it shows what was really sent, not what the session
    // remembers. "1" stops the check and "0" starts it again.
    std::vector<std::string> out;
    for (const fakedev::Request &r : dev.requests("SDK-ChangeKeepAliveCheck"))
    {
        const fakedev::Node op = r.operation_node();
        const fakedev::Node *flag = op.child("bStopKeepAlive");
        // A request without the flag is still counted, but as "?", so that it spoils the
        // comparison instead of vanishing from the list.
        out.push_back(flag ? flag->text : "?");
    }
    return out;
}
} // namespace

class OnvifFilesTest : public OnvifTest
{
protected:
    // Googletest makes a new fixture object for each test, so each test begins with its own empty
    // folder.
    Scratch scratch;
};

TEST_F(OnvifFilesTest, ExportedFilesLandIntactUnderTheirAttachmentNames)
{
    // 307,217 bytes of pattern followed by text that looks like a MIME delimiter. A reader that
    // stopped at any "--boundary", and not at the one its answer declares, would cut the file
    // short.
    const std::string big = tx::pattern(300 * 1024 + 17, 7) + "\r\n--boundary\r\n";
    cam->with([&](fakedev::OnvifState &s) {
        // The name and the Content-ID differ on purpose: the file is expected as cfg2@camera,
        // which is the Content-ID without its angle brackets, and not as second.bin.
        s.backup_files.push_back({"second.bin", "<cfg2@camera>", "application/octet-stream", big});
    });
    // Taken after the second file was added, so the expected data below comes from the same state
    // the camera serves.
    const fakedev::OnvifState st = cam->state();
    struct
    {
        const char *name;
        ExportFn fn;
        std::vector<std::pair<std::string, std::string>> files; /* name in the folder, data */
    } cases[] = {
        {"ExportConfig", QX_SDK_ONVIF_ExportConfig,
         {{"systembackup", st.backup_files[0].data}, {"cfg2@camera", big}}},
        {"ExportWhiteList", QX_SDK_ONVIF_ExportWhiteList, {{"whitelist.csv", st.white_list[0].data}}},
        {"ExportSystemLog", QX_SDK_ONVIF_ExportSystemLog, {{"systemlog@camera", st.system_log.data}}},
    };
    // Each export runs four times, with both settings of the token echo and both SOAP versions, as
    // neither may change what lands on disk.
    for (bool echo : {false, true})
        for (bool soap12 : {true, false})
            for (const auto &c : cases)
            {
                SCOPED_TRACE(std::string(c.name) + (echo ? ", token echoed" : ", no token echoed") +
                             (soap12 ? ", SOAP 1.2" : ", SOAP 1.1"));
                cam->with([&](fakedev::OnvifState &s) {
                    s.echo_token = echo;
                    s.soap12 = soap12;
                });
                // A new folder for each run, otherwise a file from an earlier run could stand in
                // for one that was not saved.
                Scratch out;
                // The folder is given with a trailing separator here and without one in other
                // tests; both forms have to work.
                EXPECT_EQ(c.fn(user_id.c_str(), (out.path + Scratch::sep()).c_str()), ERR_SDK_SUCCEED);
                std::set<std::string> names;
                for (const auto &f : c.files)
                {
                    names.insert(f.first);
                    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not
                    // hundreds of kilobytes of data.
                    EXPECT_TRUE(tx::read_file(out.file(f.first)) == f.second) << f.first;
                }
                // The whole folder is compared, so a leftover temporary or extra file fails the
                // test too.
                EXPECT_EQ(tx::tree(out.path), names);
            }
}

TEST_F(OnvifFilesTest, TheSystemLogSwitchesTheKeepAliveCheckOffAroundIt)
{
    ASSERT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    std::vector<std::string> ops;
    for (const fakedev::Request &r : dev.requests())
        ops.push_back(r.operation());
    // The log request must lie between the two switches, so the order across all requests is
    // checked and not just their number.
    EXPECT_EQ(ops, (std::vector<std::string>{"SDK-ChangeKeepAliveCheck", "GetSystemLog", "SDK-ChangeKeepAliveCheck"}));
    EXPECT_EQ(keepalive_switches(dev), (std::vector<std::string>{"1", "0"}));
    // The session's own flag has to return to 0 as well, in step with the device.
    EXPECT_EQ(QX_SDK_GetUserByUserID(user_id.c_str())->bStopKeepAlive, 0u);
}

TEST_F(OnvifFilesTest, TheSystemLogsFailuresAndTheirCodes)
{
    /* GetSystemLog fails: its code, even though the check is switched on again */
    dev.on("GetSystemLog", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:NotAuthorized"); });
    // The first failure decides the result. The check is still switched on again afterwards, which
    // the pair "1", "0" below shows.
    EXPECT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_NOT_AUTHORIZED);
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__GetSystemLog fail."));
    EXPECT_EQ(keepalive_switches(dev), (std::vector<std::string>{"1", "0"}));

    /* the check cannot be switched off: its code, and the log is not asked for */
    dev.clear();
    Sink::get().clear();
    dev.on("SDK-ChangeKeepAliveCheck", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
    EXPECT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Stop keep alive fail, userID[" + user_id + "] "));
    EXPECT_EQ(dev.count("GetSystemLog"), 0u);
    // There is one attempt and no "0" after it: a check that was not switched off needs no
    // switching on.
    EXPECT_EQ(keepalive_switches(dev).size(), 1u);

    /* the log came, the check cannot be switched on again: that code */
    dev.clear();
    Sink::get().clear();
    // Brings back the normal GetSystemLog answer that the first part replaced. The special
    // keep-alive handler goes in after it, so that it is the one in force.
    fakedev::install_onvif_service(dev, cam);
    dev.on("SDK-ChangeKeepAliveCheck", [](const fakedev::Request &r) {
        const fakedev::Node op = r.operation_node();
        const fakedev::Node *flag = op.child("bStopKeepAlive");
        // Refuses just the switch back on. The earlier "1" gets a normal answer, so the export
        // reaches the log itself.
        if (flag && flag->text == "0")
            return fakedev::Reply::fault11("SOAP-ENC:CommonFail");
        return fakedev::Reply::soap("<SDK-ChangeKeepAliveCheckResponse><pulResult>0</pulResult>"
                                    "</SDK-ChangeKeepAliveCheckResponse>");
    });
    EXPECT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Start keep alive fail, userID[" + user_id + "] "));
    // The file stays in the folder although the call reports a failure, so a caller can find a
    // complete log next to an error code.
    EXPECT_EQ(tx::read_file(scratch.file("systemlog@camera")), cam->state().system_log.data);
}

/* An answer without a file never counts as a success; a log sent as text is saved. */
TEST_F(OnvifFilesTest, AnswersWithoutAFile)
{
    // The first two answers have no file element at all, while the third has a SystemLog element
    // with nothing in it. All three are well-formed, so the failure has to come from the missing
    // file and not from the parser.
    const std::string empty_backup =
        "<tds:GetSystemBackupResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) + "\"/>";
    const std::string empty_list = "<tds:GetWhiteListResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) + "\"/>";
    const std::string no_log = "<tds:GetSystemLogResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) +
                               "\"><tds:SystemLog/></tds:GetSystemLogResponse>";
    struct
    {
        const char *op;
        ExportFn fn;
        std::string body;
        const char *log;
    } cases[] = {
        {"GetSystemBackup", QX_SDK_ONVIF_ExportConfig, empty_backup, "No file in the answer to tds:GetSystemBackup."},
        {"GetWhiteList", QX_SDK_ONVIF_ExportWhiteList, empty_list, "No file in the answer to tds:GetWhiteList."},
        {"GetSystemLog", QX_SDK_ONVIF_ExportSystemLog, no_log, "No file in the answer to tds:GetSystemLog."},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.op);
        Sink::get().clear();
        std::string body = c.body;
        dev.on(c.op, [body](const fakedev::Request &) { return fakedev::onvif_reply(body); });
        EXPECT_EQ(c.fn(user_id.c_str(), scratch.path.c_str()), ERR_SDK_COMMON_FAIL);
        EXPECT_TRUE(Sink::get().logged(c.log));
        // Not even an empty file may be left behind.
        EXPECT_TRUE(tx::tree(scratch.path).empty());
    }
    /* a reference to an attachment the answer does not carry */
    const std::string dangling = "<tds:GetSystemBackupResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) +
                                 "\" xmlns:tt=\"" + fakedev::kNsSchema +
                                 "\" xmlns:xop=\"http://www.w3.org/2004/08/xop/include\"><tds:BackupFiles>"
                                 "<tt:Name>b</tt:Name><tt:Data><xop:Include href=\"cid:missing\"/></tt:Data>"
                                 "</tds:BackupFiles></tds:GetSystemBackupResponse>";
    dev.on("GetSystemBackup", [dangling](const fakedev::Request &) { return fakedev::onvif_reply(dangling); });
    EXPECT_NE(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_TRUE(tx::tree(scratch.path).empty());
    /* the guard was released every time */
    fakedev::install_onvif_service(dev, cam);
    cam->with([](fakedev::OnvifState &s) { s.log_text = "boot ok\nlink up <eth0> & ready\n"; });
    EXPECT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    // The angle brackets and the ampersand come back as plain characters, so the XML escaping of
    // the text is undone before saving. With no attachment to supply a name, the file is called
    // SystemLog.txt.
    EXPECT_EQ(tx::read_file(scratch.file("SystemLog.txt")), "boot ok\nlink up <eth0> & ready\n");
    EXPECT_EQ(tx::tree(scratch.path), (std::set<std::string>{"SystemLog.txt"}));
}

/* The files of an export are the parts that the answer refers to: a further part is
 * read and dropped, and a reference that no part answers fails the export. */
TEST_F(OnvifFilesTest, OnlyTheFilesTheAnswerRefersToAreSaved)
{
    const std::string uid = user_id;
    // Takes the references and the attached parts separately, so that a test can make them
    // disagree.
    auto serve = [&](const std::vector<std::string> &refs, const std::vector<fakedev::Attachment> &parts) {
        std::string files;
        for (const std::string &r : refs)
            files += "<tds:BackupFiles><tt:Name>b</tt:Name><tt:Data><xop:Include href=\"cid:" + r +
                     "\"/></tt:Data></tds:BackupFiles>";
        // The handler runs after serve has returned, so it holds copies; a reference to the local
        // files string would be dangling by then.
        dev.on("GetSystemBackup", [uid, files, parts](const fakedev::Request &) {
            return fakedev::mtom_answer(fakedev::user_token_header(uid),
                                        "<tds:GetSystemBackupResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) +
                                            "\" xmlns:tt=\"" + fakedev::kNsSchema + "\">" + files +
                                            "</tds:GetSystemBackupResponse>",
                                        parts);
        });
    };
    const std::string big = tx::pattern(300 * 1024, 5);
    // The stray part comes first, so it has to be read past to reach the wanted one. Two parts
    // have the id a.bin; the comparison below expects the first, so "again" must not overwrite it.
    serve({"a.bin"}, {{"stray.bin", "*/*", "stray"}, {"a.bin", "*/*", big}, {"a.bin", "*/*", "again"}});
    EXPECT_EQ(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::tree(scratch.path), std::set<std::string>{"a.bin"});
    EXPECT_TRUE(tx::read_file(scratch.file("a.bin")) == big);

    // One of two references is answered, which is not enough: an export with a missing file fails
    // as a whole.
    serve({"a.bin", "gone.bin"}, {{"a.bin", "*/*", "x"}});
    EXPECT_NE(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__GetSystemBackup fail."));
}

TEST_F(OnvifFilesTest, AFileThatCannotBeSavedFailsTheExport)
{
    // The file name is taken from the Content-ID, which the device chooses. "<..>" would name the
    // parent folder and has to fail the export. In the other row the folder does not exist, and
    // the export fails instead of succeeding without a file.
    struct
    {
        const char *name;
        std::string folder;
        std::string content_id;
    } cases[] = {
        {"folder missing", scratch.file("missing") + Scratch::sep(), "<backup.bin>"},
        {"a name that leaves the folder", scratch.path + Scratch::sep(), "<..>"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        cam->with([&](fakedev::OnvifState &s) { s.backup_files = {{"f", c.content_id, "application/octet-stream", "x"}}; });
        EXPECT_NE(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), c.folder.c_str()), ERR_SDK_SUCCEED);
        EXPECT_TRUE(tx::tree(scratch.path).empty());
    }
    // The same session exports normally afterwards, so the failed attempts did not leave it marked
    // as busy.
    cam->with([](fakedev::OnvifState &s) { s.backup_files = {{"f", "<ok.bin>", "application/octet-stream", "x"}}; });
    EXPECT_EQ(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::read_file(scratch.file("ok.bin")), "x");
    /* a folder that does not fit the session's 255 characters is refused, not cut */
    const std::string long_folder = scratch.file(std::string(300, 'd'));
    dev.clear();
    EXPECT_EQ(QX_SDK_ONVIF_ExportConfig(user_id.c_str(), long_folder.c_str()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_TRUE(onvif_requests().empty());
}

/* One export per session at a time: while one waits for the device, the others are
 * refused at once (the system log's refusal leaves the keep-alive check on), and they
 * run once it has ended. */
TEST_F(OnvifFilesTest, OneExportPerSessionAtATime)
{
    std::mutex m;
    std::condition_variable cv;
    bool release = false;
    const std::string uid = user_id;
    // Holds the answer back until release is set, which keeps the first export in progress. The
    // mutex, condition and flag are captured by reference, so they must live until first.get() has
    // returned; the user id is copied.
    dev.on("GetSystemBackup", [&, uid](const fakedev::Request &) {
        std::unique_lock<std::mutex> lock(m);
        // The predicate covers both a spurious wake-up and a release that happens before the wait
        // begins.
        cv.wait(lock, [&] { return release; });
        return fakedev::mtom_answer(fakedev::user_token_header(uid),
                                    "<tds:GetSystemBackupResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) +
                                        "\" xmlns:tt=\"" + fakedev::kNsSchema +
                                        "\"><tds:BackupFiles><tt:Name>b</tt:Name><tt:Data><xop:Include "
                                        "href=\"cid:held.bin\"/></tt:Data></tds:BackupFiles>"
                                        "</tds:GetSystemBackupResponse>",
                                    {{"held.bin", "application/octet-stream", "held"}});
    });
    // The launch policy is stated because a deferred call would not start until get(), and the
    // device would then see no request at all.
    auto first = std::async(std::launch::async,
                            [&] { return QX_SDK_ONVIF_ExportConfig(uid.c_str(), scratch.path.c_str()); });
    // Once the request has arrived, the first export holds its guard for certain. Without this
    // wait, the calls below could run before it and succeed.
    ASSERT_TRUE(dev.wait_for("GetSystemBackup", 1, std::chrono::seconds(10)));

    EXPECT_EQ(QX_SDK_ONVIF_ExportWhiteList(user_id.c_str(), scratch.path.c_str()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("user[" + user_id + "] already export config, can't get again."));
    EXPECT_EQ(QX_SDK_ONVIF_ExportSystemLog(user_id.c_str(), scratch.path.c_str()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("user[" + user_id + "] already get system log, can't get again."));
    // The refused log export has already switched the check off when it meets the guard, so it
    // must send the "0" as well before it returns.
    EXPECT_EQ(keepalive_switches(dev), (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(dev.count("GetWhiteList") + dev.count("GetSystemLog"), 0u);
    /* imports take no guard */
    const std::string data = "restore me";
    // This also shows that the device serves a second request while the first is held.
    EXPECT_EQ(QX_SDK_ONVIF_ImportConfig(user_id.c_str(), scratch.file("restore.bin", &data).c_str()), ERR_SDK_SUCCEED);

    {
        // The flag changes under the mutex that the waiting handler uses, so the change cannot
        // slip in between its test and its sleep.
        std::lock_guard<std::mutex> lock(m);
        release = true;
    }
    cv.notify_all();
    // Waits for the first export to finish, so the file is complete when it is read and the guard
    // is free for the next call.
    EXPECT_EQ(first.get(), ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::read_file(scratch.file("held.bin")), "held");
    EXPECT_EQ(QX_SDK_ONVIF_ExportWhiteList(user_id.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::read_file(scratch.file("whitelist.csv")), cam->state().white_list[0].data);
}

TEST_F(OnvifFilesTest, ImportedFilesReachTheCameraIntactWithTheirLabels)
{
    // The three imports use the same path and differ in the operation and in the label, which
    // travels as the attachment's content type.
    struct
    {
        const char *op;
        ExportFn fn;
        const char *label;
    } cases[] = {
        {"RestoreSystem", QX_SDK_ONVIF_ImportConfig, "Config_File"},
        {"SetWhiteList", QX_SDK_ONVIF_ImportWhiteList, "WhiteList_File"},
        {"UpdateSystemConfig", QX_SDK_ONVIF_ImportUpdateConfig, "Update_Config_File"},
    };
    // The first file ends in what looks like a closing MIME delimiter, which must arrive as data.
    // The empty one shows that zero bytes still make an attachment and not a refused call.
    struct
    {
        const char *name;
        std::string data;
        bool chunked; /* size unknown to the request: sent chunked */
    } files[] = {
        {"dev_01.bin", tx::pattern(200 * 1024 + 3, 11) + "\r\n--boundary--\r\n", false},
        {"empty.cfg", "", true},
    };
    for (const auto &c : cases)
        for (const auto &f : files)
        {
            SCOPED_TRACE(std::string(c.op) + " " + f.name);
            dev.clear();
            Sink::get().clear();
            EXPECT_EQ(c.fn(user_id.c_str(), scratch.file(f.name, &f.data).c_str()), ERR_SDK_SUCCEED);
            // One file is expected on each pass although the operation runs twice, so the list
            // stands for the latest request and not for a running total.
            std::vector<fakedev::OnvifFile> got = cam->state().received[c.op];
            ASSERT_EQ(got.size(), 1u);
            EXPECT_EQ(got[0].name, "");
            // The Content-ID is the base name of the path in angle brackets; the folder on the
            // caller's side is not sent.
            EXPECT_EQ(got[0].content_id, "<" + std::string(f.name) + ">");
            EXPECT_EQ(got[0].type, c.label);
            // A mismatch prints the size received, not the data, which can be over 200 kB.
            EXPECT_TRUE(got[0].data == f.data) << got[0].data.size() << " bytes";
            fakedev::Request r = last(c.op);
            // Chunked encoding has to be used for the empty file and must not be used for the
            // other.
            EXPECT_EQ(r.header("Transfer-Encoding") == "chunked", f.chunked);
            const fakedev::Node op = r.operation_node();
            const fakedev::Node *file = op.child("BackupFiles");
            ASSERT_NE(file, nullptr);
            const fakedev::Node *name = file->child("Name");
            ASSERT_NE(name, nullptr) << "the required Name is written, empty";
            EXPECT_EQ(name->text, "");
        }
    // The log is cleared before each pass, so this looks at the last one, the empty file sent as
    // UpdateSystemConfig.
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__UpdateSystemConfig start"));
    for (const LogLine &l : Sink::get().log_lines())
        if (l.text == "soap_call___tds__UpdateSystemConfig start")
        {
            // The start line uses the error log's form but reports no failure, so its code has to
            // be 0.
            EXPECT_EQ(l.code, 0u);
        }
}

TEST_F(OnvifFilesTest, AnImportOfAFileThatCannotBeOpenedSendsNothing)
{
    // All three functions have the same signature, so one loop can check that each reports the
    // file error before it contacts the device.
    for (ExportFn fn : {QX_SDK_ONVIF_ImportConfig, QX_SDK_ONVIF_ImportWhiteList, QX_SDK_ONVIF_ImportUpdateConfig})
    {
        Sink::get().clear();
        // Without data the helper gives just a path and creates nothing, so the file does not
        // exist.
        const std::string path = scratch.file("no-such-file.bin");
        EXPECT_EQ(fn(user_id.c_str(), path.c_str()), ERR_SDK_GET_FILE_STAT_FAIL);
        bool found = false;
        for (const LogLine &l : Sink::get().log_lines())
            found = found || (l.code == ERR_SDK_GET_FILE_STAT_FAIL && l.text == "Cannot open file " + path);
        EXPECT_TRUE(found);
    }
    EXPECT_TRUE(onvif_requests().empty());
}

TEST_F(OnvifFilesTest, AnImportTheDeviceRefusesGivesItsCode)
{
    dev.on("RestoreSystem", [](const fakedev::Request &) { return fakedev::onvif_fault("ter:InvalidArgVal"); });
    const std::string data = "x";
    const std::string file = scratch.file("a.bin", &data);
    EXPECT_NE(QX_SDK_ONVIF_ImportConfig(user_id.c_str(), file.c_str()), ERR_SDK_SUCCEED);
    EXPECT_TRUE(Sink::get().logged("soap_call___tds__RestoreSystem fail"));
    // The import must have closed its file by the time it returns, also when the device refuses
    // it. A handle left open would, on some platforms, keep the caller from deleting or replacing
    // the file.
    EXPECT_FALSE(fakedev::file_held_open(file));
    /* no device at all: the file is still closed */
    dev.go_silent(true);
    EXPECT_NE(QX_SDK_ONVIF_ImportConfig(user_id.c_str(), file.c_str()), ERR_SDK_SUCCEED);
    EXPECT_FALSE(fakedev::file_held_open(file));
}

TEST_F(OnvifFilesTest, TheFirmwareUploadAddress)
{
    // 17 characters of address and 200 letters make 217. The buffer holds 128, so the first 127
    // are kept and the last byte is the terminator.
    const std::string long_uri = "http://127.0.0.1/" + std::string(200, 'u');
    struct
    {
        std::string uri;
        std::string expected;
    } cases[] = {
        {"http://127.0.0.1/onvif/firmware_upload", "http://127.0.0.1/onvif/firmware_upload"},
        {long_uri, long_uri.substr(0, 127)},
    };
    for (const auto &c : cases)
    {
        cam->with([&](fakedev::OnvifState &s) { s.upload_uri = c.uri; });
        char uri[128];
        // Filled with a letter instead of zeros, so that the terminator has to come from the call.
        // If it were missing, the string built below would not equal the expected text.
        std::memset(uri, 'z', sizeof uri);
        ASSERT_EQ(QX_SDK_ONVIF_StartFirmwareUpgrade(user_id.c_str(), uri), ERR_SDK_SUCCEED);
        EXPECT_EQ(std::string(uri), c.expected);
    }
    /* a fault, or an answer without the address, writes nothing */
    for (fakedev::Reply reply : {fakedev::onvif_fault("ter:Action", "ter:InvalidFirmware"),
                                 fakedev::onvif_reply("<tds:StartFirmwareUpgradeResponse xmlns:tds=\"" +
                                                      std::string(fakedev::kNsDevice) + "\"/>")})
    {
        dev.on("StartFirmwareUpgrade", [reply](const fakedev::Request &) { return reply; });
        // The buffer begins with known text, which shows that a failed call does not even empty
        // it.
        char uri[128] = "untouched";
        EXPECT_NE(QX_SDK_ONVIF_StartFirmwareUpgrade(user_id.c_str(), uri), ERR_SDK_SUCCEED);
        EXPECT_STREQ(uri, "untouched");
    }
}

TEST_F(OnvifFilesTest, AnExportGoesOnPastTheMessageDeadlineWhileItsFileMoves)
{
    /* every message's deadline cut to half a second; the answer with its file comes a
     * byte every millisecond or two, for about a second and a half in all */
    struct Cap
    {
        Cap() { qx::set_message_deadline_cap(500); }
        ~Cap() { qx::set_message_deadline_cap(0); }
    } cap;
    const std::string uid = user_id;
    const std::string data = "a file that takes its time";
    dev.on("GetSystemBackup", [uid, data](const fakedev::Request &) {
        // The complete answer as bytes, headers and attachment included, so that the delay applies
        // to the whole message and not just to the file.
        const std::string answer =
            fakedev::mtom_answer(fakedev::user_token_header(uid),
                                 "<tds:GetSystemBackupResponse xmlns:tds=\"" + std::string(fakedev::kNsDevice) +
                                     "\" xmlns:tt=\"" + fakedev::kNsSchema +
                                     "\"><tds:BackupFiles><tt:Name>b</tt:Name><tt:Data><xop:Include "
                                     "href=\"cid:slow.bin\"/></tt:Data></tds:BackupFiles>"
                                     "</tds:GetSystemBackupResponse>",
                                 {{"slow.bin", "application/octet-stream", data}})
                .bytes;
        // The pause per byte is 1500 ms shared over the length: an answer of 750 bytes gets 2 ms a
        // byte, 1500 ms in all. The lower limit of 1 matters for answers longer than 1500 bytes,
        // where the division gives 0 and there would be no pause.
        return fakedev::Reply::drip(answer, std::max(1, static_cast<int>(1500 / answer.size())));
    });
    // The steady clock cannot be set back or forward during the test, so the measured time is
    // reliable.
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(QX_SDK_ONVIF_ExportConfig(uid.c_str(), scratch.path.c_str()), ERR_SDK_SUCCEED);
    // Without this check a fast answer would pass and prove nothing. More than one second is at
    // least twice the 500 ms cap, so the export must have gone on past the deadline.
    EXPECT_GT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1)) << "the answer took its time";
    EXPECT_EQ(tx::read_file(scratch.file("slow.bin")), data);
}
