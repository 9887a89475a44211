/*
 * The library's limits and fixed values, each in one place: the local port scopes, the
 * sizes of its tables and of what it reads, its time-outs and pauses, and the password
 * text coding that it shares with the device. The fake camera (tools/fakedev) reads the
 * same header, so that the two cannot drift apart.
 *
 * Each limit is a default that a build may override with a definition of its QX_ name
 * (-DQX_MAX_USERS=64, given to the whole build so that the library, the fake camera and
 * the tests agree); its bounds are checked here at compile time. The values without a
 * QX_ name are fixed by the protocol or by the table they size, and are not overridden.
 *
 * Plain C++ with no other include: every layer of the library and every tool may read it.
 */
#ifndef QX_LIMITS_H
#define QX_LIMITS_H

#include <cstddef>

/* ------------------------------------------------------------------------- */
/* Local ports                                                               */
/* ------------------------------------------------------------------------- */

/* The first port of the first local port scope. */
#ifndef QX_PORT_SCOPE_FIRST
#define QX_PORT_SCOPE_FIRST 50000
#endif
/* The ports of one scope. */
#ifndef QX_PORT_SCOPE_SIZE
#define QX_PORT_SCOPE_SIZE 1000
#endif
/* The device's port for the upgrade progress and the rest of an upgrade after a time-out. */
#ifndef QX_UPGRADE_DEVICE_PORT
#define QX_UPGRADE_DEVICE_PORT 82
#endif
/* The device's port for the private protocol when the login names none. */
#ifndef QX_DEFAULT_DEVICE_PORT
#define QX_DEFAULT_DEVICE_PORT 81
#endif
/* The RTSP port of a stream address that names none and has no port mapping. */
#ifndef QX_DEFAULT_RTSP_PORT
#define QX_DEFAULT_RTSP_PORT 554
#endif

/* ------------------------------------------------------------------------- */
/* Tables                                                                    */
/* ------------------------------------------------------------------------- */

/* Entries of the session table: at most this many sessions at once. */
#ifndef QX_MAX_USERS
#define QX_MAX_USERS 256
#endif
/* Event subscriptions of one session. */
#ifndef QX_MAX_SUBSCRIPTIONS
#define QX_MAX_SUBSCRIPTIONS 5
#endif
/* The layers above the core that may register their start, stop and session hooks. */
#ifndef QX_MAX_LAYERS
#define QX_MAX_LAYERS 8
#endif
/* Files of one firmware or module package (the accepted files and the list file). */
#ifndef QX_UPGRADE_MAX_FILES
#define QX_UPGRADE_MAX_FILES 4
#endif
/* The pictures of one picture bundle; a bundle with more is refused and kept. */
#ifndef QX_MAX_BUNDLE_PICTURES
#define QX_MAX_BUNDLE_PICTURES 10
#endif

/* ------------------------------------------------------------------------- */
/* Time-outs, in seconds                                                     */
/* ------------------------------------------------------------------------- */

/* Every socket operation of a device call unless the call says otherwise. */
#ifndef QX_DEFAULT_TIMEOUT
#define QX_DEFAULT_TIMEOUT 40
#endif
/* The connect of a login. */
#ifndef QX_LOGIN_CONNECT_TIMEOUT
#define QX_LOGIN_CONNECT_TIMEOUT 5
#endif
/* The connect of a logout, after a login or a failed one. */
#ifndef QX_LOGOUT_CONNECT_TIMEOUT
#define QX_LOGOUT_CONNECT_TIMEOUT 3
#endif
/* Every socket operation of one keep-alive. */
#ifndef QX_KEEPALIVE_TIMEOUT
#define QX_KEEPALIVE_TIMEOUT 5
#endif
/* Each cancellation of a subscription at logout. */
#ifndef QX_LOGOUT_UNSUBSCRIBE_TIMEOUT
#define QX_LOGOUT_UNSUBSCRIBE_TIMEOUT 2
#endif
/* The event server's accept, after which it looks for a stop request. */
#ifndef QX_EVENT_ACCEPT_TIMEOUT
#define QX_EVENT_ACCEPT_TIMEOUT 1
#endif
/* The whole of one request to the event server. */
#ifndef QX_EVENT_REQUEST_TIMEOUT
#define QX_EVENT_REQUEST_TIMEOUT QX_DEFAULT_TIMEOUT
#endif
/* The receive of the slow reads: the analysis lists and rules, the custom analysis
 * configuration and the sensor hub's port. */
#ifndef QX_SLOW_READ_TIMEOUT
#define QX_SLOW_READ_TIMEOUT 20
#endif
/* The receive and send of the video input mode's Set. */
#ifndef QX_VIDEO_IN_MODE_TIMEOUT
#define QX_VIDEO_IN_MODE_TIMEOUT 30
#endif
/* The receive and send of a file search, the record-time search and a file download. */
#ifndef QX_FILE_TIMEOUT
#define QX_FILE_TIMEOUT 60
#endif
/* The receive and send of a record download. */
#ifndef QX_RECORD_DOWNLOAD_TIMEOUT
#define QX_RECORD_DOWNLOAD_TIMEOUT 1000
#endif
/* The receive and send of a file sent to the device: a labelled file, each upgrade file. */
#ifndef QX_FILE_SEND_TIMEOUT
#define QX_FILE_SEND_TIMEOUT 10
#endif
/* The receive and send of the ONVIF configuration and white-list transfers. */
#ifndef QX_ONVIF_FILE_TIMEOUT
#define QX_ONVIF_FILE_TIMEOUT 60
#endif
/* The receive and send of the ONVIF update configuration's import. */
#ifndef QX_ONVIF_UPDATE_CONFIG_TIMEOUT
#define QX_ONVIF_UPDATE_CONFIG_TIMEOUT 120
#endif
/* The receive and send of the ONVIF system log's export. */
#ifndef QX_ONVIF_SYSTEM_LOG_TIMEOUT
#define QX_ONVIF_SYSTEM_LOG_TIMEOUT 200
#endif

/* ------------------------------------------------------------------------- */
/* Intervals and pauses, in milliseconds                                     */
/* ------------------------------------------------------------------------- */

/* The wait between two keep-alive sweeps. */
#ifndef QX_KEEPALIVE_INTERVAL_MS
#define QX_KEEPALIVE_INTERVAL_MS 10000
#endif
/* The keep-alive failures in a row that end a session. */
#ifndef QX_KEEPALIVE_MAX_FAILURES
#define QX_KEEPALIVE_MAX_FAILURES 3
#endif
/* The start's wait for the event server to listen. */
#ifndef QX_EVENT_SERVER_READY_WAIT_MS
#define QX_EVENT_SERVER_READY_WAIT_MS 2000
#endif
/* The event server's pause after an accept that failed other than by its time-out. */
#ifndef QX_EVENT_ACCEPT_ERROR_PAUSE_MS
#define QX_EVENT_ACCEPT_ERROR_PAUSE_MS 100
#endif
/* One round of the watchdogs of the upgrades and of the record download. */
#ifndef QX_WATCHDOG_ROUND_MS
#define QX_WATCHDOG_ROUND_MS 1000
#endif
/* The watchdog's rounds before an upgrade is given up. */
#ifndef QX_UPGRADE_WATCHDOG_ROUNDS
#define QX_UPGRADE_WATCHDOG_ROUNDS 300
#endif
/* The watchdog's rounds before a record download is given up. */
#ifndef QX_RECORD_WATCHDOG_ROUNDS
#define QX_RECORD_WATCHDOG_ROUNDS 1200
#endif
/* The pause between the device's acknowledgement of an upgrade and the first file. */
#ifndef QX_UPGRADE_NOTIFY_PAUSE_MS
#define QX_UPGRADE_NOTIFY_PAUSE_MS 2000
#endif
/* The pauses of the upgrade's file loop: after each send, and again before the next file. */
#ifndef QX_UPGRADE_FILE_PAUSE_MS
#define QX_UPGRADE_FILE_PAUSE_MS 10
#endif
/* The pause after each file of a folder downloaded by path. */
#ifndef QX_PATH_FILE_PAUSE_MS
#define QX_PATH_FILE_PAUSE_MS 10
#endif
/* One slice of the trap wait, after which a relayed trap is looked at. */
#ifndef QX_TRAP_WAIT_SLICE_MS
#define QX_TRAP_WAIT_SLICE_MS 2000
#endif
/* How often a stoppable wait (a service thread's device call, the trap wait) looks
 * whether its stop has come. */
#ifndef QX_STOP_POLL_MS
#define QX_STOP_POLL_MS 100
#endif

/* ------------------------------------------------------------------------- */
/* Sizes, in bytes                                                           */
/* ------------------------------------------------------------------------- */

/* The most a private answer of the device may hold. */
#ifndef QX_MAX_ANSWER_BYTES
#define QX_MAX_ANSWER_BYTES (64u * 1024u * 1024u)
#endif
/* The most one request to the event server may hold, stated or sent. */
#ifndef QX_MAX_EVENT_REQUEST_BYTES
#define QX_MAX_EVENT_REQUEST_BYTES (1024u * 1024u)
#endif
/* The event server's listen backlog. */
#ifndef QX_EVENT_LISTEN_BACKLOG
#define QX_EVENT_LISTEN_BACKLOG 100
#endif
/* The event server's tries for a port that it can bind. */
#ifndef QX_EVENT_BIND_TRIES
#define QX_EVENT_BIND_TRIES 10
#endif
/* The receive buffer of the trap wait: a longer datagram is dropped. */
#ifndef QX_TRAP_BUFFER_BYTES
#define QX_TRAP_BUFFER_BYTES 512
#endif
/* One block of a file transfer between the socket and the file (one block per transfer). */
#ifndef QX_TRANSFER_BLOCK_BYTES
#define QX_TRANSFER_BLOCK_BYTES (1024u * 1024u)
#endif
/* The stdio buffer (own storage) of a file that an attachment is written to or read from. */
#ifndef QX_TRANSFER_FILE_BUFFER_BYTES
#define QX_TRANSFER_FILE_BUFFER_BYTES (64u * 1024u)
#endif
/* The block in which the platform layer copies, digests, packs and unpacks files. */
#ifndef QX_FILE_BLOCK_BYTES
#define QX_FILE_BLOCK_BYTES (64u * 1024u)
#endif
/* The stack of every thread the library starts (the SOAP contexts are large). */
#ifndef QX_THREAD_STACK_BYTES
#define QX_THREAD_STACK_BYTES (1024u * 1024u)
#endif
/* A formatted log line, its terminator included. */
#ifndef QX_LOG_LINE_BYTES
#define QX_LOG_LINE_BYTES 1024
#endif

namespace qx
{
/* ------------------------------------------------------------------------- */
/* Local ports                                                               */
/* ------------------------------------------------------------------------- */

/* The local port scopes: kPortScopeCount ranges of kPortScopeSize ports, the first
 * beginning at kPortScopeFirst. A port is asked for by the first port of its scope. */
constexpr unsigned kPortScopeFirst = QX_PORT_SCOPE_FIRST;
constexpr unsigned kPortScopeSize = QX_PORT_SCOPE_SIZE;
/* Fixed: the first two scopes serve the exports' callers, the other three are below. */
constexpr unsigned kPortScopeCount = 5;
static_assert(kPortScopeFirst >= 1024 && kPortScopeSize >= 10 &&
                  kPortScopeFirst + kPortScopeCount * kPortScopeSize - 1 <= 65535,
              "QX_PORT_SCOPE_FIRST, QX_PORT_SCOPE_SIZE: five scopes of unprivileged ports");
/* The scope of the event server's listening port. */
constexpr unsigned kEventServerScope = kPortScopeFirst + 2 * kPortScopeSize;
/* The scope of the local port announced for voice talk and broadcast. */
constexpr unsigned kVoiceScope = kPortScopeFirst + 3 * kPortScopeSize;
/* The scope of the UDP port on which an upgrade waits for the device's result trap. */
constexpr unsigned kUpgradeTrapScope = kPortScopeFirst + 4 * kPortScopeSize;
constexpr unsigned short kUpgradeDevicePort = QX_UPGRADE_DEVICE_PORT;
static_assert(QX_UPGRADE_DEVICE_PORT >= 1 && QX_UPGRADE_DEVICE_PORT <= 65535, "QX_UPGRADE_DEVICE_PORT: a port");
constexpr unsigned short kDefaultDevicePort = QX_DEFAULT_DEVICE_PORT;
static_assert(QX_DEFAULT_DEVICE_PORT >= 1 && QX_DEFAULT_DEVICE_PORT <= 65535, "QX_DEFAULT_DEVICE_PORT: a port");
constexpr unsigned short kDefaultRtspPort = QX_DEFAULT_RTSP_PORT;
static_assert(QX_DEFAULT_RTSP_PORT >= 1 && QX_DEFAULT_RTSP_PORT <= 65535, "QX_DEFAULT_RTSP_PORT: a port");

/* ------------------------------------------------------------------------- */
/* Tables                                                                    */
/* ------------------------------------------------------------------------- */

constexpr int kMaxUsers = QX_MAX_USERS;
static_assert(kMaxUsers >= 1 && kMaxUsers <= 4096, "QX_MAX_USERS: 1 to 4096 sessions");
constexpr int kMaxSubscriptions = QX_MAX_SUBSCRIPTIONS;
static_assert(kMaxSubscriptions >= 1 && kMaxSubscriptions <= 64, "QX_MAX_SUBSCRIPTIONS: 1 to 64 a session");
constexpr size_t kMaxLayers = QX_MAX_LAYERS;
static_assert(kMaxLayers >= 1 && kMaxLayers <= 64, "QX_MAX_LAYERS: 1 to 64 layers");
constexpr unsigned kUpgradeMaxFiles = QX_UPGRADE_MAX_FILES;
static_assert(kUpgradeMaxFiles >= 2 && kUpgradeMaxFiles <= 64, "QX_UPGRADE_MAX_FILES: 2 to 64 files");
constexpr unsigned kMaxBundlePictures = QX_MAX_BUNDLE_PICTURES;
static_assert(kMaxBundlePictures >= 1 && kMaxBundlePictures <= 256, "QX_MAX_BUNDLE_PICTURES: 1 to 256");
/* Fixed by the login record: the most characters of a user ID that the library stores
 * (its field holds 48 bytes). */
constexpr size_t kUserIdMaxLen = 47;

/* ------------------------------------------------------------------------- */
/* Time-outs, in seconds                                                     */
/* ------------------------------------------------------------------------- */

constexpr int kDefaultTimeoutSeconds = QX_DEFAULT_TIMEOUT;
static_assert(kDefaultTimeoutSeconds >= 1 && kDefaultTimeoutSeconds <= 3600, "QX_DEFAULT_TIMEOUT: 1 s to 1 h");
constexpr int kLoginConnectTimeout = QX_LOGIN_CONNECT_TIMEOUT;
static_assert(kLoginConnectTimeout >= 1 && kLoginConnectTimeout <= 3600, "QX_LOGIN_CONNECT_TIMEOUT: 1 s to 1 h");
constexpr int kLogoutConnectTimeout = QX_LOGOUT_CONNECT_TIMEOUT;
static_assert(kLogoutConnectTimeout >= 1 && kLogoutConnectTimeout <= 3600, "QX_LOGOUT_CONNECT_TIMEOUT: 1 s to 1 h");
constexpr int kKeepAliveTimeout = QX_KEEPALIVE_TIMEOUT;
static_assert(kKeepAliveTimeout >= 1 && kKeepAliveTimeout <= 3600, "QX_KEEPALIVE_TIMEOUT: 1 s to 1 h");
constexpr int kLogoutUnsubscribeTimeout = QX_LOGOUT_UNSUBSCRIBE_TIMEOUT;
static_assert(kLogoutUnsubscribeTimeout >= 1 && kLogoutUnsubscribeTimeout <= 3600,
              "QX_LOGOUT_UNSUBSCRIBE_TIMEOUT: 1 s to 1 h");
constexpr int kEventAcceptTimeout = QX_EVENT_ACCEPT_TIMEOUT;
static_assert(kEventAcceptTimeout >= 1 && kEventAcceptTimeout <= 60, "QX_EVENT_ACCEPT_TIMEOUT: 1 s to 1 min");
constexpr int kEventRequestTimeout = QX_EVENT_REQUEST_TIMEOUT;
static_assert(kEventRequestTimeout >= 1 && kEventRequestTimeout <= 3600, "QX_EVENT_REQUEST_TIMEOUT: 1 s to 1 h");
constexpr int kSlowReadTimeout = QX_SLOW_READ_TIMEOUT;
static_assert(kSlowReadTimeout >= 1 && kSlowReadTimeout <= 3600, "QX_SLOW_READ_TIMEOUT: 1 s to 1 h");
constexpr int kVideoInModeTimeout = QX_VIDEO_IN_MODE_TIMEOUT;
static_assert(kVideoInModeTimeout >= 1 && kVideoInModeTimeout <= 3600, "QX_VIDEO_IN_MODE_TIMEOUT: 1 s to 1 h");
constexpr int kFileTimeout = QX_FILE_TIMEOUT;
static_assert(kFileTimeout >= 1 && kFileTimeout <= 86400, "QX_FILE_TIMEOUT: 1 s to 1 day");
constexpr int kRecordDownloadTimeout = QX_RECORD_DOWNLOAD_TIMEOUT;
static_assert(kRecordDownloadTimeout >= 1 && kRecordDownloadTimeout <= 86400,
              "QX_RECORD_DOWNLOAD_TIMEOUT: 1 s to 1 day");
constexpr int kFileSendTimeout = QX_FILE_SEND_TIMEOUT;
static_assert(kFileSendTimeout >= 1 && kFileSendTimeout <= 86400, "QX_FILE_SEND_TIMEOUT: 1 s to 1 day");
constexpr int kOnvifFileTimeout = QX_ONVIF_FILE_TIMEOUT;
static_assert(kOnvifFileTimeout >= 1 && kOnvifFileTimeout <= 86400, "QX_ONVIF_FILE_TIMEOUT: 1 s to 1 day");
constexpr int kOnvifUpdateConfigTimeout = QX_ONVIF_UPDATE_CONFIG_TIMEOUT;
static_assert(kOnvifUpdateConfigTimeout >= 1 && kOnvifUpdateConfigTimeout <= 86400,
              "QX_ONVIF_UPDATE_CONFIG_TIMEOUT: 1 s to 1 day");
constexpr int kOnvifSystemLogTimeout = QX_ONVIF_SYSTEM_LOG_TIMEOUT;
static_assert(kOnvifSystemLogTimeout >= 1 && kOnvifSystemLogTimeout <= 86400,
              "QX_ONVIF_SYSTEM_LOG_TIMEOUT: 1 s to 1 day");

/* ------------------------------------------------------------------------- */
/* Intervals and pauses, in milliseconds                                     */
/* ------------------------------------------------------------------------- */

constexpr unsigned kKeepAliveIntervalMs = QX_KEEPALIVE_INTERVAL_MS;
static_assert(kKeepAliveIntervalMs >= 100 && kKeepAliveIntervalMs <= 3600000,
              "QX_KEEPALIVE_INTERVAL_MS: 0.1 s to 1 h");
constexpr unsigned kKeepAliveMaxFailures = QX_KEEPALIVE_MAX_FAILURES;
static_assert(kKeepAliveMaxFailures >= 1 && kKeepAliveMaxFailures <= 100, "QX_KEEPALIVE_MAX_FAILURES: 1 to 100");
constexpr unsigned kEventServerReadyWaitMs = QX_EVENT_SERVER_READY_WAIT_MS;
static_assert(kEventServerReadyWaitMs >= 1 && kEventServerReadyWaitMs <= 60000,
              "QX_EVENT_SERVER_READY_WAIT_MS: 1 ms to 1 min");
constexpr unsigned kEventAcceptErrorPauseMs = QX_EVENT_ACCEPT_ERROR_PAUSE_MS;
static_assert(kEventAcceptErrorPauseMs >= 1 && kEventAcceptErrorPauseMs <= 10000,
              "QX_EVENT_ACCEPT_ERROR_PAUSE_MS: 1 ms to 10 s");
constexpr unsigned kWatchdogRoundMs = QX_WATCHDOG_ROUND_MS;
static_assert(kWatchdogRoundMs >= 10 && kWatchdogRoundMs <= 60000, "QX_WATCHDOG_ROUND_MS: 10 ms to 1 min");
constexpr unsigned kUpgradeWatchdogRounds = QX_UPGRADE_WATCHDOG_ROUNDS;
static_assert(kUpgradeWatchdogRounds >= 1 && kUpgradeWatchdogRounds <= 1000000,
              "QX_UPGRADE_WATCHDOG_ROUNDS: 1 to a million");
constexpr unsigned kRecordWatchdogRounds = QX_RECORD_WATCHDOG_ROUNDS;
static_assert(kRecordWatchdogRounds >= 1 && kRecordWatchdogRounds <= 1000000,
              "QX_RECORD_WATCHDOG_ROUNDS: 1 to a million");
constexpr unsigned kUpgradeNotifyPauseMs = QX_UPGRADE_NOTIFY_PAUSE_MS;
static_assert(kUpgradeNotifyPauseMs <= 60000, "QX_UPGRADE_NOTIFY_PAUSE_MS: at most 1 min");
constexpr unsigned kUpgradeFilePauseMs = QX_UPGRADE_FILE_PAUSE_MS;
static_assert(kUpgradeFilePauseMs <= 10000, "QX_UPGRADE_FILE_PAUSE_MS: at most 10 s");
constexpr unsigned kPathFilePauseMs = QX_PATH_FILE_PAUSE_MS;
static_assert(kPathFilePauseMs <= 10000, "QX_PATH_FILE_PAUSE_MS: at most 10 s");
constexpr int kTrapWaitSliceMs = QX_TRAP_WAIT_SLICE_MS;
static_assert(kTrapWaitSliceMs >= 100 && kTrapWaitSliceMs <= 60000, "QX_TRAP_WAIT_SLICE_MS: 0.1 s to 1 min");
constexpr int kStopPollMs = QX_STOP_POLL_MS;
static_assert(kStopPollMs >= 1 && kStopPollMs <= 1000 && kStopPollMs <= kTrapWaitSliceMs,
              "QX_STOP_POLL_MS: 1 ms to 1 s, within a slice of the trap wait");

/* ------------------------------------------------------------------------- */
/* Sizes, in bytes                                                           */
/* ------------------------------------------------------------------------- */

constexpr size_t kMaxAnswerBytes = QX_MAX_ANSWER_BYTES;
static_assert(kMaxAnswerBytes >= 64u * 1024u && kMaxAnswerBytes <= 1024u * 1024u * 1024u,
              "QX_MAX_ANSWER_BYTES: 64 KiB to 1 GiB");
constexpr size_t kMaxEventRequestBytes = QX_MAX_EVENT_REQUEST_BYTES;
static_assert(kMaxEventRequestBytes >= 4096 && kMaxEventRequestBytes <= 64u * 1024u * 1024u,
              "QX_MAX_EVENT_REQUEST_BYTES: 4 KiB to 64 MiB");
constexpr int kEventListenBacklog = QX_EVENT_LISTEN_BACKLOG;
static_assert(kEventListenBacklog >= 1 && kEventListenBacklog <= 4096, "QX_EVENT_LISTEN_BACKLOG: 1 to 4096");
constexpr int kEventBindTries = QX_EVENT_BIND_TRIES;
static_assert(kEventBindTries >= 1 && kEventBindTries <= 1000, "QX_EVENT_BIND_TRIES: 1 to 1000");
constexpr size_t kTrapBufferBytes = QX_TRAP_BUFFER_BYTES;
static_assert(kTrapBufferBytes >= 64 && kTrapBufferBytes <= 65536, "QX_TRAP_BUFFER_BYTES: 64 B to 64 KiB");
constexpr size_t kTransferBlockBytes = QX_TRANSFER_BLOCK_BYTES;
static_assert(kTransferBlockBytes >= 4096 && kTransferBlockBytes <= 64u * 1024u * 1024u,
              "QX_TRANSFER_BLOCK_BYTES: 4 KiB to 64 MiB");
constexpr size_t kTransferFileBufferBytes = QX_TRANSFER_FILE_BUFFER_BYTES;
static_assert(kTransferFileBufferBytes >= 512 && kTransferFileBufferBytes <= 64u * 1024u * 1024u,
              "QX_TRANSFER_FILE_BUFFER_BYTES: 512 B to 64 MiB");
constexpr size_t kFileBlockBytes = QX_FILE_BLOCK_BYTES;
static_assert(kFileBlockBytes >= 512 && kFileBlockBytes <= 64u * 1024u * 1024u,
              "QX_FILE_BLOCK_BYTES: 512 B to 64 MiB");
constexpr size_t kThreadStackBytes = QX_THREAD_STACK_BYTES;
static_assert(kThreadStackBytes >= 256u * 1024u && kThreadStackBytes <= 64u * 1024u * 1024u,
              "QX_THREAD_STACK_BYTES: 256 KiB to 64 MiB");
constexpr size_t kLogLineBytes = QX_LOG_LINE_BYTES;
static_assert(kLogLineBytes >= 64 && kLogLineBytes <= 65536, "QX_LOG_LINE_BYTES: 64 B to 64 KiB");

/* ------------------------------------------------------------------------- */
/* The password text coding shared with the device (fixed)                   */
/* ------------------------------------------------------------------------- */

/* Two characters a byte, each four bits of (byte XOR key) as kPasswordCodeBase + value *
 * kPasswordCodeStep; the key starts at kPasswordCodeKey and is complemented after every
 * byte. An empty password travels as kEmptyPasswordMarker. */
constexpr unsigned char kPasswordCodeKey = 0x5A;
constexpr char kPasswordCodeBase = 'a';
constexpr int kPasswordCodeStep = 1;
constexpr char kEmptyPasswordMarker[] = "voidentryxyz";
/* The decoding's output buffer, terminator included. */
constexpr size_t kPasswordDecodedMax = 36;
} // namespace qx

#endif
