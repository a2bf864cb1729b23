/*
 * Fills one row of the parts panel and keeps its owned state. Setup writes the picture and name,
 * then CheckBuyed looks the part up in the save, and the isBuyed it sets decides whether a press
 * goes on to the dealer. The part, vehicle and category numbers must be set before Setup, since
 * the save key is built from them.
 */
#include "game/fleet/parts_ui_script.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/fleet/garage_sell_manager.h"
#include "game/fleet/save_keys.h"
#include "game/fleet/vehicle_catalogue.h"

namespace game {
using namespace engine;

void PartsUIScript::Setup(const std::string& partsName, std::shared_ptr<Sprite> partsSprite) {
    if (Image* image = partsImage.get()) image->sprite = std::move(partsSprite);
    if (Text* text = partsText.get()) text->SetText(partsName);
    CheckBuyed();
}

void PartsUIScript::CheckBuyed() {
    // The key joins one-digit numbers; anything wider would read another vehicle's part.
    if (partsID < 0 || partsID >= kMaxPartTypes || availableCarID < 0 ||
        availableCarID >= kMaxCatalogueVehicles || availableCarType < 0 ||
        availableCarType >= kVehicleCategoryCount) {
        Debug::LogOnce("fleet.PartsUIScript.range", LogLevel::Warning,
                       "parts row: part " + std::to_string(partsID) + " of vehicle " +
                           std::to_string(availableCarType) + "/" + std::to_string(availableCarID) +
                           " is outside the catalogue; the row reads as not owned");
        return;
    }
    // The numbers are joined without a separator: index 12 with part 3 and index 1 with part 23
    // would both give 0123 in category 0, hence the range test above. A value other than 1 leaves
    // the row's state as it was.
    if (SaveStore::GetInt(keys::VehiclePartSave(availableCarType, availableCarID, partsID)) != 1) return;
    isBuyed = true;
    if (GameObject* tick = tickObject.get()) tick->SetActive(true);
}

void PartsUIScript::OpenPartFunction() {
    if (isBuyed) return;
    GarageSellManager* dealer = GarageSellManager::instance.get();
    if (dealer == nullptr) {
        Debug::LogOnce("fleet.PartsUIScript.noDealer", LogLevel::Warning,
                       "parts row pressed in a scene without the dealer (GarageSellManager); nothing shown");
        return;
    }
    dealer->OpenPartMain(partsID);
}

}  // namespace game
