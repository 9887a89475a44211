/*
 * qx_sdk_ipc: the BNEQ servers with their DNS servers, and the extended FTP upload
 * settings with their advanced picture naming.
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_SERVER_H
#define QX_SDK_TYPES_SYS_SERVER_H

#include "qx_sdk_types_iva.h"

/* One BNEQ server; the item type of astBNEQServerNum in QUVO_QX_BNEQ_SERVER_NUM_S ("QUVO-QX-BNEQ-SERVER-CFG-S", sent
 * and received) */
typedef struct QUVO_QX_BNEQ_SERVER_CFG_S
{
    ULONG ulServerID; /* number of the server */
    BOOL_T bEnable; /* server switched on */
    CHAR szBNEQSerial[20]; /* BNEQ serial text */
    QUVO_QX_ADDR_S stServerAddr; /* address and port of the server */
    QUVO_QX_DNS_SERVER_CFG_S stDNSServerCfg; /* DNS servers */
} QUVO_QX_BNEQ_SERVER_CFG_S;

/* The five BNEQ server entries of a device ("QUVO-QX-BNEQ-SERVER-NUM-S", sent and received) */
typedef struct QUVO_QX_BNEQ_SERVER_NUM_S
{
    QUVO_QX_BNEQ_SERVER_CFG_S astBNEQServerNum[5]; /* the servers */
} QUVO_QX_BNEQ_SERVER_NUM_S;

/* The extended FTP upload settings ("QX-SDK-FTP-CFG-S", sent and received) */
typedef struct QX_SDK_FTP_CFG_S
{
    BOOL_T bAdvance; /* advanced picture naming on */
    QUVO_QX_FTP_BASE_CFG_S stFTPBaseCfg; /* server, account and device naming */
    QUVO_QX_FTP_PIC_NAME_S stFTPPicName; /* naming rule of uploaded pictures */
    QUVO_QX_FTP_PIC_NAME_S stFTPEPPicName; /* naming rule of uploaded EP pictures */
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPPhotoPath[3]; /* path rules of uploaded pictures */
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPEPPhotoPath[3]; /* path rules of uploaded EP pictures */
    ULONG ulNum; /* number of advanced naming entries */
    int __sizeFTPPicNameAdvanceCfg; /* entries in pstFTPPicNameAdvanceCfg (not on the wire) */
    QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S *pstFTPPicNameAdvanceCfg; /* the advanced naming entries; count in ulNum */
} QX_SDK_FTP_CFG_S;

#endif
