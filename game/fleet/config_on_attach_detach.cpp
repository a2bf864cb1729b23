/*
 * Follows coupling by polling: Update compares the controller's coupled trailer with the one seen
 * last frame, and a difference sends both wheel lists through Retune. Start must fill the lists
 * first, since Retune rebuilds only the trailer's and relies on the tractor's being there.
 */
#include "game/fleet/config_on_attach_detach.h"

#include "engine/core/game_object.h"
#include "engine/physics/wheel_collider.h"
#include "engine/vehicle/trailer.h"
#include "engine/vehicle/vehicle_controller.h"

namespace game {
using namespace engine;

namespace {
// The wheels are held as Refs, so one destroyed later reads null and Retune can pass over it.
std::vector<Ref<WheelCollider>> WheelsUnder(const GameObject& go) {
    std::vector<Ref<WheelCollider>> out;
    for (WheelCollider* w : go.GetComponentsInChildren<WheelCollider>()) out.emplace_back(w);
    return out;
}
}  // namespace

void ConfigOnAttachDetach::Start() {
    carController = GetComponent<VehicleController>();
    // A hidden trailer still under the tractor (a showroom copy) is inactive and not counted.
    truckWheelColliders = WheelsUnder(*gameObject());
    if (VehicleController* vc = carController.get())
        if (Trailer* t = vc->attachedTrailer()) trailerWheelColliders = WheelsUnder(*t->gameObject());
}

void ConfigOnAttachDetach::Update() {
    VehicleController* vc = carController.get();
    Trailer* attached = vc != nullptr ? vc->attachedTrailer() : nullptr;
    const ObjectId id = attached != nullptr ? attached->id() : ObjectId{};
    // An empty id means no trailer. If one is coupled on the first frame, its id differs from the
    // initial empty one and the attached values go in; while it stays coupled the ids match and
    // nothing is written.
    if (!(id == lastTrailerId_)) Retune(attached);
    lastTrailerId_ = id;
    oldTrailer = attached;
}

void ConfigOnAttachDetach::Retune(Trailer* attached) {
    // An uncoupling keeps the last trailer's list, so its wheels go back to the detached values too.
    if (attached != nullptr) trailerWheelColliders = WheelsUnder(*attached->gameObject());
    const float spring = attached != nullptr ? suspensionSpring_Attached : suspensionSpring_Detached;
    const float damper = attached != nullptr ? suspensionDamp_Attached : suspensionDamp_Detached;
    for (auto* list : {&truckWheelColliders, &trailerWheelColliders}) {
        for (const Ref<WheelCollider>& ref : *list) {
            WheelCollider* w = ref.get();
            if (w == nullptr) continue;
            w->suspensionSpring.spring = spring;
            w->suspensionSpring.damper = damper;
        }
    }
}

}  // namespace game
