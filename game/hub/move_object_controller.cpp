/*
 * Lets the player open and close furniture parts by looking at them. The trigger callbacks decide
 * whether Update works at all; Update then finds a camera, casts the ray, matches the hit to this
 * furniture and flips that part's animator bool. That bool is the only record of a part being
 * open, so nothing here stores a second copy.
 */
#include "game/hub/move_object_controller.h"

#include "engine/anim/animator.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/sound_manager.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/player_zone.h"

namespace game {
using namespace engine;

// Part 3 gives "isOpen_Obj_3"; the animator needs a bool of exactly that name.
std::string MoveObjectController::PartBool(int objectNumber) {
    std::string name = animBoolName;
    name += std::to_string(objectNumber);
    return name;
}

void MoveObjectController::Start() {
    player = GameObject::FindWithTag("Player");
    fpsCam = Camera::main();
    anim = GetComponent<Animator>();
    if (Animator* a = anim.get()) a->SetEnabled(false);
    const int layer = LayerMask::NameToLayer(kLayerName);
    if (layer < 0) {
        // No such layer: the ray sees nothing rather than a layer picked by accident.
        rayLayerMask = 0;
        Debug::LogOnce(
            "MoveObject.noLayer", LogLevel::Error,
            std::string("furniture: there is no layer '") + kLayerName + "'; its parts can't be reached");
    } else {
        // The ray takes a bit mask, not an index: layer 8 becomes 256.
        rayLayerMask = 1 << layer;
    }
    guiStyle.fontSize = 16;
    guiStyle.fontStyle = FontStyle::Bold;
    guiStyle.textColor = Color::white();
    // This must stay after the animator is switched off above, since ChangeState switches it on
    // again to play the opening.
    if (startTraining) ChangeState();
}

void MoveObjectController::ChangeState() {
    // Whatever is missing, the controller still stops: a furniture set to open at start must never
    // answer later presses.
    MoveableObject* part = GetComponent<MoveableObject>();
    Animator* a = GetComponent<Animator>();
    if (part == nullptr || a == nullptr) {
        Debug::LogOnce("MoveObject.change." + gameObject()->name, LogLevel::Warning,
                       "furniture '" + gameObject()->name + "' has no " +
                           (part == nullptr ? "part" : "animator") + " of its own to open");
    } else {
        std::string b = PartBool(part->objectNumber);
        bool open = a->GetBool(b);
        a->SetEnabled(true);
        a->SetBool(b, !open);
    }
    msg.clear();
    startTraining = false;
    SetEnabled(false);
}

// Keeps the cached camera while it is active and looks up the main one again only when it is gone
// or disabled. The player is looked up afresh at the same time. False means there is still no
// usable view.
bool MoveObjectController::FindCamera() {
    Camera* cam = fpsCam.get();
    if (cam != nullptr && cam->isActiveAndEnabled()) return true;
    player = GameObject::FindWithTag("Player");
    fpsCam = Camera::main();
    cam = fpsCam.get();
    return cam != nullptr && cam->isActiveAndEnabled();
}

void MoveObjectController::Update() {
    if (!playerEntered) return;
    if (!FindCamera()) return;  // no view to look from this frame (the office, a scene change)
    Camera* cam = fpsCam.get();
    // Viewport coordinates run from 0 to 1, so 0.5, 0.5 is the middle of the view at any
    // resolution.
    rayOrigin = cam->ViewportToWorldPoint({0.5f, 0.5f, 0.0f});
    RaycastHit hit;
    if (!Physics::Raycast(rayOrigin, cam->transform()->forward(), hit, reachRange, rayLayerMask)) {
        showInteractMsg = false;
        return;
    }
    MoveableObject* part = nullptr;
    // The second test is needed because a hit can belong to this furniture while neither the hit
    // object nor the root's chain holds a MoveableObject.
    if (!isEqualToParent(hit.collider, part) || part == nullptr) return;
    showInteractMsg = true;
    Animator* a = anim.get();
    if (a == nullptr) {
        Debug::LogOnce("MoveObject.noAnim." + gameObject()->name, LogLevel::Warning,
                       "furniture '" + gameObject()->name + "' has no animator; its parts can't move");
        return;
    }
    std::string b = PartBool(part->objectNumber);
    bool open = a->GetBool(b);
    msg = getGuiMsg(open);
    if (Input::GetKeyUp(KeyCode::E) || HandButtonFunction::equipEvent) {
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundDoor);
        // The flag is static, shared by all controllers. Left set, it would flip the part again on
        // the next frame.
        HandButtonFunction::equipEvent = false;
        a->SetEnabled(true);
        a->SetBool(b, !open);
    }
}

bool MoveObjectController::isEqualToParent(Collider* hit, MoveableObject*& part) const {
    if (hit == nullptr || hit->gameObject() == nullptr) return false;
    GameObject* hitObject = hit->gameObject();
    // Read from the hit object before the climb, so a drawer's own number wins over the root's.
    MoveableObject* own = hitObject->GetComponent<MoveableObject>();
    Transform* t = hitObject->transform();
    // Depth 0 is the hit object itself, so at most six objects are compared: it and five
    // ancestors.
    for (int depth = 0; depth <= kMaxDepth && t != nullptr; ++depth, t = t->parent()) {
        if (t->gameObject() != gameObject()) continue;
        part = own != nullptr ? own : GetComponentInParent<MoveableObject>();
        return true;
    }
    return false;
}

std::string MoveObjectController::getGuiMsg(bool /*isOpen*/) const {
    return "";
}

void MoveObjectController::OnGUI() {
    if (!showInteractMsg) return;
    GUI::Label(Rect{50.0f, static_cast<float>(Screen::height()) - 50.0f, 200.0f, 50.0f}, msg, guiStyle);
}

void MoveObjectController::OnTriggerEnter(Collider* other) {
    playerEntered = zone_.Enter(other);
}

void MoveObjectController::OnTriggerExit(Collider* other) {
    playerEntered = zone_.Exit(other);
    // Update returns at once outside the zone and could not clear this flag, so OnGUI would go on
    // drawing the prompt.
    if (!playerEntered) showInteractMsg = false;
}

}  // namespace game
