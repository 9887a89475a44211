/*
 * Helpers of the ONVIF-side calls: the WS-Security UsernameToken of a session with its
 * PasswordDigest, the read-back of the token's id, the ONVIF fault table and the
 * zero-filled allocation in a context.
 */
#include <cstring>

#include "qx_platform.h"
#include "qx_sdk_fault.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_text.h"
#include "soapH.h"

namespace
{
// Attaches a session's identity to outgoing ONVIF requests, reads it back from received messages
// and turns a returned fault into a library result code. On the way out a fresh nonce and the
// current UTC time go both into the digest and, readable, into the token, so that the device can
// compute the same digest from its own copy of the password. On the way back the fault's text and
// second subcode pick a table row, and that row's error number picks the result code. What the
// functions allocate belongs to the soap context passed in and lives no longer than its memory.
constexpr char kPasswordDigestType[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest";
constexpr char kBase64EncodingType[] =
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary";
// Length of the raw nonce; in the header it travels as 24 Base64 characters.
constexpr size_t kNonceBytes = 16;

/* One ONVIF fault: its error number, its first-level subcode and, where the fault has
 * one, its second-level subcode. */
struct OnvifFaultRow
{
    ULONG ulErrNum;
    // Compared as literal text, prefix and letter case included.
    const char *pcSubcode;
    // A null here marks the row that answers for the first-level subcode on its own.
    const char *pcSubcode2;
};

// Searched from the top, so where two rows carry the same subcodes the earlier one decides the
// number; the order matters when rows are added or moved. A general row such as 347 may still
// stand after a specific one such as 359, because find_fault_row looks for pairs in a pass of its
// own.
const OnvifFaultRow gastOnvifFaultTable[] = {
    {351, "ter:ActionNotSupported", nullptr},
    {359, "ter:InvalidArgVal", "ter:ServiceNotSupported"},
    {320, "ter:WellFormed", nullptr},
    {321, "ter:TagMismatch", nullptr},
    {322, "ter:Tag", nullptr},
    {323, "ter:Namespace", nullptr},
    {324, "ter:MissingAttr", nullptr},
    {325, "ter:ProhibAttr", nullptr},
    {346, "ter:InvalidArgs", nullptr},
    {347, "ter:InvalidArgVal", nullptr},
    {348, "ter:UnknownAction", nullptr},
    {349, "ter:OperationProhibited", nullptr},
    {350, "ter:NotAuthorized", nullptr},
    {352, "ter:Action", nullptr},
    {353, "ter:CriticalError", nullptr},
    {256, "ter:OutofMemory", nullptr},
    {354, "wsrf-r:ResourceUnknownFault", nullptr},
    {257, "ter:InvalidArgVal", "ter:InvalidNetworkInterface"},
    {258, "ter:InvalidArgVal", "ter:InvalidMtuValue"},
    {259, "ter:InvalidArgVal", "ter:InvalidInterfaceSpeed"},
    {260, "ter:InvalidArgVal", "ter:InvalidInterfaceType"},
    {261, "ter:InvalidArgVal", "ter:InvalidIPv4Address"},
    {262, "ter:InvalidArgVal", "ter:InvalidGatewayAddress"},
    {263, "ter:InvalidArgVal", "ter:InvalidBackupFile"},
    {264, "ter:InvalidArgVal", "ter:InvalidTimeZone"},
    {265, "ter:InvalidArgVal", "ter:InvalidDateTime"},
    {266, "ter:InvalidArgVal", "ter:InvalidFirmware"},
    {267, "ter:Action", "ter:FirmwareUpgradeFailed"},
    {268, "ter:InvalidArgVal", "ter:AccesslogUnavailable"},
    {269, "ter:InvalidArgVal", "ter:SystemlogUnavailable"},
    {270, "ter:InvalidArgVal", "ter:SupportInformationUnavailable"},
    {271, "ter:OperationProhibited", "ter:UsernameClash"},
    {272, "ter:OperationProhibited", "ter:PasswordTooLong"},
    {273, "ter:OperationProhibited", "ter:UsernameTooLong"},
    {274, "ter:OperationProhibited", "ter:Password"},
    {275, "ter:Action", "ter:TooManyUsers"},
    {276, "ter:OperationProhibited", "ter:AnonymousNotAllowed"},
    {277, "ter:OperationProhibited", "ter:UsernameTooShort"},
    {278, "ter:InvalidArgVal", "ter:UsernameMissing"},
    {279, "ter:InvalidArgVal", "ter:FixedUser"},
    {280, "ter:OperationProhibited", "ter:PasswordTooWeak"},
    {281, "ter:InvalidArgVal", "ter:InvalidHostname"},
    {282, "ter:InvalidArgVal", "ter:NoVideoSource"},
    {283, "ter:InvalidArgVal", "ter:ConfigModify"},
    {284, "ter:ActionNotSupported", "ter:AudioOutputNotSupported"},
    {285, "ter:InvalidArgVal", "ter:NoAudioOutput"},
    {286, "ter:InvalidArgVal", "ter:NoSource"},
    {287, "ter:ActionNotSupported", "ter:NoImagingForSource"},
    {288, "ter:InvalidArgVal", "ter:SettingsInvalid"},
    {289, "ter:InvalidArgVal", "ter:ProfileExists"},
    {290, "ter:Action", "ter:MaxNVTProfiles"},
    {291, "ter:InvalidArgVal", "ter:NoProfile"},
    {292, "ter:InvalidArgVal", "ter:NoConfig"},
    {293, "ter:Action", "ter:ConfigurationConflict"},
    {294, "ter:ActionNotSupported", "ter:AudioNotSupported"},
    {295, "ter:ActionNotSupported", "ter:PTZNotSupported"},
    {296, "ter:ActionNotSupported", "ter:AudioDecodingNotSupported"},
    {297, "ter:Action", "ter:DeletionOfFixedProfile"},
    {298, "ter:InvalidArgVal", "ter:InvalidStreamSetup"},
    {299, "ter:OperationProhibited", "ter:StreamConflict"},
    {300, "ter:Action", "ter:IncompleteConfiguration"},
    {301, "ter:InvalidArgVal", "ter:NoEntity"},
    {302, "ter:InvalidArgVal", "ter:NoPTZProfile"},
    {303, "ter:InvalidArgVal", "ter:SpaceNotSupported"},
    {304, "ter:InvalidArgVal", "ter:InvalidTranslation"},
    {305, "ter:InvalidArgVal", "ter:InvalidSpeed"},
    {306, "ter:Action", "ter:NoStatus"},
    {307, "ter:InvalidArgVal", "ter:PresetExist"},
    {308, "ter:InvalidArgVal", "ter:InvalidPresetName"},
    {309, "ter:Action", "ter:MovingPTZ"},
    {310, "ter:Action", "ter:TooManyPresets"},
    {311, "ter:InvalidArgVal", "ter:NoToken"},
    {312, "ter:Action", "ter:NoHomePosition"},
    {313, "ter:Action", "ter:CannotOverwriteHome"},
    {355, "ter:OperationProhibited", "ter:ScopeOverwrite"},
    {356, "ter:Action", "ter:TooManyScopes"},
    {357, "ter:OperationProhibited", "ter:FixedScope"},
    {358, "ter:InvalidArgVal", "ter:NoScope"},
    {360, "ter:Action", "ter:Serial mode don't match"},
    {361, "ter:InvalidArgVal", "ter:InvalidPosition"},
    {362, "ter:ActionNotSupported", "ter:NoSuchService"},
    {363, "ter:InvalidArgVal", "ter:ConfigModify"},
    {364, "ter:Action", "ter:MaxOSDs"},
    {365, "ter:Action", "ter:MaxCoverOSDs"},
    {366, "ter:InvalidArgVal", "ter:NoTrackToken"},
    {367, "ter:Action", "ter:TrackFull"},
    {314, "ter:presetdel", "ter:presetused"},
    {370, "ter:NotAuthorized", nullptr},
    {371, "ter:Action", "ter:ResourceProblem"},
    {372, "ter:InvalidArgVal", "ter:NoRecording"},
    {373, "ter:InvalidArgVal", "ter:NoTrack"},
    {374, "ter:InvalidArgVal", "ter:NoRecordingJob"},
    {375, "ter:InvalidArgVal", "ter:BadConfiguration"},
    {376, "ter:InvalidArgVal", "ter:BadConfiguration"},
    {377, "ter:InvalidArgVal", "ter:BadConfiguration"},
    {378, "ter:InvalidArgVal", "ter:BadMode"},
};

/* The ONVIF error numbers that have a result code of their own; every other is 357. */
const struct
{
    ULONG ulErrNum;
    ULONG ulCode;
} gastOnvifErrCodes[] = {
    {256, ERR_SDK_NO_MEMORY},           {263, ERR_SDK_INVALID_BACKUP_FILE},  {272, ERR_SDK_PASSWORD_INVALID},
    {275, ERR_SDK_USER_FULL},           {276, ERR_SDK_NOT_AUTHORIZED},       {278, ERR_SDK_USER_NOT_EXIST},
    {279, ERR_SDK_NOT_AUTHORIZED},      {314, ERR_SDK_PRESET_IN_USE},        {346, ERR_SDK_INPUT_PARAM_INVALID},
    {347, ERR_SDK_INPUT_PARAM_INVALID}, {350, ERR_SDK_NOT_AUTHORIZED},       {360, ERR_SDK_SERIAL_MODE_MISMATCH},
};

// A null on either side counts as different, so a fault without a subcode matches no row.
bool same(const char *a, const char *b)
{
    return a && b && std::strcmp(a, b) == 0;
}

/* The row of a fault: the row naming both subcodes, else the row with the first-level
 * subcode alone, else the first row with that first-level subcode. */
const OnvifFaultRow *find_fault_row(const char *pcSubcode, const char *pcSubcode2)
{
    // The exact pair comes first: "ter:InvalidArgVal" with "ter:NoProfile" gives row 291, although
    // row 347 stands earlier with the same first subcode.
    if (pcSubcode2)
        for (const OnvifFaultRow &stRow : gastOnvifFaultTable)
            if (stRow.pcSubcode2 && same(stRow.pcSubcode, pcSubcode) && same(stRow.pcSubcode2, pcSubcode2))
                return &stRow;
    // Reached when the second subcode is missing or unknown: "ter:Action" with an unlisted second
    // subcode gives row 352.
    for (const OnvifFaultRow &stRow : gastOnvifFaultTable)
        if (!stRow.pcSubcode2 && same(stRow.pcSubcode, pcSubcode))
            return &stRow;
    // Serves first-level subcodes that have no general row: "ter:presetdel" alone still finds row
    // 314.
    for (const OnvifFaultRow &stRow : gastOnvifFaultTable)
        if (same(stRow.pcSubcode, pcSubcode))
            return &stRow;
    return nullptr;
}

// Most ONVIF numbers have no entry and fall through to the general failure: 291 gives
// ERR_SDK_COMMON_FAIL, while 272 gives ERR_SDK_PASSWORD_INVALID.
ULONG code_of_errnum(ULONG ulErrNum)
{
    for (const auto &stRow : gastOnvifErrCodes)
        if (stRow.ulErrNum == ulErrNum)
            return stRow.ulCode;
    return ERR_SDK_COMMON_FAIL;
}

/* The second-level subcode of a SOAP 1.2 fault, or NULL. */
const char *second_subcode(struct soap *soap)
{
    // Version 2 is gSOAP's mark for SOAP 1.2; a SOAP 1.1 fault has no nested subcodes, so the
    // lookup then works with the first-level text alone.
    if (soap->version != 2 || !soap->fault || !soap->fault->SOAP_ENV__Code)
        return nullptr;
    // This is the first-level subcode; the second-level one is nested inside it and may be absent.
    const SOAP_ENV__Code *pstCode = soap->fault->SOAP_ENV__Code->SOAP_ENV__Subcode;
    if (!pstCode || !pstCode->SOAP_ENV__Subcode)
        return nullptr;
    const char *pcText = pstCode->SOAP_ENV__Subcode->SOAP_ENV__Value;
    // An empty value is treated like a missing one, so callers need to test for NULL only.
    return pcText && *pcText ? pcText : nullptr;
}

/* "YYYY-MM-DDThh:mm:ssZ" of the current UTC time. */
void utc_created(char (&szCreated)[32])
{
    int iYear, iMon, iDay, iHour, iMin, iSec;
    // The fields must be UTC, since the text ends in "Z" and the device reads it so.
    qxp::utc_breakdown(qxp::utc_now(), &iYear, &iMon, &iDay, &iHour, &iMin, &iSec);
    (void)QUVO_SDK_snprintf(szCreated, sizeof szCreated, "%04d-%02d-%02dT%02d:%02d:%02dZ", iYear, iMon, iDay, iHour,
                            iMin, iSec);
}

// Collects the pieces in context memory and links them to the header only after the last check, so
// a failure returns false with soap->header and its security entry as they were. Pieces made
// before a failure stay with the context until it is cleaned up.
bool build_user_token(const QX_SDK_USER_LOGIN_INFO_S *pstLogin, struct soap *soap)
{
    unsigned char aucNonce[kNonceBytes];
    if (!qxp::random_bytes(aucNonce, sizeof aucNonce))
        return false;
    char szCreated[32];
    utc_created(szCreated);

    // One byte longer than the field, because a password may fill the field with no terminating
    // zero, and the digest takes its length with strlen.
    char szPassword[sizeof pstLogin->szPassword + 1];
    qx::copy_field(szPassword, pstLogin->szPassword);
    char *pcDigest = qx::onvif_password_digest(soap, aucNonce, sizeof aucNonce, szCreated, szPassword);
    // Clears the plain copy before the checks below, so the early returns come after it too.
    std::memset(szPassword, 0, sizeof szPassword);

    // An existing header is reused, which keeps its other entries; only its security entry is
    // replaced further down.
    SOAP_ENV__Header *pstHeader = soap->header ? soap->header : soap_new_SOAP_ENV__Header(soap);
    _wsse__Security *pstSecurity = soap_new__wsse__Security(soap);
    _wsse__UsernameToken *pstToken = soap_new__wsse__UsernameToken(soap);
    _wsse__Password *pstPassword = soap_new__wsse__Password(soap);
    wsse__EncodedString *pstNonce = soap_new_wsse__EncodedString(soap);
    // Tests the digest and the allocations together, before the first of the new objects is
    // written to.
    if (!pcDigest || !pstHeader || !pstSecurity || !pstToken || !pstPassword || !pstNonce)
        return false;
    // The extra byte makes room for a terminating zero when the name fills its field.
    pstToken->wsse__Username = qx::onvif_copy_text(soap, pstLogin->szUserName, sizeof pstLogin->szUserName + 1);
    pstToken->wsu__Id = qx::onvif_copy_text(soap, pstLogin->szUserID, sizeof pstLogin->szUserID + 1);
    // Must be the very text that went into the digest; formatting the time again could yield a
    // later second and a digest that does not match.
    pstToken->wsu__Created = soap_strdup(soap, szCreated);
    // The header carries the nonce as Base64, whereas the digest was computed over the raw bytes.
    pstNonce->__item = soap_s2base64(soap, aucNonce, nullptr, static_cast<int>(sizeof aucNonce));
    // The cast only satisfies the generated field's type; the text is constant and must not be
    // written through this pointer.
    pstNonce->EncodingType = const_cast<char *>(kBase64EncodingType);
    pstPassword->__item = pcDigest;
    pstPassword->Type = const_cast<char *>(kPasswordDigestType);
    if (!pstToken->wsse__Username || !pstToken->wsu__Id || !pstToken->wsu__Created || !pstNonce->__item)
        return false;
    pstToken->wsse__Password = pstPassword;
    pstToken->wsse__Nonce = pstNonce;
    pstSecurity->wsse__UsernameToken = pstToken;
    // Replaces a token left from an earlier call, so the context can be used for another request
    // with a new nonce and time.
    pstHeader->wsse__Security = pstSecurity;
    soap->header = pstHeader;
    return true;
}
} // namespace

// The created and password texts must be non-null and zero-terminated, as their lengths come from
// strlen. The 20 digest bytes become 28 Base64 characters.
char *qx::onvif_password_digest(struct soap *soap, const unsigned char *pucNonce, size_t ulNonceLen, const char *pcCreated,
                      const char *pcPassword)
{
    // WS-Security fixes this order of the parts; another order gives a digest the device rejects.
    const qxp::ByteSpan astParts[] = {
        {pucNonce, ulNonceLen}, {pcCreated, std::strlen(pcCreated)}, {pcPassword, std::strlen(pcPassword)}};
    unsigned char aucDigest[qxp::kSha1Bytes];
    const bool bOk = qxp::sha1_digest(astParts, sizeof astParts / sizeof astParts[0], aucDigest);
    return bOk ? soap_s2base64(soap, aucDigest, nullptr, static_cast<int>(sizeof aucDigest)) : nullptr;
}

// Missing arguments and a failed build end in the same code and log line. The token is built for
// one request, so a further request needs a further call.
ULONG QX_SDK_ONVIF_SetUserInfo(const QX_SDK_USER_LOGIN_INFO_S *pstLogin, struct soap *soap)
{
    if (!pstLogin || !soap || !build_user_token(pstLogin, soap))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Onvif set user info fail");
        return ERR_SDK_COMMON_FAIL;
    }
    return ERR_SDK_SUCCEED;
}

// A message without a token is logged as an error, a token without an id only as a warning; the
// caller gets NULL for both. An empty id is returned as it is.
const char *QX_SDK_ONVIF_GetSoapUserID(struct soap *soap)
{
    const _wsse__UsernameToken *pstToken = nullptr;
    if (soap && soap->header && soap->header->wsse__Security)
        pstToken = soap->header->wsse__Security->wsse__UsernameToken;
    if (!pstToken)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "get soap user token failed");
        return nullptr;
    }
    if (!pstToken->wsu__Id)
    {
        QX_LOG(QX_SDK_LOG_WARNING, 0, "get soap userID fail");
        return nullptr;
    }
    return pstToken->wsu__Id;
}

ULONG qx::onvif_fault_errnum(const char *pcSubcode, const char *pcSubcode2)
{
    const OnvifFaultRow *pstRow = find_fault_row(pcSubcode, pcSubcode2);
    return pstRow ? pstRow->ulErrNum : 0;
}

// Reads the context's error state, so it has to run before the context is reset or used for
// another call. For example, "ter:NotAuthorized" finds number 350 and returns
// ERR_SDK_NOT_AUTHORIZED.
ULONG QX_SDK_ONVIF_GetErrorNum(struct soap *soap)
{
    if (!soap || soap->error == SOAP_OK)
        return ERR_SDK_SUCCEED;
    // Yields the place of the text, not just the text, so that a missing one can be filled in
    // below.
    const char **ppcText = qx::fault_text_field(soap);
    const char *pcText = ppcText ? *ppcText : nullptr;
    ULONG ulCode = ERR_SDK_COMMON_FAIL;
    if (!pcText || !*pcText)
    {
        // The placeholder is also stored in the fault, so later readers of that field find a text;
        // the literal outlives the context.
        pcText = "[no reason]";
        if (ppcText)
            *ppcText = pcText;
    }
    else if (ULONG ulErrNum = qx::onvif_fault_errnum(pcText, second_subcode(soap)))
    {
        ulCode = code_of_errnum(ulErrNum);
    }
    else if (std::strcmp(pcText, "Timeout") == 0)
    {
        // Tested only after the fault table has found no row for the text.
        ulCode = ERR_SDK_TIMEOUT;
    }
    QX_LOG(QX_SDK_LOG_INFO, 0, "Err reason: ppcTemp[%s], onvif_errnum[%lu]", pcText, static_cast<unsigned long>(ulCode));
    return ulCode;
}

// The memory is the context's: gSOAP releases it when the context is cleaned up, and it must not
// be passed to free.
void *QX_SDK_ONVIF_Malloc(struct soap *soap, size_t ulSize)
{
    if (!soap)
        return nullptr;
    void *p = soap_malloc(soap, ulSize);
    if (p)
        std::memset(p, 0, ulSize);
    return p;
}

char *qx::onvif_copy_text(struct soap *soap, const char *pcText, size_t ulSize)
{
    // Size zero is refused here because ulSize - 1 below would wrap round to a huge limit.
    char *p = ulSize ? static_cast<char *>(QX_SDK_ONVIF_Malloc(soap, ulSize)) : nullptr;
    // The last byte is left out of the copy and stays zero, which terminates the text; a null text
    // gives an empty string.
    if (p && pcText)
        std::memcpy(p, pcText, strnlen(pcText, ulSize - 1));
    return p;
}
