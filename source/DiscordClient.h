#pragma once
// Rich presence: tells the desktop chat client what the player is doing (a status line,
// details, an image with a caption, elapsed or remaining time).
//
// initialize() starts one presence thread that connects and then processes the connection
// every 2 seconds; the "ready" status is sent from there. changePresence() may be called from
// any thread. shutdown() stops the thread (waiting at most the given time, then letting it go)
// and closes the connection; after it nothing is processed or sent.

#include <cstdint>
#include <optional>
#include <string>

#include "presence/PresenceIpc.h"

class DiscordClient {
public:
    /** The application id the desktop client knows this game by (a build setting). */
    static const char* const applicationId;
    /** Set by initialize; never set back. */
    static bool isInitialized;

    static void initialize();
    /** `endLength`: milliseconds from the start time; used only when greater than 0. */
    static void changePresence(const std::string& details, const std::optional<std::string>& state,
                               const std::optional<std::string>& smallImageKey = std::nullopt,
                               bool withStartTime = false,
                               std::optional<double> endLength = std::nullopt);
    /** The crash handler passes a short bound. */
    static void shutdown(double timeoutSeconds = 2.0);

    // Handlers of the connection.
    static void onReady();
    static void onError(int code, const std::string& message);
    static void onDisconnected(int code, const std::string& message);

    /** The record changePresence sends, at a current time of `nowMs` since 1970. */
    static presence::Activity presenceRecord(const std::string& details,
                                             const std::optional<std::string>& state,
                                             const std::optional<std::string>& smallImageKey,
                                             bool withStartTime, std::optional<double> endLength,
                                             std::int64_t nowMs);
};
