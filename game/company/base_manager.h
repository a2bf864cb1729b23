#pragma once
// The company base of the business zone: the buildings bought in the office (each stands on its plot
// once owned and unlocks the cargo category of its id) and the perimeter fence with its three levels.
//
// BaseManager (one per scene, static `instance`) sells them. A purchase pays from the wallet, plays
// the purchase sound, stores "BaseBuilding" + id = 1 or "BaseFenceLevel", has the map and cargo
// catalogues recount what the depot may offer, and shows the new building (or the raised fence)
// through its showcase camera for kShowcaseSeconds in place of the office view; the end of each
// showcase reports the tutorial's step. The office's rows (BaseUIObject) call BuyBuilding and BuyFence.
//
// A purchase that cannot happen changes nothing and charges nothing: too little money, an unknown
// building id (logged once), a building already owned, the fence already at its top level.
#include <deque>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

// One building as the scene holds it: the object on its plot (hidden until owned), its showcase
// camera (inactive, not the main camera), and its price.
struct BaseBuilding {
    engine::Ref<engine::GameObject> buildingObject;
    engine::Ref<engine::GameObject> buildingCamera;
    int price = 0;
};

// One section of the fence: one object per fence level (index = level), exactly one shown.
class FenceMain : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> fences;

    // Hides every level's object, then shows level `id` (none for an id the section lacks).
    void CheckFence(int id);
};

// A building plot of the level: which building stands there, the building's object and the plot's
// showcase camera. Scene data for the office's set-up; it does nothing itself.
class BasePlot : public engine::Behaviour {
public:
    int id = 0;
    engine::Ref<engine::GameObject> building;
    engine::Ref<engine::GameObject> showcaseCamera;
};

class BaseManager : public engine::Behaviour {
public:
    static inline engine::Ref<BaseManager> instance;
    static constexpr float kShowcaseSeconds = 2.0f;
    static constexpr int kTopFenceLevel = 2;

    std::vector<BaseBuilding> baseBuildings;  // index = building id = cargo category
    engine::Ref<engine::GameObject> activeCamera;
    engine::Ref<engine::GameObject> officeObject;  // the office view, hidden while a showcase shows
    engine::Ref<engine::GameObject> fenceCamera;
    int fenceLevel = 0;
    std::vector<engine::Ref<FenceMain>> fences;
    std::vector<int> fenceCost;  // entry n raises the fence from level n to n + 1

    void Awake() override;
    void Start() override;

    void BuyBuilding(int id);
    void BuyFence();
    // Ends the oldest running showcase (a delayed call kShowcaseSeconds after its purchase).
    void CameraClose();
    void InfoPanel(int) {}

    // "BaseFenceLevel" as the base uses it: a stored value outside 0..kTopFenceLevel is clamped
    // (logged once), so a damaged save neither breaks the fence nor sells a level twice.
    static int StoredFenceLevel();
    static bool Owned(int id);

private:
    void ShowFence();
    void StartShowcase(engine::GameObject* camera);
    // The cameras of the showcases still running, oldest first; each purchase ends its own.
    std::deque<engine::Ref<engine::GameObject>> showcases_;
};

}  // namespace game
