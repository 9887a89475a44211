/* The scalar typedefs on the wire: the text written and the texts a reader accepts. */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>

#include "qx_wire_testkit.h"

using qx_test::Ctx;
using qx_test::from_xml;
using qx_test::to_xml;

namespace
{
// Binds the prefixes that the cases use in their xsi:type attributes; without these declarations
// the prefixed names would have no namespace.
const char *kNs = " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                  " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

/* Reads <v>text</v> (with attrs) as type T through reader; returns the error. */
template <class T, class R> int read(const std::string &text, T *out, R reader, const std::string &attrs = "")
{
    // A context for this one read, so that the error of a refused text can't carry over into the
    // next.
    Ctx ctx;
    std::string xml = "<v" + std::string(kNs) + attrs + ">" + text + "</v>";
    return from_xml(ctx, xml, [&](struct soap *s) { return reader(s, "v", out, ""); });
}

// The value is a long long because the table needs both -2147483648 and 4294967295. It is not
// looked at where ok is false.
struct IntCase
{
    const char *type;
    const char *text;
    const char *attrs;
    bool ok;
    long long value;
};

// Each reader takes a pointer to its own type, so the type's name selects a variable of that type
// and its value is widened afterwards. A name that matches none of the others is read as BOOL_T.
int read_int_case(const IntCase &c, long long *v)
{
    int err;
    std::string t = c.type;
    if (t == "CHAR")
    {
        // Widened through signed char below, so that -28 stays -28 where plain char is unsigned.
        char x = 0;
        err = read(c.text, &x, soap_in_CHAR, c.attrs);
        *v = static_cast<signed char>(x);
    }
    else if (t == "UCHAR")
    {
        unsigned char x = 0;
        err = read(c.text, &x, soap_in_UCHAR, c.attrs);
        *v = x;
    }
    else if (t == "SHORT")
    {
        short x = 0;
        err = read(c.text, &x, soap_in_SHORT, c.attrs);
        *v = x;
    }
    else if (t == "USHORT")
    {
        unsigned short x = 0;
        err = read(c.text, &x, soap_in_USHORT, c.attrs);
        *v = x;
    }
    else if (t == "LONG")
    {
        LONG x = 0;
        err = read(c.text, &x, soap_in_LONG, c.attrs);
        *v = x;
    }
    else if (t == "ULONG")
    {
        ULONG x = 0;
        err = read(c.text, &x, soap_in_ULONG, c.attrs);
        *v = x;
    }
    else
    {
        BOOL_T x = 0;
        err = read(c.text, &x, soap_in_BOOL_T, c.attrs);
        *v = x;
    }
    return err;
}
} // namespace

TEST(Scalars, ReadersAcceptTheDeviceFormsAndRefuseTheRest)
{
    // The types differ in two ways. Empty text reads as 0 for LONG and ULONG but is refused for
    // CHAR, UCHAR and USHORT. "-1" wraps to 4294967295 for ULONG but is refused for UCHAR and
    // USHORT. Otherwise a value one past the range fails, as 128 does for CHAR, and an xsi:type of
    // a narrower integer is accepted where xsd:string is not.
    const IntCase cases[] = {
        {"CHAR", "-28", "", true, -28},
        {"CHAR", " 127 ", "", true, 127},
        {"CHAR", "128", "", false, 0},
        {"CHAR", "", "", false, 0},
        {"CHAR", "5", " xsi:type=\"xsd:byte\"", true, 5},
        {"UCHAR", "255", "", true, 255},
        {"UCHAR", "-1", "", false, 0},
        {"UCHAR", "", "", false, 0},
        {"SHORT", "-32768", "", true, -32768},
        {"SHORT", "32768", "", false, 0},
        {"USHORT", "65535", "", true, 65535},
        {"USHORT", "-1", "", false, 0},
        {"USHORT", "", "", false, 0},
        {"USHORT", "7", " xsi:type=\"xsd:unsignedByte\"", true, 7},
        {"LONG", "-2147483648", "", true, -2147483648LL},
        {"LONG", "2147483648", "", false, 0},
        {"LONG", "", "", true, 0},
        {"LONG", "x", "", false, 0},
        {"ULONG", "4294967295", "", true, 4294967295LL},
        {"ULONG", "-1", "", true, 4294967295LL},
        {"ULONG", "4294967296", "", false, 0},
        {"ULONG", "", "", true, 0},
        {"ULONG", "  ", "", true, 0},
        {"ULONG", "12ab", "", false, 0},
        {"ULONG", "9", " xsi:type=\"xsd:unsignedInt\"", true, 9},
        {"ULONG", "9", " xsi:type=\"xsd:string\"", false, 0},
        {"BOOL_T", "7", "", true, 7},
        {"BOOL_T", "1", " xsi:type=\"BOOL-T\"", true, 1},
    };
    for (const IntCase &c : cases)
    {
        long long v = -999;
        int err = read_int_case(c, &v);
        if (c.ok)
        {
            EXPECT_EQ(err, 0) << c.type << " '" << c.text << "'";
            EXPECT_EQ(v, c.value) << c.type << " '" << c.text << "'";
        }
        else
        {
            // Out of range, malformed, empty and wrongly typed texts all give the same error.
            EXPECT_EQ(err, SOAP_TYPE) << c.type << " '" << c.text << "'";
        }
    }
}

TEST(Scalars, FloatTextsBothWays)
{
    // Nine significant digits are written, enough to read the same float back, so 0.1f shows its
    // rounding as 0.100000001. The largest finite values go out as INF and -INF.
    struct
    {
        float value;
        const char *text;
    } out[] = {{1.5f, "1.5"}, {0.1f, "0.100000001"}, {FLT_MAX, "INF"}, {-FLT_MAX, "-INF"}, {NAN, "NaN"}};
    for (auto &c : out)
    {
        float f = c.value;
        std::string xml = to_xml([&](struct soap *s) { return soap_out_FLOAT(s, "f", -1, &f, ""); });
        EXPECT_EQ(xml, std::string("<f>") + c.text + "</f>");
    }
    float f = 0;
    // Infinity is read in either case and becomes FLT_MAX, not a real infinity, which matches what
    // the writer does with FLT_MAX.
    EXPECT_EQ(read("inf", &f, soap_in_FLOAT), 0);
    EXPECT_EQ(f, FLT_MAX);
    EXPECT_EQ(read("-INF", &f, soap_in_FLOAT), 0);
    EXPECT_EQ(f, -FLT_MAX);
    EXPECT_EQ(read("nan", &f, soap_in_FLOAT), 0);
    EXPECT_TRUE(std::isnan(f));
    // Text after a valid number is ignored for floats, while the integer readers refuse "12ab".
    // With no number at all the read fails.
    EXPECT_EQ(read("1.5abc", &f, soap_in_FLOAT), 0);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(read("", &f, soap_in_FLOAT), SOAP_TYPE);
    EXPECT_EQ(read("abc", &f, soap_in_FLOAT), SOAP_TYPE);
}

TEST(Scalars, WritersPrintSignedAndUnsignedDecimal)
{
    // All bits set is -1 as a signed CHAR, while the USHORT and ULONG maxima below must not turn
    // negative.
    char c = static_cast<char>(0xFF);
    ULONG u = 4294967295u;
    LONG l = -5;
    unsigned short us = 65535;
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_CHAR(s, "c", -1, &c, ""); }), "<c>-1</c>");
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_ULONG(s, "u", -1, &u, ""); }), "<u>4294967295</u>");
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_LONG(s, "l", -1, &l, ""); }), "<l>-5</l>");
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_USHORT(s, "s", -1, &us, ""); }), "<s>65535</s>");
}

TEST(Scalars, TextEscapesCrLfAndKeepsOtherBytes)
{
    // CR and LF become character references because an XML parser would otherwise normalise the
    // line end. Tab, quote and the byte 0xE4 pass through unchanged.
    char text[] = "a&b<c>d\r\ne\t\"\xE4";
    char *p = text;
    std::string xml = to_xml([&](struct soap *s) { return soap_out_string(s, "pcUserID", -1, &p, ""); });
    EXPECT_EQ(xml, "<pcUserID>a&amp;b&lt;c&gt;d&#xD;&#xA;e\t\"\xE4</pcUserID>");
    // A null text writes no element at all, not an empty one.
    char *null = nullptr;
    EXPECT_EQ(to_xml([&](struct soap *s) { return soap_out_string(s, "pcUserID", -1, &null, ""); }), "");
}
