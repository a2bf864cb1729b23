/*
 * Keeps CPU copies of 2D textures, render targets and cube faces as Color32 arrays indexed by y *
 * width + x, and converts them to and from PNG or copies them into one another. Constructors and
 * Reinitialize() raise sizes to at least 1, so a buffer has at least one pixel for clamped reads
 * to return. ReadPixels() takes its source from the target last given to SetActive(), which
 * therefore has to come first. Reinitialize, LoadImage, Clear and the cube face writers call
 * Touch() themselves; SetPixel, SetPixels32, Fill and ReadPixels do not.
 */
#include "engine/render/texture.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/debug.h"

namespace engine {

namespace {
// Rounds instead of truncating, so a byte turned into a float by ToColor() comes back unchanged.
// Clamping comes first because a value above 1 would not fit in a byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
int AtLeastOne(int v) {
    return v < 1 ? 1 : v;
}
}  // namespace

Color32 Color32::From(const Color& c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}
Color Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Texture::Texture(int w, int h) : width_(AtLeastOne(w)), height_(AtLeastOne(h)) {}

// ---- Texture2D ---------------------------------------------------------------------------------

Texture2D::Texture2D(int w, int h, TextureFormat format, bool mipChain)
    : Texture(w, h), format_(format), mipChain_(mipChain) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
}

// Reads outside the image return the nearest edge pixel, while SetPixel() ignores writes there: x
// = -1 reads column 0 but changes nothing when written.
Color Texture2D::GetPixel(int x, int y) const {
    x = Mathf::Clamp(x, 0, width_ - 1);
    y = Mathf::Clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)].ToColor();
}

void Texture2D::SetPixel(int x, int y, const Color& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = Color32::From(c);
}

bool Texture2D::SetPixels32(std::vector<Color32> pixels) {
    // The other methods index pixels_ by width and height without checking its size, so a wrong
    // count must be refused. The old pixels stay in place then.
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32 on '" + name + "': " + std::to_string(pixels.size()) +
                        " pixels for a " + std::to_string(width_) + "x" + std::to_string(height_) +
                        " texture");
        return false;
    }
    pixels_ = std::move(pixels);
    return true;
}

void Texture2D::Fill(const Color& c) {
    std::fill(pixels_.begin(), pixels_.end(), Color32::From(c));
}

// The old contents are not rescaled: every pixel becomes transparent black, even when the size
// stays the same.
void Texture2D::Reinitialize(int w, int h) {
    width_ = AtLeastOne(w);
    height_ = AtLeastOne(h);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
    Touch();
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
    // The local shared_ptr keeps the target alive for the whole copy.
    std::shared_ptr<RenderTexture> src = RenderTexture::active();
    if (!src) {
        Debug::LogOnce("Texture2D.ReadPixels.screen", LogLevel::Warning,
                       "Texture2D.ReadPixels: no render texture is active; the screen cannot be read back");
        return;
    }
    // Floor moves a negative fraction down, so -0.5 starts at -1 where a cast would give 0. Width
    // and height are truncated, so a part pixel at the end is not copied.
    int sx0 = static_cast<int>(std::floor(source.x)), sy0 = static_cast<int>(std::floor(source.y));
    int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    for (int y = 0; y < h; ++y) {
        int sy = sy0 + y, dy = destY + y;
        // Source and destination are clipped pixel by pixel, so what overlaps keeps its offset.
        // With source x = -2 and destX = 0, source column 0 lands in column 2 and columns 0 and 1
        // stay as they were.
        if (sy < 0 || sy >= src->height() || dy < 0 || dy >= height_) continue;
        for (int x = 0; x < w; ++x) {
            int sx = sx0 + x, dx = destX + x;
            if (sx < 0 || sx >= src->width() || dx < 0 || dx >= width_) continue;
            pixels_[static_cast<size_t>(dy) * static_cast<size_t>(width_) + static_cast<size_t>(dx)] =
                src->pixels()[static_cast<size_t>(sy) * static_cast<size_t>(src->width()) +
                              static_cast<size_t>(sx)];
        }
    }
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    const bool rgb = format_ == TextureFormat::RGB24;
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    const int channels = rgb ? 3 : 4;

    // Rows are packed without padding, which is why the stride below is simply width times
    // channels. Alpha is dropped for RGB24.
    std::vector<uint8_t> raw;
    raw.reserve(pixels_.size() * static_cast<size_t>(channels));
    for (const Color32& p : pixels_) {
        raw.push_back(p.r);
        raw.push_back(p.g);
        raw.push_back(p.b);
        if (!rgb) raw.push_back(p.a);
    }
    // Our rows run bottom-up; a negative stride tells libpng so.
    const png_int_32 stride = -static_cast<png_int_32>(width_ * channels);
    png_alloc_size_t size = 0;
    // With a null buffer libpng writes nothing and only reports the size needed; the second call
    // below does the writing into a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, raw.data(), stride, nullptr) || size == 0) {
        Debug::LogError("Texture2D.EncodeToPNG on '" + name + "' failed: " + image.message);
        png_image_free(&image);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, raw.data(), stride, nullptr)) {
        Debug::LogError("Texture2D.EncodeToPNG on '" + name + "' failed: " + image.message);
        png_image_free(&image);
        return {};
    }
    // The second call stores the number of bytes really written in size, so the buffer is cut to
    // match.
    out.resize(size);
    return out;
}

// The members are changed only after the whole image has been decoded, so a failed load keeps the
// previous size and pixels.
bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (bytes.empty() || !png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        Debug::LogWarning("Texture2D.LoadImage on '" + name + "': not a PNG image");
        png_image_free(&image);
        return false;
    }
    // Makes libpng convert greyscale, palette and other layouts to 8-bit RGBA, so four bytes per
    // pixel holds for every input. It must be set before PNG_IMAGE_SIZE, which depends on the
    // format.
    image.format = PNG_FORMAT_RGBA;
    const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
    std::vector<uint8_t> raw(PNG_IMAGE_SIZE(image));
    // The negative stride stores the rows bottom-up, the same order EncodeToPNG() writes from, so
    // an image does not flip on a round trip.
    if (!png_image_finish_read(&image, nullptr, raw.data(), -static_cast<png_int_32>(w * 4), nullptr)) {
        Debug::LogWarning("Texture2D.LoadImage on '" + name + "': " + image.message);
        png_image_free(&image);
        return false;
    }
    width_ = w;
    height_ = h;
    pixels_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (size_t i = 0; i < pixels_.size(); ++i)
        pixels_[i] = {raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
    Touch();
    return true;
}

// ---- RenderTexture -----------------------------------------------------------------------------

namespace {
// This is an owning pointer: the active target stays alive until another target or null replaces
// it.
std::shared_ptr<RenderTexture>& ActiveTarget() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int w, int h, int depthBits) : Texture(w, h), depthBits_(depthBits) {
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color32{0, 0, 0, 0});
}

void RenderTexture::Clear(const Color& c) {
    std::fill(pixels_.begin(), pixels_.end(), Color32::From(c));
    Touch();
}

std::shared_ptr<RenderTexture> RenderTexture::active() {
    return ActiveTarget();
}
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    ActiveTarget() = std::move(target);
}

// ---- Cubemap -----------------------------------------------------------------------------------

Cubemap::Cubemap(int w) : Texture(w, w) {
    // All faces get the same square size, which lets SetPixels() check any face's pixel count
    // against face 0.
    for (auto& f : faces_)
        f.assign(static_cast<size_t>(width_) * static_cast<size_t>(width_), Color32{0, 0, 0, 0});
}

const std::vector<Color32>& Cubemap::GetPixels(CubemapFace face) const {
    if (Index(face) >= faces_.size()) {
        Debug::LogOnce("Cubemap.GetPixels.face", LogLevel::Error,
                       "Cubemap.GetPixels: no face " + std::to_string(static_cast<int>(face)));
        // A reference has to be returned, so an invalid face yields face 0 after one logged error.
        return faces_[0];
    }
    return faces_[Index(face)];
}

bool Cubemap::SetPixels(CubemapFace face, std::vector<Color32> pixels) {
    if (Index(face) >= faces_.size() || pixels.size() != faces_[0].size()) {
        Debug::LogError("Cubemap.SetPixels on '" + name + "': wrong face or pixel count");
        return false;
    }
    faces_[Index(face)] = std::move(pixels);
    Touch();
    return true;
}

void Cubemap::FillFace(CubemapFace face, const Color& c) {
    if (Index(face) >= faces_.size()) return;
    std::fill(faces_[Index(face)].begin(), faces_[Index(face)].end(), Color32::From(c));
    Touch();
}

std::shared_ptr<Texture2D> Cubemap::CopyFace(CubemapFace face) const {
    auto t = std::make_shared<Texture2D>(width_, width_);
    t->name = name + " face " + std::to_string(static_cast<int>(face));
    // The count matches because both sides hold width_ by width_ pixels, so the size check in
    // SetPixels32() passes.
    t->SetPixels32(GetPixels(face));
    return t;
}

// ---- Sprite, Graphics --------------------------------------------------------------------------

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture) {
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    // The size must be read here, before the pointer is moved into the sprite. Without a texture
    // the rect keeps its initial value.
    if (texture)
        s->rect = Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

namespace {
// Nearest-pixel scaling without blending. The multiplication comes before the integer division,
// since x / tw alone would always be 0: going from 4 to 8 columns, x = 5 reads 5 * 4 / 8 = column
// 2.
void Stretch(const std::vector<Color32>& src, int sw, int sh, RenderTexture& target) {
    const int tw = target.width(), th = target.height();
    for (int y = 0; y < th; ++y) {
        int sy = std::min(sh - 1, y * sh / th);
        for (int x = 0; x < tw; ++x) {
            int sx = std::min(sw - 1, x * sw / tw);
            target.pixels()[static_cast<size_t>(y) * static_cast<size_t>(tw) + static_cast<size_t>(x)] =
                src[static_cast<size_t>(sy) * static_cast<size_t>(sw) + static_cast<size_t>(sx)];
        }
    }
    // Comes after the loop so the target is marked once, with all its pixels in place.
    target.MarkRendered();
}
}  // namespace

void Graphics::Blit(const Cubemap& source, CubemapFace face, RenderTexture& target) {
    // Cube faces are square, so the width also serves as the height.
    Stretch(source.GetPixels(face), source.width(), source.width(), target);
}

void Graphics::Blit(const Texture2D& source, RenderTexture& target) {
    Stretch(source.GetPixels32(), source.width(), source.height(), target);
}

}  // namespace engine
