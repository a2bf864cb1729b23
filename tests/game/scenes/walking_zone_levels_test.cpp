// The walking zones' level files, built from the shipped data: each holds the places and tags its
// scene's code and the player rely on, its zone triggers sit on the layer the look ray passes
// through, and the player starts well away from every trigger.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/render/camera.h"
#include "game/company/base_manager.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/back_to_zone.h"
#include "game/hub/bus_manager.h"
#include "game/hub/car_barricade.h"
#include "game/hub/car_script.h"
#include "game/hub/door_controller.h"
#include "game/hub/food_settings.h"
#include "game/hub/fp_zone.h"
#include "game/hub/fp_zone_functions.h"
#include "game/hub/move_object_controller.h"
#include "game/hub/player_code.h"
#include "game/hub/sell_area_entrance.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"

using namespace engine;
using namespace game;

namespace {

struct Zone {
    // The key of the level in the game data, also used to name the zone in a failure.
    const char* file;
    std::vector<const char*> tags;  // every one must be on some object
};

// Flat distance from a point to a box; height is ignored, so a point above or below the box is at
// 0, as is one inside it. On each axis at most one difference is positive: with p.x = 0 and a box
// from 10 to 12 the three values are 10, 0 and -12, which gives 10.
float DistanceToBox(const Vector3& p, const Vector3& lo, const Vector3& hi) {
    Vector3 d(std::max({lo.x - p.x, 0.0f, p.x - hi.x}), 0.0f, std::max({lo.z - p.z, 0.0f, p.z - hi.z}));
    return std::sqrt(d.x * d.x + d.z * d.z);
}

// Flat as well, so a thing on an upper floor is as near as one straight below it.
float Distance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

TEST(WalkingZoneLevels, EachZoneHoldsItsPlacesAndTagsWithTriggersOnTheRaysLayerAwayFromTheStart) {
    const Zone zones[] = {
        {"city.json", {"Bed", "Kiosk", "BusinessZone", "CityCenterZone", "Food", "LodDoor"}},
        {"business.json",
         {"OfficeZone", "Depo", "SellOffice", "Garage", "CityZone", "CityCenterZone", "Food"}},
        {"city_centre.json", {"Kiosk", "CityZone", "BusinessZone", "LodDoor"}},
        {"showroom_hall.json", {"CityZone"}},
    };
    for (const Zone& z : zones) {
        SCOPED_TRACE(z.file);
        const auto& levels = GameData::Get().levels;
        // Settled before at() is called below, which would throw for a missing file instead of
        // naming it in a failure.
        ASSERT_EQ(levels.count(z.file), 1u);
        // Each zone gets an engine of its own. It is declared before the level, so the level is
        // destroyed first, while its engine still exists.
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(levels.at(z.file));
        }
        // One frame with no time passing: the frame's work is done, but nothing has travelled from
        // its starting place when the distances are measured.
        engine.Tick(0.0f);
        std::map<std::string, int> tags;
        for (GameObject* go : level.objects()) ++tags[go->tag()];
        // Indexing the map adds a count of 0 for a tag that no object has, so a missing tag fails
        // here with its name.
        for (const char* tag : z.tags) EXPECT_GT(tags[tag], 0) << "no object tagged " << tag;
        EXPECT_NE(level.Find("Sun"), nullptr);
        EXPECT_NE(level.Find("Moon"), nullptr);

        std::vector<PlayerCode*> walkers = level.All<PlayerCode>();
        // The distances below are measured from the player's start, so there must be exactly one
        // player.
        ASSERT_EQ(walkers.size(), 1u);
        const Vector3 start = walkers.front()->transform()->position();
        int triggers = 0;
        for (GameObject* go : level.objects()) {
            for (Collider* c : go->GetComponents<Collider>()) {
                if (!c->isTrigger()) continue;
                // Counted before the checks that skip a trigger, so hidden triggers and furniture
                // zones add to the total too. The layer rule also holds for them; only the
                // distance rule passes them over.
                ++triggers;
                // A door's zone is the one trigger the look ray must meet: it finds the door's
                // controller there from outside.
                if (go->GetComponent<DoorController>() != nullptr) {
                    EXPECT_EQ(go->layer, Layers::kDefault) << go->name << " hides its door from the look ray";
                } else {
                    EXPECT_EQ(go->layer, Layers::kIgnoreRaycast) << go->name << " would stop the look ray";
                }
                // A trigger of a set shown later (the depot's cut-scene) has no place in the world yet.
                if (!go->activeInHierarchy()) continue;
                Vector3 lo, hi;
                ASSERT_TRUE(c->GetWorldBounds(lo, hi));
                // A piece of furniture's reach zone does nothing when walked into; the city's start in
                // the house stands beside its chest.
                if (go->GetComponentInParent<MoveObjectController>() != nullptr) continue;
                // A start inside the trigger gives a distance of 0, so this one limit covers both
                // standing in it and standing too near.
                EXPECT_GE(DistanceToBox(start, lo, hi), 15.0f) << go->name << " is too near the start";
            }
        }
        EXPECT_GT(triggers, 0) << "a zone needs a way out";

        // Food and keys are not found in the first steps, and no furniture stands in a doorway.
        for (GameObject* go : level.objects()) {
            bool far =
                go->GetComponent<FoodSettings>() != nullptr || go->GetComponent<KeyController>() != nullptr;
            if (far) {
                EXPECT_GE(Distance(go->transform()->position(), start), 15.0f) << go->name;
            }
        }
        // Each piece of furniture is checked against each door of the level. It is the furniture's
        // position that must lie outside the door's trigger, seen from above; its size is not
        // taken into account.
        for (MoveObjectController* furniture : level.All<MoveObjectController>()) {
            for (DoorController* door : level.All<DoorController>()) {
                for (Collider* c : door->GetComponents<Collider>()) {
                    if (!c->isTrigger()) continue;
                    Vector3 lo, hi;
                    ASSERT_TRUE(c->GetWorldBounds(lo, hi));
                    EXPECT_GT(DistanceToBox(furniture->transform()->position(), lo, hi), 0.0f)
                        << furniture->gameObject()->name << " stands in the zone of "
                        << door->gameObject()->name;
                }
            }
        }
    }
    // The city's showroom door leads to the hall.
    Engine engine;
    BuiltLevel city;
    {
        Engine::BuildScope scope(engine);
        city = LevelLoader::Load(GameData::Get().levels.at("city.json"));
    }
    EXPECT_EQ(city.All<SellAreaEntrance>().size(), 1u);
}

TEST(WalkingZoneLevels, ThePlaceholdersGoBackToTheBusinessZoneWithTheirArrivalFlag) {
    const std::pair<const char*, const char*> places[] = {{"garage.json", "GarageHome"}};
    for (const auto& [file, flag] : places) {
        SCOPED_TRACE(file);
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(GameData::Get().levels.at(file));
        }
        std::vector<BackToZone*> backs = level.All<BackToZone>();
        // Exactly one way back, so front() below is the one the player would use.
        ASSERT_EQ(backs.size(), 1u);
        EXPECT_EQ(backs.front()->flag, flag);
        EXPECT_EQ(backs.front()->scene, 9);
    }
}

namespace {

// The world box of every enabled collider of `go` and below it.
bool ColliderBounds(GameObject* go, Vector3& lo, Vector3& hi) {
    // When nothing is found the result is false and lo and hi keep whatever the caller had in
    // them.
    bool any = false;
    for (Collider* c : go->GetComponentsInChildren<Collider>()) {
        Vector3 a, b;
        // Triggers are left out because they are not part of the solid body: a zone reaching ahead
        // of a truck would make its front seem nearer to the gate than it is.
        if (!c->enabled() || c->isTrigger() || !c->GetWorldBounds(a, b)) continue;
        // The first box is taken whole, since lo and hi hold nothing usable yet; later ones only
        // widen it. Boxes from -1 to 1 and from 0 to 3 on x give -1 to 3.
        lo = any ? Vector3(std::min(lo.x, a.x), std::min(lo.y, a.y), std::min(lo.z, a.z)) : a;
        hi = any ? Vector3(std::max(hi.x, b.x), std::max(hi.y, b.y), std::max(hi.z, b.z)) : b;
        any = true;
    }
    return any;
}

}  // namespace

// The return's truck rolls 2 m/s along its forward; the gate must be armed (2 s) before it arrives
// and open before the 5 s end, for the shortest pickup and the longest tractor alike.
TEST(WalkingZoneLevels, EveryJobVehicleRollingInFirstTouchesTheGateBetween2Point5And4Seconds) {
    for (const char* file : {"business.json", "city.json"}) {
        SCOPED_TRACE(file);
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(GameData::Get().levels.at(file));
            // The vehicle catalogue is filled in the same build scope as the level; the loop below
            // reads it back through VehiclePrefabs::instance.
            GameObject::Create("VehiclePrefabs")
                ->AddComponent<VehiclePrefabs>()
                ->Fill(GameData::Get().vehicles);
        }
        engine.Tick(0.0f);
        std::vector<FPZoneFunctions*> arrivals = level.All<FPZoneFunctions>();
        std::vector<CarBarricade*> gates = level.All<CarBarricade>();
        ASSERT_EQ(arrivals.size(), 1u);
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_FALSE(gates.front()->isLocked);
        ASSERT_TRUE(arrivals.front()->finishCam);
        EXPECT_FALSE(arrivals.front()->finishCam->activeSelf()) << "the return's camera waits inactive";
        const Transform* start = arrivals.front()->carSpawnTransform.get();
        const Vector3 fwd = start->forward();
        Vector3 gateLo, gateHi;
        ASSERT_TRUE(gates.front()->GetComponent<Collider>()->GetWorldBounds(gateLo, gateHi));
        // The gate's near face, as a distance along the direction of travel. The smaller product
        // is the nearer face whichever way the truck drives: with forward (0, 0, -1) and a gate
        // from z = 10 to 12 the products are -10 and -12, so the near face is at z = 12. Two
        // opposite corners are enough only while forward runs along a world axis.
        const float gateNear = std::min(glm::dot(gateLo, fwd), glm::dot(gateHi, fwd));
        // Level and at right angles to the travel, used to measure how far off the gate's middle
        // the truck passes.
        const Vector3 side = glm::cross(vec3::up, fwd);
        const VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
        for (int category = 0; category < 3; ++category) {
            for (const Trucks& t : *catalogue->List(category)) {
                // Placed at the spawn pose and measured with no frame run in between, so the box
                // is that of a truck that has not yet moved.
                GameObject* truck = Instantiate(t.truckObject, start->position(), start->rotation());
                Vector3 lo, hi;
                ASSERT_TRUE(ColliderBounds(truck, lo, hi));
                // The larger product is the nose, the part that meets the gate first.
                const float front = std::max(glm::dot(lo, fwd), glm::dot(hi, fwd));
                // The gap divided by the speed: a nose at 5 and a gate at 11 leave 6 m, which at 2
                // m/s takes 3 seconds. A longer vehicle starts with its nose nearer the gate, so
                // the lower limit is the tight one for the longest and the upper limit for the
                // shortest.
                const float seconds = (gateNear - front) / FPZoneFunctions::kReturnSpeed;
                EXPECT_GE(seconds, 2.5f) << truck->name;
                EXPECT_LE(seconds, 4.0f) << truck->name;
                // and it rolls through the trigger, not past it
                const float mid = glm::dot(start->position(), side);
                // The truck's centre line must run at least 1 m inside both side edges of the
                // gate. Minimum and maximum are taken because side may point either way along the
                // gate.
                EXPECT_GT(mid, std::min(glm::dot(gateLo, side), glm::dot(gateHi, side)) + 1.0f);
                EXPECT_LT(mid, std::max(glm::dot(gateLo, side), glm::dot(gateHi, side)) - 1.0f);
                // Removed before the next vehicle is placed on the same spot.
                Destroy(truck);
            }
        }
    }
}

TEST(WalkingZoneLevels, TheBusinessZonesLotIsThreeByThreeSpotsAndItsArrivalPointsStandClearOfTheirTriggers) {
    Engine engine;
    BuiltLevel level;
    {
        Engine::BuildScope scope(engine);
        level = LevelLoader::Load(GameData::Get().levels.at("business.json"));
    }
    engine.Tick(0.0f);
    ASSERT_TRUE(FPZone::instance);
    const auto& spots = FPZone::instance->parkZones;
    ASSERT_EQ(spots.size(), 9u);
    for (size_t i = 0; i < spots.size(); ++i) {
        // Starting at i + 1 compares each pair once and no spot with itself.
        for (size_t j = i + 1; j < spots.size(); ++j) {
            const Vector3 a = spots[i]->transform()->position(), b = spots[j]->transform()->position();
            // Two spots overlap only when they are too close on both axes, so enough room on one
            // is sufficient. Side by side, 4 apart on x and 0 on z passes; 3 on x and 11 on z
            // fails. The small allowance absorbs rounding in the positions.
            EXPECT_TRUE(std::abs(a.x - b.x) >= 4.0f - 1e-3f || std::abs(a.z - b.z) >= 12.0f - 1e-3f)
                << "spots " << i << " and " << j << " overlap";
        }
    }
    FPZoneFunctions* arrival = level.All<FPZoneFunctions>().front();
    // One prefab for each hub car, and the loop below makes sure that none of the slots is empty.
    ASSERT_EQ(arrival->trucks.size(), static_cast<size_t>(CarScript::kHubCarCount));
    for (const Prefab& car : arrival->trucks) EXPECT_TRUE(car);

    // The dealer's exit stands 4 m or more outside its door's trigger, facing away from it.
    Vector3 lo, hi;
    ASSERT_TRUE(level.Find("Dealer/Entrance")->GetComponent<Collider>()->GetWorldBounds(lo, hi));
    const Transform* exit = arrival->sellAreaTransform.get();
    EXPECT_GE(DistanceToBox(exit->position(), lo, hi), 4.0f);
    // The product of forward and the way to the trigger's centre is negative when the trigger lies
    // behind. An exit at z = 10 facing +z, with the trigger's centre at z = 4, gives 1 * -6 = -6.
    EXPECT_LT(glm::dot(exit->forward(), (lo + hi) * 0.5f - exit->position()), 0.0f);
    // Nobody arrives inside a trigger.
    for (const Ref<Transform>* point : {&arrival->busStopTransform, &arrival->goSceneTransform,
                                        &arrival->garageTransform, &arrival->playerSpawnTransform}) {
        for (GameObject* go : level.objects()) {
            Collider* c = go->GetComponent<Collider>();
            if (c == nullptr || !c->isTrigger() || !c->GetWorldBounds(lo, hi)) continue;
            // The distance is 0 inside a trigger, so 1.5 asks for some room around it as well,
            // enough that an arriving player does not start on its edge.
            EXPECT_GE(DistanceToBox((*point)->position(), lo, hi), 1.5f)
                << (*point)->gameObject()->name << " in " << go->name;
        }
    }
}

TEST(WalkingZoneLevels, TheBasePlotsAndFenceSectionsKeepClearOfTheLanesAndTriggers) {
    Engine engine;
    BuiltLevel level;
    {
        Engine::BuildScope scope(engine);
        level = LevelLoader::Load(GameData::Get().levels.at("business.json"));
    }
    engine.Tick(0.0f);
    std::vector<BasePlot*> plots = level.All<BasePlot>();
    // One plot for each building in the game data: adding a building there calls for a plot in the
    // level.
    ASSERT_EQ(plots.size(), GameData::Get().base.buildings.size());
    std::vector<int> ids;
    for (BasePlot* p : plots) {
        ids.push_back(p->id);
        // Both references are checked before the lines below follow them.
        ASSERT_TRUE(p->building && p->showcaseCamera);
        EXPECT_FALSE(p->building->activeSelf()) << "hidden until owned";
        Camera* cam = p->showcaseCamera->GetComponent<Camera>();
        ASSERT_NE(cam, nullptr);
        EXPECT_FALSE(p->showcaseCamera->activeSelf());
        EXPECT_FALSE(p->showcaseCamera->CompareTag("MainCamera"));
        EXPECT_EQ(cam->fieldOfView, 50.0f);
    }
    // Sorted first, so the order in which the plots are found does not matter. The comparison then
    // catches gaps, duplicates and extra plots alike: 0, 1, 1, 3 would fail.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    // What a fence or a pad must not cut across: every trigger and every lane.
    struct Area {
        std::string name;
        Vector3 lo, hi;
    };
    std::vector<Area> keepClear;
    for (GameObject* go : level.objects())
        for (Collider* c : go->GetComponents<Collider>())
            if (c->isTrigger()) {
                Area a{go->name, {}, {}};
                c->GetWorldBounds(a.lo, a.hi);
                keepClear.push_back(a);
            }
    // The lanes: every box named as a road (the office's forecourt lies inside the base).
    int roads = 0;
    for (GameObject* go : level.objects()) {
        const std::string& n = go->name;
        // An "ends with" test. The length comes first because size() - 4 would wrap round for a
        // shorter name. "CityRoad" would count, "Roadside" would not.
        if (n.size() < 4 || n.compare(n.size() - 4, 4, "Road") != 0) continue;
        const Vector3 p = go->transform()->position(), s = go->transform()->localScale();
        // The box is worked out from position and scale, not from a collider: a road at x = 10
        // with a scale of 6 covers 7 to 13. That holds for a unit box that is not turned and has
        // no scaled parent.
        keepClear.push_back({n, p - s * 0.5f, p + s * 0.5f});
        ++roads;
    }
    EXPECT_GE(roads, 4) << "the city, city centre, yard and access roads";
    auto overlaps = [](const Vector3& lo, const Vector3& hi, const Area& a) {
        // Seen from above, with height left out. The comparisons are strict, so areas that merely
        // share an edge do not overlap: a fence starting at x = 5 may stand against a lane ending
        // there.
        return lo.x < a.hi.x && hi.x > a.lo.x && lo.z < a.hi.z && hi.z > a.lo.z;
    };
    std::vector<FenceMain*> sections = level.All<FenceMain>();
    EXPECT_GE(sections.size(), 20u);
    for (FenceMain* f : sections) {
        SCOPED_TRACE(f->gameObject()->name);
        // Must hold before fences[0] is read below.
        ASSERT_EQ(f->fences.size(), 3u) << "one object per fence level";
        // A new game's fence is the first entry, so that object has to be showing in the level as
        // built.
        EXPECT_TRUE(f->fences[0]->activeSelf());
        Vector3 lo, hi;
        ASSERT_TRUE(f->GetComponent<BoxCollider>()->GetWorldBounds(lo, hi));
        EXPECT_NEAR(hi.y - lo.y, 2.4f, 0.01f) << "as tall as the highest level";
        for (const Area& a : keepClear) EXPECT_FALSE(overlaps(lo, hi, a)) << "crosses " << a.name;
    }
    for (BasePlot* p : plots) {
        // Each plot is taken as a pad 26 wide on x and 34 deep on z about its own position, hence
        // the half sizes 13 and 17 below. A plot at the origin covers -13 to 13 and -17 to 17.
        const Vector3 c = p->transform()->position();
        for (const Area& a : keepClear)
            EXPECT_FALSE(overlaps(c - Vector3(13, 0, 17), c + Vector3(13, 0, 17), a))
                << "plot " << p->id << " lies across " << a.name;
    }
    EXPECT_NE(level.Require<Camera>("Base/FenceCamera"), nullptr);
    EXPECT_NE(level.Require<Camera>("Base/OfficeCamera"), nullptr);
}

TEST(WalkingZoneLevels, TheBusStopsAndTheInteriorsPosesStandWellAwayFromEveryTrigger) {
    struct Stop {
        const char* file;
        std::vector<const char*> poses;  // beside the stop and its arrival point
    };
    const Stop stops[] = {
        {"city.json", {"House/Interior/HouseInside", "House/Interior/HouseOutside"}},
        {"business.json", {}},
        {"city_centre.json", {"Square/Restaurant/RestaurantInside", "Square/Restaurant/RestaurantOutside"}},
    };
    for (const Stop& s : stops) {
        SCOPED_TRACE(s.file);
        Engine engine;
        BuiltLevel level;
        {
            Engine::BuildScope scope(engine);
            level = LevelLoader::Load(GameData::Get().levels.at(s.file));
        }
        engine.Tick(0.0f);
        std::vector<BusManager*> buses = level.All<BusManager>();
        ASSERT_EQ(buses.size(), 1u);
        const Transform* arrival = level.All<FPZoneFunctions>().front()->busStopTransform.get();
        ASSERT_NE(arrival, nullptr);
        // The arrival point stands 2 m from the stop, give or take 0.1: beside it and not on top
        // of it.
        EXPECT_NEAR(Distance(arrival->position(), buses.front()->transform()->position()), 2.0f, 0.1f);
        // The stop's own position is one of the points, so a trigger around the stop itself would
        // be at distance 0 and fail the test too.
        std::vector<Vector3> points{arrival->position(), buses.front()->transform()->position()};
        for (const char* pose : s.poses) {
            GameObject* go = level.Find(pose);
            ASSERT_NE(go, nullptr) << pose;
            points.push_back(go->transform()->position());
        }
        for (const Vector3& p : points) {
            for (GameObject* go : level.objects()) {
                for (Collider* c : go->GetComponents<Collider>()) {
                    Vector3 lo, hi;
                    if (!c->isTrigger() || !c->GetWorldBounds(lo, hi)) continue;
                    if (go->GetComponentInParent<MoveObjectController>() != nullptr) continue;  // reach zones
                    // The 10 m hold for every point in the list, inside poses included, so a new
                    // trigger near the house or the restaurant can fail here even if it is far
                    // from the bus stop.
                    EXPECT_GE(DistanceToBox(p, lo, hi), 10.0f) << go->name << " near " << p.x << ", " << p.z;
                }
            }
        }
    }
}
