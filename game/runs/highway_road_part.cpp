/*
 * Attaches the next road piece at one of this piece's anchors and later dresses the placed piece
 * with its gantry and finish objects. The two steps are separate calls from HighwayCreator, with
 * the traffic setup in between. A piece that cannot be placed is reported as null, which ends the
 * road.
 */
#include "game/runs/highway_road_part.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/ui/world_text.h"
#include "game/runs/highway_creator.h"
#include "game/runs/highway_manager.h"

namespace game {
using namespace engine;

// With anchors Straight, ExitLane, Straight, asking for Straight gives 2, ExitLane gives 1, and
// Thirtydegreerotation, which has no anchor, falls back to 0.
int HighwayRoadPart::AnchorFor(RoadType type) const {
    if (spawnRoads.empty()) return -1;
    int found = 0;
    for (size_t i = 0; i < spawnRoads.size(); ++i)
        if (spawnRoads[i].type == type) found = static_cast<int>(i);
    return found;
}

HighwayRoadPart* HighwayRoadPart::SpawnRoad(const HighwayRoad& roadVariable) {
    const int anchor = AnchorFor(roadVariable.roadType);
    if (anchor < 0) {
        Debug::LogWarning("Highway: road part '" + gameObject()->name +
                          "' has no anchors; the road ends here");
        return nullptr;
    }
    const RoadSpawn& spawn = spawnRoads[static_cast<size_t>(anchor)];
    Transform* at = spawn.roadTransform.get();
    if (!spawn.roadPart || at == nullptr) {
        Debug::LogWarning("Highway: anchor " + std::to_string(anchor) + " of road part '" +
                          gameObject()->name + "' has no " + (at == nullptr ? "transform" : "template") +
                          "; the road ends here");
        return nullptr;
    }
    HighwayCreator* creator = HighwayCreator::instance.get();
    Transform* parent = creator != nullptr ? creator->mainRoadParent.get() : nullptr;
    // Posed at the anchor's world pose after parenting, so the parent's own pose does not shift it.
    GameObject* copy = Instantiate(spawn.roadPart, at->position(), at->rotation(), parent, "RoadPart");
    copy->transform()->SetPosition(at->position());
    copy->transform()->SetRotation(at->rotation());
    // The copy needs its own part, since the next entry is placed from that part's anchors.
    auto* part = copy->GetComponent<HighwayRoadPart>();
    if (part == nullptr) {
        Debug::LogWarning("Highway: the template at anchor " + std::to_string(anchor) + " of '" +
                          gameObject()->name + "' has no HighwayRoadPart; the road ends here");
        return nullptr;
    }
    // This call is what moves the creator's spawnedID on. It comes after the last check, so a
    // failed placement is never counted.
    if (creator != nullptr) creator->AddRoad(part);
    return part;
}

void HighwayRoadPart::ModifyRoad(int signBridge, bool finishedValue, RoadType isRoad) {
    // The type is the layout entry's, not that of the piece actually placed, so an entry that fell
    // back to anchor 0 still comes through here; the null checks cover a piece without finish
    // objects. The finish flag on any other road type has no effect.
    if (isRoad == RoadType::ExitLane && finishedValue) {
        if (GameObject* go = normalColliders.get()) go->SetActive(false);
        if (GameObject* go = finishLaneObjects.get()) go->SetActive(true);
        HighwayManager* manager = HighwayManager::instance.get();
        WorldText* label = finishMapText.get();
        if (manager == nullptr || label == nullptr)
            Debug::LogWarning(std::string("Highway: the finish piece '") + gameObject()->name + "' has no " +
                              (label == nullptr ? "sign text" : "HighwayManager") +
                              "; the exit sign stays blank");
        else
            label->SetText(manager->mapName);
    }
    // -1 is the normal "no gantry" value and passes silently; other bad indices are logged below.
    if (signBridge == -1) return;
    if (signBridge < 0 || signBridge >= static_cast<int>(signBridges.size()) ||
        signBridges[static_cast<size_t>(signBridge)].get() == nullptr) {
        Debug::LogWarning("Highway: road part '" + gameObject()->name + "' has no gantry " +
                          std::to_string(signBridge) + " (it has " + std::to_string(signBridges.size()) +
                          "); none shown");
        return;
    }
    signBridges[static_cast<size_t>(signBridge)]->SetActive(true);
}

}  // namespace game
