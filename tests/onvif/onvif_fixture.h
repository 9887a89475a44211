/* Shared fixture of the ONVIF tests: the core fixture's library, callbacks and camera,
 * with the camera's ONVIF services (its ONVIF user is the session's user), a logged-in
 * session, and the checks every ONVIF request must pass on the wire. */
#ifndef QX_ONVIF_FIXTURE_H
#define QX_ONVIF_FIXTURE_H

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "fakedev_events.h"
#include "fakedev_mtom.h"
#include "fakedev_onvif.h"
#include "transfer_fixture.h"

/* A scratch folder, removed with what it holds when the holder goes; its paths are
 * written with the system's own separator. */
struct Scratch
{
    Scratch() : path(tx::make_scratch("qx_onvif_test_")) {}
    ~Scratch() { tx::remove_tree(path); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    /* A file of the folder, written with data when given. */
    std::string file(const std::string &name, const std::string *data = nullptr) const
    {
        std::string p = path + sep() + name;
        if (data)
            tx::write_file(p, *data);
        return p;
    }
    static std::string sep() { return std::string(1, static_cast<char>(std::filesystem::path::preferred_separator)); }
    std::string path;
};

/* Seconds since 1970 of a "YYYY-MM-DDThh:mm:ssZ" text (UTC), or -1 when it has another form. */
inline long long utc_seconds(const std::string &text)
{
    const std::string form = "dddd-dd-ddTdd:dd:ddZ"; /* d: a digit */
    bool ok = text.size() == form.size();
    for (size_t i = 0; ok && i < form.size(); ++i)
        ok = form[i] == 'd' ? text[i] >= '0' && text[i] <= '9' : text[i] == form[i];
    int y, mo, d, h, mi, s;
    if (!ok || std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
        return -1;
    /* the days of the civil date since 1970-01-01 */
    y -= mo <= 2;
    const long long era = y / 400, yoe = y - era * 400;
    const long long doy = (153 * (mo > 2 ? mo - 3 : mo + 9) + 2) / 5 + d - 1;
    const long long days = era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
    return days * 86400 + h * 3600 + mi * 60 + s;
}

class OnvifTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        cam = fakedev::install_onvif_camera(dev, cfg.user, cfg.password);
        user_id = login();
        dev.clear();
    }

    /* The requests of ONVIF operations received so far (the private and event ones left out). */
    std::vector<fakedev::Request> onvif_requests() const
    {
        std::vector<fakedev::Request> out;
        for (const fakedev::Request &r : dev.requests())
        {
            std::string op = r.operation();
            if (op.compare(0, 4, "SDK-") != 0 && op != "Subscribe" && op != "Unsubscribe")
                out.push_back(r);
        }
        return out;
    }
    std::vector<std::string> onvif_operations() const
    {
        std::vector<std::string> out;
        for (const fakedev::Request &r : onvif_requests())
            out.push_back(r.operation());
        return out;
    }
    /* The last request of the operation (an empty one when there is none). */
    fakedev::Request last(const std::string &op) const
    {
        std::vector<fakedev::Request> r = dev.requests(op);
        return r.empty() ? fakedev::Request() : r.back();
    }
    std::string last_outline(const std::string &op) const { return fakedev::outline(last(op)); }

    /* What a standard ONVIF device needs of a request: a SOAP 1.1 envelope, the SOAP
     * action of the service's namespace and the operation, a UsernameToken whose digest
     * verifies with the password and whose wsu:Id is the session's user ID. */
    void expect_standard(const fakedev::Request &r, const std::string &password = "admin") const
    {
        std::string op = r.operation();
        fakedev::Node env = r.envelope();
        EXPECT_EQ(env.local(), "Envelope") << op;
        std::string env_prefix = env.name.substr(0, env.name.find(':'));
        EXPECT_EQ(env.attrs.at("xmlns:" + env_prefix), "http://schemas.xmlsoap.org/soap/envelope/") << op;
        /* a request with attachments: MTOM, the envelope's part of the SOAP 1.1 type */
        std::string type = r.header("Content-Type");
        bool mtom = type.compare(0, 17, "multipart/related") == 0;
        if (mtom)
            EXPECT_EQ(fakedev::header_param(type, "start-info"), "text/xml") << op << " " << type;
        else
            EXPECT_EQ(type.compare(0, 8, "text/xml"), 0) << op << " " << type;
        std::string element = fakedev::outline(r);
        std::string service = element.substr(0, element.find(':'));
        std::string ns = service == "tds" ? fakedev::kNsDevice : service == "trt" ? fakedev::kNsMedia
                         : service == "tptz" ? fakedev::kNsPtz : "?";
        EXPECT_EQ(r.header("SOAPAction"), "\"" + ns + "/" + op + "\"") << op;
        fakedev::TokenCheck t = fakedev::check_password_digest(r, cfg.user, password);
        EXPECT_TRUE(t.ok) << op << ": " << t.why;
        EXPECT_EQ(t.id, user_id) << op;
        /* the token's time is UTC, the clock the device compares it with */
        const fakedev::Node *token = t.ok ? env.child("Header")->child("Security")->child("UsernameToken") : nullptr;
        if (token)
        {
            const std::string created = token->child("Created")->text;
            const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            const long long at = utc_seconds(created);
            EXPECT_TRUE(at >= 0 && at <= now + 1 && at >= now - 120) << op << ": created " << created;
        }
    }

    std::shared_ptr<fakedev::OnvifCamera> cam;
    std::string user_id;
};

#endif
