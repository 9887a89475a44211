/*
 * qx_sdk_ipc: the IS ports of a device, the terminals on each port, their sensors with
 * the linked actions, the RFID names and the sensor status list.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_IS_H
#define QX_SDK_TYPES_SYS_IS_H

#include "qx_sdk_types_iva.h"

/* The state and type of one IS port ("QUVO-QX-IS-PORT-TYPE-S", sent and received) */
typedef struct QUVO_QX_IS_PORT_TYPE_S
{
    ULONG ulState; /* state of the port */
    ULONG ulPortId; /* number of the port */
    ULONG ulType; /* type of the port */
    ULONG ulWorkType; /* work type of the port */
} QUVO_QX_IS_PORT_TYPE_S;

/* One sensor of a terminal; the item type of astSensor in QUVO_QX_IS_TERMINAL_INFO_S ("QUVO-QX-IS-SENSOR-INFO-S", sent
 * and received) */
typedef struct QUVO_QX_IS_SENSOR_INFO_S
{
    BOOL_T bValid; /* entry in use */
    ULONG ulStatus; /* status of the sensor */
    CHAR szIdentify[64]; /* identifier of the sensor, as text */
    ULONG ulType; /* type of the sensor */
    BOOL_T bDelete; /* sensor to be deleted */
    ULONG ulOffLineCnt; /* offline count */
    QUVO_QX_IVA_RULE_LINKAGE_S stLinkage; /* actions linked to the sensor */
} QUVO_QX_IS_SENSOR_INFO_S;

/* One terminal on an IS port with its sensors; the item type of astTerminalInfo in QUVO_QX_IS_INFO_S
 * ("QUVO-QX-IS-TERMINAL-INFO-S", sent and received) */
typedef struct QUVO_QX_IS_TERMINAL_INFO_S
{
    BOOL_T bValid; /* entry in use */
    CHAR szIdentifyAddr[64]; /* identifying address of the terminal, as text */
    QUVO_QX_IS_SENSOR_INFO_S astSensor[5]; /* the terminal's sensors */
} QUVO_QX_IS_TERMINAL_INFO_S;

/* The terminals of one IS port; the member stISInfo of QUVO_QX_IS_PORT_INFO_S ("QUVO-QX-IS-INFO-S", sent and received)
 */
typedef struct QUVO_QX_IS_INFO_S
{
    ULONG ulNum; /* number of terminals */
    QUVO_QX_IS_TERMINAL_INFO_S astTerminalInfo[10]; /* the terminals */
} QUVO_QX_IS_INFO_S;

/* One IS port with its terminals and their sensors ("QUVO-QX-IS-PORT-INFO-S", sent and received) */
typedef struct QUVO_QX_IS_PORT_INFO_S
{
    QUVO_QX_IS_PORT_TYPE_S stPortTypeInfo; /* the port */
    QUVO_QX_IS_INFO_S stISInfo; /* its terminals */
} QUVO_QX_IS_PORT_INFO_S;

/* The state of all IS ports, the answer element of "SDK-GetIsPortsStat" ("QUVO-QX-PORTS-STAT-S", received only) */
typedef struct QUVO_QX_PORTS_STAT_S
{
    QUVO_QX_IS_PORT_TYPE_S astPortTypeInfo[10]; /* one entry per port */
} QUVO_QX_PORTS_STAT_S;

/* The status of one sensor; the item type of astSensorInfo in QUVO_QX_IS_OSD_ALL_CFG_S ("QUVO-QX-IS-SENSOR-STATUS-S",
 * received only) */
typedef struct QUVO_QX_IS_SENSOR_STATUS_S
{
    BOOL_T bStatus; /* status of the sensor */
    CHAR szIdentify[64]; /* identifier of the sensor, as text */
} QUVO_QX_IS_SENSOR_STATUS_S;

/* The status of all sensors, the answer element of "SDK-GetIsStatus" ("QUVO-QX-IS-OSD-ALL-CFG-S", received only) */
typedef struct QUVO_QX_IS_OSD_ALL_CFG_S
{
    QUVO_QX_IS_SENSOR_STATUS_S astSensorInfo[50]; /* one entry per sensor */
} QUVO_QX_IS_OSD_ALL_CFG_S;

/* The name given to one RFID identifier; the item type of astRfidName in QUVO_QX_IS_CFG_EX_S ("QUVO-QX-IS-RFID-NAME-S",
 * sent and received) */
typedef struct QUVO_QX_IS_RFID_NAME_S
{
    BOOL_T bValid; /* entry in use */
    ULONG ulIdentify; /* the identifier */
    CHAR szName[64]; /* its name */
} QUVO_QX_IS_RFID_NAME_S;

/* The RFID names and the RFID attenuation ("QUVO-QX-IS-CFG-EX-S", sent and received) */
typedef struct QUVO_QX_IS_CFG_EX_S
{
    QUVO_QX_IS_RFID_NAME_S astRfidName[10]; /* the names */
    ULONG ulRFIDAttenuation; /* RFID attenuation */
} QUVO_QX_IS_CFG_EX_S;

#endif
