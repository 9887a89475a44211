/*
 * Calls any configuration export generically: the invoker deduces the export's
 * parameter list and supplies each parameter by its type.
 *   const CHAR *      the user ID of the call (NULL when the case asks for it)
 *   ULONG             position-revealing values: 11 for the first ULONG, 12, 13, ...
 *   ULONG * / BOOL_T* a scalar holding 31 for the first such pointer, 32, ...
 *   T *               a structure of a registered type (config_types.h), zero-filled and
 *                     then given its "in" values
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
};

/* The storage of one call's arguments, owned by the caller of the invoker. */
struct CallArgs
{
    const CHAR *user = nullptr;
    int null_param = -1; /* index of the parameter passed as NULL, -1: none */
    std::vector<ULONG> values;                   /* per parameter: Value and Scalar */
    std::vector<std::vector<unsigned char>> blocks; /* per parameter: Structure */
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

template <> struct Supply<ULONG>
{
    static Param describe() { return {Param::Kind::Value, nullptr}; }
    static ULONG get(CallArgs &a, size_t i) { return a.values[i]; }
};

template <typename T> struct Supply<T *>
{
    using Base = std::remove_const_t<T>;
    static Param describe()
    {
        if constexpr (std::is_same_v<Base, ULONG>)
            return {Param::Kind::Scalar, nullptr};
        else
            return {Param::Kind::Structure, &type_info<Base>()};
    }
    static T *get(CallArgs &a, size_t i)
    {
        if (a.null_param == static_cast<int>(i))
            return nullptr;
        if constexpr (std::is_same_v<Base, ULONG>)
            return &a.values[i];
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
