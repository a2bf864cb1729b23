// The real scenes, built by the game's own boot and driven by pressing their buttons through the UI
// event system: what the builders wire is what these tests press.
#include "booted_game.h"
#include "engine/app/application.h"
#include "engine/core/date_time.h"
#include "engine/core/input.h"
#include "engine/core/script_commands.h"
#include "engine/render/screen.h"
#include "engine/save/save_database.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/selectable.h"
#include "game/core/popup_manager.h"
#include "game/core/time_controller.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"

using namespace game;
using namespace engine;
using testing_support::BootedGame;

namespace {

// The root objects of the scene's modal layers (a canvas in the modal band).
std::vector<GameObject*> ModalLayers() {
    std::vector<GameObject*> layers;
    for (Canvas* c : FindObjectsOfType<Canvas>(true)) {
        // Only root canvases count, and the band is half-open: a canvas at kModalSortOrder is in,
        // one at kBannerSortOrder or above is out.
        if (c->transform()->parent() == nullptr && c->sortingOrder >= game::ui::kModalSortOrder &&
            c->sortingOrder < game::ui::kBannerSortOrder)
            layers.push_back(c->gameObject());
    }
    return layers;
}

class SceneWiring : public BootedGame {
public:
    // The language override is static on Application and would carry over into the next test.
    // Clearing it in the destructor also covers a test that an ASSERT ends early.
    ~SceneWiring() override { Application::ClearLanguageOverride(); }
    // Null both when no object has the name and when the object found has no Text.
    static Text* TextOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Text>() : nullptr;
    }
    // Whether a pointer can aim at the control at all (a shut drawer holds its buttons off screen).
    static bool OnScreen(GameObject* go) {
        auto* rt = go->GetComponent<RectTransform>();
        if (rt == nullptr) return false;
        // Only the centre is tested, because that is the point HitAtCentreOf aims at. A control
        // that is partly visible but centred outside the screen counts as off screen.
        Vector2 c = rt->screenRect().center();
        return c.x >= 0 && c.y >= 0 && c.x <= static_cast<float>(Screen::width()) &&
               c.y <= static_cast<float>(Screen::height());
    }
};

}  // namespace

// Goes through the scenes below the demos, opens one modal layer at a time and aims at the centre
// of each on-screen control outside it. The layer itself must take the hit; if a control does, it
// is sorted above the layer and could be pressed through it.
TEST_F(SceneWiring, EveryModalLayerOfEverySceneCoversEveryOtherControl) {
    Application::OverrideSystemLanguage(SystemLanguage::Other);  // the start scene waits for a pick
    ASSERT_TRUE(Boot(engine, kStartScene));
    int checked = 0;
    for (int scene = 0; scene < kFirstDemoScene; ++scene) {
        // A loading scene moves on to another scene by itself within a few frames, so the index
        // check after 61 frames would fail for it.
        if (!engine.HasScene(scene) || IsLoadingScene(scene)) continue;
        engine.LoadSceneImmediate(scene);
        Frames(61);  // a scene that opens from black holds the pointer for the fade's second
        ASSERT_EQ(engine.activeSceneIndex(), scene);
        for (Canvas* c : FindObjectsOfType<Canvas>(true)) {
            if (c->gameObject()->name != "FadeCanvas") {
                EXPECT_LT(c->sortingOrder, game::ui::kFadeSortOrder)
                    << "scene " << scene << ": " << c->gameObject()->name;
            }
        }
        for (GameObject* layer : ModalLayers()) {
            // The layer's root holds just its blocker, and the next line takes child 0, so the
            // count is settled first.
            ASSERT_EQ(layer->transform()->childCount(), 1) << layer->name;
            GameObject* blocker = layer->transform()->GetChild(0)->gameObject();
            blocker->SetActive(true);
            // No frame runs between opening the blocker and the hit tests, so the layout has to be
            // brought up to date by hand.
            UpdateLayout();
            for (Selectable* control : FindObjectsOfType<Selectable>()) {
                if (control->transform()->IsChildOf(layer->transform())) continue;
                if (!OnScreen(control->gameObject())) continue;
                GameObject* hit = HitAtCentreOf(control->gameObject());
                ASSERT_NE(hit, nullptr) << "scene " << scene << ": " << control->gameObject()->name;
                EXPECT_TRUE(hit->transform()->IsChildOf(layer->transform()))
                    << "scene " << scene << ": '" << control->gameObject()->name << "' is above "
                    << layer->name;
                // Counted so that the test cannot pass by finding no layers or no controls, in
                // which case the loops would check nothing.
                ++checked;
            }
            // Shut again, so that the scene's next layer is tested without this one's help.
            blocker->SetActive(false);
        }
    }
    EXPECT_GT(checked, 15) << "the scenes hold modal layers over their controls";
    // The loop above opens no dropdown, so the list's default order is read from a fresh
    // component.
    EXPECT_LT(GameObject::Create("list")->AddComponent<Dropdown>()->listSortingOrder,
              game::ui::kFadeSortOrder)
        << "an open dropdown's list stays under the fade";
}

TEST_F(SceneWiring, TheSetUpScenesPopupHoldsEveryPointerUntilItsOkButton) {
    BootInto(kCompanySetupScene);
    Frames(61);  // the fade from black holds the pointer for its second
    ASSERT_NE(PopupManager::instance.get(), nullptr);
    PopupManager::instance->OpenPopup("notice");
    Frames(1);
    EXPECT_TRUE(Shows("Popup"));
    LogCapture log;
    // Both presses are meant to be refused, so their results are not asserted. Each refusal logs
    // one "covered by" line, which makes the count 2; the capture starts after the popup is up.
    for (const char* under : {"CompanyNameField", "CompanyNextButton"}) Click(under);
    EXPECT_EQ(log.Count("covered by"), 2);
    ASSERT_TRUE(Click("PopupCloseButton"));
    EXPECT_FALSE(Shows("Popup"));
    // The blocker is checked apart from the popup: left behind, it would go on holding pointers
    // with nothing to see. The click on the field below proves that the way is clear.
    EXPECT_FALSE(Shows("PopupBlocker"));
    ASSERT_TRUE(Click("CompanyNameField"));
    EXPECT_TRUE(GameObject::Find("CompanyNameField")->GetComponent<InputField>()->isFocused());
}

TEST_F(SceneWiring, TheCitysBedSleepsThroughTheRealPanels) {
    BootInto(kCityZoneScene);
    TimeController* clock = TimeController::instance.get();
    ASSERT_NE(clock, nullptr);
    clock->currentTime = DateTime(2026, 6, 1, 22, 0, 0);
    // In the house, facing the bed.
    std::string error;
    ASSERT_TRUE((*FindScriptCommand("teleport"))("Places/BedSide", error)) << error;
    ASSERT_TRUE((*FindScriptCommand("face"))("House/Bed", error)) << error;
    Frames(2);
    // TapKey only changes the input state; the frames after it are what let the zone's code react
    // to the key.
    auto pressE = [this] {
        Input::state().TapKey(KeyCode::E);
        Frames(2);
    };
    pressE();
    EXPECT_TRUE(Shows("SleepCountPanel"));
    ASSERT_TRUE(Click("CloseSleepButton"));
    EXPECT_FALSE(Shows("SleepCountPanel"));

    pressE();
    ASSERT_TRUE(Click("PlusHourButton"));
    ASSERT_TRUE(Click("PlusHourButton"));
    // The panel was opened and closed once before. The count starts at 1 on this second opening,
    // and two presses make it 3.
    EXPECT_EQ(TextOf("HoursText")->text(), "3");
    ASSERT_TRUE(Click("SleepButton"));
    // The clock stops with the press itself, before the sleeping panel has had a frame to appear.
    EXPECT_FALSE(clock->timeRunning);
    Frames(70);
    EXPECT_TRUE(Shows("SleepingPanel"));
    EXPECT_FALSE(Shows("SleepCountPanel"));
    LogCapture log;
    Click("SettingsButton");
    EXPECT_TRUE(log.Contains("covered by")) << "the zone's buttons are out of reach while asleep";
    Frames(5 * 60);
    EXPECT_FALSE(Shows("SleepingPanel"));
    EXPECT_TRUE(clock->timeRunning);
    // 22:00 on 1 June plus 3 hours is 01:00 on 2 June, so the date rolls over as well. Only day,
    // month and hour are compared, because the clock is running again by now.
    EXPECT_EQ(clock->currentTime.ToString("dd.MM HH"), "02.06 01");
    EXPECT_EQ(engine.activeSceneIndex(), kCityZoneScene);
}

TEST_F(SceneWiring, TheMainMenusConfirmationAndSettingsHoldThePointer) {
    SaveStore::SetInt("Language", 1);
    SaveStore::SetInt("SavedGame", 1);
    BootInto(kMainMenuScene);
    ASSERT_TRUE(Click("NewGameButton"));
    EXPECT_TRUE(Shows("ResetGamePanel"));
    // The press may be refused, so only its effect is checked: no quit is requested while the
    // confirmation is open.
    Click("QuitButton");
    EXPECT_FALSE(engine.quitRequested());
    ASSERT_TRUE(Click("ResetNoButton"));
    EXPECT_FALSE(Shows("ResetGamePanel"));

    ASSERT_TRUE(Click("SettingsButton"));
    EXPECT_TRUE(Shows("SettingsPanel"));
    ASSERT_TRUE(Click("Quality2"));
    // The choice is in the store at once, while the settings panel is still open.
    EXPECT_EQ(SaveStore::GetInt("QualityLevelSettings"), 2);
    // The same button is pressed with the panel open and again after it is closed. Only the second
    // press changes the scene, so it is the panel that held the first.
    Click("ContinueButton");
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kMainMenuScene);
    ASSERT_TRUE(Click("CloseSettingsButton"));
    ASSERT_TRUE(Click("ContinueButton"));
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kCompanySetupScene);
}

TEST_F(SceneWiring, TheLoadingScreenFillsItsBarFromTheLoadsProgress) {
    SaveStore::SetInt("LoadedLevel", kMainMenuScene);
    ASSERT_TRUE(Boot(engine, kLoadingScene));
    // Reads the bar after the loading screen's own frame, up to the frame the load completes in.
    class ReadsBar : public Behaviour {
    public:
        // The samples go into the test's own vector, so they can be read after the scene change
        // whatever becomes of this component.
        std::vector<float>* fills = nullptr;
        Ref<Image> bar;
        void LateUpdate() override { fills->push_back(bar->fillAmount()); }
    };
    std::vector<float> fills;
    auto* reader = GameObject::Create("reader")->AddComponent<ReadsBar>();
    // Both fields must be set before the first frame, since LateUpdate uses them without a check.
    reader->fills = &fills;
    reader->bar = GameObject::Find("ProgressBarFill")->GetComponent<Image>();
    LogCapture log;
    // Stops at the frame that changes the scene; the limit of 10 keeps a load that never completes
    // from hanging the test.
    for (int i = 0; i < 10 && engine.activeSceneIndex() == kLoadingScene; ++i) Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kMainMenuScene);
    // The engine's load reports 0.3 more each frame up to 0.9; the bar shows progress / 0.9, full at 0.9.
    const std::vector<float> expected = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    // Four samples mean four frames in the loading scene. The sizes must match before the loop
    // below indexes both vectors.
    ASSERT_EQ(fills.size(), expected.size());
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-6) << i;
    EXPECT_TRUE(log.Contains("0.6")) << "the raw progress goes to the log";
}

TEST_F(SceneWiring, AStoredDemoIndexLoadsTheStartScene) {
    Application::OverrideSystemLanguage(SystemLanguage::Other);  // the start scene stays put
    SaveStore::SetInt("LoadedLevel", kPhysicsDemoScene);
    ASSERT_TRUE(Boot(engine, kLoadingScene));
    for (int demo : {kPhysicsDemoScene, kUiDemoScene}) {
        // The index is stored before the loading scene is entered again, because that scene takes
        // its target from the store.
        SaveStore::SetInt("LoadedLevel", demo);
        engine.LoadSceneImmediate(kLoadingScene);
        LogCapture log;
        Frames(10);
        EXPECT_EQ(engine.activeSceneIndex(), kStartScene) << demo;
        EXPECT_TRUE(log.Contains("is not a scene to load")) << demo;
        // The demo scene is still registered, so it was the loading path that turned the index
        // down, not a missing scene.
        EXPECT_TRUE(engine.HasScene(demo)) << "still there for --scene";
    }
}
