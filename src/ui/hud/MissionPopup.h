#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

#include <vector>

class Image;
class Picture;
class UILocLabelBase;

/// Shows the picture of a kind of mission.
class GameModeSpriteSelector final : public Component {
public:
    static void Describe(Schema<GameModeSpriteSelector>& schema);

    void ShowCurrentMission();
    /// A kind without a picture leaves the last one.
    void UpdateSprite(MileStone milestoneToUse);

private:
    void OnEnable() override;

    bool populatedByIndex = true;
    Ref<Picture> defeatEnemies;
    Ref<Picture> slideUnderObstacles;
    Ref<Picture> nearMissObstacles;
    Ref<Picture> collectCurrency;
};

/// Announces the next mission, and completes the tracker's when it goes.
class MissionPopup final : public Component {
public:
    static void Describe(Schema<MissionPopup>& schema);

    void Populate(MileStone objective, int maxValue);

private:
    void OnDisable() override;

    std::vector<Ref<UILocLabelBase>> nextObjectiveText;
    Ref<GameModeSpriteSelector> spriteSelector;
};
