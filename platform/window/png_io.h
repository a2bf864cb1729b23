#pragma once
// PNG files for the window backend through libpng: screenshots out, sprites and textures in.
// Images are 8-bit RGBA, rows top first.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

// False (with a log line) when the file can't be written.
bool WritePng(const std::string& path, const RgbaImage& image);
// An empty image (with one log line per path) when the file is missing or not a PNG.
RgbaImage ReadPng(const std::string& path);

}  // namespace platform
