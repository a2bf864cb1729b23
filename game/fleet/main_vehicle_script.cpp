/*
 * Runs a catalogue vehicle's own side of the fleet scenes: which part objects are visible, the
 * slide into a garage, and what follows when the vehicle touches a tagged zone. The trigger
 * callbacks count colliders per zone in inside_, and the first one in goes on to Dispatch, which
 * picks the scene's manager by tag. The garage route starts with Start subscribing CompleteFade to
 * enterGarageEvent; Update then slides the vehicle while moveGarage is set, StopMove gives the
 * event to the fade, and CompleteFade saves and loads.
 */
#include "game/fleet/main_vehicle_script.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/fade_controller.h"
#include "game/core/scene_indices.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/zone_targets.h"

namespace game {
using namespace engine;

namespace {

// What "HighwayExit" stores for the loading scene; the map loading scene itself goes by the job's map.
constexpr int kMapAfterHighway = 17;

// Packs the object's index into the high 32 bits and its generation into the low 32: index 5,
// generation 2 gives 5 * 2^32 + 2 = 21474836482. Without the generation, a new zone with a
// destroyed zone's index would share its count in inside_.
uint64_t Key(const Object* o) {
    return (static_cast<uint64_t>(o->id().index) << 32) | o->id().generation;
}

// One line per missing target and zone kind for the whole run: a zone crossed every lap must not
// flood the log.
void Missing(const std::string& zoneTag, const std::string& what) {
    Debug::LogOnce("fleet.zone." + zoneTag + "." + what, LogLevel::Warning,
                   "zone '" + zoneTag + "': this scene has no " + what + "; the zone does nothing");
}

// Searches the scene anew at each call and keeps no pointer, so callers must handle null for a
// scene without such an object.
template <typename T>
T* SceneTarget() {
    return FindObjectOfType<T>();
}

}  // namespace

// StopMove hands the whole enterGarageEvent to the fade, so CompleteFade has to be listening on it
// by then.
void MainVehicleScript::Start() {
    enterGarageEvent.AddListener(this, [this] { CompleteFade(); });
    DefaultPart();
}

void MainVehicleScript::ShowOwnedParts() {
    // Hiding is a pass of its own: if two slots held the same object, an unowned later slot would
    // otherwise hide what an owned earlier one had just shown.
    for (const Ref<GameObject>& part : vehicleParts)
        if (GameObject* go = part.get()) go->SetActive(false);
    for (size_t p = 0; p < vehicleParts.size(); ++p) {
        GameObject* go = vehicleParts[p].get();
        if (go == nullptr) continue;
        // The slot's position is the part digit of the key: category 1, vehicle 2, slot 0 reads
        // "VehiclePartSave120".
        if (SaveStore::GetInt(keys::VehiclePartSave(carType, carID, static_cast<int>(p))) == 1)
            go->SetActive(true);
    }
}

void MainVehicleScript::DefaultPart() {
    ShowOwnedParts();
}

void MainVehicleScript::OpenPart(int openedPart) {
    // The two lists may differ in length, so both are tested: with 3 objects and 2 prices, part 2
    // has an object but no price and is refused.
    const bool inParts = openedPart >= 0 && openedPart < static_cast<int>(vehicleParts.size());
    const bool inPrices = openedPart >= 0 && openedPart < static_cast<int>(partsPrices.size());
    // A part this vehicle does not fit has no object and no price: offering it would sell it for 0.
    const bool fitted = inParts && vehicleParts[static_cast<size_t>(openedPart)].get() != nullptr;
    if (!inParts || !inPrices || !fitted) {
        Debug::LogOnce("fleet.OpenPart." + std::to_string(carType) + "." + std::to_string(carID),
                       LogLevel::Warning,
                       "OpenPart(" + std::to_string(openedPart) + ") on vehicle " + std::to_string(carType) +
                           "/" + std::to_string(carID) + ": no such part is fitted (it has " +
                           std::to_string(vehicleParts.size()) + " part slots); nothing shown");
        return;
    }
    // Going back to the owned parts first takes away an earlier preview, so previewing part 1 and
    // then part 2 does not leave an unowned part 1 on show.
    ShowOwnedParts();
    if (GameObject* go = vehicleParts[static_cast<size_t>(openedPart)].get()) go->SetActive(true);
    if (auto* dealer = SceneTarget<PartSaleTarget>())
        dealer->SelectBuyPart(openedPart, partsPrices[static_cast<size_t>(openedPart)]);
    else
        Missing("OpenPart", "dealer (GarageSellManager)");
}

void MainVehicleScript::OpenLoadObject() {
    if (GameObject* load = loadObject.get()) load->SetActive(true);
}

// Slides in the horizontal plane, keeping the vehicle's own height; a frame of 0.02 s moves it at
// most 5 * 0.02 = 0.1 m. Arriving does not end the slide: moveGarage stays set until StopMove
// clears it.
void MainVehicleScript::Update() {
    if (!moveGarage) return;
    Transform* target = garageTransform.get();
    if (target == nullptr) return;
    const Vector3 here = transform()->position();
    const Vector3 goal(target->position().x, here.y, target->position().z);
    transform()->SetPosition(vec3::MoveTowards(here, goal, kGarageSlideSpeed * Time::deltaTime()));
}

void MainVehicleScript::StopMove() {
    moveGarage = false;
    FadeController* fade = FadeController::instance.get();
    if (fade == nullptr) {
        Missing("Garage approach", "fade (FadeController)");
        return;
    }
    // The event must be in place before the fade starts, as its completion is what leads to
    // CompleteFade.
    fade->completedFadeEvent = enterGarageEvent;
    fade->OpenFade();
}

void MainVehicleScript::CompleteFade() {
    // Something has to keep drawing while the old scene goes and the loading scene comes.
    Instantiate([](GameObject& root) { root.AddComponent<Camera>(); }, vec3::zero, Quaternion(1, 0, 0, 0),
                nullptr, "GarageFadeCamera");
    // Both values are stored before the load is requested. kLoadedLevel names the garage as the
    // destination, while the scene loaded here is the loading scene in between.
    SaveStore::SetInt(keys::kInGarageCar, carID);
    SaveStore::SetInt(keys::kLoadedLevel, kGarageScene);
    SceneManager::LoadScene(kLoadingScene);
}

void MainVehicleScript::OnTriggerEnter(Collider* other) {
    if (other == nullptr) return;
    GameObject* zone = other->gameObject();
    if (zone == nullptr || zone->IsMarkedForDestroy() || other->IsMarkedForDestroy()) return;
    // With two body boxes, the first entry finds 0 and dispatches, the second finds 1 and stops
    // here. The exits count 2, 1, 0, and at 0 the entry is erased, so driving in again acts again.
    if (inside_[Key(zone)]++ > 0) return;  // another of this vehicle's boxes is already in
    Dispatch(zone);
}

void MainVehicleScript::OnTriggerExit(Collider* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    auto it = inside_.find(Key(other->gameObject()));
    if (it == inside_.end()) return;
    if (--it->second <= 0) inside_.erase(it);
}

// The order of the tests matters: the garage door and the departure zone are settled before the
// inGarage check, so a vehicle standing in a garage can still depart.
void MainVehicleScript::Dispatch(GameObject* zone) {
    const std::string& tag = zone->tag();
    if (tag == "Garage") return;  // a catalogue vehicle starts nothing at the garage door
    if (tag == "GameGoZone") {
        // The departure counts only through a trigger, whether or not the vehicle is in a garage.
        Collider* first = zone->GetComponent<Collider>();
        if (first == nullptr || !first->isTrigger()) return;
        if (auto* depot = SceneTarget<MissionStartTarget>())
            depot->GoGameZone();
        else
            Missing(tag, "job start (MissionManager)");
        return;
    }
    if (inGarage) return;
    auto* car = GetComponent<VehicleController>();
    if (tag == "HighwayExit") {
        // The loading scene 16 goes to the job's map ("MissionMapGoScene"); 17 is stored all the same,
        // as the scenes after it expect.
        SaveStore::SetInt(keys::kLoadedLevel, kMapAfterHighway);
        SceneManager::LoadScene(kMapLoadingScene);
    } else if (tag == "MissionFinishZone") {
        if (auto* map = SceneTarget<MissionGameTarget>())
            map->FinishedLoad(car);
        else
            Missing(tag, "destination map (MissionGameManager)");
    } else if (tag == "HighwayExitNear") {
        auto* highway = SceneTarget<HighwayExitTarget>();
        // Checked before the zone is destroyed, so a scene without a highway manager keeps its
        // zone.
        if (highway == nullptr) {
            Missing(tag, "highway (HighwayManager)");
            return;
        }
        Destroy(zone);
        highway->ExitCollisionFunction();
    } else if (tag == "NavigationSound") {
        auto* prompt = zone->GetComponent<NavigationSoundTarget>();
        if (prompt == nullptr) {
            Missing(tag, "voice prompt (NavigationSoundPlayCube) on the zone");
            return;
        }
        prompt->PlaySound(transform());
    } else if (tag == "LoseCollision") {
        auto* lose = zone->GetComponent<LoseZoneTarget>();
        auto* map = SceneTarget<MissionGameTarget>();
        // Everything the fail sequence needs is checked before the engine and body are touched;
        // past this point the vehicle is frozen and LosedGame takes over.
        if (lose == nullptr || map == nullptr || car == nullptr) {
            Missing(tag, lose == nullptr  ? "reappear point (LoseCollsion) on the zone"
                         : map == nullptr ? "destination map (MissionGameManager)"
                                          : "car controller on the vehicle");
            return;
        }
        car->engineRunning = false;
        if (Rigidbody* body = GetComponent<Rigidbody>()) body->SetIsKinematic(true);
        map->LosedGame(lose->LoseTransform(), gameObject());
    }
}

}  // namespace game
