#pragma once
// VehiclePaint: a vehicle's body colour, and the applier that restores it. Each vehicle names itself
// with a vehicleKey; paint applied through the CustomizationManager is stored under that key and put
// back whenever a vehicle with the same key is spawned (its Start, or SetVehicleKey).
//
// The renderer shows the colour by listening to onColorChanged (or reading color()).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class VehiclePaint : public Behaviour {
public:
    Color defaultColor = Color::white();

    const std::string& vehicleKey() const { return vehicleKey_; }
    // Names the vehicle; a colour stored for that name is applied at once.
    void SetVehicleKey(std::string key);

    const Color& color() const { return color_; }
    // Shows a colour without storing it (a preview).
    void SetColor(const Color& c);
    // Shows the stored colour for this vehicle, or the default. True when one was stored.
    bool ApplyStoredPaint();

    Event<const Color&> onColorChanged;

    // The save key of a vehicle's paint: "vehicle.paint:" + vehicleKey. The dot and colon keep it clear
    // of every key the game itself stores (plain words and numbers).
    static std::string PaintKey(std::string_view vehicleKey);

protected:
    void Awake() override;
    void Start() override;

private:
    std::string vehicleKey_;
    Color color_ = Color::white();
    bool colorSet_ = false;
};

}  // namespace engine
