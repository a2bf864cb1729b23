// Start-up and scene flow: the launch, the main menu and its reset, the loading scenes, the fade and
// the network watchdog.
#include <unistd.h>

#include <filesystem>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/media/media_modules.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_script_commands.h"
#include "game/core/event_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/loading_screen.h"
#include "game/core/main_menu_manager.h"
#include "game/core/network_control_manager.h"
#include "game/core/start_game_manager.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// Scenes with only the component under test; the other indices are empty rooms to land in.
class FlowScene : public HeadlessEngine {
public:
    // Gives the tests scenes to land in, so a change of scene can be checked by index alone. A
    // test that needs content registers the same index again with its own builder.
    FlowScene() {
        for (int i : {1, 3, 5, 6, 9, 11, 14, 17, 19}) engine.RegisterScene(i, "room", [] {});
    }
    // Both overrides belong to Application and outlive the fixture's engine, so they are cleared
    // here for the tests that follow.
    ~FlowScene() override {
        Application::ClearLanguageOverride();
        Application::ClearReachabilityOverride();
    }
};

}  // namespace

TEST_F(FlowScene, LaunchTakesTheDeviceLanguageOrWaitsForAPick) {
    struct Case {
        SystemLanguage device;
        int stored;    // -1: none
        int language;  // expected "Language", -1 absent
        bool panel;
        int scene;
    };
    // A stored language wins over the device's: Arabic with 1 stored stays at 1. Without one,
    // Turkish, English and Arabic map to 0, 1 and 2, while Hindi waits for a pick just as Other
    // does.
    for (const Case& c : std::vector<Case>{
             {SystemLanguage::Turkish, -1, 0, false, kMainMenuScene},
             {SystemLanguage::English, -1, 1, false, kMainMenuScene},
             {SystemLanguage::Arabic, -1, 2, false, kMainMenuScene},
             {SystemLanguage::Hindi, -1, -1, true, kStartScene},
             {SystemLanguage::Other, -1, -1, true, kStartScene},
             {SystemLanguage::Other, 3, 3, false, kMainMenuScene},
             {SystemLanguage::Arabic, 1, 1, false, kMainMenuScene},
         }) {
        // All rows share one engine and so one save. ZoneState is then set to 1 so that its reset
        // to 0 at launch can be seen.
        SaveStore::DeleteAll();
        SaveStore::SetInt("ZoneState", 1);
        if (c.stored >= 0) SaveStore::SetInt("Language", c.stored);
        Application::OverrideSystemLanguage(c.device);
        GameObject* panel = nullptr;
        // Registered again on each pass because the builder writes to this pass's own panel
        // variable, which is gone once the pass ends.
        engine.RegisterScene(kStartScene, "start", [&panel] {
            panel = GameObject::Create("LanguagePanel");
            panel->SetActive(false);
            GameObject::Create("start")->AddComponent<StartGameManager>()->languagePanel = panel;
        });
        engine.LoadSceneImmediate(kStartScene);
        // Two frames leave room for the manager to start and for the scene change it may ask for.
        Frames(2);
        std::string what =
            "device " + std::to_string(static_cast<int>(c.device)) + " stored " + std::to_string(c.stored);
        EXPECT_EQ(engine.activeSceneIndex(), c.scene) << what;
        EXPECT_EQ(SaveStore::HasKey("Language") ? SaveStore::GetInt("Language") : -1, c.language) << what;
        // The starting garage and car are written at every launch, whether or not a language is
        // known yet.
        EXPECT_EQ(SaveStore::GetInt("Garage"), 1) << what;
        EXPECT_EQ(SaveStore::GetInt("BuyedCar0"), 1) << what;
        EXPECT_EQ(SaveStore::GetInt("ZoneState"), 0) << what;
        if (c.panel) {
            ASSERT_NE(panel, nullptr);
            EXPECT_TRUE(panel->activeSelf()) << what;
            // Staying in the start scene after 7 shows that the refusal does not use up the pick:
            // the valid 3 that follows still goes through.
            StartGameManager::instance->SelectLanguage(7);  // not a language: refused
            Frames(1);
            EXPECT_EQ(engine.activeSceneIndex(), kStartScene);
            StartGameManager::instance->SelectLanguage(3);
            Frames(1);
            EXPECT_EQ(SaveStore::GetInt("Language"), 3);
            EXPECT_EQ(engine.activeSceneIndex(), kMainMenuScene);
        }
    }
}

TEST_F(FlowScene, TheMainMenuAsksBeforeANewGameOverASaveAndTheResetKeepsOnlyTheLanguage) {
    MainMenuManager* menu = nullptr;
    GameObject* resetPanel = nullptr;
    Button* cont = nullptr;
    // The menu is built three times in this test. The builder captures by reference so that the
    // pointers follow the newest build, which the last check on the continue button needs.
    engine.RegisterScene(kMainMenuScene, "menu", [&] {
        GameObject* go = GameObject::Create("menu");
        menu = go->AddComponent<MainMenuManager>();
        resetPanel = GameObject::Create("ResetPanel");
        resetPanel->SetActive(false);
        menu->resetGamePanel = resetPanel;
        cont = GameObject::Create("Continue")->AddComponent<Button>();
        // Switched off in the builder, so only the manager can have turned it on when a save
        // exists.
        cont->SetInteractable(false);
        menu->loadGameButton = cont;
    });

    // No save: continue stays off and new game goes straight to the set-up.
    engine.LoadSceneImmediate(kMainMenuScene);
    Frames(1);
    EXPECT_FALSE(cont->interactable());
    menu->NewGameButton();
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kCompanySetupScene);
    EXPECT_EQ(SaveStore::GetInt("LoadedLevel"), kMainMenuScene);

    // With a save: continue is on, new game asks, yes wipes all but the language.
    SaveStore::SetInt("Language", 2);
    // This is the marker that makes the menu treat the save as a game to continue. The other keys
    // are there to be wiped.
    SaveStore::SetInt("SavedGame", 1);
    SaveStore::SetInt("Money", 900);
    SaveStore::SetFloat("Sensivity", 0.4f);
    engine.LoadSceneImmediate(kMainMenuScene);
    Frames(1);
    EXPECT_TRUE(cont->interactable());
    menu->NewGameButton();
    EXPECT_TRUE(resetPanel->activeSelf());
    // Answering no only closes the panel. The yes below is then called directly, without opening
    // it again.
    menu->ResetGameNoPanel();
    EXPECT_FALSE(resetPanel->activeSelf());
    menu->ResetGameYesPanel();
    Frames(1);
    // The whole save is compared, not single keys, so a leftover setting or a key written by the
    // reopened menu would show up.
    EXPECT_EQ(engine.save().Snapshot(), (std::map<std::string, std::string>{{"Language", "2"}}));
    EXPECT_EQ(engine.activeSceneIndex(), kMainMenuScene);
    EXPECT_FALSE(cont->interactable()) << "the reopened menu has no save to continue";
}

TEST_F(FlowScene, TheResetReachesTheFileInOneWrite) {
    // The process id in the name keeps test runs that overlap from sharing a directory.
    auto dir = std::filesystem::temp_directory_path() / ("haulier-reset-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string path = (dir / "save.db").string();
    engine.UseSave(SaveDatabase::Open(path));
    SaveStore::SetInt("Language", 1);
    SaveStore::SetInt("SavedGame", 1);
    // Puts the old game on disk first. Otherwise the final check could pass merely because
    // SavedGame had never reached the file.
    SaveStore::Save();
    engine.RegisterScene(kMainMenuScene, "menu",
                         [] { GameObject::Create("menu")->AddComponent<MainMenuManager>(); });
    engine.LoadSceneImmediate(kMainMenuScene);
    FindObjectOfType<MainMenuManager>()->ResetGameYesPanel();
    Frames(1);
    {
        // Opened a second time from the path while the engine still holds its own database, so
        // only what was really written counts.
        auto reopened = SaveDatabase::Open(path);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->Snapshot(), (std::map<std::string, std::string>{{"Language", "1"}}));
    }
    std::filesystem::remove_all(dir);
}

TEST_F(FlowScene, LoadingScenesShowProgressAndReadTheirKeyWhenTheyStart) {
    Image* bar = nullptr;
    // Returns a scene builder. The two flags are copied because they are gone by the time the
    // scene is built, while bar is held by reference so that it points into the latest scene.
    auto loading = [&](bool wait, bool highway) {
        return [&bar, wait, highway] {
            GameObject* go = GameObject::Create("loading");
            bar = GameObject::Create("bar")->AddComponent<Image>();
            auto* l = go->AddComponent<LoadingScreen>();
            l->slider = bar;
            l->isWait = wait;
            l->isHighway = highway;
        };
    };
    engine.RegisterScene(kLoadingScene, "loading", loading(true, false));
    engine.RegisterScene(kMapLoadingScene, "map loading", loading(false, true));

    // 3 s of waiting: a key written during the wait is the one honoured.
    SaveStore::SetInt("LoadedLevel", 9);
    engine.LoadSceneImmediate(kLoadingScene);
    Frames(60);
    // One of the three seconds has passed and the key changes from 9 to 14. Ending in 14 shows
    // that it is read after the wait and not when the scene opens.
    SaveStore::SetInt("LoadedLevel", 14);
    // Samples the bar in LateUpdate, after the frame's updates, to record the values that a player
    // would see.
    class ReadsBar : public Behaviour {
    public:
        std::vector<float>* out = nullptr;
        // A Ref turns false once its image is destroyed, so sampling stops with the scene and does
        // not read a dead object.
        Ref<Image> bar;
        void LateUpdate() override {
            if (bar) out->push_back(bar->fillAmount());
        }
    };
    std::vector<float> fills;
    auto* reader = GameObject::Create("reader")->AddComponent<ReadsBar>();
    reader->out = &fills;
    reader->bar = bar;
    // The waiting alone takes about 180 frames, so 200 leaves a small margin and still ends if the
    // load hangs.
    for (int i = 0; i < 200 && engine.activeSceneIndex() == kLoadingScene; ++i) Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), 14);
    // Guards the index below, which would wrap around with fewer than three samples.
    ASSERT_GE(fills.size(), 3u);
    // The shown value is the progress divided by 0.9, so 0.3 gives 0.3 / 0.9 = 1/3, and the last
    // sample 0.9 / 0.9 = 1.
    EXPECT_NEAR(fills[fills.size() - 3], 1.0f / 3.0f, 1e-6) << "progress / 0.9";
    EXPECT_FLOAT_EQ(fills.back(), 1.0f) << "progress 0.9 shows a full bar";

    // The highway's loading scene reads the map's scene; a loading scene as target falls back to 0.
    engine.RegisterScene(kStartScene, "start", [] {});
    SaveStore::SetInt("MissionMapGoScene", 17);
    engine.LoadSceneImmediate(kMapLoadingScene);
    Frames(10);
    EXPECT_EQ(engine.activeSceneIndex(), 17);
    LogCapture log;
    // One of each kind: a loading scene, which would only lead to more loading, an index that is
    // not registered and a negative one.
    for (int bad : {kLoadingScene, 42, -3}) {
        SaveStore::SetInt("MissionMapGoScene", bad);
        engine.LoadSceneImmediate(kMapLoadingScene);
        Frames(10);
        EXPECT_EQ(engine.activeSceneIndex(), kStartScene) << bad;
    }
    EXPECT_TRUE(log.Contains("is not a scene to load"));
}

// Covers two overlaps: an open during an open, where only the later event may run, and an open
// during a close, where the close must not finish.
TEST_F(FlowScene, TheFadeRunsOneCompletionTheLastCallersAndKeepsTheOverlayUnderANewOpen) {
    GameObject* go = GameObject::Create("fade");
    Image* overlay = go->AddComponent<Image>();
    overlay->SetEnabled(false);
    auto* fade = go->AddComponent<FadeController>();
    fade->overlay = overlay;
    std::vector<std::string> ran;
    Event<> first, second;
    first.AddListener([&] { ran.push_back("first"); });
    second.AddListener([&] { ran.push_back("second"); });

    fade->completedFadeEvent = first;
    fade->OpenFade();
    Frames(30);  // 0.5 s
    // Half a second in, the event is replaced and the fade opened again. The 120 frames that
    // follow are long enough for both opens to have completed, yet only the second event may have
    // run.
    fade->completedFadeEvent = second;
    fade->OpenFade();
    Frames(120);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_TRUE(overlay->enabled());

    fade->CloseFade();
    Frames(30);
    fade->OpenFade();  // before the close's second is up
    // 30 + 45 = 75 frames after CloseFade, which is past its one second, so a close that was still
    // pending would have switched the overlay off by now.
    Frames(45);
    EXPECT_TRUE(overlay->enabled()) << "the earlier close must not clear the new darkening";
    fade->CloseFade();
    Frames(70);
    EXPECT_FALSE(overlay->enabled());
}

TEST_F(FlowScene, TheWatchdogShowsItsPanelWhileOfflineAndSurvivesSceneLoads) {
    GameObject* watchdog = GameObject::Create("watchdog");
    // The panel is a child of the watchdog, so it is carried along when the watchdog outlives a
    // scene.
    GameObject* panel = GameObject::Create("NoInternet", watchdog->transform());
    panel->SetActive(false);
    watchdog->AddComponent<NetworkControlManager>()->networkPanelObject = panel;
    Application::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    Frames(90);  // checks at 1 s
    EXPECT_FALSE(panel->activeSelf());
    Application::OverrideReachability(NetworkReachability::NotReachable);
    LogCapture log;
    // 90 + 180 frames make 4.5 s, which takes in the second check. Checks come three seconds
    // apart, so a change of connection is not seen at once.
    Frames(180);  // the check at 4 s sees it
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(log.Contains("Error. Check internet connection!"));
    engine.LoadScene(9);
    Frames(1);
    EXPECT_TRUE(NetworkControlManager::instance);
    // A second watchdog (scene 0 loaded again) removes itself.
    GameObject::Create("copy")->AddComponent<NetworkControlManager>();
    Frames(1);
    EXPECT_EQ(FindObjectsOfType<NetworkControlManager>().size(), 1u);
    Application::OverrideReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The count stands at about 4.5 s, and three more seconds reach the check at 7 s, which hides
    // the panel again. It also shows that the original watchdog kept running after the copy was
    // removed.
    Frames(180);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(FlowScene, APersistentObjectLoadedAgainRemovesItsCopy) {
    // The builder makes a new MenuMusic on every load, so the second load meets the one that
    // survived the first.
    engine.RegisterScene(kStartScene, "start",
                         [] { GameObject::Create("MenuMusic")->AddComponent<DontDestroy>(); });
    engine.LoadSceneImmediate(kStartScene);
    Frames(1);
    engine.LoadSceneImmediate(kStartScene);
    Frames(1);
    int copies = 0;
    // Counted by name, so other persistent objects would not disturb the result. The comparison
    // adds 1 or 0.
    for (auto* d : FindObjectsOfType<DontDestroy>()) copies += d->gameObject()->name == "MenuMusic";
    EXPECT_EQ(copies, 1);
}

TEST_F(FlowScene, TheDarkenedScreenCatchesClicks) {
    InstallMediaModules(engine);
    int pressed = 0;
    {
        Engine::BuildScope scope(engine);
        GameObject* canvas = game::ui::Canvas("Canvas");
        game::ui::Button(
            canvas->transform(), "UnderFade", {{0.5f, 0.5f}, {0, 0}, {300, 80}}, -1, nullptr,
            [&pressed] { ++pressed; }, "press me");
        // Added after the button, so that the fade's overlay can cover it.
        kit::Fade();
    }
    Frames(1);
    std::string error;
    // The click has to work without the fade first, or the unchanged count below would prove
    // nothing.
    EXPECT_TRUE(ScriptClick("UnderFade", error)) << error;
    Frames(2);
    EXPECT_EQ(pressed, 1);
    FadeController::instance->OpenFade();
    // Ten frames are only a sixth of a second, so the overlay must block clicks from early in the
    // fade and not just once the screen is dark.
    Frames(10);
    LogCapture log;
    // The return value is left unread, because the press count alone decides whether the click got
    // through.
    ScriptClick("UnderFade", error);
    Frames(2);
    EXPECT_EQ(pressed, 1) << "the overlay takes the click";
}
