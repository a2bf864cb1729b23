#pragma once
// PlayerCanvasScript: the rule that shows the on-foot HUD, every frame: off while a full-screen panel
// forces it off (`isCanvasDisable`, the kiosk), otherwise on exactly while the walking body is active
// and its walking camera enabled. It also frees the desktop's cursor while a panel covers the walk
// and locks it for looking otherwise (it stays active while the body is away, so the cursor never
// stays locked under the depot board). One per walking scene, on an object of its own.
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {

class PlayerCanvasScript : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerCanvasScript> instance;

    engine::Ref<engine::GameObject> canvasObject;
    engine::Ref<engine::GameObject> playerObject;
    engine::Ref<engine::Camera> playerCam;
    bool isCanvasDisable = false;
    bool lockCursor = true;  // false: a developer scene that needs the pointer for its own panels

    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
