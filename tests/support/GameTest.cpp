#include "support/GameTest.h"

#include "bake/Files.h"

void GameTest::Play(const std::string& script) {
    Game().Run(script, ProjectFolder() / "tests" / "scenarios" / "(inline)");
}

Playtest& GameTest::Game() {
    if (!game) {
        game = std::make_unique<Playtest>(options);
    }
    return *game;
}
