/*
 * Compares two material slots of one renderer on each update and rewrites the renderer's list only
 * when they hold different material objects.
 */
#include "game/fleet/car_copy_material_script.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace game {
using namespace engine;

void CarCopyMaterialScript::Update() {
    MeshRenderer* r = rendererComponent.get();
    if (r == nullptr) return;
    const int count = r->materialCount();
    // Must come before the indexing below; an empty list, count 0, fails for any pair of slots.
    if (fromCount < 0 || fromCount >= count || toCount < 0 || toCount >= count) {
        Debug::LogOnce("fleet.CarCopyMaterialScript." + gameObject()->name, LogLevel::Warning,
                       "CarCopyMaterialScript on '" + gameObject()->name + "': slots " +
                           std::to_string(fromCount) + " -> " + std::to_string(toCount) +
                           " outside the renderer's " + std::to_string(count) + "; nothing copied");
        return;
    }
    std::vector<std::shared_ptr<Material>> slots = r->sharedMaterials();
    // Compares pointers, not colours: with slots {panel, paint}, copying 1 to 0 gives {paint,
    // paint}, and later frames return here until a slot is replaced.
    if (slots[static_cast<size_t>(toCount)] == slots[static_cast<size_t>(fromCount)]) return;
    slots[static_cast<size_t>(toCount)] = slots[static_cast<size_t>(fromCount)];
    r->SetMaterials(std::move(slots));
}

}  // namespace game
