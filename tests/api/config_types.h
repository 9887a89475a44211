/*
 * The structures that configuration exports take, as the export table test sees them:
 * per type a few ULONG fields (by path and offset) with the value the caller puts in
 * before a call ("in") and the value the fake camera answers with ("out").
 *
 * A Set's request must carry the "in" values under its structure member; a Get's answer
 * element is built from the "out" values, which must arrive in the caller's structure.
 * Paths name nested fields with dots and fixed-array items with [i]:
 * "stPortTypeInfo.ulPortId", "astPoints[0].ulY" (on the wire <astPoints><item>...).
 * A text field (QX_API_FT, a CHAR array) holds its value as decimal text, which travels
 * as the same characters as a number would.
 *
 * A list block (a header ending with the count, then the elements) registers with
 * QX_API_LIST_TYPE: its wire element, where its count and elements stand and their wire
 * names, and the fields of one element. A Set's block then holds two elements (the
 * element fields' "in" values, plus 100 for the second); a Get's answer states a count and
 * carries elements with the "out" values (plus 100 for each further one).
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
    size_t text = 0; /* a CHAR array of this many bytes; 0: a ULONG */
};

/* The list part of a list block. */
struct ListPart
{
    const char *element;    /* the wire list's element: QX-SDK-IPFILTER-INFO-S */
    size_t count_at;        /* offset of the ULONG count in the block */
    const char *count_name; /* its wire name */
    size_t items_at;        /* offset of the first element */
    size_t item_size;
    const char *item_name;  /* the wire name of each element */
    std::vector<Field> item_fields; /* offsets within one element */
};

struct TypeInfo
{
    const char *name; /* C name: QUVO_QX_EXPOSURE_CFG_S */
    size_t size;
    std::vector<Field> fields;
    std::vector<ListPart> list; /* one entry for a list block, else none */
    static constexpr ULONG kSetItems = 2; /* elements in a Set's block */
    static constexpr ULONG kRoomItems = 4; /* room for elements in a block */

    /* The bytes a caller's structure of this type takes (a block: room for kRoomItems). */
    size_t block_size() const;
    /* A list block's need for n elements. */
    size_t need(ULONG n) const;
    /* A list Get's answer: stated count, arrived elements. */
    std::string list_answer(ULONG stated, ULONG arrived) const;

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
#define QX_API_FT(T, path) qx_api_test::Field{#path, offsetof(T, path), 0, 0, sizeof(((T *)0)->path)}
#define QX_API_TYPE(T, ...)                                                                                      \
    template <> const qx_api_test::TypeInfo &qx_api_test::type_info<T>()                                         \
    {                                                                                                            \
        static const qx_api_test::TypeInfo info = qx_api_test::make_type(#T, sizeof(T), {__VA_ARGS__});          \
        return info;                                                                                             \
    }

TypeInfo make_type(const char *name, size_t size, std::vector<Field> fields, std::vector<ListPart> list = {});

#define QX_API_ITEM(Item, path) QX_API_F(Item, path)
/* Block: the caller's block type; count and items: its members; the wire names follow. */
#define QX_API_LIST_TYPE(Block, element, count, count_name, items, item_name, header_fields, ...)              \
    template <> const qx_api_test::TypeInfo &qx_api_test::type_info<Block>()                                     \
    {                                                                                                            \
        static const qx_api_test::TypeInfo info = qx_api_test::make_type(                                        \
            #Block, sizeof(Block), std::vector<qx_api_test::Field> header_fields,                                \
            {qx_api_test::ListPart{element, offsetof(Block, count), count_name, offsetof(Block, items),          \
                                   sizeof(((Block *)0)->items[0]), item_name, {__VA_ARGS__}}});                  \
        return info;                                                                                             \
    }
} // namespace qx_api_test

#endif
