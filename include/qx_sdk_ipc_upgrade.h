/*
 * qx_sdk_ipc: upgrades of the device's software.
 *
 * Each export checks its arguments and the session and returns at once; the upgrade
 * goes on in threads of the library, and its result reaches the report callback as
 * QX_SDK_REPORT_UPDATE_RESULT with the ULONG result code (0 for success). Only the
 * device user "admin" may upgrade, and none of the five starts while a firmware upgrade
 * of the session runs (ERR_SDK_UPDATING). The device's keep-alive check is off while an
 * upgrade runs.
 *
 * The firmware, patch, translation and customize upgrades report their result once,
 * within 300 s (ERR_SDK_UPDATE_TIMEOUT when the device has not answered by then). Except
 * for ERR_SDK_UPDATE_NOT_STARTED (the upgrade failed before the device was involved),
 * the session is then deleted and reported lost (QX_SDK_REPORT_USER_OFFLINE), since the
 * device restarts: log in again.
 */
#ifndef QX_SDK_IPC_UPGRADE_H
#define QX_SDK_IPC_UPGRADE_H

#include "qx_sdk_ipc_defs.h"

QX_SDK_EXTERN_C_BEGIN

/* Upgrades the firmware from the package pcFile (a zip archive whose list file "VERSION"
 * names the files to flash). The package is unpacked once into a private cache folder
 * of the library; its files go to the device one by one, then the device flashes them
 * and reports the result on a UDP port of 54000-54999. bUpdateBoot 1 also flashes the
 * boot loader when the package and the device allow it. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Upgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG bUpdateBoot);

/* Sends the patch file pcFile ("Patch_File") and has the device apply it; the result
 * comes as the firmware upgrade's does. ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_PatchUpgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG ulReserved);

/* Sends the translation file ("Translation_File") or the customization file
 * ("Customize_File") and has the device take it in; 0 is reported once the device
 * took it. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_TranslationUpgrade(const CHAR *pcUserID, const CHAR *pcFile);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_CustomizeUpgrade(const CHAR *pcUserID, const CHAR *pcFile);

/* Upgrades a device module from the package pcFile (list file "VKD_VERSION"), which is
 * prepared before the call returns; ulReboot is the device's restart request. Only
 * failures are reported here (the device reports the module's progress as a status);
 * the session stays. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_VKDUpgrade(const CHAR *pcUserID, const CHAR *pcFile, ULONG ulReboot);

QX_SDK_EXTERN_C_END

#endif
