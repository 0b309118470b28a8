/*
 * Drops a trail's old marks and adds new ones each late frame, then offers them to the ribbon as
 * knots, newest first.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/scene/Schema.h"

void TrailRenderer::Describe(Schema<TrailRenderer>& schema) {
    schema.Base<RibbonRenderer>()
        .Field("time", &TrailRenderer::time)
        .Field("emitting", &TrailRenderer::emitting)
        .Field("minDistance", &TrailRenderer::minDistance)
        .Field("unscaledTime", &TrailRenderer::unscaledTime);
}
REGISTER_TYPE(TrailRenderer);

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Clear();
}

// Marks are world positions, so they must shift with the world or the trail would be left behind.
void TrailRenderer::OnWorldShifted(Vec3 offset) {
    for (Mark& mark : marks) {
        mark.position += offset;
    }
}

void TrailRenderer::OnLateFrame() {
    // The clock moves first, so a mark added below starts at age 0. Expired marks go before the
    // distance test, so an emitting trail that has emptied gets a new mark at once.
    clock += unscaledTime ? Time::RealDelta() : Time::Delta();
    std::erase_if(marks, [this](const Mark& mark) { return clock - mark.made > time; });
    const Vec3 here = Owner()->Position();
    if (emitting && (marks.empty() || glm::distance(marks.back().position, here) >= minDistance)) {
        AddPosition(here);
    }
}

int TrailRenderer::KnotCount() const {
    return Count(marks) + (emitting ? 1 : 0);
}

RibbonRenderer::Knot TrailRenderer::KnotAt(int index) const {
    // While it emits, the head is the object itself, wherever that has moved since the last mark.
    const int fromNewest = emitting ? index - 1 : index;
    if (fromNewest < 0) {
        return {Owner()->Position(), 0};
    }
    // While emitting with three marks, index 1 is the newest, marks[2], and index 3 the oldest,
    // marks[0]. With a `time` of 0.5, a mark 0.25 seconds old gets 0.5.
    const Mark& mark = marks[marks.size() - 1 - fromNewest];
    return {mark.position, InverseLerp(0, time, static_cast<float>(clock - mark.made))};
}
