/*
 * Adds the "monkey" command, which feeds the game random input for a given number of seconds.
 * After each action it steps some frames and compares a short text about the screen with the
 * previous one. If that text stays the same for too long, the command fails with an error.
 */
#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "playtest/Playtest.h"
#include "runner/character/Character.h"

namespace {

/// Does whatever a player or a device could, at random, and notices when the game stops answering.
class Monkey {
public:
    // The frame number is part of the seed, so a second monkey in the same script acts differently
    // from the first, yet a repeated run repeats both.
    explicit Monkey(Playtest& game) : game(game), random(game.Settings().seed + Time::Frame()) {}

    void Play(float seconds) {
        constexpr double patienceSeconds = 60;
        const double end = Time::PreciseRealNow() + seconds;
        double lastReaction = Time::PreciseRealNow();
        for (std::string lastSeen; Time::PreciseRealNow() < end;) {
            Act();
            // A touch only takes effect in the frames that follow, so at least two pass before the
            // next action.
            game.Step(random.Int(2, 40));
            // std::exchange stores the new text and returns the old one. `lastSeen` starts empty,
            // so the first pass counts as a reaction.
            if (const std::string seen = WhatIsOnScreen(); seen != std::exchange(lastSeen, seen)) {
                lastReaction = Time::PreciseRealNow();
            } else if (Time::PreciseRealNow() - lastReaction > patienceSeconds) {
                throw Error("nothing on screen has reacted for {} s", patienceSeconds);
            }
        }
    }

private:
    // The thresholds are cumulative out of 100: 55 button taps, 15 taps anywhere, 18 swipes, 8
    // Escape keys, 2 absences, 1 clock change and 1 network change.
    void Act() {
        const int roll = random.Int(0, 100);
        if (roll < 55) {
            TapAButton();
        } else if (roll < 70) {
            const Vec2 point{random.Float(), random.Float()};
            game.Touch(point, point);
        } else if (roll < 88) {
            game.Swipe(At(std::array<Vec2, 4>{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}}, random.Int(0, 4)));
        } else if (roll < 96) {
            Input::FeedKey(Key::Escape, true);
            Input::FeedKey(Key::Escape, false);
        } else if (roll < 98) {
            LeaveAndComeBack();
        } else if (roll < 99) {
            // Shifts add up over the run and can go backwards. They move only the device's clock,
            // not the time by which Play measures its patience.
            game.clockShift = game.clockShift + TimeSpan::FromHours(random.Float(-2, 30));
        } else {
            // Reachable three times in four, and it stays so until this is rolled again.
            Device::facts.networkReachable = random.Int(0, 4) > 0;
        }
    }

    void TapAButton() {
        std::vector<Ref<Object>> buttons = CanvasQueries::DrawOrder();
        std::erase_if(buttons, [](Ref<Object> object) {
            return CanvasQueries::BindingsOf(*object).empty() || !CanvasQueries::AcceptsPress(*object);
        });
        if (!buttons.empty()) {
            // Touch takes shares of the screen: on 540 by 960, a centre at (270, 720) becomes
            // (0.5, 0.75).
            const Vec2 point =
                CanvasQueries::ScreenCentre(*buttons[random.Int(0, Count(buttons))]) / Vec2(Screen::Size());
            game.Touch(point, point);
        }
    }

    // Half the time the game only loses focus, otherwise it is paused as well. Coming back undoes
    // both in reverse order, so the next action meets a running game.
    void LeaveAndComeBack() {
        const bool minimised = random.Int(0, 2) == 0;
        GameLoop::SetFocused(false);
        if (minimised) {
            GameLoop::SetPaused(true);
        }
        game.Step(random.Int(1, 30));
        if (minimised) {
            GameLoop::SetPaused(false);
        }
        GameLoop::SetFocused(true);
    }

    /// Idle animations and ticking timers are left out: a screen that only has those is still stuck.
    std::string WhatIsOnScreen() const {
        // The distance run is included because a run can go on for long without any change of
        // scene or panels.
        return fmt::format("{} {} {}", Scenes::ActiveName(), game.Read("panels").ToString(), Character::distanceRun);
    }

    Playtest& game;
    RandomStream random;
};

}  // namespace

// A request to quit is declined: the driver does not act on it.
PLAYTEST_EXTENSION(MonkeyCommand) {
    Playtest::AddCommand("monkey", {1, 1},
                         [](Playtest& game, const ScriptLine& line) { Monkey(game).Play(line.Number(0)); });
}
