/*
 * soapcpp2 side of the radar entry QUVO_QX_RADAR_INFO_S, whose serializers are
 * hand-written (schema/types/qx_radar_info.cpp).
 *
 * The entry holds nothing but a union. The reader that soapcpp2 generates for such a
 * structure, used for an array item, never consumes the item's end tag: every later
 * item and field of the answer would be lost without an error. An unused entry is also
 * sent as an empty item, which that reader cannot take.
 */
extern typedef struct QUVO_QX_RADAR_INFO_S QUVO_QX_RADAR_INFO_S_;
