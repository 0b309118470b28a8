#pragma once

#include "engine/assets/Asset.h"
#include "foundation/core/Enums.h"

#include <array>
#include <vector>

class Picture;

/// The icons that many screens share.
class GlobalIcons final : public Asset {
public:
    static void Describe(Schema<GlobalIcons>& schema);

    void Init();

    std::vector<Ref<Picture>> currencyIcons;  ///< By `Currency`, like their backgrounds.
    std::vector<Ref<Picture>> currencyIconsBackground;
    std::vector<Ref<Picture>> abilityIcons;  ///< By `AbilityType`.
    Ref<Picture> adIcon;
    Ref<Picture> xpBoosterIcon;
    std::array<std::vector<Ref<Picture>>, characterCount> characterCostumeIcons;  ///< By character, then costume.

private:
    std::vector<Ref<Picture>> dravikIcons;
    std::vector<Ref<Picture>> zennaIcons;
    std::vector<Ref<Picture>> tobbelIcons;
    std::vector<Ref<Picture>> ilvaneIcons;
};
