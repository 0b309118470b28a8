/*
 * Registers each toggle from creation to destruction, not just while enabled, so `OnAreaChanged`
 * still reaches an object it switched off and can turn it on again.
 */
#pragma once

#include "engine/core/Registry.h"
#include "engine/scene/Component.h"
#include "foundation/core/Enums.h"

/// Keeps its object on in one area only.
class AreaToggle final : public Component {
public:
    static void Describe(Schema<AreaToggle>& schema);

    static void OnAreaChanged(KitArea newArea);

    static inline Registry<AreaToggle> instances;

private:
    void OnCreate() override { instances.Add(this); }
    void OnStart() override;
    void OnDestroy() override { instances.Remove(this); }

    KitArea area = KitArea::Jungle;
};
