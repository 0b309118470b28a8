/*
 * Checks the fairness test for track patterns, and the speeds it is run with. The first test gives
 * FirstUnfairRow small hand-drawn grids at a slow and a fast speed; the second compares the
 * catalogue's speeds with those that follow from the game's table of variables.
 */
#include "bake/Files.h"
#include "bake/track/Catalogue.h"
#include "bake/track/Fairness.h"
#include "bake/track/KitLayout.h"
#include "bake/track/Pattern.h"
#include "foundation/data/Variables.h"
#include "support/EngineTest.h"

namespace {

TEST(Patterns, MustLeaveTimeToReact) {
    SourceLibrary library;
    library.AddFolder(ProjectFolder() / "content");
    BakeContext context(library, "okits");
    const Catalogue catalogue(context);
    // A grid has three lanes of 12 rows, counted from 0, and an empty unfairRow means that the
    // pattern is fair. A '#' at row 3 in all lanes is unfair at row 3 even at speed 16, whereas
    // the grid with '-' and 'T' fails only at 27, at row 6.
    const struct {
        const char* grid;
        float speed;
        std::optional<int> unfairRow;
    } cases[] = {
        {"...#........ ...#........ ...#........", 16, 3},  {"...-........ ...-........ ...-........", 27, {}},
        {"...-..T..... ...-..T..... ...-..T.....", 16, {}}, {"...-..T..... ...-..T..... ...-..T.....", 27, 6},
        {".....#...... .....#...#.. .........#..", 16, {}}, {".....#...... .....#...#.. .........#..", 27, 9},
        {"......#..... .........@.. ......#.....", 16, 6},  {".....#...... .../[]...... .....#......", 16, {}},
        {"..#......... ..#......... ............", 27, 2},
    };
    // As many rows as each lane of the grids has characters.
    const KitLayout layout(Source{"layout", "Straight", "", Value::Map{{"rows", 12}}});
    for (const auto& [grid, speed, unfairRow] : cases) {
        const Source source{"pattern", "Trial", "", Value::Map{{"group", "any"}, {"grid", grid}}};
        EXPECT_EQ(FirstUnfairRow(Pattern(source), layout, catalogue, speed), unfairRow) << grid << " at " << speed;
    }
}

// The check above is only as good as the speeds it is given.
TEST(Patterns, AreCheckedAtTheRunnersSpeeds) {
    SourceLibrary library;
    library.AddFolder(ProjectFolder() / "content");
    BakeContext context(library, "okits");
    const Catalogue catalogue(context);
    Variables::ReadFromString(ReadFile(ProjectFolder() / "content/other/tables/Variables.tsv"));
    // Has to hold before the loop, which looks up a speed for each difficulty.
    ASSERT_EQ(catalogue.speeds.size(), EnumValues<Difficulty>().size());
    for (const Difficulty difficulty : EnumValues<Difficulty>()) {
        const float factor =
            Variables::GetFloat(fmt::format("DifficultySpeed{}{}", ToInt(difficulty), MinigameType::FrenzyRush));
        EXPECT_NEAR(At(catalogue.speeds, difficulty), Variables::GetFloat("BaseRunSpeed") * factor, 0.05f)
            << EnumName(difficulty);
    }
}

}  // namespace
