#pragma once

#include "engine/scene/Component.h"

#include <vector>

class UICharactersScreen;
class UICostumeUpgradeItem;
class UICostumeUpgradeItemHidden;
class UILocLabelBase;
struct CharacterItem;

/// The boosts of the shown costume, and why it is locked if it is.
class UICostumePanel final : public Component {
public:
    static void Describe(Schema<UICostumePanel>& schema);

    void Refresh(int currentChar, int currentCostume, const CharacterItem& costumeItem);

private:
    std::vector<Ref<UICostumeUpgradeItem>> costumeUpgradeItem;
    std::vector<Ref<UICostumeUpgradeItemHidden>> summaries;  ///< Seen while the rows are folded away.
    Ref<Object> lockedContainer;
    Ref<UILocLabelBase> lockedCostumeRequirement;
};

/// Redraws the characters screen when the costume sub-panel opens.
class UICostumeUpgradePanel final : public Component {
public:
    static void Describe(Schema<UICostumeUpgradePanel>& schema);

private:
    void OnEnable() override;

    Ref<UICharactersScreen> characterScreen;
};
