#pragma once
// GamePauseMenuManager: the pause menu of the drive scenes (the highway and the destination maps).
// OpenPausePanel stops the game (time scale 0); FunctionButtons are its buttons: 0 resume, 1 restart
// (a destination map again through its loading scene 16, any other scene through 8), 2 home (the
// business zone), 3 the settings panel, 4 back from it; each way out sets the time scale back to 1.
// RetryCar, the HUD's unflip button, rights the scene's vehicle with an upward push, at most once
// every 2 s of running time.
//
// Once a destination map's delivery is paid, restarting would drive and pay it again: restart then
// does nothing.
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace game {

class GamePauseMenuManager : public engine::Behaviour {
public:
    static constexpr float kUnflipCooldown = 2.0f;    // seconds
    static constexpr float kUnflipForce = 500000.0f;  // newtons, for one physics step

    engine::Ref<engine::GameObject> pausePanel;
    engine::Ref<engine::GameObject> settingsPanel;
    float restTime = 0.0f;  // seconds until the unflip button works again

    void OpenPausePanel();
    void FunctionButtons(int id);
    void RetryCar();

    void Update() override;
};

// Every scene starts at time scale 1: a button that leaves a scene while it is paused (the time-out's
// Go home, the pay-out's Home) would otherwise start the next one frozen.
class TimeScaleReset : public engine::EngineModule {
public:
    void OnSceneUnloading(int oldIndex) override;
};

}  // namespace game
