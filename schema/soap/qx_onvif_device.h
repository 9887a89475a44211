/*
 * soapcpp2 interface of the ONVIF device ("tds"), media ("trt") and PTZ ("tptz")
 * messages that the library's ONVIF calls send and read, with the common types ("tt")
 * they hold.
 *
 * A reduced, hand-written form of the published messages: only the elements the library
 * writes or reads are declared, in schema order; the readers skip everything else
 * (extensions, vendor elements, the parts of a profile the library does not use).
 * Requests write what the calls set; answers declare every part optional, so that a
 * part a device leaves out arrives as NULL and the call decides.
 *
 * Enumerations travel as their texts (char *): a device-specific value such as the
 * stream type "RTP-Store" can be sent, and an unknown value in an answer does not fail
 * the whole answer. The calls map the texts (onvif/qx_onvif_media.cpp, qx_onvif_users.cpp).
 *
 * No operation is declared: each message pair is sent by the library's one call engine
 * through the thin call that its row of the operation table gives
 * (schema/operations/operations.tbl).
 */

//gsoap tds schema namespace: http://www.onvif.org/ver10/device/wsdl
//gsoap tds schema elementForm: qualified
//gsoap tds schema attributeForm: unqualified
//gsoap trt schema namespace: http://www.onvif.org/ver10/media/wsdl
//gsoap trt schema elementForm: qualified
//gsoap trt schema attributeForm: unqualified
//gsoap tptz schema namespace: http://www.onvif.org/ver20/ptz/wsdl
//gsoap tptz schema elementForm: qualified
//gsoap tptz schema attributeForm: unqualified

#import "qx_onvif_ws.h"
#import "xop.h"

/* ------------------------------------------------------------------------- */
/* Common types                                                               */
/* ------------------------------------------------------------------------- */

struct tt__Time
{
    int tt__Hour;
    int tt__Minute;
    int tt__Second;
};

struct tt__Date
{
    int tt__Year;
    int tt__Month;
    int tt__Day;
};

/* Schema order: the time of day before the date. */
struct tt__DateTime
{
    struct tt__Time *tt__Time 0;
    struct tt__Date *tt__Date 0;
};

struct tt__TimeZone
{
    char *tt__TZ 0;
};

/* The device's clock as tds:GetSystemDateAndTime reports it (DateTimeType and
 * DaylightSavings are not read). */
struct tt__SystemDateTime
{
    struct tt__TimeZone *tt__TimeZone 0;
    struct tt__DateTime *tt__UTCDateTime 0;
    struct tt__DateTime *tt__LocalDateTime 0;
};

/* A user account; UserLevel "Administrator", "Operator", "User", "Anonymous", "Extended". */
struct tt__User
{
    char *tt__Username 0;
    char *tt__Password 0;
    char *tt__UserLevel 0;
};

/* A media profile: its token, whether it is fixed ("true"/"false"), its name. */
struct tt__Profile
{
    char *tt__Name 0;
    @char *token 0;
    @char *fixed 0;
};

/* Protocol "UDP", "TCP", "RTSP", "HTTP". */
struct tt__Transport
{
    char *tt__Protocol 0;
};

/* Stream "RTP-Unicast", "RTP-Multicast" or the device's "RTP-Store". */
struct tt__StreamSetup
{
    char *tt__Stream 0;
    struct tt__Transport *tt__Transport 0;
};

struct tt__MediaUri
{
    char *tt__Uri 0;
};

struct tt__PTZPreset
{
    char *tt__Name 0;
    @char *token 0;
};

struct tt__Vector2D
{
    @float x;
    @float y;
    @char *space 0;
};

struct tt__Vector1D
{
    @float x;
    @char *space 0;
};

struct tt__PTZVector
{
    struct tt__Vector2D *tt__PanTilt 0;
    struct tt__Vector1D *tt__Zoom 0;
};

struct tt__PTZSpeed
{
    struct tt__Vector2D *tt__PanTilt 0;
    struct tt__Vector1D *tt__Zoom 0;
};

/* A file that travels as an MTOM attachment: the XOP include refers to the attachment
 * part by its content ID (the optional content-type attribute is neither sent nor read). */
struct tt__AttachmentData
{
    _xop__Include xop__Include;
};

/* A file of a backup, a white list or an update configuration: its name (required, sent
 * as an empty element when it has none) and its data. */
struct tt__BackupFile
{
    char *tt__Name 1;
    struct tt__AttachmentData tt__Data;
};

/* A system log, as an attachment or as text. */
struct tt__SystemLog
{
    struct tt__AttachmentData *tt__Binary 0;
    char *tt__String 0;
};

/* ------------------------------------------------------------------------- */
/* Device service                                                             */
/* ------------------------------------------------------------------------- */

struct _tds__SystemReboot
{
};

struct _tds__SystemRebootResponse
{
    char *tds__Message 0;
};

/* FactoryDefault "Hard" or "Soft". */
struct _tds__SetSystemFactoryDefault
{
    char *tds__FactoryDefault 0;
};

struct _tds__SetSystemFactoryDefaultResponse
{
};

struct _tds__GetSystemDateAndTime
{
};

struct _tds__GetSystemDateAndTimeResponse
{
    struct tt__SystemDateTime *tds__SystemDateAndTime 0;
};

/* DateTimeType "Manual" or "NTP". */
struct _tds__SetSystemDateAndTime
{
    char *tds__DateTimeType 0;
    bool tds__DaylightSavings;
    struct tt__TimeZone *tds__TimeZone 0;
    struct tt__DateTime *tds__UTCDateTime 0;
};

struct _tds__SetSystemDateAndTimeResponse
{
};

struct _tds__GetUsers
{
};

struct _tds__GetUsersResponse
{
    $int __sizeUser 0;
    struct tt__User *tds__User 0;
};

struct _tds__CreateUsers
{
    $int __sizeUser 0;
    struct tt__User *tds__User 0;
};

struct _tds__CreateUsersResponse
{
};

struct _tds__SetUser
{
    $int __sizeUser 0;
    struct tt__User *tds__User 0;
};

struct _tds__SetUserResponse
{
};

struct _tds__DeleteUsers
{
    $int __sizeUsername 0;
    char **tds__Username 0;
};

struct _tds__DeleteUsersResponse
{
};

/* Files to and from the device, as attachments. GetWhiteList, SetWhiteList and
 * UpdateSystemConfig are the device's own operations in the device namespace, of the
 * same shapes as GetSystemBackup (answer) and RestoreSystem (request). */
struct _tds__GetSystemBackup
{
};

struct _tds__GetSystemBackupResponse
{
    $int __sizeBackupFiles 0;
    struct tt__BackupFile *tds__BackupFiles 0;
};

struct _tds__RestoreSystem
{
    $int __sizeBackupFiles 0;
    struct tt__BackupFile *tds__BackupFiles 0;
};

struct _tds__RestoreSystemResponse
{
};

struct _tds__GetWhiteList
{
};

struct _tds__GetWhiteListResponse
{
    $int __sizeBackupFiles 0;
    struct tt__BackupFile *tds__BackupFiles 0;
};

struct _tds__SetWhiteList
{
    $int __sizeBackupFiles 0;
    struct tt__BackupFile *tds__BackupFiles 0;
};

struct _tds__SetWhiteListResponse
{
};

struct _tds__UpdateSystemConfig
{
    $int __sizeBackupFiles 0;
    struct tt__BackupFile *tds__BackupFiles 0;
};

struct _tds__UpdateSystemConfigResponse
{
};

/* LogType "System" or "Access". */
struct _tds__GetSystemLog
{
    char *tds__LogType 0;
};

struct _tds__GetSystemLogResponse
{
    struct tt__SystemLog *tds__SystemLog 0;
};

struct _tds__StartFirmwareUpgrade
{
};

/* UploadDelay and ExpectedDownTime are not read. */
struct _tds__StartFirmwareUpgradeResponse
{
    char *tds__UploadUri 0;
};

/* ------------------------------------------------------------------------- */
/* Media service                                                              */
/* ------------------------------------------------------------------------- */

struct _trt__GetProfiles
{
};

struct _trt__GetProfilesResponse
{
    $int __sizeProfiles 0;
    struct tt__Profile *trt__Profiles 0;
};

struct _trt__GetStreamUri
{
    struct tt__StreamSetup *trt__StreamSetup 0;
    char *trt__ProfileToken 0;
};

struct _trt__GetStreamUriResponse
{
    struct tt__MediaUri *trt__MediaUri 0;
};

struct _trt__SetSynchronizationPoint
{
    char *trt__ProfileToken 0;
};

struct _trt__SetSynchronizationPointResponse
{
};

/* ------------------------------------------------------------------------- */
/* PTZ service                                                                */
/* ------------------------------------------------------------------------- */

struct _tptz__GetPresets
{
    char *tptz__ProfileToken 0;
};

struct _tptz__GetPresetsResponse
{
    $int __sizePreset 0;
    struct tt__PTZPreset *tptz__Preset 0;
};

struct _tptz__SetPreset
{
    char *tptz__ProfileToken 0;
    char *tptz__PresetName 0;
    char *tptz__PresetToken 0;
};

struct _tptz__SetPresetResponse
{
    char *tptz__PresetToken 0;
};

struct _tptz__RemovePreset
{
    char *tptz__ProfileToken 0;
    char *tptz__PresetToken 0;
};

struct _tptz__RemovePresetResponse
{
};

/* No Speed: the device moves at its default speed. */
struct _tptz__GotoPreset
{
    char *tptz__ProfileToken 0;
    char *tptz__PresetToken 0;
};

struct _tptz__GotoPresetResponse
{
};

struct _tptz__AbsoluteMove
{
    char *tptz__ProfileToken 0;
    struct tt__PTZVector *tptz__Position 0;
    struct tt__PTZSpeed *tptz__Speed 0;
};

struct _tptz__AbsoluteMoveResponse
{
};
