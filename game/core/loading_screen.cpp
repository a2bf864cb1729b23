/*
 * Loads the scene whose index is in the save, at once or after a three-second wait, and moves a
 * bar meanwhile. The index goes through SafeTarget before the coroutine starts, so a bad one leads
 * to scene 0.
 */
#include "game/core/loading_screen.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"

namespace game {
using namespace engine;

void LoadingScreen::Start() {
    if (isWait) {
        Invoke(&LoadingScreen::GoLevel, 3.0f);
    } else {
        GoLevel();
    }
}

int LoadingScreen::SafeTarget(int stored) {
    Engine* e = Engine::current();
    // Only the game's own scenes: a damaged or foreign key must not strand the player in a demo.
    if (IsLoadingScene(stored) || IsDemoScene(stored) || e == nullptr || !e->HasScene(stored)) {
        Debug::LogError("loading: build index " + std::to_string(stored) +
                        " is not a scene to load; loading scene 0");
        return 0;
    }
    return stored;
}

void LoadingScreen::GoLevel() {
    LoadLevel(SaveStore::GetInt(isHighway ? keys::kMissionMapGoScene : keys::kLoadedLevel));
}

void LoadingScreen::LoadLevel(int levelName) {
    StartCoroutine(LoadAsync(SafeTarget(levelName)));
}

Routine LoadingScreen::LoadAsync(int level) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(level);
    if (!op) co_return;
    while (!op->isDone) {
        // Progress is scaled so that 0.9 fills the bar; 0.45 gives half.
        if (Image* bar = slider.get()) bar->SetFillAmount(op->progress / 0.9f);
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, op->progress);
        // to_chars writes no terminating zero, so the string is built from the end pointer it
        // returns.
        Debug::Log(std::string(buf, r.ptr));
        // Gives control back until the next frame, so the load can advance between checks.
        co_await NextFrame{};
    }
}

}  // namespace game
