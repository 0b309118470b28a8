/*
 * Sizes and places the active children of an object in a row, a column or a grid. Arrange collects
 * them, and the chosen arrangement measures each child first, which arranges nested groups from
 * the inside out. Enclose then resizes the group's own rectangle if it follows its content and
 * returns the block that the children are placed in. The order matters: positions depend on the
 * final sizes of both the children and the group.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/scene/Schema.h"

namespace {

void Put(Rect& child, Vec2 bottomLeft) {
    // Takes off the child's own corner offset and origin, so that callers can work with bottom
    // left corners alone.
    child.SetAnchoredPosition(bottomLeft - child.LocalArea().min - child.Origin());
}

}  // namespace

void LayoutGroup::Describe(Schema<LayoutGroup>& schema) {
    schema.Field("direction", &LayoutGroup::direction)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("padding", &LayoutGroup::padding)
        .Field("align", &LayoutGroup::align)
        .Field("columns", &LayoutGroup::columns)
        .Field("stretchChildren", &LayoutGroup::stretchChildren)
        .Field("shareLength", &LayoutGroup::shareLength)
        .Field("fit", &LayoutGroup::fit);
}
REGISTER_TYPE(LayoutGroup);

void LayoutGroup::Measure(Object& object, std::optional<float> roomInRow) {
    if (Label* label = object.TryGet<Label>()) {
        label->FitRect(roomInRow);
    }
    // Arranging the nested group now gives it its final size before the parent reads it.
    if (LayoutGroup* group = object.TryGet<LayoutGroup>(); group && group->Enabled()) {
        group->Arrange();
    }
}

void LayoutGroup::Arrange() {
    // Collected afresh each time, because the list holds plain pointers to children that may since
    // have changed.
    items.clear();
    for (Object* child : Owner()->ChildView()) {
        if (Rect* rect = child->Active() ? child->TryGet<Rect>() : nullptr) {
            items.push_back(rect);
        }
    }
    if (direction == Direction::Grid) {
        ArrangeGrid();
    } else {
        ArrangeLine(direction == Direction::Row ? 0 : 1);
    }
}

void LayoutGroup::ArrangeLine(int along) {
    const int across = 1 - along;
    const Vec2 room = Rect::AreaOf(*Owner()).Inset(padding).Size();
    Vec2 total;
    // Starts with the gaps: three items with a spacing of 10 need 20. In a room of 320 that leaves
    // an equal share of 100 each. The lower bounds cover an empty group.
    total[along] = spacing * static_cast<float>(std::max(Count(items) - 1, 0));
    const float equalShare = (room[along] - total[along]) / static_cast<float>(std::max(Count(items), 1));
    const std::optional<float> labelRoom = along == 0 ? RoomForLabels(room.x - total.x) : std::nullopt;
    for (Rect* item : items) {
        // Imposed sizes come before measuring, since a label's width decides how its text wraps
        // and thus its height.
        if (stretchChildren) {
            item->SetExtent(across, room[across]);
        }
        if (shareLength) {
            item->SetExtent(along, equalShare);
        }
        Measure(*item->Owner(), labelRoom);
        const Vec2 extent = item->Size();
        total[along] += extent[along];
        total[across] = std::max(total[across], extent[across]);
    }

    const Area block = Enclose(total);
    float travelled = 0;
    for (Rect* item : items) {
        const Vec2 extent = item->Size();
        Vec2 corner = block.min + (total - extent) * Vec2(align);
        // Rows run from the left and columns from the top down. A column takes off the item's
        // height as well, because Put expects the bottom corner.
        corner[along] = along == 0 ? block.min.x + travelled : block.max.y - travelled - extent.y;
        Put(*item, corner);
        travelled += extent[along] + spacing;
    }
}

std::optional<float> LayoutGroup::RoomForLabels(float rowWidth) const {
    // A group that follows its content's width sets no limit, so labels fall back on their own
    // maximum.
    if (fit == Fit::Width || fit == Fit::Both) {
        return std::nullopt;
    }
    float labels = 0;
    for (const Rect* item : items) {
        const Label* label = item->Owner()->TryGet<Label>();
        if (label && (label->fit == Fit::Width || label->fit == Fit::Both)) {
            ++labels;
        } else {
            rowWidth -= item->Size().x;
        }
    }
    // What the other items leave is split evenly: 300 less an icon of 60 gives two labels 120
    // each.
    return rowWidth / std::max(labels, 1.0f);
}

void LayoutGroup::ArrangeGrid() {
    Vec2 cell;
    for (Rect* item : items) {
        Measure(*item->Owner());
        cell = glm::max(cell, item->Size());
    }
    // Never more columns than items, so a short grid is not padded with empty cells.
    const int perRow = Clamp(columns, 1, std::max(Count(items), 1));
    // Rounds the rows up: five items at three per row make (5 + 2) / 3 = 2.
    const Vec2 cells(perRow, (Count(items) + perRow - 1) / perRow);
    // Takes off the gap after the last cell; the lower bound keeps an empty grid from going
    // negative.
    const Area block = Enclose(glm::max(cells * (cell + spacing) - spacing, 0.0f));
    for (int i = 0; i < Count(items); ++i) {
        const int row = i / perRow;
        // Shifts an incomplete last row by its empty cells. With five items at three per row it
        // lacks one, so an alignment of 0.5 moves it by half a cell. Full rows get 0.
        const int missingFromRow = std::max((row + 1) * perRow - Count(items), 0);
        const Vec2 place(static_cast<float>(i % perRow) + static_cast<float>(missingFromRow) * align.x, -row);
        const Vec2 corner = Vec2(block.min.x, block.max.y - cell.y) + place * (cell + spacing);
        Put(*items[i], corner + (cell - items[i]->Size()) * 0.5f);
    }
}

Area LayoutGroup::Enclose(Vec2 contentSize) {
    if (Rect* rect = Owner()->TryGet<Rect>()) {
        const Vec2 needed = contentSize + padding.Total();
        if (fit == Fit::Width || fit == Fit::Both) {
            rect->SetExtent(0, needed.x);
        }
        if (fit == Fit::Height || fit == Fit::Both) {
            rect->SetExtent(1, needed.y);
        }
    }
    // Read after the resizing above, so that the block is aligned in the rectangle's new extent.
    const Area room = Rect::AreaOf(*Owner()).Inset(padding);
    const Vec2 corner = room.min + (room.Size() - contentSize) * Vec2(align);
    return {corner, corner + contentSize};
}
