#include "game/fleet/garage_sell_manager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/vehicle/orbit_camera.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/core/money_manager.h"
#include "game/core/scene_indices.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/fleet/main_vehicle_script.h"
#include "game/fleet/parts_ui_script.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"
#include "game/fleet/vehicle_prefabs.h"

namespace game {
using namespace engine;

namespace {

void Missing(const std::string& what, const std::string& consequence) {
    Debug::LogOnce("fleet.dealer.missing." + what, LogLevel::Warning,
                   "vehicle dealer: this scene has no " + what + "; " + consequence);
}

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.get()) g->SetActive(shown);
}

// The box around what `go` shows (its active renderers); false when it shows nothing.
bool ShownBounds(const GameObject& go, Bounds& box) {
    bool any = false;
    for (MeshRenderer* r : go.GetComponentsInChildren<MeshRenderer>(false)) {
        if (any) {
            box.Encapsulate(r->bounds());
        } else {
            box = r->bounds();
            any = true;
        }
    }
    return any;
}

void ShowParent(const Ref<Transform>& parent, bool shown) {
    if (Transform* t = parent.get()) t->gameObject()->SetActive(shown);
}

}  // namespace

void GarageSellManager::Awake() {
    TakeInstance(instance, this);
}

void GarageSellManager::Start() {
    // Each part of the scene the dealer leans on is told once when it is missing; the dealer then
    // goes on without it (no catalogue: nothing on show, only the way out works).
    if (!MoneyManager::instance) Missing("wallet (MoneyManager)", "nothing can be bought");
    if (!SoundManager::instance) Missing("sound player (SoundManager)", "purchases are silent");
    if (FindObjectOfType<PurchaseTutorialTarget>(true) == nullptr)
        Missing("tutorial (TrainingManagerTwo)", "purchases report no tutorial step");
    if (!sellAreaCam) Missing("showroom camera (OrbitCamera)", "the view does not follow the vehicle");
    SpawnAll();
    truckState = 0;
    lookedID = 0;
    ChangeCar(0);
}

void GarageSellManager::SpawnAll() {
    VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    if (catalogue == nullptr) {
        Missing("vehicle catalogue (VehiclePrefabs)", "no vehicle is on show");
        return;
    }
    Vector3 position = vec3::zero;
    Quaternion rotation(1, 0, 0, 0);
    if (Transform* spawn = vehicleSpawnTransform.get()) {
        position = spawn->position();
        rotation = spawn->rotation();
    } else {
        Missing("vehicle spawn point", "the vehicles stand at the origin");
    }
    struct Category {
        const std::vector<Trucks>* from;
        std::vector<Ref<MainVehicleScript>>* to;
        Transform* parent;
    };
    // Trucks first, then big trucks, then pickups; every copy at the one spawn point, so each is
    // hidden before any physics step can see eighteen bodies inside each other.
    const Category order[] = {{&catalogue->vehicles, &vehicles, trucksParent.get()},
                              {&catalogue->bigTrucks, &bigTrucks, bigTrucksParent.get()},
                              {&catalogue->pickups, &pickups, pickupsParent.get()}};
    for (const Category& c : order) {
        c.to->clear();
        for (const Trucks& entry : *c.from) {
            GameObject* go = Instantiate(entry.truckObject, position, rotation, c.parent);
            auto* mvs = go->GetComponent<MainVehicleScript>();
            if (auto* car = go->GetComponent<VehicleController>()) {
                car->canControl = false;
                car->engineRunning = false;
            }
            // The vehicle on show stands still on the stage, a big truck's trailer behind it.
            for (Rigidbody* body : go->GetComponentsInChildren<Rigidbody>(true)) body->SetIsKinematic(true);
            if (mvs != nullptr)
                if (GameObject* trailer = mvs->trailerObject.get()) trailer->SetActive(true);
            // Centred over the spawn point as a whole: a big truck's trailer reaches far behind the
            // tractor's own origin.
            Bounds box;
            if (ShownBounds(*go, box))
                go->transform()->SetPosition(
                    position - Vector3(box.center.x - position.x, 0.0f, box.center.z - position.z));
            go->SetActive(false);
            if (mvs == nullptr)
                Debug::LogOnce(
                    "fleet.dealer.template", LogLevel::Warning,
                    "vehicle dealer: a catalogue template has no MainVehicleScript; it is never shown");
            c.to->push_back(mvs);
        }
    }
}

const std::vector<Ref<MainVehicleScript>>* GarageSellManager::CurrentList() const {
    switch (truckState) {
        case 0:
            return &pickups;
        case 1:
            return &vehicles;
        case 2:
            return &bigTrucks;
        default:
            return nullptr;
    }
}

bool GarageSellManager::LookedOwned() const {
    const std::string key = keys::VehicleOwnedKey(truckState, lookedID);
    return !key.empty() && SaveStore::GetInt(key) == 1;
}

int GarageSellManager::LookedPrice() const {
    const VehiclePrefabs* catalogue = VehiclePrefabs::instance.get();
    const Trucks* entry = catalogue != nullptr ? catalogue->Find(truckState, lookedID) : nullptr;
    return entry != nullptr ? entry->price : 0;
}

void GarageSellManager::OpenPickups() {
    truckState = 0;
    lookedID = 0;
    ChangeCar(0);
}

void GarageSellManager::OpenTrucks() {
    truckState = 1;
    lookedID = 0;
    ChangeCar(0);
}

void GarageSellManager::OpenBigTrucks() {
    truckState = 2;
    lookedID = 0;
    ChangeCar(0);
}

void GarageSellManager::NextButton() {
    const std::vector<Ref<MainVehicleScript>>* list = CurrentList();
    if (list == nullptr || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    lookedID = (lookedID < 0 || lookedID >= last) ? 0 : lookedID + 1;
    ChangeCar(lookedID);
}

void GarageSellManager::BackButton() {
    const std::vector<Ref<MainVehicleScript>>* list = CurrentList();
    if (list == nullptr || list->empty()) return;
    const int last = static_cast<int>(list->size()) - 1;
    lookedID = (lookedID <= 0 || lookedID > last) ? last : lookedID - 1;
    ChangeCar(lookedID);
}

void GarageSellManager::ChangeCar(int vehicleID) {
    // A part offered for the vehicle that goes must not be bought for the one that comes.
    HidePurchaseBox();
    const std::vector<Ref<MainVehicleScript>>* list = CurrentList();
    const int count = list != nullptr ? static_cast<int>(list->size()) : 0;
    if (vehicleID < 0 || vehicleID >= count) {
        if (count > 0 || VehiclePrefabs::instance)
            Debug::LogOnce("fleet.dealer.ChangeCar." + std::to_string(truckState), LogLevel::Warning,
                           "vehicle dealer: category " + std::to_string(truckState) + " has no vehicle " +
                               std::to_string(vehicleID) + " (it holds " + std::to_string(count) +
                               "); nothing on show");
        activeCar = nullptr;
        Refresh();
        return;
    }
    for (const Ref<MainVehicleScript>& copy : *list)
        if (MainVehicleScript* mvs = copy.get()) mvs->gameObject()->SetActive(false);
    lookedID = vehicleID;
    activeCar = (*list)[static_cast<size_t>(vehicleID)];
    if (MainVehicleScript* mvs = activeCar.get()) mvs->gameObject()->SetActive(true);
    // The view follows at once (the category's parent shown, so the camera sees what it fits), and
    // the frame after a change never offers Parts for an unowned vehicle.
    Refresh();
    FitCamera();
}

void GarageSellManager::FitCamera() {
    OrbitCamera* cam = sellAreaCam.get();
    MainVehicleScript* mvs = activeCar.get();
    if (cam == nullptr || mvs == nullptr) return;
    Transform* target = mvs->transform();
    cam->target = target;
    Bounds box;
    if (!ShownBounds(*mvs->gameObject(), box)) return;
    const float radius = vec3::Magnitude(box.extents);
    const float distance = std::min(radius * kCameraFit + kCameraMargin, maxCameraDistance);
    // Aimed a little below the vehicle's middle, so it stands in the clear upper part of the screen
    // above the buy panel.
    cam->targetOffset = box.center - target->position() - Vector3(0.0f, kAimBelow * radius, 0.0f);
    cam->maxDistance = maxCameraDistance;
    cam->minDistance = std::min(radius + 1.0f, distance);
    cam->distance = distance;
    // A vehicle too long for the hall's reach (a big truck with its trailer) widens the view instead,
    // so the whole of it stays on screen from any angle.
    if (auto* lens = cam->GetComponent<Camera>()) {
        if (baseFieldOfView_ <= 0.0f) baseFieldOfView_ = lens->fieldOfView;
        const float fit = 2.0f * std::asin(std::min(radius / distance, 1.0f)) * Mathf::Rad2Deg;
        lens->fieldOfView = std::clamp(fit, baseFieldOfView_, kMaxFieldOfView);
    }
    // However far it is zoomed out, the view never looks down from above the roof.
    const float focusY = target->position().y + cam->targetOffset.y;
    const float rise = (maxCameraHeight - focusY) / maxCameraDistance;
    cam->maxPitch =
        std::clamp(std::asin(std::clamp(rise, 0.0f, 1.0f)) * Mathf::Rad2Deg, cam->minPitch, 60.0f);
    cam->pitch = std::min(cam->pitch, cam->maxPitch);
}

void GarageSellManager::Refresh() {
    ShowParent(pickupsParent, truckState == 0);
    ShowParent(trucksParent, truckState == 1);
    ShowParent(bigTrucksParent, truckState == 2);
    for (int c = 0; c < 3; ++c)
        if (Button* tab = vehicleButtons[static_cast<size_t>(c)].get()) tab->SetInteractable(c != truckState);
    MainVehicleScript* mvs = activeCar.get();
    if (mvs == nullptr) {
        Show(buyButton, false);
        Show(addPartsButton, false);
        return;
    }
    const bool owned = LookedOwned();
    Show(buyButton, !owned);
    Show(addPartsButton, owned && mvs->isPartAvailable);
    if (!owned)
        if (Text* t = priceText.get()) {
            std::string price = ":";
            price += std::to_string(LookedPrice());
            if (t->text() != price) t->SetText(price);
        }
}

void GarageSellManager::Update() {
    Refresh();
}

void GarageSellManager::BuyButton() {
    if (!activeCar || LookedOwned()) return;  // two clicks in one frame charge once
    const std::string key = keys::VehicleOwnedKey(truckState, lookedID);
    if (key.empty() || lookedID < 0 || lookedID >= kMaxCatalogueVehicles) return;
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Missing("wallet (MoneyManager)", "nothing can be bought");
        return;
    }
    if (!wallet->TryPurchase(LookedPrice())) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundPurchase);
    // The tutorial hears of the purchase before it is stored, as its step expects.
    if (PurchaseTutorialTarget* tutorial = FindObjectOfType<PurchaseTutorialTarget>(true))
        if (tutorial->IsTraining()) tutorial->ThreeTraining();
    SaveStore::SetInt(key, 1);
    Refresh();
}

void GarageSellManager::BackToZone() {
    SaveStore::SetInt(keys::kGarageSell, 1);
    SaveStore::SetInt(keys::kLoadedLevel, kBusinessZoneScene);
    SceneManager::LoadScene(kLoadingScene);
}

void GarageSellManager::OpenPartsPanel() {
    MainVehicleScript* mvs = activeCar.get();
    if (mvs == nullptr || !mvs->isPartAvailable || !LookedOwned()) return;
    DestroyRows();  // opening again rebuilds the rows, never doubles them
    Show(partsPanel, true);
    Show(buyPanel, false);
    HidePurchaseBox();
    if (!partsPrefab) {
        Missing("parts row template", "the parts panel stays empty");
        return;
    }
    Transform* parent = partsParent.get();
    for (size_t i = 0; i < mvs->vehicleParts.size(); ++i) {
        GameObject* row = GameObject::Create("PartRow" + std::to_string(i), parent);
        partsPrefab(*row);
        auto* ui = row->GetComponent<PartsUIScript>();
        if (ui == nullptr) {
            Missing("parts row with a PartsUIScript", "the parts panel stays empty");
            Destroy(row);
            partsUI.clear();
            return;
        }
        ui->partsID = static_cast<int>(i);
        ui->availableCarID = mvs->carID;
        ui->availableCarType = mvs->carType;
        std::string name;
        std::shared_ptr<Sprite> sprite;
        if (i < partTypes.size()) {
            if (!partTypes[i].partNames.empty()) name = partTypes[i].partNames.front();
            sprite = partTypes[i].partSprite;
        }
        ui->Setup(name, sprite);
        // A slot this vehicle does not fit keeps its row, so rows stay indexed by part number, but
        // never shows it: there is nothing to preview or sell.
        if (!mvs->vehicleParts[i]) row->SetActive(false);
        partsUI.emplace_back(ui);
    }
}

void GarageSellManager::ClosePartsPanel() {
    DestroyRows();
    Show(buyPanel, true);
    Show(partsPanel, false);
    if (MainVehicleScript* mvs = activeCar.get()) mvs->DefaultPart();
    HidePurchaseBox();
}

void GarageSellManager::DestroyRows() {
    if (Transform* parent = partsParent.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i)->gameObject());
    partsUI.clear();
}

void GarageSellManager::HidePurchaseBox() {
    Show(partsBuyObject, false);
    partOffered_ = false;
}

bool GarageSellManager::ValidPart(int id, const char* operation) const {
    const MainVehicleScript* mvs = activeCar.get();
    const bool ok = mvs != nullptr && id >= 0 && id < kMaxPartTypes &&
                    id < static_cast<int>(mvs->vehicleParts.size()) &&
                    mvs->vehicleParts[static_cast<size_t>(id)];
    if (!ok)
        Debug::LogOnce(std::string("fleet.dealer.") + operation, LogLevel::Warning,
                       std::string("vehicle dealer: ") + operation + "(" + std::to_string(id) +
                           "): the vehicle on show has no such part; nothing done");
    return ok;
}

void GarageSellManager::OpenPartMain(int id) {
    if (!ValidPart(id, "OpenPartMain")) return;
    MainVehicleScript* mvs = activeCar.get();
    if (SaveStore::GetInt(keys::VehiclePartSave(mvs->carType, mvs->carID, id)) == 1) return;
    mvs->OpenPart(id);
}

void GarageSellManager::SelectBuyPart(int id, int pricePart) {
    if (!ValidPart(id, "SelectBuyPart")) return;
    Show(partsBuyObject, true);
    if (Text* t = partPriceText.get()) {
        std::string price = ":";
        price += std::to_string(pricePart);
        t->SetText(price);
    }
    activePartID = id;
    activePartPrice = pricePart;
    partOffered_ = true;
}

void GarageSellManager::BuyPart() {
    // Only a part the box offers can be bought: without a preview there is no price to take.
    if (!partOffered_ || !ValidPart(activePartID, "BuyPart")) return;
    MainVehicleScript* mvs = activeCar.get();
    const std::string key = keys::VehiclePartSave(mvs->carType, mvs->carID, activePartID);
    if (SaveStore::GetInt(key) == 1) return;
    MoneyManager* wallet = MoneyManager::instance.get();
    if (wallet == nullptr) {
        Missing("wallet (MoneyManager)", "nothing can be bought");
        return;
    }
    if (!wallet->TryPurchase(activePartPrice)) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundPurchase);
    SaveStore::SetInt(key, 1);
    HidePurchaseBox();
    const auto row = static_cast<size_t>(activePartID);
    if (row < partsUI.size())
        if (PartsUIScript* ui = partsUI[row].get()) ui->CheckBuyed();
}

}  // namespace game
