#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A coin on the river. Once picked up it swells and is gone.
class Coins final : public Component {
public:
    static void Describe(Schema<Coins>& schema);

    bool isPickedUp = false;

private:
    void OnStart() override;
    void OnFrame() override;

    float untilRemove = 0.25f;  ///< Seconds from the pick-up to its end.
    float speedSize = 10;
    Vec3 gotoSize;
};

/// A cluster of coins that, once the rider comes near, flies to the rider and is picked up.
class CoinSuction final : public Component {
public:
    static void Describe(Schema<CoinSuction>& schema);

private:
    void OnFrame() override;
    void Pull();

    bool pickedup = false;
    bool beingSucked = false;  ///< From the first approach on, for good.
    float travelSpeed = 6;
    Ref<Object> playerTrans;
    float distToCheck = 12;
    float curDist = 0;
    float timetopickup = 0.4f;
    float timetildeath = 3;
    std::vector<Ref<Object>> myBricks;  ///< The pieces that fly.
    std::vector<Ref<Coins>> myCoins;
};
