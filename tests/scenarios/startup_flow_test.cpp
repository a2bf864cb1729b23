// The game's first minutes, driven through the UI as a player would: first launch in English reaches
// the main menu, New game reaches the company set-up, and a later run offers Continue once a company
// exists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// One launch of the game on the save file `path`.
struct Launch {
    Engine engine;
    Launch(const std::string& path, const std::string& deviceLanguage) {
        Application::OverrideSystemLanguage(Application::LanguageFromCode(deviceLanguage));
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

TEST(StartupFlow, FirstLaunchNewGameThenContinueOnALaterRun) {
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
        EXPECT_EQ(SaveStore::GetInt("LoadedLevel"), game::kMainMenuScene);
        // Founding the company (the set-up scene's work) leaves this marker behind.
        SaveStore::SetInt("SavedGame", 1);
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
        ASSERT_EQ(later.Script("click Continue\nwait 5\n"), 0);
        EXPECT_EQ(later.engine.activeSceneIndex(), game::kCompanySetupScene);
        // On to the city through the loading scene, with its clock running.
        ASSERT_EQ(later.Script("click CityButton\nwait 10\n"), 0);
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
