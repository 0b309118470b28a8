/*
 * Plays the shipped animator controllers through short scripts and checks the state they end in
 * and, for the runner, the events they raise on the way. Each case calls Begin, which sets up a
 * new object with the controller, then Perform, which sets parameters and lets time pass.
 * AwaitedEvents sits on the same object and writes down one letter for each event it receives, so
 * that a whole run can be compared as a string.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "support/EngineTest.h"

namespace {

/// Counts the events that a run would wait for in vain.
class AwaitedEvents final : public Component {
public:
    // The names are those that the animations call, and each is bound to its own instance of Hear.
    // A name that differs from the one in the clip would leave its letter out.
    static void Describe(Schema<AwaitedEvents>& schema) {
        schema.Method("StartRunning", &AwaitedEvents::Hear<'r'>)
            .Method("StartChallengeVehicle", &AwaitedEvents::Hear<'v'>)
            .Method("TransitionAnimComplete", &AwaitedEvents::Hear<'t'>)
            .Method("ReadyToShowDeathScreen", &AwaitedEvents::Hear<'d'>)
            .Method("ZennaPerkAttack", &AwaitedEvents::Hear<'k'>);
    }

    std::string heard;

private:
    template <char letter>
    void Hear() {
        heard += letter;
    }
};
REGISTER_TYPE(AwaitedEvents);

class RunnerControllerTest : public EngineTest {
protected:
    // The controllers are looked up in the shipped bundles, so these must be open before the first
    // Begin.
    RunnerControllerTest() { OpenShippedContent(); }

    void Begin(std::string_view controller) {
        const Ref<Object> object = Object::Create("Runner");
        // A new listener for each case starts with an empty record, so letters do not carry over
        // from the case before.
        events = object->Add<AwaitedEvents>();
        animator = object->Add<Animator>();
        animator->SetController(
            static_cast<AnimatorController*>(Bundle::LoadFromAny(controller, Wanted::Of<AnimatorController>())));
    }

    /// Words are "Parameter", "Parameter=value", ">State" to play, or seconds to wait.
    void Perform(std::string_view script) {
        for (const std::string& word : SplitNonEmpty(script, ",")) {
            const std::vector<std::string> parts = Split(Trim(word), "=");
            // A word that is a number as a whole is a wait; "Narrative=2" is not one and goes on
            // to set a parameter.
            if (const std::optional<float> seconds = ParseFloat(word)) {
                Pass(*seconds);
            } else if (parts[0].starts_with('>')) {
                animator->Play(parts[0].substr(1), 0.0f);
            } else {
                // A bare name sets its parameter to 1, and "In_Air=0" clears it again. Values stay
                // set for the rest of the script unless a later word or the controller itself
                // changes them.
                animator->SetFloat(parts[0], parts.size() > 1 ? *ParseFloat(parts[1]) : 1);
            }
        }
    }

    Ref<Animator> animator;
    Ref<AwaitedEvents> events;
};

TEST_F(RunnerControllerTest, EveryMoveRaisesWhatTheRunWaitsForAndSettles) {
    // The letters must match exactly, in order and number. In the free fall case, r comes from the
    // start of the run and t from the transition, and clearing FreeFall leads back to Run. The
    // case with two perk attacks, one in the air and one after landing, expects k twice.
    const struct {
        std::string_view script, heard, state;
    } cases[] = {
        {"0.6", "r", "Run"},
        {"0.1, SpawnVariation, 2.5", "r", "Run"},
        {"Narrative=2, InVehicle, VehicleType, 2", "rv", "Vehicle_Idle"},
        {"1, StampedeStart, 1, Stampede, 1", "rt", "Panic"},
        {"1, InVehicle, Vehicle_Entry, 1, StampedeStart, 1, Stampede, 1", "rt", "Vehicle_Idle"},
        {"1, CliffClimb, CliffClimbStart, 1, ChangeLane_Left, 1", "rt", "CliffClimbLoop"},
        {"1, FreeFall, Transition, 1, FreeFall=0, 2", "rt", "Run"},
        {"1, Zenna_Ability, Zenna_Perk_Attack, Jump, In_Air, 0.1, Zenna_Perk_Attack, Slide, In_Air=0, 2", "rkk",
         "Twirl"},
        {"1, Tobbel_Ability_Entry, Ridestart, 1.2, Ride, ChangeLane_Right, 1", "r", "Riding"},
        {"1, Slide, 0.2, ChangeLane_Left, 0.4", "r", "Slide"},
        {"1, Death_Wall, In_Air, 1.3", "rd", "Death Wall"},
        {"1, Death_Enemy, Death_Lane, 1.3", "rd", "Death Enemy"},
        {"1, Death_Air, 1.3", "rd", "Death Air"},
        {"1, Death_Fall, 1.3", "rd", "Death Fall"},
        {"1, Death_Minigame, 1.3", "rd", "Death Minigame"},
        {"SpawnVariation, 2.5, Death_Trip, 1.3, >Spawn, 0.5", "rd", "Run"},
    };
    for (const auto& [script, heard, state] : cases) {
        Begin("runner");
        Perform(script);
        EXPECT_EQ(events->heard, heard) << script;
        EXPECT_EQ(animator->StateName(), state) << script;
    }
}

TEST_F(RunnerControllerTest, TheMenuReachesTheStatesThatTheStageWaitsFor) {
    // The waits are part of each case: after 0.1 seconds the look at the map must still be in its
    // entry state, while longer waits give the controller time to settle.
    const struct {
        std::string_view script, state;
    } cases[] = {
        {"Menu_Idle, Celebrate, 2", "Idle"},
        {"Menu_Idle, Celebrate, >Narrative Intro, 4.5", "Ready to Run Loop"},
        {"Looking_At_Map, 0.1", "Looking_At_Map_Entry"},
        {"Looking_At_Map, 0.1, Map_Idle, 2, Map_Idle=0, 0.1", "Idle"},
        {"Celebrate, >Character Locked, Locked, 5", "Character Locked"},
        {">Character Locked, Locked=0, 3", "Idle"},
    };
    for (const auto& [script, state] : cases) {
        Begin("dravik_menu");
        Perform(script);
        EXPECT_EQ(animator->StateName(), state) << script;
    }
}

}  // namespace
