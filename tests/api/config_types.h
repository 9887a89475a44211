/*
 * The structures that configuration exports take, as the export table test sees them:
 * per type a few ULONG fields (by path and offset) with the value the caller puts in
 * before a call ("in") and the value the fake camera answers with ("out").
 *
 * A Set's request must carry the "in" values under its structure member; a Get's answer
 * element is built from the "out" values, which must arrive in the caller's structure.
 * Paths name nested fields with dots and fixed-array items with [i]:
 * "stPortTypeInfo.ulPortId", "astPoints[0].ulY" (on the wire <astPoints><item>...).
 *
 * A family registers its types with QX_API_TYPE in its own source file; a structure
 * pointer of an unregistered type fails to compile in the invoker.
 */
#ifndef QX_API_CONFIG_TYPES_H
#define QX_API_CONFIG_TYPES_H

#include <cstddef>
#include <string>
#include <vector>

#include "qx_sdk_ipc.h"

namespace qx_api_test
{
struct Field
{
    const char *path;
    size_t offset;
    ULONG in;
    ULONG out;
};

struct TypeInfo
{
    const char *name; /* C name: QUVO_QX_EXPOSURE_CFG_S */
    size_t size;
    std::vector<Field> fields;

    /* The wire element of the type: QUVO-QX-EXPOSURE-CFG-S. */
    std::string element() const;
    /* The element's children that carry the "out" values, as the device writes them. */
    std::string answer_content() const;
    /* Writes the "in" values into a structure of this type. */
    void fill_in(void *p) const;
    ULONG read(const void *p, const Field &f) const;
};

/* Specialised by QX_API_TYPE for every registered structure. */
template <typename T> const TypeInfo &type_info();

/* "in" values default to 41, 42, ... in field order; "out" to in + 500. */
#define QX_API_F(T, path) qx_api_test::Field{#path, offsetof(T, path), 0, 0}
#define QX_API_FV(T, path, in, out) qx_api_test::Field{#path, offsetof(T, path), (in), (out)}
#define QX_API_TYPE(T, ...)                                                                                      \
    template <> const qx_api_test::TypeInfo &qx_api_test::type_info<T>()                                         \
    {                                                                                                            \
        static const qx_api_test::TypeInfo info = qx_api_test::make_type(#T, sizeof(T), {__VA_ARGS__});          \
        return info;                                                                                             \
    }

TypeInfo make_type(const char *name, size_t size, std::vector<Field> fields);
} // namespace qx_api_test

#endif
