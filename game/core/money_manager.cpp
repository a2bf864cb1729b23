/*
 * Keeps the working balance in memory and copies it to the save. Start loads it, Update writes it
 * back, and OnDisable and OnDestroy write the last value. TryPurchase and AddMoney change only the
 * number in memory and rely on those writes.
 */
#include "game/core/money_manager.h"

#include <limits>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/save/save_database.h"
#include "engine/ui/graphic.h"
#include "game/core/save_keys.h"
#include "game/core/scene_singleton.h"

namespace game {
using namespace engine;

// Clamps before narrowing: 2147483647 + 100 is 2147483747 in 64 bits and comes back as 2147483647
// instead of a negative balance.
int32_t MoneyManager::Saturate(int64_t v) {
    if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

void MoneyManager::Awake() {
    TakeInstance(instance, this);
}

void MoneyManager::Start() {
    // Only an absent key gets the 100; a stored 0 or negative balance is kept.
    if (!SaveStore::HasKey(keys::kMoney, keys::kMoney.kind)) SaveStore::SetInt(keys::kMoney, 100);
    moneyValue = SaveStore::GetInt(keys::kMoney);
    started_ = true;
}

void MoneyManager::Update() {
    if (displayMoney) {
        if (Text* t = moneyText.get()) t->SetText(std::to_string(moneyValue));
    }
    // Memory wins over the store: a value written to this key elsewhere after Start is replaced
    // here.
    SaveStore::SetInt(keys::kMoney, moneyValue);
}

// A wallet that never ran its first frame holds no money of its own: writing then would wipe the save.
void MoneyManager::OnDisable() {
    if (started_) SaveStore::SetInt(keys::kMoney, moneyValue);
}

void MoneyManager::OnDestroy() {
    if (started_) SaveStore::SetInt(keys::kMoney, moneyValue);
}

bool MoneyManager::TryPurchase(int64_t price) {
    // A negative price is refused because subtracting it would add money. With 100 in hand, a
    // price of 100 leaves 0 and 101 changes nothing.
    if (price < 0 || static_cast<int64_t>(moneyValue) < price) return false;
    moneyValue = Saturate(static_cast<int64_t>(moneyValue) - price);
    return true;
}

void MoneyManager::AddMoney(int64_t amount) {
    moneyValue = Saturate(static_cast<int64_t>(moneyValue) + amount);
}

void MoneyManager::RewaredCoin() {
    // The ad service grants reward 0 (+100) when the ad completes; it arrives with the ads.
    Debug::Log("money: a rewarded ad for 100 was asked for");
}

void MoneyPanel::OpenMoneyPanel() {
    if (GameObject* p = moneyPanel.get()) p->SetActive(true);
}

void MoneyPanel::CloseMoneyPanel() {
    if (GameObject* p = moneyPanel.get()) p->SetActive(false);
}

}  // namespace game
