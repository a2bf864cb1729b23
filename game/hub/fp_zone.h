#pragma once
// The parking of a walking zone. FPZone (one per zone, static instance) holds the zone's ParkZone
// spots in their fixed order and parks copies of the company's owned dealer trucks ("VehicleBuyed" +
// n) on them when the player arrives: SpawnCars, called by the zone arrival; SpawnCar parks one truck
// just bought. A copy stands with its controls off until the walk-and-drive switch takes it.
//
// The spots' `full` marks live as long as the scene and are rebuilt on every arrival that parks.
// Pickups, big trucks, trucks out on a worker's job and the office's parking capacity play no part
// here: the lot shows the owned trucks, as many as it has spots, in catalogue order. The private car
// (truck 9) is never parked.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// One parking spot: 4 x 12 m on the ground, its vehicle standing at `parkTransform` facing along it.
class ParkZone : public engine::Behaviour {
public:
    bool full = false;
    engine::Ref<engine::Transform> parkTransform;
};

class FPZone : public engine::Behaviour {
public:
    static inline engine::Ref<FPZone> instance;
    // The truck id that is never parked: the private car.
    static constexpr int kPrivateCar = 9;

    std::vector<engine::Ref<ParkZone>> parkZones;
    std::vector<engine::Ref<engine::GameObject>> carsModels;
    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<engine::GameObject> cameraObject;
    engine::Ref<engine::AudioSource> soundSource;
    std::shared_ptr<const engine::AudioClip> engineSound;
    std::vector<engine::Ref<engine::GameObject>> spawnedCars;  // the parked copies, in parking order
    int activeID = 0;
    engine::Ref<engine::GameObject> activeCar;

    void Awake() override;

    // Parks every owned truck but `changeID` (when `isChange`: the one the player drives in).
    void SpawnCars(bool isChange, int changeID);
    // Parks truck `id` on the first free spot, its controls as the template has them; nothing when
    // every spot is full or `id` is no truck of the catalogue (logged).
    void SpawnCar(int id);
    // Removes every parked copy, frees the spots and parks the fleet again.
    void ClearSpawnedCars();
    // Removes every parked copy, leaving the spots marked full.
    void ClearCars();
    // In 2 s, `carObject` takes the place of the parked copy at list position `id`.
    void ChangeSpawnedCar(engine::GameObject* carObject, int id);
    void VerifyChangeCar();
    // The engine starting, once (a hub car being entered).
    void PlayEngineSound();

private:
    ParkZone* FreeSpot() const;
    engine::GameObject* Park(int id, ParkZone& spot);
};

}  // namespace game
