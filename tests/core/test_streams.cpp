/* The stream-handle list. */
#include "core_fixture.h"

namespace
{
// Zeroing the record first means a stream ID shorter than szDevStream ends in zero bytes. One that
// fills the field has no terminator, and a longer one is cut to its size. The user ID is copied
// with strcpy, so it must fit szUserID with its terminator.
QX_SDK_STREAM_RECORD_S rec(ULONG handle, const char *user, const std::string &stream)
{
    QX_SDK_STREAM_RECORD_S r;
    std::memset(&r, 0, sizeof r);
    r.ulStreamHandle = handle;
    std::strcpy(r.szUserID, user);
    std::memcpy(r.szDevStream, stream.data(), std::min(stream.size(), sizeof r.szDevStream));
    return r;
}
} // namespace

using StreamTest = CoreTest;

TEST_F(StreamTest, RemovingASessionsStreamsLeavesTheOthers)
{
    // Handles 3 and 4 are neighbours with the same user, so the removal must go on correctly past
    // a node it has just taken out. Handle 2 sits between matches and must stay linked.
    const QX_SDK_STREAM_RECORD_S recs[] = {rec(1, "a", "s1"), rec(2, "b", "s2"), rec(3, "a", "s3"), rec(4, "a", "s4")};
    for (const auto &r : recs)
        ASSERT_EQ(QX_SDK_AddStream2List(&r), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_DelStreamInfoByUserID("a"), ERR_SDK_SUCCEED);
    CHAR out[48];
    for (ULONG h : {1u, 3u, 4u})
        EXPECT_EQ(QX_SDK_GetDevStreamByHandle(h, out), ERR_SDK_COMMON_FAIL) << h;
    ASSERT_EQ(QX_SDK_GetDevStreamByHandle(2, out), ERR_SDK_SUCCEED);
    EXPECT_STREQ(out, "s2");
    // A user without streams is no error: the removal succeeds with nothing to do.
    EXPECT_EQ(QX_SDK_DelStreamInfoByUserID("nobody"), ERR_SDK_SUCCEED);
}

TEST_F(StreamTest, TheFirstStreamAddedWins)
{
    // Both records share handle 9 and user "a" and differ only in the stream ID, so the list
    // accepts duplicate handles.
    QX_SDK_STREAM_RECORD_S r1 = rec(9, "a", "first"), r2 = rec(9, "a", "second");
    ASSERT_EQ(QX_SDK_AddStream2List(&r1), ERR_SDK_SUCCEED);
    ASSERT_EQ(QX_SDK_AddStream2List(&r2), ERR_SDK_SUCCEED);
    CHAR out[48];
    ASSERT_EQ(QX_SDK_GetDevStreamByHandle(9, out), ERR_SDK_SUCCEED);
    EXPECT_STREQ(out, "first");
    // The second record is hidden from the lookup by handle, yet user and stream ID together still
    // reach it.
    ULONG handle = 0;
    ASSERT_EQ(QX_SDK_GetHandleByDevStreamID("a", "second", &handle), ERR_SDK_SUCCEED);
    EXPECT_EQ(handle, 9u);
    // Each delete takes out one node, the earliest with that handle. "second" then becomes
    // visible, and a third delete finds nothing and fails.
    EXPECT_EQ(QX_SDK_DelStreamNodeFromList(9), ERR_SDK_SUCCEED);
    ASSERT_EQ(QX_SDK_GetDevStreamByHandle(9, out), ERR_SDK_SUCCEED);
    EXPECT_STREQ(out, "second");
    EXPECT_EQ(QX_SDK_DelStreamNodeFromList(9), ERR_SDK_SUCCEED);
    EXPECT_EQ(QX_SDK_DelStreamNodeFromList(9), ERR_SDK_COMMON_FAIL);
}

TEST_F(StreamTest, LookupsAreExactAndBounded)
{
    std::string full(48, 'x');
    QX_SDK_STREAM_RECORD_S r = rec(5, "12", full);
    ASSERT_EQ(QX_SDK_AddStream2List(&r), ERR_SDK_SUCCEED);
    CHAR out[49];
    // The extra byte out[48] keeps its 'z' only if the lookup writes no more than 48 bytes.
    std::memset(out, 'z', sizeof out);
    ASSERT_EQ(QX_SDK_GetDevStreamByHandle(5, out), ERR_SDK_SUCCEED);
    EXPECT_EQ(std::string(out, 48), full);
    EXPECT_EQ(out[48], 'z') << "an ID of 48 characters comes back without a terminator, and nothing more";

    ULONG handle = 0;
    EXPECT_EQ(QX_SDK_GetHandleByDevStreamID("12", full.c_str(), &handle), ERR_SDK_SUCCEED);
    // "1" is a prefix of the stored "12", and below 47 characters are a prefix of the stored 48.
    // Neither may match.
    EXPECT_EQ(QX_SDK_GetHandleByDevStreamID("1", full.c_str(), &handle), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(QX_SDK_GetHandleByDevStreamID("12", full.substr(0, 47).c_str(), &handle), ERR_SDK_COMMON_FAIL);
    EXPECT_EQ(QX_SDK_GetHandleByDevStreamID(nullptr, "x", &handle), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetHandleByDevStreamID("12", "x", nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_AddStream2List(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_GetDevStreamByHandle(5, nullptr), ERR_SDK_INPUT_PARAM_INVALID);
    EXPECT_EQ(QX_SDK_DelStreamInfoByUserID(nullptr), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST_F(StreamTest, TheStopFreesTheList)
{
    QX_SDK_STREAM_RECORD_S r = rec(1, "a", "s");
    ASSERT_EQ(QX_SDK_AddStream2List(&r), ERR_SDK_SUCCEED);
    ASSERT_EQ(qx_test::bounded_cleanup(), ERR_SDK_SUCCEED);
    // The SDK runs again before the lookup, so the failure shows that the record did not outlive
    // the restart.
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    CHAR out[48];
    EXPECT_EQ(QX_SDK_GetDevStreamByHandle(1, out), ERR_SDK_COMMON_FAIL);
}
