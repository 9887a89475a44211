/* Whether this process still holds a file open, for the tests that check a call closes
 * what it opened on every road. */
#ifndef QX_FAKEDEV_OPEN_FILES_H
#define QX_FAKEDEV_OPEN_FILES_H

#include <string>

namespace fakedev
{
/* Whether the process holds the file at the path open. */
bool file_held_open(const std::string &path);
} // namespace fakedev

#endif
