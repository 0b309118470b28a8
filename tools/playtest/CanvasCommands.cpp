/*
 * Lets a playtest script press things on the canvas, print the canvas and read its labels and
 * pictures. Objects are picked by the end of their path or by the method bound to them, and
 * OnCanvas puts the topmost match first. Both ways of pressing go through Press, which steps the
 * game until a match is ready and still, then touches its centre. If that takes too long, it gives
 * up with the reason.
 */
#include "engine/Engine.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Picture.h"
#include "engine/canvas/ScrollView.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "playtest/Playtest.h"
#include "ui/framework/SuperButton.h"

namespace {

using Matcher = std::function<bool(const Object&)>;

/// Topmost first.
std::vector<Ref<Object>> OnCanvas(const Matcher& matches) {
    std::vector<Ref<Object>> objects = CanvasQueries::DrawOrder();
    std::erase_if(objects, [&](Ref<Object> object) { return !matches(*object); });
    return {objects.rbegin(), objects.rend()};
}

Matcher PathEndsWith(std::string_view path) {
    // The added slash makes whole names match: "Tab" fits "/Menu/Tab" but not "/Menu/BigTab".
    // Comparing the name first avoids building the path of most objects. The lambda owns `ending`,
    // so `path` need not outlive this call.
    return [ending = fmt::format("{}{}", path.starts_with('/') ? "" : "/", path)](const Object& object) {
        return ending.ends_with(object.name) && object.Path().ends_with(ending);
    };
}

std::string CallName(const BoundEvent::Binding& binding) {
    return fmt::format("{}.{}", binding.type->name, binding.method->name);
}

// Gives the first reason that applies. A hit on the object itself or on something inside it does
// not count as being covered.
std::string WhyNotPressable(const Object& object) {
    if (!CanvasQueries::IsVisible(object)) {
        return "is not visible";
    }
    const Ref<Object> hit = CanvasQueries::HitAt(CanvasQueries::ScreenCentre(object));
    return hit && !hit->IsWithin(object) ? "is covered by " + hit->Path() : "is not accepting presses";
}

/// Swipes the list that the object is in, if it is scrolled out of sight.
void ScrollTowards(Playtest& game, const Object& object) {
    const Ref<ScrollView> list = object.GetInParents<ScrollView>();
    // Press asks again on every check, so a swipe still under way must end before another begins.
    if (list && CanvasQueries::IsVisible(*list->Owner()) && Input::Touches().empty()) {
        constexpr float reach = 0.2f;
        const Vec2 middle = CanvasQueries::ScreenCentre(*list->Owner()) / Vec2(Screen::Size());
        const Vec2 away = CanvasQueries::ScreenCentre(object) / Vec2(Screen::Size()) - middle;
        // The finger moves away from the object to pull it into view. With the middle at (0.5,
        // 0.5) and the object straight to the right, it ends at (0.3, 0.5).
        game.Touch(middle, middle - Normalised(away) * reach);
    }
}

void Press(Playtest& game, const Matcher& matches) {
    constexpr float patienceSeconds = 5;
    constexpr float stillPixels = 1.5f;
    // Both outlive a single check, so that each check can compare with the one before.
    Ref<Object> target;
    Vec2 centre;
    // Like a player, it waits for a button that is sliding in to slow down.
    const auto ready = [&] {
        const std::vector<Ref<Object>> candidates = OnCanvas(matches);
        for (const Ref<Object> object : candidates) {
            // The lock only concerns objects that are, or sit inside, a SuperButton.
            const bool locked = object->GetInParents<SuperButton>() && SuperButton::PressesAreLocked();
            if (!locked && CanvasQueries::AcceptsPress(*object)) {
                // Both exchanges store the new state whatever the outcome. Success takes the same
                // object in two successive checks, less than 1.5 pixels apart, so the first check
                // always fails.
                const Vec2 before = std::exchange(centre, CanvasQueries::ScreenCentre(*object));
                return std::exchange(target, object) == object && glm::distance(before, centre) < stillPixels;
            }
        }
        // Scrolls only when there are matches and none is visible; a visible one that refuses
        // presses is simply waited for. `none_of` is also true for an empty list, hence the second
        // test before `front()`.
        if (std::ranges::none_of(candidates, [](Ref<Object> object) { return CanvasQueries::IsVisible(*object); }) &&
            !candidates.empty()) {
            ScrollTowards(game, *candidates.front());
        }
        return false;
    };
    if (!game.StepUntil(ready, patienceSeconds)) {
        // Looked up afresh, so the message describes the canvas at the moment of giving up.
        const std::vector<Ref<Object>> candidates = OnCanvas(matches);
        throw GaveUp(candidates.empty() ? "nothing like that is active"
                                        : fmt::format("{} {}", candidates[0]->Path(), WhyNotPressable(*candidates[0])));
    }
    // Touch takes fractions of the screen, while `centre` is in pixels.
    const Vec2 point = centre / Vec2(Screen::Size());
    game.Touch(point, point);
    game.Step(2);
}

void PressBound(Playtest& game, const ScriptLine& line) {
    // Without a second argument any bound value fits; with one, the value's text must be equal to
    // it.
    const auto fits = [&](const BoundEvent::Binding& binding) {
        return CallName(binding) == line.Text(0) &&
               (line.ArgumentCount() == 1 || binding.argument.value.ToString() == line.Text(1));
    };
    Press(game, [&](const Object& object) {
        const std::vector<BoundEvent::Binding> bindings = CanvasQueries::BindingsOf(object);
        return std::any_of(bindings.begin(), bindings.end(), fits);
    });
}

void Dump(Playtest&, const ScriptLine&) {
    for (const Ref<Object> object : CanvasQueries::DrawOrder()) {
        std::string details;
        if (const Ref<Label> label = object->Get<Label>()) {
            details += fmt::format(" \"{}\"", label->Text());
        }
        for (const BoundEvent::Binding& binding : CanvasQueries::BindingsOf(*object)) {
            details += fmt::format(" -> {}({})", CallName(binding), binding.argument.value.ToString());
        }
        const std::string path = object->Path();
        // Relies on every path having at least one slash: "/Menu" gets no indent, "/Menu/Tab" one
        // space.
        const std::string indent(std::count(path.begin(), path.end(), '/') - 1, ' ');
        fmt::print("{}{}{}{}\n", indent, object->name, details, CanvasQueries::IsVisible(*object) ? "" : " (unseen)");
    }
}

Value LabelText(const Playtest&, std::string_view path) {
    // A match without a label is passed over in favour of the next one down.
    for (const Ref<Object> object : OnCanvas(PathEndsWith(path))) {
        if (const Ref<Label> label = object->GetInChildren<Label>()) {
            return label->Text();
        }
    }
    return "none";
}

Value ImagePicture(const Playtest&, std::string_view path) {
    for (const Ref<Object> object : OnCanvas(PathEndsWith(path))) {
        if (const Ref<Image> image = object->GetInChildren<Image>()) {
            // The override wins over the image's own picture. An image with neither ends the
            // search with "none" instead of trying the next match.
            const Ref<Picture> shown = image->overridePicture ? image->overridePicture : image->picture;
            return shown ? shown->name : "none";
        }
    }
    return "none";
}

}  // namespace

PLAYTEST_EXTENSION(CanvasCommands) {
    // The pair after a name is the least and the most arguments it takes.
    Playtest::AddCommand("tap", {1, 1},
                         [](Playtest& game, const ScriptLine& line) { Press(game, PathEndsWith(line.Text(0))); });
    Playtest::AddCommand("press", {1, 2}, PressBound);
    Playtest::AddCommand("dump", {0, 0}, Dump);
    Playtest::AddProbe("text.", LabelText);
    Playtest::AddProbe("picture.", ImagePicture);
}
