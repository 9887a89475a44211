/* The package cache and the list file: a package is unpacked once, only into a folder of
 * the library's own and only as a whole; the boot loader's list and file only when the
 * package, the caller and the device all allow it. */
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "upgrade_fixture.h"

namespace
{
const std::string kImage = tx::pattern(30000, 7);
const std::string kBoot = tx::pattern(3000, 8);

/* The attachment bodies of an upgrade's file sends, in order; the two binary files by
 * name, so that a difference reads well. */
std::vector<std::string> bodies(const std::vector<fakedev::MimePart> &parts)
{
    std::vector<std::string> out;
    for (const fakedev::MimePart &p : parts)
        out.push_back(p.body == kImage ? "<image>" : p.body == kBoot ? "<boot>" : p.body);
    return out;
}
const std::string kImageSent = "<image>";
const std::string kBootSent = "<boot>";
} // namespace

class UpgradePackageTest : public UpgradeTest
{
protected:
    /* Runs one firmware upgrade to its end and returns the bodies it sent. */
    std::vector<std::string> upgrade(const std::string &pkg, ULONG boot = 0, ULONG expect = ERR_SDK_SUCCEED)
    {
        if (!QX_SDK_GetUserByUserID(user_id.c_str()))
        {
            EXPECT_EQ(login(), user_id);
        }
        Sink::get().clear();
        dev.clear();
        EXPECT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), boot), ERR_SDK_SUCCEED);
        std::vector<SessionReport> got = reports(expect == ERR_SDK_UPDATE_NOT_STARTED ? 1 : 2);
        EXPECT_FALSE(got.empty());
        if (!got.empty())
        {
            EXPECT_EQ(got[0].value, expect);
        }
        EXPECT_TRUE(upgrade_idle());
        return bodies(sent_parts("SDK-SendData", dev));
    }
    /* The entries of the library's private folder whose names start with the text. */
    static std::vector<std::string> root_entries(const std::string &start)
    {
        char root[QUVO_SDK_PATH_LEN];
        EXPECT_EQ(QUVO_SDK_getFreePathAccess(sizeof root, root), 0u);
        std::vector<std::string> out;
        for (const std::string &e : tx::tree(root))
            if (e.rfind(start, 0) == 0 && e.find('/') == std::string::npos)
                out.push_back(e);
        return out;
    }
    static std::string base(const std::string &path) { return qxp::path_base_name(path.c_str()); }
};

TEST_F(UpgradePackageTest, ThePackageIsUnpackedOnceAndItsFolderKept)
{
    const std::string list = line("uimage.bin");
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", list}});
    EXPECT_EQ(upgrade(pkg), (std::vector<std::string>{kImageSent, list}));
    const std::string cache = cache_folder(pkg);
    EXPECT_TRUE(tx::is_dir(cache));
#ifndef _WIN32 /* mode bits; wine keeps no access list of a Windows folder to check in their place */
    struct stat st;
    ASSERT_EQ(lstat(cache.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
    /* a mark in the folder survives the second upgrade: nothing was unpacked again */
    tx::write_file(cache + "/mark", "m");
    EXPECT_EQ(upgrade(pkg), (std::vector<std::string>{kImageSent, list}));
    EXPECT_TRUE(tx::exists(cache + "/mark"));
    EXPECT_EQ(root_entries(base(cache)), std::vector<std::string>{base(cache)}) << "no work folder left";
}

TEST_F(UpgradePackageTest, AFolderUnderTheCacheNameThatIsNotTheLibrarysIsNeverUsed)
{
    /* what another party may have put under the package's cache name: its own list and
     * file, which must never go to the device */
    const std::string foreign = folder("foreign");
    tx::write_file(foreign + "/VERSION", line("program.bin"));
    tx::write_file(foreign + "/program.bin", "planted");
    struct Case
    {
        const char *name;
        std::function<void(const std::string &)> plant;
    };
#ifndef _WIN32 /* POSIX only: wine makes no links, and the Windows side checks no owner or access list */
    auto plant_folder = [&](const std::string &cache, mode_t mode, uid_t owner) {
        ASSERT_EQ(mkdir(cache.c_str(), 0700), 0);
        tx::write_file(cache + "/VERSION", line("program.bin"));
        tx::write_file(cache + "/program.bin", "planted");
        ASSERT_EQ(chmod(cache.c_str(), mode), 0);
        ASSERT_EQ(chown(cache.c_str(), owner, static_cast<gid_t>(-1)), 0);
    };
#endif
    const Case cases[] = {
#ifndef _WIN32
        {"open to others", [&](const std::string &c) { plant_folder(c, 0755, geteuid()); }},
        {"another owner", [&](const std::string &c) { plant_folder(c, 0700, 65534); }},
        {"a link", [&](const std::string &c) { ASSERT_EQ(symlink(foreign.c_str(), c.c_str()), 0); }},
#endif
        {"a file", [&](const std::string &c) { tx::write_file(c, "not a folder"); }},
    };
    int n = 0;
    for (const Case &c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string list = line("uimage.bin") + "# " + std::to_string(++n) + "\n"; /* a package of its own */
        const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", list}}, "pkg" + std::to_string(n));
        const std::string cache = cache_folder(pkg);
        c.plant(cache);
        EXPECT_EQ(upgrade(pkg), (std::vector<std::string>{kImageSent, list}));
        EXPECT_TRUE(tx::is_dir(cache));
#ifndef _WIN32
        struct stat st;
        ASSERT_EQ(lstat(cache.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, geteuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
#endif
        EXPECT_FALSE(tx::exists(cache + "/program.bin"));
    }
    EXPECT_EQ(tx::read_file(foreign + "/program.bin"), "planted") << "a link's target is left alone";
}

TEST_F(UpgradePackageTest, AnUnpackThatDidNotFinishIsDoneAgain)
{
    const std::string list = line("uimage.bin");
    const std::string pkg = package({{"uimage.bin", kImage}, {"VERSION", list}});
    const std::string cache = cache_folder(pkg);
    /* what an unpack cut short leaves: its work folder, holding part of the package */
    const std::string work = cache + ".Ab12Cd";
    ASSERT_TRUE(tx::make_dir(work));
    std::filesystem::permissions(work, std::filesystem::perms::owner_all);
    tx::write_file(work + "/VERSION", line("program.bin"));
    EXPECT_EQ(upgrade(pkg), (std::vector<std::string>{kImageSent, list}));
    EXPECT_EQ(tx::read_file(cache + "/VERSION"), list);

    /* an archive that fails half-way leaves nothing under the package's names */
    std::string broken = tx::read_file(package({{"uimage.bin", kImage}, {"VERSION", list + "#"}}, "broken"));
    broken.resize(broken.size() / 2);
    tx::write_file(scratch + "/broken.zip", broken);
    const std::string broken_cache = cache_folder(scratch + "/broken.zip");
    upgrade(scratch + "/broken.zip", 0, ERR_SDK_UPDATE_NOT_STARTED);
    EXPECT_TRUE(root_entries(base(broken_cache)).empty());
}

TEST_F(UpgradePackageTest, TheBootLoaderGoesOnlyWhenPackageCallerAndDeviceAllowIt)
{
    const std::string list = line("uimage.bin");
    const std::string boot_list = line("u-boot.bin") + line("uimage.bin");
    const std::string pkg =
        package({{"uimage.bin", kImage}, {"u-boot.bin", kBoot}, {"VERSION", list}, {"VERSION_uboot", boot_list}});
    struct Case
    {
        int support; /* the device's answer: 1, 0, or a fault */
        ULONG boot;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {1, 1, {kBootSent, kImageSent, boot_list}},
        {1, 0, {kImageSent, list}}, /* the package's own list again, restored from VERSION_BK */
        {0, 1, {kImageSent, boot_list}},
        {-1, 1, {kImageSent, boot_list}},
        {1, 0, {kImageSent, list}},
    };
    for (const Case &c : cases)
    {
        SCOPED_TRACE("support " + std::to_string(c.support) + " boot " + std::to_string(c.boot));
        upgrade_cfg.support_uboot = c.support;
        reinstall();
        EXPECT_EQ(upgrade(pkg, c.boot), c.sent);
    }
}

TEST_F(UpgradePackageTest, ABootLoaderListWithoutItsFileFailsAndDropsTheCache)
{
    const std::string pkg =
        package({{"uimage.bin", kImage}, {"VERSION", line("uimage.bin")}, {"VERSION_uboot", line("u-boot.bin")}});
    EXPECT_TRUE(upgrade(pkg, 1, ERR_SDK_UPDATE_NOT_STARTED).empty());
    EXPECT_TRUE(Sink::get().logged("VERSION_uboot exist but u-boot.bin can't found"));
    EXPECT_FALSE(tx::exists(cache_folder(pkg)));
    EXPECT_NE(user(), nullptr);
    /* without the boot loader asked for, the package is fine */
    EXPECT_EQ(upgrade(pkg, 0).size(), 2u);
}

TEST_F(UpgradePackageTest, OnlyTheSixthFieldOfALineNamesAFile)
{
    const std::string list = "1 2 3 4 5 uimage.bin\n"
                             "1 2 3 4 program.bin\n"            /* five fields */
                             "1 2 3 4 5 uimage.bin.old\n"       /* not an accepted name */
                             "\t1\t2  3 4 5\tjffs2 and more\n" /* any white space */
                             "1 2 3 4 5 u-boot.bin\n";         /* not asked for */
    const std::string pkg = package({{"uimage.bin", kImage}, {"jffs2", "j"}, {"u-boot.bin", kBoot}, {"VERSION", list}});
    EXPECT_EQ(upgrade(pkg, 0), (std::vector<std::string>{kImageSent, "j", list}));
}
