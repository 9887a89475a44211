/* Shared fixture of the ONVIF tests: the core fixture's library, callbacks and camera,
 * with the camera's ONVIF services (its ONVIF user is the session's user), a logged-in
 * session, and the checks every ONVIF request must pass on the wire. */
#ifndef QX_ONVIF_FIXTURE_H
#define QX_ONVIF_FIXTURE_H

#include <memory>
#include <string>
#include <vector>

#include "core_fixture.h"
#include "fakedev_events.h"
#include "fakedev_mtom.h"
#include "fakedev_onvif.h"
#include "transfer_fixture.h"

/* A scratch folder, removed with what it holds when the holder goes. */
struct Scratch
{
    Scratch() : path(tx::make_scratch("qx_onvif_test_")) {}
    ~Scratch() { tx::remove_tree(path); }
    Scratch(const Scratch &) = delete;
    Scratch &operator=(const Scratch &) = delete;
    /* A file of the folder, written with data when given. */
    std::string file(const std::string &name, const std::string *data = nullptr) const
    {
        std::string p = path + "/" + name;
        if (data)
            tx::write_file(p, *data);
        return p;
    }
    std::string path;
};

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
    }

    std::shared_ptr<fakedev::OnvifCamera> cam;
    std::string user_id;
};

#endif
