/* Shared fixture of the upgrade tests: a logged-in session on a camera that takes
 * upgrades, packages made in the scratch folder, short watchdog rounds and pauses, and
 * waits for the reports. */
#ifndef QX_UPGRADE_FIXTURE_H
#define QX_UPGRADE_FIXTURE_H

#include "fakedev_upgrade.h"
#include "qx_sdk_upgrade.h"
#include "transfer_fixture.h"

using namespace std::chrono_literals;

class UpgradeTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        /* rounds of 50 ms: a test that waits for the watchdog waits 15 s at most */
        qx::set_job_timings({300, 0, 50, 10});
        camera = fakedev::install_upgrade(dev, upgrade_cfg);
        Sink::get().clear();
        dev.clear(); /* the login's requests */
    }
    void TearDown() override
    {
        TransferTest::TearDown();
        qx::set_job_timings({});
    }
    /* Installs the camera's upgrade side again with the fixture's configuration. */
    void reinstall() { camera = fakedev::install_upgrade(dev, upgrade_cfg); }

    /* A package: a zip archive in the scratch folder holding the files under their names. */
    std::string package(const std::vector<std::pair<std::string, std::string>> &files, const std::string &name = "pkg")
    {
        std::string dir = folder(name + "_src");
        std::vector<std::string> paths;
        for (const auto &f : files)
        {
            paths.push_back(dir + "/" + f.first);
            tx::write_file(paths.back(), f.second);
        }
        std::vector<const char *> ptrs;
        for (const std::string &p : paths)
            ptrs.push_back(p.c_str());
        std::string zip = scratch + "/" + name + ".zip";
        EXPECT_EQ(QUVO_SDK_MultifileCompress(ptrs.data(), static_cast<ULONG>(ptrs.size()), zip.c_str()), 0u);
        return zip;
    }
    /* A list line naming the file in its sixth field. */
    static std::string line(const std::string &name) { return "1 2 3 4 5 " + name + " 7\n"; }

    /* The cache folder that a package is unpacked into. */
    static std::string cache_folder(const std::string &pkg)
    {
        char root[QUVO_SDK_PATH_LEN];
        EXPECT_EQ(QUVO_SDK_getFreePathAccess(sizeof root, root), 0u);
        char *digest = QUVO_SDK_MD5_file(pkg.c_str(), 32);
        std::string out = std::string(root) + (digest ? digest : "");
        QUVO_SDK_free(digest);
        return out;
    }

    /* Waits for n reports in all. */
    std::vector<SessionReport> reports(size_t n, std::chrono::milliseconds timeout = 20s)
    {
        EXPECT_TRUE(Sink::get().wait_report(n, timeout)) << "waited for " << n << " reports";
        return Sink::get().report_events();
    }
    /* The upgrade result (report type 1) and, unless the session stays, its loss (type 0),
     * as pairs of type and value. */
    static std::vector<std::pair<ULONG, ULONG>> typed(const std::vector<SessionReport> &events)
    {
        std::vector<std::pair<ULONG, ULONG>> out;
        for (const SessionReport &e : events)
            out.emplace_back(e.type, e.value);
        return out;
    }
    static std::vector<std::pair<ULONG, ULONG>> done_and_lost(ULONG code)
    {
        return {{QX_SDK_REPORT_UPDATE_RESULT, code}, {QX_SDK_REPORT_USER_OFFLINE, ERR_SDK_USER_OFFLINE}};
    }
    /* Waits until every thread of every job (the upgrades among them) has ended: nothing is sent or reported
     * after that. */
    bool upgrades_done(std::chrono::milliseconds timeout = 20s)
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (qx::job_threads_running() != 0)
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    /* Waits until the session has gone from the table. */
    bool session_gone(std::chrono::milliseconds timeout = 5s)
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        while (QX_SDK_GetUserByUserID(user_id.c_str()))
        {
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    /* Waits until no firmware upgrade of the session runs any more. */
    bool upgrade_idle(std::chrono::milliseconds timeout = 5s)
    {
        auto end = std::chrono::steady_clock::now() + timeout;
        for (;;)
        {
            QX_SDK_USER_INFO_S *u = user();
            {
                qx::RecordLock record(u);
                qx::Lock state(gpstUserStateMutex);
                if (!u || u->stUpdateInfo.bUpdating == 0)
                    return true;
            }
            if (std::chrono::steady_clock::now() > end)
                return false;
            std::this_thread::sleep_for(5ms);
        }
    }
    /* The values of the request's members "string" of its file list. */
    static std::vector<std::string> file_list(const fakedev::Request &r)
    {
        std::vector<std::string> out;
        const fakedev::Node op = r.operation_node();
        if (const fakedev::Node *list = op.child("pstFileList"))
            for (const fakedev::Node &c : list->children)
                if (c.local() == "string")
                    out.push_back(c.text);
        return out;
    }
    /* The attachment bodies of every request of the operation, in order. */
    std::vector<fakedev::MimePart> sent_parts(const std::string &op, fakedev::Device &d)
    {
        std::vector<fakedev::MimePart> out;
        for (const fakedev::Request &r : d.requests(op))
        {
            std::vector<fakedev::MimePart> parts;
            EXPECT_TRUE(fakedev::request_parts(r, &parts));
            for (size_t i = 1; i < parts.size(); ++i)
                out.push_back(parts[i]);
        }
        return out;
    }
    /* The keep-alive switches the camera was asked for, in order. */
    std::vector<std::string> keepalive_switches()
    {
        std::vector<std::string> out;
        for (const fakedev::Request &r : dev.requests("SDK-ChangeKeepAliveCheck"))
            out.push_back(r.operation_node().child("bStopKeepAlive") ? r.operation_node().child("bStopKeepAlive")->text
                                                                     : "?");
        return out;
    }

    fakedev::UpgradeConfig upgrade_cfg;
    std::shared_ptr<fakedev::UpgradeState> camera;
};

#endif
