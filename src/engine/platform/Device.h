#pragma once

#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

/// The machine that the game runs on. The program fills in `facts` at launch; nothing else asks the system directly.
class Device {
public:
    struct Facts {
        std::function<DateTime()> clock = [] { return DateTime(2030, 1, 7, 10); };  ///< Local time.
        TimeSpan utcOffset;
        std::string language = "en";  ///< Two lower-case letters.
        std::string country = "US";   ///< Two upper-case letters, or empty.
        std::string operatingSystem = "Linux";
        std::string graphicsName;
        std::string dataFolder;  ///< The player's own files go here; empty when nothing may be written.
        int memoryMegabytes = 4096;
        int displayHeight = 1080;
        int displayWidth = 1920;
        bool networkReachable = true;
        std::function<void(const std::string&)> openUrl;
    };

    /// What this machine really is.
    static Facts Detect();

    static DateTime Now() { return facts.clock(); }
    static DateTime UtcNow() { return Now() - facts.utcOffset; }
    /// Opens a web or mail address, without a shell. Any other kind of address is refused.
    static void OpenUrl(const std::string& url);

    /// The game ends once this frame is over.
    static void RequestQuit() { quitRequested = true; }
    static bool QuitRequested() { return quitRequested; }

    static Facts facts;

private:
    static inline bool quitRequested = false;
};
