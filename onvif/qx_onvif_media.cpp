/*
 * ONVIF media: the device's profiles, stream addresses (rewritten for address
 * translation) and key frames.
 */
#include <cstdint>
#include <cstring>

#include "qx_onvif.h"
#include "qx_sdk_call_engine.h"
#include "qx_ops.h"

namespace qx
{
namespace onvif
{
namespace
{
// Counts the terminator, so the longest address is 255 characters. The application's buffer must
// really have this size, because QX_SDK_ONVIF_GetStreamUri copies all 256 bytes however short the
// address is.
constexpr size_t kStreamUriSize = 256;
constexpr size_t kHostMax = 63;
/* The number under which the device maps its RTSP port. */
constexpr ULONG kRtspPortMapping = 2;
// Counts the terminator: ptz_profile_token keeps at most 62 characters of a token.
constexpr size_t kProfileTokenSize = 63;
constexpr size_t kProfileTextMax = 63; /* of a profile's name and token as kept */
constexpr size_t kKeyFrameTokenSize = 19;
// Compared with a profile's name, whereas the same text in kStreamProfiles is sent as a token.
constexpr const char *kPtzProfileName = "media_profile1";

/* The profile of each stream number; NULL where the number names no stream. */
const char *const kStreamProfiles[] = {
    "media_profile1", "media_profile2", "media_profile3", "media_profile6",  "media_profile7",  nullptr,
    nullptr,          nullptr,          nullptr,          nullptr,          "media_profile1",  "media_profile2",
    "media_profile3", "media_profile8", "media_profile9", "media_profile10",
};
// Key frames can be asked for streams 0 to 2 only, though the table above goes on to 15.
constexpr ULONG kKeyFrameStreams = 3;

// Null means that the number names no stream, either because it reaches the limit or because the
// table has a gap there. With the whole table 3 gives "media_profile6", 5 gives null and 10 gives
// "media_profile1" again; with the key frame limit of 3, number 10 is refused.
const char *stream_profile(ULONG ulStreamID, ULONG ulLimit)
{
    return ulStreamID < ulLimit ? kStreamProfiles[ulStreamID] : nullptr;
}

/* Stream type and transport protocol, by the codes the failure log shows. */
const char *const kStreamTypes[] = {"RTP-Unicast", "RTP-Multicast", "RTP-Store"};
// Indexed by the constants below, so the order of both tables and the values of those constants
// must change together.
const char *const kProtocols[] = {"UDP", "TCP", "RTSP", "HTTP"};
constexpr int kStreamUnicast = 0, kStreamStore = 2;
constexpr int kProtocolUdp = 0, kProtocolTcp = 1;

/* The stream address, as received or rebuilt, fits the caller's 256 bytes whole. */
constexpr Row kGetStreamUri{"Input param invalid:pcUserID[%p] pcStreamUri[%p]", kNoUser,
                            "soap_call___trt__GetStreamUri fail"};
constexpr LengthRow kStreamUriLength{"buffer size[%lu] less than need[%lu]", FitLength::Kept, kGetStreamUri};

/* One trt:GetStreamUri: the whole address into szUri (467 when it does not fit). */
ULONG get_media_stream_uri(const char *pcUserID, const char *pcToken, int iStreamType, int iProtocol,
                           char (&szUri)[kStreamUriSize])
{
    // Builds the request from memory of the call, because it must still be there when the request
    // is sent, after this lambda has returned.
    auto fill = [&](Call &call, _trt__GetStreamUri &stReq) {
        auto *pstSetup = call.alloc<tt__StreamSetup>();
        auto *pstTransport = call.alloc<tt__Transport>();
        stReq.trt__ProfileToken = call.text(pcToken, kProfileTokenSize);
        // Checked together before the first node is written to; a null token copy counts as out of
        // memory too.
        if (!pstSetup || !pstTransport || !stReq.trt__ProfileToken)
            return QX_ONVIF_NO_MEMORY("malloc memory failed");
        pstTransport->tt__Protocol = const_cast<char *>(kProtocols[iProtocol]);
        pstSetup->tt__Stream = const_cast<char *>(kStreamTypes[iStreamType]);
        pstSetup->tt__Transport = pstTransport;
        stReq.trt__StreamSetup = pstSetup;
        // The cast gives this return the same type as the out-of-memory return above, which a
        // lambda without a declared return type needs.
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    };
    auto read = [&](const _trt__GetStreamUriResponse &stResp) {
        const char *pcUri = stResp.trt__MediaUri ? stResp.trt__MediaUri->tt__Uri : nullptr;
        // Either the MediaUri element or the address inside it can be absent; both count as a
        // failed answer.
        if (!pcUri)
        {
            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get stream uri fail, no MediaUri");
            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
        }
        const size_t ulLen = std::strlen(pcUri);
        // The need includes the terminator, so 255 characters just fit. The copy sits in the
        // callback because it would overrun szUri if it ran for a longer address.
        return give_room(kStreamUriLength, sizeof szUri, ulLen + 1, [&] {
            std::memcpy(szUri, pcUri, ulLen + 1);
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        });
    };
    return exchange(kGetStreamUri, pcUserID, soap_call___trt__GetStreamUri, fill, read);
}

/* The port under which the device maps its RTSP port ("SDK-GetNetworkPortMapping");
 * *pulPort is written whatever the result, 0 when nothing came back. */
constexpr qx::CallRow kGetNetworkPortMapping{nullptr, qx::kNoUser, "SDK Get Nerwork Mapping fail", {}, 0, 0, kSource};
ULONG get_network_port_mapping(const char *pcUserID, ULONG *pulPort)
{
    QX_SDK_NETWORKPORT_MAPPING_S stMapping;
    // A call that succeeds without filling in the port thus yields 0, which the caller takes as no
    // mapping.
    std::memset(&stMapping, 0, sizeof stMapping);
    qx::CallFrame frame(kGetNetworkPortMapping);
    ULONG ulRet = frame.open(pcUserID);
    // The request runs only once the frame is open; otherwise the error from open is returned and
    // the port comes out as 0.
    if (ulRet == ERR_SDK_SUCCEED)
        ulRet = frame.run([&](qx::CallOp &op) {
            return soap_call_SDK_GetNetworkPortMapping(OP_ARGS, pcUserID, kRtspPortMapping, &stMapping);
        });
    *pulPort = ulRet == ERR_SDK_SUCCEED ? stMapping.ulMappingPort : 0;
    return ulRet;
}

/* Where the parts of "scheme://host[:port][/path]" begin. */
struct UriParts
{
    // All three are offsets or lengths within the original text, so they are valid only together
    // with that same string.
    size_t ulHost;  /* after "://" */
    size_t ulHostLen;
    size_t ulPath;  /* the first "/" after the host, or the end */
};

// Finds the parts without copying the text. For scheme "rtsp", host "cam", port 554 and path "/a"
// it gives ulHost 7, ulHostLen 3 and ulPath 14. Without "://" it returns false and leaves
// *pstParts unset.
bool split_uri(const char *pcUri, UriParts *pstParts)
{
    const char *pcSep = std::strstr(pcUri, "://");
    if (!pcSep)
        return false;
    pstParts->ulHost = static_cast<size_t>(pcSep - pcUri) + 3;
    pstParts->ulHostLen = std::strcspn(pcUri + pstParts->ulHost, "/:");
    size_t ulPort = pstParts->ulHost + pstParts->ulHostLen;
    // Skips the port if there is one. With no port this is the end of the host, and with no path
    // it is the terminator, so copying from here is valid in every case.
    pstParts->ulPath = ulPort + std::strcspn(pcUri + ulPort, "/");
    return true;
}
} // namespace

constexpr Row kGetProfiles{nullptr, kNoUser, "soap_call___trt__GetProfiles fail"};
// Fills the vector with the device's profiles, usable ones first. Its size is the count the device
// reported, so every skipped profile leaves a blank entry at the end, and callers must expect
// empty names and tokens.
ULONG QX_SDK_ONVIF_GetProfiles(const char *pcUserID, std::vector<Profile> *pvecProfiles)
{
    return exchange(kGetProfiles, pcUserID, soap_call___trt__GetProfiles, kNoFields,
                    [&](const _trt__GetProfilesResponse &stResp) {
                        // A negative count is taken as 0. The old contents go even when the answer
                        // turns out to hold no profile list.
                        pvecProfiles->assign(static_cast<size_t>(stResp.__sizeProfiles > 0 ? stResp.__sizeProfiles : 0),
                                             Profile{});
                        if (!stResp.trt__Profiles)
                        {
                            QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get profile fail");
                            return static_cast<ULONG>(ERR_SDK_COMMON_FAIL);
                        }
                        size_t ulFilled = 0;
                        for (int i = 0; i < stResp.__sizeProfiles; ++i)
                        {
                            const tt__Profile &stFrom = stResp.trt__Profiles[i];
                            // A profile without a name or token cannot be looked up or addressed,
                            // so it is passed over. ulFilled does not advance, which keeps the
                            // usable entries together.
                            if (!stFrom.tt__Name || !stFrom.token)
                                continue;
                            Profile &stTo = (*pvecProfiles)[ulFilled++];
                            // strnlen stops at the limit, so a longer name or token is cut to 63
                            // characters and not refused.
                            stTo.strName.assign(stFrom.tt__Name, strnlen(stFrom.tt__Name, kProfileTextMax));
                            stTo.strToken.assign(stFrom.token, strnlen(stFrom.token, kProfileTextMax));
                            // "true" and "1" are the two XML spellings of a true boolean; an
                            // absent attribute or any other text counts as 0.
                            stTo.ulFixed = stFrom.fixed && (std::strcmp(stFrom.fixed, "true") == 0 ||
                                                            std::strcmp(stFrom.fixed, "1") == 0);
                        }
                        return static_cast<ULONG>(ERR_SDK_SUCCEED);
                    });
}

// Looks up the token of the profile named by kPtzProfileName among the device's current profiles,
// asking the device anew on each call. *pstrToken changes only on success.
ULONG ptz_profile_token(const char *pcUserID, std::string *pstrToken)
{
    std::vector<Profile> vecProfiles;
    ULONG ulRet = QX_SDK_ONVIF_GetProfiles(pcUserID, &vecProfiles);
    // An empty list after a successful exchange is turned into ERR_SDK_COMMON_FAIL, so success is
    // never returned without a token.
    if (ulRet != ERR_SDK_SUCCEED || vecProfiles.empty())
    {
        if (ulRet == ERR_SDK_SUCCEED)
            ulRet = ERR_SDK_COMMON_FAIL;
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ulRet, "Get profiles fail, pcUserID[%s]", pcUserID);
        return ulRet;
    }
    // The name test also passes over the blank entries that QX_SDK_ONVIF_GetProfiles can leave at
    // the end.
    for (const Profile &stProfile : vecProfiles)
        if (stProfile.strName == kPtzProfileName && !stProfile.strToken.empty())
        {
            pstrToken->assign(stProfile.strToken, 0, kProfileTokenSize - 1);
            return ERR_SDK_SUCCEED;
        }
    QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Get profile token fail");
    return ERR_SDK_COMMON_FAIL;
}
} // namespace onvif
} // namespace qx

using namespace qx::onvif;

extern "C" {

// Asks the device for the address of a stream and returns it as sent if its host is the one the
// session logged in to. Otherwise host and port are replaced, while scheme and path stay.
// pcStreamUri is written only on success.
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetStreamUri(const CHAR *pcUserID, ULONG ulStreamID, ULONG ulStreamType,
                                                        ULONG ulProtocol, CHAR *pcStreamUri)
{
    if (!args_given(kGetStreamUri, pcUserID, {pcStreamUri}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    // Resolved before any exchange, so a number without a stream costs no request.
    const char *pcToken = stream_profile(ulStreamID, sizeof kStreamProfiles / sizeof kStreamProfiles[0]);
    if (!pcToken)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Get Stream Uri fail, Invalid ulStreamID[%lu]",
                     static_cast<unsigned long>(ulStreamID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Only type 1 selects the stored stream; every other value means live unicast, and multicast
    // is never requested.
    int iStreamType = ulStreamType == 1 ? kStreamStore : kStreamUnicast;
    // Protocol codes 1, 2 and 6 ask for TCP; any other value, unknown ones included, falls back to
    // UDP and is not refused.
    int iProtocol = ulProtocol == 1 || ulProtocol == 2 || ulProtocol == 6 ? kProtocolTcp : kProtocolUdp;
    // Zeroed because only the address and its terminator are written into it, yet all 256 bytes
    // are later copied to the application.
    char szUri[kStreamUriSize] = {0};
    ULONG ulRet = get_media_stream_uri(pcUserID, pcToken, iStreamType, iProtocol, szUri);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ulRet,
                     "Get media stream uri fail, pcUserID[%s] szToken[%s] enStreamType[%d] enProtocol[%d]", pcUserID,
                     pcToken, iStreamType, iProtocol);
        return ulRet;
    }

    UriParts stParts;
    if (!split_uri(szUri, &stParts))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Invalid stream uri[%s]", szUri);
        return ERR_SDK_COMMON_FAIL;
    }
    if (stParts.ulHostLen > kHostMax)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Invalid IP [too long %lu]",
                     static_cast<unsigned long>(stParts.ulHostLen));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    // Looked up only after the exchange, and the session may have ended by then, so this can fail
    // although the device has answered.
    if (!qx::get_session(pcUserID, &stSession))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, "Invalid ID[%s]", pcUserID);
        return ERR_SDK_USER_NOT_EXIST;
    }
    const char *pcDevice = stSession.stLoginInfo.szServerIP;
    // The lengths are compared first, so that "cam1" does not match the start of "cam10". The
    // comparison is textual: a host name and the numeric form of the same address differ, and such
    // an address is rebuilt below.
    if (std::strlen(pcDevice) == stParts.ulHostLen && std::strncmp(szUri + stParts.ulHost, pcDevice, stParts.ulHostLen) == 0)
    {
        std::memcpy(pcStreamUri, szUri, sizeof szUri);
        return ERR_SDK_SUCCEED;
    }

    /* The device sits behind address translation: its address and RTSP port as the
     * application reaches them. */
    ULONG ulPort = stSession.usNatPort;
    // The port is settled in order: the session's own usNatPort, then the mapping asked of the
    // device, then the default RTSP port. A failed query is no error here, since it leaves 0 and
    // the default steps in.
    if (ulPort == 0)
        (void)get_network_port_mapping(pcUserID, &ulPort);
    if (ulPort == 0)
        ulPort = qx::kDefaultRtspPort;
    char szRebuilt[kStreamUriSize] = {0};
    // The precision prints just the first ulHost characters, the scheme with "://", so the
    // device's own port is dropped. With scheme "rtsp", szServerIP "nat" and port 8554 iLen is 15;
    // a path "/a" then makes the need 15 + 2 + 1 = 18.
    int iLen = QUVO_SDK_snprintf(szRebuilt, sizeof szRebuilt, "%.*s%s:%d", static_cast<int>(stParts.ulHost), szUri,
                                 pcDevice, static_cast<int>(ulPort));
    QX_ONVIF_LOG(QX_SDK_LOG_ERROR, 0, " Network mapping [%s]", szRebuilt);
    const size_t ulPathLen = std::strlen(szUri + stParts.ulPath);
    /* a head that could not be written needs more than any buffer */
    const std::uint64_t ullNeed = iLen < 0 ? UINT64_MAX : static_cast<std::uint64_t>(iLen) + ulPathLen + 1;
    // A replacement host or port can be longer than the original, so the fit is checked again
    // although the received address was within the limit.
    return give_room(kStreamUriLength, sizeof szRebuilt, ullNeed, [&] {
        // Starts on the terminator of the head and brings the path's own terminator along. iLen
        // cannot be negative here as long as the callback runs only when the need fits.
        std::memcpy(szRebuilt + iLen, szUri + stParts.ulPath, ulPathLen + 1);
        std::memcpy(pcStreamUri, szRebuilt, sizeof szRebuilt);
        return static_cast<ULONG>(ERR_SDK_SUCCEED);
    });
}

constexpr Row kMakeKeyFrame{"Input param invalid, pcUserID[%p]", kNoUser,
                            "soap_call___trt__SetSynchronizationPoint fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_MakeKeyFrame(const CHAR *pcUserID, ULONG ulStreamID)
{
    if (!args_given(kMakeKeyFrame, pcUserID, {}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(
        kMakeKeyFrame, pcUserID, soap_call___trt__SetSynchronizationPoint,
        [&](Call &call, _trt__SetSynchronizationPoint &stReq) {
            // The number is checked while the request is being filled, inside the exchange, and
            // not before it as in QX_SDK_ONVIF_GetStreamUri.
            const char *pcToken = stream_profile(ulStreamID, kKeyFrameStreams);
            if (!pcToken)
            {
                QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "ulStreamID invalid, ulStreamID[%lu]",
                             static_cast<unsigned long>(ulStreamID));
                return static_cast<ULONG>(ERR_SDK_INPUT_PARAM_INVALID);
            }
            // The three tokens that can get here have 14 characters each, well within the limit; a
            // longer table entry would need kKeyFrameTokenSize raised.
            stReq.trt__ProfileToken = call.text(pcToken, kKeyFrameTokenSize);
            return stReq.trt__ProfileToken ? static_cast<ULONG>(ERR_SDK_SUCCEED)
                                           : QX_ONVIF_NO_MEMORY("malloc memory failed");
        },
        kNotRead);
}

} // extern "C"
