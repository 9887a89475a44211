/*
 * On-screen display: the OSD text style, the information OSDs (plain and extended), the
 * cover OSDs and their zoom ratios, the sub-OSDs and their base settings, the picture
 * synthesis types, the inverted-colour switch and the default and custom font sizes of
 * the Lumo edition, the command relation table, the 3D cover areas and the serial OSD
 * report switch.
 *
 * Each function makes one request to the device of the session pcUserID (results as in
 * qx_sdk_ipc_image.h); every call waits up to 40 s for the device.
 *
 * The list Gets follow qx_sdk_ipc_lists.h: *pulBufferLen holds the size of the caller's
 * block and receives the size the list needs (ERR_SDK_BUFFER_NOT_ENOUGH when the block is
 * too small; a length of 0 with a NULL block asks for it); an answer without its entries
 * gives ERR_SDK_COMMON_FAIL, an empty list too. The list Sets and Dels send the
 * elements that the block's count names (ERR_SDK_NO_MEMORY when they cannot be held).
 */
#ifndef QX_SDK_IPC_OSD_H
#define QX_SDK_IPC_OSD_H

#include "qx_sdk_ipc_defs.h"
#include "qx_sdk_ipc_lists.h"
#include "qx_sdk_ipc_types.h"

QX_SDK_EXTERN_C_BEGIN

QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOSDStyleCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     QUVO_QX_OSD_STYLE_CFG_S *pstOSDStyleCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOSDStyleCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QUVO_QX_OSD_STYLE_CFG_S *pstOSDStyleCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetOSDStyleEXCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       QUVO_QX_OSD_STYLE_EX_CFG_S *pstOSDStyleEXCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetOSDStyleEXCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       const QUVO_QX_OSD_STYLE_EX_CFG_S *pstOSDStyleEXCfg);

/* Extended information OSDs (824-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                      QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                      const QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInfoOSDExCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                      const QX_SDK_INFO_OSD_EX_CFG_BLOCK_S *pstInfoOSDExCfg);

/* Information OSDs (568-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                    QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                    const QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelInfoOSDCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                    const QX_SDK_INFO_OSD_CFG_BLOCK_S *pstInfoOSDCfg);

/* Cover OSDs (88-byte elements) and their zoom ratios (8-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                     QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_DelCoverOSDCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                     const QX_SDK_COVER_OSD_CFG_BLOCK_S *pstCoverOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCoverOsdZoomCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                         QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S *pstCoverOsdZoomCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCoverOsdZoomCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                         const QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S *pstCoverOsdZoomCfg);

/* Sub-OSDs (8-byte elements) and their base settings (104-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubOSDCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                   QX_SDK_SUB_OSD_CFG_BLOCK_S *pstSubOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubOSDCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                   const QX_SDK_SUB_OSD_CFG_BLOCK_S *pstSubOSDCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSubOSDExpandCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                         QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S *pstSubOSDExpandCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSubOSDExpandCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                         const QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S *pstSubOSDExpandCfg);

/* Picture synthesis types (40-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSynPicTypeCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                       QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S *pstSynTypeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSynPicTypeCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                       const QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S *pstSynTypeCfg);

/* The table relating incoming commands to PTZ commands (20-byte elements). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetCmdRelationCfg(const CHAR *pcUserID, ULONG ulChlId, ULONG *pulBufferLen,
                                                        QX_SDK_CMD_RELATION_CFG_BLOCK_S *pstCmdRtCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetCmdRelationCfg(const CHAR *pcUserID, ULONG ulChlId,
                                                        const QX_SDK_CMD_RELATION_CFG_BLOCK_S *pstCmdRtCfg);

/* Lumo edition: the inverted-colour OSD switch (the Set sends the value its pointer
 * points to) and the default and custom font sizes. */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoInvertOSDEnable(const CHAR *pcUserID, ULONG ulChlId,
                                                             ULONG *bInvertOSDEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoInvertOSDEnable(const CHAR *pcUserID, ULONG ulChlId,
                                                             const ULONG *bInvertOSDEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoDefaultOSDFontSizeCfg(
    const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoDefaultOSDFontSizeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoDefaultOSDFontSizeCfg(
    const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoDefaultOSDFontSizeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetLumoCustomOSDFontSizeCfg(
    const CHAR *pcUserID, ULONG ulChlId, QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoCustomOSDFontSizeCfg);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetLumoCustomOSDFontSizeCfg(
    const CHAR *pcUserID, ULONG ulChlId, const QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S *pstLumoCustomOSDFontSizeCfg);

/* 3D cover areas: move the view to one area; read one area's position; read all areas
 * (at most QX_SDK_3DCOVER_POS_MAX: more give ERR_SDK_BUFFER_NOT_ENOUGH and leave the
 * block as it was; none, ERR_SDK_COMMON_FAIL with ulNum 0). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Location3DCoverOSD(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAreaID);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Get3DCoverPosition(const CHAR *pcUserID, ULONG ulChannel, ULONG ulAreaID,
                                                         QUVO_QX_OSD_3DCOVER_POSITION_S *pstOSD3DCoverPosition);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_Get3DCoverPos(const CHAR *pcUserID, ULONG ulChannel,
                                                    QX_SDK_OSD_3DCOVER_POS_BLOCK_S *pstCoverPos);

/* Reporting of the OSD text over the serial port (the Set sends the value its pointer
 * points to). */
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_GetSerialOSDReportEnableCfg(const CHAR *pcUserID, ULONG *pbReportEnable);
QX_SDK_API ULONG QX_SDK_STDCALL QX_SDK_SetSerialOSDReportEnableCfg(const CHAR *pcUserID, const ULONG *pbReportEnable);

QX_SDK_EXTERN_C_END

#endif
