#pragma once

#include "engine/scene/Component.h"

/// Notes the device's country in the stored settings.
class Region final : public Component {
public:
    NESTED_ENUM(ERegion, Unknown, US, CA, AU, GB, BE, NZ, ES, MX, HK, CN, TW, TH, JP, BR, FR, DE, NL, IT, RU, CH, AR,
                BO, CL, CO, PA, PR, UY, VE, PE, Count);

    static inline Ref<Region> instance;

    ERegion m_currentRegion = ERegion::Unknown;

private:
    void OnCreate() override;
};

/// The device's region, for code that has no Region in its scene.
class RegionDetect {
public:
    using Regions = Region::ERegion;

    static Regions GetRegion();

private:
    static inline Regions cached = Regions::Unknown;
};
