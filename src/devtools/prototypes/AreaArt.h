#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/bundles/OTAManager.h"

/// Lays a template of an area's bundle under its object, so that a test scene wears the run's own scenery. A scene
/// cannot name an area's assets, because only the run decides which area is open.
class AreaArt final : public Component {
public:
    static void Describe(Schema<AreaArt>& schema);

private:
    void OnCreate() override;

    OTAManager::BundleTypes bundle = OTAManager::BundleTypes::jungle;
    std::string art;  ///< The template's name in that bundle.
};
