#include "bake/Files.h"
#include "bake/track/Catalogue.h"
#include "bake/track/Fairness.h"
#include "bake/track/KitLayout.h"
#include "bake/track/Pattern.h"
#include "support/EngineTest.h"

namespace {

TEST(Patterns, MustLeaveTimeToReact) {
    SourceLibrary library;
    library.AddFolder(ProjectFolder() / "content");
    BakeContext context(library, "okits");
    const Catalogue catalogue(context);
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
    const KitLayout layout(Source{"layout", "Straight", "", Value::Map{{"rows", 12}}});
    for (const auto& [grid, speed, unfairRow] : cases) {
        const Source source{"pattern", "Trial", "", Value::Map{{"group", "any"}, {"grid", grid}}};
        EXPECT_EQ(FirstUnfairRow(Pattern(source), layout, catalogue, speed), unfairRow) << grid << " at " << speed;
    }
}

}  // namespace
