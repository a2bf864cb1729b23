#pragma once
// LoadingScreen: the loading scenes 8, 15 and 16. It loads the build index stored in "LoadedLevel"
// (or in "MissionMapGoScene" when `isHighway`) in the background, showing progress / 0.9 on its bar.
// With `isWait` it waits 3 s first and reads the key only then, so a write during the wait counts.
// A target that is not one of the game's own scenes (outside the scene list, a demo, another loading
// scene) loads the start scene instead, with a log line.
#include "engine/core/component.h"

namespace engine {
class Image;
}

namespace game {

class LoadingScreen : public engine::Behaviour {
public:
    engine::Ref<engine::Image> slider;
    bool isWait = false;
    bool isHighway = false;

    void Start() override;
    void LoadLevel(int levelName);
    void GoLevel();
    // The scene the key names, or 0 when it names nothing loadable.
    static int SafeTarget(int stored);

private:
    engine::Routine LoadAsync(int level);
};

}  // namespace game
