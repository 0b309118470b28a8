#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Camera;
class RenderTarget;

/// Lends panels a camera that draws a live 3D subject into a picture.
class PortraitManager final : public Component {
public:
    /// A subject and how it is placed under a slot's container.
    struct PortraitItem {
        static void Describe(Schema<PortraitItem>& schema);

        Ref<Object> subjectPrefab;
        Vec3 position{0.0f};
        Vec3 scale{1.0f};
        Vec3 euler{0.0f};
    };

    static constexpr int noSlot = -1;
    static inline Ref<PortraitManager> instance;

    static void Describe(Schema<PortraitManager>& schema);

    static Ref<RenderTarget> CurrentRenderTexture(int index);

    /// Returns the slot taken, which the caller releases with `TogglePortrait(slot, false)`.
    int ShowPortrait(const PortraitItem& item);
    int ShowPortrait(Ref<Object> subjectPrefab, Vec3 localPosition, Vec3 scale, Vec3 euler);
    /// Switching a slot off destroys its subject. Returns false for a slot without one.
    bool TogglePortrait(int index, bool enabled);
    void DisableAllCameras();

private:
    void OnCreate() override;

    int GetEmptyContainer() const;
    void DestroySubject(int index);

    std::vector<Ref<Camera>> portraitCameras;
    std::vector<Ref<Object>> subjectContainers;

    std::vector<Ref<Object>> subjects;
};
