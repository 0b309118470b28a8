#pragma once

#include <filesystem>
#include <string>

#include "playtest/Playtest.h"

/// Plays the real game as a person would, by taps and swipes, and answers whatever pops up in the way.
class MenuPlayer {
public:
    explicit MenuPlayer(Playtest::Options options) : game(std::move(options)) {}

protected:
    /// Runs playtest commands; `include` finds the scenarios' shared files.
    void Do(const std::string& script) { game.Run(script, std::filesystem::path(SCENARIOS) / "benchmark"); }
    bool Sees(const std::string& probe) const { return game.Read(probe).As<int>() == 1; }

    /// Answers whatever interrupts, until the probe holds with nothing in the way.
    void GetTo(const std::string& probe) {
        constexpr int patience = 200;
        for (int looks = 0; looks < patience; ++looks) {
            game.Pass(0.4f);
            if (Sees("active.Interstitial/Window/Close")) {
                Do("tap Interstitial/Window/Close");
            } else if (Sees("panel.Popups") || Sees("panel.DailyRewards") || Sees("panel.RewardUnlock")) {
                Do("key escape");
            } else if (Sees(probe)) {
                return;
            }
        }
        Do("expect " + probe + " == 1");
    }

    void ReturnToHub() {
        Do("key escape");
        GetTo("panel.MainMenu");
    }

    Playtest game;
};
