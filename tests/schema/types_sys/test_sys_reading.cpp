/* The system types as their readers take a device's answer: any order, unknown
 * elements skipped, the first occurrence kept, missing fields zero, prefixes ignored,
 * arrays capped at their length, lists sized by what arrived; and the answers that fail. */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "qx_wire_testkit.h"
#include "qx_wire_xml.h"

using namespace qx_test::xml;
using qx_test::Ctx;
using qx_test::from_xml;

namespace
{
/* Reads xml with the generated reader of T into *out (filled with 0x55 first, so that
 * fields the reader leaves alone show); returns the context's error. */
template <class T> int read(Ctx &ctx, const std::string &xml, const char *tag, T *out,
                            T *(*reader)(struct soap *, const char *, T *, const char *))
{
    // A 16-bit field then starts as 0x5555, or 21845, so an expected 0 cannot come about by
    // chance. The fill is repeated on each call, so a structure used for a second read, such as
    // arp, keeps nothing of the first. T must be a plain structure that memset may overwrite.
    std::memset(out, 0x55, sizeof *out);
    return from_xml(ctx, xml, [&](struct soap *s) { return reader(s, tag, out, ""); });
}

/* --- tolerances and failures, on one nested type --------------------------------------- */

std::string dst_time(int month, const std::string &extra = "")
{
    // Only the month varies. The fixed week number 2 is what DstCase::end_week expects wherever a
    // full stEndTime arrived; a 0 there means that ucWeekNum was not sent.
    return el("ucMonth", month) + el("ucWeekNum", 2) + el("ucWeekDay", 3) + el("ucHour", 4) + el("ucMinute", 5) +
           num_arr("aucReserved", "UCHAR", 3) + extra;
}

// The rows are filled by position, so the member order is part of the table. In "0, 3, 10, 60, 2"
// the read succeeds, the months are 3 and 10, the offset is 60 and the end week is 2. The last
// four have one type, so swapping them would still compile.
struct DstCase
{
    const char *name;
    std::string body; /* the children of "QUVO-QX-DST-CFG-S" */
    // Exact result expected from the read, 0 for success. With any other value the numbers after
    // it are placeholders that are not compared.
    int error;
    unsigned begin_month, end_month, offset;
    unsigned end_week; /* stEndTime.ucWeekNum */
};

class DstReading : public ::testing::TestWithParam<DstCase>
{
};

// Each row gets its own context and structure, so an error left by one row cannot affect another.
TEST_P(DstReading, FollowsTheReaderRules)
{
    const DstCase &c = GetParam();
    Ctx ctx;
    QUVO_QX_DST_CFG_S v;
    // The exact code is compared, so a body that fails for a different reason than the row names
    // also fails the test.
    ASSERT_EQ(read(ctx, "<QUVO-QX-DST-CFG-S>" + c.body + "</QUVO-QX-DST-CFG-S>", "QUVO-QX-DST-CFG-S", &v,
                   soap_in_QUVO_QX_DST_CFG_S),
              c.error);
    // After a failed read the structure may be partly filled, and nothing is expected of its
    // contents.
    if (c.error)
        return;
    EXPECT_EQ(v.stBeginTime.ucMonth, c.begin_month);
    EXPECT_EQ(v.stEndTime.ucMonth, c.end_month);
    // The week tells a complete stEndTime from a partial one: the row with prefixes sends only the
    // month, so it expects month 10 but week 0.
    EXPECT_EQ(v.stEndTime.ucWeekNum, c.end_week);
    EXPECT_EQ(v.usDSTOffsetMinute, c.offset);
    EXPECT_EQ(v.usReserved, 0u); /* never sent: cleared, not left as it was */
}

// The months 3 and 10 differ so that a mix-up of the two structures would show, and the repeated
// stEndTime in the table uses 11 so that it can be told from the first.
const std::string kBegin = el("stBeginTime", dst_time(3));
const std::string kEnd = el("stEndTime", dst_time(10));

// Some rows hold a trap. The skipped ulFoo contains an stEndTime with the text x, which would fail
// or claim the field if only the outer tag were passed over. In the row for another type the
// children are valid, so the type attribute alone causes the failure. 256 is the first value too
// large for an unsigned byte. Position [3] counts from 0, so it lies just behind the three items
// of aucReserved, whose last index is 2.
INSTANTIATE_TEST_SUITE_P(
    Tolerances, DstReading,
    ::testing::Values(
        DstCase{"in order", el("bEnable", 1) + kBegin + kEnd + el("usDSTOffsetMinute", 60), 0, 3, 10, 60, 2},
        DstCase{"any order", el("usDSTOffsetMinute", 60) + kEnd + kBegin, 0, 3, 10, 60, 2},
        DstCase{"missing structure stays zero", kBegin + el("usDSTOffsetMinute", 60), 0, 3, 0, 60, 0},
        DstCase{"unknown elements skipped with their content",
                "<ulFoo><item>1</item><stEndTime>x</stEndTime></ulFoo>" + kEnd + "<bar/>", 0, 0, 10, 0, 2},
        DstCase{"first occurrence wins", kEnd + el("stEndTime", dst_time(11)) + el("usDSTOffsetMinute", 1) +
                                              el("usDSTOffsetMinute", 2),
                0, 0, 10, 1, 2},
        DstCase{"prefixes ignored",
                "<d:stEndTime xmlns:d=\"urn:d\"><d:ucMonth>10</d:ucMonth></d:stEndTime><x:usDSTOffsetMinute "
                "xmlns:x=\"urn:x\">7</x:usDSTOffsetMinute>",
                0, 0, 10, 7, 0},
        DstCase{"unknown prefixed element skipped", "<d:other xmlns:d=\"urn:d\">1</d:other>" + kEnd, 0, 0, 10, 0, 2},
        DstCase{"white space between elements", " \n" + kEnd + "\t ", 0, 0, 10, 0, 2},
        DstCase{"nested structure with its own type name",
                "<stEndTime xsi:type=\"QUVO-QX-DST-TIME-S\">" + dst_time(10) + "</stEndTime>", 0, 0, 10, 0, 2},
        DstCase{"nested structure of another type fails",
                "<stEndTime xsi:type=\"QUVO-QX-TIME-S\">" + dst_time(10) + "</stEndTime>", SOAP_TYPE, 0, 0, 0, 0},
        DstCase{"unsigned byte above 255 fails", el("stEndTime", el("ucMonth", 256)), SOAP_TYPE, 0, 0, 0, 0},
        DstCase{"empty USHORT fails", "<usDSTOffsetMinute></usDSTOffsetMinute>", SOAP_TYPE, 0, 0, 0, 0},
        DstCase{"negative USHORT fails", el("usDSTOffsetMinute", -1), SOAP_TYPE, 0, 0, 0, 0},
        DstCase{"text after a number fails", "<usDSTOffsetMinute>60min</usDSTOffsetMinute>", SOAP_TYPE, 0, 0, 0, 0},
        DstCase{"envelope element inside fails", kEnd + "<SOAP-ENV:Body/>", SOAP_TAG_MISMATCH, 0, 0, 0, 0},
        DstCase{"must-understand element fails",
                "<foo SOAP-ENV:mustUnderstand=\"1\">1</foo>", SOAP_MUSTUNDERSTAND, 0, 0, 0, 0},
        DstCase{"array position beyond the array fails",
                el("stEndTime", "<aucReserved><item SOAP-ENC:position=\"[3]\">1</item></aucReserved>"), SOAP_IOB, 0,
                0, 0, 0},
        DstCase{"array of another item type fails",
                el("stEndTime", "<aucReserved SOAP-ENC:arrayType=\"ULONG[3]\"><item>1</item></aucReserved>"),
                SOAP_TYPE, 0, 0, 0, 0}),
    qx_test::xml::CaseName());

/* --- fixed arrays: capped at their length, zero behind what arrived ------------------- */

TEST(SysArrays, TakeAtMostTheirLengthAndZeroTheRest)
{
    // The reads below share one context, so each asserts a result of 0 before the next begins.
    Ctx ctx;
    static QUVO_QX_EMAIL_CFG_S mail;
    std::string ten;
    for (int i = 0; i < 10; ++i)
        ten += el("item", text("szRecipientName", "n" + std::to_string(i), 80) + text("szRecipient", "r", 80));
    // The recipients are named n0 to n9. If surplus items overwrote the slot at index 7, the name
    // there would be n8 or n9. bEnable comes after the array, so reading it also shows that the
    // surplus items were consumed and parsing went on behind them.
    ASSERT_EQ(read(ctx, el("QUVO-QX-EMAIL-CFG-S", "<astRecipients>" + ten + "</astRecipients>" + el("bEnable", 1)),
                   "QUVO-QX-EMAIL-CFG-S", &mail, soap_in_QUVO_QX_EMAIL_CFG_S),
              0);
    EXPECT_EQ(str(mail.astRecipients[7].szRecipientName), "n7");
    EXPECT_EQ(mail.bEnable, 1u);

    static QUVO_QX_MULTI_TRANSPORT_CFG_S trans;
    std::string three = repeat_items(el("ulChannelID", 4), 3);
    // ulTransPortNum says 9 while three items arrive. The number is kept as sent and does not
    // affect the array: indexes 0 to 2 are filled and 3 to 19 must be zero.
    ASSERT_EQ(read(ctx, el("QUVO-QX-MULTI-TRANSPORT-CFG-S", el("ulTransPortNum", 9) + "<astSingTransPortCfg>" +
                                                                three + "</astSingTransPortCfg>"),
                   "QUVO-QX-MULTI-TRANSPORT-CFG-S", &trans, soap_in_QUVO_QX_MULTI_TRANSPORT_CFG_S),
              0);
    EXPECT_EQ(trans.ulTransPortNum, 9u);
    EXPECT_EQ(trans.astSingTransPortCfg[2].ulChannelID, 4u);
    for (int i = 3; i < 20; ++i)
        EXPECT_EQ(trans.astSingTransPortCfg[i].ulChannelID, 0u) << i;

    QUVO_QX_TAMPER_DETECT_CFG_S tamper;
    ASSERT_EQ(read(ctx, el("QUVO-QX-TAMPER-DETECT-CFG-S",
                           "<astTamperDetectParam>" + el("item", el("ulAreaID", 1)) + el("item", el("ulAreaID", 2)) +
                               "</astTamperDetectParam>"),
                   "QUVO-QX-TAMPER-DETECT-CFG-S", &tamper, soap_in_QUVO_QX_TAMPER_DETECT_CFG_S),
              0);
    // Two areas were sent; the second must not replace the first at index 0.
    EXPECT_EQ(tamper.astTamperDetectParam[0].ulAreaID, 1u);

    /* A text that fills the field arrives without a terminator; a text sent as plain
     * content instead of items reads as zeros. */
    QUVO_QX_INFO_OSD_EX_S osd;
    std::string full(96, 'v');
    // The root is named after a field here, not after the type, which works because read() hands
    // the reader the same tag.
    ASSERT_EQ(read(ctx, el("pstInfoOSD", "<astInfoParam>" + el("item", text("szValue", full, 96)) +
                                             el("item", "<szValue>plain</szValue>") + "</astInfoParam>"),
                   "pstInfoOSD", &osd, soap_in_QUVO_QX_INFO_OSD_EX_S),
              0);
    // The length is given explicitly because all 96 bytes are text: building the string from the
    // pointer alone would read on past the field in search of a zero.
    EXPECT_EQ(std::string(osd.astInfoParam[0].szValue, 96), full);
    EXPECT_EQ(osd.astInfoParam[1].szValue[0], 0);
    EXPECT_EQ(osd.astInfoParam[7].ulInfoType, 0u);

    QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S fonts;
    // Six items are sent. The sixth must not make the read fail, and the fifth, at index 4, must
    // keep its value.
    ASSERT_EQ(read(ctx, el("QUVO-QX-LUMO-CUSTOM-OSD-FONT-SIZE-CFG-S",
                           "<stLumoOSDFontSizeCfg>" + repeat_items(el("ulFontSizeLarge", 9), 6) +
                               "</stLumoOSDFontSizeCfg>"),
                   "QUVO-QX-LUMO-CUSTOM-OSD-FONT-SIZE-CFG-S", &fonts, soap_in_QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S),
              0);
    EXPECT_EQ(fonts.stLumoOSDFontSizeCfg[4].ulFontSizeLarge, 9u);
}

/* --- counted lists: sized by the entries that arrived --------------------------------- */

TEST(SysLists, EntriesAreCountedAsTheyArriveWhateverTheCountSays)
{
    // One context serves all the reads, and each result is examined, lists included, before the
    // next read starts.
    Ctx ctx;
    QX_SDK_GET_PATHINFO_S dir;
    std::string entry = el("pstStorPathInfo", el("pcName", "a.jpg") + el("ulDirType", 1));
    // The three entries are split up by the count and an unknown element, and must still end up
    // side by side in one list in order of arrival. The last two differ in pcName: one is empty,
    // the other is marked nil.
    ASSERT_EQ(read(ctx, el("QX-SDK-GET-PATHINFO-S", entry + el("ulFileNum", 5) + "<x/>" +
                                                        el("pstStorPathInfo", "<pcName></pcName>" + el("ulDirType", 2)) +
                                                        el("pstStorPathInfo", "<pcName xsi:nil=\"true\"/>")),
                   "QX-SDK-GET-PATHINFO-S", &dir, soap_in_QX_SDK_GET_PATHINFO_S),
              0);
    EXPECT_EQ(dir.ulFileNum, 5u);
    // The size must be 3, not the 5 in ulFileNum. Code that walks the list has to go by
    // __sizeStorPathInfo, since indexes 3 and 4 do not exist.
    ASSERT_EQ(dir.__sizeStorPathInfo, 3);
    EXPECT_STREQ(dir.pstStorPathInfo[0].pcName, "a.jpg");
    EXPECT_STREQ(dir.pstStorPathInfo[1].pcName, ""); /* empty element: empty text, not NULL */
    EXPECT_EQ(dir.pstStorPathInfo[1].ulDirType, 2u);
    EXPECT_EQ(dir.pstStorPathInfo[2].pcName, nullptr);
    EXPECT_EQ(dir.pstStorPathInfo[2].ulDirType, 0u); /* zeroed storage, not left over */

    QX_SDK_OPERATE_LOG_LIST_INFO_S log;
    std::string eight;
    // Each entry carries its own index as the type, so the 7 expected at index 7 checks the order
    // as well as the number of entries.
    for (int i = 0; i < 8; ++i)
        eight += el("pstOpLogInfoList", el("ulOperateLogType", i) + text("szUserName", "admin", 64));
    ASSERT_EQ(read(ctx, el("QX-SDK-OPERATE-LOG-LIST-INFO-S", el("ulListOpLogNum", 10) + eight),
                   "QX-SDK-OPERATE-LOG-LIST-INFO-S", &log, soap_in_QX_SDK_OPERATE_LOG_LIST_INFO_S),
              0);
    EXPECT_EQ(log.ulListOpLogNum, 10u);
    ASSERT_EQ(log.__sizeOpLogInfoList, 8);
    EXPECT_EQ(log.pstOpLogInfoList[7].ulOperateLogType, 7u);
    EXPECT_EQ(str(log.pstOpLogInfoList[7].szUserName), "admin");

    QX_SDK_VIDEO_STREAM_S streams;
    // A count without entries is accepted: ulStreamNum stays 2 while the size is 0 and the pointer
    // null. A loop bounded by ulStreamNum would dereference null here.
    ASSERT_EQ(read(ctx, el("QX-SDK-VIDEO-STREAM-S", el("ulStreamNum", 2)), "QX-SDK-VIDEO-STREAM-S", &streams,
                   soap_in_QX_SDK_VIDEO_STREAM_S),
              0);
    EXPECT_EQ(streams.ulStreamNum, 2u);
    EXPECT_EQ(streams.__sizeStreamInfo, 0);
    EXPECT_EQ(streams.pstStreamInfo, nullptr);

    /* Lists inside list entries, without count members. */
    QX_SDK_CRUISE_PLAN_CFG_S plan;
    // The first plan time has two tracks, and only the first of them has a time section, which in
    // turn has a start but no end.
    std::string day = el("pstPlanTime", el("pstScheduleTrack", el("ulTrackId", 4) +
                                                                   el("stTimeSection", el("pcStartTime", "01:00"))) +
                                            el("pstScheduleTrack", el("ulTrackId", 5)));
    // The second plan time is empty but still counts as an entry, so the outer size is 2 and that
    // entry's own track list has size 0.
    ASSERT_EQ(read(ctx, el("QX-SDK-CRUISE-PLAN-CFG-S", el("ulPlanNum", 7) + day + el("pstPlanTime", "")),
                   "QX-SDK-CRUISE-PLAN-CFG-S", &plan, soap_in_QX_SDK_CRUISE_PLAN_CFG_S),
              0);
    EXPECT_EQ(plan.ulPlanNum, 7u);
    ASSERT_EQ(plan.__sizePlanTime, 2);
    ASSERT_EQ(plan.pstPlanTime[0].__sizeScheduleTrack, 2);
    EXPECT_EQ(plan.pstPlanTime[0].pstScheduleTrack[1].ulTrackId, 5u);
    EXPECT_STREQ(plan.pstPlanTime[0].pstScheduleTrack[0].stTimeSection.pcStartTime, "01:00");
    // A text that was not sent is null, unlike one sent empty, so callers must check the pointer
    // before using it.
    EXPECT_EQ(plan.pstPlanTime[0].pstScheduleTrack[0].stTimeSection.pcEndTime, nullptr);
    EXPECT_EQ(plan.pstPlanTime[1].__sizeScheduleTrack, 0);
    // No pstExPlanTime was sent. Both members held the fill pattern before the read, so the reader
    // must have set the size to 0 and the pointer to null itself.
    EXPECT_EQ(plan.__sizeExPlanTime, 0);
    EXPECT_EQ(plan.pstExPlanTime, nullptr);
}

TEST(SysLists, AMalformedEntryFailsTheAnswer)
{
    Ctx ctx;
    QX_SDK_VIDEO_MOTION_CFG_S v;
    // The first entry is valid and the second has a word where a number belongs. The error applies
    // to the whole read: the good entry does not turn it into a partial success.
    EXPECT_EQ(read(ctx, el("QX-SDK-VIDEO-MOTION-CFG-S", el("pstMotionDetectParam", el("ulAreaID", 1)) +
                                                            el("pstMotionDetectParam", el("bEnable", "yes"))),
                   "QX-SDK-VIDEO-MOTION-CFG-S", &v, soap_in_QX_SDK_VIDEO_MOTION_CFG_S),
              SOAP_TYPE);
}

/* --- the types' own edge cases ------------------------------------------------------ */

TEST(SysFields, ReadAsTheDeviceSentThem)
{
    Ctx ctx;
    QUVO_QX_CONDITION_INFO_S cond;
    // The two values differ, so fields assigned by position instead of by name would show up as 35
    // and 2 swapped.
    ASSERT_EQ(read(ctx, "<QUVO-QX-CONDITION-INFO-S><ulValue>35</ulValue><ulType>2</ulType></QUVO-QX-CONDITION-INFO-S>",
                   "QUVO-QX-CONDITION-INFO-S", &cond, soap_in_QUVO_QX_CONDITION_INFO_S),
              0);
    EXPECT_EQ(cond.ulType, 2u);
    EXPECT_EQ(cond.ulValue, 35u);

    /* The first field is spelled bEnabel; bEnable is an unknown element. */
    QUVO_QX_STATIC_ARP_CFG_S arp;
    ASSERT_EQ(read(ctx, el("QUVO-QX-STATIC-ARP-CFG-S", el("bEnable", 1) + el("bAuto", 1)), "QUVO-QX-STATIC-ARP-CFG-S",
                   &arp, soap_in_QUVO_QX_STATIC_ARP_CFG_S),
              0);
    EXPECT_EQ(arp.bEnabel, 0u);
    EXPECT_EQ(arp.bAuto, 1u);
    // read() refills arp first, so the 2 can come only from this answer. It is not reduced to 1,
    // so callers should test such a flag against zero, not compare it with 1.
    ASSERT_EQ(read(ctx, el("QUVO-QX-STATIC-ARP-CFG-S", el("bEnabel", 2)), "QUVO-QX-STATIC-ARP-CFG-S", &arp,
                   soap_in_QUVO_QX_STATIC_ARP_CFG_S),
              0);
    EXPECT_EQ(arp.bEnabel, 2u); /* a flag keeps its value */

    QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S rep;
    // The time is sent as a plain signed number; -86400 is minus one day in seconds and must keep
    // its sign. szCarPlate is absent, and its empty text shows that it was cleared of the fill.
    ASSERT_EQ(read(ctx, el("stIVADetecReportInfo", el("stDevtTime", -86400) + text("szRuleName", "r1", 68)),
                   "stIVADetecReportInfo", &rep, soap_in_QUVO_QX_IVA_ILLEGAL_DETECT_REPORT_S),
              0);
    EXPECT_EQ(rep.stDevtTime, -86400);
    EXPECT_EQ(str(rep.szCarPlate), "");
    EXPECT_EQ(str(rep.szRuleName), "r1");

    QUVO_QX_VEHICLE_QUEUE_LEN_S q;
    // The FLOAT array declares 8 items but sends two, which is accepted. INF is stored as
    // 3.40282347e+38, the largest finite float, so no infinity reaches the caller. 255 is the
    // highest value an unsigned byte can hold.
    ASSERT_EQ(read(ctx, el("stVehQueueLen", el("ulDriveWayNum", 2) +
                                                arr("afVehQueueLen", "FLOAT[8]", el("item", "1.5") + el("item", "INF")) +
                                                num_arr("aucLaneID", "UCHAR", 8, {1, 255})),
                   "stVehQueueLen", &q, soap_in_QUVO_QX_VEHICLE_QUEUE_LEN_S),
              0);
    EXPECT_EQ(q.afVehQueueLen[0], 1.5f);
    EXPECT_EQ(q.afVehQueueLen[1], 3.40282347e+38f);
    EXPECT_EQ(q.aucLaneID[1], 255);

    QUVO_QX_TRAFFIC_PARA_RSLT_S traffic;
    std::string lanes = repeat_items(el("ulLaneID", 3) + el("fAveHeadTime", "2.25"), 10);
    // Ten lanes arrive while ulDriveWayNum says 2: items beyond that number are still stored, as
    // index 7 shows. 2.25 has an exact binary form, so comparing with == is sound.
    ASSERT_EQ(read(ctx, el("stTrafficParamReslt", el("ulDriveWayNum", 2) + "<astTrParaRslt>" + lanes + "</astTrParaRslt>"),
                   "stTrafficParamReslt", &traffic, soap_in_QUVO_QX_TRAFFIC_PARA_RSLT_S),
              0);
    EXPECT_EQ(traffic.ulDriveWayNum, 2u);
    EXPECT_EQ(traffic.astTrParaRslt[7].ulLaneID, 3u);
    EXPECT_EQ(traffic.astTrParaRslt[7].fAveHeadTime, 2.25f);

    /* Only the serial number came: the other seven texts are empty. */
    static QUVO_QX_BASIC_DEVICE_INFO_S info;
    ASSERT_EQ(read(ctx, el("QUVO-QX-BASIC-DEVICE-INFO-S", text("szSerialNumber", "SN-1", 256)),
                   "QUVO-QX-BASIC-DEVICE-INFO-S", &info, soap_in_QUVO_QX_BASIC_DEVICE_INFO_S),
              0);
    EXPECT_EQ(str(info.szSerialNumber), "SN-1");
    EXPECT_EQ(str(info.szManufacturer), "");
    EXPECT_EQ(str(info.szUbootVersion), "");

    /* The start of a recorded stretch is taken only under its own spelling. */
    QX_QX_RECORD_TIME_INFO_S rec;
    // The years tell the elements apart. stStartTime with 2020 is an unknown element and is
    // dropped, while stSartTime with 2019 is taken even though it comes after the end time.
    std::string span = el("stStartTime", el("usYear", 2020)) + el("stEndTime", el("usYear", 2021)) +
                       el("stSartTime", el("usYear", 2019));
    ASSERT_EQ(read(ctx, el("QX-QX-RECORD-TIME-INFO-S", el("pstRecordTimeInfo", span)), "QX-QX-RECORD-TIME-INFO-S", &rec,
                   soap_in_QX_QX_RECORD_TIME_INFO_S),
              0);
    ASSERT_EQ(rec.__sizeRecordTimeInfo, 1);
    EXPECT_EQ(rec.pstRecordTimeInfo[0].stSartTime.usYear, 2019u);
    EXPECT_EQ(rec.pstRecordTimeInfo[0].stEndTime.usYear, 2021u);

    /* The plain infrared settings do not take the element of the extended ones. */
    QUVO_QX_IR_CTRL_CFG_S ir;
    // Names must match in full: stIrCtrlEx is skipped with its content, so the mode 3 inside it
    // does not reach stIrCtrl, which stays zero.
    ASSERT_EQ(read(ctx, el("QUVO-QX-IR-CTRL-CFG-S", el("ulImageType", 1) + el("stIrCtrlEx", el("ulIrCtrlMode", 3))),
                   "QUVO-QX-IR-CTRL-CFG-S", &ir, soap_in_QUVO_QX_IR_CTRL_CFG_S),
              0);
    EXPECT_EQ(ir.stIrCtrl.ulIrCtrlMode, 0u);

    QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S iv;
    // The empty lDejitter is accepted, whereas an empty USHORT fails with SOAP_TYPE in the table
    // above, so the rule for empty numbers depends on the type.
    ASSERT_EQ(read(ctx, el("QUVO-QX-ALARM-MOVE-DETECT-INTERVAL-S", el("lIntervalTime", -5) + el("lDejitter", "")),
                   "QUVO-QX-ALARM-MOVE-DETECT-INTERVAL-S", &iv, soap_in_QUVO_QX_ALARM_MOVE_DETECT_INTERVAL_S),
              0);
    EXPECT_EQ(iv.lIntervalTime, -5);
    EXPECT_EQ(iv.lDejitter, 0); /* an empty LONG reads as 0 */

    QUVO_QX_DDNS_INFO_CFG_S ddns;
    // Nine entries come with a count of 9, and the count is stored unchanged. It is therefore no
    // safe bound for the array; loops over astDDNSTypeInfo must also stop at the array's own
    // length.
    ASSERT_EQ(read(ctx, el("QUVO-QX-DDNS-INFO-CFG-S", el("ulTypeNum", 9) + "<astDDNSTypeInfo>" +
                                                          repeat_items(el("ulDevicePort", 80), 9) + "</astDDNSTypeInfo>"),
                   "QUVO-QX-DDNS-INFO-CFG-S", &ddns, soap_in_QUVO_QX_DDNS_INFO_CFG_S),
              0);
    EXPECT_EQ(ddns.ulTypeNum, 9u);
    EXPECT_EQ(ddns.astDDNSTypeInfo[7].ulDevicePort, 80u);
}
} // namespace
