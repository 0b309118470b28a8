/*
 * Offers sounds as methods registered by name, in two components. In AudioUITrigger the ignore
 * flag silences PlayAudio and what goes through it, such as ground footsteps and chest sounds, and
 * also blocks StopAudio and StopAudioCategory. The handlers here that call Audio or Character
 * directly act whatever the flag says. HalcyronAudioUITrigger instead derives its sound from its
 * type and its disabled state.
 */
#include "ui/feedback/AudioUITrigger.h"

#include "engine/Engine.h"
#include "foundation/core/Global.h"
#include "frontend/chests/ChestArea.h"
#include "runner/character/Character.h"

namespace {

// Per cent.
constexpr int voiceChance = 45;
constexpr int always = 100;

constexpr char chestSparkle[] = "Anim_Chest_SparkleLoop_Lp";

// A repeated call while the loop is sounding does nothing, so the loop isn't started a second time
// over itself.
void PlayUnlessPlaying(std::string_view loop) {
    if (!Audio::IsPlaying(loop)) {
        Audio::Play(loop);
    }
}

// Needs a live ChestArea, since the rarity comes from its current chest.
std::string ChestSound(std::string_view action) {
    // Indexed by rarity, so the order must match its values: action Open at index 2 gives
    // Anim_Chest_Open_Legendary.
    constexpr std::string_view byRarity[] = {"Normal", "Special", "Legendary"};
    return fmt::format("Anim_Chest_{}_{}", action, At(byRarity, ChestArea::instance->CurrentChestRarity()));
}

// The player's character speaks while there is one; otherwise the starting character does, so
// voices also work without a player.
CharacterType Speaker() {
    return Character::playerInstance ? Character::playerInstance->characterName : Global::startingCharacter;
}

}  // namespace

void AudioUITrigger::Describe(Schema<AudioUITrigger>& schema) {
    schema.Field("ignore", &AudioUITrigger::ignore)
        .Method("PlayAudio", &AudioUITrigger::PlayAudio)
        .Method("StopAudio", &AudioUITrigger::StopAudio)
        .Method("StopAudioCategory", &AudioUITrigger::StopAudioCategory)
        .Method("UI_In", &AudioUITrigger::UI_In)
        .Method("UI_Start", &AudioUITrigger::UI_Start)
        .Method("UI_Out", &AudioUITrigger::UI_Out)
        .Method("UI_Tick", &AudioUITrigger::UI_Tick)
        .Method("UI_Off", &AudioUITrigger::UI_Off)
        .Method("UI_Purchase", &AudioUITrigger::UI_Purchase)
        .Method("SFX_Footstep", &AudioUITrigger::SFX_Footstep)
        .Method("FootStep", &AudioUITrigger::FootStep)
        .Method("PlayChest", &AudioUITrigger::PlayChest)
        .Method("PlayChestOpen", &AudioUITrigger::PlayChestOpen)
        .Method("PlayChestItemSpill", &AudioUITrigger::PlayChestItemSpill)
        .Method("PauseAllAudio", &AudioUITrigger::PauseAllAudio)
        .Method("UnPauseAllAudio", &AudioUITrigger::UnPauseAllAudio)
        .Method("VO_Exert", &AudioUITrigger::VO_Exert)
        .Method("VO_Land", &AudioUITrigger::VO_Land)
        .Method("VO_Death", &AudioUITrigger::VO_Death)
        .Method("VOMaleLand", &AudioUITrigger::VOMaleLand)
        .Method("VOFemaleLand", &AudioUITrigger::VOFemaleLand)
        .Method("VOMaleExert", &AudioUITrigger::VOMaleExert)
        .Method("VOFemaleExert", &AudioUITrigger::VOFemaleExert)
        .Method("RandomFootstep", &AudioUITrigger::RandomFootstep)
        .Method("PlaySFX_ClimbStep", &AudioUITrigger::PlaySFX_ClimbStep)
        .Method("StartLoopedChestSound", &AudioUITrigger::StartLoopedChestSound)
        .Method("StopLoopedChestSound", &AudioUITrigger::StopLoopedChestSound)
        .Method("PlayLoopingNunchuck", &AudioUITrigger::PlayLoopingNunchuck);
    // Three more names lead to PlayAudio, with the same argument and the same ignore check.
    // Content that calls a method by name depends on these spellings.
    for (const std::string_view alias : {"UICustomAudio", "Custom", "PlaySFX"}) {
        schema.Method(alias, &AudioUITrigger::PlayAudio);
    }
}
REGISTER_TYPE(AudioUITrigger);

void AudioUITrigger::PlayAudio(const std::string& event) const {
    if (!ignore) {
        Audio::Play(event);
    }
}

void AudioUITrigger::StopAudio(const std::string& event) const {
    if (!ignore) {
        Audio::Stop(event);
    }
}

void AudioUITrigger::StopAudioCategory(const std::string& category) const {
    if (!ignore) {
        Audio::StopCategory(category);
    }
}

// The name is built at each step from the current ground, so the sound changes as soon as the
// ground does.
void AudioUITrigger::FootStep() const {
    PlayAudio(fmt::format("SFX_Footsteps_{}", Character::currentGroundType));
}

void AudioUITrigger::PlayChest() const {
    PlayAudio(ChestSound("Land"));
}

void AudioUITrigger::PlayChestOpen() const {
    PlayAudio(ChestSound("Open"));
}

// Works through the global volume alone; no sound is told to stop or pause.
void AudioUITrigger::PauseAllAudio() {
    Audio::SetGlobalVolume(0);
}

// Sets the volume to 1 whatever it was before PauseAllAudio, as no earlier value is kept.
void AudioUITrigger::UnPauseAllAudio() {
    Audio::SetGlobalVolume(1);
}

// Passes on a chance of 45 per cent, as VO_Land does, while VO_Death passes 100.
void AudioUITrigger::VO_Exert() {
    Character::PlayExertAudio(voiceChance, Speaker());
}

void AudioUITrigger::VO_Land() {
    Character::PlayLandAudio(voiceChance, Speaker());
}

void AudioUITrigger::VO_Death() {
    Character::PlayDeathAudio(always, Speaker());
}

// This and the next three name a generic voice outright, with no chance and no regard to who the
// speaker is.
void AudioUITrigger::VOMaleLand() {
    Audio::Play("VO_Player_Generic_Male_Land");
}

void AudioUITrigger::VOFemaleLand() {
    Audio::Play("VO_Player_Generic_Female_Land");
}

void AudioUITrigger::VOMaleExert() {
    Audio::Play("VO_Player_Generic_Male_Exert");
}

void AudioUITrigger::VOFemaleExert() {
    Audio::Play("VO_Player_Generic_Female_Exert");
}

void AudioUITrigger::RandomFootstep() {
    Audio::Play("SFX_Footsteps_Generic");
}

void AudioUITrigger::PlaySFX_ClimbStep() {
    Audio::Play("SFX_CliffClimb_Step");
}

void AudioUITrigger::StartLoopedChestSound() {
    PlayUnlessPlaying(chestSparkle);
}

// Must name the same loop as StartLoopedChestSound, hence the shared constant.
void AudioUITrigger::StopLoopedChestSound() {
    Audio::Stop(chestSparkle);
}

void AudioUITrigger::PlayLoopingNunchuck() {
    PlayUnlessPlaying("Anim_ZennaNunchuckSpin_Lp");
}

void HalcyronAudioUITrigger::Describe(Schema<HalcyronAudioUITrigger>& schema) {
    schema.Field("ignore", &HalcyronAudioUITrigger::ignore)
        .Field("type", &HalcyronAudioUITrigger::type)
        .Field("disabled", &HalcyronAudioUITrigger::disabled)
        .Method("PlayAudio", &HalcyronAudioUITrigger::PlayAudio)
        .Method("StopAudio", &HalcyronAudioUITrigger::StopAudio)
        .Method("OnSetButtonInteractable", &HalcyronAudioUITrigger::OnSetButtonInteractable);
}
REGISTER_TYPE(HalcyronAudioUITrigger);

void HalcyronAudioUITrigger::PlayAudio() const {
    // Disabled is settled before the NotSure test, so a disabled trigger plays the Off sound even
    // when its type is NotSure. An enabled one with NotSure stays silent.
    const UIAudioTriggerTypes sound = disabled ? UIAudioTriggerTypes::Off : type;
    if (!ignore && sound != UIAudioTriggerTypes::NotSure) {
        Audio::Play(fmt::format("UI_{}", sound));
    }
}

// Stops the event it is given, not the sound that PlayAudio picks from type.
void HalcyronAudioUITrigger::StopAudio(const std::string& event) const {
    if (!ignore) {
        Audio::Stop(event);
    }
}
