/*
 * Loads an obstacle's asset by its path, at once or over several frames, and keeps the latest
 * result in `obstacle`.
 */
#include "track/pools/ObstacleWithPath.h"

#include "engine/Engine.h"
#include "progression/environments/EnvironmentManager.h"

Ref<Object> ObstacleWithPath::Load(OTAManager::BundleTypes bundle) {
    obstacle = OTAManager::LoadAsset<Object>(path, bundle);
    return obstacle;
}

// Areas after `KitArea::Snow` return whatever an earlier load left, which may be empty.
Ref<Object> ObstacleWithPath::Load(KitArea area) {
    return area <= KitArea::Snow ? Load(EnvironmentManager::AreaToBundleType(area)) : obstacle;
}

Sequence ObstacleWithPath::LoadAsync() {
    const auto loadRequest = OTAManager::instance->LoadAssetAsync<Object>(path, OTAManager::BundleTypes::gameplay);
    co_await Until([loadRequest] { return loadRequest->done; });
    obstacle = loadRequest->asset;
}

// Assigning a whole new value also empties `obstacle`.
void Read(const Value& value, ObstacleWithPath& reference) {
    reference = {value.Text()};
}
