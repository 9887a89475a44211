/*
 * qx_sdk_ipc: serial ports, the forwarding of serial-port data over the network and the
 * multi-camera link.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_SERIAL_H
#define QX_SDK_TYPES_SYS_SERIAL_H

#include "qx_sdk_types_base.h"

/* The line settings of a serial port; the member stSerialParam of QUVO_QX_SERIAL_CFG_S ("QUVO-QX-SERIAL-PARAM-S", sent
 * and received) */
typedef struct QUVO_QX_SERIAL_PARAM_S
{
    ULONG ulBaudRate; /* baud rate */
    UCHAR ucDataBit; /* data bits */
    UCHAR ucStopBit; /* stop bits */
    UCHAR ucParity; /* parity */
    UCHAR ucFlowcontrol; /* flow control */
} QUVO_QX_SERIAL_PARAM_S;

/* The settings of one serial port ("QUVO-QX-SERIAL-CFG-S", sent and received) */
typedef struct QUVO_QX_SERIAL_CFG_S
{
    ULONG ulSerialType; /* type of the serial port */
    ULONG ulSerialMode; /* mode of the serial port */
    QUVO_QX_SERIAL_PARAM_S stSerialParam; /* line settings */
} QUVO_QX_SERIAL_CFG_S;

/* One entry of the serial-port list; the item type of astSingSerialCfg in QUVO_QX_MULTI_SERIAL_CFG_S
 * ("QUVO-QX-SING-SERIAL-CFG-S", sent and received) */
typedef struct QUVO_QX_SING_SERIAL_CFG_S
{
    ULONG ulChannelID; /* channel number of the entry */
    QUVO_QX_SERIAL_CFG_S stSerialCfg; /* settings of that serial port */
} QUVO_QX_SING_SERIAL_CFG_S;

/* The settings of all serial ports of a device in one structure ("QUVO-QX-MULTI-SERIAL-CFG-S", sent and received) */
typedef struct QUVO_QX_MULTI_SERIAL_CFG_S
{
    ULONG ulSerialNum; /* number of serial ports described */
    QUVO_QX_SING_SERIAL_CFG_S astSingSerialCfg[20]; /* one entry per serial port */
} QUVO_QX_MULTI_SERIAL_CFG_S;

/* The forwarding of one serial port's data over the network: which serial port, whether forwarding is on, its transport
 * mode, and the two end points ("QUVO-QX-TRANSPORT-CFG-S", sent and received) */
typedef struct QUVO_QX_TRANSPORT_CFG_S
{
    ULONG ulSerialID; /* number of the serial port */
    ULONG ulEnable; /* whether forwarding is switched on */
    ULONG ulTransMode; /* transport mode */
    QUVO_QX_ADDR_S stPeerAddr; /* address and port of the peer */
    QUVO_QX_ADDR_S stLocalAddr; /* local address and port */
} QUVO_QX_TRANSPORT_CFG_S;

/* One entry of the transport list; the item type of astSingTransPortCfg in QUVO_QX_MULTI_TRANSPORT_CFG_S
 * ("QUVO-QX-SING-TRANSPORT-CFG-S", sent and received) */
typedef struct QUVO_QX_SING_TRANSPORT_CFG_S
{
    ULONG ulChannelID; /* channel number of the entry */
    QUVO_QX_TRANSPORT_CFG_S stTransPortCfg; /* the forwarding settings */
} QUVO_QX_SING_TRANSPORT_CFG_S;

/* All forwarding settings of a device in one structure ("QUVO-QX-MULTI-TRANSPORT-CFG-S", sent and received) */
typedef struct QUVO_QX_MULTI_TRANSPORT_CFG_S
{
    ULONG ulTransPortNum; /* number of forwarding entries described */
    QUVO_QX_SING_TRANSPORT_CFG_S astSingTransPortCfg[20]; /* one entry per forwarding */
} QUVO_QX_MULTI_TRANSPORT_CFG_S;

/* The link to one peer camera of the multi-camera settings; the item type of astSingCamareParam in
 * QUVO_QX_MULTI_CAMARE_CFG_S ("QUVO-QX-MCC-TRANSPORT-CFG-S", sent and received) */
typedef struct QUVO_QX_MCC_TRANSPORT_CFG_S
{
    ULONG ulTransportEnable; /* whether the transport to the peer is switched on */
    QUVO_QX_ADDR_S stPeerAddr; /* address and port of the peer camera */
} QUVO_QX_MCC_TRANSPORT_CFG_S;

/* The multi-camera (MCC) settings of a device ("QUVO-QX-MULTI-CAMARE-CFG-S", sent and received) */
typedef struct QUVO_QX_MULTI_CAMARE_CFG_S
{
    ULONG ulDevConNum; /* number of device connections */
    ULONG ulTransMode; /* transport mode */
    QUVO_QX_ADDR_S stLocalAddr; /* local address and port */
    QUVO_QX_MCC_TRANSPORT_CFG_S astSingCamareParam[1]; /* the link to the peer camera; one entry */
} QUVO_QX_MULTI_CAMARE_CFG_S;

#endif
