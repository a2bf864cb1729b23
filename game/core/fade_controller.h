#pragma once
// FadeController: the screen fade of a scene. A caller puts its own event in `completedFadeEvent`
// and calls OpenFade; one second later, behind a dark screen, the fade runs that event, whose handler
// loads a scene or calls CloseFade.
//
// One completion is pending at a time: a second OpenFade within the second replaces the event and
// restarts the second, so the event runs once and the last caller wins. A CloseFade followed by an
// OpenFade never hides the overlay under the new darkening. The dark overlay catches pointer input.
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace game {

class FadeController : public engine::Behaviour {
public:
    static inline engine::Ref<FadeController> instance;

    engine::Ref<engine::Animator> animator;  // triggers "Open" (darken) and "Close" (clear)
    engine::Event<> completedFadeEvent;
    bool defaultOut = false;  // the scene opens dark and clears at its first frame
    engine::Ref<engine::Image> overlay;

    void Awake() override;
    void Start() override;
    void OpenFade();
    void CloseFade();
    void OpenedFade();
    void ClosedFade();
};

}  // namespace game
