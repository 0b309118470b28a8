/*
 * Emits short effects from pools filled at start, and drifts a global shader colour as the run
 * goes on. `OnCreate` publishes the instance and sorts the wash colours by area; `OnStart` then
 * fills the pools and starts `FadeWash`, which needs those sorted colours. `EmitFX` looks a kind
 * up in `fxDict`, takes the next copy in its ring and restarts it, while `FxTransformFollow` keeps
 * that copy on its target.
 */
#include "track/world/FXMaster.h"

#include "engine/Engine.h"
#include "engine/render/ShaderGlobals.h"
#include "runner/character/Character.h"
#include "track/kits/PathKit.h"
#include "track/kits/PathKitManager.h"

REGISTER_TYPE(FxTransformFollow);

void FxTransformFollow::OnLateFrame() {
    // Without a target the effect stays where it was emitted.
    if (followTarget) {
        Owner()->SetPosition(followTarget->Position());
        Owner()->SetEuler(followTarget->Euler() + rotationOffset);
    }
}

void FXPool::Describe(Schema<FXPool>& schema) {
    schema.Field("fXType", &FXPool::fXType)
        .Field("effectTemplate", &FXPool::effectTemplate)
        .Field("poolSize", &FXPool::poolSize)
        .Field("enabled", &FXPool::enabled)
        .Field("parentsToSource", &FXPool::parentsToSource)
        .Field("parentsToPlayer", &FXPool::parentsToPlayer);
}

void AreaWashColours::Describe(Schema<AreaWashColours>& schema) {
    schema.Field("area", &AreaWashColours::area).Field("washColours", &AreaWashColours::washColours);
}

void FXMaster::Describe(Schema<FXMaster>& schema) {
    schema.Field("pools", &FXMaster::pools)
        .Field("disableAllPfx", &FXMaster::disableAllPfx)
        .Field("materialProperty", &FXMaster::materialProperty)
        .Field("areaWashColours", &FXMaster::areaWashColours)
        .Field("maxDistance", &FXMaster::maxDistance)
        .Field("startLerpDistance", &FXMaster::startLerpDistance);
}
REGISTER_TYPE(FXMaster);

void FXMaster::OnCreate() {
    instance = this;
    for (AreaWashColours& entry : std::exchange(areaWashColours, {})) {
        // When two entries name the same area, the later one replaces the earlier.
        sortedWashColours[entry.area] = std::move(entry.washColours);
    }
}

void FXMaster::OnStart() {
    for (size_t index = 0; index < pools.size(); ++index) {
        // The first pool of a kind wins. A later duplicate is neither indexed nor filled, so none
        // of its copies is ever emitted.
        if (fxDict.emplace(pools[index].fXType, index).second) {
            Fill(pools[index]);
        } else {
            Log::Error("More than one effect pool serves {}", pools[index].fXType);
        }
    }
    Start(FadeWash());
}

void FXMaster::Fill(FXPool& pool) {
    for (int slot = 0; slot < pool.poolSize; ++slot) {
        const Ref<Object> copy = Instantiate(pool.effectTemplate, Owner());
        // Copies wait inactive until `EmitFX` switches them on.
        copy->SetActive(false);
        pool.objects.push_back(copy->Add<FxTransformFollow>());
    }
}

Ref<Object> FXMaster::EmitFX(FxTypes fxType, Vec3 pos, Ref<Object> trans, std::optional<Quat> rot) {
    const auto found = fxDict.find(fxType);
    if (found == fxDict.end() || disableAllPfx) {
        return {};
    }
    FXPool& pool = pools[found->second];
    if (!pool.enabled || pool.objects.empty()) {
        return {};
    }
    // The index moves before use, so a pool of 10 hands out slots 1 to 9, then 0. The ring does
    // not check whether a copy is still playing: an eleventh emission restarts the first one's
    // copy.
    pool.currentIndex = (pool.currentIndex + 1) % Count(pool.objects);
    FxTransformFollow& follow = *At(pool.objects, pool.currentIndex);
    const Ref<Object> effect = follow.Owner();
    effect->SetPosition(pos);
    // Without a rotation the copy keeps the one it had from its last use.
    if (rot) {
        effect->SetRotation(*rot);
    }
    // The source takes precedence when both flags are set. An empty `trans` clears the target, so
    // the copy stays at `pos`.
    if (pool.parentsToSource) {
        follow.SetTarget(trans);
    } else if (pool.parentsToPlayer) {
        follow.SetTarget(Character::playerInstance->artContainer);
    }
    // Switching off first makes `OnEnable` run even for a copy that is still active. That clears
    // `rotationOffset`, so a caller must set its own offset after this method returns.
    effect->SetActive(false);
    effect->SetActive(true);
    return effect;
}

Color FXMaster::PickWash(KitArea area) const {
    const auto found = sortedWashColours.find(area);
    // An area without colours gives the current one, so the picture holds its tint.
    return found == sortedWashColours.end() || found->second.empty() ? currentWash : Random::Pick(found->second);
}

Sequence FXMaster::FadeWash() {
    KitArea area = KitArea::City;
    currentWash = PickWash(area);
    for (float cycleStart = 0;; cycleStart += maxDistance) {
        if (PathKitManager::instance && PathKitManager::instance->currentPathKit) {
            const PathKit& kit = *PathKitManager::instance->currentPathKit;
            // The first end point's area is preferred, so the fade heads for where the kit leads.
            area = kit.endPoints.empty() ? kit.area : kit.endPoints.front().endArea;
        }
        const Color startColour = currentWash;
        const Color endColour = PickWash(area);
        // Starting from 0 guarantees one pass, and so one `NextFrame`, in each cycle even if the
        // run is already beyond it.
        for (float progress = 0; progress < 1;) {
            // With 1000 and 200, the cycle that starts at 1000 is half faded at 1600 and ends at
            // 2000. `maxDistance` must stay above `startLerpDistance`, or the divisor is not
            // positive.
            progress = (Character::distanceRun - cycleStart - startLerpDistance) / (maxDistance - startLerpDistance);
            currentWash = Lerp(startColour, endColour, progress);
            ShaderGlobals::SetColour(materialProperty, currentWash);
            co_await NextFrame();
        }
    }
}
