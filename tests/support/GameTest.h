#pragma once

#include <map>

#include "playtest/Playtest.h"
#include "support/EngineTest.h"

/// The real game, from its first scene, under playtest commands, with C++ access between them.
/// A command that fails raises an error, which ends the test.
class GameTest : public EngineTest {
protected:
    /// One command a line. `include` looks in tests/scenarios.
    void Play(const std::string& script);
    Value Read(std::string_view probe) { return Game().Read(probe); }
    void Step(int frames = 1) override { Game().Step(frames); }
    Playtest& Game();
    /// Gives some of the shipped tuning numbers other values, as an edited table would.
    static void Tune(const std::map<std::string, std::string>& values);

    Playtest::Options options;  ///< Set before the first command.

private:
    std::unique_ptr<Playtest> game;
};
