/* On-screen display: the structures its table rows take and one invoker per row. */
#include "config_harness.h"

// Describes display structures of two shapes, fixed ones and counted lists, and connects their
// exports to osd.cases. Fixed structures name sample fields directly; the font size sample takes
// entries 0 and 4, so its array must hold at least five. Each list gives its count and array
// twice, as a member and as a quoted name, and the two array names differ, as in astSubOSD and
// "pstSubOSD". The compiler checks the member but not the text, so a rename has to be carried into
// both by hand. The information, extended information and cover lists also have a Del invoker
// beside Get and Set.
QX_API_TYPE(QUVO_QX_OSD_STYLE_CFG_S, QX_API_F(QUVO_QX_OSD_STYLE_CFG_S, ulFontStyle),
            QX_API_F(QUVO_QX_OSD_STYLE_CFG_S, ulColor))
QX_API_TYPE(QUVO_QX_OSD_STYLE_EX_CFG_S, QX_API_F(QUVO_QX_OSD_STYLE_EX_CFG_S, aulFontAlign[1]),
            QX_API_F(QUVO_QX_OSD_STYLE_EX_CFG_S, ulMargin))
QX_API_TYPE(QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S,
            QX_API_F(QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S, stLumoOSDFontSizeCfg[0].ulResolutionLevel),
            QX_API_F(QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S, stLumoOSDFontSizeCfg[4].ulFontSizeSmall))
/* The four corner values, in the order the information line shows them. */
QX_API_TYPE(QUVO_QX_OSD_3DCOVER_POSITION_S, QX_API_F(QUVO_QX_OSD_3DCOVER_POSITION_S, stCoverPosition.stTopLeft.ulX),
            QX_API_F(QUVO_QX_OSD_3DCOVER_POSITION_S, stCoverPosition.stTopLeft.ulY),
            QX_API_F(QUVO_QX_OSD_3DCOVER_POSITION_S, stCoverPosition.stBotRight.ulX),
            QX_API_F(QUVO_QX_OSD_3DCOVER_POSITION_S, stCoverPosition.stBotRight.ulY))

/* The list blocks: the count, then entries; one field per entry is compared. */
QX_API_LIST_TYPE(QX_SDK_INFO_OSD_EX_CFG_BLOCK_S, "QX-SDK-INFO-OSD-EX-CFG-S", ulNum, "ulNum", astInfoOSD, "pstInfoOSD", ({}),
                 QX_API_ITEM(QUVO_QX_INFO_OSD_EX_S, ulIndex))
QX_API_LIST_TYPE(QX_SDK_INFO_OSD_CFG_BLOCK_S, "QX-SDK-INFO-OSD-CFG-S", ulNum, "ulNum", astInfoOSD, "pstInfoOSD", ({}),
                 QX_API_ITEM(QUVO_QX_INFO_OSD_S, ulIndex))
QX_API_LIST_TYPE(QX_SDK_COVER_OSD_CFG_BLOCK_S, "QX-SDK-COVER-OSD-CFG-S", ulNum, "ulNum", astCoverOSD, "pstCoverOSD", ({}),
                 QX_API_ITEM(QUVO_QX_COVER_OSD_S, ulIndex))
QX_API_LIST_TYPE(QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S, "QX-SDK-COVER-OSD-ZOOM-CFG-S", ulNum, "ulNum", astCoverOsdZoom,
                 "pstCoverOsdZoom", ({}), QX_API_ITEM(QUVO_QX_COVER_OSD_ZOOM_S, ulZoomRatio))
QX_API_LIST_TYPE(QX_SDK_SUB_OSD_CFG_BLOCK_S, "QX-SDK-SUB-OSD-CFG-S", ulNum, "ulNum", astSubOSD, "pstSubOSD", ({}),
                 QX_API_ITEM(QUVO_QX_SUB_OSD_S, ulSubOSDType))
QX_API_LIST_TYPE(QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S, "QX-SDK-SUB-OSD-EXPAND-CFG-S", ulNum, "ulNum", astSubOSDBase,
                 "pstSubOSDBase", ({}), QX_API_ITEM(QUVO_QX_SUB_OSD_BASE_CFG_S, ulBaseCfgType))
QX_API_LIST_TYPE(QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S, "QX-SDK-SYN-PIC-TYPE-CFG-S", ulNum, "ulNum", astSynTypeBaseCfg,
                 "pstSynTypeBaseCfg", ({}), QX_API_ITEM(QUVO_QX_SYN_PIC_TYPE_BASE_CFG_S, ulShape))
QX_API_LIST_TYPE(QX_SDK_CMD_RELATION_CFG_BLOCK_S, "QX-SDK-CMD-RELATION-CFG-S", ulNum, "ulNum", astCmdRtTable,
                 "pstCmdRtTable", ({}), QX_API_ITEM(QUVO_QX_CMD_RELATION_TABLE_S, ulOriginalCmd))

QX_API_FAMILY(osd, "osd.cases", QX_API_INVOKER(QX_SDK_GetOSDStyleCfg), QX_API_INVOKER(QX_SDK_SetOSDStyleCfg),
              QX_API_INVOKER(QX_SDK_GetOSDStyleEXCfg), QX_API_INVOKER(QX_SDK_SetOSDStyleEXCfg),
              QX_API_INVOKER(QX_SDK_GetLumoInvertOSDEnable), QX_API_INVOKER(QX_SDK_SetLumoInvertOSDEnable),
              QX_API_INVOKER(QX_SDK_GetLumoDefaultOSDFontSizeCfg), QX_API_INVOKER(QX_SDK_SetLumoDefaultOSDFontSizeCfg),
              QX_API_INVOKER(QX_SDK_GetLumoCustomOSDFontSizeCfg), QX_API_INVOKER(QX_SDK_SetLumoCustomOSDFontSizeCfg),
              QX_API_INVOKER(QX_SDK_Location3DCoverOSD), QX_API_INVOKER(QX_SDK_Get3DCoverPosition),
              QX_API_INVOKER(QX_SDK_GetSerialOSDReportEnableCfg), QX_API_INVOKER(QX_SDK_SetSerialOSDReportEnableCfg),
              QX_API_INVOKER(QX_SDK_GetInfoOSDExCfg), QX_API_INVOKER(QX_SDK_SetInfoOSDExCfg), QX_API_INVOKER(QX_SDK_DelInfoOSDExCfg),
              QX_API_INVOKER(QX_SDK_GetInfoOSDCfg), QX_API_INVOKER(QX_SDK_SetInfoOSDCfg), QX_API_INVOKER(QX_SDK_DelInfoOSDCfg),
              QX_API_INVOKER(QX_SDK_GetCoverOSDCfg), QX_API_INVOKER(QX_SDK_SetCoverOSDCfg), QX_API_INVOKER(QX_SDK_DelCoverOSDCfg),
              QX_API_INVOKER(QX_SDK_GetCoverOsdZoomCfg), QX_API_INVOKER(QX_SDK_SetCoverOsdZoomCfg),
              QX_API_INVOKER(QX_SDK_GetSubOSDCfg), QX_API_INVOKER(QX_SDK_SetSubOSDCfg),
              QX_API_INVOKER(QX_SDK_GetSubOSDExpandCfg), QX_API_INVOKER(QX_SDK_SetSubOSDExpandCfg),
              QX_API_INVOKER(QX_SDK_GetSynPicTypeCfg), QX_API_INVOKER(QX_SDK_SetSynPicTypeCfg),
              QX_API_INVOKER(QX_SDK_GetCmdRelationCfg), QX_API_INVOKER(QX_SDK_SetCmdRelationCfg));
