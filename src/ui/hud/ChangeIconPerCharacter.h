/*
 * Declares a component whose static update reaches all its instances, so a caller needs no
 * reference to an icon.
 */
#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Image;
class Picture;

/// Makes images show the picture of whoever is running.
class ChangeIconPerCharacter final : public Component {
public:
    static void Describe(Schema<ChangeIconPerCharacter>& schema);

    static void UpdateIcon();

private:
    void OnCreate() override;
    void OnDestroy() override;

    // All of these get the same picture; entries may be empty.
    std::vector<Ref<Image>> images;
    Ref<Picture> dravikSprite;
    Ref<Picture> zennaSprite;
    Ref<Picture> tobbetSprite;
    Ref<Picture> ilvanneSprite;
};
