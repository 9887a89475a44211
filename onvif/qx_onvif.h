/*
 * The ONVIF client's internal interface: the frame that every ONVIF export follows (the
 * session, a SOAP context of the call's own, the user token, one client call of the
 * operation table, the ONVIF fault mapping, the teardown), the log helper with the
 * client's source name, and the pieces the exports share.
 */
#ifndef QX_ONVIF_H
#define QX_ONVIF_H

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "qx_sdk_call.h"
#include "qx_sdk_core.h"
#include "qx_sdk_onvif.h"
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

/* One ONVIF call of a session; the context is torn down when the frame goes. */
class Call
{
public:
    /* Finds the session (459, logged with pcNoUser and the user ID), prepares the context
     * with the time-outs and the endpoint (359) and adds the session's user token (357,
     * logged "set onvif userinfo fail, pcUserID[%s] "). */
    ULONG open(const char *pcUserID, const char *pcNoUser = "User not exist:pcUserID[%s] ",
               int iTimeoutSeconds = kDefaultTimeoutSeconds);

    struct soap *soap() const { return m_call.soap(); }
    const char *endpoint() const { return m_call.endpoint(); }
    const qx::Session &session() const { return m_call.session(); }

    /* n zero-filled T in the context's memory, or NULL. */
    template <class T> T *alloc(size_t n = 1) { return static_cast<T *>(QX_SDK_ONVIF_Malloc(soap(), sizeof(T) * n)); }
    /* At most ulSize - 1 characters of a text (or of a field of ulSize - 1 bytes) in
     * ulSize zero-filled bytes of the context, or NULL. */
    char *text(const char *pcText, size_t ulSize) { return qx::onvif_copy_text(soap(), pcText, ulSize); }

    /* Sends the request with a client call of the operation table and maps the outcome
     * (QX_SDK_ONVIF_GetErrorNum); a failure is logged at level 4 with its code as
     * pcFailLog. */
    template <class Req, class Resp>
    ULONG run(int (*pfCall)(struct soap *, const char *, const Req *, Resp *), const Req &stReq, Resp &stResp,
              const char *pcFailLog)
    {
        (void)pfCall(soap(), endpoint(), &stReq, &stResp);
        ULONG ulRet = QX_SDK_ONVIF_GetErrorNum(soap());
        if (ulRet != ERR_SDK_SUCCEED)
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ulRet, "%s", pcFailLog);
        return ulRet;
    }

private:
    qx::SessionCall m_call;
};

/* The argument check of an export whose check text shows pointers only ("%p"): false,
 * logged at level 4 with 358 and the pointers' values, when one of them is NULL. */
bool args_given(const char *pcCheck, std::initializer_list<const void *> apv);

/* The body of an export that makes one request: opens the frame for pcUserID, lets
 * fill(call, request) build the request (0, or the code of a failure it logged), sends
 * it and lets read(answer) take a successful answer; the first failure's code, else
 * read's. */
template <class Req, class Resp, class Fill, class Read>
ULONG exchange(const char *pcUserID, int (*pfCall)(struct soap *, const char *, const Req *, Resp *),
               const char *pcFailLog, Fill fill, Read read)
{
    Call call;
    ULONG ulRet = call.open(pcUserID);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    Req stReq{};
    Resp stResp{};
    ulRet = fill(call, stReq);
    if (ulRet == ERR_SDK_SUCCEED)
        ulRet = call.run(pfCall, stReq, stResp, pcFailLog);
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
ULONG QX_SDK_ONVIF_PtzProfileToken(const char *pcUserID, std::string *pstrToken);
} // namespace onvif
} // namespace qx

#endif
