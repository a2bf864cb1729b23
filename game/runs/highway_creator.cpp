/*
 * Lays the active layout's pieces end to end, then hands the road to the traffic, then applies
 * signs and finish flags. spawnedID is both the next layout entry and the loop's progress:
 * HighwayRoadPart::SpawnRoad advances it by calling back into AddRoad.
 */
#include "game/runs/highway_creator.h"

#include <string>

#include "engine/core/debug.h"
#include "game/core/scene_singleton.h"
#include "game/runs/highway_traffic.h"

namespace game {
using namespace engine;

void HighwayCreator::Awake() {
    TakeInstance(instance, this);
}

// Goes through the shared instances, so static callers such as HighwayTraffic::SpawnTraffic need
// no creator of their own; a scene lacking either instance gives null too.
const HighwayLevel* HighwayCreator::ActiveLevel() {
    HighwayLevels* levels = HighwayLevels::instance.get();
    HighwayCreator* creator = instance.get();
    if (levels == nullptr || creator == nullptr) return nullptr;
    const int a = creator->activeHighway;
    if (a < 0 || a >= static_cast<int>(levels->levels.size())) return nullptr;
    return &levels->levels[static_cast<size_t>(a)];
}

void HighwayCreator::SpawnRoad() {
    // A duplicate creator that is not the shared instance gets no level and so builds nothing.
    const HighwayLevel* level = instance.get() == this ? ActiveLevel() : nullptr;
    HighwayRoadPart* previous = startRoad.get();
    if (level == nullptr || previous == nullptr) {
        Debug::LogWarning(std::string("Highway: no ") +
                          (level == nullptr ? "layout " + std::to_string(activeHighway) : "start part") +
                          " to build; the road is not built");
        return;
    }
    // A loop rather than the chain of nested calls: every piece first to last, each at the anchor of
    // the piece before it. A piece that cannot be placed ends the road there.
    while (spawnedID < static_cast<int>(level->roads.size())) {
        HighwayRoadPart* placed = previous->SpawnRoad(level->roads[static_cast<size_t>(spawnedID)]);
        if (placed == nullptr) break;
        previous = placed;
    }
    if (HighwayTraffic* traffic = HighwayTraffic::instance.get())
        traffic->SetupWaypoints();
    else
        Debug::LogWarning("Highway: the scene has no HighwayTraffic; the road has no traffic");
    Debug::Log("Tüm Yollar Oluşturuldu!" + std::to_string(spawnedID));
    // Counts down without wrapping below zero: three pieces give i = 2, 1, 0, and an empty list
    // gives no pass. Each entry adds one piece, so spawnedRoads[i] belongs to roads[i].
    for (size_t i = spawnedRoads.size(); i-- > 0;) {
        HighwayRoadPart* part = spawnedRoads[i].get();
        if (part == nullptr) continue;
        const HighwayRoad& road = level->roads[i];
        part->ModifyRoad(road.signValue, road.isFinished, road.roadType);
    }
}

void HighwayCreator::AddRoad(HighwayRoadPart* hrpObject) {
    spawnedRoads.emplace_back(hrpObject);
    ++spawnedID;
}

}  // namespace game
