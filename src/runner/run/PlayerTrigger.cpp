/*
 * Passes trigger contacts on to OnPlayerEnter and OnPlayerExit when the other collider carries the
 * player tag, and ignores the rest.
 */
#include "runner/run/PlayerTrigger.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Global.h"

void PlayerTrigger::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Global::playerTag)) {
        OnPlayerEnter();
    }
}

void PlayerTrigger::OnTriggerExit(Collider& other) {
    if (other.HasTag(Global::playerTag)) {
        OnPlayerExit();
    }
}
