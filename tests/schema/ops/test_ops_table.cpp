/*
 * Every generated client call against the fake camera, held against the list of the
 * operations as the device sees them (wire_operations.list, written apart from the
 * operation table).
 *
 * Each call is driven through its own signature: every request parameter gets a value
 * that tells its position (texts "v<n>", numbers 100 + n, structures zeroed), so the
 * camera can check each member's element name, order and value, and the parameter
 * types themselves are compared with the list. Each call is then answered once with
 * its answer (a wrapper holding -1, or the output structure's empty element) and once
 * with a SOAP Fault.
 */
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "fakedev.h"
#include "qx_ops.h"
#include "qx_soap_context.h"
#include "soapH.h"

namespace
{
/* ------------------------------------------------------------------------- */
/* The list                                                                   */
/* ------------------------------------------------------------------------- */
struct ListedMember
{
    std::string name;
    std::string type; /* as listed: "string", "ULONG", "ULONG*", "TYPE*", "TYPE" ... */
    // A member marked "(not sent)" is still a parameter of the C call and keeps its position. Only
    // its element is missing from the request.
    bool sent = true;
};

struct ListedOp
{
    // Counted from 1 over every line of the list, comments and blanks included, so that failure
    // messages point at the right place.
    int line = 0;
    std::string element; /* "SDK-<Op>" */
    std::vector<ListedMember> members;
    bool wrapper = false;
    std::string answer;      /* the wrapper's or the structure's element */
    std::string value_name;  /* wrapper: its member */
    std::string value_type;  /* wrapper: int, ULONG or BOOL_T */
};

// Strips blanks and tabs at both ends, and a carriage return at the end only, so a list with CRLF
// line ends reads the same. A text of nothing but blanks gives an empty string.
std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// An empty cell between two separators is kept, but nothing is added after a trailing separator:
// "a||b" gives three cells, "a|b|" gives two. Empty input gives no cells, which is how an
// operation without parameters ends up with no members.
std::vector<std::string> split(const std::string &s, char sep)
{
    std::vector<std::string> out;
    std::stringstream ss(s);
    std::string item;
    while (std::getline(ss, item, sep))
        out.push_back(trim(item));
    return out;
}

// Reads the list into a map keyed by request element. A line is "element | members | answer", with
// members separated by commas as "name type". Any line that does not fit throws, which fails the
// calling test instead of silently shortening the list.
std::map<std::string, ListedOp> load_list()
{
    std::map<std::string, ListedOp> ops;
    std::ifstream in(QX_WIRE_OPERATIONS_LIST);
    if (!in)
        throw std::runtime_error("cannot open " QX_WIRE_OPERATIONS_LIST);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
    {
        line = trim(line);
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cells = split(line, '|');
        if (cells.size() != 3)
            throw std::runtime_error("list line " + std::to_string(n) + ": three cells expected");
        ListedOp op;
        op.line = n;
        op.element = cells[0];
        for (const std::string &m : split(cells[1], ','))
        {
            if (m.empty())
                continue;
            ListedMember lm;
            // The first blank ends the name. Everything behind it is the type, still with its "(by
            // value)" or "(not sent)" mark.
            size_t sp = m.find(' ');
            lm.name = m.substr(0, sp);
            lm.type = trim(m.substr(sp + 1));
            const std::string by_value = " (by value)", not_sent = " (not sent)";
            // The size test comes first because the compare offset is an unsigned difference that
            // would wrap for a type shorter than the mark. This mark is removed before the other
            // one, so a type carrying both must have "(by value)" last.
            if (lm.type.size() > by_value.size() && lm.type.compare(lm.type.size() - by_value.size(), by_value.size(), by_value) == 0)
                lm.type.resize(lm.type.size() - by_value.size());
            if (lm.type.size() > not_sent.size() && lm.type.compare(lm.type.size() - not_sent.size(), not_sent.size(), not_sent) == 0)
            {
                lm.type.resize(lm.type.size() - not_sent.size());
                lm.sent = false;
            }
            op.members.push_back(lm);
        }
        // A colon and blank in the third cell mark a wrapper answer, "element: member type", where
        // exactly one blank separates member and type. Without them the whole cell is the element
        // of an output structure. A missing type makes at() throw.
        size_t colon = cells[2].find(": ");
        if (colon != std::string::npos)
        {
            op.wrapper = true;
            op.answer = cells[2].substr(0, colon);
            std::vector<std::string> v = split(cells[2].substr(colon + 2), ' ');
            op.value_name = v.at(0);
            op.value_type = v.at(1);
        }
        else
            op.answer = cells[2];
        // emplace leaves an existing entry alone and reports it, so a repeated element is an error
        // and cannot replace the earlier line.
        if (!ops.emplace(op.element, op).second)
            throw std::runtime_error("list line " + std::to_string(n) + ": " + op.element + " listed twice");
    }
    return ops;
}

/* The C type that a listed type stands for, as the drivers below describe parameters:
 * BOOL_T is a ULONG in C, and a text and a pointer to one CHAR are both const char *. */
std::string c_type_of_listed(std::string t)
{
    if (t == "string" || t == "CHAR*")
        return "const char *";
    if (t == "BOOL_T")
        return "ULONG";
    if (t == "BOOL_T*")
        return "ULONG*";
    return t;
}

/* ------------------------------------------------------------------------- */
/* Driving a generated call through its signature                             */
/* ------------------------------------------------------------------------- */
template <class T> std::string type_name()
{
    // Both spellings map to ULONG, so the comparison with the list does not depend on which type
    // the platform uses for it.
    if (std::is_same<T, ULONG>::value || std::is_same<T, unsigned int>::value) /* ULONG is long on Windows */
        return "ULONG";
    if (std::is_same<T, unsigned short>::value)
        return "USHORT";
    if (std::is_same<T, int>::value)
        return "int";
    if (std::is_same<T, char>::value)
        return "CHAR";
    int status = 0;
    // The demangler allocates its result with malloc, hence the free. On failure it returns null,
    // the raw name is used, and freeing null does nothing.
    char *d = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string s = d ? d : typeid(T).name();
    std::free(d);
    return s;
}

// Unsigned rather than char, so that std::to_string gives the character code: 'v' becomes "118",
// which check_request expects for a CHAR* member.
constexpr unsigned kStringMark = 'v';
std::string text_at(size_t pos)
{
    return std::string(1, static_cast<char>(kStringMark)) + std::to_string(pos);
}
// Positions count from 1, so the first parameter gets 101 and the third 103. No value is 0, so a
// member left at its default cannot pass for one that was sent.
unsigned value_at(size_t pos)
{
    return 100u + static_cast<unsigned>(pos);
}

/* What a call left behind. */
struct Outcome
{
    int status = -1;
    std::string faultstring;
    bool has_value = false; /* wrapper answers */
    long long value = 0;
};

/* One request parameter: its description and the value it is given. Storage for
 * pointed values lives in keep until the call has returned. */
using Keep = std::vector<std::shared_ptr<void>>;

// The primary template is declared but not defined: a request parameter of a kind not covered
// below, such as a non-const pointer, stops the build instead of going untested.
template <class P, class Enable = void> struct Param;

template <> struct Param<const char *>
{
    static std::string describe() { return "const char *"; }
    static const char *make(size_t pos, Keep &keep)
    {
        // The string is owned through keep, so the returned pointer stays valid after make
        // returns. shared_ptr<void> remembers the real deleter, which lets one vector hold values
        // of different types.
        auto s = std::make_shared<std::string>(text_at(pos));
        keep.push_back(s);
        return s->c_str();
    }
};

template <class T> struct Param<T, std::enable_if_t<std::is_arithmetic<T>::value>>
{
    static std::string describe() { return type_name<T>(); }
    static T make(size_t pos, Keep &) { return static_cast<T>(value_at(pos)); }
};

// Pointers to a single number. char is excluded because const char * counts as a text and has its
// own specialization. The description drops the const, to match the list's "ULONG*".
template <class T> struct Param<const T *, std::enable_if_t<std::is_arithmetic<T>::value && !std::is_same<T, char>::value>>
{
    static std::string describe() { return type_name<T>() + "*"; }
    static const T *make(size_t pos, Keep &keep)
    {
        auto v = std::make_shared<T>(static_cast<T>(value_at(pos)));
        keep.push_back(v);
        return v.get();
    }
};

template <class T> struct Param<const T *, std::enable_if_t<std::is_class<T>::value>>
{
    static std::string describe() { return type_name<T>() + "*"; }
    static const T *make(size_t, Keep &keep)
    {
        auto v = std::make_shared<T>(); /* zeroed */
        keep.push_back(v);
        return v.get();
    }
};

// Structures passed by value are described without a star, matching the listed type once load_list
// has removed its "(by value)" mark.
template <class T> struct Param<T, std::enable_if_t<std::is_class<T>::value>>
{
    static std::string describe() { return type_name<T>(); }
    static T make(size_t, Keep &) { return T(); }
};

// Hides the differing signatures behind one std::function, so that all calls fit in one vector and
// can run in one loop.
struct Driver
{
    std::vector<std::string> params; /* the request parameters' C types, in order */
    std::string out;                 /* what the out pointer points to */
    std::function<Outcome(struct soap *, const char *endpoint)> call;
};

// A... is whatever follows the three fixed arguments soap, endpoint and action. Its last type is
// the out pointer, and the N - 1 before it are request parameters.
template <class... A> struct Signature
{
    using Args = std::tuple<A...>;
    static constexpr size_t N = sizeof...(A); /* request parameters and the out pointer */
    using OutPtr = std::tuple_element_t<N - 1, Args>;
    using Out = std::remove_pointer_t<OutPtr>;
    // A const pointer in last place would be an input, so such a signature is refused at compile
    // time.
    static_assert(std::is_pointer<OutPtr>::value && !std::is_const<Out>::value, "the out parameter comes last");

    // if constexpr lets each index have its own return type, and keeps Param from being
    // instantiated for the out pointer, for which it has no specialization.
    template <size_t I> static auto arg(size_t pos, Keep &keep, Out *out)
    {
        using P = std::tuple_element_t<I, Args>;
        if constexpr (I == N - 1)
            return out;
        else
            return Param<P>::make(pos, keep);
    }

    template <size_t... I>
    static Driver make(int (*fn)(struct soap *, const char *, const char *, A...), std::index_sequence<I...>)
    {
        Driver d;
        ((I < N - 1 ? d.params.push_back(describe<I>()) : void()), ...);
        d.out = type_name<Out>();
        // Runs the call with storage of its own each time. Status, fault text and value are copied
        // into the Outcome, so nothing in it points into keep, the out object or the soap context,
        // which are gone by the time the test looks at it.
        d.call = [fn](struct soap *soap, const char *endpoint) {
            Keep keep;
            auto out = std::make_shared<Out>();
            // If the call failed to preset the value, 77 would survive a fault and the test's
            // check for 0 would catch it.
            if constexpr (std::is_arithmetic<Out>::value)
                *out = static_cast<Out>(77); /* the call presets a wrapper's value to 0 */
            Outcome o;
            // The null is the SOAP action, which check_request expects to arrive as a pair of
            // quotes. I + 1 turns the pack index into the position counted from 1. The order in
            // which the arguments are evaluated does not matter, as each value depends on its
            // position alone.
            o.status = fn(soap, endpoint, nullptr, arg<I>(I + 1, keep, out.get())...);
            const char **fs = soap_faultstring(soap);
            o.faultstring = fs && *fs ? *fs : "";
            if constexpr (std::is_arithmetic<Out>::value)
            {
                o.has_value = true;
                // long long holds both an int's -1 and a ULONG's 4294967295 unchanged, so the test
                // can tell them apart.
                o.value = static_cast<long long>(*out);
            }
            return o;
        };
        return d;
    }

    template <size_t I> static std::string describe()
    {
        // Called for every index, the out pointer's too, so that branch must compile without
        // Param. make discards its empty text.
        if constexpr (I < N - 1)
            return Param<std::tuple_element_t<I, Args>>::describe();
        else
            return "";
    }
};

template <class... A> Driver drive(int (*fn)(struct soap *, const char *, const char *, A...))
{
    return Signature<A...>::make(fn, std::index_sequence_for<A...>());
}

struct GeneratedOp
{
    const char *name;
    const char *request_element;
    bool wrapper;
    const char *answer_element;
    Driver driver;
};

std::vector<GeneratedOp> generated_ops()
{
    std::vector<GeneratedOp> v;
// Each entry of the included list expands to one GeneratedOp. The form W marks a wrapper answer,
// and the operation's name is pasted into that of its soap_call_SDK_ function, so an entry without
// a function does not build.
#define X(op, req, form, ans) v.push_back({#op, req, std::string(#form) == "W", ans, drive(&soap_call_SDK_##op)});
#include "qx_ops_list.inc"
#undef X
    return v;
}

/* ------------------------------------------------------------------------- */
/* The camera's side                                                          */
/* ------------------------------------------------------------------------- */
std::string answer_of(const ListedOp &op)
{
    // -1 is sent whatever the value's type is. How it reads back shows whether the call takes it
    // as signed or unsigned.
    if (op.wrapper)
        return "<" + op.answer + "><" + op.value_name + ">-1</" + op.value_name + "></" + op.answer + ">";
    /* an empty-element tag: every field at its default */
    return "<" + op.answer + "/>";
}

/* The request as the camera received it, checked member by member against the list. */
void check_request(const ListedOp &op, const fakedev::Request &req)
{
    EXPECT_EQ(req.header("SOAPAction"), "\"\"");
    fakedev::Node n;
    try
    {
        n = req.operation_node();
    }
    catch (const std::exception &e)
    {
        ADD_FAILURE() << "request is not XML: " << e.what();
        return;
    }
    EXPECT_EQ(n.name, op.element) << "request element, unqualified";
    EXPECT_TRUE(n.attrs.empty()) << "the request element carries no attribute";
    std::vector<std::string> expected_names;
    std::vector<size_t> positions;
    // Names and positions are collected side by side. With members A, B (not sent) and C, the
    // names are A, C and the positions 1, 3, so C must carry 103.
    for (size_t i = 0; i < op.members.size(); ++i)
        if (op.members[i].sent)
        {
            expected_names.push_back(op.members[i].name);
            positions.push_back(i + 1);
        }
    std::vector<std::string> names;
    for (const fakedev::Node &c : n.children)
        names.push_back(c.name);
    // A mismatch leaves this function at once, which keeps the indexing below in range: from here
    // on there is one position for each child element. The calling test goes on.
    ASSERT_EQ(names, expected_names) << "member elements and their order";
    for (size_t k = 0; k < n.children.size(); ++k)
    {
        const fakedev::Node &c = n.children[k];
        const ListedMember &m = op.members[positions[k] - 1];
        SCOPED_TRACE(m.name);
        EXPECT_TRUE(c.attrs.empty());
        std::string t = m.type;
        if (t == "string")
            EXPECT_EQ(c.text, text_at(positions[k]));
        else if (t == "CHAR*")
            EXPECT_EQ(c.text, std::to_string(kStringMark)) << "the code of the first character";
        else if (t == "ULONG" || t == "BOOL_T" || t == "USHORT" || t == "ULONG*" || t == "BOOL_T*" || t == "USHORT*")
            EXPECT_EQ(c.text, std::to_string(value_at(positions[k])));
        else
            EXPECT_EQ(trim(c.text), "") << "a structure element holds its fields";
    }
}

class OpsTable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The handler looks at reply when a request arrives, so run can change the answer without
        // registering a new handler. The mutex guards that exchange.
        dev.otherwise([this](const fakedev::Request &) {
            std::lock_guard<std::mutex> lock(mutex);
            return reply;
        });
    }

    Outcome run(const GeneratedOp &op, const fakedev::Reply &r)
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            reply = r;
        }
        // Clearing before the call leaves only this call's request in dev.requests(), where the
        // test expects exactly one. The new context keeps a fault from one call out of the next.
        dev.clear();
        qx::SoapContext ctx(5);
        return op.driver.call(ctx.get(), endpoint.c_str());
    }

    fakedev::Device dev;
    // Uses dev.port(), so dev must stay declared above endpoint: members are initialized in the
    // order of their declaration.
    std::string endpoint = "http://127.0.0.1:" + std::to_string(dev.port());
    std::mutex mutex;
    fakedev::Reply reply;
};

TEST(OpsList, HoldsTheDevicesOperations)
{
    /* 503 operations: 290 answer with a wrapper, 213 with their output structure */
    const std::map<std::string, ListedOp> list = load_list();
    // These totals pin the list itself, so adding or removing an operation means changing them
    // too. Of the 290 wrappers, 18 hold an int and the rest another value type.
    size_t wrappers = 0, signed_results = 0;
    for (const auto &e : list)
    {
        wrappers += e.second.wrapper;
        signed_results += e.second.wrapper && e.second.value_type == "int";
    }
    EXPECT_EQ(list.size(), 503u);
    EXPECT_EQ(wrappers, 290u);
    EXPECT_EQ(signed_results, 18u);
}

TEST(OpsList, EveryListedOperationHasItsCall)
{
    const std::map<std::string, ListedOp> list = load_list();
    // Calls with the same request element collapse into one entry. As every listed element is
    // found and both maps are of equal size, no call can exist for an unlisted element.
    std::map<std::string, bool> generated;
    for (const GeneratedOp &g : generated_ops())
        generated[g.request_element] = g.wrapper;
    for (const auto &e : list)
        EXPECT_TRUE(generated.count(e.first)) << e.first << " (list line " << e.second.line << ") has no call";
    EXPECT_EQ(generated.size(), list.size());
}

TEST_F(OpsTable, EveryCallSendsItsListedRequestAndReadsItsAnswerAndAFault)
{
    const std::map<std::string, ListedOp> list = load_list();
    const std::vector<GeneratedOp> ops = generated_ops();
    ASSERT_FALSE(ops.empty());
    for (const GeneratedOp &g : ops)
    {
        SCOPED_TRACE(g.request_element);
        auto it = list.find(g.request_element);
        if (it == list.end())
        {
            ADD_FAILURE() << g.request_element << " is not in the list";
            continue;
        }
        const ListedOp &op = it->second;
        SCOPED_TRACE("list line " + std::to_string(op.line));

        /* the call's own description of the operation */
        std::vector<std::string> listed_types;
        for (const ListedMember &m : op.members)
            listed_types.push_back(c_type_of_listed(m.type));
        // Compares number, order and types in one step. Members that are not sent take part, since
        // they are still C parameters.
        EXPECT_EQ(g.driver.params, listed_types) << "request parameter types";
        EXPECT_EQ(g.wrapper, op.wrapper) << "answer form";
        EXPECT_EQ(g.answer_element, op.answer) << "answer element";
        if (op.wrapper)
        {
            EXPECT_EQ(g.driver.out, c_type_of_listed(op.value_type)) << "wrapper value type";
        }
        else
        {
            // Element names use hyphens, which C identifiers cannot, so QUVO-QX-RADAR-CFG-S has
            // the type QUVO_QX_RADAR_CFG_S.
            std::string c = op.answer;
            for (char &ch : c)
                if (ch == '-')
                    ch = '_';
            EXPECT_EQ(g.driver.out, c) << "output structure type";
        }

        /* the answer */
        Outcome o = run(g, fakedev::Reply::soap(answer_of(op)));
        EXPECT_EQ(o.status, SOAP_OK) << o.faultstring;
        std::vector<fakedev::Request> reqs = dev.requests();
        ASSERT_EQ(reqs.size(), 1u);
        check_request(op, reqs[0]);
        if (op.wrapper)
        {
            ASSERT_TRUE(o.has_value);
            // The -1 on the wire stays -1 in an int, while an unsigned 32-bit value wraps to 2^32
            // - 1 = 4294967295.
            EXPECT_EQ(o.value, op.value_type == "int" ? -1LL : 4294967295LL) << "value read as " << op.value_type;
        }

        /* a fault instead */
        o = run(g, fakedev::Reply::fault11("sdk user invalid"));
        EXPECT_EQ(o.status, SOAP_SVR_FAULT);
        EXPECT_EQ(o.faultstring, "sdk user invalid");
        if (op.wrapper)
        {
            // The driver had set the value to 77, so a 0 here can only come from the call.
            EXPECT_EQ(o.value, 0) << "the value is cleared before the answer is read";
        }
    }
}
} // namespace
