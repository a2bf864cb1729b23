/*
 * Applies a colour to the current target vehicle and mirrors it into the save store as text under
 * that vehicle's key. Awake claims the single g_instance slot and OnDestroy frees it. SetTarget
 * has to succeed before Paint or ResetPaint has anything to act on.
 */
#include "engine/vehicle/customization_manager.h"

#include <array>
#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_paint.h"

namespace engine {

namespace {
Ref<CustomizationManager> g_instance;

// Writes r,g,b,a joined by commas, so (1, 0.5, 0, 1) becomes "1,0.5,0,1". std::to_chars ignores
// the locale, so a decimal comma can't mix with the separators, and it adds no terminator, hence
// the append up to r.ptr.
std::string FormatColor(const Color& c) {
    std::string out;
    for (float v : {c.r, c.g, c.b, c.a}) {
        std::array<char, 32> buf{};
        auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v);
        if (!out.empty()) out += ',';
        out.append(buf.data(), r.ptr);
    }
    return out;
}
}  // namespace

CustomizationManager* CustomizationManager::instance() {
    if (CustomizationManager* m = g_instance.get()) return m;
    Debug::LogOnce("CustomizationManager.none", LogLevel::Warning, "no CustomizationManager in this scene");
    return nullptr;
}

void CustomizationManager::Awake() {
    if (CustomizationManager* other = g_instance.get(); other != nullptr && other != this) {
        Debug::LogWarning("a second CustomizationManager on '" + gameObject()->name + "' is ignored; '" +
                          other->gameObject()->name + "' stays the scene's manager");
        return;
    }
    g_instance = this;
}

void CustomizationManager::OnDestroy() {
    // An ignored second manager also ends up here; it must not clear the slot held by the first.
    if (g_instance.get() == this) g_instance.reset();
}

bool CustomizationManager::SetTarget(GameObject* vehicle) {
    VehiclePaint* paint = nullptr;
    if (vehicle != nullptr) {
        paint = vehicle->GetComponent<VehiclePaint>();
        if (paint == nullptr) paint = vehicle->GetComponentInChildren<VehiclePaint>(true);
    }
    if (paint == nullptr) {
        Debug::LogWarning("CustomizationManager: '" + (vehicle ? vehicle->name : std::string("nothing")) +
                          "' has no VehiclePaint to customise");
        // Dropping the old target keeps a later Paint from colouring the previously chosen
        // vehicle.
        target_.reset();
        return false;
    }
    target_ = paint;
    return true;
}

bool CustomizationManager::Paint(const Color& color) {
    VehiclePaint* paint = target_.get();
    if (paint == nullptr) {
        Debug::LogWarning("CustomizationManager::Paint: no vehicle to paint");
        return false;
    }
    paint->SetColor(color);
    // The colour is already showing by now, so a vehicle without a key still counts as painted and
    // returns true; only the storing is skipped.
    if (paint->vehicleKey().empty()) {
        Debug::LogOnce(
            "CustomizationManager.nokey:" + paint->gameObject()->name, LogLevel::Warning,
            "vehicle '" + paint->gameObject()->name + "' has no vehicleKey; its paint is not stored");
        return true;
    }
    SaveStore::SetString(VehiclePaint::PaintKey(paint->vehicleKey()), FormatColor(color));
    return true;
}

void CustomizationManager::ResetPaint() {
    VehiclePaint* paint = target_.get();
    if (paint == nullptr) return;
    // Removes the entry rather than storing the default colour in it.
    if (!paint->vehicleKey().empty()) SaveStore::DeleteKey(VehiclePaint::PaintKey(paint->vehicleKey()));
    paint->SetColor(paint->defaultColor);
}

}  // namespace engine
