#pragma once

class Object;

/// Repairs materials that came out of a bundle with a stale copy of their shader.
class OTAShaderFix {
public:
    /// Looks up, by its name, the shader of every mesh's material below `object`.
    static void ReloadShaders(Object& object);
};
