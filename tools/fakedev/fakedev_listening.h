/* Whether this process itself listens on a port, for the tests that must tell their own
 * sockets from those of the other tests running beside them. */
#ifndef QX_FAKEDEV_LISTENING_H
#define QX_FAKEDEV_LISTENING_H

#include <cstdint>

namespace fakedev
{
/* Whether a socket of this process listens on the TCP port. Other test processes start
 * their own servers on the same ports and may take a port the moment it is free, so a
 * bind attempt would not tell whose socket holds it. */
bool this_process_listens_on(uint16_t port);
} // namespace fakedev

#endif
