/*
 * Two text commands look up a level object by path and then move or turn whoever is under control.
 * Both go through Target for the lookup and its error text, then through Walker to learn whether
 * somebody is on foot. Teleport falls back to a driven vehicle when nobody walks, while Face needs
 * a walking view. Either one fails by returning false with `error` filled in, before it has moved
 * anything.
 */
#include "game/hub/walker_script_commands.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/script_commands.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/hub/first_person_look.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

namespace {

// Strips only spaces and tabs, and only at the ends, so a name with inner spaces survives. The
// empty test comes first in both loops because front() and back() on an empty view are undefined.
std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Returns null exactly when it has written `error`, so callers need only return false. All the
// text after the command counts as one path.
GameObject* Target(std::string_view args, const char* command, std::string& error) {
    std::string path = Trim(args);
    if (path.empty()) {
        error = std::string(command) + ": needs the path of a level object";
        return nullptr;
    }
    GameObject* go = FindObjectByPath(path);
    if (go == nullptr) error = std::string(command) + ": no object '" + path + "' in this scene";
    return go;
}

// The walking player while it walks, else null.
PlayerCode* Walker() {
    // A player object that is switched off counts as not walking; that is what sends Teleport on
    // to its vehicle search.
    PlayerCode* p = PlayerCode::instance.get();
    return p != nullptr && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

// Puts a vehicle (its body, when it has one) at a pose, standing still.
void Place(GameObject* vehicle, const Vector3& position, const Quaternion& rotation) {
    if (auto* rb = vehicle->GetComponent<Rigidbody>()) {
        rb->SetPosition(position);
        rb->SetRotation(rotation);
        // Leftover speed or spin would carry the vehicle away from its new pose, so both are
        // zeroed with the move.
        rb->SetVelocity(Vector3(0.0f));
        rb->SetAngularVelocity(Vector3(0.0f));
    } else {
        vehicle->transform()->SetPositionAndRotation(position, rotation);
    }
}

bool Teleport(std::string_view args, std::string& error) {
    GameObject* target = Target(args, "teleport", error);
    if (target == nullptr) return false;
    // Copied before anything moves, so the destination stays fixed even if the target belongs to
    // the vehicle being moved.
    const Vector3 position = target->transform()->position();
    const Vector3 forward = target->transform()->forward();
    PlayerCode* walker = Walker();
    if (walker == nullptr) {
        // Driving: the vehicle goes there, standing still, facing the object's way.
        GeneralCarManager* cars = GeneralCarManager::instance.get();
        MainVehicleScript* entered = cars != nullptr ? cars->activeCar.get() : nullptr;
        // `activeCar` alone is not enough: it counts only while its `enteredCar` is set, otherwise
        // the search below runs.
        GameObject* car = entered != nullptr && entered->enteredCar ? entered->gameObject() : nullptr;
        // A drive scene (the highway) places its vehicle under the player's control without the
        // walk-and-drive switch: the controlled vehicle is the one to move, as its camera finds it.
        if (car == nullptr)
            for (VehicleController* v : FindObjectsOfType<VehicleController>())
                if (v->canControl) {
                    car = v->gameObject();
                    break;
                }
        if (car == nullptr) {
            error = "teleport: nobody walks or drives in this scene";
            return false;
        }
        // Dropping y keeps the heading only, so a tilted target does not pitch the vehicle.
        Quaternion yaw = quat::LookRotation(Vector3(forward.x, 0.0f, forward.z));
        // A coupled trailer goes along, where it stood behind the tractor, or the hitch would tear.
        auto* vc = car->GetComponent<VehicleController>();
        Trailer* trailer = vc != nullptr ? vc->attachedTrailer() : nullptr;
        // This is the vehicle's live transform, so the trailer's new pose has to be worked out
        // before Place moves the vehicle.
        const Transform* from = car->transform();
        // The rotation from the old pose to the new one, applied to the trailer's offset as well
        // as its own rotation. A tractor at the origin facing +z with its trailer at (0, 0, -8),
        // sent to (100, 0, 50) facing +x, turns the offset into (-8, 0, 0) and puts the trailer at
        // (92, 0, 50).
        const Quaternion turn = yaw * glm::inverse(from->rotation());
        const Vector3 trailerAt =
            trailer != nullptr ? position + turn * (trailer->transform()->position() - from->position())
                               : position;
        const Quaternion trailerYaw = trailer != nullptr ? turn * trailer->transform()->rotation() : yaw;
        Place(car, position, yaw);
        if (trailer != nullptr) Place(trailer->gameObject(), trailerAt, trailerYaw);
        return true;
    }
    Transform* body = walker->transform();
    body->SetPosition(position);
    if (auto* rb = walker->GetComponent<Rigidbody>()) rb->SetVelocity(Vector3(0.0f));
    if (auto* look = walker->GetComponentInChildren<FirstPersonLook>(true)) {
        // The aimed point lies at the view's own height, so the target's heading counts and its
        // tilt does not.
        look->FaceTowards(look->transform()->position() + Vector3(forward.x, 0.0f, forward.z));
    }
    return true;
}

bool Face(std::string_view args, std::string& error) {
    GameObject* target = Target(args, "face", error);
    if (target == nullptr) return false;
    PlayerCode* walker = Walker();
    FirstPersonLook* look = walker ? walker->GetComponentInChildren<FirstPersonLook>(true) : nullptr;
    if (look == nullptr) {
        error = "face: nobody walks in this scene";
        return false;
    }
    // Unlike Teleport, this uses where the object is and not which way it faces, its height
    // included.
    look->FaceTowards(target->transform()->position());
    return true;
}

}  // namespace

// Splits at the first slash only: "Office/Hall/Door" finds "Office", then asks it for "Hall/Door".
// Without a slash the whole text is the name. If several objects share the first name, only the
// one Find returns is searched.
GameObject* FindObjectByPath(const std::string& path) {
    size_t slash = path.find('/');
    GameObject* first = GameObject::Find(path.substr(0, slash));
    if (first == nullptr || slash == std::string::npos) return first;
    Transform* t = first->transform()->Find(path.substr(slash + 1));
    // A child that is switched off, or sits below a parent that is, counts as missing.
    return t != nullptr && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

void RegisterWalkerScriptCommands() {
    RegisterScriptCommand("teleport", "teleport OBJECT", Teleport);
    RegisterScriptCommand("face", "face OBJECT", Face);
}

}  // namespace game
