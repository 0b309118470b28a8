/*
 * Checks the scenery of each area in two ways: that the terrain of kits which can follow one
 * another has matching edges, and that no prop stands where the runner or the camera passes. The
 * fixture reads the kit layouts from the content folder, with the area's name as test parameter.
 * The first test builds terrain from those layouts directly, while the second opens the area's
 * bundle and looks at the finished meshes.
 */
#include "bake/Files.h"
#include "bake/dressing/Terrain.h"
#include "engine/render/SceneryRenderer.h"
#include "support/EngineTest.h"

namespace {

using Surface = KitLayout::Surface;

/// The shipped art of each area.
class DressingTest : public EngineTest, public testing::WithParamInterface<std::string> {
protected:
    // The context is made from the library while that is still empty, so the folder has to be
    // added before any layout is asked for.
    DressingTest() {
        sources.AddFolder(ProjectFolder() / "content");
        for (const Source* source : context.All("layout")) {
            layouts.emplace_back(*source);
        }
    }

    /// Whether a point is where the runner or the chase camera may be.
    static bool IsInTheWay(const KitLayout& layout, Vec3 point) {
        constexpr float ankle = 1, headroom = 8, halfWidth = 0.5f;
        const float row = point.z / KitLayout::rowLength;
        return std::ranges::any_of(std::array{-1, 0, 1}, [&](int lane) {
            const Vec3 offset = point - layout.LanePoint(lane, row);
            // Looks a tenth of a row to both sides, so that a point close to a border is judged by
            // both rows: at row 4.05 these are rows 3 and 4. If either is blocked or a platform,
            // the lane does not count as open there.
            const bool open = std::ranges::none_of(std::array{row - 0.1f, row + 0.1f}, [&](float near) {
                const Surface surface = layout.SurfaceAt(lane, FloorToInt(near));
                return surface == Surface::Blocked || surface == Surface::Platform;
            });
            return open && std::abs(offset.x) < halfWidth && offset.y > ankle && offset.y < headroom;
        });
    }

    SourceLibrary sources;
    BakeContext context{sources, GetParam()};
    std::vector<KitLayout> layouts;
};

TEST_P(DressingTest, AnyTwoKitsThatMeetOnTheSameSurfaceJoinWithoutACrack) {
    Dressing dressing(context.Find("dressing", GetParam()).body, context);
    std::map<Surface, std::vector<Vec3>> firstSeen;
    for (const KitLayout& layout : layouts) {
        const Terrain terrain(layout, dressing, dressing.NextThemeFor(layout));
        // The two ends of a kit, where its neighbours join on.
        for (const int node : {0, layout.rows}) {
            std::vector<Vec3> edge;
            for (const int side : {-1, 1}) {
                for (int column = 0; column < Terrain::columnCount; ++column) {
                    // Measured from the middle of the track at that node, so that edges compare
                    // equal wherever the kit begins or ends.
                    edge.push_back(terrain.GridPoint(side, column, node) - layout.Centre(static_cast<float>(node)));
                }
            }
            // The last node lies one past the last row: in a kit of 12 rows, node 12 takes its
            // surface from row 11.
            const Surface surface = layout.SurfaceAt(0, std::min(node, layout.rows - 1));
            // The first edge met on a surface is kept as the model for all later ones, since
            // try_emplace does not replace an entry.
            const std::vector<Vec3>& expected = firstSeen.try_emplace(surface, edge).first->second;
            EXPECT_TRUE(std::ranges::equal(edge, expected, [](Vec3 a, Vec3 b) { return glm::distance(a, b) < 0.001f; }))
                << layout.name << " at node " << node;
        }
    }
}

TEST_P(DressingTest, NoPropReachesIntoTheLanesOfALevelKit) {
    OpenShippedContent();
    const Ref<Bundle> area = Bundle::Open(Resources::StreamingFolder() + "/Android/" + GetParam());
    for (const KitLayout& layout : layouts) {
        const Ref<Scenery> scenery = area->Load<SceneryRenderer>(layout.name + "Art")->scenery;
        std::set<std::string> intruders;
        for (const Scenery::Batch& batch : scenery->Batches()) {
            for (const Scenery::Copy& copy : batch.copies) {
                // A cheap test on the bounds that spares copies far to the side the walk through
                // all their vertices.
                const bool near = copy.bounds.min.x < 5 && copy.bounds.max.x > -7;
                const auto intrudes = [&](const Vertex& vertex) {
                    return IsInTheWay(layout, copy.matrix * Vec4(vertex.position, 1));
                };
                // Kits with a pitch and batches with a material of their own are passed over.
                if (layout.pitch.empty() && !batch.material && near &&
                    std::ranges::any_of(batch.mesh->Data().vertices, intrudes)) {
                    intruders.insert(batch.mesh->name);
                }
            }
        }
        EXPECT_THAT(intruders, testing::IsEmpty()) << layout.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, DressingTest, testing::Values("jungle", "city", "desert", "snow"));

}  // namespace
