/*
 * The fake camera's storage: a tree of folders and files under "/"-separated device
 * paths, served through the private storage operations (listing, kind, deletion) and the
 * storage kind of the file download.
 */
#ifndef QX_FAKEDEV_STORAGE_H
#define QX_FAKEDEV_STORAGE_H

#include <memory>
#include <string>
#include <vector>

#include "fakedev.h"

namespace fakedev
{
class Storage
{
public:
    Storage();

    /* A file at path (its folders are made as needed); kind is the stored-file kind the
     * listing shows. */
    void add_file(const std::string &path, const std::string &data, unsigned kind = 0);
    /* A folder at path (and the folders above it). */
    void add_folder(const std::string &path);
    /* Whether the path is still stored. */
    bool has(const std::string &path) const;
    /* The paths that "SDK-DeleteFile" named, in order. */
    std::vector<std::string> deleted() const;

    /* Serves on dev, for the session user_id:
     *   "SDK-FindFileByPath"  the folder's entries in the order they were added; the entries
     *                         only when ulBufferLen holds them all (264 bytes each), the count
     *                         always; a path that is no folder: "SOAP-ENC:File not exist"
     *   "SDK-GetDirType"      1 for a folder, 0 for a file
     *   "SDK-DeleteFile"      removes the path with everything below it
     *   "SDK-GetData"         the file as one attachment named by its last path part, with
     *                         the user token; bDelFile 1 removes it once sent
     * The storage is shared with the handlers: it may be changed while the device runs. */
    void install(Device &dev, const std::string &user_id);

private:
    struct State;
    std::shared_ptr<State> m_state;
};
} // namespace fakedev

#endif
