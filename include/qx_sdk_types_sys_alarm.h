/*
 * qx_sdk_ipc: motion, tamper and audio detection, alarm actions, switch inputs and
 * outputs with their schedule, the temperature alarm, motion-detection lines and their
 * linkage, e-mail notification, and PTZ control settings.
 *
 * Wire types of the private schema: fields in the order in which they travel.
 */
#ifndef QX_SDK_TYPES_SYS_ALARM_H
#define QX_SDK_TYPES_SYS_ALARM_H

#include "qx_sdk_types_base.h"
#include "qx_sdk_types_sys_storage.h"

/* One motion-detection area ("QUVO-QX-MOTION-DETECT-PARAM-S", sent and received) */
typedef struct QUVO_QX_MOTION_DETECT_PARAM_S
{
    ULONG ulAreaID; /* number of the area */
    BOOL_T bEnable; /* detection in this area switched on */
    ULONG ulSensitivity; /* sensitivity */
    ULONG ulDuration; /* duration */
    ULONG ulTargetSize; /* target size */
    QUVO_QX_RECTANGLE_S stArea; /* the area */
} QUVO_QX_MOTION_DETECT_PARAM_S;

/* The timing of motion alarms ("QUVO-QX-ALARM-MOVE-DETECT-INTERVAL-S", sent and received) */
typedef struct QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S
{
    LONG lIntervalTime; /* interval time */
    LONG lDejitter; /* de-jitter time */
} QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S;

/* One sample of the motion activity of an area ("QUVO-QX-DETECTED-ACTIVITY-S", received only) */
typedef struct QUVO_QX_DETECTED_ACTIVITY_S
{
    BOOL_T bAlarmOn; /* alarm on */
    ULONG ulActivity; /* activity value */
} QUVO_QX_DETECTED_ACTIVITY_S;

/* One tamper-detection area; the item type of astTamperDetectParam in QUVO_QX_TAMPER_DETECT_CFG_S
 * ("QUVO-QX-TAMPER-DETECT-PARAM-S", sent and received) */
typedef struct QUVO_QX_TAMPER_DETECT_PARAM_S
{
    ULONG ulAreaID; /* number of the area */
    BOOL_T bEnable; /* detection in this area switched on */
    ULONG ulSensitivity; /* sensitivity */
    ULONG ulDuration; /* duration */
    QUVO_QX_RECTANGLE_S stArea; /* the area */
} QUVO_QX_TAMPER_DETECT_PARAM_S;

/* The tamper-detection settings of a channel ("QUVO-QX-TAMPER-DETECT-CFG-S", sent and received) */
typedef struct QUVO_QX_TAMPER_DETECT_CFG_S
{
    ULONG ulAreaNum; /* number of areas */
    QUVO_QX_TAMPER_DETECT_PARAM_S astTamperDetectParam[1]; /* the area: one entry */
} QUVO_QX_TAMPER_DETECT_CFG_S;

/* The audio-detection settings of a channel ("QUVO-QX-AUDIO-DETECT-CFG-S", sent and received) */
typedef struct QUVO_QX_AUDIO_DETECT_CFG_S
{
    BOOL_T bEnable; /* audio detection switched on */
    ULONG ulDetectType; /* detection type */
    ULONG ulDiffValue; /* difference value */
    ULONG ulThreshold; /* threshold */
    UCHAR ucReserve[4]; /* reserved */
} QUVO_QX_AUDIO_DETECT_CFG_S;

/* One action linked to an alarm ("QUVO-QX-ACT-CFG-S", sent and received) */
typedef struct QUVO_QX_ACT_CFG_S
{
    ULONG ulActID; /* action number */
    ULONG ulActCmd; /* action command */
    ULONG ulAlarmParam; /* parameter of the action */
    ULONG ulReserve; /* reserved */
} QUVO_QX_ACT_CFG_S;

/* The settings of one switch output ("QUVO-QX-OUTPUT-SWITCH-CFG-S", sent and received) */
typedef struct QUVO_QX_OUTPUT_SWITCH_CFG_S
{
    ULONG ulRunMode; /* run mode */
    ULONG ulDurationSec; /* duration in seconds */
    CHAR szSwitchNameDesc[64]; /* name or description of the output */
} QUVO_QX_OUTPUT_SWITCH_CFG_S;

/* The PTZ control settings of a channel ("QUVO-QX-PTZ-CFG-S", sent and received) */
typedef struct QUVO_QX_PTZ_CFG_S
{
    CHAR szPtzFactoryName[16]; /* PTZ maker or protocol name */
    ULONG ulAddr; /* PTZ address */
    ULONG ulPtzMode; /* PTZ mode */
} QUVO_QX_PTZ_CFG_S;

/* PTZ control over the network ("QUVO-QX-NET-CONTRL-PTZ-CFG-S", sent and received) */
typedef struct QUVO_QX_NET_CONTRL_PTZ_CFG_S
{
    BOOL_T bEnable; /* network control switched on */
    ULONG ulPort; /* port */
} QUVO_QX_NET_CONTRL_PTZ_CFG_S;

/* One recipient of the e-mail notification; the item type of astRecipients in QUVO_QX_EMAIL_CFG_S
 * ("QUVO-QX-EMAIL-RECIPIENT-S", sent and received) */
typedef struct QUVO_QX_EMAIL_RECIPIENT_S
{
    CHAR szRecipientName[80]; /* name of the recipient */
    CHAR szRecipient[80]; /* e-mail address of the recipient */
} QUVO_QX_EMAIL_RECIPIENT_S;

/* The device's e-mail notification: the SMTP server and its login, the sender, pictures to attach, and up to eight
 * recipients ("QUVO-QX-EMAIL-CFG-S", sent and received) */
typedef struct QUVO_QX_EMAIL_CFG_S
{
    BOOL_T bEnable; /* e-mail notification on (1) or off (0) */
    CHAR szName[80]; /* name */
    CHAR szFrom[80]; /* sender address */
    CHAR szSmtpServer[80]; /* SMTP server address */
    ULONG ulSmtpServerPort; /* SMTP server port */
    BOOL_T bEnableSSL; /* SSL on (1) or off (0) */
    ULONG ulCaptureIntervals; /* interval between captured pictures */
    BOOL_T bImageAttachments; /* pictures attached (1) or not (0) */
    BOOL_T bEnableServerAuth; /* login at the SMTP server on (1) or off (0) */
    CHAR szUserName[80]; /* login user name at the SMTP server */
    CHAR szPassWord[80]; /* login password at the SMTP server, as the caller gives it */
    QUVO_QX_EMAIL_RECIPIENT_S astRecipients[8]; /* the recipients */
} QUVO_QX_EMAIL_CFG_S;

/* One switch input of a channel ("QUVO-QX-INPUT-SWITCH-CFG-S", sent and received) */
typedef struct QUVO_QX_INPUT_SWITCH_CFG_S
{
    BOOL_T bEnable; /* input on (1) or off (0) */
    BOOL_T bIsCircuitDetectEnable; /* circuit detection on (1) or off (0) */
    ULONG ulRunMode; /* run mode */
    CHAR szSwitchNameDesc[64]; /* name or description of the input */
} QUVO_QX_INPUT_SWITCH_CFG_S;

/* Further settings of a switch input ("QUVO-QX-INPUT-SWITCH-EXPAND-S", sent and received) */
typedef struct QUVO_QX_INPUT_SWITCH_EXPAND_S
{
    CHAR szSwitchID[52]; /* identifier of the input */
    ULONG aulReserved[60]; /* reserved */
} QUVO_QX_INPUT_SWITCH_EXPAND_S;

/* The weekly schedule of a switch output ("QUVO-QX-OUT-SWITCH-PLAN-S", sent and received) */
typedef struct QUVO_QX_OUT_SWITCH_PLAN_S
{
    BOOL_T bEnable; /* schedule on (1) or off (0) */
    QUVO_QX_PLAN_WEEKTIME_S astPlanTime[7]; /* one item per day of the week */
} QUVO_QX_OUT_SWITCH_PLAN_S;

/* The temperature alarm thresholds ("QUVO-QX-TEMPERATURE-CFG-S", sent and received) */
typedef struct QUVO_QX_TEMPERATURE_CFG_S
{
    LONG lLowTemp; /* lower temperature limit (signed) */
    LONG lHighTemp; /* upper temperature limit (signed) */
} QUVO_QX_TEMPERATURE_CFG_S;

/* One motion-detection line ("QUVO-QX-MOTION-DETECT-LINE-PARAM-S", sent and received) */
typedef struct QUVO_QX_MOTION_DETECT_LINE_PARAM_S
{
    ULONG ulLineID; /* number of the line */
    BOOL_T bEnable; /* line on (1) or off (0) */
    ULONG ulSensitivity; /* sensitivity */
    ULONG ulDuration; /* duration */
    ULONG ulTargetSize; /* target size */
    QUVO_QX_LINE_S stLine; /* the line's two end points */
} QUVO_QX_MOTION_DETECT_LINE_PARAM_S;

/* The linkage of motion-detection areas: a switch and a return time ("QUVO-QX-ALARM-MOTION-AREA-LINK-PRE-S", sent and
 * received) */
typedef struct QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S
{
    BOOL_T bEnable; /* linkage on (1) or off (0) */
    ULONG ulReturnTime; /* return time */
} QUVO_QX_ALARM_MOTION_AREA_LINK_PRE_S;

#endif
