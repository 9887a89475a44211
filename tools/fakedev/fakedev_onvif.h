/*
 * The fake camera's ONVIF side: its device, media and PTZ services, written from the
 * ONVIF service descriptions. Every request must carry a WS-Security PasswordDigest
 * that verifies with the current password of the camera's ONVIF user (a changed
 * password counts from the next request on); otherwise the answer is the ONVIF
 * NotAuthorized fault. Answers use the prefixes and the envelope of a camera (SOAP 1.2
 * by default, "tt"/"tds"/"trt"/"tptz" and "env"), with vendor extensions beside the
 * standard elements.
 *
 * Like the rest of the fake camera, nothing here shares code with the library.
 */
#ifndef QX_FAKEDEV_ONVIF_H
#define QX_FAKEDEV_ONVIF_H

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "fakedev.h"

namespace fakedev
{
/* The namespaces of the ONVIF services. */
extern const char kNsDevice[];
extern const char kNsMedia[];
extern const char kNsPtz[];
extern const char kNsSchema[];

struct OnvifUser
{
    std::string name;
    std::string password;
    std::string level; /* "Administrator", ... as the device writes it */
};

struct OnvifProfile
{
    std::string token;
    std::optional<std::string> name;
    std::optional<std::string> fixed; /* "true" / "false"; unset: no attribute */
};

struct OnvifPreset
{
    std::optional<std::string> token;
    std::optional<std::string> name;
};

/* A file of the camera's file services: one it sends (a backup file, a white list, its
 * system log) or one it received with an import. */
struct OnvifFile
{
    std::string name;       /* tt:Name */
    std::string content_id; /* the attachment's Content-ID as written on the part */
    std::string type;       /* the attachment part's Content-Type */
    std::string data;
};

/* The camera's state; every member may be changed by a test between calls (under the
 * lock taken by with()). */
struct OnvifState
{
    std::string signer = "admin";          /* the user whose digest every request must carry */
    std::vector<OnvifUser> users = {{"admin", "admin", "Administrator"}};
    std::vector<OnvifProfile> profiles = {{"tok_main", "media_profile1", "true"},
                                          {"tok_sub", "media_profile2", "false"},
                                          {"tok_third", "media_profile3", std::nullopt}};
    std::vector<OnvifPreset> presets;
    std::string stream_uri = "rtsp://127.0.0.1:554/media/video1";
    /* The body of tds:SystemDateAndTime, without the element itself. */
    std::string date_time = "<tt:DateTimeType>Manual</tt:DateTimeType><tt:DaylightSavings>false</tt:DaylightSavings>"
                            "<tt:TimeZone><tt:TZ>CST-8</tt:TZ></tt:TimeZone>"
                            "<tt:UTCDateTime><tt:Time><tt:Hour>4</tt:Hour><tt:Minute>5</tt:Minute>"
                            "<tt:Second>6</tt:Second></tt:Time><tt:Date><tt:Year>2026</tt:Year>"
                            "<tt:Month>3</tt:Month><tt:Day>1</tt:Day></tt:Date></tt:UTCDateTime>"
                            "<tt:LocalDateTime><tt:Time><tt:Hour>12</tt:Hour><tt:Minute>5</tt:Minute>"
                            "<tt:Second>6</tt:Second></tt:Time><tt:Date><tt:Year>2026</tt:Year>"
                            "<tt:Month>3</tt:Month><tt:Day>1</tt:Day></tt:Date></tt:LocalDateTime>";
    bool soap12 = true; /* answer in SOAP 1.2, else 1.1 */

    /* File services. Answers with files carry them as MTOM attachments, each referred
     * to from its element by "cid:" and its Content-ID without brackets. */
    std::vector<OnvifFile> backup_files = {{"backup.bin", "<http://tempuri@onvif.org/systembackup>",
                                            "application/octet-stream", std::string("cfg\0\x01\xff data", 12)}};
    std::vector<OnvifFile> white_list = {{"whitelist.csv", "<whitelist.csv>", "application/octet-stream",
                                          "plate,AB123\r\nplate,CD456\r\n"}};
    /* The system log: as an attachment (log_text unset), or as tt:String text. */
    OnvifFile system_log = {"", "<systemlog@camera>", "text/plain", "line 1\nline 2\n"};
    std::optional<std::string> log_text;
    /* Whether answers echo the request's user token in their header (the maker's
     * cameras do; standard ONVIF devices do not). */
    bool echo_token = false;
    std::string upload_uri = "http://127.0.0.1/onvif/firmware_upload";
    /* What each import sent ("RestoreSystem", "SetWhiteList", "UpdateSystemConfig"): its
     * backup files, each with the attachment its tt:Data refers to (an empty
     * content_id when the reference named no part of the request). */
    std::map<std::string, std::vector<OnvifFile>> received;
};

class OnvifCamera
{
public:
    /* Runs fn on the state under the camera's lock. */
    template <class F> auto with(F fn)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return fn(m_state);
    }
    OnvifState state()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_state;
    }

private:
    std::mutex m_mutex;
    OnvifState m_state;
};

/* Installs the camera's ONVIF services on the device. */
void install_onvif_service(Device &dev, std::shared_ptr<OnvifCamera> camera);
/* A camera whose one ONVIF user, an administrator, signs every request, installed on the
 * device. */
std::shared_ptr<OnvifCamera> install_onvif_camera(Device &dev, const std::string &user, const std::string &password);

/* An answer as the camera writes it: Body content in its envelope (SOAP 1.2 or 1.1),
 * with the service namespaces declared on the envelope. */
Reply onvif_reply(const std::string &body_content, bool soap12 = true);

/* The request's Body element as an outline that names each element by the conventional
 * prefix of its namespace (tds, trt, tptz, tt; "?" for another), with its attributes and
 * its text: tds:SetUser(tds:User(tt:Username=a,tt:Password=b,tt:UserLevel=User)), an
 * element with attributes tt:PanTilt[space=...,x=0.5,y=1] (attributes by name). */
std::string outline(const Request &req);
} // namespace fakedev

#endif
