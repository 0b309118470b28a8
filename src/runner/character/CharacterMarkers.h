#pragma once

#include "engine/scene/Component.h"

/// Keeps an element of the interface over the runner's notification bone.
class CharacterNotificationBoneFollower final : public Component {
public:
    static void Describe(Schema<CharacterNotificationBoneFollower>& schema);

private:
    void OnLateFrame() override;

    Vec2 offSet;
};

/// Names the highlight of a track object.
class TraitObjectHighlightReference final : public Component {
public:
    static void Describe(Schema<TraitObjectHighlightReference>& schema);

    Ref<Object> highlight;
};

/// Shows or hides the highlight of the track object that the nested template beside it makes.
class TraitObjectHighlightToggle final : public Component {
public:
    static void Describe(Schema<TraitObjectHighlightToggle>& schema);

private:
    void OnStart() override;

    bool highlightEnabled = false;
};
