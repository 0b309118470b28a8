#pragma once

#include <span>
#include <string>
#include <vector>

#include "runner/run/PlayerTrigger.h"

class Animator;
class Material;
class ParticleSystem;
class Renderer;
class SavedAnimCurve;

NAMED_ENUM(PlayerAction, None, Sliding, Jumping);

/// Changes materials once the runner has come by doing the right thing, until its kit is recycled.
class SwapMaterialTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<SwapMaterialTrigger>& schema);

private:
    void OnEnable() override { entered = swapped = false; }
    void OnDisable() override;
    void OnPlayerEnter() override;
    void OnFrame() override { TrySwap(); }
    bool ActionIsMet() const;
    void TrySwap();
    Sequence Fade();

    PlayerAction requiredAction = PlayerAction::None;
    std::vector<Ref<Renderer>> renderers;
    std::vector<Ref<Material>> materials;  ///< One for each renderer.
    std::string fadeParam;
    Ref<SavedAnimCurve> fadeCurve;

    bool entered = false;
    bool swapped = false;
    std::vector<Ref<Material>> defaultMaterials;
};

/// Sounds a horn and flashes an object along a curve while the runner is inside.
class ToggleActiveIfCharacterIsIn final : public PlayerTrigger {
public:
    static void Describe(Schema<ToggleActiveIfCharacterIsIn>& schema);

private:
    void OnEnable() override { objectToToggle->SetActive(defaultActive); }
    void OnPlayerEnter() override;
    void OnPlayerExit() override;
    void OnFrame() override;

    Ref<Object> objectToToggle;
    Ref<SavedAnimCurve> toggleCurve;
    bool defaultActive = true;
    float startTime = 0;
};

/// Shakes the camera as the runner passes.
class CameraShakeTrigger final : public PlayerTrigger {
public:
    static void Describe(Schema<CameraShakeTrigger>& schema);

private:
    void OnPlayerEnter() override;

    int magnitude = 4;
};

/// Sets off animators as the runner passes.
class AnimTriggerBase : public PlayerTrigger {
public:
    static void Describe(Schema<AnimTriggerBase>& schema);

protected:
    void Fire(std::span<const Ref<Animator>> targets);

private:
    std::string animToTrigger = "PortalOpen";
    bool varySpeed = false;
    float minSpeed = 0.5f;
    float maxSpeed = 1;
    bool destroyOnUse = true;
};

/// Sets off one animator.
class AnimTrigger final : public AnimTriggerBase {
public:
    static void Describe(Schema<AnimTrigger>& schema);

private:
    void OnPlayerEnter() override { Fire({&animator, 1}); }

    Ref<Animator> animator;
};

/// Sets off several animators.
class MultiAnimTrigger final : public AnimTriggerBase {
public:
    static void Describe(Schema<MultiAnimTrigger>& schema);

private:
    void OnPlayerEnter() override { Fire(animators); }

    std::vector<Ref<Animator>> animators;
};

/// Plays particles as the runner passes.
class ParticlesOnContact final : public PlayerTrigger {
public:
    static void Describe(Schema<ParticlesOnContact>& schema);

private:
    void OnPlayerEnter() override;

    Ref<ParticleSystem> particles;
};
