#pragma once

#include "engine/core/Registry.h"
#include "runner/run/PlayerTrigger.h"

class SavedAnimCurve;

/// A glowing lane that shows only during Ilvane's perk.
class BoostPad final : public Component {
public:
    static inline Registry<BoostPad> boostPads;  ///< Hidden ones too, so that the perk can show them.

    bool entered = false;

private:
    void OnEnable() override;
};

/// The volume of a flat boost lane.
class BoostPadTrigger : public PlayerTrigger {
public:
    static void Describe(Schema<BoostPadTrigger>& schema);

protected:
    void OnPlayerEnter() override { Enter({}); }
    void Enter(Ref<SavedAnimCurve> heightCurve);

private:
    void OnPlayerExit() override { Leave(); }
    /// A pad that vanishes under the runner raises no exit.
    void OnDisable() override { Leave(); }
    void Leave();

    Ref<BoostPad> parent;
    bool occupied = false;
};

/// The volume of a boost lane that lifts the runner along a curve.
class HeightTrigger final : public BoostPadTrigger {
public:
    static void Describe(Schema<HeightTrigger>& schema);

private:
    void OnPlayerEnter() override { Enter(heightCurve); }

    Ref<SavedAnimCurve> heightCurve;  ///< By distance.
};
