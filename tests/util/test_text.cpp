/* The bounded decimal reader and the bounded field copy that every reader of device text uses. */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "qx_text.h"

// Tests the text helpers with tables of inputs that sit on and just past each limit. The decimal
// readers move the caller's pointer and store a value only on success, so every row also checks
// how far the pointer went, and outputs start with a value that would show an unwanted or
// forgotten write. The copy tests fill the destination with a marker first, so that the terminator
// and the zero fill can be seen. Sources without a terminator check that reading stops at the
// given size.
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

/* Digits in a buffer without a terminator end at the buffer's end. */
TEST(ReadDecimal, AnEndPointerBoundsTheDigits)
{
    // No terminator follows, so a reader that looked for one would run past the array.
    const char acDigits[] = {'1', '2', '3', '4'};
    struct
    {
        size_t len;
        bool ok;
        unsigned long long value;
    } cases[] = {{0, false, 0}, {1, true, 1}, {3, true, 123}, {4, true, 1234}};
    for (const auto &c : cases)
    {
        const char *p = acDigits;
        unsigned long long v = 99;
        // The maximum of 10000 is above 1234, so only the end pointer can stop the reading: length
        // 3 gives 123 and leaves p on the '4'. An empty range is a failure, not a zero.
        EXPECT_EQ(qx::read_decimal(&p, acDigits + c.len, 10000, &v), c.ok) << c.len;
        EXPECT_EQ(p, acDigits + (c.ok ? c.len : 0)) << c.len;
        EXPECT_EQ(v, c.ok ? c.value : 99u) << c.len;
    }
}

TEST(ReadSignedDecimal, EachSignHasItsOwnBound)
{
    struct
    {
        const char *text;
        bool ok;
        bool negative;
        // The sign is kept apart, because 2147483648 is valid with a minus and too large with a
        // plus; -0 likewise stays negative with magnitude 0.
        unsigned long long magnitude;
        size_t consumed;
    } cases[] = {
        {"2147483647", true, false, 2147483647, 10}, {"+2147483647", true, false, 2147483647, 11},
        {"2147483648", false, false, 0, 0},          {"-2147483648", true, true, 2147483648u, 11},
        {"-2147483649", false, false, 0, 0},         {"-0", true, true, 0, 2},
        {"-", false, false, 0, 0},                   {"+", false, false, 0, 0},
        {"+-1", false, false, 0, 0},                 {"- 1", false, false, 0, 0},
        {" -1", false, false, 0, 0},                 {"-12x", true, true, 12, 3},
    };
    for (const auto &c : cases)
    {
        const char *p = c.text;
        // Starts as the opposite of what is expected, so a call that succeeds without storing the
        // sign fails the row.
        bool negative = !c.negative;
        unsigned long long v = 99;
        EXPECT_EQ(qx::read_signed_decimal(&p, 0x7FFFFFFFull, 0x80000000ull, &negative, &v), c.ok) << c.text;
        // On failure the sign is given back as well: "-" and "+-1" leave the pointer at the start.
        EXPECT_EQ(static_cast<size_t>(p - c.text), c.consumed) << c.text;
        if (c.ok)
        {
            EXPECT_EQ(negative, c.negative) << c.text;
            EXPECT_EQ(v, c.magnitude) << c.text;
        }
    }
}

TEST(CopyText, TerminatesUnlessAskedToFillTheFieldWhole)
{
    char acSrc[8];
    std::memcpy(acSrc, "ABCDEFGH", 8); /* a device field without its terminator */
    char acDst[6];
    std::memset(acDst, 'x', sizeof acDst);
    // Without a limit one byte is kept for the terminator, so six bytes take five characters.
    qx::copy_field(acDst, acSrc);
    EXPECT_STREQ(acDst, "ABCDE");
    // A limit as large as the field uses its last byte too. The result then has no terminator and
    // must be compared by length.
    qx::copy_field(acDst, acSrc, sizeof acDst);
    EXPECT_EQ(std::memcmp(acDst, "ABCDEF", 6), 0);
    qx::copy_field(acDst, acSrc, 2);
    EXPECT_EQ(std::memcmp(acDst, "AB\0\0\0\0", 6), 0) << "the rest is zero-filled";
    char acWide[12];
    qx::copy_field(acWide, acSrc);
    EXPECT_STREQ(acWide, "ABCDEFGH") << "the source is read no further than its size";
}

/* A text that does not fit is cut before a character, never inside one; what fits, and
 * bytes that are no UTF-8 sequence, are copied as they are. */
TEST(CopyText, CutsBeforeACharacterNeverInsideOne)
{
    struct
    {
        const char *what;
        std::string src; /* a field of src.size() bytes, without terminator */
        // The smaller of dst_size and max decides: with 5 and 8 the cut is at 5, inside the
        // two-byte character, so only "abcd" stays.
        size_t dst_size;
        size_t max;
        // A lead byte at the cut is dropped only if what follows could belong to its character. C3
        // before 'A' stays, while E2 82 at the very end of the source counts as a character broken
        // off and goes.
        std::string kept;
    } cases[] = {
        {"ascii", "ABCDEFGH", 8, 5, "ABCDE"},
        {"2 bytes across the cut", "abcd\xC3\xBCx", 8, 5, "abcd"},
        {"2 bytes before the cut", "abc\xC3\xBCx", 8, 5, "abc\xC3\xBC"},
        {"3 bytes, cut after the first", "ab\xE2\x82\xACx", 8, 3, "ab"},
        {"3 bytes, cut after the second", "ab\xE2\x82\xACx", 8, 4, "ab"},
        {"3 bytes before the cut", "ab\xE2\x82\xACx", 8, 5, "ab\xE2\x82\xAC"},
        {"4 bytes, cut after the first", "a\xF0\x9F\x98\x80x", 8, 2, "a"},
        {"4 bytes, cut after the third", "a\xF0\x9F\x98\x80x", 8, 4, "a"},
        {"4 bytes before the cut", "a\xF0\x9F\x98\x80x", 8, 5, "a\xF0\x9F\x98\x80"},
        {"a character at the start", "\xE2\x82\xAC", 8, 2, ""},
        {"the destination is the limit", "abcd\xC3\xBC", 5, 8, "abcd"},
        {"fills the field whole", "abcd\xC3\xBC", 6, 6, "abcd\xC3\xBC"},
        {"fills it whole but one", "abcde\xC3\xBC", 6, 6, "abcde"},
        {"invalid, but fits", "\xBC\xC3z\xFF", 8, 7, "\xBC\xC3z\xFF"},
        {"a lead byte without its sequence", "abcd\xC3" "A", 8, 5, "abcd\xC3"},
        {"a stray continuation byte", "abcd\x80\x80", 8, 5, "abcd\x80"},
        {"another coding (Latin-1)", "abcd\xE9t\xE9", 8, 5, "abcd\xE9"},
        {"a sequence the field itself breaks off", "abcd\xE2\x82", 8, 5, "abcd"},
    };
    for (const auto &c : cases)
    {
        char acDst[8];
        std::memset(acDst, 'x', sizeof acDst);
        qx::copy_text(acDst, c.dst_size, c.src.data(), c.src.size(), c.max);
        // strnlen, because a row that fills the field whole leaves no terminator to find.
        EXPECT_EQ(std::string(acDst, strnlen(acDst, c.dst_size)), c.kept) << c.what;
        for (size_t i = c.kept.size(); i < c.dst_size; ++i)
            EXPECT_EQ(acDst[i], '\0') << c.what << ": byte " << i;
    }

    /* the wrappers: a C text longer than the array, a field into a smaller one */
    char acSix[6];
    // Seven bytes for an array of six: with one kept for the terminator the cut is at 5, after the
    // first byte of the three-byte character, which is dropped whole.
    qx::copy_string(acSix, "abcd\xE2\x82\xAC");
    EXPECT_STREQ(acSix, "abcd");
    const char acField[8] = {'a', 'b', 'c', 'd', 'e', '\xC3', '\xBC', 'f'};
    // The cut at 6 falls between C3 and BC, so C3 goes and its place is zeroed; the explicit
    // length 6 in the comparison takes in that zero.
    qx::copy_field(acSix, acField, sizeof acSix);
    EXPECT_EQ(std::string(acSix, sizeof acSix), std::string("abcde\0", 6));

    /* bytes that are no text of a device (a local path) are cut where the limit falls */
    qx::copy_bytes(acSix, sizeof acSix, "abcd\xC3\xBC", 6, 5);
    // Unlike copy_text, copy_bytes keeps the half character: all five bytes up to the limit, then
    // the terminator.
    EXPECT_STREQ(acSix, "abcd\xC3");
}

TEST(MakeEndpoint, TakesTheHostFieldBoundedAndCutsToTheBuffer)
{
    char acHost[9];
    // The 'X' stands right behind the 8 bytes passed as the host's size and must not turn up in
    // the result.
    std::memcpy(acHost, "10.0.0.1X", 9);
    char acBuf[64];
    qx::make_endpoint(acBuf, sizeof acBuf, acHost, 8, 81);
    EXPECT_STREQ(acBuf, "http://10.0.0.1:81");
    char acSmall[12];
    volatile size_t ulSmall = sizeof acSmall; /* known only at run time, as a caller's size is */
    // Here the host ends at its terminator, before the bound of 16. The full text would have 21
    // characters; 11 of them and the terminator fit the 12 bytes.
    qx::make_endpoint(acSmall, ulSmall, "10.0.0.1", 16, 65535);
    EXPECT_STREQ(acSmall, "http://10.0");
}
