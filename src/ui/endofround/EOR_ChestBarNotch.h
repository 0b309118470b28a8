#pragma once

#include "engine/scene/Component.h"

/// One key's place in the bar that fills towards a chest.
class EOR_ChestBarNotch final : public Component {
public:
    static void Describe(Schema<EOR_ChestBarNotch>& schema);

    void Toggle(bool lit);

private:
    void OnEnable() override;

    Ref<Object> activeContainer;
};
