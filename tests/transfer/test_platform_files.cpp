/* The platform's file services: folders, the private temporary folder and its removal,
 * zip archives both ways (hostile entries refused), digests and safe names. */
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "qx_platform.h"

namespace
{
namespace fs = std::filesystem;

// Tries up to 16 random names. create_directory reports false for a folder that already exists, so
// a returned path was made by this very call and is empty. The empty string means that no try
// succeeded.
std::string scratch_dir()
{
    std::random_device rd;
    std::error_code ec;
    for (int i = 0; i < 16; ++i)
    {
        const fs::path p = fs::temp_directory_path(ec) / ("qx_platform_test_" + std::to_string(rd()));
        if (!ec && fs::create_directory(p, ec))
            return p.string();
    }
    return "";
}

// The error_code overload keeps a failed cleanup from throwing out of a test. A link in the tree
// is removed itself, not what it points to.
void remove_all(const std::string &path)
{
    std::error_code ec;
    fs::remove_all(path, ec);
}

void write_file(const std::string &path, const std::string &data)
{
    // Binary mode keeps Windows from turning line feeds into CR LF. The stream is a temporary, so
    // the file is flushed and closed by the end of this statement and the next call can read it.
    std::ofstream(path, std::ios::binary) << data;
}

std::string read_file(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, so comparing with a non-empty text
    // also checks that the file is there.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool exists(const std::string &path)
{
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing. A path that cannot be examined counts as missing.
    return fs::exists(fs::symlink_status(path, ec));
}

struct Entry
{
    std::string name;
    // The content of a regular file, or the target path when link is set.
    std::string data;
    bool link = false;
};

/* A zip archive with exactly these entries, written by libarchive itself. */
void make_zip(const std::string &path, const std::vector<Entry> &entries)
{
    struct archive *a = archive_write_new();
    // ASSERT_* compiles only in a function that returns void, and a failure returns from this
    // helper alone: the calling test goes on.
    ASSERT_EQ(archive_write_set_format_zip(a), ARCHIVE_OK);
    ASSERT_EQ(archive_write_open_filename(a, path.c_str()), ARCHIVE_OK);
    for (const Entry &e : entries)
    {
        struct archive_entry *en = archive_entry_new();
        archive_entry_set_pathname(en, e.name.c_str());
        if (e.link)
        {
            archive_entry_set_filetype(en, AE_IFLNK);
            // A link's target travels in its header, which is why no data is written for it below.
            archive_entry_set_symlink(en, e.data.c_str());
            archive_entry_set_perm(en, 0777);
        }
        else
        {
            archive_entry_set_filetype(en, AE_IFREG);
            archive_entry_set_perm(en, 0644);
            // The size belongs to the header, so it has to be set before archive_write_header.
            archive_entry_set_size(en, static_cast<la_int64_t>(e.data.size()));
        }
        ASSERT_EQ(archive_write_header(a, en), ARCHIVE_OK);
        if (!e.link)
            archive_write_data(a, e.data.data(), e.data.size());
        archive_entry_free(en);
    }
    archive_write_close(a);
    archive_write_free(a);
}

std::string cwd()
{
    std::error_code ec;
    return fs::current_path(ec).string();
}
} // namespace

TEST(PlatformNames, SafeBaseNames)
{
    // What follows the last separator of either kind is kept, after a pair of angle brackets is
    // taken off: "<../t>" loses its brackets, then "../", and leaves "t". "dir/" leaves nothing
    // and is refused as empty. The 300 characters do not fit the 256 bytes given below. A refused
    // name gives an empty output.
    const struct
    {
        std::string in;
        qxp::NameFault fault;
        std::string out;
    } cases[] = {
        {"<AutoTrackCfg.txt>", qxp::NameFault::None, "AutoTrackCfg.txt"},
        {"plain.bin", qxp::NameFault::None, "plain.bin"},
        {"../x", qxp::NameFault::None, "x"},
        {"/etc/passwd", qxp::NameFault::None, "passwd"},
        {"a/../../x", qxp::NameFault::None, "x"},
        {"x\\..\\y", qxp::NameFault::None, "y"},
        {"<../t>", qxp::NameFault::None, "t"},
        {"..", qxp::NameFault::Empty, ""},
        {".", qxp::NameFault::Empty, ""},
        {"", qxp::NameFault::Empty, ""},
        {"<>", qxp::NameFault::Empty, ""},
        {"dir/", qxp::NameFault::Empty, ""},
        {"a\nb", qxp::NameFault::Control, ""},
        {std::string(300, 'n'), qxp::NameFault::TooLong, ""},
    };
    for (const auto &c : cases)
    {
        // Left uninitialised: the comparison with "" holds only if a refused name also writes its
        // terminator.
        char out[256];
        EXPECT_EQ(qxp::safe_base_name(c.in.c_str(), out, sizeof out), c.fault) << c.in;
        EXPECT_EQ(out, c.out) << c.in;
    }
}

TEST(PlatformNames, JoinAddsTheSeparatorOnlyWhereMissingAndNeverCuts)
{
    char out[16];
    ASSERT_TRUE(qxp::join_path("/a/b", "c", out, sizeof out));
    EXPECT_EQ(std::string(out), std::string("/a/b") + qxp::kPathSeparator + "c");
    ASSERT_TRUE(qxp::join_path("/a/b/", "c", out, sizeof out));
    EXPECT_STREQ(out, "/a/b/c");
    // One byte too long: 4 for "/a/b", 1 for the separator, 11 for the name and 1 for the
    // terminator make 17, and the buffer has 16. The result is refused and emptied rather than
    // shortened.
    EXPECT_FALSE(qxp::join_path("/a/b", "0123456789x", out, sizeof out));
    EXPECT_STREQ(out, "");
}

TEST(PlatformFolders, MkdirTakesAnExistingFolderButNoFile)
{
    const std::string dir = scratch_dir();
    ASSERT_EQ(QUVO_SDK_mkdir((dir + "/plain").c_str(), 0), 0u);
    EXPECT_TRUE(fs::is_directory(dir + "/plain"));
    // The second call finds the folder in place and still returns 0, so callers need not check for
    // it first.
    EXPECT_EQ(QUVO_SDK_mkdir((dir + "/plain").c_str(), 0), 0u);
    write_file(dir + "/file", "x");
    EXPECT_NE(QUVO_SDK_mkdir((dir + "/file").c_str(), 0), 0u);
    remove_all(dir);
}

#ifndef _WIN32 /* mode bits: a Windows folder takes the access list of its parent */
TEST(PlatformFolders, MkdirGivesRealModes)
{
    const std::string dir = scratch_dir();
    // The expected 0755 depends on the umask, so it is fixed here. It belongs to the whole process
    // and is therefore put back at the end.
    const mode_t old = umask(022);
    struct stat st;
    ASSERT_EQ(QUVO_SDK_mkdir((dir + "/plain").c_str(), 0), 0u);
    ASSERT_EQ(stat((dir + "/plain").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    ASSERT_EQ(QUVO_SDK_mkdir((dir + "/private").c_str(), QUVO_SDK_MODE_PRIVATE), 0u);
    ASSERT_EQ(stat((dir + "/private").c_str(), &st), 0);
    // A umask of 022 takes nothing from 0700, so this mode comes from the private flag and not
    // from the mask.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    umask(old);
    remove_all(dir);
}
#endif

TEST(PlatformFolders, TemporaryFolderIsPrivateAndOnlyItsInsideIsRemoved)
{
    char root[256];
    ASSERT_EQ(QUVO_SDK_getFreePathAccess(sizeof root, root), 0u);
    const std::string r = root;
    // The folder's name ends in a separator, so the lines below append bare names to it.
    ASSERT_EQ(r.back(), qxp::kPathSeparator);
    // The separator is cut off first, because a path that ends in one would be resolved through a
    // link and a link could pass for a folder.
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(r.substr(0, r.size() - 1))));
#ifndef _WIN32 /* owner and mode; wine keeps no access list of a Windows folder to check in their place */
    struct stat st;
    ASSERT_EQ(lstat(r.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_uid, geteuid());
#endif

    /* outside data reached through a link inside the folder survives the removal */
    const std::string outside = scratch_dir();
    write_file(outside + "/keep", "keep");
    const std::string work = r + "work";
    ASSERT_EQ(QUVO_SDK_mkdir(work.c_str(), QUVO_SDK_MODE_PRIVATE), 0u);
#ifndef _WIN32 /* wine makes no links: its CreateSymbolicLink does nothing */
    ASSERT_EQ(symlink(outside.c_str(), (work + "/link").c_str()), 0);
#endif
    write_file(work + "/file", "x");
    EXPECT_EQ(QUVO_SDK_rmdir((work + "/").c_str()), 0u);
    EXPECT_FALSE(exists(work));
    EXPECT_EQ(read_file(outside + "/keep"), "keep");

    // Outside folders, the temporary folder itself and its parent are refused with 358. The path
    // through "x/../../" begins with the temporary folder's name but leaves it, so comparing the
    // beginning alone would not be enough.
    for (const std::string &bad : {outside, r, r + "../", r + "x/../../" + outside, std::string("/")})
        EXPECT_EQ(QUVO_SDK_rmdir(bad.c_str()), 358u) << bad;
    EXPECT_TRUE(exists(outside + "/keep"));
    EXPECT_TRUE(exists(r));

    /* the folder itself goes with all it holds, a link in it without what it names; the
     * next use makes a new one */
    ASSERT_EQ(QUVO_SDK_mkdir((r + "sub").c_str(), QUVO_SDK_MODE_PRIVATE), 0u);
    write_file(r + "sub/file", "x");
#ifndef _WIN32
    ASSERT_EQ(symlink(outside.c_str(), (r + "link").c_str()), 0);
#endif
    EXPECT_TRUE(qxp::remove_temp_root());
    EXPECT_FALSE(exists(r));
    EXPECT_EQ(read_file(outside + "/keep"), "keep");
    char again[256];
    ASSERT_EQ(QUVO_SDK_getFreePathAccess(sizeof again, again), 0u);
    // The name differs from the removed folder's, so a path kept from before the removal does not
    // lead into the new folder.
    EXPECT_NE(std::string(again), r);
    EXPECT_TRUE(exists(again));
    EXPECT_TRUE(qxp::remove_temp_root());
    EXPECT_TRUE(qxp::remove_temp_root()) << "none made: nothing to remove";
    remove_all(outside);
}

TEST(PlatformArchives, ZipBothWaysWithoutChangingTheWorkingFolder)
{
    const std::string dir = scratch_dir();
    const std::string here = cwd();
    write_file(dir + "/t1.bmp", std::string(70000, 'a'));
    write_file(dir + "/t2.bmp", "second");
    const std::string files[] = {dir + "/t1.bmp", dir + "/t2.bmp"};
    // These pointers borrow from the strings in files, which must outlive the call.
    const char *list[] = {files[0].c_str(), files[1].c_str()};
    ASSERT_EQ(QUVO_SDK_MultifileCompress(list, 2, (dir + "/a.zip").c_str()), 0u);
    fs::create_directory(dir + "/out");
    // The paths packed were absolute, yet the files come out directly in the folder given, which
    // the test has made beforehand.
    ASSERT_EQ(QUVO_SDK_Uncompress((dir + "/a.zip").c_str(), (dir + "/out").c_str()), 0u);
    EXPECT_EQ(read_file(dir + "/out/t1.bmp"), std::string(70000, 'a'));
    EXPECT_EQ(read_file(dir + "/out/t2.bmp"), "second");
    // The working folder is shared by all threads of the process, so a change during either call
    // could misdirect relative paths elsewhere.
    EXPECT_EQ(cwd(), here);

    const char *missing[] = {"/nonexistent/qx"};
    EXPECT_NE(QUVO_SDK_MultifileCompress(missing, 1, (dir + "/b.zip").c_str()), 0u);
    // A failed call leaves no archive behind, not even an empty one.
    EXPECT_FALSE(exists(dir + "/b.zip"));
    remove_all(dir);
}

TEST(PlatformArchives, HostileEntriesRefuseTheWholeArchive)
{
    // "a/x" and "b/x" differ as paths but share the base name x, so they collide. Where "ok.bmp"
    // comes first, it shows that a good entry ahead of a bad one is not left behind either.
    const struct
    {
        const char *what;
        std::vector<Entry> entries;
    } cases[] = {
        {"parent", {{"ok.bmp", "ok"}, {"../escape", "x"}}},
        {"nested parent", {{"a/../../escape", "x"}}},
        {"absolute", {{"/tmp/qx_zip_abs_escape", "x"}}},
        {"backslash parent", {{"..\\escape", "x"}}},
        {"link", {{"ok.bmp", "ok"}, {"link", "/etc", true}}},
        {"same name twice", {{"a/x", "1"}, {"b/x", "2"}}},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string dir = scratch_dir();
        fs::create_directory(dir + "/out");
        make_zip(dir + "/h.zip", c.entries);
        EXPECT_EQ(QUVO_SDK_Uncompress((dir + "/h.zip").c_str(), (dir + "/out").c_str()), 357u);
        EXPECT_FALSE(exists(dir + "/escape"));
        EXPECT_FALSE(exists(dir + "/out/ok.bmp"));
        EXPECT_FALSE(exists(dir + "/out/link"));
        EXPECT_FALSE(exists("/tmp/qx_zip_abs_escape"));
        remove_all(dir);
    }
}

TEST(PlatformDigests, Md5OfAFile)
{
    const std::string dir = scratch_dir();
    write_file(dir + "/f", "abc");
    char *hex = QUVO_SDK_MD5_file((dir + "/f").c_str(), 32);
    ASSERT_NE(hex, nullptr);
    EXPECT_STREQ(hex, "900150983cd24fb0d6963f7d28e17f72");
    // The digest is a string allocated by the library and goes back through the library's own
    // free. A file that cannot be read gives null, as checked next.
    QUVO_SDK_free(hex);
    EXPECT_EQ(QUVO_SDK_MD5_file((dir + "/none").c_str(), 32), nullptr);
    remove_all(dir);
}
