/*
 * Paints an image by narrowing down what to draw. Paint settles the area and the fill, and for a
 * partial fill sets a clip; PaintWhole then picks the texture, the picture or a solid patch, and
 * hands bordered pictures to PaintSliced. The clip cuts a full-size drawing, so a partly filled
 * picture is never squeezed.
 */
#include "engine/canvas/Image.h"

#include "engine/canvas/CanvasPainter.h"
#include "engine/scene/Schema.h"

void Image::Describe(Schema<Image>& schema) {
    schema.Base<Graphic>()
        .Field("picture", &Image::picture)
        .Field("texture", &Image::texture)
        .Field("uvRect", &Image::uvRect)
        .Field("stretch", &Image::stretch)
        .Field("sliceScale", &Image::sliceScale)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFrom", &Image::fillFrom)
        .Field("bottomColour", &Image::bottomColour);
}
REGISTER_TYPE(Image);

void Image::Paint(CanvasPainter& painter, const Area& rectArea) {
    const Area area = ShownArea(rectArea);
    if (fillAmount >= 1) {
        PaintWhole(painter, area);
    } else if (fillAmount <= 0) {
        return;
    } else if (fillFrom == Fill::Clockwise) {
        PaintSector(painter, area, 0, fillAmount);
    } else if (fillFrom == Fill::Anticlockwise) {
        PaintSector(painter, area, 1 - fillAmount, 1);
    } else {
        // Cuts one side of the area along one axis. For an area from 0 to 200 and a fill of 0.25,
        // Left keeps 0 to 50 and Right keeps 150 to 200.
        const int axis = fillFrom == Fill::Left || fillFrom == Fill::Right ? 0 : 1;
        Area kept = area;
        if (fillFrom == Fill::Left || fillFrom == Fill::Bottom) {
            kept.max[axis] = area.At(Vec2(fillAmount))[axis];
        } else {
            kept.min[axis] = area.At(Vec2(1 - fillAmount))[axis];
        }
        // Corners run anticlockwise, as they do in the wedges of PaintSector.
        const Vec2 outline[] = {kept.min, kept.At({1, 0}), kept.max, kept.At({0, 1})};
        painter.Clipped(outline, [&] { PaintWhole(painter, area); });
    }
}

Area Image::ShownArea(const Area& area) const {
    const Picture* shown = Shown();
    if (texture || !shown || stretch || shown->IsSliced()) {
        return area;
    }
    // The tighter axis sets the scale. A 50 by 50 picture in a 200 by 100 rectangle has room for 4
    // and 2, so it is shown at 100 by 100 in the middle.
    const Vec2 room = area.Size() / shown->extent;
    const Vec2 half = shown->extent * std::min(room.x, room.y) * 0.5f;
    return {area.Centre() - half, area.Centre() + half};
}

void Image::PaintSector(CanvasPainter& painter, const Area& area, float fromTurns, float toTurns) const {
    // A quarter at a time, since a clip must be convex.
    constexpr float quarter = 0.25f;
    // The full diagonal is long enough for the straight outer side of a quarter wedge to clear the
    // corners: that side is about 0.71 of the reach from the centre, the corners 0.5.
    const float reach = glm::length(area.Size());
    // Sine for x and cosine for y make 0 turns point up and larger values go clockwise.
    const auto spoke = [&](float turns) {
        return area.Centre() + Vec2(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi)) * reach;
    };
    // A clockwise fill of 0.6 gives wedges from 0 to 0.25, 0.25 to 0.5 and 0.5 to 0.6. The last is
    // cut short by the minimum.
    for (float start = fromTurns; start < toTurns; start += quarter) {
        const Vec2 wedge[] = {area.Centre(), spoke(std::min(start + quarter, toTurns)), spoke(start)};
        painter.Clipped(wedge, [&] { PaintWhole(painter, area); });
    }
}

void Image::PaintWhole(CanvasPainter& painter, const Area& area) const {
    Picture* shown = texture ? nullptr : Shown();
    if (shown && shown->IsSliced()) {
        PaintSliced(painter, area, *shown);
        return;
    }
    Atlas::Patch patch = painter.GetAtlas().Solid();
    if (texture) {
        const Vec2 corner(uvRect.x, uvRect.y);
        patch = {texture, {corner, corner + Vec2(uvRect.z, uvRect.w)}};
    } else if (shown) {
        // Device pixels per picture pixel; the denser axis decides which resolution the atlas is
        // asked for.
        const Vec2 density = area.Size() * painter.PixelsPerUnit() / Vec2(shown->Size());
        patch = painter.GetAtlas().PatchOf(*shown, std::max(density.x, density.y));
    }
    painter.Quad(area, patch, colour, bottomColour.value_or(colour));
}

void Image::PaintSliced(CanvasPainter& painter, const Area& area, Picture& shown) const {
    // Opposite borders shrink together when the rectangle is too small for them.
    const Vec2 room = area.Size() / glm::max(shown.slice.Total(), 1e-3f);
    // Each axis shrinks by itself. Borders of 40 in total across a width of 20 leave room for 0.5,
    // which replaces a slice scale of 1. Without borders the floor on the divisor makes the room
    // large, and the slice scale holds.
    const Vec2 scale = glm::min(Vec2(sliceScale), room);
    const Vec2 low(shown.slice.left, shown.slice.bottom), high(shown.slice.right, shown.slice.top);
    const float texelsPerUnit = static_cast<float>(shown.Size().x) / shown.extent.x;
    const Atlas::Patch patch = painter.GetAtlas().PatchOf(shown, sliceScale * painter.PixelsPerUnit() / texelsPerUnit);

    // Four grid lines per axis, from bottom left to top right, matched one to one by the texture
    // coordinates below. Borders keep their scale while the middle cells stretch.
    const Vec2 points[] = {area.min, area.min + low * scale, area.max - high * scale, area.max};
    const Vec2 uvs[] = {patch.uv.min, patch.uv.At(low / shown.extent), patch.uv.At(1.0f - high / shown.extent),
                        patch.uv.max};
    // The tint depends on the height in the whole area, so cells that meet at a grid line share a
    // colour and the gradient runs on without a seam.
    const auto tintAt = [&](int row) {
        return Lerp(bottomColour.value_or(colour), colour, InverseLerp(area.min.y, area.max.y, points[row].y));
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Area cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            const Area uv{{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}};
            painter.Quad(cell, {patch.texture, uv}, tintAt(y + 1), tintAt(y));
        }
    }
}
