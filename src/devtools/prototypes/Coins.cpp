/*
 * Pays out coin clusters in two stages joined by one flag. CoinSuction latches when the distance
 * to playerTrans first drops below distToCheck, draws its myBricks in for timetopickup seconds and
 * then sets isPickedUp on its myCoins. Coins idles until that flag is set, here or by RaftBob's
 * trigger, and then swells until untilRemove runs out.
 */
#include "devtools/prototypes/Coins.h"

#include "engine/Engine.h"

namespace {

constexpr float swollenScale = 4;

}  // namespace

void Coins::Describe(Schema<Coins>& schema) {
    schema.Field("isPickedUp", &Coins::isPickedUp)
        .Field("untilRemove", &Coins::untilRemove)
        .Field("speedSize", &Coins::speedSize);
}
REGISTER_TYPE(Coins);

void Coins::OnStart() {
    // Relative to the scale at the start, so a coin placed at 0.5 heads for 2.
    gotoSize = swollenScale * Owner()->LocalScale();
}

void Coins::OnFrame() {
    if (!isPickedUp) {
        return;
    }
    untilRemove -= Time::Delta();
    Owner()->SetLocalScale(Lerp(Owner()->LocalScale(), gotoSize, Time::Delta() * speedSize));
    if (untilRemove < 0) {
        Owner()->Destroy();
    }
}

void CoinSuction::Describe(Schema<CoinSuction>& schema) {
    schema.Field("travelSpeed", &CoinSuction::travelSpeed)
        .Field("playerTrans", &CoinSuction::playerTrans)
        .Field("distToCheck", &CoinSuction::distToCheck)
        .Field("timetopickup", &CoinSuction::timetopickup)
        .Field("timetildeath", &CoinSuction::timetildeath)
        .Field("myBricks", &CoinSuction::myBricks)
        .Field("myCoins", &CoinSuction::myCoins);
}
REGISTER_TYPE(CoinSuction);

void CoinSuction::OnFrame() {
    curDist = glm::distance(Owner()->Position(), playerTrans->Position());
    if (curDist < distToCheck) {
        beingSucked = true;
    }
    if (!beingSucked) {
        return;
    }
    if (!pickedup) {
        Pull();
    }
    timetildeath -= Time::Delta();
    // This clock starts with the first approach, not the pick-up: with 3 and 0.4 seconds, the
    // cluster outlives its pull by about 2.6.
    if (timetildeath < 0) {
        Owner()->Destroy();
    }
}

void CoinSuction::Pull() {
    const Vec3 player = playerTrans->Position();
    for (const Ref<Object>& brick : myBricks) {
        if (brick) {
            // The step is a share of the gap left, a tenth at travelSpeed 6 and 60 frames a
            // second, so pieces slow down as they arrive.
            brick->Move((player - brick->Position()) * Time::Delta() * travelSpeed);
        }
    }
    timetopickup -= Time::Delta();
    if (timetopickup < 0) {
        for (const Ref<Coins>& coin : myCoins) {
            if (coin) {
                coin->isPickedUp = true;
            }
        }
        pickedup = true;
    }
}
