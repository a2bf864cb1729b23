#pragma once
// TextureStore: the GL textures the backend draws with, behind small integer handles (TextureId):
// every texture is stored bottom row first (GL's own order, the engine's texture order, and what a
// render texture holds), so texture coordinate v = 0 is an image's bottom edge everywhere.
// images uploaded from memory or PNG files in data/, and render textures (a colour texture with a
// depth buffer that a camera draws into, then shown by a UI image: the minimap). Handle 0 and any
// unknown handle draw as plain white, with one log line for the unknown one.
#include <epoxy/gl.h>

#include <string>
#include <unordered_map>

#include "platform/window/draw_list.h"
#include "platform/window/png_io.h"

namespace platform {

class TextureStore {
public:
    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    // `image` rows run top first (as PNG files and screenshots do).
    TextureId Create(const RgbaImage& image, bool repeat = true);
    // Pixels already bottom row first (the engine's Texture2D), width * height * 4 bytes. Replaces
    // the texture's contents when `id` is an existing image of the same size.
    TextureId CreateBottomUp(int width, int height, const uint8_t* rgba, bool repeat, bool smooth,
                             TextureId id = 0);
    // Loads (once) a PNG; returns 0 when it can't be read.
    TextureId LoadPng(const std::string& path);
    TextureId CreateRenderTexture(int width, int height);
    void Release(TextureId id);

    GLuint texture(TextureId id) const;
    // The framebuffer of a render texture, or 0 (the screen) for anything else.
    GLuint framebuffer(TextureId id) const;
    bool isRenderTexture(TextureId id) const;
    int width(TextureId id) const;
    int height(TextureId id) const;
    // A render texture's pixels, rows top first.
    RgbaImage ReadBack(TextureId id) const;

private:
    struct Entry {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        GLuint depth = 0;
        int width = 0, height = 0;
    };
    const Entry* Find(TextureId id) const;
    std::unordered_map<TextureId, Entry> entries_;
    std::unordered_map<std::string, TextureId> byPath_;
    GLuint white_ = 0;
    TextureId next_ = 1;
};

}  // namespace platform
