#pragma once
// Textures as data: 2D textures with CPU pixels (and PNG encoding and decoding), render textures that
// a camera draws into, cube maps, and sprites (a rectangle of a texture, as UI images show them).
// Nothing here touches the GPU: the window backend uploads a texture when its version() changes and
// writes what it rendered back into a render texture's or cube map's pixels when asked.
//
// Pixel rows run bottom-up: row 0 is the bottom of the image (the same way up as screen points).
// PNG files run top-down; EncodeToPNG and LoadImage flip accordingly.
//
// Textures are shared by std::shared_ptr: materials, images and cameras keep them alive.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// 8 bits per channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const;
};

// How the pixels are meant to be stored on the GPU and written to files; the CPU copy is always RGBA.
enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };
enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture {
public:
    virtual ~Texture() = default;
    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Bumped by every change the GPU copy must follow.
    uint64_t version() const { return version_; }

protected:
    Texture(int w, int h);
    void Touch() { ++version_; }
    int width_;
    int height_;
    uint64_t version_ = 1;
};

class Texture2D final : public Texture {
public:
    // Sizes below 1 are raised to 1. New pixels are transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = false);

    TextureFormat format() const { return format_; }
    bool mipChain() const { return mipChain_; }

    // Out-of-range coordinates clamp to the edge (reads) or are ignored (writes).
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& c);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // A vector of width * height pixels, bottom row first; another size is refused (false, logged).
    bool SetPixels32(std::vector<Color32> pixels);
    void Fill(const Color& c);
    // Hands the CPU pixels to the GPU copy (bumps the version).
    void Apply() { Touch(); }
    void Reinitialize(int width, int height);

    // Copies `source` (pixels, bottom-left origin) of the active render target into this texture with
    // its lower-left corner at (destX, destY). Without an active render texture it reads nothing (and
    // logs once). Parts outside either image are skipped.
    void ReadPixels(const Rect& source, int destX, int destY);

    // PNG bytes of the image (RGBA, or RGB for an RGB24 texture); empty when encoding failed.
    std::vector<uint8_t> EncodeToPNG() const;
    // Replaces size and pixels with a decoded PNG; false (and the texture unchanged) for bad data.
    bool LoadImage(const std::vector<uint8_t>& pngBytes);

private:
    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;
};

// What a camera draws into instead of the screen. `pixels` is the CPU copy: headless renders clear it
// to the camera's background colour; the window backend fills it from the GPU after a render.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24);
    int depth() const { return depthBits_; }
    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }
    void Clear(const Color& c);
    void MarkRendered() { Touch(); }

    // The render target ReadPixels reads from; null means the screen.
    static std::shared_ptr<RenderTexture> active();
    static void SetActive(std::shared_ptr<RenderTexture> target);

private:
    int depthBits_;
    std::vector<Color32> pixels_;
};

// Faces in file and loop order: 0 +X, 1 -X, 2 +Y, 3 -Y, 4 +Z, 5 -Z.
enum class CubemapFace { PositiveX = 0, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };

// Six square faces of `width` pixels. A camera renders its surroundings into one (RenderToCubemap).
class Cubemap final : public Texture {
public:
    explicit Cubemap(int width);
    // A face out of range reads as face 0 (logged once).
    const std::vector<Color32>& GetPixels(CubemapFace face) const;
    bool SetPixels(CubemapFace face, std::vector<Color32> pixels);
    void FillFace(CubemapFace face, const Color& c);
    void MarkRendered() { Touch(); }
    // A width x width RGBA texture holding one face.
    std::shared_ptr<Texture2D> CopyFace(CubemapFace face) const;

private:
    static size_t Index(CubemapFace f) { return static_cast<size_t>(f); }
    std::array<std::vector<Color32>, 6> faces_;
};

// A rectangle of a texture as UI images show it; `border` (left, bottom, right, top, pixels) is kept
// unscaled when an image draws it sliced.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture2D> texture;
    Rect rect;  // pixels of the texture
    Vector4 border{0.0f};
    float pixelsPerUnit = 100.0f;
    // A sprite covering the whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture);
};

// Copies between textures on the CPU; the window backend does the same on the GPU.
struct Graphics {
    // Copies a face of `source` into `target` (stretched to its size). The plain copy pass of cube map
    // export tools.
    static void Blit(const Cubemap& source, CubemapFace face, RenderTexture& target);
    static void Blit(const Texture2D& source, RenderTexture& target);
};

}  // namespace engine
