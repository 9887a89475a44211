/* Files by device path: listings and their length protocol, kinds and deletion, and
 * folder trees downloaded into a local mirror, against the fake camera's storage. */
#include "transfer_fixture.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "fakedev_storage.h"
#include "qx_sdk_ipc_path_files.h"

namespace
{
// Bytes one listing entry takes in the length protocol: three entries make 3 * 264 = 792, the
// figure the log line is checked for below.
constexpr ULONG kEntry = 264;

// Builds a listing answer by hand. The count is given apart from the entries, so a test can make
// the two disagree. Names go into the XML unescaped, so a character reference in a name reaches
// the library's parser as one. Each entry gets file type 7, which the copy test uses to tell a
// written entry from an untouched one.
std::string listing(unsigned long count, const std::vector<std::pair<std::string, int>> &entries)
{
    std::string body = "<QX-SDK-GET-PATHINFO-S><ulFileNum>" + std::to_string(count) + "</ulFileNum>";
    for (const auto &e : entries)
        body += "<pstStorPathInfo><pcName>" + e.first + "</pcName><ulDirType>" + std::to_string(e.second) +
                "</ulDirType><ulStorFileType>7</ulStorFileType></pstStorPathInfo>";
    return body + "</QX-SDK-GET-PATHINFO-S>";
}
} // namespace

class PathFilesTest : public TransferTest
{
protected:
    // The base set-up has to run first: the storage is then installed on the fixture's device
    // under the configured user.
    void SetUp() override
    {
        TransferTest::SetUp();
        stor.install(dev, cfg.user_id);
    }
    // Returns the library's code unchecked, so that tests can expect refusals as well as success.
    // By default nothing is deleted from the device.
    ULONG download(ULONG dir_type, const std::string &device_path, const std::string &root, BOOL_T del = 0,
                   ULONG mode = QX_SDK_DOWNLOAD_PLAIN)
    {
        return QX_SDK_DownloadFileByPath(user_id.c_str(), 0, dir_type, device_path.c_str(), root.c_str(), del, mode);
    }
    /* The files below root with their contents; folders with "/" as their content. */
    std::map<std::string, std::string> local(const std::string &root)
    {
        // Keys are paths relative to root. A folder needs a marker because it has no content to
        // read, and with it one map comparison covers names, kinds and contents at once; an extra
        // or missing empty folder shows up too.
        std::map<std::string, std::string> out;
        for (const std::string &p : tx::tree(root))
        {
            out[p] = tx::is_dir(root + "/" + p) ? "/" : tx::read_file(root + "/" + p);
        }
        return out;
    }
    // A new fixture object is made for each test, so files added here never carry over to another
    // test.
    fakedev::Storage stor;
};

/* --- listings ---------------------------------------------------------------------------- */

TEST_F(PathFilesTest, FindFileByPathFollowsTheLengthProtocol)
{
    // The last argument comes back as ulStorFileType, and entries are expected in the order they
    // were added: the folder stays between the two files instead of being sorted ahead of them.
    stor.add_file("/mnt/sd/a.jpg", "a", 3);
    stor.add_folder("/mnt/sd/sub");
    stor.add_file("/mnt/sd/b.jpg", "b", 4);
    stor.add_folder("/mnt/empty");
    // The length is an in-out value. Too short a length, even 791 for 792, is refused but still
    // returns the length needed, and so does a null buffer with enough length. An empty folder
    // returns 0: an error when the length given was 0, a success when it was not. When the device
    // reports no such folder, the caller's length stays as it was, here 264.
    const struct
    {
        const char *dir;
        ULONG len_in;
        bool with_buffer;
        ULONG ret;
        ULONG len_out;
    } cases[] = {
        {"/mnt/sd", 0, false, ERR_SDK_BUFFER_NOT_ENOUGH, 3 * kEntry}, /* the length query */
        {"/mnt/sd", 3 * kEntry - 1, true, ERR_SDK_BUFFER_NOT_ENOUGH, 3 * kEntry},
        {"/mnt/sd", 3 * kEntry, true, ERR_SDK_SUCCEED, 3 * kEntry},
        {"/mnt/sd", 5 * kEntry, true, ERR_SDK_SUCCEED, 3 * kEntry},
        {"/mnt/sd", 3 * kEntry, false, ERR_SDK_INPUT_PARAM_INVALID, 3 * kEntry},
        {"/mnt/empty", 0, false, ERR_SDK_INPUT_PARAM_INVALID, 0},
        {"/mnt/empty", kEntry, false, ERR_SDK_SUCCEED, 0},
        {"/mnt/empty", kEntry, true, ERR_SDK_SUCCEED, 0},
        {"/mnt/none", kEntry, true, ERR_SDK_FILE_NOT_EXIST, kEntry},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(std::string(c.dir) + " len " + std::to_string(c.len_in) + (c.with_buffer ? " buffer" : ""));
        // Five entries match the largest length in the table, 5 * 264. The fill pattern makes a
        // write past the third entry visible.
        QX_SDK_STOR_FILE_INFO_S info[5];
        std::memset(info, 0xAB, sizeof info);
        ULONG len = c.len_in;
        EXPECT_EQ(QX_SDK_FindFileByPath(user_id.c_str(), 99, 2, c.dir, &len, c.with_buffer ? info : nullptr), c.ret);
        EXPECT_EQ(len, c.len_out);
        // The successful rows for the empty folder return length 0 and have no entries to look at.
        if (c.ret == ERR_SDK_SUCCEED && c.len_out == 3 * kEntry)
        {
            EXPECT_STREQ(info[0].szName, "/mnt/sd/a.jpg");
            EXPECT_EQ(info[0].ulDirType, 0u);
            EXPECT_EQ(info[0].ulStorFileType, 3u);
            EXPECT_STREQ(info[1].szName, "/mnt/sd/sub");
            EXPECT_EQ(info[1].ulDirType, 1u);
            EXPECT_STREQ(info[2].szName, "/mnt/sd/b.jpg");
            EXPECT_EQ(info[3].ulDirType, 0xABABABABu); /* nothing written past the entries */
        }
    }
    // This request is from the table's last row. The second argument, 99 in the loop, has no
    // member in the request; the file type 2 does.
    fakedev::Node op = dev.requests("SDK-FindFileByPath").back().operation_node();
    EXPECT_EQ(op.child_names(), (std::vector<std::string>{"pcUserID", "ulFileType", "pcDirInfo", "ulBufferLen"}));
    EXPECT_EQ(op.child("ulFileType")->text, "2");
    // Written by the length query: 0 bytes were offered and 3 * 264 = 792 are needed.
    EXPECT_TRUE(Sink::get().logged(" the input Buf is [0] ,the realsize is [792]"));
    // The length 7 is that of the path "/mnt/sd".
    EXPECT_TRUE(Sink::get().logged("begin soap_call_SDK_FindFileByPath, ulBufferLen[792] szDirInfo[/mnt/sd] len[7]"));

    // A missing user id or length pointer is an invalid parameter, while a user id that no session
    // has gets an error of its own.
    ULONG len = 0;
    EXPECT_EQ(QX_SDK_FindFileByPath(nullptr, 0, 2, "/mnt", &len, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_FindFileByPath(user_id.c_str(), 0, 2, "/mnt", nullptr, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_FindFileByPath("nobody", 0, 2, "/mnt", &len, nullptr), ERR_SDK_USER_NOT_EXIST);
    /* without a folder the member is left out */
    len = 2 * kEntry;
    // Two entries, to match the length of 2 * kEntry passed with it.
    QX_SDK_STOR_FILE_INFO_S info[2];
    EXPECT_EQ(QX_SDK_FindFileByPath(user_id.c_str(), 0, 2, nullptr, &len, info), ERR_SDK_SUCCEED);
    EXPECT_EQ(dev.requests("SDK-FindFileByPath").back().operation_node().child("pcDirInfo"), nullptr);
}

/* The device's count never drives a copy beyond the entries that arrived or the buffer. */
TEST_F(PathFilesTest, FindFileByPathCopiesOnlyWhatArrived)
{
    // Bytes needed are count * 264, held to the largest 32-bit value. 16268815 * 264 = 4294967160
    // is the last product below 4294967295; one entry more would pass it. A needed length at that
    // limit is refused even when the caller offers the same number. On success the length returned
    // counts the entries copied: a count of 5 with 2 sent gives 528, not 1320.
    const struct
    {
        unsigned long count;
        size_t sent;
        ULONG len_in;
        ULONG ret;
        ULONG len_out;
    } cases[] = {
        {5, 2, 5 * kEntry, ERR_SDK_SUCCEED, 2 * kEntry},     /* fewer entries than the count */
        {1, 3, 1 * kEntry, ERR_SDK_SUCCEED, 1 * kEntry},     /* more entries than the count */
        /* a count whose bytes pass 32 bits: the largest length, which never fits */
        {4294967295ul, 1, 0xFFFFFFFFu, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu},
        {4294967295ul, 1, 0, ERR_SDK_BUFFER_NOT_ENOUGH, 0xFFFFFFFFu},
        {16268815ul, 1, 0xFFFFFFFFu, ERR_SDK_SUCCEED, kEntry},            /* just fits */
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE("count " + std::to_string(c.count) + " sent " + std::to_string(c.sent));
        std::vector<std::pair<std::string, int>> entries;
        // Names are /e0, /e1 and so on, as many as are really sent, whatever the count says.
        for (size_t i = 0; i < c.sent; ++i)
            entries.push_back({"/e" + std::to_string(i), 0});
        // The handler holds its own copy, because it stays registered after this pass of the loop
        // has ended and its strings are gone.
        const std::string body = listing(c.count, entries);
        dev.on("SDK-FindFileByPath", [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
        // Six entries, one more than the largest length that describes a real buffer, so one entry
        // too many would land in memory the test can check. Rows with a length of 0xFFFFFFFF claim
        // far more than this and rely on the copy stopping at the one entry that arrived.
        std::vector<QX_SDK_STOR_FILE_INFO_S> info(6);
        std::memset(info.data(), 0xAB, info.size() * sizeof info[0]);
        ULONG len = c.len_in;
        /* the buffer is as long as the length says only where the length is small */
        EXPECT_EQ(QX_SDK_FindFileByPath(user_id.c_str(), 0, 2, "/x", &len, info.data()), c.ret);
        EXPECT_EQ(len, c.len_out);
        // A refused call must write nothing. Its returned length is the size needed and says
        // nothing about entries copied, so it is not divided here.
        const size_t copied = c.ret == ERR_SDK_SUCCEED ? c.len_out / kEntry : 0;
        for (size_t i = 0; i < info.size(); ++i)
            EXPECT_EQ(info[i].ulStorFileType, i < copied ? 7u : 0xABABABABu) << "entry " << i;
    }
}

TEST_F(PathFilesTest, GetDirTypeAndDeleteFileAskTheDevice)
{
    stor.add_file("/mnt/f.dat", "x");
    stor.add_folder("/mnt/d");
    // Type 1 is a folder and type 0 a file, as in the listings.
    const struct
    {
        const char *path;
        ULONG ret;
        ULONG type;
    } kinds[] = {{"/mnt/d", ERR_SDK_SUCCEED, 1}, {"/mnt/f.dat", ERR_SDK_SUCCEED, 0}, {"/mnt/no", ERR_SDK_FILE_NOT_EXIST, 0}};
    for (const auto &c : kinds)
    {
        SCOPED_TRACE(c.path);
        // Neither 0 nor 1, so a success that left the value unwritten would fail the check. After
        // an error the value is not looked at.
        ULONG type = 77;
        EXPECT_EQ(QX_SDK_GetDirType(user_id.c_str(), c.path, &type), c.ret);
        if (c.ret == ERR_SDK_SUCCEED)
        {
            EXPECT_EQ(type, c.type);
        }
    }
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_GetDirType fail, pcUserID[" + user_id + "] pcFileID[/mnt/no]"));
    EXPECT_EQ(dev.requests("SDK-GetDirType").back().operation_node().child_names(),
              (std::vector<std::string>{"pcUserID", "pcFileID"}));

    // The second argument, 5 here, is not sent: the request carries the user and the path alone.
    EXPECT_EQ(QX_SDK_DeleteFile(user_id.c_str(), 5, "/mnt/f.dat"), ERR_SDK_SUCCEED);
    EXPECT_FALSE(stor.has("/mnt/f.dat"));
    EXPECT_EQ(dev.requests("SDK-DeleteFile").back().operation_node().child_names(),
              (std::vector<std::string>{"pcUserID", "pcFileID"}));
    // Deleting is not repeatable: the second call still asks the device and passes on its answer
    // that the file is gone.
    EXPECT_EQ(QX_SDK_DeleteFile(user_id.c_str(), 0, "/mnt/f.dat"), ERR_SDK_FILE_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("soap_call_SDK_DeleteFile fail, pcFileID[/mnt/f.dat]"));

    // Both calls tell a missing argument from an unknown user, as the listing call does.
    ULONG type = 0;
    EXPECT_EQ(QX_SDK_GetDirType(user_id.c_str(), nullptr, &type), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetDirType(user_id.c_str(), "/mnt", nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetDirType("nobody", "/mnt", &type), ERR_SDK_USER_NOT_EXIST);
    EXPECT_EQ(QX_SDK_DeleteFile(user_id.c_str(), 0, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DeleteFile("nobody", 0, "/mnt"), ERR_SDK_USER_NOT_EXIST);
}

/* --- downloads ----------------------------------------------------------------------------- */

TEST_F(PathFilesTest, FolderTreeIsMirroredWithOrWithoutTheRootsSeparator)
{
    // Only files are added; the folders above them follow from their paths.
    stor.add_file("/rec/2024/01/x.dat", "xx");
    stor.add_file("/rec/2024/01/y.dat", "yy");
    stor.add_file("/rec/2024/02/z.dat", "zz");
    // The mirror repeats the whole device path, so the requested folder "rec" itself appears below
    // the root. That makes seven entries.
    const std::map<std::string, std::string> expected = {
        {"rec", "/"},
        {"rec/2024", "/"},
        {"rec/2024/01", "/"},
        {"rec/2024/01/x.dat", "xx"},
        {"rec/2024/01/y.dat", "yy"},
        {"rec/2024/02", "/"},
        {"rec/2024/02/z.dat", "zz"},
    };
    for (const char *sep : {"/", ""})
    {
        SCOPED_TRACE(std::string("root ending in '") + sep + "'");
        // Each pass has a root of its own. The count after the loop is then 2 * (7 + 1) = 16:
        // seven mirrored entries and the root itself, twice. A folder created beside a root under
        // a shortened name would raise it.
        const std::string root = folder(std::string("root") + (*sep ? "A" : "B"));
        ASSERT_EQ(download(QX_SDK_DOWNLOAD_FOLDER, "/rec", root + sep), ERR_SDK_SUCCEED);
        EXPECT_EQ(local(root), expected);
        // The flag has to be clear again after the download, or the session would refuse the next
        // one.
        EXPECT_EQ(user()->bStorDownloading, 0u);
        // The session's save path ends up at the last folder visited, with a separator at its end.
        // The caller's own separator is kept; where there was none, the platform's is put in, and
        // the mirrored part uses native separators.
        EXPECT_EQ(std::string(user()->szSavePath), root + (*sep ? sep : tx::kSep) + tx::native("rec/2024/02/"));
    }
    /* nothing beside the roots: no folder lost its last letter */
    EXPECT_EQ(tx::tree(scratch).size(), 2 * (expected.size() + 1));
}

TEST_F(PathFilesTest, MixedListingDownloadsFilesAndFolders)
{
    // A folder stands between two files in the listing, so the download has to go on with the
    // files after it has dealt with the folder.
    stor.add_file("/mix/a.txt", "A");
    stor.add_file("/mix/sub/b.txt", "B");
    // An empty folder has no file that would bring it into being locally, so it must be created
    // for its own sake.
    stor.add_folder("/mix/sub/empty");
    stor.add_file("/mix/c.txt", "C");
    const std::string root = folder("root");
    ASSERT_EQ(download(QX_SDK_DOWNLOAD_FOLDER, "/mix", root + "/"), ERR_SDK_SUCCEED);
    /* a listed folder's own files land where the download was pointed, its folders in
     * the mirror of their device paths */
    EXPECT_EQ(local(root), (std::map<std::string, std::string>{{"a.txt", "A"},
                                                               {"c.txt", "C"},
                                                               {"mix", "/"},
                                                               {"mix/sub", "/"},
                                                               {"mix/sub/b.txt", "B"},
                                                               {"mix/sub/empty", "/"}}));
    EXPECT_TRUE(Sink::get().logged("path[/mix/sub/empty] is empty"));
    EXPECT_TRUE(Sink::get().logged("Get child of path [/mix/sub]"));
    /* each file once, a file never listed as a folder */
    EXPECT_EQ(dev.count("SDK-GetData"), 3u);
    // Asking for a listing of a file would mean that an entry's kind had been ignored.
    for (const fakedev::Request &r : dev.requests("SDK-FindFileByPath"))
        EXPECT_EQ(r.operation_node().child("pcDirInfo")->text.find(".txt"), std::string::npos);
}

TEST_F(PathFilesTest, DeviceFolderIsDeletedOnlyAfterFullSuccess)
{
    // The device's copy may go only when deletion was asked for and every file was stored. One
    // failed file keeps the whole tree, including the file that did arrive.
    const struct
    {
        const char *name;
        BOOL_T del;
        bool fail;
        ULONG ret;
        bool deleted;
    } cases[] = {
        {"delete after success", 1, false, ERR_SDK_SUCCEED, true},
        {"no delete asked", 0, false, ERR_SDK_SUCCEED, false},
        {"a file failed", 1, true, ERR_SDK_COMMON_FAIL, false},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Forgets the requests of the case before, so the counts below belong to this case alone.
        dev.clear();
        // Added anew in each pass, since the first case deletes the whole tree.
        stor.add_file("/d/s/1.dat", "1");
        stor.add_file("/d/s/2.dat", "2");
        // The names differ by both flags: root_10, root_00 and root_11. No case finds files left
        // by another.
        const std::string root = folder(std::string("root_") + std::to_string(c.del) + std::to_string(c.fail));
        if (c.fail)
        {
            /* the second file cannot be stored: a folder stands in its place */
            ASSERT_TRUE(std::filesystem::create_directories(root + "/d/s/2.dat"));
        }
        EXPECT_EQ(download(QX_SDK_DOWNLOAD_FOLDER, "/d", root, c.del), c.ret);
        // The check for at least one request keeps the loop after it from passing with nothing
        // examined.
        const std::vector<fakedev::Request> gets = dev.requests("SDK-GetData");
        ASSERT_FALSE(gets.empty());
        for (const fakedev::Request &r : gets) /* the device keeps each file until the end */
            EXPECT_EQ(r.operation_node().child("bDelFile")->text, "0");
        // One request for the top folder does the deleting, not one for each file.
        EXPECT_EQ(dev.count("SDK-DeleteFile"), c.deleted ? 1u : 0u);
        EXPECT_EQ(stor.has("/d/s/2.dat"), !c.deleted); /* never lost when its copy failed */
        if (c.deleted)
        {
            EXPECT_EQ(stor.deleted().back(), "/d");
            EXPECT_FALSE(stor.has("/d"));
        }
        EXPECT_EQ(user()->bStorDownloading, 0u);
    }
    // The failed case is logged at two levels: the requested folder, and the single file that
    // could not be stored.
    EXPECT_TRUE(Sink::get().logged(" Get file by path fail, pcFileID[/d]"));
    EXPECT_TRUE(Sink::get().logged("Down load file fail, pcUserID[" + user_id + "] szFileID[/d/s/2.dat]"));
}

TEST_F(PathFilesTest, SingleFileAndTheChecksBeforeIt)
{
    stor.add_file("/mnt/one.bin", "payload");
    const std::string root = folder("root");
    // A single file lands directly in the root under its last name, with no mirror of its device
    // folders.
    EXPECT_EQ(download(QX_SDK_DOWNLOAD_FILE, "/mnt/one.bin", root, 1), ERR_SDK_SUCCEED);
    EXPECT_EQ(local(root), (std::map<std::string, std::string>{{"one.bin", "payload"}}));
    EXPECT_FALSE(stor.has("/mnt/one.bin")); /* deleted once stored */
    ASSERT_EQ(dev.requests("SDK-GetData").size(), 1u);
    // Deletion was asked for, yet the transfer itself carries 0: the library sends its own delete
    // request once the file is stored, so a failed write cannot cost the only copy.
    EXPECT_EQ(dev.requests("SDK-GetData")[0].operation_node().child("bDelFile")->text, "0");
    ASSERT_EQ(stor.deleted(), std::vector<std::string>{"/mnt/one.bin"});
    /* a file that cannot be stored here stays on the device */
    stor.add_file("/mnt/two.bin", "kept");
    // A folder under the file's name makes the local write fail.
    ASSERT_TRUE(std::filesystem::create_directories(root + "/two.bin"));
    EXPECT_NE(download(QX_SDK_DOWNLOAD_FILE, "/mnt/two.bin", root, 1), ERR_SDK_SUCCEED);
    EXPECT_TRUE(stor.has("/mnt/two.bin"));
    // Still the one deletion from the first download.
    EXPECT_EQ(stor.deleted().size(), 1u);

    // The first download deleted this file, so the device's own answer is what comes back.
    EXPECT_EQ(download(QX_SDK_DOWNLOAD_FILE, "/mnt/one.bin", root), ERR_SDK_FILE_NOT_EXIST);
    EXPECT_TRUE(Sink::get().logged("Down load file fail, pcUserID[" + user_id + "] pcFileID[/mnt/one.bin]"));

    // 265 characters in all, too long for the library to accept as a root.
    const std::string long_root = "/tmp/" + std::string(260, 'r');
    // "self" stands for the logged-in user's id, which is known only at run time. Type 2 is
    // neither of the two kinds and is refused with a general failure, not as an invalid parameter.
    const struct
    {
        const char *user;
        ULONG type;
        const char *path;
        const char *root;
        ULONG ret;
    } cases[] = {
        {nullptr, 1, "/f", "/tmp", ERR_SDK_INPUT_PARAM_INVALID},
        {"self", 1, nullptr, "/tmp", ERR_SDK_INPUT_PARAM_INVALID},
        {"self", 1, "/f", nullptr, ERR_SDK_INPUT_PARAM_INVALID},
        {"self", 1, "/f", "", ERR_SDK_INPUT_PARAM_INVALID},
        {"self", 1, "/f", long_root.c_str(), ERR_SDK_INPUT_PARAM_INVALID},
        {"nobody", 1, "/f", "/tmp", ERR_SDK_USER_NOT_EXIST},
        {"self", 2, "/f", "/tmp", ERR_SDK_COMMON_FAIL},
    };
    for (const auto &c : cases)
    {
        // Null is tested first, because building a std::string from a null pointer is undefined
        // behaviour.
        const char *uid = c.user && std::string(c.user) == "self" ? user_id.c_str() : c.user;
        EXPECT_EQ(QX_SDK_DownloadFileByPath(uid, 0, c.type, c.path, c.root, 0, 1), c.ret);
        // No refusal may leave the flag set, or every later download of the session would be
        // turned away.
        EXPECT_EQ(user()->bStorDownloading, 0u);
    }
    EXPECT_TRUE(Sink::get().logged("invalid dir type[2]"));
}

/* One download by path per session; the record download's flag is another one. */
TEST_F(PathFilesTest, SecondDownloadAtOnceIsRefused)
{
    // Set by the test's thread and read by the device's handler, hence atomic.
    std::atomic<bool> release{false};
    dev.on("SDK-GetData", [&](const fakedev::Request &) {
        // At most 500 waits of 10 ms, about 5 seconds, so the handler answers even if it is never
        // released.
        for (int i = 0; i < 500 && !release; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return fakedev::mtom_answer(fakedev::user_token_header(cfg.user_id), data_ref("f.bin"),
                                    {{"f.bin", "*/*", "data"}});
    });
    const std::string root = folder("root");
    // A plain variable written by the other thread, so it is read only after the join.
    ULONG first = 1;
    std::thread t([&] { first = download(QX_SDK_DOWNLOAD_FILE, "/f.bin", root); });
    // Once the device has the request, the first download is known to be under way and to hold the
    // session's flag. Without this wait the second call could get in first.
    ASSERT_TRUE(dev.wait_for("SDK-GetData", 1, std::chrono::seconds(5)));
    EXPECT_EQ(download(QX_SDK_DOWNLOAD_FILE, "/f.bin", folder("other")), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(download(QX_SDK_DOWNLOAD_FOLDER, "/", folder("other")), ERR_SDK_COMMON_FAIL);
    // Has to come before the join, which would otherwise wait until the handler's own limit runs
    // out.
    release = true;
    t.join();
    EXPECT_EQ(first, ERR_SDK_SUCCEED);
    EXPECT_EQ(tx::read_file(root + "/f.bin"), "data");
    EXPECT_TRUE(Sink::get().logged("User already in get stor file.UserID[" + user_id + "] "));
    // The two refused calls never reached the device.
    EXPECT_EQ(dev.count("SDK-GetData"), 1u);

    // Set by hand in place of a real record download, and cleared by hand afterwards. The handler
    // answers at once now, since release stays true.
    user()->stDownloadInfo.bDownloading = 1; /* a record download runs meanwhile */
    EXPECT_EQ(download(QX_SDK_DOWNLOAD_FILE, "/f.bin", root), ERR_SDK_SUCCEED);
    user()->stDownloadInfo.bDownloading = 0;
}

/* Device paths become local folders only part by part, as safe names, inside the root. */
TEST_F(PathFilesTest, HostileListingsStayInsideTheRootAndEnd)
{
    // The root lies one level down, so an escape stays visible: "/d/../../escape" joined to the
    // root would end up at sandbox/escape, beside the root.
    const std::string sandbox = folder("sandbox");
    const std::string root = sandbox + "/root";
    // Bad names fail the download, and so does a 300-character name, above the usual 255 limit for
    // one name. A count without entries, or entries with empty names, is treated as having nothing
    // to fetch and succeeds.
    const struct
    {
        const char *name;
        // Because every listing gets the same answer, the folder that contains itself would go
        // down for ever; a limit on depth has to end it.
        std::string answer; /* every listing's answer */
        ULONG ret;
    } cases[] = {
        {"parent part", listing(1, {{"/d/../../escape", 1}}), ERR_SDK_COMMON_FAIL},
        {"dot part", listing(1, {{"/d/./x", 1}}), ERR_SDK_COMMON_FAIL},
        {"control character", listing(1, {{"/d/a&#x1;b", 1}}), ERR_SDK_COMMON_FAIL},
        {"too long for the disk", listing(1, {{"/d/" + std::string(300, 'n'), 1}}), ERR_SDK_COMMON_FAIL},
        {"a folder inside itself", listing(1, {{"/d", 1}}), ERR_SDK_COMMON_FAIL},
        {"count without entries", listing(4, {}), ERR_SDK_SUCCEED},
        {"empty names", listing(2, {{"", 1}, {"", 0}}), ERR_SDK_SUCCEED},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty root, so what is found afterwards is its own.
        tx::remove_tree(root);
        ASSERT_TRUE(tx::make_dir(root));
        const std::string answer = c.answer;
        dev.on("SDK-FindFileByPath", [answer](const fakedev::Request &) { return fakedev::Reply::soap(answer); });
        EXPECT_EQ(download(QX_SDK_DOWNLOAD_FOLDER, "/d", root), c.ret);
        // Paths are relative to the sandbox, so anything not beginning with "root" was created
        // outside the root.
        for (const std::string &p : tx::tree(sandbox))
            EXPECT_EQ(p.compare(0, 4, "root"), 0) << p;
        EXPECT_EQ(user()->bStorDownloading, 0u);
    }
    // Covers a path that climbs one level further, out of the sandbox itself.
    EXPECT_FALSE(tx::exists(scratch + "/escape"));
    // Shows that the self-containing folder was stopped by the depth limit and not by some other
    // failure.
    EXPECT_TRUE(Sink::get().logged("Path tree too deep, path[/d]"));
}
