#pragma once
// A walking zone in miniature for the arrival's tests: the walking player on a ground, every arrival
// point at a place of its own, a parking of three spots, a gate barrier, the return camera, a
// catalogue of ten stand-in trucks, the ten hub cars, and recording stand-ins for the waypoint
// markers and the minimap. Built in one scene build, so everything wakes as in a zone; the arrival
// runs at the first frame, after the test has set the save's flags.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/save/save_database.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_barricade.h"
#include "game/hub/car_script.h"
#include "game/hub/fp_zone.h"
#include "game/hub/fp_zone_functions.h"
#include "game/hub/walking_player.h"
#include "game/hub/zone_markers.h"
#include "headless_engine.h"

namespace testing_support {

inline std::vector<std::string>& MarkerCalls() {
    static std::vector<std::string> calls;
    return calls;
}

class FakeMarkers : public engine::Behaviour, public game::ZoneMarkers {
public:
    void CloseAllWaypoints() override { MarkerCalls().push_back("close"); }
    void OpenAllWaypoints() override { MarkerCalls().push_back("open"); }
    void ChangeWaypoints(engine::GameObject* car) override {
        MarkerCalls().push_back("car " + (car != nullptr ? car->name : std::string("-")));
    }
};
class FakeMinimap : public engine::Behaviour, public game::ZoneMinimap {
public:
    void CloseMiniMap() override { MarkerCalls().push_back("minimap"); }
    void OpenMiniMap() override { MarkerCalls().push_back("minimap open"); }
};

// Where each point stands (the player starts at the origin).
inline const engine::Vector3 kBusStop{10, 0.05f, 0}, kGoScene{20, 0.05f, 0}, kGarage{30, 0.05f, 0},
    kSellArea{40, 0.05f, 0}, kAfterReturn{50, 0.05f, 0}, kCarSpawn{0, 0, 60};

class ArrivalZone : public HeadlessEngine {
public:
    struct Options {
        int spots = 3;
        bool lakeZone = false;
        bool parking = true;
        bool gate = true;
    };

    engine::GameObject* player = nullptr;
    game::FPZoneFunctions* arrival = nullptr;
    game::FPZone* parking = nullptr;
    game::CarBarricade* gate = nullptr;
    engine::GameObject* finishCam = nullptr;
    std::vector<game::ParkZone*> spots;

    ArrivalZone() {
        frame = 0.02f;
        MarkerCalls().clear();
    }

    static void Own(std::initializer_list<int> trucks) {
        for (int b : trucks) engine::SaveStore::SetInt(game::keys::kVehicleBuyed(b), 1);
    }

    // A stand-in truck: a box body with the vehicle package's controller, named by its index.
    static engine::Prefab Truck(int id) {
        return [id](engine::GameObject& root) {
            root.name = "Truck" + std::to_string(id);
            auto* box = root.AddComponent<engine::BoxCollider>();
            box->SetSize({2.0f, 2.0f, 6.0f});
            box->SetCenter({0.0f, 1.1f, 0.0f});
            root.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            root.AddComponent<engine::VehicleController>();
        };
    }

    void Build(const Options& o) {
        using namespace engine;
        Engine::BuildScope scope(engine);
        auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
        ground->SetSize({400.0f, 1.0f, 400.0f});
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        player = GameObject::Create("Player");
        player->transform()->SetPosition({0.0f, 0.05f, 0.0f});
        game::MakeWalkingPlayer(*player);

        auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<game::VehiclePrefabs>();
        for (int i = 0; i < 10; ++i) catalogue->vehicles.push_back({Truck(i)});
        for (int i = 0; i < 3; ++i) catalogue->pickups.push_back({Truck(100 + i)});
        GameObject::Create("GeneralCarManager")->AddComponent<game::GeneralCarManager>();
        GameObject::Create("Markers")->AddComponent<FakeMarkers>();
        GameObject::Create("Minimap")->AddComponent<FakeMinimap>();

        if (o.parking) {
            parking = GameObject::Create("Parking")->AddComponent<game::FPZone>();
            for (int i = 0; i < o.spots; ++i) {
                GameObject* go = GameObject::Create("Spot" + std::to_string(i));
                go->transform()->SetPosition({-20.0f - 6.0f * static_cast<float>(i), 0.0f, 0.0f});
                auto* spot = go->AddComponent<game::ParkZone>();
                spot->parkTransform = go->transform();
                parking->parkZones.emplace_back(spot);
                spots.push_back(spot);
            }
        }
        if (o.gate) {
            gate = Instantiate([](GameObject& root) { game::MakeBarrier(root); }, {100.0f, 0.0f, 100.0f})
                       ->GetComponent<game::CarBarricade>();
        }
        finishCam = GameObject::Create("FinishCam");
        finishCam->AddComponent<Camera>();
        finishCam->SetActive(false);

        GameObject* go = GameObject::Create("ZoneArrival");
        arrival = go->AddComponent<game::FPZoneFunctions>();
        arrival->fPlayer = player;
        arrival->finishCam = finishCam;
        arrival->lakeZone = o.lakeZone;
        arrival->busStopTransform = Point("BusStop", kBusStop);
        arrival->goSceneTransform = Point("GoScene", kGoScene);
        arrival->garageTransform = Point("Garage", kGarage);
        arrival->sellAreaTransform = Point("SellArea", kSellArea);
        arrival->playerSpawnTransform = Point("AfterReturn", kAfterReturn);
        arrival->carSpawnTransform = Point("CarSpawn", kCarSpawn);
        GameObject* carCamera = GameObject::Create("HubCarCamera");
        carCamera->AddComponent<Camera>();
        carCamera->SetActive(false);
        arrival->cameraObject = carCamera;
        arrival->canvasObject = GameObject::Create("Canvas");
        for (int id = 0; id < game::CarScript::kHubCarCount; ++id)
            arrival->trucks.push_back([id](GameObject& root) { game::MakeHubCar(root, id); });
    }

    static engine::Transform* Point(const std::string& name, const engine::Vector3& at) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->transform();
    }

    // The trucks parked, by the index their template was made for, in parking order.
    std::vector<int> Parked() const {
        std::vector<int> out;
        if (parking == nullptr) return out;
        for (const engine::Ref<engine::GameObject>& car : parking->spawnedCars)
            if (car) out.push_back(std::stoi(car->name.substr(car->name.find_first_of("0123456789"))));
        return out;
    }
};

}  // namespace testing_support
