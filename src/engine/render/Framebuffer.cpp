/*
 * Keeps an off-screen picture in a texture or in multisampled storage, with depth if wanted. Bind
 * must come before drawing: it makes the storage at first use and again when the size or the
 * wanted sample count changes. A multisampled picture has no texture, so it must go through CopyTo
 * into a framebuffer with one before a shader can read it.
 */
#include "engine/render/Framebuffer.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace {

/// Colour and depth alike take four bytes a sample.
constexpr size_t bytesPerSample = 4;

size_t BytesFor(IVec2 size, int samples) {
    // At 1920 by 1080, four samples take 33,177,600 bytes; a count of 0 is reckoned as one sample.
    return static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * std::max(samples, 1) * bytesPerSample;
}

void Attach(GLenum attachment, GlName& renderbuffer, GLenum format, int samples, IVec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Get());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    renderbuffer.Hold(BytesFor(size, samples));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Get());
}

}  // namespace

void Framebuffer::Bind(IVec2 newSize) {
    newSize = glm::max(newSize, 1);
    // Worked out before `size` is overwritten, or a change of size would go unnoticed.
    const bool ready = framebuffer.Exists() && newSize == size && samplesMade == SamplesWanted();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    size = newSize;
    if (!ready) {
        Allocate();
    }
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Framebuffer::Allocate() {
    samplesMade = SamplesWanted();
    const int sampleCount = samplesMade > 1 ? samplesMade : 0;
    if (samplesMade > 1) {
        texture.Release();
        Attach(GL_COLOR_ATTACHMENT0, samples, GL_RGBA8, sampleCount, size);
    } else {
        samples.Release();
        // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture.
        texture.Release();
        glBindTexture(GL_TEXTURE_2D, texture.Get());
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        texture.Hold(BytesFor(size, 1));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Get(), 0);
    }
    if (depthKept) {
        Attach(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, sampleCount, size);
    }
}

void Framebuffer::Release() {
    for (GlName* name : {&framebuffer, &texture, &samples, &depth}) {
        name->Release();
    }
    size = {};
}

bool Framebuffer::BindTexture() {
    if (!texture.Exists()) {
        return false;
    }
    glBindTexture(GL_TEXTURE_2D, texture.Get());
    return true;
}

void Framebuffer::CopyTo(Framebuffer& target, IVec2 targetSize, IVec2 part) {
    target.Bind(targetSize);
    // Bind set both the read and the draw framebuffer to the target, so reading is turned back to
    // this one; the last Bind undoes that.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Get());
    glBlitFramebuffer(0, 0, part.x, part.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      part == target.size ? GL_NEAREST : GL_LINEAR);
    target.Bind(targetSize);
}
