/*
 * qx_sdk_ipc: the network interface, ports, SNMPv3, HTTPS, the ZEB tunnel, static ARP,
 * the IP filter, the running state, NTP, daylight saving and system time, the operation
 * log, FTP upload, network detection, DDNS, UPnP, WiFi, syslog, client time
 * synchronisation and the management, remote-control and KZ servers.
 *
 * Wire types of the private schema: fields in the order in which they travel. A counted
 * list is held as its count member (on the wire, the number that the sender states), the
 * list size __size<Name> (not on the wire: the number of entries that the pointer
 * addresses) and the pointer to the entries.
 */
#ifndef QX_SDK_TYPES_SYS_NETWORK_H
#define QX_SDK_TYPES_SYS_NETWORK_H

#include "qx_sdk_types_base.h"

/* Registration of the device with a management server ("QX-SDK-MANAGE-SERVER-CFG-S", sent and received) */
typedef struct QX_SDK_MANAGE_SERVER_CFG_S
{
    ULONG ulProtocol; /* protocol used with the server */
    CHAR szDeviceID[52]; /* the device's ID at the server */
    CHAR szEncPassword[64]; /* the password, in the password text coding of the login: the Set export codes it before
                               sending, the Get export decodes it after reading */
    QUVO_QX_ADDR_S stServerAddr; /* server address and port */
    CHAR szServerID[52]; /* the server's ID */
} QX_SDK_MANAGE_SERVER_CFG_S;

/* Answer of "SDK-GetNetworkPortMapping" ("QX-SDK-NETWORKPORT-MAPPING-S", received only) */
typedef struct QX_SDK_NETWORKPORT_MAPPING_S
{
    ULONG ulType; /* mapping type */
    ULONG ulMappingPort; /* the mapped port */
} QX_SDK_NETWORKPORT_MAPPING_S;

/* One access point found by a scan ("QUVO-QX-WIFI-AP-INFO-S", received only) */
typedef struct QUVO_QX_WIFI_AP_INFO_S
{
    ULONG ulChannel; /* radio channel */
    CHAR szSSID[48]; /* network name */
    CHAR szBSSID[64]; /* BSSID of the access point */
    ULONG ulAuthMode; /* authentication mode code */
    ULONG ulEncrypType; /* encryption type code */
    ULONG ulSignal; /* signal */
    ULONG ulNetworkType; /* network type code */
    ULONG ulWireLessMode; /* wireless mode code */
} QUVO_QX_WIFI_AP_INFO_S;

/* The access points a WiFi scan found; answer of "SDK-GetWiFiScanningInfo" ("QX-SDK-WIFI-SCANNING-INFO-S", received
 * only) */
typedef struct QX_SDK_WIFI_SCANNING_INFO_S
{
    ULONG ulScanNum; /* number of access points */
    int __sizeWiFiAPInfo; /* entries in pstWiFiAPInfo (not on the wire) */
    QUVO_QX_WIFI_AP_INFO_S *pstWiFiAPInfo; /* the access points; count in ulScanNum */
} QX_SDK_WIFI_SCANNING_INFO_S;

/* One address of the IP filter ("QUVO-QX-IPFILTER-IP-INFO-S", sent and received) */
typedef struct QUVO_QX_IPFILTER_IP_INFO_S
{
    CHAR szIPAddr[64]; /* IP address, as text */
} QUVO_QX_IPFILTER_IP_INFO_S;

/* The IP address filter ("QX-SDK-IPFILTER-INFO-S", sent and received) */
typedef struct QX_SDK_IPFILTER_INFO_S
{
    BOOL_T bIsEnable; /* filter on */
    BOOL_T bIPFilterType; /* filter type */
    ULONG ulIPFilterNum; /* number of addresses */
    int __sizeFilterInfos; /* entries in pstFilterInfos (not on the wire) */
    QUVO_QX_IPFILTER_IP_INFO_S *pstFilterInfos; /* the addresses, each "szIPAddr" (CHAR[64]); count in ulIPFilterNum */
} QX_SDK_IPFILTER_INFO_S;

/* One entry of the device's operation log ("QUVO-QX-OPERATE-LOG-INFO-S", received only) */
typedef struct QUVO_QX_OPERATE_LOG_INFO_S
{
    ULONG ulOperateLogType; /* type of the operation */
    ULONG ulOperateLogSubType; /* subtype of the operation */
    CHAR szDay[12]; /* date, as text */
    CHAR szTime[12]; /* time of day, as text */
    CHAR szUserName[64]; /* user who did the operation */
    CHAR szIPAddr[64]; /* address the operation came from, as text */
    CHAR szLogDesc[36]; /* description */
} QUVO_QX_OPERATE_LOG_INFO_S;

/* One page of the device's operation log; answer of "SDK-GetOperateLog" ("QX-SDK-OPERATE-LOG-LIST-INFO-S", received
 * only) */
typedef struct QX_SDK_OPERATE_LOG_LIST_INFO_S
{
    ULONG ulStartIndex; /* index of the first entry of the page */
    ULONG ulOpLogNumSum; /* total number of log entries */
    ULONG ulListOpLogNum; /* number of entries in this page */
    int __sizeOpLogInfoList; /* entries in pstOpLogInfoList (not on the wire) */
    QUVO_QX_OPERATE_LOG_INFO_S *pstOpLogInfoList; /* the entries; count in ulListOpLogNum */
} QX_SDK_OPERATE_LOG_LIST_INFO_S;

/* The PPPoE account of the network interface; the member stPPPoE of QUVO_QX_NETWORK_INTERFACE_CFG_S ("QUVO-QX-PPPOE-S",
 * sent and received) */
typedef struct QUVO_QX_PPPOE_S
{
    CHAR szUserName[36]; /* PPPoE user name */
    CHAR szPassword[36]; /* PPPoE password */
} QUVO_QX_PPPOE_S;

/* The settings of the device's network interface ("QUVO-QX-NETWORK-INTERFACE-CFG-S", sent and received) */
typedef struct QUVO_QX_NETWORK_INTERFACE_CFG_S
{
    ULONG ulIPGetType; /* how the interface gets its address */
    QUVO_QX_PPPOE_S stPPPoE; /* PPPoE account */
    ULONG ulMTULen; /* MTU length */
    CHAR szIpAddress[64]; /* address, as text */
    CHAR szIpNetmask[64]; /* net mask, as text */
    CHAR szIpGateway[64]; /* gateway address, as text */
    ULONG ulWorkMode; /* work mode of the interface */
} QUVO_QX_NETWORK_INTERFACE_CFG_S;

/* The device's service ports ("QUVO-QX-PORT-CFG-S", sent and received) */
typedef struct QUVO_QX_PORT_CFG_S
{
    USHORT usHttpPort; /* HTTP port */
    USHORT usHttpsPort; /* HTTPS port */
    USHORT usRtspPort; /* RTSP port */
    USHORT usServerPort; /* server port */
} QUVO_QX_PORT_CFG_S;

/* The SNMPv3 settings ("QUVO-QX-SNMP-V3-CFG-S", sent and received) */
typedef struct QUVO_QX_SNMP_V3_CFG_S
{
    BOOL_T bEnable; /* SNMPv3 switched on */
    CHAR szUserName[36]; /* SNMPv3 user name */
    CHAR szAuthName[20]; /* authentication name */
    CHAR szAuthKey[68]; /* authentication key */
    CHAR szPrivName[20]; /* privacy name */
    CHAR szPrivKey[68]; /* privacy key */
    ULONG ulSecurityLevel; /* security level */
} QUVO_QX_SNMP_V3_CFG_S;

/* The HTTPS switch ("QUVO-QX-HTTPS-CFG-S", sent and received) */
typedef struct QUVO_QX_HTTPS_CFG_S
{
    BOOL_T bEnable; /* HTTPS switched on */
} QUVO_QX_HTTPS_CFG_S;

/* The settings of the ZEB tunnel, an L2TP tunnel to a server ("QUVO-QX-ZEB-CFG-S", sent and received) */
typedef struct QUVO_QX_ZEB_CFG_S
{
    BOOL_T bEnable; /* tunnel switched on */
    CHAR szAddress[64]; /* server address, as text */
    BOOL_T bIdentify; /* authentication switched on */
    CHAR szUserName[36]; /* user name */
    CHAR szPassword[36]; /* password */
} QUVO_QX_ZEB_CFG_S;

/* One static ARP entry; the member stGateWay of QUVO_QX_STATIC_ARP_CFG_S ("QUVO-QX-STATIC-ARP-ITEM-S", sent and
 * received) */
typedef struct QUVO_QX_STATIC_ARP_ITEM_S
{
    CHAR szIPAddr[64]; /* IP address, as text */
    CHAR szMacAddr[64]; /* MAC address, as text */
} QUVO_QX_STATIC_ARP_ITEM_S;

/* The static ARP entry of the gateway ("QUVO-QX-STATIC-ARP-CFG-S", sent and received) */
typedef struct QUVO_QX_STATIC_ARP_CFG_S
{
    BOOL_T bEnabel; /* static ARP switched on */
    BOOL_T bAuto; /* automatic */
    QUVO_QX_STATIC_ARP_ITEM_S stGateWay; /* the gateway's IP and MAC address */
} QUVO_QX_STATIC_ARP_CFG_S;

/* The running state of the device, the answer element of "SDK-GetDeviceRunInfo" ("QUVO-QX-DEVICE-RUN-INFO-S", received
 * only) */
typedef struct QUVO_QX_DEVICE_RUN_INFO_S
{
    ULONG ulRunTime; /* running time */
    LONG lDeviceTemperature; /* device temperature, signed */
    ULONG ulCPUUtilization; /* CPU utilisation */
    ULONG ulMemUtilization; /* memory utilisation */
} QUVO_QX_DEVICE_RUN_INFO_S;

/* Time synchronisation by NTP ("QUVO-QX-NTP-SERVER-CFG-S", sent and received) */
typedef struct QUVO_QX_NTP_SERVER_CFG_S
{
    BOOL_T bEnable; /* NTP synchronisation switched on */
    CHAR szIPAddr[64]; /* NTP server address, as text */
    ULONG ulSyncInterval; /* synchronisation interval */
} QUVO_QX_NTP_SERVER_CFG_S;

/* A daylight-saving switch point given as month, week of the month, weekday and time of day; the members stBeginTime
 * and stEndTime of QUVO_QX_DST_CFG_S ("QUVO-QX-DST-TIME-S", sent and received) */
typedef struct QUVO_QX_DST_TIME_S
{
    UCHAR ucMonth; /* month */
    UCHAR ucWeekNum; /* week of the month */
    UCHAR ucWeekDay; /* day of the week */
    UCHAR ucHour; /* hour */
    UCHAR ucMinute; /* minute */
    UCHAR aucReserved[3]; /* reserved */
} QUVO_QX_DST_TIME_S;

/* Daylight saving time ("QUVO-QX-DST-CFG-S", sent and received) */
typedef struct QUVO_QX_DST_CFG_S
{
    BOOL_T bEnable; /* daylight saving time switched on */
    QUVO_QX_DST_TIME_S stBeginTime; /* start of daylight saving time */
    QUVO_QX_DST_TIME_S stEndTime; /* end of daylight saving time */
    USHORT usDSTOffsetMinute; /* offset in minutes */
    USHORT usReserved; /* reserved */
} QUVO_QX_DST_CFG_S;

/* The device's time zone and local time ("QUVO-QX-SYSTEM-TIME-INFO-S", sent and received) */
typedef struct QUVO_QX_SYSTEM_TIME_INFO_S
{
    LONG lTimeZone; /* time zone, signed */
    QUVO_QX_TIME_S stLocalTime; /* local date and time */
} QUVO_QX_SYSTEM_TIME_INFO_S;

/* The selection of operation-log entries that "SDK-GetOperateLog" asks for, sent as its request member pstOpLogFilter
 * (no type name, sent only) */
typedef struct QUVO_QX_OPERATE_LOG_FILTER_S
{
    ULONG ulOperateLogType; /* type of the operations wanted */
    ULONG ulOperateLogSubType; /* subtype of the operations wanted */
    ULONG ulStartIndex; /* index of the first entry wanted */
    ULONG ulEndIndex; /* index of the last entry wanted */
    LONG tiStartTime; /* start of the time range */
    LONG tiEndTime; /* end of the time range */
    CHAR szUserName[64]; /* user whose operations are wanted */
    CHAR szIPAddr[64]; /* address whose operations are wanted, as text */
} QUVO_QX_OPERATE_LOG_FILTER_S;

/* The FTP server and the identification texts that path and file names draw on ("QUVO-QX-FTP-BASE-CFG-S", sent and
 * received) */
typedef struct QUVO_QX_FTP_BASE_CFG_S
{
    QUVO_QX_ADDR_S stServerAddr; /* FTP server address and port */
    CHAR szUserName[36]; /* FTP user name */
    CHAR szServerPassword[36]; /* FTP password */
    CHAR szDeviceName[104]; /* device name */
    CHAR szDeviceID[36]; /* device ID */
    CHAR szDrivewayID[36]; /* driveway ID */
    CHAR szDirectionID[36]; /* direction ID */
    ULONG ulDataType;
    CHAR acCarPlateInterval[8];
    BOOL_T bPathUtf8Format; /* path texts are UTF-8 */
    UCHAR aucReserve[112]; /* reserved */
} QUVO_QX_FTP_BASE_CFG_S;

/* One element of an upload path or a file name ("QUVO-QX-FTP-PHOTOPATH-PICNAME-S", sent and received) */
typedef struct QUVO_QX_FTP_PHOTOPATH_PICNAME_S
{
    ULONG ulFTPPathType; /* kind of the element (device code) */
    CHAR szPath[36]; /* text of the element */
} QUVO_QX_FTP_PHOTOPATH_PICNAME_S;

/* The composition of a picture file name from up to twenty elements ("QUVO-QX-FTP-PIC-NAME-S", sent and received) */
typedef struct QUVO_QX_FTP_PIC_NAME_S
{
    CHAR cBreakSign; /* separator character between elements, written as its decimal value */
    CHAR acRev[3]; /* reserved */
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPPicNameElement[20]; /* the name elements, in order */
} QUVO_QX_FTP_PIC_NAME_S;

/* The basic FTP picture-upload setting ("QUVO-QX-BASIC-FTP-CFG-S", sent and received) */
typedef struct QUVO_QX_BASIC_FTP_CFG_S
{
    BOOL_T bUploadPic; /* upload pictures by FTP */
    QUVO_QX_FTP_BASE_CFG_S stFTPBaseCfg; /* server, account and identification texts */
    QUVO_QX_FTP_PIC_NAME_S stFTPPicName; /* how picture file names are composed */
    QUVO_QX_FTP_PHOTOPATH_PICNAME_S astFTPPhotoPath[3]; /* elements of the upload path */
} QUVO_QX_BASIC_FTP_CFG_S;

/* Network detection switch ("QUVO-QX-NET-DETECT-CFG-S", sent and received) */
typedef struct QUVO_QX_NET_DETECT_CFG_S
{
    BOOL_T bEnable; /* detection on */
    BOOL_T bReset; /* reset */
} QUVO_QX_NET_DETECT_CFG_S;

/* The plain DDNS setting ("QUVO-QX-DDNS-CFG-S", sent and received) */
typedef struct QUVO_QX_DDNS_CFG_S
{
    BOOL_T bEnable; /* DDNS on */
    CHAR szDDNSServerName[68]; /* DDNS server name */
} QUVO_QX_DDNS_CFG_S;

/* One DDNS provider with the device's account there ("QUVO-QX-DDNS-TYPE-S", sent and received) */
typedef struct QUVO_QX_DDNS_TYPE_S
{
    CHAR szTypeName[68]; /* provider name */
    CHAR szServerName[68]; /* provider server name */
    CHAR szDeviceDomain[68]; /* the device's domain name */
    ULONG ulDevicePort; /* the device's port */
    CHAR szUserName[68]; /* account user name */
    CHAR szPassWord[68]; /* account password */
} QUVO_QX_DDNS_TYPE_S;

/* The DDNS setting with a table of providers ("QUVO-QX-DDNS-INFO-CFG-S", sent and received) */
typedef struct QUVO_QX_DDNS_INFO_CFG_S
{
    BOOL_T bEnable; /* DDNS on */
    ULONG ulTypeNum; /* number of provider entries in astDDNSTypeInfo */
    ULONG ulUsedType; /* provider type in use */
    QUVO_QX_DDNS_TYPE_S astDDNSTypeInfo[8]; /* provider entries */
} QUVO_QX_DDNS_INFO_CFG_S;

/* The domain name for the device's DDNS domain check, whose result the device status reports as bDDNSDomainCheakResult
 * ("QUVO-QX-DDNS-DOMAIN-CHECK-CFG-S", sent and received) */
typedef struct QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S
{
    CHAR szDeviceDomain[68]; /* the device's domain name */
} QUVO_QX_DDNS_DOMAIN_CHECK_CFG_S;

/* The DDNS account state ("QUVO-QX-DDNS-INFO-S", received only) */
typedef struct QUVO_QX_DDNS_INFO_S
{
    CHAR szUserName[64]; /* account user name */
    CHAR szRandomNum[16]; /* random number text */
    ULONG ulDDNSStatus; /* DDNS state code */
} QUVO_QX_DDNS_INFO_S;

/* One mapping and its outcome ("QUVO-QX-UPNP-PORT-MAP-STATUS-S", sent and received) */
typedef struct QUVO_QX_UPNP_PORT_MAP_STATUS_S
{
    BOOL_T bIsPortMapSuccess; /* the mapping succeeded */
    QUVO_QX_ADDR_S stNatOutAddr; /* external address and port of the mapping */
} QUVO_QX_UPNP_PORT_MAP_STATUS_S;

/* UPnP port mapping ("QUVO-QX-UPNP-PORT-MAP-INFO-S", sent and received) */
typedef struct QUVO_QX_UPNP_PORT_MAP_INFO_S
{
    BOOL_T bIsEnable; /* port mapping on */
    BOOL_T bIsMapAuto; /* mapping chosen automatically */
    ULONG ulMapNum; /* number of mappings in astUpnpPortMap */
    QUVO_QX_UPNP_PORT_MAP_STATUS_S astUpnpPortMap[16]; /* the mappings */
} QUVO_QX_UPNP_PORT_MAP_INFO_S;

/* The WiFi client setting ("QUVO-QX-WIFI-CFG-S", sent and received) */
typedef struct QUVO_QX_WIFI_CFG_S
{
    BOOL_T bEnable; /* WiFi on */
    CHAR szSSID[48]; /* network name */
    CHAR szKey[48]; /* network key */
    ULONG ulNetworkType; /* network type code */
    ULONG ulAuthMode; /* authentication mode code */
    ULONG ulEncrypType; /* encryption type code */
} QUVO_QX_WIFI_CFG_S;

/* The state of the WiFi link ("QUVO-QX-WIFI-LINK-STATUS-S", received only) */
typedef struct QUVO_QX_WIFI_LINK_STATUS_S
{
    ULONG ulWifiLinkStatus; /* link state code */
    CHAR szSSID[48]; /* network name */
    CHAR szBSSID[64]; /* BSSID of the access point */
    CHAR szIpAddress[64]; /* IP address */
    CHAR szNetMask[64]; /* net mask */
    CHAR szGateWay[64]; /* gateway */
} QUVO_QX_WIFI_LINK_STATUS_S;

/* The state of a network interface ("QUVO-QX-NETWORK-INTERFACE-INFO-S", received only) */
typedef struct QUVO_QX_NETWORK_INTERFACE_INFO_S
{
    CHAR szIpAddress[64]; /* IP address */
    CHAR szIpNetmask[64]; /* net mask */
    CHAR szIpGateway[64]; /* gateway */
    ULONG ulType; /* interface type code */
    ULONG ulWorkMode; /* work mode code */
} QUVO_QX_NETWORK_INTERFACE_INFO_S;

/* The syslog server ("QUVO-QX-SYSLOG-SERVER-INFO-S", sent and received) */
typedef struct QUVO_QX_SYSLOG_SERVER_INFO_S
{
    BOOL_T bEnable; /* syslog output on */
    CHAR szSyslogIP[64]; /* syslog server IP address */
    USHORT usPort; /* syslog server port */
    USHORT usReserve; /* reserved */
} QUVO_QX_SYSLOG_SERVER_INFO_S;

/* Time synchronisation from the client ("QUVO-QX-CLIENT-SYNCTIME-CFG-S", sent and received) */
typedef struct QUVO_QX_CLIENT_SYNCTIME_CFG_S
{
    BOOL_T bEnable; /* synchronisation on */
    LONG lHour; /* hours (signed) */
} QUVO_QX_CLIENT_SYNCTIME_CFG_S;

/* The remote-control server ("QUVO-QX-REMOTE-CTRL-SERVER-CFG-S", sent and received) */
typedef struct QUVO_QX_REMOTE_CTRL_SERVER_CFG_S
{
    BOOL_T bRemoteCtrlEnable; /* remote control on */
    QUVO_QX_ADDR_S stServerAddr; /* server address and port */
} QUVO_QX_REMOTE_CTRL_SERVER_CFG_S;

/* The KZ platform server ("QUVO-QX-KZ-SERVER-CFG-S", sent and received) */
typedef struct QUVO_QX_KZ_SERVER_CFG_S
{
    ULONG ulIsUploadEnable; /* upload to the server on */
    QUVO_QX_ADDR_S stServerAddr; /* server address and port */
} QUVO_QX_KZ_SERVER_CFG_S;

/* The extended management-server setting ("QUVO-QX-MANAGE-SERVER-EX-CFG-S", sent and received) */
typedef struct QUVO_QX_MANAGE_SERVER_EX_CFG_S
{
    CHAR szVideoChlID[52]; /* video channel ID */
    CHAR szUserName[52]; /* user name */
    ULONG ulExpire; /* expiry */
} QUVO_QX_MANAGE_SERVER_EX_CFG_S;

#endif
