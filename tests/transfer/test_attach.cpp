/* Attachment transfer: uploads and downloads byte for byte over the wire forms a device
 * may use, names that come from the device, and the failures that must not pass as
 * success. */
#include "transfer_fixture.h"

#include <filesystem>

#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
// Empty, one byte, both sides of the 2 KiB block in which the runtime writes attachments, then
// 65537 and 3145735 bytes, which need many blocks and end in a partial one.
const size_t kSizes[] = {0, 1, 2047, 2048, 2049, 64 * 1024 + 1, 3 * 1024 * 1024 + 7};
} // namespace

// Sends one file per size and checks both halves of the request: the reference in the XML and the
// MIME part that it points to.
TEST_F(TransferTest, UploadIsByteIdenticalWithLabelIdAndContentType)
{
    accept_uploads();
    for (size_t size : kSizes)
    {
        SCOPED_TRACE("size " + std::to_string(size));
        // Each round expects exactly one request, so those of earlier rounds have to go first.
        dev.clear();
        const std::string data = tx::pattern(size, static_cast<unsigned>(size));
        const std::string path = folder("up") + "/cfg.xml";
        tx::write_file(path, data);
        ASSERT_EQ(QX_SDK_SendFile(user_id.c_str(), "Inner_Config", path.c_str()), ERR_SDK_SUCCEED);

        std::vector<fakedev::Request> rs = dev.requests("SDK-SendFile");
        ASSERT_EQ(rs.size(), 1u);
        fakedev::Node op = rs[0].operation_node();
        EXPECT_EQ(op.child("pcUserID")->text, user_id);
        const fakedev::Node *set = op.child("pstData");
        // Asserted rather than expected, because the pointer is dereferenced right after; a
        // missing element then ends the test instead of crashing it.
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->child("ulFileNum")->text, "1");
        const fakedev::Node *ref = set->child("pstMiMeData");
        ASSERT_NE(ref, nullptr);
        // This type follows from the file name's .xml ending, unlike the type of the part itself,
        // which is checked further down.
        EXPECT_EQ(ref->attrs.at("xmime4:contentType"), "text/xml");
        const fakedev::Node *inc = ref->child("Include");
        ASSERT_NE(inc, nullptr);
        /* the toolkit refers to the part by the bare ID, and sends the same Content-ID */
        EXPECT_EQ(inc->attrs.at("href"), "cfg.xml");
        /* unknown size (an empty file) goes chunked; a known one with its length */
        EXPECT_EQ(rs[0].header("Transfer-Encoding") == "chunked", size == 0);

        std::vector<fakedev::MimePart> parts = uploaded();
        ASSERT_EQ(parts.size(), 1u);
        // The part's Content-Type carries the caller's label, not a media type.
        EXPECT_EQ(parts[0].content_type(), "Inner_Config");
        EXPECT_EQ(parts[0].content_id(), "cfg.xml");
        // Compared inside EXPECT_TRUE, so that a mismatch prints a length and not up to 3 MiB of
        // bytes.
        EXPECT_TRUE(parts[0].body == data) << "received " << parts[0].body.size() << " bytes";
    }
    // The logged name is stored-key, not the cfg.xml that was sent. The sink is not cleared
    // between rounds, so a match from one of them is enough.
    EXPECT_TRUE(Sink::get().logged("Send file ok: type[Inner_Config] name[stored-key]."));
}

// Runs 28 downloads: bracketed or bare Content-IDs, chunked or with a length, in seven sizes each.
TEST_F(TransferTest, DownloadIsByteIdenticalInEveryWireForm)
{
    const std::string target = folder("inner");
    // The open callback finds the target folder in the session's entry, so it is set there and not
    // passed to QX_SDK_GetData. Here it ends with a slash; the test of hostile names leaves the
    // slash out.
    std::strcpy(user()->szInnerConfigDir, (target + "/").c_str());
    for (bool bracketed : {true, false})
        for (bool chunked : {false, true})
            for (size_t size : kSizes)
            {
                SCOPED_TRACE("size " + std::to_string(size) + (bracketed ? " <id>" : " id") +
                             (chunked ? " chunked" : " length"));
                const std::string data = tx::pattern(size, static_cast<unsigned>(size) + 7);
                fakedev::MtomForm form;
                form.bracketed_ids = bracketed;
                form.chunked = chunked;
                serve_download({{"AutoTrackCfg.txt", "Inner_Config", data}}, form);
                // Each round starts without the file, so the check of the folder's tree proves
                // that this transfer created it, an empty one for size 0 included.
                unlink((target + "/AutoTrackCfg.txt").c_str());
                ASSERT_EQ(QX_SDK_GetData(user_id.c_str(), "127.0.0.1", dev.port(), QX_SDK_FILE_AUTOTRACK_CFG,
                                         "AutoTrackCfg.txt", 0, QX_SDK_MimeWriteOpenInnerConfig, QX_SDK_MimeWrite,
                                         QX_SDK_MimeWriteClose),
                          ERR_SDK_SUCCEED);
                EXPECT_TRUE(tx::read_file(target + "/AutoTrackCfg.txt") == data);
                EXPECT_EQ(tx::tree(target), std::set<std::string>{"AutoTrackCfg.txt"});
            }
    // The request's fields are the same in all rounds, so the last one stands for them. The names
    // are compared as a vector, which makes their order part of the check.
    fakedev::Node op = dev.requests("SDK-GetData").back().operation_node();
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "enFileType", "pcFileID", "bDelFile"}));
    // On the wire the enum constant has hyphens where the C name has underscores.
    EXPECT_EQ(op.child("enFileType")->text, "QX-SDK-FILE-AUTOTRACK-CFG");
}

/* Names from the device reach the disk only as base names inside the target folder. */
TEST_F(TransferTest, HostileAttachmentNamesStayInsideTheTarget)
{
    // The stored name is what follows the last slash or backslash: a/../../x gives x, and x\..\y
    // gives y. When that leaves nothing (dir/), a dot name, 300 characters or a control character,
    // the transfer must fail instead of storing under a repaired name.
    const struct
    {
        std::string id;
        std::string stored; /* "" when the transfer must fail */
    } cases[] = {
        {"../x", "x"},           {"/etc/qx_hostile_x", "qx_hostile_x"}, {"a/../../x", "x"}, {"..", ""}, {".", ""},
        {"x\\..\\y", "y"},       {"", ""},                              {std::string(300, 'n'), ""},
        {"bad\001name", ""},     {"dir/", ""},
    };
    // The target lies one level down, so a file that escapes through "../x" lands in the sandbox
    // and shows up in its tree.
    const std::string sandbox = folder("sandbox");
    const std::string target = sandbox + "/target";
    for (const auto &c : cases)
    {
        SCOPED_TRACE("id '" + c.id + "'");
        tx::remove_tree(target);
        ASSERT_TRUE(tx::make_dir(target));
        std::strcpy(user()->szInnerConfigDir, target.c_str()); /* no separator at the end */
        serve_download({{c.id, "Inner_Config", "payload"}});
        // The requested ID is "f" in every case, so a stored file can only have its name from the
        // attachment.
        ULONG ret = QX_SDK_GetData(user_id.c_str(), "127.0.0.1", dev.port(), QX_SDK_FILE_AUTOTRACK_CFG, "f", 0,
                                   QX_SDK_MimeWriteOpenInnerConfig, QX_SDK_MimeWrite, QX_SDK_MimeWriteClose);
        if (c.stored.empty())
        {
            // A refused name must leave nothing behind, not even an empty file, in the target or
            // beside it.
            EXPECT_NE(ret, ERR_SDK_SUCCEED);
            EXPECT_TRUE(tx::tree(sandbox) == std::set<std::string>{"target"});
        }
        else
        {
            EXPECT_EQ(ret, ERR_SDK_SUCCEED);
            EXPECT_TRUE(tx::tree(sandbox) == (std::set<std::string>{"target", "target/" + c.stored}));
            EXPECT_EQ(tx::read_file(target + "/" + c.stored), "payload");
        }
    }
    // Checked apart from the sandbox, because the absolute name would have landed outside it.
    EXPECT_FALSE(tx::exists("/etc/qx_hostile_x"));
}

// The storage callbacks work on szSavePath instead of szInnerConfigDir. After the transfer it must
// hold the bare folder again, or the next download would build its path on top of a file name.
TEST_F(TransferTest, StorageDownloadNamesTheFileWhileWritingAndTheFolderAfter)
{
    const std::string target = folder("stor") + "/";
    std::strcpy(user()->szSavePath, target.c_str());
    serve_download({{"record 1.dat", "*/*", "abc"}});
    ASSERT_EQ(QX_SDK_GetData(user_id.c_str(), "127.0.0.1", dev.port(), QX_SDK_FILE_STOR, "/mnt/record 1.dat", 0,
                             QX_SDK_MimeWriteOpenStorFile, QX_SDK_MimeWriteStorFile, QX_SDK_MimeWriteCloseStorFile),
              ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::read_file(target + "record 1.dat"), "abc");
    EXPECT_STREQ(user()->szSavePath, target.c_str());
    EXPECT_TRUE(Sink::get().logged("start open file " + target + "record 1.dat."));
}

/* A further attachment part of a download's answer is read and dropped: it neither
 * replaces the file that the answer refers to nor adds one. */
TEST_F(TransferTest, AFurtherAttachmentPartNeitherReplacesNorAddsAFile)
{
    const std::string inner = folder("inner");
    const std::string stor = folder("stor");
    // Both callback sets have the runtime's signatures, so one table drives the same checks
    // through either of them.
    struct
    {
        const char *name;
        std::string folder;
        QX_SDK_GET_DATA_TYPE_E type;
        void *(*open)(struct soap *, void *, const char *, const char *, const char *, enum soap_mime_encoding);
        int (*write)(struct soap *, void *, const char *, size_t);
        void (*close)(struct soap *, void *);
    } sets[] = {
        {"inner configuration", inner, QX_SDK_FILE_AUTOTRACK_CFG, QX_SDK_MimeWriteOpenInnerConfig, QX_SDK_MimeWrite,
         QX_SDK_MimeWriteClose},
        {"storage file", stor, QX_SDK_FILE_STOR, QX_SDK_MimeWriteOpenStorFile, QX_SDK_MimeWriteStorFile,
         QX_SDK_MimeWriteCloseStorFile},
    };
    // The first part is long and the further one is the six bytes "second", so a replaced, cut or
    // appended file differs from what is expected.
    const std::string first = tx::pattern(100000, 3);
    // A further part with the same name tries to replace the file, one with another name tries to
    // add a file; with two callback sets that makes four downloads.
    for (const auto &set : sets)
        for (const std::string further_id : {"AutoTrackCfg.txt", "Other.txt"})
        {
            SCOPED_TRACE(std::string(set.name) + ", further part " + further_id);
            tx::remove_tree(set.folder);
            ASSERT_TRUE(tx::make_dir(set.folder));
            std::strcpy(user()->szInnerConfigDir, (inner + "/").c_str());
            std::strcpy(user()->szSavePath, (stor + "/").c_str());
            serve_download({{"AutoTrackCfg.txt", "*/*", first}, {further_id, "*/*", "second"}});
            // The extra part is no error: the download still has to succeed.
            EXPECT_EQ(QX_SDK_GetData(user_id.c_str(), "127.0.0.1", dev.port(), set.type, "AutoTrackCfg.txt", 0,
                                     set.open, set.write, set.close),
                      ERR_SDK_SUCCEED);
            EXPECT_TRUE(tx::read_file(set.folder + "/AutoTrackCfg.txt") == first);
            EXPECT_EQ(tx::tree(set.folder), std::set<std::string>{"AutoTrackCfg.txt"});
        }
}

// Each step changes either the device's answer or the session's folder and downloads again. The
// steps build on each other, since the target has to be empty at the end.
TEST_F(TransferTest, DownloadFailuresAreNeverSuccess)
{
    const std::string target = folder("inner");
    std::strcpy(user()->szInnerConfigDir, target.c_str());
    // Takes nothing as an argument: the folder is read from the session at each call, so a step
    // only has to change it there beforehand.
    auto get = [&] {
        return QX_SDK_GetData(user_id.c_str(), "127.0.0.1", dev.port(), QX_SDK_FILE_AUTOTRACK_CFG, "AutoTrackCfg.txt",
                              0, QX_SDK_MimeWriteOpenInnerConfig, QX_SDK_MimeWrite, QX_SDK_MimeWriteClose);
    };
    /* an answer without any attachment */
    dev.on("SDK-GetData", [](const fakedev::Request &) { return fakedev::Reply::soap(data_ref("x")); });
    // The body refers to an attachment "x" that never comes; an answer that parses well is not
    // enough for success.
    EXPECT_EQ(get(), ERR_SDK_COMMON_FAIL);
    /* an MTOM answer whose root part stands alone */
    serve_download({});
    EXPECT_EQ(get(), ERR_SDK_COMMON_FAIL);
    /* the answer ends inside the attachment */
    const std::string uid = cfg.user_id;
    dev.on("SDK-GetData", [uid](const fakedev::Request &) {
        fakedev::Reply r = fakedev::mtom_answer(fakedev::user_token_header(uid), data_ref("AutoTrackCfg.txt"),
                                                {{"AutoTrackCfg.txt", "Inner_Config", std::string(100000, 'd')}});
        // The last 5000 bytes hold the closing boundary and the end of the data, so roughly 95000
        // of the 100000 bytes arrive before the stream stops.
        r.bytes.resize(r.bytes.size() - 5000);
        return r;
    });
    // Only failure is required here, not a particular code.
    EXPECT_NE(get(), ERR_SDK_SUCCEED);
    // It has to go, because the check at the end expects an empty target.
    unlink((target + "/AutoTrackCfg.txt").c_str()); /* the part written so far stays */
    /* no user token echoed: the session cannot be found, nothing is written */
    Sink::get().clear();
    serve_download({{"AutoTrackCfg.txt", "Inner_Config", "data"}}, {}, false);
    EXPECT_NE(get(), ERR_SDK_SUCCEED);
    EXPECT_TRUE(Sink::get().logged("User unknown, pcUserID == NULL"));
    /* a folder that cannot take the file */
    std::strcpy(user()->szInnerConfigDir, (target + "/missing/").c_str());
    serve_download({{"AutoTrackCfg.txt", "Inner_Config", "data"}});
    EXPECT_EQ(get(), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Open file [" + target + "/missing/AutoTrackCfg.txt] failed."));
    /* no target folder at all: nothing lands in the working folder */
    user()->szInnerConfigDir[0] = '\0';
    // The answer set up for the previous step is still served. With an empty folder, a path made
    // by plain joining would be the bare file name, hence the look into the working folder next.
    EXPECT_NE(get(), ERR_SDK_SUCCEED);
    EXPECT_FALSE(tx::exists("AutoTrackCfg.txt"));
    EXPECT_TRUE(tx::tree(target).empty());
    // A null user ID is reported as an invalid parameter, distinct from the common failure of a
    // transfer.
    EXPECT_EQ(QX_SDK_GetData(nullptr, "127.0.0.1", 1, QX_SDK_FILE_STOR, "x", 0, QX_SDK_MimeWriteOpenInnerConfig,
                             QX_SDK_MimeWrite, QX_SDK_MimeWriteClose),
              ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(TransferTest, UploadFailuresReturnTheirCodeAndLeakNoDescriptor)
{
    // The path "x" names no file that the test made, so these two codes show that the user is
    // checked before the file.
    EXPECT_EQ(QX_SDK_SendFile(nullptr, "Font_File", "x"), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_SendFile("nobody", "Font_File", "x"), ERR_SDK_USER_NOT_EXIST);
    const std::string missing = scratch + "/missing.bin";
    EXPECT_EQ(QX_SDK_SendFile(user_id.c_str(), "Font_File", missing.c_str()), ERR_SDK_COMMON_FAIL);
    EXPECT_TRUE(Sink::get().logged("Cannot open file " + missing));

    /* the device gone: the file is opened, the connect fails, the runtime never reads it */
    const std::string path = scratch + "/font.ttf";
    tx::write_file(path, tx::pattern(5000));
    // The upload connects to the address kept in the session, so changing it there cuts off a user
    // who is already logged in.
    std::strcpy(user()->stLoginInfo.szServerIP, "127.0.0.1");
    user()->stLoginInfo.usServerPort = 1; /* nothing listens there */
    const int before = qxp::open_descriptor_count();
    // Twenty rounds make a leak of one descriptor per call stand out by 20 or more, well above the
    // few that the rest of the process may close meanwhile.
    for (int i = 0; i < 20; ++i)
    {
        EXPECT_EQ(QX_SDK_SendFile(user_id.c_str(), "Font_File", path.c_str()), ERR_SDK_COMMON_FAIL); /* refused, at once */
        EXPECT_EQ(QX_SDK_SendFile(user_id.c_str(), "Font_File", missing.c_str()), ERR_SDK_COMMON_FAIL);
    }
    EXPECT_LE(qxp::open_descriptor_count(), before) << "no descriptor is left open (others of the process may close)";
}

TEST(AttachmentNames, ContentTypeByFileName)
{
    const struct
    {
        const char *name;
        const char *type;
    } cases[] = {
        {"a.xml", "text/xml"}, {"A.XML", "*/*"},       {".xml", "*/*"},     {"x.wsdl", "text/xml"},
        {"a.htm", "text/xml"}, {"a.xsd", "text/xml"},  {"p.jpg", "image/jpg"}, {"p.jpeg", "*/*"},
        {"font.ttf", "*/*"},   {"", "*/*"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(QX_SDK_GetContentType(c.name), c.type) << c.name;
}

TEST(AttachmentNames, OpenDataTakesTheNameAfterTheLastSlash)
{
    const std::string dir = tx::make_scratch("qx_opendata_");
    ASSERT_FALSE(dir.empty());
    // On Windows this creates the folder "sub" that the path below runs through. On POSIX it
    // creates a folder whose name ends in a backslash, which that path does not use.
    ASSERT_TRUE(tx::make_dir(dir + "/sub\\"));
    /* a backslash is a file-name character on POSIX, a separator on Windows: the name
     * follows the last "/" on both */
    const std::string path = dir + "/sub\\name.xml";
    tx::write_file(path, "x");
    qx::SoapContext ctx;
    // The reference belongs to the context and is freed with it; only the opened file needs a
    // close of its own.
    QUVO_QX_SDK_MIME_DATA_S *ref = soap_new_QUVO_QX_SDK_MIME_DATA_S(ctx.get());
    ASSERT_EQ(QX_SDK_OpenData(path.c_str(), ref, ctx.get()), ERR_SDK_SUCCEED);
    EXPECT_STREQ(ref->xop__Include.id, "sub\\name.xml");
    EXPECT_STREQ(ref->xop__Include.type, "text/xml");
    EXPECT_STREQ(ref->xmime4__contentType, "text/xml");
    EXPECT_EQ(ref->xop__Include.__size, 1);
    // Closed twice on purpose: the second call must find nothing left to close.
    qx::close_data(ref);
    qx::close_data(ref);
    tx::remove_tree(dir);
}

/* A size that the attachment's int cannot hold goes chunked with size 0, never cut. */
TEST(AttachmentNames, FilesOfTwoGibibytesAndMoreGoChunked)
{
    const std::string dir = tx::make_scratch("qx_opendata_");
    ASSERT_FALSE(dir.empty());
    // 0x7FFFFFFF is the largest size that an int holds and keeps its length. 0x80000000 would turn
    // negative, and 0x100000001 cut to 32 bits would read as 1, a believable but wrong length. An
    // empty file shares size 0 with the chunked cases.
    const struct
    {
        uintmax_t size;
        int expected;
        bool chunked;
    } cases[] = {{0x7FFFFFFFull, 0x7FFFFFFF, false}, {0x80000000ull, 0, true}, {0x100000001ull, 0, true}, {0, 0, true}};
    for (const auto &c : cases)
    {
        const std::string path = dir + "/big.bin";
        tx::write_file(path, "");
        std::filesystem::resize_file(path, c.size); /* sparse */
        // A new context for each case, because the chunked mode is set on the context and would
        // carry over into the next one.
        qx::SoapContext ctx;
        QUVO_QX_SDK_MIME_DATA_S *ref = soap_new_QUVO_QX_SDK_MIME_DATA_S(ctx.get());
        ASSERT_EQ(QX_SDK_OpenData(path.c_str(), ref, ctx.get()), ERR_SDK_SUCCEED);
        EXPECT_EQ(ref->xop__Include.__size, c.expected) << c.size;
        // The I/O mode is a two-bit field in which chunked is 3, so the masked value is compared
        // as a whole; a test for shared bits would also accept the buffered mode, 1.
        EXPECT_EQ((ctx.get()->omode & SOAP_IO) == SOAP_IO_CHUNK, c.chunked) << c.size;
        // Closed before the next round rewrites the same file and before the folder is removed,
        // since Windows may refuse both while it is open.
        qx::close_data(ref);
    }
    tx::remove_tree(dir);
}
