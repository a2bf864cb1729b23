// The new game's parts outside the set-up scene: the office display of the saved boss, the company
// label, the start scene's older company screen, and the checks on data/new_game.json.
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "engine/app/application.h"
#include "engine/core/debug.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "game/core/character_customization.h"
#include "game/core/company_name_manager.h"
#include "game/core/new_game_catalogue.h"
#include "game/core/start_game_manager.h"
#include "game/scenes/booted_game.h"
#include "game/scenes/game_data.h"
#include "game/scenes/scene_list.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::BootedGame;
using testing_support::HeadlessEngine;

namespace {

// An office display with three models in each set, built as the office would have it.
class OfficeDisplay : public HeadlessEngine {
public:
    // Set anew by each Build and destroyed at the end of each case, so it is good only between
    // those two points.
    CharacterCustomization* boss = nullptr;
    // Wires the two model sets by hand and calls ShowInitial last, once both lists are full, so
    // the saved index is judged against three models and not against an empty list.
    void Build() {
        Engine::BuildScope scope(engine);
        GameObject* root = GameObject::Create("Boss");
        boss = root->AddComponent<CharacterCustomization>();
        boss->isOffice = true;
        GameObject* male = GameObject::Create("MaleModels", root->transform());
        GameObject* female = GameObject::Create("FemaleModels", root->transform());
        boss->maleObject = male;
        boss->femaleObject = female;
        // The names carry the set and the index: "M2" is design 2 of the male set. The expected
        // lists in the cases rely on this.
        for (int i = 0; i < 3; ++i) {
            boss->maleCharacters.emplace_back(GameObject::Create("M" + std::to_string(i), male->transform()));
            boss->femaleCharacters.emplace_back(
                GameObject::Create("F" + std::to_string(i), female->transform()));
        }
        boss->ShowInitial();
    }
    // Lists the visible models, male set first. It asks activeInHierarchy and not activeSelf, so a
    // model that is on under a switched-off set does not count.
    std::vector<std::string> Standing() const {
        std::vector<std::string> out;
        for (const auto* set : {&boss->maleCharacters, &boss->femaleCharacters})
            for (const auto& go : *set)
                if (go->activeInHierarchy()) out.push_back(go->name);
        return out;
    }
};

}  // namespace

TEST_F(OfficeDisplay, ShowsOnlyTheSavedModel) {
    struct Case {
        int male;
        int design;
        std::vector<std::string> standing;
        bool warned;
    };
    // The index must lie in 0..2. Both 9 and -1 fall outside, and the display is expected to show
    // model 0 of the chosen set with a warning, not to stand empty.
    const Case cases[] = {
        {1, 2, {"M2"}, false}, {0, 1, {"F1"}, false}, {5, 0, {"F0"}, false},  // only 1 is the male set
        {1, 9, {"M0"}, true},  {0, -1, {"F0"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.male) + "/" + std::to_string(c.design));
        // Both keys are written before Build, because the model is chosen in the ShowInitial call
        // that ends it. The log capture also has to be open by then.
        SaveStore::SetInt("Male", c.male);
        SaveStore::SetInt("EquipCharacterDesign", c.design);
        LogCapture log;
        Build();
        Frames(1);
        EXPECT_EQ(Standing(), c.standing);
        EXPECT_TRUE(log.Contains(std::to_string(c.design))) << "the design index goes to the log";
        EXPECT_EQ(log.Contains("is not one of the 3 models"), c.warned);
        // This fixture loads no scene, so the index stays at -1 unless something asks for a scene
        // change.
        EXPECT_EQ(engine.activeSceneIndex(), -1) << "the office display never forwards";
        // The next case builds objects with the same names, so the old boss goes first and a frame
        // lets the removal take effect.
        Destroy(boss->gameObject());
        Frames(1);
    }
}

TEST(CompanyLabel, PaintsTheStoredNameInTheStoredColour) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        const char* name;           // null: absent
        std::vector<float> colour;  // empty: absent
        std::string shown;
        Color expect;
    };
    // Colour is repaired per channel: with NaN in red and blue those two become 1 while green
    // keeps its 0.30. In the last row the byte E9 opens a three-byte UTF-8 sequence that never
    // continues, so it is shown as U+FFFD, the bytes EF BF BD.
    const Case cases[] = {
        {"stored", "Anatolia", {0.12f, 0.30f, 0.75f, 1.0f}, "Anatolia", Color(0.12f, 0.30f, 0.75f, 1.0f)},
        {"absent", nullptr, {}, "", Color(0, 0, 0, 0)},
        {"NaN", "Anatolia", {nan, 0.30f, nan, 1.0f}, "Anatolia", Color(1.0f, 0.30f, 1.0f, 1.0f)},
        {"not UTF-8", "Al\xE9", {0.1f, 0.2f, 0.3f, 1.0f}, "Al\xEF\xBF\xBD", Color(0.1f, 0.2f, 0.3f, 1.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh engine per case keeps one row's keys from reaching the next; the "absent" row
        // depends on that.
        Engine engine;
        // An absent value means that the key is never written, which is a different case from an
        // empty string or a zero colour.
        if (c.name) SaveStore::SetString("CompanyName", c.name);
        if (!c.colour.empty()) {
            SaveStore::SetFloat("RCompanyColor", c.colour[0]);
            SaveStore::SetFloat("GCompanyColor", c.colour[1]);
            SaveStore::SetFloat("BCompanyColor", c.colour[2]);
            SaveStore::SetFloat("ACompanyColor", c.colour[3]);
        }
        GameObject* go = GameObject::Create("OfficeName");
        Text* text = go->AddComponent<Text>();
        go->AddComponent<CompanyTextGetColor>();
        LogCapture log;
        // One tick is enough for the label to be painted. The capture is opened before it because
        // the office name is logged during that tick.
        engine.Tick(1.0f / 60.0f);
        EXPECT_EQ(text->text(), c.shown);
        // A NaN compares equal to nothing, so a channel that was let through unrepaired would fail
        // here too.
        EXPECT_FLOAT_EQ(text->color.r, c.expect.r);
        EXPECT_FLOAT_EQ(text->color.g, c.expect.g);
        EXPECT_FLOAT_EQ(text->color.b, c.expect.b);
        EXPECT_FLOAT_EQ(text->color.a, c.expect.a);
        EXPECT_TRUE(log.Contains("OFFİCE NAME:" + c.shown));
        if (c.name) {
            // The stored string still holds the raw byte, so showing a name must not alter the
            // save.
            EXPECT_EQ(SaveStore::GetString("CompanyName"), c.name) << "shown cleaned, not rewritten";
        }
    }
}

namespace {
class OlderCompanyScreen : public BootedGame {
public:
    // The override belongs to Application and not to the engine, so it would outlast this test.
    // The destructor clears it even when an ASSERT leaves the test early.
    ~OlderCompanyScreen() override { Application::ClearLanguageOverride(); }
};
}  // namespace

// Builds the older screen by hand, plugs it into the start scene's manager and walks it from the
// name step to the colour step, then through the loading scene into the set-up.
TEST_F(OlderCompanyScreen, FoundsTheCompanyAndHandsOverToTheBossStep) {
    Application::OverrideSystemLanguage(SystemLanguage::Other);  // the start scene waits for a pick
    BootInto(kStartScene);
    StartGameManager* start = StartGameManager::instance.get();
    ASSERT_NE(start, nullptr);
    GameObject* canvas = engine::ui::CreateCanvas("OldCompanyCanvas");
    GameObject* nameStep = GameObject::Create("OldNameStep", canvas->transform());
    GameObject* colourStep = GameObject::Create("OldColourStep", canvas->transform());
    // Hidden at first, so finding it active later proves that SelectCompanyName switched the
    // steps.
    colourStep->SetActive(false);
    start->selectTextObject = nameStep;
    start->selectColorObject = colourStep;
    start->companyNameField =
        engine::ui::CreateInputField("OldField", nameStep->transform(), "", {0, 0}, {300, 40});
    start->objectCompanyName =
        engine::ui::CreateText("OldLabel", canvas->transform(), "", {0, 100}, {300, 40});
    start->selectCompanyNameButton =
        engine::ui::CreateButton("OldNext", nameStep->transform(), "Next", {0, -60}, {200, 40});
    // No colour is picked in this test, so this value is the one expected in the save.
    start->companyColor = Color(0.2f, 0.4f, 0.6f, 1.0f);

    start->companyNameField->SetText("abc");
    Frames(1);
    EXPECT_FALSE(start->selectCompanyNameButton->interactable());
    // Called directly and not through the button, so the disabled button cannot be what holds the
    // step back.
    start->SelectCompanyName();
    EXPECT_TRUE(nameStep->activeSelf()) << "too short: the rule is checked again";
    start->companyNameField->SetText("Anatolia Haulage");
    Frames(1);
    EXPECT_TRUE(start->selectCompanyNameButton->interactable());
    EXPECT_EQ(start->objectCompanyName->text(), "Anatolia Haulage");
    start->SelectCompanyName();
    EXPECT_FALSE(nameStep->activeSelf());
    EXPECT_TRUE(colourStep->activeSelf());
    // Two presses with no frame between them, as in a quick double tap. The saved keys and the
    // hand-over must come out as for one.
    start->SelectColorEntered();
    start->SelectColorEntered();
    EXPECT_EQ(SaveStore::GetString("CompanyName"), "Anatolia Haulage");
    // LoadedLevel names the scene that the loading scene goes on to, which is why the checks below
    // meet kLoadingScene first and the set-up after it.
    EXPECT_EQ(SaveStore::GetInt("LoadedLevel"), kCompanySetupScene);
    EXPECT_FALSE(SaveStore::HasKey("SavedGame")) << "this screen writes no marker";
    EXPECT_FLOAT_EQ(SaveStore::GetFloat("RCompanyColor"), 0.2f) << "no pick: the preview colour";
    EXPECT_FLOAT_EQ(SaveStore::GetFloat("ACompanyColor"), 1.0f);
    Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kLoadingScene);
    // The limit of ten frames turns a stuck load into a failed check instead of an endless loop.
    for (int i = 0; i < 10 && engine.activeSceneIndex() == kLoadingScene; ++i) Frames(1);
    EXPECT_EQ(engine.activeSceneIndex(), kCompanySetupScene);
    Frames(60 * 3);
    EXPECT_TRUE(Shows("OfficeCanvas")) << "the set-up picks up at the boss step";
}

namespace {
// A small catalogue that loads without error, one entry per list except the colours. There are two
// of those so that a case can make the second repeat the first one's id.
nlohmann::json ValidNewGame() {
    auto clothing = [](const char* style) {
        return nlohmann::json::array({{{"id", "A"}, {"style", style}, {"color", {0.1, 0.2, 0.3}}}});
    };
    nlohmann::json model = {
        {"id", "Light"}, {"skin", {0.9, 0.8, 0.7}}, {"shoulderWidth", 0.45}, {"hipWidth", 0.34}};
    return {{"companyColours",
             {{{"id", "Red"}, {"color", {0.8, 0.1, 0.1}}}, {{"id", "Blue"}, {"color", {0.1, 0.2, 0.8}}}}},
            {"maleModels", {model}},
            {"femaleModels", {model}},
            {"hair", clothing("crop")},
            {"top", clothing("tshirt")},
            {"bottom", clothing("jeans")},
            {"shoes", clothing("boots")}};
}
}  // namespace

TEST(NewGameData, ABrokenFileNamesTheEntryAndTheField) {
    // The unspoiled catalogue has to load, or the cases below could be rejected for a reason other
    // than their own change.
    ASSERT_NO_THROW(LoadNewGameCatalogue(CatalogueFile("new_game.json", ValidNewGame().dump())));
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        // Only a part of the message, searched for anywhere in it, so a row can leave out limits
        // that it does not want to fix, as "must be between" does.
        const char* message;
    };
    const Case cases[] = {
        {"an empty list", [](nlohmann::json& j) { j["hair"] = nlohmann::json::array(); },
         "top level: field 'hair': must hold 1 to 16 entries, holds 0"},
        {"over 16",
         [](nlohmann::json& j) {
             // Index 0 overwrites the existing entry and the later ones extend the array, giving
             // 17 in all. The ids differ, so the count is what breaks and not the rule on repeats.
             for (int i = 0; i < 17; ++i)
                 j["top"][i] = {{"id", "T" + std::to_string(i)}, {"style", "polo"}, {"color", {0, 0, 0}}};
         },
         "field 'top': must hold 1 to 16 entries, holds 17"},
        {"a repeated id", [](nlohmann::json& j) { j["companyColours"][1]["id"] = "Red"; },
         "companyColours[1]: field 'id': repeats 'Red'"},
        {"a colour past 1", [](nlohmann::json& j) { j["companyColours"][0]["color"][2] = 1.2; },
         "companyColours[0]: field 'color': each component must be between 0 and 1"},
        {"an unknown style", [](nlohmann::json& j) { j["shoes"][0]["style"] = "sandals"; },
         "shoes[0]: field 'style': 'sandals' is not one of"},
        {"a width out of range", [](nlohmann::json& j) { j["femaleModels"][0]["hipWidth"] = 0.9; },
         "femaleModels[0]: field 'hipWidth': must be between"},
        {"a missing field", [](nlohmann::json& j) { j["maleModels"][0].erase("skin"); },
         "maleModels[0]: field 'skin': is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case spoils its own copy, so the changes never add up.
        nlohmann::json j = ValidNewGame();
        c.spoil(j);
        try {
            LoadNewGameCatalogue(CatalogueFile("new_game.json", j.dump()));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            // rfind with position 0 can match only at the very start, so this checks the prefix.
            EXPECT_EQ(std::string(e.what()).rfind("data/new_game.json: ", 0), 0u) << e.what();
        }
    }
}

TEST(NewGameData, TheShippedChoices) {
    const NewGameCatalogue& data = GameData::Get().newGame;
    EXPECT_EQ(data.companyColours.size(), 10u);
    EXPECT_EQ(data.maleModels.size(), 4u);
    EXPECT_EQ(data.femaleModels.size(), 4u);
    EXPECT_EQ(data.hair.size(), 5u);
    EXPECT_EQ(data.top.size(), 5u);
    EXPECT_EQ(data.bottom.size(), 4u);
    EXPECT_EQ(data.shoes.size(), 4u);
    // Looked up by position, so moving this entry within the list fails the test just as renaming
    // it would.
    const NewGameColour& royal = data.companyColours[5];
    EXPECT_EQ(royal.id, "RoyalBlue");
    EXPECT_FLOAT_EQ(royal.color.b, 0.75f);
    EXPECT_FLOAT_EQ(royal.color.a, 1.0f);
}
