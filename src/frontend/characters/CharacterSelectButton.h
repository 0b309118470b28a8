#pragma once

#include "engine/scene/Component.h"

class Camera;
class SwipingManager;

/// Makes the stage behind the hub touchable: the character opens the characters screen, the map stand the map.
class CharacterSelectButton final : public Component {
public:
    static void Describe(Schema<CharacterSelectButton>& schema);

    void OpenCharacterScreen();
    void OpenMapScreen();

private:
    enum class Target { None, Character, Map };

    void OnEnable() override;
    void OnFrame() override;

    void WaitUntilReady();
    Target TargetAt(Vec2 position) const;
    void OpenTarget();
    static Sequence OpenCharacters();

    float delay = 0.2f;                  ///< Seconds after enabling before taps count.
    Ref<Camera> cam;                     ///< The stage's own camera when unset.
    float lockCooldownAfterAnim = 0.3f;  ///< Seconds for which every button ignores presses after a tap.

    Ref<SwipingManager> swipingManager;
    float readyTime = 0.0f;
    bool ready = false;
    Target pressed = Target::None;
};
