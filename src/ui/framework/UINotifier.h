#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

class Animator;
class UICharactersScreen;

/// A badge that tells the player that there is something to do behind a button.
class UINotifier final : public Component {
public:
    NESTED_ENUM(Condition, EnvironmentPurchasable, UpgradePurchaseable, ChestAvailable, ChestOpenable,
                EnvironmentUpgradeable, AchievementFinished, AchievementClaimable, FreeChestReady,
                CanAffordLegendaryChest, ChestScreenGeneral, CostumeUpgradeAbilityPurchaseable, PerkUpgradePurchaseable,
                CostumeUpgradePurchaseableForCharacter, EnvironmentPurchaseableFirstMap, ChestPurchaseable,
                CharacterToRightHasUpgrade, CharacterToLeftHasUpgrade, PerkUpgradePurchaseableForCharacter,
                CostumeUpgradePurchaseable, PerkAbilityUpgradePurchaseable, ChestMax, ChallengeAvailable,
                ChallengeReady);

    static void Describe(Schema<UINotifier>& schema);

    static void UpdateNotifiers();
    static void DisableAllNotifiers();

    void UpdateState();
    void Disable();
    bool CheckCondition();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool CheckCharactersScreen(const UICharactersScreen& screen);
    void Show(bool on);

    /// The row or button that this badge sits in.
    template <class T>
    T& Context();

    Ref<Animator> anim;
    Ref<Animator> iconAnim;  ///< Also told when the map or the chests have news.
    Condition notifierCondition = Condition::EnvironmentPurchasable;
    bool dismisses = false;  ///< Gone for good once its screen has closed.

    Ref<Component> context;
};
