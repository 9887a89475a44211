/*
 * ONVIF device operations: reboot, factory default, the device's date, time and time
 * zone, and the time-zone text parser.
 */
#include <climits>
#include <cstring>

#include "qx_onvif.h"

namespace qx
{
namespace onvif
{
namespace
{
// Ample for the one text built with it: "std", a sign, ten digits and the terminator take 15
// bytes.
constexpr size_t kTimeZoneTextSize = 128;
// Zones are whole hours throughout; this turns them into the seconds that civil_time_shift works
// in.
constexpr LONG kSecondsPerHour = 3600;

/* The texts after which a TZ number is the zone itself; otherwise it is POSIX (CST-8
 * is eight hours east of UTC). "std" is the device's own form, which the library sends. */
bool zone_names_offset(const char *pcTimeZone)
{
    // The word may stand anywhere in the text, not only in front of the number. "std" has to stay
    // in this list, or a zone written by QX_SDK_ONVIF_SetSysDateAndTime would be read back with
    // the opposite sign.
    for (const char *pcWord : {"UTC", "utc", "GMT", "gmt", "std"})
        if (std::strstr(pcTimeZone, pcWord))
            return true;
    return false;
}

/* A time of the answer, copied as 16-bit fields. */
void copy_time(const tt__DateTime &stTime, QUVO_QX_TIME_S *pstOut)
{
    // Both the date and the time part are dereferenced unchecked, so the caller must have seen
    // complete() return true for this value.
    pstOut->usYear = static_cast<USHORT>(stTime.tt__Date->tt__Year);
    pstOut->usMonth = static_cast<USHORT>(stTime.tt__Date->tt__Month);
    pstOut->usMonthDay = static_cast<USHORT>(stTime.tt__Date->tt__Day);
    pstOut->usHour = static_cast<USHORT>(stTime.tt__Time->tt__Hour);
    pstOut->usMinute = static_cast<USHORT>(stTime.tt__Time->tt__Minute);
    pstOut->usSecond = static_cast<USHORT>(stTime.tt__Time->tt__Second);
}

bool complete(const tt__DateTime *pstTime)
{
    // Takes null, which lets read_date_time test an absent local or UTC time in the same way as
    // one that lacks its date or time part.
    return pstTime && pstTime->tt__Time && pstTime->tt__Date;
}

/* The local time of the zone from the device's UTC time; false when it is out of range. */
bool local_from_utc(const tt__DateTime &stUtc, LONG lTimeZone, QUVO_QX_TIME_S *pstOut)
{
    // The shift works on a copy with full-width fields, so that hours carried over midnight also
    // move the day, month and year. With zone 8, 20:00 on 31 December becomes 04:00 on 1 January
    // of the next year.
    qxp::CivilTime stTime{stUtc.tt__Date->tt__Year, stUtc.tt__Date->tt__Month, stUtc.tt__Date->tt__Day,
                          stUtc.tt__Time->tt__Hour, stUtc.tt__Time->tt__Minute, stUtc.tt__Time->tt__Second};
    // The zone is widened before the multiplication because parsing admits values up to INT_MAX,
    // and that many hours in seconds would overflow 32 bits.
    if (!qxp::civil_time_shift(&stTime, static_cast<int64_t>(lTimeZone) * kSecondsPerHour))
        return false;
    // Reached only after a successful shift, so a failed one leaves the output as it was.
    pstOut->usYear = static_cast<USHORT>(stTime.iYear);
    pstOut->usMonth = static_cast<USHORT>(stTime.iMon);
    pstOut->usMonthDay = static_cast<USHORT>(stTime.iDay);
    pstOut->usHour = static_cast<USHORT>(stTime.iHour);
    pstOut->usMinute = static_cast<USHORT>(stTime.iMin);
    pstOut->usSecond = static_cast<USHORT>(stTime.iSec);
    return true;
}

/* The zone and local time of a tds:GetSystemDateAndTime answer into the caller's record.
 * Devices often leave the local time out (it is optional): it then follows from the
 * UTC time and the zone. Nothing is written when the answer holds neither time. */
ULONG read_date_time(const tt__SystemDateTime *pstTime, QUVO_QX_SYSTEM_TIME_INFO_S *pstInfo)
{
    const tt__DateTime *pstLocal = pstTime ? pstTime->tt__LocalDateTime : nullptr;
    const tt__DateTime *pstUtc = pstTime ? pstTime->tt__UTCDateTime : nullptr;
    // Starts from the caller's own zone, which therefore stays in force when the answer has no
    // zone text or one that cannot be parsed. It is then also the zone used to turn UTC into local
    // time.
    LONG lTimeZone = pstInfo->lTimeZone;
    const char *pcTZ = pstTime && pstTime->tt__TimeZone ? pstTime->tt__TimeZone->tt__TZ : nullptr;
    // Results gather in local copies and reach the caller's record only at the end, so every
    // failure leaves that record untouched.
    QUVO_QX_TIME_S stLocal = pstInfo->stLocalTime;
    if (complete(pstLocal) || complete(pstUtc))
    {
        // The zone has to be parsed before the times are looked at, because local_from_utc below
        // needs it.
        if (pcTZ)
            (void)QX_SDK_ONVIF_ParseTimeZone(pcTZ, &lTimeZone); /* logged there; the zone stays as it was */
        // A complete local time wins and is copied as sent, without being compared with the UTC
        // time. When the UTC conversion fails instead, pstUtc is set to null so that the check
        // below reports the answer as invalid.
        if (complete(pstLocal))
            copy_time(*pstLocal, &stLocal);
        else if (!local_from_utc(*pstUtc, lTimeZone, &stLocal))
            pstUtc = nullptr;
    }
    // Catches two cases: an answer with neither time complete, and a UTC time that the zone
    // shifted out of range.
    if (!complete(pstLocal) && !complete(pstUtc))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, 0, "SysTime info invalid");
        return ERR_SDK_COMMON_FAIL;
    }
    pstInfo->lTimeZone = lTimeZone;
    pstInfo->stLocalTime = stLocal;
    QX_ONVIF_LOG(QX_SDK_LOG_INFO, 0, "SysTime %hu-%hu-%hu %hu:%hu:%hu, timezone[%ld]", stLocal.usYear, stLocal.usMonth,
                 stLocal.usMonthDay, stLocal.usHour, stLocal.usMinute, stLocal.usSecond, static_cast<long>(lTimeZone));
    return ERR_SDK_SUCCEED;
}
} // namespace

// Turns a zone text into hours east of UTC. "UTC+8" gives 8 and "GMT-5" gives -5, as the number is
// the zone itself, while the POSIX form "CST-8" also gives 8 because its sign is reversed. The
// result is written only on success, which read_date_time relies on to keep its earlier zone.
ULONG QX_SDK_ONVIF_ParseTimeZone(const char *pcTimeZone, LONG *plTimeZone)
{
    if (!pcTimeZone || !plTimeZone)
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param failed, pcTimeZone[%p] plTimeZone[%p]",
                     static_cast<const void *>(pcTimeZone), static_cast<void *>(plTimeZone));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The name ends at the first sign or digit. For "CST-8" n is 3 and the number starts at "-8";
    // a bare "8" gives n = 0 and is refused by the three-character minimum below.
    size_t n = std::strcspn(pcTimeZone, "-+0123456789");
    const char *pcNumber = pcTimeZone + n;
    bool bNegative = false;
    unsigned long long ullMagnitude = 0;
    /* a number that does not fit a zone's LONG, either sign, is no zone either */
    if (n < 3 || !qx::read_signed_decimal(&pcNumber, INT_MAX, INT_MAX, &bNegative, &ullMagnitude))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "TZ form %s failed", pcTimeZone);
        return ERR_SDK_COMMON_FAIL;
    }
    // The magnitude is capped at INT_MAX for both signs, so neither this negation nor the one on
    // the next line can overflow.
    const LONG lValue = bNegative ? -static_cast<LONG>(ullMagnitude) : static_cast<LONG>(ullMagnitude);
    *plTimeZone = zone_names_offset(pcTimeZone) ? lValue : -lValue;
    return ERR_SDK_SUCCEED;
}
} // namespace onvif
} // namespace qx

using namespace qx::onvif;

extern "C" {

constexpr Row kReboot{"input param invalid, pcUserID[%p]", kNoUser, "soap_call___tds__SystemReboot fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_Reboot(const CHAR *pcUserID)
{
    // The list of further pointers is empty because the user ID is the only argument.
    if (!args_given(kReboot, pcUserID, {}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(kReboot, pcUserID, soap_call___tds__SystemReboot, kNoFields, kNotRead);
}

constexpr Row kSetSystemFactoryDefault{"Input param invalid, pcUserID[%p]", kNoUser,
                                      "soap_call___tds__SetSystemFactoryDefault fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetSystemFactoryDefault(const CHAR *pcUserID)
{
    if (!args_given(kSetSystemFactoryDefault, pcUserID, {}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(
        kSetSystemFactoryDefault, pcUserID, soap_call___tds__SetSystemFactoryDefault,
        [](Call &, _tds__SetSystemFactoryDefault &stReq) {
            // "Hard" asks for the full reset, where ONVIF also offers "Soft". Settings used to
            // reach the device may be lost with it, so the session should not be counted on
            // afterwards.
            stReq.tds__FactoryDefault = const_cast<char *>("Hard");
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        },
        kNotRead);
}

constexpr Row kGetSysDateAndTime{"Input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", kNoUser,
                                 "soap_call___tds__GetSystemDateAndTime fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetSysDateAndTime(const CHAR *pcUserID,
                                                              QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo)
{
    if (!args_given(kGetSysDateAndTime, pcUserID, {pstQxSysTimeInfo}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    return exchange(kGetSysDateAndTime, pcUserID, soap_call___tds__GetSystemDateAndTime, kNoFields,
                    [&](const _tds__GetSystemDateAndTimeResponse &stResp) {
                        // The caller's record is input as well as output: its zone and local time
                        // are read first, so it must be initialised before the call.
                        return read_date_time(stResp.tds__SystemDateAndTime, pstQxSysTimeInfo);
                    });
}

constexpr Row kSetSysDateAndTime{"Input param invalid, pcUserID[%p] pstQxSysTimeInfo[%p]", kNoUser,
                                 "soap_call___tds__SetSystemDateAndTime fail"};
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetSysDateAndTime(const CHAR *pcUserID,
                                                              const QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo)
{
    if (!args_given(kSetSysDateAndTime, pcUserID, {pstQxSysTimeInfo}))
        return ERR_SDK_INPUT_PARAM_INVALID;
    /* The device is set in UTC: the local time minus the zone's hours. */
    const QUVO_QX_TIME_S &stLocal = pstQxSysTimeInfo->stLocalTime;
    // Kept as a LONG for the log and the request; only the shift below needs the wider type.
    LONG lTimeZone = pstQxSysTimeInfo->lTimeZone;
    qxp::CivilTime stUtc{stLocal.usYear, stLocal.usMonth, stLocal.usMonthDay,
                         stLocal.usHour, stLocal.usMinute, stLocal.usSecond};
    // Zone 8 and 02:00 on 1 March 2024 give 18:00 on 29 February. The zone is widened before it is
    // negated and multiplied, so no LONG value overflows. A time that cannot be shifted is refused
    // here, before anything is sent.
    if (!qxp::civil_time_shift(&stUtc, -static_cast<int64_t>(lTimeZone) * kSecondsPerHour))
    {
        QX_ONVIF_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
                     "Input param invalid, time %hu-%hu-%hu %hu:%hu:%hu timezone[%ld]", stLocal.usYear,
                     stLocal.usMonth, stLocal.usMonthDay, stLocal.usHour, stLocal.usMinute, stLocal.usSecond,
                     static_cast<long>(lTimeZone));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    return exchange(
        kSetSysDateAndTime, pcUserID, soap_call___tds__SetSystemDateAndTime,
        [&](Call &call, _tds__SetSystemDateAndTime &stReq) {
            // These nodes come from the call and not from the stack, because the request points to
            // them and is sent only after this function has returned.
            auto *pstZone = call.alloc<tt__TimeZone>();
            auto *pstDateTime = call.alloc<tt__DateTime>();
            auto *pstDate = call.alloc<tt__Date>();
            auto *pstTime = call.alloc<tt__Time>();
            char *pcTZ = call.alloc<char>(kTimeZoneTextSize);
            // One check covers all five allocations, and no pointer is used before it. Nothing is
            // freed by hand on failure, as the memory belongs to the call.
            if (!pstZone || !pstDateTime || !pstDate || !pstTime || !pcTZ)
                return QX_ONVIF_NO_MEMORY("soap_malloc fail");
            (void)QUVO_SDK_snprintf(pcTZ, kTimeZoneTextSize, "std%d", static_cast<int>(lTimeZone));
            // The text carries the zone with its plain sign, "std8" for 8 and "std-5" for -5, the
            // form that QX_SDK_ONVIF_ParseTimeZone reads back without reversing it.
            pstZone->tt__TZ = pcTZ;
            // Date and time must both come from the shifted stUtc; taking the date from the
            // caller's record would be a day off whenever the shift crosses midnight.
            pstDate->tt__Year = stUtc.iYear;
            pstDate->tt__Month = stUtc.iMon;
            pstDate->tt__Day = stUtc.iDay;
            pstTime->tt__Hour = stUtc.iHour;
            pstTime->tt__Minute = stUtc.iMin;
            pstTime->tt__Second = stUtc.iSec;
            pstDateTime->tt__Date = pstDate;
            pstDateTime->tt__Time = pstTime;
            // "Manual" makes the device take the time given here; the other ONVIF choice, "NTP",
            // would have it follow a time server.
            stReq.tds__DateTimeType = const_cast<char *>("Manual");
            // The zone is a fixed number of hours and the UTC time was worked out from it alone,
            // so no daylight saving is requested.
            stReq.tds__DaylightSavings = false;
            stReq.tds__TimeZone = pstZone;
            stReq.tds__UTCDateTime = pstDateTime;
            return static_cast<ULONG>(ERR_SDK_SUCCEED);
        },
        kNotRead);
}

} // extern "C"
