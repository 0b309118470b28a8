/*
 * Reads margins and spots of a rectangle from authored values.
 */
#include "engine/canvas/Area.h"

#include "engine/core/Value.h"

void Read(const Value& value, Insets& result) {
    if (value.IsList() && value.Items().size() == 4) {
        const Vec4 sides = value.As<Vec4>();
        result = {sides.x, sides.y, sides.z, sides.w};
    } else {
        // A single number comes this way too. [10, 4] gives 10 on the left and right, 4 at the top
        // and bottom.
        const Vec2 sides = value.As<Vec2>();
        result = {sides.x, sides.y, sides.x, sides.y};
    }
}

Vec2 ReadSpot(const Value& value) {
    if (!value.IsText()) {
        return value.As<Vec2>();
    }
    // Rows run from the bottom up, as y does, so half the indices are the share: `top_left` is x
    // 0, y 2 and gives (0, 1).
    constexpr std::string_view names[3][3] = {
        {"bottom_left", "bottom", "bottom_right"}, {"left", "center", "right"}, {"top_left", "top", "top_right"}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (names[y][x] == value.Text()) {
                return Vec2(x, y) * 0.5f;
            }
        }
    }
    value.Fail("'{}' is no spot of a rectangle, such as center, top or bottom_left", value.Text());
}
