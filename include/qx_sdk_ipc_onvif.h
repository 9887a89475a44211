/*
 * qx_sdk_ipc: calls over the device's standard ONVIF services (device, media, PTZ).
 *
 * Each call makes its requests to the device of the session pcUserID, at the device's
 * address and HTTP port, signed with a WS-Security UsernameToken (PasswordDigest) of the
 * session's user; every request waits up to 40 s for the device. A fault of the device
 * comes back as its result code (qx_sdk_ipc_errno.h); when a call fails, nothing is
 * written into the caller's structures, except the size needed that comes with
 * ERR_SDK_BUFFER_NOT_ENOUGH.
 */
#ifndef QX_SDK_IPC_ONVIF_H
#define QX_SDK_IPC_ONVIF_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* ------------------------------------------------------------------------- */
/* Device: reboot, factory default, date and time                             */
/* ------------------------------------------------------------------------- */

/* Restarts the device. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_Reboot(const CHAR *pcUserID);

/* Resets every setting of the device to its factory default (a hard reset). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetSystemFactoryDefault(const CHAR *pcUserID);

/* Reads the device's time zone (whole hours, positive east of UTC) and local date and
 * time into lTimeZone and stLocalTime (usWeekday and usMilliseconds are not written).
 * The time zone is read from the device's TZ text: POSIX texts ("CST-8" is UTC+8) and
 * texts naming "UTC", "GMT" or the device's own "std" ("UTC+08:00", "std8" are UTC+8);
 * a text that gives no zone leaves lTimeZone as it was. A device that reports only its
 * UTC time gets its local time from the UTC time and lTimeZone. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetSysDateAndTime(const CHAR *pcUserID,
                                                              QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo);

/* Sets the device's clock by hand (no NTP, no daylight saving) to the local time
 * stLocalTime (usWeekday and usMilliseconds unused) of the time zone lTimeZone, sent as
 * the UTC time and the zone text "std<lTimeZone>" ("std8", "std-5"). That text is the
 * device's own convention, not a POSIX zone (where "std8" would mean UTC-8). A date or
 * time out of range gives ERR_SDK_INPUT_PARAM_INVALID and nothing is sent. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetSysDateAndTime(const CHAR *pcUserID,
                                                              const QUVO_QX_SYSTEM_TIME_INFO_S *pstQxSysTimeInfo);

/* ------------------------------------------------------------------------- */
/* Users                                                                      */
/* ------------------------------------------------------------------------- */

/* User levels of QX_SDK_ONVIF_USER_S. */
#define QX_SDK_ONVIF_USER_ADMINISTRATOR 0
#define QX_SDK_ONVIF_USER_OPERATOR 1
#define QX_SDK_ONVIF_USER_USER 2
#define QX_SDK_ONVIF_USER_ANONYMOUS 3
#define QX_SDK_ONVIF_USER_EXTENDED 4 /* also the level of a user whose level the device does not name */

/* One user account of the device (76 bytes). */
typedef struct QX_SDK_ONVIF_USER_S
{
    CHAR szUserName[36]; /* NUL-terminated, at most 35 characters */
    CHAR szPassword[36]; /* NUL-terminated, plain text; only sent, never read back */
    ULONG ulUserLevel;   /* QX_SDK_ONVIF_USER_* */
} QX_SDK_ONVIF_USER_S;

/* Reads the device's users (names and levels) into the array pstUsersInfo.
 * *pulBufferLen: in, the array's size in bytes; out, the bytes written. Too small a
 * buffer gives ERR_SDK_BUFFER_NOT_ENOUGH with the size needed for every user of the
 * device in *pulBufferLen. A user whose name is longer than 35 characters is cut to 35,
 * and left out when the cut name would equal another user's name. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetUsers(const CHAR *pcUserID, ULONG *pulBufferLen,
                                                    QX_SDK_ONVIF_USER_S *pstUsersInfo);

/* Creates the users of the array (ulBufferLen bytes, whole records only) that the device
 * does not have, and changes name for name (case-sensitive) the password and level of
 * those it has. When the session's own user changes its password, the session's later
 * calls use the new one. A name that fills all 36 bytes is cut to 35 characters, and
 * refused (ERR_SDK_INPUT_PARAM_INVALID, nothing sent) when the cut name would equal
 * another name; so is a level above QX_SDK_ONVIF_USER_EXTENDED. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetUsers(const CHAR *pcUserID, ULONG ulBufferLen,
                                                    const QX_SDK_ONVIF_USER_S *pstUsersInfo);

/* Deletes the users named in the array (ulBufferLen bytes, whole records; only the names
 * are read). A name that fills all 36 bytes is refused (ERR_SDK_INPUT_PARAM_INVALID,
 * nothing sent): cut, it could name another user. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_DelUsers(const CHAR *pcUserID, ULONG ulBufferLen,
                                                    const QX_SDK_ONVIF_USER_S *pstUsersInfo);

/* ------------------------------------------------------------------------- */
/* Streams                                                                    */
/* ------------------------------------------------------------------------- */

/* The RTSP address of a stream into pcStreamUri (256 bytes, NUL-terminated).
 * ulStreamID: 0, 1, 2 the first three streams, 3 and 4 the sixth and seventh profile,
 * 10 to 15 the profiles 1, 2, 3, 8, 9, 10; other values give ERR_SDK_INPUT_PARAM_INVALID.
 * ulStreamType 1 asks for the stored stream ("RTP-Store"), anything else for the live
 * unicast stream; ulProtocol 1, 2 or 6 asks for TCP, anything else for UDP.
 * When the address names another host than the session's device address (the device
 * sits behind address translation), its host and port are replaced by the session's
 * device address and the device's translated RTSP port (QX_SDK_NotifyNatPort, else the
 * device's port mapping, else 554). An address longer than 255 characters gives
 * ERR_SDK_BUFFER_NOT_ENOUGH. On failure pcStreamUri is not written. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetStreamUri(const CHAR *pcUserID, ULONG ulStreamID, ULONG ulStreamType,
                                                        ULONG ulProtocol, CHAR *pcStreamUri);

/* Asks the device for a key frame on stream ulStreamID (0, 1 or 2). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_MakeKeyFrame(const CHAR *pcUserID, ULONG ulStreamID);

/* ------------------------------------------------------------------------- */
/* PTZ: presets and absolute moves, on the device's profile "media_profile1"   */
/* ------------------------------------------------------------------------- */

/* One preset (72 bytes). */
typedef struct QX_SDK_ONVIF_PRESET_S
{
    ULONG ulPresetID;      /* the preset's token, a decimal number */
    CHAR szPresetName[68]; /* NUL-terminated */
} QX_SDK_ONVIF_PRESET_S;

/* The presets of the device: ulPresetNum records, one after the other; for n presets the
 * list takes 4 + 72 x n bytes, and never less than sizeof(QX_SDK_ONVIF_PRESET_CFG_S). */
typedef struct QX_SDK_ONVIF_PRESET_CFG_S
{
    ULONG ulPresetNum;
    QX_SDK_ONVIF_PRESET_S astPreset[1];
} QX_SDK_ONVIF_PRESET_CFG_S;

/* Reads the presets into pstPresetCfg. *pulPresetNum: in, the list's size in bytes;
 * out, the size needed for every preset of the device (with ERR_SDK_BUFFER_NOT_ENOUGH
 * when it is larger than given; pstPresetCfg may be NULL with a size of 0). The records
 * of that size are zero-filled and ulPresetNum counts those filled: a preset without a
 * name, whose token is not a decimal number, or whose name, cut to 64 characters, would
 * equal another preset's is left out. ulChannel is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GetPresetCfg(const CHAR *pcUserID, ULONG ulChannel, ULONG *pulPresetNum,
                                                        QX_SDK_ONVIF_PRESET_CFG_S *pstPresetCfg);

/* Stores the current position as preset ulPresetID named szPresetName (at most 67
 * characters sent). ulChannel is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_SetPreset(const CHAR *pcUserID, ULONG ulChannel,
                                                     const QX_SDK_ONVIF_PRESET_S *pstPreset);

/* Removes a preset, or moves to it at the device's default speed. ulChannel is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_RemovePreset(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPresetID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_GotoPreset(const CHAR *pcUserID, ULONG ulChannel, ULONG ulPresetID);

/* Moves to an absolute pan and tilt position (fLatitude pan, fLongitude tilt, in the
 * generic position space) and/or an absolute zoom; at least one of the two is given.
 * A speed of 0 leaves that part's speed to the device. ulChannel is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_PTZAbsoluteMove(const CHAR *pcUserID, ULONG ulChannel,
                                                           const QUVO_QX_PTZ_ABSZOOM_S *pstAbsZoom,
                                                           const QUVO_QX_PTZ_ABSPOSITION_S *pstAbsPosition);

/* ------------------------------------------------------------------------- */
/* Files: configuration backup, white list, update configuration, system log  */
/* ------------------------------------------------------------------------- */

/* Saves the device's configuration backup, or its white list, into the local folder
 * pcFilePath (at most 255 characters; it must exist), each file of the answer under its
 * attachment's name (the part after the last "/" of its content ID, so
 * "<http://tempuri@onvif.org/systembackup>" is saved as "systembackup"). Waits up to
 * 60 s for the device. One export (backup, white list or system log) runs per session
 * at a time: another one meanwhile gives ERR_SDK_COMMON_FAIL at once. An answer without
 * a file gives ERR_SDK_COMMON_FAIL. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportConfig(const CHAR *pcUserID, const CHAR *pcFilePath);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportWhiteList(const CHAR *pcUserID, const CHAR *pcFilePath);

/* Saves the device's system log into the local folder pcLogPath, as
 * QX_SDK_ONVIF_ExportConfig does; a log that the device sends as text is saved as
 * "SystemLog.txt". The device's keep-alive check of the session is switched off while
 * the log is read (up to 200 s) and on again afterwards. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ExportSystemLog(const CHAR *pcUserID, const CHAR *pcLogPath);

/* Sends the local file pcFilePath to the device: a configuration backup to restore, a
 * white list, or an update configuration (waits up to 120 s). The file is streamed,
 * never read whole into memory; a file that cannot be opened gives
 * ERR_SDK_GET_FILE_STAT_FAIL with nothing sent. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportConfig(const CHAR *pcUserID, const CHAR *pcFilePath);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportWhiteList(const CHAR *pcUserID, const CHAR *pcFilePath);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_ImportUpdateConfig(const CHAR *pcUserID, const CHAR *pcFilePath);

/* ------------------------------------------------------------------------- */
/* Firmware                                                                   */
/* ------------------------------------------------------------------------- */

/* Asks the device to get ready for a firmware upgrade and writes the address to which
 * the caller then posts the firmware image into pcUploadUri (128 bytes: at most 127
 * characters of the device's address, NUL-terminated). Sends no image itself. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ONVIF_StartFirmwareUpgrade(const CHAR *pcUserID, CHAR *pcUploadUri);

QX_SDK_EXTERN_C_END

#endif
