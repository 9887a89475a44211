/*
 * Files, voice and capture: the imports and exports of single device files (fonts,
 * traffic-light templates, the inner configuration, the SSL CA certificate, customer
 * files), the set-up of voice talk and voice broadcast, and picture capture.
 *
 * Files move as one attachment each, streamed block by block; uploads wait up to 10 s
 * for each read or write, downloads up to 60 s. Temporary files live in a private
 * folder of the library's own and are removed before the call returns.
 */
#ifndef QX_SDK_IPC_TRANSFER_H
#define QX_SDK_IPC_TRANSFER_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

/* The command type of the inner configuration, and the most it may hold. */
#define QX_SDK_INNER_CONFIG_CMD_TYPE 502
#define QX_SDK_INNER_CONFIG_MAX_LEN 1048576

/* Imports the font file pcFile of type ulFontType: the device is told of the file, gets
 * it when it asks for it (the device's keep-alive check is off meanwhile) and checks it.
 * ERR_SDK_GET_FILE_STAT_FAIL when the file cannot be opened or is empty. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportFontFile(const CHAR *pcUserID, ULONG ulFontType, const CHAR *pcFile);

/* Imports ulTemplateNum (at most QX_SDK_MAX_TRAFFICLIGHT_TEMPLATES) templates: the files
 * pcTemplatePath/<szTemplate> go to the device as one zip archive, then the list. With
 * 0 templates only the (empty) list is sent. */
#define QX_SDK_MAX_TRAFFICLIGHT_TEMPLATES 256
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportTrafficLightTemplate(const CHAR *pcUserID, ULONG ulChannel,
                                                                 const CHAR *pcTemplatePath, ULONG ulTemplateNum,
                                                                 const QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *pstTemplate);

/* Reads the device's template list into pstTemplate (*pulBufflen bytes; too small gives
 * ERR_SDK_BUFFER_NOT_ENOUGH with the needed length written back) and stores the
 * device's template files in the folder pcSavePath, unpacked from their archive. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ExportTrafficLightTemplate(const CHAR *pcUserID, ULONG ulChannel,
                                                                 const CHAR *pcSavePath, ULONG *pulBufflen,
                                                                 QUVO_QX_TRAFFICLIGHT_TEMPLATE_S *pstTemplate);

/* Reads the inner configuration (ulCmdType QX_SDK_INNER_CONFIG_CMD_TYPE) into
 * pConfigDataBuf: *pulBufferLen is the buffer's size on entry and the data's length on
 * return; too small a buffer gives ERR_SDK_BUFFER_NOT_ENOUGH with the length needed.
 * ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulReserved,
                                                     ULONG *pulBufferLen, VOID *pConfigDataBuf);

/* Sends ulBufferLen bytes (1 to QX_SDK_INNER_CONFIG_MAX_LEN) as the inner configuration.
 * ulReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInnerConfig(const CHAR *pcUserID, ULONG ulCmdType, ULONG ulReserved,
                                                     ULONG ulBufferLen, const VOID *pConfigDataBuf);

/* Sends the SSL CA certificate file, then has the device take it in. A failed upload
 * returns its own code (the device is still asked to take the certificate in). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCommonSslCa(const CHAR *pcUserID, const CHAR *pcFilePath);

/* Sends a customer file, then has the device take it in; results as above. ulReserved is
 * not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_ImportCustomerFile(const CHAR *pcUserID, ULONG ulReserved,
                                                         const CHAR *pcFilePath);

/* Starts voice talk (broadcast): a free local UDP port of 53000-53999 and this client's
 * address as the device sees it are written into pstClientAddr (usReserve is left as
 * given) and announced to the device, whose own talk address comes back in
 * pstVoiceTalkAddr. The port is not kept open: the application binds it itself. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StartVoiceTalk(const CHAR *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                                                     QUVO_QX_ADDR_S *pstVoiceTalkAddr);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopVoiceTalk(const CHAR *pcUserID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StartVoiceBroadcast(const CHAR *pcUserID, QUVO_QX_ADDR_S *pstClientAddr,
                                                          QUVO_QX_ADDR_S *pstVoiceTalkAddr);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_StopVoiceBroadcast(const CHAR *pcUserID);

/* Asks channel ulChlId for a picture, announcing the buffer size at pulPicBuffSize (0
 * when NULL). The picture itself is not handed back; pReserved is not used. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Capture(const CHAR *pcUserID, ULONG ulChlId, const ULONG *pulPicBuffSize,
                                              VOID *pReserved);

QX_SDK_EXTERN_C_END

#endif
