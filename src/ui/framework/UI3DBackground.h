#pragma once

#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"

class Animator;

NAMED_ENUM(UIBackgroundIDs, MainMenu, Characters);

/// A 3D backdrop behind the screens, whose camera moves between numbered places.
class UI3DBackground final : public Component {
public:
    static inline Ref<UI3DBackground> Instance;

    static void Describe(Schema<UI3DBackground>& schema);

    void ToggleVisibility(bool visible);
    void SetLocation(int id);
    int GetCurrentLocation() const { return location; }

private:
    void OnCreate() override;

    bool disableOnAwake = false;
    Ref<Animator> cameraAnimator;
    Ref<Object> backgroundContainer;
    BoundEvent onBGEnabled;
    BoundEvent onBGDisabled;

    int location = 0;
};

/// Lets a bound event move the backdrop's camera.
class UI3DBackgroundNotifier final : public Component {
public:
    static void Describe(Schema<UI3DBackgroundNotifier>& schema);

    void SetLocation(UIBackgroundIDs location);
};
