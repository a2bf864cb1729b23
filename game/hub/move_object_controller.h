#pragma once
// Openable furniture: a chest of drawers or a cupboard whose parts (drawers, doors) the player opens
// and closes by looking at them and pressing the action key.
//
// MoveableObject: on each movable part (and on the furniture's root when it opens its own part at
// start); the part's open state is the animator bool "isOpen_Obj_" + objectNumber.
//
// MoveObjectController: on the furniture's root, with its Animator (a layer per part) and a trigger
// zone that counts the "Player" colliders inside. While the player is in the zone, every frame a ray
// of `reachRange` metres from the centre of the main camera's view, through the layer
// "InteractRaycast" only, looks for one of this furniture's parts (the hit object or up to five of its
// ancestors must be the root; a hit without a part of its own takes the root's). On the part, the
// release of E (or the hand button's flag) plays the door sound, clears the flag, switches the
// animator on and flips the part's bool. The animator is off until the first use, so the parts rest
// as built.
//
// With `startTraining` the furniture opens the root's own part once at start and then stops reacting
// for the rest of the scene (a cupboard that stands open).
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/gui.h"
#include "game/hub/player_zone.h"

namespace engine {
class Animator;
class Camera;
class Collider;
class GameObject;
}  // namespace engine

namespace game {

// The layer the furniture's parts stand on; the game names it "InteractRaycast" at start
// (InstallEngineModules), and the controller finds it by that name.
inline constexpr int kInteractRaycastLayer = 8;

class MoveableObject : public engine::Behaviour {
public:
    int objectNumber = 1;
};

class MoveObjectController : public engine::Behaviour {
public:
    static constexpr const char* animBoolName = "isOpen_Obj_";
    static constexpr const char* kLayerName = "InteractRaycast";
    static constexpr int kMaxDepth = 5;  // ancestors above the hit object that may be the root

    float reachRange = 1.8f;  // metres
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::Camera> fpsCam;
    engine::Ref<engine::GameObject> player;
    bool playerEntered = false;
    bool showInteractMsg = false;
    engine::GUIStyle guiStyle;
    std::string msg;
    int rayLayerMask = 0;
    bool startTraining = false;
    engine::Vector3 rayOrigin{0.0f};

    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    // Toggles the root's own part and switches this controller off for good.
    void ChangeState();
    // Whether `hit` belongs to this furniture; `part` gets the part that was hit (or the root's when
    // the hit object has none), else stays as it was.
    bool isEqualToParent(engine::Collider* hit, MoveableObject*& part) const;
    // The prompt for a part in either state: nothing is written on the furniture.
    std::string getGuiMsg(bool isOpen) const;

    // The bool of part `objectNumber`.
    static std::string PartBool(int objectNumber);

private:
    bool FindCamera();
    PlayerZoneCount zone_;
};

}  // namespace game
