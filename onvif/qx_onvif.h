/*
 * The ONVIF client's internal interface: the ONVIF exports' frame, which is the call
 * engine's (core/qx_sdk_call_engine.h) with the ONVIF policy (the session's user token
 * in every request, the ONVIF fault mapping), one client call of the operation table
 * per request; the log helper with the client's source name, and the pieces the exports
 * share.
 */
#ifndef QX_ONVIF_H
#define QX_ONVIF_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "qx_sdk_call.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_ops.h"
#include "soapH.h"

namespace qx
{
namespace onvif
{
/* The source name that the ONVIF exports log with. */
constexpr const char *kSource = "qx_sdk_onvif_client";

/* What a text shows for a NULL user ID. */
inline const char *shown(const char *pcText)
{
    return pcText ? pcText : "(null)";
}

#define QX_ONVIF_LOG(level, code, ...) QX_SDK_WriteLog((level), (code), ::qx::onvif::kSource, __LINE__, __VA_ARGS__)

using qx::args_given;
using qx::FitLength;
using qx::give_length;
using qx::give_room;
using qx::kNoUser;
using qx::kNoUserBlankEnd;
using qx::LengthRow;
using qx::ShortText;

/* The ONVIF policy of the frame: once the session's context is made, the session's user
 * token goes into its header (357, logged "set onvif userinfo fail, pcUserID[%s] ", when
 * it cannot); an operation's outcome is mapped by QX_SDK_ONVIF_GetErrorNum; a NULL user
 * ID finds no session and logs nothing beside the row's missing-session text. */
extern const qx::FramePolicy kOnvifCalls;

/* The failure text of an ONVIF row is logged as it stands: it shows nothing. */
constexpr const char *plain_text(const char *f)
{
    return format_fits(f, "") ? f : throw "an ONVIF failure text shows nothing";
}

/* One ONVIF export, or one request of it: its check text (358; pcUserID and the
 * pointers, "%p" each; NULL: the export checks its arguments itself), its
 * missing-session text (459), the failure text of its request and its time-out, the
 * lines logged with the client's source name and the line where the row stands.
 * Declare rows constexpr: a text that does not fit then fails the build. */
struct Row : qx::CallRow
{
    constexpr Row(const char *check, const char *no_user, const char *fail, int timeout = kDefaultTimeoutSeconds,
                  unsigned line = __builtin_LINE())
        : CallRow(check, no_user, plain_text(fail), {timeout, timeout}, 0, 0, kSource, line, &kOnvifCalls)
    {
    }
};

/* One ONVIF call of a session in the call engine's frame; the context is torn down
 * when the frame goes. */
class Call : public qx::CallFrame
{
public:
    explicit Call(const Row &row) : CallFrame(row) {}

    /* n zero-filled T in the context's memory, or NULL. */
    template <class T> T *alloc(size_t n = 1) { return static_cast<T *>(QX_SDK_ONVIF_Malloc(soap(), sizeof(T) * n)); }
    /* At most ulSize - 1 characters of a text (or of a field of ulSize - 1 bytes) in
     * ulSize zero-filled bytes of the context, or NULL. */
    char *text(const char *pcText, size_t ulSize) { return qx::onvif_copy_text(soap(), pcText, ulSize); }

    /* Sends the request with a client call of the operation table, maps the outcome
     * and logs a failure with the row's failure text (level 4, the code). */
    template <class Req, class Resp>
    ULONG run(int (*pfCall)(struct soap *, const char *, const Req *, Resp *), const Req &stReq, Resp &stResp)
    {
        return CallFrame::run([&](qx::CallOp &op) { return pfCall(op.soap, op.endpoint, &stReq, &stResp); });
    }
};

/* The body of an export that makes one request: opens the frame of the row for
 * pcUserID, lets fill(call, request) build the request (0, or the code of a failure it
 * logged), sends it and lets read(answer) take a successful answer; the first failure's
 * code, else read's. */
template <class Req, class Resp, class Fill, class Read>
ULONG exchange(const Row &row, const char *pcUserID, int (*pfCall)(struct soap *, const char *, const Req *, Resp *),
               Fill fill, Read read)
{
    Call call(row);
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    Req stReq{};
    Resp stResp{};
    ulRet = fill(call, stReq);
    if (ulRet == ERR_SDK_SUCCEED)
        ulRet = call.run(pfCall, stReq, stResp);
    return ulRet == ERR_SDK_SUCCEED ? read(static_cast<const Resp &>(stResp)) : ulRet;
}
/* A request without fields, an answer that is not read. */
constexpr auto kNoFields = [](Call &, auto &) { return static_cast<ULONG>(ERR_SDK_SUCCEED); };
constexpr auto kNotRead = [](const auto &) { return static_cast<ULONG>(ERR_SDK_SUCCEED); };

/* Logs the failed allocation of request memory (level 4, 359, the export's text) and
 * gives 359. */
#define QX_ONVIF_NO_MEMORY(...)                                                                                       \
    (QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, __VA_ARGS__), static_cast<ULONG>(ERR_SDK_NO_MEMORY))

/* Copies at most ulMax characters of a device text into a zero-filled field of ulSize
 * bytes, cut as qx::copy_text cuts; false (nothing written) for a text longer than ulMax
 * whose cut equals another text of apcTexts (itself cut to ulMax), so that two names
 * never come out equal. NULL texts in apcTexts are ignored. */
bool copy_distinct_name(char *pcField, size_t ulSize, size_t ulMax, const char *pcText,
                        const std::vector<const char *> &apcTexts);

/* A decimal number of at most 10 digits that fits a ULONG; false for anything else
 * (empty, signs, blanks, other characters). */
bool parse_decimal(const char *pcText, ULONG *pulValue);

/* Writes the session's stored password (its user tokens from then on use it) under the
 * session's entry and the state lock; false when the session has gone meanwhile. */
bool store_password(const qx::Session &stSession, const char *pcPassword, size_t ulMax);

/* ------------------------------------------------------------------------- */
/* Shared steps                                                               */
/* ------------------------------------------------------------------------- */

/* The time zone in whole hours of a device's TZ text; 0, 358 (NULL) or 357 (no zone). */
ULONG QX_SDK_ONVIF_ParseTimeZone(const char *pcTimeZone, LONG *plTimeZone);

/* A media profile of the device, as the library uses it. */
struct Profile
{
    std::string strName;
    std::string strToken;
    ULONG ulFixed; /* the profile's fixed flag; 0 when the device gives none */
};

/* The device's media profiles (trt:GetProfiles). The records of profiles without a name
 * or a token stay empty; the count is the device's. */
ULONG QX_SDK_ONVIF_GetProfiles(const char *pcUserID, std::vector<Profile> *pvecProfiles);

/* The token of the profile named "media_profile1" (at most 62 characters), which the
 * PTZ calls send: 0, the code of a failed trt:GetProfiles, or 357. */
ULONG ptz_profile_token(const char *pcUserID, std::string *pstrToken);
} // namespace onvif
} // namespace qx

#endif
