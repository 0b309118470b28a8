/*
 * Reads authored layouts and answers where a lane lies at a given row and what covers it.
 * Construction fills the keyed curves and the spans, and the queries derive everything from those
 * on each call. Heights build up through Pitch, Forward and Centre, and LanePoint adds the lane's
 * offset and any ramp or platform on top. OfKit uses the same constructor, then joins the spans of
 * several layouts into one.
 */
#include "bake/track/KitLayout.h"

#include <algorithm>
#include <cmath>

#include "bake/Baker.h"
#include "engine/core/Strings.h"

namespace {

enum class Easing { None, Smooth };

// The value is flat before the first key and after the last, and 0 without keys. Keys must be in
// ascending row order, because the search is binary. With keys (0, 0) and (4, 8), row 1 gives t =
// 0.25, so 2 without easing and 1.25 with it.
float Sample(const std::vector<KitLayout::Key>& keys, float row, Easing easing) {
    if (keys.empty()) {
        return 0.0f;
    }
    const auto next = std::ranges::upper_bound(keys, row, {}, &KitLayout::Key::row);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    // `next` lies strictly after `row` and `previous` at or before it, so the divisor is above
    // zero even when two keys share a row. Such a pair makes a step, and the later key counts from
    // that row on.
    const auto& previous = *(next - 1);
    const float t = (row - previous.row) / (next->row - previous.row);
    return glm::mix(previous.value, next->value, easing == Easing::Smooth ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

/// Lanes are straight between nodes, so an eased value is sampled at the nodes only.
float SampleAtNodes(const std::vector<KitLayout::Key>& keys, float row) {
    // Row 2.5 gives the mean of the eased values at nodes 2 and 3, not the eased value at 2.5
    // itself.
    const float whole = std::floor(row);
    return glm::mix(Sample(keys, whole, Easing::Smooth), Sample(keys, whole + 1.0f, Easing::Smooth), row - whole);
}

std::vector<KitLayout::Key> ReadKeys(const Value& authored) {
    std::vector<KitLayout::Key> keys;
    for (const Value& key : authored.Items()) {
        keys.push_back({key[0].Float(), key[1].Float()});
    }
    return keys;
}

KitLayout::Span ReadSpan(const Value& authored) {
    using enum KitLayout::Surface;
    static const std::map<std::string, KitLayout::Surface> surfaces{
        {"ramp", Ramp}, {"platform", Platform}, {"gap", Gap}, {"blocked", Blocked}, {"water", Water}, {"cliff", Cliff}};
    const auto surface = surfaces.find(authored[0].Text());
    const std::string& letters = authored[1].Text();
    // The letters must be a run of "LCR", so "LR" is refused. An empty text would be found at 0,
    // hence its own check.
    const size_t firstLane = std::string_view("LCR").find(letters);
    if (surface == surfaces.end() || letters.empty() || firstLane == std::string_view::npos) {
        authored.Fail("a span is [surface, neighbouring lanes of LCR, first row, row after the last]");
    }
    // "CR" is found at 1, which gives lanes 0 to 1.
    const int fromLane = static_cast<int>(firstLane) - 1;
    return {surface->second, fromLane, fromLane + Count(letters) - 1, authored[2].Int(), authored[3].Int()};
}

}  // namespace

REGISTER_INCLUDED_KIND("layout");

KitLayout::KitLayout(const Source& source)
    : name(source.name),
      theme(source.body.Get<std::string>("theme", "trail")),
      rows(source.body.Get("rows", 24)),
      pitch(ReadKeys(source.body["pitch"])),
      sway(ReadKeys(source.body["sway"])),
      island(ReadKeys(source.body["island"])) {
    source.body.AllowOnly({"theme", "rows", "pitch", "sway", "island", "spans"});
    for (const Value& span : source.body["spans"].Items()) {
        spans.push_back(ReadSpan(span));
    }
}

Vec3 KitLayout::Centre(float row) const {
    // Clamping makes the end rows carry on outside the kit: at row -1.5 `whole` is 0 and the last
    // line goes back 1.5 lengths along row 0.
    const int whole = std::clamp(static_cast<int>(std::floor(row)), 0, rows - 1);
    Vec3 point(SampleAtNodes(sway, row), 0.0f, 0.0f);
    for (int passed = 0; passed < whole; ++passed) {
        point += Forward(passed) * rowLength;
    }
    return point + Forward(whole) * rowLength * (row - static_cast<float>(whole));
}

float KitLayout::Pitch(int row) const {
    return Sample(pitch, static_cast<float>(row), Easing::None);
}

Vec3 KitLayout::Forward(int row) const {
    // The cosine of a rounded right angle is not quite zero, so a cliff gets its exact direction
    // here.
    if (Pitch(row) == 90.0f) {
        return {0.0f, 1.0f, 0.0f};
    }
    const float angle = glm::radians(Pitch(row));
    return {0.0f, std::sin(angle), std::cos(angle)};
}

Vec3 KitLayout::Normal(int row) const {
    const Vec3 forward = Forward(row);
    // A quarter turn of Forward: a level row gives +y, a cliff gives -z.
    return {0.0f, forward.z, -forward.y};
}

float KitLayout::IslandWidth(float row) const {
    return SampleAtNodes(island, row);
}

float KitLayout::LaneOffset(int lane, float row) const {
    // Only the left lane moves for the island: at a width of 1.5 it lies at -2.5 - 1.5 = -4.
    return static_cast<float>(lane) * laneWidth - (lane < 0 ? IslandWidth(row) : 0.0f);
}

Vec3 KitLayout::LanePoint(int lane, float row) const {
    Vec3 point = Centre(row) + Vec3(LaneOffset(lane, row), 0.0f, 0.0f);
    const Span* span = SpanAt(lane, static_cast<int>(std::floor(row)));
    if (span && span->surface == Surface::Platform) {
        point.y += platformHeight;
    } else if (span && span->surface == Surface::Ramp) {
        // SpanAt only returns a span that holds this row, so the divisor is at least 1. On a ramp
        // over rows 4 and 5, row 5 is halfway up, at 0.8.
        point.y += platformHeight * (row - static_cast<float>(span->fromRow)) /
                   static_cast<float>(span->toRow - span->fromRow);
    }
    return point;
}

KitLayout::Surface KitLayout::SurfaceAt(int lane, int row) const {
    const Span* span = SpanAt(lane, row);
    return span ? span->surface : Surface::Ground;
}

const KitLayout::Span* KitLayout::SpanAt(int lane, int row) const {
    // Where spans overlap, the first in the list wins, so their authored order matters.
    const auto found = std::ranges::find_if(spans, [&](const Span& span) {
        return lane >= span.fromLane && lane <= span.toLane && row >= span.fromRow && row < span.toRow;
    });
    return found == spans.end() ? nullptr : &*found;
}

bool KitLayout::IsSplit(int lane, int row) const {
    // Measured mid-row, so a row counts as split even if the island has no width at one of its
    // nodes.
    return lane < 0 && IslandWidth(static_cast<float>(row) + 0.5f) > 0;
}

KitLayout KitLayout::OfKit(const Source& kit, BakeContext& context) {
    if (!kit.body.Has("layouts")) {
        return KitLayout(context.Find("layout", kit.body.Require("layout")));
    }
    KitLayout whole(Source{"layout", kit.name, kit.bundle, Value::Map{{"rows", 0}}});
    for (const Value& name : kit.body["layouts"].Items()) {
        const KitLayout part(context.Find("layout", name));
        // Only spans are carried over below, so keyed curves would be lost.
        if (!part.pitch.empty() || !part.sway.empty() || !part.island.empty()) {
            name.Fail("only straight, level layouts can be composed");
        }
        for (Span span : part.spans) {
            // Rows are shifted by the parts already joined, so `whole.rows` may grow only after
            // this loop. After a part of 24 rows, a span from row 3 starts at 27.
            span.fromRow += whole.rows;
            span.toRow += whole.rows;
            whole.spans.push_back(span);
        }
        whole.rows += part.rows;
    }
    return whole;
}

int TrackId(const std::string& name) {
    // Changing the hash or the modulus would renumber every kit and pattern.
    return static_cast<int>(HashText(name) % 100000);
}
