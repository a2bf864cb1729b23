// Labels in the chosen language and font, the language dropdown, and the settings screen.
#include "engine/core/debug.h"
#include "engine/render/graphics_optimizer.h"
#include "engine/render/render_settings.h"
#include "engine/save/save_database.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/vehicle/vehicle_controls.h"
#include "game/core/controller_type_dropdown.h"
#include "game/core/language_manager.h"
#include "game/core/settings_manager.h"
#include "headless_engine.h"

using namespace game;
using namespace engine;
using testing_support::HeadlessEngine;

namespace {

// A small scene with two labels on the same text, one label made in another font, and the
// dropdown. Texts are held per id in the order Turkish, English, Arabic, Hindi, the same order as
// the dropdown's options, so one number serves as stored language, option and column.
class LabelScene : public HeadlessEngine {
public:
    Text* shown = nullptr;
    Text* hidden = nullptr;
    Text* title = nullptr;
    Dropdown* dropdown = nullptr;
    LanguageDropdownScript* languages = nullptr;

    void Build(int language) {
        // Stored before the scene loads, because the labels and the dropdown take the language
        // from the save as they start.
        SaveStore::SetInt("Language", language);
        engine.RegisterScene(1, "labels", [this] {
            auto* table = GameObject::Create("languages")->AddComponent<LanguageManager>();
            // Ids 1 and 2 are used and id 0 stays blank; an id of 3 or more is outside the table.
            table->texts.resize(3);
            table->texts[1] = StringsPack{{"Evet", "Yes", "نعم", "हाँ"}};
            table->texts[2] = StringsPack{{"Başlık", "Title", "عنوان", "शीर्षक"}};
            auto label = [](const char* name, int id, FontRole authored) {
                GameObject* go = GameObject::Create(name);
                Text* t = go->AddComponent<Text>();
                // The font is set before the language script is added, since the script must later
                // be able to go back to it.
                t->font = authored;
                go->AddComponent<TextLanguageScript>()->id = id;
                return t;
            };
            shown = label("shown", 1, FontRole::Normal);
            hidden = label("hidden", 1, FontRole::Normal);
            title = label("title", 2, FontRole::Hindi);  // a label made with another font than the normal one
            GameObject* d = GameObject::Create("LanguageDropdown");
            dropdown = d->AddComponent<Dropdown>();
            dropdown->AddOptions({"Türkçe", "English", "العربية", "हिन्दी"});
            languages = d->AddComponent<LanguageDropdownScript>();
            languages->languageDropdown = dropdown;
        });
        engine.LoadSceneImmediate(1);
        Frames(1);
    }
    void Pick(int language) {
        // Moves the dropdown without its change event and then calls the handler by hand, so the
        // language changes once per pick.
        dropdown->SetValueWithoutNotify(language);
        languages->ChangeLanguage(language);
    }
};

}  // namespace

// Arabic and Hindi bring their own font, while English goes back to the font the label was made
// with: Normal for two of the labels, Hindi for the title. The hidden label misses the switch and
// must catch up in both text and font when it is enabled.
TEST_F(LabelScene, SwitchingLanguageRetextsEnabledLabelsAtOnceAndHiddenOnesWhenShown) {
    Build(2);
    EXPECT_EQ(dropdown->value(), 2) << "the dropdown starts at the stored language";
    EXPECT_EQ(shown->text(), "نعم");
    EXPECT_EQ(shown->font, FontRole::Arabic);
    hidden->gameObject()->SetActive(false);

    Pick(1);
    EXPECT_EQ(SaveStore::GetInt("Language"), 1);
    EXPECT_EQ(shown->text(), "Yes");
    EXPECT_EQ(shown->font, FontRole::Normal);
    EXPECT_EQ(title->font, FontRole::Hindi) << "back to the font it was made with";
    EXPECT_EQ(hidden->text(), "نعم") << "a hidden label waits";
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(hidden->text(), "Yes");
    EXPECT_EQ(hidden->font, FontRole::Normal) << "no Arabic font left on English text";

    Pick(3);
    EXPECT_EQ(shown->text(), "हाँ");
    EXPECT_EQ(shown->font, FontRole::Hindi);
}

TEST_F(LabelScene, AnOutOfRangeIdLeavesTheLabelAsItIs) {
    Build(1);
    auto* script = shown->GetComponent<TextLanguageScript>();
    // The table has three entries, so id 99 has no text; ChangeText must keep "Yes" and not blank
    // the label or read past the end.
    script->id = 99;
    script->ChangeText();
    EXPECT_EQ(shown->text(), "Yes");
    EXPECT_FALSE(LanguageManager::instance->Lookup(1, -1));
}

TEST_F(LabelScene, AStoredLanguageOutsideTheFourShowsLanguageZeroAndLogsOnce) {
    // 4 is the first number past the last language, -1 lies below the first and 7 is well above.
    for (int stored : {7, -1, 4}) {
        // Opened before Build so that messages from the scene's start are counted. Three labels
        // read the bad value there and one more read follows below, yet only one message may
        // appear. Each new bad value has to be reported again, as each pass expects its own.
        LogCapture log;
        Build(stored);  // every label fills as the scene starts
        EXPECT_EQ(shown->text(), "Evet") << stored;
        EXPECT_EQ(title->text(), "Başlık") << stored;
        EXPECT_EQ(title->font, FontRole::Hindi) << stored << ": the font the label was made with";
        EXPECT_EQ(dropdown->value(), 0) << stored;
        shown->GetComponent<TextLanguageScript>()->ChangeText();
        EXPECT_EQ(log.Count("is not one of 0..3"), 1) << stored;
        EXPECT_EQ(SaveStore::GetInt("Language"), stored) << "the stored value is the player's to change";
    }
}

// The table made first must outlive the scene change, and the one the new scene brings must give
// way. Otherwise the instance would point to a different table after each load, or two would exist
// side by side.
TEST_F(HeadlessEngine, TheFirstTextTableLivesForTheRun) {
    GameObject::Create("first")->AddComponent<LanguageManager>();
    engine.RegisterScene(1, "again", [] { GameObject::Create("second")->AddComponent<LanguageManager>(); });
    engine.LoadSceneImmediate(1);
    Frames(1);
    ASSERT_TRUE(LanguageManager::instance);
    EXPECT_EQ(LanguageManager::instance->gameObject()->name, "first");
    EXPECT_EQ(FindObjectsOfType<LanguageManager>().size(), 1u);
}

// Each level sets both minimums: 0 gives 60 and 0.1, 1 gives 80 and 0.2, 2 gives 125 and 0.3.
// Starting at 1 and then going up and down shows that the values follow the level both ways.
TEST_F(HeadlessEngine, QualityLevelsSetTheOptimisersMinimumsAndAreStored) {
    auto* opt = GameObject::Create("optimiser")->AddComponent<GraphicsOptimizer>();
    auto* settings = GameObject::Create("settings")->AddComponent<SettingsManager>();
    Frames(1);
    EXPECT_EQ(SaveStore::GetInt("QualityLevelSettings"), 1) << "created as 1 on a fresh save";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_FLOAT_EQ(opt->minimumFarClipDistance, 80.0f);
    EXPECT_FLOAT_EQ(opt->minimumLodBias, 0.2f);
    for (auto [level, distance, bias] :
         std::vector<std::tuple<int, float, float>>{{2, 125, 0.3f}, {0, 60, 0.1f}}) {
        settings->ApplyQualitySettings(level);
        EXPECT_EQ(SaveStore::GetInt("QualityLevelSettings"), level);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), level);
        EXPECT_FLOAT_EQ(opt->minimumFarClipDistance, distance);
        EXPECT_FLOAT_EQ(opt->minimumLodBias, bias);
    }
    // A stored level this build lacks is ignored at start.
    SaveStore::SetInt("QualityLevelSettings", 9);
    // Level 2 is set directly, past the settings manager, so that it differs from the fresh save's
    // default of 1. If the stored 9 were replaced by that default, the check below would see 1.
    QualitySettings::SetQualityLevel(2);
    GameObject::Create("settings2")->AddComponent<SettingsManager>();
    Frames(1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

// Scheme 1 shows the steering wheel and the second tick, scheme 0 the two buttons and the first
// tick. The controls take the scheme from the save when the scene loads, and ApplyControlSettings
// changes them at once; no frame runs before the checks.
TEST_F(HeadlessEngine, TheControlSchemeShowsItsControlsInEveryDrivingScene) {
    SaveStore::SetInt("ControlID", 1);
    engine.RegisterScene(1, "drive", [] {
        auto* c = GameObject::Create("controls")->AddComponent<ControlManager>();
        c->steer = GameObject::Create("Steer");
        c->buttonone = GameObject::Create("Left");
        c->buttontwo = GameObject::Create("Right");
    });
    engine.LoadSceneImmediate(1);
    ControlManager* c = ControlManager::instance.get();
    EXPECT_TRUE(c->steer->activeSelf());
    EXPECT_FALSE(c->buttonone->activeSelf());
    EXPECT_FALSE(c->buttontwo->activeSelf());
    GameObject* tick1 = GameObject::Create("TickOne");
    GameObject* tick2 = GameObject::Create("TickTwo");
    {
        // The ticks have to be assigned before the manager starts and uses them. The scope makes
        // that possible: they already show the right state when it closes.
        Engine::BuildScope scope(engine);
        auto* s = GameObject::Create("settings")->AddComponent<SettingsManager>();
        s->tickOne = tick1;
        s->tickTwo = tick2;
    }
    EXPECT_FALSE(tick1->activeSelf());
    EXPECT_TRUE(tick2->activeSelf());
    SettingsManager::instance->ApplyControlSettings(0);
    EXPECT_EQ(SaveStore::GetInt("ControlID"), 0);
    EXPECT_TRUE(tick1->activeSelf());
    EXPECT_FALSE(c->steer->activeSelf());
    EXPECT_TRUE(c->buttonone->activeSelf());
    // Without driving controls in the scene the choice is still stored.
    Destroy(c->gameObject());
    // The frame lets the driving controls go, so the next call meets a scene without them and must
    // still store the choice.
    Frames(1);
    SettingsManager::instance->ApplyControlSettings(1);
    EXPECT_EQ(SaveStore::GetInt("ControlID"), 1);
}

TEST_F(HeadlessEngine, SensitivityAndTheVisualToggleAreRestoredFromTheSave) {
    // Run twice, once on a fresh save and once on what the first round stored. The pointers are
    // handed back by reference, because the second round replaces objects that have been
    // destroyed.
    auto build = [this](Slider*& slider, Toggle*& toggle, VisualEffectsManager*& fx) {
        Engine::BuildScope scope(engine);
        slider = GameObject::Create("slider")->AddComponent<Slider>();
        auto* s = GameObject::Create("sens")->AddComponent<SensivitySettings>();
        s->sensivitySlider = slider;
        toggle = GameObject::Create("toggle")->AddComponent<Toggle>();
        auto* g = GameObject::Create("auto")->AddComponent<AutoGraphicsSetting>();
        g->myToggle = toggle;
        fx = GameObject::Create("fx")->AddComponent<VisualEffectsManager>();
    };
    Slider* slider;
    Toggle* toggle;
    VisualEffectsManager* fx;
    build(slider, toggle, fx);
    Frames(1);
    // With nothing stored the slider starts at 0.2, so the 0.65 read in the second round can only
    // come from the save.
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    slider->SetValue(0.65f);
    toggle->SetIsOnWithoutNotify(true);
    // The toggle was set without its event, so its handler is called by hand; it must both switch
    // the effects on and store the choice.
    FindObjectOfType<AutoGraphicsSetting>()->ChangeSettings();
    EXPECT_TRUE(fx->visualsOn);
    Frames(1);
    for (GameObject* go : {slider->gameObject(), toggle->gameObject(), fx->gameObject()}) Destroy(go);
    // The two settings components are looked up by type, since build does not hand them back. They
    // have to go too, or the second round would have two of each and could pass on the old ones'
    // state.
    Destroy(FindObjectOfType<SensivitySettings>()->gameObject());
    Destroy(FindObjectOfType<AutoGraphicsSetting>()->gameObject());
    Frames(1);
    build(slider, toggle, fx);
    Frames(1);
    EXPECT_FLOAT_EQ(SaveStore::GetFloat("Sensivity"), 0.65f);
    EXPECT_FLOAT_EQ(slider->value(), 0.65f);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(SaveStore::GetInt("VisualGraphicsToggle"), 1);
}

TEST_F(HeadlessEngine, TheControllerDropdownShowsAndSwitchesTheVehicleControls) {
    auto* table = GameObject::Create("languages")->AddComponent<LanguageManager>();
    // The options are named by the texts 185 to 188, so the table needs 189 entries for the last
    // index to exist. Option 3 is then text 185 + 3, "en188".
    table->texts.resize(189);
    for (int i = 185; i <= 188; ++i)
        table->texts[static_cast<size_t>(i)] = StringsPack{{"tr", "en" + std::to_string(i), "ar", "hi"}};
    SaveStore::SetInt("Language", 1);
    // Set before the dropdown is built, so that its first value shows the scheme in use and not
    // simply option 0.
    VehicleControls::SetMobileController(2);
    Dropdown* d = nullptr;
    {
        Engine::BuildScope scope(engine);
        GameObject* go = GameObject::Create("controller");
        d = go->AddComponent<Dropdown>();
        auto* c = go->AddComponent<ControllerTypeDropdown>();
        c->useless = ControllerTypeDropdown::MobileControllers;
        c->mobiledropDown = d;
    }
    ASSERT_EQ(d->options.size(), 4u);
    EXPECT_EQ(d->options[3].text, "en188");
    EXPECT_EQ(d->value(), 2);
    d->SetValueWithoutNotify(3);
    // The choice is read from the dropdown, which stands at 3, so the result is Joystick in spite
    // of the 0 passed.
    d->GetComponent<ControllerTypeDropdown>()->SetMobileController(0);  // the argument is not the choice
    EXPECT_EQ(VehicleControls::mobileController(), MobileControllerType::Joystick);
    // There are four schemes, 0 to 3, so 4 is the first number to be refused.
    EXPECT_FALSE(VehicleControls::SetMobileController(4));
    // The scheme is held statically and outlives this test, so it is put back to 0 for those that
    // follow.
    VehicleControls::SetMobileController(0);
}
