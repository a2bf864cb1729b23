#pragma once
// DoorController: a door of a walking zone with three states and an optional key. On the door's root
// (tagged "LodDoor"), which also carries the clip player with "Door_Open", "Door_Close" and,
// optionally, "Door_Jam", the solid collider that blocks the doorway and a trigger zone around it.
//
// A press (E while the player stands in the zone, the hand button, or the walking player's look at
// the door calling DoorEvent) plays the door sound, clears the hand button's flag, flips
// `doorOpened` (the prompt's open/close word reads it) and steps the state:
//   Closed, idle: opens, unless it needs a key the player lacks: then it rattles ("Door_Jam") and
//     is Jammed.  Opened, idle: closes.  Jammed: opens once the key is held, else rattles again.
//   While a clip plays nothing moves, so the press that starts a door opening can't close it.
// A door takes at most one press a frame, so the look and the zone acting on the same E give one
// sound and one step.
//
// Every frame: the portal (when there is one) is open unless the door is Closed; while the player is
// in the zone the blocking collider is on unless the door is Opened. The zone counts colliders tagged
// "Player" going in and out. State and key are never saved: every scene starts Closed, keyless.
//
// KeyController: a door's key lying in the zone. The first "Player" collider to walk into its trigger
// gives the door its key, shows the HUD's key message ("Key Acquired", kept on screen) and hides the
// key.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/hub/player_zone.h"

namespace engine {
class Animation;
class BoxCollider;
class Collider;
class GameObject;
class OcclusionPortal;
class Text;
}  // namespace engine

namespace game {

class DoorController : public engine::Behaviour {
public:
    enum DoorState : int { Closed = 0, Opened = 1, Jammed = 2 };
    static constexpr const char* kOpenClip = "Door_Open";
    static constexpr const char* kCloseClip = "Door_Close";
    static constexpr const char* kJamClip = "Door_Jam";

    bool keyNeeded = false;
    bool gotKey = false;
    engine::Ref<engine::GameObject> keyObject;
    bool playerInZone = false;
    bool doorOpened = false;
    engine::Ref<engine::Animation> doorAnim;
    engine::Ref<engine::BoxCollider> doorCollider;
    engine::Ref<engine::OcclusionPortal> op;
    DoorState doorState = Closed;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // One press on the door (the walking player's look-and-act calls it).
    void DoorEvent();

private:
    bool Idle() const;
    void PlayClip(const char* name);
    void PlayJam();
    PlayerZoneCount zone_;
    int64_t lastPressFrame_ = -1;
};

class KeyController : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider> keyCollider;
    engine::Ref<engine::Text> txtToDisplay;
    engine::Ref<DoorController> DC;

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
