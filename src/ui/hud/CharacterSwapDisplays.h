#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Animator;

/// The pop-ups that greet a change of character, one at a time.
class PerfectSwapPopup final : public Component {
public:
    static inline Ref<PerfectSwapPopup> instance;

    static void Describe(Schema<PerfectSwapPopup>& schema);

    void ShowPerfectPopup();
    void ShowNonPerfectPopup(CharacterType type);

private:
    void OnCreate() override;

    void HideAll();

    Ref<Object> perfectSwapPopup;
    Ref<Object> dravikTraitPopup;
    Ref<Object> zennaTraitPopup;
    Ref<Object> tobbetTraitPopup;
    Ref<Object> ilvanneTraitPopup;
};

/// A strip of character icons, with the first one lit.
class SelectedCharacterDisplay final : public Component {
public:
    /// One icon of the strip.
    struct CharacterIcon {
        static void Describe(Schema<CharacterIcon>& schema);

        CharacterType character = CharacterType::Dravik;
        Ref<Animator> animator;
        Ref<Object> transform;
        Vec3 initialPosition;
        int targetIndex = 0;
    };

    static inline Ref<SelectedCharacterDisplay> instance;

    static void Describe(Schema<SelectedCharacterDisplay>& schema);

    std::vector<CharacterIcon> iconData;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};
