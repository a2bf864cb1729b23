/*
 * Builds the start scene, the main menu, the loading screens and a settings panel that other code
 * can also ask for, out of GameObjects, components and the `ui::` helpers. A builder makes its
 * canvas, adds the component that runs it, gives the buttons lambdas that call that component, and
 * stores the widgets it must reach in the component's public fields. Those lambdas capture raw
 * component pointers, so a component has to exist before the buttons that call it are made. Panels
 * that open later are built inactive and reached only through these fields.
 */
#include "game/scenes/startup_scenes.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/graphics_optimizer.h"
#include "engine/save/save_database.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "game/core/controller_type_dropdown.h"
#include "game/core/event_manager.h"
#include "game/core/language_manager.h"
#include "game/core/loading_screen.h"
#include "game/core/main_menu_manager.h"
#include "game/core/money_manager.h"
#include "game/core/music_manager.h"
#include "game/core/network_control_manager.h"
#include "game/core/popup_manager.h"
#include "game/core/save_keys.h"
#include "game/core/save_notice_banner.h"
#include "game/core/settings_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/start_game_manager.h"
#include "game/core/text_ids.h"
#include "game/scenes/game_data.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/scene_list.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {}  // namespace

// The run-long objects the start scene makes: the text table, the network watchdog with its panel,
// and the menu music. Loading scene 0 again makes copies, which remove themselves.
void BuildRunObjects() {
    GameObject* table = GameObject::Create("LanguageManager");
    table->AddComponent<LanguageManager>()->texts = GameData::Get().strings;

    GameObject* watchdog = ui::Canvas("NetworkWatchdog", ui::kBannerSortOrder);
    // Anchored to the top middle with its centre 60 units down; at 70 high it covers 25 to 95
    // units below the edge.
    GameObject* panel = ui::Panel(watchdog->transform(), "NoInternetPanel",
                                  {{0.5f, 1.0f}, {0, -60}, {760, 70}}, Color(0.6f, 0.12f, 0.1f, 0.95f));
    ui::Label(panel->transform(), "NoInternetText", {{0.5f, 0.5f}, {0, 0}, {740, 60}}, kTextNoInternet, 24);
    // The panel starts hidden. The watchdog component goes on the canvas above it, so switching
    // the panel off never deactivates the object that has to switch it on again.
    panel->SetActive(false);
    watchdog->AddComponent<NetworkControlManager>()->networkPanelObject = panel;

    GameObject* music = GameObject::Create("MenuMusic");
    auto* source = music->AddComponent<AudioSource>();
    source->clip = kit::MenuMusic();
    source->loop = true;
    source->playOnAwake = true;
    source->volume = 0.5f;
    music->AddComponent<StartMusic>()->soundSource = source;
    // Only the music object gets DontDestroy here; nothing in this function adds it to the text
    // table or the watchdog.
    music->AddComponent<DontDestroy>();
}

namespace {

// The one notice about the save (moved aside, read-only, in use elsewhere), over every other canvas,
// low enough to leave the menu's buttons free.
void BuildSaveNotice() {
    GameObject* canvas = ui::Canvas("SaveNotice", ui::kBannerSortOrder);
    // The component sits on the canvas, which stays active, while only the child panel is shown
    // and hidden.
    auto* banner = canvas->AddComponent<SaveNoticeBanner>();
    GameObject* panel = ui::Panel(canvas->transform(), "SaveNoticePanel", {{0.5f, 0.0f}, {0, 75}, {820, 130}},
                                  Color(0.5f, 0.26f, 0.06f, 0.97f));
    Transform* p = panel->transform();
    // Id -1 keeps AddText from attaching a language script, so the one added by hand below is the
    // only one on this label, and the banner keeps a pointer to it. A real id here would put two
    // scripts on the same text.
    Text* message = ui::Label(p, "SaveNoticeText", {{0.5f, 1.0f}, {0, -38}, {790, 64}}, -1, 20);
    message->wrap = true;
    banner->message =
        message->gameObject()->AddComponent<TextLanguageScript>();  // its row comes with the notice
    // Unlike the message, this line has no language script at all, so whatever text is written to
    // it is not tied to a row of the table.
    Text* detail = ui::Label(p, "SaveNoticePath", {{0.5f, 0.0f}, {-65, 24}, {650, 30}}, -1, 15);
    // With centred pivots on the 820-wide panel, the detail line spans 20 to 670 and this button
    // 695 to 805. A wider detail line would soon run under the button.
    ui::Button(p, "SaveNoticeOkButton", {{1.0f, 0.0f}, {-70, 26}, {110, 40}}, kTextOk, banner,
               [banner] { banner->Close(); });
    panel->SetActive(false);
    banner->panel = panel;
    banner->detail = detail;
}

// The title over the menu backdrop; the backdrop's world itself is data/levels/main_menu.json.
GameObject* Backdrop(const std::string& title) {
    // The title is passed as literal text with id -1, so it has no language script and stays the
    // same in every language. The canvas is returned for the caller to hang its own widgets on.
    GameObject* canvas = ui::Canvas("Canvas");
    ui::Label(canvas->transform(), "Title", {{0.5f, 1.0f}, {0, -90}, {900, 110}}, -1, 72, title);
    return canvas;
}

}  // namespace

void BuildStartScene() {
    BuildRunObjects();
    GameObject* canvas = Backdrop("Haulier");
    GameObject* panel = ui::Panel(canvas->transform(), "LanguagePanel", {{0.5f, 0.5f}, {0, -40}, {560, 420}});
    ui::Label(panel->transform(), "ChooseLanguage", {{0.5f, 1.0f}, {0, -50}, {520, 60}}, kTextChooseLanguage,
              30);
    GameObject* manager = GameObject::Create("StartGameManager");
    auto* start = manager->AddComponent<StartGameManager>();
    // Language i uses text id kTextLanguageNames + i and calls SelectLanguage(i), so the name ids
    // must be consecutive and in language order. Each lambda captures i by value and keeps its own
    // number. Rows are 70 apart: i = 2 sits at -270. The 420-high panel has room for four rows,
    // the fourth ending at 368; a fifth would end at 438.
    for (int i = 0; i < kLanguageCount; ++i) {
        ui::Button(panel->transform(), "Language" + std::to_string(i),
                   {{0.5f, 1.0f}, {0, -130.0f - 70.0f * i}, {360, 56}}, kTextLanguageNames + i, start,
                   [start, i] { start->SelectLanguage(i); });
    }
    // Hidden only after its children are made, then handed to StartGameManager, whose field is the
    // one link to it from here.
    panel->SetActive(false);
    start->languagePanel = panel;
    BuildSaveNotice();
}

void BuildMainMenuScene() {
    GameObject* canvas = Backdrop("Haulier");
    Transform* c = canvas->transform();
    GameObject* go = GameObject::Create("MainMenuManager");
    auto* menu = go->AddComponent<MainMenuManager>();
    ui::Button(c, "NewGameButton", {{0.5f, 0.5f}, {0, 80}, {360, 64}}, kTextNewGame, menu,
               [menu] { menu->NewGameButton(); });
    Button* cont = ui::Button(c, "ContinueButton", {{0.5f, 0.5f}, {0, 0}, {360, 64}}, kTextContinue, menu,
                              [menu] { menu->LoadGameButton(); });
    // Continue starts greyed out, and the menu gets the pointer so that it can enable the button.
    // Without that assignment the menu would have no link to it from here.
    cont->SetInteractable(false);
    menu->loadGameButton = cont;
    GameObject::Create("GraphicsOptimizer")->AddComponent<GraphicsOptimizer>();
    // Made before its button because the lambda captures it; the panel it opens is assigned at the
    // end of this function.
    auto* settings = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
    ui::Button(c, "SettingsButton", {{0.5f, 0.5f}, {0, -80}, {360, 64}}, kTextSettings, settings,
               [settings] { settings->OpenSettingsPanel(); });
    ui::Button(c, "QuitButton", {{0.5f, 0.5f}, {0, -160}, {360, 64}}, kTextQuit, menu,
               [menu] { menu->ExitGame(); });
    auto* link = GameObject::Create("WebsiteLink")->AddComponent<OpenUrlButton>();
    link->url = "https://www.example.com/haulier";
    ui::Button(c, "WebsiteButton", {{1.0f, 0.0f}, {-130, 50}, {220, 50}}, kTextWebsite, link,
               [link] { link->OpenURL(); });

    // New game over a saved one asks first.
    GameObject* reset = ui::Modal("ResetGamePanel");
    // Modal() returns the full-screen blocker, already inactive. The box is a child of it, so
    // activating `reset` through resetGamePanel shows the dimming and the question together.
    GameObject* resetBox = ui::Panel(reset->transform(), "ResetBox", {{0.5f, 0.5f}, {0, 0}, {720, 300}});
    ui::Label(resetBox->transform(), "ResetQuestion", {{0.5f, 1.0f}, {0, -90}, {660, 130}},
              kTextResetQuestion, 26);
    ui::Button(resetBox->transform(), "ResetYesButton", {{0.5f, 0.0f}, {-120, 60}, {200, 60}}, kTextYes, menu,
               [menu] { menu->ResetGameYesPanel(); });
    ui::Button(resetBox->transform(), "ResetNoButton", {{0.5f, 0.0f}, {120, 60}, {200, 60}}, kTextNo, menu,
               [menu] { menu->ResetGameNoPanel(); });
    menu->resetGamePanel = reset;

    // The manager is passed twice: once as the target of the panel's controls and once as the
    // owner of the Close handler. BuildSettingsPanel does not set settingsPanel itself, so each
    // caller has to keep the returned object.
    settings->settingsPanel = BuildSettingsPanel("SettingsPanel", settings, settings,
                                                 [settings] { settings->CloseSettingsPanel(); });
}

// Returns the modal blocker rather than the visible box, so activating the result shows the whole
// layer. It also writes tickOne and tickTwo on `settings`, which must therefore not be null. Rows
// run down the 600-high box in steps of 80, from -60 to -460, and Close sits 60 above the bottom
// edge.
GameObject* BuildSettingsPanel(const std::string& name, SettingsManager* settings, const Object* owner,
                               std::function<void()> onClose) {
    GameObject* panel = ui::Modal(name);
    Transform* p = ui::Panel(panel->transform(), "SettingsBox", {{0.5f, 0.5f}, {0, 0}, {900, 600}},
                             Color(0.1f, 0.12f, 0.16f, 1.0f))
                       ->transform();
    // Row captions are centred at x = 170 and 300 wide, so they cover 20 to 320, and are
    // left-aligned in place of the centring AddText sets. Most controls begin at 370, which leaves
    // a gap of 50.
    auto row = [p](const std::string& label, int textId, float y) {
        Text* t = ui::Label(p, label, {{0.0f, 1.0f}, {170, y}, {300, 50}}, textId, 24);
        t->alignment = TextAnchor::MiddleLeft;
    };
    row("LanguageLabel", kTextLanguage, -60);
    Dropdown* languages = ui::Dropdown(p, "LanguageDropdown", {{0.0f, 1.0f}, {520, -60}, {300, 50}});
    // Takes entry 0 of each language's name row whatever language is current, so the list reads
    // the same in all of them. An option's index is the number ChangeLanguage receives, so the
    // options must stay in language order.
    for (int i = 0; i < kLanguageCount; ++i) {
        languages->options.push_back({GameData::Get().Text(kTextLanguageNames + i)[0], nullptr});
    }
    auto* languageScript = languages->gameObject()->AddComponent<LanguageDropdownScript>();
    languageScript->languageDropdown = languages;
    languages->onValueChanged.AddListener(languageScript,
                                          [languageScript](int v) { languageScript->ChangeLanguage(v); });

    row("QualityLabel", kTextQuality, -140);
    // The three captions come from consecutive text ids starting at kTextLow, in the order of the
    // levels. Level 2 sits at 440 + 150 * 2 = 740 and uses kTextLow + 2.
    for (int level = 0; level < 3; ++level) {
        ui::Button(p, "Quality" + std::to_string(level),
                   {{0.0f, 1.0f}, {440.0f + 150.0f * level, -140}, {140, 50}}, kTextLow + level, settings,
                   [settings, level] { settings->ApplyQualitySettings(level); });
    }
    row("ControlsLabel", kTextControls, -220);
    for (int scheme = 0; scheme < 2; ++scheme) {
        ui::Button(p, "Control" + std::to_string(scheme),
                   {{0.0f, 1.0f}, {480.0f + 230.0f * scheme, -220}, {220, 50}}, kTextSteerButtons + scheme,
                   settings, [settings, scheme] { settings->ApplyControlSettings(scheme); });
        // A thin bar just under its button: the button ends at -245 and the bar is centred at
        // -252. Both bars are left active here, so choosing which one shows is up to the
        // SettingsManager that receives them.
        GameObject* tick =
            ui::Panel(p, scheme == 0 ? "TickOne" : "TickTwo",
                      {{0.0f, 1.0f}, {480.0f + 230.0f * scheme, -252}, {200, 6}}, Color(1, 0.8f, 0.2f, 1));
        (scheme == 0 ? settings->tickOne : settings->tickTwo) = tick;
    }
    row("SensitivityLabel", kTextSensitivity, -300);
    Slider* sensitivity =
        ui::Slider(p, "SensitivitySlider", {{0.0f, 1.0f}, {590, -300}, {440, 30}}, 0.05f, 1.0f);
    // Parented to the box, so this object is inactive for as long as the panel is hidden.
    GameObject* sensObj = GameObject::Create("SensivitySettings", p);
    sensObj->AddComponent<SensivitySettings>()->sensivitySlider = sensitivity;
    row("VisualLabel", kTextVisualEffects, -380);
    Toggle* visuals = ui::Toggle(p, "VisualToggle", {{0.0f, 1.0f}, {460, -380}, {80, 50}}, -1);
    auto* autoGraphics = visuals->gameObject()->AddComponent<AutoGraphicsSetting>();
    autoGraphics->myToggle = visuals;
    // The new value is ignored because ChangeSettings() takes no argument; the component has the
    // toggle itself in myToggle.
    visuals->onValueChanged.AddListener(autoGraphics,
                                        [autoGraphics](bool) { autoGraphics->ChangeSettings(); });
    // Created without a parent, unlike the sensitivity object, so hiding the panel does not
    // deactivate it.
    GameObject::Create("VisualEffects")->AddComponent<VisualEffectsManager>();
    row("ControllerLabel", kTextTouchController, -460);
    Dropdown* controller = ui::Dropdown(p, "ControllerTypeDropdown", {{0.0f, 1.0f}, {520, -460}, {300, 50}});
    // Makes four options with default contents and no captions; the listener below passes on the
    // chosen index, 0 to 3.
    controller->options.resize(4);
    auto* controllerType = controller->gameObject()->AddComponent<ControllerTypeDropdown>();
    controllerType->useless = ControllerTypeDropdown::MobileControllers;
    controllerType->mobiledropDown = controller;
    controller->onValueChanged.AddListener(
        controllerType, [controllerType](int v) { controllerType->SetMobileController(v); });
    ui::Button(p, "CloseSettingsButton", {{0.5f, 0.0f}, {0, 60}, {240, 60}}, kTextClose, owner,
               std::move(onClose));
    return panel;
}

namespace {
// Shared body of the three loading scenes, which differ only in the two flags copied to
// LoadingScreen. Camera and background use the same colour, so no other shade shows around the
// canvas.
void Loading(bool isWait, bool isHighway) {
    kit::MainCamera({0, 2, -10}, {0, 1, 0}, Color(0.08f, 0.09f, 0.12f, 1.0f));
    GameObject* canvas = ui::Canvas("Canvas");
    ui::FullPanel(canvas->transform(), "Background", Color(0.08f, 0.09f, 0.12f, 1.0f));
    ui::Label(canvas->transform(), "LoadingText", {{0.5f, 0.5f}, {0, 60}, {600, 70}}, kTextLoading, 40);
    Image* bar = ui::Bar(canvas->transform(), "ProgressBar", {{0.5f, 0.5f}, {0, -20}, {640, 24}},
                         Color(0.95f, 0.65f, 0.1f, 1.0f));
    auto* screen = GameObject::Create("LoadingScreen")->AddComponent<LoadingScreen>();
    // ui::Bar returns the fill image, not its backing, so this is the part whose fill amount shows
    // progress; it starts at 0.
    screen->slider = bar;
    screen->isWait = isWait;
    screen->isHighway = isHighway;
}
}  // namespace

void BuildLoadingScene() {
    Loading(false, false);
}
void BuildHighwayLoadingScene() {
    Loading(true, false);
}
// isHighway is set for this scene, while BuildHighwayLoadingScene sets isWait instead. Swapping
// the flags to match the function names would swap how the two scenes behave.
void BuildMapLoadingScene() {
    Loading(false, true);
}

}  // namespace game
