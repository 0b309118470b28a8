/*
 * Re-parents a tutorial element to a layer above the dark overlay while its step shows, then
 * returns it to its old place. Enabled elements sit in a shared registry, which the static hooks
 * walk to find those whose step matches. A match stores the layer and waits; the frame update
 * lifts the element once it has stopped moving. Hiding a step sends the lifted ones home.
 */
#include "progression/tutorial/FTUEMoveToFront.h"

#include "engine/Engine.h"
#include "progression/tutorial/FTUEManager.h"
#include "progression/tutorial/FTUEMenuManager.h"

namespace {

constexpr int requiredStillFrames = 30;
// Compared with a squared length, so it stands for a distance of 0.00001 units.
constexpr float stillSquaredDistance = 1e-10f;

Registry<FTUEMoveToFront> instances;

}  // namespace

void FTUEMoveToFront::Describe(Schema<FTUEMoveToFront>& schema) {
    schema.Field("menuFTUEType", &FTUEMoveToFront::menuFTUEType)
        .Field("ftueType", &FTUEMoveToFront::ftueType)
        .Field("invisibleButton", &FTUEMoveToFront::invisibleButton);
}
REGISTER_TYPE(FTUEMoveToFront);

void FTUEMoveToFront::OnGameFTUEShown(FTUEType type, Ref<Object> layer) {
    instances.ForEach([&](FTUEMoveToFront& element) {
        if (element.ftueType == type) {
            element.WaitToMove(layer);
        }
    });
}

void FTUEMoveToFront::OnMenuFTUEShown(MenuFTUEType type, Ref<Object> layer) {
    instances.ForEach([&](FTUEMoveToFront& element) {
        if (element.menuFTUEType == type) {
            element.WaitToMove(layer);
        }
    });
}

void FTUEMoveToFront::OnFTUEHidden() {
    instances.ForEach([](FTUEMoveToFront& element) { element.PutBack(); });
}

void FTUEMoveToFront::Enlist() {
    instances.Add(this);
}

void FTUEMoveToFront::OnCreate() {
    ShowInvisibleButton(false);
}

void FTUEMoveToFront::OnEnable() {
    instances.Add(this);
    // An element enabled after its step was shown has missed the hook, so it asks the manager
    // here. While a menu manager exists, the game manager is not consulted.
    if (const Ref<FTUEMenuManager> menu = FTUEMenuManager::instance) {
        if (menu->IsShowingFTUE(menuFTUEType)) {
            WaitToMove(At(menu->ftueDarkenator, menuFTUEType));
        }
    } else if (FTUEManager::instance && FTUEManager::instance->IsShowingFTUE(ftueType)) {
        WaitToMove(At(FTUEManager::instance->darkenators, ftueType));
    }
}

void FTUEMoveToFront::OnDisable() {
    instances.Remove(this);
}

void FTUEMoveToFront::WaitToMove(Ref<Object> layer) {
    newParent = layer;
    // A null layer cancels the wait.
    waitingToMove = static_cast<bool>(layer);
}

void FTUEMoveToFront::OnFrame() {
    if (!waitingToMove) {
        return;
    }
    // Where it stands in the world, not against its parent: a panel that slides in moves a parent, and an element
    // lifted mid-slide would stay where the slide began, perhaps off the screen.
    const Vec3 position = Owner()->Position();
    // The reference position changes only when a move is detected, so slow drift adds up against
    // it. For a new element the first frame just records the position, and the lift comes 30 still
    // frames later.
    if (!lastPosition || SqrLength(position - *lastPosition) >= stillSquaredDistance) {
        lastPosition = position;
        framesWithoutMovement = 0;
    } else if (++framesWithoutMovement >= requiredStillFrames) {
        Lift();
    }
}

void FTUEMoveToFront::Lift() {
    waitingToMove = false;
    // An element that was switched off while lifted has not been home since.
    if (!oldParent) {
        // Recording these again while lifted would make the overlay layer its home.
        oldParent = Owner()->Parent();
        oldChildIndex = Owner()->SiblingIndex();
    }
    Owner()->SetParent(newParent);
    ShowInvisibleButton(true);
}

void FTUEMoveToFront::PutBack() {
    waitingToMove = false;
    if (oldParent) {
        // Emptying oldParent marks the element as home, so a second call leaves it alone. The
        // sibling index counts among the old parent's children and must be set after the parent.
        Owner()->SetParent(std::exchange(oldParent, {}));
        Owner()->SetSiblingIndex(oldChildIndex);
        ShowInvisibleButton(false);
    }
}

void FTUEMoveToFront::ShowInvisibleButton(bool shown) {
    if (invisibleButton) {
        invisibleButton->SetActive(shown);
    }
}
