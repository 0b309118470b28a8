/*
 * Makes OpenGL objects on demand and keeps the total of their storage. A name exists while its
 * context number equals the current one, so raising that number disowns them all without a driver
 * call.
 */
#include "engine/render/GlName.h"

#include <GLES3/gl3.h>

#include <utility>

GlName& GlName::operator=(const GlName&) {
    Release();
    return *this;
}

uint32_t GlName::Get() {
    if (Exists()) {
        return name;
    }
    context = currentContext;
    bytes = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void GlName::Release() {
    // A name from a closed context gets no delete call, as its number may now belong to another
    // object, and its bytes already left the total in ForgetAll.
    if (Exists()) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
        }
        held -= bytes;
    }
    name = 0;
    bytes = 0;
}

void GlName::Hold(size_t storage) {
    if (Exists()) {
        // Unsigned wrap-around makes shrinking work: going from 100 bytes to 40 takes 60 off the
        // total.
        held += storage - std::exchange(bytes, storage);
    }
}

void GlName::ForgetAll() {
    ++currentContext;
    held = 0;
}
