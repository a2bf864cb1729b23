/*
 * Saves RGBA pixels as PNG files and loads PNG files back into the same layout through libpng's
 * png_image interface. Failures are logged and come back as false or as an empty image, so a
 * caller has to test the result.
 */
#include "platform/window/png_io.h"

#include <png.h>

#include <cstdio>
#include <cstring>

#include "engine/core/debug.h"

namespace platform {

bool WritePng(const std::string& path, const RgbaImage& image) {
    // Both sides are widened before multiplying, so a large image can't overflow int. A 2 x 2
    // image needs 16 bytes; a longer buffer passes and its tail is ignored.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        engine::Debug::LogError("Screenshot has no pixels: " + path);
        return false;
    }
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        engine::Debug::LogError("Could not write PNG " + path + ": " + png.message);
        return false;
    }
    return true;
}

RgbaImage ReadPng(const std::string& path) {
    RgbaImage out;
    png_image png;
    std::memset(&png, 0, sizeof(png));
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        engine::Debug::LogOnce("png." + path, engine::LogLevel::Warning, "Could not read PNG " + path);
        return out;
    }
    // The header has given the size; the format must be set before PNG_IMAGE_SIZE, which works out
    // the buffer's bytes from it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        engine::Debug::LogOnce("png." + path, engine::LogLevel::Warning, "Could not decode PNG " + path);
        png_image_free(&png);
        return out;
    }
    out.width = static_cast<int>(png.width);
    out.height = static_cast<int>(png.height);
    out.pixels = std::move(pixels);
    return out;
}

}  // namespace platform
