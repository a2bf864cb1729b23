/*
 * Stitches the lanes of the placed pieces into one node list per lane, links the nodes and puts
 * cars on them. Each stage calls the next, from SetupWaypoints through SetupWaypointQueue and
 * WayPointCheck to SpawnTraffic, and all of them share roadWaypoints. The order matters: the cars
 * take their first target from links that must already exist.
 */
#include "game/runs/highway_traffic.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "game/core/scene_singleton.h"
#include "game/hub/car_ai_script.h"
#include "game/runs/highway_creator.h"

namespace game {
using namespace engine;

void HighwayTraffic::Awake() {
    TakeInstance(instance, this);
}

// Meant to run once per road: nodes are appended to roadWaypoints, so another run would list every
// node again and give it another box.
void HighwayTraffic::SetupWaypoints() {
    HighwayCreator* creator = HighwayCreator::instance.get();
    if (creator == nullptr || creator->spawnedRoads.empty() || creator->spawnedRoads[0].get() == nullptr) {
        Debug::LogWarning("Highway: no placed road pieces; the road has no lanes");
        return;
    }
    // The first placed piece sets the lane count for the whole road; extra lanes on later pieces
    // are not read.
    const size_t lanes = creator->spawnedRoads[0]->trafficWaypoints.size();
    // At least kTrafficLanes entries exist even when the pieces have fewer lanes; the surplus
    // lanes stay empty and CarPoint turns their cars away.
    if (roadWaypoints.size() < std::max<size_t>(lanes, kTrafficLanes))
        roadWaypoints.resize(std::max<size_t>(lanes, kTrafficLanes));
    bool shortPieceLogged = false;
    bool bareNodeLogged = false;
    for (size_t lane = 0; lane < lanes; ++lane) {
        // Walking the pieces in placing order inside each lane is what makes the nodes run in
        // driving order across piece borders.
        for (const Ref<HighwayRoadPart>& pieceRef : creator->spawnedRoads) {
            HighwayRoadPart* piece = pieceRef.get();
            if (piece == nullptr) continue;
            if (lane >= piece->trafficWaypoints.size()) {
                if (!shortPieceLogged)
                    Debug::LogWarning("Highway: road piece '" + piece->gameObject()->name + "' has " +
                                      std::to_string(piece->trafficWaypoints.size()) + " lanes, the road " +
                                      std::to_string(lanes) + "; its missing lanes are skipped");
                shortPieceLogged = true;
                // The lane goes on with the next piece that has it, so WayPointCheck links
                // straight across the gap.
                continue;
            }
            for (const Ref<Transform>& t : piece->trafficWaypoints[lane].waypoints) {
                Transform* node = t.get();
                auto* script = node != nullptr ? node->gameObject()->GetComponent<WayPointScript>() : nullptr;
                if (script == nullptr) {
                    if (!bareNodeLogged)
                        Debug::LogWarning("Highway: a lane node of '" + piece->gameObject()->name +
                                          "' has no WayPointScript; it is left out of its lane");
                    bareNodeLogged = true;
                    continue;
                }
                roadWaypoints[lane].points.emplace_back(script);
                script->wayPointID = static_cast<int>(lane);
            }
        }
    }
    SetupWaypointQueue();
}

void HighwayTraffic::SetupWaypointQueue() {
    for (HighwayRoads& road : roadWaypoints)
        for (const Ref<WayPointScript>& ref : road.points) {
            WayPointScript* point = ref.get();
            if (point == nullptr) continue;
            // A box the cars' sensors meet; the node's own sphere stays as it is.
            auto* box = point->gameObject()->AddComponent<BoxCollider>();
            box->SetIsTrigger(true);
            point->started = true;
            point->gameObject()->SetTag(kWaypointTag);
        }
    WayPointCheck();
}

// The last node of a lane gets no link here. Writing i + 1 < size also keeps an empty lane out of
// the loop, where size - 1 would wrap round.
void HighwayTraffic::WayPointCheck() {
    for (HighwayRoads& road : roadWaypoints)
        for (size_t i = 0; i + 1 < road.points.size(); ++i)
            if (WayPointScript* point = road.points[i].get()) point->nextPoint = road.points[i + 1];
    SpawnTraffic(0);
}

// Spacing counts nodes. The remainder is taken before kFirstNode is added, so the sum can still
// pass the end of the lane. With 50 nodes and spacing 20, car 1 gets 20 + 10 = 30, car 2 gets 40 +
// 10 = 50 and is refused, and car 3 wraps to 10 + 10 = 20. A lane of 10 nodes or fewer takes no
// car.
int HighwayTraffic::CarPoint(int car, int spacing, int pointCount) {
    if (pointCount <= 0) return -1;
    // The product is formed in 64 bits so that a large car number cannot overflow before the
    // remainder is taken.
    const int w = static_cast<int>((static_cast<long long>(car) * spacing) % pointCount) + kFirstNode;
    return w < pointCount ? w : -1;
}

// waypointType is the first lane to fill; the lanes from there up to kTrafficLanes - 1 follow, so
// 0 fills all three.
void HighwayTraffic::SpawnTraffic(int waypointType) {
    for (int lane = waypointType; lane < kTrafficLanes; ++lane) {
        if (lane >= static_cast<int>(roadWaypoints.size())) break;
        const HighwayLevel* level = HighwayCreator::ActiveLevel();
        const int n = level != nullptr ? level->trafficCarCount : 0;
        if (n <= 0) continue;
        if (cars.empty()) {
            Debug::LogOnce("highway.traffic.noCars", LogLevel::Warning,
                           "Highway: HighwayTraffic has no car templates; the lanes stay empty");
            return;
        }
        const std::vector<Ref<WayPointScript>>& points = roadWaypoints[static_cast<size_t>(lane)].points;
        const int count = static_cast<int>(points.size());
        for (int j = 0; j < n; ++j) {
            const int w = CarPoint(j, Spacing(lane), count);
            if (w < 0) continue;  // the lane is too short for this car
            WayPointScript* point = points[static_cast<size_t>(w)].get();
            const int r = Random::Range(0, static_cast<int>(cars.size()));
            // An empty template slot or a vanished node costs only this one car; the others are
            // still placed.
            if (point == nullptr || !cars[static_cast<size_t>(r)]) continue;
            Transform* at = point->transform();
            GameObject* car = Instantiate(cars[static_cast<size_t>(r)], at->position(), at->rotation(),
                                          nullptr, "HighwayCar");
            auto* ai = car->GetComponent<CarAIScript>();
            if (ai == nullptr) {
                Debug::LogOnce("highway.traffic.noAI", LogLevel::Warning,
                               "Highway: a traffic car template has no CarAIScript; that car is left out");
                // Without a CarAIScript the copy would have nothing to receive its target, so it
                // is removed before it enters spawnedCars.
                Destroy(car);
                continue;
            }
            ai->rayNotWork = true;
            // Its node's link from the start: the trigger would hand it over one step later, and
            // the car's first frame would see no target.
            if (WayPointScript* next = point->nextPoint.get()) ai->point = next;
            spawnedCars.emplace_back(car);
        }
    }
}

}  // namespace game
