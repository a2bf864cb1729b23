/*
 * Keeps the drawing size in one static struct and corrects values in the setters, so the getters
 * need no checks of their own.
 */
#include "engine/render/screen.h"

namespace engine {
namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96.0f;
    bool fullScreen = false;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}

void Screen::SetResolution(int w, int h, bool full) {
    S().width = w < 1 ? 1 : w;
    S().height = h < 1 ? 1 : h;
    S().fullScreen = full;
}

void Screen::SetDpi(float d) {
    // The comparison is false for NaN too, so that also falls back to 96.
    S().dpi = d > 0.0f ? d : 96.0f;
}

}  // namespace engine
