// What the developer's own menu offers, for scripts. The shipped game keeps that menu switched off.
#include "engine/Engine.h"
#include "foundation/boot/LoadManager.h"
#include "playtest/Playtest.h"

PLAYTEST_EXTENSION(DeveloperCommands) {
    Playtest::AddCommand("prototype", {1, 1}, [](Playtest& game, const ScriptLine& line) {
        game.Launch();
        LoadManager::LoadScene(line.Text(0));
        game.Step();
    });
}
