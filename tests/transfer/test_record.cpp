/* Recordings by time against the fake camera: the span list, the record file's name and
 * the download into a transport-stream file, with its one report, its failures and its
 * watchdog. */
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#endif

#include <future>
#include <map>
#include <optional>
#include <thread>

#include "qx_sdk_jobs.h"
#include "qx_sdk_record.h"
#include "record_gen.h"
#include "transfer_fixture.h"
#include "ts_tools_check.h"

namespace
{
using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr size_t kHeaderBytes = 344064; /* the record file's header in front of its packets */
constexpr char kRecordName[] = "/mnt/sd/record/20261201_100000.rec";

// Only hour and minute vary. The date, second 30, weekday 2 and 250 milliseconds are fixed, so a
// test can look for them in a request, as the span test does with the 250.
QUVO_QX_TIME_S at(USHORT hour, USHORT minute)
{
    return QUVO_QX_TIME_S{2026, 12, 1, hour, minute, 30, 2, 250};
}

std::string time_xml(const char *name, const QUVO_QX_TIME_S &t)
{
    // Writes one number as an element named after its field. The calls below give all eight
    // fields, so a time read back can be compared byte by byte with its source.
    auto el = [](const char *n, USHORT v) { return "<" + std::string(n) + ">" + std::to_string(v) + "</" + n + ">"; };
    return "<" + std::string(name) + ">" + el("usYear", t.usYear) + el("usMonth", t.usMonth) +
           el("usMonthDay", t.usMonthDay) + el("usHour", t.usHour) + el("usMinute", t.usMinute) +
           el("usSecond", t.usSecond) + el("usWeekday", t.usWeekday) + el("usMilliseconds", t.usMilliseconds) + "</" +
           name + ">";
}

// Appends one packet to out. The callers choose only the flags, the media value and the payload;
// the other arguments stay the same for all packets.
void record_packet(std::string *out, uint8_t flags, uint8_t media, const std::string &payload)
{
    qx::recgen::PutPacket(
        [out](const uint8_t *d, size_t n) { out->append(reinterpret_cast<const char *>(d), n); }, 0x1000, 0x1000,
        flags, 0, 0, media, reinterpret_cast<const uint8_t *>(payload.data()), payload.size(), 0);
}

/* A record file's header of kHeaderBytes: whole video frames in it, which must not be read. */
std::string record_header()
{
    std::string h;
    // Stops 2000 bytes early to leave room for the last packet of 900 payload bytes. It starts
    // below 342064, and the resize then pads with zeros up to exactly 344064 instead of cutting
    // it.
    while (h.size() < kHeaderBytes - 2000)
        record_packet(&h, 0x82, 8, std::string(900, '\x41'));
    h.resize(kHeaderBytes, '\0');
    return h;
}

/* The record stream of an elementary stream: packets of three parts per frame, audio
 * between frames and stray bytes. */
std::string record_stream(const std::string &es)
{
    qx::recgen::Options opt;
    opt.uiParts = 3;
    opt.uiAudioEvery = 2;
    opt.ulGarbage = 3;
    std::string out;
    qx::recgen::Generate(reinterpret_cast<const uint8_t *>(es.data()), es.size(), opt,
                         [&](const uint8_t *d, size_t n) { out.append(reinterpret_cast<const char *>(d), n); });
    return out;
}

#ifndef _WIN32
/* Files of this process end at 16 KiB while it is held: a disk that fills up. (POSIX only:
 * Windows has no such limit per process.) */
class SmallFiles
{
public:
    // The limit holds for the whole process, the library's threads included, so an object of this
    // class has to live until the download that it is meant for has ended.
    SmallFiles()
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Exceeding the limit raises SIGXFSZ, which by default kills the process. Ignored, it lets
        // the write fail with an error that the library can report. This has to come before the
        // limit is lowered.
        signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise
        // the soft one again without privileges.
        struct rlimit small = {16 * 1024, m_old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFiles()
    {
        // The limit goes back first: with the default signal action restored before it, a write in
        // between could end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, SIG_DFL);
    }
    // A copy would restore the limit a second time, at the end of its own life.
    SmallFiles(const SmallFiles &) = delete;
    SmallFiles &operator=(const SmallFiles &) = delete;

private:
    struct rlimit m_old;
};
#endif

/* Holds a device handler until released. */
class Gate
{
public:
    // One release lets every waiting handler go on, and a wait that begins after it returns at
    // once.
    void wait() { (void)m_released.wait_for(std::chrono::seconds(20)); } /* never holds a test for ever */
    // At most once for each gate: a second set_value on the same promise throws.
    void release() { m_promise.set_value(); }

private:
    std::promise<void> m_promise;
    // Members are initialised in the order of declaration, and this one takes its future from
    // m_promise, so it has to stay below it.
    std::shared_future<void> m_released = m_promise.get_future().share();
};
} // namespace

// Gives each test a camera that answers with the record's name, and a path to save to. A download
// runs on threads of the library, so the tests start it, wait in results() until those threads
// have ended, and only then look at reports, files and the session's state.
class RecordTest : public TransferTest
{
protected:
    // The elementary stream is made once and shared by the tests of the suite, which only read it.
    // Tests that need it check its size first, since a failed encoder run would leave too little.
    static void SetUpTestSuite()
    {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("qx_record_test_" + std::to_string(rd()));
        fs::create_directories(dir);
        if (tstools::ToolsFound())
        {
            tstools::MakeElementaryStreams(dir);
            es = tstools::ReadText(dir / "es.h264");
        }
        else /* the Windows build: the host's encoder does not run under wine */
        {
            const std::vector<uint8_t> made_up = qx::recgen::MadeUpH264(40);
            es.assign(made_up.begin(), made_up.end());
        }
    }
    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void SetUp() override
    {
        // The base class comes first: the lines below use its device and its scratch folder.
        TransferTest::SetUp();
        serve_name(kRecordName);
        save = scratch + "/out.ts";
    }
    void TearDown() override
    {
        /* no thread of a download outlives the library */
        for (int i = 0; i < 500 && qx::job_threads_running() != 0; ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_EQ(qx::job_threads_running(), 0u);
        // The timings are kept outside the fixture, so the short ones of the watchdog test would
        // otherwise reach the next test.
        qx::set_job_timings({});
        TransferTest::TearDown();
    }

    void serve_name(const std::string &name)
    {
        // The name is captured by value because the handler runs on later requests, when the
        // argument may be gone.
        dev.on("SDK-GetRecordFileNameByTime", [name](const fakedev::Request &) {
            return fakedev::Reply::soap("<QX-SDK-RECORD-FILE-NAME-S>" + fakedev::char_array("szRecordFileName", name, 256) +
                                        "</QX-SDK-RECORD-FILE-NAME-S>");
        });
    }
    /* The whole answer of "SDK-GetData" carrying the record file. */
    std::string record_answer(const std::string &file)
    {
        // Gives the raw bytes instead of a reply, so that a test can cut the answer short, hold it
        // back or send it slowly.
        fakedev::MtomForm form;
        form.chunked = true;
        return fakedev::mtom_answer(fakedev::user_token_header(cfg.user_id), data_ref("record.rec"),
                                    {{"record.rec", "*/*", file}}, form)
            .bytes;
    }
    // The part has the same ID, record.rec, that the answer refers to; a part under another ID
    // would be dropped.
    void serve_record(const std::string &file) { serve_download({{"record.rec", "*/*", file}}); }

    ULONG download(const std::string &path)
    {
        // Success here means only that the download has started. How it ended arrives later as a
        // report, which results() collects.
        return QX_SDK_DownloadFileByTime(user_id.c_str(), 0, 0, at(10, 0), at(10, 5), path.c_str());
    }
    /* The session's reports of type 92 once the downloads' threads have ended. */
    std::vector<ULONG> results()
    {
        // Waits at most 1000 times 10 ms, 10 seconds. Reading the reports earlier could miss one
        // that a running thread has yet to send.
        for (int i = 0; i < 1000 && qx::job_threads_running() != 0; ++i)
            std::this_thread::sleep_for(10ms);
        std::vector<ULONG> out;
        // Earlier reports stay in the sink until it is cleared, so two downloads in one test give
        // two values. Reports of other sessions are left out.
        for (const SessionReport &e : Sink::get().report_events())
            if (e.type == QX_SDK_REPORT_DOWNLOAD_RESULT && e.user_id == user_id)
                out.push_back(e.value);
        return out;
    }
    /* The values sent with the keep-alive switch, in order. */
    std::vector<std::string> keepalive_switches()
    {
        std::vector<std::string> out;
        // "1" stops the device's check and "0" turns it on again, so a download that puts things
        // back leaves exactly "1", "0".
        for (const fakedev::Request &r : dev.requests("SDK-ChangeKeepAliveCheck"))
            out.push_back(r.operation_node().child("bStopKeepAlive")->text);
        return out;
    }
    // Both the flag and the state's pointer have to be cleared: either one left over means that
    // the download has not been fully taken down.
    bool idle() { return user()->stDownloadInfo.bDownloading == 0 && user()->stDownloadInfo.pvDownload == nullptr; }

    static fs::path dir;
    static std::string es;
    std::string save;
};
fs::path RecordTest::dir;
std::string RecordTest::es;

/* ------------------------------------------------------------------------- */
/* The span list                                                             */
/* ------------------------------------------------------------------------- */

TEST_F(RecordTest, SpansFollowTheLengthProtocolAndNeverExceedWhatArrived)
{
    // A span is two times of eight 16-bit fields, 2 x 16 = 32 bytes, so two spans need 64 and one
    // needs 32.
    const QUVO_QX_RECORD_TIME_INFO_S spans[3] = {{at(10, 0), at(10, 1)}, {at(10, 2), at(10, 3)}, {at(10, 4), at(10, 5)}};
    struct
    {
        const char *name;
        // The smaller of the stated and the carried count wins. 1000 stated with 2 carried gives 2
        // spans and 64 bytes, while 1 stated with 3 carried gives 1 span and 32 bytes.
        std::string stated; /* the device's count */
        int carried;        /* spans in the answer */
        // The length is checked before the buffer. With 2 spans, 0 or 63 is less than 64 and gives
        // "not enough" together with the length needed, buffer or not. This is how a caller asks
        // for the size.
        ULONG len;          /* the caller's buffer length */
        // A missing buffer matters only once the length suffices. With no spans the need is 0, so
        // a length of 0 is already enough and the missing buffer becomes an invalid parameter.
        bool buffer;
        ULONG ret;
        ULONG num, len_back; /* written back */
    } cases[] = {
        {"length query", "2", 2, 0, false, ERR_SDK_BUFFER_NOT_ENOUGH, 2, 64},
        {"too small", "2", 2, 63, true, ERR_SDK_BUFFER_NOT_ENOUGH, 2, 64},
        {"exact", "2", 2, 64, true, ERR_SDK_SUCCEED, 2, 64},
        {"larger", "2", 2, 1000, true, ERR_SDK_SUCCEED, 2, 64},
        {"none, no buffer", "0", 0, 0, false, ERR_SDK_INPUT_PARAM_INVALID, 0, 0},
        {"no buffer with length", "2", 2, 64, false, ERR_SDK_INPUT_PARAM_INVALID, 2, 64},
        {"states more than it carries", "1000", 2, 64, true, ERR_SDK_SUCCEED, 2, 64},
        {"states the most", "4294967295", 2, 0, false, ERR_SDK_BUFFER_NOT_ENOUGH, 2, 64},
        {"carries more than it states", "1", 3, 1000, true, ERR_SDK_SUCCEED, 1, 32},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string body = "<QX-QX-RECORD-TIME-INFO-S><ulSearchToken>77</ulSearchToken><ulSearchNum>" + c.stated +
                           "</ulSearchNum>";
        for (int i = 0; i < c.carried; ++i)
            body += "<pstRecordTimeInfo>" + time_xml("stSartTime", spans[i].stSartTime) +
                    time_xml("stEndTime", spans[i].stEndTime) + "</pstRecordTimeInfo>";
        body += "</QX-QX-RECORD-TIME-INFO-S>";
        dev.on("SDK-GetRecordTime", [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
        // Drops the requests recorded so far but keeps the handlers, so that at(0) below is the
        // request of this case.
        dev.clear();

        QUVO_QX_RECORD_TIME_INFO_S out[4];
        // The fill shows later which bytes the call has written: whatever lies beyond the copied
        // spans must still be 0xEE, and after a failure that is the whole buffer.
        std::memset(out, 0xEE, sizeof out);
        ULONG token = 5, num = 99, len = c.len;
        EXPECT_EQ(QX_SDK_GetRecordTime(user_id.c_str(), 0, at(9, 0), at(11, 0), &token, &num, &len,
                                       c.buffer ? out : nullptr),
                  c.ret);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(len, c.len_back);
        // The device answers with token 77, yet the caller's 5 stays untouched.
        EXPECT_EQ(token, 5u);
        const size_t copied = c.ret == ERR_SDK_SUCCEED ? c.num : 0;
        EXPECT_EQ(std::memcmp(out, spans, copied * 32), 0);
        const unsigned char *rest = reinterpret_cast<const unsigned char *>(out) + copied * 32;
        EXPECT_TRUE(std::all_of(rest, rest + sizeof out - copied * 32, [](unsigned char b) { return b == 0xEE; }));

        fakedev::Node op = dev.requests("SDK-GetRecordTime").at(0).operation_node();
        // The caller's token is not sent. The length goes out exactly as the caller gave it, even
        // when it is 0 or too small.
        EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "stStartTime", "stEndTime", "ulBufferLen"}));
        EXPECT_EQ(op.child("ulBufferLen")->text, std::to_string(c.len));
        EXPECT_EQ(op.child("stStartTime")->child("usHour")->text, "9");
        EXPECT_EQ(op.child("stEndTime")->child("usMilliseconds")->text, "250");
    }
    EXPECT_TRUE(Sink::get().logged(" the input Buf is [0] ,the realsize is [64]"));
}

TEST_F(RecordTest, SpanAndNameQueriesCheckTheirArgumentsAndMapFailures)
{
    ULONG token = 0, num = 0, len = 64;
    QUVO_QX_RECORD_TIME_INFO_S spans[2];
    QX_SDK_RECORD_FILE_NAME_S name;
    // Both helpers fix the times and let a single argument go wrong at a time, so that each
    // refusal has one possible cause.
    auto spans_of = [&](const char *user, ULONG *t, ULONG *n, ULONG *l) {
        return QX_SDK_GetRecordTime(user, 0, at(9, 0), at(11, 0), t, n, l, spans);
    };
    auto name_of = [&](const char *user, QX_SDK_RECORD_FILE_NAME_S *out) {
        return QX_SDK_GetRecordFileNameByTime(user, at(9, 0), at(11, 0), out);
    };
    const char *uid = user_id.c_str();
    EXPECT_EQ(spans_of(nullptr, &token, &num, &len), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(spans_of(uid, &token, &num, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(spans_of(uid, nullptr, &num, &len), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(spans_of(uid, &token, nullptr, &len), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(name_of(nullptr, &name), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(name_of(uid, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(spans_of("nobody", &token, &num, &len), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist:pcUserID[nobody] "));
    EXPECT_EQ(name_of("nobody", &name), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("User not exist: pcUserID[nobody]"));
    // Null arguments and unknown users are settled locally: neither query has reached the device
    // up to here.
    EXPECT_TRUE(dev.requests("SDK-GetRecordTime").empty());
    EXPECT_TRUE(dev.requests("SDK-GetRecordFileNameByTime").empty());

    // The text of the device's fault picks the error code: "File not exist" becomes
    // ERR_SDK_FILE_NOT_EXIST, not a general failure.
    dev.on("SDK-GetRecordTime", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:File not exist"); });
    dev.on("SDK-GetRecordFileNameByTime",
           [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:Stor resource not init"); });
    EXPECT_EQ(spans_of(uid, &token, &num, &len), ERR_SDK_FILE_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged(" SDK Get Record Time fail "));
    EXPECT_EQ(name_of(uid, &name), ERR_SDK_STOR_RESOURCE_NOT_INIT);
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_GetRecordFileNameByTime fail, UserID[" + user_id + "]"));

    serve_name(kRecordName);
    dev.clear();
    EXPECT_EQ(name_of(uid, &name), ERR_SDK_SUCCEED);
    EXPECT_STREQ(name.szRecordFileName, kRecordName);
    fakedev::Node op = dev.requests("SDK-GetRecordFileNameByTime").at(0).operation_node();
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "stStartTime", "stEndTime"}));
    EXPECT_EQ(op.child("stEndTime")->child("usHour")->text, "11");
}

/* ------------------------------------------------------------------------- */
/* The download                                                              */
/* ------------------------------------------------------------------------- */

#ifndef _WIN32 /* tshark, ffprobe and ffmpeg are the host's programs; under wine test_windows_calls checks the file */
TEST_F(RecordTest, DownloadWritesACleanTransportStreamAndReportsOnce)
{
    // Missing tools fail the test instead of skipping it, so a run without them cannot pass
    // unnoticed.
    ASSERT_TRUE(tstools::ToolsFound()) << "tshark, ffprobe and ffmpeg are needed (Debian packages tshark and ffmpeg)";
    ASSERT_GT(es.size(), 1000u) << tstools::ReadText(dir / "gen264.log");
    serve_record(record_header() + record_stream(es));

    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
    tstools::ExpectCleanTs(save, dir, "download", false, es);

    fakedev::Node name = dev.requests("SDK-GetRecordFileNameByTime").at(0).operation_node();
    EXPECT_EQ(name.child("stStartTime")->child("usMinute")->text, "0");
    EXPECT_EQ(name.child("stEndTime")->child("usMinute")->text, "5");
    fakedev::Node get = dev.requests("SDK-GetData").at(0).operation_node();
    EXPECT_EQ(get.child("enFileType")->text, "QX-SDK-FILE-RECORD");
    EXPECT_EQ(get.child("pcFileID")->text, kRecordName);
    // The request tells the device not to delete the recording after sending it.
    EXPECT_EQ(get.child("bDelFile")->text, "0");
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
    EXPECT_TRUE(idle());
    EXPECT_TRUE(Sink::get().logged("user[" + user_id + "] report status [0]"));
}
#endif

/* Every way a started download can fail ends in exactly one report, never of success, and
 * leaves the session idle with the device's keep-alive check on again. */
TEST_F(RecordTest, AFailedDownloadReportsOnceWithItsFailure)
{
    ASSERT_GT(es.size(), 1000u);
    const std::string file = record_header() + record_stream(es);
    // The only video here lies inside the header. The expected "No video" therefore also proves
    // that the header is skipped: reading it would find frames.
    std::string audio_only = record_header();
    for (int i = 0; i < 50; ++i)
        record_packet(&audio_only, 0x01, 1, std::string(320, '\x11'));
    struct
    {
        const char *name;
        std::function<void()> prepare;
        std::string path;
        ULONG status;
        // Part of the log line that names the cause, so a case cannot pass by failing for some
        // other reason.
        const char *line;
    } cases[] = {
        {"device closes mid-stream",
         [&] {
             const std::string answer = record_answer(file);
             dev.on("SDK-GetData", [answer](const fakedev::Request &) {
                 // Half of the answer, after which the connection ends: the transfer has begun,
                 // but its closing part never comes.
                 return fakedev::Reply::raw(answer.substr(0, answer.size() / 2));
             });
         },
         save, ERR_SDK_COMMON_FAIL, "DownLoad RECORD Proc fail [357]"},
        {"unwritable path", [&] { serve_record(file); }, scratch + "/missing/out.ts", ERR_SDK_COMMON_FAIL,
         "Open file ["},
#ifndef _WIN32
        {"disk full", [&] { serve_record(file); }, save, ERR_SDK_COMMON_FAIL, "Write record file ["},
#endif
        {"no video after the header", [&] { serve_record(audio_only); }, save, ERR_SDK_COMMON_FAIL,
         "No video in record file ["},
        {"no attachment",
         [&] {
             dev.on("SDK-GetData", [](const fakedev::Request &) {
                 return fakedev::Reply::soap("<QUVO-QX-SDK-MIME-DATA-S></QUVO-QX-SDK-MIME-DATA-S>");
             });
         },
         save, ERR_SDK_COMMON_FAIL, "No attachment in the answer"},
        {"no user token", [&] { serve_download({{"record.rec", "*/*", file}}, {}, false); }, save,
         ERR_SDK_COMMON_FAIL, "User unknown, pcUserID == NULL"},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both records are cleared for each case, so the single report and the two keep-alive
        // switches below belong to this download.
        Sink::get().clear();
        dev.clear();
        c.prepare();
#ifndef _WIN32
        // Holds the file limit for the one case that needs it; in the other cases the optional
        // stays empty.
        std::optional<SmallFiles> full;
        if (std::string(c.name) == "disk full")
            full.emplace();
#endif
        // Even a path that cannot be opened starts well: the file is dealt with after the call has
        // returned, so the failure comes as a report.
        ASSERT_EQ(download(c.path), ERR_SDK_SUCCEED);
        const std::vector<ULONG> got = results();
#ifndef _WIN32
        // Lifted only after results() has waited for the threads, because they do the writing.
        // Lifted earlier, the limit might not be met at all.
        full.reset();
#endif
        EXPECT_EQ(got, std::vector<ULONG>{c.status});
        EXPECT_TRUE(Sink::get().logged(c.line));
        EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
        EXPECT_TRUE(idle());
    }
    EXPECT_FALSE(tx::exists(scratch + "/missing"));
}

/* An answer with a further attachment part: the recording that the answer refers to is
 * kept whole, the other part is read and dropped, and the report is of that recording. */
TEST_F(RecordTest, AFurtherAttachmentPartNeitherReplacesTheRecordingNorTheReport)
{
    ASSERT_GT(es.size(), 1000u);
    const std::string file = record_header() + record_stream(es);
    serve_record(file);
    ASSERT_EQ(download(scratch + "/alone.ts"), ERR_SDK_SUCCEED);
    ASSERT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
    // The file from an answer with a single part is the measure for the answers with two parts
    // that follow.
    const std::string alone = tx::read_file(scratch + "/alone.ts");
    ASSERT_FALSE(alone.empty());
    struct
    {
        const char *name;
        fakedev::Attachment further;
    } cases[] = {
        {"under the same ID, without video", {"record.rec", "*/*", record_header()}},
        {"under the same ID, not a recording", {"record.rec", "*/*", "junk"}},
        {"under another ID", {"other.rec", "*/*", record_header()}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        Sink::get().clear();
        dev.clear();
        serve_download({{"record.rec", "*/*", file}, c.further});
        ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
        EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
        // Compared inside EXPECT_TRUE, so a difference does not print the files' binary content.
        EXPECT_TRUE(tx::read_file(save) == alone);
        EXPECT_TRUE(
            Sink::get().logged("Dropped attachment id=<" + c.further.id + ">: the answer does not refer to it."));
        EXPECT_TRUE(idle());
    }
    /* the part that the answer refers to decides, wherever it stands */
    Sink::get().clear();
    // The unwanted part now comes first and has no video after its header, so taking whichever
    // part arrives first would fail here.
    dev.on("SDK-GetData", [this, file](const fakedev::Request &) {
        return fakedev::mtom_answer(fakedev::user_token_header(cfg.user_id), data_ref("record.rec"),
                                    {{"first.rec", "*/*", record_header()}, {"record.rec", "*/*", file}});
    });
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
    EXPECT_TRUE(tx::read_file(save) == alone);
}

TEST_F(RecordTest, StartFailuresLeaveTheSessionIdleAndReportNothing)
{
    EXPECT_EQ(QX_SDK_DownloadFileByTime(nullptr, 0, 0, at(10, 0), at(10, 5), save.c_str()), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DownloadFileByTime(user_id.c_str(), 0, 0, at(10, 0), at(10, 5), nullptr),
              ERR_SDK_INPUT_PARAM_INVALID);
    // A file name of 300 characters is refused by the call itself, unlike a missing folder, which
    // shows only in the report.
    EXPECT_EQ(download(scratch + "/" + std::string(300, 'x')), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DownloadFileByTime("nobody", 0, 0, at(10, 0), at(10, 5), save.c_str()), ERR_SDK_USER_NOT_EXIST);
    EXPECT_TRUE(dev.requests("SDK-ChangeKeepAliveCheck").empty());

    dev.on("SDK-GetRecordFileNameByTime", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:File not exist"); });
    // The name is asked for after the keep-alive check has been stopped, so this failure has to
    // turn it on again: hence "1", "0" below.
    EXPECT_EQ(download(save), ERR_SDK_FILE_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("get record file name fail, userID[" + user_id + "], filename[]"));
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
    EXPECT_TRUE(idle());

    dev.clear();
    dev.on("SDK-ChangeKeepAliveCheck", [](const fakedev::Request &) { return fakedev::Reply::fault11("SOAP-ENC:CommonFail"); });
    // When the device refuses to stop its check, the start ends there and the record's name is not
    // asked for.
    EXPECT_EQ(download(save), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("QX_SDK_ChangeKeepAliveCheck fail:need to stop keep alive."));
    EXPECT_TRUE(dev.requests("SDK-GetRecordFileNameByTime").empty());
    EXPECT_TRUE(idle());

    // The caller has learned of each failure from the return value, so there is no report on top
    // of it.
    EXPECT_TRUE(results().empty());
    EXPECT_TRUE(dev.requests("SDK-GetData").empty());
}

TEST_F(RecordTest, ASecondDownloadOfTheSessionIsRefusedWhileOneRuns)
{
    ASSERT_GT(es.size(), 1000u);
    // Shared, because the handler keeps its own hold on the gate for as long as the device keeps
    // the handler.
    auto gate = std::make_shared<Gate>();
    const std::string answer = record_answer(record_header() + record_stream(es));
    dev.on("SDK-GetData", [gate, answer](const fakedev::Request &) {
        gate->wait();
        return fakedev::Reply::raw(answer);
    });
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    // The request has reached the device and hangs at the gate, so the first download is certainly
    // running when the second is tried.
    ASSERT_TRUE(dev.wait_for("SDK-GetData", 1, 5s));
    EXPECT_EQ(download(scratch + "/second.ts"), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Already start Download record"));
    EXPECT_FALSE(idle());
    gate->release();
    EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
    // The refusal comes before the second file is created.
    EXPECT_FALSE(tx::exists(scratch + "/second.ts"));
    const std::string first = tx::read_file(save);
    EXPECT_FALSE(first.empty());

    /* once reported, the session downloads again, from a fresh start */
    serve_record(record_header() + record_stream(es));
    ASSERT_EQ(download(scratch + "/again.ts"), ERR_SDK_SUCCEED);
    // The sink was not cleared in between, so the first download's report is listed again in front
    // of the new one.
    EXPECT_EQ(results(), (std::vector<ULONG>{ERR_SDK_SUCCEED, ERR_SDK_SUCCEED}));
    EXPECT_EQ(tx::read_file(scratch + "/again.ts").size(), first.size());
    EXPECT_TRUE(idle());
}

/* Two sessions download side by side, each into its own state: both files come out whole. */
TEST_F(RecordTest, DownloadsOfTwoSessionsRunSideBySide)
{
    ASSERT_GT(es.size(), 1000u);
    fakedev::Device other;
    fakedev::CameraConfig other_cfg = cfg;
    // A different user ID keeps the two sessions apart, both in the library and in the reports
    // collected below.
    other_cfg.user_id = "2002";
    fakedev::install_camera(other, other_cfg);
    QX_SDK_USER_LOGIN_INFO_S rec = login_record(cfg.password);
    // The second device listens on its own port, which is all that leads the login to it and not
    // to the fixture's device.
    rec.usServerPort = other.port();
    ASSERT_EQ(QX_SDK_Login(&rec), ERR_SDK_SUCCEED);
    serve_name(kRecordName);
    // Another name than the first device gives, so the check of pcFileID further down shows that
    // each session asked with its own.
    other.on("SDK-GetRecordFileNameByTime", [](const fakedev::Request &) {
        return fakedev::Reply::soap("<QX-SDK-RECORD-FILE-NAME-S>" + fakedev::char_array("szRecordFileName", "b.rec", 256) +
                                    "</QX-SDK-RECORD-FILE-NAME-S>");
    });

    /* both transfers are under way before either sends its file */
    auto gate = std::make_shared<Gate>();
    const std::string file = record_header() + record_stream(es);
    auto answer_for = [&](const std::string &uid) {
        fakedev::MtomForm form;
        form.chunk_size = 1000;
        return fakedev::mtom_answer(fakedev::user_token_header(uid), data_ref("r"), {{"r", "*/*", file}}, form).bytes;
    };
    dev.on("SDK-GetData", [gate, a = answer_for(cfg.user_id)](const fakedev::Request &) {
        // Each answer carries the user ID of its own session. Both handlers wait at the same gate.
        gate->wait();
        return fakedev::Reply::raw(a);
    });
    other.on("SDK-GetData", [gate, a = answer_for(other_cfg.user_id)](const fakedev::Request &) {
        gate->wait();
        return fakedev::Reply::raw(a);
    });
    ASSERT_EQ(download(scratch + "/a.ts"), ERR_SDK_SUCCEED);
    ASSERT_EQ(QX_SDK_DownloadFileByTime(rec.szUserID, 0, 0, at(10, 0), at(10, 5), (scratch + "/b.ts").c_str()),
              ERR_SDK_SUCCEED);
    // Both requests have to be in before the gate opens. Otherwise one download could finish
    // before the other begins, and the test would show nothing about running side by side.
    ASSERT_TRUE(dev.wait_for("SDK-GetData", 1, 5s));
    ASSERT_TRUE(other.wait_for("SDK-GetData", 1, 5s));
    gate->release();
    (void)results();
    std::map<std::string, ULONG> by_user;
    // results() keeps to the fixture's own session, so the reports of both are read here directly
    // from the sink.
    for (const SessionReport &e : Sink::get().report_events())
        if (e.type == QX_SDK_REPORT_DOWNLOAD_RESULT)
            by_user[e.user_id] = e.value;
    EXPECT_EQ(by_user, (std::map<std::string, ULONG>{{user_id, 0}, {"2002", 0}}));
    const std::string a = tx::read_file(scratch + "/a.ts");
    EXPECT_FALSE(a.empty());
    // Both devices sent the same recording, so bytes mixed up between the two states would make
    // the files differ.
    EXPECT_TRUE(a == tx::read_file(scratch + "/b.ts"));
#ifndef _WIN32 /* the host's programs */
    tstools::ExpectCleanTs(scratch + "/b.ts", dir, "second", false, es);
#endif
    EXPECT_EQ(other.requests("SDK-GetData").at(0).operation_node().child("pcFileID")->text, "b.rec");
    // The fixture's user_id names the first session only, so the second is logged out here.
    QX_SDK_Logout(rec.szUserID);
}

TEST_F(RecordTest, TheWatchdogGivesUpOnceCancelsTheTransferAndFreesTheSession)
{
    ASSERT_GT(es.size(), 1000u);
    qx::set_job_timings({0, 3, 50, 0});
    /* a device that sends its answer one byte every 5 ms: about half an hour */
    dev.on("SDK-GetData", [answer = record_answer(record_header() + record_stream(es))](const fakedev::Request &) {
        return fakedev::Reply::drip(answer, 5);
    });
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    // The report comes while the device is still sending. The header alone, 344064 bytes at 5 ms
    // each, would take about 1720 seconds.
    ASSERT_TRUE(Sink::get().wait_report(1, 10s));
    // results() also waits for the threads, so the zero below shows that the transfer was
    // cancelled and not merely given up by the watchdog.
    EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_TIMEOUT}); /* and the transfer has ended */
    EXPECT_EQ(qx::job_threads_running(), 0u);
    EXPECT_TRUE(Sink::get().logged("QX_SDK_DownLoadTimerOutProc current ulCount[3]"));
    // The count ends at 3, as set above: a line with 4 would mean that the watchdog went on after
    // giving up.
    EXPECT_FALSE(Sink::get().logged("QX_SDK_DownLoadTimerOutProc current ulCount[4]"));
    EXPECT_TRUE(Sink::get().logged("QX_SDK_DownLoadTimerOutProc quit: ulCount 3, bTimerQuit 1."));
    EXPECT_EQ(keepalive_switches(), (std::vector<std::string>{"1", "0"}));
    EXPECT_TRUE(idle());

    /* the next download of the session is not disturbed by the cancelled one */
    qx::set_job_timings({});
    serve_record(record_header() + record_stream(es));
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    EXPECT_EQ(results(), (std::vector<ULONG>{ERR_SDK_TIMEOUT, ERR_SDK_SUCCEED}));
}

TEST_F(RecordTest, TheLibrarysStopEndsARunningDownloadWithoutAReport)
{
    ASSERT_GT(es.size(), 1000u);
    dev.on("SDK-GetData", [answer = record_answer(record_header() + record_stream(es))](const fakedev::Request &) {
        return fakedev::Reply::drip(answer, 5);
    });
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    // Without this wait the library could be stopped before the transfer has begun, and the test
    // would not cover a running one.
    ASSERT_TRUE(dev.wait_for("SDK-GetData", 1, 5s));
    qx_test::bounded_cleanup(); /* waits for the download's threads */
    EXPECT_EQ(qx::job_threads_running(), 0u);
    // A stop is not a result: no success, failure or timeout is reported for the download that it
    // cuts off.
    EXPECT_TRUE(results().empty());
    EXPECT_TRUE(idle());
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);

    /* started again, the library downloads again */
    user_id = login();
    serve_record(record_header() + record_stream(es));
    ASSERT_EQ(download(save), ERR_SDK_SUCCEED);
    EXPECT_EQ(results(), std::vector<ULONG>{ERR_SDK_SUCCEED});
}
