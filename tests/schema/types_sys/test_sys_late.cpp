/* The system types that hold analysis and traffic types: the list wrappers, the IS port
 * tree, the BNEQ servers and the extended FTP settings. */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "qx_wire_testkit.h"
#include "qx_wire_xml.h"

using namespace qx_test::xml;
using qx_test::Ctx;
using qx_test::from_xml;
using qx_test::to_xml;

/* The FTP settings block: a header of 2336 bytes (up to and with the count), then the
 * advanced naming entries of 72 bytes. The part before the list does not depend on the
 * pointer size. */
static_assert(offsetof(QX_SDK_FTP_CFG_S, ulNum) + sizeof(ULONG) == 2336, "FTP settings header is 2336 bytes");
// This is the stride of the naming list: a change in the entry's members that alters its size
// stops the build here, before a test runs.
static_assert(sizeof(QUVO_QX_FTP_PIC_NAME_ADVANCE_CFG_S) == 72, "advanced naming entry is 72 bytes");
/* The evidence OSD block: a fixed part of 684 bytes before the count. */
static_assert(offsetof(QX_SDK_IVA_EVIDENCE_OSD_LIST_S, ulComposOSDNum) + sizeof(ULONG) == 688,
              "evidence OSD header is 688 bytes");

namespace
{
// The writers produce a bare element, so it is put under a root r before parsing. The returned
// node is r itself, and the written element has to be fetched with child(), as in
// n.child("pstFTPCfg").
fakedev::Node parse(const std::string &xml)
{
    return fakedev::parse_xml("<r>" + xml + "</r>");
}

TEST(SysLateWriting, ListsOfAnalysisTypes)
{
    QUVO_QX_IVA_STAY_TIME_S stay[1] = {{3, 60}};
    // Two leading numbers are set to 1 here, yet the expected XML has a single number before the
    // entry, ulNum: the size that goes with the pointer is not sent.
    QX_SDK_IVA_STAY_TIME_LIST_S st = {1, 1, stay};
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_QX_SDK_IVA_STAY_TIME_LIST_S(s, "pstIVAStayTime", -1, &st, ""); }),
              el("pstIVAStayTime", el("ulNum", 1) + el("pstIVAStayTimeCfg", el("ulRuleID", 3) + el("ulAllowStayTime", 60))));

    /* The wrapper's member and its entries share the name "pstTemplate". */
    QUVO_QX_TRAFFICLIGHT_TEMPLATE_S t[2];
    // t is an uninitialised local and the writer reads its fields, so both entries are zeroed
    // first. The next lines then set one field in each, a text in t[0] and a type in t[1], which
    // tells the two apart in the output.
    std::memset(t, 0, sizeof t);
    std::strcpy(t[0].szTemplate, "T1");
    t[1].ulTemplateType = 2;
    QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S tc = {2, 2, t};
    std::string xml =
        to_xml([&](struct soap *s) { return soap_out_QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S(s, "pstTemplate", -1, &tc, ""); });
    fakedev::Node n = parse(xml);
    const fakedev::Node *outer = n.child("pstTemplate");
    ASSERT_NE(outer, nullptr);
    // The count is children[0], so the entries sit at children[1] and children[2], although the
    // outer element has the same name as they do.
    EXPECT_EQ(outer->child_names(), (std::vector<std::string>{"ulTemplateNum", "pstTemplate", "pstTemplate"}));
    EXPECT_EQ(outer->children[1].child("szTemplate")->item_text(), "T1");
    EXPECT_EQ(outer->children[2].child("ulTemplateType")->text, "2");

    /* The reader collects each inner "pstTemplate" as an entry. */
    std::string entry = text("szTemplate", "T1", 36) + el("ulTemplateType", 0) + el("ulTrafficLightGroupID", 0) +
                        el("stTemplateSize", el("ulWidth", 0) + el("ulHeight", 0));
    Ctx ctx;
    QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S back;
    // The second entry carries nothing but its type. ulTemplateNum comes from its own element,
    // while __sizeTemplate counts the entries that arrived; here both are 2.
    ASSERT_EQ(from_xml(ctx,
                       el("QX-SDK-TRAFFICLIGHT-TEMPLATE-CFG-S", el("ulTemplateNum", 2) + el("pstTemplate", entry) +
                                                                     el("pstTemplate", el("ulTemplateType", 2))),
                       [&](struct soap *s) {
                           return soap_in_QX_SDK_TRAFFICLIGHT_TEMPLATE_CFG_S(s, "QX-SDK-TRAFFICLIGHT-TEMPLATE-CFG-S",
                                                                               &back, "");
                       }),
              0);
    EXPECT_EQ(back.ulTemplateNum, 2u);
    // This has to be an ASSERT: with fewer entries, pstTemplate[1] below would lie past the end of
    // the list.
    ASSERT_EQ(back.__sizeTemplate, 2);
    EXPECT_EQ(str(back.pstTemplate[0].szTemplate), "T1");
    EXPECT_EQ(back.pstTemplate[1].ulTemplateType, 2u);

    static QX_SDK_IVA_EVIDENCE_OSD_LIST_S ev;
    // With everything zero, ulComposOSDNum is 0 and the children must end at the count, with no
    // list entry behind it. Fixed arrays follow no count: 3 and 52 items are expected even though
    // they hold zeros.
    std::memset(&ev, 0, sizeof ev);
    n = parse(to_xml([&](struct soap *s) { return soap_out_QX_SDK_IVA_EVIDENCE_OSD_LIST_S(s, "pstEviOSDCfg", -1, &ev, ""); }));
    const fakedev::Node *e = n.child("pstEviOSDCfg");
    EXPECT_EQ(e->child_names(), (std::vector<std::string>{"stIVAOSDComposCfg", "stIVAOSDCustomCfg", "astSubOSDBaseCfg",
                                                          "aulReserved", "stSingleOSDContent", "ulComposOSDNum"}));
    EXPECT_EQ(e->child("astSubOSDBaseCfg")->children.size(), 3u);
    EXPECT_EQ(e->child("aulReserved")->children.size(), 52u);
    EXPECT_EQ(e->child("stIVAOSDCustomCfg")->child_names(), (std::vector<std::string>{"bValid", "szCustomInfo"}));
}

TEST(SysLateWriting, ServersAndFtpSettingsCarryEveryItem)
{
    static QUVO_QX_BNEQ_SERVER_NUM_S bneq;
    std::memset(&bneq, 0, sizeof bneq);
    // Just the first server is enabled, yet five servers must be written, each with the same five
    // children: what an item holds does not decide whether it is sent.
    bneq.astBNEQServerNum[0].bEnable = 1;
    fakedev::Node n = parse(
        to_xml([&](struct soap *s) { return soap_out_QUVO_QX_BNEQ_SERVER_NUM_S(s, "pstBNEQServerCfg", -1, &bneq, ""); }));
    const fakedev::Node *servers = n.child("pstBNEQServerCfg")->child("astBNEQServerNum");
    ASSERT_EQ(servers->children.size(), 5u);
    for (const fakedev::Node &srv : servers->children)
    {
        EXPECT_EQ(srv.child_names(), (std::vector<std::string>{"ulServerID", "bEnable", "szBNEQSerial", "stServerAddr",
                                                               "stDNSServerCfg"}));
        EXPECT_EQ(srv.child("stDNSServerCfg")->children.size(), 2u);
    }

    static QX_SDK_FTP_CFG_S ftp;
    std::memset(&ftp, 0, sizeof ftp);
    // A count of 0 means no naming entries, so ulNum is the last child expected, while the fixed
    // arrays still appear at full length.
    ftp.ulNum = 0;
    n = parse(to_xml([&](struct soap *s) { return soap_out_QX_SDK_FTP_CFG_S(s, "pstFTPCfg", -1, &ftp, ""); }));
    const fakedev::Node *f = n.child("pstFTPCfg");
    EXPECT_EQ(f->child_names(), (std::vector<std::string>{"bAdvance", "stFTPBaseCfg", "stFTPPicName", "stFTPEPPicName",
                                                          "astFTPPhotoPath", "astFTPEPPhotoPath", "ulNum"}));
    EXPECT_EQ(f->child("astFTPPhotoPath")->children.size(), 3u);
    EXPECT_EQ(f->child("astFTPEPPhotoPath")->children.size(), 3u);
    EXPECT_EQ(f->child("stFTPPicName")->child("astFTPPicNameElement")->children.size(), 20u);
    EXPECT_EQ(f->child("stFTPBaseCfg")->child("aucReserve")->children.size(), 112u);

    static QUVO_QX_IS_PORT_INFO_S port;
    std::memset(&port, 0, sizeof port);
    // ulNum is 1, yet ten addresses and fifty identifiers are expected, so the count does not
    // shorten the arrays. count_named compares whole names: the 10 szIdentifyAddr are not among
    // the 50 szIdentify.
    port.stISInfo.ulNum = 1;
    n = parse(to_xml([&](struct soap *s) { return soap_out_QUVO_QX_IS_PORT_INFO_S(s, "pstPortInfo", -1, &port, ""); }));
    EXPECT_EQ(count_named(n, "szIdentifyAddr"), 10u);
    EXPECT_EQ(count_named(n, "szIdentify"), 50u);
    EXPECT_EQ(count_named(n, "stLinkage"), 50u);
    EXPECT_EQ(count_named(n, "bOSD"), 50u);
}

TEST(SysLateReading, SensorStatesAndPortsAreCappedAtTheirArrays)
{
    Ctx ctx;
    static QUVO_QX_PORTS_STAT_S ports;
    // The fill makes untouched memory visible: a ULONG the reader left alone would not compare
    // equal to 0.
    std::memset(&ports, 0x55, sizeof ports);
    ASSERT_EQ(from_xml(ctx, el("QUVO-QX-PORTS-STAT-S", "<astPortTypeInfo>" + repeat_items(el("ulPortId", 1), 11) +
                                                            "</astPortTypeInfo>"),
                       [&](struct soap *s) { return soap_in_QUVO_QX_PORTS_STAT_S(s, "QUVO-QX-PORTS-STAT-S", &ports, ""); }),
              0);
    // Eleven items were sent. The surplus one must neither fail the read nor disturb index 9,
    // whose ulType was not sent and so must be 0.
    EXPECT_EQ(ports.astPortTypeInfo[9].ulPortId, 1u);
    EXPECT_EQ(ports.astPortTypeInfo[9].ulType, 0u);

    // ports is deliberately not refilled: index 4 still holds 1 from the first read, so the 0
    // expected there shows that the reader clears the items behind the four that came.
    ASSERT_EQ(from_xml(ctx, el("QUVO-QX-PORTS-STAT-S", "<astPortTypeInfo>" + repeat_items(el("ulPortId", 2), 4) +
                                                            "</astPortTypeInfo>"),
                       [&](struct soap *s) { return soap_in_QUVO_QX_PORTS_STAT_S(s, "QUVO-QX-PORTS-STAT-S", &ports, ""); }),
              0);
    EXPECT_EQ(ports.astPortTypeInfo[3].ulPortId, 2u);
    EXPECT_EQ(ports.astPortTypeInfo[4].ulPortId, 0u);
}
} // namespace
