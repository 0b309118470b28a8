/*
 * Shows the texts requested during a frame as labels on one shared canvas. Show merely queues a
 * request, BeginFrame empties the queue, and Publish gives request i to child i of the board. The
 * board and its labels are kept and reused from frame to frame.
 */
#include "engine/canvas/ScreenLabels.h"

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"

namespace {

/// Above any canvas that a game would sort.
constexpr int topmostSortOrder = 1 << 20;

struct Request {
    Vec2 corner, size;
    std::string text;
    ScreenLabels::Style style;
};

std::vector<Request> requests;
Ref<Object> board;

/// One canvas that survives scene loads, in pixels, with a label for each request.
Object& Board() {
    if (!board) {
        board = Object::Create("ScreenLabels");
        board->KeepAcrossScenes();
        board->Add<Rect>();
        board->Add<Canvas>()->sortOrder = topmostSortOrder;
    }
    return *board;
}

// Makes a label when there is none at this index. Publish counts up from 0, so a new one lands at
// the index asked for.
Label& LabelFor(Object& parent, int index) {
    if (index < parent.ChildCount()) {
        return *parent.Child(index)->Get<Label>();
    }
    const Ref<Object> line = Object::Create("Line", &parent);
    Rect& rect = *line->Add<Rect>();
    // Anchor and pivot are both the top left, so a request's corner can serve as the offset.
    rect.anchor = {Vec2(0, 1), Vec2(0, 1)};
    rect.pivot = Spot(Vec2(0, 1));
    Label& label = *line->Add<Label>();
    label.align = Label::Align::Left;
    label.verticalAlign = Label::VerticalAlign::Top;
    label.shrink = false;
    return label;
}

}  // namespace

void ScreenLabels::Show(Vec2 corner, Vec2 size, std::string_view text, const Style& style) {
    requests.push_back({corner, size, std::string(text), style});
}

void ScreenLabels::BeginFrame() {
    requests.clear();
}

void ScreenLabels::Publish() {
    // No board is made until something is shown. Once there is one, an empty queue must still go
    // on, to hide the old labels.
    if (requests.empty() && !board) {
        return;
    }
    Object& parent = Board();
    // Set every time, so that a unit stays a pixel when the screen changes size.
    parent.Get<Canvas>()->referenceSize = Vec2(Screen::Size());
    for (int i = 0; i < Count(requests); ++i) {
        const Request& request = At(requests, i);
        Label& label = LabelFor(parent, i);
        label.text = request.text;
        label.size = request.style.size;
        label.colour = request.style.colour;
        Rect& rect = *label.Get<Rect>();
        // Requests count downwards and the canvas upwards: 30 pixels down becomes -30.
        rect.at = Vec2(request.corner.x, -request.corner.y);
        rect.size = request.size;
        label.Owner()->SetActive(true);
    }
    // Labels beyond this frame's requests are switched off, not destroyed, ready for a later
    // frame.
    for (int i = Count(requests); i < parent.ChildCount(); ++i) {
        parent.Child(i)->SetActive(false);
    }
}
