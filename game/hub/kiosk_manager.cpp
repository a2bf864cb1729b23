/*
 * Fills the kiosk panel with rows and turns a press on a row into a purchase. The manager stamps
 * each row with an index into products; the row hands that index back through the static instance,
 * so the list must keep its order while rows exist. A purchase takes the money first and only then
 * raises the player's needs.
 */
#include "game/hub/kiosk_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/graphic.h"
#include "game/core/language_manager.h"
#include "game/core/money_manager.h"
#include "game/core/scene_singleton.h"
#include "game/core/sound_manager.h"
#include "game/hub/needs_icons.h"
#include "game/hub/player_code.h"
#include "game/hub/player_stats.h"

namespace game {
using namespace engine;

namespace {
// Labelled(":%", 25) gives ":%25": the sign stands before the number.
std::string Labelled(const char* prefix, int value) {
    std::string s = prefix;
    s += std::to_string(value);
    return s;
}
}  // namespace

void KioskProductUI::SetupUI(const std::string& title, int waterAmount, int energyAmount, int productPrice,
                             std::shared_ptr<Sprite> productSprite) {
    // Every widget is optional: an empty reference skips that part and the rest of the row is
    // still filled.
    if (Image* image = productImage.get()) image->sprite = std::move(productSprite);
    if (Text* t = productTitleText.get()) t->SetText(title);
    if (Text* t = productWaterText.get()) t->SetText(Labelled(":%", waterAmount));
    if (Text* t = productEnergyText.get()) t->SetText(Labelled(":%", energyAmount));
    if (Text* t = productPriceText.get()) t->SetText(Labelled(":", productPrice));
}

void KioskProductUI::BuyButton() {
    if (KioskManager* kiosk = KioskManager::instance.get()) kiosk->BuyProduct(productID);
}

void KioskManager::Awake() {
    TakeInstance(instance, this);
}

void KioskManager::Start() {
    SetupProducts();
}

// The set remembers whole texts, so each distinct message is logged once per manager. A text that
// carries a product id therefore warns once for each different id.
void KioskManager::Missing(const std::string& what) {
    if (!warned_.insert(what).second) return;
    Debug::LogWarning("KioskManager: " + what);
}

void KioskManager::SetupProducts() {
    Transform* parent = productSpawnTransform.get();
    if (parent == nullptr || !productObject) {
        Missing("the panel has no row list or row template; no products are shown");
        return;
    }
    // The old rows go only after the check above has passed, so a panel without a template keeps
    // what it shows. Counting down keeps the indexes still to be visited valid even if a destroyed
    // row leaves the list at once.
    for (int i = parent->childCount() - 1; i >= 0; --i) Destroy(parent->GetChild(i)->gameObject());
    const int language = LanguageManager::CurrentLanguage();
    for (size_t i = 0; i < products.size(); ++i) {
        const KioskProduct& p = products[i];
        GameObject* row = productObject(parent, static_cast<int>(i));
        auto* ui = row != nullptr ? row->GetComponent<KioskProductUI>() : nullptr;
        if (ui == nullptr) {
            Missing("the row template made a row without a KioskProductUI");
            continue;
        }
        // The id is the place in products, not a count of the rows built. If the row for product 1
        // fails, the next row still gets id 2 and buys product 2.
        ui->productID = static_cast<int>(i);
        ui->SetupUI(p.productTitle[static_cast<size_t>(language)], p.waterAmountValue, p.energyAmountValue,
                    p.productPrice, NeedsIcon(p.productSprite));
    }
}

void KioskManager::BuyProduct(int id) {
    // The sign is tested before the cast to size_t below, where a negative id would turn into a
    // huge index. With 7 products, ids 0 to 6 pass.
    if (id < 0 || id >= static_cast<int>(products.size())) {
        Missing("there is no product " + std::to_string(id) + "; the purchase is ignored");
        return;
    }
    MoneyManager* wallet = MoneyManager::instance.get();
    PlayerStats* stats = PlayerStats::instance.get();
    if (wallet == nullptr || stats == nullptr) {
        // Charging for something that feeds nobody, or feeding without a wallet, would both be wrong.
        Missing(wallet == nullptr ? "no wallet in this scene; the kiosk sells nothing"
                                  : "no player needs in this scene; the kiosk charges nothing");
        return;
    }
    const KioskProduct& p = products[static_cast<size_t>(id)];
    // A refused purchase leaves before the sound and the needs, so nothing changes. For a product
    // with water 30 and energy 5, a successful one adds 5 to eat and 30 to drink.
    if (!wallet->TryPurchase(p.productPrice)) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(kSoundFood);
    stats->eatValue += static_cast<float>(p.energyAmountValue);
    stats->drinkValue += static_cast<float>(p.waterAmountValue);
}

void KioskManager::BackPanel() {
    if (PlayerCode* player = PlayerCode::instance.get())
        player->BackKioskPanel();
    else
        Missing("no walking player in this scene; Back does nothing");
}

}  // namespace game
