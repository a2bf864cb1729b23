#include "game/scenes/walking_zones.h"

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween_clip.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/joystick.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/vehicle/chase_camera.h"
#include "game/company/company_infos_manager.h"
#include "game/company/depo_manager.h"
#include "game/company/load_type_manager.h"
#include "game/company/map_type_manager.h"
#include "game/company/worker_manager.h"
#include "game/core/event_manager.h"
#include "game/core/game_layers.h"
#include "game/core/language_manager.h"
#include "game/core/money_manager.h"
#include "game/core/scene_indices.h"
#include "game/core/settings_manager.h"
#include "game/core/sleeping_manager.h"
#include "game/core/street_lights_manager.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/back_to_zone.h"
#include "game/hub/bus_manager.h"
#include "game/hub/door_controller.h"
#include "game/hub/first_person_look.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/fixed_touch_field.h"
#include "game/hub/fp_zone_functions.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/minimap.h"
#include "game/hub/on_foot_hud.h"
#include "game/hub/phone_manager.h"
#include "game/hub/player_canvas_script.h"
#include "game/hub/player_code.h"
#include "game/hub/sell_area_entrance.h"
#include "game/hub/zone_waypoint_manager.h"
#include "game/scenes/company_base.h"
#include "game/scenes/depot_prefabs.h"
#include "game/scenes/driving_ui.h"
#include "game/scenes/game_data.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/needs_ui.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;
using ui::Place;

namespace {

// What a zone holds besides the walk itself.
struct ZonePlaces {
    bool outdoors = false;  // catalogue vehicles can be driven here
    bool bed = false;
    bool office = false;
    bool kiosk = false;
    bool depot = false;
};

const Color kOpaque{0.06f, 0.07f, 0.1f, 1.0f};

// A button that answers the press itself (pointer down) and, when given, the release.
GameObject* PressButton(Transform* parent, const std::string& name, const Place& place, int textId,
                        const Object* owner, std::function<void()> down, std::function<void()> up = {}) {
    GameObject* go = ui::Panel(parent, name, place, ui::kButtonColor);
    ui::Label(go->transform(), "Label", {{0.5f, 0.5f}, {0, 0}, place.size}, textId, 26);
    auto* trigger = go->AddComponent<EventTrigger>();
    trigger->onPointerDown.AddListener(owner, [down](PointerEventData&) { down(); });
    if (up) trigger->onPointerUp.AddListener(owner, [up](PointerEventData&) { up(); });
    return go;
}

// The cargo, map and customer catalogues the depot draws its jobs from and the base's purchases
// recount.
void BuildDepotCatalogues() {
    const GameData& data = GameData::Get();
    auto* loads = GameObject::Create("LoadTypeManager")->AddComponent<LoadTypeManager>();
    loads->mainloadTypes = data.cargo.mainloadTypes;
    loads->loadTypes = data.cargo.loadTypes;
    GameObject::Create("MapTypeManager")->AddComponent<MapTypeManager>()->mapTypes = data.maps;
    GameObject::Create("CompanyInfosManager")->AddComponent<CompanyInfosManager>()->loadCompanys =
        data.companies;
}

// The walking player of the level, or null (logged): a zone without one can't be played.
PlayerCode* LevelWalker(const BuiltLevel& level) {
    std::vector<PlayerCode*> walkers = level.All<PlayerCode>();
    if (walkers.size() != 1) {
        Debug::LogError(level.file() + ": a walking zone needs exactly one WalkingPlayer, it has " +
                        std::to_string(walkers.size()));
        return walkers.empty() ? nullptr : walkers.front();
    }
    return walkers.front();
}

// The on-foot HUD: prompt, food price, money, time, settings, and on touch screens the stick, the
// drag field, the run button with its stamina bar and the hand button.
void BuildOnFootHud(PlayerCode* player, MoneyManager* wallet, TimeController* clock, OnFootHud* hud,
                    bool lockCursor) {
    GameObject* canvas = ui::Canvas("OnFootHud");
    Transform* c = canvas->transform();
    player->mainCanvas = canvas->AddComponent<CanvasGroup>();
    FirstPersonMovement* walk = player->GetComponent<FirstPersonMovement>();
    FirstPersonLook* look = player->GetComponentInChildren<FirstPersonLook>(true);

    // Touch controls first, so that every other control of the HUD sits above the drag field.
    GameObject* mobile = GameObject::Create("MobileControls", c);
    RequireRectTransform(mobile)->Stretch();
    player->mobileObject = mobile;
    Transform* m = mobile->transform();
    GameObject* field = ui::Panel(m, "TouchField", {{0.7f, 0.5f}, {0, 0}, {768, 720}}, Color(0, 0, 0, 0));
    auto* touchField = field->AddComponent<FixedTouchField>();
    if (look != nullptr) look->ftf = touchField;
    GameObject* stickBack =
        ui::Panel(m, "Joystick", {{0.0f, 0.0f}, {190, 190}, {260, 260}}, Color(1, 1, 1, 0.18f));
    GameObject* handle =
        ui::Panel(stickBack->transform(), "Handle", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, Color(1, 1, 1, 0.5f));
    auto* stick = stickBack->AddComponent<Joystick>();
    stick->handle = handle->GetComponent<RectTransform>();
    player->knob = stickBack;
    if (walk != nullptr) {
        walk->fj = stick;
        PressButton(
            m, "RunButton", {{1.0f, 0.0f}, {-300, 110}, {150, 120}}, kTextRun, walk,
            [walk] { walk->EnableRunMobile(); }, [walk] { walk->DisableRunMobile(); });
        walk->runBar =
            ui::Bar(m, "RunBar", {{1.0f, 0.0f}, {-300, 190}, {150, 18}}, Color(0.3f, 0.85f, 0.4f, 1));
    }
    GameObject* handObject = GameObject::Create("HandButtonFunction", m);
    auto* hand = handObject->AddComponent<HandButtonFunction>();
    PressButton(m, "HandButton", {{1.0f, 0.0f}, {-120, 250}, {150, 150}}, kTextUse, hand,
                [hand] { hand->DownButton(); });

    // The aim, and the prompt under it; a tap on the prompt acts like E.
    ui::Panel(c, "Crosshair", {{0.5f, 0.5f}, {0, 0}, {6, 6}}, Color(1, 1, 1, 0.85f))
        ->GetComponent<Image>()
        ->raycastTarget = false;
    Button* prompt = ui::Button(c, "InfoPanel", {{0.5f, 0.5f}, {0, -90}, {460, 60}}, kTextUse, player,
                                [player] { player->ScreenButton(); });
    player->infoPanelObject = prompt->gameObject();
    player->infoPanelText = prompt->GetComponentInChildren<Text>(true);
    player->infoPanelLanguage = prompt->GetComponentInChildren<TextLanguageScript>(true);
    prompt->gameObject()->SetActive(false);

    GameObject* food = ui::Panel(c, "FoodPanel", {{0.5f, 0.5f}, {0, -150}, {200, 44}});
    player->foodPanel = food;  // shown by the player while a food item is in view
    player->foodMoneyText =
        ui::Label(food->transform(), "FoodMoneyText", {{0.5f, 0.5f}, {0, 0}, {190, 40}}, -1, 26);
    food->SetActive(false);

    if (wallet != nullptr) {
        ui::Label(c, "MoneyLabel", {{0.0f, 1.0f}, {110, -40}, {180, 40}}, kTextMoney, 24);
        wallet->moneyText = ui::Label(c, "MoneyText", {{0.0f, 1.0f}, {270, -40}, {160, 40}}, -1, 26);
    }
    if (clock != nullptr)
        clock->timeText = ui::Label(c, "TimeText", {{1.0f, 1.0f}, {-110, -45}, {180, 60}}, -1, 40);
    ui::Button(c, "SettingsButton", {{1.0f, 1.0f}, {-110, -115}, {180, 54}}, kTextSettings, hud,
               [hud] { hud->OpenSettings(); });
    Text* help = ui::Label(c, "WalkHelp", {{0.5f, 0.0f}, {0, 30}, {900, 36}}, kTextWalkHelp, 20);
    help->color = Color(1, 1, 1, 0.7f);
    hud->desktopHints = help->gameObject();

    auto* rule = GameObject::Create("PlayerCanvasScript")->AddComponent<PlayerCanvasScript>();
    rule->canvasObject = canvas;
    rule->playerObject = player->gameObject();
    rule->playerCam = player->walkingCamera();
    rule->lockCursor = lockCursor;
}

// The settings panel of the walk: the look sensitivity, the main menu, Close.
GameObject* BuildSettings(OnFootHud* hud) {
    GameObject* panel = ui::Modal("WalkSettingsPanel");
    Transform* p =
        ui::Panel(panel->transform(), "WalkSettingsBox", {{0.5f, 0.5f}, {0, 0}, {700, 380}}, kOpaque)
            ->transform();
    ui::Label(p, "WalkSettingsTitle", {{0.5f, 1.0f}, {0, -50}, {600, 60}}, kTextSettings, 36);
    ui::Label(p, "SensitivityLabel", {{0.5f, 0.5f}, {-170, 40}, {260, 50}}, kTextSensitivity, 24);
    Slider* slider = ui::Slider(p, "SensitivitySlider", {{0.5f, 0.5f}, {130, 40}, {300, 30}}, 0.05f, 1.0f);
    GameObject::Create("SensivitySettings", p)->AddComponent<SensivitySettings>()->sensivitySlider = slider;
    auto* events = GameObject::Create("EventManager")->AddComponent<EventManager>();
    ui::Button(p, "MainMenuButton", {{0.5f, 0.0f}, {-140, 60}, {240, 60}}, kTextMainMenu, events,
               [events] { events->ChangeScene(kMainMenuScene); });
    ui::Button(p, "CloseWalkSettingsButton", {{0.5f, 0.0f}, {140, 60}, {240, 60}}, kTextClose, hud,
               [hud] { hud->CloseSettings(); });
    hud->settingsPanel = panel;
    return panel;
}

// The bed's two sleep panels (the hour chooser, the sleep screen), with the manager that runs them.
void BuildSleep(PlayerCode* player) {
    auto* sleep = GameObject::Create("SleepingManager")->AddComponent<SleepingManager>();
    GameObject* chooser = ui::Modal("SleepCountPanel");
    Transform* p =
        ui::Panel(chooser->transform(), "SleepCountBox", {{0.5f, 0.5f}, {0, 0}, {520, 300}})->transform();
    ui::Label(p, "SleepQuestion", {{0.5f, 1.0f}, {0, -50}, {480, 60}}, kTextSleepHours, 28);
    ui::Button(
        p, "MinusHourButton", {{0.5f, 0.5f}, {-140, 0}, {80, 70}}, -1, sleep, [sleep] { sleep->MinusHour(); },
        "-");
    sleep->timeCountText = ui::Label(p, "HoursText", {{0.5f, 0.5f}, {0, 0}, {120, 70}}, -1, 44);
    ui::Button(
        p, "PlusHourButton", {{0.5f, 0.5f}, {140, 0}, {80, 70}}, -1, sleep, [sleep] { sleep->PlusHour(); },
        "+");
    ui::Button(p, "SleepButton", {{0.5f, 0.0f}, {-110, 55}, {200, 60}}, kTextSleep, sleep,
               [sleep] { sleep->SleepButton(); });
    ui::Button(p, "CloseSleepButton", {{0.5f, 0.0f}, {110, 55}, {200, 60}}, kTextClose, sleep,
               [sleep] { sleep->CloseSleepPanel(); });
    GameObject* sleeping = ui::Modal("SleepingPanel", Color(0.02f, 0.02f, 0.06f, 1.0f));
    ui::Label(sleeping->transform(), "SleepingText", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, kTextSleeping, 40);
    sleep->sleepingCountPanel = chooser;
    sleep->sleepingPanel = sleeping;
    player->modalPanels.emplace_back(chooser);
    player->modalPanels.emplace_back(sleeping);
}

// The bus stop's panel: a button per destination of the stop, with its zone's name over a tile of
// the zone's colour, and Close. Modal, so the desktop cursor is free while it shows.
void BuildBusPanel(const BuiltLevel& level, PlayerCode* player) {
    std::vector<BusManager*> stops = level.All<BusManager>();
    if (stops.empty()) return;
    if (stops.size() > 1) Debug::LogError(level.file() + ": a zone has one bus stop, this one has more");
    BusManager* bus = stops.front();
    GameObject* panel = ui::Modal("BusStopPanel");
    Transform* box =
        ui::Panel(panel->transform(), "BusStopBox", {{0.5f, 0.5f}, {0, 0}, {900, 420}}, kOpaque)->transform();
    ui::Label(box, "BusStopTitle", {{0.5f, 1.0f}, {0, -50}, {800, 60}}, kTextTakeBus, 34);
    struct Zone {
        int id, text;
        Color tile;
    };
    const Zone zones[] = {{kCityZoneScene, kTextZoneCity, Color(0.35f, 0.55f, 0.35f, 1)},
                          {kBusinessZoneScene, kTextZoneBusiness, Color(0.45f, 0.45f, 0.6f, 1)},
                          {kCityCentreScene, kTextZoneCentre, Color(0.65f, 0.5f, 0.3f, 1)}};
    const float n = static_cast<float>(bus->destinations.size());
    float x = -(n - 1.0f) * 140.0f;
    for (int id : bus->destinations) {
        const Zone* zone = nullptr;
        for (const Zone& z : zones)
            if (z.id == id) zone = &z;
        const std::string name = "BusTo" + std::to_string(id);
        ui::Panel(box, name + "Picture", {{0.5f, 0.5f}, {x, 40}, {240, 130}},
                  zone ? zone->tile : ui::kButtonColor)
            ->GetComponent<Image>()
            ->raycastTarget = false;
        ui::Button(
            box, name, {{0.5f, 0.5f}, {x, -70}, {240, 64}}, zone ? zone->text : -1, bus,
            [bus, id] { bus->GoBus(id); }, zone ? "" : std::to_string(id));
        x += 280.0f;
    }
    ui::Button(box, "BusClose", {{0.5f, 0.0f}, {0, 50}, {220, 60}}, kTextClose, bus,
               [bus] { bus->CloseBusPanel(); });
    panel->SetActive(false);
    bus->busStopPanel = panel;
    player->modalPanels.emplace_back(panel);
}

// The handset's slide: up from below the screen when opened, back down when closed.
std::shared_ptr<AnimatorController> PhoneSlide(float seconds) {
    constexpr float kUp = 330.0f, kDown = -330.0f;
    auto open = std::make_shared<TweenClip>("PhoneOpen");
    open->Add("Handset", TweenProperty::AnchoredY, {{0.0f, kDown}, {seconds, kUp}});
    auto close = std::make_shared<TweenClip>("PhoneClose");
    close->Add("Handset", TweenProperty::AnchoredY, {{0.0f, kUp}, {seconds, kDown}});
    auto machine = std::make_shared<AnimatorController>();
    machine->AddParameter("Open", AnimatorParameterType::Trigger)
        .AddParameter("Close", AnimatorParameterType::Trigger)
        .AddState("Idle", nullptr)
        .AddState("Open", open)
        .AddState("Close", close)
        .SetDefaultState("Idle")
        .AddTriggerTransition("", "Open", "Open")
        .AddTriggerTransition("", "Close", "Close");
    return machine;
}

// The HUD's phone button and the handset it slides up, with its help page. Both panels are modal, so
// the desktop cursor is free while the phone is up.
void BuildPhone(PlayerCode* player) {
    CanvasGroup* hud = player->mainCanvas.get();
    if (hud == nullptr) return;
    auto* phone = GameObject::Create("PhoneManager")->AddComponent<PhoneManager>();
    ui::Button(hud->transform(), "PhoneButton", {{1.0f, 1.0f}, {-300, -115}, {180, 54}}, kTextPhone, phone,
               [phone] { phone->OpenPhonePanel(); });
    GameObject* panel = ui::Modal("PhonePanel", Color(0, 0, 0, 0.3f));
    Transform* handset =
        ui::Panel(panel->transform(), "Handset", {{0.5f, 0.0f}, {0, 330}, {420, 620}}, kOpaque)->transform();
    ui::Label(handset, "PhoneTitle", {{0.5f, 1.0f}, {0, -50}, {380, 60}}, kTextPhone, 34);
    ui::Button(handset, "PhoneInfo", {{0.5f, 0.5f}, {0, 40}, {300, 64}}, kTextInfo, phone,
               [phone] { phone->OpenInfoPanel(); });
    ui::Button(handset, "PhoneClose", {{0.5f, 0.0f}, {0, 60}, {300, 64}}, kTextClose, phone,
               [phone] { phone->ClosePhonePanel(); });
    // Named apart from the look prompt (InfoPanel), which the HUD already has.
    GameObject* info = ui::FullPanel(handset, "PhoneInfoPanel", kOpaque);
    ui::Label(info->transform(), "PhoneHelpText", {{0.5f, 0.5f}, {0, 60}, {380, 380}}, kTextPhoneHelp, 22);
    ui::Button(info->transform(), "InfoClose", {{0.5f, 0.0f}, {0, 60}, {300, 64}}, kTextClose, phone,
               [phone] { phone->CloseInfoPanel(); });
    info->SetActive(false);
    auto* animator = panel->AddComponent<Animator>();
    animator->SetController(PhoneSlide(phone->phoneCloseWait));
    panel->SetActive(false);
    phone->phonePanel = panel;
    phone->infoPanel = info;
    phone->phoneAnimator = animator;
    player->modalPanels.emplace_back(panel);
}

}  // namespace

void BuildOnFootScreen(PlayerCode* player, MoneyManager* wallet, TimeController* clock, bool lockCursor) {
    auto* hud = GameObject::Create("OnFootHud")->AddComponent<OnFootHud>();
    BuildOnFootHud(player, wallet, clock, hud, lockCursor);
    player->modalPanels.emplace_back(BuildSettings(hud));
}

GeneralCarManager* BuildDrivingSwitch(PlayerCode* player) {
    if (!VehiclePrefabs::instance) {
        auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<VehiclePrefabs>();
        catalogue->Fill(GameData::Get().vehicles);
    }
    auto* manager = GameObject::Create("GeneralCarManager")->AddComponent<GeneralCarManager>();
    manager->mainPlayer = player->gameObject();
    manager->carCamera = BuildDrivingCamera();
    manager->carCanvas = BuildDrivingHud(manager);
    return manager;
}

namespace {

// The camera of a hub car the player arrives in: it follows the car it is handed with (the controlled
// one) from behind. Hidden until a car is entered.
GameObject* BuildHubCarCamera() {
    GameObject* go = GameObject::Create("HubCarCamera");
    go->SetTag("MainCamera");
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = Color(0.45f, 0.62f, 0.85f, 1.0f);
    cam->cullingMask = kMainCameraMask;
    go->AddComponent<ChaseCamera>();
    go->SetActive(false);
    return go;
}

// The zone's arrival gets what the zone's code makes: the HUD canvas and the hub cars' camera.
void WireArrival(const BuiltLevel& level, PlayerCode* player) {
    for (FPZoneFunctions* arrival : level.All<FPZoneFunctions>()) {
        if (!arrival->canvasObject && player->mainCanvas)
            arrival->canvasObject = player->mainCanvas->gameObject();
        if (!arrival->cameraObject) arrival->cameraObject = BuildHubCarCamera();
    }
}

// The zone's markers (and with them its minimap) follow the player into and out of the catalogue's
// vehicles, whoever asked for the switch (the look ray, the job start).
void FollowIntoVehicles(const BuiltLevel& level, GeneralCarManager* cars) {
    std::vector<ZoneWaypointManager*> markers = level.All<ZoneWaypointManager>();
    if (markers.empty() || level.All<MinimapManager>().empty())
        Debug::LogWarning(level.file() + ": a walking zone should have a ZoneWaypoints and a Minimap");
    if (cars == nullptr) return;
    for (ZoneWaypointManager* m : markers) {
        cars->carEntered.AddListener(m, [m](GameObject* car) { m->ChangeWaypoints(car); });
        cars->carExited.AddListener(m, [m] { m->ChangeWaypoints(nullptr); });
    }
}

// The depot's managers and catalogues; the level's depot pieces (board, cut-scene, chooser stage,
// departure) are handed to them. Created in any order: their execution order wakes the depot first.
void BuildDepot(const BuiltLevel& level) {
    auto* depot = GameObject::Create("DepoManager")->AddComponent<DepoManager>();
    BuildDepotCatalogues();
    GameObject::Create("WorkerManager")->AddComponent<WorkerManager>();
    WireDepotPieces(level, *depot);
}

// What every walking zone is made of, around the level's walking player.
void BuildWalkingZone(const BuiltLevel& level, const ZonePlaces& places) {
    PlayerCode* player = LevelWalker(level);
    kit::Fade();
    kit::Sounds();

    auto* lamps = GameObject::Create("StreetLightsManager")->AddComponent<StreetLightsManager>();
    for (StreetLight* lamp : level.All<StreetLight>()) lamps->lights.emplace_back(lamp);
    auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
    clock->sunLigth = level.Require<Light>("Sun");
    clock->moonLight = level.Require<Light>("Moon");
    auto* wallet = GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    if (player == nullptr) return;
    player->mobile = Input::touchMode();

    BuildOnFootScreen(player, wallet, clock, true);
    GeneralCarManager* cars = places.outdoors ? BuildDrivingSwitch(player) : nullptr;
    if (places.outdoors) FollowIntoVehicles(level, cars);
    if (places.bed) BuildSleep(player);
    if (places.office) BuildCompanyBase(level, player);
    // The player's needs with their drawer, the kiosk's products, and the line door keys write to.
    CanvasGroup* hud = player->mainCanvas.get();
    BuildNeeds(hud != nullptr ? hud->transform() : nullptr);
    if (places.kiosk) BuildKioskPanel(player);
    Text* keyMessage = hud != nullptr ? BuildKeyMessage(hud->transform()) : nullptr;
    for (KeyController* key : level.All<KeyController>()) key->txtToDisplay = keyMessage;
    if (places.depot) BuildDepot(level);
    for (SellAreaEntrance* door : level.All<SellAreaEntrance>())
        door->sellEvent.AddListener(player, [player] { player->CompleteSellEvent(); });
    BuildBusPanel(level, player);
    BuildPhone(player);
    WireArrival(level, player);
}

// A place the zones lead to that is not built yet: its title, a line, and Back to the zone.
void BuildPlaceholder(const BuiltLevel& level, int title, int body) {
    std::vector<BackToZone*> backs = level.All<BackToZone>();
    if (backs.empty()) {
        Debug::LogError(level.file() + ": needs a BackToZone, the only way out of it");
        return;
    }
    BackToZone* back = backs.front();
    GameObject* canvas = ui::Canvas("Canvas");
    Transform* c = canvas->transform();
    ui::Panel(c, "TitleBar", {{0.5f, 1.0f}, {0, -70}, {1280, 140}}, Color(0.06f, 0.07f, 0.1f, 0.85f));
    ui::Label(c, "PlaceTitle", {{0.5f, 1.0f}, {0, -50}, {900, 60}}, title, 44);
    ui::Label(c, "PlaceText", {{0.5f, 1.0f}, {0, -105}, {1000, 40}}, body, 26);
    ui::Button(c, "BackButton", {{0.5f, 0.0f}, {0, 70}, {260, 64}}, kTextBack, back,
               [back] { back->GoBack(); });
}

}  // namespace

void BuildCityZone(const BuiltLevel& level) {
    BuildWalkingZone(level, {.outdoors = true, .bed = true, .kiosk = true});
    // Mission drives come back to the city too: the arrival's job removal goes through the depot's
    // manager, which here holds no board.
    GameObject::Create("DepoManager")->AddComponent<DepoManager>();
}

void BuildBusinessZone(const BuiltLevel& level) {
    BuildWalkingZone(level, {.outdoors = true, .office = true, .depot = true});
}

void BuildCityCentreZone(const BuiltLevel& level) {
    BuildWalkingZone(level, {.outdoors = true, .kiosk = true});
}

void BuildShowroomHall(const BuiltLevel& level) {
    BuildWalkingZone(level, {});
}

void BuildGaragePlaceholder(const BuiltLevel& level) {
    BuildPlaceholder(level, kTextGarage, kTextGarageSoon);
}

}  // namespace game
