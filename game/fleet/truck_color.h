#pragma once
// TruckColor: tints one material of a vehicle body's renderer at the first frame: the first slot
// whose material name begins like `car_main_color`'s (up to that name's first blank, so an instance's
// " (Instance)" suffix still matches). No matching slot leaves the body as it is (`mat_index` -1).
//
// CatalogueVehicle also routes the vehicle package's paint here (SetColor), so a stored paint shows
// on the same slot.
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

class TruckColor : public engine::Behaviour {
public:
    engine::Color car_color = engine::Color::white();
    std::shared_ptr<engine::Material> car_main_color;  // names the material to tint
    engine::Ref<engine::MeshRenderer> car_renderer;    // this object's renderer, taken at the first frame
    int mat_index = -1;

    void Start() override;
    // Shows `color` on the matched slot from now on (before the first frame: once it is matched).
    void SetColor(const engine::Color& color);

    // The slot of `renderer` that `key` matches, or -1.
    static int MatchSlot(const engine::MeshRenderer& renderer, const engine::Material& key);
    // "<name> (Material) ": how a material names itself in the slot comparison.
    static std::string MaterialText(const engine::Material& m);

private:
    void Tint();
};

}  // namespace game
