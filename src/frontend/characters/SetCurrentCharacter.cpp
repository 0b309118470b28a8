/*
 * Keeps menu objects in step with `Global::startingCharacter`: one component sets an animator's
 * bool, the other repaints labels, images and particles. Each type lists its instances from
 * creation to destruction, and its static `OnSelectedCharacterChanged` updates the whole list.
 * Neither watches the global, so code that changes it must call both static methods afterwards;
 * otherwise the old look stays until some instance is next enabled.
 */
#include "frontend/characters/SetCurrentCharacter.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/core/Global.h"

void SetCurrentCharacter::Describe(Schema<SetCurrentCharacter>& schema) {
    schema.Field("character", &SetCurrentCharacter::character).Field("animator", &SetCurrentCharacter::animator);
}
REGISTER_TYPE(SetCurrentCharacter);

// Registered at creation and not on enabling, so a disabled marker stays in the list and is
// updated with the others.
void SetCurrentCharacter::OnCreate() {
    instances.Add(this);
}

// The call is static: enabling one marker refreshes them all, not just this one.
void SetCurrentCharacter::OnEnable() {
    OnSelectedCharacterChanged();
}

void SetCurrentCharacter::OnStart() {
    OnSelectedCharacterChanged();
}

void SetCurrentCharacter::OnDestroy() {
    instances.Remove(this);
}

void SetCurrentCharacter::OnSelectedCharacterChanged() {
    instances.ForEach([](SetCurrentCharacter& marker) {
        // Exactly the markers of the chosen character get true and the others false, so the same
        // pass also clears the previous choice. A marker without an animator is skipped.
        if (marker.animator) {
            marker.animator->SetBool("active", marker.character == Global::startingCharacter);
        }
    });
}

void PerCharacterColourSwitch::Describe(Schema<PerCharacterColourSwitch>& schema) {
    schema.Field("text", &PerCharacterColourSwitch::text)
        .Field("images", &PerCharacterColourSwitch::images)
        .Field("pfx", &PerCharacterColourSwitch::pfx)
        .Field("dravikPrimaryColour", &PerCharacterColourSwitch::dravikPrimaryColour)
        .Field("dravikSecondaryColour", &PerCharacterColourSwitch::dravikSecondaryColour)
        .Field("zennaPrimaryColour", &PerCharacterColourSwitch::zennaPrimaryColour)
        .Field("zennaSecondaryColour", &PerCharacterColourSwitch::zennaSecondaryColour)
        .Field("tobbetPrimaryColour", &PerCharacterColourSwitch::tobbetPrimaryColour)
        .Field("tobbetSecondaryColour", &PerCharacterColourSwitch::tobbetSecondaryColour)
        .Field("ilvannePrimaryColour", &PerCharacterColourSwitch::ilvannePrimaryColour)
        .Field("ilvanneSecondaryColour", &PerCharacterColourSwitch::ilvanneSecondaryColour);
}
REGISTER_TYPE(PerCharacterColourSwitch);

void PerCharacterColourSwitch::OnCreate() {
    instances.Add(this);
}

void PerCharacterColourSwitch::OnEnable() {
    OnSelectedCharacterChanged();
}

void PerCharacterColourSwitch::OnDestroy() {
    instances.Remove(this);
}

void PerCharacterColourSwitch::OnSelectedCharacterChanged() {
    instances.ForEach([](PerCharacterColourSwitch& colours) { colours.Recolour(); });
}

// Picks the pair of colours by character; the fields for `Tobbel` and `Ilvane` are spelt `tobbet`
// and `ilvanne`. There is no default, so a new character needs a case and two fields here, or the
// previous colours stay.
void PerCharacterColourSwitch::Recolour() {
    switch (Global::startingCharacter) {
        case CharacterType::Dravik: return Paint(dravikPrimaryColour, dravikSecondaryColour);
        case CharacterType::Zenna: return Paint(zennaPrimaryColour, zennaSecondaryColour);
        case CharacterType::Tobbel: return Paint(tobbetPrimaryColour, tobbetSecondaryColour);
        case CharacterType::Ilvane: return Paint(ilvannePrimaryColour, ilvanneSecondaryColour);
    }
}

// The secondary colour is used by the labels alone, as the lower end of their gradient. With
// `Zenna` chosen, a label runs from `zennaPrimaryColour` to `zennaSecondaryColour`, while images
// and particles take `zennaPrimaryColour`.
void PerCharacterColourSwitch::Paint(Color primary, Color secondary) {
    for (const Ref<Label> label : text) {
        label->gradientTop = primary;
        label->gradientBottom = secondary;
    }
    for (const Ref<Image> image : images) {
        image->colour = primary;
    }
    for (const Ref<ParticleSystem> particles : pfx) {
        particles->colour = primary;
    }
}
