#pragma once

#include "engine/scene/Component.h"

/// A development aid: sends one event of each ordinary kind, filled with dummy values.
class Examples final : public Component {
public:
    static void Describe(Schema<Examples>& schema);

    static void TestAnalytics();
};
