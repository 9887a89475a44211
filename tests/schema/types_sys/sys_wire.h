/*
 * Building blocks of expected XML for the system types' wire tests: elements, fixed
 * arrays with their two attributes, CHAR texts as items.
 */
#ifndef QX_TESTS_SYS_WIRE_H
#define QX_TESTS_SYS_WIRE_H

#include <string>
#include <vector>

#include "fakedev.h"

namespace sysw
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

/* n items, each holding content. */
inline std::string repeat_items(const std::string &content, size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += el("item", content);
    return s;
}

/* A fixed array element: arrayType is the element type's wire name and the length. */
inline std::string arr(const std::string &name, const std::string &array_type, const std::string &items)
{
    return "<" + name + " xsi:type=\"SOAP-ENC:Array\" SOAP-ENC:arrayType=\"" + array_type + "\">" + items + "</" + name +
           ">";
}

/* A numeric array of n items holding the values and zeros after them. */
inline std::string num_arr(const std::string &name, const std::string &type, size_t n, const std::vector<long long> &v = {})
{
    std::string items;
    for (size_t i = 0; i < n; ++i)
        items += el("item", i < v.size() ? v[i] : 0);
    return arr(name, type + "[" + std::to_string(n) + "]", items);
}

/* A CHAR[n] text field: the bytes of text, then zeros. */
inline std::string text(const std::string &name, const std::string &t, size_t n)
{
    return fakedev::char_array(name, t, n);
}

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

/* The bytes of a CHAR field up to its first zero, never beyond the field. */
template <size_t N> std::string str(const char (&a)[N])
{
    size_t n = 0;
    while (n < N && a[n])
        ++n;
    return std::string(a, n);
}
} // namespace sysw

#endif
