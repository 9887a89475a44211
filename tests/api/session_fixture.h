/*
 * One library start and one session for a whole test suite: the fake camera, its user
 * logged in once, the camera's records and the captured log cleared before each test.
 * For the tests of departures, which drive one export at a time with answers of their own.
 */
#ifndef QX_API_SESSION_FIXTURE_H
#define QX_API_SESSION_FIXTURE_H

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"

class OneSession : public ::testing::Test
{
public:
    static void SetUpTestSuite()
    {
        QX_SDK_RegWriteLogCallBack(Sink::on_log);
        ASSERT_EQ(QX_SDK_Initiate(), ERR_SDK_SUCCEED);
        s_dev = new fakedev::Device;
        fakedev::CameraConfig cfg;
        fakedev::install_camera(*s_dev, cfg);
        QX_SDK_USER_LOGIN_INFO_S st;
        std::memset(&st, 0, sizeof st);
        std::strcpy(st.szServerIP, "127.0.0.1");
        st.usServerPort = s_dev->port();
        std::strcpy(st.szUserName, cfg.user.c_str());
        std::strcpy(st.szPassword, cfg.password.c_str());
        ASSERT_EQ(QX_SDK_Login(&st), ERR_SDK_SUCCEED);
        s_user = st.szUserID;
    }
    static void TearDownTestSuite()
    {
        QX_SDK_Logout(s_user.c_str());
        qx_test::bounded_cleanup();
        delete s_dev;
        s_dev = nullptr;
        QX_SDK_RegWriteLogCallBack(nullptr);
    }

protected:
    void SetUp() override
    {
        ASSERT_FALSE(s_user.empty()) << "no session";
        s_dev->clear();
        Sink::get().clear();
    }
    const char *user() const { return s_user.c_str(); }
    fakedev::Device &dev() { return *s_dev; }

    /* The camera answers op with the body (the Body's content). */
    void answer(const std::string &op, const std::string &body)
    {
        s_dev->on(op, [body](const fakedev::Request &) { return fakedev::Reply::soap(body); });
    }
    /* The one request of op that the camera received. */
    fakedev::Node request(const std::string &op)
    {
        std::vector<fakedev::Request> r = s_dev->requests(op);
        EXPECT_EQ(r.size(), 1u) << op;
        return r.empty() ? fakedev::Node{} : r[0].operation_node();
    }
    /* The lines logged with that exact text. */
    std::vector<LogLine> logged(const std::string &text)
    {
        std::vector<LogLine> found;
        for (const LogLine &l : Sink::get().log_lines())
            if (l.text == text)
                found.push_back(l);
        return found;
    }
    /* The line logged with that exact text, once, at level 4 with code. */
    void expect_error_line(const std::string &text, ULONG code)
    {
        std::vector<LogLine> found = logged(text);
        ASSERT_EQ(found.size(), 1u) << "expected once: \"" << text << "\"" << describe();
        EXPECT_EQ(found[0].level, 4u);
        EXPECT_EQ(found[0].code, code);
        EXPECT_EQ(found[0].file, "qx_sdk_newclient_shell");
    }
    std::string describe()
    {
        std::string s = "\nlogged:";
        for (const LogLine &l : Sink::get().log_lines())
            s += "\n  [" + std::to_string(l.level) + "/" + std::to_string(l.code) + "] \"" + l.text + "\"";
        return s;
    }

private:
    static inline fakedev::Device *s_dev = nullptr;
    static inline std::string s_user;
};

/* An XML element with its content. */
inline std::string el(const std::string &name, const std::string &content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}
inline std::string el(const std::string &name, unsigned long value)
{
    return el(name, std::to_string(value));
}

/* A caller's block of exactly n bytes on the heap, every byte fill: reading or writing
 * past it is a fault under AddressSanitizer. */
class Block
{
public:
    explicit Block(size_t n, unsigned char fill = 0xA5) : m_bytes(new unsigned char[n ? n : 1]), m_size(n)
    {
        std::memset(m_bytes.get(), fill, n);
    }
    template <class T> T *as() { return reinterpret_cast<T *>(m_bytes.get()); }
    unsigned char *bytes() { return m_bytes.get(); }
    size_t size() const { return m_size; }
    ULONG ulong_at(size_t offset) const
    {
        ULONG v;
        std::memcpy(&v, m_bytes.get() + offset, sizeof v);
        return v;
    }
    /* Every byte from offset to the end still holds fill. */
    bool untouched_from(size_t offset, unsigned char fill = 0xA5) const
    {
        for (size_t i = offset; i < m_size; ++i)
            if (m_bytes[i] != fill)
                return false;
        return true;
    }

private:
    std::unique_ptr<unsigned char[]> m_bytes;
    size_t m_size;
};

#endif
