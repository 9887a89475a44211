/* The bounded decimal reader and the bounded field copy that every reader of device text uses. */
#include <gtest/gtest.h>

#include <cstring>

#include "qx_text.h"

TEST(ReadDecimal, StopsAtTheBoundAndConsumesOnlyDigits)
{
    struct
    {
        const char *text;
        unsigned long long max;
        bool ok;
        unsigned long long value;
        size_t consumed;
    } cases[] = {
        {"0", 10, true, 0, 1},
        {"4294967295", 0xFFFFFFFFull, true, 0xFFFFFFFFull, 10},
        {"4294967296", 0xFFFFFFFFull, false, 0, 0},
        {"1048576;", 1048576, true, 1048576, 7},
        {"1048577", 1048576, false, 0, 0},
        {"18446744073709551615", ~0ull, true, ~0ull, 20},
        {"18446744073709551616", ~0ull, false, 0, 0},
        {"99999999999999999999999", ~0ull, false, 0, 0},
        {"7", 5, false, 0, 0},
        {"", 10, false, 0, 0},
        {"-1", 10, false, 0, 0},
        {" 1", 10, false, 0, 0},
        {"12ab", 100, true, 12, 2},
    };
    for (const auto &c : cases)
    {
        const char *p = c.text;
        unsigned long long v = 12345;
        EXPECT_EQ(qx::read_decimal(&p, c.max, &v), c.ok) << c.text;
        EXPECT_EQ(static_cast<size_t>(p - c.text), c.consumed) << c.text;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.text;
        else
            EXPECT_EQ(v, 12345u) << c.text << ": nothing stored on failure";
    }
}

TEST(CopyText, TerminatesUnlessAskedToFillTheFieldWhole)
{
    char acSrc[8];
    std::memcpy(acSrc, "ABCDEFGH", 8); /* a device field without its terminator */
    char acDst[6];
    std::memset(acDst, 'x', sizeof acDst);
    qx::copy_field(acDst, acSrc);
    EXPECT_STREQ(acDst, "ABCDE");
    qx::copy_field(acDst, acSrc, sizeof acDst);
    EXPECT_EQ(std::memcmp(acDst, "ABCDEF", 6), 0);
    qx::copy_field(acDst, acSrc, 2);
    EXPECT_EQ(std::memcmp(acDst, "AB\0\0\0\0", 6), 0) << "the rest is zero-filled";
    char acWide[12];
    qx::copy_field(acWide, acSrc);
    EXPECT_STREQ(acWide, "ABCDEFGH") << "the source is read no further than its size";
}

TEST(MakeEndpoint, TakesTheHostFieldBoundedAndCutsToTheBuffer)
{
    char acHost[9];
    std::memcpy(acHost, "10.0.0.1X", 9);
    char acBuf[64];
    qx::make_endpoint(acBuf, sizeof acBuf, acHost, 8, 81);
    EXPECT_STREQ(acBuf, "http://10.0.0.1:81");
    char acSmall[12];
    volatile size_t ulSmall = sizeof acSmall; /* known only at run time, as a caller's size is */
    qx::make_endpoint(acSmall, ulSmall, "10.0.0.1", 16, 65535);
    EXPECT_STREQ(acSmall, "http://10.0");
}
