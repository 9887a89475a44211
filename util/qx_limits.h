/*
 * The library's limits and fixed values, each in one place: the local port scopes, the
 * sizes of its tables and of what it reads, its time-outs, and the password text coding
 * that it shares with the device. The fake camera (tools/fakedev) reads the same header,
 * so that the two cannot drift apart.
 *
 * Plain C++ with no other include: every layer of the library and every tool may read it.
 */
#ifndef QX_LIMITS_H
#define QX_LIMITS_H

#include <cstddef>

namespace qx
{
/* ------------------------------------------------------------------------- */
/* Local ports                                                               */
/* ------------------------------------------------------------------------- */

/* The local port scopes: kPortScopeCount ranges of kPortScopeSize ports, the first
 * beginning at kPortScopeFirst. A port is asked for by the first port of its scope. */
constexpr unsigned kPortScopeFirst = 50000;
constexpr unsigned kPortScopeSize = 1000;
constexpr unsigned kPortScopeCount = 5;
/* The scope of the event server's listening port. */
constexpr unsigned kEventServerScope = 52000;
/* The scope of the UDP port on which an upgrade waits for the device's result trap. */
constexpr unsigned kUpgradeTrapScope = 54000;
/* The device's port for the upgrade progress and, once a file send of a firmware upgrade
 * has timed out, for the rest of that upgrade. */
constexpr unsigned short kUpgradeDevicePort = 82;

/* ------------------------------------------------------------------------- */
/* Sessions and subscriptions                                                */
/* ------------------------------------------------------------------------- */

/* Entries of the session table: at most this many sessions at once. */
constexpr int kMaxUsers = 256;
/* Event subscriptions of one session. */
constexpr int kMaxSubscriptions = 5;
/* The most characters of a user ID that the library stores (its field holds 48 bytes). */
constexpr size_t kUserIdMaxLen = 47;
/* The device's port for the private protocol when the login names none. */
constexpr unsigned short kDefaultDevicePort = 81;

/* ------------------------------------------------------------------------- */
/* Time-outs, in seconds unless named otherwise                              */
/* ------------------------------------------------------------------------- */

/* Every socket operation of a device call unless the call says otherwise. */
constexpr int kDefaultTimeoutSeconds = 40;
/* The connect of a login, and of the logout that follows it or a failed one. */
constexpr int kLoginConnectTimeout = 5;
constexpr int kLogoutConnectTimeout = 3;
/* Every socket operation of one keep-alive. */
constexpr int kKeepAliveTimeout = 5;
/* The wait between two keep-alive sweeps, and the failures in a row that end a session. */
constexpr unsigned kKeepAliveIntervalMs = 10000;
constexpr unsigned kKeepAliveMaxFailures = 3;
/* Each cancellation of a subscription at logout. */
constexpr int kLogoutUnsubscribeTimeout = 2;
/* The start's wait for the event server to listen. */
constexpr unsigned kEventServerReadyWaitMs = 2000;
/* The event server's accept, after which it looks for a stop request. */
constexpr int kEventAcceptTimeout = 1;
/* The whole of one request to the event server. */
constexpr int kEventRequestTimeout = kDefaultTimeoutSeconds;
/* The event server's pause after an accept that failed other than by its time-out. */
constexpr unsigned kEventAcceptErrorPauseMs = 100;

/* The watchdogs of the upgrades and of the record download count rounds of one second:
 * so many before an upgrade, or a record download, is given up. */
constexpr unsigned kWatchdogRoundMs = 1000;
constexpr unsigned kUpgradeWatchdogRounds = 300;
constexpr unsigned kRecordWatchdogRounds = 1200;
/* The pause between the device's acknowledgement of an upgrade and the first file. */
constexpr unsigned kUpgradeNotifyPauseMs = 2000;
/* The pauses of the file loop: after each send, and again before the next file. */
constexpr unsigned kUpgradeFilePauseMs = 10;
/* One slice of the trap wait, after which a relayed trap is looked at. */
constexpr int kTrapWaitSliceMs = 2000;
/* Every send of an upgrade file. */
constexpr int kUpgradeSendTimeout = 10;

/* ------------------------------------------------------------------------- */
/* Sizes                                                                     */
/* ------------------------------------------------------------------------- */

/* The most a private answer of the device may hold. */
constexpr size_t kMaxAnswerBytes = 64u * 1024u * 1024u;
/* The most one request to the event server may hold, stated or sent. */
constexpr size_t kMaxEventRequestBytes = 1024u * 1024u;
/* The event server's listen backlog, and its tries for a port that it can bind. */
constexpr int kEventListenBacklog = 100;
constexpr int kEventBindTries = 10;
/* The receive buffer of the trap wait: a longer datagram is dropped. */
constexpr size_t kTrapBufferBytes = 512;
/* Files of one firmware or module package (the accepted files and the list file). */
constexpr unsigned kUpgradeMaxFiles = 4;
/* One block of a file transfer between the socket and the file: what an attachment's
 * reader takes from the socket at once past the SOAP runtime's own buffer, and what the
 * record download hands to its file at once. One such block per transfer. */
constexpr size_t kTransferBlockBytes = 1024u * 1024u;
/* The stdio buffer (own storage) of a file that an attachment is written to or read
 * from. */
constexpr size_t kTransferFileBufferBytes = 64u * 1024u;

/* ------------------------------------------------------------------------- */
/* The password text coding shared with the device                           */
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
