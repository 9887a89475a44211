/*
 * Included first by the generated schema bindings (through the soapcpp2 view).
 *
 * It brings in the toolkit runtime and the public type declarations that the
 * generated serializers work on, and routes three runtime calls of the generated
 * code to versions that give the device's wire form:
 *   soap_array_begin_out  fixed arrays carry xsi:type="SOAP-ENC:Array" before arrayType;
 *   soap_match_tag        the "is this a SOAP-ENV element" test keeps comparing namespaces
 *                         while element names are matched without them;
 *   soap_outstring        text escapes CR and LF and passes every other byte unchanged;
 *   soap_instring         a SOAP 1.2 fault subcode value is read as the device's text: the
 *                         device's fault texts hold blanks ("SOAP-ENC:sdk user invalid")
 *                         that a QName reading would break apart.
 */
#ifndef QX_SOAP_GLUE_H
#define QX_SOAP_GLUE_H

#include "stdsoap2.h"
#include "qx_sdk_ipc_types.h"
#include "qx_soap_unions.h"

int qx_array_begin_out(struct soap *soap, const char *tag, int id, const char *type, const char *offset);
int qx_match_tag(struct soap *soap, const char *tag1, const char *tag2);
int qx_outstring(struct soap *soap, const char *tag, int id, char *const *p, const char *type, int n);
char **qx_instring(struct soap *soap, const char *tag, char **p, const char *type, int t, int flag, long minlen,
                   long maxlen, const char *pattern);

#define soap_array_begin_out qx_array_begin_out
#define soap_match_tag qx_match_tag
#define soap_outstring qx_outstring
#define soap_instring qx_instring

#endif
