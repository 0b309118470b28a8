/*
 * Adds script commands and a probe for judging how the game looks. One command saves a screenshot
 * and prints the faults of the labels then visible, and the probe returns the same faults as text.
 * The other command puts a loaded asset on the lane graph ahead of the runner, so that a scene can
 * be arranged before it is captured.
 */
#include "engine/Engine.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Label.h"
#include "engine/render/Graphics.h"
#include "foundation/bundles/OTAManager.h"
#include "hazards/obstacles/Obstacle.h"
#include "playtest/LabelReview.h"
#include "playtest/Playtest.h"
#include "runner/character/Character.h"
#include "track/lanegraph/Waypoint.h"

// The checks run in order and the first that applies is the answer, so an unfilled label that also
// overflows is reported only as not filled in. An empty string means no fault.
std::string LabelFault(Label& label) {
    constexpr float smallestReadableSize = 12;
    if (label.Text().find("MISSING!") != std::string::npos || label.Text().find("[0]") != std::string::npos) {
        return "is not filled in";
    }
    if (label.LacksAGlyph()) {
        return "lacks a glyph";
    }
    if (label.Overflows()) {
        return "overflows";
    }
    if (label.FittedSize() < smallestReadableSize) {
        return fmt::format("is shrunk from {:.0f} to {:.1f}", label.size, label.FittedSize());
    }
    return {};
}

namespace {

std::string LabelFaults() {
    std::string faults;
    for (const Ref<Object> object : CanvasQueries::DrawOrder()) {
        const Ref<Label> label = object->Get<Label>();
        if (!label || label->Text().empty() || !CanvasQueries::IsVisible(*object)) {
            continue;
        }
        if (const std::string fault = LabelFault(*label); !fault.empty()) {
            faults += fmt::format("{} \"{}\" {}\n", object->Path(), label->Text(), fault);
        }
    }
    return faults;
}

void Look(Playtest&, const ScriptLine& line) {
    Graphics::Capture().SavePng(line.Text(0) + ".png");
    for (const std::string& fault : SplitNonEmpty(LabelFaults(), "\n")) {
        fmt::print("{}: {}\n", line.Text(0), fault);
    }
}

// Follows the runner's lane to the first node at least `distance` ahead in z, or to the lane's
// last node if it ends sooner, and only then steps sideways. With the runner at z 100 and a
// distance of 30, it stops at the first node with z of 130 or more.
Ref<Waypoint> NodeAhead(float distance, int lanesToTheRight) {
    const Character& runner = *Character::playerInstance;
    Ref<Waypoint> node = runner.previousNode;
    while (node->nodeForward && node->pos.z < runner.groundPos.z + distance) {
        node = node->nodeForward;
    }
    for (int i = 0; i < std::abs(lanesToTheRight); ++i) {
        node = lanesToTheRight > 0 ? node->nodeRight : node->nodeLeft;
    }
    return node;
}

void Place(Playtest&, const ScriptLine& line) {
    const Ref<Waypoint> node =
        NodeAhead(line.Number(1), line.ArgumentCount() > 2 ? static_cast<int>(line.Number(2)) : 0);
    const Ref<Object> source = OTAManager::LoadAsset<Object>(line.Text(0), OTAManager::BundleTypes::gameplay);
    // An obstacle must be told which node it stands on, while anything else is only placed, one
    // unit above the node.
    if (source->Get<Obstacle>()) {
        Instantiate(source, node->pos, Quat())->Get<Obstacle>()->InitialiseFromManager(node, -1);
    } else {
        Instantiate(source, node->pos + Axis::up, Quat());
    }
}

}  // namespace

PLAYTEST_EXTENSION(ReviewCommands) {
    Playtest::AddCommand("look", {1, 1}, Look);
    Playtest::AddCommand("place", {2, 3}, Place);
    Playtest::AddProbe("labelFaults", [](auto&, auto) { return LabelFaults(); });
}
