// Scene loading: deferral to the end of the frame, last request wins, what survives a load.
#include <unistd.h>

#include <filesystem>

#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "headless_engine.h"

using namespace engine;
using testing_support::CallLog;
using testing_support::HeadlessEngine;
using testing_support::Probe;

namespace {

// The static Ref is shared by every Manager, so the last Awake wins. It reads null once the
// Manager it points at is destroyed, with nobody resetting it.
class Manager : public Behaviour {
public:
    static inline Ref<Manager> instance;
    int ticks = 0;
    void Awake() override { instance = this; }
    void Tick() { ++ticks; }
};

// Logs the active index after both requests; seeing 1 there proves that neither request replaced
// the scene in the middle of Update.
class LoadsAndContinues : public Behaviour {
public:
    bool ranAfterLoadCall = false;
    void Update() override {
        SceneManager::LoadScene(2);
        SceneManager::LoadScene(3);  // the last request of the frame wins
        ranAfterLoadCall = true;
        CallLog().push_back(std::string("after load call, active ") +
                            std::to_string(SceneManager::activeSceneIndex()));
    }
};

}  // namespace

class SceneLoading : public HeadlessEngine {
protected:
    SceneLoading() {
        engine.RegisterScene(1, "one", [] {
            GameObject::Create("m")->AddComponent<Manager>();
            GameObject::Create("old")->AddComponent<Probe>()->label = "old";
        });
        engine.RegisterScene(2, "two",
                             [] { GameObject::Create("two")->AddComponent<Probe>()->label = "two"; });
        engine.RegisterScene(3, "three", [] {
            // AddComponent runs Awake and OnEnable at once, on the active object, so recordFrames
            // is switched off too late to hide those two from the log.
            auto* p = GameObject::Create("new")->AddComponent<Probe>();
            p->label = "new";
            p->recordFrames = false;
        });
    }
};

TEST_F(SceneLoading, LoadTakesEffectAtFrameEndAndTheLastRequestWins) {
    engine.LoadSceneImmediate(1);
    // Per-frame entries would swamp the exact comparison below; Start, OnDisable and OnDestroy are
    // still logged.
    for (auto* p : FindObjectsOfType<Probe>()) p->recordFrames = false;
    GameObject::Create("loader")->AddComponent<LoadsAndContinues>();
    // Drops what building scene 1 logged, so the list starts with the frame under test.
    TakeLog();
    Frames(1);
    std::vector<std::string> log = TakeLog();
    // The old scene is torn down before the new one is built. Scene 2 leaves no entry, as its
    // request was replaced, and "new" has no Start yet because the frame is already over.
    std::vector<std::string> expected = {"old:Start",     "after load call, active 1",
                                         "old:OnDisable", "old:OnDestroy",
                                         "new:Awake",     "new:OnEnable"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(engine.activeSceneIndex(), 3);
    EXPECT_FALSE(Manager::instance) << "the old scene's static instance reads null";
}

TEST_F(SceneLoading, AnUnknownIndexIsRefusedWithALogLine) {
    engine.LoadSceneImmediate(1);
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadScene(42));
    EXPECT_EQ(SceneManager::LoadSceneAsync(-1), nullptr);
    // A request queued by mistake would take effect in this frame and change the active index.
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_TRUE(log.Contains("no scene with build index 42"));
}

TEST_F(SceneLoading, PersistentObjectsKeepTheirTimersAcrossLoads) {
    engine.LoadSceneImmediate(1);
    GameObject* keep = GameObject::Create("keep");
    auto* m = keep->AddComponent<Manager>();
    DontDestroyOnLoad(keep);
    m->InvokeRepeating(&Manager::Tick, 0.0f, 0.1f);
    // Relies on the scene's Manager, created before the one on "keep", being listed first;
    // otherwise sceneRef would follow the survivor.
    Manager* sceneManager = FindObjectsOfType<Manager>().front();
    sceneManager->InvokeRepeating(&Manager::Tick, 0.0f, 0.1f);
    Ref<Manager> sceneRef = sceneManager;
    engine.LoadScene(2);
    Frames(30);
    EXPECT_FALSE(sceneRef);
    EXPECT_TRUE(keep->persistent());
    EXPECT_EQ(keep->GetComponent<Manager>(), m);
    // Thirty frames are 0.5 s, so calls fall due at 0, 0.1, 0.2, 0.3 and 0.4; a sixth at 0.5
    // depends on rounding.
    EXPECT_GE(m->ticks, 5);
}

TEST_F(SceneLoading, ALoadFlushesTheSave) {
    // The process id keeps test processes running side by side out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("haulier-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "save.db").string();
    engine.UseSave(SaveDatabase::Open(path));
    engine.LoadSceneImmediate(1);
    SaveStore::SetInt("LoadedLevel", 9);
    EXPECT_TRUE(engine.save().dirty());
    engine.LoadScene(2);
    // One frame is far shorter than the one-second flush interval, so a clean save here must come
    // from the load.
    Frames(1);
    EXPECT_FALSE(engine.save().dirty());
    {
        // A second SaveDatabase reads the value back from the file, not from the engine's memory.
        // The block closes it before the directory is removed.
        auto reopened = SaveDatabase::Open(path);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetInt("LoadedLevel"), 9);
    }
    std::filesystem::remove_all(dir);
}
