#pragma once

#include <cstddef>
#include <cstdint>

/// Owns one OpenGL object, which is made on first use. A copy starts empty, and closing the context empties them all.
/// The storage given to it is counted while it lives, so that the memory that drawing holds can be told.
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
    /// Records the bytes of storage just given to the object, in place of any it had.
    void Hold(size_t storage);

    static void ForgetAll();
    /// Of every object that exists, as the storage was asked for.
    static size_t HeldBytes() { return held; }

private:
    static inline int currentContext = 0;
    static inline size_t held = 0;

    Kind kind;
    uint32_t name = 0;
    int context = 0;
    size_t bytes = 0;
};
