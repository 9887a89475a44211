/*
 * Serializers of the private schema's scalar typedefs.
 *
 * Writers print the value in decimal ("%ld" of the sign-extended value for the signed
 * types, "%lu" for the unsigned ones; FLOAT as "%.9G", "NaN", "INF" or "-INF").
 * Readers accept the device's forms: surrounding blanks, an xsi:type from the type's
 * own list, an empty ULONG / LONG element as 0, a negative ULONG wrapping modulo 2^32,
 * a FLOAT followed by other text; everything else that is not a number of the type is
 * a type error.
 */
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "qx_text.h"
#include "soapH.h"

namespace
{
/* Local name of an xsi:type value. */
const char *local_name(const char *qname)
{
    // The last colon splits off the prefix, so "xsd:int" gives "int" and a name without a colon is
    // returned whole. The result points into the caller's string.
    const char *colon = std::strrchr(qname, ':');
    return colon ? colon + 1 : qname;
}

// The comparison is exact and covers the local name alone: the prefix, and so the namespace it
// stands for, plays no part in accepting a type.
bool type_accepted(const char *received, std::initializer_list<const char *> names)
{
    const char *local = local_name(received);
    for (const char *n : names)
        if (std::strcmp(local, n) == 0)
            return true;
    return false;
}

// What signed_parser does with an element that has no text: CHAR, xsd:byte and SHORT refuse it,
// LONG and TIME_T take it as 0.
enum class Empty
{
    Fails,
    IsZero
};

/* Reads a base-10 integer: optional sign, digits, nothing after (blanks were trimmed).
 * Returns false when the text is not such a number or its magnitude exceeds 2^32-1
 * (for a negative number 2^31 for the signed ranges is checked by the caller). */
bool parse_integer(const char *s, bool *negative, unsigned long long *magnitude)
{
    *negative = false;
    // Either sign is stepped over here, but only '-' sets the flag, so "+5" reads like "5".
    if (*s == '+' || *s == '-')
        *negative = (*s++ == '-');
    unsigned long long v = 0;
    // The cap of 2^32-1 keeps the magnitude small enough for the callers to negate it in a long
    // long without overflow.
    if (!qx::read_decimal(&s, 0xFFFFFFFFull, &v))
        return false;
    // This test relies on s having been moved past the digits: in "12a" it finds the 'a' and the
    // whole text is refused.
    if (*s)
        return false;
    *magnitude = v;
    return true;
}

/* The common frame of every scalar reader: start tag, xsi:type check, the trimmed text
 * handed to parse(), end tag. */
template <class T, class Parse>
T *read_scalar(struct soap *soap, const char *tag, T *p, int soap_type, std::initializer_list<const char *> types,
               Parse parse)
{
    // NULL is passed as the type because the xsi:type is checked below against the list of the
    // scalar; the type argument of the public readers is therefore not used.
    if (soap_element_begin_in(soap, tag, 0, NULL))
        return NULL;
    // An element without xsi:type leaves soap->type empty and is accepted as it is. The check
    // comes before soap_id_enter, so a refused type neither allocates a value nor touches the
    // caller's.
    if (*soap->type && !type_accepted(soap->type, types))
    {
        soap->error = SOAP_TYPE;
        // Puts the start tag back, so that the element can still be read by another reader or
        // skipped.
        soap_revert(soap);
        return NULL;
    }
    // With p NULL this allocates the value in memory the soap context manages, so only the
    // returned pointer may be used from here on.
    p = static_cast<T *>(soap_id_enter(soap, soap->id, p, soap_type, sizeof(T), NULL, NULL, NULL, NULL));
    if (!p)
        return NULL;
    // The text may be empty, as for an element without content; whether that is an error or 0 is
    // left to each parser.
    const char *text = soap_value(soap);
    if (!text)
        return NULL;
    // The text has been consumed by now, so unlike the xsi:type mismatch above this failure does
    // not put the start tag back.
    if (!parse(text, p))
    {
        soap->error = SOAP_TYPE;
        return NULL;
    }
    // A self-closing element has no body and no end tag; asking for one would consume markup that
    // belongs to the enclosing element.
    if (soap->body && soap_element_end_in(soap, tag))
        return NULL;
    return p;
}

/* Signed integer of the range [lo, hi]. */
template <class T>
auto signed_parser(long long lo, long long hi, Empty empty)
{
    // The limits are captured by value because the returned lambda is called after this function's
    // parameters are gone.
    return [=](const char *s, T *p) {
        if (!*s)
        {
            if (empty == Empty::Fails)
                return false;
            *p = 0;
            return true;
        }
        bool neg;
        unsigned long long mag;
        if (!parse_integer(s, &neg, &mag))
            return false;
        // Sign and magnitude are joined in 64 bits and only then compared. For SHORT, "-32768"
        // gives -32768 and passes, while "-32769" falls below lo and is refused instead of being
        // cut to 16 bits.
        long long v = neg ? -static_cast<long long>(mag) : static_cast<long long>(mag);
        if (v < lo || v > hi)
            return false;
        *p = static_cast<T>(v);
        return true;
    };
}

/* Unsigned integer up to hi; negative text refused. */
template <class T>
auto unsigned_parser(unsigned long long hi)
{
    return [=](const char *s, T *p) {
        bool neg;
        unsigned long long mag;
        // "-0" passes, since its magnitude is 0, but "-1" does not. Empty text is refused too, and
        // for UCHAR (hi 255) "256" fails where "255" is taken.
        if (!*s || !parse_integer(s, &neg, &mag) || (neg && mag != 0) || mag > hi)
            return false;
        *p = static_cast<T>(mag);
        return true;
    };
}

/* 32-bit unsigned: empty text is 0, a leading minus wraps modulo 2^32. */
auto ulong_parser()
{
    // "-1" becomes 0x100000000 - 1 = 4294967295 and "-4294967295" becomes 1. The mask matters for
    // "-0", where the subtraction leaves 0x100000000, one bit too wide, and must end as 0.
    return [](const char *s, ULONG *p) {
        if (!*s)
        {
            *p = 0;
            return true;
        }
        bool neg;
        unsigned long long mag;
        if (!parse_integer(s, &neg, &mag))
            return false;
        *p = static_cast<ULONG>(neg ? (0x100000000ull - mag) & 0xFFFFFFFFull : mag);
        return true;
    };
}

// The special words are tried before the number. Infinities are stored as the finite values
// FLT_MAX and -FLT_MAX, which qx_float_text turns back into "INF" and "-INF", so they survive a
// read followed by a write.
bool parse_float(const char *s, float *p)
{
    if (!*s)
        return false;
    if (qx::same_word(s, "INF") || qx::same_word(s, "+INF"))
    {
        *p = FLT_MAX;
        return true;
    }
    if (qx::same_word(s, "-INF"))
    {
        *p = -FLT_MAX;
        return true;
    }
    if (qx::same_word(s, "NaN"))
    {
        *p = NAN;
        return true;
    }
    /* locale-independent; text after the number is ignored */
    const char *first = (*s == '+') ? s + 1 : s;
    double d = 0;
    // from_chars does not take a leading '+', hence the step over it above. The end position it
    // returns is not looked at: "12.5 m" gives 12.5, while "abc" has no number at its start and is
    // refused.
    auto res = std::from_chars(first, first + std::strlen(first), d);
    if (res.ec == std::errc::invalid_argument)
        return false;
    if (res.ec == std::errc::result_out_of_range)
        d = (*first == '-') ? -HUGE_VAL : HUGE_VAL;
    *p = static_cast<float>(d);
    return true;
}

// The common end of every scalar writer: start tag, escaped text, end tag. The first step that
// fails stops the rest and its error code is returned.
int write_text(struct soap *soap, const char *tag, int id, const char *type, const char *text)
{
    if (soap_element_begin_out(soap, tag, id, type) || soap_string_out(soap, text, 0))
        return soap->error;
    return soap_element_end_out(soap, tag);
}

int write_signed(struct soap *soap, const char *tag, int id, const char *type, long v)
{
    // Even a 64-bit long needs at most 20 characters with its sign, plus the terminator.
    char buf[24];
    std::snprintf(buf, sizeof buf, "%ld", v);
    return write_text(soap, tag, id, type, buf);
}

int write_unsigned(struct soap *soap, const char *tag, int id, const char *type, unsigned long v)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "%lu", v);
    return write_text(soap, tag, id, type, buf);
}
} // namespace

/* The text of a FLOAT as the device reads it. */
const char *qx_float_text(float f, char buf[32])
{
    // NaN must be caught first: it compares false with both limits below and would reach the "%G"
    // format, whose spelling is "NAN".
    if (std::isnan(f))
        return "NaN";
    // FLT_MAX itself counts as infinite, because that is what parse_float stores for "INF".
    if (f >= FLT_MAX)
        return "INF";
    if (f <= -FLT_MAX)
        return "-INF";
    // Nine significant digits are enough to get the same float back when the text is read: 0.1f is
    // written as 0.100000001.
    std::snprintf(buf, 32, "%.9G", static_cast<double>(f));
    // snprintf uses the decimal sign of the current C locale; a comma there would make the reader
    // stop after the whole part.
    for (char *c = buf; *c; ++c)
        if (*c == ',')
            *c = '.';
    // The special values return literals and leave buf unwritten, so callers must use the returned
    // pointer and not buf.
    return buf;
}

/* ---- CHAR ------------------------------------------------------------------ */
void soap_default_CHAR(struct soap *, char *p) { *p = 0; }
int soap_out_CHAR(struct soap *soap, const char *tag, int id, const char *p, const char *type)
{
    // Whether plain char is signed depends on the platform; the cast makes byte 0xFF print as -1
    // everywhere, which the reader's range of -128 to 127 accepts.
    return write_signed(soap, tag, id, type, static_cast<signed char>(*p));
}
char *soap_in_CHAR(struct soap *soap, const char *tag, char *p, const char *type)
{
    return read_scalar(soap, tag, p, SOAP_TYPE_CHAR, {"CHAR", "byte"}, signed_parser<char>(-128, 127, Empty::Fails));
}

/* ---- xsd:byte (raw byte arrays) ------------------------------------------- */
void soap_default_xsd__byte(struct soap *, char *p) { *p = 0; }
int soap_out_xsd__byte(struct soap *soap, const char *tag, int id, const char *p, const char *type)
{
    return write_signed(soap, tag, id, type, static_cast<signed char>(*p));
}
// Same range and same refusal of empty text as CHAR, but "byte" is the only xsi:type name taken.
char *soap_in_xsd__byte(struct soap *soap, const char *tag, char *p, const char *type)
{
    return read_scalar(soap, tag, p, SOAP_TYPE_xsd__byte, {"byte"}, signed_parser<char>(-128, 127, Empty::Fails));
}

/* ---- UCHAR ----------------------------------------------------------------- */
void soap_default_UCHAR(struct soap *, unsigned char *p) { *p = 0; }
int soap_out_UCHAR(struct soap *soap, const char *tag, int id, const unsigned char *p, const char *type)
{
    return write_unsigned(soap, tag, id, type, *p);
}
unsigned char *soap_in_UCHAR(struct soap *soap, const char *tag, unsigned char *p, const char *type)
{
    return read_scalar(soap, tag, p, SOAP_TYPE_UCHAR, {"UCHAR", "unsignedByte"}, unsigned_parser<unsigned char>(255));
}

/* ---- SHORT ----------------------------------------------------------------- */
void soap_default_SHORT(struct soap *, short *p) { *p = 0; }
int soap_out_SHORT(struct soap *soap, const char *tag, int id, const short *p, const char *type)
{
    return write_signed(soap, tag, id, type, *p);
}
short *soap_in_SHORT(struct soap *soap, const char *tag, short *p, const char *type)
{
    // Narrower schema types are listed as well, since each of their values fits; a wider one such
    // as "int" is refused by name even when the number would fit.
    return read_scalar(soap, tag, p, SOAP_TYPE_SHORT, {"SHORT", "short", "byte"},
                       signed_parser<short>(-32768, 32767, Empty::Fails));
}

/* ---- USHORT ---------------------------------------------------------------- */
void soap_default_USHORT(struct soap *, unsigned short *p) { *p = 0; }
int soap_out_USHORT(struct soap *soap, const char *tag, int id, const unsigned short *p, const char *type)
{
    return write_unsigned(soap, tag, id, type, *p);
}
unsigned short *soap_in_USHORT(struct soap *soap, const char *tag, unsigned short *p, const char *type)
{
    return read_scalar(soap, tag, p, SOAP_TYPE_USHORT, {"USHORT", "unsignedShort", "unsignedByte"},
                       unsigned_parser<unsigned short>(65535));
}

/* ---- LONG and TIME_T ------------------------------------------------------- */
void soap_default_LONG(struct soap *, LONG *p) { *p = 0; }
int soap_out_LONG(struct soap *soap, const char *tag, int id, const LONG *p, const char *type)
{
    return write_signed(soap, tag, id, type, *p);
}
LONG *soap_in_LONG(struct soap *soap, const char *tag, LONG *p, const char *type)
{
    // The limits are fixed at 32 bits and do not depend on the width of LONG: "2147483648" is a
    // type error.
    return read_scalar(soap, tag, p, SOAP_TYPE_LONG, {"LONG", "int", "short", "byte"},
                       signed_parser<LONG>(INT32_MIN, INT32_MAX, Empty::IsZero));
}

void soap_default_TIME_T(struct soap *, TIME_T *p) { *p = 0; }
int soap_out_TIME_T(struct soap *soap, const char *tag, int id, const TIME_T *p, const char *type)
{
    return write_signed(soap, tag, id, type, *p);
}
TIME_T *soap_in_TIME_T(struct soap *soap, const char *tag, TIME_T *p, const char *type)
{
    // The name is "TIME-T" because soapcpp2 writes an underscore of a C name as a hyphen in XML;
    // "BOOL-T" below follows the same rule.
    return read_scalar(soap, tag, p, SOAP_TYPE_TIME_T, {"TIME-T", "int", "short", "byte"},
                       signed_parser<TIME_T>(INT32_MIN, INT32_MAX, Empty::IsZero));
}

/* ---- ULONG and BOOL_T ------------------------------------------------------ */
void soap_default_ULONG(struct soap *, ULONG *p) { *p = 0; }
int soap_out_ULONG(struct soap *soap, const char *tag, int id, const ULONG *p, const char *type)
{
    return write_unsigned(soap, tag, id, type, *p);
}
ULONG *soap_in_ULONG(struct soap *soap, const char *tag, ULONG *p, const char *type)
{
    return read_scalar(soap, tag, p, SOAP_TYPE_ULONG, {"ULONG", "unsignedInt", "unsignedShort", "unsignedByte"},
                       ulong_parser());
}

void soap_default_BOOL_T(struct soap *, BOOL_T *p) { *p = 0; }
int soap_out_BOOL_T(struct soap *soap, const char *tag, int id, const BOOL_T *p, const char *type)
{
    return write_unsigned(soap, tag, id, type, *p);
}
BOOL_T *soap_in_BOOL_T(struct soap *soap, const char *tag, BOOL_T *p, const char *type)
{
    // Sharing ulong_parser works only while BOOL_T and ULONG are the same C type, as the parser
    // takes a ULONG pointer. Values are not reduced to 0 and 1: "5" is stored as 5, and empty text
    // as 0.
    return read_scalar(soap, tag, p, SOAP_TYPE_BOOL_T, {"BOOL-T", "unsignedInt", "unsignedShort", "unsignedByte"},
                       ulong_parser());
}

/* ---- FLOAT ----------------------------------------------------------------- */
void soap_default_FLOAT(struct soap *, float *p) { *p = 0; }
int soap_out_FLOAT(struct soap *soap, const char *tag, int id, const float *p, const char *type)
{
    char buf[32];
    // buf must live until write_text returns, since the text may point into it.
    return write_text(soap, tag, id, type, qx_float_text(*p, buf));
}
float *soap_in_FLOAT(struct soap *soap, const char *tag, float *p, const char *type)
{
    // Integer type names are accepted because their text is also a valid number here. Large ones
    // are rounded to float precision: 16777217 is stored as 16777216.
    return read_scalar(soap, tag, p, SOAP_TYPE_FLOAT,
                       {"FLOAT", "float", "double", "decimal", "integer", "positiveInteger", "negativeInteger",
                        "nonPositiveInteger", "nonNegativeInteger", "long", "int", "short", "byte", "unsignedLong",
                        "unsignedInt", "unsignedShort", "unsignedByte"},
                       parse_float);
}
