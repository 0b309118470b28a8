#pragma once

#include "engine/scene/Component.h"
#include "foundation/bundles/OTAManager.h"
#include "foundation/core/Enums.h"
#include "progression/environments/UpgradeGroup.h"

#include <functional>
#include <map>
#include <vector>

/// The map: which environments are reached and built up, which one is current, and the score multiplier they give.
class EnvironmentManager final : public Component {
public:
    static inline Ref<EnvironmentManager> instance;

    static void Describe(Schema<EnvironmentManager>& schema);

    static OTAManager::BundleTypes AreaToBundleType(KitArea area);
    static KitArea BundleTypeToArea(OTAManager::BundleTypes bundle);

    void Init();

    std::vector<UpgradeGroup>& GetUpgradeGroups(KitArea area);
    UpgradeGroup& GetUpgradeGroup(KitArea area, int tier);
    /// 0 to 1; not a number for an area without pieces, which therefore never counts as complete.
    float AreaProgress(KitArea area);
    int GetAreaUpgradeTotal(KitArea area);
    /// Completes one step of a piece. The caller has taken the price.
    void Upgrade(KitArea area, int tier);
    /// Whether a step of the current environment is affordable; never in the final one.
    bool UpgradeAvailable();
    bool UpgradeAvailable(KitArea area);

    bool CanUnlockNextEnvironment() const;
    bool UnlockNextEnvironment(bool bought);
    /// Grants the costumes earned by finishing the environment reached. Call it before unlocking the next.
    void UnlockCostumes() const;
    void ChangeEnvironment(int newEnvironment, bool unloadLastEnv = false, bool firstLaunch = false,
                           const std::function<void()>& onComplete = {}, const std::function<void()>& handleUI = {});
    bool CheckForUnlockableUpdateEnvironment() const;
    OTAManager::BundleTypes GetEnvironmentBundle() const;

    void SaveValues(bool bought);
    void SaveSingleEnvironmentValue(KitArea area);
    void Print() const;

    int numberOfEnvironments = 8;
    KitArea finalEnvironment = KitArea::JungleAlt;  ///< Its value is read as an environment number.
    int currentEnvironment = 1;                     ///< Environments are numbered from 1.
    int environmentReached = 1;
    int numberOfUpgrades = 0;
    float environmentScore = 1.0f;  ///< 1 + every completed step: the score multiplier.
    bool isInitialized = false;

private:
    void OnCreate() override;
    void OnDisable() override;

    void BuildPieces();
    void LoadProgress();
    void RepairEnvironmentReached();
    void CacheUpgrades(KitArea area);
    void StoreReached(int reached) const;

    std::map<KitArea, std::vector<UpgradeGroup>> upgrades;
};
