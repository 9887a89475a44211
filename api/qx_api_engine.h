/*
 * The configuration call engine: the one body of every configuration export.
 *
 * An export is a row (its exact log texts and flags) and a one-line body that hands
 * the engine the arguments to check and a call of its private operation:
 *
 *   constexpr Row kGetROI{"Input param invalid, pcUserID[%p] pstQxROI[%p]", kNoUserBlank, "soap_call_SDK_GetROI fail"};
 *   ... QX_SDK_GetROI(pcUserID, ulChlId, pstROI)
 *   {
 *       return call(kGetROI, pcUserID, {pstROI}, [&](Op &op) { return soap_call_SDK_GetROI(OP_ARGS, pcUserID, ulChlId, pstROI); });
 *   }
 *
 * The engine (core/qx_sdk_call_engine.h, shared with the transfer and ONVIF exports)
 * checks the arguments, finds the session, runs the operation on a context of its own,
 * maps its outcome and logs a failure with the row's texts; the configuration rows log
 * with the source name "qx_sdk_newclient_shell". Every text of a row is checked at
 * compile time against the arguments that the engine passes with it.
 */
#ifndef QX_API_ENGINE_H
#define QX_API_ENGINE_H

#include <cstddef>
#include <initializer_list>

#include "qx_ops.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_ipc.h"
#include "qx_sdk_log.h"

namespace qx
{
namespace api
{
/* The source name that the configuration exports log with. */
constexpr const char *kSource = "qx_sdk_newclient_shell";

/* One configuration export: a row of the call engine (core/qx_sdk_call_engine.h) that
 * logs with the configuration source name and the line where the row stands. */
struct Row : CallRow
{
    constexpr Row(const char *check, const char *no_user, FailText fail, Timeouts timeouts = {},
                  ULONG also_succeeds = 0, USHORT port = 0, unsigned line = __builtin_LINE())
        : CallRow(check, no_user, fail, timeouts, also_succeeds, port, kSource, line)
    {
    }
};

using Slot = ResultSlot;
using Op = CallOp;
using Frame = CallFrame;
using qx::FailArgs;
using qx::format_fits;
using qx::kNoUser;
using qx::kNoUserBlank;
using qx::kNoUserBlankEnd;
using qx::kNoUserBracket;
using qx::kNoUserLead;
using qx::kNoUserTight;
using qx::kNullText;
using qx::log_check;
using qx::log_fail;
using qx::log_no_user;
using qx::shown;
using qx::Timeouts;

/* The time-outs of the slow reads (the analysis lists and rules, the custom analysis
 * configuration, the sensor hub's port): a receive time-out of their own. */
constexpr Timeouts kSlowRead{kSlowReadTimeout, kDefaultTimeoutSeconds};

/* A log line of an export's own, with the configuration source name. */
#define QX_API_LOG(level, code, ...) QX_SDK_WriteLog((level), (code), ::qx::api::kSource, __LINE__, __VA_ARGS__)

/* ------------------------------------------------------------------------- */
/* Union selectors filled from kind fields                                     */
/* ------------------------------------------------------------------------- */

/* One row of a selector map: the kind a structure names and the union member sent. */
struct SelectorRow
{
    ULONG ulKind;
    int iSelector;
};

/* The selector that the map gives a kind; false when the map has no such kind. */
template <std::size_t N> bool selector_of(const SelectorRow (&astMap)[N], ULONG ulKind, int *piSelector)
{
    for (const SelectorRow &stRow : astMap)
        if (stRow.ulKind == ulKind)
        {
            *piSelector = stRow.iSelector;
            return true;
        }
    return false;
}

/* Sets the selector of the first n entries of an array (never beyond it) to
 * selector(entry). */
template <class E, std::size_t N, class Selector>
void fill_selectors(E (&astEntries)[N], std::size_t n, Selector &&selector)
{
    for (std::size_t i = 0; i < n && i < N; ++i)
        astEntries[i].lUnionSelector = selector(astEntries[i]);
}

/* The selector of a speed-limit mode, mode + 1: 0 the first member, 1 the second; any
 * other mode selects no member (a mode too large for a selector gives none either). */
inline int selector_of_mode(ULONG ulMode)
{
    return ulMode < 0x7FFFFFFFu ? static_cast<int>(ulMode) + 1 : 0;
}

/* Checks pcUserID and the pointers (358), then runs fn in a frame (device_call). */
template <class Fn>
ULONG call(const Row &row, const char *pcUserID, std::initializer_list<const void *> checked, Fn &&fn,
           ULONG ulChannel = 0)
{
    return device_call(row, pcUserID, checked, fn, ulChannel);
}
} // namespace api
} // namespace qx

#endif
