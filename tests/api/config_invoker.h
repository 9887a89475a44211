/*
 * Calls any configuration export generically: the invoker deduces the export's
 * parameter list and supplies each parameter by its type.
 *   const CHAR *      the user ID of the call (NULL when the case asks for it)
 *   ULONG, BOOL_T     position-revealing values: 11 for the first such value, 12, 13, ...
 *   ULONG *, BOOL_T *, USHORT *
 *                     a scalar holding 31 for the first such pointer, 32, ...
 *   T *               a structure of a registered type (config_types.h), zero-filled and
 *                     then given its "in" values
 *   T                 the same structure, passed by value (never NULL)
 * Any pointer can be passed as NULL instead.
 */
#ifndef QX_API_CONFIG_INVOKER_H
#define QX_API_CONFIG_INVOKER_H

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config_types.h"

namespace qx_api_test
{
struct Param
{
    enum class Kind
    {
        User,
        Value,
        Scalar,
        Structure
    };
    Kind kind;
    const TypeInfo *type; /* Structure only */
    bool by_value = false; /* a structure on the argument list */
};

/* The storage of one call's arguments, owned by the caller of the invoker. */
struct CallArgs
{
    const CHAR *user = nullptr;
    int null_param = -1; /* index of the parameter passed as NULL, -1: none */
    std::vector<ULONG> values;                   /* per parameter: Value and Scalar */
    std::vector<std::vector<unsigned char>> blocks; /* per parameter: Structure */
    std::vector<USHORT> shorts;                  /* per parameter: a USHORT scalar, from values */
};

struct Invoker
{
    const char *name;
    std::vector<Param> params;
    std::function<ULONG(CallArgs &)> call;

    /* Arguments as described above, for user. */
    CallArgs prepare(const CHAR *user) const;
    /* The indexes of the pointer parameters other than the user ID. */
    std::vector<size_t> pointer_params() const;
};

namespace detail
{
template <typename T> struct Supply;

template <> struct Supply<const CHAR *>
{
    static Param describe() { return {Param::Kind::User, nullptr}; }
    static const CHAR *get(CallArgs &a, size_t) { return a.user; }
};

/* A value: a number, or a structure passed whole. */
template <typename T> struct Supply
{
    static Param describe()
    {
        if constexpr (std::is_integral_v<T>)
            return {Param::Kind::Value, nullptr};
        else
            return {Param::Kind::Structure, &type_info<T>(), true};
    }
    static T get(CallArgs &a, size_t i)
    {
        if constexpr (std::is_integral_v<T>)
            return static_cast<T>(a.values[i]);
        else
        {
            T v;
            std::memcpy(&v, a.blocks[i].data(), sizeof v);
            return v;
        }
    }
};

template <typename T> constexpr bool is_scalar_v =
    std::is_same_v<T, ULONG> || std::is_same_v<T, BOOL_T> || std::is_same_v<T, USHORT>;

template <typename T> struct Supply<T *>
{
    using Base = std::remove_const_t<T>;
    static_assert(!is_scalar_v<Base> || sizeof(Base) == sizeof(ULONG) || std::is_same_v<Base, USHORT>,
                  "a scalar pointer the invoker can hold");
    static Param describe()
    {
        if constexpr (is_scalar_v<Base>)
            return {Param::Kind::Scalar, nullptr};
        else
            return {Param::Kind::Structure, &type_info<Base>()};
    }
    static T *get(CallArgs &a, size_t i)
    {
        if (a.null_param == static_cast<int>(i))
            return nullptr;
        if constexpr (std::is_same_v<Base, USHORT>)
        {
            a.shorts[i] = static_cast<USHORT>(a.values[i]);
            return &a.shorts[i];
        }
        else if constexpr (is_scalar_v<Base>)
            return reinterpret_cast<T *>(&a.values[i]);
        else
            return reinterpret_cast<T *>(a.blocks[i].data());
    }
};

template <typename F, typename... A, size_t... I>
ULONG call_with(F f, CallArgs &a, std::index_sequence<I...>)
{
    return f(Supply<A>::get(a, I)...);
}

template <typename F, typename... A> Invoker make(const char *name, F f)
{
    Invoker inv;
    inv.name = name;
    inv.params = {Supply<A>::describe()...};
    inv.call = [f](CallArgs &a) { return call_with<F, A...>(f, a, std::index_sequence_for<A...>{}); };
    return inv;
}
} // namespace detail

/* One overload per calling convention that differs on the target. */
template <typename... A> Invoker make_invoker(const char *name, ULONG(QX_SDK_STDCALL *f)(A...))
{
    return detail::make<decltype(f), A...>(name, f);
}
#if defined(_WIN32) && !defined(_WIN64)
template <typename... A> Invoker make_invoker(const char *name, ULONG(QX_SDK_CDECL *f)(A...))
{
    return detail::make<decltype(f), A...>(name, f);
}
#endif

#define QX_API_INVOKER(fn) qx_api_test::make_invoker(#fn, &fn)
} // namespace qx_api_test

#endif
