/*
 * Trigger volumes that act on the runner. The lighting zone eases four properties of the player's
 * master material to its own values on entry and, if told to, to fixed defaults on exit; a counter
 * shared by its instances lets the newest blend end the one before. The ambient zone sets the
 * footstep ground or plays a sound.
 */
#include "track/world/Zones.h"

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "foundation/core/Global.h"
#include "runner/character/Character.h"

namespace {

constexpr PropertyId envTintID = "_EnvTint", rimTintID = "_RimTint";
constexpr PropertyId rimReachID = "_RimReach", rimPowerID = "_RimPower";

// Leaving a zone leads to these values, not to those the material had on entry.
constexpr Color defaultEnvTint{0.7520025f, 0.6763083f, 0.9622642f, 1};
constexpr Color defaultRimTint{0.130963f, 0.140733f, 0.254717f, 1};
constexpr float defaultRimReach = 0.9f, defaultRimPower = 0.9f;

}  // namespace

void LightingZone::Describe(Schema<LightingZone>& schema) {
    schema.Field("transitionTime", &LightingZone::transitionTime)
        .Field("envTint", &LightingZone::envTint)
        .Field("rimTint", &LightingZone::rimTint)
        .Field("rimReach", &LightingZone::rimReach)
        .Field("rimPower", &LightingZone::rimPower)
        .Field("restoresOnExit", &LightingZone::restoresOnExit);
}
REGISTER_TYPE(LightingZone);

void LightingZone::OnCreate() {
    Owner()->layer = Global::pickupLayerIndex;
}

void LightingZone::OnPlayerEnter() {
    Start(BlendTo({envTint, rimTint, rimReach, rimPower}));
}

void LightingZone::OnPlayerExit() {
    if (restoresOnExit) {
        Start(BlendTo({defaultEnvTint, defaultRimTint, defaultRimReach, defaultRimPower}));
    }
}

Sequence LightingZone::BlendTo(Look target) {
    const Ref<Material> material = Character::playerInstance->masterMaterial;
    if (!material) {
        co_return;
    }
    // Taking a new number makes a blend still running find a mismatch after its next wait and
    // stop. The new blend starts from whatever that one last wrote, so the look does not jump.
    const uint32_t id = ++currentTransitionID;
    const Look start{material->GetColour(envTintID), material->GetColour(rimTintID), material->GetFloat(rimReachID),
                     material->GetFloat(rimPowerID)};
    for (float t = 0; t < 1 && id == currentTransitionID && material;) {
        // A time of zero or less goes straight to 1, which writes the target in one pass and
        // avoids the division. Over 1 second with 0.25 second frames, t runs 0.25, 0.5, 0.75, 1.
        t = transitionTime > 0 ? t + Time::Delta() / transitionTime : 1;
        material->SetColour(envTintID, Lerp(start.envTint, target.envTint, t));
        material->SetColour(rimTintID, Lerp(start.rimTint, target.rimTint, t));
        material->SetFloat(rimReachID, Lerp(start.rimReach, target.rimReach, t));
        material->SetFloat(rimPowerID, Lerp(start.rimPower, target.rimPower, t));
        co_await NextFrame();
    }
}

void AmbientZone::Describe(Schema<AmbientZone>& schema) {
    schema.SoundField("audioTrigger", &AmbientZone::audioTrigger)
        .Field("onlyTriggerOnce", &AmbientZone::onlyTriggerOnce)
        .Field("footstepZone", &AmbientZone::footstepZone)
        .Field("groundType", &AmbientZone::groundType);
}
REGISTER_TYPE(AmbientZone);

void AmbientZone::OnPlayerEnter() {
    if (footstepZone) {
        Character::currentGroundType = groundType;
    } else {
        Audio::Play(audioTrigger);
    }
    if (onlyTriggerOnce) {
        Owner()->Destroy();
    }
}
