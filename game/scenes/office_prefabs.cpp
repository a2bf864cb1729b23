// The office's level pieces: the parking capacity over the lot's bay markings, the private car and
// its manager.
#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "game/company/park_zones.h"
#include "game/company/player_car_manager.h"
#include "game/hub/car_script.h"
#include "game/hub/fp_zone.h"
#include "game/scenes/prefab_registry.h"

namespace game {
using namespace engine;

void RegisterOfficePrefabs(PrefabRegistry& r) {
    // The parking capacity: `spots` are the lot's ParkSpots in zone order; zone n shows the n-th
    // spot's "Marking".
    r.Add("ParkZones",
          [](PrefabContext& ctx) {
              auto* zones = ctx.object().AddComponent<ParkZones>();
              Ref<ParkZones> self(zones);
              ctx.Link("spots", [self](GameObject& go) {
                  if (!self) return;
                  Transform* marking =
                      go.GetComponent<ParkZone>() != nullptr ? go.transform()->Find("Marking") : nullptr;
                  if (marking == nullptr) {
                      Debug::LogError("ParkZones: " + go.name + " is not a ParkSpot with a Marking");
                      return;
                  }
                  self->parkZoneObjects.emplace_back(marking->gameObject());
              });
          })
        .Refs("spots")
        .Dynamic();

    // The private car standing on its bay: hub car 9 as a free body (its drive script off, as on
    // every hub car template), so it stays put but a truck can shove it.
    r.Add("PrivateCar",
          [](PrefabContext& ctx) {
              MakeHubCar(ctx.object(), PlayerCarManager::kCarId);
              if (auto* body = ctx.object().GetComponent<Rigidbody>()) {
                  body->SetIsKinematic(false);
                  body->SetMass(ctx.Number("mass"));
              }
          })
        .Number("mass", 1300.0f)
        .Range(100.0f, 20000.0f)
        .Dynamic();

    // The private car's manager: `car` is the PrivateCar on its bay.
    r.Add("PlayerCarManager",
          [](PrefabContext& ctx) {
              auto* manager = ctx.object().AddComponent<PlayerCarManager>();
              Ref<PlayerCarManager> self(manager);
              ctx.Link("car", [self](GameObject& go) {
                  if (self) self->parentCar = &go;
              });
          })
        .Ref("car")
        .Required()
        .Dynamic();
}

}  // namespace game
