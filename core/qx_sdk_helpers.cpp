/*
 * Small helpers for the application: a media URI with the session's credentials, the
 * device's conversion of PTZ dome coordinates, folder paths that end with a separator,
 * and the test for an empty address text.
 */
#include <cstring>
#include <string>

#include "qx_ops.h"
#include "qx_sdk_call_engine.h"
#include "qx_sdk_lengths.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
/* The caller's URI buffer of QX_SDK_AddAuthToUri. */
constexpr size_t kUriBufferSize = 256;
/* The scheme and the two slashes that open every URI it handles ("rtsp://"). */
constexpr size_t kUriHeadLen = 7;
/* A user name with this prefix is a DDNS account: the URI carries the user ID instead. */
constexpr char kDdnsUserPrefix[] = "DDNS";
/* The URI with the credentials must fit the caller's buffer whole, its zero included. */
constexpr qx::LengthRow kUriLength{"uri buffer size[%lu] less than need[%lu]"};

/* Appends text as the user information of a URI: every byte but the unreserved ones
 * ("A-Z", "a-z", "0-9", "-", ".", "_", "~") percent-encoded, so that no ":", "@", "/" or
 * any other delimiter in a name or password can change which host a player contacts. */
void append_userinfo(std::string &out, const char *pcText, size_t ulLen)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < ulLen; ++i)
    {
        unsigned char c = static_cast<unsigned char>(pcText[i]);
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved)
        {
            out += static_cast<char>(c);
        }
        else
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}
} // namespace

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_AddAuthToUri(const CHAR *pcUserID, CHAR *pcUri)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid pcUserID[%p]",
               static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    size_t ulUriLen = pcUri ? strnlen(pcUri, kUriBufferSize) : 0;
    if (!pcUri || ulUriLen < kUriHeadLen || ulUriLen == kUriBufferSize)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid pcUri[%p] len[%lu]",
               static_cast<const void *>(pcUri), static_cast<unsigned long>(ulUriLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    if (qx::lookup_session(pcUserID, &stSession, qx::kNoUserTight) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    const QX_SDK_USER_LOGIN_INFO_S &stLogin = stSession.stLoginInfo;

    const char *pcName = stLogin.szUserName;
    size_t ulNameLen = strnlen(stLogin.szUserName, sizeof stLogin.szUserName);
    if (ulNameLen >= sizeof kDdnsUserPrefix - 1 &&
        std::memcmp(stLogin.szUserName, kDdnsUserPrefix, sizeof kDdnsUserPrefix - 1) == 0)
    {
        pcName = stLogin.szUserID;
        ulNameLen = strnlen(stLogin.szUserID, sizeof stLogin.szUserID);
    }

    std::string stResult(pcUri, kUriHeadLen);
    append_userinfo(stResult, pcName, ulNameLen);
    stResult += ':';
    append_userinfo(stResult, stLogin.szPassword, strnlen(stLogin.szPassword, sizeof stLogin.szPassword));
    stResult += '@';
    stResult.append(pcUri + kUriHeadLen, ulUriLen - kUriHeadLen);
    return qx::give_room(kUriLength, kUriBufferSize, stResult.size() + 1, [&] {
        std::memcpy(pcUri, stResult.c_str(), stResult.size() + 1);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr qx::CallRow kTransCoordinate{" input param invalid pcUserID[%p] pstCurPtzDomeCSYS[%p] pstTargetPtzDomeCSYS[%p]",
                                       qx::kNoUser, " soap_call_SDK_TransCoordinate fail "};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_TransCoordinate(const CHAR *pcUserID,
                                                      const QUVO_QX_PTZ_DOME_CSYS_S *pstCurPtzDomeCSYS,
                                                      QUVO_QX_PTZ_DOME_CSYS_S *pstTargetPtzDomeCSYS)
{
    if (!qx::args_given(kTransCoordinate, pcUserID, {pstCurPtzDomeCSYS, pstTargetPtzDomeCSYS}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    qx::CallFrame frame(kTransCoordinate);
    ULONG ulRet = frame.open(pcUserID);
    if (ulRet == ERR_SDK_NO_MEMORY)
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_NO_MEMORY, "malloc failed");
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    /* The target goes out as it was on entry; the answer then replaces it. */
    const QUVO_QX_PTZ_DOME_CSYS_S stTarget = *pstTargetPtzDomeCSYS;
    return frame.run([&](qx::CallOp &op) {
        return soap_call_SDK_TransCoordinate(OP_ARGS, pcUserID, pstCurPtzDomeCSYS, &stTarget, pstTargetPtzDomeCSYS);
    });
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CheckPath(const CHAR *pcFilePath, CHAR *pcCheckedPath)
{
    if (!pcFilePath)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pcFilePath[%p]",
               static_cast<const void *>(pcFilePath));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    if (!pcCheckedPath)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Input param invalid, pcCheckedPath[%p]",
               static_cast<const void *>(pcCheckedPath));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    size_t ulLen = std::strlen(pcFilePath);
    std::memmove(pcCheckedPath, pcFilePath, ulLen + 1);

    /* A path written with slashes keeps them. Otherwise the platform's separator: on
     * Windows a backslash, which a path written with backslashes already uses; elsewhere
     * a backslash is an ordinary character of a file name. */
    char cAppend = '\0';
    const char *pcLastSlash = std::strrchr(pcCheckedPath, '/');
    const char *pcLastBackslash = std::strrchr(pcCheckedPath, '\\');
    if (pcLastSlash)
        cAppend = pcLastSlash[1] ? '/' : '\0';
    else if (qxp::kPathSeparator == '\\' && pcLastBackslash)
        cAppend = pcLastBackslash[1] ? '\\' : '\0';
    else
        cAppend = qxp::kPathSeparator;
    if (cAppend)
    {
        pcCheckedPath[ulLen] = cAppend;
        pcCheckedPath[ulLen + 1] = '\0';
    }
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_bLocalIPAddr(const CHAR *pcIPAddr)
{
    return (!pcIPAddr || !*pcIPAddr) ? 1 : 0;
}

} // extern "C"
