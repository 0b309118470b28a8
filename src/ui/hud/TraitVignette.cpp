/*
 * Starts and stops the screen-edge particle effects of a character, all of them being stopped on
 * creation.
 */
#include "ui/hud/TraitVignette.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

void TraitVignette::Describe(Schema<TraitVignette>& schema) {
    schema.Field("dravikVignettes", &TraitVignette::dravikVignettes)
        .Field("zennaVignettes", &TraitVignette::zennaVignettes)
        .Field("ilvanneVignettes", &TraitVignette::ilvanneVignettes)
        .Field("tobbetVignettes", &TraitVignette::tobbetVignettes);
}
REGISTER_TYPE(TraitVignette);

void TraitVignette::OnCreate() {
    instance = this;
    for (const CharacterType character : EnumValues<CharacterType>()) {
        StopVignette(character);
    }
}

const std::vector<Ref<ParticleSystem>>& TraitVignette::GetVignetteForCharacter(CharacterType character) const {
    // Indexed by `CharacterType`, so this order must follow the enum. It is not the order of the
    // fields in the header, where Ilvanne comes before Tobbet.
    return *At(std::array{&dravikVignettes, &zennaVignettes, &tobbetVignettes, &ilvanneVignettes}, character);
}

void TraitVignette::PlayVignette(CharacterType character) {
    for (const Ref<ParticleSystem> effect : GetVignetteForCharacter(character)) {
        // Off and on again restarts an effect that is still active from an earlier boost.
        effect->Owner()->SetActive(false);
        effect->Owner()->SetActive(true);
        effect->emitting = true;
    }
}

void TraitVignette::StopVignette(CharacterType character) {
    for (const Ref<ParticleSystem> effect : GetVignetteForCharacter(character)) {
        // Only emission ends; the object stays active, so sparks already in the air can fade out.
        effect->emitting = false;
    }
}
