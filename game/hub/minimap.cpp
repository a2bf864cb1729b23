#include "game/hub/minimap.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

void MinimapManager::Awake() {
    TakeInstance(instance, this);
}

void MinimapManager::LateUpdate() {
    Camera* cam = minimapCamera.get();
    if (cam == nullptr) return;
    // The first frame draws, so the picture is never an empty texture.
    const bool draw = renderEvery <= 1 || frames_++ % renderEvery == 0;
    // A frame that draws nothing and clears nothing leaves the last picture in the texture.
    cam->cullingMask = draw ? drawnLayers : 0;
    cam->clearFlags = draw ? CameraClearFlags::SolidColor : CameraClearFlags::Nothing;
}

void MinimapManager::OpenMiniMap() {
    if (GameObject* ui = minimapUI.get()) ui->SetActive(true);
}

void MinimapManager::CloseMiniMap() {
    if (GameObject* ui = minimapUI.get()) ui->SetActive(false);
}

void SmoothFollowMiniMap::LateUpdate() {
    Transform* target = player.get();
    if (target == nullptr) return;
    const Vector3 at = target->position();
    Transform* self = transform();
    self->SetPosition({at.x, self->position().y, at.z});
    self->SetRotation(quat::Euler(90.0f, quat::EulerAngles(target->rotation()).y, 0.0f));
}

void StayInsideMiniMap::Update() {
    Transform* parent = transform()->parent();
    if (parent == nullptr) return;
    TempV3 = parent->position();
    TempV3.y = transform()->position().y;
    transform()->SetPosition(TempV3);
}

void StayInsideMiniMap::LateUpdate() {
    Transform* cam = MinimapCam.get();
    if (cam == nullptr) {
        Debug::LogOnce("hub.StayInsideMiniMap.noCamera", LogLevel::Warning,
                       "StayInsideMiniMap: an icon has no minimap camera; it is not held inside the map");
        return;
    }
    // The camera's world position: it may hang under a rig, so its local position would be wrong.
    Vector3 centre = cam->position();
    centre.y -= kBelowCamera;
    const Vector3 at = transform()->position();
    const float d = vec3::Distance(centre, at);
    if (d > MinimapSize && MinimapSize >= 0.0f)
        transform()->SetPosition(centre + (at - centre) * (MinimapSize / d));
}

}  // namespace game
