/*
 * Runtime adjustments of the toolkit that give the device's wire form; the generated
 * bindings reach them through the redirections of qx_soap_glue.h.
 */
#include <cstring>

#include "soapH.h"

#undef soap_array_begin_out
#undef soap_match_tag
#undef soap_outstring
#undef soap_instring

/* Start tag of a fixed array: xsi:type="SOAP-ENC:Array" first, then the arrayType. */
int qx_array_begin_out(struct soap *soap, const char *tag, int id, const char *type, const char *offset)
{
    if (!type || !*type || soap->version == 0)
        return soap_element_begin_out(soap, tag, id, NULL);
    if (soap_element(soap, tag, id, "SOAP-ENC:Array"))
        return soap->error;
    if (offset && soap_attribute(soap, "SOAP-ENC:offset", offset))
        return soap->error;
    if (soap_attribute(soap, "SOAP-ENC:arrayType", type))
        return soap->error;
    return soap_element_start_end_out(soap, NULL);
}

/* Element names are matched by local name (the contexts read with SOAP_XML_IGNORENS), but
 * the generated test that refuses to skip envelope elements, a match against the bare
 * prefix "SOAP-ENV:", must still compare namespaces: otherwise every prefixed element
 * that a reader does not know would be taken for an envelope element. */
int qx_match_tag(struct soap *soap, const char *tag1, const char *tag2)
{
    if (tag2)
    {
        size_t n = std::strlen(tag2);
        if (n > 0 && tag2[n - 1] == ':' && (soap->mode & SOAP_XML_IGNORENS))
        {
            soap_mode mode = soap->mode;
            soap->mode &= ~SOAP_XML_IGNORENS;
            int err = soap_match_tag(soap, tag1, tag2);
            soap->mode = mode;
            return err;
        }
    }
    return soap_match_tag(soap, tag1, tag2);
}

/* Text: "&", "<" and ">" escaped, CR and LF as character references, every other byte
 * (tab, quotation mark, bytes from 0x80 up) unchanged. NULL writes nothing. */
int qx_outstring(struct soap *soap, const char *tag, int id, char *const *p, const char *type, int n)
{
    if (!p || !*p)
        return soap_element_null(soap, tag, id, type);
    id = soap_element_id(soap, tag, id, *p, NULL, 0, type, n, NULL);
    if (id < 0)
        return soap->error;
    if (soap_element_begin_out(soap, tag, id, type))
        return soap->error;
    const char *s = *p;
    const char *run = s;
    for (; *s; ++s)
    {
        const char *esc = nullptr;
        switch (*s)
        {
        case '&': esc = "&amp;"; break;
        case '<': esc = "&lt;"; break;
        case '>': esc = "&gt;"; break;
        case '\r': esc = "&#xD;"; break;
        case '\n': esc = "&#xA;"; break;
        default: break;
        }
        if (!esc)
            continue;
        if (s > run && soap_send_raw(soap, run, static_cast<size_t>(s - run)))
            return soap->error;
        if (soap_send(soap, esc))
            return soap->error;
        run = s + 1;
    }
    if (s > run && soap_send_raw(soap, run, static_cast<size_t>(s - run)))
        return soap->error;
    return soap_element_end_out(soap, tag);
}

/* The SOAP 1.2 fault subcode value is read as the text the device sent (entities and
 * quotes decoded, blanks inside kept, blanks around it dropped); a value that is one
 * QName still has its prefix mapped to the namespace table's prefix for its URI. Every
 * other text goes through the runtime's own reader. */
char **qx_instring(struct soap *soap, const char *tag, char **p, const char *type, int t, int flag, long minlen,
                   long maxlen, const char *pattern)
{
    if (flag != 2 || !tag || std::strcmp(tag, "SOAP-ENV:Value") != 0)
        return soap_instring(soap, tag, p, type, t, flag, minlen, maxlen, pattern);
    p = soap_instring(soap, tag, p, type, t, 1, minlen, maxlen, pattern);
    if (!p || !*p)
        return p;
    char *text = *p;
    while (*text && static_cast<unsigned char>(*text) <= ' ')
        ++text;
    size_t n = std::strlen(text);
    while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= ' ')
        text[--n] = '\0';
    *p = text;
    if (!std::strpbrk(text, " \t\r\n") && std::strchr(text, ':'))
    {
        char *qname = NULL;
        if (soap_s2QName(soap, text, &qname, 0, -1, NULL))
            return NULL;
        *p = qname;
    }
    return p;
}
