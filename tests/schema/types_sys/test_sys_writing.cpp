/* The system types as the writers put them on the wire: scalars, texts as CHAR items,
 * fixed arrays of structures, counted lists (with and without a count member), lists of
 * texts and raw byte arrays. Expected XML is built from the documented wire forms. */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "qx_wire_testkit.h"
#include "qx_wire_xml.h"

using namespace qx_test::xml;
using qx_test::to_xml;

namespace
{
// Clears the whole object, nested arrays included, so a field the case does not set is written as
// 0. It suits plain C structures only, and it returns a copy, which is why the very large
// structures below are static and cleared in place.
template <class T> T zeroed()
{
    T v;
    std::memset(&v, 0, sizeof v);
    return v;
}

struct WriteCase
{
    const char *name;
    // Kept as a function so that the writer runs inside the test body, whereas the expected text
    // is already built when the table is made.
    std::function<std::string()> write; /* the writer's output */
    std::string expected;
};

class Writing : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(Writing, GivesTheDocumentedXml)
{
    // The comparison is byte for byte: element order, number format, escaping and the absence of
    // white space all count.
    EXPECT_EQ(GetParam().write(), GetParam().expected);
}

/* --- scalars and nested structures ------------------------------------------------ */

std::string guard_preset()
{
    // The values are assigned by position, 3 to ulGuardPreset and 30 to ulDelaySecond, so
    // reordering the structure's members would silently change the case.
    QUVO_QX_GUARD_PRESET_CFG_S v = {3, 30};
    // The outer element takes its name from the tag passed here, not from the type, so the tag
    // must match the one in the expected XML.
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_GUARD_PRESET_CFG_S(s, "pstGuardPresetCfg", -1, &v, ""); });
}

std::string white_balance()
{
    QUVO_QX_WHITE_BALANCE_CFG_S v = zeroed<QUVO_QX_WHITE_BALANCE_CFG_S>();
    // ulImageType stays 0 and is still expected in the output: a number that is zero is written,
    // not left out.
    v.stWhiteBalance.ulMode = 1;
    v.stWhiteBalance.lBlueOffset = -15;
    v.stWhiteBalance.lRedOffset = 8;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_WHITE_BALANCE_CFG_S(s, "pstWhiteBalanceCfg", -1, &v, ""); });
}

std::string temperature()
{
    QUVO_QX_TEMPERATURE_CFG_S v = {-20, 60};
    // The spelling of this tag is part of the compared text, so it has to stay exactly as it is
    // here and in the expected XML.
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_TEMPERATURE_CFG_S(s, "pstAlarmTemperatrueCfg", -1, &v, ""); });
}

std::string link_stor()
{
    QUVO_QX_ALARM_LINKSTOR_CFG_S v = {5, 10};
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_ALARM_LINKSTOR_CFG_S(s, "pstAlarmLinkStorCfg", -1, &v, ""); });
}

std::string video_in_mode()
{
    // The inner braces fill stResolution and the 25 goes to ulFrameRate, which matches the order
    // on the wire.
    QUVO_QX_VIDEOIN_MODE_CFG_S v = {{720, 576}, 25};
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_VIDEOIN_MODE_CFG_S(s, "pstVideoInMode", -1, &v, ""); });
}

std::string dome_state()
{
    QUVO_QX_PTZ_DOME_CSYS_S v = zeroed<QUVO_QX_PTZ_DOME_CSYS_S>();
    // The fractions used here are exact in binary, so the expected text is short and free of
    // rounding digits. Whole values such as fMoveSpeed are written as 1, without a decimal point.
    v.stAbsPos.fLatitude = 10.25f;
    v.stAbsPos.fLongitude = -3.5f;
    v.stAbsPos.fMoveSpeed = 1;
    v.stAbsZoom.fPtzZoomNum = 2.5f;
    v.stAbsZoom.fPtzZoomSpeed = 1;
    // The largest 16-bit unsigned value. A writer that took the field as signed would send -1.
    v.usMidPointX = 65535;
    v.usMidPointY = 7;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_PTZ_DOME_CSYS_S(s, "pstCurPtzDomeCSYS", -1, &v, ""); });
}

std::string phy_pt()
{
    // Six values by position. The fifth is lMaxVerAng, the one signed member, and must keep its
    // minus sign.
    QUVO_QX_PTZ_PHY_PT_CFG_S v = {1, 2, 3, 4, -30, 5};
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_PTZ_PHY_PT_CFG_S(s, "pstPtzPhyPtCfg", -1, &v, ""); });
}

std::string controled_zoom()
{
    QUVO_QX_CONTROLED_ZOOM_S v = {4.5f, 0.25f};
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_CONTROLED_ZOOM_S(s, "pstControledZoom", -1, &v, ""); });
}

std::string exposure()
{
    QUVO_QX_EXPOSURE_CFG_S v = zeroed<QUVO_QX_EXPOSURE_CFG_S>();
    v.ulImageType = 1;
    v.stExposure.lExpCompensate = -2;
    // The one non-zero value in the innermost structure, three levels below stExposure. The
    // expected XML still lists every setting around it with zeros, so both nesting and order are
    // pinned down.
    v.stExposure.stMetering.stArea.stBotRight.ulX = 9;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_EXPOSURE_CFG_S(s, "pstExposureCfg", -1, &v, ""); });
}

// Gives the two children without an element around them. The caller adds that, for example
// el("item", point(8, 9)), while repeat_items adds its own item elements and takes the bare
// result.
std::string point(long long x, long long y)
{
    return el("ulX", x) + el("ulY", y);
}

/* --- texts, fixed arrays ------------------------------------------------------------ */

std::string ptz_cfg()
{
    QUVO_QX_PTZ_CFG_S v = zeroed<QUVO_QX_PTZ_CFG_S>();
    // A copy of exactly 16 bytes is needed: strcpy would add a seventeenth, the terminator, and
    // write past the field.
    std::memcpy(v.szPtzFactoryName, "ABCDEFGHIJKLMNOP", 16); /* fills the field: no terminator */
    v.ulAddr = 1;
    v.ulPtzMode = 2;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_PTZ_CFG_S(s, "pstPtzCfg", -1, &v, ""); });
}

std::string wifi()
{
    QUVO_QX_WIFI_CFG_S v = zeroed<QUVO_QX_WIFI_CFG_S>();
    v.bEnable = 2; /* passed as stored, not reduced to 1 */
    // 47 characters in a field of 48 leave a single zero, which is sent as the last item.
    std::string ssid(47, 'w');
    std::memcpy(v.szSSID, ssid.data(), ssid.size());
    // 0xE4 is 228 unsigned; as a signed byte it is 228 - 256 = -28, the number expected in the
    // first item of szKey.
    v.szKey[0] = static_cast<char>(0xE4);
    v.ulNetworkType = 1;
    v.ulAuthMode = 2;
    v.ulEncrypType = 3;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_WIFI_CFG_S(s, "pstQxWiFiCfg", -1, &v, ""); });
}

std::string wifi_expected()
{
    // One item for the byte that was set and 47 zeros make up the 48 that the array type
    // announces.
    std::string key = "<item>-28</item>" + repeat_items("0", 47);
    return el("pstQxWiFiCfg", el("bEnable", 2) + text("szSSID", std::string(47, 'w'), 48) +
                                  arr("szKey", "CHAR[48]", key) + el("ulNetworkType", 1) + el("ulAuthMode", 2) +
                                  el("ulEncrypType", 3));
}

std::string pic_name()
{
    QUVO_QX_FTP_PIC_NAME_S v = zeroed<QUVO_QX_FTP_PIC_NAME_S>();
    // A single CHAR travels as a number as well, so the underscore appears as its code, 95.
    v.cBreakSign = '_';
    // The last of the 20 elements is the one that is set, so a writer that stopped early or
    // skipped zero elements would be noticed.
    v.astFTPPicNameElement[19].ulFTPPathType = 7;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_FTP_PIC_NAME_S(s, "stFTPPicName", -1, &v, ""); });
}

std::string pic_name_expected()
{
    // 19 elements of zeros and then the one with type 7. Even an empty szPath has all its 36
    // items.
    std::string elems = repeat_items(el("ulFTPPathType", 0) + text("szPath", "", 36), 19) +
                        el("item", el("ulFTPPathType", 7) + text("szPath", "", 36));
    return el("stFTPPicName", el("cBreakSign", 95) + text("acRev", "", 3) +
                                  arr("astFTPPicNameElement", "QUVO-QX-FTP-PHOTOPATH-PICNAME-S[20]", elems));
}

std::string multi_camera()
{
    QUVO_QX_MULTI_CAMARE_CFG_S v = zeroed<QUVO_QX_MULTI_CAMARE_CFG_S>();
    v.ulDevConNum = 3; /* does not change the one item */
    v.astSingCamareParam[0].ulTransportEnable = 1;
    // The rest of the 64-byte field is already zero from zeroed(), which matters because every
    // byte of it is sent.
    std::strcpy(v.astSingCamareParam[0].stPeerAddr.szIPAddr, "1.2.3.4");
    v.astSingCamareParam[0].stPeerAddr.usPort = 5000;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_MULTI_CAMARE_CFG_S(s, "pstMCCServerCfg", -1, &v, ""); });
}

std::string multi_camera_expected()
{
    std::string peer = el("item", el("ulTransportEnable", 1) +
                                      el("stPeerAddr", text("szIPAddr", "1.2.3.4", 64) + el("usPort", 5000) +
                                                           el("usReserve", 0)));
    // The local address is not set, yet its structure is written in full, with 64 zero items for
    // the text and both numbers.
    return el("pstMCCServerCfg", el("ulDevConNum", 3) + el("ulTransMode", 0) +
                                     el("stLocalAddr", text("szIPAddr", "", 64) + el("usPort", 0) + el("usReserve", 0)) +
                                     arr("astSingCamareParam", "QUVO-QX-MCC-TRANSPORT-CFG-S[1]", peer));
}

std::string eptz()
{
    QUVO_QX_EPTZ_AREA_CFG_S v = zeroed<QUVO_QX_EPTZ_AREA_CFG_S>();
    // The count is 1, but the field is a fixed array: all four points are expected, the one set
    // below and three with zeros. In the counted lists further down, the list size decides
    // instead.
    v.ulNum = 1;
    v.astPoints[0] = {8, 9};
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_EPTZ_AREA_CFG_S(s, "pstCfg", -1, &v, ""); });
}

std::string reserve()
{
    QUVO_QX_PTZ_PHYPARAM_CFG_S v = zeroed<QUVO_QX_PTZ_PHYPARAM_CFG_S>();
    // 200 is above 127 and must stay 200. As a CHAR item the same byte would be written as -56.
    v.ucReserve[0] = 200;
    v.ucReserve[1] = 1;
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_PTZ_PHYPARAM_CFG_S(s, "pstPtzPhyParam", -1, &v, ""); });
}

std::string equipment_msg()
{
    static QUVO_QX_EQUIPMENT_MSG_S v; /* 4 KiB: not on the stack */
    // A static object keeps its content between calls, so it is cleared each time to make a
    // repeated run start from the same state.
    std::memset(&v, 0, sizeof v);
    v.ulMsgType = 1;
    v.ulMsgLen = 10;
    // Sent as -1, because the items of this array are signed bytes.
    v.szMsgData[0] = static_cast<char>(0xFF);
    v.szMsgData[4095] = 5; /* beyond ulMsgLen, still sent */
    return to_xml([&](struct soap *s) { return soap_out_QUVO_QX_EQUIPMENT_MSG_S(s, "pstEquipmentMsg", -1, &v, ""); });
}

std::string equipment_msg_expected()
{
    // The three parts give 1 + 4094 + 1 = 4096 items, the size stated in the array type.
    std::string data = "<item>-1</item>" + repeat_items("0", 4094) + "<item>5</item>";
    return el("pstEquipmentMsg", el("ulMsgType", 1) + el("ulMsgCmd", 0) + el("ulChannel", 0) + el("ulSubChannel", 0) +
                                     el("Reserved", 0) + el("ulMsgLen", 10) + arr("szMsgData", "xsd:byte[4096]", data));
}

/* --- counted lists -------------------------------------------------------------------- */

std::string cover_zoom()
{
    QUVO_QX_COVER_OSD_ZOOM_S e[2] = {{1, 2}, {2, 4}};
    // The first 2 is ulNum and is written. The second is the number of entries behind the pointer
    // and does not appear in the XML. The structure just points at e, so the array must live until
    // to_xml has returned.
    QX_SDK_COVER_OSD_ZOOM_CFG_S v = {2, 2, e};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_COVER_OSD_ZOOM_CFG_S(s, "pstSDKCoverOsdZoomCfg", -1, &v, ""); });
}

std::string list_size_not_count()
{
    /* The count says 5, three entries are held: the count travels, three entries follow. */
    QUVO_QX_ACT_CFG_S e[3] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
    // The order matters: 5 is the count that is sent and 3 the number of entries held. Swapped,
    // they would make the writer read past the end of e.
    QX_SDK_ALARM_LINK_PARAM_S v = {5, 3, e};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_ALARM_LINK_PARAM_S(s, "pstAlarmLinkParam", -1, &v, ""); });
}

// An entry of a counted list is an element with the member's name, repeated for each entry, with
// no surrounding array element and no item tags.
std::string act(int a, int b, int c, int d)
{
    return el("pstAlarmActCfg", el("ulActID", a) + el("ulActCmd", b) + el("ulAlarmParam", c) + el("ulReserve", d));
}

std::string null_entries()
{
    // The size claims four entries but there is no array. The writer has to test the pointer as
    // well as the size, or it would read through NULL.
    QX_SDK_COVER_OSD_CFG_S v = {4, 4, nullptr};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_COVER_OSD_CFG_S(s, "pstSDKCoverOSDCfg", -1, &v, ""); });
}

std::string negative_size()
{
    QUVO_QX_SUB_OSD_S e[1] = {{1, 1}};
    // The pointer is valid, so here the size alone must stop the writer. Taken as unsigned, -1
    // would become a huge number of entries.
    QX_SDK_SUB_OSD_CFG_S v = {1, -1, e};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_SUB_OSD_CFG_S(s, "pstSDKSubOSDCfg", -1, &v, ""); });
}

std::string ip_filter()
{
    QUVO_QX_IPFILTER_IP_INFO_S e[2];
    // All 64 bytes of each address are written, so anything left uninitialised behind the
    // terminator would end up in the output.
    std::memset(e, 0, sizeof e);
    std::strcpy(e[0].szIPAddr, "10.0.0.1");
    std::strcpy(e[1].szIPAddr, "10.0.0.2");
    // By position: bIsEnable 1, bIPFilterType 0, ulIPFilterNum 2, then the list size 2, which is
    // not written, and the entries.
    QX_SDK_IPFILTER_INFO_S v = {1, 0, 2, 2, e};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_IPFILTER_INFO_S(s, "pstSDKIpFilterCfg", -1, &v, ""); });
}

std::string file_list()
{
    // Arrays rather than literals, because the list holds pointers to non-const char. The third
    // name shows which characters are escaped: the carriage return becomes &#xD; and the line feed
    // &#xA;, while the tab and the quotes go out unchanged.
    char a[] = "a.bin", b[] = "x&y<z>.pkg", c[] = "line\r\n\t\"q\"";
    char *names[] = {a, b, c};
    // This list has a size but no count member, so nothing in the XML states how many names
    // follow.
    QX_SDK_FILE_LIST_S v = {3, names};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_FILE_LIST_S(s, "pstFileList", -1, &v, ""); });
}

std::string file_list_null_name()
{
    char a[] = "a.bin";
    // The NULL comes first, so the writer has to skip it and go on rather than stop there. The
    // list holds two names and one is written, so positions are not preserved on the wire.
    char *names[] = {nullptr, a};
    QX_SDK_FILE_LIST_S v = {2, names};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_FILE_LIST_S(s, "pstFileList", -1, &v, ""); });
}

std::string file_list_empty()
{
    // Neither names nor an array, yet the list's own element is still expected, as a start tag and
    // an end tag.
    QX_SDK_FILE_LIST_S v = {0, nullptr};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_FILE_LIST_S(s, "pstFileList", -1, &v, ""); });
}

std::string track()
{
    QUVO_QX_TRACK_POINT_INFO_S p[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};
    // The two 2s are ulPointNum, which is written, and the list size, which is not.
    QX_SDK_TRACK_POINTS_CFG_S v = {9, nullptr, 2, 2, p}; /* no name: left out */
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_TRACK_POINTS_CFG_S(s, "pstTrackInfo", -1, &v, ""); });
}

std::string track_point(int a, int b, int c, int d)
{
    return el("pstTrackPoints", el("ulAction", a) + el("ulStayTime", b) + el("ulDuration", c) + el("ulSpeed", d));
}

std::string feast_day()
{
    char s1[] = "08:00", e1[] = "09:00";
    // 3 is ulTrackId, and the inner braces fill the time section with pointers to the start and
    // end texts.
    QX_SDK_SCHEDULE_TRACK_S tracks[1] = {{3, {s1, e1}}};
    char day[] = "12-25";
    // The 1 is the size of the list inside stPlanTime and has no element of its own.
    QX_SDK_CRUISE_EXPLAN_TIME_S ex[1] = {{day, {1, tracks}}};
    // After the plan number 7 come a size of 0 and no array, so the first list adds nothing to the
    // XML. The next 1 is ulExPlanNum, which is written, and the last 1 is the size of the list in
    // ex.
    QX_SDK_CRUISE_PLAN_CFG_S v = {7, 0, nullptr, 1, 1, ex};
    return to_xml([&](struct soap *s) { return soap_out_QX_SDK_CRUISE_PLAN_CFG_S(s, "pstSDKCruisePlanCfg", -1, &v, ""); });
}

std::string feast_day_expected()
{
    // Texts held by pointer are written as plain strings in one element, unlike the fixed char
    // fields above, which go out as one item for each byte.
    std::string sect = el("pcStartTime", "08:00") + el("pcEndTime", "09:00");
    std::string sched = el("pstScheduleTrack", el("ulTrackId", 3) + el("stTimeSection", sect));
    return el("pstSDKCruisePlanCfg", el("ulPlanNum", 7) + el("ulExPlanNum", 1) +
                                         el("pstExPlanTime", el("pcFeastDay", "12-25") + el("stPlanTime", sched)));
}

// Short cases give the XML literally, so they also hold the helpers to the exact wire text. Longer
// ones are built with el, text and arr. The case names end up in test names, so each must stay
// distinct.
INSTANTIATE_TEST_SUITE_P(
    Sys, Writing,
    ::testing::Values(
        WriteCase{"guard preset", guard_preset,
                  "<pstGuardPresetCfg><ulGuardPreset>3</ulGuardPreset><ulDelaySecond>30</ulDelaySecond>"
                  "</pstGuardPresetCfg>"},
        WriteCase{"white balance with signed offsets", white_balance,
                  "<pstWhiteBalanceCfg><ulImageType>0</ulImageType><stWhiteBalance><ulMode>1</ulMode>"
                  "<lBlueOffset>-15</lBlueOffset><lRedOffset>8</lRedOffset></stWhiteBalance></pstWhiteBalanceCfg>"},
        WriteCase{"temperature member name as spelled", temperature,
                  "<pstAlarmTemperatrueCfg><lLowTemp>-20</lLowTemp><lHighTemp>60</lHighTemp></pstAlarmTemperatrueCfg>"},
        WriteCase{"alarm linked storage", link_stor,
                  "<pstAlarmLinkStorCfg><ulPreTime>5</ulPreTime><ulPastTime>10</ulPastTime></pstAlarmLinkStorCfg>"},
        WriteCase{"video input mode nests the picture size first", video_in_mode,
                  "<pstVideoInMode><stResolution><ulWidth>720</ulWidth><ulHeight>576</ulHeight></stResolution>"
                  "<ulFrameRate>25</ulFrameRate></pstVideoInMode>"},
        WriteCase{"dome coordinates with floats", dome_state,
                  "<pstCurPtzDomeCSYS><stAbsPos><fLatitude>10.25</fLatitude><fLongitude>-3.5</fLongitude>"
                  "<fMoveSpeed>1</fMoveSpeed></stAbsPos><stAbsZoom><fPtzZoomNum>2.5</fPtzZoomNum>"
                  "<fPtzZoomSpeed>1</fPtzZoomSpeed></stAbsZoom><usMidPointX>65535</usMidPointX>"
                  "<usMidPointY>7</usMidPointY></pstCurPtzDomeCSYS>"},
        WriteCase{"negative angle", phy_pt,
                  el("pstPtzPhyPtCfg", el("ulMaxSpeed", 1) + el("ulMinSpeed", 2) + el("ulHorLockForce", 3) +
                                           el("ulVerLockForce", 4) + el("lMaxVerAng", -30) + el("ulAccelMode", 5))},
        WriteCase{"controlled zoom", controled_zoom,
                  "<pstControledZoom><fPtzZoomNum>4.5</fPtzZoomNum><fSpeed>0.25</fSpeed></pstControledZoom>"},
        WriteCase{"exposure: five numbers, then five nested settings in order", exposure,
                  el("pstExposureCfg",
                     el("ulImageType", 1) +
                         el("stExposure",
                            el("ulMode", 0) + el("lExpCompensate", -2) + el("ulIris", 0) + el("ulShutter", 0) +
                                el("ulGain", 0) +
                                el("stCustomExposure", el("ulMaxIris", 0) + el("ulMinIris", 0) + el("ulSlowShutter", 0) +
                                                           el("ulFastShutter", 0) + el("ulMaxGain", 0) +
                                                           el("ulMinGain", 0)) +
                                el("stSlowShutter", el("bEnable", 0) + el("ulMaxSlowShutter", 0)) +
                                el("stWDR", el("ulMode", 0) + el("ulExpRatio", 0)) +
                                el("stMetering", el("ulMode", 0) + el("stArea", el("stTopLeft", point(0, 0)) +
                                                                                   el("stBotRight", point(9, 0)))) +
                                el("stDayNight", el("ulMode", 0) + el("ulSensitivity", 0))))},
        WriteCase{"text filling its field has no terminator", ptz_cfg,
                  el("pstPtzCfg", text("szPtzFactoryName", "ABCDEFGHIJKLMNOP", 16) + el("ulAddr", 1) +
                                      el("ulPtzMode", 2))},
        WriteCase{"texts: 47 characters and one zero, high bytes negative", wifi, wifi_expected()},
        WriteCase{"a CHAR scalar and a structure array of 20", pic_name, pic_name_expected()},
        WriteCase{"array of one structure", multi_camera, multi_camera_expected()},
        WriteCase{"all four points whatever the count", eptz,
                  el("pstCfg", el("ulNum", 1) + arr("astPoints", "QUVO-QX-POINT-S[4]",
                                                    el("item", point(8, 9)) + repeat_items(point(0, 0), 3)))},
        WriteCase{"unsigned byte array", reserve,
                  el("pstPtzPhyParam", el("bEnableAreaZoom", 0) + el("ulLevelAngleSpeed", 0) +
                                           el("ulApeakAngleSpeed", 0) + el("ulLevelSceneAngleView", 0) +
                                           el("ulApeakSceneAngleView", 0) + el("ulZoomTime", 0) + el("ulZoomMul", 0) +
                                           el("usLevelRunAdjustModulus", 0) + el("usApeakRunAdjustModulus", 0) +
                                           el("usZoomAdjustModulus", 0) + num_arr("ucReserve", "UCHAR", 2, {200, 1}))},
        WriteCase{"raw bytes: all 4096 whatever the length", equipment_msg, equipment_msg_expected()},
        WriteCase{"counted list", cover_zoom,
                  "<pstSDKCoverOsdZoomCfg><ulNum>2</ulNum><pstCoverOsdZoom><ulIndex>1</ulIndex>"
                  "<ulZoomRatio>2</ulZoomRatio></pstCoverOsdZoom><pstCoverOsdZoom><ulIndex>2</ulIndex>"
                  "<ulZoomRatio>4</ulZoomRatio></pstCoverOsdZoom></pstSDKCoverOsdZoomCfg>"},
        WriteCase{"the list size decides the entries, the count travels as given", list_size_not_count,
                  el("pstAlarmLinkParam", el("ulActNum", 5) + act(1, 2, 3, 4) + act(5, 6, 7, 8) + act(9, 10, 11, 12))},
        WriteCase{"no entry array: the count alone", null_entries, el("pstSDKCoverOSDCfg", el("ulNum", 4))},
        WriteCase{"negative list size: no entries", negative_size, el("pstSDKSubOSDCfg", el("ulNum", 1))},
        WriteCase{"entries holding one text each", ip_filter,
                  el("pstSDKIpFilterCfg", el("bIsEnable", 1) + el("bIPFilterType", 0) + el("ulIPFilterNum", 2) +
                                              el("pstFilterInfos", text("szIPAddr", "10.0.0.1", 64)) +
                                              el("pstFilterInfos", text("szIPAddr", "10.0.0.2", 64)))},
        WriteCase{"list of texts, escaped", file_list,
                  "<pstFileList><string>a.bin</string><string>x&amp;y&lt;z&gt;.pkg</string>"
                  "<string>line&#xD;&#xA;\t\"q\"</string></pstFileList>"},
        WriteCase{"a NULL text in a list is left out", file_list_null_name,
                  "<pstFileList><string>a.bin</string></pstFileList>"},
        WriteCase{"empty list of texts", file_list_empty, "<pstFileList></pstFileList>"},
        WriteCase{"NULL text left out, points as entries", track,
                  el("pstTrackInfo", el("ulTrackId", 9) + el("ulPointNum", 2) + track_point(1, 2, 3, 4) +
                                         track_point(5, 6, 7, 8))},
        WriteCase{"lists inside list entries, texts as strings", feast_day, feast_day_expected()}),
    qx_test::xml::CaseName());

/* --- the whole-array forms, counted with an independent parser ---------------------- */

fakedev::Node parse(const std::string &xml)
{
    // The added root makes the writer's outermost element a child of the returned node, so lookups
    // below start with n.child() and the tag given to the writer.
    return fakedev::parse_xml("<r>" + xml + "</r>");
}

TEST(WritingWholeArrays, EveryItemOfEveryNestedArrayTravels)
{
    static QUVO_QX_FRONT_STOR_PLAN_CFG_S plan;
    std::memset(&plan, 0, sizeof plan);
    plan.stAlarmDefendTime.ulPlanExtTimeNum = 3; /* travels next to the single extra date */
    fakedev::Node n = parse(to_xml(
        [&](struct soap *s) { return soap_out_QUVO_QX_FRONT_STOR_PLAN_CFG_S(s, "pstStorPlanCfg", -1, &plan, ""); }));
    EXPECT_EQ(count_char_items(n), 780u);
    const fakedev::Node *t = n.child("pstStorPlanCfg")->child("stAlarmDefendTime");
    ASSERT_NE(t, nullptr);
    // Compares names and order together: the count has to stand between the two arrays.
    EXPECT_EQ(t->child_names(), (std::vector<std::string>{"astPlanTime", "ulPlanExtTimeNum", "astExPlanTime"}));
    EXPECT_EQ(t->child("ulPlanExtTimeNum")->text, "3");
    EXPECT_EQ(t->child("astExPlanTime")->children.size(), 1u);
    EXPECT_EQ(t->child("astPlanTime")->attrs.at("SOAP-ENC:arrayType"), "QUVO-QX-PLAN-WEEKTIME-S[7]");

    static QUVO_QX_EMAIL_CFG_S mail;
    std::memset(&mail, 0, sizeof mail);
    std::strcpy(mail.astRecipients[0].szRecipient, "a@b.c");
    // This replaces the tree that t points into, so t must not be used from here on.
    n = parse(to_xml([&](struct soap *s) { return soap_out_QUVO_QX_EMAIL_CFG_S(s, "pstEmailCfg", -1, &mail, ""); }));
    EXPECT_EQ(count_char_items(n), 1680u);
    // One recipient was filled in, and all eight are expected.
    EXPECT_EQ(n.child("pstEmailCfg")->child("astRecipients")->children.size(), 8u);

    static QUVO_QX_IVA_CRUISE_PLAN_CFG_S cruise;
    std::memset(&cruise, 0, sizeof cruise);
    cruise.astPlanTime[0].astIVAScheduleTrack[0].ulSceneNum = 3;
    n = parse(to_xml(
        [&](struct soap *s) { return soap_out_QUVO_QX_IVA_CRUISE_PLAN_CFG_S(s, "pstCruisePlanCfg", -1, &cruise, ""); }));
    EXPECT_EQ(count_named(n, "ulSceneNum"), 84u);
    // Items on different levels share one name, so the total is a sum over the levels: 7 outer
    // items, 84 that each hold a ulSceneNum, and 56 inside each of those, 7 + 84 + 4704 = 4795.
    EXPECT_EQ(count_named(n, "item"), 7u + 84u + 84u * 56u);

    static QUVO_QX_TIMING_TASK_S tasks;
    std::memset(&tasks, 0, sizeof tasks);
    tasks.ulTaskNum = 1;
    n = parse(to_xml([&](struct soap *s) { return soap_out_QUVO_QX_TIMING_TASK_S(s, "pstTimingTaskCfg", -1, &tasks, ""); }));
    // ulTaskNum is 1, but the array is fixed, so all eight tasks appear, each with its time
    // section.
    EXPECT_EQ(count_named(n, "stTimeSection"), 8u);
    EXPECT_EQ(n.child("pstTimingTaskCfg")->child("astTaskInfo")->attrs.at("SOAP-ENC:arrayType"),
              "QUVO-QX-SINGLE-TASK-CFG-S[8]");
}

TEST(WritingWholeArrays, DefencePlanOfSevenDaysWithoutExtraDates)
{
    char start[] = "00:00", end[] = "23:59";
    QX_SDK_TIME_SECTION_S sections[4];
    // All four sections point to the same two texts, and all seven days below point to the same
    // four sections. The writer is expected to write them out in full each time, not to refer back
    // to an earlier copy.
    for (auto &s : sections)
        s = {start, end};
    QX_SDK_PLAN_WEEKTIME_S days[7];
    for (auto &d : days)
        d = {4, sections};
    // 7 is the size of the day list, for which no count is written. The first 0 is
    // ulPlanExtTimeNum, which is still sent, and the second 0 with the null pointer stands for an
    // empty list.
    QX_SDK_PLAN_TIME_S plan = {7, days, 0, 0, nullptr};
    fakedev::Node n = parse(
        to_xml([&](struct soap *s) { return soap_out_QX_SDK_PLAN_TIME_S(s, "pstDefendPlanCfg", -1, &plan, ""); }));
    const fakedev::Node *p = n.child("pstDefendPlanCfg");
    // Seven day entries and then the count give eight names, with nothing after them for the empty
    // list.
    std::vector<std::string> names(7, "pstPlanTime");
    names.push_back("ulPlanExtTimeNum");
    EXPECT_EQ(p->child_names(), names);
    // The first seven children are the days, as the check above establishes, and the eighth is the
    // count, so the loop stops before it.
    for (size_t i = 0; i < 7; ++i)
    {
        EXPECT_EQ(p->children[i].child_names(), std::vector<std::string>(4, "pstTimeSection"));
        // Index 3 is the last of the four sections, so a list cut short would show here.
        EXPECT_EQ(p->children[i].children[3].child_names(), (std::vector<std::string>{"pcStartTime", "pcEndTime"}));
    }
}
} // namespace
