/*
 * Turns what the player looks at into one pending action and carries it out on a press. The
 * physics step casts the ray and stores the action type, the prompt and the target; Update shows
 * the prompt and calls Act, which reads those stored fields and doesn't cast again. Longer actions
 * end in a later callback: the office visit when the fade completes, the depot when its own events
 * fire. Zone triggers work apart from the look and leave through the loading scene.
 */
#include "game/hub/player_code.h"

#include <string_view>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/save/save_database.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "game/company/depo_manager.h"
#include "game/company/game_bools_check.h"
#include "game/company/mission_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/language_manager.h"
#include "game/core/money_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/core/sleeping_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/text_ids.h"
#include "game/fleet/general_car_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/hub/bus_manager.h"
#include "game/hub/door_controller.h"
#include "game/hub/first_person_movement.h"
#include "game/hub/food_settings.h"
#include "game/hub/hand_button_function.h"
#include "game/hub/house_door.h"
#include "game/hub/interior_passage.h"
#include "game/hub/player_canvas_script.h"
#include "game/hub/player_stats.h"
#include "game/hub/save_keys.h"
#include "game/hub/zone_waypoint_manager.h"

namespace game {
using namespace engine;

namespace {

// One row of the look table: the tag to match, the PlayerActionType it selects and the text row of
// its prompt. For doors that can open and close, the prompt here is only a default that Classify
// replaces.
struct LookRule {
    std::string_view tag;
    int type;
    int prompt;
};

// Tested in this order; the first tag that matches wins. A tagged hit without the component its
// action needs is no match. A door's prompt is chosen when it is seen (Classify).
constexpr LookRule kLookRules[] = {
    {"HouseDoor", kActHouseDoor, kTextLeaveHouse},
    {"OutDoor", kActOutDoor, kTextEnterHouse},
    {"DoorHouse", kActDoorHouse, kTextOpenDoor},
    {"RestaurantDoor", kActRestaurantOut, kTextLeaveRestaurant},
    {"RestaurantOutDoor", kActRestaurantIn, kTextEnterRestaurant},
    {"BusStop", kActBusStop, kTextTakeBus},
    {"Bed", kActBed, kTextSleepPrompt},
    {"OfficeZone", kActOffice, kTextEnterOffice},
    {"Car", kActCar, kTextEnterVehicle},
    {"Depo", kActDepo, kTextOpenDepot},
    {"LodDoor", kActLodDoor, kTextOpenDoor},
    {"Food", kActFood, kTextBuyFood},
    {"Kiosk", kActKiosk, kTextOpenKiosk},
};

// The tag that classifies a hit: the collider's own object's, else its body's (a vehicle tags its
// root, whose child boxes are what the ray meets).
const std::string& HitTag(GameObject* hit, GameObject* colliderObject) {
    // A collider object with a tag of its own decides alone, even if no rule knows that tag; only
    // an "Untagged" one falls back to the tag of `hit`.
    if (colliderObject != nullptr && !colliderObject->CompareTag("Untagged")) return colliderObject->tag();
    return hit->tag();
}

}  // namespace

void PlayerCode::Awake() {
    // If the instance isn't taken, nothing is subscribed, so the office and sell events have no
    // handler on this object.
    if (!TakeInstance(instance, this)) return;
    enterOfficeArea.AddListener(this, [this] { CompletedOfficeEvent(); });
    exitOfficeArea.AddListener(this, [this] { ExitedOfficeEvent(); });
    closeSellAreaEvent.AddListener(this, [this] { CloseSellEvent(); });
}

void PlayerCode::Start() {
    // The window may switch to touch after the scene was built (--touch, a first finger).
    mobile = mobile || Input::touchMode();
    if (GameObject* m = mobileObject.get()) m->SetActive(mobile);
    // The depot deactivates this object while its board shows, and DepoClose is what brings it
    // back, so these listeners must still be called while the body is inactive.
    if (DepoManager* depot = DepoManager::instance.get())
        depot->depoClosedEvent.AddListener(this, [this] { DepoClose(); });
    if (MissionManager* mission = MissionManager::instance.get())
        mission->ownDriveStarted.AddListener(this,
                                             [this](GameObject* vehicle) { DepoDriveStarted(vehicle); });
}

// The search has to find a camera that is switched off too: ExitedOfficeEvent uses it to turn the
// camera on again. Callers that need a working camera test isActiveAndEnabled themselves.
Camera* PlayerCode::walkingCamera() const {
    return GetComponentInChildren<Camera>(true);
}

bool PlayerCode::CursorHeldFree() {
    return !Input::touchMode() && Input::GetKey(KeyCode::LeftAlt);
}

bool PlayerCode::PanelOpen() const {
    Camera* cam = walkingCamera();
    // No camera counts as a panel being open, so the walk, the look and the E key on a desktop
    // rest by default.
    if (cam == nullptr || !cam->isActiveAndEnabled()) return true;
    // On the desktop the cursor is locked for looking, so the HUD's buttons can only be reached while
    // Left Alt holds it free; the walk and the look rest meanwhile, as under a panel.
    if (CursorHeldFree()) return true;
    if (PlayerCanvasScript* hud = PlayerCanvasScript::instance.get(); hud && hud->isCanvasDisable)
        return true;
    // The depot board hides the HUD through this alpha. A scene with no canvas group set is not
    // treated as covered.
    if (CanvasGroup* g = mainCanvas.get(); g && g->alpha <= 0.0f) return true;
    for (const Ref<GameObject>& p : modalPanels)
        if (p && p->activeInHierarchy()) return true;
    return false;
}

void PlayerCode::FixedUpdate() {
    CastLookRay();
}

// Drops the action together with every target, so a press after looking away can't reach the last
// door, food or vehicle.
void PlayerCode::ClearLook() {
    activeFood = nullptr;
    lodDoorScript = nullptr;
    houseDoor = nullptr;
    mvs = nullptr;
    infoPaneltype = kActNone;
    infoPanel = false;
    isFood = false;
    infoPanelString = 0;
}

void PlayerCode::CastLookRay() {
    // No main camera (the walking camera is off in the office): nothing is in view.
    Camera* cam = Camera::main();
    if (cam == nullptr) {
        ray = RaycastHit{};
        ClearLook();
        return;
    }
    Transform* eye = cam->transform();
    RaycastHit hit;
    if (!Physics::Raycast(eye->position(), eye->forward(), hit, kLookDistance,
                          Physics::kDefaultRaycastLayers)) {
        ray = RaycastHit{};
        ClearLook();
        return;
    }
    // Classify reads the collider from `ray`, so the hit must be stored before the call.
    ray = hit;
    if (!Classify(hit.gameObject())) ClearLook();
}

// Returns true only when a prompt and its target are both set; on false the caller clears the
// whole look. A matching tag whose component is missing ends the search at once and doesn't go on
// to later rules.
bool PlayerCode::Classify(GameObject* hit) {
    if (hit == nullptr) return false;
    GameObject* own = ray.collider != nullptr ? ray.collider->gameObject() : nullptr;
    const std::string& tag = HitTag(hit, own);
    // The search for a component starts at the collider's own object and goes up through its
    // parents, so a hit on a vehicle's child box still finds the script on its root.
    GameObject* holder = own != nullptr ? own : hit;
    // `mvs` and `activeFood` may keep an older target here. That does no harm, because Act reads
    // them only for the car and food types, and both cases below set them anew before choosing
    // that type.
    isFood = false;
    lodDoorScript = nullptr;
    houseDoor = nullptr;
    for (const LookRule& rule : kLookRules) {
        if (tag != rule.tag) continue;
        int prompt = rule.prompt;
        switch (rule.type) {
            case kActCar: {
                // Only a catalogue vehicle can be entered; a traffic car carries the tag too.
                auto* car = holder->GetComponentInParent<MainVehicleScript>();
                if (car == nullptr) return false;
                mvs = car;
                triggeredCar = true;
                break;
            }
            case kActDoorHouse: {
                auto* door = holder->GetComponentInParent<HouseDoor>();
                if (door == nullptr) return false;
                houseDoor = door;
                // Chosen again at each physics step, so after the door moves the prompt changes
                // while the player is still looking at it.
                prompt = door->isOpened ? kTextCloseDoor : kTextOpenDoor;
                break;
            }
            case kActLodDoor: {
                auto* door = holder->GetComponentInParent<DoorController>();
                if (door == nullptr) return false;
                lodDoorScript = door;
                prompt = door->doorOpened ? kTextCloseDoor : kTextOpenDoor;
                break;
            }
            case kActFood: {
                auto* food = holder->GetComponentInParent<FoodSettings>();
                if (food == nullptr) return false;
                activeFood = food;
                isFood = true;
                break;
            }
            default:
                break;
        }
        // Reached only once the target is stored, so Update never shows a prompt for an action
        // that was turned down above.
        infoPanel = true;
        infoPaneltype = rule.type;
        infoPanelString = prompt;
        return true;
    }
    return false;
}

void PlayerCode::Update() {
    // Touch is switched on once and never off again: the first finger brings up the touch
    // controls, and they stay for the rest of the scene.
    if (!mobile && Input::touchMode()) {
        mobile = true;
        if (GameObject* m = mobileObject.get()) m->SetActive(true);
    }
    if (GameObject* f = foodPanel.get()) f->SetActive(isFood);
    if (infoPanel) {
        if (GameObject* p = infoPanelObject.get()) p->SetActive(true);
        if (TextLanguageScript* lang = infoPanelLanguage.get()) {
            if (lang->id != infoPanelString) {
                lang->id = infoPanelString;
                lang->ChangeText();
            }
        }
        // E is held back by an open panel on a desktop, but the hand button's flag is not. There
        // the button is reached with Left Alt held, which itself makes PanelOpen true, so the same
        // test would block every such press.
        bool key = Input::GetKeyDown(KeyCode::E) && (mobile || !PanelOpen());
        if (key || HandButtonFunction::equipEvent) {
            // Cleared before acting, so one press gives one action even if E and the button arrive
            // in the same frame.
            HandButtonFunction::equipEvent = false;
            Act();
        }
    } else {
        if (Text* t = infoPanelText.get()) t->SetText("");
        if (GameObject* p = infoPanelObject.get()) p->SetActive(false);
    }
    if (Text* price = foodMoneyText.get()) {
        FoodSettings* food = activeFood.get();
        // The reference is checked as well as the flag, since the item may have been destroyed
        // after the last physics step.
        price->SetText(isFood && food != nullptr ? std::to_string(food->moneyValue) : "");
    }
    if (GameObject* k = knob.get()) {
        // An act this frame may have sent the body away (the depot board): the knob goes with it.
        Camera* cam = walkingCamera();
        bool on = cam != nullptr && cam->isActiveAndEnabled();
        if (k->activeSelf() != on) k->SetActive(on);
    }
}

void PlayerCode::Missing(const std::string& what) {
    // insert reports false for a text already in the set, so each distinct text is logged once for
    // this object. Callers must pass a fixed text, not one that changes between calls.
    if (!warned_.insert(what).second) return;
    Debug::LogWarning("PlayerCode: " + what + " is not in this scene; that action does nothing here");
}

void PlayerCode::Act() {
    Camera* cam = walkingCamera();
    // The hand button gets past the PanelOpen test in Update, so the check for a working camera
    // has to be repeated here to keep the office view from triggering actions.
    if (cam == nullptr || !cam->isActiveAndEnabled()) return;
    switch (infoPaneltype) {
        case kActHouseDoor:
        case kActOutDoor:
        case kActRestaurantOut:
        case kActRestaurantIn: {
            // Four tags share this case: one test picks the building, the other the direction.
            // "OutDoor" gives the house and GoFunction(1), "RestaurantDoor" gives the restaurant
            // and GoFunction(0).
            const bool house = infoPaneltype == kActHouseDoor || infoPaneltype == kActOutDoor;
            // The two managers are different types, so both branches are cast to their common base
            // to give the conditional one type. A missing manager stays null through the cast and
            // is caught below.
            InteriorPassage* passage = house
                                           ? static_cast<InteriorPassage*>(HouseSystem::instance.get())
                                           : static_cast<InteriorPassage*>(RestaurantManager::instance.get());
            if (passage == nullptr) {
                Missing(house ? "the house" : "the restaurant");
                break;
            }
            const bool in = infoPaneltype == kActOutDoor || infoPaneltype == kActRestaurantIn;
            passage->GoFunction(in ? 1 : 0);
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundDoor);
            break;
        }
        case kActDoorHouse: {
            if (HouseDoor* door = houseDoor.get()) door->DoorFunction();
            break;
        }
        case kActBusStop:
            if (BusManager* bus = BusManager::instance.get())
                bus->OpenBusPanel();
            else
                Missing("the bus");
            break;
        case kActBed: {
            SleepingManager* sleep = SleepingManager::instance.get();
            GameObject* panel = sleep ? sleep->sleepingCountPanel.get() : nullptr;
            if (panel == nullptr) {
                Missing("the bed's sleep panel");
                break;
            }
            // Set before the panel shows, so each visit to the bed starts again from 1 and not
            // from the last choice.
            sleep->plusTime = 1;
            panel->SetActive(true);
            break;
        }
        case kActOffice: {
            FadeController* fade = FadeController::instance.get();
            // Both are checked before the fade starts, because CompletedOfficeEvent turns the
            // walking camera off and there would be no office to show in its place.
            if (fade == nullptr || !officeObject) {
                Missing("the office");
                break;
            }
            // The follow-up is set before the fade starts. Its listener, added in Awake, is
            // CompletedOfficeEvent, which does the actual switch.
            fade->completedFadeEvent = enterOfficeArea;
            fade->OpenFade();
            break;
        }
        case kActCar: {
            // The zone's markers and minimap follow through the manager's entry event.
            GeneralCarManager* cars = GeneralCarManager::instance.get();
            MainVehicleScript* car = mvs.get();
            if (cars == nullptr || car == nullptr) {
                Missing("the switch into vehicles");
                break;
            }
            cars->EnterCar(car->gameObject());
            break;
        }
        case kActFood: {
            FoodSettings* food = activeFood.get();
            if (food == nullptr) break;
            if (SoundManager* s = SoundManager::instance.get()) s->PlaySound(kSoundFood);
            MoneyManager* wallet = MoneyManager::instance.get();
            if (wallet == nullptr) {
                Missing("the wallet");
                break;
            }
            // Food never refuses: the wallet may go below zero.
            wallet->AddMoney(-static_cast<int64_t>(food->moneyValue));
            if (PlayerStats* stats = PlayerStats::instance.get()) {
                stats->eatValue += food->eatValues;
                stats->drinkValue += food->drinkValues;
            } else {
                Missing("the player's needs");
            }
            break;
        }
        case kActLodDoor: {
            if (DoorController* door = lodDoorScript.get()) door->DoorEvent();
            break;
        }
        case kActDepo: {
            // While bills are due the depot stays shut: the notice shows instead of the board.
            if (GameBoolsCheck* bills = GameBoolsCheck::instance.get()) {
                // Only a known problem with the bills blocks the depot. A scene without the bills'
                // gate logs that once and goes on to the board.
                if (bills->isInvoiceProblem) {
                    if (GameObject* notice = bills->invoiceObject.get())
                        notice->SetActive(true);
                    else
                        Missing("the bills-due notice");
                    break;
                }
            } else {
                Missing("the bills' gate (GameBoolsCheck)");
            }
            DepoManager* depot = DepoManager::instance.get();
            // Checked before anything is hidden: once the body is inactive, only the depot's own
            // events can bring the screen back.
            if (depot == nullptr || !depot->depoGameObject) {
                Missing("the depot board");
                break;
            }
            depot->OpenDepoCanvas();
            SetMainCanvasAlpha(0.0f);
            SetWaypointsAlpha(0.0f);
            if (GameObject* k = knob.get()) k->SetActive(false);
            // Deactivating the body comes last, as it takes the walking camera along and stops
            // this object's updates and look ray. DepoClose undoes all four steps;
            // DepoDriveStarted restores only the HUD.
            gameObject()->SetActive(false);
            break;
        }
        case kActKiosk: {
            GameObject* panel = kioskPanel.get();
            if (panel == nullptr) {
                Missing("the kiosk");
                break;
            }
            panel->SetActive(true);
            // This one flag both hides the HUD, through PlayerCanvasScript, and makes PanelOpen
            // true. BackKioskPanel must clear it, or the HUD stays hidden and the walk stays at
            // rest.
            if (PlayerCanvasScript* hud = PlayerCanvasScript::instance.get()) hud->isCanvasDisable = true;
            break;
        }
        default:
            break;
    }
}

void PlayerCode::SetMainCanvasAlpha(float alpha) {
    CanvasGroup* g = mainCanvas.get();
    if (g == nullptr) return;
    g->alpha = alpha;
    // A hidden HUD must not take the pointers meant for what is shown over it.
    g->blocksRaycasts = alpha > 0.0f;
    g->interactable = alpha > 0.0f;
}

void PlayerCode::SetWaypointsAlpha(float alpha) {
    ZoneWaypointManager* markers = ZoneWaypointManager::instance.get();
    // Does nothing in a zone without markers, so the depot can call it without asking first.
    if (CanvasGroup* g = markers != nullptr ? markers->waypointCanvas.get() : nullptr) g->alpha = alpha;
}

// The reverse of the depot case in Act. It runs from the depot's closed event while this object is
// still inactive, and activating the body also brings its child camera back.
void PlayerCode::DepoClose() {
    SetMainCanvasAlpha(1.0f);
    SetWaypointsAlpha(1.0f);
    if (GameObject* k = knob.get()) k->SetActive(true);
    gameObject()->SetActive(true);
}

void PlayerCode::DepoDriveStarted(GameObject*) {
    // The drive leaves the board without closing it: the HUD the board hid comes back now (the body
    // stays away while the player drives), so it is there when the player steps out. The markers
    // follow the vehicle through the car manager's entry, as for any other way in.
    SetMainCanvasAlpha(1.0f);
}

void PlayerCode::BackKioskPanel() {
    if (GameObject* panel = kioskPanel.get()) panel->SetActive(false);
    if (PlayerCanvasScript* hud = PlayerCanvasScript::instance.get()) hud->isCanvasDisable = false;
}

void PlayerCode::BackOfficeArea() {
    FadeController* fade = FadeController::instance.get();
    // Without a fade the return happens at once, so the player is never left in the office view.
    if (fade == nullptr) {
        ExitedOfficeEvent();
        return;
    }
    fade->completedFadeEvent = exitOfficeArea;
    fade->OpenFade();
}

void PlayerCode::ScreenButton() {
    // The press is only noted here, and the next Update with a prompt in view uses it. If nothing
    // is in view it would wait for the next thing looked at, so the timer drops it after
    // kScreenPressClear: a target met 0.2 s later is still used, one met after a second is not.
    HandButtonFunction::equipEvent = true;
    Invoke(&PlayerCode::ClearScreenPress, kScreenPressClear);
}

void PlayerCode::ClearScreenPress() {
    HandButtonFunction::ClearFlags();
}

// Runs once the fade has completed. The cameras change over first and the fade is lifted last, so
// the switch itself isn't seen. With the walking camera off, PanelOpen turns true and Act returns
// early until ExitedOfficeEvent.
void PlayerCode::CompletedOfficeEvent() {
    // The waypoint markers and the tutorial's office step join here once they exist.
    if (Camera* cam = walkingCamera()) cam->SetEnabled(false);
    if (GameObject* office = officeObject.get()) office->SetActive(true);
    if (!isTrained) isTrained = true;
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
}

void PlayerCode::ExitedOfficeEvent() {
    if (Camera* cam = walkingCamera()) cam->SetEnabled(true);
    if (GameObject* office = officeObject.get()) office->SetActive(false);
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
}

void PlayerCode::CompleteSellEvent() {
    SaveStore::SetInt(keys::kLoadedLevel, kShowroomHallScene);
    SceneManager::LoadScene(kLoadingScene);
}

void PlayerCode::CloseSellEvent() {
    if (FadeController* fade = FadeController::instance.get()) fade->CloseFade();
    if (FirstPersonMovement* walk = GetComponent<FirstPersonMovement>()) walk->SetEnabled(true);
    if (Camera* cam = walkingCamera()) cam->SetEnabled(true);
    // The showroom's camera, panel and exit pose are handed back here once the showroom exists.
    Missing("the showroom");
    triggeredSellArea = false;
}

void PlayerCode::LoadThroughLoading(int buildIndex) {
    // The target is saved before the scene changes, because the scene opened here is the loading
    // scene and the saved key is what carries the real destination across.
    SaveStore::SetInt(keys::kLoadedLevel, buildIndex);
    SceneManager::LoadScene(kLoadingScene);
}

// Sorts the zone by its tag. The guard flags are set before the load is asked for, so a second
// collider touched before the scene changes can't start another load of the same kind.
void PlayerCode::OnTriggerEnter(Collider* other) {
    if (other == nullptr || other->gameObject() == nullptr) return;
    GameObject* zone = other->gameObject();
    if (zone->CompareTag("TrainingCollider")) {
        // The tutorial's walking step runs here once the tutorial exists; the marker goes either way.
        Destroy(zone);
        return;
    }
    if (!goCityZone) {
        // -1 stands for "not a walking zone"; such a collider goes on to the dealer and garage
        // tests below.
        int target = -1;
        if (zone->CompareTag("CityZone"))
            target = kCityZoneScene;
        else if (zone->CompareTag("CityCenterZone"))
            target = kCityCentreScene;
        else if (zone->CompareTag("BusinessZone"))
            target = kBusinessZoneScene;
        if (target >= 0) {
            goCityZone = true;
            // Written only for moves between walking zones. The dealer and the garage below load
            // without touching this key.
            SaveStore::SetInt(keys::kPlayerGoScene, 1);
            LoadThroughLoading(target);
            return;
        }
    }
    if (zone->CompareTag("SellOffice")) {
        if (triggeredSellArea) return;
        // CloseSellEvent clears this flag again, which lets the dealer's trigger work a second
        // time in the same scene; the garage's flag is not cleared in this class.
        triggeredSellArea = true;
        LoadThroughLoading(kDealerScene);
        return;
    }
    if (zone->CompareTag("Garage")) {
        if (triggeredGarage) return;
        triggeredGarage = true;
        LoadThroughLoading(kGarageScene);
    }
}

void PlayerCode::OnTriggerExit(Collider* other) {
    if (other != nullptr && other->gameObject() != nullptr && other->gameObject()->CompareTag("Player"))
        triggeredCar = false;
}

}  // namespace game
