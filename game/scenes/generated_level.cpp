/*
 * Writes a synthetic level as JSON text: camera, ground, a grid of boxes, rings of lamps, then sun
 * and fog. Everything is computed from the size and the loop counters, with no random source,
 * which keeps the text repeatable.
 */
#include "game/scenes/generated_level.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace game {

using nlohmann::json;

std::string GeneratedLevelText(const GeneratedLevelSize& size) {
    static const json kColours[] = {{0.75, 0.62, 0.5}, {0.6, 0.6, 0.62}, {0.45, 0.35, 0.3},
                                    {0.8, 0.78, 0.7},  {0.3, 0.4, 0.5},  {0.7, 0.3, 0.25}};
    json objects = json::array();
    objects.push_back({{"name", "Main Camera"},
                       {"prefab", "Camera"},
                       {"tag", "MainCamera"},
                       {"position", {0, 40, -size.side * 0.6f}},
                       {"params", {{"lookAt", {0, 0, size.side * 0.1f}}}}});
    objects.push_back({{"name", "Ground"},
                       {"prefab", "Plane"},
                       {"scale", {size.side / 10.0f, 1, size.side / 10.0f}},
                       {"params", {{"color", {0.35, 0.5, 0.3}}}}});
    // Boxes on a jittered grid, sized and coloured by a cheap hash so the field looks like a town.
    json boxes = json::array();
    // Rounding up gives every box a cell: 3000 boxes need 55 per row, about 7.27 m each for a side
    // of 400. The minimum of 1 avoids dividing by zero when there are no boxes.
    const int perRow = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(size.boxes)))));
    const float step = size.side / static_cast<float>(perRow);
    for (int i = 0; i < size.boxes; ++i) {
        // Unsigned multiplication wraps by definition, so h is the same on each run; width,
        // height, turn and colour are taken from it by different shifts and remainders.
        const unsigned h = static_cast<unsigned>(i) * 2654435761u;
        const float x = -size.side * 0.5f + step * (static_cast<float>(i % perRow) + 0.5f);
        const float z = -size.side * 0.5f + step * (static_cast<float>(i / perRow) + 0.5f);
        // The width stays between 0.3 and just under 0.7 of a cell, so even a box turned by 45
        // degrees, about 0.98 of a cell across, keeps inside its own.
        const float w = step * (0.3f + 0.4f * static_cast<float>(h % 97) / 97.0f);
        const float height = 1.0f + static_cast<float>((h >> 8) % 12);
        boxes.push_back({{"name", "Box" + std::to_string(i)},
                         {"prefab", "Box"},
                         {"position", {x, height * 0.5f, z}},
                         {"rotation", {0, static_cast<float>((h >> 4) % 4) * 15.0f, 0}},
                         {"scale", {w, height, w}},
                         {"params", {{"color", kColours[(h >> 12) % 6]}}}});
    }
    objects.push_back({{"name", "Town"}, {"children", boxes}});
    json lamps = json::array();
    for (int i = 0; i < size.lamps; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(std::max(size.lamps, 1)) * 6.2831853f;
        // Lamps cycle through three rings, at radius 60, 120 and 180 for a side of 400, so the
        // outermost stays inside the field's half side of 200.
        const float r = size.side * 0.15f * (1.0f + static_cast<float>(i % 3));
        lamps.push_back({{"name", "Lamp" + std::to_string(i)},
                         {"prefab", "LampPost"},
                         {"position", {r * std::cos(a), 0, r * std::sin(a)}},
                         {"params", {{"lit", true}, {"lightRange", 25}}}});
    }
    objects.push_back({{"name", "Lamps"}, {"children", lamps}});
    // The fog starts at a fixed 150 but ends at 1.5 times the side, so the side must be above 100
    // for the end to lie beyond the start.
    json level = {{"environment",
                   {{"sun", {{"rotation", {50, -30, 0}}, {"intensity", 0.8}}},
                    {"fog", {{"mode", "linear"}, {"start", 150}, {"end", size.side * 1.5f}}}}},
                  {"objects", objects}};
    return level.dump();
}

}  // namespace game
