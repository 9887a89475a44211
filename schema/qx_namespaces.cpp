/*
 * The namespace table that every message of the library declares on its Envelope,
 * all rows, in this order. The private schema itself has no namespace; the other rows
 * serve the attachment, WS-* and ONVIF messages.
 */
#include "qx_namespaces.h"

#include "stdsoap2.h"

namespace qx
{
const struct Namespace kNamespaces[] = {
    {"SOAP-ENV", "http://schemas.xmlsoap.org/soap/envelope/", "http://www.w3.org/*/soap-envelope", NULL},
    {"SOAP-ENC", "http://schemas.xmlsoap.org/soap/encoding/", "http://www.w3.org/*/soap-encoding", NULL},
    {"xsi", "http://www.w3.org/2001/XMLSchema-instance", "http://www.w3.org/*/XMLSchema-instance", NULL},
    {"xsd", "http://www.w3.org/2001/XMLSchema", "http://www.w3.org/*/XMLSchema", NULL},
    {"xop", "http://www.w3.org/2004/08/xop/include", NULL, NULL},
    {"xmime4", "http://www.w3.org/2004/11/xmlmime", NULL, NULL},
    {"wsa5", "http://www.w3.org/2005/08/addressing", "http://schemas.xmlsoap.org/ws/2004/08/addressing", NULL},
    {"wsrf-bf", "http://docs.oasis-open.org/wsrf/bf-2", NULL, NULL},
    {"wstop", "http://docs.oasis-open.org/wsn/t-1", NULL, NULL},
    {"wsrf-r", "http://docs.oasis-open.org/wsrf/r-2", NULL, NULL},
    {"tes-e", "http://www.onvif.org/ver10/events/wsdl/EventBinding", NULL, NULL},
    {"tev", "http://www.onvif.org/ver10/events/wsdl", NULL, NULL},
    {"tes-nc", "http://www.onvif.org/ver10/events/wsdl/NotificationConsumerBinding", NULL, NULL},
    {"tes-np", "http://www.onvif.org/ver10/events/wsdl/NotificationProducerBinding", NULL, NULL},
    {"tes-sm", "http://www.onvif.org/ver10/events/wsdl/SubscriptionManagerBinding", NULL, NULL},
    {"xmime", "http://www.w3.org/2004/06/xmlmime", NULL, NULL},
    {"tt", "http://www.onvif.org/ver10/schema", NULL, NULL},
    {"wsnt", "http://docs.oasis-open.org/wsn/b-2", NULL, NULL},
    {"tds", "http://www.onvif.org/ver10/device/wsdl", NULL, NULL},
    {"timg", "http://www.onvif.org/ver20/imaging/wsdl", NULL, NULL},
    {"tmd", "http://www.onvif.org/ver10/deviceIO/wsdl", NULL, NULL},
    {"tptz", "http://www.onvif.org/ver20/ptz/wsdl", NULL, NULL},
    {"trt", "http://www.onvif.org/ver10/media/wsdl", NULL, NULL},
    {"wsse", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd", NULL, NULL},
    {"wsu", "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd", NULL, NULL},
    {"ter", "http://www.onvif.org/ver10/error", NULL, NULL},
    {"tns1", "http://www.onvif.org/ver10/topics", NULL, NULL},
    {"tan", "http://www.onvif.org/ver20/analytics/wsdl", NULL, NULL},
    {"tan-ae", "http://www.onvif.org/ver20/analytics/wsdl/AnalyticsEngineBinding", NULL, NULL},
    {"tan-re", "http://www.onvif.org/ver20/analytics/wsdl/RuleEngineBinding", NULL, NULL},
    {"trc", "http://www.onvif.org/ver10/recording/wsdl", NULL, NULL},
    {"trp", "http://www.onvif.org/ver10/replay/wsdl", NULL, NULL},
    {"tse", "http://www.onvif.org/ver10/search/wsdl", NULL, NULL},
    {"tpl", "http://www.onvif.org/ver10/plus/wsdl", NULL, NULL},
    {"tplt", "http://www.onvif.org/ver10/plus/schema", NULL, NULL},
    {NULL, NULL, NULL, NULL}};
} // namespace qx
