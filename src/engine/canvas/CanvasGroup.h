#pragma once

#include "engine/scene/Component.h"

/// Fades everything at and below its object, and decides whether it takes presses. Groups nest.
class CanvasGroup final : public Component {
public:
    /// What the groups at and above an object add up to.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;

        /// The state inside `object`, given this one outside it.
        State Within(const Object& object) const;
    };

    static void Describe(Schema<CanvasGroup>& schema);
    static State StateOf(const Object& object);

    float alpha = 1;
    bool interactable = true;   ///< Off, controls inside still stop presses but do nothing.
    bool blocksPointer = true;  ///< Off, presses pass through to what lies below.
    bool ignoreParents = false;
};
