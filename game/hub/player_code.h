#pragma once
// PlayerCode: what the walking player does by itself. On the walking body, whose walking camera is a
// child of it.
//   - Every physics step a look ray (4 m from the main camera, through layer 2) finds what the player
//     faces and classifies its tag into an action type with a prompt text row.
//   - Every frame the prompt is shown in the chosen language, and E, the hand button or a tap on the
//     prompt performs the action: the bed's sleep panel, the office visit behind the fade, the kiosk's
//     panel, a vehicle, a food item (paid and eaten), a door, the depot board.
//   - Its triggers move the player to another walking zone, the vehicle dealer or the own-vehicle
//     garage through the loading scene (each once per scene).
//   - The return from the showroom's sell area.
// One per walking scene (static `instance`); other code reaches the body, its camera and its walk
// through it. Every manager an action needs is looked up when it runs: a missing one makes that
// action do nothing, logged once per scene. While the walking camera is off (the office view) the
// ray finds nothing and nothing acts.
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/physics/collision.h"

namespace engine {
class Camera;
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class DoorController;
class FoodSettings;
class HouseDoor;
class MainVehicleScript;
class TextLanguageScript;

// The action types with the tag of the hit that selects each.
enum PlayerActionType : int {
    kActNone = 0,
    kActHouseDoor = 1,      // "HouseDoor": out of the house
    kActOutDoor = 2,        // "OutDoor": into the house
    kActDoorHouse = 3,      // "DoorHouse": a door of the house
    kActBusStop = 4,        // "BusStop"
    kActBed = 5,            // "Bed"
    kActOffice = 6,         // "OfficeZone"
    kActCar = 7,            // "Car"
    kActRestaurantOut = 8,  // "RestaurantDoor": out of the restaurant
    kActRestaurantIn = 9,   // "RestaurantOutDoor": into the restaurant
    kActLodDoor = 10,       // "LodDoor": a door or piece of furniture
    kActFood = 11,          // "Food"
    kActDepo = 12,          // "Depo"
    kActKiosk = 13,         // "Kiosk"
};

class PlayerCode : public engine::Behaviour {
public:
    static inline engine::Ref<PlayerCode> instance;
    static constexpr float kLookDistance = 4.0f;  // metres
    static constexpr float kScreenPressClear = 0.5f;

    bool triggeredCar = false;
    bool triggeredSellArea = false;
    bool triggeredGarage = false;
    engine::Ref<MainVehicleScript> mvs;
    engine::Event<> closeSellAreaEvent;
    engine::Event<> enterOfficeArea;
    engine::Event<> exitOfficeArea;
    engine::Ref<engine::GameObject> officeObject;
    bool mobile = false;
    bool goCityZone = false;
    engine::Ref<engine::GameObject> mobileObject;
    engine::Ref<engine::GameObject> knob;
    engine::Ref<engine::GameObject> foodPanel;
    engine::Ref<engine::GameObject> kioskPanel;
    engine::RaycastHit ray;  // valid in the step that cast it only
    bool isFood = false;
    engine::Ref<engine::Text> foodMoneyText;
    engine::Ref<FoodSettings> activeFood;
    engine::Ref<DoorController> lodDoorScript;
    engine::Ref<HouseDoor> houseDoor;
    bool infoPanel = false;
    engine::Ref<engine::GameObject> infoPanelObject;
    engine::Ref<engine::Text> infoPanelText;
    engine::Ref<TextLanguageScript> infoPanelLanguage;
    int infoPanelString = 0;
    int infoPaneltype = kActNone;
    engine::Ref<engine::CanvasGroup> mainCanvas;
    bool isTrained = false;
    // Full-screen panels of the zone (sleep, settings...): while one shows, the desktop's cursor is
    // free and the look and walking keys rest.
    std::vector<engine::Ref<engine::GameObject>> modalPanels;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

    void DepoClose();
    // The depot's job start has put the player in `vehicle`.
    void DepoDriveStarted(engine::GameObject* vehicle);
    void BackKioskPanel();
    void BackOfficeArea();
    void ScreenButton();
    void CompletedOfficeEvent();
    void ExitedOfficeEvent();
    void CompleteSellEvent();
    void CloseSellEvent();

    // The camera among the body's children, or null.
    engine::Camera* walkingCamera() const;
    // A panel covers the walk: the walking camera is off, the HUD is hidden, a modal panel shows, or
    // on the desktop Left Alt is held to free the cursor for the HUD's buttons.
    bool PanelOpen() const;
    // Left Alt is held on a desktop (never on a touch screen).
    static bool CursorHeldFree();
    // One look-ray step, as FixedUpdate runs it.
    void CastLookRay();
    // The action of the current type, as E runs it.
    void Act();
    // Shows or hides the on-foot HUD; hidden, it takes no pointer either.
    void SetMainCanvasAlpha(float alpha);
    // Fades the zone's screen markers (the depot board covers them).
    void SetWaypointsAlpha(float alpha);

private:
    void ClearLook();
    bool Classify(engine::GameObject* hit);
    void ClearScreenPress();
    void Missing(const std::string& what);
    void LoadThroughLoading(int buildIndex);
    std::set<std::string> warned_;
};

}  // namespace game
