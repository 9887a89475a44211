/* Shared fixture of the transfer tests: the core fixture with a logged-in session, a
 * scratch folder per test and the fake camera's file side. */
#ifndef QX_TRANSFER_FIXTURE_H
#define QX_TRANSFER_FIXTURE_H

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "core_fixture.h"
#include "fakedev_mtom.h"
#include "qx_sdk_attach.h"

namespace tx
{
inline std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline void write_file(const std::string &path, const std::string &data)
{
    std::ofstream out(path, std::ios::binary);
    out << data;
}

inline bool exists(const std::string &path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

inline std::string pattern(size_t n, unsigned seed = 1)
{
    std::string s(n, '\0');
    std::mt19937 rng(seed);
    for (char &c : s)
        c = static_cast<char>(rng());
    return s;
}

/* Every path below root, relative to it. */
inline std::set<std::string> tree(const std::string &root, const std::string &rel = "")
{
    std::set<std::string> out;
    DIR *d = opendir((root + "/" + rel).c_str());
    if (!d)
        return out;
    while (dirent *e = readdir(d))
    {
        std::string n = e->d_name;
        if (n == "." || n == "..")
            continue;
        std::string r = rel.empty() ? n : rel + "/" + n;
        out.insert(r);
        struct stat st;
        if (lstat((root + "/" + r).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            for (const std::string &x : tree(root, r))
                out.insert(x);
    }
    closedir(d);
    return out;
}

inline void remove_tree(const std::string &path)
{
    struct stat st;
    if (lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
    {
        DIR *d = opendir(path.c_str());
        std::vector<std::string> names;
        while (dirent *e = d ? readdir(d) : nullptr)
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        if (d)
            closedir(d);
        for (const std::string &n : names)
            remove_tree(path + "/" + n);
        rmdir(path.c_str());
    }
    else
    {
        unlink(path.c_str());
    }
}
} // namespace tx

class TransferTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        char tmpl[] = "/tmp/qx_transfer_test_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        scratch = tmpl;
        user_id = login();
        ASSERT_FALSE(user_id.empty());
    }
    void TearDown() override
    {
        tx::remove_tree(scratch);
        CoreTest::TearDown();
    }
    QX_SDK_USER_INFO_S *user() { return QX_SDK_GetUserByUserID(user_id.c_str()); }
    /* A folder inside the scratch folder, made on demand; ends without a separator. */
    std::string folder(const std::string &name)
    {
        std::string p = scratch + "/" + name;
        mkdir(p.c_str(), 0755);
        return p;
    }
    /* The body of a MIME-DATA answer that refers to the attachment id. */
    static std::string data_ref(const std::string &id, const std::string &type = "*/*")
    {
        return "<QUVO-QX-SDK-MIME-DATA-S xmime4:contentType=\"" + type + "\"><xop:Include href=\"cid:" + id +
               "\"/></QUVO-QX-SDK-MIME-DATA-S>";
    }
    /* The device answers "SDK-GetData" with these attachments. */
    void serve_download(const std::vector<fakedev::Attachment> &atts, const fakedev::MtomForm &form = {},
                        bool with_token = true)
    {
        std::string uid = cfg.user_id;
        dev.on("SDK-GetData", [=](const fakedev::Request &) {
            return fakedev::mtom_answer(with_token ? fakedev::user_token_header(uid) : "",
                                        data_ref(atts.empty() ? "none" : atts.front().id), atts, form);
        });
    }
    /* The device takes "SDK-SendFile" and answers with the key. */
    void accept_uploads(const std::string &op = "SDK-SendFile")
    {
        dev.on(op, [](const fakedev::Request &) {
            return fakedev::Reply::soap("<QUVO-QX-SDK-MIME-KEY-S><ulKeyNum>1</ulKeyNum><aszKey>stored-key</aszKey>"
                                        "</QUVO-QX-SDK-MIME-KEY-S>");
        });
    }
    /* The attachments of the last request of the operation (root part dropped). */
    std::vector<fakedev::MimePart> uploaded(const std::string &op = "SDK-SendFile")
    {
        std::vector<fakedev::Request> rs = dev.requests(op);
        std::vector<fakedev::MimePart> parts;
        if (rs.empty() || !fakedev::request_parts(rs.back(), &parts) || parts.empty())
            return {};
        parts.erase(parts.begin());
        return parts;
    }

    std::string scratch;
    std::string user_id;
};

#endif
