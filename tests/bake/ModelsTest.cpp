/*
 * Bakes small models written inline and checks the resulting meshes by numbers that can be worked
 * out by hand: volumes, extents, vertex counts, colours, bone weights and morph offsets. Most
 * tests go through Bake, which defines one model and returns its data. Those with a table of cases
 * define all of their models in one go, named m0, m1 and so on by position in the table.
 */
#include "engine/render/Mesh.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;

class ModelsTest : public EngineTest {
protected:
    MeshData Bake(const std::string& model, const std::string& others = "") {
        // The model under test takes the first line and has a fixed name; further definitions that
        // it uses may follow it.
        Define("model tested: " + model + "\n" + others);
        return Resources::Load<Mesh>("tested")->Data();
    }

    /// Positive only for a surface that faces outwards, and independent of where it is only for a closed one.
    static float Volume(const MeshData& mesh) {
        // Each triangle forms a tetrahedron with the origin, whose signed volume is a sixth of the
        // triple product of its corners. Over a closed surface the parts outside the solid cancel
        // out.
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
            volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelsTest, SolidShapesAreClosedAndFaceOutwards) {
    // The volumes are those of the faceted shapes, not of the ideal ones. A cone of radius 1 with
    // 4 sides has a square base of area 2, so at height 3 it holds 2 * 3 / 3 = 2. The box with a
    // negative scale would come out negative if its triangles were not turned round again.
    const struct {
        std::string shape;
        float volume;
    } cases[] = {
        {"box: [1, 2, 3]", 6},
        {"box: 2, bevel: 0.1, split: 0.7", 7.88f},
        {"box: 1, scale: [-1, 1, 1], mirror: x", 2},
        {"sphere: 1, sides: 32", 4.12f},
        {"dome: 1, sides: 32", 2.06f},
        {"cone: [1, 3], sides: 4", 2},
        {"cylinder: [1, 2], sides: 6", 5.2f},
        {"lathe: [[1, 2], [1, 0]], sides: 4", 4},
        {"torus: [2, 0.5], sides: 32, rings: 16", 9.56f},
        {"tube: [[0, 0, 0], [0, 0, 3]], radius: 1, sides: 4", 6},
        {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
        {"rock: 1, rough: 0", 2.54f},
    };
    std::string sources;
    for (int i = 0; i < Count(cases); ++i) {
        // Moved away from the origin, because there a missing or flipped face shows up in the sum
        // even if its plane would otherwise pass through the origin and add nothing.
        sources += fmt::format("model m{}: {{shapes: [{{{}, pos: [7, 5, 3]}}]}}\n", i, cases[i].shape);
    }
    Define(sources);
    for (int i = 0; i < Count(cases); ++i) {
        const float volume = Volume(Resources::Load<Mesh>(fmt::format("m{}", i))->Data());
        EXPECT_NEAR(volume, cases[i].volume, cases[i].volume * 0.01f) << cases[i].shape;
    }
}

TEST_F(ModelsTest, AUsedModelTakesParametersAndColours) {
    const MeshData mesh = Bake(
        R"({occlusion: 0, shapes: [{use: post, with: {height: 4}, palette: {wood: "#ff0000"}, row: [3, 2, 0, 0]}]})",
        R"(model post: {params: {height: 1}, palette: {wood: "#00ff00", dark: wood*0.2},
                                               shapes: [{box: [1, $height, 1], stand: true, colour: dark}]})");
    // The row sets three copies 2 apart, so the last is centred on x = 4 and ends at 4.5. The
    // height of 4 comes from the caller and replaces the default of 1.
    EXPECT_EQ(mesh.Extent().max, Vec3(4.5f, 4, 0.5f));
    // A box has 6 faces with 4 corners of their own.
    EXPECT_EQ(mesh.vertices.size(), 3 * 24);
    // The colour dark is derived from wood after the caller has replaced it: a fifth of red, not
    // of green.
    EXPECT_EQ(mesh.vertices.front().colour, PackedColour(Color{0.2f, 0, 0}));
}

TEST_F(ModelsTest, AMirroredLimbFollowsTheOtherSidesBonesAndBlendsAtTheJoint) {
    const MeshData mesh = Bake(R"({bones: {thigh_l: [-1, 2, 0], shin_l: [-1, 1, 0, thigh_l]},
                                   shapes: [{tube: [[-1, 2, 0], [-1, 1, 0], [-1, 0, 0]], bone: [thigh_l, shin_l], mirror: x}]})");
    // Only the left bones are written down, so the names ending in r must come from the mirroring.
    // The ring at y = 1 belongs to the thigh first and gives half its weight to the second bone;
    // the rings at 2 and 0 follow one bone alone.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec3 position = mesh.vertices[i].position;
        const std::string expected =
            fmt::format("{}_{}", position.y > 0.5f ? "thigh" : "shin", position.x < 0 ? 'l' : 'r');
        EXPECT_EQ(mesh.bones[mesh.skin[i].bones[0]].name, expected);
        EXPECT_EQ(mesh.skin[i].secondWeight, position.y == 1 ? 0.5f : 0);
    }
}

TEST_F(ModelsTest, DecalsLandOnTheirSurfaceAndMorphsMoveOnlyWhatChanges) {
    const MeshData mesh = Bake(R"({params: {lift: 0.1}, morphs: {raised: {lift: 0.6}},
                                   shapes: [{name: wall, box: 2}, {disc: 0.5, pos: [0, 0, $lift], behind: wall}]})");
    // The wall's back is at z = -1 and the disc lies 0.1 behind it, facing away. The morph lifts
    // it to 0.6, which moves it by another -0.5, while the vertices of the wall, which come first,
    // stay put.
    EXPECT_FLOAT_EQ(mesh.vertices.back().position.z, -1.1f);
    EXPECT_FLOAT_EQ(mesh.vertices.back().normal.z, -1);
    EXPECT_FLOAT_EQ(mesh.blendShapes.at(0).offsets.back().z, -0.5f);
    EXPECT_EQ(mesh.blendShapes.at(0).offsets.front(), Vec3());
}

TEST_F(ModelsTest, OcclusionDarkensTheFootOfAWallAndNotItsTop) {
    for (const Vertex& vertex : Bake("{shapes: [{box: 2, stand: true, drop: [down]}]}").vertices) {
        // Compares two truths, so it fails both for a bright foot and for a dark top.
        EXPECT_EQ(vertex.colour.r < 230, vertex.position.y == 0);
    }
}

TEST_F(ModelsTest, TheBakeNamesWhatIsWrong) {
    // The case that uses m5 must stay the sixth, because it is meant to name itself.
    const struct {
        std::string shape, message;
    } cases[] = {
        {"{box: 1, sides: 3}", "unknown key 'sides' for a box"},
        {"{box: 1, colour: mauve}", "unknown colour 'mauve'"},
        {"{box: 1, bone: tail}", "unknown bone 'tail'"},
        {"{disc: 1, onto: head}", "is named 'head'"},
        {"{tube: [[0, 0, 0]]}", "at least 2 points"},
        {"{use: m5}", "uses itself"},
        {"{box: 1, if: 0}", "needs a triangle"},
    };
    std::string sources;
    for (int i = 0; i < Count(cases); ++i) {
        sources += fmt::format("model m{}: {{shapes: [{}]}}\n", i, cases[i].shape);
    }
    Define(sources);
    const std::vector<std::string> errors = TakeErrors();
    for (const auto& test : cases) {
        EXPECT_THAT(errors, testing::Contains(HasSubstr(test.message)));
    }
}

TEST_F(ModelsTest, InkIsALargerCopyThatFacesInwards) {
    const MeshData mesh = Bake(R"({shapes: [{box: 2, ink: [0.1, "#000000"]}]})");
    EXPECT_NEAR(mesh.Extent().max.x, 1.1f, 0.001f);
    // The ink is a box of side 2.2 turned inside out, so its volume counts as negative: 8 - 10.648
    // = -2.648.
    EXPECT_NEAR(Volume(mesh), 2 * 2 * 2 - 2.2f * 2.2f * 2.2f, 0.01f);
}

}  // namespace
