#pragma once

#include "engine/scene/Component.h"

/// Starts the native SDK as early as it can be started.
class QuendarPlugin final : public Component {
public:
    static void Describe(Schema<QuendarPlugin>& schema);

    /// The scene's plugin. When there is none it makes one, and sets up the publishing service as well.
    static Ref<QuendarPlugin> Instance();
    static void Test();

private:
    void OnCreate() override;

    static inline Ref<QuendarPlugin> existing;
};
