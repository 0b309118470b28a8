/*
 * Two components turn requests from clips and buttons into named audio events. In the first, the
 * inline shortcuts each hand a fixed name to its own PlayAudio, so whatever that method decides
 * holds for them too, while the static methods have no object whose `ignore` they could read. The
 * second keeps its choice of sound as an enum, next to a flag that follows the button's
 * interactable state.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// The sounds that clips and buttons can ask for by name.
class AudioUITrigger final : public Component {
public:
    static void Describe(Schema<AudioUITrigger>& schema);

private:
    // `ignore` silences these.
    void PlayAudio(const std::string& event) const;
    void StopAudio(const std::string& event) const;
    void StopAudioCategory(const std::string& category) const;
    void UI_In() const { PlayAudio("UI_In"); }
    void UI_Start() const { PlayAudio("UI_Start"); }
    void UI_Out() const { PlayAudio("UI_Out"); }
    void UI_Tick() const { PlayAudio("UI_Tick"); }
    void UI_Off() const { PlayAudio("UI_Off"); }
    void UI_Purchase() const { PlayAudio("UI_Purchase"); }
    // The event is not named after the method here: SFX_Footstep asks for SFX_Player_Footstep.
    void SFX_Footstep() const { PlayAudio("SFX_Player_Footstep"); }
    void FootStep() const;
    void PlayChest() const;
    void PlayChestOpen() const;
    void PlayChestItemSpill() const { PlayAudio("Anim_Chest_ItemSpill_Normal"); }

    // It does not silence these.
    static void PauseAllAudio();
    static void UnPauseAllAudio();
    static void VO_Exert();
    static void VO_Land();
    static void VO_Death();
    static void VOMaleLand();
    static void VOFemaleLand();
    static void VOMaleExert();
    static void VOFemaleExert();
    static void RandomFootstep();
    static void PlaySFX_ClimbStep();
    static void StartLoopedChestSound();
    static void StopLoopedChestSound();
    static void PlayLoopingNunchuck();

    bool ignore = false;
};

/// The sound of one plain button.
class HalcyronAudioUITrigger final : public Component {
public:
    NESTED_ENUM(UIAudioTriggerTypes, In, Out, Tick, Off, Purchase, Start, Custom, NotSure);

    static void Describe(Schema<HalcyronAudioUITrigger>& schema);

    void PlayAudio() const;
    void StopAudio(const std::string& event) const;
    // Stores the inverse, so false sets `disabled` to true. Only the flag changes; no sound starts
    // or stops here.
    void OnSetButtonInteractable(bool interactable) { disabled = !interactable; }

private:
    bool ignore = false;
    UIAudioTriggerTypes type = UIAudioTriggerTypes::In;
    // Until the first OnSetButtonInteractable call, the button counts as interactable.
    bool disabled = false;
};
