#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

/// A band through a row of points, turned to the camera. The texture's u runs along it.
class RibbonRenderer : public Renderer {
public:
    static void Describe(Schema<RibbonRenderer>& schema);

    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

    float width = 0.2f;

protected:
    struct Knot {
        Vec3 position;  ///< In world space.
        float along;    ///< From 0 at the head to 1 at the tail.
    };

    virtual int KnotCount() const = 0;
    virtual Knot KnotAt(int index) const = 0;

private:
    std::string_view DefaultMaterial() const override { return "fx_ribbon"; }

    Curve widthAlong;
    Gradient colourAlong;
};

/// A ribbon through given points.
class LineRenderer final : public RibbonRenderer {
public:
    static void Describe(Schema<LineRenderer>& schema);

    std::vector<Vec3> points;
    bool worldSpace = true;

private:
    int KnotCount() const override { return Count(points); }
    Knot KnotAt(int index) const override;
};
