#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Image;
class UILocLabelBase;

/// Describes a perk or boost, with its strength now and at the next level.
class UICharacterScreenPerkInfo final : public Component {
public:
    static void Describe(Schema<UICharacterScreenPerkInfo>& schema);

    /// A `nextLevel` of 0 means that there is none.
    void FillFields(AbilityType type, float currentLevel, float nextLevel);

private:
    void OnDisable() override;

    Ref<UILocLabelBase> title;
    Ref<UILocLabelBase> description;
    Ref<UILocLabelBase> currentValue;
    Ref<UILocLabelBase> nextValue;
    Ref<Object> nextLevelText;
    Ref<Image> icon;
};
