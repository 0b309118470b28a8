#pragma once

#include <string>

#include "engine/scene/Component.h"

class SkyboxToggle;

/// Puts a template of the area whose bundle is loaded under this object, so that a scene outside the run can show
/// the track's own scenery.
class LoadedAreaArt final : public Component {
public:
    static void Describe(Schema<LoadedAreaArt>& schema);

private:
    void OnCreate() override;

    std::string art;        ///< The template's name in each area's bundle.
    Ref<SkyboxToggle> sky;  ///< Shown that area's sky, if given.
};
