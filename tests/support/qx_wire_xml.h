/*
 * Building blocks of expected XML and of device answers for the wire tests: elements,
 * fixed arrays with their two attributes, CHAR texts as items, the geometry leaves many
 * types hold, and small helpers for the C side and for naming table cases.
 */
#ifndef QX_WIRE_XML_H
#define QX_WIRE_XML_H

#include <cctype>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fakedev.h"

namespace qx_test
{
namespace xml
{
/* <name>content</name> */
inline std::string el(const std::string &name, const std::string &content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

inline std::string el(const std::string &name, long long value)
{
    return el(name, std::to_string(value));
}

inline std::string num(const std::string &name, long long value)
{
    return el(name, value);
}

/* n copies of s. */
inline std::string times(const std::string &s, size_t n)
{
    std::string out;
    for (size_t i = 0; i < n; ++i)
        out += s;
    return out;
}

/* n items, each holding content. */
inline std::string repeat_items(const std::string &content, size_t n)
{
    return times(el("item", content), n);
}

/* A fixed array element: arrayType is the element type's wire name and the length. */
inline std::string arr(const std::string &name, const std::string &array_type, const std::string &items)
{
    return "<" + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + array_type + "\">" + items + "</" + name +
           ">";
}

/* A scalar array of n items: the values, then zeros. */
inline std::string num_arr(const std::string &name, const std::string &type, size_t n,
                           const std::vector<long long> &v = {})
{
    std::string items;
    for (size_t i = 0; i < n; ++i)
        items += el("item", i < v.size() ? v[i] : 0);
    return arr(name, type + "[" + std::to_string(n) + "]", items);
}

/* A CHAR[n] text field: the bytes of t, then zeros. */
inline std::string text(const std::string &name, const std::string &t, size_t n)
{
    return fakedev::char_array(name, t, n);
}

/* --- geometry and time leaves ------------------------------------------------------ */
inline std::string point_body(unsigned x, unsigned y)
{
    return el("ulX", x) + el("ulY", y);
}

inline std::string point(const std::string &name, unsigned x = 0, unsigned y = 0)
{
    return el(name, point_body(x, y));
}

inline std::string line(const std::string &name, unsigned x1 = 0, unsigned y1 = 0, unsigned x2 = 0, unsigned y2 = 0)
{
    return el(name, point("stHead", x1, y1) + point("stTail", x2, y2));
}

inline std::string rect(const std::string &name, unsigned x1 = 0, unsigned y1 = 0, unsigned x2 = 0, unsigned y2 = 0)
{
    return el(name, point("stTopLeft", x1, y1) + point("stBotRight", x2, y2));
}

/* A polygon: ulNum and always its 12 points; `first` fills the first points. */
inline std::string polygon(const std::string &name, unsigned n = 0,
                           const std::vector<std::pair<unsigned, unsigned>> &first = {})
{
    std::string pts;
    for (size_t i = 0; i < 12; ++i)
        pts += el("item", i < first.size() ? point_body(first[i].first, first[i].second) : point_body(0, 0));
    return el(name, el("ulNum", n) + arr("astPoint", "QUVO-QX-POINT-S[12]", pts));
}

inline std::string time_section_body(const std::string &start = "", const std::string &end = "")
{
    return text("szStartTime", start, 12) + text("szEndTime", end, 12);
}

/* --- looking into what a writer produced, parsed by the fake camera's parser -------- */

/* Number of elements named local in the tree (the root included). */
inline size_t count_named(const fakedev::Node &n, const std::string &local)
{
    size_t c = n.local() == local ? 1 : 0;
    for (const fakedev::Node &ch : n.children)
        c += count_named(ch, local);
    return c;
}

/* Number of items of every CHAR array in the tree. */
inline size_t count_char_items(const fakedev::Node &n)
{
    size_t c = 0;
    auto it = n.attrs.find("SOAP-ENC:arrayType");
    if (it != n.attrs.end() && it->second.rfind("CHAR[", 0) == 0)
        c += n.children.size();
    for (const fakedev::Node &ch : n.children)
        c += count_char_items(ch);
    return c;
}

/* --- C side ------------------------------------------------------------------------ */
template <class T> T zeroed()
{
    T v;
    std::memset(&v, 0, sizeof v);
    return v;
}

/* The bytes of a CHAR field up to its first zero, never beyond the field. */
template <size_t N> std::string str(const char (&a)[N])
{
    return std::string(a, strnlen(a, N));
}

/* The gtest name of a table case from its description (`name` member). */
struct CaseName
{
    template <class Info> std::string operator()(const Info &i) const
    {
        std::string n = i.param.name;
        for (char &c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    }
};

template <class Info> std::string case_name(const Info &i)
{
    return CaseName()(i);
}
} // namespace xml
} // namespace qx_test

#endif
