/*
 * Serializers of the radar entry QUVO_QX_RADAR_INFO_S: the five items of astRadarInfo
 * in QUVO_QX_RADAR_CFG_S. The entry is nothing but its union; soapcpp2 takes these
 * functions for the binding QUVO_QX_RADAR_INFO_S_ (schema/soap/qx_radar_info.h).
 *
 * Writing: an "item" holding "stRadarC" when the selector is 1, an empty item otherwise.
 * Reading, one item at a time, each closed whatever it holds:
 *   no child element (either empty form, or text only)   selector 0, next item;
 *   first child element "stRadarC"                        selector 1, the rest skipped;
 *   any other first child element                         the answer fails (tag mismatch).
 */
#include "soapH.h"

namespace
{
/* One-shot refusal to skip the element at hand (see refuse_item). */
int refuse_skip_once(struct soap *soap, const char *)
{
    soap->fignore = NULL;
    return SOAP_TAG_MISMATCH;
}

/* The item's first child is a foreign element. A tag mismatch from a field reader means
 * "not this field" to the generated container, which would then go on reading inside
 * the item as if it were its own content. So no field may take the element (`other`
 * makes every start-tag match fail) and skipping it fails: the mismatch reaches the
 * container's caller. */
struct QUVO_QX_RADAR_INFO_S *refuse_item(struct soap *soap)
{
    soap->other = 1;
    *soap->id = '\0'; /* skipped as it stands, not looked up as a reference */
    if (!soap->fignore)
        soap->fignore = refuse_skip_once;
    soap->error = SOAP_TAG_MISMATCH;
    return NULL;
}
} // namespace

void soap_default_QUVO_QX_RADAR_INFO_S_(struct soap *, struct QUVO_QX_RADAR_INFO_S *a)
{
    a->lUnionSelector = 0; /* the union's storage is left as it is */
}

void soap_serialize_QUVO_QX_RADAR_INFO_S_(struct soap *soap, const struct QUVO_QX_RADAR_INFO_S *a)
{
    soap_serialize_QUVO_QX_RADAR_INFO_U(soap, a->lUnionSelector, &a->unParam);
}

int soap_out_QUVO_QX_RADAR_INFO_S_(struct soap *soap, const char *tag, int id, const struct QUVO_QX_RADAR_INFO_S *a,
                                   const char *type)
{
    if (soap_element_begin_out(soap, tag, soap_embedded_id(soap, id, a, SOAP_TYPE_QUVO_QX_RADAR_INFO_S_), type) ||
        soap_out_QUVO_QX_RADAR_INFO_U(soap, a->lUnionSelector, &a->unParam))
        return soap->error;
    return soap_element_end_out(soap, tag);
}

struct QUVO_QX_RADAR_INFO_S *soap_in_QUVO_QX_RADAR_INFO_S_(struct soap *soap, const char *tag,
                                                          struct QUVO_QX_RADAR_INFO_S *a, const char *type)
{
    if (soap_element_begin_in(soap, tag, 0, type))
        return NULL;
    a = static_cast<struct QUVO_QX_RADAR_INFO_S *>(soap_id_enter(soap, soap->id, a, SOAP_TYPE_QUVO_QX_RADAR_INFO_S_,
                                                                 sizeof(struct QUVO_QX_RADAR_INFO_S), NULL, NULL,
                                                                 NULL, NULL));
    if (!a)
        return NULL;
    soap_default_QUVO_QX_RADAR_INFO_S_(soap, a);
    if (!soap->body)
        return a; /* <item/> */
    if (!soap_in_QUVO_QX_RADAR_INFO_U(soap, &a->lUnionSelector, &a->unParam))
    {
        if (soap->error == SOAP_TAG_MISMATCH)
            return refuse_item(soap);
        if (soap->error != SOAP_NO_TAG)
            return NULL; /* a malformed stRadarC */
        soap->error = SOAP_OK; /* no child element */
    }
    if (soap_element_end_in(soap, tag)) /* passes over whatever else the item holds */
        return NULL;
    return a;
}

