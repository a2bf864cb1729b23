#pragma once
// Engine: owns the objects of the running game and runs the frame.
//
// One Engine is "current" at a time (the app's, or a test's); the static facades (Time, SceneManager,
// GameObject::Create, Destroy, SaveStore...) act on it. Frame order, as Tick runs it:
//   1. input edges for this frame (modules' OnFrameBegin)
//   2. pending Starts; then, as often as the fixed-step accumulator allows: FixedUpdate of every
//      behaviour, then the modules' OnFixedStep (the physics step and its trigger/collision callbacks)
//   3. modules' OnPreUpdate (the UI event system dispatches pointer and key events here)
//   4. pending Starts; Update
//   5. delayed calls (Invoke) that are due, then routines that are ready
//   6. pending Starts; LateUpdate
//   7. the immediate-mode GUI pass (OnGUI), then modules' OnRender
//   8. end of frame: destroys, then a pending scene load (the last request of the frame wins), then the
//      save store's flush if a second has passed since the last one
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {

class SaveDatabase;

// Something the engine drives each frame that is not a component: physics, the UI event system, the
// renderer, the audio mixer. Modules are called in the order they were added. A module may be added
// from inside another module's call (physics creates itself on first use); it is called from then on.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnFrameBegin() {}
    virtual void OnFixedStep(float /*fixedDeltaSeconds*/) {}
    virtual void OnPreUpdate() {}
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}
    // The old scene's objects are about to be destroyed / the new scene has been built and awoken.
    virtual void OnSceneUnloading(int /*oldIndex*/) {}
    virtual void OnSceneLoaded(int /*newIndex*/) {}
};

// A scene being loaded in the background. progress rises to 0.9 over a few frames; the scene then
// activates at the end of a frame (when allowSceneActivation is set) and isDone becomes true.
class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    bool allowSceneActivation = true;
    int sceneIndex = -1;
};

using SceneBuilder = std::function<void()>;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine the static facades act on; null when none exists.
    static Engine* current() { return current_; }

    // ---- the frame ----
    // Runs one frame of `realDeltaSeconds` of real time.
    void Tick(float realDeltaSeconds);
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // ---- time ----
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s > 0.0f ? s : fixedDeltaTime_; }
    int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0.0f ? 0.0f : s; }
    bool inFixedStep() const { return inFixedStep_; }
    int targetFrameRate = -1;  // -1: the platform's default (vsync)

    // ---- scenes ----
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const;
    const std::string& SceneName(int buildIndex) const;
    int sceneCountInBuildSettings() const;
    // Loads at the end of the frame; the last request of a frame wins. False (and a log line) for an
    // unregistered index.
    bool LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Loads a scene now, outside any frame: for start-up and tests.
    void LoadSceneImmediate(int buildIndex);
    int activeSceneIndex() const { return activeScene_; }
    // Scene loads completed since this engine started.
    int sceneLoadCount() const { return sceneLoadCount_; }

    // ---- modules ----
    template <typename T>
    T* AddModule(std::unique_ptr<T> module) {
        T* raw = module.get();
        modules_.push_back({typeid(T), std::move(module)});
        return raw;
    }
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules_)
            if (m.type == typeid(T)) return static_cast<T*>(m.module.get());
        for (const auto& m : modules_)
            if (T* t = dynamic_cast<T*>(m.module.get())) return t;
        return nullptr;
    }

    // ---- save store ----
    // The store SaveStore's static calls use; the engine starts with an in-memory one. The engine owns
    // it because the frame flushes it at fixed points (a second after the last flush, before a scene
    // load, at the end), while engine/save logs through Debug and finds the running engine here: the
    // one pair of engine directories that include each other (tests/layering lists it).
    SaveDatabase& save() { return *save_; }
    void UseSave(std::unique_ptr<SaveDatabase> db);

    // ---- objects ----
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // While a build scope is open, Awake/OnEnable of new objects wait until it closes.
    class BuildScope {
    public:
        explicit BuildScope(Engine& e);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Engine& engine_;
    };
    void DestroyObject(Object* object, float delaySeconds);
    // Destroys every object now (engine shutdown, tests).
    void DestroyAll();

    // ---- routines (used by Behaviour) ----
    uint64_t StartRoutine(Behaviour* owner, Routine::Handle handle, uint64_t parent = 0);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Behaviour* owner);
    bool RoutineRunning(uint64_t id) const;
    int runningRoutineCount() const;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend struct Routine::ChildAwaiter;

    struct PhaseEntry {
        int order;
        uint64_t seq;
        Behaviour* b;
    };
    struct PhaseList {
        std::vector<PhaseEntry> live;
        std::vector<PhaseEntry> pending;
        bool dirty = false;
        void Merge();
        void Remove(Behaviour* b);
        void Compact();
    };
    struct Timer {
        WeakRef owner;
        MethodKey key;
        std::function<void()> fn;
        double due;
        float period;  // < 0: once
        uint64_t seq;
        bool cancelled = false;
    };
    struct RoutineEntry {
        uint64_t id;
        WeakRef owner;
        Routine::Handle handle;
        uint64_t parent;
        bool done = false;
    };
    struct DelayedDestroy {
        WeakRef target;
        double due;
    };

    GameObject* NewGameObject(std::string name, Transform* parent);
    void OnComponentAttached(GameObject* go, Behaviour* b);
    void ActivateBehaviour(Behaviour* b);
    void DeactivateBehaviour(Behaviour* b);
    void QueueStart(Behaviour* b);
    static std::vector<Behaviour*> TakeInOrder(std::vector<Behaviour*>& queue);
    void RunPendingStarts();
    void RunPendingAwakes();
    void RunPhase(PhaseList& list, uint8_t bit, void (Behaviour::*fn)());
    void RunTimers();
    void RunRoutines();
    bool RoutineReady(const RoutineEntry& r) const;
    void Resume(RoutineEntry& r);
    void ProcessDestroys();
    void DestroyNow(const std::vector<GameObject*>& roots, const std::vector<Component*>& components);
    void PerformSceneLoad(int index);
    void AdvanceAsyncLoads();
    void MarkTree(GameObject* go);

    static Engine* current_;
    Engine* previous_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextSequence_ = 1;
    PhaseList fixedUpdate_, update_, lateUpdate_, onGUI_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Behaviour*> pendingAwake_;
    int buildDepth_ = 0;

    std::vector<Timer> timers_;
    uint64_t nextTimerSeq_ = 1;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    uint64_t nextRoutineId_ = 1;

    std::vector<WeakRef> destroyObjects_;
    std::vector<WeakRef> destroyComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;

    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };
    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::shared_ptr<AsyncOperation> pendingAsync_;
    int sceneLoadCount_ = 0;

    struct ModuleEntry {
        std::type_index type;
        std::unique_ptr<EngineModule> module;
    };
    std::vector<ModuleEntry> modules_;

    std::unique_ptr<SaveDatabase> save_;
    double lastFlush_ = 0.0;

    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1.0f;
    double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, accumulator_ = 0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool quitRequested_ = false;
    bool destroyingAll_ = false;
};

// The engine's clock, as game code reads it. Outside a fixed step deltaTime is the frame's scaled
// time (real time clamped to 1/3 s, times timeScale); inside FixedUpdate it is fixedDeltaTime.
struct Time {
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float fixedDeltaTime();
    static float fixedTime();
    static float realtimeSinceStartup();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);
};

struct SceneManager {
    static bool LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static int activeSceneIndex();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
