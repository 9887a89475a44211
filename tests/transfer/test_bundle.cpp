/* Picture bundles: the parser's checks on exactly sized buffers, the clip marker, and the
 * split of a downloaded bundle into picture and clip files. */
#include "transfer_fixture.h"

#include <cstdint>
#include <filesystem>
#include <map>

#include "fakedev_storage.h"
#include "qx_sdk_bundle.h"
#include "qx_sdk_ipc_path_files.h"

namespace
{
// The good head and tail differ in just two bits (AA against AB, twice), so the bad-mark cases
// below, with 77aa77ab and 77ab77aa, are each wrong in the lowest bit of the last byte. A check
// that skips any byte of the word would let them pass.
constexpr uint32_t kHead = 0x77AA77AAu;
constexpr uint32_t kTail = 0x77AB77ABu;

// Most significant byte first: 0x77AA77AA becomes the bytes 77 AA 77 AA. The list form gives four
// characters whatever their value, so be(0) is four zero bytes and not an empty string.
std::string be(uint32_t v)
{
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

/* A bundle as the device writes it; extra bytes stand before the tail (a negative count
 * drops bytes of the last picture's data). */
struct Spec
{
    // The cases fill these fields by position, in the order xml, pics, extra, head, tail,
    // data_len. A new field belongs at the end, or every braced list in the tables shifts.
    std::string xml;
    std::vector<std::string> pics;
    int extra = 0;
    uint32_t head = kHead;
    uint32_t tail = kTail;
    // Stands in the second word. The bundles that must parse keep it at 0, so the parser accepts a
    // zero here and refuses it when it reaches past the buffer.
    uint32_t data_len = 0;
};

std::string bundle(const Spec &s)
{
    // Offsets that the tests patch by hand: head 0, data length 4, two zero words at 8 and 12,
    // information length 16, information text 20, then the picture count. With an empty text the
    // count is at 20, the first picture's length at 24 and its data at 28.
    std::string b = be(s.head) + be(s.data_len) + be(0) + be(0) + be(static_cast<uint32_t>(s.xml.size())) + s.xml +
                    be(static_cast<uint32_t>(s.pics.size()));
    for (const std::string &p : s.pics)
        b += be(static_cast<uint32_t>(p.size())) + p;
    // Done before the tail is added, so the tail remains the last four bytes in either case and
    // the length words still give the uncut sizes. A negative count must not exceed the bytes
    // built so far.
    if (s.extra > 0)
        b += std::string(static_cast<size_t>(s.extra), 'X');
    else
        b.resize(b.size() - static_cast<size_t>(-s.extra));
    return b + be(s.tail);
}

// Both text and length change with the number: 1 gives "jpeg-1bbb" (9 bytes), 2 gives 12 bytes, 3
// gives 15. Pictures that are swapped or cut at the wrong place therefore cannot compare equal.
std::vector<std::string> pictures(size_t n)
{
    std::vector<std::string> out;
    for (size_t i = 1; i <= n; ++i)
        out.push_back("jpeg-" + std::to_string(i) + std::string(i * 3, static_cast<char>('a' + i)));
    return out;
}

// The index counts from 1: in a set of three, picture 3 is the clip. The text is 70 bytes long.
const std::string kIndex3 = "<Vehicle><ImageIndex>3</ImageIndex><ImageType>50</ImageType></Vehicle>";

struct Parsed
{
    ULONG ret;
    ULONG start = 0, num = 0, is_ts = 0;
    LONG ts_index = 0;
    ULONG lens[qx::kMaxBundlePictures] = {0};
};

/* Parses a copy of exactly the bundle's size, so that a read past it is caught. */
Parsed parse(const std::string &b)
{
    // A vector of its own has no terminator behind the data, unlike a std::string, whose extra
    // zero byte would hide a read of one byte too many.
    std::vector<UCHAR> exact(b.begin(), b.end());
    Parsed p{};
    // An empty vector may return any pointer from data(), so the empty case passes null
    // explicitly.
    p.ret = QX_SDK_ParseJpegBundle(exact.empty() ? nullptr : exact.data(), static_cast<LONG>(exact.size()), &p.is_ts,
                                   &p.ts_index, &p.start, &p.num, p.lens);
    return p;
}
} // namespace

TEST(Bundle, ParserChecksTheLayoutWithinTheBuffer)
{
    const std::vector<std::string> three = pictures(3);
    // Ten pictures parse and eleven do not; the pair holds the limit from both sides.
    Spec eleven;
    eleven.pics = pictures(11);
    Spec ten;
    ten.pics = pictures(10);
    // The patched length at 24 is 4294967280. Added to the data offset 28 in 32 bits it would wrap
    // to 12 and seem to fit, so the check has to survive that sum. The information length at 16
    // gets the same value.
    std::string huge_len = bundle({"", {"abcd"}});
    huge_len.replace(24, 4, be(0xFFFFFFF0u));
    std::string huge_info = bundle({"", {"abcd"}});
    huge_info.replace(16, 4, be(0xFFFFFFF0u));
    std::string info_past_end = bundle({"", {"abcd"}});
    // The bundle is 36 bytes, so the length becomes 16 and the text runs from 20 to exactly 36.
    // The text itself fits, but no room is left for the count word after it.
    info_past_end.replace(16, 4, be(static_cast<uint32_t>(info_past_end.size() - 20)));
    std::string huge_num = bundle({"", {"abcd"}});
    huge_num.replace(20, 4, be(0xFFFFFFFFu));
    // Many cases share a return code, so the log text shows which check refused the bundle. The
    // texts are pieces of the library's messages and must match them letter for letter; null means
    // no message is checked.
    const struct
    {
        const char *name;
        std::string data;
        ULONG ret;
        const char *log;
    } cases[] = {
        {"one picture, no vehicle information", bundle({"", {"JPEG!"}}), ERR_SDK_SUCCEED, "ulJpegNum:1"},
        {"three pictures with a clip", bundle({kIndex3, three}), ERR_SDK_SUCCEED, "ulJpegLen:"},
        {"ten pictures", bundle(ten), ERR_SDK_SUCCEED, nullptr},
        {"eleven pictures", bundle(eleven), ERR_SDK_COMMON_FAIL, "ulJpegNum[11]"},
        {"size plus one", bundle({"", three, 1}), ERR_SDK_COMMON_FAIL, "Jpeg datalen invalid, lTempRealen["},
        {"size minus one", bundle({"", three, -1}), ERR_SDK_INPUT_PARAM_INVALID, "Bufflen invalid, lBufflen["},
        {"bad head", bundle({"", three, 0, 0x77AA77ABu}), ERR_SDK_INPUT_PARAM_INVALID, "Invaild Head[77aa77ab]"},
        {"bad tail", bundle({"", three, 0, kHead, 0x77AB77AAu}), ERR_SDK_INPUT_PARAM_INVALID, "Invaild Tail[77ab77aa]"},
        {"data length past the end", bundle({"", three, 0, kHead, kTail, 0xFFFF}), ERR_SDK_INPUT_PARAM_INVALID,
         "Invaild DataLen[ffff]"},
        {"picture length past the end", huge_len, ERR_SDK_INPUT_PARAM_INVALID, "[0] ulJpegLen Invaild[4294967280]"},
        {"vehicle information past the end", huge_info, ERR_SDK_INPUT_PARAM_INVALID, "VehicleInfoLen Invaild["},
        {"count word past the end", info_past_end, ERR_SDK_INPUT_PARAM_INVALID, "Less than need["},
        {"count above the size", huge_num, ERR_SDK_INPUT_PARAM_INVALID, "ulJpegNum Invaild[4294967295]"},
        {"shorter than the fixed head", be(kHead) + be(0) + be(kTail), ERR_SDK_INPUT_PARAM_INVALID,
         "Bufflen invalid, lBufflen[12] Less than need[20]"},
        {"three bytes", "\x77\xAA\x77", ERR_SDK_INPUT_PARAM_INVALID, "Less than need[20]"},
        {"nothing", "", ERR_SDK_INPUT_PARAM_INVALID, nullptr},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied for every case, or a message left by an earlier one could satisfy this one's
        // check.
        Sink::get().clear();
        QX_SDK_RegWriteLogCallBack(Sink::on_log);
        Parsed p = parse(c.data);
        QX_SDK_RegWriteLogCallBack(nullptr);
        EXPECT_EQ(p.ret, c.ret);
        if (c.log)
        {
            EXPECT_TRUE(Sink::get().logged(c.log));
        }
    }

    Parsed one = parse(bundle({"", {"JPEG!"}}));
    EXPECT_EQ(one.start, 28u); /* size 32 + L, the picture at 28 */
    EXPECT_EQ(one.num, 1u);
    EXPECT_EQ(one.lens[0], 5u);
    EXPECT_EQ(one.is_ts, 0u);
    // The information text moves the first picture from 28 to 28 + 70 = 98. The third length is
    // 15, and the clip index is passed on as written, counting from 1.
    Parsed clip = parse(bundle({kIndex3, three}));
    EXPECT_EQ(clip.start, 28u + kIndex3.size());
    EXPECT_EQ(clip.num, 3u);
    EXPECT_EQ(clip.lens[2], three[2].size());
    EXPECT_EQ(clip.is_ts, 1u);
    EXPECT_EQ(clip.ts_index, 3);

    // A length of 40 is above the fixed head's 20, so the null pointer itself has to be refused
    // and not a short size.
    ULONG start = 0, num = 0, lens[qx::kMaxBundlePictures];
    EXPECT_EQ(QX_SDK_ParseJpegBundle(nullptr, 40, nullptr, nullptr, &start, &num, lens), ERR_SDK_INPUT_PARAM_INVALID);
}

TEST(Bundle, ClipMarkerAndItsIndex)
{
    const std::string m50 = "<ImageType>50</ImageType>";
    const std::string m51 = "<ImageType>51</ImageType>";
    // The last marker 50 decides, and 51 counts if there is no 50. The number comes from the last
    // complete index tag before that marker: with 2, marker 50, 3, marker 51 the answer is 2. A
    // marker without such a tag returns 1 and reports no clip, while a tag without digits is still
    // a clip, with index 0.
    const struct
    {
        const char *name;
        std::string text;
        ULONG ret;
        ULONG is_ts;
        LONG index;
    } cases[] = {
        {"no marker", "<ImageIndex>2</ImageIndex>", 0, 0, 0},
        {"marker 50", "<ImageIndex>4</ImageIndex>" + m50, 0, 1, 4},
        {"marker 51 only", "<ImageIndex>4</ImageIndex>" + m51, 0, 1, 4},
        {"50 decides over 51", "<ImageIndex>2</ImageIndex>" + m50 + "<ImageIndex>3</ImageIndex>" + m51, 0, 1, 2},
        {"the later of two index tags", "<ImageIndex>1</ImageIndex><ImageIndex> +7</ImageIndex>" + m50, 0, 1, 7},
        {"the last marker", "<ImageIndex>1</ImageIndex>" + m50 + "<ImageIndex>5</ImageIndex>" + m50, 0, 1, 5},
        {"marker at the very start", m50 + "<ImageIndex>3</ImageIndex>", 1, 0, 0},
        {"a tag that is not before the marker", "<ImageIndex" + m50, 1, 0, 0},
        {"no digits", "<ImageIndex>x</ImageIndex>" + m50, 0, 1, 0},
        {"number too large", "<ImageIndex>99999999999</ImageIndex>" + m50, 0, 1, 0x7FFFFFFF},
        /* read as a text-to-integer conversion reads it: blanks, a sign, saturated at the ends of 32 bits */
        {"the largest", "<ImageIndex>2147483647</ImageIndex>" + m50, 0, 1, 2147483647},
        {"one past the largest", "<ImageIndex>2147483648</ImageIndex>" + m50, 0, 1, 2147483647},
        {"the smallest", "<ImageIndex>-2147483648</ImageIndex>" + m50, 0, 1, -2147483647 - 1},
        {"below the smallest", "<ImageIndex>-99999999999</ImageIndex>" + m50, 0, 1, -2147483647 - 1},
        {"negative", "<ImageIndex>\t\n -12</ImageIndex>" + m50, 0, 1, -12},
        {"leading zeros", "<ImageIndex>0000000000000000000006</ImageIndex>" + m50, 0, 1, 6},
        {"a sign alone", "<ImageIndex>-</ImageIndex>" + m50, 0, 1, 0},
        {"two signs", "<ImageIndex>+-3</ImageIndex>" + m50, 0, 1, 0},
        {"text ends at its zero byte", std::string("<ImageIndex>1</ImageIndex>\0", 27) + m50, 0, 0, 0},
    };
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        // Starts at 9, a value no case expects, so an expected 0 proves that the call wrote it.
        ULONG is_ts = 9;
        LONG index = 0;
        // The size is passed apart from the text because one case holds a zero byte: its 27 bytes
        // are the 26 of the tag and the zero, and the marker behind them must not be found.
        EXPECT_EQ(QX_SDK_GetImageIndex(c.text.data(), static_cast<ULONG>(c.text.size()), &is_ts, &index), c.ret);
        EXPECT_EQ(is_ts, c.is_ts);
        EXPECT_EQ(index, c.index);
    }
    /* the length bounds the text: a marker beyond it is not seen */
    const std::string t = "<ImageIndex>1</ImageIndex>" + m50;
    ULONG is_ts = 9;
    LONG index = 0;
    // The text has 26 + 25 = 51 bytes. Passing 50 cuts just the closing bracket of the marker, and
    // that is enough for it not to count.
    EXPECT_EQ(QX_SDK_GetImageIndex(t.data(), static_cast<ULONG>(t.size() - 1), &is_ts, &index), 0u);
    EXPECT_EQ(is_ts, 0u);

    const auto u = [](const char *s) { return reinterpret_cast<const UCHAR *>(s); };
    // The search returns the last match, and matches may overlap: "aa" stands in "aaaa" at 0, 1
    // and 2, so the answer is 2. In "abcab" the final "ab" is too short, which leaves 0. An empty
    // pattern matches nothing.
    const struct
    {
        const char *data;
        const char *pattern;
        long offset; /* -1: none */
    } finds[] = {{"abcabc", "abc", 3}, {"abcab", "abc", 0}, {"ab", "abc", -1}, {"aaaa", "aa", 2}, {"xyz", "", -1}};
    for (const auto &f : finds)
    {
        SCOPED_TRACE(std::string(f.data) + " / " + f.pattern);
        ULONG off = 1234;
        const UCHAR *hit = QX_SDK_MemFind(u(f.data), static_cast<ULONG>(std::strlen(f.data)), u(f.pattern),
                                          static_cast<ULONG>(std::strlen(f.pattern)), &off);
        EXPECT_EQ(hit ? static_cast<long>(off) : -1, f.offset);
        if (!hit)
        {
            EXPECT_EQ(off, 1234u); /* left as it was */
        }
    }
    EXPECT_EQ(QX_SDK_MemFind(nullptr, 3, u("a"), 1, nullptr), nullptr);
    EXPECT_EQ(QX_SDK_MemFind(u("abc"), 3, nullptr, 1, nullptr), nullptr);
}

class BundleDownloadTest : public TransferTest
{
protected:
    void SetUp() override
    {
        TransferTest::SetUp();
        // Comes after the base set-up, so that the storage is installed on a device that is ready.
        stor.install(dev, cfg.user_id);
    }
    fakedev::Storage stor;
};

/* A picture-mode download stores the bundle as "car.jpg" and splits it. */
TEST_F(BundleDownloadTest, BundleIsSplitIntoPictureAndClipFiles)
{
    const std::vector<std::string> three = pictures(3);
    const std::string m50 = "<ImageType>50</ImageType>";
    // The index names picture 2, which has no bytes. The third picture keeps its number, so the
    // result is car_1 and car_3 with a gap.
    Spec zero_clip{"<ImageIndex>2</ImageIndex>" + m50, {three[0], "", three[2]}};
    // Stands in the expected maps for the whole undivided bundle, so the table need not repeat its
    // bytes; the loop below puts it in place of any file equal to the bundle.
    const std::string kBundle = "(the bundle)";
    // A lone picture takes the bundle's own name, and several get _1, _2 and so on. A bundle that
    // does not parse stays whole and the download still succeeds. A failed write gives an error,
    // keeps the bundle and leaves the files written before it. The lone picture shares its name
    // with the bundle, so it goes through car.jpg.part, which is where its blocker stands.
    const struct
    {
        const char *name;
        Spec spec;
        std::vector<std::string> blockers; /* folders standing where a file must go */
        ULONG ret;
        std::map<std::string, std::string> files;
    } cases[] = {
        {"one picture", {"", {"JPEG!"}}, {}, ERR_SDK_SUCCEED, {{"car.jpg", "JPEG!"}}},
        {"three with a clip by 50", {kIndex3, three}, {}, ERR_SDK_SUCCEED,
         {{"car_1.jpg", three[0]}, {"car_2.jpg", three[1]}, {"car_3.ts", three[2]}}},
        {"three with a clip by 51", {"<ImageIndex>3</ImageIndex><ImageType>51</ImageType>", three}, {},
         ERR_SDK_SUCCEED, {{"car_1.jpg", three[0]}, {"car_2.jpg", three[1]}, {"car_3.ts", three[2]}}},
        {"three without a clip", {"<Vehicle/>", three}, {}, ERR_SDK_SUCCEED,
         {{"car_1.jpg", three[0]}, {"car_2.jpg", three[1]}, {"car_3.jpg", three[2]}}},
        {"an empty clip gets no file", zero_clip, {}, ERR_SDK_SUCCEED,
         {{"car_1.jpg", three[0]}, {"car_3.jpg", three[2]}}},
        {"no pictures", {"<Vehicle/>", {}}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"size plus one", {"", three, 1}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"size minus one", {"", three, -1}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"bad head", {"", three, 0, 0}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"bad tail", {"", three, 0, kHead, 0}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"eleven pictures", {"", pictures(11)}, {}, ERR_SDK_SUCCEED, {{"car.jpg", kBundle}}},
        {"a picture cannot be written", {kIndex3, three}, {"car_2.jpg"}, ERR_SDK_COMMON_FAIL,
         {{"car.jpg", kBundle}, {"car_1.jpg", three[0]}, {"car_2.jpg", "/"}}},
        {"the clip cannot be written", {kIndex3, three}, {"car_3.ts"}, ERR_SDK_COMMON_FAIL,
         {{"car.jpg", kBundle}, {"car_1.jpg", three[0]}, {"car_2.jpg", three[1]}, {"car_3.ts", "/"}}},
        {"the single picture cannot be written", {"", {"JPEG!"}}, {"car.jpg.part"}, ERR_SDK_COMMON_FAIL,
         {{"car.jpg", kBundle}, {"car.jpg.part", "/"}}},
    };
    // Numbers the target folders from 0 in table order. The log check after the loop names root11,
    // the twelfth case, so a case added before that one changes the name it needs.
    int n = 0;
    for (const auto &c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string data = bundle(c.spec);
        // Every case uses the same path, so the new bundle has to replace the last one.
        stor.add_file("/pic/car", data);
        const std::string root = folder("root" + std::to_string(n++));
        for (const std::string &b : c.blockers)
            ASSERT_TRUE(tx::make_dir(root + "/" + b));
        EXPECT_EQ(QX_SDK_DownloadFileByPath(user_id.c_str(), 0, QX_SDK_DOWNLOAD_FILE, "/pic/car", root.c_str(), 0, 0),
                  c.ret);
        std::map<std::string, std::string> got;
        for (const std::string &p : tx::tree(root))
        {
            // A folder is shown as "/", which tells a blocker still in place from a file written
            // over it.
            const std::string content = tx::is_dir(root + "/" + p) ? "/" : tx::read_file(root + "/" + p);
            got[p] = content == data ? kBundle : content;
        }
        // Whole maps are compared, so a leftover bundle or partial file fails a case just as a
        // missing picture does.
        EXPECT_EQ(got, c.files);
        // Holds for the failing cases too: the save path is set with its closing separator
        // whatever the split returned.
        EXPECT_EQ(std::string(user()->szSavePath), root + tx::kSep);
    }
    EXPECT_TRUE(Sink::get().logged("Open file[" + scratch + "/root11" + tx::kSep + "car_2.jpg] failed, errno["));
}

/* The picture set through a folder download: every bundle of the folder is split. */
TEST_F(BundleDownloadTest, FolderOfBundles)
{
    stor.add_file("/pic/a", bundle({"", {"A"}}));
    stor.add_file("/pic/b", bundle({kIndex3, pictures(3)}));
    const std::string root = folder("root");
    ASSERT_EQ(QX_SDK_DownloadFileByPath(user_id.c_str(), 0, QX_SDK_DOWNLOAD_FOLDER, "/pic", root.c_str(), 0, 2),
              ERR_SDK_SUCCEED);
    // The exact set also shows that b.jpg, the bundle itself, is gone after its split, while a.jpg
    // remains as the single picture's file.
    EXPECT_EQ(tx::tree(root), (std::set<std::string>{"a.jpg", "b_1.jpg", "b_2.jpg", "b_3.ts"}));
    EXPECT_EQ(tx::read_file(root + "/a.jpg"), "A");
}
