/*
 * Holds a vehicle's shown colour and restores it from the save store under a key built from the
 * vehicle's name. A stored colour goes through SetColor, so listeners hear of it, while falling
 * back to the default raises no event. SetColor also raises colorSet_, which keeps Awake and Start
 * from putting the default over a colour already chosen.
 */
#include "engine/vehicle/vehicle_paint.h"

#include <charconv>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"

namespace engine {

namespace {

// Stored as "r,g,b,a" with each channel written exactly enough to read back the same float.
bool ParseColor(std::string_view text, Color& out) {
    float v[4];
    const char* p = text.data();
    const char* end = text.data() + text.size();
    for (int i = 0; i < 4; ++i) {
        auto r = std::from_chars(p, end, v[i]);
        if (r.ec != std::errc() || !std::isfinite(v[i])) return false;
        p = r.ptr;
        if (i < 3) {
            if (p == end || *p != ',') return false;
            ++p;
        }
    }
    // Leftover text fails the parse too: "1,0,0,1" is read, "1,0,0" and "1,0,0,1," are not, and
    // out is then left untouched.
    if (p != end) return false;
    out = Color(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace

std::string VehiclePaint::PaintKey(std::string_view vehicleKey) {
    return "vehicle.paint:" + std::string(vehicleKey);
}

void VehiclePaint::Awake() {
    if (!colorSet_) color_ = defaultColor;
}

void VehiclePaint::Start() {
    // Takes the default again in case it changed after Awake; a stored colour replaces even one
    // set earlier through SetColor.
    if (!ApplyStoredPaint() && !colorSet_) color_ = defaultColor;
}

void VehiclePaint::SetVehicleKey(std::string key) {
    vehicleKey_ = std::move(key);
    ApplyStoredPaint();
}

void VehiclePaint::SetColor(const Color& c) {
    color_ = c;
    colorSet_ = true;
    onColorChanged.Invoke(color_);
}

bool VehiclePaint::ApplyStoredPaint() {
    if (vehicleKey_.empty()) return false;
    const std::string key = PaintKey(vehicleKey_);
    if (!SaveStore::HasKey(key)) return false;
    Color c;
    if (!ParseColor(SaveStore::GetString(key), c)) {
        Debug::LogOnce("VehiclePaint.bad:" + key, LogLevel::Warning,
                       "stored paint '" + key + "' is not four numbers; keeping the default colour");
        return false;
    }
    SetColor(c);
    return true;
}

}  // namespace engine
