/*
 * A scriptable fake camera for tests and examples.
 *
 * It speaks raw HTTP and XML on 127.0.0.1 and shares no code with the library's
 * generated bindings: what it checks and answers is written from the protocol's own
 * description, so a fault in the library's wire form shows up here.
 */
#ifndef QX_FAKEDEV_H
#define QX_FAKEDEV_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fakedev
{
/* ------------------------------------------------------------------------- */
/* A small XML tree, enough to check requests element by element.             */
/* ------------------------------------------------------------------------- */
struct Node
{
    std::string name;                          /* as written, prefix included */
    std::map<std::string, std::string> attrs;  /* as written */
    std::vector<Node> children;
    std::string text;                          /* character data, entities resolved */

    /* The local part of the name. */
    std::string local() const;
    /* The first child with that local name, or nullptr. */
    const Node *child(const std::string &local_name) const;
    /* The local names of the children, in order. */
    std::vector<std::string> child_names() const;
    /* The bytes of a CHAR array element: one signed item value each. */
    std::vector<int> items() const;
    /* A CHAR array element's items up to the first 0, as text. */
    std::string item_text() const;
};

/* Parses a document; throws std::runtime_error on malformed input. */
Node parse_xml(const std::string &text);

/* ------------------------------------------------------------------------- */
/* Requests and replies                                                       */
/* ------------------------------------------------------------------------- */
struct Request
{
    std::string method, target, version;
    std::vector<std::pair<std::string, std::string>> headers; /* in order, names as sent */
    std::string body;
    std::string raw;      /* every byte received */
    std::string peer;     /* the client's address */

    /* The value of a header (name compared without case), or "" when absent. */
    std::string header(const std::string &name) const;
    bool has_header(const std::string &name) const;
    /* The parsed Envelope; throws when the body is not XML. */
    Node envelope() const;
    /* The first element inside the Body ("SDK-Login"), by local name; "" if none. */
    std::string operation() const;
    /* That element. */
    Node operation_node() const;
};

struct Reply
{
    enum class Kind
    {
        Bytes,   /* send the bytes, then close */
        Silence, /* read the request, answer nothing, keep the connection open until the end */
        Close,   /* close the connection without answering */
        Drip,    /* send the bytes one at a time, drip_ms apart */
        Trickle  /* send the bytes at once, then a blank every drip_ms until the peer closes */
    };
    Kind kind = Kind::Bytes;
    std::string bytes;
    int drip_ms = 0;

    /* HTTP 200 (or status) with a SOAP 1.1 envelope around the Body content. */
    static Reply soap(const std::string &body_content, int status = 200);
    /* A SOAP 1.1 fault with the fault string. */
    static Reply fault11(const std::string &faultstring, const std::string &faultcode = "SOAP-ENV:Server");
    /* A SOAP 1.2 fault whose first-level subcode value is subcode (empty: no Subcode). */
    static Reply fault12(const std::string &subcode, const std::string &reason = "",
                         const std::string &code = "SOAP-ENV:Receiver");
    /* Raw bytes, headers and all. */
    static Reply raw(const std::string &bytes);
    static Reply silence();
    static Reply close();
    static Reply drip(const std::string &bytes, int ms);
    /* A peer that never finishes its answer but never lets a wait for it run out either:
     * head (an HTTP header, say) at once, then one blank every ms milliseconds. */
    static Reply trickle(const std::string &head, int ms);
    /* The head of an answer that trickles: an HTTP 200 header that announces a body of
     * XML which then never comes. */
    static std::string trickle_head();
};

/* The SOAP 1.1 envelope start tag with the namespace declarations the device uses. */
std::string envelope_open();
/* Escapes text for XML character data. */
std::string xml_escape(const std::string &s);
/* A CHAR[n] array element named name holding text and zeros behind it. */
std::string char_array(const std::string &name, const std::string &text, size_t n);

/* ------------------------------------------------------------------------- */
/* Plain sockets for the tests' own peers                                      */
/* ------------------------------------------------------------------------- */
/* A TCP socket bound to the port on all local addresses (listening when listen is set),
 * or -1 when the port is taken. */
int bind_tcp(uint16_t port, bool listen = false);
/* Whether a UDP socket can be bound to the port on all local addresses now (it is
 * released at once). */
bool udp_port_free(uint16_t port);
/* A TCP connection to 127.0.0.1:port, or -1; from, when given, is the local address the
 * connection comes from (any 127.0.0.x: a host other than the camera). */
int connect_local(uint16_t port, const std::string &from = "");
/* The local port that the socket is bound to, or 0. */
uint16_t local_port(int fd);
/* Closes a socket of these helpers (or one that the library handed out). */
void close_socket(int fd);
/* Sends every byte; false when the peer is gone. */
bool send_all(int fd, const char *data, size_t size);
inline bool send_all(int fd, const std::string &bytes)
{
    return send_all(fd, bytes.data(), bytes.size());
}

using Handler = std::function<Reply(const Request &)>;

class Device
{
public:
    /* Listens on 127.0.0.1 at port (0: any free port). */
    explicit Device(uint16_t port = 0);
    ~Device();
    Device(const Device &) = delete;
    Device &operator=(const Device &) = delete;

    uint16_t port() const { return m_port; }
    std::string host() const { return "127.0.0.1"; }

    /* The handler of requests whose Body element has that local name. */
    void on(const std::string &operation, Handler handler);
    /* The handler of every other request (default: a SOAP 1.1 Client fault). */
    void otherwise(Handler handler);

    /* Everything received so far, in order. */
    std::vector<Request> requests() const;
    std::vector<Request> requests(const std::string &operation) const;
    size_t count(const std::string &operation) const;
    /* Waits until at least n requests of that operation arrived. */
    bool wait_for(const std::string &operation, size_t n, std::chrono::milliseconds timeout) const;
    void clear();

    /* Takes each request slowly: at most bytes per read and a pause of ms after each read
     * (bytes 0: as fast as it comes), as a device that drains its connection only now and
     * then. */
    void take_slowly(size_t bytes, int ms);

    /* Stops answering: new connections are accepted and closed at once (a device
     * that has gone away answers nothing, a refused port answers at once). */
    void go_silent(bool silent);

private:
    void accept_loop();
    void serve(int fd, std::string peer);

    int m_listen_fd = -1;
    uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_silent{false};
    std::thread m_acceptor;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cond;
    std::map<std::string, Handler> m_handlers;
    Handler m_otherwise;
    std::vector<Request> m_requests;
    size_t m_active = 0; /* connections being served */
    std::vector<int> m_open_fds;
    size_t m_pace_bytes = 0;
    int m_pace_ms = 0;
};

/* ------------------------------------------------------------------------- */
/* The camera's own behaviour, shared by the tests and the stand-alone camera  */
/* ------------------------------------------------------------------------- */

/* The device's side of the password text coding; false when the text is not valid. */
bool decode_password(const std::string &coded, std::string *plain);

/* Installs a camera that accepts one user and answers the session operations:
 * login (checking the coded password), keep-alive, logout, capability, DDNS logout and
 * the keep-alive switch. */
struct CameraConfig
{
    std::string user = "admin";
    std::string password = "admin";
    std::string user_id = "1001";
    std::string client_ip = "127.0.0.1";
    std::string capability = "<Capability><Ptz>1</Ptz></Capability>";
};
void install_camera(Device &dev, const CameraConfig &cfg);
} // namespace fakedev

#endif
