/*
 * Lends out slots, each made of a camera, a container and a subject at the same index in three
 * parallel lists. Showing a portrait picks a slot, puts a new subject under its container and
 * turns the camera on; the caller uses the returned index to find the picture and later to release
 * the slot.
 */
#include "frontend/preview/PortraitManager.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "foundation/core/HRUtils.h"

void PortraitManager::PortraitItem::Describe(Schema<PortraitItem>& schema) {
    schema.Field("subjectPrefab", &PortraitItem::subjectPrefab)
        .Field("position", &PortraitItem::position)
        .Field("scale", &PortraitItem::scale)
        .Field("euler", &PortraitItem::euler);
}

void PortraitManager::Describe(Schema<PortraitManager>& schema) {
    schema.Field("portraitCameras", &PortraitManager::portraitCameras)
        .Field("subjectContainers", &PortraitManager::subjectContainers);
}
REGISTER_TYPE(PortraitManager);

void PortraitManager::OnCreate() {
    DisableAllCameras();
    if (!instance) {
        instance = this;
    }
    // One subject entry per camera lets a check on this list vouch for the camera index too. The
    // containers must be at least as many.
    subjects.resize(portraitCameras.size());
}

void PortraitManager::DisableAllCameras() {
    for (const Ref<Camera> camera : portraitCameras) {
        camera->SetEnabled(false);
    }
}

Ref<RenderTarget> PortraitManager::CurrentRenderTexture(int index) {
    return At(instance->portraitCameras, index)->target;
}

int PortraitManager::ShowPortrait(const PortraitItem& item) {
    return ShowPortrait(item.subjectPrefab, item.position, item.scale, item.euler);
}

int PortraitManager::ShowPortrait(Ref<Object> subjectPrefab, Vec3 localPosition, Vec3 scale, Vec3 euler) {
    const int slot = GetEmptyContainer();
    // The slot may still hold a subject, either behind a disabled camera or because every slot was
    // busy.
    DestroySubject(slot);
    const Ref<Object> subject = Instantiate(subjectPrefab, At(subjectContainers, slot));
    subject->SetLocalPosition(localPosition);
    subject->SetLocalEuler(euler);
    subject->SetLocalScale(scale);
    HRUtils::Transforms::SetLayerRecursively(*subject, Layer::Portrait);
    // The subject is stored first, because TogglePortrait refuses a slot without one.
    subjects[slot] = subject;
    TogglePortrait(slot, true);
    return slot;
}

int PortraitManager::GetEmptyContainer() const {
    for (int slot = 0; slot < Count(subjects); ++slot) {
        if (!subjects[slot]) {
            return slot;
        }
    }
    // With no empty slot left, one whose camera was turned off, as by DisableAllCameras, is taken
    // over.
    for (int slot = 0; slot < Count(portraitCameras); ++slot) {
        if (!portraitCameras[slot]->Enabled()) {
            return slot;
        }
    }
    Log::Error("The maxiumum amount of render textures has been reached, 0 will be reused");
    return 0;
}

bool PortraitManager::TogglePortrait(int index, bool enabled) {
    if (!At(subjects, index)) {
        Log::Warning("No Portrait Subject Defined");
        return false;
    }
    portraitCameras[index]->SetEnabled(enabled);
    At(subjectContainers, index)->SetActive(enabled);
    if (!enabled) {
        DestroySubject(index);
    }
    return true;
}

void PortraitManager::DestroySubject(int index) {
    // The exchange empties the slot at once, so it counts as free before the object is gone. An
    // empty slot is left alone.
    if (const Ref<Object> subject = std::exchange(At(subjects, index), {})) {
        // It lives to the end of the frame, in which the slot may already show its successor.
        subject->SetActive(false);
        subject->Destroy();
    }
}
