/*
 * Keeps the last 64 vibration requests and at most one reminder per id in memory, and lets
 * malloc_trim hand back free heap memory.
 */
#include "engine/platform/Phone.h"

#include <malloc.h>

void Vibrator::Play(Kind kind) {
    constexpr size_t remembered = 64;
    if (recent.size() == remembered) {
        recent.erase(recent.begin());
    }
    recent.push_back(kind);
}

void Reminders::Schedule(Reminder reminder) {
    std::erase_if(scheduled, [&](const Reminder& other) { return other.id == reminder.id; });
    scheduled.push_back(std::move(reminder));
}

void Collector::ReleaseUnused() {
    malloc_trim(0);
}
