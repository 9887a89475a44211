/* On-screen display: the structures its table rows take and one invoker per row. */
#include "config_harness.h"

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

QX_API_FAMILY(osd, "osd.cases", QX_API_INVOKER(QX_SDK_GetOSDStyleCfg), QX_API_INVOKER(QX_SDK_SetOSDStyleCfg),
              QX_API_INVOKER(QX_SDK_GetOSDStyleEXCfg), QX_API_INVOKER(QX_SDK_SetOSDStyleEXCfg),
              QX_API_INVOKER(QX_SDK_GetLumoInvertOSDEnable), QX_API_INVOKER(QX_SDK_SetLumoInvertOSDEnable),
              QX_API_INVOKER(QX_SDK_GetLumoDefaultOSDFontSizeCfg), QX_API_INVOKER(QX_SDK_SetLumoDefaultOSDFontSizeCfg),
              QX_API_INVOKER(QX_SDK_GetLumoCustomOSDFontSizeCfg), QX_API_INVOKER(QX_SDK_SetLumoCustomOSDFontSizeCfg),
              QX_API_INVOKER(QX_SDK_Location3DCoverOSD), QX_API_INVOKER(QX_SDK_Get3DCoverPosition),
              QX_API_INVOKER(QX_SDK_GetSerialOSDReportEnableCfg), QX_API_INVOKER(QX_SDK_SetSerialOSDReportEnableCfg));
