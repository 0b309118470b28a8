#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Animator;
class Image;
class ParticleSystem;
class Label;

/// Tells an animator, through its bool "active", whether its character is the one chosen for play.
class SetCurrentCharacter final : public Component {
public:
    static inline Registry<SetCurrentCharacter> instances;

    static void Describe(Schema<SetCurrentCharacter>& schema);

    static void OnSelectedCharacterChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    CharacterType character = CharacterType::Dravik;
    Ref<Animator> animator;
};

/// Paints texts, images and particles in the colours of the character chosen for play.
class PerCharacterColourSwitch final : public Component {
public:
    static inline Registry<PerCharacterColourSwitch> instances;

    static void Describe(Schema<PerCharacterColourSwitch>& schema);

    static void OnSelectedCharacterChanged();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void Recolour();
    void Paint(Color primary, Color secondary);

    std::vector<Ref<Label>> text;
    std::vector<Ref<Image>> images;
    std::vector<Ref<ParticleSystem>> pfx;
    Color dravikPrimaryColour;
    Color dravikSecondaryColour;
    Color zennaPrimaryColour;
    Color zennaSecondaryColour;
    Color tobbetPrimaryColour;
    Color tobbetSecondaryColour;
    Color ilvannePrimaryColour;
    Color ilvanneSecondaryColour;
};
