/*
 * The fake camera's event side: its WS-BaseNotification service (Subscribe and
 * Unsubscribe, each checked for a WS-Security PasswordDigest that the camera verifies
 * with its own SHA-1), and the camera as a notification producer: Notify messages
 * written from the ONVIF event description and posted to the library's event server
 * over one connection each, and connections that stall.
 *
 * Like the rest of the fake camera, nothing here shares code with the library.
 */
#ifndef QX_FAKEDEV_EVENTS_H
#define QX_FAKEDEV_EVENTS_H

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fakedev.h"

namespace fakedev
{
/* The two topic dialects of the camera's event service. */
extern const char kAlarmDialect[];
extern const char kStatusDialect[];

/* ------------------------------------------------------------------------- */
/* WS-Security                                                                */
/* ------------------------------------------------------------------------- */

/* What the camera found in a request's UsernameToken. */
struct TokenCheck
{
    bool ok = false;
    std::string why;      /* why it failed */
    std::string username; /* as sent */
    std::string id;       /* its wsu:Id */
};

/* Checks the request's wsse:Security/wsse:UsernameToken: the user name, and a
 * PasswordDigest Base64(SHA-1(nonce + created + password)) over the nonce and creation
 * time it carries. */
TokenCheck check_password_digest(const Request &req, const std::string &user, const std::string &password);

/* Base64 of SHA-1(nonce bytes + created + password), as a sender computes it. */
std::string password_digest(const std::string &nonce_bytes, const std::string &created, const std::string &password);

/* ------------------------------------------------------------------------- */
/* The event service                                                          */
/* ------------------------------------------------------------------------- */

struct EventServiceConfig
{
    std::string user = "admin";
    std::string password = "admin";
    /* The subscription addresses handed out: this text followed by 1, 2, ... ("" : the
     * camera's own "http://127.0.0.1:<port>/onvif/Events/SubManager?Idx="). */
    std::string address_prefix;
};

/* Answers "Subscribe" with a new subscription address and "Unsubscribe" with its
 * answer, both only for a valid PasswordDigest (else an ONVIF NotAuthorized fault). */
void install_event_service(Device &dev, const EventServiceConfig &cfg = EventServiceConfig());

/* The Body content of the answers. */
std::string subscribe_response(const std::string &address);
std::string unsubscribe_response();
/* An ONVIF fault (SOAP 1.2, Sender) with its first-level subcode and, when not empty, a
 * second-level subcode; the "ter" prefix is declared, and so is extra_xmlns if given. */
Reply onvif_fault(const std::string &subcode, const std::string &subcode2 = "", const std::string &extra_xmlns = "");

/* ------------------------------------------------------------------------- */
/* Notifications                                                              */
/* ------------------------------------------------------------------------- */

/* A tt:SimpleItem; a missing attribute is left out. */
struct Item
{
    std::optional<std::string> name;
    std::optional<std::string> value;
};

/* One wsnt:NotificationMessage. Every part that is unset is left out. */
struct NotifyMessage
{
    std::optional<std::string> address;  /* wsnt:SubscriptionReference/wsa:Address */
    std::optional<std::string> dialect;  /* wsnt:Topic/@Dialect */
    std::optional<std::string> topic;    /* wsnt:Topic text */
    std::optional<std::string> utc_time; /* tt:Message/@UtcTime */
    std::optional<std::vector<Item>> source;
    std::optional<std::vector<Item>> data;
    bool has_message = true;             /* wsnt:Message/tt:Message */
};

/* A status message for the subscription at address: the topic and the source values. */
NotifyMessage status_message(const std::string &address, const std::string &topic,
                             const std::vector<std::string> &values);
/* An alarm message: the topic, the source values and, when given, the data items. */
NotifyMessage alarm_message(const std::string &address, const std::string &topic,
                            const std::vector<std::string> &values, const std::vector<Item> &data = {});

/* The XML of a message, and a whole Notify envelope (SOAP 1.2, with the WS-Addressing
 * Action and To that cameras send with mustUnderstand). */
std::string notification_xml(const NotifyMessage &msg);
std::string notify_envelope(const std::vector<NotifyMessage> &msgs);
/* Any Body content in the same envelope. */
std::string soap12_envelope(const std::string &body_content);

/* What came back from one post. */
struct PostResult
{
    bool connected = false;
    bool closed = false;    /* the peer closed the connection (else the time ran out) */
    int status = 0;         /* the HTTP status; 0 when the connection closed without an answer */
    std::string response;   /* every byte received */
    std::chrono::milliseconds elapsed{0};
};

/* The bytes of an HTTP POST of the envelope to 127.0.0.1:port (request line, headers, body). */
std::string post_request(uint16_t port, const std::string &envelope);
/* Connects to 127.0.0.1:port (from the local address from, when given), posts the
 * envelope and reads until the peer closes (or the time runs out). */
PostResult post_soap(uint16_t port, const std::string &envelope,
                     std::chrono::milliseconds timeout = std::chrono::milliseconds(5000), const std::string &from = "");
/* The same with the bytes sent exactly as given (request line and headers included). */
PostResult post_raw(uint16_t port, const std::string &bytes,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(5000), const std::string &from = "");

/* A connection (from the local address from, when given) that sends the first bytes of
 * a request and then nothing, until it is released or destroyed. */
class StalledConnection
{
public:
    explicit StalledConnection(uint16_t port, const std::string &first_bytes = "POST / HTTP/1.1\r\n",
                               const std::string &from = "");
    ~StalledConnection();
    StalledConnection(const StalledConnection &) = delete;
    StalledConnection &operator=(const StalledConnection &) = delete;

    bool connected() const { return m_fd >= 0; }
    /* Waits up to timeout for the peer to close the connection; true when it did. */
    bool closed_by_peer(std::chrono::milliseconds timeout) const;
    /* Closes the connection. */
    void release();

private:
    int m_fd = -1;
};
} // namespace fakedev

#endif
