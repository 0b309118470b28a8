/*
 * Draws the named assets into the cells of one grid on a canvas and saves a capture of it as a
 * PNG. The names are expanded first, and the kind of the first subject settles how the rest are
 * shown and how large the cells are. The sheet is then built while inactive, stripped of
 * components that are not needed for its looks, and only after that activated, laid out and
 * captured.
 */
#include "bake/canvas/CanvasSheet.h"

#include "engine/Engine.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/Slider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Lifecycle.h"

namespace {

constexpr int sheetWidth = 1620;
constexpr IVec2 screenCell{540, 960};
constexpr int captionHeight = 18;
constexpr Color backdrop{0.5f, 0.6f, 0.68f};

template <class T>
Ref<T> FindAsset(std::string_view name) {
    return static_cast<T*>(Bundle::LoadFromAny(name, Wanted::Of<T>()));
}

std::vector<std::string> Expand(std::span<const std::string> names) {
    std::vector<std::string> expanded;
    for (const std::string& name : names) {
        if (!name.ends_with('*')) {
            expanded.push_back(name);
            continue;
        }
        for (const std::string& picture : Resources::Main()->NamesOfType("Picture")) {
            if (picture.starts_with(name.substr(0, name.size() - 1))) {
                expanded.push_back(picture);
            }
        }
    }
    return expanded;
}

/// Leaves only what shows, so that no game logic runs without its scene.
void KeepOnlyLooks(Object& object) {
    for (Component* component : object.Components()) {
        if (!dynamic_cast<Graphic*>(component) && !dynamic_cast<Rect*>(component) && !dynamic_cast<Mask*>(component) &&
            !dynamic_cast<LayoutGroup*>(component) && !dynamic_cast<Slider*>(component)) {
            component->DestroyComponent();
        }
    }
    std::ranges::for_each(object.ChildView(), [](Object* child) { KeepOnlyLooks(*child); });
}

void ShowPicture(const std::string& name, Object& cell) {
    const Ref<Object> shown = Object::Create(name, cell);
    shown->Add<Rect>()->fill = Insets{6, 6, 6, captionHeight};
    shown->Add<Image>()->picture = FindAsset<Picture>(name);
    const Ref<Label> caption = cell.Add<Label>();
    caption->text = name;
    caption->size = 13;
    caption->verticalAlign = Label::VerticalAlign::Bottom;
}

void ShowTemplate(const std::string& name, Object& cell) {
    const Ref<Object> copy = Instantiate(FindAsset<Object>(name), cell);
    // The sheet above it is still inactive here, so this only makes sure that the copy will show
    // once the sheet is activated.
    copy->SetActive(true);
    KeepOnlyLooks(*copy);
    cell.Add<Mask>();
}

}  // namespace

bool DrawCanvasSheet(std::span<const std::string> names, const std::string& outPath) {
    const std::vector<std::string> subjects = Expand(names);
    // Only the first subject is tested, so the names should all be of one kind. A pattern that
    // matches nothing can leave the list empty, hence the checks before front().
    const bool pictures = !subjects.empty() && FindAsset<Picture>(subjects.front());
    if (!pictures && (subjects.empty() || !FindAsset<Rect>(subjects.front()))) {
        return false;
    }
    // Pictures get a grid wider than it is high: 6 of them give sqrt(9) = 3 columns of 540 pixels,
    // and 24 give 6 columns of 270. Templates keep the full screen cell, at most 1620 / 540 = 3 in
    // a row.
    const int columns = pictures ? CeilToInt(std::sqrt(1.5f * static_cast<float>(Count(subjects))))
                                 : std::min(Count(subjects), sheetWidth / screenCell.x);
    const IVec2 cellSize = pictures ? IVec2(std::min(sheetWidth / columns, screenCell.x)) : screenCell;
    // The rows are rounded up, so 7 subjects in 3 columns get (7 + 2) / 3 = 3 rows.
    Screen::SetPictureSize(cellSize * IVec2(columns, (Count(subjects) + columns - 1) / columns));

    const Ref<Object> sheet = Object::Create("Sheet");
    sheet->SetActive(false);
    sheet->Add<Canvas>()->referenceSize = Screen::Size();
    sheet->Add<Image>()->colour = backdrop;
    const Ref<LayoutGroup> grid = sheet->Add<LayoutGroup>();
    grid->direction = LayoutGroup::Direction::Grid;
    grid->columns = columns;
    for (const std::string& name : subjects) {
        const Ref<Object> cell = Object::Create("Cell", sheet);
        cell->Add<Rect>()->size = cellSize;
        (pictures ? ShowPicture : ShowTemplate)(name, *cell);
    }
    // The components given up by KeepOnlyLooks must be gone before the sheet becomes active, or
    // they could start running.
    Lifecycle::RunDestruction();
    sheet->SetActive(true);
    Canvas::LayOutAll();
    Graphics::Capture().SavePng(outPath);
    return true;
}
