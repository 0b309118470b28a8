#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"

/// Lines up those of its active children that have a `Rect`, each at its own size.
class LayoutGroup final : public Component {
public:
    /// A grid fills rows of `columns` cells, each as large as the largest child.
    NESTED_ENUM(Direction, Row, Column, Grid);

    static void Describe(Schema<LayoutGroup>& schema);

    /// Sizes `object` to what it holds, if it asks for that, and arranges its children if it is a group.
    static void Measure(Object& object, std::optional<float> roomInRow = {});

    Direction direction = Direction::Row;
    float spacing = 0;
    Insets padding;
    Spot align;
    int columns = 2;
    bool stretchChildren = false;  ///< Across the direction.
    bool shareLength = false;      ///< Along it: the children divide the length equally.
    Fit fit = Fit::None;

private:
    void Arrange();
    void ArrangeLine(int along);
    /// What each label that fits its width may take of a row; nothing when the row itself is free to grow.
    std::optional<float> RoomForLabels(float rowWidth) const;
    void ArrangeGrid();
    /// Fits the rectangle around `contentSize` where asked, and answers where the content goes.
    Area Enclose(Vec2 contentSize);

    std::vector<Rect*> items;  ///< Only meaningful during `Arrange`; kept for its capacity.
};
