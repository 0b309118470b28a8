/*
 * Asks the system, through SDL and the C library, about the machine and its clock. Detect fills a
 * fresh set of facts, in which the language, country and display size keep their defaults if the
 * system cannot tell them.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/Log.h"

namespace {

TimeSpan LocalOffset() {
    const time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Seconds east of UTC, with summer time included: two hours ahead is 7200.
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime LocalNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::ticksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    // The system clock counts from 1970 in UTC, so the offset is added to get local time.
    return DateTime(1970, 1, 1) + TimeSpan{sinceEpoch.count()} + LocalOffset();
}

}  // namespace

Device::Facts Device::facts;

Device::Facts Device::Detect() {
    Facts found;
    found.clock = LocalNow;
    found.utcOffset = LocalOffset();
    found.operatingSystem = SDL_GetPlatform();
    found.memoryMegabytes = SDL_GetSystemRAM();
    found.openUrl = [](const std::string& url) { SDL_OpenURL(url.c_str()); };
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The list ends with an entry that has no language, so an empty list is caught here. The
        // first entry is the most preferred.
        if (locales->language) {
            found.language = locales->language;
            found.country = locales->country ? locales->country : "";
        }
        SDL_free(locales);
    }
    if (SDL_DisplayMode display; SDL_GetDesktopDisplayMode(0, &display) == 0) {
        found.displayWidth = display.w;
        found.displayHeight = display.h;
    }
    return found;
}

void Device::OpenUrl(const std::string& url) {
    constexpr std::string_view schemes[] = {"https://", "http://", "mailto:", "market://"};
    if (std::ranges::none_of(schemes, [&url](std::string_view scheme) { return url.starts_with(scheme); })) {
        // Calling an empty function would throw, so without an opener an accepted address is
        // dropped silently.
        Log::Warning("Not opening '{}': it is not a web, mail or store address", url);
    } else if (facts.openUrl) {
        facts.openUrl(url);
    }
}
