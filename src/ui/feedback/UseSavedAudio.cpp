/*
 * Turns the saved music and sound switches into category volumes of 1 or 0. OnStart acts only once
 * the game's data is loaded, but ApplySavedVolumes can be called earlier, and then reads the
 * switches straight from the store.
 */
#include "ui/feedback/UseSavedAudio.h"

#include "engine/Engine.h"
#include "engine/platform/Store.h"
#include "foundation/data/GameDataManager.h"
#include "foundation/settings/PlayerPrefsManager.h"

namespace {

bool DataIsLoaded() {
    return GameDataManager::instance && GameDataManager::instance->dataLoaded;
}

bool IsSwitchedOn(PlayerPrefInts key) {
    if (DataIsLoaded()) {
        return PlayerPrefsManager::GetInt(key, 1) == 1;
    }
    // Off is rewritten as -1, because the cache would take a 0 for unset.
    const bool on = Store::GetInt(EnumName(key), 1) == 1;
    // A key that was never set reads as 1 and stays on. A stored 0 becomes -1, which also fails
    // the test for 1 next time.
    Store::SetInt(EnumName(key), on ? 1 : -1);
    return on;
}

}  // namespace

REGISTER_TYPE(UseSavedAudio);

void UseSavedAudio::OnStart() {
    if (DataIsLoaded()) {
        ApplySavedVolumes();
    }
}

void UseSavedAudio::ApplySavedVolumes() {
    const bool musicOn = IsSwitchedOn(PlayerPrefInts::MusicOn);
    const bool soundOn = IsSwitchedOn(PlayerPrefInts::SoundOn);
    for (const std::string& category : Audio::Categories()) {
        // Only "Music" follows the music switch; every other category follows the sound switch.
        const bool on = category == "Music" ? musicOn : soundOn;
        Audio::SetCategoryVolume(category, on ? 1 : 0);
    }
}

void UseSavedAudio::SetLoopedSoundsVolume(float volume) {
    if (PlayerPrefsManager::GetInt(PlayerPrefInts::SoundOn, 1) > 0) {
        Audio::SetCategoryVolume("SFX_LoopedSounds", volume);
    }
}
