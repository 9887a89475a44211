/*
 * qx_sdk_ipc: device events: the alarm callback and the event subscriptions.
 *
 * A logged-in session is subscribed to its device's status topics at login; the
 * device's status changes then arrive through the report callback (qx_sdk_ipc.h) with
 * the report types below, and, once the session is subscribed to the alarm topics,
 * its alarms through the alarm callback. Both callbacks run on the library's event
 * server thread, one notification after another; their data lives only for the
 * duration of the call.
 */
#ifndef QX_SDK_IPC_EVENT_H
#define QX_SDK_IPC_EVENT_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* ------------------------------------------------------------------------- */
/* Subscriptions                                                             */
/* ------------------------------------------------------------------------- */

/* The topic set of a subscription. */
typedef enum QX_SDK_SUBSCRIBE_TYPE_E
{
    QX_SDK_SUBSCRIBE_ALARM = 0,  /* the alarm topics */
    QX_SDK_SUBSCRIBE_STATUS = 1, /* the status topics (subscribed at login) */
    QX_SDK_SUBSCRIBE_DELETED = 2 /* not a request value: the kind of a cancelled subscription */
} QX_SDK_SUBSCRIBE_TYPE_E;

/* ------------------------------------------------------------------------- */
/* Status reports: the report types of QX_SDK_REPORT_PF and their data        */
/* ------------------------------------------------------------------------- */

/* Single values: pParam points to a ULONG (or a BOOL_T). */
#define QX_SDK_STATUS_USER_INFO 3               /* ULONG, reported only for the session's own user ID */
#define QX_SDK_STATUS_WORK_MODE 5               /* ULONG, reported only for the session's own user ID */
#define QX_SDK_STATUS_VM_SERVER 50              /* BOOL_T bVMServerOnline */
#define QX_SDK_STATUS_PHOTO_SERVER 51           /* BOOL_T bPhotoServerOnline */
#define QX_SDK_STATUS_NETWORK 54                /* ULONG ulIpChangeStatus */
#define QX_SDK_STATUS_PORT_MAP 59               /* BOOL_T bUpnpPortMapChange */
#define QX_SDK_STATUS_DDNS_DOMAIN_CHEAK 61      /* BOOL_T bDDNSDomainCheakResult */
#define QX_SDK_STATUS_MEMORY_FORMAT 90          /* ULONG ulMemoryFormatRet */
#define QX_SDK_STATUS_NAS_MOUNT 91              /* ULONG ulNASMountRet */
#define QX_SDK_STATUS_SCENE_CURRENT 120         /* ULONG ulSceneCurrent */
#define QX_SDK_STATUS_RADAR 150                 /* ULONG ulRadarState */
#define QX_SDK_STATUS_POLARIZER 152             /* ULONG ulPolarizerState */
#define QX_SDK_STATUS_LED_STROBE 153            /* ULONG ulLEDStrobeState */
#define QX_SDK_STATUS_ND_FILTER 154             /* ULONG ulNDFilterState */
#define QX_SDK_STATUS_TRAFFIC_LIGHT 155         /* ULONG ulTrafficLightStatus */
#define QX_SDK_STATUS_SD 156                    /* ULONG ulSDState */
#define QX_SDK_STATUS_CAPTURE_TYPE 157          /* ULONG ulCaptureType */
#define QX_SDK_STATUS_LID 165                   /* ULONG ulLidState */
#define QX_SDK_STATUS_IVA_PARK_OUT_LED_STAT 167 /* BOOL_T bOutledStat */
/* The device's upgrade result travels as QX_SDK_REPORT_UPDATE_RESULT (1), a ULONG. */

/* Structured values. */
#define QX_SDK_STATUS_PTZ 100                   /* QUVO_QX_PTZ_STATUS_S */
#define QX_SDK_STATUS_COM_OSD 133               /* CHAR[QX_SDK_COM_OSD_LEN], NUL-terminated */
#define QX_SDK_STATUS_COIL 151                  /* QUVO_QX_COIL_STATE_S[QX_SDK_COIL_STATE_NUM] */
#define QX_SDK_STATUS_TRAFFIC_LIGHT_COLOUR 158  /* UCHAR[QX_SDK_TRAFFIC_LIGHT_COLOUR_NUM] */
#define QX_SDK_STATUS_IVA_ILLEGAL_DETECT 159    /* QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S */
#define QX_SDK_STATUS_IVA_PARK 160              /* QUVO_QX_PARK_STATUS_S */
#define QX_SDK_STATUS_IVA_PARK_ALARM 161        /* QUVO_QX_PARK_ALARM_S */
#define QX_SDK_STATUS_IVA_PERSON_COUNT 163      /* QUVO_QX_PERSON_COUNT_INFO_S */
#define QX_SDK_STATUS_TRAFFIC_PARAM 164         /* QUVO_QX_TRAFFIC_PARA_RSLT_S */
#define QX_SDK_STATUS_VEHICLE_QUEUE_LEN 166     /* QUVO_QX_VEHICLE_QUEUE_LEN_S */

#define QX_SDK_COM_OSD_LEN 644
#define QX_SDK_COIL_STATE_NUM 8
#define QX_SDK_TRAFFIC_LIGHT_COLOUR_NUM 4

/* ------------------------------------------------------------------------- */
/* Alarms                                                                    */
/* ------------------------------------------------------------------------- */

/* Alarm types (QX_SDK_ALARM_INFO_S.ulAlarmType). The on/off kinds come in pairs. */
#define QX_SDK_ALARM_HIGH_TEMPERATURE_ON 0x10001
#define QX_SDK_ALARM_LOW_TEMPERATURE_ON 0x10002
#define QX_SDK_ALARM_TEMPERATURE_OFF 0x10003
#define QX_SDK_ALARM_STOR_WILL_FULL_ON 0x20010
#define QX_SDK_ALARM_STOR_FULL_ON 0x20011
#define QX_SDK_ALARM_STOR_OPER_FAIL_ON 0x20012
#define QX_SDK_ALARM_STORAGE_FAILURE_OFF 0x20013
#define QX_SDK_ALARM_MOTION_ON 0x40005
#define QX_SDK_ALARM_MOTION_OFF 0x40006
#define QX_SDK_ALARM_MASK_IMAGE_ON 0x40007
#define QX_SDK_ALARM_MASK_IMAGE_OFF 0x40008
#define QX_SDK_ALARM_INPUT_ALARM_ON 0x40009
#define QX_SDK_ALARM_INPUT_ALARM_OFF 0x4000A
#define QX_SDK_ALARM_AUDIO_ON 0x4000F
#define QX_SDK_ALARM_AUDIO_OFF 0x40010
#define QX_SDK_ALARM_IVA_CROSS_LINE 0x12D
#define QX_SDK_ALARM_IVA_INTROSION_ZONE 0x12E
#define QX_SDK_ALARM_IVA_ACCESS_ZONE 0x12F
#define QX_SDK_ALARM_IVA_LEAVE_ZONE 0x130
#define QX_SDK_ALARM_IVA_HOVER_ZONE 0x131
#define QX_SDK_ALARM_IVA_OVER_FENCE 0x132
#define QX_SDK_ALARM_IVA_CARE_ARTICLE 0x133
#define QX_SDK_ALARM_IVA_REMAIN_ARTICLE 0x134
#define QX_SDK_ALARM_IVA_ILLEGALLY_PARKED 0x140
#define QX_SDK_ALARM_IVA_PRESS_LINE_DRIVING 0x141
#define QX_SDK_ALARM_IVA_REVERSE_DRIVING 0x142
#define QX_SDK_ALARM_IVA_ILLEGALLY_STATT 0x143
#define QX_SDK_ALARM_IVA_ILLEGALLY_OVER 0x144
#define QX_SDK_ALARM_IVA_ILLEGALLY_AWAY 0x145
#define QX_SDK_ALARM_IVA_ILLEGALLY_CLEAN 0x146
#define QX_SDK_ALARM_IVA_MANUAL_SNAP_START 0x147
#define QX_SDK_ALARM_IVA_MANUAL_SNAP_OVER 0x148
#define QX_SDK_ALARM_IVA_MANUAL_SNAP_PTZ_MOVING 0x149
#define QX_SDK_ALARM_IVA_MANUAL_SNAP_OBJ_FULL 0x14A
#define QX_SDK_ALARM_IVA_IVA_MODE_NOT_SUPPORT 0x14B

/* An alarm as the alarm callback receives it; fields without a value are zero. */
typedef struct QX_SDK_ALARM_INFO_S
{
    ULONG ulAlarmType;     /* QX_SDK_ALARM_* */
    LONG lTimeStamp;       /* the message's UTC time, seconds since 1970 (lower 32 bits); 0 when absent */
    LONG lValue1;          /* motion, mask image, input alarm, audio: the first source value */
    LONG lValue2;          /* motion, mask image: the second source value */
    CHAR szServerIP[64];   /* the device's address */
    CHAR szUserID[12];     /* the first 12 characters of the session's user ID (no NUL when it has 12 or more) */
    UCHAR aucReserved[36]; /* zero */
} QX_SDK_ALARM_INFO_S;

/* The alarm callback: the session's user ID and the alarm. */
typedef VOID(QX_SDK_STDCALL *QX_SDK_ALARM_TRAP_PF)(const CHAR *pcUserID, QX_SDK_ALARM_INFO_S *pstAlarmInfo);

/* Registers the alarm callback (not NULL). pcListenIP and usListenPort are checked only
 * for their form (a non-empty address needs a port) and otherwise not used: alarms always
 * arrive at the library's own event server. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_RegAlarmTrapCallBack(QX_SDK_ALARM_TRAP_PF pfAlarmTrapCallBack,
                                                                 const CHAR *pcListenIP, USHORT usListenPort);

/* Subscribes the session to the alarm or the status topics of its device and writes the
 * subscription's instance number to *pulInstance. pSubscribeParam must not be NULL for
 * the alarm topics (it is not read). A session holds at most five subscriptions
 * (ERR_SDK_SUBSCRIBE_FULL). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_Subscribe(const CHAR *pcUserID, QX_SDK_SUBSCRIBE_TYPE_E enSubscribeType,
                                                      VOID *pSubscribeParam, ULONG *pulInstance);

/* Ends the session's subscription with that instance number; 0 also when there is none. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_EVENT_Unsubsribe(const CHAR *pcUserID, ULONG ulInstance);

QX_SDK_EXTERN_C_END

#endif
