/*
 * Owns the GL objects behind each texture handle, including a framebuffer and depth-stencil buffer
 * for render textures. Top-first images are flipped by Create and passed on to CreateBottomUp,
 * which also takes pixels already in GL order; LoadPng goes through Create and remembers the
 * handle per path. Lookups share Find, so a bad handle yields white, size 1 by 1 or framebuffer 0.
 * A GL context must be current from construction to destruction.
 */
#include "platform/window/texture_store.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "platform/window/gl_util.h"

namespace platform {

TextureStore::TextureStore() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

// Plain images keep zero framebuffer and depth names, so those two deletes run just for render
// textures.
TextureStore::~TextureStore() {
    for (auto& [id, e] : entries_) {
        if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
        if (e.depth) glDeleteRenderbuffers(1, &e.depth);
        glDeleteTextures(1, &e.texture);
    }
    glDeleteTextures(1, &white_);
}

TextureId TextureStore::Create(const RgbaImage& image, bool repeat) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4)
        return 0;
    std::vector<uint8_t> flipped(image.pixels.size());
    const size_t row = static_cast<size_t>(image.width) * 4;
    // Output row y comes from input row height - 1 - y: with height 3, row 0 receives row 2 and
    // row 1 stays in place.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(image.pixels.begin() + static_cast<long>(static_cast<size_t>(image.height - 1 - y) * row),
                    row, flipped.begin() + static_cast<long>(static_cast<size_t>(y) * row));
    return CreateBottomUp(image.width, image.height, flipped.data(), repeat, true);
}

// Overwrites an existing image under its own handle, reallocating its storage when the size
// differs, or makes a new entry. Callers must keep the returned id: an unknown id, or one that
// names a render texture, yields a new handle.
TextureId TextureStore::CreateBottomUp(int width, int height, const uint8_t* rgba, bool repeat, bool smooth,
                                       TextureId id) {
    if (width <= 0 || height <= 0 || rgba == nullptr) return 0;
    auto existing = id != 0 ? entries_.find(id) : entries_.end();
    Entry e;
    if (existing != entries_.end() && existing->second.framebuffer == 0) {
        e = existing->second;
    } else {
        // From here on id == 0 means a new texture, which selects the allocating upload and a
        // fresh handle at the end.
        id = 0;
        glGenTextures(1, &e.texture);
    }
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (id != 0 && e.width == width && e.height == height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }
    e.width = width;
    e.height = height;
    // Mip levels derive from level 0, so they are rebuilt after each upload; otherwise a minified
    // smooth texture would show old contents.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    CheckGl("TextureStore::CreateBottomUp");
    if (id == 0) id = next_++;
    entries_[id] = e;
    return id;
}

TextureId TextureStore::LoadPng(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    TextureId id = Create(ReadPng(path), false);
    byPath_[path] = id;  // a failed load is remembered too, so it is tried (and logged) once
    return id;
}

TextureId TextureStore::CreateRenderTexture(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        engine::Debug::LogOnce("rt.size", engine::LogLevel::Warning, "Render texture size out of range");
        return 0;
    }
    Entry e;
    e.width = width;
    e.height = height;
    glGenTextures(1, &e.texture);
    glBindTexture(GL_TEXTURE_2D, e.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // No mipmaps are made here and GL's default minifying filter expects them, so a filter that
    // does without them must be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenRenderbuffers(1, &e.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, e.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &e.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, e.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, e.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, e.depth);
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    TextureId id = next_++;
    // Stored before the completeness result is acted on, so that Release can free all three GL
    // objects; the handle number is used up either way.
    entries_[id] = e;
    if (!complete) {
        engine::Debug::LogOnce("rt.incomplete", engine::LogLevel::Error,
                               "Render texture framebuffer incomplete");
        Release(id);
        return 0;
    }
    return id;
}

void TextureStore::Release(TextureId id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    Entry& e = it->second;
    if (e.framebuffer) glDeleteFramebuffers(1, &e.framebuffer);
    if (e.depth) glDeleteRenderbuffers(1, &e.depth);
    glDeleteTextures(1, &e.texture);
    entries_.erase(it);
    // Paths that led to this handle are forgotten too, so the next LoadPng reads the file again
    // instead of returning a dead handle.
    for (auto p = byPath_.begin(); p != byPath_.end();) {
        if (p->second == id)
            p = byPath_.erase(p);
        else
            ++p;
    }
}

// Handle 0 returns null silently, while the log key contains the id, so each unknown handle is
// reported separately. The pointer holds until that entry is erased; adding other entries does not
// move it.
const TextureStore::Entry* TextureStore::Find(TextureId id) const {
    if (id == 0) return nullptr;
    auto it = entries_.find(id);
    if (it == entries_.end()) {
        engine::Debug::LogOnce("tex.unknown." + std::to_string(id), engine::LogLevel::Warning,
                               "Unknown texture handle " + std::to_string(id) + "; drawing white");
        return nullptr;
    }
    return &it->second;
}

GLuint TextureStore::texture(TextureId id) const {
    const Entry* e = Find(id);
    return e ? e->texture : white_;
}
GLuint TextureStore::framebuffer(TextureId id) const {
    const Entry* e = Find(id);
    return e ? e->framebuffer : 0;
}
bool TextureStore::isRenderTexture(TextureId id) const {
    const Entry* e = Find(id);
    return e && e->framebuffer != 0;
}
// The fallback of 1 matches the 1 by 1 white texture that texture() gives for the same handle.
int TextureStore::width(TextureId id) const {
    const Entry* e = Find(id);
    return e ? e->width : 1;
}
int TextureStore::height(TextureId id) const {
    const Entry* e = Find(id);
    return e ? e->height : 1;
}

// Gives an empty image for anything but a render texture. Framebuffer 0 is bound afterwards, so a
// caller drawing into another target must bind it again.
RgbaImage TextureStore::ReadBack(TextureId id) const {
    RgbaImage img;
    const Entry* e = Find(id);
    if (!e || !e->framebuffer) return img;
    img.width = e->width;
    img.height = e->height;
    img.pixels.resize(static_cast<size_t>(e->width) * static_cast<size_t>(e->height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, e->framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, e->width, e->height, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL rows run bottom first.
    size_t row = static_cast<size_t>(e->width) * 4;
    // Each swap places two rows, so half the height is enough: with height 5, rows 0 and 4, then 1
    // and 3, change places and row 2 stays.
    for (int y = 0; y < e->height / 2; ++y)
        std::swap_ranges(
            img.pixels.begin() + static_cast<long>(static_cast<size_t>(y) * row),
            img.pixels.begin() + static_cast<long>(static_cast<size_t>(y + 1) * row),
            img.pixels.begin() + static_cast<long>(static_cast<size_t>(e->height - 1 - y) * row));
    return img;
}

}  // namespace platform
