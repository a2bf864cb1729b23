#pragma once
// The office's pieces in miniature: a wallet, a catalogue of ten stand-in trucks and three pickups,
// the parking capacity over a number of bay markings (all hidden, as the lot has them), built in one
// scene build so everything wakes as in the business zone.
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/park_zones.h"
#include "game/company/player_car_manager.h"
#include "game/core/money_manager.h"
#include "game/fleet/vehicle_prefabs.h"
#include "headless_engine.h"

namespace testing_support {

class OfficeScene : public HeadlessEngine {
public:
    game::ParkZones* zones = nullptr;
    std::vector<engine::GameObject*> markings;

    void BuildParking(int markingCount, bool withCatalogue = true) {
        using namespace engine;
        Engine::BuildScope scope(engine);
        GameObject::Create("wallet")->AddComponent<game::MoneyManager>();
        if (withCatalogue) {
            auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<game::VehiclePrefabs>();
            for (int i = 0; i < 10; ++i) catalogue->vehicles.push_back({});
            for (int i = 0; i < 3; ++i) catalogue->pickups.push_back({});
            for (int i = 0; i < 2; ++i) catalogue->bigTrucks.push_back({});
        }
        zones = GameObject::Create("ParkZones")->AddComponent<game::ParkZones>();
        for (int i = 0; i < markingCount; ++i) {
            GameObject* m = GameObject::Create("Marking" + std::to_string(i + 1));
            m->SetActive(false);
            zones->parkZoneObjects.emplace_back(m);
            markings.push_back(m);
        }
        zones->activeZoneText = GameObject::Create("FreePlacesLabel")->AddComponent<Text>();
        zones->buyButton = GameObject::Create("BuyParkZoneButton")->AddComponent<Button>();
    }
    game::PlayerCarManager* carManager = nullptr;
    engine::GameObject* bay = nullptr;
    engine::GameObject* car = nullptr;

    // The bay at (10, 0, 0) turned 90 degrees, the hidden car on it (a 1,300 kg box) and, unless
    // left out, its manager; a ground to stand on.
    void BuildCar(bool withManager = true) {
        using namespace engine;
        Engine::BuildScope scope(engine);
        auto* ground = GameObject::Create("Ground")->AddComponent<BoxCollider>();
        ground->SetSize({200.0f, 1.0f, 200.0f});
        ground->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        if (!game::MoneyManager::instance) GameObject::Create("wallet")->AddComponent<game::MoneyManager>();
        bay = GameObject::Create("PrivateCarBay");
        bay->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        bay->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
        car = GameObject::Create("PrivateCar", bay->transform());
        auto* box = car->AddComponent<BoxCollider>();
        box->SetSize({1.8f, 1.4f, 4.2f});
        box->SetCenter({0.0f, 0.75f, 0.0f});
        car->AddComponent<Rigidbody>()->SetMass(1300.0f);
        car->SetActive(false);
        if (withManager) {
            carManager = GameObject::Create("PlayerCarManager")->AddComponent<game::PlayerCarManager>();
            carManager->parentCar = car;
        }
    }
    game::MoneyManager& wallet() { return *game::MoneyManager::instance; }
    int ShownMarkings() const {
        int n = 0;
        for (engine::GameObject* m : markings) n += m->activeSelf() ? 1 : 0;
        return n;
    }
};

}  // namespace testing_support
