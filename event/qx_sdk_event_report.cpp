/*
 * Notifications: the dispatch of a Notify's messages by topic set, the checks that
 * status and alarm messages share, the status reports and the alarm records, with the
 * two topic tables.
 *
 * The values arrive as texts that anyone able to connect may have written: every scan
 * is bounded by the field it fills, numbers are range-checked, and lists never fill more
 * entries than the record holds.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "qx_sdk_event.h"
#include "qx_sdk_log.h"
#include "qx_sdk_user_list.h"
#include "qx_text.h"
#include "soapH.h"

namespace
{
/* One row of a topic table. */
typedef struct QX_SDK_TOPIC_ENTRY_S
{
    // The type that goes to the application when the topic matches. The same type may stand in
    // several rows, since the lookup runs from topic to type and not back.
    ULONG ulType;
    const char *pcTopic;
} QX_SDK_TOPIC_ENTRY_S;

// Each type listed here needs a row in gastSingleStatusTable or a case in fill_status. A type with
// neither ends in the default branch there, and its message is refused as invalid.
const QX_SDK_TOPIC_ENTRY_S gastStatusTopicTable[] = {
    {QX_SDK_STATUS_VM_SERVER, "tns1:DeviceStatus/VMServer/Status"},
    {QX_SDK_STATUS_PHOTO_SERVER, "tns1:DeviceStatus/PhotoServer/Status"},
    {QX_SDK_STATUS_RADAR, "tns1:DeviceStatus/Radar/Status"},
    {QX_SDK_STATUS_COIL, "tns1:DeviceStatus/Coil/Status"},
    {QX_SDK_STATUS_POLARIZER, "tns1:DeviceStatus/Polarizer/Status"},
    {QX_SDK_STATUS_ND_FILTER, "tns1:DeviceStatus/NDFilter/Status"},
    {QX_SDK_STATUS_CAPTURE_TYPE, "tns1:DeviceStatus/CaptureType/Status"},
    {QX_SDK_STATUS_IVA_ILLEGAL_DETECT, "tns1:DeviceStatus/IVAIllegalDetect/Status"},
    {QX_SDK_STATUS_TRAFFIC_LIGHT, "tns1:DeviceStatus/TrafficLight/Status"},
    {QX_SDK_STATUS_SD, "tns1:DeviceStatus/SD/Status"},
    {QX_SDK_STATUS_TRAFFIC_LIGHT_COLOUR, "tns1:DeviceStatus/TrafficLightColour/Status"},
    {QX_SDK_STATUS_LED_STROBE, "tns1:DeviceStatus/LEDStrobe/Status"},
    {QX_SDK_STATUS_PTZ, "tns1:DeviceStatus/Ptz/Status"},
    {QX_SDK_STATUS_NETWORK, "tns1:DeviceStatus/Network/Status"},
    {QX_SDK_STATUS_SCENE_CURRENT, "tns1:DeviceStatus/SceneCurrent/Status"},
    {QX_SDK_STATUS_MEMORY_FORMAT, "tns1:DeviceStatus/MemoryFormat/Status"},
    {QX_SDK_STATUS_NAS_MOUNT, "tns1:DeviceStatus/NASmount/Status"},
    {QX_SDK_REPORT_UPDATE_RESULT, "tns1:DeviceStatus/VKDUpgrade/Status"},
    {QX_SDK_STATUS_USER_INFO, "tns1:DeviceStatus/UserInfo/Status"},
    {QX_SDK_STATUS_WORK_MODE, "tns1:DeviceStatus/WorkMode/Status"},
    {QX_SDK_STATUS_PORT_MAP, "tns1:DeviceStatus/PortMap/Status"},
    {QX_SDK_STATUS_DDNS_DOMAIN_CHEAK, "tns1:DeviceStatus/DDNSDomainCheak/Status"},
    {QX_SDK_STATUS_IVA_PARK, "tns1:DeviceStatus/IVAPark/Status"},
    {QX_SDK_STATUS_IVA_PARK_ALARM, "tns1:DeviceStatus/IVAParkAlarm/Status"},
    {QX_SDK_STATUS_IVA_PERSON_COUNT, "tns1:DeviceStatus/IVAPersonCount/Status"},
    {QX_SDK_STATUS_COM_OSD, "tns1:DeviceStatus/COMOSD/Status"},
    {QX_SDK_STATUS_TRAFFIC_PARAM, "tns1:DeviceStatus/TrafficParam/Status"},
    {QX_SDK_STATUS_LID, "tns1:DeviceStatus/Lid/Status"},
    {QX_SDK_STATUS_VEHICLE_QUEUE_LEN, "tns1:DeviceStatus/VehicleQueueLen/Status"},
    {QX_SDK_STATUS_IVA_PARK_OUT_LED_STAT, "tns1:DeviceStatus/IVAParkOutLedStat/Status"},
};

// Several topics may lead to one type: QX_SDK_ALARM_MOTION_ON comes from both
// "tns1:UserAlarm/Motion/AlarmOn" and "tns1:VideoSource/MotionAlarm". The second has no matching
// off topic, so the end of such an alarm is known from the message's data item. Types without a
// row in gastAlarmPairTable are reported with both values at 0.
const QX_SDK_TOPIC_ENTRY_S gastAlarmTopicTable[] = {
    {QX_SDK_ALARM_HIGH_TEMPERATURE_ON, "tns1:UserAlarm/HighTemperature/AlarmOn"},
    {QX_SDK_ALARM_LOW_TEMPERATURE_ON, "tns1:UserAlarm/LowTemperature/AlarmOn"},
    {QX_SDK_ALARM_TEMPERATURE_OFF, "tns1:UserAlarm/Temperature/AlarmOff"},
    {QX_SDK_ALARM_MOTION_ON, "tns1:UserAlarm/Motion/AlarmOn"},
    {QX_SDK_ALARM_MOTION_OFF, "tns1:UserAlarm/Motion/AlarmOff"},
    {QX_SDK_ALARM_MASK_IMAGE_ON, "tns1:UserAlarm/MaskImage/AlarmOn"},
    {QX_SDK_ALARM_MASK_IMAGE_OFF, "tns1:UserAlarm/MaskImage/AlarmOff"},
    {QX_SDK_ALARM_INPUT_ALARM_ON, "tns1:UserAlarm/InputAlarm/AlarmOn"},
    {QX_SDK_ALARM_INPUT_ALARM_OFF, "tns1:UserAlarm/InputAlarm/AlarmOff"},
    {QX_SDK_ALARM_STOR_WILL_FULL_ON, "tns1:UserAlarm/StorWillFull/AlarmOn"},
    {QX_SDK_ALARM_STOR_FULL_ON, "tns1:UserAlarm/StorFull/AlarmOn"},
    {QX_SDK_ALARM_STOR_OPER_FAIL_ON, "tns1:UserAlarm/StorOperFail/AlarmOn"},
    {QX_SDK_ALARM_STORAGE_FAILURE_OFF, "tns1:UserAlarm/StorageFailure/AlarmOff"},
    {QX_SDK_ALARM_AUDIO_ON, "tns1:UserAlarm/Audio/AlarmOn"},
    {QX_SDK_ALARM_AUDIO_OFF, "tns1:UserAlarm/Audio/AlarmOff"},
    {QX_SDK_ALARM_MOTION_ON, "tns1:VideoSource/MotionAlarm"},
    {QX_SDK_ALARM_INPUT_ALARM_ON, "tns1:Device/Trigger/DigitalInput"},
    {QX_SDK_ALARM_MASK_IMAGE_ON, "tns1:VideoSource/GlobalSceneChange/ImagingService"},
    {QX_SDK_ALARM_IVA_CROSS_LINE, "tns1:UserAlarm/IVA/CrossLine"},
    {QX_SDK_ALARM_IVA_INTROSION_ZONE, "tns1:UserAlarm/IVA/IntrosionZone"},
    {QX_SDK_ALARM_IVA_ACCESS_ZONE, "tns1:UserAlarm/IVA/AccessZone"},
    {QX_SDK_ALARM_IVA_LEAVE_ZONE, "tns1:UserAlarm/IVA/LeaveZone"},
    {QX_SDK_ALARM_IVA_HOVER_ZONE, "tns1:UserAlarm/IVA/HoverZone"},
    {QX_SDK_ALARM_IVA_OVER_FENCE, "tns1:UserAlarm/IVA/OverFence"},
    {QX_SDK_ALARM_IVA_CARE_ARTICLE, "tns1:UserAlarm/IVA/CareArticle"},
    {QX_SDK_ALARM_IVA_REMAIN_ARTICLE, "tns1:UserAlarm/IVA/RemainArticle"},
    {QX_SDK_ALARM_IVA_ILLEGALLY_PARKED, "tns1:UserAlarm/IVA/IllegallyParked"},
    {QX_SDK_ALARM_IVA_PRESS_LINE_DRIVING, "tns1:UserAlarm/IVA/PressLineDriving"},
    {QX_SDK_ALARM_IVA_REVERSE_DRIVING, "tns1:UserAlarm/IVA/ReverseDriving"},
    {QX_SDK_ALARM_IVA_ILLEGALLY_STATT, "tns1:UserAlarm/IVA/IllegallyStatt"},
    {QX_SDK_ALARM_IVA_ILLEGALLY_OVER, "tns1:UserAlarm/IVA/IllegallyOver"},
    {QX_SDK_ALARM_IVA_ILLEGALLY_AWAY, "tns1:UserAlarm/IVA/IllegallyAway"},
    {QX_SDK_ALARM_IVA_ILLEGALLY_CLEAN, "tns1:UserAlarm/IVA/IllegallyClean"},
    {QX_SDK_ALARM_IVA_MANUAL_SNAP_START, "tns1:UserAlarm/IVA/ManualSnapStart"},
    {QX_SDK_ALARM_IVA_MANUAL_SNAP_OVER, "tns1:UserAlarm/IVA/ManualSnapOver"},
    {QX_SDK_ALARM_IVA_MANUAL_SNAP_PTZ_MOVING, "tns1:UserAlarm/IVA/ManualSnapPTZMoving"},
    {QX_SDK_ALARM_IVA_MANUAL_SNAP_OBJ_FULL, "tns1:UserAlarm/IVA/ManualSnapObjFull"},
    {QX_SDK_ALARM_IVA_IVA_MODE_NOT_SUPPORT, "tns1:UserAlarm/IVA/IVAModeNotSupport"},
    {QX_SDK_ALARM_AUDIO_ON, "tns1:AudioAnalytics/Audio/DetectedSound"},
};

/* Status types whose data is one number scanned from the first item. */
const struct
{
    ULONG ulType;
    // The conversion sets the accepted range: "4000000000" scans with "%lu" but is out of range
    // for "%d", and then ulStart is what gets reported.
    const char *pcFormat;
    ULONG ulStart; /* the value reported when the item does not scan */
} gastSingleStatusTable[] = {
    {QX_SDK_REPORT_UPDATE_RESULT, "%lu", 0},       {QX_SDK_STATUS_VM_SERVER, "%d", 1},
    {QX_SDK_STATUS_PHOTO_SERVER, "%d", 1},         {QX_SDK_STATUS_NETWORK, "%lu", 0},
    {QX_SDK_STATUS_PORT_MAP, "%lu", 1},            {QX_SDK_STATUS_DDNS_DOMAIN_CHEAK, "%lu", 1},
    {QX_SDK_STATUS_MEMORY_FORMAT, "%lu", 0},       {QX_SDK_STATUS_NAS_MOUNT, "%lu", 0},
    {QX_SDK_STATUS_SCENE_CURRENT, "%lu", 0},       {QX_SDK_STATUS_RADAR, "%lu", 0},
    {QX_SDK_STATUS_POLARIZER, "%lu", 1},           {QX_SDK_STATUS_LED_STROBE, "%lu", 1},
    {QX_SDK_STATUS_ND_FILTER, "%lu", 1},           {QX_SDK_STATUS_TRAFFIC_LIGHT, "%lu", 0},
    {QX_SDK_STATUS_SD, "%lu", 0},                  {QX_SDK_STATUS_CAPTURE_TYPE, "%lu", 0},
    {QX_SDK_STATUS_LID, "%lu", 0},                 {QX_SDK_STATUS_IVA_PARK_OUT_LED_STAT, "%lu", 1},
};

/* The alarm kinds that come as on/off pairs: how many source values they carry and
 * whether the data item is a sound flag rather than a number. */
const struct
{
    // Either type of a pair selects the row, so a message that came in under the on topic can
    // still be turned into the off type, and the reverse.
    ULONG ulOn;
    ULONG ulOff;
    // With 2, source items 0 and 1 go to lValue1 and lValue2; with 1, lValue2 keeps the 0 from the
    // cleared record.
    int iValues;
    bool bSoundFlag;
} gastAlarmPairTable[] = {
    {QX_SDK_ALARM_MOTION_ON, QX_SDK_ALARM_MOTION_OFF, 2, false},
    {QX_SDK_ALARM_MASK_IMAGE_ON, QX_SDK_ALARM_MASK_IMAGE_OFF, 2, false},
    {QX_SDK_ALARM_INPUT_ALARM_ON, QX_SDK_ALARM_INPUT_ALARM_OFF, 1, false},
    {QX_SDK_ALARM_AUDIO_ON, QX_SDK_ALARM_AUDIO_OFF, 1, true},
};

/* The longest text of a message that a log line repeats. */
constexpr int kLogTextMax = 127;

// Compares whole topics, case included, and the first equal row wins. pcTopic must not be NULL,
// which check_message has made sure of; a NULL result is how the handlers learn that a topic is
// unknown.
const QX_SDK_TOPIC_ENTRY_S *find_topic(const QX_SDK_TOPIC_ENTRY_S *pstTable, size_t ulRows, const char *pcTopic)
{
    for (size_t i = 0; i < ulRows; ++i)
        if (std::strcmp(pstTable[i].pcTopic, pcTopic) == 0)
            return &pstTable[i];
    return nullptr;
}

/* ------------------------------------------------------------------------- */
/* Scanning item texts                                                       */
/* ------------------------------------------------------------------------- */

/* Where one conversion of a scan format goes: a 32-bit number, a FLOAT or a text field. */
struct ScanTarget
{
    // scan_text compares the kind with the conversion letter before it writes, so a format that
    // does not suit its target ends the scan instead of writing the wrong type through p.
    enum Kind
    {
        Int32,
        Float,
        Text
    } enKind;
    // A number is stored as exactly four bytes, so the ULONG or LONG behind this pointer has to be
    // 32 bits wide.
    void *p;
    // Read only for text fields, where it includes the byte for the terminator.
    size_t ulSize;

    // The constructors are implicit so that a call can list its targets plainly, as in
    // {st.szCamID, &st.lParkID}. A text field must be passed as the array itself: the template
    // takes its size from the type, and a bare character pointer would not compile.
    ScanTarget(ULONG *pul) : enKind(Int32), p(pul), ulSize(sizeof *pul) {}
    ScanTarget(LONG *pl) : enKind(Int32), p(pl), ulSize(sizeof *pl) {}
    ScanTarget(FLOAT *pf) : enKind(Float), p(pf), ulSize(sizeof *pf) {}
    template <size_t N> ScanTarget(CHAR (&ac)[N]) : enKind(Text), p(ac), ulSize(N) {}
};

bool is_space(char c)
{
    // A fixed set of characters, so the result does not depend on the locale and bytes above 127
    // need no cast, as they would with the runtime's isspace.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

const char *skip_space(const char *s)
{
    // The terminator is not a space, so the loop ends there at the latest.
    while (is_space(*s))
        ++s;
    return s;
}

/* A decimal integer with an optional sign; bSigned: within the 32-bit signed range,
 * else within 32 bits with a minus sign wrapping as the runtime's unsigned conversion
 * does. The 32 bits, or false (nothing consumed) when there is no number in range. */
bool scan_int32(const char **ps, bool bSigned, uint32_t *pulValue)
{
    bool bNegative = false;
    unsigned long long ullMagnitude = 0;
    // The two limits are for the magnitude without and with a minus sign. Signed scans take one
    // more on the negative side, so 2147483647 and -2147483648 both fit.
    if (!qx::read_signed_decimal(ps, bSigned ? 0x7FFFFFFFull : 0xFFFFFFFFull, bSigned ? 0x80000000ull : 0xFFFFFFFFull,
                                 &bNegative, &ullMagnitude))
        return false;
    // The sign is applied in unsigned arithmetic, where wrapping is defined: "-1" gives
    // 0xFFFFFFFF, and "-2147483648" gives 0x80000000, which a LONG reads as its minimum.
    uint32_t ulBits = static_cast<uint32_t>(ullMagnitude);
    *pulValue = bNegative ? 0u - ulBits : ulBits;
    return true;
}

/* Scans pcText with a scanf-like format of "%lu", "%ld", "%d", "%f" and "%s" conversions,
 * blanks (any white space, also none) and literal characters. Each conversion skips
 * leading white space; "%s" takes one word and keeps as much of it as the field holds,
 * terminated. The scan stops at the first conversion or literal that does not match.
 * Returns the number of conversions stored. */
int scan_text(const char *pcText, const char *pcFormat, std::initializer_list<ScanTarget> targets)
{
    // item_value hands over NULL for an item that is absent; it counts as an empty scan and the
    // targets keep what they held.
    if (!pcText)
        return 0;
    const char *s = pcText;
    const ScanTarget *pstTarget = targets.begin();
    int iStored = 0;
    for (const char *f = pcFormat; *f; ++f)
    {
        if (is_space(*f))
        {
            // A blank in the format also matches no white space at all, so it can never be the
            // reason for a scan to stop.
            s = skip_space(s);
            continue;
        }
        if (*f != '%')
        {
            // A literal is compared right where the last conversion ended, without skipping
            // blanks. With "%lu-%lu", the text "3- 7" gives both numbers, but "3 -7" gives only
            // the first, because a space stands where the hyphen is expected.
            if (*s != *f)
                break;
            ++s;
            continue;
        }
        ++f;
        // The length letter carries no meaning here: the width comes from the target, and "%lu"
        // and "%u" do the same.
        if (*f == 'l')
            ++f;
        // A format with more conversions than targets ends here rather than reading past the list.
        if (pstTarget == targets.end())
            break;
        const ScanTarget &stTarget = *pstTarget++;
        s = skip_space(s);
        if ((*f == 'u' || *f == 'd') && stTarget.enKind == ScanTarget::Int32)
        {
            uint32_t ulValue = 0;
            // Leaving before the store is what lets a caller preset a value: after a failed number
            // the target still holds its start value.
            if (!scan_int32(&s, *f == 'd', &ulValue))
                break;
            // Copied as raw bits because p may point to a ULONG or to a LONG, and both share the
            // Int32 kind.
            std::memcpy(stTarget.p, &ulValue, sizeof ulValue);
        }
        else if (*f == 'f' && stTarget.enKind == ScanTarget::Float)
        {
            char *pcEnd = nullptr;
            errno = 0;
            float fValue = std::strtof(s, &pcEnd);
            // strtof leaves pcEnd at the start when it finds no number, and this is the sole sign
            // of failure that is used; the target is then not touched.
            if (pcEnd == s)
                break;
            s = pcEnd;
            *static_cast<FLOAT *>(stTarget.p) = fValue;
        }
        else if (*f == 's' && stTarget.enKind == ScanTarget::Text)
        {
            // An exhausted text is no match for "%s", so the field keeps its content and the count
            // shows that the word was missing.
            if (!*s)
                break;
            char *pcOut = static_cast<char *>(stTarget.p);
            size_t n = 0;
            // The whole word is consumed even after the field is full; otherwise its tail would be
            // taken for the next conversion. With an 8-byte field, "ABCDEFGHIJ 5" stores "ABCDEFG"
            // and the next number is still 5.
            for (; *s && !is_space(*s); ++s)
                if (n + 1 < stTarget.ulSize)
                    pcOut[n++] = *s;
            pcOut[n] = '\0';
        }
        else
        {
            // A format cut off after '%' also ends here, before the loop's step would move f past
            // the terminator.
            break; /* a format that does not fit its target: nothing is stored */
        }
        ++iStored;
    }
    return iStored;
}

/* ------------------------------------------------------------------------- */
/* The parts of a message                                                    */
/* ------------------------------------------------------------------------- */

int item_count(const tt__ItemList *pstList)
{
    // A missing list, a missing array and a count of zero or less all become 0, so loops over
    // items need no NULL checks of their own.
    return pstList && pstList->tt__SimpleItem && pstList->__sizeSimpleItem > 0 ? pstList->__sizeSimpleItem : 0;
}

/* The Value of item i (0 the first), or NULL. */
const char *item_value(const tt__ItemList *pstList, int i)
{
    // i must not be negative. An index past the end gives NULL, which scan_text and first_word_is
    // both accept, so callers may ask for an item without knowing that it was sent.
    return i < item_count(pstList) ? pstList->tt__SimpleItem[i].Value : nullptr;
}

/* What the handlers need of a message that passed the shared checks. */
struct Message
{
    // Held by value, so the user ID and address taken from it stay valid as long as the Message
    // does. The three pointers below are borrowed from the parsed request and own nothing.
    qx::Session stSession;
    const char *pcTopic;
    const _tt__Message *pstMessage;
    const tt__ItemList *pstSource;
};

/* The checks and the session lookup that status and alarm messages share. The session
 * is the one holding the subscription with the message's whole address, and the message
 * must come from that session's device. */
ULONG check_message(const wsnt__NotificationMessageHolderType *pstMsg, const char *pcPeer, Message *pstOut)
{
    const wsa5__EndpointReferenceType *pstSubscription = pstMsg->wsnt__SubscriptionReference;
    const wsnt__TopicExpressionType *pstTopic = pstMsg->wsnt__Topic;
    // The payload sits two levels down, and either level may be absent; both cases end up as one
    // NULL for the test below.
    const _tt__Message *pstMessage = pstMsg->wsnt__Message ? pstMsg->wsnt__Message->tt__Message : nullptr;
    if (!pstSubscription || !pstTopic || !pstMessage)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "Notify msg param invalid, SubscriptionReference[%p], Topic[%p] Message[%p]",
               static_cast<const void *>(pstSubscription), static_cast<const void *>(pstTopic),
               static_cast<const void *>(pstMessage));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    const char *pcAddress = pstSubscription->wsa5__Address;
    // Later code compares and scans these without testing them again, so each has to be present
    // before the handler goes on.
    if (!pcAddress || !pstTopic->__mixed || !pstMessage->tt__Source)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "NotificationMessage param invalid, Address[%p] mixed[%p] Source[%p]",
               static_cast<const void *>(pcAddress), static_cast<const void *>(pstTopic->__mixed),
               static_cast<const void *>(pstMessage->tt__Source));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // The lookup must come before the comparison of addresses, as the device's address is known
    // only from the session. It also means that the session in *pstOut may be filled although a
    // later check fails, so callers must not use *pstOut after an error.
    if (!qx::get_session_by_subscribe_uri(pcAddress, &pstOut->stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, "User not exist: szUri[%.*s] ", kLogTextMax, pcAddress);
        return ERR_SDK_USER_NOT_EXIST;
    }
    uint32_t ulPeer = 0, ulDevice = 0;
    // A missing peer, or an address on either side that does not parse, counts as a mismatch,
    // since equality cannot be shown. The result is the same code as for an unknown subscription;
    // only the log tells the two apart.
    if (!pcPeer || !qxp::ipv4_parse(pcPeer, &ulPeer) ||
        !qxp::ipv4_parse(pstOut->stSession.stLoginInfo.szServerIP, &ulDevice) || ulPeer != ulDevice)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_USER_NOT_EXIST, "Notify from [%s] is not from the device of szUri[%.*s] ",
               pcPeer ? pcPeer : "", kLogTextMax, pcAddress);
        return ERR_SDK_USER_NOT_EXIST;
    }
    const tt__ItemList *pstSource = pstMessage->tt__Source;
    // With at least one item guaranteed here, the handlers can treat item 0 as present for every
    // type.
    if (item_count(pstSource) == 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "pstSource param invalid, SimpleItem[%p]",
               static_cast<const void *>(pstSource->tt__SimpleItem));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    const _tt__ItemList_SimpleItem &stFirst = pstSource->tt__SimpleItem[0];
    // Only the first item is checked. The Value of a later one may still be NULL and is handled by
    // the scanning functions.
    if (!stFirst.Name || !stFirst.Value)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "pstSource param invalid, Name[%p] Value[%p]",
               static_cast<const void *>(stFirst.Name), static_cast<const void *>(stFirst.Value));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    pstOut->pcTopic = pstTopic->__mixed;
    pstOut->pstMessage = pstMessage;
    pstOut->pstSource = pstSource;
    return ERR_SDK_SUCCEED;
}

/* ------------------------------------------------------------------------- */
/* Status data                                                               */
/* ------------------------------------------------------------------------- */

/* The data of any status report, zero-filled before it is filled. */
union StatusData
{
    // All members begin at the same address, so one pointer serves every report and the status
    // type alone tells which member is meant. A new layout has to be added here, so that the
    // clearing in the handler covers its full size.
    ULONG ulValue;
    QUVO_QX_PTZ_STATUS_S stPtz;
    CHAR szComOsd[QX_SDK_COM_OSD_LEN];
    // No count is reported with the coils, nor with the colours below; entries beyond the items
    // received simply stay zero.
    QUVO_QX_COIL_STATE_S astCoils[QX_SDK_COIL_STATE_NUM];
    UCHAR aucColours[QX_SDK_TRAFFIC_LIGHT_COLOUR_NUM];
    QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S stIllegal;
    QUVO_QX_PARK_STATUS_S stPark;
    QUVO_QX_PARK_ALARM_S stParkAlarm;
    QUVO_QX_PERSON_COUNT_INFO_S stPersonCount;
    QUVO_QX_TRAFFIC_PARA_RSLT_S stTraffic;
    QUVO_QX_VEHICLE_QUEUE_LEN_S stQueue;
};

// Keeps "not for this user" apart from "cannot be read": Drop is answered as success, while
// Invalid makes the whole Notify return 0.
enum class Fill
{
    Report,  /* the data is filled: report it */
    Drop,    /* nothing to report; the message is handled */
    Invalid  /* the data cannot be filled: logged, not reported */
};

void log_scan(ULONG ulType, int iItem, const char *pcValue, int iStored)
{
    // Items are numbered from 1 in the log but from 0 in the code. The casts make the arguments
    // agree with "%lu" whatever type ULONG is.
    QX_LOG(QX_SDK_LOG_INFO, 0, "status type[%lu] item[%d] value[%.*s] scanned[%d]", static_cast<unsigned long>(ulType),
           iItem + 1, kLogTextMax, pcValue ? pcValue : "", iStored);
}

int scan_item(ULONG ulType, const tt__ItemList *pstItems, int i, const char *pcFormat,
              std::initializer_list<ScanTarget> targets)
{
    const char *pcValue = item_value(pstItems, i);
    // The callers in this part ignore the count. A text that breaks off is therefore still
    // reported, with the fields read so far and the rest at their start values, and the log line
    // is where the shortfall shows.
    int iStored = scan_text(pcValue, pcFormat, targets);
    log_scan(ulType, i, pcValue, iStored);
    return iStored;
}

/* The low 8 bits of a "%d" number; 0 when it does not scan. */
UCHAR scan_low_byte(ULONG ulType, const tt__ItemList *pstItems, int i, const char *pcFormat, FLOAT *pfFirst)
{
    // The number goes through a local because a scan stores four bytes; aimed straight at a UCHAR
    // array it would overwrite the neighbouring entries. "300" is reported as 44, which is 300 -
    // 256.
    ULONG ulValue = 0;
    // With pfFirst the format has to begin with "%f". If that first number does not scan, the
    // second is not reached and the byte is 0.
    if (pfFirst)
        (void)scan_item(ulType, pstItems, i, pcFormat, {pfFirst, &ulValue});
    else
        (void)scan_item(ulType, pstItems, i, pcFormat, {&ulValue});
    return static_cast<UCHAR>(ulValue & 0xFF);
}

/* The first word of a text, as a bounded view. */
bool first_word_is(const char *pcText, const char *pcWord)
{
    if (!pcText)
        return false;
    const char *s = skip_space(pcText);
    size_t n = 0;
    while (s[n] && !is_space(s[n]))
        ++n;
    // The lengths must agree as well as the characters: for the user "admin", the text " admin x"
    // matches and "admin2" does not. An empty text matches nothing, not even an empty pcWord.
    return n > 0 && std::strlen(pcWord) == n && std::strncmp(s, pcWord, n) == 0;
}

Fill fill_status(ULONG ulType, const Message &stMsg, StatusData *punData)
{
    // *punData must arrive zeroed, since a scan writes only what it could read. The table of
    // single numbers is tried first, and the switch handles the types with a layout of their own.
    const tt__ItemList *pstItems = stMsg.pstSource;
    const int iItems = item_count(pstItems);
    for (const auto &stRow : gastSingleStatusTable)
    {
        if (stRow.ulType != ulType)
            continue;
        // Has to be set before the scan, which leaves the target alone on failure. A port map
        // status with the text "x" is thus reported as 1, and with the text "0" as 0.
        punData->ulValue = stRow.ulStart;
        (void)scan_item(ulType, pstItems, 0, stRow.pcFormat, {&punData->ulValue});
        return Fill::Report;
    }
    switch (ulType)
    {
    // These two types carry the user's name in item 0 and the number in item 1, unlike the table
    // types, whose number is in item 0. If item 1 is missing the number is 0.
    case QX_SDK_STATUS_USER_INFO:
    case QX_SDK_STATUS_WORK_MODE:
    {
        /* reported only for this session's own user */
        const char *pcUserID = stMsg.stSession.stLoginInfo.szUserID;
        (void)scan_item(ulType, pstItems, 1, "%lu", {&punData->ulValue});
        // Another user's name is an ordinary case rather than an error, so it is logged as
        // information and the message still counts as handled.
        if (!first_word_is(item_value(pstItems, 0), pcUserID))
        {
            QX_LOG(QX_SDK_LOG_INFO, 0, "status type[%lu] names another user, not reported to user[%s]",
                   static_cast<unsigned long>(ulType), pcUserID);
            return Fill::Drop;
        }
        return Fill::Report;
    }
    case QX_SDK_STATUS_PTZ:
    {
        // "2-10-20" fills the three fields in order; "2" alone fills the first and leaves both
        // parameters at 0.
        QUVO_QX_PTZ_STATUS_S &st = punData->stPtz;
        (void)scan_item(ulType, pstItems, 0, "%lu-%lu-%lu", {&st.ulPtzStatus, &st.ulStatusPara1, &st.ulStatusPara2});
        return Fill::Report;
    }
    case QX_SDK_STATUS_COM_OSD:
        (void)scan_item(ulType, pstItems, 0, "%s", {punData->szComOsd});
        return Fill::Report;
    case QX_SDK_STATUS_COIL:
        // Too many coils refuse the whole report, whereas the lane types further down are cut to
        // what fits. The test has to stand before the loop, which trusts iItems as an index limit.
        if (iItems > QX_SDK_COIL_STATE_NUM)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Coil num invalid, ulSize[%d]", iItems);
            return Fill::Invalid;
        }
        for (int i = 0; i < iItems; ++i)
        {
            // The entry has the same index as its item. One that does not scan leaves a zero entry
            // in its place, and the others do not move up.
            QUVO_QX_COIL_STATE_S &st = punData->astCoils[i];
            (void)scan_item(ulType, pstItems, i, "%lu-%lu-%lu", {&st.ulDetectorID, &st.ulCoilID, &st.ulState});
        }
        return Fill::Report;
    case QX_SDK_STATUS_TRAFFIC_LIGHT_COLOUR:
        // The same rule as for the coils: the array has a fixed size, and an excess is refused
        // rather than cut.
        if (iItems > QX_SDK_TRAFFIC_LIGHT_COLOUR_NUM)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "traffic light  num invalid, ulSize[%d]", iItems);
            return Fill::Invalid;
        }
        for (int i = 0; i < iItems; ++i)
            punData->aucColours[i] = scan_low_byte(ulType, pstItems, i, "%d", nullptr);
        return Fill::Report;
    case QX_SDK_STATUS_IVA_ILLEGAL_DETECT:
    {
        // The plate comes last because "%s" runs to the next blank, so a hyphen inside it is kept:
        // "12-3-1700000000-AB-123" yields the plate "AB-123". Anywhere earlier, the hyphen would
        // be taken as the separator.
        QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S &st = punData->stIllegal;
        (void)scan_item(ulType, pstItems, 0, "%lu-%lu-%ld-%s",
                        {&st.ulObjId, &st.ulReportType, &st.stDevtTime, st.szCarPlate});
        return Fill::Report;
    }
    case QX_SDK_STATUS_IVA_PARK:
    {
        // Fields are told apart by blanks alone, so each text must be a single word. A blank
        // inside the sample time, for instance, would leave its second half to be read as the
        // parking lot status, and everything after it would shift or stay zero.
        QUVO_QX_PARK_STATUS_S &st = punData->stPark;
        (void)scan_item(ulType, pstItems, 0, "%s %ld %s %ld %s %ld %ld %ld",
                        {st.szCamID, &st.lParkID, st.szSampleTime, &st.lParkingLotStatus, st.szCarPlate,
                         &st.lLEDStatus, &st.lLEDColor, &st.lCrossAlarm});
        return Fill::Report;
    }
    case QX_SDK_STATUS_IVA_PARK_ALARM:
    {
        QUVO_QX_PARK_ALARM_S &st = punData->stParkAlarm;
        (void)scan_item(ulType, pstItems, 0, "%s %s %ld", {st.szCamID, st.szAlarmTime, &st.lAlarmType});
        return Fill::Report;
    }
    case QX_SDK_STATUS_IVA_PERSON_COUNT:
    {
        // Five words, then four numbers. A name too long for its field is shortened, but the
        // counts after it are still read from the right place.
        QUVO_QX_PERSON_COUNT_INFO_S &st = punData->stPersonCount;
        (void)scan_item(ulType, pstItems, 0, "%s %s %s %s %s %lu %lu %lu %lu",
                        {st.szCamID, st.szTollgateID, st.szPlaceName, st.szBeginPassTime, st.szEndPassTime,
                         &st.ulCountIn, &st.ulCountOut, &st.ulTotalIn, &st.ulTotalOut});
        return Fill::Report;
    }
    case QX_SDK_STATUS_TRAFFIC_PARAM:
    case QX_SDK_STATUS_VEHICLE_QUEUE_LEN:
    {
        /* one item per lane; a record holds eight lanes */
        const int iLanes = ulType == QX_SDK_STATUS_TRAFFIC_PARAM ? static_cast<int>(sizeof punData->stTraffic.astTrParaRslt /
                                                                                     sizeof punData->stTraffic.astTrParaRslt[0])
                                                                 : static_cast<int>(sizeof punData->stQueue.afVehQueueLen /
                                                                                     sizeof punData->stQueue.afVehQueueLen[0]);
        int iUsed = iItems;
        // With ten items and eight lanes, the first eight are filled and the lane count becomes 8;
        // the message still succeeds, with a warning in the log.
        if (iItems > iLanes)
        {
            QX_LOG(QX_SDK_LOG_WARNING, 0, "drive way num invalid, ulSize[%d], the first %d reported", iItems, iLanes);
            iUsed = iLanes;
        }
        for (int i = 0; i < iUsed; ++i)
        {
            if (ulType == QX_SDK_STATUS_TRAFFIC_PARAM)
            {
                QUVO_QX_TRAFFIC_PARA_S &st = punData->stTraffic.astTrParaRslt[i];
                // The format below ends in ten counts, so this array needs at least ten entries.
                // The first word of each item goes to the one szStartTime that the lanes share, so
                // the last item with such a word sets it.
                ULONG *pul = st.aulCarTypeCount;
                (void)scan_item(ulType, pstItems, i,
                                "%s %lu %lu %lu %f %f %f %f %f %lu %lu %lu %lu %lu %lu %lu %lu %lu %lu %lu",
                                {punData->stTraffic.szStartTime, &st.ulLaneID, &st.ulTrafficFlow, &st.ulAveSpeed,
                                 &st.fAveHeadTime, &st.fAveTimOcupyRat, &st.fAveHeadSpac, &st.fVehQueueLen,
                                 &st.fAveSpaOcupyRat, &st.ulWayStat, &pul[0], &pul[1], &pul[2], &pul[3], &pul[4],
                                 &pul[5], &pul[6], &pul[7], &pul[8], &pul[9]});
            }
            else
            {
                // "12.5 3" puts 12.5 into the queue length and 3 into the lane ID of the same
                // index.
                punData->stQueue.aucLaneID[i] =
                    scan_low_byte(ulType, pstItems, i, "%f %lu", &punData->stQueue.afVehQueueLen[i]);
            }
        }
        // The count is the number of items used, not of items that scanned, so a lane whose text
        // was unreadable is included with zeros.
        if (ulType == QX_SDK_STATUS_TRAFFIC_PARAM)
            punData->stTraffic.ulDriveWayNum = static_cast<ULONG>(iUsed);
        else
            punData->stQueue.ulDriveWayNum = static_cast<ULONG>(iUsed);
        return Fill::Report;
    }
    default:
        return Fill::Invalid; /* a type of the topic table without a layout: not reachable */
    }
}

/* ------------------------------------------------------------------------- */
/* Alarm data                                                                */
/* ------------------------------------------------------------------------- */

bool is_digits(const char *&s, int n)
{
    // s is a reference and moves on with each digit, so the caller goes on right after the group.
    // On a mismatch it stays at the offending character, and the terminator counts as one, which
    // keeps a short text from being overrun.
    for (int i = 0; i < n; ++i, ++s)
        if (*s < '0' || *s > '9')
            return false;
    return true;
}

/* An xsd:dateTime of the usual form ("2026-01-02T03:04:05[.fff][Z|+hh:mm]"), checked
 * before the toolkit converts it, so that no hostile text reaches its arithmetic. */
bool plausible_date_time(const char *s)
{
    // The order of the terms matters: each one runs only if those before it matched, so after
    // "2026" the terminator fails the comparison with '-' and nothing behind it is read.
    if (!is_digits(s, 4) || *s++ != '-' || !is_digits(s, 2) || *s++ != '-' || !is_digits(s, 2))
        return false;
    // Besides 'T', the small letter and a plain blank are accepted between date and time.
    if (*s != 'T' && *s != 't' && *s != ' ')
        return false;
    ++s;
    if (!is_digits(s, 2) || *s++ != ':' || !is_digits(s, 2) || *s++ != ':' || !is_digits(s, 2))
        return false;
    if (*s == '.')
    {
        ++s;
        // A point must be followed by at least one digit, so "03:04:05." is turned down; the
        // number of digits is not limited.
        if (*s < '0' || *s > '9')
            return false;
        while (*s >= '0' && *s <= '9')
            ++s;
    }
    if (*s == 'Z')
        ++s;
    else if (*s == '+' || *s == '-')
    {
        ++s;
        if (!is_digits(s, 2))
            return false;
        // The colon in the offset is optional: "+01:00" and "+0100" both pass, and so does a time
        // with no zone at all.
        if (*s == ':')
            ++s;
        if (!is_digits(s, 2))
            return false;
    }
    // Anything left over after the zone makes the text unusable.
    return *s == '\0';
}

LONG alarm_time_stamp(struct soap *soap, const char *pcUtcTime)
{
    // A missing or odd time does not hold back the alarm; it is sent with a time stamp of 0.
    if (!pcUtcTime || !plausible_date_time(pcUtcTime))
        return 0;
    time_t tTime = 0;
    // A failed conversion also marks the context itself, which is shared with the other messages
    // of this Notify and with the caller. That is why the mark is removed below instead of being
    // left to make later work look failed.
    if (soap_s2dateTime(soap, pcUtcTime, &tTime) != SOAP_OK)
    {
        soap->error = SOAP_OK; /* a time that does not convert is reported as none */
        return 0;
    }
    // Keeps the low 32 bits by way of unsigned types. A time past 2147483647 appears negative in a
    // 32-bit LONG: 2200000000 becomes -2094967296, and reading it back as unsigned gives the
    // original number.
    return static_cast<LONG>(static_cast<uint32_t>(static_cast<uint64_t>(tTime)));
}

LONG scan_long(const char *pcText)
{
    // The start value is also the answer for a NULL text, one without a number and one out of
    // range, so a caller cannot tell these from a real 0.
    LONG lValue = 0;
    (void)scan_text(pcText, "%d", {&lValue});
    return lValue;
}
} // namespace

/* ------------------------------------------------------------------------- */
/* The handlers                                                              */
/* ------------------------------------------------------------------------- */

ULONG QX_SDK_EVENT_ProcStatusReport(struct soap *, const wsnt__NotificationMessageHolderType *pstMsg,
                                    const char *pcPeer)
{
    // Tested before any parsing: with no receiver the message is answered as success, unchecked,
    // so that a missing callback does not make the Notify fail.
    if (!gpfReportCallBack.load())
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "No need to report status NULL == gpfReportCallBack");
        return ERR_SDK_SUCCEED;
    }
    Message stMsg;
    ULONG ulRet = check_message(pstMsg, pcPeer, &stMsg);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    // The topic is looked up only after the shared checks, so a message from the wrong device is
    // refused before its topic matters.
    const QX_SDK_TOPIC_ENTRY_S *pstRow = find_topic(
        gastStatusTopicTable, sizeof gastStatusTopicTable / sizeof gastStatusTopicTable[0], stMsg.pcTopic);
    if (!pstRow)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "invalid status info: %.*s", kLogTextMax, stMsg.pcTopic);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    StatusData unData;
    // Clears the union to its full size, whichever member is used later. Fields that a scan does
    // not reach are then 0, and texts that were not read are empty.
    std::memset(&unData, 0, sizeof unData);
    switch (fill_status(pstRow->ulType, stMsg, &unData))
    {
    case Fill::Drop:
        return ERR_SDK_SUCCEED;
    case Fill::Invalid:
        return ERR_SDK_INPUT_PARAM_INVALID;
    case Fill::Report:
        break;
    }
    const char *pcUserID = stMsg.stSession.stLoginInfo.szUserID;
    QX_LOG(QX_SDK_LOG_INFO, 0, "user[%s] report Status, status type[%lu]", pcUserID,
           static_cast<unsigned long>(pstRow->ulType));
    // Both pointers lead to locals of this function, the user ID being inside stMsg, so they are
    // good only until it returns.
    qx::report(pcUserID, pstRow->ulType, &unData);
    QX_LOG(QX_SDK_LOG_INFO, 0, "report ok");
    return ERR_SDK_SUCCEED;
}

// Takes the same path as the status handler up to the topic lookup, but fills one fixed record for
// all types and calls the application directly. It needs the soap context to convert the time.
ULONG QX_SDK_EVENT_ProcAlarmReport(struct soap *soap, const wsnt__NotificationMessageHolderType *pstMsg,
                                   const char *pcPeer)
{
    // Loaded once into a local, so the test and the call further down use the same pointer even if
    // the callback is changed in the meantime.
    QX_SDK_ALARM_TRAP_PF pfAlarm = gpfAlarmTrapCallBack.load();
    if (!pfAlarm)
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "No need to report event, gpfAlarmTrapCallBack == NULL");
        return ERR_SDK_SUCCEED;
    }
    Message stMsg;
    ULONG ulRet = check_message(pstMsg, pcPeer, &stMsg);
    if (ulRet != ERR_SDK_SUCCEED)
        return ulRet;
    QX_SDK_ALARM_INFO_S stAlarm;
    std::memset(&stAlarm, 0, sizeof stAlarm);
    stAlarm.lTimeStamp = alarm_time_stamp(soap, stMsg.pstMessage->UtcTime);
    const QX_SDK_TOPIC_ENTRY_S *pstRow = find_topic(
        gastAlarmTopicTable, sizeof gastAlarmTopicTable / sizeof gastAlarmTopicTable[0], stMsg.pcTopic);
    if (!pstRow)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "invalid alarm info: %.*s", kLogTextMax, stMsg.pcTopic);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // A first answer taken from the topic; for the paired kinds the data item may replace it
    // below.
    stAlarm.ulAlarmType = pstRow->ulType;
    for (const auto &stPair : gastAlarmPairTable)
    {
        if (pstRow->ulType != stPair.ulOn && pstRow->ulType != stPair.ulOff)
            continue;
        // The values come from the source list by position and not by name. One that does not scan
        // is reported as 0.
        stAlarm.lValue1 = scan_long(item_value(stMsg.pstSource, 0));
        if (stPair.iValues > 1)
            stAlarm.lValue2 = scan_long(item_value(stMsg.pstSource, 1));
        /* the data decides over the topic whether the alarm began or ended */
        const tt__ItemList *pstData = stMsg.pstMessage->tt__Data;
        // Without a data item the type given by the topic stands.
        if (item_count(pstData) > 0)
        {
            const _tt__ItemList_SimpleItem &stItem = pstData->tt__SimpleItem[0];
            if (stPair.bSoundFlag)
            {
                // The item counts only under this exact name. Its value must then be exactly
                // "true" for the on type; any other value, or none, selects the off type.
                if (stItem.Name && std::strcmp(stItem.Name, "isSoundDetected") == 0)
                    stAlarm.ulAlarmType = stItem.Value && std::strcmp(stItem.Value, "true") == 0 ? stPair.ulOn
                                                                                                 : stPair.ulOff;
            }
            else
            {
                // -1 marks "not read", so that an unreadable value is not taken for 0, which would
                // end the alarm. Anything but 0 and 1 leaves the topic's type: "AlarmOn" with data
                // "0" becomes the off type, with data "7" it stays on.
                LONG lState = -1;
                (void)scan_text(stItem.Value, "%d", {&lState});
                if (lState == 0)
                    stAlarm.ulAlarmType = stPair.ulOff;
                else if (lState == 1)
                    stAlarm.ulAlarmType = stPair.ulOn;
            }
        }
        // A type belongs to one row at most, so the search ends with the first hit.
        break;
    }
    const QX_SDK_USER_LOGIN_INFO_S &stLogin = stMsg.stSession.stLoginInfo;
    qx::copy_field(stAlarm.szServerIP, stLogin.szServerIP);
    /* the first 12 characters: no NUL for a user ID of 12 or more */
    qx::copy_field(stAlarm.szUserID, stLogin.szUserID, sizeof stAlarm.szUserID);
    QX_LOG(QX_SDK_LOG_INFO, 0, "user[%s] report alarm: alarm type[%0X] lTimeStamp[%ld]", stLogin.szUserID,
           static_cast<unsigned>(pstRow->ulType), static_cast<long>(stAlarm.lTimeStamp));
    // The full user ID is passed beside the record, whose own field may hold just its beginning.
    // The record is a local and does not outlive this call.
    pfAlarm(stLogin.szUserID, &stAlarm);
    QX_LOG(QX_SDK_LOG_INFO, 0, "report ok");
    return ERR_SDK_SUCCEED;
}

// Returns 1 only if every message was handled. The dialect of the topic, not the topic itself,
// decides which handler gets a message.
BOOL_T QX_SDK_EVENT_ProcNotify(struct soap *soap, const _wsnt__Notify *pstNotify, const char *pcPeer)
{
    if (!pstNotify || pstNotify->__sizeNotificationMessage <= 0 || !pstNotify->wsnt__NotificationMessage)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID,
               "input param invalid, pstNotify[%p], NotificationMessage[%p]", static_cast<const void *>(pstNotify),
               pstNotify ? static_cast<const void *>(pstNotify->wsnt__NotificationMessage) : nullptr);
        return 0;
    }
    // One failure lowers the result for good but does not end the loop, so the remaining messages
    // are still delivered. A result of 0 thus does not mean that nothing was reported.
    BOOL_T bResult = 1;
    for (int i = 0; i < pstNotify->__sizeNotificationMessage; ++i)
    {
        const wsnt__NotificationMessageHolderType &stMsg = pstNotify->wsnt__NotificationMessage[i];
        // Read through a test because the handlers, which check the topic again, are called only
        // after the dialect has been compared.
        const char *pcDialect = stMsg.wsnt__Topic ? stMsg.wsnt__Topic->Dialect : nullptr;
        if (!pcDialect)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "Msg invalid, Topic[%p] Dialect[%p]",
                   static_cast<const void *>(stMsg.wsnt__Topic), static_cast<const void *>(pcDialect));
            bResult = 0;
            continue;
        }
        ULONG ulRet;
        if (std::strcmp(pcDialect, qx::kStatusDialect) == 0)
        {
            if ((ulRet = QX_SDK_EVENT_ProcStatusReport(soap, &stMsg, pcPeer)) != ERR_SDK_SUCCEED)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Proc status report fail");
                bResult = 0;
            }
        }
        else if (std::strcmp(pcDialect, qx::kAlarmDialect) == 0)
        {
            if ((ulRet = QX_SDK_EVENT_ProcAlarmReport(soap, &stMsg, pcPeer)) != ERR_SDK_SUCCEED)
            {
                QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Proc alarm report fail");
                bResult = 0;
            }
        }
        else
        {
            // Length-limited like other message texts in the log, as the dialect is whatever the
            // sender wrote.
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Invalid report type: %.*s", kLogTextMax, pcDialect);
            bResult = 0;
        }
    }
    return bResult;
}
