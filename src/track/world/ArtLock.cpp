/*
 * Shows or hides `obj` by the current area and game mode, when the lock is enabled and again
 * whenever `UpdateLocks` runs.
 */
#include "track/world/ArtLock.h"

#include "engine/Engine.h"
#include "runner/run/GameLogic.h"
#include "track/kits/PathKitManager.h"

void ArtLock::Describe(Schema<ArtLock>& schema) {
    schema.Field("obj", &ArtLock::obj)
        .Field("lockEnvironment", &ArtLock::lockEnvironment)
        .Field("environmentLocks", &ArtLock::environmentLocks)
        .Field("lockGameMode", &ArtLock::lockGameMode)
        .Field("gameModeLocks", &ArtLock::gameModeLocks);
}
REGISTER_TYPE(ArtLock);

void ArtLock::UpdateLocks() {
    artLocks.ForEach([](ArtLock& lock) { lock.Evaluate(); });
}

void ArtLock::OnEnable() {
    artLocks.Add(this);
    Evaluate();
}

void ArtLock::Evaluate() {
    // A lock without an object has nothing to control, so it leaves the registry.
    if (!obj) {
        artLocks.Remove(this);
        return;
    }
    const bool areaAllows = !lockEnvironment || At(environmentLocks, PathKitManager::instance->currentArea);
    const bool modeAllows = !lockGameMode || At(gameModeLocks, GameLogic::instance->currentGameMode);
    // With neither lock switched on the object is hidden; a lock that is off does not restrict the
    // other.
    obj->SetActive((lockEnvironment || lockGameMode) && areaAllows && modeAllows);
}
