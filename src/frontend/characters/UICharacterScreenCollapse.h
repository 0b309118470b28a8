#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The drawer of costume boosts, which folds away to show the costume.
class UICharacterScreenCollapse final : public Component {
public:
    static void Describe(Schema<UICharacterScreenCollapse>& schema);

    void Expand();
    void Collapse();
    void ToggleButton(bool state);
    bool isExpanded() const;

private:
    void OnEnable() override;

    void ShowControls(bool canCollapse, bool canExpand);

    Ref<Object> btnCollapse;
    Ref<Object> btnExpand;
    Ref<Object> expandImg;
    Ref<Object> collapseImg;
    Ref<Object> lockImg;
    Ref<Animator> anim;
};
