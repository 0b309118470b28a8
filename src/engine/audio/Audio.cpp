/*
 * Keeps a list of voices that is timed by the frame, with the mixer as an optional output. A play
 * finds its event in the resources, checks the minimum interval, makes room, picks a variation and
 * adds a voice; Update counts the voices down and drops those that have ended. Voices leave the
 * list only through StopWhere, so a voice and its channel are given up together. Histories and
 * volumes outlast both the voices and the mixer.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Resources.h"
#include "engine/audio/MixLevel.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace {

struct Voice {
    Ref<SoundEvent> event;
    // Unset for a sound played on no object; set but absent once its object is gone, which ends a
    // loop.
    std::optional<Ref<Object>> holder;
    // Counts down only for a sound that doesn't loop, so a loop's stays as it was set.
    float secondsLeft = 0;
    bool paused = false;
    Mixer::Channel channel = 0;
};

struct History {
    // So far back that a first play passes the minimum interval.
    double lastPlayed = -1e9;
    int lastVariation = -1;
};

std::unique_ptr<Mixer> mixer;
std::vector<Voice> voices;
std::map<std::string, History, std::less<>> histories;
std::map<std::string, float, std::less<>> categoryVolumes;
float globalVolume = 1;
RandomStream randomness;

float GainOf(const SoundEvent& event) {
    return event.volume * Audio::CategoryVolume(event.category) * globalVolume;
}

void ApplyGains() {
    for (const Voice& voice : voices) {
        if (mixer && voice.event) {
            mixer->SetGain(voice.channel, GainOf(*voice.event));
        }
    }
}

// Removes the voices that match, and also any whose event is gone. The predicate runs only when
// the event is there, so it may use the event unchecked.
template <class Predicate>
void StopWhere(Predicate matches) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.event && !matches(voice)) {
            return false;
        }
        if (mixer) {
            // The device runs a little behind the frame, so a sound whose time is up is left to finish.
            mixer->Release(voice.channel, voice.secondsLeft > 0);
        }
        return true;
    });
}

void SetCategoryPaused(std::string_view category, bool paused) {
    for (Voice& voice : voices) {
        // The flag changes even without a mixer, because Update reads it to hold the countdown;
        // the mixer hears only of real changes.
        if (voice.event && voice.event->category == category && std::exchange(voice.paused, paused) != paused &&
            mixer) {
            mixer->SetPaused(voice.channel, paused);
        }
    }
}

// A series stays on its last variation: three of them play as 0, 1, 2, 2. Otherwise a step of at
// least one avoids a repeat: after 1 of 3, steps of 1 and 2 lead to 2 and 0.
int NextVariation(const SoundEvent& event, int last) {
    const int count = Count(event.variations);
    if (event.order == SoundEvent::Order::Series) {
        return std::min(last + 1, count - 1);
    }
    return last < 0 ? randomness.Int(0, count) : (last + randomness.Int(1, count)) % count;
}

/// Stops what the event displaces, and answers whether it needs a new voice.
bool MakeRoom(const SoundEvent& event, const std::optional<Ref<Object>>& holder) {
    StopWhere(
        [&](const Voice& voice) { return voice.event.Get() != &event && Contains(event.stops, voice.event->name); });
    int playing = 0;
    for (const Voice& voice : voices) {
        if (voice.event.Get() == &event) {
            // The same loop on the same holder carries on untouched; a paused one is replaced
            // below.
            if (event.loop && voice.holder == holder && !voice.paused) {
                return false;
            }
            ++playing;
        }
    }
    // Voices are listed oldest first, so the oldest go. With maxVoices 3 and 3 playing, the first
    // test is 3 >= 3 and stops one, the next is 2 >= 3 and doesn't, which leaves room for the new
    // voice.
    StopWhere([&](const Voice& voice) {
        return voice.event.Get() == &event && ((event.loop && voice.holder == holder) || playing-- >= event.maxVoices);
    });
    return true;
}

void StartEvent(std::string_view name, std::optional<Ref<Object>> holder) {
    const Ref<SoundEvent> event = Resources::Load<SoundEvent>(name);
    if (!event) {
        if (!name.empty()) {
            Audio::unknownEvent.Raise(name);
        }
        return;
    }
    History& history = histories[event->name];
    // The interval is tested first, so a play that comes too soon displaces nothing.
    if (Time::PreciseRealNow() - history.lastPlayed < event->minInterval || !MakeRoom(*event, holder)) {
        return;
    }
    history = {Time::PreciseRealNow(), NextVariation(*event, history.lastVariation)};
    const SoundEvent::Variation& variation = At(event->variations, history.lastVariation);
    const float pitch = 1 + randomness.Float(-event->pitchSpread, event->pitchSpread);
    // Higher pitch ends sooner: 2 seconds at pitch 1.25 last 1.6.
    voices.push_back({event, holder, variation.seconds / pitch});
    if (mixer) {
        voices.back().channel = mixer->Play(variation.data.Data(), GainOf(*event), pitch, event->loop);
    }
    Audio::played.Raise(name);
}

std::vector<Ref<SoundEvent>> AllEvents() {
    std::vector<Ref<SoundEvent>> events;
    if (const Ref<Bundle> resources = Resources::Main()) {
        for (const std::string& name : resources->NamesOfType("SoundEvent")) {
            events.push_back(resources->Load<SoundEvent>(name));
        }
    }
    return events;
}

}  // namespace

bool Audio::Open(Output output) {
    mixer = Mixer::Open(output == Output::Loopback, sampleRate);
    if (!mixer) {
        return false;
    }
    // The mixer reads these where they lie, so it is closed before the resources are.
    std::vector<const Mixer::Recording*> recordings;
    for (const Ref<SoundEvent> event : AllEvents()) {
        for (const SoundEvent::Variation& variation : event->variations) {
            recordings.push_back(&variation.data.Data());
        }
    }
    mixer->Load(std::move(recordings));
    return true;
}

void Audio::Close() {
    // Needs the mixer still open, to release the channels.
    StopWhere([](const Voice&) { return true; });
    mixer.reset();
}

void Audio::Mix(std::span<float> samples) {
    mixer->Render(samples);
}

void Audio::Play(std::string_view event) {
    StartEvent(event, std::nullopt);
}

void Audio::Play(std::string_view event, Ref<Object> attachedTo) {
    // An absent object counts as no holder; otherwise Update would end a loop at once.
    StartEvent(event, attachedTo ? std::optional(attachedTo) : std::nullopt);
}

void Audio::Stop(std::string_view event) {
    StopWhere([event](const Voice& voice) { return voice.event->name == event; });
}

void Audio::Stop(std::string_view event, Ref<Object> attachedTo) {
    StopWhere([&](const Voice& voice) { return voice.event->name == event && voice.holder == attachedTo; });
}

bool Audio::IsPlaying(std::string_view event) {
    return std::any_of(voices.begin(), voices.end(),
                       [event](const Voice& v) { return v.event && v.event->name == event; });
}

void Audio::RestartSeries(std::string_view event) {
    // The time of the last play stays, so the minimum interval still holds.
    histories[std::string(event)].lastVariation = -1;
}

int Audio::LastVariation(std::string_view event) {
    const auto history = histories.find(event);
    return history == histories.end() ? -1 : history->second.lastVariation;
}

std::vector<std::string> Audio::Categories() {
    std::set<std::string> categories;
    for (const Ref<SoundEvent> event : AllEvents()) {
        categories.insert(event->category);
    }
    return {categories.begin(), categories.end()};
}

void Audio::StopCategory(std::string_view category) {
    StopWhere([category](const Voice& voice) { return voice.event->category == category; });
}

void Audio::PauseCategory(std::string_view category) {
    SetCategoryPaused(category, true);
}

void Audio::ResumeCategory(std::string_view category) {
    SetCategoryPaused(category, false);
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    categoryVolumes[std::string(category)] = volume;
    ApplyGains();
}

float Audio::CategoryVolume(std::string_view category) {
    const auto found = categoryVolumes.find(category);
    return found == categoryVolumes.end() ? 1 : found->second;
}

void Audio::SetGlobalVolume(float volume) {
    globalVolume = volume;
    ApplyGains();
}

float Audio::GlobalVolume() {
    return globalVolume;
}

void Audio::Update() {
    for (Voice& voice : voices) {
        if (voice.event && !voice.event->loop && !voice.paused) {
            voice.secondsLeft -= Time::RealDelta();
        }
    }
    StopWhere([](const Voice& voice) {
        // Only loops heed this; other sounds play to their end after the holder goes.
        const bool holderGone = voice.holder && !(*voice.holder && (*voice.holder)->ActiveInScene());
        return voice.event->loop ? holderGone : voice.secondsLeft <= 0;
    });
    if (mixer) {
        mixer->SetLevel(MixLevel::CurrentDecibels());
        // Comes after the removals, so channels released above are handled in the same frame.
        mixer->Update();
    }
}
