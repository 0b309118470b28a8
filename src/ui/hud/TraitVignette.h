/*
 * Declares the per-character particle effects, reached through `instance` and chosen by
 * `CharacterType` on each call.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class ParticleSystem;

/// The sparks, in each character's colours, that frame the screen in a boost area.
class TraitVignette final : public Component {
public:
    static inline Ref<TraitVignette> instance;

    static void Describe(Schema<TraitVignette>& schema);

    void PlayVignette(CharacterType character);
    void StopVignette(CharacterType character);
    // Returns a reference to the component's own list, so it must not be kept longer than the
    // component.
    const std::vector<Ref<ParticleSystem>>& GetVignetteForCharacter(CharacterType character) const;

private:
    void OnCreate() override;

    // A character may have several effects, which play and stop together; an empty list shows
    // nothing.
    std::vector<Ref<ParticleSystem>> dravikVignettes;
    std::vector<Ref<ParticleSystem>> zennaVignettes;
    std::vector<Ref<ParticleSystem>> ilvanneVignettes;
    std::vector<Ref<ParticleSystem>> tobbetVignettes;
};
