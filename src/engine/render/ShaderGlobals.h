#pragma once

#include "engine/render/PropertySet.h"

/// Values that every shader can read. They last across scenes; one that was never set is zero.
class ShaderGlobals {
public:
    static void SetFloat(PropertyId id, float value) { SetVector(id, Vec4(value)); }
    static void SetColour(PropertyId id, Color value) { SetVector(id, value.Rgba()); }
    static void SetVector(PropertyId id, Vec4 value) { properties.Edit(id).value = value; }
    /// A shader sees a keyword as a float that is 1 or 0.
    static void SetKeyword(PropertyId id, bool on) { SetFloat(id, on ? 1 : 0); }

    static float GetFloat(PropertyId id) { return GetVector(id).x; }
    static Color GetColour(PropertyId id) { return Color::From(GetVector(id)); }
    static Vec4 GetVector(PropertyId id);
    static bool Keyword(PropertyId id) { return GetFloat(id) != 0; }

    static const PropertySet& Properties() { return properties; }

private:
    static inline PropertySet properties;
};
