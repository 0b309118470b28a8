#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CliffGame;

/// A vine of the cliff course, whose trigger is tagged "Booster". Once the climber hangs from it, it swings out.
class Vine final : public Component {
public:
    static void Describe(Schema<Vine>& schema);

    void PlayerAttached();
    void PlayerDetached() { GotPlayer = false; }
    bool HasPlayer() const { return GotPlayer; }

    Ref<Object> AttachPoint;  ///< Where the climber hangs.

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<Object> leaves;     ///< Shaken loose when the climber catches hold.
    Ref<Object> GotoTrans;  ///< The pose that the vine swings to.
    Quat GotoDirection;
    float GotoSpeed = 1;
    bool GotPlayer = false;
};

/// The climber's hands: catches vines, and meets what is deadly.
class VineGrabber final : public Component {
public:
    static void Describe(Schema<VineGrabber>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    Ref<CliffGame> myCharacter;
};

/// The vines of a course, in order.
class VineManager final : public Component {
public:
    static void Describe(Schema<VineManager>& schema);

    std::vector<Ref<Vine>> ListOfVines;
    int CurrentVineINDEX = 0;
};
