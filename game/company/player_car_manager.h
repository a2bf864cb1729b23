#pragma once
// PlayerCarManager: the private car (vehicle 9) of the walking zone (per-scene singleton). The car
// stands on its bay by the office, hidden until it is owned ("BuyedCar9" 1), a dynamic body a truck
// can shove about. The office (and the showroom) call BuyCarFunction once paid; the office's Put
// back button calls ResetPos; the zone's return from a finished job calls LoadSave, which puts the
// car back where Save last left it (the position only: its rotation is not stored).
//
// When the player drives into the zone in hub car 9 (the same car), HideForVisit keeps the standing
// copy out of sight for that visit, so the car is never there twice.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerCarManager : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerCarManager> instance;
    static constexpr int kCarId = 9;
    static constexpr int kCarPrice = 2500;
    // A stored position farther than this from the bay (metres) is a damaged save.
    static constexpr float kFarthest = 100000.0f;

    engine::Ref<engine::GameObject> parentCar;
    bool buyedCar = false;

    void Awake() override;
    // Shows the car when it is owned (and not hidden for this visit).
    void Start() override;

    // Marks the car owned, stores it and shows it. Takes no money.
    void BuyCarFunction();
    // Puts the owned car back on its bay's anchor, still, and stores that position.
    void ResetPos();
    // Stores the owned car's local position.
    void Save();
    // Moves the owned car to the stored local position, keeping its rotation; a position that is not
    // finite or lies beyond kFarthest puts it on the anchor (logged).
    void LoadSave();
    // Keeps the standing car hidden for the rest of this scene (the player arrives in it).
    void HideForVisit();

    static bool Owned();
    // The stored local position; `ok` false (and the anchor) when it cannot be a place on the map.
    static engine::Vector3 StoredPosition(bool& ok);

private:
    void Show();
    bool hiddenForVisit_ = false;
};

}  // namespace game
