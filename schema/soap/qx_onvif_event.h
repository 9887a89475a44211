/*
 * soapcpp2 interface of the standard messages the library speaks beside its private
 * schema: the SOAP header with its WS-Security UsernameToken and WS-Addressing fields
 * (one header for every message of the library), and the WS-BaseNotification messages
 * of the event client: Subscribe and Unsubscribe as a client, Notify as the consumer.
 *
 * Only what the library writes or reads is declared. Every member is optional: the
 * readers skip what is not declared here, and a part that is missing arrives as NULL
 * for the handler to judge. No operation is declared: the messages are sent by the
 * library's one call engine and the consumer reads Notify with the element readers.
 *
 * The prefixes are those of the library's namespace table (schema/qx_namespaces.cpp).
 */

//gsoap wsa5 schema namespace: http://www.w3.org/2005/08/addressing
//gsoap wsa5 schema elementForm: qualified
//gsoap wsa5 schema attributeForm: unqualified
//gsoap wsnt schema namespace: http://docs.oasis-open.org/wsn/b-2
//gsoap wsnt schema elementForm: qualified
//gsoap wsnt schema attributeForm: unqualified
//gsoap tt schema namespace: http://www.onvif.org/ver10/schema
//gsoap tt schema elementForm: qualified
//gsoap tt schema attributeForm: unqualified
//gsoap wsse schema namespace: http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd
//gsoap wsse schema elementForm: qualified
//gsoap wsse schema attributeForm: unqualified
//gsoap wsu schema namespace: http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd
//gsoap wsu schema elementForm: qualified
//gsoap wsu schema attributeForm: unqualified

typedef char *xsd__anyURI;

/* ------------------------------------------------------------------------- */
/* WS-Addressing 1.0                                                          */
/* ------------------------------------------------------------------------- */

struct wsa5__EndpointReferenceType
{
    char *wsa5__Address 0;
};

/* ------------------------------------------------------------------------- */
/* WS-Security 1.0: the UsernameToken                                         */
/* ------------------------------------------------------------------------- */

struct _wsse__Password
{
    char *__item;
    @char *Type 0;
};

struct wsse__EncodedString
{
    char *__item;
    @char *EncodingType 0;
};

struct _wsse__UsernameToken
{
    char *wsse__Username 0;
    struct _wsse__Password *wsse__Password 0;
    struct wsse__EncodedString *wsse__Nonce 0;
    char *wsu__Created 0;
    @char *wsu__Id 0;
};

struct _wsse__Security
{
    struct _wsse__UsernameToken *wsse__UsernameToken 0;
};

/* The header of every message. Requests carry the UsernameToken of their session; the
 * WS-Addressing fields are read on incoming notifications (devices send them with
 * mustUnderstand) and never sent. */
mutable struct SOAP_ENV__Header
{
    mustUnderstand struct _wsse__Security *wsse__Security 0;
    char *wsa5__MessageID 0;
    char *wsa5__RelatesTo 0;
    struct wsa5__EndpointReferenceType *wsa5__From 0;
    struct wsa5__EndpointReferenceType *wsa5__ReplyTo 0;
    struct wsa5__EndpointReferenceType *wsa5__FaultTo 0;
    char *wsa5__To 0;
    char *wsa5__Action 0;
};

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
