/*
 * Builds the world's bend from the shader globals and computes how far it moves a point.
 */
#include "engine/render/WorldBend.h"

#include "engine/render/ShaderGlobals.h"

WorldBend WorldBend::FromGlobals() {
    constexpr float offsetPerSquaredUnit = 0.001f;
    constexpr float endless = 1e6f;
    if (!ShaderGlobals::Keyword("HR_CW_Enabled")) {
        return {};
    }
    const Vec3 right(ShaderGlobals::GetVector("CameraRightDir"));
    const Vec3 push = Axis::down * ShaderGlobals::GetFloat("HR_CW_VerticalStrength") +
                      right * ShaderGlobals::GetFloat("HR_CW_SideStrength");
    const float start = std::abs(ShaderGlobals::GetFloat("HR_CW_NearBend"));
    const float end = std::abs(ShaderGlobals::GetFloat("HR_CW_FarBend"));
    // A far distance not beyond the near one would leave no curve, so the curve then runs on
    // practically without end.
    return {push * offsetPerSquaredUnit, start, end > start ? end - start : endless};
}

Vec3 WorldBend::OffsetAt(float distance) const {
    const float beyond = std::max(distance - start, 0.0f);
    const float curved = std::min(beyond, length);
    // Within the curve this is beyond squared; past it, the tangent. With a length of 10, 15
    // beyond gives 10 * (30 - 10) = 200, not 225.
    return push * (curved * (2 * beyond - curved));
}
