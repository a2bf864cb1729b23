// The game's first minutes, driven through the UI as a player would: first launch in English reaches
// the main menu, New game founds the company and makes its boss in the set-up, and the city follows;
// a later run offers Continue, which leads straight back to the city.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/app/application.h"
#include "engine/core/engine.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/core/text_ids.h"
#include "game/scenes/boot.h"
#include "game/scenes/game_data.h"
#include "platform/headless/headless_runner.h"

using namespace engine;

namespace {

// Every scene the engine builds, in order.
struct SceneRecorder : EngineModule {
    std::vector<int>* loads = nullptr;
    void OnSceneLoaded(int index) override { loads->push_back(index); }
};

// One launch of the game on the save file `path`.
struct Launch {
    Engine engine;
    std::vector<int> loads;
    Launch(const std::string& path, const std::string& deviceLanguage) {
        Application::OverrideSystemLanguage(Application::LanguageFromCode(deviceLanguage));
        auto recorder = std::make_unique<SceneRecorder>();
        recorder->loads = &loads;
        engine.AddModule(std::move(recorder));
        engine.UseSave(SaveDatabase::Open(path));
        game::Boot(engine);
    }
    ~Launch() { Application::ClearLanguageOverride(); }
    int Script(const std::string& text) {
        HeadlessOptions o;
        o.scriptText = text;
        return RunHeadless(engine, o);
    }
    static Button* Control(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }
};

}  // namespace

TEST(StartupFlow, FirstLaunchFoundsTheCompanyThenContinueOnALaterRun) {
    auto dir = std::filesystem::temp_directory_path() / ("haulier-flow-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string save = (dir / "save.db").string();
    {
        Launch first(save, "en");
        ASSERT_EQ(first.Script("wait 5\n"), 0);
        EXPECT_EQ(first.engine.activeSceneIndex(), game::kMainMenuScene);
        EXPECT_EQ(SaveStore::GetInt("Language"), 1);
        ASSERT_NE(Launch::Control("ContinueButton"), nullptr);
        EXPECT_FALSE(Launch::Control("ContinueButton")->interactable());
        ASSERT_EQ(first.Script("click New Game\nwait 5\n"), 0);
        EXPECT_EQ(first.engine.activeSceneIndex(), game::kCompanySetupScene);
        // The company: its name, a colour, Found; the camera glides to the stage.
        ASSERT_EQ(first.Script("wait 1s\n"
                               "click CompanyNameField\ntype Anatolia Haulage\nwait 1\n"
                               "click CompanyNextButton\nwait 1\n"
                               "click RoyalBlueSwatch\nwait 1\n"
                               "click Found the company\nwait 3s\n"),
                  0);
        EXPECT_EQ(SaveStore::GetInt("SavedGame"), 1);
        ASSERT_NE(GameObject::Find("OfficeCanvas"), nullptr);
        // The boss: female, the next look, hair twice on, shoes one back, a name, Start.
        first.loads.clear();
        ASSERT_EQ(first.Script("click Female\nwait 1\nclick LookNext\nwait 1\n"
                               "click HairNext\nwait 1\nclick HairNext\nwait 1\nclick ShoesBack\nwait 1\n"
                               "click BossNameField\ntype Ay\xC5\x9F"
                               "e Demir\nwait 1\n"
                               "click Start\nwait 2s\n"),
                  0);
        EXPECT_EQ(first.loads, (std::vector<int>{game::kLoadingScene, game::kCityZoneScene}));
        EXPECT_EQ(first.engine.activeSceneIndex(), game::kCityZoneScene);
        EXPECT_EQ(SaveStore::GetString("CompanyName"), "Anatolia Haulage");
        EXPECT_EQ(SaveStore::GetString("CompanyOwnerName"),
                  "Ay\xC5\x9F"
                  "e Demir");
        EXPECT_FLOAT_EQ(SaveStore::GetFloat("RCompanyColor"), 0.12f);
        EXPECT_FLOAT_EQ(SaveStore::GetFloat("GCompanyColor"), 0.30f);
        EXPECT_FLOAT_EQ(SaveStore::GetFloat("BCompanyColor"), 0.75f);
        EXPECT_FLOAT_EQ(SaveStore::GetFloat("ACompanyColor"), 1.0f);
        EXPECT_EQ(SaveStore::GetInt("CharacterCustomization"), 1);
        EXPECT_TRUE(SaveStore::HasKey("Male"));
        EXPECT_EQ(SaveStore::GetInt("Male"), 0);
        EXPECT_EQ(SaveStore::GetInt("EquipCharacterDesign"), 1);
        EXPECT_EQ(SaveStore::GetInt("CharacterHair"), 2);
        EXPECT_EQ(SaveStore::GetInt("CharacterTop"), 0);
        EXPECT_EQ(SaveStore::GetInt("CharacterBottom"), 0);
        EXPECT_EQ(SaveStore::GetInt("CharacterShoes"), 3);
    }
    {
        Launch later(save, "tr");  // the stored language wins over the device's
        ASSERT_EQ(later.Script("wait 5\n"), 0);
        EXPECT_EQ(later.engine.activeSceneIndex(), game::kMainMenuScene);
        EXPECT_EQ(SaveStore::GetInt("Language"), 1);
        ASSERT_NE(Launch::Control("ContinueButton"), nullptr);
        EXPECT_TRUE(Launch::Control("ContinueButton")->interactable());
        // New game over a save asks first; No keeps everything.
        ASSERT_EQ(later.Script("click NewGameButton\nwait 2\nclick No\nwait 2\n"), 0);
        EXPECT_EQ(later.engine.activeSceneIndex(), game::kMainMenuScene);
        EXPECT_TRUE(SaveStore::HasKey("SavedGame"));
        // The set-up is closed for good: Continue goes through it to the city.
        later.loads.clear();
        ASSERT_EQ(later.Script("click Continue\nwait 10\n"), 0);
        EXPECT_EQ(later.loads,
                  (std::vector<int>{game::kCompanySetupScene, game::kLoadingScene, game::kCityZoneScene}));
        EXPECT_EQ(later.engine.activeSceneIndex(), game::kCityZoneScene);
    }
    std::filesystem::remove_all(dir);
}

TEST(StartupFlow, AnUnknownDeviceLanguageWaitsForThePanel) {
    auto dir = std::filesystem::temp_directory_path() / ("haulier-lang-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        Launch launch((dir / "save.db").string(), "de");
        ASSERT_EQ(launch.Script("wait 30\n"), 0);
        EXPECT_EQ(launch.engine.activeSceneIndex(), game::kStartScene);
        ASSERT_EQ(launch.Script("click हिन्दी\nwait 5\n"), 0);
        EXPECT_EQ(launch.engine.activeSceneIndex(), game::kMainMenuScene);
        EXPECT_EQ(SaveStore::GetInt("Language"), 3);
    }
    std::filesystem::remove_all(dir);
}

// A save that had to be moved aside is told once on screen, in the player's language, with where the
// old file went; the notice stays over the main menu until it is closed, and a clean start shows none.
TEST(StartupFlow, ASaveTroubleIsToldOnceOnScreen) {
    auto dir = std::filesystem::temp_directory_path() / ("haulier-notice-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string save = (dir / "save.db").string();
    { std::ofstream(save) << "these bytes are not a save"; }
    auto text = [](const std::string& name) {
        GameObject* go = GameObject::Find(name);
        Text* t = go ? go->GetComponent<Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    };
    {
        Launch launch(save, "en");
        ASSERT_EQ(launch.Script("wait 5\n"), 0);
        EXPECT_EQ(launch.engine.activeSceneIndex(), game::kMainMenuScene);
        EXPECT_EQ(text("SaveNoticeText"), game::GameData::Get().Text(game::kTextSaveMovedForeign)[1]);
        std::string path = text("SaveNoticePath");
        EXPECT_EQ(path.rfind(save + ".broken-", 0), 0u) << path;
        EXPECT_TRUE(std::filesystem::exists(path));
        SaveStore::SetInt("Language", 2);  // the settings' language switch
        ASSERT_EQ(launch.Script("wait 1\n"), 0);
        EXPECT_EQ(text("SaveNoticeText"), game::GameData::Get().Text(game::kTextSaveMovedForeign)[2]);
        ASSERT_EQ(launch.Script("click SaveNoticeOkButton\nwait 2\n"), 0);
        EXPECT_EQ(GameObject::Find("SaveNotice"), nullptr);
        // Back to the start scene in the same run: said once is enough.
        launch.engine.LoadSceneImmediate(game::kStartScene);
        ASSERT_EQ(launch.Script("wait 5\n"), 0);
        EXPECT_EQ(GameObject::Find("SaveNotice"), nullptr);
    }
    {
        Launch clean(save, "en");
        ASSERT_EQ(clean.Script("wait 5\n"), 0);
        EXPECT_EQ(GameObject::Find("SaveNotice"), nullptr);
    }
    std::filesystem::remove_all(dir);
}
