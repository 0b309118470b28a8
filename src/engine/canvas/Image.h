#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Picture.h"

/// Shows a picture, a texture such as a camera's render target, or with neither a plain colour.
class Image final : public Graphic {
public:
    /// The side that a partly filled image grows from; the round ones start at the top.
    NESTED_ENUM(Fill, Left, Right, Bottom, Top, Clockwise, Anticlockwise);

    static void Describe(Schema<Image>& schema);

    void Paint(CanvasPainter& painter, const Area& area) override;

    Ref<Picture> picture;
    Ref<Picture> overridePicture;  ///< Shown in place of `picture` while it is set.
    Ref<Texture> texture;
    Vec4 uvRect{0, 0, 1, 1};  ///< The part of `texture` that shows: x, y, width, height.
    /// A picture with no slice border keeps its proportions inside the rectangle unless this is set.
    bool stretch = false;
    float sliceScale = 1;
    float fillAmount = 1;
    Fill fillFrom = Fill::Left;
    std::optional<Color> bottomColour;  ///< The tint runs from `colour` at the top to this.

private:
    Area ShownArea(const Area& area) const;
    void PaintSector(CanvasPainter& painter, const Area& area, float fromTurns, float toTurns) const;
    void PaintWhole(CanvasPainter& painter, const Area& area) const;
    void PaintSliced(CanvasPainter& painter, const Area& area, Picture& shown) const;
    Picture* Shown() const { return (overridePicture ? overridePicture : picture).Get(); }
};
