/*
 * Gives the number of bytes behind the data pointer of a status report, so that
 * EventSink::on_report can copy the data while the callback still runs.
 */
#include "event_fixture.h"

size_t status_data_size(ULONG type)
{
    switch (type)
    {
    case QX_SDK_STATUS_PTZ: return sizeof(QUVO_QX_PTZ_STATUS_S);
    case QX_SDK_STATUS_COM_OSD: return QX_SDK_COM_OSD_LEN;
    case QX_SDK_STATUS_COIL: return sizeof(QUVO_QX_COIL_STATE_S) * QX_SDK_COIL_STATE_NUM;
    case QX_SDK_STATUS_TRAFFIC_LIGHT_COLOUR: return QX_SDK_TRAFFIC_LIGHT_COLOUR_NUM;
    case QX_SDK_STATUS_IVA_ILLEGAL_DETECT: return sizeof(QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S);
    case QX_SDK_STATUS_IVA_PARK: return sizeof(QUVO_QX_PARK_STATUS_S);
    case QX_SDK_STATUS_IVA_PARK_ALARM: return sizeof(QUVO_QX_PARK_ALARM_S);
    case QX_SDK_STATUS_IVA_PERSON_COUNT: return sizeof(QUVO_QX_PERSON_COUNT_INFO_S);
    case QX_SDK_STATUS_TRAFFIC_PARAM: return sizeof(QUVO_QX_TRAFFIC_PARA_RSLT_S);
    case QX_SDK_STATUS_VEHICLE_QUEUE_LEN: return sizeof(QUVO_QX_VEHICLE_QUEUE_LEN_S);
    // A type without a case counts as one ULONG, so a type with a larger record needs its own case
    // or its recorded copy is cut short.
    default: return sizeof(ULONG);
    }
}
