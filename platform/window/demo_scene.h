#pragma once
// DemoScene: a small scene built straight into draw lists: lit primitives on a ground plane, fog, a
// two-colour sky, a minimap camera drawing into a render texture, and a canvas with a button, a bar
// at fill 0.5 and one line of text in each of the game's languages. The window runner shows it when
// nothing else supplies a frame; the smoke test photographs it; the benchmark scales it up.
#include <string>

#include "platform/window/draw_list.h"
#include "platform/window/texture_store.h"

namespace platform {

struct DemoLayout {
    engine::Rect text[4];  // Turkish, English, Arabic, Hindi lines (pixels, top-left origin)
    engine::Rect button;
    engine::Rect fillBar;  // the whole bar; its left half is filled
    engine::Rect minimap;
};

class DemoScene {
public:
    static const char* const kLines[4];

    // Builds the frame at `seconds` of animation for a screen of the given size.
    DemoLayout Build(TextureStore& textures, float seconds, int screenWidth, int screenHeight,
                     SceneDrawList& scene, UiDrawList& ui);

    // Adds `count` extra primitives on a grid and `lights` point/spot lights (the benchmark's load).
    static void AddCrowd(SceneDrawList& scene, int count, int lights);

private:
    TextureId checker_ = 0;
    TextureId minimap_ = 0;
};

}  // namespace platform
