/*
 * Draws white sprites in code, with the picture carried by alpha alone. Each icon is a yes-or-no
 * test on a pixel, kept in a table by name. The first request for a name runs its test over the
 * whole grid and caches the sprite, and later requests get that same sprite. The vignette skips
 * the table and works its alpha out from the distance to the centre.
 */
#include "game/hub/needs_icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/debug.h"
#include "engine/render/texture.h"

namespace game {
using namespace engine;

namespace {

// The shapes are written in pixels of this grid, and the 31 in their mirrored tests is kSize - 1,
// so a new size needs new shapes: they don't scale.
constexpr int kSize = 32;
using Inside = std::function<bool(int x, int y)>;  // x, y from the bottom-left, 0..31

// Both ends count: 11 to 20 is ten pixels wide.
bool InBox(int x, int y, int x0, int y0, int x1, int y1) {
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}
bool InDisc(int x, int y, float cx, float cy, float r) {
    float dx = static_cast<float>(x) - cx, dy = static_cast<float>(y) - cy;
    return dx * dx + dy * dy <= r * r;
}

const std::map<std::string, Inside>& Shapes() {
    static const std::map<std::string, Inside> shapes = {
        {"bottle", [](int x, int y) { return InBox(x, y, 11, 2, 20, 20) || InBox(x, y, 14, 21, 17, 29); }},
        {"glass", [](int x, int y) { return y >= 3 && y <= 28 && std::abs(2 * x - 31) <= 12 + (y - 3) / 3; }},
        {"can", [](int x, int y) { return InBox(x, y, 9, 3, 22, 27) && !(y > 24 && (x < 11 || x > 20)); }},
        {"cup",
         [](int x, int y) {
             return InBox(x, y, 6, 5, 21, 20) || (InDisc(x, y, 22, 13, 5) && !InDisc(x, y, 22, 13, 2.5f));
         }},
        {"bread",
         [](int x, int y) { return InDisc(x, y, 15.5f, 15.5f, 13) && !InDisc(x, y, 15.5f, 15.5f, 5); }},
        {"toast", [](int x, int y) { return InBox(x, y, 5, 4, 26, 20) || InDisc(x, y, 15.5f, 20, 10.5f); }},
        {"bar",
         [](int x, int y) { return InBox(x, y, 7, 4, 24, 27) && (x - 7) % 6 != 5 && (y - 4) % 6 != 5; }},
        {"heart",
         [](int x, int y) {
             // The discs are the lobes; the wedge narrows downwards to x 15 and 16 at y = 6. 2 * x
             // - 31 is odd, so a limit of 0 (y = 5) fills nothing.
             return InDisc(x, y, 10, 20, 7) || InDisc(x, y, 21, 20, 7) ||
                    (y <= 20 && y >= 3 && std::abs(2 * x - 31) <= (y - 3) * 2 - 4);
         }},
        {"fork",
         [](int x, int y) {
             bool tines =
                 y >= 18 && y <= 29 && (x == 10 || x == 11 || x == 15 || x == 16 || x == 20 || x == 21);
             return tines || InBox(x, y, 10, 16, 21, 18) || InBox(x, y, 14, 2, 17, 16);
         }},
        {"drop",
         [](int x, int y) {
             // At y = 11 the limit is 18, which gives x 7 to 24, the disc's own width there, so
             // the sides join without a step.
             return InDisc(x, y, 15.5f, 11, 9) || (y >= 11 && std::abs(2 * x - 31) <= (29 - y));
         }},
        {"warning", [](int x, int y) { return InBox(x, y, 13, 10, 18, 29) || InBox(x, y, 13, 2, 18, 6); }},
    };
    return shapes;
}

}  // namespace

std::shared_ptr<Sprite> NeedsIcon(const std::string& name) {
    static std::map<std::string, std::shared_ptr<Sprite>> made;
    if (auto it = made.find(name); it != made.end()) return it->second;
    auto shape = Shapes().find(name);
    if (shape == Shapes().end()) {
        // A failed name isn't cached: each call searches again and returns null, but the log key
        // holds the name, so each unknown name is reported by itself.
        Debug::LogOnce("NeedsIcon." + name, LogLevel::Warning, "needs: no icon called '" + name + "'");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            texture->SetPixel(x, y, shape->second(x, y) ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0));
    texture->Apply();
    return made[name] = Sprite::Create(name, texture);
}

std::shared_ptr<Sprite> VignetteSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        constexpr int kSide = 64;
        auto texture = std::make_shared<Texture2D>(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Distance from the centre, 1 at the middle of an edge; clear inside 0.55.
                float u = (static_cast<float>(x) + 0.5f) / kSide * 2.0f - 1.0f;
                float v = (static_cast<float>(y) + 0.5f) / kSide * 2.0f - 1.0f;
                float d = std::sqrt(u * u + v * v);
                // Full alpha needs d = 1.2, which only the corners reach. At d = 1, a is about
                // 0.69 and the smoothed alpha about 0.77.
                float a = std::clamp((d - 0.55f) / 0.65f, 0.0f, 1.0f);
                texture->SetPixel(x, y, Color(1, 1, 1, a * a * (3.0f - 2.0f * a)));
            }
        }
        texture->Apply();
        return Sprite::Create("NeedsVignette", texture);
    }();
    return sprite;
}

}  // namespace game
