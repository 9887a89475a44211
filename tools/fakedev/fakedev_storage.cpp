/*
 * Keeps a tree of paths in a flat map and answers four device operations from it. The public
 * methods and the handlers set by install work on one shared State under its mutex, and pass the
 * paths they are given through norm, so that /a/ and /a are one key. A separate list holds the
 * order of adding for the listing, while the map decides what exists. The handlers hold the State
 * themselves, so it can outlive the Storage object.
 */
#include "fakedev_storage.h"

#include <map>
#include <mutex>

#include "fakedev_mtom.h"

namespace fakedev
{
namespace
{
/* A path without the separators at its end; "" for the root. */
std::string norm(std::string path)
{
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

std::string parent_of(const std::string &path)
{
    // /a/b gives /a, while /a and a bare name give an empty string, which stands for the root.
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string base_of(const std::string &path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string text_of(const Node &op, const char *member)
{
    const Node *n = op.child(member);
    return n ? n->text : std::string();
}

Reply not_found()
{
    return Reply::fault11("SOAP-ENC:File not exist");
}
} // namespace

struct Storage::State
{
    struct Entry
    {
        bool folder;
        std::string data;
        unsigned kind;
    };
    mutable std::mutex m;
    std::vector<std::string> order; /* paths in the order they were added */
    std::map<std::string, Entry> entries;
    std::vector<std::string> deleted;

    // The caller holds m, which is not recursive, so neither this nor remove may lock it. Missing
    // folders above go in first: /a/b/c adds /a, then /a/b, then itself. The root never becomes an
    // entry, and reaching it ends the recursion.
    void add(const std::string &path, Entry e)
    {
        if (path.empty())
            return;
        std::string up = parent_of(path);
        if (!up.empty() && !entries.count(up))
            add(up, {true, "", 0});
        // A path still in the map keeps its place in the order and only has its entry replaced.
        if (!entries.count(path))
            order.push_back(path);
        entries[path] = e;
    }
    void remove(const std::string &path)
    {
        // The added slash spares siblings with the same beginning: removing /a takes /a and /a/b
        // but leaves /ab. The order list is not touched.
        for (auto it = entries.begin(); it != entries.end();)
            if (it->first == path || it->first.compare(0, path.size() + 1, path + "/") == 0)
                it = entries.erase(it);
            else
                ++it;
    }
};

Storage::Storage() : m_state(std::make_shared<State>()) {}

void Storage::add_file(const std::string &path, const std::string &data, unsigned kind)
{
    std::lock_guard<std::mutex> lock(m_state->m);
    m_state->add(norm(path), {false, data, kind});
}

void Storage::add_folder(const std::string &path)
{
    std::lock_guard<std::mutex> lock(m_state->m);
    m_state->add(norm(path), {true, "", 0});
}

bool Storage::has(const std::string &path) const
{
    std::lock_guard<std::mutex> lock(m_state->m);
    return m_state->entries.count(norm(path)) != 0;
}

std::vector<std::string> Storage::deleted() const
{
    std::lock_guard<std::mutex> lock(m_state->m);
    return m_state->deleted;
}

void Storage::install(Device &dev, const std::string &user_id)
{
    std::shared_ptr<State> st = m_state;
    dev.on("SDK-FindFileByPath", [st](const Request &r) {
        Node op = r.operation_node();
        const std::string dir = norm(text_of(op, "pcDirInfo"));
        // The leading 0 turns a missing or empty length into 0, where stoul would throw.
        const unsigned long room = std::stoul("0" + text_of(op, "ulBufferLen"));
        std::lock_guard<std::mutex> lock(st->m);
        // The root has no entry, so an empty dir skips the lookup.
        if (!dir.empty() && (!st->entries.count(dir) || !st->entries.at(dir).folder))
            return not_found();
        std::vector<std::string> children;
        // The order list still names removed paths, so the map is asked too; comparing the parent
        // leaves out deeper levels.
        for (const std::string &p : st->order)
            if (st->entries.count(p) && parent_of(p) == dir)
                children.push_back(p);
        std::string body = "<QX-SDK-GET-PATHINFO-S><ulFileNum>" + std::to_string(children.size()) + "</ulFileNum>";
        // All or nothing: three entries need 792, and with 791 only the count goes out.
        if (room >= children.size() * 264)
            for (const std::string &p : children)
            {
                const State::Entry &e = st->entries.at(p);
                body += "<pstStorPathInfo><pcName>" + xml_escape(p) + "</pcName><ulDirType>" +
                        (e.folder ? "1" : "0") + "</ulDirType><ulStorFileType>" + std::to_string(e.kind) +
                        "</ulStorFileType></pstStorPathInfo>";
            }
        return Reply::soap(body + "</QX-SDK-GET-PATHINFO-S>");
    });
    dev.on("SDK-GetDirType", [st](const Request &r) {
        const std::string path = norm(text_of(r.operation_node(), "pcFileID"));
        std::lock_guard<std::mutex> lock(st->m);
        if (!st->entries.count(path))
            return not_found();
        return Reply::soap(std::string("<SDK-GetDirTypeResponse><pulDirType>") +
                           (st->entries.at(path).folder ? "1" : "0") + "</pulDirType></SDK-GetDirTypeResponse>");
    });
    dev.on("SDK-DeleteFile", [st](const Request &r) {
        const std::string path = norm(text_of(r.operation_node(), "pcFileID"));
        std::lock_guard<std::mutex> lock(st->m);
        // Recorded before the lookup, so deleted() also lists paths that were not stored.
        st->deleted.push_back(path);
        if (!st->entries.count(path))
            return not_found();
        st->remove(path);
        return Reply::soap("<SDK-DeleteFileResponse><pulResult>0</pulResult></SDK-DeleteFileResponse>");
    });
    dev.on("SDK-GetData", [st, user_id](const Request &r) {
        Node op = r.operation_node();
        const std::string path = norm(text_of(op, "pcFileID"));
        std::lock_guard<std::mutex> lock(st->m);
        if (text_of(op, "enFileType") != "QX-SDK-FILE-STOR" || !st->entries.count(path) ||
            st->entries.at(path).folder)
            return not_found();
        const std::string id = base_of(path);
        Reply reply = mtom_answer(user_token_header(user_id),
                                  "<QUVO-QX-SDK-MIME-DATA-S xmime4:contentType=\"*/*\"><xop:Include href=\"cid:" +
                                      xml_escape(id) + "\"/></QUVO-QX-SDK-MIME-DATA-S>",
                                  {{id, "*/*", st->entries.at(path).data}});
        // Comes after the reply is built, as that reads the data from the entry erased here.
        if (text_of(op, "bDelFile") == "1")
            st->remove(path);
        return reply;
    });
}
} // namespace fakedev
