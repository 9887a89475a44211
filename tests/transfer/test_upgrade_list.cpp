/* Two upgrades of one package at the same time, one with the boot loader and one
 * without: the package's cache is shared, and each device still receives the list file
 * of its own upgrade. */
#include "upgrade_fixture.h"

TEST_F(UpgradeTest, TwoUpgradesOfOnePackageAtOnceEachSendTheirOwnList)
{
    const std::string image = tx::pattern(20000, 21);
    const std::string boot = tx::pattern(2000, 22);
    const std::string list = line("uimage.bin");
    const std::string boot_list = line("u-boot.bin") + line("uimage.bin");
    const std::string pkg =
        package({{"uimage.bin", image}, {"u-boot.bin", boot}, {"VERSION", list}, {"VERSION_uboot", boot_list}});

    /* a second camera, which allows its boot loader to be flashed */
    fakedev::Device boot_dev;
    fakedev::CameraConfig boot_cfg = cfg;
    boot_cfg.user_id = "1002";
    fakedev::install_camera(boot_dev, boot_cfg);
    fakedev::UpgradeConfig boot_upgrade = upgrade_cfg;
    boot_upgrade.support_uboot = 1;
    const auto boot_camera = fakedev::install_upgrade(boot_dev, boot_upgrade);
    QX_SDK_USER_LOGIN_INFO_S st = login_record(cfg.password);
    st.usServerPort = boot_dev.port();
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    const std::string boot_user = st.szUserID;
    ASSERT_EQ(boot_user, boot_cfg.user_id);

    /* both cameras take their files only once both upgrades have read the package */
    const fakedev::Handler held = [&](const fakedev::Request &) {
        EXPECT_TRUE(dev.wait_for("SDK-NotifyUpdate", 1, 5s));
        EXPECT_TRUE(boot_dev.wait_for("SDK-NotifyUpdate", 1, 5s));
        return fakedev::mime_key_answer();
    };
    dev.on("SDK-SendData", held);
    boot_dev.on("SDK-SendData", held);

    ASSERT_EQ(QX_SDK_Upgrade(user_id.c_str(), pkg.c_str(), 0), ERR_SDK_SUCCEED);
    ASSERT_EQ(QX_SDK_Upgrade(boot_user.c_str(), pkg.c_str(), 1), ERR_SDK_SUCCEED);
    reports(4);
    auto bodies = [&](fakedev::Device &d) {
        std::vector<std::string> out;
        for (const fakedev::MimePart &p : sent_parts("SDK-SendData", d))
            out.push_back(p.body == image ? "<image>" : p.body == boot ? "<boot>" : p.body);
        return out;
    };
    EXPECT_EQ(bodies(dev), (std::vector<std::string>{"<image>", list}));
    EXPECT_EQ(bodies(boot_dev), (std::vector<std::string>{"<boot>", "<image>", boot_list}));
    /* the list goes under its own name, as the cached file's */
    for (fakedev::Device *d : {&dev, &boot_dev})
    {
        const std::vector<fakedev::MimePart> parts = sent_parts("SDK-SendData", *d);
        ASSERT_FALSE(parts.empty());
        const std::string id = parts.back().content_id();
        EXPECT_EQ(id.substr(id.find("VERSION")), id.back() == '>' ? "VERSION>" : "VERSION") << id;
    }
    /* both notices name the cached list, as before */
    const std::string cached_list = cache_folder(pkg) + tx::kSep + "VERSION";
    for (fakedev::Device *d : {&dev, &boot_dev})
    {
        ASSERT_EQ(d->count("SDK-NotifyUpdate"), 1u);
        EXPECT_EQ(file_list(d->requests("SDK-NotifyUpdate")[0]).back(), cached_list);
    }
}
