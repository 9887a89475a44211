/* The export table test's rows, their reading and the five cases run for every row. */
#include "config_harness.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>

namespace qx_api_test
{
// DeviceFault has the device answer with this fault text and expects kFaultCode back from the
// call, so the two constants must change together.
const char *const kFaultText = "SOAP-ENC:PTZ Moving";
const ULONG kFaultCode = ERR_SDK_PTZ_MOVING;
// UnknownUser passes this id without a login behind it. It must differ from the id that
// SetUpTestSuite gets from its login, or the call would find a session.
const char *const kUnknownUser = "4242";
// Log lines are attributed to the exports by comparing LogLine::file with this name.
const char *const kSourceName = "qx_sdk_newclient_shell";

/* ------------------------------------------------------------------------- */
/* Types                                                                       */
/* ------------------------------------------------------------------------- */
namespace
{
// Numbers fields by position. A field whose in and out are both 0 gets in = first + its index and
// out = in + 500; a field with either one set keeps both as they are. With first 41, the third
// field gets in 43 and out 543, so a value sent is not mistaken for a value answered.
void default_values(std::vector<Field> &fields, ULONG first)
{
    ULONG next = first;
    for (Field &f : fields)
    {
        if (f.in == 0 && f.out == 0)
        {
            f.in = next;
            f.out = next + 500;
        }
        // Advances for fields with explicit values too, so giving one field its own numbers does
        // not shift those behind it.
        ++next;
    }
}
} // namespace

// Outer fields are numbered from 41 and list item fields from 61, which keeps the two ranges apart
// for up to 20 outer fields. The vectors are taken by value because the defaults are written into
// them before they move into the result.
TypeInfo make_type(const char *name, size_t size, std::vector<Field> fields, std::vector<ListPart> list)
{
    default_values(fields, 41);
    for (ListPart &l : list)
        default_values(l.item_fields, 61);
    return TypeInfo{name, size, std::move(fields), std::move(list)};
}

// The bytes a test allocates for this type: for a list block, room for kRoomItems elements, but
// not less than the declared size.
size_t TypeInfo::block_size() const
{
    return list.empty() ? size : std::max(size, need(kRoomItems));
}

// Bytes a list block takes with n elements, measured from the offset of the first list part's
// elements. Zero elements need as much as one: with items_at 8 and item_size 12, need(0) and
// need(1) are 20 and need(3) is 44. expect_list_arrived holds the length written back by the call
// against this.
size_t TypeInfo::need(ULONG n) const
{
    return list.empty() ? size : list[0].items_at + list[0].item_size * (n > 1 ? n : 1);
}

// The XML name differs from the C name in its separators: A_B becomes A-B.
std::string TypeInfo::element() const
{
    std::string e = name;
    for (char &c : e)
        if (c == '_')
            c = '-';
    return e;
}

namespace
{
/* One step of a field path: "astPoints[2]" is name astPoints, item 2. */
struct Step
{
    std::string name;
    // Stays -1 for a step without an index; readers test for >= 0, because 0 is a valid item.
    int item = -1;
};

// Cuts a path at its dots: "a.astPoints[2].x" gives a, astPoints with item 2, and x. stoi stops at
// the closing bracket, so that needs no handling; a bracket without a number behind it makes stoi
// throw.
std::vector<Step> steps_of(const std::string &path)
{
    std::vector<Step> steps;
    std::stringstream in(path);
    std::string part;
    while (std::getline(in, part, '.'))
    {
        Step s;
        size_t b = part.find('[');
        s.name = part.substr(0, b);
        if (b != std::string::npos)
            s.item = std::stoi(part.substr(b + 1));
        steps.push_back(s);
    }
    return steps;
}

/* A tree of elements built from field paths, written in the order the paths come. */
struct XmlTree
{
    // Written without escaping, in front of the children. fields_xml relies on this when it stores
    // the ready-made item elements of char_items here.
    std::string text;
    // A vector keeps the order in which names first came, which a map would lose. The pointers
    // keep a reference returned by child() valid when the vector grows.
    std::vector<std::pair<std::string, std::unique_ptr<XmlTree>>> children;

    // Returns the first child of that name and creates it if there is none, so paths with a common
    // start share their elements: a.x and a.y end up as one a holding x and y.
    XmlTree &child(const std::string &name)
    {
        for (auto &c : children)
            if (c.first == name)
                return *c.second;
        children.emplace_back(name, std::make_unique<XmlTree>());
        return *children.back().second;
    }
    std::string write() const
    {
        std::string s = text;
        for (const auto &c : children)
            s += "<" + c.first + ">" + c.second->write() + "</" + c.first + ">";
        return s;
    }
};

/* The item'th "item" child of an array element, adding empty items before it. */
XmlTree &array_item(XmlTree &array, int item)
{
    // Counts all children as items, so an array element must not be given other children. Asking
    // for item 2 of an empty array adds items 0, 1 and 2, which keeps the position in the XML
    // equal to the index in the path.
    while (static_cast<int>(array.children.size()) <= item)
        array.children.emplace_back("item", std::make_unique<XmlTree>());
    return *array.children[static_cast<size_t>(item)].second;
}

/* A CHAR array as it travels: one item per byte, its value in decimal, zeros behind the
 * text up to the array's size. */
std::string char_items(const std::string &text, size_t size)
{
    std::string s;
    // For the text 541 and size 5 the items are 53, 52, 49, 0, 0. A text as long as the array or
    // longer fills it without a closing zero.
    for (size_t i = 0; i < size; ++i)
        s += "<item>" + std::to_string(i < text.size() ? static_cast<int>(text[i]) : 0) + "</item>";
    return s;
}

/* The elements that carry the fields' "out" values, each plus add. */
std::string fields_xml(const std::vector<Field> &fields, ULONG add)
{
    XmlTree root;
    for (const Field &f : fields)
    {
        // Each path starts again at the root; child() and array_item() then find what earlier
        // paths have built.
        XmlTree *at = &root;
        for (const Step &s : steps_of(f.path))
        {
            at = &at->child(s.name);
            if (s.item >= 0)
                at = &array_item(*at, s.item);
        }
        // f.text is the length of a CHAR array and 0 for a number, so it serves both as the case
        // switch and as the item count.
        at->text = f.text ? char_items(std::to_string(f.out + add), f.text) : std::to_string(f.out + add);
    }
    return root.write();
}
} // namespace

// Returns the bare members without an enclosing element, because answer_body and list_answer each
// put their own around them.
std::string TypeInfo::answer_content() const
{
    return fields_xml(fields, 0);
}

// Writes the "in" values that expect_request later looks for in the request. p must point to at
// least block_size() bytes, since a list block also gets kSetItems elements behind its outer
// fields.
void TypeInfo::fill_in(void *p) const
{
    unsigned char *b = static_cast<unsigned char *>(p);
    // Text fields hold their number as digits; snprintf is given the array's length, so the text
    // is cut to fit and terminated. Numbers go in by memcpy because the block is plain bytes at an
    // offset.
    for (const Field &f : fields)
        if (f.text)
            std::snprintf(reinterpret_cast<char *>(b + f.offset), f.text, "%lu", static_cast<unsigned long>(f.in));
        else
            std::memcpy(b + f.offset, &f.in, sizeof(ULONG));
    for (const ListPart &l : list)
    {
        std::memcpy(b + l.count_at, &kSetItems, sizeof(ULONG));
        for (ULONG i = 0; i < kSetItems; ++i)
            for (const Field &f : l.item_fields)
            {
                // Steps of 100 tell elements apart: a field with in 61 holds 61 in the first
                // element, 161 in the second. Item fields are written as ULONGs whatever their
                // text length says.
                ULONG v = f.in + 100 * i;
                std::memcpy(b + l.items_at + i * l.item_size + f.offset, &v, sizeof v);
            }
    }
}

// The count member and the number of elements are separate arguments, so the device can announce 3
// elements and send 2. Outer fields come first, then the count, then the elements, whose values
// are out + 100 * i. For a type without a list part, at(0) throws.
std::string TypeInfo::list_answer(ULONG stated, ULONG arrived) const
{
    const ListPart &l = list.at(0);
    std::string s = "<" + std::string(l.element) + ">" + answer_content();
    s += "<" + std::string(l.count_name) + ">" + std::to_string(stated) + "</" + l.count_name + ">";
    for (ULONG i = 0; i < arrived; ++i)
    {
        s += "<" + std::string(l.item_name) + ">" + fields_xml(l.item_fields, 100 * i) + "</" + l.item_name + ">";
    }
    return s + "</" + l.element + ">";
}

// The counterpart of fill_in for outer fields: gets a field back as a number, whether it is stored
// as a ULONG or as digits, so that it compares directly with f.out.
ULONG TypeInfo::read(const void *p, const Field &f) const
{
    const unsigned char *at = static_cast<const unsigned char *>(p) + f.offset;
    if (f.text)
    {
        /* the characters up to the terminator or the array's end; anything but digits
         * reads as a value no row uses */
        const char *text = reinterpret_cast<const char *>(at);
        // The search is bounded by the array's length, so an array without a terminator is not
        // read past its end.
        const std::string s(text, std::find(text, text + f.text, '\0'));
        // At most nine digits are let through, and 999999999 fits a 32-bit ULONG, so neither stoul
        // nor the cast below can overflow.
        if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 9)
            return 0xFFFFFFFFu;
        return static_cast<ULONG>(std::stoul(s));
    }
    ULONG v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

/* ------------------------------------------------------------------------- */
/* Invoker                                                                     */
/* ------------------------------------------------------------------------- */
CallArgs Invoker::prepare(const CHAR *user) const
{
    // The vectors in CallArgs run parallel to params: index i in each of them belongs to parameter
    // i, and slots that a kind does not use stay zero or empty.
    CallArgs a;
    a.user = user;
    a.values.assign(params.size(), 0);
    a.blocks.resize(params.size());
    a.shorts.assign(params.size(), 0);
    // Values count from 11, scalars from 31, and default structure fields from 41, so a mixed-up
    // argument shows as a wrong number in the request.
    ULONG next_value = 11, next_scalar = 31;
    for (size_t i = 0; i < params.size(); ++i)
    {
        switch (params[i].kind)
        {
        case Param::Kind::User:
            break;
        case Param::Kind::Value:
            a.values[i] = next_value++;
            break;
        case Param::Kind::Scalar:
            a.values[i] = next_scalar++;
            break;
        case Param::Kind::Structure:
            // Zeroed before it is filled, so bytes outside the registered fields have a known
            // content.
            a.blocks[i].assign(params[i].type->block_size(), 0);
            params[i].type->fill_in(a.blocks[i].data());
            /* the buffer length in front of a list block: the block's size */
            if (!params[i].type->list.empty() && i > 0 && params[i - 1].kind == Param::Kind::Scalar)
                a.values[i - 1] = static_cast<ULONG>(a.blocks[i].size());
            break;
        }
    }
    return a;
}

// The parameters NullPointers sets to NULL one at a time: scalars, which are passed by pointer,
// and structures not passed by value. The user is left out, as NullUser covers it.
std::vector<size_t> Invoker::pointer_params() const
{
    std::vector<size_t> v;
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].kind == Param::Kind::Scalar ||
            (params[i].kind == Param::Kind::Structure && !params[i].by_value))
            v.push_back(i);
    return v;
}

/* ------------------------------------------------------------------------- */
/* Texts                                                                       */
/* ------------------------------------------------------------------------- */
namespace
{
std::string trim(const std::string &s)
{
    size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    // A blank or empty string gives npos for both ends, and substr(npos) would throw, hence the
    // separate case.
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Makes the literal parts of a log format stand for themselves in a regex; without it a dot or
// bracket in the text would act as an operator.
std::string regex_escape(const std::string &s)
{
    static const std::string special = R"(\^$.|?*+()[]{}/)";
    std::string r;
    for (char c : s)
    {
        if (special.find(c) != std::string::npos)
            r += '\\';
        r += c;
    }
    return r;
}

// Keeps empty parts: "a||b" split at "|" gives three parts and an empty string gives one empty
// part, which lets parse_row count fields reliably. sep must not be empty, or the search would not
// advance.
std::vector<std::string> split(const std::string &s, const std::string &sep)
{
    std::vector<std::string> parts;
    size_t at = 0;
    for (;;)
    {
        size_t next = s.find(sep, at);
        parts.push_back(s.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos)
            return parts;
        at = next + sep.size();
    }
}
} // namespace

// Turns the printf format into a regex that has to cover the whole line. %p accepts any text, %s
// the user if one is given, and other conversions a number: the next listed value, or any integer
// once the values run out or are not known. "n %d of %lu" with the single value 3 becomes "n 3 of
// -?[0-9]+".
bool Text::matches(const std::string &line, const char *user, bool values_known) const
{
    std::string pattern;
    // Moves on for number conversions only, so the row lists no values for %s, %p and %%.
    size_t value = 0;
    const std::string fmt = exact ? format : trim(format);
    for (size_t i = 0; i < fmt.size(); ++i)
    {
        // A lone % at the end of the format counts as an ordinary character.
        if (fmt[i] != '%' || i + 1 >= fmt.size())
        {
            pattern += regex_escape(std::string(1, fmt[i]));
            continue;
        }
        // Only the length letters l, h and z may stand between the % and its conversion; widths
        // and flags are not parsed.
        size_t j = i + 1;
        while (j < fmt.size() && std::string("lhz").find(fmt[j]) != std::string::npos)
            ++j;
        char conv = j < fmt.size() ? fmt[j] : '%';
        if (conv == '%')
            pattern += "%";
        else if (conv == 'p')
            pattern += ".*";
        else if (conv == 's')
            pattern += user ? regex_escape(user) : ".*";
        else if (!values_known || value >= values.size())
            pattern += "-?[0-9]+";
        else
            pattern += regex_escape(values[value++]);
        // Leaves i on the conversion letter, and the loop's own step then goes past it.
        i = j;
    }
    // An exact text compares leading and trailing blanks too; otherwise both sides are trimmed
    // first.
    return std::regex_match(exact ? line : trim(line), std::regex(pattern));
}

// Gives the text for failure messages in nearly the notation of the rows: the format in quotes,
// then " @ " and the values.
std::string Text::show() const
{
    std::string s = "\"" + format + "\"";
    for (size_t i = 0; i < values.size(); ++i)
        s += (i ? "," : " @ ") + values[i];
    return s;
}

namespace
{
// Reads one text of a row: a format, optionally in quotes, optionally followed by " @ " and
// comma-separated values. The field "n %d" @ 3, with its quotes, gives the exact format n %d and
// the value 3.
Text parse_text(const std::string &field)
{
    Text t;
    std::string f = trim(field);
    size_t at = f.rfind(" @ ");
    // With a quoted format the separator counts only behind the last quote, so a " @ " inside the
    // quotes remains part of the format.
    if (at != std::string::npos && (f.front() != '"' || f.rfind('"') < at))
    {
        t.values = split(trim(f.substr(at + 3)), ",");
        for (std::string &v : t.values)
            v = trim(v);
        f = trim(f.substr(0, at));
    }
    // The size test keeps a single quote character from serving as both the opening and the
    // closing one.
    if (f.size() >= 2 && f.front() == '"' && f.back() == '"')
    {
        t.exact = true;
        f = f.substr(1, f.size() - 2);
    }
    t.format = f;
    return t;
}

// Reads a row's eight fields: name, operation, members, answer, check line, no-session line, own
// failure line and log lines. The first problem goes into c.error and ends the reading;
// QX_API_ROW_OK then fails the tests of that row with the message.
void parse_row(Case &c, const std::string &line)
{
    // The split knows no quoting, so a text in a row cannot contain "|".
    std::vector<std::string> f = split(line, "|");
    if (f.size() != 8)
    {
        c.error = "expected 8 fields, found " + std::to_string(f.size());
        return;
    }
    c.name = trim(f[0]);
    c.operation = trim(f[1]);
    std::stringstream members(f[2]);
    std::string m;
    while (members >> m)
    {
        // Splits at the first "=", so the value may contain further ones. Members are separated by
        // blanks and therefore cannot contain any.
        size_t eq = m.find('=');
        if (eq == std::string::npos)
        {
            c.error = "member without value: " + m;
            return;
        }
        c.members.push_back({m.substr(0, eq), m.substr(eq + 1)});
    }
    // The forms are "element", "list 3 2" for stated and arrived counts, and "value N=7" or
    // "result N=7" with a member name and its number.
    std::stringstream answer(f[3]);
    std::string kind, value;
    answer >> kind >> value;
    if (kind == "element")
        c.answer = Case::Answer::Element;
    else if (kind == "list")
    {
        std::string arrived;
        answer >> arrived;
        if (value.empty() || arrived.empty())
        {
            c.error = "list answer without <stated> <arrived>: " + f[3];
            return;
        }
        c.answer = Case::Answer::List;
        c.stated = static_cast<ULONG>(std::stoul(value));
        c.arrived = static_cast<ULONG>(std::stoul(arrived));
        // The test's block has room for kRoomItems elements, so larger counts are refused here
        // instead of leading to checks beyond its end.
        if (c.stated > TypeInfo::kRoomItems || c.arrived > TypeInfo::kRoomItems)
        {
            c.error = "a list answer of more than " + std::to_string(TypeInfo::kRoomItems) + " elements";
            return;
        }
    }
    else if ((kind == "value" || kind == "result") && value.find('=') != std::string::npos)
    {
        c.answer = kind == "value" ? Case::Answer::Value : Case::Answer::Result;
        c.answer_member = value.substr(0, value.find('='));
        c.answer_value = static_cast<ULONG>(std::stoul(value.substr(value.find('=') + 1)));
    }
    else
    {
        c.error = "unknown answer: " + f[3];
        return;
    }
    // "none" means the call has no argument check line of its own. NullUser and NullPointers then
    // expect the no-session result in place of the invalid-parameter one.
    c.checked = trim(f[4]) != "none";
    if (c.checked)
        c.check = parse_text(f[4]);
    c.no_session = parse_text(f[5]);
    c.own_failure = trim(f[6]) != "none";
    if (c.own_failure)
        c.failure = parse_text(f[6]);
    if (!trim(f[7]).empty())
        for (const std::string &entry : split(f[7], ";;"))
        {
            std::string e = trim(entry);
            size_t colon = e.find(':');
            // The first colon ends the keyword, so the text may contain more of them. An entry
            // without a colon leaves the keyword empty and ends in the error below, so colon + 1
            // is computed only from a real position.
            std::string when = colon == std::string::npos ? "" : e.substr(0, colon);
            LogExpectation l;
            if (when == "before")
                l.when = LogExpectation::When::Before;
            else if (when == "after-ok")
                l.when = LogExpectation::When::AfterOk;
            else if (when == "after")
                l.when = LogExpectation::When::After;
            else if (when == "entry")
                l.when = LogExpectation::When::Entry;
            else if (when == "checked")
                l.when = LogExpectation::When::Checked;
            else
            {
                c.error = "log line without entry/checked/before/after-ok/after: " + e;
                return;
            }
            l.text = parse_text(e.substr(colon + 1));
            c.logs.push_back(l);
        }
}
} // namespace

// Joins the rows of a file with the invokers by name. An unreadable file, a row without an invoker
// and an invoker without a row each become a case with an error, so that a mismatch fails as a
// test and does not quietly drop coverage.
std::vector<Case> load_family(const char *file, std::vector<Invoker> invokers)
{
    /* The invokers live as long as the test program. */
    static std::vector<std::unique_ptr<Invoker>> keep;
    std::map<std::string, const Invoker *> by_name;
    for (Invoker &inv : invokers)
    {
        // Each invoker gets its own heap object, so the pointers held by by_name and the cases
        // stay valid while keep grows, also over later calls for other files.
        keep.push_back(std::make_unique<Invoker>(std::move(inv)));
        by_name[keep.back()->name] = keep.back().get();
    }
    std::vector<Case> cases;
    const std::string path = std::string(QX_API_CASES_DIR) + "/" + file;
    std::ifstream in(path);
    if (!in)
    {
        Case c;
        c.file = path;
        c.name = "unreadable_rows_file";
        c.error = "cannot read " + path;
        return {c};
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line))
    {
        // Counts blank and comment lines too, so that c.line is the position in the file as an
        // editor shows it.
        ++number;
        if (trim(line).empty() || trim(line)[0] == '#')
            continue;
        Case c;
        c.file = file;
        c.line = number;
        parse_row(c, line);
        // A row with the wrong number of fields has no name yet, because parse_row stops before
        // setting it.
        if (c.name.empty())
            c.name = "row_" + std::to_string(number);
        auto it = by_name.find(c.name);
        if (it == by_name.end())
        {
            // An error found while parsing is kept, as it says more than the missing invoker.
            if (c.error.empty())
                c.error = "no invoker for this row";
        }
        else
        {
            c.invoker = it->second;
            // Removing the match makes a second row of the same name fail with "no invoker for
            // this row", and leaves in the map just the invokers that no row asked for.
            by_name.erase(it);
        }
        cases.push_back(c);
    }
    for (const auto &left : by_name)
    {
        Case c;
        c.file = file;
        c.name = left.first;
        c.error = "an invoker without a row";
        cases.push_back(c);
    }
    return cases;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within a suite, which binds the first column of the rows.
std::string case_name(const ::testing::TestParamInfo<Case> &info)
{
    return info.param.name;
}

// GoogleTest picks this overload up for its messages, so a failing case is shown as file, line and
// name and not as raw bytes.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.file << ":" << c.line << " " << c.name;
}

/* ------------------------------------------------------------------------- */
/* The cases                                                                   */
/* ------------------------------------------------------------------------- */
fakedev::Device *ConfigExport::s_dev = nullptr;
// Set by the login in SetUpTestSuite; still empty if that did not get through, which SetUp checks.
std::string ConfigExport::s_user;

// Starts one device and one session that the tests of the suite share. The log callback is
// registered before QX_SDK_Initiate. A failing ASSERT leaves this function early, with s_dev null
// or s_user empty, and SetUp reports that in every test.
void ConfigExport::SetUpTestSuite()
{
    Sink::get().clear();
    QX_SDK_RegWriteLogCallBack(Sink::on_log);
    qx::set_keepalive_interval(0xFFFFFFFFu); /* no keep-alive sweep while the cases run */
    ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
    fakedev::CameraConfig cfg;
    s_dev = new fakedev::Device();
    fakedev::install_camera(*s_dev, cfg);
    QX_SDK_USER_LOGIN_INFO_S st;
    std::memset(&st, 0, sizeof st);
    std::snprintf(st.szServerIP, sizeof st.szServerIP, "%s", "127.0.0.1");
    st.usServerPort = s_dev->port();
    std::snprintf(st.szUserName, sizeof st.szUserName, "%s", cfg.user.c_str());
    std::snprintf(st.szPassword, sizeof st.szPassword, "%s", cfg.password.c_str());
    ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
    // The login fills in the id in the same structure that carried the credentials.
    s_user = st.szUserID;
}

void ConfigExport::TearDownTestSuite()
{
    // Cleanup comes first, while the device object and the log callback are still in place; the
    // device is deleted after it.
    qx_test::bounded_cleanup();
    delete s_dev;
    s_dev = nullptr;
    qx::set_keepalive_interval(0);
    QX_SDK_RegWriteLogCallBack(nullptr);
}

void ConfigExport::SetUp()
{
    ASSERT_NE(s_dev, nullptr);
    ASSERT_FALSE(s_user.empty()) << "no session";
    // The tests count requests and log lines, so leftovers of the previous test must be gone
    // before the call under test.
    s_dev->clear();
    Sink::get().clear();
}

ULONG ConfigExport::call(CallArgs &args)
{
    return GetParam().invoker->call(args);
}

// Limited to the row's own operation; UnknownUser asks the device for all requests instead.
std::vector<fakedev::Request> ConfigExport::sent()
{
    return s_dev->requests(GetParam().operation);
}

namespace
{
/* What a field's element carries: a number, or the text of a CHAR array's items. */
std::string sent_value(const fakedev::Node &n, const Field &f)
{
    if (!f.text)
        return n.text;
    // The way back from char_items: items 52, 49, 0, 0 give the text 41. The first zero ends the
    // text, and an item that is no number counts as zero, because atoi returns 0 for it.
    std::string s;
    for (const fakedev::Node &c : n.children)
    {
        if (c.local() != "item")
            continue;
        const int v = std::atoi(c.text.c_str());
        if (v == 0)
            break;
        s += static_cast<char>(v);
    }
    return s;
}

// Follows a path through a received element and returns null as soon as a step is missing, so
// callers can report "nothing" sent.
const fakedev::Node *find_path(const fakedev::Node *n, const std::string &path)
{
    for (const Step &s : steps_of(path))
    {
        if (!n)
            return nullptr;
        n = n->child(s.name);
        if (n && s.item >= 0)
        {
            int seen = 0;
            const fakedev::Node *item = nullptr;
            // The counter moves only for children called item, since && skips the increment for
            // others; the index thus counts items, not all children.
            for (const fakedev::Node &c : n->children)
                if (c.local() == "item" && seen++ == s.item)
                {
                    item = &c;
                    break;
                }
            n = item;
        }
    }
    return n;
}

// Lists the captured lines as [level/code file] text for failure messages.
std::string describe(const std::vector<LogLine> &lines)
{
    std::string s;
    for (const LogLine &l : lines)
        s += "\n  [" + std::to_string(l.level) + "/" + std::to_string(l.code) + " " + l.file + "] " + l.text;
    return s.empty() ? " (none)" : s;
}

const char *when_name(LogExpectation::When w)
{
    switch (w)
    {
    case LogExpectation::When::Before:
        return "before";
    case LogExpectation::When::AfterOk:
        return "after-ok";
    case LogExpectation::When::After:
        return "after";
    case LogExpectation::When::Entry:
        return "entry";
    case LogExpectation::When::Checked:
        return "checked";
    }
    return "?";
}

/* The level an information line of the row is logged at. */
ULONG level_of(LogExpectation::When w)
{
    switch (w)
    {
    case LogExpectation::When::Entry:
    case LogExpectation::When::Checked:
        return 2;
    case LogExpectation::When::After:
        return 4;
    // Before and AfterOk lines share this level.
    default:
        return 1;
    }
}
} // namespace

// Checks a request against the row: first the member names, then each value. A member's value in
// the row is $user, $len, * for a structure, or a literal text. The expected structure values are
// the ones fill_in wrote.
void ConfigExport::expect_request(const fakedev::Request &r, const CallArgs &args, const std::string &user)
{
    const Case &c = GetParam();
    fakedev::Node op = r.operation_node();
    std::vector<std::string> expected_names;
    for (const Member &m : c.members)
        expected_names.push_back(m.name);
    EXPECT_EQ(op.local(), c.operation);
    // Comparing the whole lists catches missing, additional and reordered members in one step.
    EXPECT_EQ(op.child_names(), expected_names) << "members of " << c.operation << ", in order";
    size_t structure = 0;
    // Positions of the structure arguments: the first * member of the row stands for the first
    // structure, the second for the next one, and so on.
    std::vector<size_t> structures;
    for (size_t i = 0; i < c.invoker->params.size(); ++i)
        if (c.invoker->params[i].kind == Param::Kind::Structure)
            structures.push_back(i);
    for (const Member &m : c.members)
    {
        const fakedev::Node *n = op.child(m.name);
        if (!n)
            continue; /* reported above */
        if (m.value == "$user")
            EXPECT_EQ(n->text, user) << m.name;
        else if (m.value == "$len")
        {
            // Starts as a text that no number equals, so a row with $len on an export without a
            // list block fails. The search starts at 1 because the length stands in front of the
            // block.
            std::string len = "<no list block>";
            for (size_t i = 1; i < c.invoker->params.size(); ++i)
                if (c.invoker->params[i].kind == Param::Kind::Structure && !c.invoker->params[i].type->list.empty())
                    len = std::to_string(args.blocks[i].size());
            EXPECT_EQ(n->text, len) << m.name << ": the caller's buffer length (the block's size)";
        }
        else if (m.value == "*")
        {
            if (structure >= structures.size())
            {
                ADD_FAILURE() << m.name << ": the export has no structure argument left for it";
                continue;
            }
            size_t p = structures[structure++];
            const TypeInfo &t = *c.invoker->params[p].type;
            for (const Field &f : t.fields)
            {
                const fakedev::Node *v = find_path(n, f.path);
                EXPECT_TRUE(v && sent_value(*v, f) == std::to_string(f.in))
                    << m.name << "." << f.path << ": expected " << f.in << ", sent "
                    << (v ? "\"" + sent_value(*v, f) + "\"" : "nothing");
            }
            for (const ListPart &l : t.list)
            {
                const fakedev::Node *count = n->child(l.count_name);
                EXPECT_TRUE(count && count->text == std::to_string(TypeInfo::kSetItems))
                    << m.name << "." << l.count_name << ": the block's count";
                // List elements are direct children next to the outer fields, repeated under the
                // same name, so they are collected by name and then checked by position.
                std::vector<const fakedev::Node *> items;
                for (const fakedev::Node &e : n->children)
                    if (e.local() == l.item_name)
                        items.push_back(&e);
                // Failing here leaves expect_request, so the remaining members go unchecked while
                // the calling test carries on.
                ASSERT_EQ(items.size(), static_cast<size_t>(TypeInfo::kSetItems)) << m.name << ": elements sent";
                for (size_t i = 0; i < items.size(); ++i)
                    for (const Field &f : l.item_fields)
                    {
                        const fakedev::Node *v = find_path(items[i], f.path);
                        // Mirrors fill_in: with in 61, element 0 must carry 61 and element 1 must
                        // carry 161.
                        const std::string want = std::to_string(f.in + 100 * i);
                        EXPECT_TRUE(v && v->text == want) << m.name << " element " << i << "." << f.path
                                                          << ": expected " << want << ", sent "
                                                          << (v ? "\"" + v->text + "\"" : "nothing");
                    }
            }
        }
        else
            EXPECT_EQ(n->text, m.value) << m.name;
    }
}

// Builds the body the device returns in Success. Structure answers come from the type's own "out"
// values, which expect_answer_arrived then looks for in the caller's blocks.
std::string ConfigExport::answer_body() const
{
    const Case &c = GetParam();
    std::string op = c.operation; /* "SDK-GetX" */
    if (c.answer == Case::Answer::Element || c.answer == Case::Answer::List)
    {
        /* the output: the last structure argument (a list Get: the list block) */
        for (auto p = c.invoker->params.rbegin(); p != c.invoker->params.rend(); ++p)
        {
            if (p->kind != Param::Kind::Structure)
                continue;
            if (c.answer == Case::Answer::Element)
                return "<" + p->type->element() + ">" + p->type->answer_content() + "</" + p->type->element() + ">";
            if (!p->type->list.empty())
                return p->type->list_answer(c.stated, c.arrived);
        }
        // Reached when the row asks for a structure answer that no parameter of the export can
        // hold.
        return "<!-- no structure argument -->";
    }
    // Value and Result rows share this form: operation SDK-GetX, member N and value 7 give an
    // SDK-GetXResponse element holding N with the text 7.
    return "<" + op + "Response><" + c.answer_member + ">" + std::to_string(c.answer_value) + "</" + c.answer_member +
           "></" + op + "Response>";
}

// Checks what the call left in the caller's arguments. A Result row gets no check here, since its
// number is not expected in an argument.
void ConfigExport::expect_answer_arrived(const CallArgs &args)
{
    const Case &c = GetParam();
    const std::vector<Param> &params = c.invoker->params;
    // The last structure is the output, as in answer_body. Without a structure this stays at
    // params.size(), which no index below equals.
    size_t output = params.size();
    for (size_t i = 0; i < params.size(); ++i)
        if (params[i].kind == Param::Kind::Structure)
            output = i;
    for (size_t i = 0; i < params.size(); ++i)
    {
        if (c.answer == Case::Answer::Element && i == output)
        {
            for (const Field &f : params[i].type->fields)
                EXPECT_EQ(params[i].type->read(args.blocks[i].data(), f), f.out) << f.path << " of the answer";
        }
        // Applies to each scalar of the export, so a Value row expects the one answered number in
        // all of them.
        if (c.answer == Case::Answer::Value && params[i].kind == Param::Kind::Scalar)
        {
            EXPECT_EQ(args.values[i], c.answer_value) << "the answer's " << c.answer_member;
        }
        // The value in front of the block is its length; a block that is the first parameter has
        // none, which the null pointer reports.
        if (c.answer == Case::Answer::List && params[i].kind == Param::Kind::Structure && !params[i].type->list.empty())
            expect_list_arrived(*params[i].type, args.blocks[i].data(), i > 0 ? &args.values[i - 1] : nullptr);
    }
}

// Checks outer fields, returned length, count and elements of a list block. For stated 3 and
// arrived 2 the length must be need(3), while the count is 2 and two elements are compared.
void ConfigExport::expect_list_arrived(const TypeInfo &t, const unsigned char *block, const ULONG *len)
{
    const Case &c = GetParam();
    ASSERT_FALSE(t.list.empty()) << t.name << " is not registered as a list block";
    const ListPart &l = t.list[0];
    for (const Field &f : t.fields)
        EXPECT_EQ(t.read(block, f), f.out) << f.path << " of the answer";
    ASSERT_NE(len, nullptr) << "no buffer length in front of the block";
    EXPECT_EQ(*len, t.need(c.stated)) << "the length written back: the need of the stated count";
    // The elements expected in the block are limited by both numbers, as the announced count and
    // the elements sent may differ.
    const ULONG copied = std::min(c.stated, c.arrived);
    ULONG count;
    std::memcpy(&count, block + l.count_at, sizeof count);
    EXPECT_EQ(count, copied) << "the block's count";
    for (ULONG i = 0; i < copied; ++i)
        for (const Field &f : l.item_fields)
        {
            ULONG v;
            std::memcpy(&v, block + l.items_at + i * l.item_size + f.offset, sizeof v);
            // The same steps of 100 as in list_answer: with out 561 the elements hold 561, 661 and
            // so on.
            EXPECT_EQ(v, f.out + 100 * i) << "element " << i << "." << f.path;
        }
}

// Demands that the text is logged exactly once. Lines are picked by text alone and then checked
// for level, code and source, so a line at the wrong level is reported as such and not as missing.
void ConfigExport::expect_single_line(const std::vector<LogLine> &lines, const Text &text, ULONG level, ULONG code,
                                      const char *user)
{
    int found = 0;
    for (const LogLine &l : lines)
        if (text.matches(l.text, user))
        {
            ++found;
            EXPECT_EQ(l.level, level) << l.text;
            EXPECT_EQ(l.code, code) << l.text;
            EXPECT_EQ(l.file, kSourceName) << l.text;
        }
    EXPECT_EQ(found, 1) << "expected once: " << text.show() << "\nlogged:" << describe(lines);
}

// Checks the information lines due before a call is turned away: Entry lines in any case, Checked
// lines if the call gets past its argument check. Returns their number so that the caller can
// demand a total without extra lines.
size_t ConfigExport::expect_early_lines(const std::vector<LogLine> &lines, bool checked, const char *user)
{
    size_t n = 0;
    for (const LogExpectation &e : GetParam().logs)
        if (e.when == LogExpectation::When::Entry || (checked && e.when == LogExpectation::When::Checked))
        {
            SCOPED_TRACE(std::string(when_name(e.when)) + ": " + e.text.show());
            expect_single_line(lines, e.text, 2, 0, user);
            ++n;
        }
    return n;
}

// Has to be a macro: a fatal ASSERT returns from the function it stands in, and here that must be
// the test body. It goes first because a row with an error may have no invoker to call.
#define QX_API_ROW_OK()                                                                                         \
    do                                                                                                          \
    {                                                                                                           \
        ASSERT_TRUE(GetParam().error.empty())                                                                   \
            << GetParam().file << ":" << GetParam().line << ": " << GetParam().error;                           \
    } while (0)

// With a null user an export either rejects the arguments, if the row has a check line, or goes on
// to the session lookup and fails there. Nothing may reach the device in either case.
TEST_P(ConfigExport, NullUser)
{
    QX_API_ROW_OK();
    const Case &c = GetParam();
    CallArgs args = c.invoker->prepare(nullptr);
    ULONG rc = call(args);
    std::vector<LogLine> lines = logs();
    EXPECT_TRUE(sent().empty()) << "nothing may be sent";
    if (c.checked)
    {
        EXPECT_EQ(rc, ERR_SDK_INPUT_PARAM_INVALID);
        // The call stops at the check, so Checked lines are not expected.
        size_t early_lines = expect_early_lines(lines, false, nullptr);
        ASSERT_EQ(lines.size(), 1u + early_lines) << "only the check line:" << describe(lines);
        expect_single_line(lines, c.check, 4, ERR_SDK_INPUT_PARAM_INVALID, nullptr);
    }
    else
    {
        EXPECT_EQ(rc, ERR_SDK_USER_NOT_EXIST);
        expect_early_lines(lines, true, nullptr);
        expect_single_line(lines, c.no_session, 4, ERR_SDK_USER_NOT_EXIST, nullptr);
    }
}

// Sets the pointer arguments to NULL one by one under a valid session and expects the call to end
// before it sends anything.
TEST_P(ConfigExport, NullPointers)
{
    QX_API_ROW_OK();
    const Case &c = GetParam();
    std::string user = session();
    for (size_t p : c.invoker->pointer_params())
    {
        SCOPED_TRACE("argument " + std::to_string(p + 1) + " NULL");
        // Cleared for each argument, since the lines are counted per call.
        Sink::get().clear();
        CallArgs args = c.invoker->prepare(user.c_str());
        args.null_param = static_cast<int>(p);
        ULONG rc = call(args);
        std::vector<LogLine> lines = logs();
        EXPECT_TRUE(sent().empty()) << "nothing may be sent";
        // Without a check in the export, the lines that follow a check are due as well, hence the
        // negation.
        size_t early_lines = expect_early_lines(lines, !c.checked, user.c_str());
        ASSERT_EQ(lines.size(), 1u + early_lines) << describe(lines);
        if (c.checked)
        {
            EXPECT_EQ(rc, ERR_SDK_INPUT_PARAM_INVALID);
            expect_single_line(lines, c.check, 4, ERR_SDK_INPUT_PARAM_INVALID, user.c_str());
        }
        else
        {
            // Exports without a check are expected to report a null pointer with the no-session
            // code, although the session exists.
            EXPECT_EQ(rc, ERR_SDK_USER_NOT_EXIST);
            expect_single_line(lines, c.no_session, 4, ERR_SDK_USER_NOT_EXIST, user.c_str());
        }
    }
}

TEST_P(ConfigExport, UnknownUser)
{
    QX_API_ROW_OK();
    const Case &c = GetParam();
    CallArgs args = c.invoker->prepare(kUnknownUser);
    EXPECT_EQ(call(args), ERR_SDK_USER_NOT_EXIST);
    std::vector<LogLine> lines = logs();
    // Looks at requests of all operations, because an unknown id must not cause any traffic at
    // all.
    EXPECT_TRUE(dev().requests().empty()) << "no connection to the device";
    // The arguments are valid here, so the call passes its check and the Checked lines are due.
    size_t early_lines = expect_early_lines(lines, true, kUnknownUser);
    ASSERT_EQ(lines.size(), 1u + early_lines) << describe(lines);
    expect_single_line(lines, c.no_session, 4, ERR_SDK_USER_NOT_EXIST, kUnknownUser);
}

// The device answers with a fault. The request must still be complete, the fault must come back as
// kFaultCode, and the row's log lines must stand on the right side of the failure line.
TEST_P(ConfigExport, DeviceFault)
{
    QX_API_ROW_OK();
    const Case &c = GetParam();
    std::string user = session();
    dev().on(c.operation, [](const fakedev::Request &) { return fakedev::Reply::fault11(kFaultText); });
    CallArgs args = c.invoker->prepare(user.c_str());
    EXPECT_EQ(call(args), kFaultCode);
    std::vector<fakedev::Request> reqs = sent();
    ASSERT_EQ(reqs.size(), 1u);
    expect_request(reqs[0], args, user);

    std::vector<LogLine> lines = logs();
    // One past the end stands for "no failure line". Lines due before the failure then pass the
    // order check, while an After line cannot, so a row with After lines needs a failure line of
    // its own.
    size_t failure_at = lines.size();
    if (c.own_failure)
    {
        expect_single_line(lines, c.failure, 4, kFaultCode, user.c_str());
        for (size_t i = 0; i < lines.size(); ++i)
            if (c.failure.matches(lines[i].text, user.c_str()))
                failure_at = i;
    }
    else
        for (const LogLine &l : lines)
        {
            // Without a failure line in the row, an error-level line from the exports' source is
            // accepted only if it matches one of the row's log texts, here with any numbers.
            bool row_line = false;
            for (const LogExpectation &e : c.logs)
                row_line = row_line || e.text.matches(l.text, user.c_str(), false);
            EXPECT_FALSE(l.file == kSourceName && l.level == 4 && !row_line) << "a failure line of its own: " << l.text;
        }
    for (const LogExpectation &e : c.logs)
    {
        SCOPED_TRACE(std::string(when_name(e.when)) + ": " + e.text.show());
        size_t at = lines.size();
        // After lines are matched with any number, because the values in the row belong to a
        // successful answer that did not arrive here. If several lines match, the last one counts.
        for (size_t i = 0; i < lines.size(); ++i)
            if (e.text.matches(lines[i].text, user.c_str(), e.when != LogExpectation::When::After))
                at = i;
        // AfterOk lines belong to successful calls, so here the search must have found none.
        if (e.when == LogExpectation::When::AfterOk)
        {
            EXPECT_EQ(at, lines.size()) << "logged after a failure:" << describe(lines);
            continue;
        }
        ASSERT_LT(at, lines.size()) << "not logged:" << describe(lines);
        EXPECT_EQ(lines[at].file, kSourceName);
        if (e.when != LogExpectation::When::After)
        {
            EXPECT_LT(at, failure_at) << "must come before the failure line";
            EXPECT_EQ(lines[at].level, level_of(e.when));
            EXPECT_EQ(lines[at].code, 0u);
        }
        else
        {
            // After a fault an After line carries the fault's code; in Success the same line is
            // expected with code 0.
            EXPECT_GT(at, failure_at) << "must come after the failure line";
            EXPECT_EQ(lines[at].level, 4u);
            EXPECT_EQ(lines[at].code, kFaultCode);
        }
    }
}

// The full way round: the device returns the body built from the row, and the request, the
// returned arguments and the complete log are checked against the same row.
TEST_P(ConfigExport, Success)
{
    QX_API_ROW_OK();
    const Case &c = GetParam();
    std::string user = session();
    CallArgs args = c.invoker->prepare(user.c_str());
    std::string body = answer_body();
    // The handler holds its own copy of the body and so does not depend on this test's local
    // variable.
    dev().on(c.operation, [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
    EXPECT_EQ(call(args), ERR_SDK_SUCCEED);
    std::vector<fakedev::Request> reqs = sent();
    ASSERT_EQ(reqs.size(), 1u);
    expect_request(reqs[0], args, user);
    expect_answer_arrived(args);

    /* The log lines of a success are the row's information lines, in their order. */
    std::vector<LogLine> lines = logs();
    // Entry, Checked and Before lines come in that order whatever their place in the row; AfterOk
    // and After lines follow together in row order. A row listing after A, before B, after-ok C,
    // entry D expects D, B, A, C.
    std::vector<const LogExpectation *> expected;
    for (LogExpectation::When w :
         {LogExpectation::When::Entry, LogExpectation::When::Checked, LogExpectation::When::Before})
        for (const LogExpectation &e : c.logs)
            if (e.when == w)
                expected.push_back(&e);
    for (const LogExpectation &e : c.logs)
        if (e.when == LogExpectation::When::AfterOk || e.when == LogExpectation::When::After)
            expected.push_back(&e);
    // Unexpected lines fail here as well, and stopping on a difference keeps expected[i] below
    // within bounds.
    ASSERT_EQ(lines.size(), expected.size()) << describe(lines);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const LogExpectation &e = *expected[i];
        EXPECT_TRUE(e.text.matches(lines[i].text, user.c_str()))
            << "expected " << when_name(e.when) << ": " << e.text.show() << "\nlogged: " << lines[i].text;
        EXPECT_EQ(lines[i].file, kSourceName);
        EXPECT_EQ(lines[i].level, level_of(e.when));
        EXPECT_EQ(lines[i].code, 0u);
    }
}
} // namespace qx_api_test
