#pragma once

#include <cstdint>

/// Owns one OpenGL object, which is made on first use. A copy starts empty, and closing the context empties them all.
class GlName {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, Program };

    explicit GlName(Kind kind) : kind(kind) {}
    GlName(const GlName& other) : kind(other.kind) {}
    GlName& operator=(const GlName&);
    ~GlName() { Release(); }

    bool Exists() const { return name != 0 && context == currentContext; }
    uint32_t Get();
    void Release();

    static void ForgetAll() { ++currentContext; }

private:
    static inline int currentContext = 0;

    Kind kind;
    uint32_t name = 0;
    int context = 0;
};
