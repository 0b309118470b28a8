#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Keeps a pooled effect on its source.
class FxTransformFollow final : public Component {
public:
    void SetTarget(Ref<Object> newTarget) { followTarget = newTarget; }

    Vec3 rotationOffset;  ///< Euler angles; cleared by each emission.

private:
    void OnEnable() override { rotationOffset = {}; }
    void OnLateFrame() override;

    Ref<Object> followTarget;
};

/// The copies of one effect, handed out in a ring.
struct FXPool {
    static void Describe(Schema<FXPool>& schema);

    FxTypes fXType = FxTypes::None;
    Ref<Object> effectTemplate;
    int poolSize = 10;
    bool enabled = true;
    bool parentsToSource = false;
    bool parentsToPlayer = false;

    int currentIndex = 0;
    std::vector<Ref<FxTransformFollow>> objects;
};

/// The tints that one area's picture drifts through.
struct AreaWashColours {
    static void Describe(Schema<AreaWashColours>& schema);

    KitArea area = KitArea::Jungle;
    std::vector<Color> washColours;
};

/// Plays the run's short effects from fixed pools, and fades the picture's wash colour with the distance run.
class FXMaster final : public Component {
public:
    static void Describe(Schema<FXMaster>& schema);

    /// Restarts the kind's next copy and gives it; absent when the kind is not emitted.
    Ref<Object> EmitFX(FxTypes fxType, Vec3 pos, Ref<Object> trans = {}, std::optional<Quat> rot = {});

    static inline Ref<FXMaster> instance;

    Color currentWash = Color::Clear();

private:
    void OnCreate() override;
    void OnStart() override;
    void Fill(FXPool& pool);
    Color PickWash(KitArea area) const;
    Sequence FadeWash();

    std::vector<FXPool> pools;
    bool disableAllPfx = false;
    std::string materialProperty = "_ColorDodge";
    std::vector<AreaWashColours> areaWashColours;
    float maxDistance = 1000;       ///< The length of a wash cycle.
    float startLerpDistance = 200;  ///< How far into a cycle the fade begins.

    std::map<FxTypes, size_t> fxDict;
    std::map<KitArea, std::vector<Color>> sortedWashColours;
};
