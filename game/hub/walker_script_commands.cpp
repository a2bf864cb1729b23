#include "game/hub/walker_script_commands.h"

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/script_commands.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/hub/first_person_look.h"
#include "game/hub/player_code.h"

namespace game {
using namespace engine;

namespace {

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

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
    PlayerCode* p = PlayerCode::instance.get();
    return p != nullptr && p->gameObject()->activeInHierarchy() ? p : nullptr;
}

bool Teleport(std::string_view args, std::string& error) {
    GameObject* target = Target(args, "teleport", error);
    if (target == nullptr) return false;
    const Vector3 position = target->transform()->position();
    const Vector3 forward = target->transform()->forward();
    PlayerCode* walker = Walker();
    if (walker == nullptr) {
        // Driving: the vehicle goes there, standing still, facing the object's way.
        GeneralCarManager* cars = GeneralCarManager::instance.get();
        MainVehicleScript* car = cars != nullptr ? cars->activeCar.get() : nullptr;
        if (car == nullptr || !car->enteredCar) {
            error = "teleport: nobody walks or drives in this scene";
            return false;
        }
        Quaternion yaw = quat::LookRotation(Vector3(forward.x, 0.0f, forward.z));
        if (auto* rb = car->GetComponent<Rigidbody>()) {
            rb->SetPosition(position);
            rb->SetRotation(yaw);
            rb->SetVelocity(Vector3(0.0f));
            rb->SetAngularVelocity(Vector3(0.0f));
        } else {
            car->transform()->SetPositionAndRotation(position, yaw);
        }
        return true;
    }
    Transform* body = walker->transform();
    body->SetPosition(position);
    if (auto* rb = walker->GetComponent<Rigidbody>()) rb->SetVelocity(Vector3(0.0f));
    if (auto* look = walker->GetComponentInChildren<FirstPersonLook>(true)) {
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
    look->FaceTowards(target->transform()->position());
    return true;
}

}  // namespace

GameObject* FindObjectByPath(const std::string& path) {
    size_t slash = path.find('/');
    GameObject* first = GameObject::Find(path.substr(0, slash));
    if (first == nullptr || slash == std::string::npos) return first;
    Transform* t = first->transform()->Find(path.substr(slash + 1));
    return t != nullptr && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

void RegisterWalkerScriptCommands() {
    RegisterScriptCommand("teleport", "teleport OBJECT", Teleport);
    RegisterScriptCommand("face", "face OBJECT", Face);
}

}  // namespace game
