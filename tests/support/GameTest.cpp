/*
 * Creates the game on first use, from the options as they stand then, and tunes it by swapping
 * rows in the shipped table's text and parsing the result.
 */
#include "support/GameTest.h"

#include "bake/Files.h"
#include "foundation/data/TableRow.h"
#include "foundation/data/Variables.h"

void GameTest::Play(const std::string& script) {
    Game().Run(script, ProjectFolder() / "tests" / "scenarios" / "(inline)");
}

Playtest& GameTest::Game() {
    if (!game) {
        game = std::make_unique<Playtest>(options);
    }
    return *game;
}

// Names that match no row of the table are ignored.
void GameTest::Tune(const std::map<std::string, std::string>& values) {
    std::string table;
    for (const std::string& line : Split(TableRow::LoadTable("Variables").text, "\n")) {
        const auto tuned = values.find(line.substr(0, line.find('\t')));
        table += (tuned == values.end() ? line : tuned->first + '\t' + tuned->second) + '\n';
    }
    Variables::ReadFromString(table);
}
