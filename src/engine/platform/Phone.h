#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/NamedEnum.h"

// What only a phone has. On a desktop each of these records what it was asked and does no harm.

/// The vibration motor.
class Vibrator {
public:
    NESTED_ENUM(Kind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, Vibration);

    static void Play(Kind kind);
    /// The most recent requests, oldest first.
    static const std::vector<Kind>& Recent() { return recent; }

    /// The phone system's interface level, which decides whether the kinds are available.
    static inline int apiLevel = 33;

private:
    static inline std::vector<Kind> recent;
};

/// Notifications that the device shows later, while the game is closed.
class Reminders {
public:
    struct Reminder {
        int id = 0;
        TimeSpan delay;
        std::string title, message, ticker;
        std::string smallIcon, largeIcon;
        Color smallIconColor;
        bool sound = true, vibrate = true, light = true;
    };

    /// Replaces a scheduled one of the same id.
    static void Schedule(Reminder reminder);
    static void CancelAll() { scheduled.clear(); }
    static const std::vector<Reminder>& Scheduled() { return scheduled; }

private:
    static inline std::vector<Reminder> scheduled;
};

/// Control of when memory is given back.
class Collector {
public:
    static void SetEnabled(bool value) { enabled = value; }
    static bool Enabled() { return enabled; }
    static void Collect() { ++collections; }
    static int Collections() { return collections; }
    /// Returns the heap's free pages to the system.
    static void ReleaseUnused();

    static inline Event<> lowMemory;

private:
    static inline bool enabled = true;
    static inline int collections = 0;
};
