#pragma once
// GarageSellManager: the vehicle dealer (scene 18). It spawns every vehicle of the scene's catalogue
// (VehiclePrefabs) hidden at the stage's spawn point in its first frame, shows one at a time under the
// showroom's orbit camera, pages through a category with wrap-around, buys the vehicle on show, and
// for an owned vehicle lists its parts, previews one and buys it. Ownership goes to
// "VehiclePickupBuyed", "VehicleBuyed" or "VehicleTruckBuyed" + the catalogue index, parts to
// "VehiclePartSave" + category + index + part; the depot, the garage and the parked fleet read them.
//
// One per scene: the first takes the static instance, a second removes itself. Its public operations
// are the panel's buttons, except ChangeCar, OpenPartMain (a parts row) and SelectBuyPart (the vehicle's
// part preview). Buying something already owned, an index outside the lists, and a missing catalogue,
// wallet, sound player, tutorial or camera never break the scene: each does nothing (or goes on
// without the missing piece) with one log line.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/fleet/zone_targets.h"

namespace engine {
class Button;
class OrbitCamera;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class MainVehicleScript;
class PartsUIScript;

// A part type as the parts panel shows it; index = part number, the same for every vehicle.
struct VehiclePartType {
    std::shared_ptr<engine::Sprite> partSprite;
    std::vector<std::string> partNames;  // the row shows the first, whatever the language
};

class GarageSellManager : public engine::Behaviour, public PartSaleTarget {
public:
    static inline engine::Ref<GarageSellManager> instance;

    // The spawned copies, index = catalogue index: trucks (1), big trucks (2), pickups (0).
    std::vector<engine::Ref<MainVehicleScript>> vehicles;
    std::vector<engine::Ref<MainVehicleScript>> bigTrucks;
    std::vector<engine::Ref<MainVehicleScript>> pickups;
    engine::Ref<engine::Transform> vehicleSpawnTransform;
    engine::Ref<MainVehicleScript> activeCar;
    int lookedID = 0;
    engine::Ref<engine::OrbitCamera> sellAreaCam;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> addPartsButton;
    engine::Prefab partsPrefab;  // one parts row; its root carries PartsUIScript
    engine::Ref<engine::GameObject> partsPanel;
    engine::Ref<engine::GameObject> buyPanel;
    engine::Ref<engine::GameObject> partsBuyObject;
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> partPriceText;
    std::vector<VehiclePartType> partTypes;
    engine::Ref<engine::Transform> partsParent;
    engine::Ref<engine::Transform> trucksParent;
    engine::Ref<engine::Transform> bigTrucksParent;
    engine::Ref<engine::Transform> pickupsParent;
    int activePartID = 0;
    int activePartPrice = 0;
    int truckState = 0;  // the category on show: 0 pickups, 1 trucks, 2 big trucks
    std::array<engine::Ref<engine::Button>, 3> vehicleButtons;
    std::vector<engine::Ref<PartsUIScript>> partsUI;  // index = part number

    // The camera's distance is fitted to the vehicle on show: the vehicle's bounding radius times
    // kCameraFit plus kCameraMargin, never beyond maxCameraDistance, and its pitch keeps it below
    // maxCameraHeight (world y), so the orbit stays inside the hall; all in metres. A vehicle that
    // needs more room widens the camera's field of view, up to kMaxFieldOfView.
    static constexpr float kCameraFit = 1.5f;
    static constexpr float kCameraMargin = 3.5f;
    static constexpr float kAimBelow = 0.25f;        // of the radius
    static constexpr float kMaxFieldOfView = 80.0f;  // degrees, vertical
    float maxCameraDistance = 15.0f;
    float maxCameraHeight = 9.0f;

    void OpenPickups();
    void OpenTrucks();
    void OpenBigTrucks();
    void NextButton();
    void BackButton();
    // Shows entry `vehicleID` of the current category, fits the camera and closes the purchase box.
    void ChangeCar(int vehicleID);
    void BuyButton();
    // "GarageSell" = 1 and "LoadedLevel" = 9, then the loading scene at once.
    void BackToZone();
    void OpenPartsPanel();
    void ClosePartsPanel();
    void OpenPartMain(int id);
    void SelectBuyPart(int id, int pricePart) override;
    void BuyPart();

    // The copies of the category on show, or null for a category other than 0..2.
    const std::vector<engine::Ref<MainVehicleScript>>* CurrentList() const;
    // Whether the vehicle on show is owned, and its catalogue price (0 when nothing is on show).
    bool LookedOwned() const;
    int LookedPrice() const;
    // The purchase box offers a previewed part.
    bool partOffered() const { return partOffered_; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SpawnAll();
    // The per-frame view: the category's parent and tabs, and the buy or parts button of the vehicle.
    void Refresh();
    void FitCamera();
    void DestroyRows();
    void HidePurchaseBox();
    bool ValidPart(int id, const char* operation) const;
    bool partOffered_ = false;
    float baseFieldOfView_ = 0.0f;  // the camera's own, taken at the first fit
};

}  // namespace game
