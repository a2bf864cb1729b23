// The highway's traffic on the real road pieces under Bullet: a car follows its lane across a piece
// border, stops behind the player's rig (trailer first) without touching it, and drives on 2 s after
// the way clears; the cars of the lanes beside it pass by.
#include <gtest/gtest.h>

#include <cmath>

#include "../fleet/fleet_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/hub/car_ai_look_object.h"
#include "game/hub/car_ai_script.h"
#include "game/hub/traffic_prefabs.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_levels.h"
#include "game/runs/highway_traffic.h"
#include "game/scenes/game_data.h"
#include "game/scenes/highway_scene.h"

namespace {
using namespace engine;
using namespace game;
using testing_support::FleetScene;

class HighwayDrive : public FleetScene {
public:
    HighwayTraffic* traffic = nullptr;
    MainVehicleScript* rig = nullptr;

    // The start part and three straight pieces (z 100 to 400), one car a lane (10 nodes in: z 205),
    // and the player's big truck standing in the middle lane on the third piece.
    void Drive() {
        Build(GameData::Get().vehicles, [this] {
            GameObject* ground = GameObject::Create("ground");
            ground->transform()->SetPosition({0, -0.5f, 200});
            ground->AddComponent<BoxCollider>()->SetSize({100, 1, 800});
            GameObject* managers = GameObject::Create("managers");
            HighwayLevel level;
            level.roads.resize(3);
            level.trafficCarCount = 1;
            managers->AddComponent<HighwayLevels>()->levels = {level};
            traffic = managers->AddComponent<HighwayTraffic>();
            TrafficCarParams car;
            car.speed = 16.0f;
            car.rayNotWork = true;
            traffic->cars = {[car](GameObject& root) { BuildTrafficCar(root, car); }};
            auto* creator = managers->AddComponent<HighwayCreator>();
            creator->mainRoadParent = GameObject::Create("Road")->transform();
            creator->startRoad = Instantiate(HighwayPiece(0), vec3::zero, Quaternion(1, 0, 0, 0))
                                     ->GetComponent<HighwayRoadPart>();
        });
        Frames(1);
        rig = SpawnForDrive(2, 0, {0, 0.05f, 340});
    }
    CarAIScript* CarAt(float laneX) const {
        for (const auto& go : traffic->spawnedCars)
            if (go && std::fabs(go->transform()->position().x - laneX) < 0.5f)
                return go->GetComponent<CarAIScript>();
        return nullptr;
    }
    // The rig's rearmost point along the road (its trailer's tail), from what is drawn of it.
    float RigTail() const {
        float tail = 1e9f;
        for (GameObject* part : {rig->gameObject(), rig->trailerObject.get()})
            for (MeshRenderer* mesh : part->GetComponentsInChildren<MeshRenderer>())
                tail = std::min(tail, mesh->bounds().min().z);
        return tail;
    }
};

TEST_F(HighwayDrive, ACarFollowsItsLaneOntoTheNextPieceQueuesBehindThePlayerAndGoesOnWhenClear) {
    Drive();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->trailerObject.get(), nullptr);
    ASSERT_EQ(traffic->spawnedCars.size(), 3u);
    CarAIScript* car = CarAt(0.0f);
    CarAIScript* beside = CarAt(3.75f);
    ASSERT_NE(car, nullptr);
    ASSERT_NE(beside, nullptr);
    EXPECT_NEAR(car->transform()->position().z, 205.0f, 1.0f);

    Frames(8 * 60);
    const float tail = RigTail();
    const Vector3 stopped = car->transform()->position();
    // Past the border into the third piece, still on its lane, stopped short of the trailer.
    EXPECT_GT(stopped.z, 300.0f);
    EXPECT_LT(stopped.z, tail);
    EXPECT_NEAR(stopped.x, 0.0f, 0.3f);
    EXPECT_FALSE(car->movement);
    EXPECT_GT(tail - (stopped.z + 0.5f * TrafficCarShape::kLength), 0.2f);
    // The lane beside it went on past the rig.
    EXPECT_GT(beside->transform()->position().z, 360.0f);

    // The way clears: the rig leaves the road. The car waits its 2 s, then drives on.
    Destroy(rig->trailerObject.get());
    Destroy(rig->gameObject());
    Frames(90);
    EXPECT_LT(vec3::Distance(car->transform()->position(), stopped), 0.05f);
    Frames(60);
    EXPECT_GT(car->transform()->position().z, stopped.z + 5.0f);
}

}  // namespace
