/*
 * Adds a command that switches a bot on or off, and the bot plays the game through swipes. Every
 * third frame it takes in the surroundings through its Sight and, once the last swipe is far
 * enough back, acts. While input is locked it follows the tutorial's prompt, and otherwise it asks
 * a new RoutePlanner for the best move. Looking and steering need a node with another ahead of it
 * and a game that is not paused.
 */
#include "engine/Engine.h"
#include "playtest/Playtest.h"
#include "playtest/autopilot/RoutePlanner.h"
#include "progression/tutorial/FTUEManager.h"
#include "runner/character/Character.h"
#include "runner/input/PointerHandler.h"
#include "runner/run/GameLogic.h"
#include "track/lanegraph/Waypoint.h"

namespace {

/// Plays by swipes alone, with a person's reaction time, which makes it the proof that the track is fair.
class Autopilot {
public:
    explicit Autopilot(Playtest& game) : game(game) {}

    void operator()() {
        constexpr int framesPerLook = 3;
        const Ref<Character> runner = Character::playerInstance;
        if (Time::Frame() % framesPerLook != 0 || !runner || !runner->IsRunning() || !PointerHandler::instance) {
            return;
        }
        const bool onTrack = runner->previousNode && runner->previousNode->nodeForward;
        if (onTrack && Time::Scale() > 0) {
            sight.Look(*runner,
                       runner->previousNode->nodeForward->RealPosition() - runner->previousNode->RealPosition());
        }
        // Looking goes on between swipes, so the Sight's record has no gaps. The wait is in real
        // time because a prompt is answered while game time stands still.
        if (Time::RealNow() < nextSwipeAt) {
            return;
        }
        if (PointerHandler::instance->IsLocked()) {
            FollowPrompt();
        } else if (onTrack && Time::Scale() > 0 && runner->currentState == CharacterState::Running) {
            Steer(*runner);
        }
    }

private:
    void FollowPrompt() {
        if (FTUEManager::instance && FTUEManager::instance->IsShowingFTUE() && Time::Scale() == 0) {
            Swipe(PointerHandler::instance->UnlockGesture(), false);
        }
    }

    void Steer(const Character& runner) {
        constexpr float slideSeconds = 0.65f;
        // With 0.2 s of the slide gone, 0.45 s are left, which makes 4 whole ticks, plus 1 because
        // the planner takes one off before it judges its first tick. If the slide outlasts its
        // expected time the remainder is negative, and the count is held at 0.
        const float slideLeft = runner.isSliding ? slideSeconds - (Time::Now() - slideBeganAt) : 0;
        // The runner's speed is distance per fixed step, and the planner wants it per second. The
        // minimum of 1 keeps its routes moving forward.
        const float speed = std::max(runner.lastFrameSpeed / Time::FixedStep(), 1.0f);
        const int slideTicks = std::max(0, FloorToInt(slideLeft / RoutePlanner::tickSeconds) + runner.isSliding);
        const GestureTypes move = RoutePlanner(runner, sight.Known(), speed, slideTicks).BestMove();
        // In the stampede the camera looks back at the runner.
        Swipe(move, GameLogic::instance->currentGameMode == MinigameType::StampedeEscape);
    }

    void Swipe(GestureTypes gesture, bool mirrored) {
        const float right = mirrored ? -1 : 1;
        switch (gesture) {
            case GestureTypes::SwipeLeft: game.Swipe({-right, 0}); break;
            case GestureTypes::SwipeRight: game.Swipe({right, 0}); break;
            case GestureTypes::SwipeUp: game.Swipe({0, 1}); break;
            case GestureTypes::SwipeDown:
                game.Swipe({0, -1});
                slideBeganAt = Time::Now();
                break;
            // No swipe was made, so there is no wait and the next look may act.
            default: return;
        }
        constexpr float rounding = 0.01f;
        // That is 3 * 0.1 - 0.01 = 0.29 s, so a frame that comes just short of 0.3 s need not wait
        // for the next look.
        nextSwipeAt = Time::RealNow() + RoutePlanner::ticksBetweenSwipes * RoutePlanner::tickSeconds - rounding;
    }

    Playtest& game;
    Sight sight;
    float nextSwipeAt = 0;
    float slideBeganAt = 0;
};

}  // namespace

PLAYTEST_EXTENSION(AutopilotCommand) {
    Playtest::AddCommand("autopilot", {1, 1}, [](Playtest& game, const ScriptLine& line) {
        // Emplacing does not replace an existing entry, so the old bot goes first, and a second
        // "on" starts one that has seen nothing yet.
        game.bots.erase("autopilot");
        if (line.IsOn(0)) {
            game.bots.emplace("autopilot", Autopilot(game));
        }
    });
}
