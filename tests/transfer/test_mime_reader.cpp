/* The attachment reader over the stream that follows an answer's envelope: every way the
 * reads may cut the stream, bytes inside a part that look like the start of its
 * delimiter, several parts, chunked bodies, the parts that the envelope refers to, and
 * the ends that must fail. */
#include <gtest/gtest.h>

#include "mime_feed.h"

namespace
{
const char kBoundary[] = "==qx-b==";

std::string part(const std::string &id, const std::string &type, const std::string &data)
{
    return std::string("\r\n--") + kBoundary + "\r\nContent-Type: " + type + "\r\nContent-ID: " + id + "\r\n\r\n" + data;
}

std::string message(const std::vector<std::string> &datas)
{
    std::string s = "\r\n"; /* what follows the envelope in the root part */
    for (size_t i = 0; i < datas.size(); ++i)
        s += part("<f" + std::to_string(i) + ">", "Inner_Config", datas[i]);
    return s + "\r\n--" + kBoundary + "--\r\n";
}

/* The envelope's references to the n parts of a message. */
std::vector<std::string> refs_to(size_t n)
{
    std::vector<std::string> refs;
    for (size_t i = 0; i < n; ++i)
        refs.push_back("cid:f" + std::to_string(i));
    return refs;
}

/* Part data that holds the delimiter's first bytes without being it. */
const std::string kLookalikes[] = {
    "",
    "x",
    "\r",
    "\r\n",
    "\r\n-",
    "\r\n--",
    std::string("\r\n--") + "==qx-b=",              /* all but the last byte */
    std::string("\r\n--") + "==qx-b=\r\n--==qx-b=", /* twice, the second right before the end */
    "\r\r\n\r\n-\r\n--\r",                         /* restarts inside a run */
    std::string("a\r\n--==qx-b=X\r\n--==qx"),
    std::string(70000, '\r'),
};

const size_t kReadSizes[] = {1, 2, 3, 5, 13, 4096, 1 << 20};
} // namespace

TEST(MimeReader, PartsArriveWholeHoweverTheReadsCutTheStream)
{
    for (size_t read_size : kReadSizes)
        for (const std::string &data : kLookalikes)
        {
            SCOPED_TRACE("reads of " + std::to_string(read_size) + ", data of " + std::to_string(data.size()));
            mimefeed::Feed f;
            f.read_size = read_size;
            f.stream = message({data, "after"});
            f.refs = refs_to(2);
            ASSERT_EQ(mimefeed::run(f, kBoundary), SOAP_OK);
            ASSERT_EQ(f.parts.size(), 2u);
            EXPECT_EQ(f.parts[0].id, "<f0>");
            EXPECT_EQ(f.parts[0].type, "Inner_Config");
            EXPECT_TRUE(f.parts[0].data == data) << "got " << f.parts[0].data.size() << " bytes";
            EXPECT_EQ(f.parts[1].data, "after");
            EXPECT_TRUE(f.parts[0].closed && f.parts[1].closed);
        }
}

TEST(MimeReader, ChunkedBodiesAndALargeRandomPart)
{
    std::string big(3 * 1024 * 1024 + 7, '\0');
    unsigned v = 12345;
    for (char &c : big)
        c = static_cast<char>((v = v * 1103515245u + 12345u) >> 16); /* CR and '-' appear often */
    for (size_t chunk : {1, 7, 4096, 100000})
        for (size_t read_size : {3, 65536})
        {
            SCOPED_TRACE("chunks of " + std::to_string(chunk) + ", reads of " + std::to_string(read_size));
            mimefeed::Feed f;
            f.read_size = read_size;
            f.stream = mimefeed::chunked(message({chunk < 4096 ? std::string(kLookalikes[8]) : big}), chunk);
            f.refs = refs_to(1);
            ASSERT_EQ(mimefeed::run(f, kBoundary, true), SOAP_OK);
            ASSERT_EQ(f.parts.size(), 1u);
            EXPECT_TRUE(f.parts[0].data == (chunk < 4096 ? std::string(kLookalikes[8]) : big));
        }
}

/* A boundary whose delimiter repeats its own start ("\r\n--\r\nx"): the run held back at
 * the end of a read can hold a later start of the delimiter. */
TEST(MimeReader, DelimiterThatRepeatsItsOwnStart)
{
    const std::string boundary = "\r\nx";
    for (const std::string data : {"\r\n--", "\r\n--\r\n--", "\r\n--\r\n-", "-\r\n--\r\n"})
        for (size_t read_size : {1, 2, 3, 4, 6, 4096})
        {
            SCOPED_TRACE("reads of " + std::to_string(read_size) + ", data of " + std::to_string(data.size()));
            mimefeed::Feed f;
            f.read_size = read_size;
            f.stream = "\r\n\r\n--" + boundary + "\r\nContent-ID: x\r\n\r\n" + data + "\r\n--" + boundary + "--\r\n";
            f.refs = {"x"};
            ASSERT_EQ(mimefeed::run(f, boundary), SOAP_OK);
            ASSERT_EQ(f.parts.size(), 1u);
            EXPECT_EQ(f.parts[0].data, data);
        }
}

/* A stream cut anywhere before its closing delimiter fails; a part that was opened is
 * closed. */
TEST(MimeReader, TruncatedStreamsFailAndCloseTheirPart)
{
    const std::string whole = message({"first part", std::string(kLookalikes[7])});
    const size_t closing_end = whole.rfind("--\r\n") + 2;
    for (bool chunked : {false, true})
        for (size_t cut = 0; cut < closing_end; ++cut)
        {
            SCOPED_TRACE("cut at " + std::to_string(cut) + (chunked ? " chunked" : ""));
            mimefeed::Feed f;
            f.read_size = 7;
            const std::string head = whole.substr(0, cut);
            f.stream = chunked ? mimefeed::chunked(head, 5) : head; /* a chunked body that ends well */
            f.refs = refs_to(2);
            EXPECT_NE(mimefeed::run(f, kBoundary, chunked), SOAP_OK);
            for (const mimefeed::Part &p : f.parts)
                EXPECT_TRUE(p.closed);
        }
    mimefeed::Feed f;
    f.stream = whole.substr(0, closing_end); /* no line end after the closing delimiter */
    EXPECT_EQ(mimefeed::run(f, kBoundary), SOAP_OK);
}

TEST(MimeReader, CallbackRefusalsAndBrokenHeadersFail)
{
    {
        mimefeed::Feed f;
        f.stream = message({std::string(10000, 'd')});
        f.refs = refs_to(1);
        f.read_size = 4096;
        f.fail_write_at = 1;
        EXPECT_EQ(mimefeed::run(f, kBoundary), SOAP_EOF);
        ASSERT_EQ(f.parts.size(), 1u);
        EXPECT_EQ(f.writes, 2) << "no write after the failing one";
        EXPECT_LT(f.parts[0].data.size(), 10000u);
        EXPECT_TRUE(f.parts[0].closed);
    }
    {
        mimefeed::Feed f;
        f.stream = message({"data"});
        f.refs = refs_to(1);
        f.refuse_open = true;
        EXPECT_NE(mimefeed::run(f, kBoundary), SOAP_OK);
        EXPECT_TRUE(f.parts.empty());
    }
    for (const std::string &stream :
         {std::string("\r\n--") + kBoundary + "junk\r\n\r\nx", std::string("\r\n--") + kBoundary + "\r\n",
          std::string("\r\n--") + kBoundary + "-x", std::string("no delimiter at all")})
    {
        mimefeed::Feed f;
        f.stream = stream;
        EXPECT_NE(mimefeed::run(f, kBoundary), SOAP_OK) << stream;
    }
}

/* Only the parts that the envelope refers to reach the callbacks, each reference answered
 * once, by the first part that answers it; the others are read and dropped, and the
 * stream after them is read on as if they were not there. */
TEST(MimeReader, OnlyTheReferencedPartsReachTheCallbacks)
{
    const std::string big(200000, '\r'); /* longer than a block of the runtime's */
    struct
    {
        const char *name;
        std::vector<std::pair<std::string, std::string>> parts; /* Content-ID, data */
        std::vector<std::string> refs;
        std::vector<std::pair<std::string, std::string>> handed_on;
        size_t unanswered;
    } cases[] = {
        {"a second part no reference names", {{"<a>", "one"}, {"<b>", big}}, {"cid:a"}, {{"<a>", "one"}}, 0},
        {"a second part under the same ID", {{"<a>", big}, {"<a>", "two"}}, {"cid:a"}, {{"<a>", big}}, 0},
        {"two references to one ID", {{"<a>", "one"}, {"<a>", "two"}}, {"cid:a", "cid:a"}, {{"<a>", "one"}}, 0},
        {"an unnamed part before the named one", {{"<x>", big}, {"<a>", "one"}}, {"cid:a"}, {{"<a>", "one"}}, 0},
        {"each of two references", {{"<b>", "two"}, {"<a>", big}}, {"cid:a", "cid:b"},
         {{"<b>", "two"}, {"<a>", big}}, 0},
        {"bare IDs, as the toolkit writes them", {{"a.bin", "one"}}, {"a.bin"}, {{"a.bin", "one"}}, 0},
        {"an escaped reference", {{"<a b>", "one"}}, {"cid:a%20b"}, {{"<a b>", "one"}}, 0},
        {"no reference at all", {{"<a>", "one"}}, {}, {}, 0},
        {"a reference no part answers", {{"<a>", "one"}}, {"cid:a", "cid:gone"}, {{"<a>", "one"}}, 1},
        {"a bracket alone", {{"<", "one"}, {"<>", "two"}}, {"cid:"}, {{"<>", "two"}}, 0},
    };
    for (const auto &c : cases)
        for (bool chunked : {false, true})
            for (size_t read_size : {7, 65536, 1 << 20})
            {
                SCOPED_TRACE(std::string(c.name) + ", reads of " + std::to_string(read_size) +
                             (chunked ? ", chunked" : ""));
                std::string stream = "\r\n";
                for (const auto &p : c.parts)
                    stream += part(p.first, "*/*", p.second);
                stream += "\r\n--" + std::string(kBoundary) + "--\r\n";
                mimefeed::Feed f;
                f.read_size = read_size;
                f.stream = chunked ? mimefeed::chunked(stream, 100000) : stream;
                f.refs = c.refs;
                ASSERT_EQ(mimefeed::run(f, kBoundary, chunked), SOAP_OK);
                ASSERT_EQ(f.parts.size(), c.handed_on.size());
                for (size_t i = 0; i < f.parts.size(); ++i)
                {
                    EXPECT_EQ(f.parts[i].id, c.handed_on[i].first);
                    EXPECT_TRUE(f.parts[i].data == c.handed_on[i].second) << f.parts[i].data.size() << " bytes";
                    EXPECT_TRUE(f.parts[i].closed);
                }
                EXPECT_EQ(f.unanswered, c.unanswered);
            }
}
