/*
 * Result codes of private calls: the device's fault texts and their codes, and the
 * mapping of a finished call's SOAP outcome to a result code.
 */
#include <cstring>

#include "qx_sdk_fault.h"
#include "qx_sdk_log.h"
#include "soapH.h"

namespace
{
// Turns the outcome of a finished SOAP call into a result code by looking at the context's error
// first and then at the text of its fault. The public mappings share one routine and differ only
// in what they give when the fault carries no text. That routine takes the text from the field
// that suits the SOAP version, checks it for a receiver-side refusal, then searches the table by
// exact comparison and falls back to a general code. A separate test looks only at the error
// number and tells an answer from a connection that failed or closed.
struct FaultRow
{
    ULONG ulCode;
    // Compared whole and case-sensitively, prefix included: "SOAP-ENC:PTZ Moving" gives
    // ERR_SDK_PTZ_MOVING, while "PTZ Moving" matches no row and ends as 357.
    const char *pcFaultText;
};

/* The device's failure texts as it sends them in its faults (misspellings and double
 * blanks are the device's). "SOAP-ENC:reserved code" stands for several codes on the
 * device; it always maps to ERR_SDK_RESERVED_CODE. */
const FaultRow gastSdkFaultTable[] = {
    {ERR_SDK_INPUT_PARAM_INVALID, "SOAP-ENC:InputParamInvalid"},
    {ERR_SDK_COMMON_FAIL, "SOAP-ENC:CommonFail"},
    {ERR_SDK_SERVER_NOT_INIT, "SOAP-ENC:Server not init"},
    {ERR_SDK_USER_FULL, "SOAP-ENC:sdk user full"},
    {ERR_SDK_PASSWORD_INVALID, "SOAP-ENC:user password invalid"},
    {ERR_SDK_USER_NOT_EXIST, "SOAP-ENC:sdk user invalid"},
    {ERR_SDK_NO_MEMORY, "SOAP-ENC:sys memory out"},
    {ERR_SDK_SYS_COMMAND_FAIL, "SOAP-ENC:sys commond fail"},
    {ERR_SDK_BUFFER_NOT_ENOUGH, "SOAP-ENC:No enough buffer"},
    {ERR_SDK_GET_FILE_STAT_FAIL, "SOAP-ENC:Get file stat fail"},
    {ERR_SDK_FILE_NOT_EXIST, "SOAP-ENC:File not exist"},
    {ERR_SDK_CRUISE_TRACK_IN_USE, "SOAP-ENC:This cruise track in use"},
    {ERR_SDK_CRUISE_TRACK_NOT_EXIST, "SOAP-ENC:This cruise track not exist"},
    {ERR_SDK_SERIAL_MODE_MISMATCH, "SOAP-ENC:Serial mode don't match"},
    {ERR_SDK_CRUISE_POINT_FULL, "SOAP-ENC:Mode cruise piont full"},
    {ERR_SDK_DEV_STREAM_NOT_EXIST, "SOAP-ENC:Device stream non exist"},
    {ERR_SDK_BIAUDIO_OR_BROADCAST_FULL, "SOAP-ENC:Biaudio or roadcast full"},
    {ERR_SDK_MEDIA_ENCODE_LIMITED, "SOAP-ENC:Media encode limited"},
    {ERR_SDK_STOR_RESOURCE_NOT_INIT, "SOAP-ENC:Stor resource not init"},
    {ERR_SDK_IVA_MODE_NOT_SUPPORT, "SOAP-ENC:IVA Mode Not Support"},
    {ERR_SDK_PTZ_MOVING, "SOAP-ENC:PTZ Moving"},
    {ERR_SDK_SMART_RULE_NUM_EXCEED, "SOAP-ENC:Smart Rule Num exceed max"},
    {ERR_SDK_USER_LOCKED, "SOAP-ENC:lock user to login"},
    {ERR_SDK_EP_MEMORY_ERROR, "SOAP-ENC:EP memory error"},
    {ERR_SDK_EP_POINTER_ERROR, "SOAP-ENC:EP pointer error"},
    {ERR_SDK_EP_DDR_MEMORY_ERROR, "SOAP-ENC:EP DDR memory error"},
    {ERR_SDK_EP_L2_MEMORY_ERROR, "SOAP-ENC:EP L2 memory error"},
    {ERR_SDK_EP_ORIGINAL_IMG_SIZE_ERROR, "SOAP-ENC:EP original img size error"},
    {ERR_SDK_EP_MARKED_LP_SIZE_ERROR, "SOAP-ENC:EP marked LP size error"},
    {ERR_SDK_EP_MARKED_LP_POSITION_ERROR, "SOAP-ENC:EP marked LP position error"},
    {ERR_SDK_EP_MODIFY_LP_POSITION_ERROR, "SOAP-ENC:EP modify LP position error"},
    {ERR_SDK_EP_ROADWAY_NUMBER_ERROR, "SOAP-ENC:EP roadway number error"},
    {ERR_SDK_EP_ROADWAY_LINE_ERROR, "SOAP-ENC:EP roadway line error"},
    {ERR_SDK_EP_ROADWAY_LINE_ORDER_ERROR, "SOAP-ENC:EP roadway line  order error"},
    {ERR_SDK_EP_SN2_LINE_ERROR, "SOAP-ENC:EP SN2 line error"},
    {ERR_SDK_EP_STRING_LINE_ERROR, "SOAP-ENC:EP string line error"},
    {ERR_SDK_EP_STRING_LEFT_OR_RIGHT_SN_LINE_ERROR, "SOAP-ENC:EP string left or right SN line error"},
    {ERR_SDK_EP_CAMERA_PARAM_ERROR, "SOAP-ENC:EP camera param error"},
    {ERR_SDK_EP_ALERT_LINE_ERROR, "SOAP-ENC:EP alert line error"},
    {ERR_SDK_EP_TL_GROUP_NUMBER_ERROR, "SOAP-ENC:EP TL group number error"},
    {ERR_SDK_EP_TL_GROUP_AREA_ERROR, "SOAP-ENC:EP TL group area error"},
    {ERR_SDK_EP_TL_LIGHT_NUMBER_ERROR, "SOAP-ENC:EP TL light number error"},
    {ERR_SDK_EP_TL_GROUP_RATIO_ERROR, "SOAP-ENC:EP TL group ratio error"},
    {ERR_SDK_EP_TL_LIGHT_SIZE_ERROR, "SOAP-ENC:EP TL light size error"},
    {ERR_SDK_EP_TL_PROPERTY_ERROR, "SOAP-ENC:EP TL property error"},
    {ERR_SDK_EP_TL_IO_ERROR, "SOAP-ENC:EP TL IO error"},
    {ERR_SDK_EP_TL_GROUP_CUT_ERROR, "SOAP-ENC:EP TL group cut error"},
    {ERR_SDK_EP_TL_GROUP_PARAM_ERROR, "SOAP-ENC:EP TL group param error"},
    {ERR_SDK_EP_DETECTAREA_ERROR, "SOAP-ENC:EP detectarea error"},
    {ERR_SDK_WEAK_PASSWORD, "SOAP-ENC:Remote user with weak passwd"},
    {ERR_SDK_RESERVED_CODE, "SOAP-ENC:reserved code"},
    {ERR_SDK_TG_POINTER_ERROR, "SOAP-ENC:TG pointer error"},
    {ERR_SDK_TG_DDR_MEMORY_ERROR, "SOAP-ENC:TG DDR memory error"},
    {ERR_SDK_TG_L2_MEMORY_ERROR, "SOAP-ENC:TG L2 memory error"},
    {ERR_SDK_TG_ORIGINAL_IMG_SIZE_ERROR, "SOAP-ENC:TG original img size error"},
    {ERR_SDK_TG_MARKED_LP_SIZE_ERROR, "SOAP-ENC:TG marked LP size error"},
    {ERR_SDK_TG_MARKED_LP_POSITION_ERROR, "SOAP-ENC:TG marked LP position error"},
    {ERR_SDK_TG_MODIFY_LP_POSITION_ERROR, "SOAP-ENC:TG modify LP position error"},
    {ERR_SDK_TG_ROADWAY_NUMBER_ERROR, "SOAP-ENC:TG roadway number error"},
    {ERR_SDK_TG_MARKED_LP_INPUT_ERROR, "SOAP-ENC:TG marked lp input error"},
    {ERR_SDK_TG_ROADWAY_LINE_COORD_ERROR, "SOAP-ENC:TG roadway line coord error"},
    {ERR_SDK_TG_ROADWAY_LINE_ORDEA_ERROR, "SOAP-ENC:TG roadway line ordea error"},
    {ERR_SDK_TG_ROADWAY_LINE_CROSS_AWAY_ERROR, "SOAP-ENC:TG roadway line cross away error"},
    {ERR_SDK_TG_ROADWAY_LINE_PARA_ERROR, "SOAP-ENC:TG roadway line para error"},
    {ERR_SDK_TG_ROADWAY_CROSSY_ERROR, "SOAP-ENC:TG roadway crossy error"},
    {ERR_SDK_TG_MANUAL_DETECTAREA_INPUT_ERROR, "SOAP-ENC:TG manual detectarea input error"},
    {ERR_SDK_TG_AUTO_DETECTAREA_INPUT_ERROR, "SOAP-ENC:TG auto detectarea input error"},
    {ERR_SDK_TG_DETECTAREA_ERROR, "SOAP-ENC:TG detectarea error"},
    {ERR_SDK_TG_CAMERA_PARAM_ERROR, "SOAP-ENC:TG camera param error"},
    {ERR_SDK_TG_DIST_CCD_TO_LEN_ERROR, "SOAP-ENC:TG dist ccd to len error"},
    {ERR_SDK_TG_CAMERA_ANGLE_ERROR, "SOAP-ENC:TG camera angle error"},
    {ERR_SDK_TG_CAPTURE_TYPE_ERROR, "SOAP-ENC:TG capture type error"},
    {ERR_SDK_TG_DOWNSIZE_DETECTAREA_ERROR, "SOAP-ENC:TG downsize detectarea error"},
    {ERR_SDK_TG_DOWN_SCALE_ERROR, "SOAP-ENC:TG down scale error"},
    {ERR_SDK_TG_ROADWAY_LINE_CROSS_ON, "SOAP-ENC:TG roadway line cross on"},
    {ERR_SDK_TG_ROADWAY_LINE_CROSS_OFF, "SOAP-ENC:TG roadway line cross off"},
    {ERR_SDK_TF_VIRTUAL_AREA_ERROR, "SOAP-ENC:TF virtual area error"},
    {ERR_SDK_TF_QUEUELEN_ERROR, "SOAP-ENC:TF queuelen error"},
};

// Selects the result for a fault whose text is NULL or empty; a fault with text is mapped the same
// way under either value.
enum class NoText
{
    CommonFail,  /* 357, logged with "[no reason]" */
    NotProcessed /* 363, silently */
};

// The context must not be NULL and must still hold the outcome of the call, because both the error
// number and the fault text are read from it.
ULONG map_fault(struct soap *soap, NoText enNoText)
{
    if (soap->error == SOAP_OK)
        return ERR_SDK_SUCCEED;
    // Two levels can be missing, the field itself and the text it points to, so both are tested
    // before the text is read.
    const char **ppcText = qx::fault_text_field(soap);
    const char *pcText = ppcText ? *ppcText : nullptr;
    if (!pcText || !*pcText)
    {
        if (enNoText == NoText::NotProcessed)
            return ERR_SDK_NOT_PROCESSED;
        // The placeholder is left in the context's fault, so whoever reads the field later finds a
        // text instead of NULL. Being a string literal, it needs no freeing and outlives the
        // context. Mapping the same context again then finds a non-empty text and gives 357
        // through the table miss, whichever NoText is passed.
        if (ppcText)
            *ppcText = "[no reason]";
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Err reason: ppcTemp[%s]", "[no reason]");
        return ERR_SDK_COMMON_FAIL;
    }
    // A substring search, since this sentence may stand inside a longer text. It comes before the
    // table and returns without a log entry, for both kinds of caller.
    if (std::strstr(pcText, "cannot be processed at the receiver."))
        return ERR_SDK_NOT_PROCESSED;
    ULONG ulCode = ERR_SDK_COMMON_FAIL;
    // Needed beside the code because a matching row may itself carry ERR_SDK_COMMON_FAIL, so the
    // value of ulCode alone cannot tell a match from a miss.
    bool bFound = false;
    for (const FaultRow &stRow : gastSdkFaultTable)
    {
        if (std::strcmp(pcText, stRow.pcFaultText) == 0)
        {
            ulCode = stRow.ulCode;
            bFound = true;
            break;
        }
    }
    // This text has no "SOAP-ENC:" prefix and no row in the table, so it is tested separately; any
    // other unknown text keeps 357.
    if (!bFound && std::strcmp(pcText, "Timeout") == 0)
        ulCode = ERR_SDK_TIMEOUT;
    // The text goes in as an argument, not as the format, so a percent sign in it is not taken for
    // a conversion. An unknown text is logged too, which shows what was behind a plain 357.
    QX_LOG(QX_SDK_LOG_ERROR, ulCode, "Err reason: ppcTemp[%s]", pcText);
    return ulCode;
}
} // namespace

// Returns the address of the field rather than the text, which lets map_fault write its
// placeholder there. Any version other than 2 is read as SOAP 1.1.
const char **qx::fault_text_field(struct soap *soap)
{
    if (soap->version == 2)
        return soap_faultsubcode(soap);
    return soap_faultstring(soap);
}

bool qx::device_answered(struct soap *soap)
{
    // A NULL context and a successful call both give false, so false alone does not prove that the
    // device was unreachable. SOAP_EOF covers a closed connection as well as a time-out, and
    // SOAP_TCP_ERROR a failed connect; a SOAP fault passes all the tests and gives true.
    return soap && soap->error != SOAP_OK && soap->error != SOAP_EOF && soap->error != SOAP_TCP_ERROR;
}

ULONG QX_SDK_GetSoapErrCode(struct soap *soap)
{
    return map_fault(soap, NoText::CommonFail);
}

ULONG QX_SDK_GetLoginErrCode(struct soap *soap)
{
    // With NotProcessed, a login that fails without a fault text returns 363 and writes no log
    // entry, whereas QX_SDK_GetSoapErrCode would log it and return 357.
    return map_fault(soap, NoText::NotProcessed);
}
