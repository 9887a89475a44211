/*
 * The one body of every export that makes one operation on a session's device: the
 * configuration exports (api/), the small device calls of the transfer exports and,
 * with the ONVIF policy (onvif/qx_onvif.h), the ONVIF exports.
 *
 * An export is a row (its exact log texts and flags) and a one-line body that hands
 * the engine the arguments to check and a call of its private operation:
 *
 *   constexpr CallRow kDeleteFile{" input param invalid, pcUserID[%p] pcFileID[%p]", kNoUser,
 *                                 {"soap_call_SDK_DeleteFile fail, pcFileID[%s]", FailArgs::Text}};
 *   ... return device_call(kDeleteFile, pcUserID, {pcFileID},
 *                          [&](CallOp &op) { return soap_call_SDK_DeleteFile(OP_ARGS, ..., op.result); }, pcFileID);
 *
 * The engine checks pcUserID and the listed pointers (358, the row's check text with the
 * pointers' values), finds the session (459, the row's text), builds a SOAP context of
 * its own with the row's time-outs and the endpoint of the session's device, runs the
 * operation, maps its outcome (QX_SDK_GetSoapErrCode), logs a failure with the row's
 * text and tears the context down. A Get reads its answer straight into the caller's
 * structure; a Set or command hands a ResultSlot for the device's result member, which
 * is never consulted. The lines are logged with the row's source name and line.
 *
 * A row's policy says how the frame speaks with the device: the private protocol's
 * (kDeviceCalls, the default), or the ONVIF services', which adds the session's user
 * token to the context and maps the outcome as an ONVIF fault. A Get whose answer has a
 * length of its own hands it to the caller through the length protocol
 * (core/qx_sdk_lengths.h).
 *
 * Every text of a row is checked at compile time against the arguments that the
 * engine passes with it, so a row whose format does not fit fails the build.
 */
#ifndef QX_CORE_CALL_ENGINE_H
#define QX_CORE_CALL_ENGINE_H

#include <cstddef>
#include <initializer_list>
#include <new>
#include <type_traits>

#include "qx_sdk_call.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_user_list.h"

namespace qx
{
/* What a text shows for a NULL user ID. */
constexpr const char *kNullText = "(null)";

/* ------------------------------------------------------------------------- */
/* Log texts checked against their arguments                                  */
/* ------------------------------------------------------------------------- */

/* The conversions of a format, one letter each: p %p, s %s, u %lu, d %d. Anything
 * else makes the result 'x'. */
constexpr char conversion_at(const char *f, std::size_t &i)
{
    ++i; /* past '%' */
    while (f[i] == '-' || f[i] == '+' || f[i] == ' ' || f[i] == '#' || f[i] == '0')
        ++i;
    while (f[i] >= '0' && f[i] <= '9')
        ++i;
    if (f[i] == 'l' && f[i + 1] == 'u')
        return i += 2, 'u';
    if (f[i] == 'p' || f[i] == 's' || f[i] == 'd')
        return f[i++];
    return 'x';
}

/* The letter of the next conversion of the format from f[i] on, with i moved past it;
 * '\0' at the end ("%%" is no conversion). */
constexpr char next_conversion(const char *f, std::size_t &i)
{
    while (f[i])
    {
        if (f[i] != '%')
            ++i;
        else if (f[i + 1] == '%')
            i += 2;
        else
            return conversion_at(f, i);
    }
    return '\0';
}

/* True when the conversions of the format are exactly the letters of kinds. */
constexpr bool format_fits(const char *f, const char *kinds)
{
    std::size_t i = 0;
    std::size_t k = 0;
    for (char c = next_conversion(f, i); c != '\0'; c = next_conversion(f, i), ++k)
        if (c != kinds[k])
            return false;
    return kinds[k] == '\0';
}

/* The number of %p conversions when the format holds nothing else, else -1. */
constexpr int pointer_conversions(const char *f)
{
    std::size_t i = 0;
    int n = 0;
    for (char c = next_conversion(f, i); c != '\0'; c = next_conversion(f, i), ++n)
        if (c != 'p')
            return -1;
    return n;
}

/* What the failure text of a row shows beside its words: the user ID and the call's
 * detail, a channel or a text that the call names. */
enum class FailArgs
{
    None,        /* "soap_call_SDK_GetROI fail" */
    User,        /* "... fail:pcUserID[%s]" */
    UserChannel, /* "... fail, UserID[%s] ulChannel[%lu]" */
    UserText,    /* "... fail, pcUserID[%s] pcFileID[%s]" */
    Text         /* "... fail, pcFileID[%s]": named in the row, as "%s" alone reads as the user ID */
};

constexpr FailArgs fail_args(const char *f)
{
    return !f ? FailArgs::None /* an export that logs no failure */
           : format_fits(f, "") ? FailArgs::None
           : format_fits(f, "s") ? FailArgs::User
           : format_fits(f, "su") ? FailArgs::UserChannel
           : format_fits(f, "ss") ? FailArgs::UserText
                                  : throw "a failure text shows nothing, the user ID, or the user ID and the "
                                          "call's channel or text";
}

/* A row's failure text and what it shows. */
struct FailText
{
    const char *pcText;
    FailArgs enArgs;

    constexpr FailText(const char *f) : pcText(f), enArgs(fail_args(f)) {}
    /* A text that shows the call's text alone (FailArgs::Text). */
    constexpr FailText(const char *f, FailArgs args)
        : pcText(f), enArgs(args == FailArgs::Text && f && format_fits(f, "s")
                                ? args
                                : throw "FailArgs::Text is named for a text that shows the call's text once")
    {
    }
};

/* The most pointers a check text names. */
constexpr int kMaxChecked = 4;

constexpr int checked_pointers(const char *f)
{
    return !f ? 0 /* an export without an argument check */
           : pointer_conversions(f) >= 1 && pointer_conversions(f) <= kMaxChecked
               ? pointer_conversions(f)
               : throw "a check text names one to four pointers and nothing else";
}

constexpr const char *user_text(const char *f)
{
    return !f ? f /* an export that logs no missing session */
           : format_fits(f, "s") ? f : throw "a missing-session text shows the user ID once";
}

/* The missing-session texts (qx_sdk_user_list.h) fit the user ID they are logged with. */
static_assert(user_text(kNoUser) && user_text(kNoUserTight) && user_text(kNoUserBlank) &&
                  user_text(kNoUserBlankEnd) && user_text(kNoUserLead) && user_text(kNoUserBracket),
              "a missing-session text shows the user ID once");

/* Time-outs of a call, in seconds. */
struct Timeouts
{
    int iRecv = kDefaultTimeoutSeconds;
    int iSend = kDefaultTimeoutSeconds;
};

struct CallRow;

/* How a frame speaks with its device: the private protocol's way (kDeviceCalls), or the
 * ONVIF services' (onvif/qx_onvif.h). */
struct FramePolicy
{
    /* The result code of the operation that has just returned on the context. */
    ULONG (*pfOutcome)(struct soap *soap);
    /* Readies the prepared context of a session for its requests: 0, or the code of a
     * failure that it has logged with the row's source name and line (NULL: nothing to
     * ready). */
    ULONG (*pfReady)(const CallRow &row, const QX_SDK_USER_LOGIN_INFO_S &stLogin, struct soap *soap,
                     const char *pcUserID);
    /* A NULL user ID goes to the session lookup, which logs it as its invalid argument. */
    bool bLookupNull;
};

/* The private protocol: outcomes mapped by QX_SDK_GetSoapErrCode, nothing to ready. */
extern const FramePolicy kDeviceCalls;

/* One export: its texts, exactly as it logs them, and its flags. Declare rows
 * constexpr: a text that does not fit its arguments then fails the build. The lines are
 * logged with the name of the source file and the line where the row stands, unless a
 * source name is given. */
struct CallRow
{
    const char *pcCheck;   /* 358: the pointers checked, pcUserID first (NULL: no check) */
    const char *pcNoUser;  /* 459: the user ID (NULL: not logged) */
    const char *pcFail;    /* the mapped code: see FailArgs (NULL: not logged) */
    Timeouts stTimeouts;
    ULONG ulAlsoSucceeds;  /* a mapped code taken as success, without a log (0: none) */
    USHORT usPort;         /* the device port called; 0: the session's */
    FailArgs enFailArgs;
    const char *pcSource;  /* the source name of the log lines */
    unsigned uLine;        /* where the row stands, for the log lines */
    const FramePolicy *pstPolicy; /* how the frame speaks with the device */

    constexpr CallRow(const char *check, const char *no_user, FailText fail, Timeouts timeouts = {},
                      ULONG also_succeeds = 0, USHORT port = 0, const char *source = __builtin_FILE(),
                      unsigned line = __builtin_LINE(), const FramePolicy *policy = &kDeviceCalls)
        : pcCheck(checked_pointers(check) >= 0 ? check : nullptr), pcNoUser(user_text(no_user)),
          pcFail(fail.pcText), stTimeouts(timeouts), ulAlsoSucceeds(also_succeeds), usPort(port),
          enFailArgs(fail.enArgs), pcSource(source), uLine(line), pstPolicy(policy)
    {
    }
};

/* What a failure text shows beside the user ID: the call's channel or a text it names. */
struct CallDetail
{
    ULONG ulChannel = 0;
    const char *pcText = nullptr;

    CallDetail() = default;
    CallDetail(ULONG ul) : ulChannel(ul) {}
    CallDetail(const char *pc) : pcText(pc) {}
};

/* ------------------------------------------------------------------------- */
/* The frame of one call                                                      */
/* ------------------------------------------------------------------------- */

/* A user ID or text as a log text shows it. */
inline const char *shown(const char *pcUserID)
{
    return pcUserID ? pcUserID : kNullText;
}

/* Logs the row's check text with pcUserID and the checked pointers. */
void log_check(const CallRow &row, const char *pcUserID, std::initializer_list<const void *> checked);
/* Logs the row's missing-session text. */
void log_no_user(const CallRow &row, const char *pcUserID);
/* Logs the row's failure text with the code. */
void log_fail(const CallRow &row, ULONG ulCode, const char *pcUserID, CallDetail stDetail = {});

/* True when pcUserID (unless the row has no check text) and the pointers are given;
 * else logs the row's check text and gives false. */
inline bool args_given(const CallRow &row, const char *pcUserID, std::initializer_list<const void *> checked)
{
    bool bValid = pcUserID != nullptr || !row.pcCheck;
    for (const void *p : checked)
        bValid = bValid && p != nullptr;
    if (!bValid)
        log_check(row, pcUserID, checked);
    return bValid;
}

/* The device's result member of a Set or command: received, never read. */
class ResultSlot
{
public:
    /* Whichever 32-bit integer the operation answers with (int, LONG, ULONG; LONG and
     * ULONG are long on Windows), made here on demand. */
    template <typename T, typename = std::enable_if_t<std::is_integral<T>::value && sizeof(T) == 4>>
    operator T *()
    {
        return ::new (static_cast<void *>(m_aucStorage)) T(0);
    }

private:
    alignas(4) unsigned char m_aucStorage[4];
};

/* What an operation is called with: the context and endpoint, which the generated calls
 * take first (soap_call_SDK_<Op>(OP_ARGS, members..., out)), and the result slot that a
 * Set or command passes as its out. */
struct CallOp
{
    struct soap *soap;
    const char *endpoint;
    ResultSlot result;
};
#define OP_ARGS op.soap, op.endpoint, nullptr

/* An export's device call, step by step, for the departures that cannot use
 * device_call() as it is: find the session, then run the operation. The row's policy
 * says how the frame speaks with the device. */
class CallFrame
{
public:
    explicit CallFrame(const CallRow &row) : m_row(row) {}

    /* Finds the session and prepares the context: 0; 459 logged with the row's text
     * when there is no session or bUsable is false; 359 when no context can be had; the
     * code of the policy's readying. A NULL user ID finds no session; the private
     * protocol's lookup logs it as its own invalid argument. */
    ULONG open(const char *pcUserID, bool bUsable = true);
    /* Prepares the context on the login record of a session that the caller found
     * before, without a lookup: 0, 359 or the code of the policy's readying. session()
     * stays empty. */
    ULONG open(const QX_SDK_USER_LOGIN_INFO_S &stLogin, const char *pcUserID);

    /* The whole call of device_call() in this frame, whose context (and the answer read
     * into it) lives on until the frame goes: checks pcUserID and the pointers (358),
     * opens the frame for pcUserID and runs fn. */
    template <class Fn>
    ULONG call(const char *pcUserID, std::initializer_list<const void *> checked, Fn &&fn, CallDetail stDetail = {})
    {
        if (!args_given(m_row, pcUserID, checked))
            return ERR_SDK_INPUT_PARAM_INVALID;
        ULONG ulRet = open(pcUserID);
        return ulRet != ERR_SDK_SUCCEED ? ulRet : run(fn, stDetail);
    }

    /* Runs the operation, maps its outcome as the policy does and logs a failure (with
     * the user ID and the detail where the row's text shows them). */
    template <class Fn> ULONG run(Fn &&fn, CallDetail stDetail = {}) { return run_as(m_row, fn, stDetail); }

    /* The same for a further operation of the call, with that operation's row. */
    template <class Fn> ULONG run_as(const CallRow &row, Fn &&fn, CallDetail stDetail = {})
    {
        CallOp op{m_call.soap(), m_call.endpoint(), {}};
        (void)fn(op);
        ULONG ulRet = m_row.pstPolicy->pfOutcome(m_call.soap());
        if (ulRet != ERR_SDK_SUCCEED && ulRet == row.ulAlsoSucceeds)
            ulRet = ERR_SDK_SUCCEED;
        if (ulRet != ERR_SDK_SUCCEED)
            log_fail(row, ulRet, m_pcUserID, stDetail);
        return ulRet;
    }

    /* Whether the last operation's device answered, if with a fault; after run() only. */
    bool device_answered() const { return qx::device_answered(m_call.soap()); }

    /* The session's details, after open(pcUserID) only. */
    const Session &session() const { return m_call.session(); }

    /* Memory of the call's context, released with it; after open() only. */
    void *alloc(unsigned long long ullBytes) { return m_call.context().alloc(static_cast<std::size_t>(ullBytes)); }
    /* The call's context, after open() only. */
    struct soap *soap() const { return m_call.soap(); }

private:
    /* The policy's readying of the prepared context. */
    ULONG ready(const QX_SDK_USER_LOGIN_INFO_S &stLogin);

    const CallRow &m_row;
    const char *m_pcUserID = nullptr;
    SessionCall m_call;
};

/* Checks pcUserID and the pointers (358), then runs fn in a frame. A row without a check
 * text checks nothing: a NULL user ID then finds no session (459). */
template <class Fn>
ULONG device_call(const CallRow &row, const char *pcUserID, std::initializer_list<const void *> checked, Fn &&fn,
                  CallDetail stDetail = {})
{
    CallFrame frame(row);
    return frame.call(pcUserID, checked, fn, stDetail);
}
} // namespace qx

#endif
