#pragma once
// CarCopyMaterialScript: keeps material slot `toCount` of a renderer equal to slot `fromCount` every
// frame, so parts drawn with their own slot (the doors) always wear the body's current paint.
// Slots outside the renderer's list do nothing (logged once).
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class MeshRenderer;
}

namespace game {

class CarCopyMaterialScript : public engine::Behaviour {
public:
    engine::Ref<engine::MeshRenderer> rendererComponent;
    int fromCount = 0;
    int toCount = 0;

    void Update() override;
};

}  // namespace game
