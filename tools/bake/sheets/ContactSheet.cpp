/*
 * Photographs models and templates and pastes the pictures into one PNG. The names become
 * Requests, which decide how many cells they fill: views from several sides, or a strip of moments
 * from a motion. Photograph first measures a subject over all its moments, then builds it afresh
 * and captures it cell by cell with one shared camera. Picture size and camera must be set up
 * before the first capture.
 */
#include "bake/sheets/ContactSheet.h"

#include <stb/stb_easy_font.h>

#include "bake/canvas/CanvasSheet.h"
#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneryRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Lifecycle.h"

namespace {

// Divides evenly by both column counts in use: 1560 / 3 = 520 and 1560 / 6 = 260.
constexpr int sheetWidth = 1560;
constexpr int stripLength = 6;
constexpr float viewPitch = 14;
constexpr float viewAngle = 22;
constexpr Color backdrop{0.5f, 0.6f, 0.68f};

template <class T>
Ref<T> FindAsset(std::string_view name) {
    // The cast is unchecked and relies on Wanted::Of<T>() to ask for the right type.
    return static_cast<T*>(Bundle::LoadFromAny(name, Wanted::Of<T>()));
}

/// What one name on the command line asks for.
struct Request {
    // Reads `subject:motion@yaw`, where the last two parts are optional: "hero:walk@90" is hero
    // walking, seen from 90 degrees. The yaw is split off first, so it may also follow a bare
    // subject.
    explicit Request(const std::string& text) {
        const std::vector<std::string> turned = Split(text, "@");
        const std::vector<std::string> words = Split(turned.front(), ":");
        subject = words.front();
        motion = words.size() > 1 ? words[1] : "";
        yaw = turned.size() > 1 ? ParseFloat(turned[1]) : std::nullopt;
    }

    // Holds one angle for each cell, so its length is also the number of pictures. A motion
    // repeats a single angle, which leaves the pose as the only thing that changes.
    std::vector<float> Yaws() const {
        if (!motion.empty()) {
            return std::vector(stripLength, yaw.value_or(65));
        }
        return yaw ? std::vector{*yaw} : std::vector<float>{25, 90, 200};
    }

    std::string subject, motion;
    std::optional<float> yaw;
};

/// Leaves only what shows, so that no game logic runs without its scene.
void KeepOnlyArt(Object& object) {
    for (Component* component : object.Components()) {
        if (!dynamic_cast<Renderer*>(component) && !dynamic_cast<Animator*>(component)) {
            component->DestroyComponent();
        }
    }
    std::ranges::for_each(object.ChildView(), [](Object* child) { KeepOnlyArt(*child); });
}

/// A model or a template alone in the scene.
class Subject {
public:
    explicit Subject(const std::string& name) : stand(Object::Create("Stand")) {
        // While the stand is inactive, the copy beneath it can be switched on without waking up.
        // It wakes only at the end, when the stand is activated and nothing but its art is left.
        stand->SetActive(false);
        if (const Ref<Object> original = FindAsset<Object>(name)) {
            object = Instantiate(original, stand);
            object->SetActive(true);
            KeepOnlyArt(*object);
            // Carries out the removals now, before the stand is activated.
            Lifecycle::RunDestruction();
        } else if (const Ref<Mesh> mesh = FindAsset<Mesh>(name)) {
            object = Object::Create(name, stand);
            const bool rigged = !mesh->Data().bones.empty();
            (rigged ? Ref<MeshRenderer>(object->Add<SkinnedMeshRenderer>()) : object->Add<MeshRenderer>())->mesh = mesh;
        } else {
            throw Error("There is no model or template named '{}'.", name);
        }
        stand->SetActive(true);
    }
    ~Subject() { stand->DestroyNow(); }

    /// Moves on to that share of a clip, a state or a stretch of time. Shares must come in order.
    void Pose(const std::string& motion, float share) {
        // A motion that is a number means seconds of running time. `age` lasts from call to call,
        // so only the missing frames are run, and time cannot go back. Share 0 already runs two
        // frames.
        if (const std::optional<float> seconds = ParseFloat(motion)) {
            for (; age <= share * *seconds + GameLoop::frameSeconds; age += GameLoop::frameSeconds) {
                GameLoop::Frame();
            }
            return;
        }
        Ref<Animator> animator = object->GetInChildren<Animator>();
        std::string state = motion;
        // The motion may name a controller of its own, whose first state is then played, or else a
        // state of the animator that the subject brings along.
        if (const Ref<AnimatorController> clip = FindAsset<AnimatorController>(motion)) {
            animator = animator ? animator : object->Add<Animator>();
            animator->SetController(clip);
            state = At(clip->states, 0).name;
        }
        if (animator) {
            animator->Play(state, share);
            // Applies the pose without letting time pass.
            animator->Update(0);
        }
        // Checked after playing, so that a misspelt name stops the run instead of giving a strip
        // of rest poses.
        if (!animator || !animator->IsInState(state)) {
            throw Error("There is no clip or state named '{}'.", motion);
        }
    }

    /// Points that a picture of it must hold.
    void AddOutline(std::vector<Vec3>& points) const {
        for (const Ref<Renderer> renderer : stand->GetAllInChildren<Renderer>()) {
            if (const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>(); skinned && skinned->mesh) {
                // A skinned mesh is measured by its deformed vertices, so that raised arms or a
                // long stride count.
                std::vector<Vertex> vertices(skinned->mesh->Data().vertices.size());
                skinned->Deform(vertices);
                std::ranges::transform(vertices, std::back_inserter(points), &Vertex::position);
            } else if (const Ref<ParticleSystem> particles = renderer.As<ParticleSystem>()) {
                std::ranges::copy(particles->Outline(), std::back_inserter(points));
            } else {
                // Two opposite corners are enough to make the bounds hold the whole box.
                points.insert(points.end(), {renderer->WorldBounds().min, renderer->WorldBounds().max});
            }
        }
    }

private:
    Ref<Object> stand, object;
    float age = 0;
};

// Six frames give 0, 1/6 and so on to 5/6. The end is left out, since in a looping clip it would
// show the start again.
float ShareOfStrip(int frame) {
    return static_cast<float>(frame) / stripLength;
}

// Covers all frames of a strip at once, so that the camera keeps its distance while the subject
// moves.
Bounds Measure(const Request& request) {
    Subject subject(request.subject);
    std::vector<Vec3> points;
    for (int frame = 0; frame < (request.motion.empty() ? 1 : stripLength); ++frame) {
        if (!request.motion.empty()) {
            subject.Pose(request.motion, ShareOfStrip(frame));
        }
        subject.AddOutline(points);
    }
    // Starts from a real point, because a box begun at the origin would also take in the origin. A
    // subject without points gets a box of a fixed size.
    Bounds bounds = points.empty() ? Bounds::Around({}, Vec3(1)) : Bounds{points.front(), points.front()};
    std::ranges::for_each(points, [&](Vec3 point) { bounds.Include(point); });
    return bounds;
}

void Aim(Camera& camera, const Bounds& bounds, float yaw) {
    constexpr float margin = 1.1f;
    const Vec3 size = bounds.Size();
    const float footprint = glm::length(Vec2(size.x, size.z));
    // The footprint is the diagonal on the ground, which counts because the subject may be turned.
    // Part of it is added to the height, since a camera looking down also sees the ground's depth.
    // The last term keeps tiny subjects from drawing the camera into them.
    const float widest = std::max({size.y + 0.2f * footprint, 0.85f * footprint, size.x, size.z, 0.1f});
    // Half the width over the tangent of half the viewing angle: a widest of 2 gives 1.1 / 0.194,
    // or about 5.7.
    const float distance = margin * widest / 2 / std::tan(glm::radians(viewAngle) / 2);
    const Quat rotation = FromEuler({viewPitch, 180 + yaw, 0});
    camera.Owner()->SetRotation(rotation);
    camera.Owner()->SetPosition(bounds.Centre() - rotation * Axis::forward * distance);
    // The clip planes grow with the distance, so that large and small subjects both fit between
    // them.
    camera.nearClip = distance / 20;
    camera.farClip = distance * 3;
}

/// Writes a line in the top left corner of the screen.
void Write(DrawList& list, std::string text) {
    // Must match the 16 bytes that stb_easy_font writes for a corner: three floats and four bytes
    // of colour.
    struct Corner {
        Vec3 position;
        uint32_t colour;
    };
    constexpr size_t cornersPerLetter = 64;
    constexpr float scale = 1.5f;
    std::vector<Corner> corners(text.size() * cornersPerLetter);
    const int quads = stb_easy_font_print(3, 3, text.data(), nullptr, corners.data(), Count(corners) * sizeof(Corner));
    list.Clear();
    list.overlaySize = Screen::Size();
    std::vector<Vertex> vertices;
    for (const Corner& corner : std::span(corners).first(4 * quads)) {
        // The font counts from the top left with y downwards, the overlay from the centre with y
        // upwards. In a cell of 520, a corner at (3, 3) lands at (-255.5, 255.5).
        const Vec2 fromCentre = Vec2(corner.position) * scale - list.overlaySize / 2.0f;
        vertices.push_back({.position = {fromCentre.x, -fromCentre.y, 0}});
    }
    list.AddQuads({}, vertices);
}

void Photograph(const Request& request, Camera& camera, std::vector<Snapshot>& cells) {
    const Bounds bounds = Measure(request);
    // A second, fresh subject is needed, because measuring has already moved the first to the end
    // of its motion.
    Subject subject(request.subject);
    DrawList caption;
    // The handler refers to `caption`, so it has to be unsubscribed before that goes out of scope.
    Graphics::collecting.Subscribe(&caption, [&] { Graphics::Submit(caption); });
    for (int frame = 0; const float yaw : request.Yaws()) {
        if (!request.motion.empty()) {
            subject.Pose(request.motion, ShareOfStrip(frame));
        }
        Aim(camera, bounds, yaw);
        caption.Clear();
        if (frame++ == 0) {
            // Draws once with an empty caption, so that the triangle count does not include the
            // letters. The caption then appears in this request's first cell only.
            Graphics::Draw();
            const Vec3 size = bounds.Size();
            Write(caption, fmt::format("{} {}\n{} tris  {:.1f} x {:.1f} x {:.1f}", request.subject, request.motion,
                                       Graphics::LastFrame().triangles, size.x, size.y, size.z));
        }
        cells.push_back(Graphics::Capture());
    }
    Graphics::collecting.Unsubscribe(&caption);
}

}  // namespace

void DrawContactSheet(std::span<const std::string> names, const std::string& outPath) {
    if (DrawCanvasSheet(names, outPath)) {
        return;
    }
    const std::vector<Request> requests(names.begin(), names.end());
    int cellCount = 0;
    bool hasStrip = false;
    for (const Request& request : requests) {
        cellCount += Count(request.Yaws());
        hasStrip = hasStrip || !request.motion.empty();
    }
    // Six columns let a whole strip fit in one row, and three fit the default views of a subject.
    const int columns = cellCount > 9 || hasStrip ? stripLength : 3;
    const IVec2 cellSize(sheetWidth / columns);
    Screen::SetPictureSize(cellSize);

    const Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
    // Aim works out its distance from the same angle, so the two must stay equal.
    camera->fieldOfView = viewAngle;
    camera->background = backdrop;
    std::vector<Snapshot> cells;
    for (const Request& request : requests) {
        Photograph(request, *camera, cells);
    }

    const IVec2 pitch = cellSize + 2;
    // Rounds the rows up, so 7 cells in 3 columns take 3. Cells are pasted one pixel in from their
    // pitch, which leaves a black line of two pixels between neighbours.
    Snapshot sheet(pitch * IVec2(std::min(columns, cellCount), (cellCount + columns - 1) / columns), Color::Black());
    for (int i = 0; i < cellCount; ++i) {
        sheet.Paste(cells[i], pitch * IVec2(i % columns, i / columns) + 1);
    }
    sheet.SavePng(outPath);
}
