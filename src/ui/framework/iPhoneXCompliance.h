#pragma once

#include <optional>

#include "engine/scene/Component.h"

/// On a tall screen, pulls its stretched rectangle in from the notch and the home bar.
class iPhoneXCompliance final : public Component {
public:
    static void Describe(Schema<iPhoneXCompliance>& schema);

    void SetUIOffsets(IVec2 screen);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    static inline std::optional<bool> iPhoneX;  ///< Whether the screen is tall; decided once, at the first use.
    static inline bool isLandscape = false;

    bool isMaster = false;  ///< This one decides the orientation for all.
    bool orientationCanSwap = false;
    float footerPadding = 50;
    float eyebrowPadding = 80;

    bool localIsLandscape = false;
};
