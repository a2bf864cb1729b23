#pragma once
// Screen: the size in pixels of what the game draws into. The window backend sets it when the window
// opens or is resized; headless runs keep the default 1280 x 720 unless a test or the script sets
// another. Camera viewports and UI canvases read it every frame.
namespace engine {

struct Screen {
    static int width();
    static int height();
    static float dpi();
    static bool fullScreen();
    // Sizes below 1 pixel are raised to 1 so aspect ratios stay finite.
    static void SetResolution(int widthPixels, int heightPixels, bool fullScreen = false);
    static void SetDpi(float dotsPerInch);
};

}  // namespace engine
