#pragma once
// CustomizationManager: the scene's single manager for changing how a vehicle looks. The showroom and
// the garages point it at a vehicle (SetTarget) and call Paint; the colour is shown at once and stored
// for that vehicle (VehiclePaint::PaintKey), so the vehicle wears it again whenever it is spawned.
//
// Reached through CustomizationManager::instance(); a second manager in a scene is logged and ignored.
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;
class VehiclePaint;

class CustomizationManager : public Behaviour {
public:
    // The scene's manager, or null (logged once) when the scene has none.
    static CustomizationManager* instance();

    // The vehicle to customise: its own VehiclePaint, or one found below it. False (logged) when the
    // object has none.
    bool SetTarget(GameObject* vehicle);
    VehiclePaint* target() const { return target_.get(); }

    // Paints the target's body and stores the colour for that vehicle. False (logged) with no target.
    bool Paint(const Color& color);
    // Back to the target's default colour, forgetting the stored one.
    void ResetPaint();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Ref<VehiclePaint> target_;
};

}  // namespace engine
