// Driving into the zone in the private car itself: the standing copy on its bay stays out of sight,
// so the car is never there twice; in any other hub car both show.
#include <gtest/gtest.h>

#include <string>

#include "engine/save/save_database.h"
#include "game/company/player_car_manager.h"
#include "game/core/save_keys.h"
#include "game/hub/save_keys.h"
#include "zone_arrival_fixture.h"

namespace {
using namespace engine;

class PrivateCarArrival : public testing_support::ArrivalZone {
public:
    // Whether the owned private car stands on its bay after arriving in hub car `carGo`.
    bool StandingAfterArrivingIn(int carGo) {
        SaveStore::SetInt(game::keys::kBuyedCar(9), 1);
        SaveStore::SetInt(game::keys::kCarGoScene, 1);
        SaveStore::SetInt(game::keys::kCarGo, carGo);
        Build({});
        GameObject* standing = nullptr;
        {
            Engine::BuildScope scope(engine);
            standing = GameObject::Create("PrivateCar");
            standing->transform()->SetPosition({-5.0f, 0.0f, 30.0f});
            standing->SetActive(false);
            auto* manager = GameObject::Create("PlayerCarManager")->AddComponent<game::PlayerCarManager>();
            manager->parentCar = standing;
        }
        Frames(2);
        EXPECT_NE(GameObject::Find("HubCar" + std::to_string(carGo)), nullptr) << "the car driven in";
        return standing->activeSelf();
    }
};

TEST_F(PrivateCarArrival, InThePrivateCarItselfTheStandingCopyStaysHidden) {
    EXPECT_FALSE(StandingAfterArrivingIn(9));
}

TEST_F(PrivateCarArrival, InAnotherHubCarThePrivateCarStandsOnItsBay) {
    EXPECT_TRUE(StandingAfterArrivingIn(3));
}

}  // namespace
