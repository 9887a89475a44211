/*
 * soapcpp2 interface of the WS-* parts that every ONVIF and event message of the library
 * shares: the one SOAP header of the library's messages, with its WS-Security
 * UsernameToken and WS-Addressing fields, and the schema namespaces of the ONVIF and
 * WS-* declarations. The ONVIF messages (qx_onvif_device.h) and the event messages
 * (qx_onvif_event.h) import it; soapcpp2 reads it once.
 *
 * Only what the library writes or reads is declared, every member optional. The
 * prefixes are those of the library's namespace table (schema/qx_namespaces.cpp).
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
