/*
 * The on-screen display exports beyond the common call: the length protocol of each of
 * the eight OSD lists (need for 0, 1 and 3 elements, exact fit, one byte short, a missing
 * array), the 3D cover list of fixed capacity, the 3D cover position's information line,
 * the custom font sizes sent under the default sizes' member and the switches sent
 * through their pointer.
 */
#include <cstdio>

#include "session_fixture.h"

namespace
{
// Adds nothing to OneSession; it gives these tests a suite name of their own.
class OsdDepartures : public OneSession
{
};

using ListGet = ULONG (*)(const CHAR *, ULONG, ULONG *, void *);
using ListSet = ULONG (*)(const CHAR *, ULONG, const void *);

/* One OSD list as the design describes it: operations, wire names, element size. */
struct OsdList
{
    // Each row holds all that the shared list tests need, so a further list of the same kind is
    // covered by adding a row.
    const char *name;
    const char *get_op, *set_op;
    const char *element;  /* the wire list */
    const char *item;     /* its entries member */
    const char *set_item; /* the Set's request member */
    // Given as a plain number in the table and not through sizeof, so a change in the structure's
    // layout makes the length tests fail instead of moving along with it.
    size_t item_size;
    // The block is passed as void * so that functions with different block types fit one pointer
    // type. The macros below restore the real type.
    ListGet get;
    ListSet set;
};

// The lambda captures nothing, which is what lets it convert to the plain function pointer in the
// table. Inside the macro, Block is the parameter with the structure's type, not the Block buffer
// class used by the tests.
#define QX_OSD_GET(fn, Block) [](const CHAR *u, ULONG c, ULONG *l, void *b) { return fn(u, c, l, static_cast<Block *>(b)); }
#define QX_OSD_SET(fn, Block) [](const CHAR *u, ULONG c, const void *b) { return fn(u, c, static_cast<const Block *>(b)); }

// Rows are filled by position, and six neighbouring members are strings, so two swapped names
// would still compile. InfoOSDEx and InfoOSD share the entries member pstInfoOSD but differ in
// element size, 824 against 568.
const OsdList kLists[] = {
    {"InfoOSDEx", "SDK-GetInfoOSDExCfg", "SDK-SetInfoOSDExCfg", "QX-SDK-INFO-OSD-EX-CFG-S", "pstInfoOSD",
     "pstSDKInfoOSDExCfg", 824, QX_OSD_GET(QX_SDK_GetInfoOSDExCfg, QX_SDK_INFO_OSD_EX_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetInfoOSDExCfg, QX_SDK_INFO_OSD_EX_CFG_BLOCK_S)},
    {"InfoOSD", "SDK-GetInfoOSDCfg", "SDK-SetInfoOSDCfg", "QX-SDK-INFO-OSD-CFG-S", "pstInfoOSD", "pstSDKInfoOSDCfg", 568,
     QX_OSD_GET(QX_SDK_GetInfoOSDCfg, QX_SDK_INFO_OSD_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetInfoOSDCfg, QX_SDK_INFO_OSD_CFG_BLOCK_S)},
    {"CoverOSD", "SDK-GetCoverOSDCfg", "SDK-SetCoverOSDCfg", "QX-SDK-COVER-OSD-CFG-S", "pstCoverOSD",
     "pstSDKCoverOSDCfg", 88, QX_OSD_GET(QX_SDK_GetCoverOSDCfg, QX_SDK_COVER_OSD_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetCoverOSDCfg, QX_SDK_COVER_OSD_CFG_BLOCK_S)},
    {"CoverOsdZoom", "SDK-GetCoverOsdZoomCfg", "SDK-SetCoverOsdZoomCfg", "QX-SDK-COVER-OSD-ZOOM-CFG-S",
     "pstCoverOsdZoom", "pstSDKCoverOsdZoomCfg", 8, QX_OSD_GET(QX_SDK_GetCoverOsdZoomCfg, QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetCoverOsdZoomCfg, QX_SDK_COVER_OSD_ZOOM_CFG_BLOCK_S)},
    {"SubOSD", "SDK-GetSubOSDCfg", "SDK-SetSubOSDCfg", "QX-SDK-SUB-OSD-CFG-S", "pstSubOSD", "pstSDKSubOSDCfg", 8,
     QX_OSD_GET(QX_SDK_GetSubOSDCfg, QX_SDK_SUB_OSD_CFG_BLOCK_S), QX_OSD_SET(QX_SDK_SetSubOSDCfg, QX_SDK_SUB_OSD_CFG_BLOCK_S)},
    {"SubOSDExpand", "SDK-GetSubOSDExpandCfg", "SDK-SetSubOSDExpandCfg", "QX-SDK-SUB-OSD-EXPAND-CFG-S",
     "pstSubOSDBase", "pstSDKSubOSDExpandCfg", 104,
     QX_OSD_GET(QX_SDK_GetSubOSDExpandCfg, QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetSubOSDExpandCfg, QX_SDK_SUB_OSD_EXPAND_CFG_BLOCK_S)},
    {"SynPicType", "SDK-GetSynPicTypeCfg", "SDK-SetSynPicTypeCfg", "QX-SDK-SYN-PIC-TYPE-CFG-S", "pstSynTypeBaseCfg",
     "pstSDKSynTypeCfg", 40, QX_OSD_GET(QX_SDK_GetSynPicTypeCfg, QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetSynPicTypeCfg, QX_SDK_SYN_PIC_TYPE_CFG_BLOCK_S)},
    {"CmdRelation", "SDK-GetCmdRelationCfg", "SDK-SetCmdRelationCfg", "QX-SDK-CMD-RELATION-CFG-S", "pstCmdRtTable",
     "pstSDKCmdRelation", 20, QX_OSD_GET(QX_SDK_GetCmdRelationCfg, QX_SDK_CMD_RELATION_CFG_BLOCK_S),
     QX_OSD_SET(QX_SDK_SetCmdRelationCfg, QX_SDK_CMD_RELATION_CFG_BLOCK_S)},
};

/* A list answer: the stated count and as many (empty) entries as arrive. */
std::string list_answer(const OsdList &l, ULONG stated, ULONG arrived)
{
    // The stated count and the number of entries are separate arguments so that a test can make
    // them disagree.
    std::string s = el("ulNum", stated);
    for (ULONG i = 0; i < arrived; ++i)
        s += el(l.item, "");
    return el(l.element, s);
}

size_t need(const OsdList &l, ULONG n)
{
    // Four bytes of count plus the entries, with room for at least one even when there are none.
    // For CoverOSD at 88 bytes, n = 0 and n = 1 both need 92, and n = 3 needs 268.
    return 4 + l.item_size * (n > 1 ? n : 1);
}

TEST_F(OsdDepartures, EachListNeedsRoomForZeroOneAndThreeEntries)
{
    for (const OsdList &l : kLists)
        for (ULONG n : {0u, 1u, 3u})
        {
            SCOPED_TRACE(std::string(l.name) + ", n = " + std::to_string(n));
            Sink::get().clear();
            dev().clear();
            // The need depends on the count in the camera's answer, so the request is sent even
            // though the caller's length is 0.
            answer(l.get_op, list_answer(l, n, n));
            ULONG len = 0;
            // A null block is accepted here because the length is found too short before anything
            // would be written.
            EXPECT_EQ(l.get(user(), 2, &len, nullptr), ERR_SDK_BUFFER_NOT_ENOUGH);
            EXPECT_EQ(len, need(l, n));
            expect_error_line("BufferLen[0] less than need[" + std::to_string(need(l, n)) + "]",
                              ERR_SDK_BUFFER_NOT_ENOUGH);
            fakedev::Node req = request(l.get_op);
            EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChlId", "ulBufferLen"}));
        }
}

TEST_F(OsdDepartures, EachListFitsExactlyFailsOneByteShortAndFailsWhenEmpty)
{
    for (const OsdList &l : kLists)
    {
        SCOPED_TRACE(l.name);
        answer(l.get_op, list_answer(l, 3, 3));
        // The exact fit must pass, and the returned length then equals the block's size.
        Block exact(need(l, 3));
        ULONG len = static_cast<ULONG>(exact.size());
        EXPECT_EQ(l.get(user(), 2, &len, exact.bytes()), ERR_SDK_SUCCEED);
        EXPECT_EQ(len, exact.size());
        EXPECT_EQ(exact.ulong_at(0), 3u);

        // One byte less is refused, the full need is reported back, and not even the count is
        // written.
        Block short_block(need(l, 3) - 1);
        len = static_cast<ULONG>(short_block.size());
        EXPECT_EQ(l.get(user(), 2, &len, short_block.bytes()), ERR_SDK_BUFFER_NOT_ENOUGH);
        EXPECT_EQ(len, need(l, 3));
        EXPECT_TRUE(short_block.untouched_from(0));

        /* More arrive than stated: the stated ones only. */
        answer(l.get_op, list_answer(l, 1, 3));
        // There is room for a single entry while three arrive, so a copy that followed the arrived
        // number would run past the block.
        Block one(need(l, 1));
        len = static_cast<ULONG>(one.size());
        EXPECT_EQ(l.get(user(), 2, &len, one.bytes()), ERR_SDK_SUCCEED);
        EXPECT_EQ(one.ulong_at(0), 1u);

        Sink::get().clear();
        answer(l.get_op, list_answer(l, 0, 0));
        len = static_cast<ULONG>(exact.size());
        EXPECT_EQ(l.get(user(), 2, &len, exact.bytes()), ERR_SDK_COMMON_FAIL);
        // This block still held the count 3 from the first call, so reading 0 proves that the
        // count is written before the missing array makes the call fail.
        EXPECT_EQ(exact.ulong_at(0), 0u);
        // The reported length for an empty list is still the count plus one entry.
        EXPECT_EQ(len, need(l, 0));
        char text[64];
        // How %p prints a null pointer depends on the C library, so the expected text is made with
        // the same format instead of being written out.
        std::snprintf(text, sizeof text, "param invalid, %s[%p]", l.item, static_cast<void *>(nullptr));
        expect_error_line(text, ERR_SDK_COMMON_FAIL);
        dev().clear();
    }
}

TEST_F(OsdDepartures, EachListSetSendsItsCountedEntries)
{
    for (const OsdList &l : kLists)
    {
        SCOPED_TRACE(l.name);
        dev().clear();
        // CmdRelation's response carries its result as plResult, the other seven lists as
        // pulResult.
        answer(l.set_op, el(std::string(l.set_op) + "Response", el(std::string(l.name) == "CmdRelation" ? "plResult" : "pulResult", 1)));
        Block block(need(l, 2), 0);
        // Writes the count 2 as little-endian bytes into the first four bytes of a zeroed block,
        // which lets one test serve all block types.
        std::memcpy(block.bytes(), "\x02\0\0\0", 4);
        EXPECT_EQ(l.set(user(), 2, block.bytes()), ERR_SDK_SUCCEED);
        fakedev::Node req = request(l.set_op);
        EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChlId", l.set_item}));
        const fakedev::Node *list = req.child(l.set_item);
        ASSERT_NE(list, nullptr);
        // The count comes first, then one element for each counted entry, all under the same name.
        EXPECT_EQ(list->child_names(), (std::vector<std::string>{"ulNum", l.item, l.item}));

        /* None: the count alone. */
        dev().clear();
        // Resets the count alone; the two entries stay in the block and must not be sent. A Set
        // with none succeeds, while a Get that finds none fails.
        std::memset(block.bytes(), 0, 4);
        EXPECT_EQ(l.set(user(), 2, block.bytes()), ERR_SDK_SUCCEED);
        fakedev::Node empty = request(l.set_op);
        list = empty.child(l.set_item);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->child_names(), (std::vector<std::string>{"ulNum"}));
    }
}

/* A Del sends the block as its Set does. */
TEST_F(OsdDepartures, TheDelsSendTheirCountedEntries)
{
    // Three of the lists have a Del. Its request uses the same member names as the Set, under an
    // operation of its own.
    const struct
    {
        const char *op, *member, *item;
        ULONG (*del)(const CHAR *, ULONG, const void *);
    } kDels[] = {
        {"SDK-DelInfoOSDExCfg", "pstSDKInfoOSDExCfg", "pstInfoOSD", QX_OSD_SET(QX_SDK_DelInfoOSDExCfg, QX_SDK_INFO_OSD_EX_CFG_BLOCK_S)},
        {"SDK-DelInfoOSDCfg", "pstSDKInfoOSDCfg", "pstInfoOSD", QX_OSD_SET(QX_SDK_DelInfoOSDCfg, QX_SDK_INFO_OSD_CFG_BLOCK_S)},
        {"SDK-DelCoverOSDCfg", "pstSDKCoverOSDCfg", "pstCoverOSD", QX_OSD_SET(QX_SDK_DelCoverOSDCfg, QX_SDK_COVER_OSD_CFG_BLOCK_S)},
    };
    for (const auto &d : kDels)
    {
        SCOPED_TRACE(d.op);
        dev().clear();
        answer(d.op, el(std::string(d.op) + "Response", el("pulResult", 1)));
        // Sized for one entry of the largest kind, 824 bytes, so the same block also covers the
        // 568 and 88 byte entries.
        Block block(4 + 824, 0);
        std::memcpy(block.bytes(), "\x01\0\0\0", 4);
        EXPECT_EQ(d.del(user(), 2, block.bytes()), ERR_SDK_SUCCEED);
        fakedev::Node req = request(d.op);
        const fakedev::Node *list = req.child(d.member);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->child_names(), (std::vector<std::string>{"ulNum", d.item}));
    }
}

/* ------------------------------------------------------------------------- */
/* 3D cover areas                                                              */
/* ------------------------------------------------------------------------- */

std::string cover_answer(ULONG stated, ULONG arrived)
{
    // Areas are numbered from 1, so an area's ID tells its place in the list.
    std::string s = el("ulNum", stated);
    for (ULONG i = 1; i <= arrived; ++i)
        s += el("pstCoverPos", el("ulAreaID", i) + el("stCoverPosition", el("stTopLeft", el("ulX", i) + el("ulY", 0)) +
                                                                             el("stBotRight", el("ulX", 0) + el("ulY", 0))));
    return el("QX-SDK-OSD-3DCOVER-POS-S", s);
}

TEST_F(OsdDepartures, CoverPosHoldsTwentyFourAreasAndTellsTheDeviceSo)
{
    answer("SDK-Get3DCoverPos", cover_answer(24, 24));
    // The capacity in bytes: 4 for the count and 24 areas of 20 bytes each make 484.
    Block block(484);
    ASSERT_EQ(QX_SDK_Get3DCoverPos(user(), 5, block.as<QX_SDK_OSD_3DCOVER_POS_BLOCK_S>()), ERR_SDK_SUCCEED);
    EXPECT_EQ(block.ulong_at(0), 24u);
    // The last area starts at 4 + 23 * 20 = 464, and its ID comes first in the entry.
    EXPECT_EQ(block.ulong_at(4 + 23 * 20), 24u) << "the last area's ID";
    fakedev::Node req = request("SDK-Get3DCoverPos");
    EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulBufferLen"}));
    EXPECT_EQ(req.child("ulChannel")->text, "5");
    // The caller passes no length, so the call states the fixed block size to the camera itself.
    EXPECT_EQ(req.child("ulBufferLen")->text, "484");

    /* 25 do not fit: the block stays as it was, no length to tell. */
    Sink::get().clear();
    answer("SDK-Get3DCoverPos", cover_answer(25, 25));
    // A fresh block, since the first one has been filled and could not show whether the refused
    // call wrote anything.
    Block full(484);
    EXPECT_EQ(QX_SDK_Get3DCoverPos(user(), 5, full.as<QX_SDK_OSD_3DCOVER_POS_BLOCK_S>()), ERR_SDK_BUFFER_NOT_ENOUGH);
    EXPECT_TRUE(full.untouched_from(0));
    // 25 areas need 4 + 25 * 20 = 504 bytes. With no length argument to return it in, the log line
    // is where the need appears.
    expect_error_line("BufferLen[484] less than need[504]", ERR_SDK_BUFFER_NOT_ENOUGH);

    /* 24 stated, 30 arrived: 24 copied, nothing beyond the block. */
    answer("SDK-Get3DCoverPos", cover_answer(24, 30));
    EXPECT_EQ(QX_SDK_Get3DCoverPos(user(), 5, full.as<QX_SDK_OSD_3DCOVER_POS_BLOCK_S>()), ERR_SDK_SUCCEED);
    EXPECT_EQ(full.ulong_at(0), 24u);

    /* None: the count 0 written, and a failure. */
    Sink::get().clear();
    answer("SDK-Get3DCoverPos", cover_answer(0, 0));
    EXPECT_EQ(QX_SDK_Get3DCoverPos(user(), 5, full.as<QX_SDK_OSD_3DCOVER_POS_BLOCK_S>()), ERR_SDK_COMMON_FAIL);
    // The block held 24 from the call before, so the 0 was written by this failing one.
    EXPECT_EQ(full.ulong_at(0), 0u);
    char text[64];
    std::snprintf(text, sizeof text, "param invalid, pstCoverPos[%p]", static_cast<void *>(nullptr));
    expect_error_line(text, ERR_SDK_COMMON_FAIL);
}

TEST_F(OsdDepartures, CoverPositionSendsTheAreaAsSubChannelAndLogsWhatItRead)
{
    // The answer names area 9 while the call asks for area 7, so the log line shows which of the
    // two it uses.
    answer("SDK-Get3DCoverPosition",
           el("QUVO-QX-OSD-3DCOVER-POSITION-S",
              el("ulAreaID", 9) + el("stCoverPosition", el("stTopLeft", el("ulX", 1) + el("ulY", 2)) +
                                                            el("stBotRight", el("ulX", 3) + el("ulY", 4)))));
    QUVO_QX_OSD_3DCOVER_POSITION_S st{};
    ASSERT_EQ(QX_SDK_Get3DCoverPosition(user(), 6, 7, &st), ERR_SDK_SUCCEED);
    fakedev::Node req = request("SDK-Get3DCoverPosition");
    EXPECT_EQ(req.child_names(), (std::vector<std::string>{"pcUserID", "ulChannel", "ulSubChannel"}));
    EXPECT_EQ(req.child("ulSubChannel")->text, "7");
    // The area in the line is the caller's 7, not the 9 in the answer; the coordinates are the
    // ones the camera sent. The text ends with a space.
    std::vector<LogLine> ok = logged("SDK Get 3DCover Position ok, ulAreaID[7] area:[1, 2] X [3, 4] ");
    ASSERT_EQ(ok.size(), 1u) << describe();
    EXPECT_EQ(ok[0].level, 1u);
    EXPECT_EQ(ok[0].code, 0u);

    // The success line above contains "ok," and would make the loop at the end fail if it were
    // still in the sink.
    Sink::get().clear();
    // A fault with the text "Timeout" is mapped to the timeout error, although the camera did
    // answer.
    dev().on("SDK-Get3DCoverPosition", [](const fakedev::Request &) { return fakedev::Reply::fault11("Timeout"); });
    EXPECT_EQ(QX_SDK_Get3DCoverPosition(user(), 6, 7, &st), ERR_SDK_TIMEOUT);
    expect_error_line("soap_call_SDK_Get3DCoverPosition fail", ERR_SDK_TIMEOUT);
    for (const LogLine &l : Sink::get().log_lines())
        EXPECT_EQ(l.text.find("ok,"), std::string::npos) << "no information line after a failure: " << l.text;
}

/* ------------------------------------------------------------------------- */
/* Font sizes and switches                                                     */
/* ------------------------------------------------------------------------- */

TEST_F(OsdDepartures, CustomFontSizesTravelUnderTheDefaultSizesMember)
{
    answer("SDK-SetLumoCustomOSDFontSizeCfg", el("SDK-SetLumoCustomOSDFontSizeCfgResponse", el("pulResult", 1)));
    QUVO_QX_LUMO_CUSTOM_OSD_FONT_SIZE_CFG_S st{};
    ASSERT_EQ(QX_SDK_SetLumoCustomOSDFontSizeCfg(user(), 2, &st), ERR_SDK_SUCCEED);
    // The operation says Custom but its member says Default. The wire name has to stay so, even
    // though it looks like a slip.
    EXPECT_EQ(request("SDK-SetLumoCustomOSDFontSizeCfg").child_names(),
              (std::vector<std::string>{"pcUserID", "ulChlId", "pstLumoDefaultOSDFontSizeCfg"}));
}

// Both calls take a pointer to the switch and send the value. The serial report has no channel in
// its request, while the invert switch carries ulChlId.
TEST_F(OsdDepartures, SwitchSetsSendTheValueBehindTheirPointer)
{
    answer("SDK-SetSerialOSDReportEnableCfg", el("SDK-SetSerialOSDReportEnableCfgResponse", el("pulResult", 1)));
    answer("SDK-SetLumoInvertOSDEnable", el("SDK-SetLumoInvertOSDEnableResponse", el("pulResult", 1)));
    ULONG on = 1;
    EXPECT_EQ(QX_SDK_SetSerialOSDReportEnableCfg(user(), &on), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_SetLumoInvertOSDEnable(user(), 3, &on), ERR_SDK_SUCCEED);
    fakedev::Node serial = request("SDK-SetSerialOSDReportEnableCfg");
    EXPECT_EQ(serial.child_names(), (std::vector<std::string>{"pcUserID", "bEnable"}));
    EXPECT_EQ(serial.child("bEnable")->text, "1");
    fakedev::Node invert = request("SDK-SetLumoInvertOSDEnable");
    EXPECT_EQ(invert.child_names(), (std::vector<std::string>{"pcUserID", "ulChlId", "bSDKInvertOSDEnable"}));
    EXPECT_EQ(invert.child("bSDKInvertOSDEnable")->text, "1");

    // A null pointer is refused before any request is built, so the count stays at the one sent
    // earlier.
    EXPECT_EQ(QX_SDK_SetSerialOSDReportEnableCfg(user(), nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(dev().count("SDK-SetSerialOSDReportEnableCfg"), 1u) << "nothing more sent";
}
} // namespace
