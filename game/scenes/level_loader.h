#pragma once
// The level loader: turns a checked LevelFile into the scene's objects, and the scene entries that
// are made of a level file plus an optional code hook.
//
// A level scene loads in this order, all inside the engine's scene build (so no Awake runs until
// the end): the environment (sky, fog, ambient, sun), the object tree, parents first, each object
// named, parented, posed, tagged and built by its prefab; then the references between objects
// (PrefabContext::Link), once the whole tree exists; then the scene's hook, which adds the managers
// and UI and wires them to named level objects; then the static batches. The engine then runs
// Awake in its usual order.
//
//   RegisterLevelScene(engine, kCityZoneScene, "City", "city.json", [](const BuiltLevel& level) {
//       auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
//       clock->sunLigth = level.Require<Light>("Sun");  // logs a load error if the level lacks it
//   });
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/static_batching.h"
#include "game/scenes/level_file.h"

namespace engine {
class Engine;
}

namespace game {

// The objects of one built level, found by path. Valid during the scene build only; hooks keep
// Ref<> handles, never the BuiltLevel.
class BuiltLevel {
public:
    const std::string& file() const { return file_; }
    // The object at `path` ("Street/Lamp3"), or null.
    engine::GameObject* Find(const std::string& path) const;
    // The same, for what the scene's code needs: a missing object logs one error naming the level
    // file and the path.
    engine::GameObject* Require(const std::string& path) const;
    // A component of type T on the object at `path` or below it; logs when either is missing.
    template <typename T>
    T* Require(const std::string& path) const {
        engine::GameObject* go = Require(path);
        if (go == nullptr) return nullptr;
        if (T* t = go->GetComponentInChildren<T>(true)) return t;
        MissingComponent(path);
        return nullptr;
    }
    // Every component of type T on the level's objects, inactive ones too, in file order.
    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (engine::GameObject* go : objects_)
            for (T* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }
    const std::vector<engine::GameObject*>& roots() const { return roots_; }
    // Every object the level made, parents before children (the sun first when there is one).
    const std::vector<engine::GameObject*>& objects() const { return objects_; }
    engine::StaticBatchResult batching() const { return batching_; }

private:
    friend struct LevelLoader;
    void MissingComponent(const std::string& path) const;
    std::string file_;
    std::map<std::string, engine::GameObject*> byPath_;
    std::vector<engine::GameObject*> roots_;
    std::vector<engine::GameObject*> objects_;
    std::vector<engine::GameObject*> static_;
    engine::StaticBatchResult batching_;
};

using LevelHook = std::function<void(const BuiltLevel&)>;

struct LevelLoadOptions {
    bool batchStatic = true;
    float batchCellSize = engine::StaticBatching::kDefaultCellSize;  // metres
};

struct LevelLoader {
    // Builds `level` into the active scene: environment, tree, references, `hook`, static batches.
    // Call it inside a scene build (or an Engine::BuildScope) so that Awake waits for the hook.
    static BuiltLevel Load(const LevelFile& level, const LevelHook& hook = {},
                           const LevelLoadOptions& options = {}, const PrefabRegistry& prefabs = Prefabs());
};

// A scene made of a shipped level file and a hook.
struct LevelSceneEntry {
    int buildIndex = -1;
    std::string name;
    std::string levelFile;  // in data/levels, e.g. "city.json"
    LevelHook hook;
};

// Registers the scene with `engine` and records the entry in LevelScenes(). The level comes from
// the levels the game read at start (GameData); a file it lacks is logged when the scene loads.
void RegisterLevelScene(engine::Engine& engine, int buildIndex, std::string name, std::string levelFile,
                        LevelHook hook = {});
// Every level scene registered so far in this process, by build index.
const std::map<int, LevelSceneEntry>& LevelScenes();

}  // namespace game
