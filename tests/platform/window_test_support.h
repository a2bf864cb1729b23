#pragma once
// Test support for the window tests: a fixture that opens a hidden window without vsync (skipping
// the test when there is no display or no OpenGL 3.3 context), and pixel probes for the pictures it
// reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "platform/window/game_window.h"
#include "platform/window/png_io.h"

namespace platform {

class HiddenWindowTest : public ::testing::Test {
protected:
    // Derived fixtures call this first and return when IsSkipped(): a skip here only leaves this
    // function.
    void SetUp() override {
        if (!WindowAvailable()) GTEST_SKIP() << "no display";
        WindowOptions options;
        options.hidden = true;
        options.vsync = false;
        window_ = GameWindow::Open(options);
        if (!window_) GTEST_SKIP() << "no OpenGL 3.3 context on this display";
    }

    std::unique_ptr<GameWindow> window_;
};

// Pixels in `r` brighter than `level` on every channel (white text or frames on a dark ground).
inline int BrightPixels(const RgbaImage& img, const engine::Rect& r, int level = 170) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(img.height, static_cast<int>(r.yMax()));
         ++y)
        for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(img.width, static_cast<int>(r.xMax()));
             ++x) {
            const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) +
                                            static_cast<size_t>(x)) *
                                           4];
            if (p[0] > level && p[1] > level && p[2] > level) ++n;
        }
    return n;
}

// The RGBA bytes of the pixel at (x, y), which must lie inside the image.
inline const uint8_t* PixelAt(const RgbaImage& img, float x, float y) {
    return &img.pixels[(static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) *
                       4];
}

}  // namespace platform
