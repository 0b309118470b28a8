/*
 * Holds the marks of a trail and the clock that dates them, from which the ribbon's knots are
 * derived.
 */
#pragma once

#include "engine/render/LineRenderer.h"

/// A ribbon that its object leaves behind it.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(Schema<TrailRenderer>& schema);

    // Appending at the current clock keeps the marks in order of age, which KnotAt relies on.
    void AddPosition(Vec3 position) { marks.push_back({position, clock}); }
    void Clear() { marks.clear(); }
    int PositionCount() const { return Count(marks); }

    float time = 0.5f;  ///< Seconds that a point lasts.
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        double made;
    };

    void OnDisable() override;
    void OnLateFrame() override;
    void OnWorldShifted(Vec3 offset) override;
    int KnotCount() const override;
    Knot KnotAt(int index) const override;

    // How far the object must be from the newest mark before another is added.
    float minDistance = 0.1f;
    bool unscaledTime = false;
    std::vector<Mark> marks;  ///< Oldest first.
    // The sum of the frame deltas; only its difference from a mark's `made` matters.
    double clock = 0;
};
