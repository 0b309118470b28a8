// What the developer's own menu offers, for scripts. The shipped game keeps that menu switched off, but its operations
// still work when called, as they would from a button that a developer had switched back on.
#include "devtools/debug/DebugMenu.h"
#include "devtools/overlays/TextStripper.h"
#include "engine/Engine.h"
#include "playtest/Playtest.h"

namespace {

/// The menu and run scenes have one. A script that has only just started may wait a moment for them.
DebugMenu& SceneDebugMenu(Playtest& game) {
    constexpr float patienceSeconds = 5;
    game.Launch();
    const auto find = [] { return Object::FindFirst<DebugMenu>(Search::All); };
    if (!game.StepUntil([&] { return static_cast<bool>(find()); }, patienceSeconds)) {
        throw GaveUp("there is no debug menu in {}", Scenes::ActiveName());
    }
    return *find();
}

void CallOperation(Playtest& game, const ScriptLine& line) {
    DebugMenu& menu = SceneDebugMenu(game);
    // As content writes it: a bare number or true or false is one, anything else a text.
    const Argument argument{line.ArgumentCount() > 1 ? Value::FromWord(line.Text(1)) : Value()};
    if (!CallByName(*menu.Owner(), line.Text(0), argument)) {
        throw UsageError("the debug menu has no operation '{}'", line.Text(0));
    }
    game.Step();
}

/// As a developer would place the text tool in the open scene: it writes its file when it starts.
void ExportTexts(Playtest& game, const ScriptLine& line) {
    game.Launch();
    Object::Create("TextStripper")->Add<TextStripper>()->exportFolder = line.Text(0);
    game.Step(2);
}

}  // namespace

PLAYTEST_EXTENSION(DeveloperCommands) {
    Playtest::AddCommand("prototype", {1, 1}, [](Playtest& game, const ScriptLine& line) {
        SceneDebugMenu(game).LoadPrototype(line.Text(0));
        game.Step();
    });
    Playtest::AddCommand("debug", {1, 2}, CallOperation);
    Playtest::AddCommand("texts", {1, 1}, ExportTexts);
}
