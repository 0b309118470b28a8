#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

class Image;
class Label;
class Picture;
class UILocLabelBase;

/// The odds of each kind of reward in one kind of chest, paged through the kinds.
class UIChestContentSummary final : public Component {
public:
    static void Describe(Schema<UIChestContentSummary>& schema);

    void SetUp(Rarity chestRarity);
    void ToggleTransitionDirectionRight(bool val) { transitionRight = val; }
    void TransitionInfo();

private:
    Ref<UILocLabelBase> headerTextLoc;
    std::vector<Ref<Label>> probabilityText;  ///< By `Currency`.
    Ref<Image> chestImg;
    std::vector<Ref<Picture>> chestSprites;  ///< By rarity.
    Ref<Object> berryItem;

    bool transitionRight = false;
    Rarity currentRarity = Rarity::Special;
};
