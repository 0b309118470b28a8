#include "track/KitLayout.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace {

enum class Blend { Linear, Eased };

float Sample(const std::vector<KitLayout::Key>& keys, float row, Blend blend) {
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
    const auto& previous = *(next - 1);
    const float t = (row - previous.row) / (next->row - previous.row);
    return glm::mix(previous.value, next->value, blend == Blend::Eased ? glm::smoothstep(0.0f, 1.0f, t) : t);
}

/// Lanes are straight between nodes, so an eased value is sampled at the nodes only.
float SampleAtNodes(const std::vector<KitLayout::Key>& keys, float row) {
    const float whole = std::floor(row);
    return glm::mix(Sample(keys, whole, Blend::Eased), Sample(keys, whole + 1.0f, Blend::Eased), row - whole);
}

}  // namespace

glm::vec3 KitLayout::Centre(float row) const {
    const int whole = std::clamp(static_cast<int>(std::floor(row)), 0, rows - 1);
    glm::vec3 point(SampleAtNodes(sway, row), 0.0f, 0.0f);
    for (int passed = 0; passed < whole; ++passed) {
        point += Forward(passed) * rowLength;
    }
    return point + Forward(whole) * rowLength * (row - static_cast<float>(whole));
}

float KitLayout::Pitch(int row) const {
    return Sample(pitch, static_cast<float>(row), Blend::Linear);
}

glm::vec3 KitLayout::Forward(int row) const {
    if (Pitch(row) == 90.0f) {
        return {0.0f, 1.0f, 0.0f};
    }
    const float angle = glm::radians(Pitch(row));
    return {0.0f, std::sin(angle), std::cos(angle)};
}

glm::vec3 KitLayout::Normal(int row) const {
    const glm::vec3 forward = Forward(row);
    return {0.0f, forward.z, -forward.y};
}

float KitLayout::IslandWidth(float row) const {
    return SampleAtNodes(island, row);
}

float KitLayout::LaneOffset(int lane, float row) const {
    return static_cast<float>(lane) * laneWidth - (lane < 0 ? IslandWidth(row) : 0.0f);
}

glm::vec3 KitLayout::LanePoint(int lane, float row) const {
    glm::vec3 point = Centre(row) + glm::vec3(LaneOffset(lane, row), 0.0f, 0.0f);
    const Span* span = SpanAt(lane, static_cast<int>(std::floor(row)));
    if (span && span->surface == Surface::Platform) {
        point.y += platformHeight;
    } else if (span && span->surface == Surface::Ramp) {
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
    const auto found = std::ranges::find_if(spans, [&](const Span& span) {
        return lane >= span.fromLane && lane <= span.toLane && row >= span.fromRow && row < span.toRow;
    });
    return found == spans.end() ? nullptr : &*found;
}
