// The walking hub's prefabs: the walking player, what the look ray can act on, the showroom's door,
// the way back from the places the zones lead to and the barrier arms.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/hub/back_to_zone.h"
#include "game/hub/car_barricade.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/player_code.h"
#include "game/hub/sell_area_entrance.h"
#include "game/hub/walking_player.h"
#include "game/scenes/prefab_registry.h"

namespace game {
using namespace engine;

void RegisterHubPrefabs(PrefabRegistry& r) {
    // The walking player standing on its position, facing along its rotation.
    r.Add("WalkingPlayer", [](PrefabContext& ctx) { MakeWalkingPlayer(ctx.object()); }).Dynamic();

    // Something the look ray acts on: an invisible solid box with the tag that says what it is (put
    // it where the player looks: a door's face, a board, a counter).
    r.Add("LookTarget",
          [](PrefabContext& ctx) {
              ctx.object().SetTag(ctx.String("tag"));
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
          })
        .String("tag")
        .Required()
        .OneOf({"HouseDoor", "OutDoor", "DoorHouse", "RestaurantDoor", "RestaurantOutDoor", "BusStop", "Bed",
                "OfficeZone", "Car", "Depo", "LodDoor", "Food", "Kiosk"})
        .Vector("size", Vector3(1.0f))
        .Vector("center");

    // The showroom's door: a trigger that takes the walking player into the showroom, once.
    r.Add("SellAreaEntrance",
          [](PrefabContext& ctx) {
              auto* box = ctx.object().AddComponent<BoxCollider>();
              box->SetSize(ctx.Vector("size"));
              box->SetCenter(ctx.Vector("center"));
              box->SetIsTrigger(true);
              ctx.object().AddComponent<SellAreaEntrance>();
          })
        .Vector("size", Vector3(1.0f))
        .Vector("center")
        .Dynamic();

    // The way back to a walking zone, with the arrival flag it stores; the scene's Back button calls it.
    r.Add("BackToZone",
          [](PrefabContext& ctx) {
              auto* back = ctx.object().AddComponent<BackToZone>();
              back->flag = ctx.String("flag");
              back->scene = ctx.Int("scene");
          })
        .String("flag")
        .Required()
        .OneOf({"GarageSell", "GarageHome"})
        .Int("scene", 9)
        .Range(1, 13)
        .Dynamic();

    // A barrier arm across a lane: it stands at the post, the arm reaching 6 m along +X; locked, it
    // never opens (a destination map unlocks the finish it chose).
    r.Add("Barrier",
          [](PrefabContext& ctx) {
              CarBarricade* arm = MakeBarrier(ctx.object());
              arm->targetRotation = ctx.Number("targetRotation");
              arm->rotationTime = ctx.Number("rotationTime");
              arm->isLocked = ctx.Bool("isLocked");
          })
        .Number("targetRotation", 90.0f)
        .Range(-180.0f, 180.0f)
        .Number("rotationTime", 1.0f)
        .Range(0.0f, 600.0f)
        .Bool("isLocked", false)
        .Dynamic();
}

}  // namespace game
