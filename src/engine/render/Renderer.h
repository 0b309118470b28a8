#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class DrawQueue;

/// Anything that cameras draw. Its object's other components hear when it comes into view and leaves it.
class Renderer : public Component {
public:
    static void Describe(Schema<Renderer>& schema);

    static std::span<Renderer* const> Running();
    /// Works out what the cameras see this frame, and sends the notices. It needs no graphics context.
    static void UpdateVisibility();

    /// Whether it was in some camera's view at the end of the last frame's updates.
    bool IsVisible() const;
    virtual Bounds WorldBounds() const = 0;
    /// Drawn by every camera of its layer, wherever its bounds are.
    virtual bool NeverCulled() const { return false; }

    /// One for each part of the mesh; further ones draw the last part again. There is always at least one.
    int MaterialCount() const;
    Ref<Material> SharedMaterial(int slot = 0) const;
    void SetSharedMaterial(Ref<Material> newMaterial, int slot = 0);
    /// A copy that only this renderer uses, made at the first call.
    Ref<Material> OwnMaterial(int slot = 0);

    /// Hands its geometry to a camera that sees its bounds.
    virtual void Submit(DrawQueue& queue) const = 0;

    Color tint;     ///< Multiplies its colours, without the cost of a material of its own.
    int order = 0;  ///< Added to its materials' order.
    /// Cameras pass it by, because a draw list shows it in its place among the canvas's graphics.
    bool embedded = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The name, among the resources, of the material for a slot that has none.
    virtual std::string_view DefaultMaterial() const { return "lit"; }

private:
    bool InView() const;
    void SetSeen(bool value);

    Ref<Material> material;  ///< Slot 0, unless `materials` is given.
    std::vector<Ref<Material>> materials;
    std::vector<std::unique_ptr<Material>> owned;
    mutable Ref<Material> fallback;
    int runningIndex = -1;
    bool hasListeners = false;
    bool seen = false;
};
