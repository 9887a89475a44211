/*
 * soapcpp2 interface of the WS-BaseNotification messages of the event client:
 * Subscribe and Unsubscribe as a client, Notify as the consumer.
 *
 * Only what the library writes or reads is declared. Every member is optional: the
 * readers skip what is not declared here, and a part that is missing arrives as NULL
 * for the handler to judge. No operation is declared: Subscribe and Unsubscribe are sent
 * by the library's one call engine through the thin calls of their rows of the operation
 * table (schema/operations/operations.tbl), and the consumer reads Notify with the
 * element readers.
 */

#import "qx_onvif_ws.h"

/* ------------------------------------------------------------------------- */
/* ONVIF event message                                                        */
/* ------------------------------------------------------------------------- */

struct _tt__ItemList_SimpleItem
{
    @char *Name 0;
    @char *Value 0;
};

struct tt__ItemList
{
    $int __sizeSimpleItem 0;
    struct _tt__ItemList_SimpleItem *tt__SimpleItem 0;
};

struct _tt__Message
{
    struct tt__ItemList *tt__Source 0;
    struct tt__ItemList *tt__Data 0;
    @char *UtcTime 0; /* xsd:dateTime, converted by the handler: a malformed time is no parse failure */
};

/* ------------------------------------------------------------------------- */
/* WS-BaseNotification 1.3                                                    */
/* ------------------------------------------------------------------------- */

/* A topic: the dialect and the topic text, kept exactly as it came. */
struct wsnt__TopicExpressionType
{
    _XML __mixed 0;
    @xsd__anyURI Dialect 0;
};

struct wsnt__FilterType
{
    struct wsnt__TopicExpressionType *wsnt__TopicExpression 0;
};

struct _wsnt__Subscribe
{
    struct wsa5__EndpointReferenceType *wsnt__ConsumerReference 0;
    struct wsnt__FilterType *wsnt__Filter 0;
    char *wsnt__InitialTerminationTime 0;
};

struct _wsnt__SubscribeResponse
{
    struct wsa5__EndpointReferenceType *wsnt__SubscriptionReference 0;
};

struct _wsnt__Unsubscribe
{
};

struct _wsnt__UnsubscribeResponse
{
};

struct _wsnt__NotificationMessageHolderType_Message
{
    struct _tt__Message *tt__Message 0;
};

struct wsnt__NotificationMessageHolderType
{
    struct wsa5__EndpointReferenceType *wsnt__SubscriptionReference 0;
    struct wsnt__TopicExpressionType *wsnt__Topic 0;
    struct wsa5__EndpointReferenceType *wsnt__ProducerReference 0;
    struct _wsnt__NotificationMessageHolderType_Message *wsnt__Message 0;
};

struct _wsnt__Notify
{
    $int __sizeNotificationMessage 0;
    struct wsnt__NotificationMessageHolderType *wsnt__NotificationMessage 0;
};
