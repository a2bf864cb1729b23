// The company set-up scene (6) as the game builds it, driven through its real controls: the name and
// colour steps, the resume after founding, the forward once the boss exists, the character stage and
// the hand-over to the city.
#include <cmath>
#include <limits>
#include <memory>

#include "booted_game.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/save/save_database.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/core/character_customization.h"
#include "game/core/company_name_manager.h"
#include "game/core/popup_manager.h"
#include "game/core/start_game_camera.h"
#include "game/scenes/scene_list.h"

using namespace game;
using namespace engine;
using testing_support::BootedGame;

namespace {

// Every scene the engine builds, in order.
struct SceneRecorder : EngineModule {
    // Not owned. The fixture points it at its own vector before the module goes to the engine;
    // OnSceneLoaded dereferences it without a check, so it must be set before the first load.
    std::vector<int>* loads = nullptr;
    void OnSceneLoaded(int index) override { loads->push_back(index); }
};

const char* const kEmoji = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units

class CompanySetup : public BootedGame {
public:
    // Scene indices in the order they were loaded. Entry 0 is the scene the boot asked for, which
    // LoadsAfterBoot skips; it therefore needs a boot to have happened first.
    std::vector<int> loads;
    // The recorder is added before BootInto runs, so that the boot's own load is recorded too.
    // Added later, LoadsAfterBoot would drop a real forward instead.
    CompanySetup() {
        auto recorder = std::make_unique<SceneRecorder>();
        recorder->loads = &loads;
        engine.AddModule(std::move(recorder));
    }
    // Boots into the set-up and waits out the fade from black, which holds the pointer meanwhile.
    void Enter() {
        BootInto(kCompanySetupScene);
        // BootInto has already run one frame, so 62 have passed here, just over a second at 60
        // frames a second.
        Frames(61);
    }
    // Null stands both for a missing object and for an object without a Button, so a misspelt name
    // shows up as a null pointer in the test.
    static Button* ButtonOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<Button>() : nullptr;
    }
    static InputField* FieldOf(const std::string& name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<InputField>() : nullptr;
    }
    // Clicks the field and types into it as a keyboard would.
    void Type(const std::string& field, const std::string& text) {
        // The click lets a frame pass, so the field has taken the focus before the text arrives. A
        // failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_TRUE(Click(field)) << field;
        // The text goes into the input state and reaches the focused field while the next frame
        // runs, hence the Frames(1) after it.
        ASSERT_TRUE(Input::state().AddText(text));
        Frames(1);
    }
    // This finds the component even before the boss step shows, so tests can reach its fields and
    // buttons while that step is still hidden.
    static CharacterCustomization* Boss() { return FindObjectOfType<CharacterCustomization>(); }
    // The loads after the boot's own.
    std::vector<int> LoadsAfterBoot() const { return {loads.begin() + 1, loads.end()}; }
    void FoundCompany(const std::string& name) {
        Type("CompanyNameField", name);
        ASSERT_TRUE(Click("CompanyNextButton"));
        ASSERT_TRUE(Click("RoyalBlueSwatch"));
        ASSERT_TRUE(Click("FoundButton"));
    }
};

// Compares channel by channel, so a failure tells which one is off. The tolerance leaves room for
// float rounding between the save and the text colour.
void ExpectColour(Color c, float r, float g, float b, float a) {
    EXPECT_NEAR(c.r, r, 1e-6f);
    EXPECT_NEAR(c.g, g, 1e-6f);
    EXPECT_NEAR(c.b, b, 1e-6f);
    EXPECT_NEAR(c.a, a, 1e-6f);
}

}  // namespace

// The company name needs four UTF-16 units and the boss name three. Two letters and an emoji are
// three characters but four units, so they pass for the company; "Çağ" is five bytes but three
// units, so it does not. Spaces count like letters.
TEST_F(CompanySetup, NameLengthsCountUtf16UnitsAndTheFieldsCapAt64) {
    Enter();
    InputField* company = FieldOf("CompanyNameField");
    InputField* boss = Boss()->bossNameField.get();  // its step is still hidden
    Button* next = ButtonOf("CompanyNextButton");
    Button* start = Boss()->selectButton.get();
    ASSERT_NE(company, nullptr);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(start, nullptr);
    struct Case {
        InputField* field;
        Button* button;
        std::string text;
        bool on;
    };
    // Each row sets its own text, so the rows do not depend on one another. They sit on both sides
    // of each limit: three against four units for the company, two against three for the boss.
    const Case cases[] = {
        {company, next, "abc", false},
        {company, next, "a  b", true},
        {company, next, "    ", true},
        {company, next,
         "\xC3\x87"
         "a\xC4\x9F",
         false},  // "Çağ"
        {company, next, std::string("ab") + kEmoji, true},
        {boss, start, "Al", false},
        {boss, start, std::string(kEmoji) + "a", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(c.field->SetText(c.text));
        EXPECT_EQ(c.field->text(), c.text) << "nothing trimmed";
        // The button is read after a full frame, so the check does not depend on whether it
        // follows the text at once or on the next update.
        Frames(1);
        EXPECT_EQ(c.button->interactable(), c.on);
    }

    ASSERT_TRUE(company->SetText(std::string(64, 'a')));
    Type("CompanyNameField", "b");
    EXPECT_EQ(company->text(), std::string(64, 'a')) << "the 65th unit is refused";
    // With 63 units in place there is room for one more. The emoji would make 65, and it is
    // refused whole: half of a surrogate pair must not end up in the name.
    ASSERT_TRUE(company->SetText(std::string(63, 'a')));
    Type("CompanyNameField", kEmoji);
    EXPECT_EQ(company->text(), std::string(63, 'a')) << "an emoji needs two units";
    // The byte E9 opens a three-byte UTF-8 sequence, and nothing follows it. SetText reports the
    // malformed text by returning false and keeps the previous content.
    EXPECT_FALSE(company->SetText("Al\xE9"));
    EXPECT_EQ(company->text(), std::string(63, 'a'));
}

// With a company name stored and CharacterCustomization at 1, both set-up steps are already done,
// so the scene passes the player on without a click.
TEST_F(CompanySetup, EnteringTheSceneFollowsWhatTheSaveHolds) {
    SaveStore::SetString("CompanyName", "Anatolia");
    SaveStore::SetInt("CharacterCustomization", 1);
    Enter();
    Frames(30);
    EXPECT_EQ(LoadsAfterBoot(), (std::vector<int>{kLoadingScene, kCityZoneScene}))
        << "both first-frame forwards ask for the loading scene: it loads once";
    // The loading scene comes in between, so the stored level has to name the city, the final
    // destination, and not the loading scene itself.
    EXPECT_EQ(SaveStore::GetInt("LoadedLevel"), kCityZoneScene);
}

TEST_F(CompanySetup, WithoutAStoredNameTheNameStepWaits) {
    // The absent case must come first: the second pass stores an empty name, which would stay in
    // the save. An empty name has to count as no name.
    for (bool emptyName : {false, true}) {
        SCOPED_TRACE(emptyName ? "stored empty" : "absent");
        if (emptyName) SaveStore::SetString("CompanyName", "");
        Enter();
        // With the frames of Enter this is over four seconds, well past the 2.8 seconds by which a
        // founded company has reached the boss step, so a late forward would be caught.
        Frames(200);
        EXPECT_TRUE(Shows("NameStep"));
        EXPECT_FALSE(Shows("ColourStep"));
        EXPECT_FALSE(Shows("OfficeCanvas"));
        EXPECT_FALSE(FindObjectOfType<StartGameCamera>()->isTranslate);
        EXPECT_EQ(engine.activeSceneIndex(), kCompanySetupScene);
    }
}

TEST_F(CompanySetup, AFoundedCompanyResumesAtTheBossStep) {
    SaveStore::SetString("CompanyName", "Anatolia");
    SaveStore::SetFloat("RCompanyColor", 0.12f);
    SaveStore::SetFloat("GCompanyColor", 0.30f);
    SaveStore::SetFloat("BCompanyColor", 0.75f);
    SaveStore::SetFloat("ACompanyColor", 1.0f);
    // Enter would run past the moments measured below, so this test boots directly and counts its
    // frames from zero.
    BootInto(kCompanySetupScene);  // the first frame ran: t = 0
    GameObject* label = GameObject::Find("CompanyNameLabel");
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Anatolia");
    ExpectColour(label->GetComponent<Text>()->color, 0.12f, 0.30f, 0.75f, 1.0f);
    EXPECT_TRUE(label->activeInHierarchy()) << "the header is outside the company screen";
    EXPECT_FALSE(Shows("NameStep"));
    EXPECT_FALSE(Shows("CompanyCanvas"));
    auto* camera = FindObjectOfType<StartGameCamera>();
    // The checks on either side of one second pin down the pause before the glide: 54 frames at 60
    // a second make 0.9 s, and 12 more make 1.1 s.
    Frames(54);  // 0.9 s
    EXPECT_FALSE(camera->isTranslate);
    Frames(12);  // 1.1 s
    EXPECT_TRUE(camera->isTranslate);
    // The boss step is pinned down the same way, hidden at 2.6 s and shown at 2.8 s. A change to
    // the pause or to the length of the glide moves this window.
    Frames(90);  // 2.6 s
    EXPECT_FALSE(Shows("OfficeCanvas"));
    Frames(12);  // 2.8 s
    EXPECT_TRUE(Shows("OfficeCanvas"));
    Transform* view = GameObject::Find("StageView")->transform();
    EXPECT_LT(vec3::Distance(camera->transform()->position(), view->position()), 1e-3f)
        << "the glide is over before the step shows";
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Anatolia") << "the typed name no longer drives it";
}

TEST_F(CompanySetup, FoundingWritesTheColourOnceAndGlidesOnce) {
    Enter();
    Type("CompanyNameField", "Anatolia Haulage");
    ASSERT_TRUE(Click("CompanyNextButton"));
    EXPECT_FALSE(Shows("NameStep"));
    EXPECT_TRUE(Shows("ColourStep"));
    EXPECT_TRUE(Shows("SignalRedFrame")) << "the preview is swatch 0 until a pick";
    ASSERT_TRUE(Click("RoyalBlueSwatch"));
    // The pick is written to the save at once, before the company is founded; the name waits for
    // the Found press, as the HasKey check below shows.
    ExpectColour(StoredCompanyColor(), 0.12f, 0.30f, 0.75f, 1.0f);
    EXPECT_TRUE(Shows("RoyalBlueFrame"));
    EXPECT_FALSE(Shows("SignalRedFrame"));
    EXPECT_FALSE(SaveStore::HasKey("CompanyName")) << "nothing is founded before Found";

    // Two presses in one frame, with the name changed between them: the first one counts.
    auto* names = CompanyNameManager::instance.get();
    // Called directly because Click lets a frame pass after the press, and both presses have to
    // fall into the same frame.
    names->SelectColorEntered();
    names->companyNameField->SetText("Someone Else Ltd");
    names->SelectColorEntered();
    // White is a colour picked after founding. The stored colour is compared again below, so a
    // late pick that still wrote to the save would fail there.
    names->SelectCompanyColor(Color(1, 1, 1, 1));
    Frames(1);
    EXPECT_EQ(SaveStore::GetString("CompanyName"), "Anatolia Haulage");
    EXPECT_EQ(SaveStore::GetInt("SavedGame"), 1);
    ExpectColour(StoredCompanyColor(), 0.12f, 0.30f, 0.75f, 1.0f);
    EXPECT_FALSE(Shows("CompanyCanvas"));
    EXPECT_TRUE(FindObjectOfType<StartGameCamera>()->isTranslate);
    // Here the glide starts with the press, without the one-second pause of a resumed company, so
    // the boss step is up about 1.7 s after founding.
    Frames(104);  // 1.7 s
    EXPECT_TRUE(Shows("OfficeCanvas"));
}

// No swatch is clicked, so Found itself has to store the colour being previewed, that of swatch 0.
TEST_F(CompanySetup, FoundingWithoutAPickStoresThePreviewColour) {
    Enter();
    Type("CompanyNameField", "Anatolia Haulage");
    ASSERT_TRUE(Click("CompanyNextButton"));
    ASSERT_TRUE(Click("FoundButton"));
    ExpectColour(StoredCompanyColor(), 0.80f, 0.08f, 0.08f, 1.0f);
    // Checking the key shows that alpha was really written; a value of 1 alone could also come
    // from a default on reading.
    EXPECT_TRUE(SaveStore::HasKey("ACompanyColor"));
}

TEST_F(CompanySetup, TheStageShowsOneFigureOfTheChosenSet) {
    Enter();
    CharacterCustomization* boss = Boss();
    ASSERT_NE(boss, nullptr);
    // Returns the indices of the figures that are active through their whole parent chain. A set
    // under a hidden parent therefore gives an empty list, even if one of its figures is switched
    // on itself.
    auto visible = [&](const CharacterCustomization::Objects& set) {
        std::vector<int> on;
        for (size_t i = 0; i < set.size(); ++i)
            if (set[i]->activeInHierarchy()) on.push_back(static_cast<int>(i));
        return on;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool male;
        int equip;
        std::vector<int> males, females;
    };
    // The rows run in order on the same object and build on one another. Choosing the shown set or
    // an unknown one keeps look 1, while a real change of set goes back to look 0. With four
    // looks, back from 0 gives 3 and next from 3 gives 0.
    const Step steps[] = {
        {"as created", [] {}, true, 0, {0}, {}},
        {"next look", [boss] { boss->NextCharacter(); }, true, 1, {1}, {}},
        {"the set already shown", [boss] { boss->SelectState(0); }, true, 1, {1}, {}},
        {"an unknown set", [boss] { boss->SelectState(7); }, true, 1, {1}, {}},
        {"female", [boss] { boss->SelectState(1); }, false, 0, {}, {0}},
        {"back from 0 wraps", [boss] { boss->BackCharacter(); }, false, 3, {}, {3}},
        {"next from the last wraps", [boss] { boss->NextCharacter(); }, false, 0, {}, {0}},
        {"male again starts at 0", [boss] { boss->SelectState(0); }, true, 0, {0}, {}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(boss->isMale, s.male);
        EXPECT_EQ(boss->equipValue, s.equip);
        EXPECT_EQ(boss->maleObject->activeSelf(), s.male);
        EXPECT_EQ(boss->femaleObject->activeSelf(), !s.male);
        EXPECT_EQ(boss->maleImage->activeSelf(), s.male);
        EXPECT_EQ(boss->femaleImage->activeSelf(), !s.male);
        EXPECT_EQ(visible(boss->maleCharacters), s.males);
        EXPECT_EQ(visible(boss->femaleCharacters), s.females);
    }

    using C = CharacterCustomization;
    // Pointers to members let one loop run the same wrap check over the four categories, which
    // differ in their list, index and button methods.
    struct Category {
        const char* name;
        C::Objects C::*options;
        int C::*active;
        void (C::*next)();
        void (C::*back)();
    };
    const Category categories[] = {
        {"hair", &C::hairs, &C::activeHair, &C::HairNext, &C::HairBack},
        {"top", &C::tops, &C::activeTop, &C::TopNext, &C::TopBack},
        {"bottom", &C::bottoms, &C::activeBottom, &C::BottomNext, &C::BottomBack},
        {"shoes", &C::shoes, &C::activeShoes, &C::ShoeNext, &C::ShoeBack},
    };
    for (const Category& c : categories) {
        SCOPED_TRACE(c.name);
        // Taken from the list's size, so the check holds when options are added. Back from 0 must
        // land on this index, and next from it must return to 0.
        const int last = static_cast<int>((boss->*c.options).size()) - 1;
        EXPECT_EQ(visible(boss->*c.options), std::vector<int>{0});
        (boss->*c.back)();
        EXPECT_EQ(boss->*c.active, last);
        EXPECT_EQ(visible(boss->*c.options), std::vector<int>{last});
        (boss->*c.next)();
        EXPECT_EQ(boss->*c.active, 0);
        EXPECT_EQ(visible(boss->*c.options), std::vector<int>{0});
    }
}

TEST_F(CompanySetup, DraggingOverTheStageTurnsTheFigureAboutItsOwnAxis) {
    SaveStore::SetString("CompanyName", "Anatolia");
    Enter();
    Frames(120);
    ASSERT_TRUE(Shows("OfficeCanvas"));
    Transform* figure = Boss()->transform();
    const Vector3 before = figure->position();
    const Vector2 at{300, 300};  // over the figure, left of the panel
    ASSERT_EQ(BootedGame::HitAtCentreOf(GameObject::Find("TurnArea")), GameObject::Find("TurnArea"));
    // The pointer moves into place a frame before the press, so the jump to this spot is not
    // counted as part of the drag.
    Input::state().SetMousePosition(at);
    Frames(1);
    Input::state().SetMouseButton(0, true);
    Frames(1);
    Input::state().SetMousePosition(at + Vector2(50, 0));  // "Mouse X" 5 this frame
    Frames(1);
    Input::state().SetMouseButton(0, false);
    Frames(1);
    // A yaw of -50 degrees reads back as 310, so the expected value stands for a turn to the left
    // of zero and not for a turn of 310.
    EXPECT_NEAR(figure->eulerAngles().y, 310.0f, 1e-3f);
    // An unchanged position shows that the figure turns in place; turning about a pivot elsewhere
    // would carry it along a circle.
    EXPECT_LT(vec3::Distance(figure->position(), before), 1e-5f);
    Input::state().SetMousePosition(at + Vector2(150, 0));
    Frames(1);
    EXPECT_NEAR(figure->eulerAngles().y, 310.0f, 1e-3f) << "no turning once released";
}

TEST_F(CompanySetup, StartStoresTheCharacterAndTheNameThenLoadsTheCity) {
    SaveStore::SetString("CompanyName", "Anatolia");
    Enter();
    Frames(120);
    ASSERT_TRUE(Click("FemaleButton"));
    // Back from look 0 wraps to 3, TopNext goes from 0 to 1 and BottomBack wraps from 0 to 3. Hair
    // and shoes stay at 0, so mixed-up save keys show in the checks below.
    ASSERT_TRUE(Click("LookBack"));
    ASSERT_TRUE(Click("TopNext"));
    ASSERT_TRUE(Click("BottomBack"));
    Type("BossNameField",
         "Ay\xC5\x9F"
         "e Demir");
    ASSERT_TRUE(Click("StartButton"));
    EXPECT_EQ(SaveStore::GetString("CompanyOwnerName"),
              "Ay\xC5\x9F"
              "e Demir");
    EXPECT_EQ(SaveStore::GetInt("CharacterCustomization"), 1);
    EXPECT_EQ(SaveStore::GetInt("Male"), 0);
    // A missing integer could read as 0 as well, so the key is checked to prove that the female
    // choice was stored.
    EXPECT_TRUE(SaveStore::HasKey("Male"));
    EXPECT_EQ(SaveStore::GetInt("EquipCharacterDesign"), 3);
    EXPECT_EQ(SaveStore::GetInt("CharacterHair"), 0);
    EXPECT_EQ(SaveStore::GetInt("CharacterTop"), 1);
    EXPECT_EQ(SaveStore::GetInt("CharacterBottom"), 3);
    EXPECT_EQ(SaveStore::GetInt("CharacterShoes"), 0);
    EXPECT_FALSE(ButtonOf("StartButton")->interactable()) << "Start acts once";

    // Typing and pressing again behind the fade changes nothing.
    Boss()->bossNameField->SetText("Someone Else");
    // This goes past the disabled button, so ApplyChanges itself must refuse a second run;
    // otherwise the changed name would overwrite the stored one.
    Boss()->ApplyChanges();
    Input::state().AddText("x");
    // Start's own click ran one frame, so 41 have passed and the one-second fade is still going.
    // The 60 that follow take it past its end.
    Frames(40);
    EXPECT_EQ(engine.activeSceneIndex(), kCompanySetupScene) << "the fade takes its second";
    Frames(60);
    EXPECT_EQ(SaveStore::GetString("CompanyOwnerName"),
              "Ay\xC5\x9F"
              "e Demir");
    // Waits for the city for at most ten more frames, so a load that does not come fails the check
    // below instead of hanging the test.
    for (int i = 0; i < 10 && engine.activeSceneIndex() != kCityZoneScene; ++i) Frames(1);
    EXPECT_EQ(LoadsAfterBoot(), (std::vector<int>{kLoadingScene, kCityZoneScene}));
}

TEST_F(CompanySetup, OpeningThePopupTakesTheFocusFromTheField) {
    Enter();
    ASSERT_TRUE(Click("CompanyNameField"));
    ASSERT_TRUE(FieldOf("CompanyNameField")->isFocused());
    PopupManager::instance->OpenPopup("notice");
    Frames(1);
    EXPECT_FALSE(FieldOf("CompanyNameField")->isFocused());
    // Four characters would be enough to enable the Next button, so a field that kept the focus
    // behind the popup would let the player go on.
    Input::state().AddText("abcd");
    Frames(1);
    EXPECT_EQ(FieldOf("CompanyNameField")->text(), "");
    EXPECT_TRUE(Shows("Popup"));
    // Losing the focus is not enough: the popup must also cover the button, so a pointer at its
    // centre reaches something else first.
    EXPECT_NE(HitAtCentreOf(GameObject::Find("CompanyNextButton")), GameObject::Find("CompanyNextButton"));
}
