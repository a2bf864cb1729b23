/*
 * Connects the office's widgets to the save, the wallet and the screen fade. The name labels are
 * filled once in Start, while ownership of the car is polled in Update, so the button also reacts
 * to a purchase made outside this panel. BuyPrivateCar makes its checks, charges the wallet and
 * then leaves storing the ownership to PlayerCarManager.
 */
#include "game/company/office_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/company/player_car_manager.h"
#include "game/core/fade_controller.h"
#include "game/core/money_manager.h"
#include "game/core/object_shown.h"
#include "game/core/save_keys.h"
#include "game/core/sound_manager.h"

namespace game {
using namespace engine;

std::string OfficeManager::ShownName(std::string_view stored) {
    std::string out(stored);
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be -61, fall below
    // 0x20 and turn accented letters into spaces.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    return out;
}

void OfficeManager::Start() {
    if (companyText) companyText->SetText(ShownName(SaveStore::GetString(keys::kCompanyName)));
    if (nameText) nameText->SetText(ShownName(SaveStore::GetString(keys::kCompanyOwnerName)));
}

void OfficeManager::Update() {
    if (buyPrivateCarButton && PlayerCarManager::Owned()) buyPrivateCarButton->SetInteractable(false);
}

void OfficeManager::OpenPrivateCarPanel() {
    SetShown(privateCarPanel, true);
}

void OfficeManager::ClosePrivateCarPanel() {
    SetShown(privateCarPanel, false);
}

void OfficeManager::BuyPrivateCar() {
    // The button goes off only at the next Update, so a second press before that must be stopped
    // here or it would charge again.
    if (PlayerCarManager::Owned()) return;
    PlayerCarManager* car = PlayerCarManager::instance.get();
    MoneyManager* wallet = MoneyManager::instance.get();
    if (car == nullptr || wallet == nullptr) {
        Debug::LogOnce("OfficeManager:car", LogLevel::Warning,
                       car == nullptr
                           ? "OfficeManager: no PlayerCarManager in this scene; the private car is not sold"
                           : "OfficeManager: no MoneyManager in this scene; the private car is not sold");
        return;
    }
    // Everything that can refuse the sale comes before this charge.
    if (!wallet->TryPurchase(PlayerCarManager::kCarPrice)) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundPurchase);
    car->BuyCarFunction();
}

void OfficeManager::GarageButton() {
    FadeController* fade = FadeController::instance.get();
    if (fade == nullptr) {
        Debug::LogOnce("OfficeManager:fade", LogLevel::Warning,
                       "OfficeManager: no screen fade in this scene; the garage event runs at once");
        garageButton.Invoke();
        return;
    }
    // Set before OpenFade, so the fade already holds the event when it starts.
    fade->completedFadeEvent = garageButton;
    fade->OpenFade();
}

void OfficeManager::CloseOfficePanel() {
    // Hidden first, so closedOffice listeners run with the panel already put away.
    SetShown(officeObjectMain, false);
    closedOffice.Invoke();
}

}  // namespace game
