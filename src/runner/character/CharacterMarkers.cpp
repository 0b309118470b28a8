/*
 * Pins an interface element to a bone of the runner on screen, and sets the highlight of a spawned
 * track object. The follower places its element anew each late frame, from a bone shared through
 * CostumeItem; the toggle acts once, at the start.
 */
#include "runner/character/CharacterMarkers.h"

#include "engine/Engine.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/render/Camera.h"
#include "progression/items/CostumeItem.h"
#include "track/world/Spawners.h"

void CharacterNotificationBoneFollower::Describe(Schema<CharacterNotificationBoneFollower>& schema) {
    schema.Field("offSet", &CharacterNotificationBoneFollower::offSet);
}

REGISTER_TYPE(CharacterNotificationBoneFollower);

void CharacterNotificationBoneFollower::OnLateFrame() {
    const Ref<Object> bone = CostumeItem::notificationTransformGlobal;
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> parent = Owner()->Parent();
    if (!bone || !camera || !parent) {
        return;
    }
    // The bone goes from world to screen to the parent's plane and back to world, where offSet is
    // added. Without a point on that plane the element stays where it was.
    if (const auto point = CanvasQueries::ToLocal(*parent, Vec2(camera->WorldToScreen(bone->Position())))) {
        Owner()->SetPosition(parent->ToWorld(Vec3(*point, 0)) + Vec3(offSet, 0));
    }
}

void TraitObjectHighlightReference::Describe(Schema<TraitObjectHighlightReference>& schema) {
    schema.Field("highlight", &TraitObjectHighlightReference::highlight);
}

REGISTER_TYPE(TraitObjectHighlightReference);

void TraitObjectHighlightToggle::Describe(Schema<TraitObjectHighlightToggle>& schema) {
    schema.Field("highlightEnabled", &TraitObjectHighlightToggle::highlightEnabled);
}

REGISTER_TYPE(TraitObjectHighlightToggle);

void TraitObjectHighlightToggle::OnStart() {
    const Ref<NestedTemplate> spawner = Get<NestedTemplate>();
    // An object that the template has already made is used as it is. It must carry a
    // TraitObjectHighlightReference with its highlight set.
    if (!spawner->spawnedObject) {
        spawner->SpawnObject(true);
    }
    spawner->spawnedObject->Get<TraitObjectHighlightReference>()->highlight->SetActive(highlightEnabled);
}
