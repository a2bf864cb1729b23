/*
 * Feeds the level loader from two sides: prefab builders that run for objects of a map's level
 * file, and one hook shared by the map scenes. The builders attach components and parameters, and
 * leave references to other level objects to Link callbacks, since the target may not exist yet.
 * The hook then creates the camera, HUD, clock and other managers, finds the level's
 * MissionGameManager and gives it the panels, the finish records and a callback for the placed
 * vehicle. MapFinish carries data between the two: BuildFinish fills its record and the hook
 * copies it. The prefabs have to be registered before a map is built.
 */
#include "game/scenes/map_scene.h"

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/debug.h"
#include "engine/core/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/ui/graphic.h"
#include "engine/vehicle/chase_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/company/depo_manager.h"
#include "game/core/money_manager.h"
#include "game/core/settings_manager.h"
#include "game/core/street_lights_manager.h"
#include "game/core/text_ids.h"
#include "game/core/time_controller.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/vehicle_prefabs.h"
#include "game/hub/car_barricade.h"
#include "game/hub/mission_waypoint.h"
#include "game/runs/game_pause_menu_manager.h"
#include "game/runs/lose_collsion.h"
#include "game/runs/mission_game_manager.h"
#include "game/runs/navigation_sound_play_cube.h"
#include "game/scenes/driving_ui.h"
#include "game/scenes/game_data.h"
#include "game/scenes/game_sprites.h"
#include "game/scenes/level_loader.h"
#include "game/scenes/prefab_registry.h"
#include "game/scenes/scene_kit.h"
#include "game/scenes/startup_scenes.h"
#include "game/scenes/ui_builder.h"

namespace game {
using namespace engine;

namespace {

const Color kBox{0.08f, 0.09f, 0.12f, 0.96f};

// One finish variant as the level file places it; the hook hands the records to the manager in file
// order, so the first of two variants for one cargo is the one used.
class MapFinish : public Behaviour {
public:
    // Filled in two stages: BuildFinish sets the fields it can build itself, and the barrier's
    // Link callback adds finishBarricade once the tree exists. Read it after the links have run.
    MissionCompletes record;
};

// The voice prompts by kind and language: chimes whose notes differ per language, so each language's
// clip is its own until recorded voices exist.
std::vector<std::shared_ptr<const AudioClip>> PromptClips(const std::string& kind) {
    // Parallel to base below: a kind's position here picks its root pitch, so both lists must keep
    // the same order and length.
    static const std::vector<std::string> kinds = {"left", "right", "straight", "arrive"};
    static const float base[] = {440.0f, 523.3f, 587.3f, 659.3f};
    // The position in this list is the clip's index in the returned vector, so the code that picks
    // a clip by language depends on this order.
    const char* codes[] = {"tr", "en", "ar", "hi"};
    size_t k = 0;
    while (k < kinds.size() && kinds[k] != kind) ++k;
    // An unknown kind falls back to the pitch of "straight". Without this, k would be 4 and
    // base[k] would read past the end of the array.
    if (k == kinds.size()) k = 2;
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (size_t l = 0; l < 4; ++l) {
        // Each language raises the pitch by a further 6% of the base. For "left" the roots are
        // 440, 466.4, 492.8 and 519.2 Hz.
        const float root = base[k] * (1.0f + 0.06f * static_cast<float>(l));
        // Left falls to three quarters of its root (440 to 330 Hz); the other kinds rise by a
        // quarter (right goes from 523.3 to about 654 Hz), so a left turn can be told by ear.
        const std::vector<float> notes =
            k == 0 ? std::vector<float>{root, root * 0.75f} : std::vector<float>{root, root * 1.25f};
        std::string name = "prompt_";
        name += kind;
        name += '_';
        name += codes[l];
        clips.push_back(ToneGenerator::Chime(name, notes, 0.22f, 0.8f));
    }
    return clips;
}

std::shared_ptr<const AudioClip> FinishChime() {
    // Built on the first call and kept for the life of the process, so the mission managers of
    // later map loads share the same clip.
    static const auto clip =
        ToneGenerator::Chime("finish_chime", {523.3f, 659.3f, 784.0f, 1046.5f}, 0.2f, 0.9f);
    return clip;
}

// A trigger box of `size` standing on the object's origin, tagged for the vehicle's zone dispatch.
void StandingTrigger(GameObject& go, const std::string& tag, const Vector3& size) {
    go.SetTag(tag);
    auto* box = go.AddComponent<BoxCollider>();
    box->SetSize(size);
    // The collider is raised by half its height so that its bottom face lies at the object's
    // origin: a size.y of 4 gives a centre at 2 and a box from 0 to 4. Place the object at ground
    // level, not at mid-height.
    box->SetCenter({0.0f, 0.5f * size.y, 0.0f});
    // As a trigger the box reports the vehicle entering it instead of stopping it like a wall.
    box->SetIsTrigger(true);
}

// The finish marker: a beacon over the bay and the screen marker over it that measures from the
// vehicle, both hidden until a prompt shows them.
GameObject* FinishMarker(GameObject& finish, Transform* bay, const std::string& icon) {
    // The marker hangs on the finish object, not on the zone, so the marker and the zone can be
    // switched on and off separately.
    GameObject* marker = GameObject::Create("FinishMarker", finish.transform());
    kit::Primitive(PrimitiveType::Cylinder, "Pole", {0.0f, 9.0f, 0.0f}, {0.3f, 9.0f, 0.3f},
                   Color(1.0f, 0.75f, 0.1f, 1.0f), marker->transform());
    kit::Primitive(PrimitiveType::Sphere, "Light", {0.0f, 19.0f, 0.0f}, {2.0f, 2.0f, 2.0f},
                   Color(1.0f, 0.85f, 0.2f, 1.0f), marker->transform());
    GameObject* canvas = ui::Canvas("FinishMarkerCanvas", -10);  // under the HUDs
    // Under the marker, the canvas follows its active state, so one SetActive on the marker shows
    // or hides the pole, the light and the screen icon together.
    canvas->transform()->SetParent(marker->transform(), false);
    GameObject* screen =
        ui::Panel(canvas->transform(), "FinishMarkerIcon", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, Color::white());
    auto* image = screen->GetComponent<Image>();
    image->sprite = MarkerIcon(icon);
    // The icon must not take pointer input, or it would block controls that it happens to cover.
    image->raycastTarget = false;
    auto* waypoint = screen->AddComponent<MissionWaypoint>();
    waypoint->img = image;
    waypoint->meter = ui::Label(screen->transform(), "Meter", {{0.5f, 0.0f}, {0, -14}, {120, 28}}, -1, 20);
    // The target is the zone's transform, which can be set while the zone is still inactive. The
    // offset below aims 2.5 above it.
    waypoint->target = bay;
    waypoint->offset = Vector3(0.0f, 2.5f, 0.0f);
    marker->SetActive(false);
    return marker;
}

// Builds one finish variant: trigger zone, finish camera and marker all start inactive, and the
// record keeps handles to them so that the mission manager can switch on the variant that fits the
// job.
void BuildFinish(PrefabContext& ctx) {
    GameObject& root = ctx.object();
    auto* finish = root.AddComponent<MapFinish>();
    MissionCompletes& r = finish->record;
    r.activeLoad = ctx.Int("activeLoad");
    r.isWait = ctx.Bool("isWait");

    const Vector3 size = ctx.Vector("zoneSize");
    GameObject* zone = GameObject::Create("FinishZone", root.transform());
    StandingTrigger(*zone, "MissionFinishZone", size);
    // A painted bay, so the player sees where to stop.
    kit::Primitive(PrimitiveType::Cube, "Bay", {0.0f, 0.03f, 0.0f}, {size.x, 0.02f, size.z},
                   Color(0.95f, 0.8f, 0.15f, 1.0f), zone->transform());
    // The painted bay is a child of the zone, so this hides the paint along with the trigger.
    zone->SetActive(false);
    r.finishZone = zone;

    GameObject* cam = GameObject::Create("FinishCamera", root.transform());
    cam->transform()->SetLocalPosition(ctx.Vector("cameraPosition"));
    // cameraLookAt is given in the finish object's own space, while LookAt needs a world point,
    // hence TransformPoint. The camera's position must be set first, because the direction is
    // worked out from it. With an unrotated, unscaled finish at (100, 0, 50), the default
    // cameraPosition puts the camera at (112, 8, 38), and a cameraLookAt of (0, 0, 0) turns it
    // towards (100, 0, 50).
    cam->transform()->LookAt(root.transform()->TransformPoint(ctx.Vector("cameraLookAt")));
    cam->AddComponent<Camera>()->depth = 1.0f;
    cam->SetActive(false);
    r.finishcamera = cam;
    r.waypointObject = FinishMarker(root, zone->transform(), ctx.String("markerIcon"));

    // The barrier may come later in the file than this finish, so it is resolved after the whole
    // tree is built. The path is captured by value because the callback runs after this function
    // has returned. A target without a CarBarricade is logged and leaves finishBarricade null;
    // loading goes on.
    ctx.Link("barrier", [finish, path = ctx.path()](GameObject& go) {
        finish->record.finishBarricade = go.GetComponent<CarBarricade>();
        if (!finish->record.finishBarricade)
            Debug::LogError("level object " + path + ": barrier is not a Barrier");
    });
}

// The pause menu: the HUD's Pause and Unflip buttons, the pause panel and the main menu's settings.
// Esc opens and closes it on the desktop.
class PauseKey : public Behaviour {
public:
    Ref<GamePauseMenuManager> menu;
    // The settings panel is tested before the pause panel, so when both are active Esc acts on the
    // settings first, with the same action (4) as the settings panel's own callback. With only the
    // pause panel active it does what Resume does (0), and with neither it opens the pause panel.
    void Update() override {
        GamePauseMenuManager* m = menu.get();
        if (m == nullptr || !Input::GetKeyDown(KeyCode::Escape)) return;
        GameObject* settings = m->settingsPanel.get();
        GameObject* pause = m->pausePanel.get();
        if (settings != nullptr && settings->activeSelf())
            m->FunctionButtons(4);
        else if (pause != nullptr && pause->activeSelf())
            m->FunctionButtons(0);
        else
            m->OpenPausePanel();
    }
};

void BuildPauseMenu(PrefabContext& ctx) {
    auto* menu = ctx.object().AddComponent<GamePauseMenuManager>();
    ctx.object().AddComponent<PauseKey>()->menu = menu;
    GameObject* hud = ui::Canvas("PauseCanvas", 20);
    ui::Button(hud->transform(), "PauseButton", {{1.0f, 1.0f}, {-250, -50}, {150, 60}}, kTextPause, menu,
               [menu] { menu->OpenPausePanel(); });
    ui::Button(hud->transform(), "UnflipButton", {{1.0f, 1.0f}, {-90, -50}, {150, 60}}, kTextUnflip, menu,
               [menu] { menu->RetryCar(); });

    GameObject* panel = ui::Modal("PausePanel");
    Transform* p =
        ui::Panel(panel->transform(), "PauseBox", {{0.5f, 0.5f}, {0, 0}, {520, 460}}, kBox)->transform();
    ui::Label(p, "PauseTitle", {{0.5f, 1.0f}, {0, -50}, {480, 60}}, kTextPaused, 40);
    // The position in this list is the action number passed to FunctionButtons: 0 resume, 1
    // restart, 2 home, 3 settings. Reordering the labels or names without changing the manager
    // would put a caption on the wrong action.
    const int labels[] = {kTextResume, kTextRestart, kTextHome, kTextSettings};
    const char* names[] = {"ResumeButton", "RestartButton", "PauseHomeButton", "PauseSettingsButton"};
    // Buttons are 75 units apart, from -130 for id 0 to -355 for id 3, which still fits the box's
    // height of 460. The callback captures id by value, since the loop variable is gone by the
    // time a button is pressed.
    for (int id = 0; id < 4; ++id)
        ui::Button(p, names[id], {{0.5f, 1.0f}, {0, -130.0f - 75.0f * id}, {320, 60}}, labels[id], menu,
                   [menu, id] { menu->FunctionButtons(id); });
    menu->pausePanel = panel;

    auto* settings = GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
    GameObject* settingsPanel =
        BuildSettingsPanel("PauseSettingsPanel", settings, menu, [menu] { menu->FunctionButtons(4); });
    // Both owners need the panel: the settings manager for its own use, and the pause menu because
    // PauseKey reads its settingsPanel to decide what Esc does.
    settings->settingsPanel = settingsPanel;
    menu->settingsPanel = settingsPanel;
}

// The pay-out panel: the customer, the pay, the customer count and Home.
GameObject* BuildFinishPanel(MissionGameManager* m) {
    // The light dimming (alpha 0.25) and the box anchored to the bottom edge leave the scene
    // visible behind the pay-out.
    GameObject* panel = ui::Modal("FinishPanel", Color(0, 0, 0, 0.25f));
    Transform* p =
        ui::Panel(panel->transform(), "FinishBox", {{0.5f, 0.0f}, {0, 200}, {640, 360}}, kBox)->transform();
    ui::Label(p, "FinishTitle", {{0.5f, 1.0f}, {0, -50}, {600, 60}}, kTextDelivered, 42);
    // Makes a fixed caption on the left and an empty value label on the right, and returns the
    // value label for the manager to fill. The two are 280 apart and 280 wide, so the columns meet
    // without overlapping.
    auto row = [p](const std::string& name, int label, float y) {
        Text* t = ui::Label(p, name + "Label", {{0.5f, 1.0f}, {-130, y}, {280, 50}}, label, 26);
        t->alignment = TextAnchor::MiddleLeft;
        Text* value = ui::Label(p, name + "Text", {{0.5f, 1.0f}, {150, y}, {280, 50}}, -1, 28);
        value->alignment = TextAnchor::MiddleLeft;
        return value;
    };
    m->companyNameText = row("Company", kTextCustomer, -130);
    m->profitText = row("Profit", kTextEarned, -190);
    m->customerText = row("Customer", kTextCustomers, -250);
    ui::Button(p, "FinishHomeButton", {{0.5f, 0.0f}, {0, 60}, {260, 64}}, kTextHome, m,
               [m] { m->GoHomeButton(); });
    return panel;
}

// The fail panel: Continue (a rewarded ad), Retry, Home.
GameObject* BuildLosePanel(MissionGameManager* m) {
    GameObject* panel = ui::Modal("LosePanel");
    Transform* p =
        ui::Panel(panel->transform(), "LoseBox", {{0.5f, 0.5f}, {0, 0}, {600, 360}}, kBox)->transform();
    ui::Label(p, "LoseTitle", {{0.5f, 1.0f}, {0, -55}, {560, 60}}, kTextDeliveryFailed, 40);
    ui::Button(p, "ContinueButton", {{0.5f, 1.0f}, {0, -150}, {400, 60}}, kTextContinueAd, m,
               [m] { m->RewardedContinue(); });
    ui::Button(p, "RetryButton", {{0.5f, 1.0f}, {0, -225}, {400, 60}}, kTextRetry, m,
               [m] { m->RetryGame(); });
    // Carries the same caption as the finish panel's Home but calls another method: GoMainZone
    // here, GoHomeButton there.
    ui::Button(p, "LoseHomeButton", {{0.5f, 1.0f}, {0, -300}, {400, 60}}, kTextHome, m,
               [m] { m->GoMainZone(); });
    return panel;
}

}  // namespace

// Pairs each prefab name used in level files with its builder and its parameters. Modifiers such
// as Required, Range and OneOf apply to the parameter declared just before them, so their order in
// the chain matters. A name read through ctx in a builder must match one declared here.
void RegisterMapPrefabs(PrefabRegistry& r) {
    r.Add("MapMissionManager",
          [](PrefabContext& ctx) {
              auto* m = ctx.object().AddComponent<MissionGameManager>();
              m->soundSource = ctx.object().AddComponent<AudioSource>();
              m->winClipSound = FinishChime();
              ctx.Link("spawnTransform", [m](GameObject& go) { m->spawnTransform = go.transform(); });
          })
        .Ref("spawnTransform")
        .Required()
        .Dynamic();
    // With the default zoneSize, the trigger is 8 by 8 and 5 high, centred at 2.5, over a painted
    // bay of 8 by 8.
    r.Add("MapFinish", BuildFinish)
        .Int("activeLoad")
        .Required()
        .Range(0, 7)
        .Bool("isWait", false)
        .Vector("zoneSize", Vector3(8.0f, 5.0f, 8.0f))
        .Vector("cameraPosition", Vector3(12.0f, 8.0f, -12.0f))
        .Vector("cameraLookAt")
        .Ref("barrier")
        .Required()
        .String("markerIcon", "flag")
        .OneOf(kMarkerIcons)
        .Dynamic();
    r.Add("LoseTrigger",
          [](PrefabContext& ctx) {
              StandingTrigger(ctx.object(), "LoseCollision", ctx.Vector("size"));
              auto* lose = ctx.object().AddComponent<LoseCollsion>();
              ctx.Link("loseTransform", [lose](GameObject& go) { lose->loseTransform = go.transform(); });
          })
        .Vector("size", Vector3(10.0f, 4.0f, 10.0f))
        .Ref("loseTransform")
        .Required()
        .Dynamic();
    // The values allowed for clips must match the kinds in PromptClips; a kind added here alone
    // would sound with the pitch of "straight".
    r.Add("NavigationPrompt",
          [](PrefabContext& ctx) {
              StandingTrigger(ctx.object(), "NavigationSound", ctx.Vector("size"));
              auto* prompt = ctx.object().AddComponent<NavigationSoundPlayCube>();
              prompt->soundClips = PromptClips(ctx.String("clips"));
              prompt->isWaypoint = ctx.Bool("isWaypoint");
          })
        .Vector("size", Vector3(10.0f, 5.0f, 4.0f))
        .String("clips", "straight")
        .OneOf({"left", "right", "straight", "arrive"})
        .Bool("isWaypoint", false)
        .Dynamic();
    r.Add("PauseMenu", BuildPauseMenu).Dynamic();
}

// Runs after the links, so the components found through level already have their references, and
// before Awake, so the managers created here are fully wired when they wake.
void BuildMapScene(const BuiltLevel& level) {
    kit::Fade();
    auto* catalogue = GameObject::Create("VehiclePrefabs")->AddComponent<VehiclePrefabs>();
    catalogue->Fill(GameData::Get().vehicles);
    auto* clock = GameObject::Create("TimeController")->AddComponent<TimeController>();
    // If the level has no Sun with a Light, Require logs it and returns null, and the scene is
    // still built.
    clock->sunLigth = level.Require<Light>("Sun");
    auto* lamps = GameObject::Create("StreetLightsManager")->AddComponent<StreetLightsManager>();
    // All also returns lamps on inactive objects, so lamps that start switched off are managed
    // too.
    for (StreetLight* lamp : level.All<StreetLight>()) lamps->lights.emplace_back(lamp);
    GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
    // The depot's records: the pay-out takes the delivered job off the accepted rows.
    GameObject::Create("DepoManager")->AddComponent<DepoManager>();

    auto* cars = GameObject::Create("GeneralCarManager")->AddComponent<GeneralCarManager>();
    GameObject* camera = BuildDrivingCamera();
    GameObject* hud = BuildDrivingHud(cars);
    // Nobody steps out on a delivery road: the way off the map is the pause menu or the panels.
    if (Transform* leave = hud->transform()->Find("ExitCarButton")) leave->gameObject()->SetActive(false);
    cars->carCamera = camera;
    cars->carCanvas = hud;

    std::vector<MissionGameManager*> managers = level.All<MissionGameManager>();
    // Several managers are logged and the first in file order is used. With none, the hook stops
    // here, since everything below is wired to the manager; the camera, HUD and managers made
    // above remain.
    if (managers.size() != 1) {
        Debug::LogError(level.file() + ": a destination map needs exactly one MapMissionManager, it has " +
                        std::to_string(managers.size()));
        if (managers.empty()) return;
    }
    MissionGameManager* m = managers.front();
    m->drivingCamera = camera;
    m->drivingCanvas = hud;
    m->finishUI = BuildFinishPanel(m);
    m->loseUI = BuildLosePanel(m);
    // Copies each record, so a later change to a MapFinish does not reach the manager. This relies
    // on the links having run, or finishBarricade would still be null in the copies.
    for (MapFinish* finish : level.All<MapFinish>()) m->missionCompletes.push_back(finish->record);
    // Shown from the start (the plan view switches them off again): a drive scene has no walking
    // view to come from.
    camera->SetActive(true);
    hud->SetActive(true);
    // Stored for the mission manager to call once it has placed the vehicle, as no vehicle is
    // available while the hook runs.
    m->vehiclePlaced = [cars, camera](MainVehicleScript& vehicle) {
        // The placed vehicle is the one driven: the chase camera follows it, the HUD and the script's
        // teleport reach it through the car manager.
        vehicle.enteredCar = true;
        cars->activeCar = &vehicle;
        if (auto* chase = camera->GetComponent<ChaseCamera>()) {
            // The target has to be set before SnapToTarget, which puts the camera at the vehicle
            // at once instead of letting it travel there from its starting position.
            chase->target = vehicle.transform();
            chase->SnapToTarget();
        }
    };
}

// The maps share one hook and differ in index, name and level file: {2, "Harbour",
// "map_harbour.json"} becomes the scene at build index 2. A new map therefore needs a row in
// kMapScenes and its level file, but no code here.
void RegisterMapScenes(Engine& engine) {
    for (const MapScene& map : kMapScenes)
        RegisterLevelScene(engine, map.sceneCode, map.name, map.levelFile, BuildMapScene);
}

}  // namespace game
