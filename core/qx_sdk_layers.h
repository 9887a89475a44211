/*
 * The hooks of the layers above the core: the core knows no layer, each registers what
 * it does at the library's start and stop and at a session's login and logout.
 */
#ifndef QX_CORE_LAYERS_H
#define QX_CORE_LAYERS_H

#include "qx_sdk_ipc_defs.h"

namespace qx
{
/* What a layer above the core (the event client, for one) does at the library's start and
 * stop and at a session's login and logout. The core knows no layer: each registers its
 * hooks while the library loads, and the core calls those registered, in the order of
 * registration (the stop in reverse order). Any hook may be NULL. */
struct LayerHooks
{
    /* At the start, once the locks, the session table and the semaphores exist and before
     * the keep-alive thread starts; a non-zero code fails the start. */
    ULONG (*pfStart)();
    /* At the stop (and after a failed start, for a layer whose start succeeded): asks the
     * layer's threads to end, without waiting. */
    void (*pfRequestStop)();
    /* Then waits until they have ended; nothing the stop frees is used afterwards. */
    void (*pfWaitStopped)();
    /* Right after a login added the session to the table. */
    void (*pfOnLogin)(const char *pcUserID);
    /* Before a logout ends the session on the device. */
    void (*pfOnLogout)(const char *pcUserID);
};

/* Registers a layer's hooks (the structure must outlive the library); called from a
 * static initialiser of the layer, before any export can run. */
void register_layer(const LayerHooks *pstHooks);

/* Calls every layer's login or logout hook. */
void layers_on_login(const char *pcUserID);
void layers_on_logout(const char *pcUserID);
} // namespace qx

#endif
