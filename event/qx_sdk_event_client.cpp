/*
 * The event subscriptions: the alarm callback, WS-BaseNotification Subscribe and
 * Unsubscribe for a session, the five subscription slots of each session, and the
 * subscription at login and the cancellations at logout.
 */
#include <cstring>

#include "qx_sdk_call.h"
#include "qx_sdk_event.h"
#include "qx_sdk_log.h"
#include "qx_sdk_onvif.h"
#include "qx_sdk_user_list.h"
#include "qx_soap_call.h"
#include "qx_soap_ops.h"
#include "qx_text.h"
#include "soapH.h"

// Keeps the subscriptions made on a device and the slots in the session's record in step. Each
// operation works on a copy of the session, does its network exchange without holding the slot
// locks, and takes them again just for the short slot accesses, which do nothing once the session
// is gone. A slot is filled after the device has answered a Subscribe with an address, and freed
// after it has accepted the Unsubscribe sent to that stored address. Callers name a subscription
// by its instance number. The event server has to be listening before a Subscribe, since its port
// goes into the request.
std::atomic<QX_SDK_ALARM_TRAP_PF> gpfAlarmTrapCallBack{nullptr};

// Subscribe sets no field of the topic expression other than its Dialect, so this string is what
// tells an alarm request from a status request. Either string has to fit kDialectSize with its
// terminator.
const char qx::kAlarmDialect[] = "http://www.onvif.org/ver10/tev/topicExpression/ConcreteSet";
const char qx::kStatusDialect[] = "http://www.onvif.org/ver10/tev/topicExpression/ConcreteSet/Status";

namespace
{
constexpr size_t kDialectSize = 128;
// Equal to the size of szAddress in QX_SDK_SUBSCRIBE_SLOT_S, between which and local buffers of
// this size addresses are copied; change the two together.
constexpr size_t kAddressSize = 128;
constexpr size_t kTerminationSize = 32;
/* Subscriptions last until about 2037, and at least a year. */
constexpr int kTerminationYear = 2037;

/* ------------------------------------------------------------------------- */
/* The subscription slots                                                    */
/* ------------------------------------------------------------------------- */

bool slot_in_use(const QX_SDK_SUBSCRIBE_SLOT_S &stSlot)
{
    // The instance alone decides. A slot with instance 0 therefore counts as taken, and a record
    // filled with zeros has no free slot until its instances are set to kSubscribeFree.
    return stSlot.ulInstance != qx::kSubscribeFree;
}

/* Runs fn on the slots of the session while its entry still holds it, under the entry's
 * mutex (a logout clears the record under it) and the state lock (every slot write
 * holds it). False when the session is gone. */
template <class F> bool with_slots(const qx::Session &stSession, F fn)
{
    // The array is passed by reference, so fn keeps its length and can use range loops. fn runs
    // with both locks held and should stay short: no network exchange belongs in it.
    return qx::with_session_record(stSession, [&](QX_SDK_USER_INFO_S &stInfo) { fn(stInfo.astSubscribe); });
}

// An early test that reserves nothing: another thread can take the slot before record_subscription
// looks again. A session that has gone gives false, the same as a full set of slots.
bool has_free_slot(const qx::Session &stSession)
{
    bool bFree = false;
    (void)with_slots(stSession, [&](QX_SDK_SUBSCRIBE_SLOT_S(&astSlots)[qx::kMaxSubscriptions]) {
        for (const QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
            bFree = bFree || !slot_in_use(stSlot);
    });
    return bFree;
}

// Reads the slots directly, so the caller must be inside with_slots. Free slots are skipped, which
// means kSubscribeFree is never reported as taken.
bool instance_taken(const QX_SDK_SUBSCRIBE_SLOT_S (&astSlots)[qx::kMaxSubscriptions], ULONG ulInstance)
{
    for (const QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
        if (slot_in_use(stSlot) && stSlot.ulInstance == ulInstance)
            return true;
    return false;
}

/* The instance number the device put in the subscription address: the decimal number
 * right after the first "=". False when there is none, or none that fits (0xFFFFFFFF
 * marks a free slot). */
bool parse_instance(const char *pcAddress, ULONG *pulInstance)
{
    const char *pcEq = std::strchr(pcAddress, '=');
    if (!pcEq)
        return false;
    // An address ending in "?a=17&b=4" gives 17, because the search stops at the first "=" and
    // later ones are not tried.
    const char *p = pcEq + 1;
    unsigned long long ullValue = 0;
    // The upper bound 0xFFFFFFFE keeps the free mark from being accepted as an instance and lets
    // the value fit the cast below. On failure *pulInstance is left as it was.
    if (!qx::read_decimal(&p, qx::kSubscribeFree - 1, &ullValue))
        return false;
    *pulInstance = static_cast<ULONG>(ullValue);
    return true;
}

/* Instances given by the library to subscriptions whose address carries none. */
std::atomic<ULONG> gulNextOwnInstance{1};

// The caller must be inside with_slots. The counter is shared by all sessions, but a number is
// checked only against the slots given, so it is unique within one session. The loop ends because
// just a few slots can hold a number.
ULONG unique_instance(const QX_SDK_SUBSCRIBE_SLOT_S (&astSlots)[qx::kMaxSubscriptions])
{
    for (;;)
    {
        // With the counter at 5 and instances 5 and 6 taken, two rounds are rejected, 7 is
        // returned and the counter is left at 8.
        ULONG ulInstance = gulNextOwnInstance++;
        if (ulInstance != qx::kSubscribeFree && !instance_taken(astSlots, ulInstance))
            return ulInstance;
    }
}

/* Records a subscription in the first free slot; false when none is free (or the session
 * is gone). *pulInstance holds the caller's value on entry and the instance recorded on
 * return. */
bool record_subscription(const qx::Session &stSession, const char *pcAddress, ULONG ulType, ULONG *pulInstance)
{
    bool bRecorded = false;
    (void)with_slots(stSession, [&](QX_SDK_SUBSCRIBE_SLOT_S(&astSlots)[qx::kMaxSubscriptions]) {
        for (QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
        {
            // Finding the free slot and filling it happen under one hold of the locks, so two
            // threads subscribing for the same session cannot pick the same slot.
            if (slot_in_use(stSlot))
                continue;
            ULONG ulInstance = 0;
            if (!parse_instance(pcAddress, &ulInstance))
            {
                /* the device gave none: the caller's value where it is one, else our own */
                ulInstance = *pulInstance;
                // If the caller passed 3 and no slot of this session holds 3, then 3 is kept; if
                // one does, a number is generated. event_on_login passes kSubscribeFree, so it
                // gets a generated number whenever the address has none.
                if (ulInstance == qx::kSubscribeFree || instance_taken(astSlots, ulInstance))
                    ulInstance = unique_instance(astSlots);
            }
            qx::copy_string(stSlot.szAddress, pcAddress);
            // This store is what turns the slot from free to used; the locks keep other users of
            // with_slots from seeing it before the type is written too.
            stSlot.ulInstance = ulInstance;
            stSlot.ulSubscribeType = ulType;
            *pulInstance = ulInstance;
            bRecorded = true;
            // Leaves the lambda, not the function. Without it the loop would go on and fill the
            // remaining free slots with the same subscription.
            return;
        }
    });
    return bRecorded;
}

/* The address of the session's subscription with that instance, or false. */
bool find_subscription(const qx::Session &stSession, ULONG ulInstance, char (&szAddress)[kAddressSize])
{
    bool bFound = false;
    (void)with_slots(stSession, [&](QX_SDK_SUBSCRIBE_SLOT_S(&astSlots)[qx::kMaxSubscriptions]) {
        for (const QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
        {
            // The in-use test matters when a caller passes 0xFFFFFFFF: without it that value would
            // match a free slot and yield its address.
            if (!slot_in_use(stSlot) || stSlot.ulInstance != ulInstance)
                continue;
            // Copied out because the locks end with the lambda, while the caller needs the address
            // during the network exchange that follows.
            qx::copy_field(szAddress, stSlot.szAddress);
            bFound = true;
            return;
        }
    });
    return bFound;
}

// Takes the locks afresh, since the exchange with the device lies between the lookup and this
// call. If the session or the slot has gone meanwhile, nothing is changed.
void release_subscription(const qx::Session &stSession, ULONG ulInstance)
{
    (void)with_slots(stSession, [&](QX_SDK_SUBSCRIBE_SLOT_S(&astSlots)[qx::kMaxSubscriptions]) {
        for (QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
        {
            if (!slot_in_use(stSlot) || stSlot.ulInstance != ulInstance)
                continue;
            std::memset(stSlot.szAddress, 0, sizeof stSlot.szAddress);
            // Makes the slot available to record_subscription again.
            stSlot.ulInstance = qx::kSubscribeFree;
            stSlot.ulSubscribeType = QX_SDK_SUBSCRIBE_DELETED;
            return;
        }
    });
}

/* ------------------------------------------------------------------------- */
/* Unsubscribe                                                               */
/* ------------------------------------------------------------------------- */

/* The host of an "http://host[:port][/path]" address equals the session's device
 * address: the UsernameToken goes to the device and nowhere else. */
bool address_on_device(const char *pcAddress, const qx::Session &stSession)
{
    static const char kScheme[] = "http://";
    if (std::strncmp(pcAddress, kScheme, sizeof kScheme - 1) != 0)
        return false;
    const char *pcHost = pcAddress + sizeof kScheme - 1;
    size_t ulHostLen = std::strcspn(pcHost, ":/?#");
    char szHost[kAddressSize];
    // An empty host is refused, and so is one of 128 characters or more: 127 is the longest that
    // leaves room for the terminator.
    if (ulHostLen == 0 || ulHostLen >= sizeof szHost)
        return false;
    std::memcpy(szHost, pcHost, ulHostLen);
    szHost[ulHostLen] = '\0';
    uint32_t ulHost = 0, ulDevice = 0;
    // Compares the parsed numbers rather than the texts. Both sides must parse as IPv4, so an
    // address that carries a host name is refused even if it would resolve to the device.
    return qxp::ipv4_parse(szHost, &ulHost) && qxp::ipv4_parse(stSession.stLoginInfo.szServerIP, &ulDevice) &&
           ulHost == ulDevice;
}

// How far an Unsubscribe got, which the returned error code does not tell. event_on_logout uses it
// to decide whether trying the next subscription is worthwhile.
enum class Outcome
{
    Done,
    NotSent,     /* refused before anything was sent */
    DeviceFault, /* the device answered with a fault */
    NoAnswer     /* the device did not answer */
};

/* Sends the Unsubscribe of one subscription and frees its slot once the device accepted
 * it. iTimeout 0: the library's time-outs. */
ULONG unsubscribe(const qx::Session &stSession, ULONG ulInstance, const char *pcAddress, int iTimeout,
                  Outcome *penOutcome)
{
    *penOutcome = Outcome::NotSent;
    const char *pcUserID = stSession.stLoginInfo.szUserID;
    if (!address_on_device(pcAddress, stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL,
               "subscription address[%s] is not on the device[%s], not unsubscribed, ulInstance[%lu] ", pcAddress,
               stSession.stLoginInfo.szServerIP, static_cast<unsigned long>(ulInstance));
        return ERR_SDK_COMMON_FAIL;
    }
    /* The request goes to the subscription's own address, not to the device's endpoint. */
    qx::DeviceCall call;
    if (call.open(stSession.stLoginInfo, iTimeout > 0 ? iTimeout : qx::kDefaultTimeoutSeconds) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    struct soap *soap = call.soap();
    if (QX_SDK_ONVIF_SetUserInfo(&stSession.stLoginInfo, soap) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "set onvif userinfo fail, pcUserID[%s] ", pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }
    _wsnt__Unsubscribe stRequest;
    _wsnt__UnsubscribeResponse stAnswer;
    (void)soap_call___wsnt__Unsubscribe(soap, pcAddress, &stRequest, &stAnswer);
    // Taken before the error is turned into a library code, because ulRet alone does not say
    // whether the device answered. A fault is an answer; other failures count as none.
    bool bFault = soap->error == SOAP_FAULT;
    ULONG ulRet = QX_SDK_ONVIF_GetErrorNum(soap);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        *penOutcome = bFault ? Outcome::DeviceFault : Outcome::NoAnswer;
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call___tes_sm__Unsubscribe fail");
        return ulRet;
    }
    *penOutcome = Outcome::Done;
    // Reached only on success. After a failure the slot stays in use, so the caller can try again
    // with the same instance.
    release_subscription(stSession, ulInstance);
    return ERR_SDK_SUCCEED;
}

} // namespace

void qx::event_termination_time(ULONG ulYear, char *pcBuf, size_t ulSize)
{
    // 2025 gives 12 and "P12Y"; 2037 gives 0 and 2040 gives -3, both raised to "P1Y". The cast to
    // a signed type is needed for the negative case, which unsigned arithmetic would wrap to a
    // huge number.
    long lYears = kTerminationYear - static_cast<long>(ulYear);
    (void)QUVO_SDK_snprintf(pcBuf, ulSize, "P%ldY", lYears < 1 ? 1L : lYears);
}

void qx::event_on_login(const char *pcUserID)
{
    ULONG ulInstance = qx::kSubscribeFree; /* the library chooses one if the device gives none */
    // The parameter may be null because only alarm subscriptions require one. The instance
    // returned is dropped: at logout the subscriptions are found by walking the slots.
    ULONG ulRet = QX_SDK_EVENT_Subscribe(pcUserID, QX_SDK_SUBSCRIBE_STATUS, nullptr, &ulInstance);
    if (ulRet != ERR_SDK_SUCCEED)
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "Subscribe event fail, type:%d ", QX_SDK_SUBSCRIBE_STATUS);
}

void qx::event_on_logout(const char *pcUserID)
{
    qx::Session stSession;
    // The session must still be in the table here, so this has to run before the record is
    // removed; otherwise there is nothing to cancel.
    if (!qx::get_session(pcUserID, &stSession))
        return;
    // A snapshot of the slots in use. Unsubscribing straight from the slots would hold the locks
    // during network waits, and release_subscription takes those same locks. One entry per slot
    // means ulCount cannot run past the end.
    struct
    {
        ULONG ulInstance;
        char szAddress[kAddressSize];
    } astSubs[qx::kMaxSubscriptions];
    size_t ulCount = 0;
    (void)with_slots(stSession, [&](QX_SDK_SUBSCRIBE_SLOT_S(&astSlots)[qx::kMaxSubscriptions]) {
        for (const QX_SDK_SUBSCRIBE_SLOT_S &stSlot : astSlots)
        {
            if (!slot_in_use(stSlot))
                continue;
            astSubs[ulCount].ulInstance = stSlot.ulInstance;
            qx::copy_field(astSubs[ulCount].szAddress, stSlot.szAddress);
            ++ulCount;
        }
    });
    for (size_t i = 0; i < ulCount; ++i)
    {
        Outcome enOutcome;
        (void)unsubscribe(stSession, astSubs[i].ulInstance, astSubs[i].szAddress, qx::kLogoutUnsubscribeTimeout,
                          &enOutcome);
        // With three subscriptions and a silent device this costs one time-out instead of three.
        // After a fault or a refused address the loop goes on, as the next one may still succeed.
        if (enOutcome == Outcome::NoAnswer)
            break; /* the device does not answer: the others would only wait as long */
    }
}

extern "C" {

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_RegAlarmTrapCallBack(QX_SDK_ALARM_TRAP_PF pfAlarmTrapCallBack,
                                                                 const CHAR *pcListenIP, USHORT usListenPort)
{
    if (!pfAlarmTrapCallBack)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pfAlarmTrapCallBack[%p]",
               reinterpret_cast<void *>(pfAlarmTrapCallBack));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // Port 0 is refused only together with a non-empty address; with a null or empty address, any
    // port passes.
    if (pcListenIP && *pcListenIP && usListenPort == 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, usListenPort[%hu]", usListenPort);
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    // A later registration replaces the earlier callback. Null was refused above, so this call
    // cannot clear it. The variable is atomic because other threads can read it during the change.
    gpfAlarmTrapCallBack = pfAlarmTrapCallBack;
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_Subscribe(const CHAR *pcUserID, QX_SDK_SUBSCRIBE_TYPE_E enSubscribeType,
                                                      VOID *pSubscribeParam, ULONG *pulInstance)
{
    if (!pcUserID || !pulInstance)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p], pulInstance[%p]",
               static_cast<const void *>(pcUserID), static_cast<void *>(pulInstance));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    if (qx::lookup_session(pcUserID, &stSession) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    // Tested before the request so that the device is not asked for a subscription that could not
    // be recorded.
    if (!has_free_slot(stSession))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_SUBSCRIBE_FULL, "Subscribe num is full, pcUserID[%s] ", pcUserID);
        return ERR_SDK_SUBSCRIBE_FULL;
    }
    USHORT usServerPort = gusEventServerPort.load();
    // The port becomes part of the consumer address, so without a listening server the device
    // would have nowhere to deliver notifications.
    if (usServerPort == 0)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "event server not listening, pcUserID[%s] ", pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }

    qx::DeviceCall call;
    if (call.open(stSession.stLoginInfo) != ERR_SDK_SUCCEED)
        return ERR_SDK_NO_MEMORY;
    struct soap *soap = call.soap();
    if (QX_SDK_ONVIF_SetUserInfo(&stSession.stLoginInfo, soap) != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "set onvif userinfo fail, pcUserID[%s] ", pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }

    auto *pstFilter = static_cast<wsnt__FilterType *>(QX_SDK_ONVIF_Malloc(soap, sizeof(wsnt__FilterType)));
    auto *pstTopic =
        static_cast<wsnt__TopicExpressionType *>(QX_SDK_ONVIF_Malloc(soap, sizeof(wsnt__TopicExpressionType)));
    auto *pstConsumer =
        static_cast<wsa5__EndpointReferenceType *>(QX_SDK_ONVIF_Malloc(soap, sizeof(wsa5__EndpointReferenceType)));
    char *pcDialect = static_cast<char *>(QX_SDK_ONVIF_Malloc(soap, kDialectSize));
    if (!pstFilter || !pstTopic || !pstConsumer || !pcDialect)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_ONVIF_NO_MEMORY, "malloc memory failed");
        return ERR_SDK_ONVIF_NO_MEMORY;
    }
    switch (enSubscribeType)
    {
    case QX_SDK_SUBSCRIBE_ALARM:
        // Only the presence of the parameter is tested; its contents are not read here.
        if (!pSubscribeParam)
        {
            QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pSubscribeParam[%p]",
                   pSubscribeParam);
            return ERR_SDK_INPUT_PARAM_INVALID;
        }
        qx::copy_text(pcDialect, kDialectSize, qx::kAlarmDialect, kDialectSize, kDialectSize - 1);
        break;
    case QX_SDK_SUBSCRIBE_STATUS:
        qx::copy_text(pcDialect, kDialectSize, qx::kStatusDialect, kDialectSize, kDialectSize - 1);
        break;
    default:
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Subscribe type invalid, enSubscribeType[%d]",
               static_cast<int>(enSubscribeType));
        return ERR_SDK_COMMON_FAIL;
    }

    char szText[kAddressSize];
    // The address the device will send notifications to: this client as the device sees it, with
    // the event server's port.
    qx::make_endpoint(szText, sizeof szText, stSession.szClientIP, sizeof stSession.szClientIP, usServerPort);
    // Has to be copied before szText is reused for the termination time below; otherwise both
    // request fields would share one buffer.
    char *pcConsumer = qx::onvif_copy_text(soap, szText, kAddressSize);

    ULONG aulTime[QUVO_SDK_TM_COUNT] = {0};
    (void)QUVO_SDK_localtime(aulTime);
    qx::event_termination_time(aulTime[QUVO_SDK_TM_YEAR], szText, kTerminationSize);
    char *pcTermination = qx::onvif_copy_text(soap, szText, kTerminationSize);
    if (!pcConsumer || !pcTermination)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_ONVIF_NO_MEMORY, "malloc memory failed");
        return ERR_SDK_ONVIF_NO_MEMORY;
    }
    pstTopic->Dialect = pcDialect;
    pstFilter->wsnt__TopicExpression = pstTopic;
    pstConsumer->wsa5__Address = pcConsumer;

    _wsnt__Subscribe stRequest;
    stRequest.wsnt__ConsumerReference = pstConsumer;
    stRequest.wsnt__Filter = pstFilter;
    stRequest.wsnt__InitialTerminationTime = pcTermination;
    _wsnt__SubscribeResponse stAnswer;

    (void)soap_call___wsnt__Subscribe(soap, call.endpoint(), &stRequest, &stAnswer);
    ULONG ulRet = QX_SDK_ONVIF_GetErrorNum(soap);
    if (ulRet != ERR_SDK_SUCCEED)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ulRet, "soap_call___tes_np__Subscribe fail");
        // The specific code goes to the log only; the caller gets the general failure whatever the
        // device reported.
        return ERR_SDK_COMMON_FAIL;
    }
    // Starts out empty so that a missing reference, a missing address and an empty address all end
    // in the same check below.
    char szAddress[kAddressSize] = {0};
    if (stAnswer.wsnt__SubscriptionReference && stAnswer.wsnt__SubscriptionReference->wsa5__Address)
    {
        const char *pcAnswer = stAnswer.wsnt__SubscriptionReference->wsa5__Address;
        qx::copy_string(szAddress, pcAnswer);
    }
    if (!szAddress[0])
    {
        /* no address: no notification could be told apart and no Unsubscribe sent */
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_COMMON_FAIL, "Subscribe answer holds no subscription address, pcUserID[%s] ",
               pcUserID);
        return ERR_SDK_COMMON_FAIL;
    }

    // A local copy, so the caller's value stays untouched if recording fails.
    ULONG ulInstance = *pulInstance;
    // Can fail although a free slot was seen earlier: during the exchange another thread may have
    // taken the last one, or the session may have logged out. Both are reported as full.
    if (!record_subscription(stSession, szAddress, static_cast<ULONG>(enSubscribeType), &ulInstance))
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_SUBSCRIBE_FULL, "Subscribe num is full, pcUserID[%s] ", pcUserID);
        return ERR_SDK_SUBSCRIBE_FULL;
    }
    *pulInstance = ulInstance;
    return ERR_SDK_SUCCEED;
}

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_Unsubsribe(const CHAR *pcUserID, ULONG ulInstance)
{
    if (!pcUserID)
    {
        QX_LOG(QX_SDK_LOG_ERROR, ERR_SDK_INPUT_PARAM_INVALID, "input param invalid, pcUserID[%p]",
               static_cast<const void *>(pcUserID));
        return ERR_SDK_INPUT_PARAM_INVALID;
    }
    qx::Session stSession;
    if (qx::lookup_session(pcUserID, &stSession) != ERR_SDK_SUCCEED)
        return ERR_SDK_USER_NOT_EXIST;
    char szAddress[kAddressSize];
    // An unknown instance counts as success, so unsubscribing twice is harmless: the second call
    // finds no slot and sends nothing.
    if (!find_subscription(stSession, ulInstance, szAddress))
    {
        QX_LOG(QX_SDK_LOG_INFO, 0, "no need to unsubscribe, ulInstance[%lu] ", static_cast<unsigned long>(ulInstance));
        return ERR_SDK_SUCCEED;
    }
    Outcome enOutcome;
    // Time-out 0 selects kDefaultTimeoutSeconds, unlike the shorter one at logout. The outcome is
    // not needed, since the error code goes straight to the caller.
    return unsubscribe(stSession, ulInstance, szAddress, 0, &enOutcome);
}

} /* extern "C" */
