/* Shared fixture of the transfer tests: the core fixture with a logged-in session, a
 * scratch folder per test and the fake camera's file side. */
#ifndef QX_TRANSFER_FIXTURE_H
#define QX_TRANSFER_FIXTURE_H

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "core_fixture.h"
#include "fakedev_mtom.h"
#include "qx_platform.h"
#include "qx_sdk_attach.h"

namespace tx
{
/* The separator that the library puts into the local paths it builds. */
const std::string kSep(1, qxp::kPathSeparator);

/* The path with every "/" written as the library's separator. */
inline std::string native(std::string path)
{
    for (char &c : path)
        if (c == '/')
            c = qxp::kPathSeparator;
    return path;
}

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
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
}

/* A folder made (or there already); false when something else is in its place. */
inline bool make_dir(const std::string &path)
{
    std::error_code ec;
    std::filesystem::create_directory(path, ec);
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

/* A folder itself, not a link to one. */
inline bool is_dir(const std::string &path)
{
    std::error_code ec;
    return std::filesystem::is_directory(std::filesystem::symlink_status(path, ec));
}

/* A new folder of this user's alone in the system's temporary folder, named prefix and a
 * random ending; empty when none could be made. */
inline std::string make_scratch(const std::string &prefix)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    std::random_device rd;
    for (int i = 0; !ec && i < 16; ++i)
    {
        const fs::path p = tmp / (prefix + std::to_string(rd()));
        if (fs::create_directory(p, ec))
        {
            fs::permissions(p, fs::perms::owner_all, ec);
            return ec ? "" : p.string();
        }
    }
    return "";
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
    namespace fs = std::filesystem;
    std::set<std::string> out;
    std::error_code ec;
    for (fs::directory_iterator it(root + "/" + rel, ec), end; !ec && it != end; it.increment(ec))
    {
        std::string n = it->path().filename().string();
        std::string r = rel.empty() ? n : rel + "/" + n;
        out.insert(r);
        if (it->symlink_status(ec).type() == fs::file_type::directory)
            for (const std::string &x : tree(root, r))
                out.insert(x);
    }
    return out;
}

/* Removes the path and, for a folder, what it holds (links themselves, never their targets). */
inline void remove_tree(const std::string &path)
{
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}
} // namespace tx

class TransferTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        scratch = tx::make_scratch("qx_transfer_test_");
        ASSERT_FALSE(scratch.empty());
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
        (void)tx::make_dir(p);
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
