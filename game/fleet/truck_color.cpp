/*
 * Finds the body material to tint by comparing names, then paints that slot. Start does the
 * matching and the first tint; SetColor stores the colour and tints through the same path, so a
 * colour set before Start waits in car_color until mat_index is known.
 */
#include "game/fleet/truck_color.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

namespace {
constexpr size_t kCompareLimit = 60;  // equal characters that count as a match on their own
}

std::string TruckColor::MaterialText(const Material& m) {
    return m.name + " (Material) ";
}

// For a key named "Paint", the slot "Paint (Instance)" matches on five letters, then the key's
// blank ends the comparison. "PaintRed" would match too, so the first fitting slot wins.
int TruckColor::MatchSlot(const MeshRenderer& renderer, const Material& key) {
    const std::string keyText = MaterialText(key);
    const auto& slots = renderer.sharedMaterials();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        const std::string slotText = MaterialText(*slots[i]);
        for (size_t j = 0; j < keyText.size() && j < slotText.size(); ++j) {
            if (keyText[j] == ' ') return static_cast<int>(i);  // the key's name matched up to its blank
            if (keyText[j] != slotText[j]) break;
            if (j + 1 == kCompareLimit) return static_cast<int>(i);
        }
    }
    return -1;
}

void TruckColor::Start() {
    car_renderer = GetComponent<MeshRenderer>();
    mat_index = -1;
    if (!car_main_color || !car_renderer) return;
    mat_index = MatchSlot(*car_renderer, *car_main_color);
    Tint();
}

void TruckColor::SetColor(const Color& color) {
    car_color = color;
    Tint();
}

void TruckColor::Tint() {
    MeshRenderer* r = car_renderer.get();
    // The slot count is tested again because the renderer's materials may have changed since
    // Start.
    if (r == nullptr || mat_index < 0 || mat_index >= r->materialCount()) return;
    r->materials()[static_cast<size_t>(mat_index)]->SetColor(car_color);
}

}  // namespace game
