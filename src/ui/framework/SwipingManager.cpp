/*
 * Keeps a screen's swipe flags and shows or hides its arrows; LockSwiping just records the lock,
 * which code that handles swipes has to read.
 */
#include "ui/framework/SwipingManager.h"

#include "engine/Engine.h"

void SwipingManager::Describe(Schema<SwipingManager>& schema) {
    schema.Field("leftArrow", &SwipingManager::leftArrow)
        .Field("rightArrow", &SwipingManager::rightArrow)
        .Method("LockSwiping", &SwipingManager::LockSwiping);
}
REGISTER_TYPE(SwipingManager);

void SwipingManager::OnEnable() {
    liveTime = 0;
}

void SwipingManager::LockSwiping(bool state) {
    locked = state;
    for (const Ref<Object> arrow : {leftArrow, rightArrow}) {
        if (arrow) {
            arrow->SetActive(!locked);
        }
    }
}
